#pragma once

namespace platform {

// How a window's painted pixels reach the window system; called before the
// QApplication is made, and a choice the player made in the environment stands.
//
// On X11 Qt shares each window's pixels with the server in shared memory, and
// before it paints again over pixels it handed over it waits for a round trip to
// the server, lest the server read half a paint. Every later paint of the same
// place pays it: the clock's once-a-minute repaint would wake the program twice
// more (the painting thread waiting, Qt's reader thread taking the reply). Sent
// over the connection instead, the pixels are the server's the moment they are
// written, and no paint waits; for a window of the table's size the copy costs
// less than the round trip.
void SendWindowPixelsOverTheConnection();

// On Wayland Qt gives up on a frame the compositor has not answered within 100 ms
// and drops the pending answer from the GUI thread while its event thread may be
// handing that very answer over: on a busy machine Qt 6.4 then aborts the program
// (a reference count gone wrong inside the Wayland client). A busy compositor is
// slow, not gone: Qt waits a minute for it. Other platforms ignore it.
void WaitForABusyCompositor();

// Called once the QApplication is made: nothing Qt keeps for later paints wakes
// the program while the table sits idle.
void QuietWhileIdle();

} // namespace platform
