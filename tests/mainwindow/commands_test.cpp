/*
 * Drives the menu commands, the deck and the clock panel through a live window and checks both
 * what is shown and the state behind it. Tests that need known cards start from a fixed descending
 * deck. Snapshots taken before and after a command prove that nothing changed, while a separate
 * check describes a table ready for its first deal. Box answers and the dialog closer are set up
 * before the command that needs them, because the command runs inside trigger().
 */
#include "tests/mainwindow/table.h"

#include "mainwindow/clock.h"
#include "windowing/msgbox.h"

#include <QMenu>
#include <QMetaObject>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTime>

#include <array>
#include <map>

namespace tabletest {
namespace {

// Compared as a whole: text, style number and caption. The wording has a "that" which the question
// asked on closing lacks, so the two are not interchangeable.
const testsupport::ScriptedMessageBoxes::Call NewGameQuestion{
    QStringLiteral("Are you sure that you want to abandon this game?"), 36, QStringLiteral("Exit Game?")};

// Everything a player can see of the table, and the state behind it.
struct Snapshot {
    std::array<QImage, 10> places;
    QImage deck;
    QStringList texts;
    // Slot 0 is no card; the deck runs from slot 1 to 52, and nextCard is the slot dealt next.
    std::array<int16_t, 53> deckOrder;
    std::array<int16_t, 10> place;
    int16_t nextCard, selected, paired, score;
    bool deal;
};

class WindowCommandsTest : public TableTest {
protected:
    Snapshot Take()
    {
        Snapshot s;
        for (int i = 0; i < 10; ++i)
            s.places[i] = Shown(place(i));
        s.deck = Shown(deck());
        for (const char* name : {"lblCardsLeft", "lblCardsPaired", "lblScore", "panMessage"})
            s.texts << text(name);
        s.deckOrder = game().Deck;
        s.place = game().Place;
        s.nextCard = game().NextCard;
        s.selected = game().Selected;
        s.paired = game().Paired;
        s.score = game().Score;
        s.deal = dealEnabled();
        return s;
    }
    void ExpectSame(const Snapshot& a, const Snapshot& b)
    {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(SameImage(a.places[i], b.places[i])) << "place " << i;
        EXPECT_TRUE(SameImage(a.deck, b.deck));
        EXPECT_EQ(a.texts, b.texts);
        EXPECT_EQ(a.deckOrder, b.deckOrder);
        EXPECT_EQ(a.place, b.place);
        EXPECT_EQ(a.nextCard, b.nextCard);
        EXPECT_EQ(a.selected, b.selected);
        EXPECT_EQ(a.paired, b.paired);
        EXPECT_EQ(a.score, b.score);
        EXPECT_EQ(a.deal, b.deal);
    }
    // The state before a first deal: NextCard 1 means that no card has left the deck, hence 52
    // left. GameActive is not checked here, because it is 0 at start-up but stays 1 after an
    // abandoned game.
    void ExpectFreshTable()
    {
        EXPECT_EQ(game().NextCard, 1);
        EXPECT_EQ(game().Selected, -1);
        EXPECT_EQ(game().Paired, 0);
        EXPECT_EQ(game().Score, 0);
        EXPECT_EQ(text("lblCardsLeft"), "Cards Left - 52");
        EXPECT_EQ(text("lblCardsPaired"), "Cards Paired - 0");
        EXPECT_EQ(text("lblScore"), "0");
        EXPECT_EQ(text("panMessage"), "Welcome to Corvelle!");
        EXPECT_TRUE(dealEnabled());
        EXPECT_TRUE(action(QStringLiteral("mnuDeal"))->isEnabled());
        ExpectPlacesMatchGame();
        EXPECT_TRUE(SameImage(Shown(deck()), Back(game().CardBack)));
    }
};

// Two Kings side by side on the first deal, the rest in order.
const std::array<int16_t, 53> Descending = DescendingDeck();

TEST_F(WindowCommandsTest, NewGameBeforeTheFirstDealReshufflesWithoutAsking)
{
    Start(&Descending);
    action(QStringLiteral("mnuNewGame"))->trigger();
    EXPECT_TRUE(boxes_.calls().empty());
    EXPECT_NE(game().Deck, Descending);
    ExpectFreshTable();
}

TEST_F(WindowCommandsTest, NewGameDuringAGameAnsweredNoChangesNothing)
{
    Start(&Descending);
    ClickDeal();
    ClickPlace(0); // a King turned over
    const Snapshot before = Take();

    boxes_.Answer(platform::IDNO);
    action(QStringLiteral("mnuNewGame"))->trigger();
    EXPECT_EQ(boxes_.calls().back(), NewGameQuestion);
    ExpectSame(before, Take());
}

TEST_F(WindowCommandsTest, NewGameAnsweredYesGivesAFreshTableAndTheDealBack)
{
    Start(&Descending);
    ClickDeal();
    ClickPlace(0);
    ASSERT_FALSE(dealEnabled());

    boxes_.Answer(platform::IDYES);
    action(QStringLiteral("mnuNewGame"))->trigger();
    EXPECT_EQ(boxes_.calls().back(), NewGameQuestion);
    ExpectFreshTable();
    EXPECT_EQ(game().GameActive, 1);

    // Still counted as a game in progress: the question comes again.
    boxes_.Answer(platform::IDNO);
    action(QStringLiteral("mnuNewGame"))->trigger();
    EXPECT_EQ(boxes_.calls().size(), 2u);
}

TEST_F(WindowCommandsTest, TheDeckAndTheMenuDealOnlyWhileDealIsEnabled)
{
    Start(&Descending);
    ClickDeck();
    // The first deal puts slots 1 to 9 on places 0 to 8, so the next slot is 10 and 53 - 10 = 43
    // cards are left.
    EXPECT_EQ(game().NextCard, 10);
    EXPECT_EQ(text("lblCardsLeft"), "Cards Left - 43");
    ASSERT_FALSE(dealEnabled());
    EXPECT_FALSE(action(QStringLiteral("mnuDeal"))->isEnabled());

    const Snapshot before = Take();
    ClickDeck();
    ExpectSame(before, Take());

    ClickPlace(0);
    ClickPlace(1); // two Kings
    ASSERT_TRUE(dealEnabled());
    ASSERT_TRUE(action(QStringLiteral("mnuDeal"))->isEnabled());
    action(QStringLiteral("mnuDeal"))->trigger();
    // The pair freed places 0 and 1; the deal fills them from slots 10 and 11, which moves
    // NextCard to 12.
    EXPECT_EQ(game().NextCard, 12);
    EXPECT_TRUE(SameImage(Shown(place(0)), Face(Descending[10])));
    EXPECT_TRUE(SameImage(Shown(place(1)), Face(Descending[11])));
}

TEST_F(WindowCommandsTest, ABackDesignRedrawsTheDeckAndTheTurnedOverCardAndMovesTheCheck)
{
    Start(&Descending);
    for (int i = 0; i < 7; ++i) {
        action(QStringLiteral("mnuBack(%1)").arg(i))->trigger();
        // Menu indexes start at 0 and designs at 1, so mnuBack(2) selects design 3.
        EXPECT_EQ(game().CardBack, i + 1);
        EXPECT_TRUE(SameImage(Shown(deck()), Back(static_cast<int16_t>(i + 1)))) << i;
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(action(QStringLiteral("mnuBack(%1)").arg(j))->isChecked(), j == i) << i << " " << j;
    }

    ClickDeal();
    ClickPlace(4);
    EXPECT_TRUE(SameImage(Shown(place(4)), Back(7)));
    action(QStringLiteral("mnuBack(2)"))->trigger();
    EXPECT_TRUE(SameImage(Shown(place(4)), Back(3)));
    EXPECT_TRUE(SameImage(Shown(deck()), Back(3)));
    EXPECT_EQ(game().Selected, 4);
    ExpectPlacesMatchGame();

    // The design in use chosen again: same pictures, still the one check.
    action(QStringLiteral("mnuBack(2)"))->trigger();
    // Triggering a checkable action flips its check unless an exclusive group holds it, so
    // choosing the checked item again is the case that could lose the mark.
    EXPECT_TRUE(action(QStringLiteral("mnuBack(2)"))->isChecked());
    EXPECT_TRUE(SameImage(Shown(place(4)), Back(3)));
}

// What the style is asked to draw for each menu item: its check mark or box.
class MenuItemRecorder final : public QProxyStyle {
public:
    struct Indicator {
        QStyleOptionMenuItem::CheckType type;
        bool checked;
    };
    std::map<QString, Indicator> items;

