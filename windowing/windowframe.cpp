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

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Long enough for a busy window manager, short enough that one which claims the
// request and never answers costs little.
constexpr auto FrameRequestTimeout = std::chrono::milliseconds(300);

const char* const FrameExtentsAtom = "_NET_FRAME_EXTENTS";

// _NET_FRAME_EXTENTS, in device pixels: left, right, top, bottom.
std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t w)
{
    const std::vector<uint32_t> v =
        xcb::Property32(c, w, xcb::ExistingAtom(c, FrameExtentsAtom), XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4)
        return std::nullopt;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

QMargins Logical(const QMargins& m, const QWidget& window)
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
    bool known = true;
};

// The frame the manager gave a shown window of ours, one of the same kind if there
// is one (managers frame dialogs and main windows alike, or nearly).
std::optional<QMargins> FrameOfAShownWindow(xcb_connection_t* c, const QWidget& window)
{
    std::optional<QMargins> anyKind;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !other->internalWinId())
            continue;
        const std::optional<QMargins> m = FrameExtents(c, static_cast<xcb_window_t>(other->internalWinId()));
        if (!m)
            continue;
        if (other->windowType() == window.windowType())
            return Logical(*m, *other);
        if (!anyKind)
            anyKind = Logical(*m, *other);
    }
    return anyKind;
}

// The window manager's own word on the frame, asked for before the window is
// mapped where the manager answers that (most frame a window only when it is
// mapped, and Qt learns of it later still); otherwise a guess.
Frame FrameOf(QWidget& window)
{
    window.winId();
    xcb_connection_t* c = X11Connection();
    if (!c)
        return {QtFrameMargins(window), true};
    const auto w = static_cast<xcb_window_t>(window.winId());
    std::optional<QMargins> m = FrameExtents(c, w);
    if (!m && !Mapped(window) && ManagerTellsFramesBeforehand()) {
        xcb::SendToManager(c, w, xcb::Atom(c, "_NET_REQUEST_FRAME_EXTENTS"), {});
        const auto deadline = std::chrono::steady_clock::now() + FrameRequestTimeout;
        while (!(m = FrameExtents(c, w)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (m)
        return {Logical(*m, window), true};
    if (!ManagerRuns())
        return {QMargins(), true};
    if (Mapped(window))
        return {QtFrameMargins(window), false};
    return {FrameOfAShownWindow(c, window).value_or(QMargins()), false};
}

// Places the window again, once, when the window manager first tells the frame it
// guessed wrong. The manager sets the property while it frames the window, before
// the program has drawn it, so the move lands before anything shows.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, std::function<QPoint(QSize)> place, QMargins guessed, QPoint placed)
        : QObject(&window)
        , window_(window)
        , place_(std::move(place))
        , guessed_(guessed)
        , placed_(placed)
        , id_(static_cast<xcb_window_t>(window.winId()))
        , atom_(xcb::Atom(X11Connection(), FrameExtentsAtom))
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
        if (notify->window != id_ || notify->atom != atom_ || notify->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        if (const std::optional<QMargins> m = FrameExtents(X11Connection(), id_)) {
            done_ = true;
            const QMargins frame = Logical(*m, window_);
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
    std::function<QPoint(QSize)> place_;
    QMargins guessed_;
    QPoint placed_;
    xcb_window_t id_;
    xcb_atom_t atom_;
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

} // namespace

QMargins WindowFrameMargins(QWidget& window)
{
    return FrameOf(window).margins;
}

QRect OuterRect(QWidget& window)
{
    return window.geometry().marginsAdded(WindowFrameMargins(window));
}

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

void PlaceOuter(QWidget& window, const std::function<QPoint(QSize outerSize)>& place)
{
    const Frame frame = FrameOf(window);
    const QPoint outer = place(window.size().grownBy(frame.margins));
    MoveOuterTo(window, outer);
    if (!frame.known && !Mapped(window))
        new FrameWatch(window, place, frame.margins, outer);
}

void OfferWindowFunctions(QWidget& window)
{
    xcb_connection_t* c = X11Connection();
    const Qt::WindowFlags flags = window.windowFlags();
    if (!c || flags.testFlag(Qt::FramelessWindowHint))
        return;
    const bool fixed = window.minimumSize() == window.maximumSize();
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
