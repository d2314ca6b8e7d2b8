// A small X11 helper for the tests that drive the real program from outside:
//
//   xwin wait PID TITLE TIMEOUT_MS   print the id of a viewable top-level window of
//                                    process PID titled TITLE, once there is one;
//                                    fails at once when the process has ended
//   xwin dialog PID TIMEOUT_MS [NOT]  print the id of a viewable dialog of process PID
//                                    other than window NOT, once there is one; fails
//                                    at once, quietly, when the process has ended
//   xwin list PID                    one line per viewable top-level window of PID:
//                                    "<id> <normal|dialog|other> <w>x<h>+<x>+<y> <title>",
//                                    the geometry being the outer one, frame included
//   xwin close ID TIMEOUT_MS         ask the window to close (WM_DELETE_WINDOW), as a
//                                    window manager's close button does, and wait
//                                    until it is no longer viewable
//   xwin hidden ID TIMEOUT_MS        wait until the window is no longer viewable
//   xwin gone PID TIMEOUT_MS         wait until process PID has ended (a zombie its
//                                    parent has not reaped has ended); needs no display
//   xwin owner TIMEOUT_MS [NOT]      print the window that owns the clipboard, once
//                                    a client other than window NOT's owns it
//   xwin selections                  print "watching" once it listens, then one line
//                                    per change of the owner of CLIPBOARD or PRIMARY
//                                    (a new owner, or the owner's window or client
//                                    gone), "<selection> <what> <owner>", until
//                                    killed
//   xwin paste SELECTION TARGET FORMAT TIMEOUT_MS
//                                    write what SELECTION's owner gives for TARGET,
//                                    the items' bytes as the server passes them on
//                                    (no widening of 32-bit items to longs, as
//                                    Xlib's readers do); fails unless the answer
//                                    is in FORMAT (8, 16 or 32) and whole
//   xwin ping ID TIMEOUT_MS          wait until the window's program answers a ping
//                                    (_NET_WM_PING): it has then handled every event
//                                    it was sent before, keys typed into it included
//   xwin settle ID TIMEOUT_MS        wait until the window's program and then the
//                                    window manager have handled all that came before:
//                                    every move either asked for is then done
//
// Without a window manager top-level windows are the root's children; with one,
// each sits inside a frame that is the root's child. Their owner is read from
// _NET_WM_PID.
//
// Every wait is on X events (and the process's end): the display is looked at
// again only when something on it changed, never on a clock, so a busy machine
// slows a wait down but cannot make it miss what it waits for.
#include "tests/support/xcbclient.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::xcb::Atom;
using testsupport::xcb::Reply;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply);
}

struct Atoms {
    explicit Atoms(xcb_connection_t* c)
        : pid(Atom(c, "_NET_WM_PID"))
        , netName(Atom(c, "_NET_WM_NAME"))
        , utf8(Atom(c, "UTF8_STRING"))
        , type(Atom(c, "_NET_WM_WINDOW_TYPE"))
        , typeNormal(Atom(c, "_NET_WM_WINDOW_TYPE_NORMAL"))
        , typeDialog(Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG"))
        , protocols(Atom(c, "WM_PROTOCOLS"))
        , deleteWindow(Atom(c, "WM_DELETE_WINDOW"))
        , ping(Atom(c, "_NET_WM_PING"))
    {
    }
    xcb_atom_t pid, netName, utf8, type, typeNormal, typeDialog, protocols, deleteWindow, ping;
};

struct Window {
    xcb_window_t id;
    std::string kind;
    int width;
    int height;
    int x;
    int y;
    std::string title;
};

Reply<xcb_get_property_reply_t> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop,
                                         xcb_atom_t type)
{
    return Own(xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr));
}

std::string Title(xcb_connection_t* c, const Atoms& a, xcb_window_t w)
{
    for (auto [prop, type] : {std::pair{a.netName, a.utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME),
                                                                        xcb_atom_t(XCB_ATOM_ANY)}}) {
        auto reply = Property(c, w, prop, type);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    }
    return {};
}

