#include "cardlib/deck.h"

#include "cardlib/facecache.h"
#include "cardlib/render.h"
#include "cardlib/workers.h"
#include "files/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vbcards {

QString FindDeck()
{
    QStringList folders{files::DataHome()};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (files::IsXdgPath(dir))
            folders << dir;
    }
    for (const QString& folder : folders) {
        const QString path = QDir::cleanPath(folder + u'/' + QLatin1String(DeckFile));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

namespace {

// What the worker shares with the library: it may outlive the library's wait, so
// it is held by both.
struct Job {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;     // the faces are there
    bool finished = false; // and written to the cache, or not to be
    Faces faces;
    std::atomic<bool> stop{false};
};

class Deck;
Deck& TheDeck();

// Called from the GUI thread only.
class Deck {
public:
    // Prepares the faces for dpr unless already done for it.
    void Start(qreal dpr)
    {
        if (started_ && dpr == dpr_)
            return;
        Drop();
        started_ = true;
        dpr_ = dpr;
        cached_.reset();
        faces_ = {};
        const QString path = FindDeck();
        key_ = path.isEmpty() ? std::nullopt : KeyOf(path);
        if (!key_)
            return;
        cached_ = CachedFaces::Open(*key_, dpr);
        if (!cached_)
            StartWorker();
    }

    // Reads and paints the deck on a thread of its own, then writes the cache.
    void StartWorker()
    {
        const qreal dpr = dpr_;
        auto job = std::make_shared<Job>();
        job_ = job;
        taken_ = false;
        const DeckLimits limits;
        // The worker checks its budgets between faces; this covers a single step
        // that overruns them.
        deadline_ = std::chrono::steady_clock::now() + limits.parseBudget + limits.paintBudget
            + std::chrono::milliseconds(500);
        vbcards::StartWorker([] { TheDeck().StopForExit(); }, [job, key = *key_, dpr, limits] {
            Faces faces;
            if (const DeckPainter paint = LoadDeckPainter())
                paint(key.path, dpr, limits, &job->stop, &faces);
            {
                std::lock_guard lock(job->mutex);
                job->faces = faces;
                job->done = true;
            }
            job->changed.notify_all();
            // Kept for the next start. A deck that gave no face at all is not worth
            // a file: the library's own faces are as quick.
            const bool any = std::any_of(faces.begin(), faces.end(), [](const QImage& f) { return !f.isNull(); });
            if (any && !job->stop.load())
                WriteCachedFaces(key, dpr, faces);
            {
                std::lock_guard lock(job->mutex);
                job->finished = true;
            }
            job->changed.notify_all();
        });
    }

    QImage Face(int code, qreal dpr)
    {
        Start(dpr);
        if (cached_) {
            if (std::optional<QImage> face = cached_->Face(code))
                return *face;
            // The file does not hold what was written: painted afresh, and
            // written again, as if there had been no cache.
            cached_.reset();
            StartWorker();
        }
        if (job_ && !taken_) {
            std::unique_lock lock(job_->mutex);
            if (!job_->changed.wait_until(lock, deadline_, [this] { return job_->done; })) {
                lock.unlock();
                // Given up: the library's own faces from now on.
                Drop();
                return {};
            }
            faces_ = std::move(job_->faces);
            taken_ = true;
        }
        return faces_[code - 1];
    }

    // At the exit: a worker still painting is told to stop, which it does after
    // the parse or the face in hand, and one writing the cache finishes the file.
    // Nothing of the toolkit may go while a worker is inside it.
    void StopForExit()
    {
        if (job_)
            job_->stop = !taken_;
    }

private:
    void Drop()
    {
        if (job_)
            job_->stop = true;
        job_.reset();
        taken_ = false;
    }

    bool started_ = false;
    qreal dpr_ = 0;
    std::optional<DeckKey> key_;
    std::unique_ptr<CachedFaces> cached_;
    std::shared_ptr<Job> job_;
    bool taken_ = false;
    std::chrono::steady_clock::time_point deadline_;
    Faces faces_;
};

Deck& TheDeck()
{
    // Never destroyed: a worker may still hold its job when the program ends.
    static Deck* deck = new Deck;
    return *deck;
}

} // namespace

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
}

QImage DeckFace(int code, qreal dpr)
{
    if (code < 1 || code > FaceCount)
        return {};
    return TheDeck().Face(code, dpr);
}

} // namespace vbcards
