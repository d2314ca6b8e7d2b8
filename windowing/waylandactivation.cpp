#include "windowing/waylandactivation.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

// Types, request numbers and interface tables only: the calls are looked up at
// run time in the copy of libwayland-client Qt's Wayland plugin has loaded, so a
// start under X11 never loads it.
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>
#include <xdg-activation-v1-client-protocol.h>

#include <dlfcn.h>

#include <cstring>
#include <type_traits>

// What the generated interface tables name for xdg-activation's seat and surface
// arguments. The library tells interfaces apart by name, and reads neither
// table's requests or events for an argument, so a name is all they need.
extern "C" {
extern const wl_interface corvelle_wl_seat_interface;
extern const wl_interface corvelle_wl_surface_interface;
const wl_interface corvelle_wl_seat_interface{"wl_seat", 1, 0, nullptr, 0, nullptr};
const wl_interface corvelle_wl_surface_interface{"wl_surface", 1, 0, nullptr, 0, nullptr};
}

namespace platform {

namespace {

struct Calls {
    decltype(&wl_display_create_queue) createQueue = nullptr;
    decltype(&wl_event_queue_destroy) destroyQueue = nullptr;
    decltype(&wl_display_roundtrip_queue) roundtripQueue = nullptr;
    decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) destroyWrapper = nullptr;
    decltype(&wl_proxy_set_queue) setQueue = nullptr;
    decltype(&wl_proxy_marshal_flags) marshal = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registry = nullptr;
};

const Calls* ResolvedCalls()
{
    static const Calls calls = [] {
        Calls c;
        // Kept for the run: it is Qt's own copy, loaded as long as Qt is.
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (library == nullptr)
            return c;
        bool all = true;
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
        look(c.marshal, "wl_proxy_marshal_flags");
        look(c.addListener, "wl_proxy_add_listener");
        look(c.version, "wl_proxy_get_version");
        look(c.destroy, "wl_proxy_destroy");
        look(c.registry, "wl_registry_interface");
        return all ? c : Calls{};
    }();
    return calls.registry != nullptr ? &calls : nullptr;
}

struct Global {
    uint32_t name = 0;
    uint32_t version = 0;
};

void Announced(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        *static_cast<Global*>(data) = {name, version};
}

void Removed(void*, wl_registry*, uint32_t) {}

struct Issued {
    bool done = false;
    QByteArray token;
};

void Done(void* data, xdg_activation_token_v1*, const char* token)
{
    auto* issued = static_cast<Issued*>(data);
    issued->done = true;
    issued->token = token;
}

// The id the compositor knows this program's windows by, derived as Qt derives
// the one it gives each window: the running copy is the same program.
QByteArray AppId()
{
    QString id = QGuiApplication::desktopFileName();
    if (id.endsWith(QStringLiteral(".desktop")))
        id.chop(8);
    if (id.isEmpty())
        id = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    return id.toUtf8();
}

// The compositor answers a committed token request at once; a few roundtrips
// cover one that answers after a round of its own, and end the wait otherwise.
constexpr int MaxRoundtrips = 4;

// Everything is made on a queue of our own through a wrapper of Qt's display, so
// the answers are dispatched here, in these roundtrips, and never reach the queue
// Qt's event thread reads. Qt's seat and surface are only named in requests.
QByteArray Request(const Calls& calls, wl_display* display, wl_proxy* seat, uint32_t serial, wl_proxy* surface)
{
    wl_event_queue* queue = calls.createQueue(display);
    if (queue == nullptr)
        return {};
    Issued issued;
    if (void* wrapper = calls.createWrapper(display)) {
        auto* displayProxy = static_cast<wl_proxy*>(wrapper);
        calls.setQueue(displayProxy, queue);
        wl_proxy* registry = calls.marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, calls.registry,
                                           calls.version(displayProxy), 0, nullptr);
        Global global;
        static const wl_registry_listener registryListener{&Announced, &Removed};
        if (registry != nullptr
            && calls.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&registryListener)),
                                 &global) == 0
            && calls.roundtripQueue(display, queue) >= 0 && global.name != 0) {
            const uint32_t version = 1;
            wl_proxy* activation = calls.marshal(registry, WL_REGISTRY_BIND, &xdg_activation_v1_interface, version, 0,
                                                 global.name, xdg_activation_v1_interface.name, version, nullptr);
            wl_proxy* token = activation != nullptr
                ? calls.marshal(activation, XDG_ACTIVATION_V1_GET_ACTIVATION_TOKEN, &xdg_activation_token_v1_interface,
                                version, 0, nullptr)
                : nullptr;
            static const xdg_activation_token_v1_listener tokenListener{&Done};
            if (token != nullptr
                && calls.addListener(token, reinterpret_cast<void (**)()>(const_cast<xdg_activation_token_v1_listener*>(&tokenListener)),
                                     &issued) == 0) {
                if (seat != nullptr)
                    calls.marshal(token, XDG_ACTIVATION_TOKEN_V1_SET_SERIAL, nullptr, version, 0, serial, seat);
                const QByteArray appId = AppId();
                if (!appId.isEmpty())
                    calls.marshal(token, XDG_ACTIVATION_TOKEN_V1_SET_APP_ID, nullptr, version, 0, appId.constData());
                calls.marshal(token, XDG_ACTIVATION_TOKEN_V1_SET_SURFACE, nullptr, version, 0, surface);
                calls.marshal(token, XDG_ACTIVATION_TOKEN_V1_COMMIT, nullptr, version, 0);
                for (int round = 0; !issued.done && round < MaxRoundtrips; ++round)
                    if (calls.roundtripQueue(display, queue) < 0)
                        break;
            }
            if (token != nullptr)
                calls.marshal(token, XDG_ACTIVATION_TOKEN_V1_DESTROY, nullptr, version, WL_MARSHAL_FLAG_DESTROY);
            if (activation != nullptr)
                calls.marshal(activation, XDG_ACTIVATION_V1_DESTROY, nullptr, version, WL_MARSHAL_FLAG_DESTROY);
        }
        if (registry != nullptr)
            calls.destroy(registry);
        calls.destroyWrapper(wrapper);
    }
    calls.destroyQueue(queue);
    return issued.token;
}

} // namespace

QByteArray RequestActivationToken(QWindow& window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || window.handle() == nullptr)
        return {};
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window));
    const Calls* calls = display != nullptr && surface != nullptr ? ResolvedCalls() : nullptr;
    if (calls == nullptr)
        return {};
    // Qt's seat of the latest input, and that input's serial.
    auto* seat = static_cast<wl_proxy*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_seat")));
    const auto serial = uint32_t(reinterpret_cast<quintptr>(native->nativeResourceForIntegration(QByteArrayLiteral("serial"))));
    return Request(*calls, display, seat, serial, surface);
}

} // namespace platform
