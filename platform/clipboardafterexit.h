#pragma once

class QMimeData;

namespace platform {

// For a program about to end that owns the clipboard: keeps data on offer after
// it has gone, where the platform would drop it with its owner (X11 without a
// clipboard manager). Elsewhere it does nothing: on Wayland the compositor and
// its clipboard manager decide what outlives its owner.
void KeepClipboardAfterExit(const QMimeData& data);

} // namespace platform
