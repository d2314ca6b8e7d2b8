/*
 * Checks what highscores::GameWon does with a final score: which windows it asks for and in what
 * order, where the score enters the list of ten, and when the list reaches the file. The game is
 * built on a stub card library and a stub table, while RecordingHost logs each request and copies
 * the list or the file at that moment. A score that beats an entry leads to the name window, the
 * shift, the save and the list window; one that beats none gets only a message box.
 */
#include "game/cardlibrary.h"
#include "game/game.h"
#include "game/table.h"
#include "highscores/gamewon.h"
#include "highscores/highscorelist.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using highscores::HighScoreList;
using Scores = std::array<int16_t, 10>;

// A Game cannot be built without a card library; this one draws nothing and gives fixed answers.
class NoCards : public game::CardLibrary {
public:
    int16_t CardVersion() override { return 101; }
    void GetCard(int16_t) override {}
    void GetCardBack(int16_t) override {}
    void GetCardMisc(int16_t) override {}
    int16_t CardValue(int16_t) override { return 0; }
};

// Gives fixed answers without showing anything. Its GameWon is empty because the tests call
// highscores::GameWon themselves.
class NoTable : public game::Table {
public:
    bool ShowPlacePicture(int16_t) override { return true; }
    bool ShowDeckPicture() override { return true; }
    void SetLabel(game::Label, std::string_view) override {}
    void SetMessage(std::string_view) override {}
    void EnableDeal(bool) override {}
    int MsgBox(std::string_view, int, std::string_view) override { return 1; }
    void GameWon() override {}
};

// No value means the file could not be opened, which the tests read as "not saved yet"; an empty
// file would give an empty array instead. The file is opened without text mode, so \r\n line ends
// stay visible to the byte comparison.
std::optional<QByteArray> FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// Records what the end of the game asks for, and what the list and the file
// looked like when each window was asked for. Its name window types a name.
class RecordingHost : public highscores::GameWonHost {
public:
    explicit RecordingHost(HighScoreList& list) : list_(list) {}

    void SetMessage(const QString& caption) override { calls.push_back("SetMessage " + caption.toStdString()); }
    void ShowHighName() override
    {
        calls.push_back("ShowHighName");
        // The list and the file are copied here because GameWon changes both after this call
        // returns, and the test can look only when all is over.
        placeShown = list_.PlaceNumber;
        scoresAtName = list_.HighScores;
        namesAtName = list_.HighNames;
        fileAtName = FileBytes(list_.path());
        // Plays the player's part: GameWon takes the new entry's name from EnteredName once this
        // call is back.
        list_.EnteredName = nameToType;
    }
    void ShowHighScores() override
    {
        calls.push_back("ShowHighScores");
        fileAtList = FileBytes(list_.path());
    }
    int MsgBox(const QString& text, int style, const QString& caption) override
    {
        // Text, style and caption go into one string, so a single comparison checks all three
        // along with the order of the calls.
        calls.push_back("MsgBox " + text.toStdString() + " | " + std::to_string(style) + " | "
                        + caption.toStdString());
        return 1;
    }

    QString nameToType = QStringLiteral("New");
    std::vector<std::string> calls;
    int16_t placeShown = 0;
    Scores scoresAtName{};
    std::array<QString, 10> namesAtName;
    std::optional<QByteArray> fileAtName;
    std::optional<QByteArray> fileAtList;

private:
    HighScoreList& list_;
};

// Declaration order matters: game is built from cards and table, list from the path of dir, and
// host keeps a reference to list, so each must come after what it uses.
class GameWonTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Won with the given score, a card still turned over, as ClickPlace leaves it.
    void Win(int16_t score)
    {
        game.Score = score;
        // Both values differ from the 0 and -1 expected after the win, so the tests can tell that
        // GameWon reset them.
        game.GameActive = 1;
        game.Selected = 4;
        highscores::GameWon(game, list, host);
    }

    // Names are one letter per place: "A".."J", the new entry "New".
    void FillList(const Scores& scores)
    {
        // Changes the list in memory only, so there is still no file when Win starts.
        for (std::size_t i = 0; i < 10; ++i) {
            list.HighNames[i] = QString(QChar(u'A' + int(i)));
            list.HighScores[i] = scores[i];
        }
    }

    // Folds the ten names into one string that shows the order at a glance. With the new entry in
    // fourth place and J pushed out it reads "ABC*DEFGHI".
    std::string Letters() const
    {
        std::string s;
        for (const QString& n : list.HighNames)
            s += n == QStringLiteral("New") ? "*" : n.toStdString();
        return s;
    }

    QTemporaryDir dir;
    NoCards cards;
    NoTable table;
    game::Game game{cards, table};
    HighScoreList list{dir.path()};
    RecordingHost host{list};
};

struct EntryCase {
    const char* name;
    Scores before;
    int16_t score;
    int16_t place; // 1..10
    Scores after;
    const char* names; // '*' marks the new entry
};

