#include "platform/singleinstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

const QString LockHolder = QStringLiteral(CORVELLE_BIN_DIR "/platform_lockholder");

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
    void startHolder(QProcess& holder, const QString& path)
    {
        holder.start(LockHolder, {path});
        ASSERT_TRUE(holder.waitForStarted(5000)) << holder.errorString().toStdString();
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readLine().trimmed(), "locked");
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

} // namespace
