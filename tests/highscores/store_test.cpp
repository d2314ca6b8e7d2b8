/*
 * Runs the high-score list against real settings files in a temporary directory. A test either
 * plants a file or starts with none, builds a list on the directory, loads or changes its names
 * and scores, saves, and compares the file's raw bytes or the values a second list reads back.
 * Building a list does not read the scores, so tests that need the file's contents call
 * LoadHighScores first.
 */
#include "highscores/highscorelist.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

using highscores::HighScoreList;

namespace {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Google Test builds a new fixture for each test, so each starts in its own empty directory and no
// saved file carries over.
class HighScoreStore : public testing::Test {
protected:
    QString iniPath() const { return dir.filePath(QStringLiteral("corvelle.ini")); }

    QTemporaryDir dir;
};

TEST_F(HighScoreStore, NoFileGivesTenEmptyPlacesAndFirstSaveWritesAllKeysInOrder)
{
    HighScoreList list(dir.path());
    // The defaults are in place before any load has run.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(list.HighNames[i], QStringLiteral("No Entry"));
        EXPECT_EQ(list.HighScores[i], 0);
    }
    list.HighNames[0] = QStringLiteral("Ann");
    list.HighScores[0] = 57;
    // Loading replaces what memory holds even when there is nothing to read, so the unsaved Ann
    // and 57 are dropped.
    list.LoadHighScores(); // no file: the defaults again
    EXPECT_EQ(list.HighNames[0], QStringLiteral("No Entry"));
    EXPECT_EQ(list.HighScores[0], 0);
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_EQ(list.PlaceNumber, 0);
    EXPECT_TRUE(list.EnteredName.isEmpty());

    list.HighNames[0] = QStringLiteral("Ann");
    list.HighScores[0] = 364;
    list.SaveHighScores();
    EXPECT_EQ(ReadBytes(iniPath()),
              QByteArray("[High Scores]\r\n"
                         "Name1=Ann\r\nScore1=364\r\n"
                         "Name2=No Entry\r\nScore2=0\r\n"
                         "Name3=No Entry\r\nScore3=0\r\n"
                         "Name4=No Entry\r\nScore4=0\r\n"
                         "Name5=No Entry\r\nScore5=0\r\n"
                         "Name6=No Entry\r\nScore6=0\r\n"
                         "Name7=No Entry\r\nScore7=0\r\n"
                         "Name8=No Entry\r\nScore8=0\r\n"
                         "Name9=No Entry\r\nScore9=0\r\n"
                         "Name10=No Entry\r\nScore10=0\r\n"));
}

TEST_F(HighScoreStore, LongNameIsSavedWholeAndReadsBackAs29Characters)
{
    // Two-byte characters, so a cut by bytes instead of characters shows.
    const QString name = QStringLiteral("Zoë Ångström-Ødegård ") + QString(19, u'é');
    // The literal has 21 characters and 19 more are added. Those 21 take 26 bytes in UTF-8, so a
    // cut at 29 bytes would fall in the middle of the second added é, while 29 characters keep
    // eight of them.
    ASSERT_EQ(name.size(), 40);
    HighScoreList list(dir.path());
    list.HighNames[0] = name;
    list.HighScores[0] = 200;
    list.SaveHighScores();
    EXPECT_TRUE(ReadBytes(iniPath()).value_or(QByteArray()).contains("Name1=" + name.toUtf8() + "\r\n"));

    // The limit applies on reading only, so the file still holds all 40 characters and a second
    // list is needed to see the cut.
    HighScoreList next(dir.path());
    next.LoadHighScores();
    EXPECT_EQ(next.HighNames[0], name.left(29));
    EXPECT_EQ(next.HighScores[0], 200);
}

