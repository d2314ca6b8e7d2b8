#include "files/singleinstance.h"
#include "tests/support/scopedenv.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

const QString LockHolder = QStringLiteral(CORVELLE_BIN_DIR "/files_lockholder");

using testsupport::ScopedEnv;

class SingleInstanceTest : public testing::Test {
protected:
    // A runtime folder of the test's own, for this process and the holders it
    // starts, so the tests never meet a real copy's lock.
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override { hadRuntime ? qputenv("XDG_RUNTIME_DIR", oldRuntime) : qunsetenv("XDG_RUNTIME_DIR"); }

    // Program files of our own, so the tests never meet a real running copy.
    QString program(const char* name) const
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.exists()) {
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return path;
    }

    // A copy in another process that holds the lock until it is killed.
    void startHolder(QProcess& holder, const QString& path, const char* says = "locked")
    {
        holder.start(LockHolder, {path});
        ASSERT_TRUE(holder.waitForStarted(5000)) << holder.errorString().toStdString();
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readLine().trimmed(), says);
    }

    QTemporaryDir dir;
    QTemporaryDir runtime;
    bool hadRuntime = false;
    QByteArray oldRuntime;
};

TEST_F(SingleInstanceTest, SecondCopyOfTheSameProgramIsRefused)
{
    platform::SingleInstance first(program("corvelle"));
    ASSERT_TRUE(first.TryLock());
    EXPECT_TRUE(first.TryLock()) << "the holder itself keeps its lock";

    platform::SingleInstance second(program("corvelle"));
    EXPECT_FALSE(second.TryLock());
    // The same program reached through another spelling of its path.
    platform::SingleInstance dotted(dir.path() + "/./corvelle");
    EXPECT_FALSE(dotted.TryLock());

    platform::SingleInstance other(program("elsewhere"));
    EXPECT_TRUE(other.TryLock());
}

TEST_F(SingleInstanceTest, LockIsFreedWhenTheCopyEnds)
{
    {
        platform::SingleInstance first(program("corvelle"));
        ASSERT_TRUE(first.TryLock());
    }
    platform::SingleInstance next(program("corvelle"));
    EXPECT_TRUE(next.TryLock());
}

TEST_F(SingleInstanceTest, LiveCopyInAnotherProcessBlocksAndAKilledOneDoesNot)
{
    QProcess holder;
    startHolder(holder, program("corvelle"));

    platform::SingleInstance whileRunning(program("corvelle"));
    EXPECT_FALSE(whileRunning.TryLock());
    platform::SingleInstance unrelated(program("elsewhere"));
    EXPECT_TRUE(unrelated.TryLock());

    holder.kill(); // SIGKILL: the lock file stays behind
    ASSERT_TRUE(holder.waitForFinished(5000));

    platform::SingleInstance afterCrash(program("corvelle"));
    EXPECT_TRUE(afterCrash.TryLock());
}

// What a crash, a full runtime folder or another program may leave at the
// lock's path. None of it refuses a start; a live copy started over it still
// keeps the next one out wherever the path can hold a lock at all.
struct LeftAtTheLock {
    const char* name;
    std::function<bool(const QString& path, const QString& scratch)> make;
    bool guards; // a copy started over it keeps others out
};

std::ostream& operator<<(std::ostream& os, const LeftAtTheLock& l)
{
    return os << l.name;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The PID of a process that has ended and been reaped.
QByteArray DeadPid()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return QByteArray::number(child);
}

const LeftAtTheLock Leftovers[] = {
    {"empty_file", [](const QString& p, const QString&) { return WriteFile(p, QByteArray()); }, true},
    {"garbled_file", [](const QString& p, const QString&) { return WriteFile(p, QByteArray("\0\xFF\x01zz\n\n", 7)); },
     true},
    {"stale_pid", [](const QString& p, const QString&) { return WriteFile(p, DeadPid() + "\ncorvelle\nhost\n"); },
     true},
    {"pid_of_an_unrelated_live_process", [](const QString& p, const QString&) { return WriteFile(p, "1\n"); }, true},
    {"read_only_file", [](const QString& p, const QString&) {
         return WriteFile(p, "1\n") && QFile::setPermissions(p, QFileDevice::ReadOwner);
     },
     true},
    {"empty_folder", [](const QString& p, const QString&) { return QDir().mkdir(p); }, true},
    {"fifo", [](const QString& p, const QString&) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
     true},
    {"link_to_a_players_file",
     [](const QString& p, const QString& scratch) {
         const QString target = scratch + QStringLiteral("/players-file");
         return WriteFile(target, "keep me") && QFile::link(target, p);
     },
     true},
    {"folder_with_a_file_in_it",
     [](const QString& p, const QString&) { return QDir().mkdir(p) && WriteFile(p + QStringLiteral("/x"), "x"); },
     false},
};

class LockLeftover : public SingleInstanceTest, public testing::WithParamInterface<LeftAtTheLock> {};

