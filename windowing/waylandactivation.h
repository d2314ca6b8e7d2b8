#pragma once

#include <QByteArray>

class QWindow;

namespace platform {

// Asks the compositor (xdg-activation-v1) for a token that lets another client
// bring a window of this program forward, on the strength of the player's
// latest input to window, which must still be shown. Waits for the answer on
// Qt's own connection, on an event queue of its own. Empty where the compositor
// offers no activation, refuses, or the window has no surface yet.
QByteArray RequestActivationToken(QWindow& window);

// Returns once the compositor has handled every request made so far on Qt's
// connection, waited for on an event queue of its own; at once off Wayland.
void AwaitCompositor();

} // namespace platform