TEST_F(HighScoreStore, HandEditedFileIsReadInItsOwnOrder)
{
    // Section and key names match in any case, and spaces around the equals sign and quotes around
    // a value are dropped. A score is read from its leading digits, so "57 points" gives 57 and
    // "abc" gives 0, and 99999 stops at 32767, the int16_t maximum. A missing Name4 becomes "No
    // Entry", while the present but blank Name3 stays empty.
    ASSERT_TRUE(WriteBytes(iniPath(), "[high scores]\n"
                                      "name1 = Zed\nSCORE1 = 10\n"
                                      "Name2=\"Amy Lee\"\nScore2=300\n"
                                      "Name3=\nScore3=57 points\n"
                                      "Score4=abc\n"
                                      "Name5=Bo\nScore5=99999\n"));
    HighScoreList list(dir.path());
    list.LoadHighScores();
    const std::array<const char*, 6> names{"Zed", "Amy Lee", "", "No Entry", "Bo", "No Entry"};
    // 10 stays ahead of 300, because loading does not sort by score.
    const std::array<int16_t, 6> scores{10, 300, 57, 0, 32767, 0};
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.HighNames[i], QString::fromLatin1(names[i]));
        EXPECT_EQ(list.HighScores[i], scores[i]);
    }

    // Saved and read again, the order and the empty name stay.
    list.SaveHighScores();
    HighScoreList again(dir.path());
    again.LoadHighScores();
    EXPECT_EQ(again.HighNames, list.HighNames);
    EXPECT_EQ(again.HighScores, list.HighScores);
}

TEST_F(HighScoreStore, SaveLeavesOtherSectionsByteForByte)
{
    const QByteArray before("[Corvelle]\nWindowLeft=1200\nWindowTop=-15\n\n"
                            "[High Scores]\nName1=Old\nScore1=5\n\n"
                            "[Zeta]\r\n; kept\r\nz = 1\r\n");
    ASSERT_TRUE(WriteBytes(iniPath(), before));
    HighScoreList list(dir.path());
    list.LoadHighScores();
    list.HighNames[0] = QStringLiteral("New");
    list.HighScores[0] = 77;
    list.SaveHighScores();

    // Lines that already exist keep their place and their bare line feed, with only the value
    // changed. The 18 keys that were missing follow Score1 with CR LF endings, ahead of the blank
    // line that closes the section, so the file ends up with mixed endings.
    QByteArray expected("[Corvelle]\nWindowLeft=1200\nWindowTop=-15\n\n[High Scores]\nName1=New\nScore1=77\n");
    for (int n = 2; n <= 10; ++n)
        expected += "Name" + QByteArray::number(n) + "=No Entry\r\nScore" + QByteArray::number(n) + "=0\r\n";
    expected += "\n[Zeta]\r\n; kept\r\nz = 1\r\n";
    EXPECT_EQ(ReadBytes(iniPath()), expected);
}

TEST_F(HighScoreStore, ExistingFileOfAnyCaseIsTheFile)
{
    const QString upper = dir.filePath(QStringLiteral("CORVELLE.INI"));
    ASSERT_TRUE(WriteBytes(upper, "[High Scores]\r\nName1=Cat\r\nScore1=12\r\n"));
    HighScoreList list(dir.path());
    // The existing spelling is already chosen before the first load.
    EXPECT_EQ(list.path(), upper);
    list.LoadHighScores();
    EXPECT_EQ(list.HighNames[0], QStringLiteral("Cat"));
    list.SaveHighScores();
    // Where file names are case-sensitive, saving under the lower-case name would leave two files
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("CORVELLE.INI")});
}

TEST_F(HighScoreStore, FailedSaveKeepsTheListInMemory)
{
    // A directory bearing the file's name can be neither read nor written as a file, which makes
    // the save fail without depending on permissions.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("corvelle.ini")));
    HighScoreList list(dir.path());
    list.HighNames[3] = QStringLiteral("Dee");
    list.HighScores[3] = 40;
    list.SaveHighScores();
    EXPECT_EQ(list.HighNames[3], QStringLiteral("Dee"));
    EXPECT_EQ(list.HighScores[3], 40);
    // The load finds no readable file and returns to the defaults, which shows that Dee existed
    // only in memory.
    list.LoadHighScores();
    EXPECT_EQ(list.HighNames[3], QStringLiteral("No Entry"));
}

} // namespace
