#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class QMimeData;

namespace platform {

// What only the X11 clipboard can tell or needs; elsewhere these answer from
// what Qt knows, and do nothing.

// False when certainly no one offers anything on the clipboard. Cheaper than
// asking Qt for the formats, which loads every image plugin to name them.
bool ClipboardMayHoldData();

// The game's side of corvelle-clipkeeper, the program beside it that keeps the
// player's X11 clipboard: it reads every copy of another program as it is made
// (the game itself never waits on another program), holds it while the card
// pictures pass through the clipboard, takes it back after each command with the
// game's own ownership time, and keeps offering it once the game has gone,
// however it went.
class X11ClipboardKeeper {
public:
    // Null off X11, or when the keeper cannot be started.
    static std::unique_ptr<X11ClipboardKeeper> Start();
    ~X11ClipboardKeeper();
    X11ClipboardKeeper(const X11ClipboardKeeper&) = delete;
    X11ClipboardKeeper& operator=(const X11ClipboardKeeper&) = delete;

    // Whether a picture may take the clipboard: it is empty, or ours, or the
    // keeper's, or the keeper holds its owner's copy (one it is still reading is
    // left alone). Waits for the keeper's word at most a frame in a command.
    bool MayTake();
    // Whether the picture handed to the toolkit a moment ago owns the clipboard,
    // taking it again if the toolkit's time was too old.
    bool Took();
    // A copy the player made in one of the game's own windows.
    void Keep(const QMimeData& data);
    // The command is over. If it drew on the clipboard, the clipboard goes back to
    // the keeper, or is emptied if it was empty, unless someone copied since the
    // game's last picture.
    void GiveBack(bool taken);

private:
    X11ClipboardKeeper() = default;
    // The next line the keeper said, into line_, if it says one by the deadline.
    bool NextLine(std::chrono::steady_clock::time_point deadline);
    bool Send(const char* bytes, std::size_t size);

    void* connection_ = nullptr; // Qt's xcb_connection_t
    uint32_t clipboard_ = 0;
    uint32_t ownBase_ = 0, ownMask_ = 0; // the ids of this process's windows
    int socket_ = -1;
    pid_t pid_ = -1;
    uint32_t keeperWindow_ = 0;
    uint32_t toolkitOwner_ = 0; // the window the toolkit owns the clipboard with
    bool silent_ = false; // the keeper did not answer in time in this command
    int givingBack_ = 0;  // give-backs the keeper has not yet said are done
    unsigned long questions_ = 0;
    std::string input_;
    std::string line_;
};

} // namespace platform