    // Notes each menu item, then lets the base style draw as usual. The method is const in QStyle,
    // so recording needs the cast; it is valid as long as the recorder itself is not a const
    // object.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_MenuItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
                const_cast<MenuItemRecorder*>(this)->items[item->text] = {item->checkType, item->checked};
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

TEST_F(WindowCommandsTest, TheCardBackMenuDrawsAMarkBesideTheChosenDesignAndNothingBesideTheOthers)
{
    Start();
    QMenu* menu = child<QMenu>(QStringLiteral("mnuCardBack"));
    ASSERT_NE(menu, nullptr);
    MenuItemRecorder recorder;
    // setStyle() does not take ownership, so the recorder must outlive its use by the menu; that
    // is why the style is reset at the end.
    menu->setStyle(&recorder);

    // At start, after a change, and after choosing the design in use again.
    for (const int chosen : {0, 4, 4}) {
        action(QStringLiteral("mnuBack(%1)").arg(chosen))->trigger();
        // Entries from an earlier pass must go, or the count of 7 below would prove nothing about
        // this drawing.
        recorder.items.clear();
        menu->adjustSize();
        // grab() renders the menu without showing it, which sends each item through drawControl().
        menu->grab();
        // Checked before the lookups, since operator[] adds an entry for an unknown caption.
        ASSERT_EQ(recorder.items.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const QString caption = action(QStringLiteral("mnuBack(%1)").arg(i))->text();
            const MenuItemRecorder::Indicator& drawn = recorder.items[caption];
            if (i == chosen) {
                EXPECT_EQ(drawn.type, QStyleOptionMenuItem::NonExclusive) << "a check mark, not a radio dot";
                EXPECT_TRUE(drawn.checked) << i;
            } else {
                EXPECT_EQ(drawn.type, QStyleOptionMenuItem::NotCheckable) << "chosen " << chosen << ", item " << i;
            }
        }
    }
    menu->setStyle(nullptr);
}

TEST_F(WindowCommandsTest, TheDialogsOpenModallyOverTheTable)
{
    Start();
    // Has to exist before the first command: a modal dialog keeps trigger() from returning until
    // something closes it.
    DialogCloser closer;
    action(QStringLiteral("mnuHighScores"))->trigger();
    action(QStringLiteral("mnuHowToPlay"))->trigger();
    action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_EQ(closer.seen(), QStringList({"highscores::frmHighScores/HighScore", "helpabout::frmHelp/Help",
                                          "helpabout::frmAboutReg/AboutReg"}));
    EXPECT_TRUE(window_->findChildren<winutil::Dialog*>().isEmpty()) << "each dialog is released when it closes";
}

TEST_F(WindowCommandsTest, F1OpensHowToPlayFromAnywhereInTheWindow)
{
    Start();
    DialogCloser closer;
    // A braced list needs one element type, hence the casts to QWidget*.
    for (QWidget* from : {child(QStringLiteral("cmdDeal")), static_cast<QWidget*>(place(5)),
                          static_cast<QWidget*>(deck())}) {
        // The dialog of the previous round took the activation, and the shortcut fires only in the
        // active window.
        window_->activateWindow();
        ASSERT_TRUE(testsupport::Active(window_.get(), "the table to become active"));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_F1);
    }
    EXPECT_EQ(closer.seen(), QStringList({"helpabout::frmHelp/Help", "helpabout::frmHelp/Help", "helpabout::frmHelp/Help"}));
}

TEST(ClockTextTest, TwelveHourClockWithoutALeadingZero)
{
    const struct {
        int h, m;
        const char* text;
    } cases[] = {
        {0, 0, "12:00 AM"}, {0, 7, "12:07 AM"},  {1, 5, "1:05 AM"},   {9, 30, "9:30 AM"},  {11, 59, "11:59 AM"},
        {12, 0, "12:00 PM"}, {12, 45, "12:45 PM"}, {13, 0, "1:00 PM"}, {21, 9, "9:09 PM"}, {23, 59, "11:59 PM"},
    };
    // The 31 seconds must neither show nor round up: 11:59:31 stays 11:59 AM. Hour 0 becomes 12
    // and hour 13 becomes 1.
    for (const auto& c : cases)
        EXPECT_EQ(mainwindow::ClockText(QTime(c.h, c.m, 31)), c.text) << c.h << ":" << c.m;
}

// The real clock: empty as the window shows, the time at its first tick.
TEST_F(WindowCommandsTest, TheClockPanelIsEmptyUntilTheFirstTick)
{
    Start();
    auto* clock = window_->findChild<mainwindow::Clock*>(QStringLiteral("tmrClock"));
    ASSERT_NE(clock, nullptr);
    QSignalSpy tick(clock, &mainwindow::Clock::timeout);
    EXPECT_EQ(text("panTime"), "");
    // A wait of at most 30 seconds crosses at most one minute boundary, so the panel must match
    // the time read before it or the one read after.
    const QString before = mainwindow::ClockText(QTime::currentTime());
    ASSERT_TRUE(tick.wait(30000)) << "the clock never ticked";
    const QString after = mainwindow::ClockText(QTime::currentTime());
    EXPECT_TRUE(text("panTime") == before || text("panTime") == after) << text("panTime").toStdString();
}

} // namespace
} // namespace tabletest