std::optional<long> Pid(xcb_connection_t* c, const Atoms& a, xcb_window_t w)
{
    auto reply = Property(c, w, a.pid, XCB_ATOM_CARDINAL);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

std::string Kind(xcb_connection_t* c, const Atoms& a, xcb_window_t w)
{
    auto reply = Property(c, w, a.type, XCB_ATOM_ATOM);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return "other";
    // The first type is the one the client prefers.
    const xcb_atom_t first = *static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return first == a.typeNormal ? "normal" : first == a.typeDialog ? "dialog" : "other";
}

bool IsViewable(xcb_connection_t* c, xcb_window_t w)
{
    auto attrs = Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t w)
{
    auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

// The viewable window of pid at or below w (a frame holds its client a level or two down).
std::optional<xcb_window_t> ClientOf(xcb_connection_t* c, const Atoms& a, xcb_window_t w, long pid, int depth)
{
    if (!IsViewable(c, w))
        return std::nullopt;
    if (Pid(c, a, w) == pid)
        return w;
    if (depth == 0)
        return std::nullopt;
    for (xcb_window_t child : Children(c, w))
        if (auto found = ClientOf(c, a, child, pid, depth - 1))
            return found;
    return std::nullopt;
}

std::vector<Window> Windows(xcb_connection_t* c, const Atoms& a, xcb_window_t root, long pid)
{
    std::vector<Window> found;
    for (xcb_window_t outer : Children(c, root)) {
        const std::optional<xcb_window_t> w = ClientOf(c, a, outer, pid, 3);
        if (!w)
            continue;
        auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr));
        found.push_back({*w, Kind(c, a, *w), geometry ? geometry->width : 0, geometry ? geometry->height : 0,
                         geometry ? geometry->x : 0, geometry ? geometry->y : 0, Title(c, a, *w)});
    }
    return found;
}

// A WM_PROTOCOLS message to the window's own client.
void SendProtocol(xcb_connection_t* c, const Atoms& a, xcb_window_t w, xcb_atom_t protocol, uint32_t time,
                  uint32_t extra = 0)
{
    testsupport::xcb::SendMessage(c, w, XCB_EVENT_MASK_NO_EVENT, w, a.protocols, {protocol, time, extra, 0, 0});
}

void SendClose(xcb_connection_t* c, const Atoms& a, xcb_window_t w)
{
    SendProtocol(c, a, w, a.deleteWindow, XCB_CURRENT_TIME);
}

using Clock = std::chrono::steady_clock;

// Milliseconds until the deadline, none once it has passed.
int Left(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

// The end of process pid, as a descriptor that becomes readable when it ends
// (a zombie its parent has not reaped has ended too).
class ProcessEnd {
public:
    explicit ProcessEnd(long pid)
        : fd_(static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0)))
    {
        // No such process: it has ended, or never was.
        if (fd_ < 0 && errno != ESRCH) {
            std::fprintf(stderr, "xwin: cannot watch process %ld: %s\n", pid, std::strerror(errno));
            std::exit(2);
        }
    }
    ProcessEnd(const ProcessEnd&) = delete;
    ProcessEnd& operator=(const ProcessEnd&) = delete;
    ~ProcessEnd()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Fd() const { return fd_; }
    bool Ended() const
    {
        pollfd p{fd_, POLLIN, 0};
        return fd_ < 0 || poll(&p, 1, 0) > 0;
    }

private:
    int fd_;
};

// True once an event that is() comes, sleeping in between; false at the timeout.
template <typename Is>
bool NextEvent(xcb_connection_t* c, std::chrono::milliseconds timeout, Is is)
{
    const int fd = xcb_get_file_descriptor(c);
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool found = is(e);
            std::free(e);
            if (found)
                return true;
        }
        const int left = Left(deadline);
        if (left == 0 || xcb_connection_has_error(c))
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, left);
    }
}

enum class Outcome { Found, Ended, Deadline, Broken };

