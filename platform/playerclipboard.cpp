#include "platform/playerclipboard.h"

#include "platform/waylandclipboard.h"
#include "platform/x11clipboard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMetaObject>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include <algorithm>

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

// Text first: over the limit, what is kept is what a player most likely pastes.
int Rank(const QString& format)
{
    if (format.startsWith(QLatin1String("text/plain")))
        return 0;
    return format.startsWith(QLatin1String("text/")) ? 1 : 2;
}

// Every format that fits in MaxBytes, text first; null when none is offered.
std::unique_ptr<QMimeData> KeepableCopy(const QMimeData& from)
{
    QStringList formats = from.formats();
    formats.removeIf([](const QString& format) { return !Keepable(format); });
    std::stable_sort(formats.begin(), formats.end(),
                     [](const QString& a, const QString& b) { return Rank(a) < Rank(b); });
    auto copy = std::make_unique<QMimeData>();
    qsizetype total = 0;
    for (const QString& format : formats) {
        const QByteArray bytes = from.data(format);
        if (total + bytes.size() > PlayerClipboard::MaxBytes)
            continue;
        total += bytes.size();
        copy->setData(format, bytes);
    }
    if (copy->formats().isEmpty())
        return nullptr;
    return copy;
}

QMimeData* Copy(const QMimeData& from)
{
    auto* copy = new QMimeData;
    for (const QString& format : from.formats())
        copy->setData(format, from.data(format));
    return copy;
}

// A picture of the library's, kept as the game's own.
std::unique_ptr<QMimeData> PictureCopy(const QMimeData& picture)
{
    auto copy = std::make_unique<QMimeData>();
    copy->setImageData(picture.imageData());
    for (const QString& format : picture.formats())
        if (format != QtImageFormat)
            copy->setData(format, picture.data(format));
    return copy;
}

// What this process offers is a plain QMimeData; another program's offer comes
// wrapped in a subclass of Qt's, and reading it would ask that program.
bool Ours(const QMimeData* data)
{
    return data != nullptr && data->metaObject() == &QMimeData::staticMetaObject;
}

// Where the card library finds the keeper: a child of the application's
// clipboard, called by name, so the library needs nothing of this program.
class HandOverHook : public QObject {
    Q_OBJECT
public:
    HandOverHook(PlayerClipboard& keeper, QObject* parent)
        : QObject(parent)
        , keeper_(keeper)
    {
        setObjectName(QStringLiteral("handOver"));
    }
    Q_INVOKABLE void HandOver(QMimeData* picture) { keeper_.HandOver(picture); }
    PlayerClipboard& keeper() const { return keeper_; }

private:
    PlayerClipboard& keeper_;
};

} // namespace

PlayerClipboard::PlayerClipboard(QObject* parent)
    : QObject(parent)
    , x11_(X11ClipboardKeeper::Start())
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    hook_ = new HandOverHook(*this, clipboard);
    connect(clipboard, &QClipboard::changed, this, &PlayerClipboard::Changed);
}

PlayerClipboard::~PlayerClipboard()
{
    delete hook_.data();
}

void PlayerClipboard::Changed(QClipboard::Mode mode)
{
    // Where the pictures stay in the process, nothing the player copies concerns us.
    if (mode != QClipboard::Clipboard || handingOver_ || givingBack_ || HandOverStaysInProcess())
        return;
    // Anything but our own hand-overs and give-backs is the player's: a copy in
    // another program, or in one of our own windows. The last picture is then no
    // longer where the library left it; the window asks the library again.
    own_.reset();
    if (!x11_) {
        stale_ = true;
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (Ours(data) && !data->hasFormat(CardSerialFormat)) {
        if (auto copy = KeepableCopy(*data))
            x11_->Keep(*copy);
        else
            x11_->Keep(QMimeData());
    }
}

void PlayerClipboard::HandOver(QMimeData* picture)
{
    std::unique_ptr<QMimeData> data(picture);
    // There the player's clipboard is neither kept nor given back: never touched.
    if (HandOverStaysInProcess()) {
        own_ = std::move(data);
        return;
    }
    if (!pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, &PlayerClipboard::Done, Qt::QueuedConnection);
    }
    if (x11_ && !x11_->MayTake()) {
        own_ = std::move(data);
        return;
    }
    if (!x11_ && stale_)
        Keep();
    std::unique_ptr<QMimeData> copy(x11_ ? PictureCopy(*data) : nullptr);
    own_.reset();
    taken_ = true;
    handingOver_ = true;
    QGuiApplication::clipboard()->setMimeData(data.release());
    handingOver_ = false;
    // Could not take it after all: the picture stays the game's own.
    if (x11_ && !x11_->Took())
        own_ = std::move(copy);
}

PlayerClipboard* PlayerClipboard::Active()
{
    auto* hook = QGuiApplication::clipboard()->findChild<HandOverHook*>(QStringLiteral("handOver"),
                                                                         Qt::FindDirectChildrenOnly);
    return hook != nullptr ? &hook->keeper() : nullptr;
}

const QMimeData* PlayerClipboard::HandedOver()
{
    if (own_)
        return own_.get();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (x11_ || !taken_)
        return Ours(data) ? data : nullptr;
    // Here the copy is given back as soon as the picture is read, so that nothing
    // asks the clipboard between the command and the event loop's next turn; the
    // picture stays readable, as the game's own, for the other places it is shown on.
    if (Ours(data) && data->hasFormat(CardSerialFormat)) {
        own_ = PictureCopy(*data);
        taken_ = false;
        GiveBack();
        return own_.get();
    }
    return Ours(data) ? data : nullptr;
}

void PlayerClipboard::Done()
{
    pending_ = false;
    const bool taken = taken_;
    taken_ = false;
    if (x11_)
        x11_->GiveBack(taken);
    else if (taken)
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
    // A picture of ours, left over or offered back by a clipboard history: the
    // player's clipboard is still what we hold.
    if (data->formats().contains(CardSerialFormat))
        return;
    kept_ = KeepableCopy(*data);
}

void PlayerClipboard::GiveBack()
{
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
    // On X11 the keeper holds the player's copy already, and takes the clipboard
    // back if the game still owns it. Elsewhere the compositor and its clipboard
    // manager decide what outlives its owner.
    if (x11_)
        x11_->GiveBack(true);
}

} // namespace platform

#include "playerclipboard.moc"