// Keeps the generated test names readable.
void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameWonEntry : public GameWonTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(GameWonEntry, AsksTheNameThenShiftsSavesAndShowsTheList)
{
    const EntryCase& c = GetParam();
    FillList(c.before);
    // A copy, since GameWon shifts the names in place.
    const std::array<QString, 10> namesBefore = list.HighNames;

    Win(c.score);

    EXPECT_EQ(game.GameActive, 0);
    EXPECT_EQ(game.Selected, -1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SetMessage Game Over", "ShowHighName", "ShowHighScores"}));
    EXPECT_EQ(list.PlaceNumber, c.place);
    // The name window saw the place but still the old list, with nothing saved yet.
    EXPECT_EQ(host.placeShown, c.place);
    EXPECT_EQ(host.scoresAtName, c.before);
    EXPECT_EQ(host.namesAtName, namesBefore);
    EXPECT_FALSE(host.fileAtName.has_value());
    EXPECT_TRUE(host.fileAtList.has_value()) << "the list window opened before the list was saved";

    EXPECT_EQ(list.HighScores, c.after);
    EXPECT_EQ(Letters(), c.names);

    // A second list over the same directory reads the file back, so this checks what was saved and
    // not what is in memory.
    HighScoreList reread(dir.path());
    reread.LoadHighScores();
    EXPECT_EQ(reread.HighScores, c.after);
    EXPECT_EQ(reread.HighNames, list.HighNames);
}

// The place is the first from the top whose score is lower than the new one. In the tie case 40
// passes 50, 40 and 40 and stops at 30, so it takes place 4; 30 to 2 move down one and the last
// score, 1, drops out. The function at the end names each test after its case, so the names must
// be unique and valid in gtest.
INSTANTIATE_TEST_SUITE_P(
    Places, GameWonEntry,
    testing::Values(
        EntryCase{"TieGoesBelowEqualScores", {50, 40, 40, 30, 20, 10, 5, 3, 2, 1}, 40, 4,
                  {50, 40, 40, 40, 30, 20, 10, 5, 3, 2}, "ABC*DEFGHI"},
        EntryCase{"FirstPlaceMovesAllDown", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 364, 1,
                  {364, 100, 90, 80, 70, 60, 50, 40, 30, 20}, "*ABCDEFGHI"},
        EntryCase{"TenthPlaceReplacesOnlyTheTenth", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 11, 10,
                  {100, 90, 80, 70, 60, 50, 40, 30, 20, 11}, "ABCDEFGHI*"},
        // Edited by hand: the first place from the top with a lower score wins,
        // whatever lies below it.
        EntryCase{"OutOfOrderList", {50, 10, 60, 40, 30, 20, 70, 5, 3, 2}, 45, 2,
                  {50, 45, 10, 60, 40, 30, 20, 70, 5, 3}, "A*BCDEFGHI"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// 57 is not above any of the ten scores, and a tie ranks below its equal, which here would be
// place 11. So no name is asked for and the list stays as it was.
TEST_F(GameWonTest, ScoreEqualToTheTenthOnlyShowsTheFinalScore)
{
    const Scores scores{100, 90, 80, 70, 60, 59, 58, 58, 57, 57};
    FillList(scores);
    // A leftover from an earlier win, set to show that a score outside the list does not touch it.
    list.PlaceNumber = 3;

    Win(57);

    EXPECT_EQ(game.GameActive, 0);
    EXPECT_EQ(game.Selected, -1);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"SetMessage Game Over", "MsgBox Your final score is 57. | 0 | Game Over"}));
    EXPECT_EQ(list.HighScores, scores);
    EXPECT_EQ(Letters(), "ABCDEFGHIJ");
    EXPECT_EQ(list.PlaceNumber, 3);
    EXPECT_FALSE(FileBytes(list.path()).has_value()) << "nothing changed, so nothing is written";
}

TEST_F(GameWonTest, FirstWinWithoutAFileTakesFirstPlaceAndWritesAllTwentyKeys)
{
    list.LoadHighScores();
    host.nameToType = QStringLiteral("Ann Lee");

    Win(52);

    EXPECT_EQ(list.PlaceNumber, 1);
    // The bytes are fixed exactly: the section line, then for each place the name before the
    // score, with \r\n line ends. The nine places below the new entry are written too, as "No
    // Entry" and 0.
    QByteArray expected = "[High Scores]\r\nName1=Ann Lee\r\nScore1=52\r\n";
    for (int i = 2; i <= 10; ++i) {
        const QByteArray n = QByteArray::number(i);
        expected += "Name" + n + "=No Entry\r\nScore" + n + "=0\r\n";
    }
    const std::optional<QByteArray> file = FileBytes(dir.filePath(QStringLiteral("corvelle.ini")));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->toStdString(), expected.toStdString());
}

} // namespace
