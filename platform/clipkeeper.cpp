// corvelle-clipkeeper BASE MASK: keeps the player's X11 clipboard while the game's
// card pictures pass through it, and after the game has gone.
//
// The game starts it with a socket to itself on descriptor 0 and the range of X
// resource ids its own connection allocates from (BASE and MASK, hexadecimal), by
// which the keeper tells the game's windows from everyone else's. It
//  - reads every new copy of another program as soon as it is made, with a
//    deadline per step, and says "H <owner>" once it holds all of it (or what
//    fits) and "S <owner>" when that owner did not answer in time;
//  - answers the game's "Q <n>" (may a picture take the clipboard?) with
//    "A <n> H", "A <n> S", or "A <n> R" while it still reads the newest copy;
//  - takes "D" (a copy the player made in one of the game's own windows) and "G"
//    (give back: the game drew, and still owns the clipboard) from the game, and
//    says "g" once a give-back is done, before the game draws again;
//    the give-back claims the clipboard with the game's own ownership time, so a
//    copy made by anyone since is never replaced;
//  - once the game has gone, however it went, offers what it holds until anyone
//    else owns the clipboard or the display goes.
// Plain xcb and the C++ library: a few hundred KiB beside the copy it holds.

#include "platform/xcb.h"

#include <xcb/res.h>
#include <xcb/xfixes.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::xcb::Atom;
using platform::xcb::Reply;
using Clock = std::chrono::steady_clock;

// Beyond this, in all formats together, nothing more is kept.
constexpr uint64_t MaxBytes = uint64_t(64) * 1024 * 1024;
// An owner that does not list its formats within this is left alone; one that
// has listed them has this long for each format, or each piece of one.
constexpr auto ListDeadline = std::chrono::milliseconds(1000);
constexpr auto StepDeadline = std::chrono::milliseconds(5000);
// A paste that stops asking for the next piece is dropped after this.
constexpr auto TransferDeadline = std::chrono::seconds(30);
// Formats larger than this go out in pieces of this size (ICCCM's INCR).
constexpr uint32_t Piece = 256 * 1024;
// After the game's socket ends, its X connection may live on a while: the server
// still has its last requests to carry out. Waited for at most this long, and
// where the server will give no sign of the closing, asked again this often.
constexpr auto CloseDeadline = std::chrono::seconds(10);
constexpr auto CloseCheck = std::chrono::milliseconds(20);

struct Format {
    xcb_atom_t target;
    xcb_atom_t type;
    uint8_t unit; // 8, 16 or 32 bits per item
    std::string bytes;
};

// The names that describe a transfer rather than the content, and Qt's image
// name, which it adds beside any image it can decode.
bool Describes(std::string_view name)
{
    for (std::string_view meta : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
                                  "INSERT_PROPERTY", "INCR", "application/x-qt-image"})
        if (name == meta)
            return true;
    return false;
}

// Text first: over the limit, what is kept is what a player most likely pastes.
int Rank(std::string_view name)
{
    if (name == "UTF8_STRING" || name.starts_with("text/plain"))
        return 0;
    if (name == "STRING" || name == "TEXT" || name == "COMPOUND_TEXT")
        return 1;
    if (name.starts_with("text/"))
        return 2;
    return 3;
}

class Keeper {
public:
    Keeper(xcb_connection_t* c, uint32_t gameBase, uint32_t gameMask, pid_t gamePid)
        : c_(c)
        , gameBase_(gameBase)
        , gameMask_(gameMask)
        , gamePid_(gamePid)
    {
    }

