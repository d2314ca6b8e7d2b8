#include "platform/singleinstance.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString LockHolder = QStringLiteral(CORVELLE_BIN_DIR "/platform_lockholder");

class SingleInstanceTest : public testing::Test {
protected:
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

} // namespace
