// Whatever another user or a stray file puts at one of our paths: nothing is
// opened that is not a regular file, no open waits, and only folders of the
// player's own count, with nothing else removed.

#include "files/files.h"
#include "tests/support/scopedenv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Used as both user and group id by Chown. The tests need only that it differs from the user they
// run as.
constexpr unsigned OtherUser = 65534;

// The default content is the single byte that OpenForReadingTest reads back to show that it got
// the right file.
bool WriteFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Making a FIFO does not wait; only opening one does, so this is fine to call before a Watchdog is
// set.
bool Fifo(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// Uses lstat, so a link is reported as a link and not as what it leads to. Zero means nothing is
// there: anything that exists has a file type in its mode, so its value is never zero.
mode_t Mode(const QString& path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// An open that waits for a FIFO's writer waits for good; the alarm ends the test
// program then, so a regression fails instead of holding up the whole suite.
class Watchdog {
public:
    // When the time runs out SIGALRM ends the whole process, as no handler is set here. A process
    // has only one alarm, so a second Watchdog would replace the first one's time.
    Watchdog() { alarm(30); }
    ~Watchdog() { alarm(0); }
};

using testsupport::ScopedEnv;

// One thing to put at a path and whether it may be opened from there. The make function gets the
// path itself and the scratch folder, where it can put a link's target, and returns false when it
// could not set up the case.
struct AtThePath {
    const char* name;
    std::function<bool(const QString& path, const QString& scratch)> make;
    bool followed;  // opened with Links::Follow
    bool refused;   // opened with Links::Refuse
    bool needsRoot;
};

// googletest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const AtThePath& a)
{
    return os << a.name;
}

// The flags in each row are followed, refused and needsRoot. The link to a regular file is the one
// row where the first two differ: it opens when links are followed and not when they are refused.
const AtThePath ForReading[] = {
    {"regular_file", [](const QString& p, const QString&) { return WriteFile(p); }, true, true, false},
    {"link_to_a_file",
     [](const QString& p, const QString& s) { return WriteFile(s + "/target") && QFile::link(s + "/target", p); },
     true, false, false},
    {"fifo", [](const QString& p, const QString&) { return Fifo(p); }, false, false, false},
    {"link_to_a_fifo", [](const QString& p, const QString& s) { return Fifo(s + "/fifo") && QFile::link(s + "/fifo", p); },
     false, false, false},
    {"link_to_a_device", [](const QString& p, const QString&) { return QFile::link(QStringLiteral("/dev/zero"), p); },
     false, false, false},
    {"device", [](const QString& p, const QString&) {
         // Making a device node takes privileges, hence needsRoot; the test is skipped for other
         // users instead of failing in its setup.
         return mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     false, false, true},
    {"directory", [](const QString& p, const QString&) { return QDir().mkdir(p); }, false, false, false},
    {"dangling_link", [](const QString& p, const QString& s) { return QFile::link(s + "/gone", p); }, false, false,
     false},
    {"nothing", [](const QString&, const QString&) { return true; }, false, false, false},
};

class OpenForReadingTest : public testing::TestWithParam<AtThePath> {};

// Opens each path twice, once following links and once refusing them, and reads a byte from
// whatever was opened. The same entry serves both rounds, so opening it must not change it.
TEST_P(OpenForReadingTest, OnlyARegularFileIsOpenedAndNothingWaits)
{
    const AtThePath& at = GetParam();
    if (at.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root may make a device node";
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("ours"));
    ASSERT_TRUE(at.make(path, scratch.path()));
    const Watchdog watchdog;
    for (const auto& [links, opened] : {std::pair{files::Links::Follow, at.followed}, {files::Links::Refuse, at.refused}}) {
        const int fd = files::OpenForReading(path, links);
        EXPECT_EQ(fd >= 0, opened) << (links == files::Links::Follow ? "following links" : "refusing links");
        if (fd < 0)
            continue;
        // Without this flag a program started later by the process would inherit the open file.
        EXPECT_EQ(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        char byte = 0;
        EXPECT_EQ(read(fd, &byte, 1), 1);
        EXPECT_EQ(byte, 'x');
        close(fd);
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, OpenForReadingTest, testing::ValuesIn(ForReading),
                         [](const testing::TestParamInfo<AtThePath>& info) { return std::string(info.param.name); });

// What may stand where one of our folders belongs, and what OwnFolder makes of it.
struct AtTheFolder {
    const char* name;
    std::function<bool(const QString& folder, const QString& scratch)> make;
    files::Create create;
    // Both the result expected of OwnFolder and the choice of checks that follow: a usable folder,
    // or an entry left as it was.
    bool ours;
    bool needsRoot;
};

std::ostream& operator<<(std::ostream& os, const AtTheFolder& a)
{
    return os << a.name;
}

bool Chown(const QString& path)
{
    return chown(QFile::encodeName(path).constData(), OtherUser, OtherUser) == 0;
}

// Sets the mode outright, because the mode of a newly made folder is cut down by the umask and a
// row asking for 0777 might not get it.
bool Chmod(const QString& path, mode_t mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The rows show how the ways of creating differ. A missing folder is made with IfMissing but not
// with No. A link is refused with IfMissing and replaced with Afresh. A file, a FIFO or another
// user's folder is refused even with Afresh.
const AtTheFolder Folders[] = {
    {"missing", [](const QString&, const QString&) { return true; }, files::Create::No, false, false},
    {"missing_made", [](const QString&, const QString&) { return true; }, files::Create::IfMissing, true, false},
    {"own", [](const QString& f, const QString&) { return QDir().mkpath(f) && Chmod(f, 0700); }, files::Create::No,
     true, false},
    {"own_but_others_may_write", [](const QString& f, const QString&) { return QDir().mkpath(f) && Chmod(f, 0777); },
     files::Create::No, true, false},
    {"file", [](const QString& f, const QString&) { return QDir().mkpath(QFileInfo(f).path()) && WriteFile(f); },
     files::Create::Afresh, false, false},
    {"fifo", [](const QString& f, const QString&) { return QDir().mkpath(QFileInfo(f).path()) && Fifo(f); },
     files::Create::Afresh, false, false},
    {"link_to_own_folder",
     [](const QString& f, const QString& s) {
         // The target is a folder of the player's own, so it is the link itself that makes this
         // case fail.
         return QDir().mkpath(s + "/elsewhere") && QDir().mkpath(QFileInfo(f).path()) && QFile::link(s + "/elsewhere", f);
     },
     files::Create::IfMissing, false, false},
    {"link_made_afresh",
     [](const QString& f, const QString& s) {
         // The same setup as the row before; only the Create value differs, and with it the
         // outcome.
         return QDir().mkpath(s + "/elsewhere") && QDir().mkpath(QFileInfo(f).path()) && QFile::link(s + "/elsewhere", f);
     },
     files::Create::Afresh, true, false},
    {"another_users", [](const QString& f, const QString&) { return QDir().mkpath(f) && Chmod(f, 0777) && Chown(f); },
     files::Create::Afresh, false, true},
    {"another_users_closed", [](const QString& f, const QString&) { return QDir().mkpath(f) && Chmod(f, 0700) && Chown(f); },
     files::Create::Afresh, false, true},
};

class OwnFolderTest : public testing::TestWithParam<AtTheFolder> {};

// Compares the entry's mode before and after the call. When the folder counts, it must end as a
// real folder that others cannot write; when it does not, type and permissions must be what they
// were.
TEST_P(OwnFolderTest, OnlyThePlayersOwnFolderCountsAndNothingElseIsRemoved)
{
    const AtTheFolder& at = GetParam();
    if (at.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can make another user's folder";
    QTemporaryDir scratch;
    // The parents do not exist either, so in the missing_made row OwnFolder has to make the whole
    // chain and not just the last folder.
    const QString folder = scratch.filePath(QStringLiteral("home/.cache/corvelle"));
    ASSERT_TRUE(at.make(folder, scratch.path()));
    const mode_t before = Mode(folder);
    const Watchdog watchdog;

    EXPECT_EQ(files::OwnFolder(folder, at.create), at.ours);

    const mode_t after = Mode(folder);
    if (at.ours) {
        EXPECT_TRUE(S_ISDIR(after));
        // 022 are the write bits of group and others. The folder that starts as 0777 passes only
        // if OwnFolder took those bits away itself.
        EXPECT_EQ(after & 022, 0u) << "others may still write the player's folder";
        if (before == 0) {
            EXPECT_EQ(after & 0777, 0700u) << "a folder we make is the player's alone";
        }
        // Replacing a link must remove only the link; the folder it pointed to has to survive.
        if (S_ISLNK(before)) {
            EXPECT_TRUE(QFileInfo(scratch.filePath(QStringLiteral("elsewhere"))).isDir()) << "what a link led to went";
        }
    } else {
        // For the missing folder both values are zero, so this also shows that Create::No made
        // nothing.
        EXPECT_EQ(after, before) << "what was in the way was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, OwnFolderTest, testing::ValuesIn(Folders),
                         [](const testing::TestParamInfo<AtTheFolder>& info) { return std::string(info.param.name); });

TEST(XdgFolder, CountsOnlyAnAbsolutePath)
{
    const ScopedEnv cache("XDG_CACHE_HOME");
    const ScopedEnv home("HOME");
    // A fixed home makes the expected fallback the same whoever runs the test.
    qputenv("HOME", "/home/player");
    // Anything that is not absolute, the empty value included, falls back to .cache in the home
    // folder. The last row shows that trailing slashes are dropped before the program's folder is
    // added.
    const struct {
        const char* value; // null: unset
        const char* folder;
    } cases[] = {
        {nullptr, "/home/player/.cache/corvelle"},
        {"", "/home/player/.cache/corvelle"},
        {"cache", "/home/player/.cache/corvelle"},
        {"./cache", "/home/player/.cache/corvelle"},
        {".", "/home/player/.cache/corvelle"},
        {"/srv/cache//", "/srv/cache/corvelle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        if (c.value == nullptr)
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", c.value);
        EXPECT_EQ(files::CacheFolder(), QString::fromLatin1(c.folder));
    }
}

// Without a runtime folder of the player's own the lock goes to their cache
// folder, never to one another user could have made first.
TEST(LockFolder, IsTheRuntimeFolderOnlyWhenItIsThePlayersOwn)
{
    const ScopedEnv runtime("XDG_RUNTIME_DIR");
    const ScopedEnv cache("XDG_CACHE_HOME");
    QTemporaryDir scratch;
    const QString cacheFolder = scratch.filePath(QStringLiteral("cache/corvelle"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("cache"))));
    const QString own = scratch.filePath(QStringLiteral("own-runtime"));
    const QString others = scratch.filePath(QStringLiteral("runtime-player"));
    const QString file = scratch.filePath(QStringLiteral("a-file"));
    const QString open = scratch.filePath(QStringLiteral("open-runtime"));
    ASSERT_TRUE(QDir().mkdir(own) && Chmod(own, 0700) && QDir().mkdir(others) && WriteFile(file));
    ASSERT_TRUE(QDir().mkdir(open) && Chmod(open, 0777));
    const bool root = geteuid() == 0;
    if (root) {
        // Closed to everyone but its owner, so it is the owner and not the permissions that rules
        // this folder out.
        ASSERT_TRUE(Chmod(others, 0700) && Chown(others));
    }

    // The value is what the variable is set to, with nullopt for unset, and the folder is the
    // answer expected. Without root the "another user's" folder still belongs to whoever runs the
    // test, so there it counts as the runtime folder.
    const struct {
        const char* name;
        std::optional<QString> value;
        QString folder;
    } cases[] = {
        {"own", own, own},
        {"unset", std::nullopt, cacheFolder},
        {"a file", file, cacheFolder},
        {"relative", QStringLiteral("own-runtime"), cacheFolder},
        {"another user's", others, root ? cacheFolder : others},
        {"open to others", open, cacheFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(*c.value));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(files::LockFolder(), c.folder);
    }
    // Nothing in this test makes the cache folder, so LockFolder did, and it must be closed to
    // others.
    EXPECT_EQ(Mode(cacheFolder) & 0777, 0700u);
    // OwnFolder takes the write bits off the player's folder, but a runtime folder open to others
    // is passed over with its mode untouched.
    EXPECT_EQ(Mode(open) & 0777, 0777u) << "the session's folder was changed";

    // Nowhere of the player's own: no lock folder at all.
    ASSERT_TRUE(QDir(cacheFolder).removeRecursively() && WriteFile(cacheFolder));
    // With the variable unset the cache folder is the only choice left, and a plain file now
    // stands in its place. QString treats null and empty as equal, so either result passes.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(files::LockFolder(), QString());
}

} // namespace