    bool Start();
    [[noreturn]] void Run();

private:
    struct Read {
        xcb_window_t owner = XCB_WINDOW_NONE;
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        std::vector<xcb_atom_t> targets;
        std::size_t next = 0;
        bool listing = true;         // waiting for TARGETS
        bool incr = false;           // a format coming in pieces
        bool keepIncr = false;       // false: the pieces are drained and dropped
        xcb_atom_t incrTarget = XCB_ATOM_NONE;
        Format incoming{};
        uint64_t total = 0;
        std::vector<Format> got;
        Clock::time_point deadline;
    };
    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property;
        const Format* format;
        std::size_t offset;
        bool done;
        Clock::time_point deadline;
    };

    // Once the server has closed the game's connection, it may give its range of
    // ids to a newcomer.
    bool IsGame(xcb_window_t w) const
    {
        return !gameGone_ && w != XCB_WINDOW_NONE && (w & ~gameMask_) == gameBase_;
    }
    void Tell(char what, xcb_window_t owner);
    void OwnerChanged(const xcb_xfixes_selection_notify_event_t& e);
    void StartRead(xcb_window_t owner, xcb_timestamp_t time);
    void AskNext();
    void Converted(const xcb_selection_notify_event_t& e);
    void ListTargets();
    void TakeProperty(bool incrPiece);
    void FinishRead();
    void GiveUp();
    void Claim(xcb_timestamp_t time);
    void GameLeft();
    bool GameConnected();
    bool GameWindowOnRoot();
    void CheckGame();
    void GameGone();
    xcb_window_t CatchUp();
    void GiveBack();
    void Answer(unsigned long question);
    void FromGame();
    bool Message();
    void Serve(const xcb_selection_request_event_t& request);
    void PropertyChanged(const xcb_property_notify_event_t& e);
    void Event(xcb_generic_event_t* event);
    [[noreturn]] void End() { std::_Exit(0); }
    // A paste in pieces reads from what is held, so it ends when that changes.
    void Hold(std::optional<std::vector<Format>> copy)
    {
        transfers_.clear();
        held_ = std::move(copy);
    }

    xcb_connection_t* c_;
    uint32_t gameBase_, gameMask_;
    pid_t gamePid_;
    bool clientIds_ = false; // the server tells which clients are connected
    xcb_window_t window_ = XCB_WINDOW_NONE;
    uint8_t fixesEvent_ = 0;
    xcb_atom_t clipboard_ = 0, targets_ = 0, timestamp_ = 0, incr_ = 0, property_ = 0;

    // What the player copied: empty for an empty clipboard, missing while the
    // newest copy is not (or cannot be) kept.
    std::optional<std::vector<Format>> held_;
    std::optional<Read> read_;
    std::list<Transfer> transfers_;
    bool owning_ = false;
    xcb_timestamp_t ownedSince_ = XCB_CURRENT_TIME;
    // The game's socket has ended (leaving_), and the server has closed its X
    // connection too, or was waited for long enough (gameGone_).
    bool leaving_ = false;
    Clock::time_point closeDeadline_, nextCheck_;
    bool gameGone_ = false;
    bool askingTime_ = false;    // the game's ownership time is asked of the game
    bool giveBackAsked_ = false; // the give-back waits for it

    // The clipboard's last owner as the server told it, with its ownership time;
    // a closed or destroyed owner is reported with the time it took it.
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    bool ownerIsGame_ = false;
    xcb_timestamp_t ownerTime_ = XCB_CURRENT_TIME;

    std::string input_;
};

bool Keeper::Start()
{
    clipboard_ = Atom(c_, "CLIPBOARD");
    targets_ = Atom(c_, "TARGETS");
    timestamp_ = Atom(c_, "TIMESTAMP");
    incr_ = Atom(c_, "INCR");
    property_ = Atom(c_, "_CORVELLE_KEEPER");
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c_, &xcb_xfixes_id);
    if (fixes == nullptr || !fixes->present)
        return false;
    fixesEvent_ = fixes->first_event;
    Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c_, xcb_xfixes_query_version(c_, 1, 0), nullptr));
    if (!version)
        return false;
    const xcb_query_extension_reply_t* res = xcb_get_extension_data(c_, &xcb_res_id);
    if (res != nullptr && res->present) {
        Reply<xcb_res_query_version_reply_t> resVersion(
            xcb_res_query_version_reply(c_, xcb_res_query_version(c_, 1, 2), nullptr));
        clientIds_ = resVersion
            && (resVersion->server_major > 1 || (resVersion->server_major == 1 && resVersion->server_minor >= 2));
    }

    window_ = xcb_generate_id(c_);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, platform::xcb::Root(c_), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    constexpr std::string_view name = "corvelle-clipkeeper";
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, name.size(),
                        name.data());
    xcb_xfixes_select_selection_input(c_, window_, clipboard_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The game takes the clipboard from us without asking.
    Tell('K', window_);
    // Asked after the selection is watched, so no change falls in between.
    owner_ = platform::xcb::SelectionOwner(c_, clipboard_);
    if (owner_ == XCB_WINDOW_NONE) {
        Hold(std::vector<Format>{});
        Tell('H', XCB_WINDOW_NONE);
    } else if (IsGame(owner_)) {
        // The game drew on an empty clipboard before we were watching: it is to be
        // emptied again, with the game's time, which the game itself tells.
        Hold(std::vector<Format>{});
        ownerIsGame_ = true;
        askingTime_ = true;
        xcb_convert_selection(c_, window_, clipboard_, timestamp_, property_, XCB_CURRENT_TIME);
        xcb_flush(c_);
    } else {
        StartRead(owner_, XCB_CURRENT_TIME);
    }
    return true;
}

