/*
 * Tests how dialogs and the main window are placed, and what is written back when they close or
 * are saved. A fixture gives each test its own settings folder and a visible main window, and its
 * run helper inspects a dialog from inside the modal loop before ending it. Two tables of cases
 * feed one parameterised test each, one for dialogs and one for the main window. Positions are
 * stored in twips but checked on screen in pixels, so expected values cross that conversion in
 * both directions.
 */
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QCursor>
#include <QPoint>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

// The offscreen screen is 800 x 800 pixels at 15 twips per pixel (12000 x 12000
// twips), and gives every top-level window a two-pixel frame on each side.
// Expected places below are worked out by hand from those numbers.

namespace {

using winutil::Position;

// Default for a key that is not there. It has to differ from every position the cases store,
// including 0, -1 and -500, or an absent key would look like a stored one.
constexpr int32_t Missing = -99999;

// A dialog of 200 x 100 client pixels (204 x 104 outer, 3060 x 1560 twips) that
// notes the pointer at the moment ShowDialog asks for its size.
class TestDialog : public winutil::Dialog {
public:
    explicit TestDialog(QWidget* parent) : winutil::Dialog(QStringLiteral("HighScore"), parent) {}
    QSize sizeHint() const override
    {
        // overrideCursor() is null when no override is set, so the pointer is tested before its
        // shape is read.
        const QCursor* c = QApplication::overrideCursor();
        busyWhileSized = c && c->shape() == Qt::WaitCursor;
        return {200, 100};
    }
    // Mutable because sizeHint() is const. Empty means the size was never asked for, which is
    // different from asked without the wait cursor; a later call overwrites an earlier answer.
    mutable std::optional<bool> busyWhileSized;
};

class DialogPlacement : public testing::Test {
protected:
    DialogPlacement() : places(dir.path(), QStringLiteral("corvelle"))
    {
        // The main window's outer rectangle is (100, 50)-(437, 436) in pixels.
        mainWindow.resize(333, 382);
        // resize() counts client pixels while move() sets the outer corner, so the frame adds to
        // the size only: 333 + 4 = 337 wide, from 100 to 437.
        mainWindow.move(100, 50);
        mainWindow.show();
    }

    // A pair, so that gtest prints it.
    std::pair<int32_t, int32_t> stored(const QString& tag) const
    {
        return {places.GetPlacementValue(tag + "Left", Missing), places.GetPlacementValue(tag + "Top", Missing)};
    }
    void store(const QString& tag, Position p)
    {
        places.PutPlacementValue(tag + "Left", p.left);
        places.PutPlacementValue(tag + "Top", p.top);
    }

    // The flags start false, so a script that never ran fails the checks instead of passing them.
    struct SeenWhileOpen {
        QPoint pos;
        bool visible = false;
        bool pointerRestored = false;
        bool modal = false;
        bool fixedSize = false;
    };

    // Runs ShowDialog; once the dialog runs modally, `close` ends it.
    SeenWhileOpen run(TestDialog& dialog, QWidget* parent, const std::function<void(TestDialog&)>& close)
    {
        SeenWhileOpen seen;
        // A zero timer fires only when an event loop runs, and here that is the one inside
        // ShowDialog. The lambda's references to this frame are valid because ShowDialog blocks
        // until the dialog is closed.
        QTimer::singleShot(0, &dialog, [&] {
            seen.pos = dialog.pos();
            seen.visible = dialog.isVisible();
            seen.pointerRestored = QApplication::overrideCursor() == nullptr;
            seen.modal = QApplication::activeModalWidget() == &dialog &&
                         dialog.windowModality() == Qt::ApplicationModal;
            seen.fixedSize = dialog.minimumSize() == QSize(200, 100) && dialog.maximumSize() == QSize(200, 100);
            // Comes last: closing hides the dialog and ends its modal state, so everything above
            // must be sampled first.
            close(dialog);
        });
        winutil::ShowDialog(places, parent, dialog);
        return seen;
    }

