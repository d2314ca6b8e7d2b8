#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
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

    // Whether a picture may take the clipboard now: the keeper holds what it
    // held (an empty clipboard included). Waits for the keeper at most a frame in
    // a command; a copy it has not read by then is left alone for the command.
    bool MayTake();
    // Qt heard that someone else took the clipboard.
    void Changed() { settled_ = false; }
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

    int socket_ = -1;
    pid_t pid_ = -1;
    bool settled_ = false; // the keeper holds the player's copy, nothing changed since
    bool refused_ = false; // this command leaves the clipboard alone
    unsigned long questions_ = 0;
    std::string input_;
    std::string line_;
};

} // namespace platform
