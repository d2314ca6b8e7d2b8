#include "windowing/xcb.h"

#include <algorithm>

namespace platform::xcb {

namespace {

xcb_atom_t Intern(xcb_connection_t* c, std::string_view name, bool onlyIfExists)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, onlyIfExists ? 1 : 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name)
{
    return Intern(c, name, false);
}

xcb_atom_t ExistingAtom(xcb_connection_t* c, std::string_view name)
{
    return Intern(c, name, true);
}

xcb_window_t Root(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_window_t SelectionOwner(xcb_connection_t* c, xcb_atom_t selection)
{
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

std::vector<uint32_t> Property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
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

void SetProperty32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                   const std::vector<uint32_t>& values)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 32, static_cast<uint32_t>(values.size()),
                        values.data());
    xcb_flush(c);
}

std::optional<xcb_window_t> WindowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    const std::vector<uint32_t> values = Property32(c, w, property, XCB_ATOM_WINDOW, 1);
    if (values.size() != 1)
        return std::nullopt;
    return values.front();
}

std::optional<xcb_window_t> ManagerCheckWindow(xcb_connection_t* c)
{
    const xcb_atom_t check = ExistingAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto wm = WindowProperty(c, Root(c), check);
    if (!wm || WindowProperty(c, *wm, check) != wm)
        return std::nullopt;
    return wm;
}

bool ManagerSupports(xcb_connection_t* c, std::string_view atom)
{
    const xcb_atom_t wanted = ExistingAtom(c, atom);
    if (wanted == XCB_ATOM_NONE || !ManagerCheckWindow(c))
        return false;
    const std::vector<uint32_t> supported =
        Property32(c, Root(c), ExistingAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

xcb_atom_t RequestProperty(const xcb_selection_request_event_t& request)
{
    return request.property == XCB_ATOM_NONE ? request.target : request.property;
}

void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property)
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

void SendMessage(xcb_connection_t* c, xcb_window_t to, uint32_t mask, xcb_window_t w, xcb_atom_t type,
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

void SendToManager(xcb_connection_t* c, xcb_window_t w, xcb_atom_t type, const uint32_t (&data)[5])
{
    SendMessage(c, Root(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, w, type, data);
}

} // namespace platform::xcb
