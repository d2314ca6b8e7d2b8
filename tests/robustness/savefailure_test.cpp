// A save that fails at any step (a full disk, a quota, an I/O error, a read-only
// file system) leaves the old settings file byte for byte and no file of its own
// behind; the game goes on with its list in memory, and the next save of the file
// that gets through (the window's place at exit, say) carries the list too.

#include "highscores/highscorelist.h"
#include "settings/profile.h"
#include "tests/files/writefaults.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>

namespace {

using filestest::WriteFault;
using filestest::WriteStep;
using testsupport::ReadBytes;

// A section apart from the list's, so a write to it brings the list along only if the list's
// unsaved changes are saved with it.
const QString Placement = QStringLiteral("Corvelle");

void FillList(highscores::HighScoreList& list, const QString& prefix, int top)
{
    // With "Won" and 364 this gives Won1 364, Won2 354, down to Won10 274. Each fill within a test
    // uses another prefix and top, so no entry of an old fill can pass for a new one.
    for (std::size_t i = 0; i < list.HighNames.size(); ++i) {
        list.HighNames[i] = prefix + QString::number(i + 1);
        list.HighScores[i] = int16_t(top - 10 * int(i));
    }
}

// "" when the file holds exactly the list in memory.
std::string ListDiffers(const highscores::HighScoreList& list)
{
    highscores::HighScoreList reread(QFileInfo(list.path()).absolutePath());
    reread.LoadHighScores();
    if (reread.HighNames == list.HighNames && reread.HighScores == list.HighScores)
        return {};
    // Only the top entries are named; when the difference lies lower down, both look the same
    // here.
    return "the file holds " + reread.HighNames[0].toStdString() + " " + std::to_string(reread.HighScores[0])
        + " at the top, memory " + list.HighNames[0].toStdString() + " " + std::to_string(list.HighScores[0]);
}

QStringList Entries(const QString& dir)
{
    // Hidden and System are asked for so that a leftover temporary file with a dot name shows up
    // too. Names come sorted, as the expected lists are.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct Fault {
    const char* name;
    WriteStep step;
    int error;
    bool halfFirst; // a write lets half its bytes through before it fails
};

std::ostream& operator<<(std::ostream& os, const Fault& f)
{
    return os << f.name;
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
const Fault Faults[] = {
    {"create_on_a_full_disk", WriteStep::Create, ENOSPC, false},
    {"create_on_a_read_only_file_system", WriteStep::Create, EROFS, false},
    {"write_on_a_full_disk", WriteStep::Write, ENOSPC, false},
    {"write_half_then_the_disk_is_full", WriteStep::Write, ENOSPC, true},
    {"write_half_then_over_quota", WriteStep::Write, EDQUOT, true},
    {"write_io_error", WriteStep::Write, EIO, false},
    {"sync_io_error", WriteStep::Sync, EIO, false},
    {"sync_finds_the_disk_full", WriteStep::Sync, ENOSPC, false},
    {"close_over_quota", WriteStep::Close, EDQUOT, false},
    {"rename_on_a_read_only_file_system", WriteStep::Rename, EROFS, false},
};

class SaveFailure : public testing::TestWithParam<Fault> {};

TEST_P(SaveFailure, KeepsTheOldFileAndTheNextSaveCarriesTheList)
{
    QTemporaryDir dir;
    highscores::HighScoreList list(dir.path());
    FillList(list, QStringLiteral("Old"), 300);
    list.SaveHighScores();
    // Puts a second section in the file, so the test also shows that later saves keep it.
    ASSERT_TRUE(platform::WritePrivateProfileString(Placement, QStringLiteral("WindowLeft"), QStringLiteral("300"),
                                                    list.path()));
    const std::optional<QByteArray> before = ReadBytes(list.path());
    ASSERT_TRUE(before.has_value());

    FillList(list, QStringLiteral("Won"), 364);
    {
        const Fault& param = GetParam();
        const WriteFault fault({param.step, param.error, param.halfFirst});
        list.SaveHighScores();
        ASSERT_GT(fault.hits(), 0) << "the save never reached the failing step";
        EXPECT_EQ(ReadBytes(list.path()), before);
        // A second save that fails too keeps both.
        EXPECT_FALSE(platform::WritePrivateProfileString(Placement, QStringLiteral("WindowTop"), QStringLiteral("450"),
                                                         list.path()));
        EXPECT_EQ(ReadBytes(list.path()), before);
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("corvelle.ini")});
    }
    EXPECT_EQ(list.HighNames[0], QStringLiteral("Won1")) << "the list in memory stands";