void Keeper::Tell(char what, xcb_window_t owner)
{
    if (leaving_)
        return;
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%c %x\n", what, owner);
    // A game that has just gone reads nothing; its end shows as the socket's.
    (void)send(0, line, static_cast<std::size_t>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void Keeper::OwnerChanged(const xcb_xfixes_selection_notify_event_t& e)
{
    if (e.selection != clipboard_)
        return;
    const bool wasGame = ownerIsGame_;
    const bool closed = e.subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
    owner_ = e.owner;
    ownerTime_ = e.selection_timestamp;
    askingTime_ = false;
    // A game that closed or lost its window while owning the clipboard still has
    // the last word: the claim with its time succeeds unless someone copied since.
    ownerIsGame_ = IsGame(e.owner) || (closed && wasGame);
    // The server closed the game's connection while it owned the clipboard: every
    // take of the game's came before this, and the ids are no longer its own.
    const bool gameClosed =
        leaving_ && !gameGone_ && wasGame && e.subtype == XCB_XFIXES_SELECTION_EVENT_SELECTION_CLIENT_CLOSE;
    if (e.owner == window_) {
        owning_ = true;
        return;
    }
    owning_ = false;
    if (ownerIsGame_) {
        // A picture, or a copy in one of the game's windows, which the game sends.
        read_.reset();
        if (gameGone_ || gameClosed)
            GameGone();
        return;
    }
    if (gameGone_)
        End(); // someone else copied: theirs is the player's clipboard now
    read_.reset();
    if (e.owner == XCB_WINDOW_NONE) {
        // The owner went, and its copy with it: the clipboard is empty.
        Hold(std::vector<Format>{});
        Tell('H', XCB_WINDOW_NONE);
        return;
    }
    Hold(std::nullopt);
    StartRead(e.owner, e.selection_timestamp);
}

void Keeper::StartRead(xcb_window_t owner, xcb_timestamp_t time)
{
    read_.emplace();
    read_->owner = owner;
    read_->time = time;
    xcb_delete_property(c_, window_, property_);
    xcb_convert_selection(c_, window_, clipboard_, targets_, property_, time);
    xcb_flush(c_);
    read_->deadline = Clock::now() + ListDeadline;
}

void Keeper::AskNext()
{
    Read& r = *read_;
    if (r.next >= r.targets.size()) {
        FinishRead();
        return;
    }
    xcb_convert_selection(c_, window_, clipboard_, r.targets[r.next], property_, r.time);
    xcb_flush(c_);
    r.deadline = Clock::now() + StepDeadline;
}

void Keeper::Converted(const xcb_selection_notify_event_t& e)
{
    if (askingTime_ && e.requestor == window_ && e.target == timestamp_) {
        askingTime_ = false;
        const std::vector<uint32_t> time =
            platform::xcb::Property32(c_, window_, property_, XCB_ATOM_INTEGER, 1);
        if (time.size() != 1 || !ownerIsGame_)
            return;
        ownerTime_ = time.front();
        if (giveBackAsked_)
            GiveBack();
        return;
    }
    if (!read_ || e.requestor != window_ || e.selection != clipboard_ || read_->incr)
        return;
    Read& r = *read_;
    if (r.listing) {
        if (e.target != targets_)
            return;
        if (e.property == XCB_ATOM_NONE) {
            GiveUp();
            return;
        }
        ListTargets();
        return;
    }
    if (r.next >= r.targets.size() || e.target != r.targets[r.next])
        return;
    if (e.property == XCB_ATOM_NONE) {
        ++r.next; // refused: the others may still come
        AskNext();
        return;
    }
    TakeProperty(false);
}

void Keeper::ListTargets()
{
    Read& r = *read_;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c_, xcb_get_property(c_, 1, window_, property_, XCB_ATOM_ANY, 0, 4096), nullptr));
    if (!reply || reply->format != 32) {
        GiveUp();
        return;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    std::vector<xcb_atom_t> offered(atoms, atoms + reply->value_len);
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (xcb_atom_t atom : offered)
        cookies.push_back(xcb_get_atom_name(c_, atom));
    std::vector<std::pair<int, xcb_atom_t>> ranked;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        Reply<xcb_get_atom_name_reply_t> name(xcb_get_atom_name_reply(c_, cookies[i], nullptr));
        if (!name)
            continue;
        const std::string_view text(xcb_get_atom_name_name(name.get()),
                                    static_cast<std::size_t>(xcb_get_atom_name_name_length(name.get())));
        if (Describes(text) || std::find_if(ranked.begin(), ranked.end(), [&](const auto& t) {
                                   return t.second == offered[i];
                               }) != ranked.end())
            continue;
        ranked.emplace_back(Rank(text), offered[i]);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, atom] : ranked)
        r.targets.push_back(atom);
    r.listing = false;
    AskNext();
}

