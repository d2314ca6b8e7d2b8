/*
 * Asks the X server, and through window properties the window manager, what they know. Each
 * question blocks until its reply arrives, and a failed one turns into an empty result, false or
 * XCB_ATOM_NONE. Writes only flush and wait for nothing. Questions to the manager use the atoms
 * the constructor interned.
 */
#include "windowing/xcb.h"

#include <algorithm>

namespace platform::xcb {

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void SetProperty32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                   const std::vector<uint32_t>& values)
{
    // A failed Atom call yields XCB_ATOM_NONE, which the server would reject as a property or
    // type.
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 32, static_cast<uint32_t>(values.size()),
                        values.data());
    xcb_flush(c);
}

Ewmh::Ewmh(xcb_connection_t* c)
{
    atoms_.connection = c;
    // The replies call frees the cookies, and what init allocated when it fails.
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c, &atoms_);
    interned_ = cookies && xcb_ewmh_init_atoms_replies(&atoms_, cookies, nullptr);
}

Ewmh::~Ewmh()
{
    if (interned_)
        xcb_ewmh_connection_wipe(&atoms_);
}

std::optional<xcb_window_t> Ewmh::ManagerCheckWindow()
{
    xcb_window_t wm = XCB_WINDOW_NONE;
    xcb_window_t named = XCB_WINDOW_NONE;
    // The order matters: the first reply fills wm from the root, and the second asks that very
    // window. If the root names window 7, window 7 must name 7 too; if it is gone, the result is
    // empty.
    if (!xcb_ewmh_get_supporting_wm_check_reply(
            &atoms_, xcb_ewmh_get_supporting_wm_check(&atoms_, atoms_.screens[0]->root), &wm, nullptr)
        || !xcb_ewmh_get_supporting_wm_check_reply(&atoms_, xcb_ewmh_get_supporting_wm_check(&atoms_, wm), &named,
                                                   nullptr)
        || named != wm)
        return std::nullopt;
    return wm;
}

bool Ewmh::ManagerSupports(xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE || !ManagerCheckWindow())
        return false;
    xcb_ewmh_get_atoms_reply_t supported;
    if (!xcb_ewmh_get_supported_reply(&atoms_, xcb_ewmh_get_supported(&atoms_, 0), &supported, nullptr))
        return false;
    xcb_atom_t* const end = supported.atoms + supported.atoms_len;
    const bool listed = std::find(supported.atoms, end, atom) != end;
    // The atom list lies in the reply freed here, so the search has to finish first.
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return listed;
}

std::optional<xcb_ewmh_get_extents_reply_t> Ewmh::FrameExtents(xcb_window_t w)
{
    xcb_ewmh_get_extents_reply_t extents;
    if (!xcb_ewmh_get_frame_extents_reply(&atoms_, xcb_ewmh_get_frame_extents(&atoms_, w), &extents, nullptr))
        return std::nullopt;
    return extents;
}

void Ewmh::RequestFrameExtents(xcb_window_t w)
{
    // Nothing is returned here: the manager answers by setting the property, which FrameExtents
    // then reads.
    xcb_ewmh_request_frame_extents(&atoms_, 0, w);
    xcb_flush(atoms_.connection);
}

} // namespace platform::xcb