    // Declared before places, which is built from its path; destruction runs in reverse, so the
    // folder outlives the object using it.
    QTemporaryDir dir;
    winutil::WindowPlaces places;
    QWidget mainWindow;
};

enum class CloseBy { OkButton, Reject, TitleBar };

struct DialogCase {
    const char* name;
    int16_t remember;
    std::optional<Position> remembered;
    // Decides only the parent handed to ShowDialog. The dialog's own QWidget parent is the main
    // window in every case.
    bool withParent;
    QPoint expectedPos;              // pixels, outer top-left corner
    CloseBy closeBy;
    std::optional<QPoint> moveBeforeClose;
    std::optional<Position> expectedStored; // nullopt: the keys stay missing
    // gtest finds this by argument-dependent lookup and prints the case name in failures instead
    // of raw bytes.
    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
};

class ShowAndCloseDialog : public DialogPlacement, public testing::WithParamInterface<DialogCase> {};

TEST_P(ShowAndCloseDialog, PlacesRunsAndRemembers)
{
    const DialogCase& c = GetParam();
    places.RememberPlacement = c.remember;
    if (c.remembered)
        store("HighScore", *c.remembered);

    // A stack object with a parent is fine here: it is destroyed before the fixture's main window
    // and detaches itself, so it is not deleted twice.
    TestDialog dialog(&mainWindow);
    const SeenWhileOpen seen = run(dialog, c.withParent ? &mainWindow : nullptr, [&](TestDialog& d) {
        if (c.moveBeforeClose)
            d.move(*c.moveBeforeClose);
        switch (c.closeBy) {
        // Of the three ways out, only CloseDialog is expected to write the position; the other two
        // must leave the keys as they were.
        case CloseBy::OkButton:
            winutil::CloseDialog(places, d);
            break;
        case CloseBy::Reject:
            d.reject();
            break;
        case CloseBy::TitleBar:
            d.close();
            break;
        }
    });

    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.pos, c.expectedPos);
    EXPECT_FALSE(dialog.isVisible()) << "ShowDialog returned with the dialog still open";
    // With no expected write, the place stored beforehand must survive: RejectWritesNothing moves
    // the dialog to (50, 40) and still expects (3000, 1500). If nothing was stored either, both
    // keys must read as Missing.
    const Position expected = c.expectedStored.value_or(c.remembered.value_or(Position{Missing, Missing}));
    EXPECT_EQ(stored("HighScore"), std::make_pair(expected.left, expected.top));
}

// Over the main window: centre (4028, 3645) twips, less half the dialog's
// 3060 x 1560 gives (2498, 2865), which is pixel (167, 191).
const QPoint OverMainWindow(167, 191);

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowAndCloseDialog,
    testing::Values(
        DialogCase{"FirstRunCentresOverParentAndOkWritesBoth", 1, std::nullopt, true, OverMainWindow,
                   CloseBy::OkButton, std::nullopt, Position{167 * 15, 191 * 15}},
        DialogCase{"RememberedZeroZeroCountsAsNone", 1, Position{0, 0}, true, OverMainWindow, CloseBy::OkButton,
                   std::nullopt, Position{167 * 15, 191 * 15}},
        DialogCase{"RememberedPlaceIsUsedAndWrittenAgainUnmoved", 1, Position{3000, 1500}, true, {200, 100},
                   CloseBy::OkButton, std::nullopt, Position{3000, 1500}},
        DialogCase{"OkWritesWhereTheDialogWasMovedTo", 1, Position{3000, 1500}, true, {200, 100},
                   CloseBy::OkButton, QPoint(50, 40), Position{750, 600}},
        // 12000 - 3060 = 8940 and 12000 - 1560 = 10440: the outer edges touch the screen's.
        DialogCase{"PartlyOffScreenIsPulledBack", 1, Position{11000, 11500}, true, {596, 696}, CloseBy::OkButton,
                   std::nullopt, Position{8940, 10440}},
        DialogCase{"NegativeRememberedPlaceIsPulledBack", 1, Position{-500, 300}, true, {0, 20},
                   CloseBy::OkButton, std::nullopt, Position{0, 300}},
        DialogCase{"WithoutParentCentresOnScreen", 1, std::nullopt, false, {298, 348}, CloseBy::OkButton,
                   std::nullopt, Position{298 * 15, 348 * 15}},
        DialogCase{"RememberPlacementOffCentresAndWritesNothing", 0, Position{3000, 1500}, true, OverMainWindow,
                   CloseBy::OkButton, QPoint(50, 40), std::nullopt},
        DialogCase{"RememberPlacementOffWithNoFileLeavesNoKeys", 0, std::nullopt, true, OverMainWindow,
                   CloseBy::OkButton, std::nullopt, std::nullopt},
        DialogCase{"RejectWritesNothing", 1, Position{3000, 1500}, true, {200, 100}, CloseBy::Reject,
                   QPoint(50, 40), std::nullopt},
        DialogCase{"TitleBarCloseWritesNothing", 1, std::nullopt, true, OverMainWindow, CloseBy::TitleBar,
                   QPoint(50, 40), std::nullopt}),
    [](const testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

TEST_F(DialogPlacement, BusyWhilePlacingRestoredBeforeTheDialogRunsModallyAtFixedSize)
{
    places.RememberPlacement = 1;
    TestDialog dialog(&mainWindow);
    const SeenWhileOpen seen = run(dialog, &mainWindow, [&](TestDialog& d) { winutil::CloseDialog(places, d); });

    // An assertion, not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(dialog.busyWhileSized.has_value()) << "ShowDialog never asked the dialog's size";
    EXPECT_TRUE(*dialog.busyWhileSized);
    // Sampled inside the modal loop, so it shows the wait cursor was gone before the player could
    // act; the last check covers the time after ShowDialog returned.
    EXPECT_TRUE(seen.pointerRestored);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.fixedSize);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DialogPlacement, DialogHasCloseButtonButNoMinimiseMaximiseOrHelp)
{
    TestDialog dialog(&mainWindow);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The tag is the prefix of the stored keys, giving HighScoreLeft and HighScoreTop.
    EXPECT_EQ(dialog.tag(), "HighScore");
}

