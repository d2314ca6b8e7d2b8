#include "platform/playerclipboard.h"

#include "platform/waylandclipboard.h"
#include "platform/x11clipboard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMimeData>
#include <QString>
#include <QStringList>

namespace platform {

namespace {

// Every picture of the card library carries its hand-over number in this format;
// content that has it is ours, never the player's.
constexpr QLatin1String CardSerialFormat("application/x-vbcards-serial");
// Qt adds this name beside any image format it can decode; it is no format the
// owner offered.
constexpr QLatin1String QtImageFormat("application/x-qt-image");

bool Keepable(const QString& format)
{
    return ClipboardFormatIsContent(format) && format != QtImageFormat;
}

QMimeData* Copy(const QMimeData& from)
{
    auto* copy = new QMimeData;
    for (const QString& format : from.formats())
        copy->setData(format, from.data(format));
    return copy;
}

} // namespace

PlayerClipboard::PlayerClipboard(QObject* parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &PlayerClipboard::Changed);
}

PlayerClipboard::~PlayerClipboard() = default;

void PlayerClipboard::Changed(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard || givingBack_)
        return;
    // While a command draws, the changes are the library's hand-overs (another
    // program's copy shows only through the event loop, which does not run then).
    // Any other change is the player's: in another program, or in one of our
    // own windows.
    if (drawing_)
        drawn_ = true;
    else
        stale_ = true;
}

void PlayerClipboard::Begin()
{
    if (depth_++ > 0)
        return;
    if (stale_)
        Keep();
    drawing_ = true;
    drawn_ = false;
}

void PlayerClipboard::End()
{
    if (--depth_ > 0)
        return;
    drawing_ = false;
    if (drawn_)
        GiveBack();
}

void PlayerClipboard::Keep()
{
    stale_ = false;
    const QMimeData* data = ClipboardMayHoldData() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    if (data == nullptr) {
        kept_.reset();
        return;
    }
    const QStringList formats = data->formats();
    // A picture of ours, left over or offered back by a clipboard history: the
    // player's clipboard is still what we hold.
    if (formats.contains(CardSerialFormat))
        return;
    auto copy = std::make_unique<QMimeData>();
    qsizetype total = 0;
    for (const QString& format : formats) {
        if (!Keepable(format))
            continue;
        const QByteArray bytes = data->data(format);
        total += bytes.size();
        if (total > MaxBytes) {
            kept_.reset();
            return;
        }
        copy->setData(format, bytes);
    }
    if (copy->formats().isEmpty())
        copy.reset();
    kept_ = std::move(copy);
}

void PlayerClipboard::GiveBack()
{
    drawn_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Someone copied after our last picture: theirs is the newest, and stays.
    const QMimeData* now = clipboard->mimeData();
    if (now != nullptr && !now->hasFormat(CardSerialFormat)) {
        stale_ = true;
        return;
    }
    givingBack_ = true;
    if (kept_)
        clipboard->setMimeData(Copy(*kept_));
    else
        clipboard->clear();
    givingBack_ = false;
}

void PlayerClipboard::ProgramEnds()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->ownsClipboard())
        return;
    // Asked afresh: what another program offers comes wrapped in a subclass of
    // Qt's, while what this process offers (our copy, or what the player copied
    // in one of our windows) is a plain QMimeData.
    const QMimeData* data = clipboard->mimeData();
    if (data != nullptr && data->metaObject() == &QMimeData::staticMetaObject && !data->hasFormat(CardSerialFormat))
        KeepClipboardAfterExit(*data);
}

PlayerClipboard::Command::Command(PlayerClipboard& keeper)
    : keeper_(keeper)
{
    keeper_.Begin();
}

PlayerClipboard::Command::~Command()
{
    keeper_.End();
}

PlayerClipboard::Modal::Modal(PlayerClipboard& keeper)
    : keeper_(keeper)
{
    if (!keeper_.drawing_)
        return;
    paused_ = true;
    keeper_.drawing_ = false;
    if (keeper_.drawn_)
        keeper_.GiveBack();
}

PlayerClipboard::Modal::~Modal()
{
    if (!paused_)
        return;
    if (keeper_.stale_)
        keeper_.Keep();
    keeper_.drawing_ = true;
}

} // namespace platform
