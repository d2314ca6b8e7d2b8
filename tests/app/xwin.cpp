// A small X11 helper for the tests that drive the real program from outside:
//
//   xwin wait PID TITLE TIMEOUT_MS   print the id of a viewable top-level window of
//                                    process PID titled TITLE, once there is one
//   xwin dialog PID TIMEOUT_MS [NOT]  print the id of a viewable dialog of process PID
//                                    other than window NOT, once there is one; fails
//                                    at once, quietly, when the process has ended
//   xwin list PID                    one line per viewable top-level window of PID:
//                                    "<id> <normal|dialog|other> <w>x<h>+<x>+<y> <title>",
//                                    the geometry being the outer one, frame included
//   xwin close ID TIMEOUT_MS         ask the window to close (WM_DELETE_WINDOW), as a
//                                    window manager's close button does, and wait
//                                    until it is no longer viewable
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
#include "platform/xcb.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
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
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = a.protocols;
    event.data.data32[0] = protocol;
    event.data.data32[1] = time;
    event.data.data32[2] = extra;
    xcb_send_event(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void SendClose(xcb_connection_t* c, const Atoms& a, xcb_window_t w)
{
    SendProtocol(c, a, w, a.deleteWindow, XCB_CURRENT_TIME);
}

// True once an event that is() comes, sleeping in between; false at the timeout.
template <typename Is>
bool NextEvent(xcb_connection_t* c, std::chrono::milliseconds timeout, Is is)
{
    const int fd = xcb_get_file_descriptor(c);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool found = is(e);
            std::free(e);
            if (found)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left.count()));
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

// The window manager answers a frame-extents request for a window of our own once
// it has handled everything it was sent before, every client's moves included. No
// manager: no one else moves windows.
bool ManagerDone(xcb_connection_t* c, xcb_window_t root, std::chrono::milliseconds timeout)
{
    namespace x = platform::xcb;
    if (!x::ManagerCheckWindow(c) || !x::ManagerSupports(c, "_NET_REQUEST_FRAME_EXTENTS"))
        return true;
    const xcb_window_t probe = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t extents = x::Atom(c, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = probe;
    event.type = x::Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    const bool answered = NextEvent(c, timeout, [&](const xcb_generic_event_t* e) {
        const auto* n = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && n->window == probe && n->atom == extents;
    });
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

// Whether process PID has ended: gone, or a zombie its parent has not reaped yet.
bool Ended(long pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr)
        return true;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    // "pid (comm) S ...": the state follows the last parenthesis.
    const char* close = read ? std::strrchr(line, ')') : nullptr;
    return close == nullptr || close[1] == '\0' || close[2] == 'Z' || close[2] == 'X';
}

int Usage()
{
    std::fputs("usage: xwin wait PID TITLE TIMEOUT_MS | xwin dialog PID TIMEOUT_MS [NOT] | xwin list PID"
               " | xwin close ID TIMEOUT_MS"
               " | xwin ping ID TIMEOUT_MS | xwin settle ID TIMEOUT_MS\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];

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
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(std::strtol(argv[4], nullptr, 10));
        status = 1;
        while (status != 0 && std::chrono::steady_clock::now() < deadline) {
            for (const Window& w : Windows(c, atoms, root, pid))
                if (w.title == title) {
                    std::printf("%u\n", w.id);
                    status = 0;
                    break;
                }
            if (status != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (status != 0)
            std::fprintf(stderr, "xwin: no window \"%s\" of process %ld\n", title.c_str(), pid);
    } else if (command == "dialog" && (argc == 4 || argc == 5)) {
        const long pid = std::strtol(argv[2], nullptr, 10);
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(std::strtol(argv[3], nullptr, 10));
        const xcb_window_t other = argc == 5 ? static_cast<xcb_window_t>(std::strtoul(argv[4], nullptr, 0)) : 0;
        status = 1;
        bool ended = false;
        while (status != 0 && !ended && std::chrono::steady_clock::now() < deadline) {
            for (const Window& w : Windows(c, atoms, root, pid))
                if (w.kind == "dialog" && w.id != other) {
                    std::printf("%u\n", w.id);
                    status = 0;
                    break;
                }
            ended = status != 0 && Ended(pid);
            if (status != 0 && !ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (status != 0 && !ended)
            std::fprintf(stderr, "xwin: no dialog of process %ld\n", pid);
    } else if (command == "list" && argc == 3) {
        for (const Window& w : Windows(c, atoms, root, std::strtol(argv[2], nullptr, 10)))
            std::printf("%u %s %dx%d+%d+%d %s\n", w.id, w.kind.c_str(), w.width, w.height, w.x, w.y,
                        w.title.c_str());
    } else if (command == "close" && argc == 4) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0));
        const auto deadline = std::chrono::steady_clock::now()
            + std::chrono::milliseconds(std::strtol(argv[3], nullptr, 10));
        status = 1;
        while (status != 0 && std::chrono::steady_clock::now() < deadline) {
            // Qt now and then drops a close request that comes within moments of
            // the window being mapped; a player would click again, and so do we.
            SendClose(c, atoms, window);
            const auto retry = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (status != 0 && std::chrono::steady_clock::now() < std::min(retry, deadline)) {
                if (!IsViewable(c, window))
                    status = 0;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (status != 0)
            std::fprintf(stderr, "xwin: window %u did not close\n", window);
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