struct MainWindowCase {
    const char* name;
    std::optional<Position> remembered;
    QPoint expectedPos;
    friend void PrintTo(const MainWindowCase& c, std::ostream* os) { *os << c.name; }
};

class RestoreMainWindow : public DialogPlacement, public testing::WithParamInterface<MainWindowCase> {};

// The main window is 333 x 382 client, 337 x 386 outer: 5055 x 5790 twips.
// Centred: 6000 - 2528 = 3472 and 6000 - 2895 = 3105 twips, pixel (231, 207).
TEST_P(RestoreMainWindow, MovesWithoutShowing)
{
    const MainWindowCase& c = GetParam();
    if (c.remembered)
        store("Window", *c.remembered);

    QWidget window;
    window.resize(333, 382);
    // Works on a separate window that is never shown; the fixture's visible main window plays no
    // part in the expected place.
    winutil::RestoreWindowPlacement(places, window, "Window");
    EXPECT_EQ(window.pos(), c.expectedPos);
    EXPECT_FALSE(window.isVisible());
}

// Unlike for dialogs, (0, 0) is a real place here, and a left of -1 stands for none. With that
// left, a top of 0 centres the window, while a top of 200 is kept: 200 / 15 = 13.3 gives pixel 13,
// at left 0. Pulled back, 6945 / 15 = 463 and 6210 / 15 = 414.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreMainWindow,
    testing::Values(MainWindowCase{"NoFileCentresOnScreen", std::nullopt, {231, 207}},
                    MainWindowCase{"NoLeftAndTopZeroCentres", Position{-1, 0}, {231, 207}},
                    MainWindowCase{"NoLeftButATopGoesToTheLeftEdge", Position{-1, 200}, {0, 13}},
                    MainWindowCase{"ZeroZeroIsAPlace", Position{0, 0}, {0, 0}},
                    MainWindowCase{"RememberedPlace", Position{3000, 1500}, {200, 100}},
                    // 12000 - 5055 = 6945 and 12000 - 5790 = 6210 twips.
                    MainWindowCase{"PartlyOffScreenIsPulledBack", Position{11000, 11500}, {463, 414}}),
    [](const testing::TestParamInfo<MainWindowCase>& info) { return info.param.name; });

TEST_F(DialogPlacement, MainWindowPlaceRoundTripsAndIsWrittenEvenUnmoved)
{
    // A whole-pixel place survives the round trip exactly: 210 * 15 = 3150 and 120 * 15 = 1800,
    // and dividing gives the same pixels back.
    mainWindow.move(210, 120);
    winutil::SaveWindowPlacement(places, mainWindow, "Window");
    EXPECT_EQ(stored("Window"), std::make_pair(3150, 1800));

    QWidget next;
    next.resize(333, 382);
    winutil::RestoreWindowPlacement(places, next, "Window");
    EXPECT_EQ(next.pos(), QPoint(210, 120));

    // Saving an unmoved window still rewrites both keys.
    store("Window", Position{1, 2});
    // The keys were just set to (1, 2) behind the window's back, so getting 3150 and 1800 again
    // proves that the save reads the window and does not skip an unmoved one.
    winutil::SaveWindowPlacement(places, next, "Window");
    EXPECT_EQ(stored("Window"), std::make_pair(3150, 1800));
}

} // namespace
