#include "cardlib/deck.h"

#include "cardlib/render.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QPainter>
#include <QRectF>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vbcards {

// The parsed deck, some 2 MiB, is needed for nothing else: it lives only while the
// faces are painted.
std::array<QImage, FaceCount> PaintDeckFaces(qreal dpr)
{
    std::array<QImage, FaceCount> faces;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(DeckFile));
    if (path.isEmpty())
        return faces;
    QSvgRenderer deck(path);
    if (!deck.isValid())
        return faces;
    for (int code = 1; code <= FaceCount; ++code) {
        const QString element = DeckElement(code);
        if (!deck.elementExists(element))
            continue;
        QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter p(&image);
        deck.render(&p, element, QRectF(0, 0, CardWidth, CardHeight));
        p.end();
        faces[code - 1] = image;
    }
    return faces;
}

namespace {

using Faces = std::array<QImage, FaceCount>;

// Called from the GUI thread only; the worker touches nothing but its own result.
class Deck {
public:
    ~Deck() { Join(); }

    void Start(qreal dpr)
    {
        std::lock_guard lock(mutex_);
        StartLocked(dpr);
    }

    QImage Face(int code, qreal dpr)
    {
        std::unique_lock lock(mutex_);
        StartLocked(dpr);
        ready_.wait(lock, [this] { return done_; });
        // The screens changed since the worker ran: paint them again for the new ratio.
        if (dpr != dpr_) {
            faces_ = PaintDeckFaces(dpr);
            dpr_ = dpr;
        }
        return faces_[code - 1];
    }

    void Join()
    {
        if (worker_.joinable())
            worker_.join();
    }

private:
    void StartLocked(qreal dpr)
    {
        if (started_)
            return;
        started_ = true;
        worker_ = std::thread([this, dpr] {
            Faces faces = PaintDeckFaces(dpr);
            std::lock_guard lock(mutex_);
            faces_ = std::move(faces);
            dpr_ = dpr;
            done_ = true;
            ready_.notify_all();
        });
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::thread worker_;
    bool started_ = false;
    bool done_ = false;
    qreal dpr_ = 0;
    Faces faces_;
};

Deck& TheDeck()
{
    static Deck deck;
    return deck;
}

} // namespace

QString DeckElement(int code)
{
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    static const char* const courts[] = {"jack", "queen", "king"};
    const int rank = (code - 1) % 13 + 1;
    const QString suit = QLatin1String(suits[(code - 1) / 13]);
    if (rank > 10)
        return QLatin1String(courts[rank - 11]) + u'_' + suit;
    return QString::number(rank) + u'_' + suit;
}

void PrepareDeckSoon()
{
    static bool scheduled = false;
    if (scheduled)
        return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr)
        return;
    scheduled = true;
    QTimer::singleShot(0, app, [app] { TheDeck().Start(app->devicePixelRatio()); });
    // The worker paints through the platform integration, which the application
    // deletes as it goes: it must be done before then, also in a host that never
    // runs or quits an event loop.
    qAddPostRoutine([] { TheDeck().Join(); });
}

QImage DeckFace(int code, qreal dpr)
{
    if (code < 1 || code > FaceCount)
        return {};
    return TheDeck().Face(code, dpr);
}

} // namespace vbcards
