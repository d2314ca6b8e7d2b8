#pragma once

// The little of the X protocol the windowing layer speaks itself, on a connection
// it is given (Qt's own, or a test's X client's): plain xcb, with libxcb-ewmh for
// what the window manager publishes. No Qt.

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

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

// Replaces a 32-bit property of type with values.
void SetProperty32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
                   const std::vector<uint32_t>& values);

// What the window manager publishes (EWMH), asked on one connection.
class Ewmh {
public:
    // Interns every EWMH atom: one batch of about ninety requests and a single
    // wait, so it is made only where the manager is to be asked something.
    explicit Ewmh(xcb_connection_t* c);
    ~Ewmh();
    Ewmh(const Ewmh&) = delete;
    Ewmh& operator=(const Ewmh&) = delete;

    // False when the server failed to intern them; nothing below may be asked then.
    bool Interned() const { return interned_; }
    xcb_ewmh_connection_t& atoms() { return atoms_; }
    xcb_connection_t* connection() const { return atoms_.connection; }

    // The running window manager's check window: present only while a manager runs
    // (a dead one may leave its root property behind, but not the window naming
    // itself).
    std::optional<xcb_window_t> ManagerCheckWindow();

    // Whether a running window manager lists the atom in _NET_SUPPORTED.
    bool ManagerSupports(xcb_atom_t atom);

    // _NET_FRAME_EXTENTS of w, in device pixels; none until the manager has set it.
    std::optional<xcb_ewmh_get_extents_reply_t> FrameExtents(xcb_window_t w);

    // Asks the manager to set _NET_FRAME_EXTENTS on w before w is mapped.
    void RequestFrameExtents(xcb_window_t w);

private:
    xcb_ewmh_connection_t atoms_{};
    bool interned_ = false;
};

} // namespace platform::xcb
