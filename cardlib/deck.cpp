#include "cardlib/deck.h"

#include "cardlib/facecache.h"
#include "cardlib/render.h"
#include "files/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLatin1String>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>
#include <zlib.h>

namespace vbcards {
namespace {

// The deck's element for card code 1..52: "1_club" ... "king_spade".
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

} // namespace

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

QByteArray ReadDeckDocument(const QString& path, const DeckLimits& limits)
{
    // A link the player made in their data folder is theirs to follow; a FIFO or
    // a device is no deck, and the open must not wait for one.
    const int fd = files::OpenForReading(path, files::Links::Follow);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    if (file.size() > limits.maxDocumentBytes)
        return {};
    const QByteArray raw = file.read(limits.maxDocumentBytes + 1);
    if (raw.size() > limits.maxDocumentBytes)
        return {};
    if (!raw.startsWith("\x1f\x8b"))
        return raw;

    // Inflated here rather than by the renderer, which would inflate any amount.
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    zs.avail_in = static_cast<uInt>(raw.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype done = out.size();
        const qsizetype room = qMin<qsizetype>(qMax<qsizetype>(done, 64 * 1024), limits.maxDocumentBytes + 1 - done);
        if (room <= 0)
            break;
        out.resize(done + room);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        zs.avail_out = static_cast<uInt>(room);
        status = inflate(&zs, Z_NO_FLUSH);
        out.resize(done + room - zs.avail_out);
    }
    inflateEnd(&zs);
    if (status != Z_STREAM_END || out.size() > limits.maxDocumentBytes)
        return {};
    return out;
}

namespace {

struct Element {
    int parent = -1;
    std::vector<int> children;
    QString useTarget; // the id a <use> draws
    int target = -1;
};

// A reference the renderer may follow: a fragment of this document, or a picture
// carried inside it.
bool InsideDocument(QStringView name, QStringView href)
{
    if (href.startsWith(u'#'))
        return name != u"image";
    return name == u"image" && href.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

} // namespace

bool DeckDocumentIsSafe(const QByteArray& document, const DeckLimits& limits)
{
    std::vector<Element> elements;
    QHash<QString, int> ids;
    std::vector<int> open;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!open.empty())
                open.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (static_cast<std::int64_t>(elements.size()) >= limits.maxDrawnElements
            || static_cast<int>(open.size()) >= limits.maxDepth)
            return false;
        const int index = static_cast<int>(elements.size());
        Element element;
        element.parent = open.empty() ? -1 : open.back();
        const QStringView name = xml.name();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            // Any prefix at all: the renderer reads more than the one it should.
            if (attribute.name() == u"href") {
                const QStringView href = attribute.value();
                if (!InsideDocument(name, href))
                    return false;
                if (name == u"use")
                    element.useTarget = href.mid(1).toString();
            } else if (attribute.name() == u"id") {
                ids.insert(attribute.value().toString(), index);
            }
        }
        if (element.parent >= 0)
            elements[element.parent].children.push_back(index);
        elements.push_back(std::move(element));
        open.push_back(index);
    }
    if (xml.hasError() || elements.empty())
        return false;
    for (Element& element : elements) {
        if (!element.useTarget.isEmpty())
            element.target = ids.value(element.useTarget, -1);
    }

    // How many elements drawing each one draws, and how deep, every <use>
    // followed: without a limit a few nested references multiply into billions.
    // Worked out child first without recursion; a reference back into its own
    // drawing is refused.
    std::vector<std::int64_t> drawn(elements.size(), -1);
    std::vector<int> depth(elements.size(), 0);
    std::vector<char> visiting(elements.size(), 0);
    const auto edges = [&](int i) {
        std::vector<int> next = elements[i].children;
        if (elements[i].target >= 0)
            next.push_back(elements[i].target);
        return next;
    };
    for (int root = 0; root < static_cast<int>(elements.size()); ++root) {
        if (drawn[root] >= 0)
            continue;
        std::vector<int> stack{root};
        while (!stack.empty()) {
            const int i = stack.back();
            if (drawn[i] >= 0) {
                stack.pop_back();
                continue;
            }
            if (!visiting[i]) {
                visiting[i] = 1;
                for (int j : edges(i)) {
                    if (visiting[j] && drawn[j] < 0)
                        return false;
                    if (drawn[j] < 0)
                        stack.push_back(j);
                }
                continue;
            }
            std::int64_t total = 1;
            int deepest = 0;
            for (int j : edges(i)) {
                total += drawn[j];
                deepest = qMax(deepest, depth[j]);
            }
            if (total > limits.maxDrawnElements || deepest + 1 > limits.maxDepth)
                return false;
            drawn[i] = total;
            depth[i] = deepest + 1;
            stack.pop_back();
        }
    }
    return true;
}

Faces PaintDeckFaces(const QString& path, qreal dpr, const DeckLimits& limits, const std::atomic<bool>* stop)
{
    Faces faces;
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    QElapsedTimer clock;
    clock.start();
    const QByteArray document = ReadDeckDocument(path, limits);
    if (document.isEmpty() || !DeckDocumentIsSafe(document, limits) || stopped())
        return faces;
    // The parsed deck, some 2 MiB, is needed for nothing else: it lives only while
    // the faces are painted.
    QSvgRenderer deck(document);
    if (!deck.isValid() || clock.elapsed() > limits.parseBudget.count())
        return faces;
    clock.restart();
    for (int code = 1; code <= FaceCount; ++code) {
        if (stopped() || clock.elapsed() > limits.paintBudget.count())
            return {};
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
    if (clock.elapsed() > limits.paintBudget.count())
        return {};
    return faces;
}

namespace {

// Every worker started, a given-up one included: the exit joins them. The
// toolkit's exit-time destructors take away what a worker inside its parser or
// painter still uses, so a worker left running would crash there, and a sanitized
// build hang, its crash report and its leak check each holding a lock the other
// waits for.
// Joined, not merely told to have ended: a thread still tearing itself down
// crashes the leak check's stop of every thread.
struct Workers {
    std::mutex mutex;
    std::vector<std::thread> threads;
};

Workers& TheWorkers()
{
    // Never destroyed: the last worker may end during the static destructors.
    static Workers* workers = new Workers;
    return *workers;
}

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
        // The toolkit ends the program with exit() when its display connection
        // breaks, past the application's destruction and so past Exit(): this
        // thread's own destructors run first in any exit(), before any static one.
        static thread_local ExitWait exitWait;
        std::thread worker([job, key = *key_, dpr, limits] {
            const Faces faces = PaintDeckFaces(key.path, dpr, limits, &job->stop);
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
        std::lock_guard lock(TheWorkers().mutex);
        TheWorkers().threads.push_back(std::move(worker));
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
    void Exit()
    {
        if (job_)
            job_->stop = !taken_;
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(TheWorkers().mutex);
            threads.swap(TheWorkers().threads);
        }
        for (std::thread& t : threads)
            t.join();
    }

private:
    struct ExitWait {
        ~ExitWait() { TheDeck().Exit(); }
    };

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
    // The worker paints through the platform integration, which the application
    // deletes as it goes: it is asked to stop first, and waited for.
    qAddPostRoutine([] { TheDeck().Exit(); });
}

QImage DeckFace(int code, qreal dpr)
{
    if (code < 1 || code > FaceCount)
        return {};
    return TheDeck().Face(code, dpr);
}

} // namespace vbcards
