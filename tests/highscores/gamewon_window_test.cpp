// Won games played through the table window by clicks, from the first deal to
// the name window, the saved settings file and the list window. Built twice: on
// the offscreen platform, and as GAMEWON_X11 in a real window on a private X
// server.

#include "mainwindow/cardpicture.h"
#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "windowing/twips.h"
#include "tests/support/handedover.h"
#include "tests/support/scriptedmessageboxes.h"
#include "tests/support/waits.h"
#include "winutil/dialog.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using mainwindow::CardPicture;
using testsupport::ScriptedMessageBoxes;

// The library's numbering: thirteen ranks a suit, Ace first.
int16_t Code(int rank, int suit)
{
    return static_cast<int16_t>(suit * 13 + rank);
}
int RankOf(int16_t code)
{
    return (code - 1) % 13 + 1;
}

// All four cards of a rank together, ranks in the order given.
std::array<int16_t, 53> DeckByRank(bool kingsFirst)
{
    std::array<int16_t, 53> deck{};
    int i = 1;
    for (int n = 0; n < 13; ++n)
        for (int suit = 0; suit < 4; ++suit)
            deck[i++] = Code(kingsFirst ? 13 - n : n + 1, suit);
    return deck;
}
const std::array<int16_t, 53> KingsFirst = DeckByRank(true);
const std::array<int16_t, 53> AcesFirst = DeckByRank(false);

struct Entry {
    QString name;
    int score;
};
using List = std::array<Entry, 10>;

List EmptyList()
{
    List list;
    list.fill({QStringLiteral("No Entry"), 0});
    return list;
}

// The high-score section as the program writes it into a new file.
QByteArray HighScoreSection(const List& list)
{
    QByteArray out("[High Scores]\r\n");
    for (int i = 0; i < 10; ++i) {
        out += "Name" + QByteArray::number(i + 1) + '=' + list[i].name.toUtf8() + "\r\n";
        out += "Score" + QByteArray::number(i + 1) + '=' + QByteArray::number(list[i].score) + "\r\n";
    }
    return out;
}

// A dialog's place in twips, as closing it through its OK button records it.
QPoint PlaceTwips(const QWidget& dialog)
{
    return {dialog.pos().x() * platform::TwipsPerPixelX(dialog.screen()),
            dialog.pos().y() * platform::TwipsPerPixelY(dialog.screen())};
}

QByteArray PlacementLines(const char* tag, QPoint p)
{
    return QByteArray(tag) + "Left=" + QByteArray::number(p.x()) + "\r\n" + tag + "Top="
        + QByteArray::number(p.y()) + "\r\n";
}

