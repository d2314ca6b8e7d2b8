// Window places on a real X server, with and without a window manager: every
// outer rectangle below is read from the X server (the window manager's frame
// where there is one), never from what the program believes.
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>

namespace {

using winutil::Position;

constexpr int TwipsPerPixel = 15;
const QSize Screen(1280, 1024);

// The outer rectangle of a top-level window as the X server has it: the window
// itself, or the frame that holds it, the root's child.
class XServer {
public:
    XServer() : c_(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(c_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    QRect Outer(QWidget& window) const
    {
        auto w = static_cast<xcb_window_t>(window.winId());
        for (;;) {
            std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
                xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr), &std::free);
            if (!tree || tree->parent == tree->root)
                break;
            w = tree->parent;
        }
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr), &std::free);
        return g ? QRect(g->x, g->y, g->width, g->height) : QRect();
    }

    // Once the window is shown and the window manager has done framing and
    // moving it: the same outer rectangle for a while.
    QRect Settled(QWidget& window) const
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QRect last = Outer(window);
        for (int same = 0, i = 0; same < 3 && i < 100; ++i) {
            QTest::qWait(30);
            const QRect now = Outer(window);
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

private:
    xcb_connection_t* c_;
};

class FramePlacement : public testing::Test {
protected:
    FramePlacement() : places(dir.path(), QStringLiteral("corvelle")) {}

    std::pair<int32_t, int32_t> stored(const QString& tag) const
    {
        return {places.GetPlacementValue(tag + "Left", -99999), places.GetPlacementValue(tag + "Top", -99999)};
    }
    void store(const QString& tag, Position p)
    {
        places.PutPlacementValue(tag + "Left", p.left);
        places.PutPlacementValue(tag + "Top", p.top);
    }

    // A table-sized window with the table's title bar buttons.
    static void MakeMainWindow(QWidget& window)
    {
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        window.setWindowTitle(QStringLiteral("Corvelle"));
        window.setFixedSize(333, 382);
    }

    QTemporaryDir dir;
    winutil::WindowPlaces places;
    XServer x;
};

class Dialog : public winutil::Dialog {
public:
    explicit Dialog(QWidget* parent) : winutil::Dialog(QStringLiteral("HighScore"), parent)
    {
        setWindowTitle(QStringLiteral("High Scores"));
    }
    QSize sizeHint() const override { return {200, 100}; }
};

struct StartCase {
    const char* name;
    Position remembered;
    // Where its outer corner must come up, from its outer size.
    std::function<QPoint(QSize outer)> expected;
    // Pixels either way that rounding the twips may give.
    int slack = 0;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class MainWindowStart : public FramePlacement, public testing::WithParamInterface<StartCase> {};

TEST_P(MainWindowStart, ComesUpWithItsOuterCornerThereAndSavesTheSamePlace)
{
    const StartCase& c = GetParam();
    store("Window", c.remembered);

    QWidget window;
    MakeMainWindow(window);
    winutil::RestoreWindowPlacement(places, window, "Window");
    window.show();
    const QRect outer = x.Settled(window);
    const QPoint expected = c.expected(outer.size());
    EXPECT_LE(std::abs(outer.left() - expected.x()), c.slack) << "at " << outer.left() << "," << outer.top();
    EXPECT_LE(std::abs(outer.top() - expected.y()), c.slack) << "at " << outer.left() << "," << outer.top();

    winutil::SaveWindowPlacement(places, window, "Window");
    EXPECT_EQ(stored("Window"), std::make_pair(outer.left() * TwipsPerPixel, outer.top() * TwipsPerPixel));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowStart,
    testing::Values(
        StartCase{"RememberedPlace", {3000, 1500}, [](QSize) { return QPoint(200, 100); }},
        // Frame included, the outer edges touch the screen's.
        StartCase{"BeyondTheBottomRightIsPulledBack", {30000, 30000},
                  [](QSize outer) { return QPoint(Screen.width() - outer.width(), Screen.height() - outer.height()); }},
        // Centred, frame included.
        StartCase{"NoPlaceCentresOnTheScreen", {-1, -1},
                  [](QSize outer) {
                      return QPoint((Screen.width() - outer.width()) / 2, (Screen.height() - outer.height()) / 2);
                  },
                  1}),
    [](const testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(FramePlacement, ADialogCentresFrameToFrameAndStaysPutOverTenOpenings)
{
    places.RememberPlacement = 1;
    QWidget main;
    MakeMainWindow(main);
    main.move(100, 50);
    main.show();
    const QRect mainOuter = x.Settled(main);

    QRect first;
    for (int opening = 1; opening <= 10; ++opening) {
        Dialog dialog(&main);
        QRect outer;
        QTimer::singleShot(0, &dialog, [&] {
            outer = x.Settled(dialog);
            winutil::CloseDialog(places, dialog);
        });
        winutil::ShowDialog(places, &main, dialog);
        ASSERT_TRUE(outer.isValid()) << "opening " << opening;

        if (opening == 1) {
            first = outer;
            // Twice the centre, so that an odd size leaves no half pixel.
            const QPoint twiceCentre = mainOuter.topLeft() * 2 + QPoint(mainOuter.width(), mainOuter.height());
            const QPoint twiceDialogCentre = outer.topLeft() * 2 + QPoint(outer.width(), outer.height());
            EXPECT_LE((twiceDialogCentre - twiceCentre).manhattanLength(), 2)
                << "main window " << mainOuter.x() << "," << mainOuter.y() << " " << mainOuter.width() << "x"
                << mainOuter.height() << ", dialog " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                << outer.height();
        }
        EXPECT_EQ(outer.topLeft(), first.topLeft()) << "opening " << opening;
        EXPECT_EQ(stored("HighScore"), std::make_pair(first.left() * TwipsPerPixel, first.top() * TwipsPerPixel))
            << "opening " << opening;
    }
}

} // namespace