void Keeper::TakeProperty(bool incrPiece)
{
    Read& r = *read_;
    // The size first, so a format over the limit is never brought over whole.
    Reply<xcb_get_property_reply_t> head(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, window_, property_, XCB_ATOM_ANY, 0, 0), nullptr));
    if (!head || head->type == XCB_ATOM_NONE) {
        if (!incrPiece) {
            ++r.next;
            AskNext();
        }
        return;
    }
    const uint64_t size = head->bytes_after;
    if (!incrPiece && head->type == incr_) {
        Reply<xcb_get_property_reply_t> announced(
            xcb_get_property_reply(c_, xcb_get_property(c_, 1, window_, property_, incr_, 0, 1), nullptr));
        const uint64_t atLeast = announced && announced->value_len == 1
            ? *static_cast<const uint32_t*>(xcb_get_property_value(announced.get()))
            : 0;
        // Deleting the announcement asks for the first piece.
        r.incr = true;
        r.keepIncr = r.total + atLeast <= MaxBytes;
        r.incrTarget = r.targets[r.next];
        r.incoming = Format{r.incrTarget, XCB_ATOM_NONE, 8, {}};
        xcb_flush(c_);
        r.deadline = Clock::now() + StepDeadline;
        return;
    }
    const bool fits = r.total + (incrPiece ? r.incoming.bytes.size() : 0) + size <= MaxBytes;
    const bool keep = fits && (!incrPiece || r.keepIncr);
    // Read whole, which deletes it (and asks for the next piece); one not kept is
    // deleted unread.
    Reply<xcb_get_property_reply_t> value;
    if (keep)
        value.reset(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, property_, XCB_ATOM_ANY, 0, static_cast<uint32_t>((size + 3) / 4)),
            nullptr));
    else
        xcb_delete_property(c_, window_, property_);
    xcb_flush(c_);
    if (incrPiece) {
        r.deadline = Clock::now() + StepDeadline;
        if (size == 0) { // the last, empty piece
            r.incr = false;
            if (r.keepIncr) {
                r.total += r.incoming.bytes.size();
                r.got.push_back(std::move(r.incoming));
            }
            r.incoming = {};
            ++r.next;
            AskNext();
            return;
        }
        if (!keep || !value) {
            r.keepIncr = false;
            r.incoming.bytes.clear();
            r.incoming.bytes.shrink_to_fit();
            return;
        }
        r.incoming.type = value->type;
        r.incoming.unit = value->format;
        r.incoming.bytes.append(static_cast<const char*>(xcb_get_property_value(value.get())),
                                static_cast<std::size_t>(xcb_get_property_value_length(value.get())) * value->format
                                    / 8);
        return;
    }
    if (keep && value) {
        Format f{r.targets[r.next], value->type, value->format, {}};
        f.bytes.assign(static_cast<const char*>(xcb_get_property_value(value.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(value.get())) * value->format / 8);
        r.total += f.bytes.size();
        r.got.push_back(std::move(f));
    }
    ++r.next;
    AskNext();
}