template <typename T>
T* Child(const QWidget& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// The grid's place, name and score columns of rows 1 to 10.
void ExpectGridShows(const QWidget& dialog, const List& list)
{
    const auto* grid = Child<QTableWidget>(dialog, "grdHighScores");
    if (grid == nullptr)
        return;
    for (int r = 1; r <= 10; ++r) {
        const auto cell = [&](int c) {
            return grid->item(r, c) ? grid->item(r, c)->text() : QStringLiteral("<none>");
        };
        EXPECT_EQ(cell(0), QString::number(r));
        EXPECT_EQ(cell(1), list[r - 1].name) << "row " << r;
        EXPECT_EQ(cell(2), QString::number(list[r - 1].score)) << "row " << r;
    }
}

// Answers the program's modal dialogs in the expected order, one step each. A
// dialog nobody expected, or one its step left open, fails the test and is
// closed, so the run cannot hang inside a modal loop.
class DialogScript {
public:
    using Step = std::function<void(winutil::Dialog&)>;

    DialogScript()
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    ~DialogScript()
    {
        for (const auto& step : steps_)
            ADD_FAILURE() << step.first.toStdString() << " never opened";
    }

    void Expect(const QString& objectName, Step step) { steps_.emplace_back(objectName, std::move(step)); }

private:
    void Poll()
    {
        auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        if (dialog == current_) {
            if (open_.elapsed() > 5000) {
                ADD_FAILURE() << dialog->objectName().toStdString() << " stayed open";
                dialog->reject();
            }
            return;
        }
        current_ = dialog;
        open_.start();
        if (steps_.empty() || steps_.front().first != dialog->objectName()) {
            ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
            dialog->reject();
            return;
        }
        const Step step = std::move(steps_.front().second);
        steps_.pop_front();
        step(*dialog);
    }

    QTimer poll_;
    std::deque<std::pair<QString, Step>> steps_;
    QPointer<winutil::Dialog> current_;
    QElapsedTimer open_;
};

enum class Take { Highest, Lowest };

class GameWonWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The library is loaded from the program's own directory, the same one
        // that holds the settings.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CORVELLE_BIN_DIR "/libvbcards.so"),
                                dir_.filePath(QStringLiteral("libvbcards.so"))));
    }

    // A program started in the temporary directory, its window shown, and the
    // shuffled deck replaced by deck when one is given.
    void Start(const std::array<int16_t, 53>* deck = nullptr)
    {
        boxes_ = std::make_unique<ScriptedMessageBoxes>();
        program_ = std::make_unique<mainwindow::Program>(dir_.path(), QStringLiteral("corvelle"),
                                                          dir_.filePath(QStringLiteral("corvelle")), *boxes_);
        window_ = mainwindow::StartUp(*program_);
        ASSERT_NE(window_, nullptr);
        if (deck != nullptr)
            window_->game().Deck = *deck;
        window_->show();
        ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));
    }

    // Ends the program without closing its window, so nothing more is written.
    void Stop()
    {
        window_.reset();
        program_.reset();
    }

    game::Game& game() { return window_->game(); }
    CardPicture* place(int i) { return Child<CardPicture>(*window_, QStringLiteral("picCard(%1)").arg(i)); }
    QString text(const char* label) { return Child<QLabel>(*window_, label)->text(); }

    // Compared as std::string, whose failures print as readable escaped text.
    std::string SettingsFile() const
    {
        QFile file(dir_.filePath(QStringLiteral("corvelle.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<no file>";
    }
    void WriteSettingsFile(const QByteArray& bytes) const
    {
        QFile file(dir_.filePath(QStringLiteral("corvelle.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QImage EmptyPlacePicture()
    {
        program_->cards->GetCardMisc(2);
        return HandedOverPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Plays the dealt deck to the end by clicks, as a player would who reads the
    // table: deals whenever the Deal command allows it (from the button and the
    // deck in turn), otherwise takes the highest or the lowest pair on view. The
    // click on the last pair returns only when the end of the game has.
    void PlayToTheEnd(Take take)
    {
        auto* cmdDeal = Child<QPushButton>(*window_, "cmdDeal");
        auto* picDeck = Child<CardPicture>(*window_, "picDeck");
        ASSERT_TRUE(cmdDeal && picDeck);
        int deals = 0;
        for (int steps = 0; game().Paired < 52; ++steps) {
            ASSERT_LT(steps, 80) << "the game does not end";
            if (cmdDeal->isEnabled()) {
                const int16_t next = game().NextCard;
                QTest::mouseClick(deals++ % 2 == 0 ? static_cast<QWidget*>(cmdDeal) : picDeck, Qt::LeftButton);
                ASSERT_GT(game().NextCard, next) << "deal " << deals << " took no card";
                ASSERT_EQ(game().GameActive, 1) << "lost on deal " << deals;
                continue;
            }
            std::optional<std::pair<int, int>> pair;
            for (int i = 0; i < 10; ++i)
                for (int j = i + 1; j < 10; ++j) {
                    const int16_t a = game().Place[i], b = game().Place[j];
                    if (a == 0 || b == 0 || RankOf(a) != RankOf(b))
                        continue;
                    const int chosen = pair ? RankOf(game().Place[pair->first]) : 0;
                    if (!pair || (take == Take::Highest ? RankOf(a) > chosen : RankOf(a) < chosen))
                        pair = {i, j};
                }
            ASSERT_TRUE(pair.has_value()) << "no pair on the table with " << game().Paired << " paired";
            const int16_t paired = game().Paired;
            QTest::mouseClick(place(pair->first), Qt::LeftButton);
            ASSERT_EQ(game().Selected, pair->first);
            QTest::mouseClick(place(pair->second), Qt::LeftButton);
            ASSERT_EQ(game().Paired, paired + 2);
        }
    }

    // After the end of a game, nothing on the table answers a click.
    void ExpectPlacesIgnoreClicks()
    {
        const auto before = game().Place;
        const std::size_t boxes = boxes_->calls().size();
        DialogScript none;
        for (int i = 0; i < 10; ++i) {
            const qint64 shown = place(i)->pixmap().cacheKey();
            QTest::mouseClick(place(i), Qt::LeftButton);
            EXPECT_EQ(place(i)->pixmap().cacheKey(), shown) << "place " << i;
            EXPECT_EQ(game().Selected, -1) << "place " << i;
        }
        EXPECT_EQ(game().Place, before);
        EXPECT_EQ(boxes_->calls().size(), boxes);
    }

    // Wins with the full score on an empty list and enters name in first place,
    // checking both windows and the file as it stands while the list is shown.
    // Leaves in the file the places the two windows were closed at.
    void WinFirstPlace(const QString& name, QPoint* nameAt, QPoint* listAt)
    {
        List expected = EmptyList();
        expected[0] = {name, 364};
        DialogScript script;
        script.Expect(QStringLiteral("frmHighName"), [&](winutil::Dialog& dialog) {
            EXPECT_EQ(Child<QLabel>(dialog, "lblHighScore")->text(), "Congratulations! You have the #1 score!");
            EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("corvelle.ini"))))
                << "the list was saved before the name was asked";
            QTest::keyClicks(Child<QLineEdit>(dialog, "txtHighName"), name);
            *nameAt = PlaceTwips(dialog);
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        });
        script.Expect(QStringLiteral("frmHighScores"), [&](winutil::Dialog& dialog) {
            ExpectGridShows(dialog, expected);
            EXPECT_EQ(SettingsFile(),
                      ("[Corvelle]\r\n" + PlacementLines("HighName", *nameAt) + HighScoreSection(expected))
                          .toStdString());
            *listAt = PlaceTwips(dialog);
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        });
        PlayToTheEnd(Take::Highest);
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedMessageBoxes> boxes_;
    std::unique_ptr<mainwindow::Program> program_;
    std::unique_ptr<mainwindow::frmCorvelle> window_;
};

TEST_F(GameWonWindowTest, AFullScoreEntersTheEmptyListAndIsSavedAndShown)
{
#ifdef GAMEWON_X11
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
#endif
    ASSERT_NO_FATAL_FAILURE(Start(&KingsFirst));
    QPoint nameAt, listAt;
    ASSERT_NO_FATAL_FAILURE(WinFirstPlace(QStringLiteral("Ann Lee"), &nameAt, &listAt));

    EXPECT_EQ(text("panMessage"), "Game Over");
    EXPECT_EQ(text("lblScore"), "364");
    EXPECT_EQ(text("lblCardsPaired"), "Cards Paired - 52");
    EXPECT_EQ(game().GameActive, 0);
    EXPECT_EQ(game().Selected, -1);
    EXPECT_TRUE(boxes_->calls().empty());

    // The last pair keeps its codes but shows empty places, drawn through the
    // game's clipboard like every other picture.
    const QImage empty = EmptyPlacePicture();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(place(i)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), empty)
            << "place " << i;

    List expected = EmptyList();
    expected[0] = {QStringLiteral("Ann Lee"), 364};
    // One file: the dialogs' places in their own section, which the list's
    // save left alone, and the list window's place added to it on closing.
    EXPECT_EQ(SettingsFile(), ("[Corvelle]\r\n" + PlacementLines("HighName", nameAt)
                               + PlacementLines("HighScore", listAt) + HighScoreSection(expected))
                                  .toStdString());

    ExpectPlacesIgnoreClicks();
}

#ifndef GAMEWON_X11

TEST_F(GameWonWindowTest, TheEntrySurvivesARestartAndTheMenuShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(Start(&KingsFirst));
    QPoint nameAt, listAt;
    ASSERT_NO_FATAL_FAILURE(WinFirstPlace(QStringLiteral("Ann Lee"), &nameAt, &listAt));
    Stop();

    ASSERT_NO_FATAL_FAILURE(Start());
    List expected = EmptyList();
    expected[0] = {QStringLiteral("Ann Lee"), 364};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(program_->highScores.HighNames[i], expected[i].name) << i;
        EXPECT_EQ(program_->highScores.HighScores[i], expected[i].score) << i;
    }

    DialogScript script;
    script.Expect(QStringLiteral("frmHighScores"), [&](winutil::Dialog& dialog) {
        ExpectGridShows(dialog, expected);
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    Child<QAction>(*window_, "mnuHighScores")->trigger();
    EXPECT_TRUE(boxes_->calls().empty());
}

// A name that an older editor saved in Windows-1252 shows whole in the list
// window, and the won game saved behind it leaves the name's byte as it was.
TEST_F(GameWonWindowTest, AWindows1252NameIsShownAndKeptThroughAWonGame)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettingsFile("[High Scores]\r\nName1=Jos\xE9\r\nScore1=364\r\n"));
    ASSERT_NO_FATAL_FAILURE(Start(&KingsFirst));
    List expected = EmptyList();
    expected[0] = {QStringLiteral("José"), 364};
    expected[1] = {QStringLiteral("Ann Lee"), 364};
    QPoint nameAt, listAt;
    {
        DialogScript script;
        script.Expect(QStringLiteral("frmHighName"), [&](winutil::Dialog& dialog) {
            EXPECT_EQ(Child<QLabel>(dialog, "lblHighScore")->text(), "Congratulations! You have the #2 score!");
            QTest::keyClicks(Child<QLineEdit>(dialog, "txtHighName"), QStringLiteral("Ann Lee"));
            nameAt = PlaceTwips(dialog);
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        });
        script.Expect(QStringLiteral("frmHighScores"), [&](winutil::Dialog& dialog) {
            ExpectGridShows(dialog, expected);
            listAt = PlaceTwips(dialog);
            QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(Take::Highest));
    }
    QByteArray list = HighScoreSection(expected);
    list.replace(QStringLiteral("José").toUtf8(), "Jos\xE9");
    EXPECT_EQ(SettingsFile(), (list + "[Corvelle]\r\n" + PlacementLines("HighName", nameAt)
                               + PlacementLines("HighScore", listAt))
                                  .toStdString());
    Stop();

    ASSERT_NO_FATAL_FAILURE(Start());
    DialogScript script;
    script.Expect(QStringLiteral("frmHighScores"), [&](winutil::Dialog& dialog) {
        ExpectGridShows(dialog, expected);
        QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    });
    Child<QAction>(*window_, "mnuHighScores")->trigger();
}

// A won score that does not beat the tenth place: a message instead of the two
// windows, and the settings file not touched.
TEST_F(GameWonWindowTest, AScoreThatDoesNotEnterIsOnlyToldAndTheFileStays)
{
    struct Case {
        const char* name;
        const std::array<int16_t, 53>* deck;
        Take take;
        int listScores; // every place
        int finalScore;
    };
    const Case cases[] = {
        {"equal to the tenth place", &KingsFirst, Take::Highest, 364, 364},
        // Lowest pairs first: only the Kings score.
        {"below the tenth place", &AcesFirst, Take::Lowest, 53, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List list;
        for (int i = 0; i < 10; ++i)
            list[i] = {QStringLiteral("Player %1").arg(i + 1), c.listScores};
        const QByteArray settings = HighScoreSection(list);
        ASSERT_NO_FATAL_FAILURE(WriteSettingsFile(settings));
        ASSERT_NO_FATAL_FAILURE(Start(c.deck));
        {
            DialogScript noDialogs;
            ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(c.take));
        }

        EXPECT_EQ(game().Score, c.finalScore);
        EXPECT_EQ(text("lblScore"), QString::number(c.finalScore));
        EXPECT_EQ(text("panMessage"), "Game Over");
        EXPECT_EQ(game().GameActive, 0);
        ASSERT_EQ(boxes_->calls().size(), 1u);
        EXPECT_EQ(boxes_->calls()[0].text, QStringLiteral("Your final score is %1.").arg(c.finalScore));
        EXPECT_EQ(boxes_->calls()[0].style, 0);
        EXPECT_EQ(boxes_->calls()[0].caption, "Game Over");
        EXPECT_EQ(SettingsFile(), settings.toStdString());
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(program_->highScores.HighScores[i], c.listScores) << i;
        ExpectPlacesIgnoreClicks();
        Stop();
    }
}

#endif

} // namespace
