/*
 * Checks when closing the table asks for confirmation and when it stores the window's position.
 * Each test starts from an undealt table at a known spot; dealing is what turns a silent close
 * into a question. Answers are scripted before the action that raises the box, and the position is
 * read back from the profile file to show whether the close went through.
 */
#include "tests/mainwindow/table.h"

#include "mainwindow/clock.h"
#include "windowing/msgbox.h"
#include "settings/profile.h"
#include "windowing/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <array>

namespace tabletest {
namespace {

const testsupport::ScriptedMessageBoxes::Call CloseQuestion{
    QStringLiteral("Are you sure you want to abandon this game?"), 36, QStringLiteral("Exit Game?")};

// A deal from it always leaves a pair, so the game it starts is in progress.
const std::array<int16_t, 53> Descending = DescendingDeck();

class WindowCloseTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        Start(&Descending);
        // Fixes the position for every test: at 15 twips a pixel, 120 and 80 are stored as 1800
        // and 1200.
        window_->move(120, 80);
    }

    // An absent key yields "missing", so a test can tell a stored value from one that was not
    // written.
    QString Saved(const char* key)
    {
        return platform::GetPrivateProfileString(QStringLiteral("Corvelle"), QString::fromLatin1(key),
                                                 QStringLiteral("missing"), 64, program_->places.path());
    }
    void ExpectSavedAtCurrentPlace()
    {
        EXPECT_EQ(Saved("WindowLeft"), QString::number(window_->x() * platform::TwipsPerPixelX()));
        EXPECT_EQ(Saved("WindowTop"), QString::number(window_->y() * platform::TwipsPerPixelY()));
    }
};

TEST_F(WindowCloseTest, BeforeTheFirstDealClosesWithoutAskingAndSavesThePlace)
{
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(boxes_.calls().empty());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(Saved("WindowLeft"), "1800");
    EXPECT_EQ(Saved("WindowTop"), "1200");
}

TEST_F(WindowCloseTest, DuringAGameNoKeepsEverythingAndYesSavesAndCloses)
{
    ClickDeal();
    ClickPlace(0);
    // Copies, taken while a card is turned over, so the state after the refused close can be
    // compared with the state just before it.
    const auto places = game().Place;
    const int16_t selected = game().Selected;
    const QImage turned = Shown(place(0));

    boxes_.Answer(platform::IDNO);
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(boxes_.calls().back(), CloseQuestion);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(game().GameActive, 1);
    EXPECT_EQ(game().Place, places);
    EXPECT_EQ(game().Selected, selected);
    EXPECT_TRUE(SameImage(Shown(place(0)), turned));
    EXPECT_EQ(Saved("WindowLeft"), "missing");
    EXPECT_TRUE(child<mainwindow::Clock>(QStringLiteral("tmrClock"))->isActive());

    // The game goes on after a No.
    ClickPlace(0);
    EXPECT_EQ(game().Selected, -1);

    boxes_.Answer(platform::IDYES);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(boxes_.calls().size(), 2u);
    EXPECT_FALSE(window_->isVisible());
    ExpectSavedAtCurrentPlace();
}

TEST_F(WindowCloseTest, ExitAsksTheSameQuestion)
{
    ClickDeal();
    boxes_.Answer(platform::IDNO);
    action(QStringLiteral("mnuExit"))->trigger();
    EXPECT_EQ(boxes_.calls().back(), CloseQuestion);
    EXPECT_TRUE(window_->isVisible());

    boxes_.Answer(platform::IDYES);
    action(QStringLiteral("mnuExit"))->trigger();
    EXPECT_FALSE(window_->isVisible());
    ExpectSavedAtCurrentPlace();
}

TEST_F(WindowCloseTest, AnAbandonedGameStillCountsAsInProgress)
{
    ClickDeal();
    boxes_.Answer(platform::IDYES);
    action(QStringLiteral("mnuNewGame"))->trigger();
    // A new game leaves GameActive at 1 although nothing is dealt yet, which is why the close
    // below still asks.
    ASSERT_EQ(game().GameActive, 1);

    boxes_.Answer(platform::IDNO);
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(boxes_.calls().back(), CloseQuestion);
}

TEST_F(WindowCloseTest, NothingRunsAgainOnceClosed)
{
    ClickDeal();
    boxes_.Answer(platform::IDYES);
    ASSERT_TRUE(window_->close());
    const QString left = Saved("WindowLeft");
    EXPECT_FALSE(child<mainwindow::Clock>(QStringLiteral("tmrClock"))->isActive());

    // A late close request (a quitting application asks every window) neither
    // asks again nor writes the place a second time.
    window_->move(300, 300);
    // A close event starts out accepted, so isAccepted() fails only if a handler ignores it.
    // Writing the place again would store 300 pixels, 4500 twips at 15 a pixel, in place of 1800.
    QCloseEvent late;
    QCoreApplication::sendEvent(window_.get(), &late);
    EXPECT_TRUE(late.isAccepted());
    EXPECT_EQ(boxes_.calls().size(), 1u);
    EXPECT_EQ(Saved("WindowLeft"), left);
}

TEST_F(WindowCloseTest, TheNextStartOpensWhereTheWindowWasClosed)
{
    ASSERT_TRUE(window_->close());
    const QPoint where = window_->pos();
    // Both objects are gone before the second start, so the position has to come from what was
    // stored.
    window_.reset();
    program_.reset();

    window_ = StartProgram();
    ASSERT_NE(window_, nullptr);
    EXPECT_EQ(window_->pos(), where);
}

} // namespace
} // namespace tabletest
