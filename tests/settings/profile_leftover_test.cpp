#include "settings/profile.h"
#include "tests/settings/profile_testutil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using platform::WritePrivateProfileString;
using profiletest::ReadBytes;
using profiletest::WriteBytes;

namespace {

// The folder's names in code-point order, as one text that reads in a failure.
std::string Entries(const QString& dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names.join(u' ').toStdString();
}

// A save removes what killed saves of this file left, and nothing else: not a
// file a saver in another process is still writing, not the player's backups,
// not another file's temporary files, not a link or a folder by that name.
TEST(ProfileLeftovers, TheNextSaveRemovesOnlyOurOwnDeadTemporaryFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(WriteBytes(file, "[S]\r\nk=1\r\n"));
    const QStringList dead{QStringLiteral("corvelle.ini.tmp-Ab3xQ9"), QStringLiteral("corvelle.ini.tmp-000000")};
    const QStringList kept{QStringLiteral("corvelle.ini.tmp-InUse1"), QStringLiteral("corvelle.ini.backup"),
                           QStringLiteral("corvelle.ini.AbCdEf"),     QStringLiteral("corvelle.ini.tmp-toolong"),
                           QStringLiteral("corvelle.ini.tmp-a.b-c"),  QStringLiteral("other.ini.tmp-Ab3xQ9"),
                           QStringLiteral("corvelle.ini.tmp-Link12"), QStringLiteral("corvelle.ini.tmp-Fold12")};
    for (const QString& name : dead + kept) {
        if (name.endsWith(QStringLiteral("Link12"))) {
            ASSERT_TRUE(QFile::link(file, dir.filePath(name)));
        } else if (name.endsWith(QStringLiteral("Fold12"))) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        } else {
            ASSERT_TRUE(WriteBytes(dir.filePath(name), "[S]\r\nk=copy\r\n"));
        }
    }
    // A save under way elsewhere holds its file's lock.
    const int inUse = open(QFile::encodeName(dir.filePath(kept[0])).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(inUse, 0);
    ASSERT_EQ(flock(inUse, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
    close(inUse);
    QStringList expected = kept + QStringList{QStringLiteral("corvelle.ini")};
    expected.sort();
    EXPECT_EQ(Entries(dir.path()), expected.join(u' ').toStdString());
    EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("corvelle.ini.backup"))), QByteArray("[S]\r\nk=copy\r\n"));
}

// A settings file that is a link to the player's own copy elsewhere stays a
// link; the file it points to is the one replaced.
TEST(ProfileLink, ASaveReplacesTheLinksTargetAndKeepsTheLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("dotfiles/corvelle.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("dotfiles"))));
    ASSERT_TRUE(WriteBytes(target, "[S]\r\nk=1\r\n"));
    const QString link = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), link));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(ReadBytes(target), QByteArray("[S]\r\nk=2\r\n"));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("dotfiles"))), "corvelle.ini");
}

// A file larger than any the program writes is read only up to the limit, whole
// lines only, and never replaced: its size and its first bytes stay.
TEST(ProfileHugeFile, IsReadUpToTheLimitAndNeverReplaced)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    const QByteArray start("[High Scores]\r\nName1=Early\r\nScore1=300\r\n");
    const qsizetype cutAt = platform::ReadLimit;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(start), start.size());
        // A line that the limit cuts: "Score2=12" of "Score2=1234" must not be read.
        ASSERT_TRUE(f.seek(cutAt - 9));
        ASSERT_EQ(f.write("\nScore2=1234\r\nScore3=7\r\n"), 24);
        ASSERT_TRUE(f.resize(qint64(1) << 30)); // sparse: a gigabyte of NULs after it
    }
    const auto size = QFileInfo(file).size();

    platform::ProfileFile profile(file);
    const QString section = QStringLiteral("High Scores");
    EXPECT_EQ(profile.GetString(section, QStringLiteral("Name1"), QStringLiteral("No Entry"), 30),
              QStringLiteral("Early"));
    EXPECT_EQ(profile.GetInt16(section, QStringLiteral("Score1"), 0), 300);
    EXPECT_EQ(profile.GetInt16(section, QStringLiteral("Score2"), 0), 0);
    EXPECT_EQ(profile.GetInt16(section, QStringLiteral("Score3"), 0), 0);
    EXPECT_FALSE(profile.SetString(section, QStringLiteral("Name1"), QStringLiteral("Ann")));
    EXPECT_TRUE(profile.Commit());
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("Corvelle"), QStringLiteral("WindowLeft"),
                                           QStringLiteral("1"), file));
    EXPECT_EQ(QFileInfo(file).size(), size);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(start.size()), start);
    EXPECT_EQ(Entries(dir.path()), "corvelle.ini");
}

} // namespace
