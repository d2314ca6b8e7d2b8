#include "windowing/waylanddecoration.h"

// Only for the types: every function is looked up at run time, so a start under
// X11 neither loads the library nor needs it installed. Under Wayland Qt's
// platform plugin has loaded it already.
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <dlfcn.h>

#include <cstring>

namespace platform {

namespace {

// What a registry probe needs of libwayland-client.
struct Client {
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;

    template <typename T>
    bool Resolve(void* library, T& target, const char* name)
    {
        target = reinterpret_cast<T>(dlsym(library, name));
        return target != nullptr;
    }

    bool Resolve(void* library)
    {
        registryInterface = static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
        return registryInterface != nullptr && Resolve(library, connect, "wl_display_connect")
               && Resolve(library, disconnect, "wl_display_disconnect")
               && Resolve(library, roundtrip, "wl_display_roundtrip")
               && Resolve(library, marshalFlags, "wl_proxy_marshal_flags")
               && Resolve(library, addListener, "wl_proxy_add_listener")
               && Resolve(library, version, "wl_proxy_get_version") && Resolve(library, destroy, "wl_proxy_destroy");
    }
};

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

bool Probe()
{
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (library == nullptr)
        library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    bool offered = false;
    Client client;
    // The same compositor Qt connected to: WAYLAND_DISPLAY, or its default.
    if (wl_display* display = client.Resolve(library) ? client.connect(nullptr) : nullptr) {
        auto* proxy = reinterpret_cast<wl_proxy*>(display);
        auto* registry = client.marshalFlags(proxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                             client.version(proxy), 0, nullptr);
        static const wl_registry_listener listener{&Global, &GlobalRemove};
        if (registry != nullptr) {
            client.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)),
                               &offered);
            if (client.roundtrip(display) < 0)
                offered = false;
            client.destroy(registry);
        }
        client.disconnect(display);
    }
    dlclose(library);
    return offered;
}

} // namespace

bool CompositorDrawsTitleBars()
{
    static const bool draws = Probe();
    return draws;
}

} // namespace platform
