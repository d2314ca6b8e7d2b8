#pragma once

// The game's own clipboard: each drawing call of the card library leaves its
// bitmap here, and the table window takes it from here. It lives inside the
// process, so no other program on the desktop sees a card picture pass and the
// player's clipboard is never read, set or watched.
//
// The card library and the program are two binaries that each link this code;
// they meet at the one store kept as a child of the application, found by the
// interface's id rather than by class, which each binary has a copy of.

#include <QImage>
#include <QObject>
#include <QtGlobal>

class QCoreApplication;

namespace clipboard {

// The image text the library names every picture with ("face 12", "back 3",
// "misc 2"): what the window takes is only ever one of the library's pictures.
inline constexpr char PictureTag[] = "vbcards";

struct HandedPicture {
    QImage image;
    quint64 serial = 0; // the library's count of hand-overs; 0: none yet
};

class GameClipboard {
public:
    virtual ~GameClipboard() = default;
    // Replaces whatever is held; the image is shared, not copied.
    virtual void Leave(const QImage& picture, quint64 serial) = 0;
    virtual HandedPicture Picture() const = 0;
};

// The application's store, made on first use; it lives as long as the
// application. Null without an application.
GameClipboard* GameClipboardOf(QCoreApplication* app);

} // namespace clipboard

#define CORVELLE_GAMECLIPBOARD_IID "org.example.corvelle.GameClipboard/1"
Q_DECLARE_INTERFACE(clipboard::GameClipboard, CORVELLE_GAMECLIPBOARD_IID)