// Looks with look() now and again each time the display has changed, until it
// finds what it looks for or the deadline passes; given a process's end, also
// stops once the process has ended. look() asks first for the events of what it
// reads (the server does the requests in order), so that nothing can change
// unseen between a look and the wait.
template <typename Look>
Outcome Await(xcb_connection_t* c, Clock::time_point deadline, const ProcessEnd* end, Look look)
{
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        if (look())
            return Outcome::Found;
        if (end != nullptr && end->Ended())
            return Outcome::Ended;
        if (Left(deadline) == 0)
            return Outcome::Deadline;
        // Events that came while looking may already be what it looks for.
        bool changed = false;
        while (!changed) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                changed = true;
                std::free(e);
            }
            if (changed)
                break;
            if (xcb_connection_has_error(c))
                return Outcome::Broken;
            const int left = Left(deadline);
            if (left == 0)
                return Outcome::Deadline;
            // At the process's end the display is looked at once more: its last
            // window may have come just before.
            pollfd p[2] = {{fd, POLLIN, 0}, {end != nullptr ? end->Fd() : -1, POLLIN, 0}};
            if (poll(p, 2, left) > 0 && p[1].revents != 0)
                changed = true;
        }
    }
}

// Why a wait ended without what it waited for.
std::string Why(Outcome outcome, const char* timeoutMs)
{
    switch (outcome) {
    case Outcome::Ended:
        return "before the process ended";
    case Outcome::Broken:
        return "before the connection to the display broke";
    default:
        return std::string("within ") + timeoutMs + " ms";
    }
}

// What a process showed when a wait gave up.
std::string Shown(const std::vector<Window>& windows)
{
    if (windows.empty())
        return "it showed no window";
    std::string text = "its windows:";
    for (const Window& w : windows) {
        char id[32];
        std::snprintf(id, sizeof id, " %u ", w.id);
        text += id + w.kind + " \"" + w.title + "\"";
    }
    return text;
}

constexpr uint32_t TreeEvents
    = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

// The events that change what Windows() sees, at w and depth levels below: windows
// made, mapped, unmapped, moved into frames or destroyed, and their owner, title
// and kind set. Each client has its own event mask, so nobody else's changes.
void WatchTree(xcb_connection_t* c, xcb_window_t w, int depth)
{
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &TreeEvents);
    if (depth > 0)
        for (xcb_window_t child : Children(c, w))
            WatchTree(c, child, depth - 1);
}

// The events that make w no longer viewable: it or a frame around it unmapped,
// destroyed, or it moved elsewhere.
void WatchUp(xcb_connection_t* c, xcb_window_t w)
{
    for (;;) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || tree->parent == tree->root)
            return;
        w = tree->parent;
    }
}

