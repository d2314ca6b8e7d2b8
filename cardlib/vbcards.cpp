#include "cardlib/vbcards.h"

#include "cardlib/deck.h"
#include "cardlib/picturecache.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLatin1String>
#include <QMetaObject>
#include <QMimeData>
#include <QString>

namespace {

// Every picture names itself in its image text. Another program can take the X11
// clipboard between our drawing call and the window's read, and the read then
// brings that program's bitmap; the window takes only a picture with this tag.
QImage TaggedPicture(vbcards::PictureKind kind, int id, qreal dpr)
{
    QImage image = vbcards::PaintPicture(kind, id, dpr);
    const char* name = "face";
    if (kind == vbcards::PictureKind::Back)
        name = "back";
    else if (kind == vbcards::PictureKind::Misc)
        name = "misc";
    image.setText(QStringLiteral("vbcards"), QLatin1String(name) + u' ' + QString::number(id));
    return image;
}

// Rendering the fractal back alone takes milliseconds; the game asks for the same
// few pictures over and over, so each is painted (and tagged) once per pixel ratio.
vbcards::PictureCache& Cache()
{
    static vbcards::PictureCache cache(&TaggedPicture);
    // The deck's faces are not needed before the first Deal: read it once the
    // window that asked for these first pictures is up.
    vbcards::PrepareDeckSoon();
    return cache;
}

void HandOver(vbcards::PictureKind kind, int16_t id)
{
    // Without a GUI application there is neither a clipboard nor a screen ratio.
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    // The highest ratio of all screens, read on every call: a picture painted for a
    // lesser screen would be blurred on the best one.
    const QImage& image = Cache().Get(kind, id, app->devicePixelRatio());
    // A serial number beside the bitmap lets the reader tell this hand-over from an
    // older picture of ours that another program (a clipboard manager, say) offers
    // back later: the tag alone survives such a copy.
    static quint64 serial = 0;
    auto* data = new QMimeData;
    data->setImageData(image);
    data->setData(QStringLiteral("application/x-vbcards-serial"), QByteArray::number(++serial));
    // Desktop clipboard histories skip content marked as a secret; a card picture
    // is no copy of the player's and has no place in their history.
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    // A program that keeps its user's clipboard while the pictures pass through it
    // takes each hand-over itself, through a child of the clipboard called by name.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject* keeper = clipboard->findChild<QObject*>(QStringLiteral("handOver"), Qt::FindDirectChildrenOnly);
    if (keeper != nullptr && QMetaObject::invokeMethod(keeper, "HandOver", Qt::DirectConnection, Q_ARG(QMimeData*, data)))
        return;
    clipboard->setMimeData(data);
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
