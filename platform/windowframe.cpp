#include "platform/windowframe.h"

#include "platform/waylanddecoration.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

namespace platform {

namespace {

// Long enough for a busy window manager, short enough that one which claims the
// request and never answers costs little.
constexpr auto FrameRequestTimeout = std::chrono::milliseconds(300);

template <typename T>
std::unique_ptr<T, decltype(&std::free)> Own(T* reply)
{
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

std::optional<xcb_window_t> WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop)
{
    auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || reply->value_len != 1)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager is running (its check window names itself) and says it answers
// frame-extent requests. A dead one may leave its root properties behind.
bool ManagerAnswersFrameRequests(xcb_connection_t* c)
{
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (check == XCB_ATOM_NONE || request == XCB_ATOM_NONE)
        return false;
    const auto wm = WindowProperty(c, Root(c), check);
    if (!wm || WindowProperty(c, *wm, check) != wm)
        return false;
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    for (uint32_t i = 0; i < reply->value_len; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

// _NET_FRAME_EXTENTS, in device pixels: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    auto reply = Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

void RequestFrameExtents(xcb_connection_t* c, xcb_window_t w)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

// What Qt itself knows: nothing for an X11 window before the window manager has
// framed it.
QMargins QtFrameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window manager's own word on the frame, asking for it before the window is
// mapped (most managers frame a window only then, and Qt learns of it later still).
std::optional<QMargins> X11FrameMargins(QWidget& window)
{
    // Other platforms may answer the X11 interface too (offscreen does, with no
    // connection behind it).
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window.winId());
    std::optional<QMargins> m = FrameExtents(c, w);
    if (!m && !window.isVisible() && ManagerAnswersFrameRequests(c)) {
        RequestFrameExtents(c, w);
        const auto deadline = std::chrono::steady_clock::now() + FrameRequestTimeout;
        while (!(m = FrameExtents(c, w)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!m)
        return std::nullopt;
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](int v) { return int(std::lround(v / ratio)); };
    return QMargins(logical(m->left()), logical(m->top()), logical(m->right()), logical(m->bottom()));
}

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace

bool WindowsHavePlaces()
{
    return !OnWayland();
}

bool ProgramDrawsTitleBars()
{
    return OnWayland() && !CompositorDrawsTitleBars();
}

QMargins WindowFrameMargins(QWidget& window)
{
    window.winId();
    return X11FrameMargins(window).value_or(QtFrameMargins(window));
}

QRect OuterRect(QWidget& window)
{
    return window.geometry().marginsAdded(WindowFrameMargins(window));
}

void MoveOuterTo(QWidget& window, QPoint outer)
{
    // The client area is placed inside the frame to come. A window created before
    // its first move asks the window manager to keep its client area where it is
    // put (static gravity), with or without a frame, so this holds before and after
    // the window is first shown.
    const QMargins m = WindowFrameMargins(window);
    window.setGeometry(QRect(outer + QPoint(m.left(), m.top()), window.size()));
}

} // namespace platform