void Keeper::FinishRead()
{
    const xcb_window_t owner = read_->owner;
    Hold(std::move(read_->got));
    read_.reset();
    Tell('H', owner);
}

void Keeper::GiveUp()
{
    // Neither kept nor replaced: the game leaves this clipboard alone.
    const xcb_window_t owner = read_->owner;
    read_.reset();
    Hold(std::nullopt);
    Tell('S', owner);
}

void Keeper::Claim(xcb_timestamp_t time)
{
    // Only ever with the game's own time: the claim must fail if anyone copied since.
    if (!held_ || time == XCB_CURRENT_TIME)
        return;
    if (held_->empty()) {
        xcb_set_selection_owner(c_, XCB_WINDOW_NONE, clipboard_, time);
        xcb_flush(c_);
        return;
    }
    xcb_set_selection_owner(c_, window_, clipboard_, time);
    owning_ = platform::xcb::SelectionOwner(c_, clipboard_) == window_;
    if (owning_)
        ownedSince_ = time;
}

void Keeper::GameLeft()
{
    // The socket ends as soon as the game does, but the server may not yet have
    // carried out the game's last takes of the clipboard, nor told us of them;
    // until it closes the game's connection, the game's ids are the game's.
    close(0);
    leaving_ = true;
    closeDeadline_ = Clock::now() + CloseDeadline;
    // Watched before the first question, so that no closing falls in between.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, platform::xcb::Root(c_), XCB_CW_EVENT_MASK, &mask);
    CheckGame();
}

bool Keeper::GameConnected()
{
    if (!clientIds_)
        return false;
    xcb_res_client_id_spec_t asked{gameBase_, XCB_RES_CLIENT_ID_MASK_CLIENT_XID | XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    Reply<xcb_res_query_client_ids_reply_t> reply(
        xcb_res_query_client_ids_reply(c_, xcb_res_query_client_ids(c_, 1, &asked), nullptr));
    if (!reply)
        return false;
    bool connected = false;
    for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem > 0;
         xcb_res_client_id_value_next(&ids)) {
        if (ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_CLIENT_XID)
            connected = true;
        // A newcomer given the game's range since is another process.
        if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) && ids.data->length >= 4
            && gamePid_ > 1 && static_cast<pid_t>(*xcb_res_client_id_value_value(ids.data)) != gamePid_)
            return false;
    }
    return connected;
}

// Whether a window of the game's is a child of the root, where we hear of its end.
bool Keeper::GameWindowOnRoot()
{
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c_, xcb_query_tree(c_, platform::xcb::Root(c_)), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return std::any_of(children, children + xcb_query_tree_children_length(tree.get()),
                       [this](xcb_window_t w) { return (w & ~gameMask_) == gameBase_; });
}

// Asked again whenever anything happens: closing a client's connection, the server
// destroys every window the client left, and tells the root of those on it.
void Keeper::CheckGame()
{
    if (!leaving_ || gameGone_)
        return;
    const auto now = Clock::now();
    const bool waitedOut = now >= closeDeadline_;
    if (!waitedOut && GameConnected()) {
        // A game that destroyed all of its windows on the root itself leaves the
        // server nothing to tell of its closing.
        nextCheck_ = GameWindowOnRoot() ? closeDeadline_ : now + CloseCheck;
        return;
    }
    // The answer came after every event the server sent for the game's requests.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c_))
        Event(event);
    if (gameGone_)
        return;
    // Closed, and not while the game owned the clipboard (that closing would have
    // said so): a window in its range that owns it now is a newcomer's.
    if (clientIds_ && !waitedOut && owner_ != XCB_WINDOW_NONE)
        ownerIsGame_ = false;
    GameGone();
}

void Keeper::GameGone()
{
    gameGone_ = true;
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c_, platform::xcb::Root(c_), XCB_CW_EVENT_MASK, &none);
    xcb_flush(c_);
    if (!owning_ && held_ && !held_->empty() && ownerIsGame_)
        Claim(ownerTime_);
    if (!owning_)
        End();
}

xcb_window_t Keeper::CatchUp()
{
    // The reply comes after every event the server sent before it.
    const xcb_window_t now = platform::xcb::SelectionOwner(c_, clipboard_);
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c_))
        Event(event);
    return now;
}

