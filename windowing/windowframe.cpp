#include "windowing/windowframe.h"

#include "windowing/windowsystem.h"
#include "windowing/xcb.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <poll.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Long enough for a busy window manager, short enough that one which claims the
// request and never answers costs little.
constexpr auto FrameRequestTimeout = std::chrono::milliseconds(300);

// _NET_FRAME_EXTENTS, in device pixels.
std::optional<QMargins> FrameExtents(xcb::Ewmh& ewmh, xcb_window_t w)
{
    const std::optional<xcb_ewmh_get_extents_reply_t> e = ewmh.FrameExtents(w);
    if (!e)
        return std::nullopt;
    return QMargins(int(e->left), int(e->top), int(e->right), int(e->bottom));
}

struct Disconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Asks the window manager for the frame of a window not yet mapped and waits for
// its answer, at most FrameRequestTimeout. The property's change is read on a
// connection of our own: on Qt's, its reader thread takes every event, and the GUI
// thread sees them only from the event loop, which must not run here.
std::optional<QMargins> AskedFrameExtents(xcb::Ewmh& ewmh, xcb_window_t w)
{
    const std::unique_ptr<xcb_connection_t, Disconnect> own(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(own.get()))
        return std::nullopt;
    // Checked, so that the server has taken it before the manager can be asked,
    // and so that a window this connection cannot see ends the wait at once.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (xcb::Reply<xcb_generic_error_t> error{xcb_request_check(
            own.get(), xcb_change_window_attributes_checked(own.get(), w, XCB_CW_EVENT_MASK, &mask))})
        return std::nullopt;
    ewmh.RequestFrameExtents(w);

    const auto deadline = std::chrono::steady_clock::now() + FrameRequestTimeout;
    const xcb_atom_t atom = ewmh.atoms()._NET_FRAME_EXTENTS;
    for (;;) {
        while (const xcb::Reply<xcb_generic_event_t> event{xcb_poll_for_event(own.get())}) {
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window != w || notify->atom != atom || notify->state != XCB_PROPERTY_NEW_VALUE)
                continue;
            if (const std::optional<QMargins> m = FrameExtents(ewmh, w))
                return m;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(own.get()))
            return std::nullopt;
        pollfd readable{xcb_get_file_descriptor(own.get()), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left.count()));
    }
}

QMargins InLogicalPixels(const QMargins& m, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    const auto logical = [ratio](int v) { return int(std::lround(v / ratio)); };
    return {logical(m.left()), logical(m.top()), logical(m.right()), logical(m.bottom())};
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

// Whether the native window is mapped: a widget is visible already while its show
// event runs, before Qt maps it.
bool Mapped(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isVisible();
}

struct Frame {
    QMargins margins;
    // Taken from another window, or from Qt before the manager has framed this one.
    bool guessed = false;
};

// The frame the manager gave a shown window of ours, one of the same kind if there
// is one (managers frame dialogs and main windows alike, or nearly).
std::optional<QMargins> FrameOfAShownWindow(xcb::Ewmh& ewmh, const QWidget& window)
{
    std::optional<QMargins> anyKind;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !other->internalWinId())
            continue;
        const std::optional<QMargins> m = FrameExtents(ewmh, static_cast<xcb_window_t>(other->internalWinId()));
        if (!m)
            continue;
        if (other->windowType() == window.windowType())
            return InLogicalPixels(*m, *other);
        if (!anyKind)
            anyKind = InLogicalPixels(*m, *other);
    }
    return anyKind;
}

// The window manager's own word on the frame, asked for before the window is
// mapped where the manager answers that (most frame a window only when it is
// mapped, and Qt learns of it later still); otherwise a guess.
Frame FrameOf(QWidget& window)
{
    window.winId();
    if (!X11Connection())
        return {QtFrameMargins(window)};
    xcb::Ewmh* ewmh = X11Ewmh();
    if (!ewmh)
        return {};
    const auto w = static_cast<xcb_window_t>(window.winId());
    std::optional<QMargins> m = FrameExtents(*ewmh, w);
    if (!m && !Mapped(window) && ManagerTellsFramesBeforehand())
        m = AskedFrameExtents(*ewmh, w);
    if (m)
        return {InLogicalPixels(*m, window)};
    if (!ManagerRuns())
        return {};
    if (Mapped(window))
        return {QtFrameMargins(window), true};
    return {FrameOfAShownWindow(*ewmh, window).value_or(QMargins()), true};
}