// The program answers by sending the ping back to the root window, to whoever
// listens there (Qt sends it to the root's structure listeners, and the window
// manager).
bool Ping(xcb_connection_t* c, const Atoms& a, xcb_window_t root, xcb_window_t w, std::chrono::milliseconds timeout)
{
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // A window manager's pings carry server times, far beyond this one.
    constexpr uint32_t stamp = 1;
    SendProtocol(c, a, w, a.ping, stamp, w);
    return NextEvent(c, timeout, [&](const xcb_generic_event_t* e) {
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
        return (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == a.protocols
            && m->data.data32[0] == a.ping && m->data.data32[1] == stamp && m->data.data32[2] == w;
    });
}

// A window manager handles the requests it is sent in order, each client's moves
// among them, and a move of a window of the root's that it does not manage it
// carries out itself: the move of a probe window of our own comes once it has
// handled everything sent before, the rest of its framing of a window included
// (kwin maps a new frame at 0,0 and only then moves it to the window's place).
// Every manager does so: a frame-extents request, which some answer beforehand,
// is unknown to others, kwin among them. No manager: the server moves the probe
// itself, and no one else moves windows.
bool ManagerDone(xcb_connection_t* c, xcb_window_t root, std::chrono::milliseconds timeout)
{
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    // A place it is not at: a move to where a window already is changes nothing,
    // and the server tells of no change.
    const int32_t place[] = {1, 1};
    xcb_configure_window(c, probe, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(c);
    const bool answered = NextEvent(c, timeout, [&](const xcb_generic_event_t* e) {
        const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        return (e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && n->window == probe && n->x == 1 && n->y == 1;
    });
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

int Usage()
{
    std::fputs("usage: xwin wait PID TITLE TIMEOUT_MS | xwin dialog PID TIMEOUT_MS [NOT] | xwin list PID"
               " | xwin close ID TIMEOUT_MS | xwin hidden ID TIMEOUT_MS | xwin gone PID TIMEOUT_MS"
               " | xwin owner TIMEOUT_MS [NOT] | xwin selections | xwin paste SELECTION TARGET FORMAT TIMEOUT_MS"
               " | xwin ping ID TIMEOUT_MS | xwin settle ID TIMEOUT_MS\n",
               stderr);
    return 2;
}

struct Sighting {
    Outcome outcome;
    std::vector<Window> seen; // at the last look
};

// Waits until process pid shows a viewable top-level window that is(), and prints
// its id; ends early when the process has.
template <typename Is>
Sighting AwaitWindow(xcb_connection_t* c, const Atoms& a, xcb_window_t root, long pid, Clock::time_point deadline,
                     Is is)
{
    const ProcessEnd end(pid);
    Sighting s{};
    xcb_window_t found = XCB_WINDOW_NONE;
    s.outcome = Await(c, deadline, &end, [&] {
        WatchTree(c, root, 4);
        s.seen = Windows(c, a, root, pid);
        const auto it = std::find_if(s.seen.begin(), s.seen.end(), is);
        found = it != s.seen.end() ? it->id : xcb_window_t(XCB_WINDOW_NONE);
        return it != s.seen.end();
    });
    if (s.outcome == Outcome::Found)
        std::printf("%u\n", found);
    return s;
}

// The clipboard's owner changes are told by XFixes: the first look follows the
// request for them. A client's windows share the bits above the server's
// resource-id mask: an owner of the same client as other does not count (the
// server may not yet have let go of a process that has ended).
// The first event number of XFixes, once the version this needs is agreed on; null
// without it.
const xcb_query_extension_reply_t* XFixes(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    Reply<xcb_xfixes_query_version_reply_t> version(
        fixes != nullptr && fixes->present
            ? xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr)
            : nullptr);
    if (!version) {
        std::fputs("xwin: the display has no XFixes\n", stderr);
        return nullptr;
    }
    return fixes;
}

void WatchOwner(xcb_connection_t* c, xcb_window_t root, xcb_atom_t selection)
{
    xcb_xfixes_select_selection_input(c, root, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
}

int Owner(xcb_connection_t* c, xcb_window_t root, const char* timeoutMs, xcb_window_t other)
{
    const uint32_t client = ~xcb_get_setup(c)->resource_id_mask;
    if (XFixes(c) == nullptr)
        return 2;
    const xcb_atom_t clipboard = testsupport::xcb::Atom(c, "CLIPBOARD");
    WatchOwner(c, root, clipboard);
    xcb_window_t owner = XCB_WINDOW_NONE;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::strtol(timeoutMs, nullptr, 10));
    const Outcome outcome = Await(c, deadline, nullptr, [&] {
        owner = testsupport::xcb::SelectionOwner(c, clipboard);
        return owner != XCB_WINDOW_NONE && (owner & client) != (other & client);
    });
    if (outcome == Outcome::Found) {
        std::printf("%u\n", owner);
        return 0;
    }
    std::fprintf(stderr, "xwin: no new owner of the clipboard %s; its owner: %s\n", Why(outcome, timeoutMs).c_str(),
                 owner == XCB_WINDOW_NONE ? "none" : std::to_string(owner).c_str());
    return 1;
}

// A watcher for the tests' "no one took the clipboard" checks: it says so once the
// server has its request, so that nothing after that line can pass unseen, and
// each line goes out as the event comes.
int Selections(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_query_extension_reply_t* fixes = XFixes(c);
    if (fixes == nullptr)
        return 2;
    const std::pair<xcb_atom_t, const char*> watched[] = {{testsupport::xcb::Atom(c, "CLIPBOARD"), "CLIPBOARD"},
                                                          {XCB_ATOM_PRIMARY, "PRIMARY"}};
    for (const auto& [selection, name] : watched)
        WatchOwner(c, root, selection);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::puts("watching");
    std::fflush(stdout);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        if (e->response_type == fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY) {
            const auto* n = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(e);
            const char* name = "?";
            for (const auto& [selection, watchedName] : watched)
                if (selection == n->selection)
                    name = watchedName;
            const char* what = n->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ? "owner"
                : n->subtype == XCB_XFIXES_SELECTION_EVENT_SELECTION_WINDOW_DESTROY        ? "window-destroyed"
                                                                                            : "client-closed";
            std::printf("%s %s 0x%x\n", name, what, n->owner);
            std::fflush(stdout);
        }
        std::free(e);
    }
    std::fputs("xwin: the connection to the display broke\n", stderr);
    return 1;
}

int Paste(xcb_connection_t* c, xcb_window_t root, const char* selectionName, const char* targetName, int format,
          const char* timeoutMs)
{
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selection = Atom(c, selectionName);
    const xcb_atom_t target = Atom(c, targetName);
    const xcb_atom_t property = Atom(c, "XWIN_PASTE");
    xcb_convert_selection(c, w, selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    xcb_atom_t answered = XCB_ATOM_NONE;
    const bool came = NextEvent(c, std::chrono::milliseconds(std::strtol(timeoutMs, nullptr, 10)),
                                [&](const xcb_generic_event_t* e) {
                                    if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                                        return false;
                                    answered = reinterpret_cast<const xcb_selection_notify_event_t*>(e)->property;
                                    return true;
                                });
    if (!came || answered == XCB_ATOM_NONE) {
        std::fprintf(stderr, "xwin: %s gave no %s %s\n", selectionName, targetName,
                     came ? "(refused)" : (std::string("within ") + timeoutMs + " ms").c_str());
        return 1;
    }
    // Whole: a length beyond what the first read asked for comes back in
    // bytes_after.
    auto reply = Own(xcb_get_property_reply(
        c, xcb_get_property(c, 1, w, answered, XCB_ATOM_ANY, 0, std::numeric_limits<uint32_t>::max() / 4), nullptr));
    if (!reply || reply->format != format || reply->bytes_after != 0) {
        std::fprintf(stderr, "xwin: %s's %s came in format %d, not %d\n", selectionName, targetName,
                     reply ? reply->format : 0, format);
        return 1;
    }
    std::fwrite(xcb_get_property_value(reply.get()), 1, xcb_get_property_value_length(reply.get()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// No display needed: the process's end alone is waited for.
int Gone(long pid, const char* timeoutMs)
{
    const ProcessEnd end(pid);
    pollfd p{end.Fd(), POLLIN, 0};
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::strtol(timeoutMs, nullptr, 10));
    while (!end.Ended()) {
        const int left = Left(deadline);
        if (left == 0) {
            std::fprintf(stderr, "xwin: process %ld still runs after %s ms\n", pid, timeoutMs);
            return 1;
        }
        poll(&p, 1, left);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (argc < 3 && std::strcmp(argv[1], "selections") != 0))
        return Usage();
    const std::string command = argv[1];
    if (command == "gone")
        return argc == 4 ? Gone(std::strtol(argv[2], nullptr, 10), argv[3]) : Usage();

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fputs("xwin: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const Atoms atoms(c);

    int status = 0;
    if (command == "wait" && argc == 5) {
        const long pid = std::strtol(argv[2], nullptr, 10);
        const std::string title = argv[3];
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::strtol(argv[4], nullptr, 10));
        const Sighting s
            = AwaitWindow(c, atoms, root, pid, deadline, [&](const Window& w) { return w.title == title; });
        status = s.outcome == Outcome::Found ? 0 : 1;
        if (status != 0)
            std::fprintf(stderr, "xwin: no window \"%s\" of process %ld %s; %s\n", title.c_str(), pid,
                         Why(s.outcome, argv[4]).c_str(), Shown(s.seen).c_str());
    } else if (command == "dialog" && (argc == 4 || argc == 5)) {
        const long pid = std::strtol(argv[2], nullptr, 10);
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::strtol(argv[3], nullptr, 10));
        const xcb_window_t other = argc == 5 ? static_cast<xcb_window_t>(std::strtoul(argv[4], nullptr, 0)) : 0;
        const Sighting s = AwaitWindow(c, atoms, root, pid, deadline,
                                       [&](const Window& w) { return w.kind == "dialog" && w.id != other; });
        status = s.outcome == Outcome::Found ? 0 : 1;
        if (status != 0 && s.outcome != Outcome::Ended)
            std::fprintf(stderr, "xwin: no dialog of process %ld %s; %s\n", pid, Why(s.outcome, argv[3]).c_str(),
                         Shown(s.seen).c_str());
    } else if (command == "list" && argc == 3) {
        for (const Window& w : Windows(c, atoms, root, std::strtol(argv[2], nullptr, 10)))
            std::printf("%u %s %dx%d+%d+%d %s\n", w.id, w.kind.c_str(), w.width, w.height, w.x, w.y,
                        w.title.c_str());
    } else if ((command == "close" || command == "hidden") && argc == 4) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::strtol(argv[3], nullptr, 10));
        // Sent once: Qt drops a close request only while a modal box blocks the
        // window, as a close button then does nothing.
        if (command == "close")
            SendClose(c, atoms, window);
        const Outcome outcome = Await(c, deadline, nullptr, [&] {
            WatchUp(c, window);
            return !IsViewable(c, window);
        });
        status = outcome == Outcome::Found ? 0 : 1;
        if (status != 0) {
            const std::optional<long> pid = Pid(c, atoms, window);
            std::fprintf(stderr, "xwin: window %u %s %s; %s\n", window,
                         command == "close" ? "did not close" : "is still viewable", Why(outcome, argv[3]).c_str(),
                         pid ? Shown(Windows(c, atoms, root, *pid)).c_str() : "it has no owner");
        }
    } else if (command == "owner" && (argc == 3 || argc == 4)) {
        status = Owner(c, root, argv[2], argc == 4 ? static_cast<xcb_window_t>(std::strtoul(argv[3], nullptr, 0)) : 0);
    } else if (command == "paste" && argc == 6) {
        status = Paste(c, root, argv[2], argv[3], std::atoi(argv[4]), argv[5]);
    } else if (command == "selections" && argc == 2) {
        status = Selections(c, root);
    } else if (command == "settle" && argc == 4) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        const std::chrono::milliseconds timeout(std::strtol(argv[3], nullptr, 10));
        // The first answer: the events that make it move are handled; the second:
        // so is whatever it did about them later in the same turn.
        status = 1;
        if (!Ping(c, atoms, root, window, timeout) || !Ping(c, atoms, root, window, timeout))
            std::fprintf(stderr, "xwin: window %u did not answer a ping within %s ms\n", window, argv[3]);
        else if (!ManagerDone(c, root, timeout))
            std::fprintf(stderr, "xwin: the window manager did not answer within %s ms\n", argv[3]);
        else
            status = 0;
    } else if (command == "ping" && argc == 4) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        status = Ping(c, atoms, root, window, std::chrono::milliseconds(std::strtol(argv[3], nullptr, 10))) ? 0 : 1;
        if (status != 0)
            std::fprintf(stderr, "xwin: window %u did not answer a ping within %s ms\n", window, argv[3]);
    } else {
        status = Usage();
    }
    xcb_disconnect(c);
    return status;
}
