#include "platform/windowframe.h"

#include "platform/waylanddecoration.h"
#include "platform/xcb.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Long enough for a busy window manager, short enough that one which claims the
// request and never answers costs little.
constexpr auto FrameRequestTimeout = std::chrono::milliseconds(300);

// _NET_FRAME_EXTENTS, in device pixels: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t w)
{
    const std::vector<uint32_t> v =
        xcb::Property32(c, w, xcb::ExistingAtom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4)
        return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

void RequestFrameExtents(xcb_connection_t* c, xcb_window_t w)
{
    xcb::SendToManager(c, w, xcb::Atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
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
    if (!m && !window.isVisible() && xcb::ManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS")) {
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