// Places the window again, once, when the window manager first tells the frame it
// guessed wrong. The manager sets the property while it frames the window, before
// the program has drawn it, so the move lands before anything shows.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, xcb::Ewmh& ewmh, std::function<QPoint(QSize)> place, QMargins guessed,
               QPoint placed)
        : QObject(&window)
        , window_(window)
        , ewmh_(ewmh)
        , place_(std::move(place))
        , guessed_(guessed)
        , placed_(placed)
        , id_(static_cast<xcb_window_t>(window.winId()))
    {
        qApp->installNativeEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeNativeEventFilter(this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (done_ || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != id_ || notify->atom != ewmh_.atoms()._NET_FRAME_EXTENTS
            || notify->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        if (const std::optional<QMargins> m = FrameExtents(ewmh_, id_)) {
            done_ = true;
            const QMargins frame = InLogicalPixels(*m, window_);
            if (frame != guessed_) {
                const QPoint outer = place_(window_.size().grownBy(frame));
                if (outer != placed_)
                    window_.windowHandle()->setFramePosition(outer);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    xcb::Ewmh& ewmh_;
    std::function<QPoint(QSize)> place_;
    QMargins guessed_;
    QPoint placed_;
    xcb_window_t id_;
    bool done_ = false;
};

// Motif window manager hints: what the manager may do with the window and what it
// draws on its frame.
enum : uint32_t {
    MwmHintsFunctions = 1u << 0,
    MwmHintsDecorations = 1u << 1,
    MwmFuncResize = 1u << 1,
    MwmFuncMove = 1u << 2,
    MwmFuncMinimize = 1u << 3,
    MwmFuncMaximize = 1u << 4,
    MwmFuncClose = 1u << 5,
    MwmDecorBorder = 1u << 1,
    MwmDecorResizeHandle = 1u << 2,
    MwmDecorTitle = 1u << 3,
    MwmDecorMenu = 1u << 4,
    MwmDecorMinimize = 1u << 5,
    MwmDecorMaximize = 1u << 6,
};

// The frame the window manager puts around a top-level window (title bar and
// borders, in logical pixels).
QMargins WindowFrameMargins(QWidget& window)
{
    return FrameOf(window).margins;
}

// Puts the window's outer top-left corner at outer, shown or not yet shown.
void MoveOuterTo(QWidget& window, QPoint outer)
{
    if (!X11Connection()) {
        const QMargins m = WindowFrameMargins(window);
        window.setGeometry(QRect(outer + QPoint(m.left(), m.top()), window.size()));
        return;
    }
    // The window asks for its frame's top-left corner (NorthWest gravity in
    // WM_NORMAL_HINTS), which every manager honours without the frame being known
    // beforehand. Qt asks so for a window placed by its frame position, as long as
    // the widget and its native window agree on the geometry when it is shown:
    // otherwise showing it puts the client area there.
    window.winId();
    QWindow& native = *window.windowHandle();
    if (!Mapped(window)) {
        window.setGeometry(QRect(outer, window.size()));
        native.setGeometry(QRect(outer, window.size()));
    }
    native.setFramePosition(outer);
}

} // namespace

QRect OuterRect(QWidget& window)
{
    return window.geometry().marginsAdded(WindowFrameMargins(window));
}

void PlaceOuter(QWidget& window, const std::function<QPoint(QSize outerSize)>& place)
{
    const Frame frame = FrameOf(window);
    const QPoint outer = place(window.size().grownBy(frame.margins));
    MoveOuterTo(window, outer);
    if (frame.guessed && !Mapped(window))
        new FrameWatch(window, *X11Ewmh(), place, frame.margins, outer);
}

void OfferWindowFunctions(QWidget& window)
{
    xcb_connection_t* c = X11Connection();
    const Qt::WindowFlags flags = window.windowFlags();
    if (!c || flags.testFlag(Qt::FramelessWindowHint))
        return;
    // A window of one size offers neither resizing nor maximising, unless the
    // one decision on growth lets the player give it another.
    const bool fixed = window.minimumSize() == window.maximumSize() && HowFixedWindowsGrow() != WindowGrowth::ByPlayer;
    uint32_t functions = MwmFuncMove;
    uint32_t decorations = MwmDecorBorder | MwmDecorTitle;
    if (flags.testFlag(Qt::WindowCloseButtonHint))
        functions |= MwmFuncClose;
    if (flags.testFlag(Qt::WindowSystemMenuHint))
        decorations |= MwmDecorMenu;
    if (flags.testFlag(Qt::WindowMinimizeButtonHint)) {
        functions |= MwmFuncMinimize;
        decorations |= MwmDecorMinimize;
    }
    if (!fixed) {
        functions |= MwmFuncResize;
        decorations |= MwmDecorResizeHandle;
        if (flags.testFlag(Qt::WindowMaximizeButtonHint)) {
            functions |= MwmFuncMaximize;
            decorations |= MwmDecorMaximize;
        }
    }
    // Qt's own hints offer resizing to every window with a title bar; they are
    // written when the native window is made, so these replace them for good.
    const xcb_atom_t hints = xcb::Atom(c, "_MOTIF_WM_HINTS");
    xcb::SetProperty32(c, static_cast<xcb_window_t>(window.winId()), hints, hints,
                       {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0});
}

} // namespace platform
