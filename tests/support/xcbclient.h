#pragma once

// What the tests' own X clients say to the server beyond the program's helper:
// selections owned and answered, client messages, 32-bit properties read back.
// Plain xcb, so the small X clients started from scripts take it too.

#include "windowing/xcb.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace testsupport::xcb {

using platform::xcb::Atom;
using platform::xcb::Reply;

inline xcb_window_t Root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

inline xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection)
{
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

// A 32-bit property of type, at most max items; empty when it is missing or of
// another type or format.
inline std::vector<uint32_t> Property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                                        uint32_t max)
{
    if (property == XCB_ATOM_NONE)
        return {};
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, max), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + reply->value_len};
}

// The property a selection request is to be answered in: the one it names, or
// for an old client that names none, the target.
inline xcb_atom_t RequestProperty(const xcb_selection_request_event_t& request)
{
    return request.property == XCB_ATOM_NONE ? request.target : request.property;
}

// The requestor is told the request is done: the answer is in property, or it
// was refused (XCB_ATOM_NONE).
inline void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(c);
}

// A 32-bit client message about window w, sent to window to for the clients that
// select mask there (none: to its own client).
inline void SendMessage(xcb_connection_t* c, xcb_window_t to, uint32_t mask, xcb_window_t w, xcb_atom_t type,
                        const uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = type;
    std::copy(std::begin(data), std::end(data), event.data.data32);
    xcb_send_event(c, 0, to, mask, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace testsupport::xcb
