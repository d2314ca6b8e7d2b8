#pragma once

class QMimeData;

namespace platform {

// What only the X11 clipboard can tell or needs; elsewhere these answer from
// what Qt knows, and do nothing.

// False when certainly no one offers anything on the clipboard. Cheaper than
// asking Qt for the formats, which loads every image plugin to name them.
bool ClipboardMayHoldData();

// For a program about to end that owns the clipboard: keeps data on offer after
// it has gone, where X11 without a clipboard manager would drop it with its
// owner. On Wayland the compositor and its clipboard manager decide what
// outlives its owner.
void KeepClipboardAfterExit(const QMimeData& data);

} // namespace platform
