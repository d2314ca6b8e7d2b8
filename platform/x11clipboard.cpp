#include "platform/x11clipboard.h"

#include "platform/xcb.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMimeData>
#include <QString>
#include <qguiapplication_platform.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

struct Offer {
    std::string target;
    QByteArray bytes;
};

void Answer(xcb_connection_t* c, const xcb_selection_request_event_t& request, const std::vector<xcb_atom_t>& atoms,
            const std::vector<Offer>& offers, xcb_atom_t targets, uint32_t largest)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_ATOM_NONE;
    const xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    if (request.target == targets) {
        std::vector<xcb_atom_t> list{targets};
        list.insert(list.end(), atoms.begin(), atoms.end());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(list.size()), list.data());
        notify.property = property;
    } else {
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const QByteArray& bytes = offers[i].bytes;
            if (atoms[i] != request.target || static_cast<uint32_t>(bytes.size()) > largest)
                continue;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, atoms[i], 8,
                                static_cast<uint32_t>(bytes.size()), bytes.constData());
            notify.property = property;
            break;
        }
    }
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(c);
}

// The child's whole life: own the clipboard on a connection of its own and
// serve it until another client takes it or the display goes.
[[noreturn]] void Serve(const std::vector<Offer>& offers)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        _exit(0);
    std::vector<xcb_atom_t> atoms;
    for (const Offer& offer : offers)
        atoms.push_back(xcb::Atom(c, offer.target));
    const xcb_atom_t clipboard = xcb::Atom(c, "CLIPBOARD");
    const xcb_atom_t targets = xcb::Atom(c, "TARGETS");
    // A format bigger than one request is left out rather than sent in pieces.
    const uint32_t largest = xcb_get_maximum_request_length(c) * 4 - 32;

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    if (xcb::SelectionOwner(c, clipboard) != window)
        _exit(0);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            Answer(c, *reinterpret_cast<xcb_selection_request_event_t*>(event), atoms, offers, targets, largest);
        std::free(event);
        if (type == XCB_SELECTION_CLEAR)
            break;
    }
    _exit(0);
}

// Qt's own connection on X11, else null.
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr)
        return nullptr;
    return x11->connection();
}

} // namespace

bool ClipboardMayHoldData()
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return true;
    static const xcb_atom_t clipboard = xcb::Atom(c, "CLIPBOARD");
    return xcb::SelectionOwner(c, clipboard) != XCB_WINDOW_NONE;
}

void KeepClipboardAfterExit(const QMimeData& data)
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return;
    // A clipboard manager takes the clipboard over as the program leaves.
    if (xcb::SelectionOwner(c, xcb::Atom(c, "CLIPBOARD_MANAGER")) != XCB_WINDOW_NONE)
        return;

    std::vector<Offer> offers;
    for (const QString& format : data.formats()) {
        const QByteArray bytes = data.data(format);
        offers.push_back({format.toStdString(), bytes});
        // Programs ask for text by the X11 name.
        if (format == QLatin1String("text/plain"))
            offers.push_back({"UTF8_STRING", bytes});
    }

    // X11 forgets a selection with its owner: a child of ours keeps offering it
    // once we are gone, as command-line copy tools do. It holds nothing of ours
    // open, so no one waits on it.
    const pid_t child = fork();
    if (child != 0)
        return;
    setsid();
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        dup2(null, fd);
    close_range(3, ~0U, 0);
    Serve(offers);
}

} // namespace platform
