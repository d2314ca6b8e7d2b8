/*
 * Each answer starts from Qt's platform name, so the application must exist first; the compositor
 * or X11 window manager is asked only on its own platform.
 */
#include "platform/windowsystem.h"

#include "platform/waylanddecoration.h"
#include "platform/xcb.h"

#include <QGuiApplication>
#include <QString>
#include <qguiapplication_platform.h>

namespace platform {

namespace {

bool OnWayland()
{
    // A prefix match, so "wayland-egl" counts as well as "wayland".
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

} // namespace

bool WindowsHavePlaces()
{
    return !OnWayland();
}

bool ProgramDrawsTitleBars()
{
    // Off Wayland the && stops here and the compositor is never asked.
    return OnWayland() && !CompositorDrawsTitleBars();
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

bool ManagerRuns()
{
    xcb_connection_t* c = X11Connection();
    // Off X11 the connection is null, which gives false without a query.
    return c && xcb::ManagerCheckWindow(c);
}

bool ManagerTellsFramesBeforehand()
{
    xcb_connection_t* c = X11Connection();
    return c && xcb::ManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS");
}

} // namespace platform
