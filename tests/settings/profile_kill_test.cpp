#include "settings/profile.h"
#include "tests/settings/profile_testutil.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

using platform::WritePrivateProfileString;
using profiletest::ReadBytes;

namespace {

// A save cut short by a kill must leave the old file or the new one, whole.
TEST(ProfileCrashSafety, KilledSaveLeavesOneWholeVersion)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    const QString section = QStringLiteral("High Scores");
    const QString key = QStringLiteral("Name1");
    // Large values, so that a save takes long enough to be interrupted.
    const QString valueA(400000, u'a');
    const QString valueB(400000, u'b');
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Corvelle"), QStringLiteral("WindowLeft"),
                                          QStringLiteral("120"), file));
    ASSERT_TRUE(WritePrivateProfileString(section, key, valueB, file));
    const QByteArray versionB = ReadBytes(file).value_or(QByteArray());
    ASSERT_TRUE(WritePrivateProfileString(section, key, valueA, file));
    const QByteArray versionA = ReadBytes(file).value_or(QByteArray());
    ASSERT_NE(versionA, versionB);

    // Kills land anywhere within about two saves, so most of them cut one short.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WritePrivateProfileString(section, key, valueA, file));
    const qint64 saveMicros = qMax<qint64>(clock.nsecsElapsed() / 1000, 100);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<qint64> delayMicros(0, 2 * saveMicros);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (unsigned i = 0;; ++i) {
                WritePrivateProfileString(section, key, (i % 2) ? valueA : valueB, file);
                if (i == 0 && write(ready[1], "s", 1) != 1)
                    _exit(1);
            }
        }
        close(ready[1]);
        // Wait for the child's first whole save, so every round kills a saver at work.
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        usleep(useconds_t(delayMicros(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(started);
        ASSERT_TRUE(WIFSIGNALED(status));

        const QByteArray now = ReadBytes(file).value_or(QByteArray());
        ASSERT_TRUE(now == versionA || now == versionB) << "file of " << now.size() << " bytes is neither version";
    }
    // What the killed saves left, the next save clears away.
    ASSERT_TRUE(WritePrivateProfileString(section, key, valueA, file));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("corvelle.ini")});
}

} // namespace
