#pragma once

// The little of the X protocol the platform layer speaks itself, on a connection
// it is given: Qt's own, or a small X client's of the tests. Plain xcb, no Qt.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::xcb {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The atom of that name, made if need be; XCB_ATOM_NONE only if the server failed.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name);
// The atom only if some client has made it already (a property of that name can
// then not exist yet).
xcb_atom_t ExistingAtom(xcb_connection_t* c, std::string_view name);

xcb_window_t Root(xcb_connection_t* c);

xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection);

// A 32-bit property of type, at most max items; empty when it is missing or of
// another type or format.
std::vector<uint32_t> Property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                 uint32_t max);

// Replaces a 32-bit property of type with values.
void SetProperty32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                   const std::vector<uint32_t>& values);

// A property holding exactly one window.
std::optional<xcb_window_t> WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property);

// The running window manager's check window: present only while a manager runs
// (a dead one may leave its root property behind, but not the window naming itself).
std::optional<xcb_window_t> ManagerCheckWindow(xcb_connection_t* c);

// Whether the running window manager lists the atom in _NET_SUPPORTED.
bool ManagerSupports(xcb_connection_t* c, std::string_view atom);

// The property a selection request is to be answered in: the one it names, or
// for an old client that names none, the target.
xcb_atom_t RequestProperty(const xcb_selection_request_event_t& request);

// The requestor is told the request is done: the answer is in property, or it
// was refused (XCB_ATOM_NONE).
void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property);

// A 32-bit client message about window w, sent to window to for the clients that
// select mask there (none: to its own client).
void SendMessage(xcb_connection_t* c, xcb_window_t to, uint32_t mask, xcb_window_t w, xcb_atom_t type,
                 const uint32_t (&data)[5]);

// A 32-bit client message about window w, sent to the root where the window
// manager listens for requests.
void SendToManager(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, const uint32_t (&data)[5]);

} // namespace platform::xcb
