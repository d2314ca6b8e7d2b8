/*
 * Drives the table window through Qt's accessibility interfaces, the keyboard and the mouse, and
 * compares what a screen reader would get with the state of the game. Tests start from a fixed
 * deck, so names, counts and positions can be written out in advance. One group reads roles, names
 * and states, another records accessibility events as they are sent, and a third compares grabbed
 * pixels to judge the focus ring. The event recorder uses a process-wide handler and a static
 * list, so its fixture sets both up afresh and restores the platform's setting afterwards. Tests
 * that need real keyboard focus first wait for the window to become active.
 */
#include "tests/mainwindow/table.h"

#include "mainwindow/focusring.h"
#include "mainwindow/statuspanel.h"
#include "windowing/msgbox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>
#include <utility>

namespace tabletest {
namespace {

using mainwindow::FocusRingOutset;
using mainwindow::StatusPanel;

// Cards are taken from index 1 up to 52, which is why there are 53 entries. The first nine are
// four Kings, four Queens and a Jack, so places 0 and 1 always make a pair after the first deal.
const std::array<int16_t, 53> Descending = DescendingDeck();

class WindowAccessibilityTest : public TableTest {
protected:
    // Qt keeps ownership of the interface it returns, so callers must not delete it.
    static QAccessibleInterface* Of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    static QString Name(QWidget* w) { return Of(w)->text(QAccessible::Name); }
    // Returns void because ASSERT_NE needs that. A failed assertion leaves only this helper, and
    // the calling test runs on to its own checks.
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
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_FALSE(iface->state().checked);
        EXPECT_TRUE(iface->state().focusable);
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The tenth place gets no card from the first deal; its description is what tells it from the
    // other nine, since its name reads the same.
    EXPECT_EQ(Of(place(9))->text(QAccessible::Description), "Extra place");
    EXPECT_EQ(Of(deck())->role(), QAccessible::Button);
    // The count is 53 minus NextCard: 53 - 1 = 52 before the first deal.
    EXPECT_EQ(Name(deck()), "Deck, 52 cards left");
    // A place can hold a turned-over card and so has a checked state; the deck has no such state
    // to report.
    EXPECT_FALSE(Of(deck())->state().checkable);
    EXPECT_EQ(Name(child(QStringLiteral("lblCardsLeft"))), "Cards Left - 52");
    EXPECT_EQ(Name(child(QStringLiteral("panMessage"))), "Welcome to Corvelle!");
}

TEST_F(WindowAccessibilityTest, PressDoesWhatAClickDoesOnceTheRequestHasReturned)
{
    Start(&Descending);

    Press(deck());
    EXPECT_EQ(game().NextCard, 1) << "the click runs after the request returns";
    // Delivers the queued click. Without it the game would still be as it was before the press.
    QCoreApplication::processEvents();
    // Nine cards were dealt, from indexes 1 to 9, which leaves 53 - 10 = 43 in the deck.
    EXPECT_EQ(game().NextCard, 10);
    EXPECT_EQ(Name(deck()), "Deck, 43 cards left");
    const QStringList dealt{"King", "King", "King", "King", "Queen", "Queen", "Queen", "Queen", "Jack", "Empty place"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Name(place(i)), dealt[i]) << i;

    Press(place(2));
    QCoreApplication::processEvents();
    // Selected holds the index of the place whose card is turned over, or -1 when there is none.
    EXPECT_EQ(game().Selected, 2);
    EXPECT_EQ(Name(place(2)), "King, turned over");
    EXPECT_TRUE(Of(place(2))->state().checked);
    EXPECT_FALSE(Of(place(3))->state().checked);

    Press(place(3));
    QCoreApplication::processEvents();
    // Paired counts cards, not pairs: one matched pair makes 2, and a won game 52.
    EXPECT_EQ(game().Paired, 2);
    EXPECT_EQ(Name(place(2)), "Empty place");
    EXPECT_EQ(Name(place(3)), "Empty place");
    // The checked state must go with the card, or an empty place would still be read as turned
    // over.
    EXPECT_FALSE(Of(place(2))->state().checked);
}

TEST_F(WindowAccessibilityTest, SpaceOnAFocusedPlaceOrDeckActsAsAClick)
{
    Start(&Descending);
    deck()->setFocus();
    QTest::keyClick(deck(), Qt::Key_Space);
    // Checked straight after the key with no processEvents between, unlike a press requested
    // through the accessibility interface, which is queued.
    EXPECT_EQ(game().NextCard, 10);

    place(0)->setFocus();
    QTest::keyClick(place(0), Qt::Key_Space);
    EXPECT_EQ(game().Selected, 0);
    place(1)->setFocus();
    QTest::keyClick(place(1), Qt::Key_Space);
    EXPECT_EQ(game().Paired, 2);
    EXPECT_EQ(Name(place(0)), "Empty place");
}

// The score, the counts and the message come after the deck in the Tab order,
// each read as the table shows it, and Space there does nothing.
TEST_F(WindowAccessibilityTest, ScoreCountsAndMessageAreReachedWithTabAfterTheDeck)
{
    Start(&Descending);
    // QApplication::focusWidget() returns null while no window of the program is active, and the
    // Tab steps below depend on it.
    window_->activateWindow();
    ASSERT_TRUE(testsupport::Active(window_.get(), "the table to become active"));
    ClickDeal();
    ClickPlace(0);
    ClickPlace(1);
    // Fixes the numbers the readouts are compared with. The pair came from the places, so the deck
    // still has 43 cards.
    ASSERT_EQ(game().Paired, 2);

    deck()->setFocus();
    const struct {
        const char* name;
        QAccessible::Role role;
        QString reads;
    } readouts[] = {
        {"lblScore", QAccessible::StaticText, "26"},
        {"lblCardsLeft", QAccessible::StaticText, "Cards Left - 43"},
        {"lblCardsPaired", QAccessible::StaticText, "Cards Paired - 2"},
        {"panMessage", QAccessible::Notification, "Click card deck or 'Deal' to deal more cards"},
    };
    // Each Tab goes to whatever holds the focus now, so the rows must stand in Tab order, starting
    // from the deck. A wrong stop ends the test, because later rows would begin from the wrong
    // widget.
    for (const auto& readout : readouts) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* w = child(QString::fromLatin1(readout.name));
        ASSERT_EQ(QApplication::focusWidget(), w)
            << readout.name << " does not follow " << focused->objectName().toStdString();
        QAccessibleInterface* iface = Of(w);
        EXPECT_EQ(iface->role(), readout.role) << readout.name;
        EXPECT_EQ(iface->text(QAccessible::Name), readout.reads) << readout.name;
        EXPECT_TRUE(iface->state().focusable) << readout.name;
        EXPECT_TRUE(iface->state().focused) << readout.name;
        QTest::keyClick(w, Qt::Key_Space);
        // No selection and an unchanged NextCard together show that Space neither turned a card
        // over nor dealt.
        EXPECT_EQ(game().Selected, -1) << "Space on " << readout.name;
        EXPECT_EQ(game().NextCard, 10) << "Space on " << readout.name;
    }
    // The score is heard with its heading.
    const auto labels = Of(child(QStringLiteral("lblScore")))->relations(QAccessible::Label);
    // Must be an ASSERT: front() on an empty list is undefined.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Score");
    // The clock is no notification: it would be spoken every minute.
    EXPECT_EQ(Of(child(QStringLiteral("panTime")))->role(), QAccessible::StaticText);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(QStringLiteral("cmdDeal"))) << "the Tab order goes round to Deal";
}

