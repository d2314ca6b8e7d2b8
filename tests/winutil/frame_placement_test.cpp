// Window places on a real X server, with and without a window manager: every
// outer rectangle below is read from the X server (the window manager's frame
// where there is one), never from what the program believes.
#include "platform/msgbox.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using winutil::Position;

constexpr int TwipsPerPixel = 15;
const QSize Screen(1280, 1024);

// The outer rectangle of a top-level window as the X server has it: the client
// area's place on the root grown by the frame the window manager says it drew
// (_NET_FRAME_EXTENTS). The manager's frame window may be larger than that: mutter's
// holds invisible borders to grab for resizing.
class XServer {
public:
    XServer() : c_(xcb_connect(nullptr, nullptr)), root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root) {}
    ~XServer() { xcb_disconnect(c_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    QRect Outer(QWidget& window) const
    {
        const auto w = static_cast<xcb_window_t>(window.winId());
        Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        Reply<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        if (!g || !at)
            return {};
        QMargins frame;
        const std::vector<uint32_t> extents = Atoms32(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (extents.size() == 4)
            frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        return QRect(at->dst_x, at->dst_y, g->width, g->height).marginsAdded(frame);
    }

    // The names of the atoms in an ATOM list property, such as _NET_WM_ALLOWED_ACTIONS.
    std::vector<std::string> AtomNames(QWidget& window, const char* property) const
    {
        std::vector<std::string> names;
        for (uint32_t a : Atoms32(static_cast<xcb_window_t>(window.winId()), property, XCB_ATOM_ATOM)) {
            Reply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr));
            if (name)
                names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
        }
        return names;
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
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    template <typename T>
    using Reply = std::unique_ptr<T, Free>;

    std::vector<uint32_t> Atoms32(xcb_window_t w, const char* name, xcb_atom_t type) const
    {
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr));
        if (!atom)
            return {};
        Reply<xcb_get_property_reply_t> p(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom->atom, type, 0, 1024), nullptr));
        if (!p || p->format != 32 || p->type != type)
            return {};
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
        return {v, v + p->value_len};
    }

    xcb_connection_t* c_;
    xcb_window_t root_;

public:
    // A window manager runs once its check window names itself.
    bool ManagerRuns() const
    {
        const std::vector<uint32_t> check = Atoms32(root_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        return check.size() == 1 && Atoms32(check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == check;
    }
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

// Twice the centre, so that an odd size leaves no half pixel.
QPoint TwiceCentre(const QRect& r)
{
    return r.topLeft() * 2 + QPoint(r.width(), r.height());
}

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
            EXPECT_LE((TwiceCentre(outer) - TwiceCentre(mainOuter)).manhattanLength(), 2)
                << "main window " << mainOuter.x() << "," << mainOuter.y() << " " << mainOuter.width() << "x"
                << mainOuter.height() << ", dialog " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                << outer.height();
        }
        EXPECT_EQ(outer.topLeft(), first.topLeft()) << "opening " << opening;
        EXPECT_EQ(stored("HighScore"), std::make_pair(first.left() * TwipsPerPixel, first.top() * TwipsPerPixel))
            << "opening " << opening;
    }
}

TEST_F(FramePlacement, AMessageBoxCentresFrameToFrameAtEveryOpening)
{
    QWidget main;
    MakeMainWindow(main);
    main.move(300, 200);
    main.show();
    const QRect mainOuter = x.Settled(main);
    platform::QtMessageBoxes boxes;

    for (int opening = 1; opening <= 3; ++opening) {
        QRect outer;
        QTimer::singleShot(0, &main, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr) << "opening " << opening << ": no message box";
            outer = x.Settled(*box);
            box->findChild<QPushButton*>()->click();
        });
        // The box's parent is the active window, which without a manager only Qt can say.
        QApplication::setActiveWindow(&main);
        boxes.MsgBox(QStringLiteral("Game over."), platform::MB_OK, QStringLiteral("Corvelle"));
        ASSERT_TRUE(outer.isValid()) << "opening " << opening;
        EXPECT_LE((TwiceCentre(outer) - TwiceCentre(mainOuter)).manhattanLength(), 2)
            << "opening " << opening << ": main window " << mainOuter.x() << "," << mainOuter.y() << " "
            << mainOuter.width() << "x" << mainOuter.height() << ", box " << outer.x() << "," << outer.y() << " "
            << outer.width() << "x" << outer.height();
    }
}

// What the window manager lets the player do with a window, once it manages it.
std::vector<std::string> AllowedActions(const XServer& x, QWidget& window)
{
    std::vector<std::string> actions;
    const bool told = QTest::qWaitFor([&] { return !(actions = x.AtomNames(window, "_NET_WM_ALLOWED_ACTIONS")).empty(); },
                                      10000);
    if (!told)
        ADD_FAILURE() << "the window manager never set _NET_WM_ALLOWED_ACTIONS";
    return actions;
}

bool Has(const std::vector<std::string>& actions, const char* action)
{
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

TEST_F(FramePlacement, NoWindowOffersToMaximiseOrResize)
{
    if (!x.ManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    QWidget main;
    MakeMainWindow(main);
    winutil::RestoreWindowPlacement(places, main, "Window");
    main.show();
    x.Settled(main);
    const std::vector<std::string> mainActions = AllowedActions(x, main);
    EXPECT_TRUE(Has(mainActions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_TRUE(Has(mainActions, "_NET_WM_ACTION_CLOSE"));

    std::vector<std::string> dialogActions;
    Dialog dialog(&main);
    QTimer::singleShot(0, &dialog, [&] {
        x.Settled(dialog);
        dialogActions = AllowedActions(x, dialog);
        dialog.reject();
    });
    winutil::ShowDialog(places, &main, dialog);
    EXPECT_TRUE(Has(dialogActions, "_NET_WM_ACTION_CLOSE"));

    std::vector<std::string> boxActions;
    QTimer::singleShot(0, &main, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr) << "no message box";
        x.Settled(*box);
        boxActions = AllowedActions(x, *box);
        box->findChild<QPushButton*>()->click();
    });
    platform::QtMessageBoxes().MsgBox(QStringLiteral("Game over."));
    EXPECT_TRUE(Has(boxActions, "_NET_WM_ACTION_CLOSE"));

    using Offered = std::pair<const char*, const std::vector<std::string>*>;
    for (const auto& [window, actions] :
         {Offered{"main window", &mainActions}, Offered{"dialog", &dialogActions}, Offered{"message box", &boxActions}})
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            EXPECT_FALSE(Has(*actions, action)) << "the " << window << " offers " << action;
}

} // namespace
