#pragma once

class QString;

namespace platform {

// Whether a format the clipboard's owner offers is content worth keeping. X11
// lists names that describe the transfer (TARGETS, TIMESTAMP, MULTIPLE and the
// like) beside the MIME types, so there only MIME types count; on Wayland every
// name offered is the owner's own, TEXT and STRING included.
bool ClipboardFormatIsContent(const QString& format);

// Whether the card pictures stay in this process on their way to the window, the
// player's clipboard never read or set: on Wayland, where the seat's selection
// takes one offer per input event and each offer replaces the player's copy, so a
// command's pictures and a give-back after them cannot all get through.
bool HandOverStaysInProcess();

} // namespace platform