// What a screen reader is told as the table changes, caught where the platform's
// bridge would take it.
class WindowAccessibilityEventsTest : public WindowAccessibilityTest {
protected:
    // The object pointer is only compared, never followed. The name has to be copied at once,
    // because asking for it later would give the text of that later moment.
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QString name; // the object's name as the event went out
    };

    void SetUp() override
    {
        WindowAccessibilityTest::SetUp();
        // The list is static and outlives each test, so events left by an earlier one must go.
        events().clear();
        // While a handler is installed, Qt calls it instead of passing events to the platform's
        // bridge.
        QAccessible::installUpdateHandler(&Record);
        // Qt sends events only while the platform says a screen reader listens.
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform_, nullptr);
        // The setting belongs to the whole process, so it is remembered before being changed and
        // put back in TearDown.
        wasActive_ = platform_->isActive();
        platform_->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp has failed, so the pointer may still be
        // null here.
        if (platform_ != nullptr)
            platform_->setActive(wasActive_);
        // Null gives events back to the platform. Doing this before the base class tears down
        // keeps whatever is sent then out of the record.
        QAccessible::installUpdateHandler(nullptr);
        WindowAccessibilityTest::TearDown();
    }

    // Qt takes the handler as a plain function pointer with no fixture behind it, so Record and
    // its storage are both static.
    static std::vector<Event>& events()
    {
        static std::vector<Event> recorded;
        return recorded;
    }
    static void Record(QAccessibleEvent* event)
    {
        // The interface can be null, in which case the event is kept with an empty name.
        QAccessibleInterface* iface = event->accessibleInterface();
        events().push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
    // The names sent with events of this type for this object, in order.
    static QStringList Sent(QAccessible::Event type, QObject* object)
    {
        // Repeats are kept, so a comparison with a one-item list also proves that the event was
        // sent exactly once.
        QStringList names;
        for (const Event& e : events())
            if (e.type == type && e.object == object)
                names << e.name;
        return names;
    }

    QPlatformAccessibility* platform_ = nullptr;
    bool wasActive_ = false;
};

