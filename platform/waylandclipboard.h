#pragma once

class QString;

namespace platform {

// Whether a format the clipboard's owner offers is content worth keeping. X11
// lists names that describe the transfer (TARGETS, TIMESTAMP, MULTIPLE and the
// like) beside the MIME types, so there only MIME types count; on Wayland every
// name offered is the owner's own, TEXT and STRING included.
bool ClipboardFormatIsContent(const QString& format);

} // namespace platform
