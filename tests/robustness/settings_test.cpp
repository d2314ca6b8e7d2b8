// A settings file that is junk, a folder, huge or not valid UTF-8: the program
// starts with the defaults or with what it can read, says nothing, and the save
// of a won game afterwards leaves a file that reads back as the list (or, where
// the file is not one to replace, fails quietly, leaves it as it was and keeps
// the list in memory).

#include "highscores/gamewon.h"
#include "highscores/highscorelist.h"
#include "windowing/msgbox.h"
#include "tests/mainwindow/table.h"
#include "tests/support/files.h"
#include "tests/support/waits.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Names = std::array<QString, 10>;
using Scores = std::array<int16_t, 10>;

QByteArray Junk(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    rng.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / qsizetype(sizeof(quint32)));
    return bytes;
}

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The end of a won game with a player who types name into the name window.
class TypingHost : public highscores::GameWonHost {
public:
    TypingHost(highscores::HighScoreList& list, QString name) : list_(list), name_(std::move(name)) {}
    void SetMessage(const QString&) override {}
    void ShowHighName() override { list_.EnteredName = name_; }
    void ShowHighScores() override {}
    int MsgBox(const QString& text, int, const QString&) override
    {
        ADD_FAILURE() << "unexpected message: " << text.toStdString();
        return 1;
    }

private:
    highscores::HighScoreList& list_;
    QString name_;
};

Names DefaultNames()
{
    Names names;
    names.fill(QStringLiteral("No Entry"));
    return names;
}

// What a save does to the file.
enum class Save { Replaces, LeavesIt, CannotWriteAFolder };

struct BadFile {
    const char* name;
    std::function<bool(const QString& path)> make;
    Names names; // what start-up reads
    Scores scores;
    Save save;
};

// Far larger than any settings file the program writes, with its list at the
// start: 1 GiB, sparse, so the test costs no disk.
const QByteArray GigabyteStart("[High Scores]\r\nName1=Big\r\nScore1=300\r\n");
bool MakeGigabyte(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(GigabyteStart) == GigabyteStart.size() && f.resize(qint64(1) << 30);
}

QByteArray FirstBytes(const QString& path, qint64 count)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(count) : QByteArray();
}

std::ostream& operator<<(std::ostream& os, const BadFile& f)
{
    return os << f.name;
}

const BadFile BadFiles[] = {
    {"junk_bytes", [](const QString& p) { return WriteBytes(p, Junk(1 << 16, 7)); }, DefaultNames(), {},
     Save::Replaces},
    {"directory", [](const QString& p) { return QDir().mkdir(p); }, DefaultNames(), {}, Save::CannotWriteAFolder},
    {"a_gigabyte", MakeGigabyte,
     {QStringLiteral("Big"), QStringLiteral("No Entry"), QStringLiteral("No Entry"), QStringLiteral("No Entry"),
      QStringLiteral("No Entry"), QStringLiteral("No Entry"), QStringLiteral("No Entry"), QStringLiteral("No Entry"),
      QStringLiteral("No Entry"), QStringLiteral("No Entry")},
     {300},
     Save::LeavesIt},
    {"invalid_utf8",
     [](const QString& p) {
         return WriteBytes(p, "[High Scores]\r\nName1=Ann\xFF\xFE Lee\r\nScore1=300\r\nName2=\xC3(x\xE2\x82\r\n"
                              "Score2=2\x80\x30\r\nName3=\xF0\x9F\x98\x80 ok\xED\xA0\x80\r\n[Corvelle]\r\n"
                              "WindowLeft=\xC0\xAF\r\n");
     },
     // Lines that are not UTF-8 read as Windows-1252, so no byte is lost.
     {QStringLiteral("Ann\u00FF\u00FE Lee"), QStringLiteral("\u00C3(x\u00E2\u201A"),
      QStringLiteral("\u00F0\u0178\u02DC\u20AC ok\u00ED\u00A0\u20AC"), QStringLiteral("No Entry"),
      QStringLiteral("No Entry"), QStringLiteral("No Entry"), QStringLiteral("No Entry"), QStringLiteral("No Entry"),
      QStringLiteral("No Entry"), QStringLiteral("No Entry")},
     {300, 2},
     Save::Replaces},
};

class BadSettingsFileTest : public tabletest::TableTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadSettingsFileTest, StartsWithWhatCanBeReadAndAWonGameSavesAReadableList)
{
    const BadFile& bad = GetParam();
    const QString ini = dir_.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(bad.make(ini));
    const std::optional<QByteArray> before = FirstBytes(ini, 1 << 20);
    const qint64 sizeBefore = QFileInfo(ini).size();
    const QDateTime modifiedBefore = QFileInfo(ini).lastModified();

    InstallLibrary();
    window_ = StartProgram();
    ASSERT_NE(window_, nullptr);
    EXPECT_TRUE(boxes_.calls().empty());
    highscores::HighScoreList& list = program_->highScores;
    EXPECT_EQ(list.HighNames, bad.names);
    EXPECT_EQ(list.HighScores, bad.scores);

    game().Score = 250;
    game().GameActive = 1;
    TypingHost host(list, QStringLiteral("Zoë"));
    highscores::GameWon(game(), list, host);
    const int at = bad.scores[0] > 250 ? 1 : 0;
    EXPECT_EQ(list.HighNames[at], QStringLiteral("Zoë"));
    EXPECT_EQ(list.HighScores[at], 250);

    highscores::HighScoreList reread(dir_.path());
    reread.LoadHighScores();
    switch (bad.save) {
    case Save::Replaces: {
        EXPECT_EQ(reread.HighNames, list.HighNames);
        EXPECT_EQ(reread.HighScores, list.HighScores);
        // The list's keys were added to the junk; not one byte of it went.
        const std::optional<QByteArray> after = ReadBytes(ini);
        ASSERT_TRUE(after && before);
        if (bad.scores == Scores{}) {
            EXPECT_TRUE(after->startsWith(*before));
        }
        break;
    }
    case Save::LeavesIt:
        EXPECT_EQ(reread.HighNames, bad.names);
        EXPECT_EQ(reread.HighScores, bad.scores);
        EXPECT_EQ(FirstBytes(ini, 1 << 20), before);
        EXPECT_EQ(QFileInfo(ini).size(), sizeBefore);
        EXPECT_EQ(QFileInfo(ini).lastModified(), modifiedBefore);
        break;
    case Save::CannotWriteAFolder:
        EXPECT_TRUE(QFileInfo(ini).isDir());
        EXPECT_TRUE(QDir(ini).isEmpty());
        EXPECT_EQ(reread.HighNames, DefaultNames());
        break;
    }

    // The table still plays a new game and closes, writing its place where it can.
    window_->show();
    ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));
    action(QStringLiteral("mnuNewGame"))->trigger();
    game().Deck = tabletest::DescendingDeck(); // a first deal with a pair in it
    ClickDeal();
    EXPECT_EQ(game().NextCard, 10);
    ExpectPlacesMatchGame();
    boxes_.Answer(platform::IDYES);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(boxes_.calls().size(), 1u) << "only the question before closing a game";
    if (bad.save == Save::LeavesIt) {
        EXPECT_EQ(QFileInfo(ini).size(), sizeBefore) << "the close wrote its place into the huge file";
        EXPECT_EQ(QFileInfo(ini).lastModified(), modifiedBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFileTest, testing::ValuesIn(BadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

} // namespace
