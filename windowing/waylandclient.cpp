/*
 * Reaches the Wayland connection Qt already has, without linking to the client library.
 * LoadedWaylandClient looks the library's functions up by name in the copy present in the process,
 * and QtWaylandDisplay asks Qt for the display to use them on. Either can give null, which callers
 * must test.
 */
#include "windowing/waylandclient.h"

#include <QByteArray>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>

#include <type_traits>

namespace platform {

const WaylandClient* LoadedWaylandClient()
{
    // Filled on the first call and kept, failure included: if the library is not loaded by then,
    // later calls return null too.
    static const WaylandClient client = [] {
        WaylandClient c;
        // Kept for the run: it is Qt's own copy, loaded as long as Qt is.
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (library == nullptr)
            return c;
        bool all = true;
        // The cast takes its type from the field, so each field's declaration must match the
        // symbol's real signature.
        auto look = [&](auto& target, const char* name) {
            target = reinterpret_cast<std::remove_reference_t<decltype(target)>>(dlsym(library, name));
            all = all && target != nullptr;
        };
        look(c.createQueue, "wl_display_create_queue");
        look(c.destroyQueue, "wl_event_queue_destroy");
        look(c.roundtripQueue, "wl_display_roundtrip_queue");
        look(c.createWrapper, "wl_proxy_create_wrapper");
        look(c.destroyWrapper, "wl_proxy_wrapper_destroy");
        look(c.setQueue, "wl_proxy_set_queue");
        look(c.marshalFlags, "wl_proxy_marshal_flags");
        look(c.addListener, "wl_proxy_add_listener");
        look(c.version, "wl_proxy_get_version");
        look(c.destroy, "wl_proxy_destroy");
        look(c.registryInterface, "wl_registry_interface");
        // All or nothing: one missing symbol empties the table, so testing registryInterface alone
        // below vouches for every entry.
        return all ? c : WaylandClient{};
    }();
    return client.registryInterface != nullptr ? &client : nullptr;
}

wl_display* QtWaylandDisplay()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr
        ? static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")))
        : nullptr;
}

} // namespace platform