void Keeper::GiveBack()
{
    giveBackAsked_ = false;
    if (!IsGame(CatchUp()) || !ownerIsGame_)
        return;
    if (askingTime_)
        giveBackAsked_ = true; // once the game has told its time
    else
        Claim(ownerTime_);
}

void Keeper::Answer(unsigned long question)
{
    CatchUp();
    // An owner given up on is tried again whenever the game would draw: a busy
    // one may answer now, a hung one costs the game nothing.
    if (!read_ && !held_ && owner_ != XCB_WINDOW_NONE && owner_ != window_ && !ownerIsGame_)
        StartRead(owner_, ownerTime_);
    char line[48];
    const int n = std::snprintf(line, sizeof line, "A %lu %c\n", question, read_ ? 'R' : held_ ? 'H' : 'S');
    (void)send(0, line, static_cast<std::size_t>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
}

// One whole message from the game at the front of input_, if there is one.
bool Keeper::Message()
{
    const std::size_t eol = input_.find('\n');
    if (eol == std::string::npos)
        return false;
    if (input_[0] == 'G') {
        input_.erase(0, eol + 1);
        GiveBack();
        (void)send(0, "g\n", 2, MSG_NOSIGNAL | MSG_DONTWAIT);
        return true;
    }
    if (input_[0] == 'Q') {
        const unsigned long question = std::strtoul(input_.c_str() + 1, nullptr, 10);
        input_.erase(0, eol + 1);
        Answer(question);
        return true;
    }
    if (input_[0] != 'D') {
        input_.erase(0, eol + 1);
        return true;
    }
    // D COUNT, then COUNT times: NAMELENGTH DATALENGTH, newline, name, data.
    std::size_t at = eol + 1;
    const unsigned long count = std::strtoul(input_.c_str() + 1, nullptr, 10);
    std::vector<std::pair<std::string, std::string>> formats;
    for (unsigned long i = 0; i < count; ++i) {
        const std::size_t end = input_.find('\n', at);
        if (end == std::string::npos)
            return false;
        char* rest = nullptr;
        const std::size_t nameLength = std::strtoull(input_.c_str() + at, &rest, 10);
        const std::size_t dataLength = std::strtoull(rest, nullptr, 10);
        if (input_.size() < end + 1 + nameLength + dataLength)
            return false;
        formats.emplace_back(input_.substr(end + 1, nameLength), input_.substr(end + 1 + nameLength, dataLength));
        at = end + 1 + nameLength + dataLength;
    }
    input_.erase(0, at);
    read_.reset();
    std::vector<Format> copy;
    for (auto& [name, data] : formats) {
        const xcb_atom_t atom = Atom(c_, name);
        // Programs ask for text by the X11 name.
        if (name == "text/plain")
            copy.push_back({Atom(c_, "UTF8_STRING"), Atom(c_, "UTF8_STRING"), 8, data});
        copy.push_back({atom, atom, 8, std::move(data)});
    }
    Hold(std::move(copy));
    return true;
}

void Keeper::FromGame()
{
    char buffer[64 * 1024];
    const ssize_t n = read(0, buffer, sizeof buffer);
    if (n < 0)
        return;
    if (n == 0) {
        GameLeft();
        return;
    }
    input_.append(buffer, static_cast<std::size_t>(n));
    while (!input_.empty() && Message()) {
    }
}

void Keeper::Serve(const xcb_selection_request_event_t& request)
{
    xcb_atom_t answered = XCB_ATOM_NONE;
    const xcb_atom_t property = platform::xcb::RequestProperty(request);
    if (owning_ && held_ && request.selection == clipboard_) {
        if (request.target == targets_) {
            std::vector<xcb_atom_t> list{targets_, timestamp_};
            for (const Format& f : *held_)
                list.push_back(f.target);
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                                static_cast<uint32_t>(list.size()), list.data());
            answered = property;
        } else if (request.target == timestamp_) {
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_INTEGER, 32, 1,
                                &ownedSince_);
            answered = property;
        } else {
            for (const Format& f : *held_) {
                if (f.target != request.target)
                    continue;
                if (f.bytes.size() <= Piece) {
                    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, f.type, f.unit,
                                        static_cast<uint32_t>(f.bytes.size() * 8 / f.unit), f.bytes.data());
                } else {
                    // In pieces: each one once the requestor has deleted the last.
                    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    xcb_change_window_attributes(c_, request.requestor, XCB_CW_EVENT_MASK, &mask);
                    const uint32_t size = static_cast<uint32_t>(std::min<std::size_t>(f.bytes.size(), UINT32_MAX));
                    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, incr_, 32, 1, &size);
                    transfers_.push_back({request.requestor, property, &f, 0, false, Clock::now() + TransferDeadline});
                }
                answered = property;
                break;
            }
        }
    }
    platform::xcb::Notify(c_, request, answered);
}

