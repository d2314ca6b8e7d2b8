// Window places on a real X server, with and without a window manager: every
// outer rectangle below is read from the X server (the window manager's frame
// where there is one), never from what the program believes.
#include "windowing/msgbox.h"
#include "windowing/windowframe.h"
#include "windowing/xcb.h"
#include "tests/support/waits.h"
#include "tests/support/xcbclient.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMargins>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

namespace xcb = testsupport::xcb;
using winutil::Position;

constexpr int TwipsPerPixel = 15;
const QSize Screen(1280, 1024);

// The outer rectangle of a top-level window as the X server has it: the client
// area's place on the root grown by the frame the window manager says it drew
// (_NET_FRAME_EXTENTS). The manager's frame window may be larger than that: mutter's
// holds invisible borders to grab for resizing.
class XServer {
public:
    XServer()
        : c_(xcb_connect(nullptr, nullptr))
        , root_(xcb::Root(c_))
        , probe_(xcb_generate_id(c_))
        , protocols_(xcb::Atom(c_, "WM_PROTOCOLS"))
        , ping_(xcb::Atom(c_, "_NET_WM_PING"))
        , wmState_(xcb::Atom(c_, "WM_STATE"))
        , frameExtents_(xcb::Atom(c_, "_NET_FRAME_EXTENTS"))
        , allowedActions_(xcb::Atom(c_, "_NET_WM_ALLOWED_ACTIONS"))
        , ewmh_(c_)
    {
        // Answers to pings go to the root's structure listeners.
        const uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &rootMask);
        // Never mapped, so never managed: a manager passes its configure requests
        // through in turn with everyone else's.
        const uint32_t probeMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe_, root_, -100, -100, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &probeMask);
        xcb_flush(c_);
    }
    ~XServer() { xcb_disconnect(c_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    QRect Outer(QWidget& window) const
    {
        const auto w = static_cast<xcb_window_t>(window.winId());
        xcb::Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        xcb::Reply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        if (!g || !at)
            return {};
        QMargins frame;
        const std::vector<uint32_t> extents = xcb::Property32(c_, w, frameExtents_, XCB_ATOM_CARDINAL, 4);
        if (extents.size() == 4)
            frame = QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
        return QRect(at->dst_x, at->dst_y, g->width, g->height).marginsAdded(frame);
    }

    // What the window manager lets the player do with the window, once it says.
    std::vector<uint32_t> AllowedActions(QWidget& window)
    {
        const auto w = Watch(window);
        const auto read = [&] { return xcb::Property32(c_, w, allowedActions_, XCB_ATOM_ATOM, 64); };
        std::vector<uint32_t> actions = read();
        const auto told = [&](const xcb_generic_event_t& e) {
            return IsPropertyNotify(e, w, allowedActions_) && !(actions = read()).empty();
        };
        if (actions.empty() && !Await(QDeadlineTimer(testsupport::kEventDeadlineMs), told))
            ADD_FAILURE() << "waited " << testsupport::kEventDeadlineMs / 1000
                          << " s for the window manager to set _NET_WM_ALLOWED_ACTIONS";
        return actions;
    }
    xcb_atom_t Atom(const char* name) const { return xcb::Atom(c_, name); }
    bool ManagerRuns() { return ewmh_.ManagerCheckWindow().has_value(); }
    // No manager, or one that tells a window's frame before it is shown.
    bool ManagerTellsFrames()
    {
        return !ManagerRuns() || ewmh_.ManagerSupports(ewmh_.atoms()._NET_REQUEST_FRAME_EXTENTS);
    }

    // The outer rectangle once the window is shown and the window manager has done
    // framing and moving it: it manages the window (WM_STATE, and the frame told
    // where it tells frames), and then a round through the program and the manager,
    // each having handled all that came before, leaves the rectangle as it was.
    QRect Settled(QWidget& window)
    {
        EXPECT_TRUE(testsupport::Exposed(&window));
        const QDeadlineTimer deadline(testsupport::kEventDeadlineMs);
        const xcb_window_t w = Watch(window);
        QRect last = Outer(window);
        const auto failed = [&](const char* what) {
            ADD_FAILURE() << "waited " << testsupport::kEventDeadlineMs / 1000 << " s for " << what
                          << " of window 0x" << std::hex << w << std::dec << "; its outer rectangle was last "
                          << last.x() << "," << last.y() << " " << last.width() << "x" << last.height();
            return last;
        };
        if (ManagerRuns()) {
            using Told = std::pair<xcb_atom_t, const char*>;
            std::vector<Told> told{{wmState_, "the window manager to set WM_STATE"}};
            if (ewmh_.ManagerSupports(ewmh_.atoms()._NET_FRAME_EXTENTS))
                told.push_back({frameExtents_, "the window manager to set _NET_FRAME_EXTENTS"});
            for (const auto& [atom, what] : told) {
                const auto set = [&, atom = atom] {
                    xcb::Reply<xcb_get_property_reply_t> p(xcb_get_property_reply(
                        c_, xcb_get_property(c_, 0, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
                    return p && p->type != XCB_ATOM_NONE;
                };
                const auto setNow = [&, atom = atom](const xcb_generic_event_t& e) {
                    return IsPropertyNotify(e, w, atom) && set();
                };
                if (!set() && !Await(deadline, setNow))
                    return failed(what);
            }
            last = Outer(window);
        }
        for (;;) {
            // Twice: the first answer means the events that move it are handled, the
            // second that so is whatever the program did about them in the same turn.
            if (!Ping(w, deadline) || !Ping(w, deadline))
                return failed("the program to answer a ping (_NET_WM_PING)");
            if (!ManagerRoundTrip(deadline))
                return failed("the window manager to pass on a configure request");
            const QRect now = Outer(window);
            if (now == last)
                return now;
            last = now;
        }
    }

private:
    static bool IsPropertyNotify(const xcb_generic_event_t& e, xcb_window_t w, xcb_atom_t atom)
    {
        const auto& n = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        return (e.response_type & 0x7f) == XCB_PROPERTY_NOTIFY && n.window == w && n.atom == atom;
    }

    xcb_window_t Watch(QWidget& window)
    {
        const auto w = static_cast<xcb_window_t>(window.winId());
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
        return w;
    }

    // Serves the program's event loop until is() an event on this connection.
    template <typename Is>
    bool Await(const QDeadlineTimer& deadline, Is is)
    {
        QEventLoop loop;
        bool found = false;
        const auto drain = [&] {
            while (!found) {
                xcb::Reply<xcb_generic_event_t> e(xcb_poll_for_event(c_));
                if (!e)
                    break;
                found = is(*e);
            }
            if (found || xcb_connection_has_error(c_))
                loop.quit();
        };
        QSocketNotifier readable(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(&readable, &QSocketNotifier::activated, &loop, drain);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        drain();
        if (!found && !xcb_connection_has_error(c_) && !deadline.hasExpired()) {
            timeout.start(std::chrono::milliseconds(deadline.remainingTime()));
            loop.exec();
        }
        return found;
    }

    // The program answers a ping once it has handled every event before it.
    bool Ping(xcb_window_t w, const QDeadlineTimer& deadline)
    {
        const uint32_t stamp = ++stamp_;
        xcb::SendMessage(c_, w, XCB_EVENT_MASK_NO_EVENT, w, protocols_, {ping_, stamp, w, 0, 0});
        return Await(deadline, [&](const xcb_generic_event_t& e) {
            const auto& m = reinterpret_cast<const xcb_client_message_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_CLIENT_MESSAGE && m.type == protocols_ && m.data.data32[0] == ping_
                && m.data.data32[1] == stamp && m.data.data32[2] == w;
        });
    }

    // A manager handles requests in turn: once it has passed the probe's on, it has
    // handled every move asked of it before. (No manager: the server does it at once.)
    // Each a new size, so that the server has something to tell.
    bool ManagerRoundTrip(const QDeadlineTimer& deadline)
    {
        const uint16_t size = probeSize_ = probeSize_ == 1 ? 2 : 1;
        const uint32_t values[] = {size, size};
        xcb_configure_window(c_, probe_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(c_);
        return Await(deadline, [&](const xcb_generic_event_t& e) {
            const auto& n = reinterpret_cast<const xcb_configure_notify_event_t&>(e);
            return (e.response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && n.window == probe_ && n.width == size;
        });
    }

    xcb_connection_t* c_;
    xcb_window_t root_, probe_;
    xcb_atom_t protocols_, ping_, wmState_, frameExtents_, allowedActions_;
    platform::xcb::Ewmh ewmh_;
    uint32_t stamp_ = 0;
    uint16_t probeSize_ = 1;
};

// Where the window manager's frame of a window was moved once it was mapped at its
// size, seen on a connection of its own that listens to the root's children from
// before the window is shown: a window placed right is framed where it stays.
// (Compositing managers map a frame before they size and place it, and show it only
// once the client has drawn.)
class FrameMoves {
public:
    FrameMoves() : c_(xcb_connect(nullptr, nullptr))
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, xcb::Root(c_), XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~FrameMoves() { xcb_disconnect(c_); }
    FrameMoves(const FrameMoves&) = delete;
    FrameMoves& operator=(const FrameMoves&) = delete;

    // The places the frame of window (its ancestor among the root's children) went
    // to after it was first mapped at its final size, other than where it ended.
    std::vector<QPoint> After(QWidget& window)
    {
        Sync();
        const xcb_window_t frame = TopLevel(static_cast<xcb_window_t>(window.winId()));
        std::optional<QRect> at;
        std::vector<QRect> whileMapped;
        bool mapped = false;
        while (xcb::Reply<xcb_generic_event_t> e{xcb_poll_for_event(c_)}) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* n = reinterpret_cast<const xcb_create_notify_event_t*>(e.get());
                if (n->window == frame)
                    at = QRect(n->x, n->y, n->width, n->height);
            } else if (type == XCB_MAP_NOTIFY) {
                if (reinterpret_cast<const xcb_map_notify_event_t*>(e.get())->window == frame && !mapped && at) {
                    mapped = true;
                    whileMapped.push_back(*at);
                }
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e.get());
                if (n->window != frame)
                    continue;
                at = QRect(n->x, n->y, n->width, n->height);
                if (mapped)
                    whileMapped.push_back(*at);
            }
        }
        std::vector<QPoint> moves;
        if (whileMapped.empty())
            return moves;
        const QRect last = whileMapped.back();
        auto sized = std::find_if(whileMapped.begin(), whileMapped.end(),
                                  [&](const QRect& r) { return r.size() == last.size(); });
        for (; sized != whileMapped.end(); ++sized)
            if (sized->topLeft() != last.topLeft())
                moves.push_back(sized->topLeft());
        return moves;
    }

private:
    void Sync() { xcb::Reply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
    xcb_window_t TopLevel(xcb_window_t w) const
    {
        for (;;) {
            xcb::Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
            if (!tree || tree->parent == tree->root)
                return w;
            w = tree->parent;
        }
    }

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
    // Whether the place depends on the frame's size, which a manager that tells no
    // frame beforehand makes the program guess and correct after the map.
    bool needsFrameSize = true;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class MainWindowStart : public FramePlacement, public testing::WithParamInterface<StartCase> {};

TEST_P(MainWindowStart, ComesUpWithItsOuterCornerThereAndSavesTheSamePlace)
{
    const StartCase& c = GetParam();
    store("Window", c.remembered);

    QWidget window;
    MakeMainWindow(window);
    FrameMoves moves;
    platform::OfferWindowFunctions(window);
    winutil::RestoreWindowPlacement(places, window, "Window");
    window.show();
    const QRect outer = x.Settled(window);
    const QPoint expected = c.expected(outer.size());
    EXPECT_LE(std::abs(outer.left() - expected.x()), c.slack) << "at " << outer.left() << "," << outer.top();
    EXPECT_LE(std::abs(outer.top() - expected.y()), c.slack) << "at " << outer.left() << "," << outer.top();
    const std::vector<QPoint> moved = moves.After(window);
    if (!c.needsFrameSize || x.ManagerTellsFrames()) {
        EXPECT_TRUE(moved.empty()) << "the frame was mapped at " << moved.front().x() << ","
                                   << moved.front().y() << " before it went to its place";
    }

    winutil::SaveWindowPlacement(places, window, "Window");
    EXPECT_EQ(stored("Window"), std::make_pair(outer.left() * TwipsPerPixel, outer.top() * TwipsPerPixel));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowStart,
    testing::Values(
        StartCase{"RememberedPlace", {3000, 1500}, [](QSize) { return QPoint(200, 100); }, 0, false},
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

TEST_F(FramePlacement, NoWindowOffersToMaximiseOrResize)
{
    if (!x.ManagerRuns())
        GTEST_SKIP() << "no window manager on this display";
    const auto Has = [this](const std::vector<uint32_t>& actions, const char* action) {
        return std::find(actions.begin(), actions.end(), x.Atom(action)) != actions.end();
    };
    QWidget main;
    MakeMainWindow(main);
    platform::OfferWindowFunctions(main);
    winutil::RestoreWindowPlacement(places, main, "Window");
    main.show();
    x.Settled(main);
    const std::vector<uint32_t> mainActions = x.AllowedActions(main);
    EXPECT_TRUE(Has(mainActions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_TRUE(Has(mainActions, "_NET_WM_ACTION_CLOSE"));

    std::vector<uint32_t> dialogActions;
    Dialog dialog(&main);
    QTimer::singleShot(0, &dialog, [&] {
        x.Settled(dialog);
        dialogActions = x.AllowedActions(dialog);
        dialog.reject();
    });
    winutil::ShowDialog(places, &main, dialog);
    EXPECT_TRUE(Has(dialogActions, "_NET_WM_ACTION_CLOSE"));

    std::vector<uint32_t> boxActions;
    QTimer::singleShot(0, &main, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr) << "no message box";
        x.Settled(*box);
        boxActions = x.AllowedActions(*box);
        box->findChild<QPushButton*>()->click();
    });
    platform::QtMessageBoxes().MsgBox(QStringLiteral("Game over."));
    EXPECT_TRUE(Has(boxActions, "_NET_WM_ACTION_CLOSE"));

    using Offered = std::pair<const char*, const std::vector<uint32_t>*>;
    for (const auto& [window, actions] :
         {Offered{"main window", &mainActions}, Offered{"dialog", &dialogActions}, Offered{"message box", &boxActions}})
        for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            EXPECT_FALSE(Has(*actions, action)) << "the " << window << " offers " << action;
}

} // namespace
