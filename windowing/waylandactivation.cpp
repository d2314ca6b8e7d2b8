#include "windowing/waylandactivation.h"

#include "windowing/waylandclient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

// Request numbers, the listener and the interface tables: no calls.
#include <xdg-activation-v1-client-protocol.h>

#include <cstring>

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

// Every version has what is asked here; the first is bound.
void Announced(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        *static_cast<uint32_t*>(data) = name;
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
QByteArray Request(const WaylandClient& calls, wl_display* display, wl_proxy* seat, uint32_t serial, wl_proxy* surface)
{
    wl_event_queue* queue = calls.createQueue(display);
    if (queue == nullptr)
        return {};
    Issued issued;
    if (void* wrapper = calls.createWrapper(display)) {
        auto* displayProxy = static_cast<wl_proxy*>(wrapper);
        calls.setQueue(displayProxy, queue);
        wl_proxy* registry = calls.marshalFlags(displayProxy, WL_DISPLAY_GET_REGISTRY, calls.registryInterface,
                                           calls.version(displayProxy), 0, nullptr);
        uint32_t global = 0;
        static const wl_registry_listener registryListener{&Announced, &Removed};
        if (registry != nullptr
            && calls.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&registryListener)),
                                 &global) == 0
            && calls.roundtripQueue(display, queue) >= 0 && global != 0) {
            const uint32_t version = 1;
            wl_proxy* activation = calls.marshalFlags(registry, WL_REGISTRY_BIND, &xdg_activation_v1_interface, version, 0,
                                                 global, xdg_activation_v1_interface.name, version, nullptr);
            wl_proxy* token = activation != nullptr
                ? calls.marshalFlags(activation, XDG_ACTIVATION_V1_GET_ACTIVATION_TOKEN, &xdg_activation_token_v1_interface,
                                version, 0, nullptr)
                : nullptr;
            static const xdg_activation_token_v1_listener tokenListener{&Done};
            if (token != nullptr
                && calls.addListener(token, reinterpret_cast<void (**)()>(const_cast<xdg_activation_token_v1_listener*>(&tokenListener)),
                                     &issued) == 0) {
                if (seat != nullptr)
                    calls.marshalFlags(token, XDG_ACTIVATION_TOKEN_V1_SET_SERIAL, nullptr, version, 0, serial, seat);
                const QByteArray appId = AppId();
                if (!appId.isEmpty())
                    calls.marshalFlags(token, XDG_ACTIVATION_TOKEN_V1_SET_APP_ID, nullptr, version, 0, appId.constData());
                calls.marshalFlags(token, XDG_ACTIVATION_TOKEN_V1_SET_SURFACE, nullptr, version, 0, surface);
                calls.marshalFlags(token, XDG_ACTIVATION_TOKEN_V1_COMMIT, nullptr, version, 0);
                for (int round = 0; !issued.done && round < MaxRoundtrips; ++round)
                    if (calls.roundtripQueue(display, queue) < 0)
                        break;
            }
            if (token != nullptr)
                calls.marshalFlags(token, XDG_ACTIVATION_TOKEN_V1_DESTROY, nullptr, version, WL_MARSHAL_FLAG_DESTROY);
            if (activation != nullptr)
                calls.marshalFlags(activation, XDG_ACTIVATION_V1_DESTROY, nullptr, version, WL_MARSHAL_FLAG_DESTROY);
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
    wl_display* display = QtWaylandDisplay();
    auto* surface = static_cast<wl_proxy*>(native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window));
    const WaylandClient* calls = display != nullptr && surface != nullptr ? LoadedWaylandClient() : nullptr;
    if (calls == nullptr)
        return {};
    // Qt's seat of the latest input, and that input's serial.
    auto* seat = static_cast<wl_proxy*>(native->nativeResourceForIntegration(QByteArrayLiteral("wl_seat")));
    const auto serial = uint32_t(reinterpret_cast<quintptr>(native->nativeResourceForIntegration(QByteArrayLiteral("serial"))));
    return Request(*calls, display, seat, serial, surface);
}

void AwaitCompositor()
{
    wl_display* display = QtWaylandDisplay();
    const WaylandClient* calls = display != nullptr ? LoadedWaylandClient() : nullptr;
    if (calls == nullptr)
        return;
    // The roundtrip flushes Qt's requests too, and the compositor answers a
    // client's requests in the order they came.
    if (wl_event_queue* queue = calls->createQueue(display)) {
        calls->roundtripQueue(display, queue);
        calls->destroyQueue(queue);
    }
}

} // namespace platform