void Keeper::PropertyChanged(const xcb_property_notify_event_t& e)
{
    if (e.window == window_) {
        if (read_ && read_->incr && e.atom == property_ && e.state == XCB_PROPERTY_NEW_VALUE)
            TakeProperty(true);
        return;
    }
    if (e.state != XCB_PROPERTY_DELETE)
        return;
    for (auto t = transfers_.begin(); t != transfers_.end(); ++t) {
        if (t->requestor != e.window || t->property != e.atom)
            continue;
        const std::size_t left = t->done ? 0 : t->format->bytes.size() - t->offset;
        const std::size_t n = std::min<std::size_t>(left, Piece);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, t->requestor, t->property, t->format->type, t->format->unit,
                            static_cast<uint32_t>(n * 8 / t->format->unit), t->format->bytes.data() + t->offset);
        t->offset += n;
        t->deadline = Clock::now() + TransferDeadline;
        if (n == 0) { // the empty piece that ends it has gone out
            const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
            xcb_change_window_attributes(c_, t->requestor, XCB_CW_EVENT_MASK, &none);
            transfers_.erase(t);
        } else if (t->offset == t->format->bytes.size()) {
            t->done = true;
        }
        xcb_flush(c_);
        return;
    }
}

void Keeper::Event(xcb_generic_event_t* event)
{
    const uint8_t type = event->response_type & 0x7f;
    if (type == fixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY)
        OwnerChanged(*reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event));
    else if (type == XCB_SELECTION_NOTIFY)
        Converted(*reinterpret_cast<xcb_selection_notify_event_t*>(event));
    else if (type == XCB_SELECTION_REQUEST)
        Serve(*reinterpret_cast<xcb_selection_request_event_t*>(event));
    else if (type == XCB_PROPERTY_NOTIFY)
        PropertyChanged(*reinterpret_cast<xcb_property_notify_event_t*>(event));
    std::free(event);
}

void Keeper::Run()
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_))
            Event(event);
        if (xcb_connection_has_error(c_))
            End(); // the display went
        CheckGame();
        const auto now = Clock::now();
        if (read_ && now >= read_->deadline)
            GiveUp();
        transfers_.remove_if([&](const Transfer& t) { return now >= t.deadline; });

        auto wake = now + std::chrono::seconds(60);
        if (read_)
            wake = std::min(wake, read_->deadline);
        for (const Transfer& t : transfers_)
            wake = std::min(wake, t.deadline);
        if (leaving_ && !gameGone_)
            wake = std::min(wake, nextCheck_);
        // A round trip above may have read events in, which the descriptor no
        // longer shows.
        if (xcb_generic_event_t* event = xcb_poll_for_queued_event(c_)) {
            Event(event);
            continue;
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(c_), POLLIN, 0}, {leaving_ ? -1 : 0, POLLIN, 0}};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count() + 1;
        if (poll(fds, 2, static_cast<int>(wait)) < 0)
            continue;
        if (fds[1].revents != 0)
            FromGame();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Descriptors 0 to 2 are what the game set up; nothing else of it stays open.
    if (argc != 3 || close_range(3, ~0U, 0) != 0)
        return 2;
    // Spawned by the game itself, so its parent is the game while the game lives.
    const pid_t game = getppid();
    signal(SIGPIPE, SIG_IGN);
    // The game's terminal closing is no reason to drop the player's copy.
    signal(SIGHUP, SIG_IGN);
    const uint32_t base = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 16));
    const uint32_t mask = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 16));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    // Socket and display stay ours alone should anything be started from here.
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    fcntl(0, F_SETFD, FD_CLOEXEC);
    Keeper keeper(c, base, mask, game);
    if (!keeper.Start())
        return 1;
    keeper.Run();
}