    ASSERT_TRUE(platform::WritePrivateProfileString(Placement, QStringLiteral("HelpLeft"), QStringLiteral("15"),
                                                    list.path()));
    EXPECT_EQ(ListDiffers(list), "");
    EXPECT_EQ(platform::GetPrivateProfileInt32(Placement, QStringLiteral("WindowLeft"), -1, list.path()), 300);
    // The write of this key reported failure above, yet its value is kept for the next save, as
    // the list is.
    EXPECT_EQ(platform::GetPrivateProfileInt32(Placement, QStringLiteral("WindowTop"), -1, list.path()), 450);
    EXPECT_EQ(platform::GetPrivateProfileInt32(Placement, QStringLiteral("HelpLeft"), -1, list.path()), 15);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("corvelle.ini")});
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFailure, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The same on a real file system: a small tmpfs, filled up and then made
// read-only, in a mount namespace of the test's own. "" when all went as it
// should, "skip: ..." when no file system can be mounted here.
std::string OnARealFileSystem(const QString& folder)
{
    const QByteArray at = QFile::encodeName(folder);
    // The order matters: the process first gets mounts of its own, then makes them private so that
    // nothing spreads to the system's, and only then mounts. The first failure ends the chain, so
    // errno belongs to it.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount("tmpfs", at.constData(), "tmpfs", 0, "size=64k") != 0)
        return std::string("skip: cannot mount a tmpfs here: ") + std::strerror(errno);

    highscores::HighScoreList list(folder);
    FillList(list, QStringLiteral("Old"), 300);
    list.SaveHighScores();
    const std::optional<QByteArray> before = ReadBytes(list.path());
    if (!before || before->isEmpty())
        return "the first save on the tmpfs failed";

    // Fill what is left of it.
    const QByteArray filler = at + "/filler";
    const int fd = open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'f');
    // Runs until a write fails; a short write still counts as progress. 64k holds sixteen such
    // blocks, so this ends soon.
    while (fd >= 0 && write(fd, block.constData(), std::size_t(block.size())) > 0) {
    }
    // errno is still that of the last write, as it is tested before close can change it. The
    // filler must be closed, since a file open for writing would bar the read-only remount below.
    if (fd < 0 || errno != ENOSPC || close(fd) != 0)
        return "could not fill the tmpfs";

    FillList(list, QStringLiteral("Won on a full disk "), 364);
    list.SaveHighScores();
    if (ReadBytes(list.path()) != before)
        return "a full disk changed the file";
    if (Entries(folder) != QStringList{QStringLiteral("corvelle.ini"), QStringLiteral("filler")})
        return "a full disk left " + Entries(folder).join(u' ').toStdString();

    // The player makes room; the window's place at exit saves the list too.
    unlink(filler.constData());
    if (!platform::WritePrivateProfileString(Placement, QStringLiteral("WindowLeft"), QStringLiteral("1"),
                                             list.path()))
        return "the save after making room failed";
    if (const std::string differs = ListDiffers(list); !differs.empty())
        return "after making room " + differs;

    // The new list has reached the file by now, so these bytes replace the earlier ones as what
    // the read-only step must leave alone.
    const std::optional<QByteArray> saved = ReadBytes(list.path());
    if (mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string("cannot make the tmpfs read-only: ") + std::strerror(errno);
    FillList(list, QStringLiteral("Read-only"), 200);
    list.SaveHighScores();
    if (ReadBytes(list.path()) != saved)
        return "a read-only file system changed the file";
    // The same remount without MS_RDONLY lifts the read-only state. The list filled while it held
    // is still unsaved, and the next write has to bring it.
    if (mount(nullptr, at.constData(), nullptr, MS_REMOUNT, nullptr) != 0)
        return "cannot make the tmpfs writable again";
    if (!platform::WritePrivateProfileString(Placement, QStringLiteral("WindowLeft"), QStringLiteral("2"),
                                             list.path()))
        return "the save after the remount failed";
    if (const std::string differs = ListDiffers(list); !differs.empty())
        return "after the remount " + differs;
    // No unmount is needed: the mount namespace goes when the child ends, and the tmpfs with it.
    return {};
}

TEST(SaveOnARealFileSystem, AFullAndAReadOnlyFileSystemKeepTheOldFile)
{
    QTemporaryDir dir;
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The work runs in a child because unshare changes the calling process, and the other tests
    // must keep their mounts. The child reports through the pipe, since a GoogleTest failure
    // recorded in it would not reach the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(out[0]);
        const std::string result = OnARealFileSystem(dir.path());
        const bool sent = write(out[1], result.data(), result.size()) == ssize_t(result.size());
        // _exit skips destructors and exit handlers, so the child does not remove the folder that
        // dir owns in the parent.
        _exit(sent ? 0 : 1);
    }
    // The parent's copy of the write end must go, or read would never see the end of the data and
    // the loop would hang.
    close(out[1]);
    std::string result;
    char buffer[512];
    // Reading to the end comes before waitpid, so a child with a long result cannot block on a
    // full pipe while the parent waits for it.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (result.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << result << " (the injected failures above cover the same steps)";
    EXPECT_EQ(result, "");
}

} // namespace