TEST_P(LockLeftover, NeverRefusesAStartOnlyALiveCopyDoes)
{
    const QString corvelle = program("corvelle");
    const QString lockPath = platform::SingleInstance(corvelle).path();
    ASSERT_TRUE(lockPath.startsWith(runtime.path()));
    ASSERT_TRUE(GetParam().make(lockPath, dir.path()));

    {
        QProcess holder;
        startHolder(holder, corvelle);
        platform::SingleInstance second(corvelle);
        EXPECT_EQ(second.TryLock(), !GetParam().guards);
        holder.kill();
        ASSERT_TRUE(holder.waitForFinished(5000));
    }
    platform::SingleInstance afterCrash(corvelle);
    EXPECT_TRUE(afterCrash.TryLock());

    QFile players(dir.filePath(QStringLiteral("players-file")));
    if (players.exists()) {
        ASSERT_TRUE(players.open(QIODevice::ReadOnly));
        EXPECT_EQ(players.readAll(), "keep me") << "the link's target was written";
    }
    if (!GetParam().guards) {
        EXPECT_TRUE(QFileInfo::exists(lockPath + QStringLiteral("/x"))) << "a folder of someone's went";
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LockLeftover, testing::ValuesIn(Leftovers),
                         [](const testing::TestParamInfo<LeftAtTheLock>& info) { return std::string(info.param.name); });

// A child forked by the game (as a helper process may be) holds no lock of it:
// once the game has gone, the next copy starts though the child lives on.
TEST_F(SingleInstanceTest, AForkedChildDoesNotKeepTheLock)
{
    const QString corvelle = program("corvelle");
    int hold[2];
    ASSERT_EQ(pipe(hold), 0);
    pid_t child = -1;
    {
        platform::SingleInstance game(corvelle);
        ASSERT_TRUE(game.TryLock());
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(hold[1]);
            char byte;
            _exit(read(hold[0], &byte, 1) < 0 ? 1 : 0); // lives until the test lets it go
        }
        close(hold[0]);
    }
    QProcess next;
    startHolder(next, corvelle);
    next.kill();
    next.waitForFinished(5000);
    close(hold[1]);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
}

// Another user holding a lock where ours would be, in a runtime folder that is not
// the player's own or on a lock file that is not theirs: the game starts, its lock
// is in the player's cache folder, and that lock still keeps a second copy out.
class ForeignLock : public SingleInstanceTest {
protected:
    // A process of user 65534 holding a record lock on path until the test ends.
    void HoldAsOtherUser(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        const int fd = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(fchown(fd, 65534, 65534), 0);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release_), 0);
        holder_ = fork();
        ASSERT_GE(holder_, 0);
        if (holder_ == 0) {
            close(release_[1]);
            close(ready[0]);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            const bool held = setgid(65534) == 0 && setuid(65534) == 0 && fcntl(fd, F_SETLK, &lock) == 0;
            const char said = held ? 'y' : 'n';
            if (write(ready[1], &said, 1) != 1)
                _exit(1);
            char byte;
            _exit(read(release_[0], &byte, 1) < 0 ? 1 : 0);
        }
        close(fd);
        close(ready[1]);
        close(release_[0]);
        char said = 0;
        ASSERT_EQ(read(ready[0], &said, 1), 1);
        close(ready[0]);
        ASSERT_EQ(said, 'y') << "the other user's process took no lock";
    }
    void Release()
    {
        if (holder_ > 0) {
            close(release_[1]);
            waitpid(holder_, nullptr, 0);
        }
        holder_ = -1;
    }
    void TearDown() override
    {
        Release();
        SingleInstanceTest::TearDown();
    }

    pid_t holder_ = -1;
    int release_[2] = {-1, -1};
};

TEST_F(ForeignLock, AnotherUsersLockNeverRefusesTheGame)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a lock of another user's needs root to make";
    QTemporaryDir scratch;
    const ScopedEnv cacheHome("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("cache"))));
    const QString cacheFolder = scratch.filePath(QStringLiteral("cache/corvelle"));
    const QString corvelle = program("corvelle");
    // Where the lock is in the player's own runtime folder, by its name alone.
    const QString lockName = QFileInfo(platform::SingleInstance(corvelle).path()).fileName();

    const struct {
        const char* name;
        std::function<QString()> runtime; // what XDG_RUNTIME_DIR is set to; null: unset
        QString expectedFolder;
    } cases[] = {
        {"unset", nullptr, cacheFolder},
        {"a file", [&] { const QString f = scratch.filePath(QStringLiteral("file")); WriteFile(f, "x"); return f; },
         cacheFolder},
        {"relative", [] { return QStringLiteral("runtime"); }, cacheFolder},
        {"another user's runtime-<user> folder, their copy holding the lock there",
         [&] {
             const QString f = scratch.filePath(QStringLiteral("runtime-player"));
             QDir().mkdir(f);
             if (chown(QFile::encodeName(f).constData(), 65534, 65534) != 0)
                 ADD_FAILURE() << "cannot give the folder away";
             HoldAsOtherUser(f + u'/' + lockName);
             return f;
         },
         cacheFolder},
        {"the player's runtime folder, another user's lock file in it held by them",
         [&] {
             HoldAsOtherUser(runtime.filePath(lockName));
             return runtime.path();
         },
         runtime.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.runtime()));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        platform::SingleInstance game(corvelle);
        EXPECT_EQ(QFileInfo(game.path()).path(), c.expectedFolder);
        EXPECT_TRUE(game.TryLock());
        QProcess second;
        startHolder(second, corvelle, "refused");
        second.waitForFinished(5000);
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(game.path()).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, geteuid()) << "the lock taken is not the player's own";
        Release();
    }
}

} // namespace
