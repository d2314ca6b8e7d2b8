#pragma once

// Who owns the X11 clipboard and primary selection, asked of the server rather
// than of Qt's view.

#include "tests/support/xcbclient.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

namespace testsupport {

inline xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t SelectionOwner(const char* selection)
{
    xcb_connection_t* c = QtConnection();
    return xcb::SelectionOwner(c, xcb::Atom(c, selection));
}

inline xcb_window_t ClipboardOwner()
{
    return SelectionOwner("CLIPBOARD");
}

inline bool OwnedHere(xcb_window_t owner)
{
    const xcb_setup_t* setup = xcb_get_setup(QtConnection());
    return owner != XCB_WINDOW_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

// Whether one of this process's windows owns the clipboard.
inline bool ClipboardOwnedHere()
{
    return OwnedHere(ClipboardOwner());
}

inline bool SelectionOwnedHere()
{
    return OwnedHere(SelectionOwner("PRIMARY"));
}

} // namespace testsupport
