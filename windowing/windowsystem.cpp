#include "windowing/windowsystem.h"

#include "windowing/waylanddecoration.h"
#include "windowing/xcb.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <qguiapplication_platform.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace platform {

namespace {

constexpr char NoGlIntegration[] = "none";
QtMessageHandler previousHandler = nullptr;

void PassAllButNoGlIntegrationWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category != nullptr && qstrcmp(context.category, "qt.qpa.wayland") == 0
        && message.contains(QLatin1String("client buffer integration")))
        return;
    previousHandler(type, context, message);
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

// Our windows are laid out at one size, and say so. But a Wayland compositor may
// configure another all the same (weston's maximise shortcut, a tiling layout),
// and weston ends a program whose maximised window keeps another size: there a
// window takes what it is given.
WindowGrowth HowFixedWindowsGrow()
{
    return OnWayland() ? WindowGrowth::WhenCompositorInsists : WindowGrowth::Never;
}

void PaintWithoutGl()
{
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", NoGlIntegration);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", NoGlIntegration);
}

void SkipNoGlIntegrationWarning()
{
    if (previousHandler == nullptr)
        previousHandler = qInstallMessageHandler(&PassAllButNoGlIntegrationWarning);
}

xcb_connection_t* X11Connection()
{
    // Other platforms may answer the X11 interface too (offscreen does, with no
    // connection behind it).
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb::Ewmh* X11Ewmh()
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return nullptr;
    // Kept for the process: a server's atoms never change. A test that makes a
    // second application has a second connection, and asks again.
    static std::unique_ptr<xcb::Ewmh> ewmh;
    if (!ewmh || ewmh->connection() != c)
        ewmh = std::make_unique<xcb::Ewmh>(c);
    return ewmh->Interned() ? ewmh.get() : nullptr;
}

bool ManagerRuns()
{
    xcb::Ewmh* ewmh = X11Ewmh();
    return ewmh && ewmh->ManagerCheckWindow();
}

bool ManagerTellsFramesBeforehand()
{
    xcb::Ewmh* ewmh = X11Ewmh();
    return ewmh && ewmh->ManagerSupports(ewmh->atoms()._NET_REQUEST_FRAME_EXTENTS);
}

TeardownDeadline::TeardownDeadline(std::chrono::milliseconds limit)
    : limit_(limit)
{
}

int TeardownDeadline::Start(int status)
{
    // Output still buffered would be lost to _exit; the main thread flushes it
    // while it can, before the teardown that may hang.
    std::fflush(nullptr);
    watch_ = std::thread([this, status] {
        std::unique_lock<std::mutex> lock(mutex_);
        if (done_.wait_for(lock, limit_, [this] { return over_; }))
            return;
        char message[160];
        const int length = std::snprintf(message, sizeof message,
                                         "%s: the window system's teardown did not end within %lld ms; "
                                         "ended without it\n",
                                         program_invocation_short_name,
                                         static_cast<long long>(limit_.count()));
        const ssize_t written = length > 0 ? ::write(STDERR_FILENO, message, std::strlen(message)) : 0;
        static_cast<void>(written);
        ::_exit(status);
    });
    return status;
}

TeardownDeadline::~TeardownDeadline()
{
    if (!watch_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        over_ = true;
    }
    done_.notify_one();
    watch_.join();
}

} // namespace platform
