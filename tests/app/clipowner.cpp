// Another program's copy, for the tests: an X client that owns the clipboard and
// offers fixed bytes in several formats at once, as an editor or a browser does.
//
//   clipowner [-p] [-v] TARGET=FILE... own CLIPBOARD (with -p also PRIMARY), offering
//                                   each TARGET with FILE's bytes (TARGET:16=FILE
//                                   or TARGET:32=FILE: in items of that format,
//                                   the file a whole number of them); prints "ready"
//                                   once it owns them, and serves until it has
//                                   lost every one or is terminated; prints
//                                   "sent" once a paste in pieces has gone out
//                                   whole; with -v also "asked for TARGET" once
//                                   it has answered a request
//   clipowner -s [-r] TARGET=FILE... a hung program instead: owns CLIPBOARD and
//                                   never answers a request (it prints "asked by
//                                   WINDOW", in hex, for each); with -r it takes the
//                                   clipboard again every second, printing "took"
//                                   each time, until terminated,
//                                   else it ends once it has lost the clipboard
//
// Files larger than 256 KiB go out in pieces (ICCCM's INCR).
#include "tests/support/xcbclient.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::xcb::Atom;
using testsupport::xcb::Reply;

bool verbose = false;

constexpr std::size_t Piece = 256 * 1024;

struct Offer {
    xcb_atom_t target;
    uint8_t format; // bits per item: 8, 16 or 32
    std::string bytes;
};

// The number of items of the offer's format in n of its bytes.
uint32_t Items(const Offer& offer, std::size_t n)
{
    return static_cast<uint32_t>(n / (offer.format / 8));
}

// A paste in pieces: the next goes out once the requestor deleted the last.
struct Transfer {
    xcb_window_t requestor;
    xcb_atom_t property;
    const Offer* offer;
    std::size_t offset;
};
std::vector<Transfer> transfers;

void NextPiece(xcb_connection_t* c, const xcb_property_notify_event_t& e)
{
    if (e.state != XCB_PROPERTY_DELETE)
        return;
    for (auto t = transfers.begin(); t != transfers.end(); ++t) {
        if (t->requestor != e.window || t->property != e.atom)
            continue;
        const std::size_t n = std::min(Piece, t->offer->bytes.size() - t->offset);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, t->requestor, t->property, t->offer->target,
                            t->offer->format, Items(*t->offer, n), t->offer->bytes.data() + t->offset);
        xcb_flush(c);
        t->offset += n;
        if (n == 0) {
            transfers.erase(t);
            // Once the server has passed the last piece on, so that a test waits
            // for the reader's part alone.
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            std::puts("sent");
            std::fflush(stdout);
        }
        return;
    }
}

