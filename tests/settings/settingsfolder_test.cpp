// Built with the system-wide choice switched on, whatever this build's own choice.
#include "settings/settingsfolder.h"
#include "tests/support/scopedenv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

using testsupport::ScopedEnv;

// The program folder is passed in but must not show in the result. The base is XDG_DATA_HOME if
// that is an absolute path, otherwise .local/share under HOME, and corvelle is appended to it.
TEST(SettingsFolder, SystemWideInstallKeepsTheFileInThePlayersDataFolder)
{
    QTemporaryDir tmp;
    ScopedEnv home("HOME");
    ScopedEnv dataHome("XDG_DATA_HOME");
    const QString programDir = QStringLiteral("/usr/lib/corvelle");

    qputenv("HOME", tmp.filePath(QStringLiteral("home")).toUtf8());
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("home/.local/share/corvelle")));

    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toUtf8());
    EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("data/corvelle")));

    // Relative, empty or "." would depend on where the game was started from.
    for (const char* relative : {"data", "./data", ".", ""}) {
        SCOPED_TRACE(relative);
        qputenv("XDG_DATA_HOME", relative);
        // HOME still has the value set at the top, so the fallback is the same path as in the
        // first check.
        EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("home/.local/share/corvelle")));
    }
}

// The player's data folder need not exist yet: it appears with the first save,
// not when the file is merely read at start-up.
TEST(SettingsFolder, SystemWideInstallMakesThePlayersFolderForASave)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("share/corvelle/corvelle.ini"));
    // Asked with false, the call accepts a missing folder and creates nothing; with true it makes
    // the missing parent as well. The order matters: after the true call the share folder would
    // exist, and the check that nothing was created would fail.
    EXPECT_TRUE(platform::SettingsFolderUsable(file, false));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("share"))));
    EXPECT_TRUE(platform::SettingsFolderUsable(file, true));
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("share/corvelle"))).isDir());
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(tmp.filePath(QStringLiteral("share/corvelle"))).constData(), &st), 0);
    // Exactly 0700: a plain mkdir under the usual umask would leave 0755 and let others in.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(QFileInfo::exists(file));
}

// What may stand at the player's data folder. Only a folder of their own is read
// or written, and nothing in the way is removed: it may hold the player's file.
struct AtTheFolder {
    const char* name;
    // Puts the object to be tested at folder, using scratch for anything that must lie elsewhere;
    // false means that the setup itself failed, which ends the test.
    std::function<bool(const QString& folder, const QString& scratch)> make;
    bool usable;
    bool needsRoot;
};

// The link leads to a folder the player owns, so it is refused for being a link. The other user's
// folder is open to everyone with 0777, which leaves its owner as the ground for refusal.
// own_folder_others_may_write is accepted, but the write bits of group and others must be gone
// afterwards.
const AtTheFolder AtTheFolders[] = {
    {"own_folder", [](const QString& f, const QString&) { return QDir().mkpath(f); }, true, false},
    {"own_folder_others_may_write",
     [](const QString& f, const QString&) { return QDir().mkpath(f) && chmod(QFile::encodeName(f), 0777) == 0; },
     true, false},
    {"link_to_a_folder",
     [](const QString& f, const QString& s) {
         return QDir().mkpath(s + QStringLiteral("/elsewhere")) && QDir().mkpath(QFileInfo(f).path())
             && QFile::link(s + QStringLiteral("/elsewhere"), f);
     },
     false, false},
    {"file", [](const QString& f, const QString&) {
         QFile file(f);
         return QDir().mkpath(QFileInfo(f).path()) && file.open(QIODevice::WriteOnly);
     },
     false, false},
    {"another_users_folder",
     [](const QString& f, const QString&) {
         return QDir().mkpath(f) && chmod(QFile::encodeName(f), 0777) == 0
             && chown(QFile::encodeName(f), 65534, 65534) == 0;
     },
     false, true},
};

TEST(SettingsFolder, OnlyAFolderOfThePlayersOwnIsReadOrWritten)
{
    for (const AtTheFolder& at : AtTheFolders) {
        SCOPED_TRACE(at.name);
        // GTEST_SKIP would leave the whole test here, so a row that needs root is passed over with
        // a message and the other rows still run.
        if (at.needsRoot && geteuid() != 0) {
            std::printf("%s: left out, only root can make another user's folder\n", at.name);
            continue;
        }
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("share/corvelle"));
        const QString file = folder + QStringLiteral("/corvelle.ini");
        ASSERT_TRUE(at.make(folder, tmp.path()));
        const QFileInfo before(folder);
        // A refusal holds for reading as well as for saving, so both calls must give the same
        // answer.
        EXPECT_EQ(platform::SettingsFolderUsable(file, false), at.usable);
        EXPECT_EQ(platform::SettingsFolderUsable(file, true), at.usable);
        const QFileInfo after(folder);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << "what was in the way went";
        EXPECT_EQ(after.isFile(), before.isFile()) << "what was in the way went";
        if (at.usable) {
            EXPECT_EQ(after.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther),
                      QFileDevice::Permissions()) << "others may still write the player's folder";
        }
    }
}

} // namespace
