#include "cardlib/vbcards.h"

#include "cardlib/deck.h"
#include "cardlib/picturecache.h"
#include "clipboard/gameclipboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLatin1String>
#include <QString>

namespace {

// Every picture names itself in its image text, so the window can tell one of
// ours from any other image.
void TagPicture(QImage& image, vbcards::PictureKind kind, int id)
{
    const char* name = "face";
    if (kind == vbcards::PictureKind::Back)
        name = "back";
    else if (kind == vbcards::PictureKind::Misc)
        name = "misc";
    image.setText(QLatin1String(clipboard::PictureTag), QLatin1String(name) + u' ' + QString::number(id));
}

// Rendering the fractal back alone takes milliseconds; the game asks for the same
// few pictures over and over, so each is painted (and tagged) once per pixel ratio,
// and the backs and table pictures a start shows first are read from disk.
vbcards::PictureCache& Cache()
{
    static vbcards::PictureCache cache(&vbcards::PaintPicture, vbcards::OnDisk::BacksAndMisc, &TagPicture);
    // The deck's faces are not needed before the first Deal: read it once the
    // window that asked for these first pictures is up.
    vbcards::PrepareDeckSoon();
    return cache;
}

void HandOver(vbcards::PictureKind kind, int16_t id)
{
    // Without a GUI application there is no screen ratio to paint for.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    // The highest ratio of all screens, read on every call: a picture painted for a
    // lesser screen would be blurred on the best one.
    const QImage& image = Cache().Get(kind, id, app->devicePixelRatio());
    // Numbered, so the window can refuse a picture older than one it has shown.
    static quint64 serial = 0;
    clipboard::GameClipboardOf(app)->Leave(image, ++serial);
}

} // namespace

int16_t CardVersion()
{
    return 101;
}

void GetCard(int16_t code)
{
    HandOver(vbcards::PictureKind::Face, code);
}

void GetCardBack(int16_t design)
{
    HandOver(vbcards::PictureKind::Back, design);
}

void GetCardMisc(int16_t which)
{
    HandOver(vbcards::PictureKind::Misc, which);
}

int16_t CardValue(int16_t code)
{
    // 0 for the empty place and for anything that is not a card, so two empty
    // places compare equal and never match a real rank.
    if (code < 1 || code > vbcards::FaceCount)
        return 0;
    return static_cast<int16_t>((code - 1) % 13 + 1);
}
