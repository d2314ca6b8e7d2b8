/*
 * Talks to the Wayland compositor over Qt's own connection, through library calls looked up at run
 * time. One path lists the compositor's globals on a private queue and remembers whether a
 * decoration manager is among them; the other sends size limits directly on a window's toplevel
 * proxy. Both answer false when the display or the library calls cannot be had.
 */
#include "windowing/waylanddecoration.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSize>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "windowing/waylandclient.h"


#include <cstring>

namespace platform {

namespace {

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

// The registry is asked through a wrapper of Qt's display on a queue of our own:
// its answers are dispatched here, in the one roundtrip, and never reach the
// queue Qt's event thread reads.
bool Offered(const WaylandClient& client, wl_display* display)
{
    wl_event_queue* queue = client.createQueue(display);
    if (queue == nullptr)
        return false;
    bool offered = false;
    if (void* wrapper = client.createWrapper(display)) {
        auto* proxy = static_cast<wl_proxy*>(wrapper);
        client.setQueue(proxy, queue);
        // The registry inherits the wrapper's queue, so no event can reach it before the listener
        // is added. The null argument holds the place of the new object's id.
        auto* registry = client.marshalFlags(proxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                             client.version(proxy), 0, nullptr);
        static const wl_registry_listener listener{&Global, &GlobalRemove};
        if (registry != nullptr) {
            client.addListener(registry, reinterpret_cast<void (**)()>(const_cast<wl_registry_listener*>(&listener)),
                               &offered);
            // The compositor announces its globals before it answers the roundtrip, so Global has
            // run for each by the time this returns; a negative result discards a partial list.
            if (client.roundtripQueue(display, queue) < 0)
                offered = false;
            client.destroy(registry);
        }
        client.destroyWrapper(wrapper);
    }
    // Goes last, after the registry and the wrapper that were attached to it.
    client.destroyQueue(queue);
    return offered;
}

bool Probe()
{
    wl_display* display = QtWaylandDisplay();
    if (display == nullptr)
        return false;
    const WaylandClient* client = LoadedWaylandClient();
    return client != nullptr && Offered(*client, display);
}

// xdg_toplevel's requests, by their number in xdg-shell.
constexpr uint32_t XdgToplevelSetMaxSize = 7;
constexpr uint32_t XdgToplevelSetMinSize = 8;

} // namespace

bool StateToplevelSize(QWindow& window, QSize size)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || window.handle() == nullptr || QtWaylandDisplay() == nullptr)
        return false;
    auto* toplevel =
        static_cast<wl_proxy*>(native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), &window));
    const WaylandClient* client = toplevel != nullptr ? LoadedWaylandClient() : nullptr;
    if (client == nullptr)
        return false;
    // Equal limits fix the size: 400 by 300 is sent as both least and most. Neither request
    // creates an object, hence the null interface.
    for (uint32_t request : {XdgToplevelSetMinSize, XdgToplevelSetMaxSize})
        client->marshalFlags(toplevel, request, nullptr, client->version(toplevel), 0, size.width(), size.height());
    return true;
}

bool CompositorDrawsTitleBars()
{
    // A false answer is kept too, so the first call must wait until Qt has its display.
    static const bool draws = Probe();
    return draws;
}

} // namespace platform
