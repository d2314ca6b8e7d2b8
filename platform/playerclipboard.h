#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <memory>

class QMimeData;

namespace platform {

class X11ClipboardKeeper;

// What the player last copied, in every format it was offered in, kept while the
// card library's pictures pass through the system clipboard and given back once
// a command has drawn.
//
// The boundary is the library's hand-over itself: the library gives each picture
// to this keeper (through a child of the application's QClipboard named
// "handOver"), which puts it on the clipboard and gives the player's copy back as
// soon as the event loop runs again, after the command or as a box or dialog
// inside it opens. No handler can draw without passing here.
//
// On X11 the copy is kept by corvelle-clipkeeper, a program of its own
// (platform/x11clipboard.h): the game never reads another program's clipboard.
// While the keeper does not hold the present owner's copy (an owner that does not
// answer, or one that copied a moment ago), pictures leave the clipboard alone and
// pass through a clipboard of the game's own instead. Elsewhere the copy is read
// here, once someone else changed the clipboard, so play costs nothing extra
// while nobody copies.
class PlayerClipboard : public QObject {
public:
    // Beyond this, in all formats together, no further format is kept.
    static constexpr qsizetype MaxBytes = qsizetype(64) * 1024 * 1024;

    explicit PlayerClipboard(QObject* parent = nullptr);
    ~PlayerClipboard() override;

    // The keeper the card library hands its pictures to now, if any.
    static PlayerClipboard* Active();

    // The library's last picture, if it is still where it was left: the
    // clipboard's content while this process offers it (never another program's,
    // whose owner might not answer), or the game's own clipboard.
    const QMimeData* HandedOver();

    // The program ends: what the player copied stays on offer after it.
    void ProgramEnds();

    // For the hand-over hook: one picture from the card library.
    void HandOver(QMimeData* picture);

private:
    void Changed(QClipboard::Mode mode);
    void Done();
    void Keep();
    void GiveBack();

    std::unique_ptr<X11ClipboardKeeper> x11_;
    QPointer<QObject> hook_;
    std::unique_ptr<QMimeData> own_;  // the last picture, when it left the clipboard alone
    std::unique_ptr<QMimeData> kept_; // null: the player's clipboard was empty
    bool pending_ = false;  // a give-back waits for the event loop
    bool taken_ = false;    // a picture took the clipboard since the last give-back
    bool stale_ = true;     // someone changed the clipboard since it was last kept
    bool handingOver_ = false;
    bool givingBack_ = false;
};

} // namespace platform