TEST_F(WindowAccessibilityEventsTest, ATurnedOverCardAndEveryNewMessageAreAnnounced)
{
    Start(&Descending);
    StatusPanel* message = child<StatusPanel>(QStringLiteral("panMessage"));
    events().clear(); // the window's own showing
    ClickDeal();
    EXPECT_EQ(Sent(QAccessible::ObjectShow, message), QStringList{"Turn over matching cards by clicking them"});
    EXPECT_EQ(Sent(QAccessible::NameChanged, message), QStringList{"Turn over matching cards by clicking them"});

    events().clear();
    place(0)->setFocus();
    QTest::keyClick(place(0), Qt::Key_Space);
    EXPECT_EQ(Sent(QAccessible::NameChanged, place(0)), QStringList{"King, turned over"});
    EXPECT_TRUE(Sent(QAccessible::ObjectShow, message).isEmpty()) << "the message did not change";
    // A second Space on the same place turns the card face back. The record was not cleared in
    // between, so the list below holds both names in order.
    QTest::keyClick(place(0), Qt::Key_Space);
    EXPECT_EQ(Sent(QAccessible::NameChanged, place(0)), (QStringList{"King, turned over", "King"}));

    events().clear();
    ClickPlace(0);
    ClickPlace(1);
    EXPECT_EQ(Sent(QAccessible::ObjectShow, message), QStringList{"Click card deck or 'Deal' to deal more cards"});
    // The second card of a pair goes straight to empty; it is never announced as turned over.
    EXPECT_EQ(Sent(QAccessible::NameChanged, place(1)), QStringList{"Empty place"});

    events().clear();
    // The answer is lined up before the trigger, since the question is asked while the menu action
    // runs.
    boxes_.Answer(platform::IDYES); // abandon the game in progress
    action(QStringLiteral("mnuNewGame"))->trigger();
    EXPECT_EQ(Sent(QAccessible::ObjectShow, message), QStringList{"Welcome to Corvelle!"});
    // The clock's panel changes silently.
    EXPECT_TRUE(Sent(QAccessible::ObjectShow, child<StatusPanel>(QStringLiteral("panTime"))).isEmpty());
}

// Contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double Contrast(QRgb a, QRgb b)
{
    // Each channel is scaled to 0 to 1, converted from sRGB to linear light and weighted. The
    // weights add up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant, and the 0.05
    // keeps the divisor above zero. White and black give 1.05 / 0.05 = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus ring stands out on every picture a place or the deck shows: on each
// side of the ring, at least one of its lines has a contrast of 3:1 or more
// against the two pixels just beyond it (the table outside, the picture inside).
class WindowFocusRingTest : public TableTest {
protected:
    // The control with what lies around it, as the screen shows it.
    static QImage Around(QWidget* picture, int margin = Margin)
    {
        // Grabs from the parent, because the control's own image would lack the table around it
        // and any part of the ring drawn outside its edges. The geometry is already in the
        // parent's coordinates.
        return picture->parentWidget()->grab(picture->geometry().adjusted(-margin, -margin, margin, margin)).toImage();
    }

    // Walks inwards across the ring at several points of each edge. The ring is
    // what focus changed; the pixels either side of it are the ones it must stand
    // out from.
    static void ExpectRingStandsOut(QWidget* picture, const char* what, int margin = Margin)
    {
        picture->clearFocus();
        const QImage plain = Around(picture, margin);
        picture->setFocus();
        // Without focus both images would be alike, and the failure would look like a missing
        // ring.
        ASSERT_TRUE(picture->hasFocus()) << what;
        const QImage ringed = Around(picture, margin);
        ASSERT_EQ(plain.size(), ringed.size()) << what;
        ASSERT_NE(plain, ringed) << what << ": focus draws nothing";
        const QPoint centre(ringed.width() / 2, ringed.height() / 2);
        EXPECT_EQ(plain.pixel(centre), ringed.pixel(centre)) << what << ": the ring covers the card";

        // The grabbed image is in device pixels, so logical distances are scaled: at a ratio of 2,
        // a margin of 3 covers 6 pixels.
        const qreal dpr = ringed.devicePixelRatio();
        const int w = ringed.width();
        const int h = ringed.height();
        const int depth = int(std::lround(12 * dpr)); // from outside the picture to well inside it
        struct Walk {
            QPoint from;
            QPoint step;
        };
        std::vector<Walk> walks;
        // Three points on each of four edges make twelve walks, all starting on the outermost
        // pixel of the image and keeping clear of the corners.
        for (const double f : {0.3, 0.5, 0.7}) {
            const int x = int(w * f);
            const int y = int(h * f);
            walks.push_back({{0, y}, {1, 0}});
            walks.push_back({{w - 1, y}, {-1, 0}});
            walks.push_back({{x, 0}, {0, 1}});
            walks.push_back({{x, h - 1}, {0, -1}});
        }
        const int band = int(std::lround(2 * dpr)); // "just outside" and "just inside": two pixels
        for (const Walk& walk : walks) {
            std::vector<QRgb> ring, outside, inside;
            // Sorts pixels by whether focus changed them: unchanged ones before the ring are
            // outside, changed ones are the ring, and from the first unchanged one after it
            // everything is inside. If pixels 3 and 4 change at a ratio of 1, outside is 0 to 2,
            // the ring is 3 and 4, inside is 5 and 6, and the walk stops.
            for (int i = 0; i < depth && int(inside.size()) < band; ++i) {
                const QPoint p = walk.from + walk.step * i;
                if (plain.pixel(p) != ringed.pixel(p) && inside.empty())
                    ring.push_back(ringed.pixel(p));
                else if (ring.empty())
                    outside.push_back(ringed.pixel(p));
                else
                    inside.push_back(ringed.pixel(p));
            }
            const std::string where =
                std::string(what) + " from " + std::to_string(walk.from.x()) + "," + std::to_string(walk.from.y());
            ASSERT_FALSE(ring.empty()) << where << ": no ring";
            // Also guards the erase below, which steps back this many pixels from the end.
            ASSERT_GE(int(outside.size()), band) << where;
            ASSERT_EQ(int(inside.size()), band) << where << ": the ring runs on into the picture";
            // Keeps only the pixels next to the ring; in the walk above, pixel 0 is dropped and 1
            // and 2 stay.
            outside.erase(outside.begin(), outside.end() - band);
            for (const auto& [side, pixels] : {std::pair{"outside", outside}, std::pair{"inside", inside}}) {
                for (const QRgb beyond : pixels) {
                    // One line of the ring is enough for each pixel, and different pixels may be
                    // served by different lines. A ring with a black and a white line would reach
                    // at least about 4.58 against any colour.
                    double best = 0;
                    for (const QRgb c : ring)
                        best = std::max(best, Contrast(c, beyond));
                    EXPECT_GE(best, 3.0) << where << ": no line of the ring stands out from "
                                         << QColor(beyond).name().toStdString() << " " << side;
                }
            }
        }
        // Also leaves the control without focus for whatever the test does next.
        picture->clearFocus();
        EXPECT_EQ(Around(picture, margin), plain) << what << ": the ring stays when the focus goes";
    }

    // Must leave at least two logical pixels of table outside the ring, or the walk has too little
    // to compare; a ring drawn beyond the control's edge needs a larger margin.
    static constexpr int Margin = 3;
};

TEST_F(WindowFocusRingTest, KeyboardFocusIsARingThatStandsOutOnEveryPictureOfTheTable)
{
    Start(&Descending);
    window_->activateWindow();
    ASSERT_TRUE(testsupport::Active(window_.get(), "the table to become active"));

    ExpectRingStandsOut(place(0), "an empty place");
    // The menu actions count from 0 while the failure text counts designs from 1.
    for (int i = 0; i < 7; ++i) {
        action(QStringLiteral("mnuBack(%1)").arg(i))->trigger();
        ExpectRingStandsOut(deck(), qPrintable(QStringLiteral("the deck, design %1").arg(i + 1)));
    }
    action(QStringLiteral("mnuBack(0)"))->trigger();
    ClickDeal();
    ExpectRingStandsOut(place(0), "a face");
    // The ring check moves focus without clicking, so the card is still unselected here and this
    // click turns it over.
    ClickPlace(0);
    ASSERT_EQ(game().Selected, 0);
    ExpectRingStandsOut(place(0), "a card turned over");

    // The readouts Tab reaches after the deck: ringed around on the table, and
    // inside the message panel's bevel.
    for (const char* name : {"lblScore", "lblCardsLeft", "lblCardsPaired"})
        ExpectRingStandsOut(child<QLabel>(QString::fromLatin1(name)), name, FocusRingOutset + 3);
    // The ring lies inside this panel, so a margin of 2 already gives the two outside pixels
    // needed.
    ExpectRingStandsOut(child<QLabel>(QStringLiteral("panMessage")), "panMessage", 2);
}

TEST_F(WindowAccessibilityTest, AnEmptiedDeckAndAWonTableSayEmpty)
{
    Start(&Descending);
    DialogCloser closer;
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDeal")), Qt::LeftButton);
    // Take every pair in order of rank, dealing whenever the rules let us.
    while (game().Paired < 52) {
        // Finds the first two occupied places of equal rank; 0 marks an empty place. Once b is
        // set, the conditions end both loops.
        int a = -1, b = -1;
        for (int i = 0; i < 10 && b < 0; ++i)
            for (int j = i + 1; j < 10 && b < 0; ++j)
                if (game().Place[i] != 0 && game().Place[j] != 0 && Rank(game().Place[i]) == Rank(game().Place[j])) {
                    a = i;
                    b = j;
                }
        // Stops a table with no pair from clicking place -1.
        ASSERT_GE(b, 0);
        QTest::mouseClick(place(a), Qt::LeftButton);
        QTest::mouseClick(place(b), Qt::LeftButton);
        // NextCard reaches 53 when card 52 has been dealt, while cards may still lie on the table.
        // The state after the final pair is left out.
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
