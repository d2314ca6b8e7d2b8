#pragma once

// Only for the types: every function is looked up at run time in the copy Qt's
// Wayland plugin has loaded, so a start under X11 neither loads the library nor
// needs it installed.
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

namespace platform {

// What requests of our own on Qt's Wayland connection need of libwayland-client:
// an event queue of our own, a wrapper of Qt's display on it, and proxies.
struct WaylandClient {
    decltype(&wl_display_create_queue) createQueue = nullptr;
    decltype(&wl_event_queue_destroy) destroyQueue = nullptr;
    decltype(&wl_display_roundtrip_queue) roundtripQueue = nullptr;
    decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) destroyWrapper = nullptr;
    decltype(&wl_proxy_set_queue) setQueue = nullptr;
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;
};

// The calls in the copy Qt has loaded, looked up once; null where Qt has loaded
// none (no Wayland display) or one lacks a call.
const WaylandClient* LoadedWaylandClient();

// The display of Qt's own Wayland connection; null on another platform.
wl_display* QtWaylandDisplay();

} // namespace platform