void Answer(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t targets,
            xcb_atom_t incr, const std::vector<Offer>& offers)
{
    xcb_atom_t answered = XCB_ATOM_NONE;
    const xcb_atom_t property = testsupport::xcb::RequestProperty(request);
    if (request.target == targets) {
        std::vector<xcb_atom_t> list{targets};
        for (const Offer& offer : offers)
            list.push_back(offer.target);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(list.size()), list.data());
        answered = property;
    } else {
        for (const Offer& offer : offers) {
            if (offer.target != request.target)
                continue;
            if (offer.bytes.size() > Piece) {
                const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &mask);
                const auto size = static_cast<uint32_t>(offer.bytes.size());
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &size);
                transfers.push_back({request.requestor, property, &offer, 0});
            } else {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, offer.target,
                                    offer.format, Items(offer, offer.bytes.size()), offer.bytes.data());
            }
            answered = property;
        }
    }
    testsupport::xcb::Notify(c, request, answered);
    // Once the answer is out, so that a test can wait for a clipboard watcher to
    // have been given a copy.
    if (verbose) {
        Reply<xcb_get_atom_name_reply_t> name(
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, request.target), nullptr));
        if (name)
            std::printf("asked for %.*s\n", xcb_get_atom_name_name_length(name.get()),
                        xcb_get_atom_name_name(name.get()));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    bool primary = false, stuck = false, retake = false;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        primary = primary || std::strcmp(argv[first], "-p") == 0;
        stuck = stuck || std::strcmp(argv[first], "-s") == 0;
        retake = retake || std::strcmp(argv[first], "-r") == 0;
        verbose = verbose || std::strcmp(argv[first], "-v") == 0;
    }
    if (first >= argc) {
        std::fputs("usage: clipowner [-p] [-v] TARGET=FILE... | clipowner -s [-r] TARGET=FILE...\n", stderr);
        return 2;
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("clipowner: cannot open the display\n", stderr);
        return 1;
    }
    std::vector<Offer> offers;
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        std::ifstream file(argument.substr(equals + 1), std::ios::binary);
        if (equals == std::string::npos || !file) {
            std::fprintf(stderr, "clipowner: cannot read %s\n", argv[i]);
            return 2;
        }
        std::string name = argument.substr(0, equals);
        uint8_t format = 8;
        if (const auto colon = name.rfind(':'); colon != std::string::npos) {
            const std::string bits = name.substr(colon + 1);
            format = bits == "16" ? 16 : bits == "32" ? 32 : 0;
            name.resize(colon);
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        std::string data = std::move(bytes).str();
        if (format == 0 || data.size() % (format / 8) != 0) {
            std::fprintf(stderr, "clipowner: %s is not 8, 16 or 32 bits of whole items\n", argv[i]);
            return 2;
        }
        offers.push_back({Atom(c, name), format, std::move(data)});
    }
    const xcb_atom_t targets = Atom(c, "TARGETS");
    const xcb_atom_t incr = Atom(c, "INCR");
    std::vector<xcb_atom_t> selections{Atom(c, "CLIPBOARD")};
    if (primary)
        selections.push_back(XCB_ATOM_PRIMARY);

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    for (xcb_atom_t selection : selections)
        xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
    for (xcb_atom_t selection : selections) {
        if (testsupport::xcb::SelectionOwner(c, selection) != window) {
            std::fputs("clipowner: cannot own the selection\n", stderr);
            return 1;
        }
    }
    std::puts("ready");
    std::fflush(stdout);

    // Hung: requests pile up unanswered, and with -r the clipboard is taken again
    // each second, as a frozen remote desktop's sync might.
    if (stuck) {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        for (;;) {
            poll(&fd, 1, 1000);
            bool lost = false;
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const uint8_t type = event->response_type & 0x7f;
                lost = lost || type == XCB_SELECTION_CLEAR;
                if (type == XCB_SELECTION_REQUEST)
                    std::printf("asked by %x\n",
                                reinterpret_cast<xcb_selection_request_event_t*>(event)->requestor);
                std::free(event);
            }
            std::fflush(stdout);
            if (xcb_connection_has_error(c))
                return 1;
            // Once taken from it, the hung program of a single copy is of no more use.
            if (lost && !retake)
                return 0;
            if (retake) {
                xcb_set_selection_owner(c, window, selections.front(), XCB_CURRENT_TIME);
                xcb_flush(c);
                // So that a test can wait for a take instead of for a second.
                std::puts("took");
                std::fflush(stdout);
            }
        }
    }

    std::size_t owned = selections.size();
    while (owned > 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(c);
        if (event == nullptr)
            return 1;
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_REQUEST:
            Answer(c, *reinterpret_cast<xcb_selection_request_event_t*>(event), targets, incr, offers);
            break;
        case XCB_PROPERTY_NOTIFY:
            NextPiece(c, *reinterpret_cast<xcb_property_notify_event_t*>(event));
            break;
        case XCB_SELECTION_CLEAR:
            --owned;
            break;
        default:
            break;
        }
        std::free(event);
    }
    xcb_disconnect(c);
    return 0;
}
