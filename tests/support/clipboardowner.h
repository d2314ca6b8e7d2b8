#pragma once

// Who owns the X11 clipboard, asked of the server: Qt's own view stays "ours"
// after the game's clipboard keeper has taken the clipboard back with the game's
// own time.

#include "platform/xcb.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

namespace testsupport {

inline xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t ClipboardOwner()
{
    xcb_connection_t* c = QtConnection();
    return platform::xcb::SelectionOwner(c, platform::xcb::Atom(c, "CLIPBOARD"));
}

// Whether one of this process's windows owns the clipboard (a card picture, until
// the give-back once the command is done).
inline bool ClipboardOwnedHere()
{
    const xcb_setup_t* setup = xcb_get_setup(QtConnection());
    const xcb_window_t owner = ClipboardOwner();
    return owner != XCB_WINDOW_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

} // namespace testsupport
