#pragma once

#include <QByteArray>
#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

// How one copy of the program brings another's window forward. The window
// system lets a window take the focus only with proof of the player's latest
// input, which the second start has and the running copy lacks: the second
// start hands its proof over and the running copy activates itself with it.
// One implementation per window system, chosen once (WindowActivation).
class Activation {
public:
    virtual ~Activation() = default;

    // The running copy: what a second start needs to know of its window to
    // centre a box on it; empty where windows have no places.
    virtual QByteArray Describe(QWidget& window) = 0;
    // The second start: that window's outer rectangle, null when unknown.
    virtual QRect PlaceOf(const QByteArray& description) = 0;
    // The second start: watches the player's input from before its box is shown
    // until it has been answered, for proof of the latest.
    class InputWatch {
    public:
        virtual ~InputWatch() = default;
        // The proof of the player's latest input, empty if none.
        virtual QByteArray Proof() = 0;
        // Where a window system honours the proof only while the box that took
        // the input is still up, it is given to handOver as the box is answered,
        // before the box goes; elsewhere handOver is never called.
        virtual void HandOverBeforeTheBoxGoes(std::function<void(const QByteArray&)> handOver) { static_cast<void>(handOver); }
    };
    virtual std::unique_ptr<InputWatch> WatchInput() = 0;
    // The running copy: un-minimises, raises and focuses window with proof, and
    // returns once the window system has been told.
    virtual void BringForward(QWidget& window, const QByteArray& proof) = 0;
};

Activation& WindowActivation();

} // namespace platform
