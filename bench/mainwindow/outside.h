#pragma once

// Watching whole programs from outside on the current X display: their windows,
// their memory, their end. Shared by the start-up and idle benchmarks.

#include "bench/mainwindow/processmeasure.h"

#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace benchoutside {

using Clock = std::chrono::steady_clock;

class Display {
public:
    Display()
        : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Substructure events on the root report the mapping of its direct children, which is what
        // top-level windows are when no window manager reparents them.
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        pid_ = Atom("_NET_WM_PID");
        netName_ = Atom("_NET_WM_NAME");
        utf8_ = Atom("UTF8_STRING");
        protocols_ = Atom("WM_PROTOCOLS");
        delete_ = Atom("WM_DELETE_WINDOW");
        clientList_ = Atom("_NET_CLIENT_LIST");
        changeState_ = Atom("WM_CHANGE_STATE");
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return xcb_connection_has_error(c_) == 0; }

    // Drops what earlier runs left in the queue.
    void Drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            std::free(e);
    }

    // The window that process pid maps with this title, or nothing by the deadline.
    std::optional<xcb_window_t> WaitForMap(pid_t pid, const std::string& title, Clock::time_point deadline)
    {
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                std::optional<xcb_window_t> mapped;
                std::optional<xcb_window_t> reparented;
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
                    mapped = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                else if ((e->response_type & 0x7f) == XCB_REPARENT_NOTIFY)
                    reparented = reinterpret_cast<xcb_reparent_notify_event_t*>(e)->window;
                std::free(e);
                if (mapped && Pid(*mapped) == pid && Title(*mapped) == title)
                    return mapped;
                // Under a window manager the window is mapped inside its frame,
                // where the root hears nothing of it: it is watched itself from
                // its reparenting on, and taken at once if already mapped.
                if (reparented && Pid(*reparented) == pid && Title(*reparented) == title) {
                    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(c_, *reparented, XCB_CW_EVENT_MASK, &mask);
                    auto* attributes = xcb_get_window_attributes_reply(
                        c_, xcb_get_window_attributes(c_, *reparented), nullptr);
                    const bool shown = attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
                    std::free(attributes);
                    if (shown)
                        return reparented;
                }
            }
            if (xcb_connection_has_error(c_))
                return std::nullopt;
            poll(&fd, 1, 5);
        }
        return std::nullopt;
    }

    // A block of pixels at the middle of the window, as the server holds them;
    // empty when it cannot be read.
    std::string MiddlePixels(xcb_window_t w)
    {
        auto* geometry = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (geometry == nullptr)
            return {};
        const int16_t x = static_cast<int16_t>(geometry->width / 2 - 4);
        const int16_t y = static_cast<int16_t>(geometry->height / 2 - 4);
        std::free(geometry);
        auto* image = xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, x, y, 8, 8, ~0u), nullptr);
        if (image == nullptr)
            return {};
        std::string pixels(reinterpret_cast<const char*>(xcb_get_image_data(image)), xcb_get_image_data_length(image));
        std::free(image);
        return pixels;
    }

    // When the window's first frame reached the server: the first change of its
    // middle pixels from what they were at the map (the server shows what lay
    // beneath until the program paints), polled every quarter millisecond;
    // nothing by the deadline.
    std::optional<Clock::time_point> WaitForFirstPaint(xcb_window_t w, Clock::time_point deadline)
    {
        const std::string before = MiddlePixels(w);
        if (before.empty())
            return std::nullopt;
        while (Clock::now() < deadline) {
            const std::string now = MiddlePixels(w);
            if (now.empty())
                return std::nullopt;
            if (now != before)
                return Clock::now();
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        }
        return std::nullopt;
    }

    // Under a window manager, which reparents the window before it maps: the
    // client window of process pid with this title in its list, by the deadline.
    std::optional<xcb_window_t> WaitForClient(pid_t pid, const std::string& title, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            // The length counts 32-bit units, so at most 1024 windows are read. A missing list
            // leaves clients empty and the loop tries again.
            auto* reply = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, root_, clientList_, XCB_ATOM_WINDOW, 0, 1024), nullptr);
            std::vector<xcb_window_t> clients;
            if (reply != nullptr) {
                const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
                clients.assign(w, w + xcb_get_property_value_length(reply) / sizeof(xcb_window_t));
            }
            std::free(reply);
            for (xcb_window_t w : clients)
                if (Pid(w) == pid && Title(w) == title)
                    return w;
            Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    // Asks the window manager to minimise the window, as its title-bar button does.
    void Minimize(xcb_window_t w)
    {
        Send(w, changeState_, 3 /* IconicState */, 0, root_,
             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }

    void Close(xcb_window_t w) { Send(w, protocols_, delete_, XCB_CURRENT_TIME, w, XCB_EVENT_MASK_NO_EVENT); }

private:
    // With an empty mask the server hands the event to the client that created the window, as
    // Close needs; with the substructure masks on the root it reaches the window manager. The
    // flush is needed because callers next wait on the process, not on this connection.
    void Send(xcb_window_t w, xcb_atom_t type, uint32_t data0, uint32_t data1, xcb_window_t to, uint32_t mask)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = type;
        event.data.data32[0] = data0;
        event.data.data32[1] = data1;
        xcb_send_event(c_, 0, to, mask, reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
    }

    xcb_atom_t Atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // Reads up to 256 units, that is 1024 bytes. A missing property, another type or a window
    // already destroyed gives an empty string.
    std::string Property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
    {
        auto* reply = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, prop, type, 0, 256), nullptr);
        std::string value;
        if (reply != nullptr)
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    std::optional<pid_t> Pid(xcb_window_t w)
    {
        const std::string value = Property(w, pid_, XCB_ATOM_CARDINAL);
        if (value.size() < sizeof(uint32_t))
            return std::nullopt;
        uint32_t pid = 0;
        std::memcpy(&pid, value.data(), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    // Falls back to the older WM_NAME when the UTF-8 name is missing or empty.
    std::string Title(xcb_window_t w)
    {
        std::string title = Property(w, netName_, utf8_);
        return title.empty() ? Property(w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY) : title;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t pid_ = 0, netName_ = 0, utf8_ = 0, protocols_ = 0, delete_ = 0, clientList_ = 0, changeState_ = 0;
};

using bench::PeakKiB;

// Polls every 5 ms. True means the child has been reaped, so its pid must not be signalled or
// waited for again; false leaves both to the caller.
inline bool Exited(pid_t pid, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

using bench::Median;

} // namespace benchoutside
