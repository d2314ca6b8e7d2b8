/*
 * Checks that the table can be used through assistive technology and the keyboard, on a deck whose
 * order is known. Requests go through Qt's accessible interfaces or simulated keys, and the
 * results are read from the game's state, from the names and states the widgets report, and from
 * their grabbed pictures. A press through the accessible interface takes effect only once events
 * are processed, whereas a simulated key or click has acted by the time its call returns.
 */
#include "tests/mainwindow/table.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tabletest {
namespace {

// Cards come off this deck four to a rank from the King down, so the first deal of nine gives four
// Kings, four Queens and a Jack.
const std::array<int16_t, 53> Descending = DescendingDeck();

class WindowAccessibilityTest : public TableTest {
protected:
    // Qt owns the returned interface and caches it for the widget, so callers must not delete it.
    static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    static QString Name(QWidget* w) { return Of(w)->text(QAccessible::Name); }
    // The assertion leaves only this helper, so a test goes on after a failed press and its later
    // checks fail as well. The caller has to process events before looking for the effect.
    static void Press(QWidget* w)
    {
        QAccessibleActionInterface* actions = Of(w)->actionInterface();
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(WindowAccessibilityTest, PlacesAndDeckAreButtonsThatSayWhatTheyShow)
{
    Start(&Descending);
    for (int i = 0; i < 10; ++i) {
        QAccessibleInterface* iface = Of(place(i));
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(iface->text(QAccessible::Name), "Empty place") << i;
        // Even an empty place reports that it can be checked, since checked is how a selected card
        // is announced. The deck is never selected and so is not checkable.
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_FALSE(iface->state().checked);
        EXPECT_TRUE(iface->state().focusable);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(Of(place(9))->text(QAccessible::Description), "Extra place");
    EXPECT_EQ(Of(deck())->role(), QAccessible::Button);
    EXPECT_EQ(Name(deck()), "Deck, 52 cards left");
    EXPECT_FALSE(Of(deck())->state().checkable);
    EXPECT_EQ(Name(child(QStringLiteral("lblCardsLeft"))), "Cards Left - 52");
    EXPECT_EQ(Name(child(QStringLiteral("panMessage"))), "Welcome to Corvelle!");
}

TEST_F(WindowAccessibilityTest, PressDoesWhatAClickDoesOnceTheRequestHasReturned)
{
    Start(&Descending);

    Press(deck());
    // NextCard is the index of the next card to deal, counted from 1. Nine cards take it from 1 to
    // 10, and 53 - 10 gives the 43 left.
    EXPECT_EQ(game().NextCard, 1) << "the click runs after the request returns";
    QCoreApplication::processEvents();
    EXPECT_EQ(game().NextCard, 10);
    EXPECT_EQ(Name(deck()), "Deck, 43 cards left");
    const QStringList dealt{"King", "King", "King", "King", "Queen", "Queen", "Queen", "Queen", "Jack", "Empty place"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Name(place(i)), dealt[i]) << i;

    Press(place(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(game().Selected, 2);
    // Selection shows in both the name and the checked state, and the neighbouring King must stay
    // unchecked.
    EXPECT_EQ(Name(place(2)), "King, turned over");
    EXPECT_TRUE(Of(place(2))->state().checked);
    EXPECT_FALSE(Of(place(3))->state().checked);

    Press(place(3));
    QCoreApplication::processEvents();
    // Paired counts cards, not pairs, so one match adds 2. Emptying the places must also clear the
    // checked state left by the first press.
    EXPECT_EQ(game().Paired, 2);
    EXPECT_EQ(Name(place(2)), "Empty place");
    EXPECT_EQ(Name(place(3)), "Empty place");
    EXPECT_FALSE(Of(place(2))->state().checked);
}

TEST_F(WindowAccessibilityTest, SpaceOnAFocusedPlaceOrDeckActsAsAClick)
{
    Start(&Descending);
    deck()->setFocus();
    // No event processing is needed here, because the key's press and release are delivered within
    // the call.
    QTest::keyClick(deck(), Qt::Key_Space);
    EXPECT_EQ(game().NextCard, 10);

    place(0)->setFocus();
    QTest::keyClick(place(0), Qt::Key_Space);
    EXPECT_EQ(game().Selected, 0);
    place(1)->setFocus();
    QTest::keyClick(place(1), Qt::Key_Space);
    EXPECT_EQ(game().Paired, 2);
    EXPECT_EQ(Name(place(0)), "Empty place");
}

// Contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double Contrast(QRgb a, QRgb b)
{
    // Each channel is scaled to 0 to 1 and made linear before weighting. The weights add up to 1,
    // so black gives 0 and white 1, and their ratio is 1.05 / 0.05 = 21.
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the two colours irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(WindowAccessibilityTest, KeyboardFocusIsARingThatStandsOutOnFacesBacksAndEmptyPlaces)
{
    Start(&Descending);
    ClickDeal();
    // A widget reports focus only while its window is active, so the hasFocus check below depends
    // on this.
    window_->activateWindow();
    ASSERT_TRUE(testsupport::Active(window_.get(), "the table to become active"));
    const struct {
        const char* what;
        CardPicture* picture;
    } pictures[] = {{"a face", place(0)}, {"the empty extra place", place(9)}, {"the deck's back", deck()}};
    for (const auto& p : pictures) {
        // The preceding click or check may have left focus here, and the reference picture must
        // have no ring.
        p.picture->clearFocus();
        const QImage unfocused = p.picture->grab().toImage();
        p.picture->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(p.picture->hasFocus()) << p.what;
        const QImage focused = p.picture->grab().toImage();
        // Across the middle of each edge: the outer pixel of the ring covers the
        // card's own thin border, the inner one what lies inside it.
        for (const auto& [outer, inner] : {std::pair{QPoint(0, 48), QPoint(1, 48)}, {QPoint(70, 48), QPoint(69, 48)},
                                           {QPoint(35, 0), QPoint(35, 1)}, {QPoint(35, 95), QPoint(35, 94)}}) {
            EXPECT_LT(QColor(focused.pixel(outer)).lightness(), 40) << p.what << " at " << outer.x() << ", " << outer.y();
            EXPECT_LT(QColor(focused.pixel(inner)).lightness(), 40) << p.what << " at " << inner.x() << ", " << inner.y();
            // Contrast is measured on the inner pixel only, since the outer one may lie on a
            // border that is dark already. Against a pure black ring, a ratio of 3 needs a
            // luminance of at least 0.10 underneath.
            EXPECT_GE(Contrast(focused.pixel(inner), unfocused.pixel(inner)), 3.0)
                << p.what << " at " << inner.x() << ", " << inner.y();
        }
        EXPECT_EQ(focused.pixel(35, 48), unfocused.pixel(35, 48)) << p.what;
        EXPECT_EQ(focused.pixel(3, 48), unfocused.pixel(3, 48)) << p.what << ": the ring is two pixels wide";
        p.picture->clearFocus();
        // Comparing the whole picture shows that losing focus leaves no trace of the ring.
        EXPECT_EQ(p.picture->grab().toImage(), unfocused) << p.what;
    }
}

TEST_F(WindowAccessibilityTest, AnEmptiedDeckAndAWonTableSayEmpty)
{
    Start(&Descending);
    // This must exist before play starts, because the click on the last pair does not return until
    // the end of the game has run.
    DialogCloser closer;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDeal")), Qt::LeftButton);
    // Take every pair in order of rank, dealing whenever the rules let us.
    while (game().Paired < 52) {
        int a = -1, b = -1;
        // Both loops stop once b is set, so the first pair by place number is taken: with Kings in
        // places 0 to 3, first 0 and 1, then 2 and 3. A code of 0 marks an empty place and must
        // not reach Rank.
        for (int i = 0; i < 10 && b < 0; ++i)
            for (int j = i + 1; j < 10 && b < 0; ++j)
                if (game().Place[i] != 0 && game().Place[j] != 0 && Rank(game().Place[i]) == Rank(game().Place[j])) {
                    a = i;
                    b = j;
                }
        // Without a pair the loop could never finish, and place(-1) would be asked for.
        ASSERT_GE(b, 0);
        QTest::mouseClick(place(a), Qt::LeftButton);
        QTest::mouseClick(place(b), Qt::LeftButton);
        // 53 is one past the last card. The deck runs out while cards are still on the table, so
        // its name is checked during play.
        if (game().NextCard == 53 && game().Paired < 52) {
            EXPECT_EQ(Name(deck()), "Deck, empty");
        }
        if (dealEnabled())
            QTest::mouseClick(deck(), Qt::LeftButton);
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Name(place(i)), "Empty place") << i;
}

} // namespace
} // namespace tabletest
