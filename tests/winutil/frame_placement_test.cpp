// Window places on a real X server, with and without a window manager: every
// outer rectangle below is read from the X server (the window manager's frame
// where there is one), never from what the program believes.
#include "winutil/dialog.h"
#include "winutil/placement.h"
#include "tests/support/waits.h"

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
#include <string>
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

    // The outer rectangle once the window is exposed and where placed() wants it:
    // the window manager may still frame and move it after the first exposure.
    QRect Placed(QWidget& window, const std::function<bool(const QRect&)>& placed) const
    {
        EXPECT_TRUE(testsupport::Exposed(&window));
        QRect outer;
        EXPECT_TRUE(testsupport::Eventually(
            [&] {
                outer = Outer(window);
                return placed(outer);
            },
            "the window's frame to come to its place"))
            << "the frame is at " << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        return outer;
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
    const QRect outer = x.Placed(window, [&c](const QRect& now) {
        const QPoint expected = c.expected(now.size());
        return std::abs(now.left() - expected.x()) <= c.slack && std::abs(now.top() - expected.y()) <= c.slack;
    });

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
    // Wherever the window manager puts it, once Qt has heard of the frame too.
    const QRect mainOuter = x.Placed(main, [&main](const QRect& now) { return now == main.frameGeometry(); });

    QRect first;
    for (int opening = 1; opening <= 10; ++opening) {
        Dialog dialog(&main);
        QRect outer;
        // Twice the centre, so that an odd size leaves no half pixel.
        const QPoint twiceCentre = mainOuter.topLeft() * 2 + QPoint(mainOuter.width(), mainOuter.height());
        const auto centred = [&twiceCentre](const QRect& now) {
            const QPoint twiceDialogCentre = now.topLeft() * 2 + QPoint(now.width(), now.height());
            return (twiceDialogCentre - twiceCentre).manhattanLength() <= 2;
        };
        QTimer::singleShot(0, &dialog, [&] {
            SCOPED_TRACE("opening " + std::to_string(opening));
            outer = opening == 1 ? x.Placed(dialog, centred)
                                 : x.Placed(dialog, [&first](const QRect& now) { return now.topLeft() == first.topLeft(); });
            winutil::CloseDialog(places, dialog);
        });
        winutil::ShowDialog(places, &main, dialog);
        ASSERT_TRUE(outer.isValid()) << "opening " << opening;
        if (opening == 1)
            first = outer;
        EXPECT_EQ(outer.topLeft(), first.topLeft()) << "opening " << opening;
        EXPECT_EQ(stored("HighScore"), std::make_pair(first.left() * TwipsPerPixel, first.top() * TwipsPerPixel))
            << "opening " << opening;
    }
}

} // namespace
