// The deck's faces kept on disk, and decks made to hurt. The library's state lives
// for the whole process, so every start is a child process of this program, run
// on scratch data and cache folders (never the real ones).

#include "cardlib/facecache.h"
#include "cardlib/loader.h"
#include "cardlib/render.h"
#include "tests/cardlib/handover.h"
#include "tests/support/handedover.h"
#include "tests/support/deckfaces.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

// What a child start checks: every face through the clipboard is the reference
// deck's own rendering ("deck") or the library's own painting ("own").
constexpr char ExpectVar[] = "CORVELLE_TEST_EXPECT_FACES";
constexpr char ReferenceVar[] = "CORVELLE_TEST_REFERENCE_DECK";

std::int64_t MonotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

TEST(DeckChild, Faces)
{
    const QString expect = qEnvironmentVariable(ExpectVar);
    if (expect.isEmpty())
        GTEST_SKIP() << "run by the tests below";
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    const qreal dpr = qApp->devicePixelRatio();
    QSvgRenderer reference;
    if (expect == "deck") {
        ASSERT_TRUE(reference.load(qEnvironmentVariable(ReferenceVar)));
    }

    QElapsedTimer firstFace;
    firstFace.start();
    qint64 firstMs = 0;
    for (int16_t code = 1; code <= 52; ++code) {
        library->GetCard(code);
        const QImage face = HandedOverPicture();
        if (code == 1)
            firstMs = firstFace.elapsed();
        const QImage wanted = expect == "own" ? vbcards::RenderFace(code, dpr)
                                              : decktest::Rendering(reference, decktest::Element(code), dpr);
        ASSERT_TRUE(SamePicture(face, wanted)) << "card " << code << " is not the " << expect.toStdString() << " face";
    }
    // The first face waits for the deck to be read or refused: within its four
    // seconds of budget and a half, past which a deck is given up.
    EXPECT_LT(firstMs, 4500) << "the first face came after " << firstMs << " ms";
    std::printf("faces done at %lld\n", static_cast<long long>(MonotonicMs()));
    std::fflush(stdout);
}

// Ends with exit() while the worker still reads and paints the deck, past the
// application's destruction, as the toolkit does when its display connection
// breaks.
TEST(DeckChild, ExitsWhilePainting)
{
    if (qEnvironmentVariable(ExpectVar) != QLatin1String("exit"))
        GTEST_SKIP() << "run by the tests below";
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    library->GetCardBack(1);
    // The worker starts once the event loop runs.
    QCoreApplication::processEvents();
    std::exit(3);
}

class Scratch {
public:
    Scratch()
    {
        for (const char* folder : {"data/carddecks/svg-standard", "nodata", "cache", "home"})
            QDir().mkpath(Path(folder));
    }
    QString Path(const QString& relative) const { return dir_.filePath(relative); }
    QString Deck() const { return Path(QStringLiteral("data/") + QLatin1String("carddecks/svg-standard/standard.svgz")); }
    QString CacheFolder() const { return Path(QStringLiteral("cache/corvelle")); }
    // The one cache file, empty when there is none.
    QString CacheFile() const
    {
        const QStringList files = QDir(CacheFolder()).entryList({QStringLiteral("faces-*")}, QDir::Files);
        return files.size() == 1 ? QDir(CacheFolder()).filePath(files.front()) : QString();
    }

    struct Run {
        bool finished = false;
        int exitCode = -1;
        QString output;
        std::int64_t exitMs = 0; // from the faces done to the process gone
    };

    // Every child's data, cache and home folders: the scratch's own.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), Path(QStringLiteral("nodata")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral("cache")));
        env.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        return env;
    }

    // One start of the library in a child process.
    Run Start(const char* expect, const QString& reference,
              const std::function<void(QProcessEnvironment&)>& adjust = {}) const
    {
        QProcessEnvironment env = Environment();
        env.insert(QLatin1String(ExpectVar), QLatin1String(expect));
        env.insert(QLatin1String(ReferenceVar), reference);
        if (adjust)
            adjust(env);
        const QString child = expect == QLatin1String("exit") ? QStringLiteral("DeckChild.ExitsWhilePainting")
                                                              : QStringLiteral("DeckChild.Faces");
        return RunChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + child}, env);
    }

    // One start of the library in the probe, a program with no SVG code of its
    // own: the faces it was handed go to `faces`, and it names in its output each
    // mapping of the SVG renderer or of the deck reader it holds.
    Run Probe(const QString& faces) const
    {
        return RunChild(QStringLiteral(CORVELLE_FACEPROBE), {faces}, Environment());
    }

    static Run RunChild(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                        const QString& workingDirectory = {})
    {
        QProcess child;
        child.setProcessEnvironment(env);
        if (!workingDirectory.isEmpty())
            child.setWorkingDirectory(workingDirectory);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(program, args);
        Run run;
        run.finished = child.waitForFinished(120000);
        const std::int64_t gone = MonotonicMs();
        run.exitCode = child.exitCode();
        run.output = QString::fromLocal8Bit(child.readAll());
        const qsizetype at = run.output.lastIndexOf(QStringLiteral("faces done at "));
        if (at >= 0)
            run.exitMs = gone - run.output.mid(at + 14).section(u'\n', 0, 0).toLongLong();
        return run;
    }

private:
    QTemporaryDir dir_;
};

void ExpectPassed(const Scratch::Run& run, const char* what)
{
    ASSERT_TRUE(run.finished) << what << ": the child never ended";
    EXPECT_EQ(run.exitCode, 0) << what << ":\n" << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("faces done at "))) << what << ":\n" << run.output.toStdString();
}

QByteArray ReadAll(const QString& path)
{
    // A FIFO left at the path must not hold up the test either.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

bool WriteGzip(const QString& path, const QByteArray& bytes)
{
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb9");
    if (gz == nullptr)
        return false;
    const bool ok = gzwrite(gz, bytes.constData(), static_cast<unsigned>(bytes.size())) == bytes.size();
    return gzclose(gz) == Z_OK && ok;
}

QByteArray Inflated(const QString& path)
{
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    QByteArray out;
    char buffer[65536];
    int n = 0;
    while (gz != nullptr && (n = gzread(gz, buffer, sizeof buffer)) > 0)
        out.append(buffer, n);
    if (gz != nullptr)
        gzclose(gz);
    return out;
}

class DeckCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        system_ = decktest::DeckPath();
        ASSERT_FALSE(system_.isEmpty()) << decktest::Missing;
        ASSERT_TRUE(QFile::copy(system_, scratch_.Deck()));
        ASSERT_EQ(stat(QFile::encodeName(scratch_.Deck()).constData(), &copied_), 0);
    }

    // The deck's bytes garbled in place with its size and time kept: to the
    // cache's key it is the same deck, but any read of it finds no deck at all.
    void Sabotage()
    {
        struct stat st{};
        ASSERT_EQ(stat(QFile::encodeName(scratch_.Deck()).constData(), &st), 0);
        ASSERT_TRUE(WriteFile(scratch_.Deck(), QByteArray(st.st_size, 'x')));
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(scratch_.Deck()).constData(), times, 0), 0);
        QFile::setPermissions(scratch_.Deck(), QFileDevice::Permissions());
    }

    // The deck back as it was copied, to the nanosecond of its time.
    void Restore()
    {
        QFile::remove(scratch_.Deck());
        ASSERT_TRUE(QFile::copy(system_, scratch_.Deck()));
        const timespec times[2] = {copied_.st_atim, copied_.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(scratch_.Deck()).constData(), times, 0), 0);
    }

    QString system_;
    struct stat copied_{};
    Scratch scratch_;
};

TEST_F(DeckCacheTest, AColdStartWritesItAndAWarmStartNeverReadsTheDeck)
{
    ExpectPassed(scratch_.Start("deck", system_), "cold start");
    const QString cache = scratch_.CacheFile();
    ASSERT_FALSE(cache.isEmpty()) << "no cache file in " << scratch_.CacheFolder().toStdString();
    EXPECT_EQ(QFileInfo(scratch_.CacheFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions()) << "the cache folder is the player's alone";
    const QByteArray written = ReadAll(cache);

    Sabotage();
    ExpectPassed(scratch_.Start("deck", system_), "warm start, the deck unreadable");
    EXPECT_EQ(ReadAll(cache), written) << "a good cache is read, not written again";
    EXPECT_TRUE(QDir(scratch_.CacheFolder()).entryList(QDir::Files | QDir::Hidden).size() == 1)
        << QDir(scratch_.CacheFolder()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();

    // The ratio is part of the key: a screen of ratio 2 gets a file of its own.
    Restore();
    ExpectPassed(scratch_.Start("deck", system_, [](QProcessEnvironment& env) {
                     env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
                 }),
                 "ratio 2");
    EXPECT_EQ(QDir(scratch_.CacheFolder()).entryList(QDir::Files).size(), 2);
}

// The faces the probe wrote, in card order; fewer than 52 when the file is short.
std::vector<QImage> ProbedFaces(const QString& path)
{
    QFile file(path);
    std::vector<QImage> faces;
    if (!file.open(QIODevice::ReadOnly))
        return faces;
    QDataStream in(&file);
    for (int code = 1; code <= 52; ++code) {
        QSize size;
        qreal dpr = 0;
        QByteArray pixels;
        in >> size >> dpr >> pixels;
        QImage face(size, QImage::Format_ARGB32);
        if (in.status() != QDataStream::Ok || face.isNull() || pixels.size() != face.sizeInBytes())
            break;
        std::memcpy(face.bits(), pixels.constData(), pixels.size());
        face.setDevicePixelRatio(dpr);
        faces.push_back(face);
    }
    return faces;
}

// Each face as QtSvg draws it from the deck at `path`, in card order.
std::vector<QImage> ReferenceFaces(const QString& path, qreal dpr)
{
    QSvgRenderer deck(path);
    std::vector<QImage> faces;
    for (int16_t code = 1; code <= 52; ++code)
        faces.push_back(decktest::Rendering(deck, decktest::Element(code), dpr));
    return faces;
}

// The first card whose faces differ, 0 when all 52 agree.
int FirstDifference(const std::vector<QImage>& shown, const std::vector<QImage>& wanted)
{
    for (int i = 0; i < 52; ++i) {
        if (i >= static_cast<int>(shown.size()) || i >= static_cast<int>(wanted.size())
            || !SamePicture(shown[i], wanted[i]))
            return i + 1;
    }
    return 0;
}

void ExpectProbed(const Scratch::Run& run, const char* what)
{
    ASSERT_TRUE(run.finished) << what << ": the probe never ended";
    ASSERT_EQ(run.exitCode, 0) << what << ":\n" << run.output.toStdString();
    ASSERT_TRUE(run.output.contains(QStringLiteral("faces written"))) << what << ":\n" << run.output.toStdString();
}

// A start from the cache shows what a start from the deck showed with no SVG code
// mapped at all; a deck that changed on disk since is read again, its new faces shown.
TEST_F(DeckCacheTest, ACachedStartShowsTheDecksFacesWithNoSvgCodeUntilTheDeckChanges)
{
    const qreal dpr = qApp->devicePixelRatio();
    const QString coldFaces = scratch_.Path(QStringLiteral("cold.faces"));
    const Scratch::Run cold = scratch_.Probe(coldFaces);
    ExpectProbed(cold, "empty cache");
    // The probe's own check of its maps: with the deck read, both are there.
    EXPECT_TRUE(cold.output.contains(QStringLiteral("libvbcards_deck.so"))
                && cold.output.contains(QStringLiteral("libQt6Svg")))
        << "empty cache, the deck read without its reader mapped?\n" << cold.output.toStdString();
    const std::vector<QImage> fromDeck = ProbedFaces(coldFaces);
    EXPECT_EQ(FirstDifference(fromDeck, ReferenceFaces(system_, dpr)), 0) << "empty cache: not the deck's face";
    ASSERT_FALSE(scratch_.CacheFile().isEmpty()) << "no cache file in " << scratch_.CacheFolder().toStdString();

    const QString warmFaces = scratch_.Path(QStringLiteral("warm.faces"));
    const Scratch::Run warm = scratch_.Probe(warmFaces);
    ExpectProbed(warm, "cached");
    EXPECT_FALSE(warm.output.contains(QStringLiteral("mapped: "))) << "cached:\n" << warm.output.toStdString();
    EXPECT_EQ(FirstDifference(ProbedFaces(warmFaces), fromDeck), 0) << "cached: not the face the deck gave";

    // The ace and the two of clubs trade places: the same cards, other faces.
    QByteArray swapped = Inflated(system_);
    ASSERT_EQ(swapped.count("id=\"1_club\""), 1);
    ASSERT_EQ(swapped.count("id=\"2_club\""), 1);
    swapped.replace("id=\"1_club\"", "id=\"was_1_club\"")
        .replace("id=\"2_club\"", "id=\"1_club\"")
        .replace("id=\"was_1_club\"", "id=\"2_club\"");
    ASSERT_TRUE(WriteGzip(scratch_.Deck(), swapped));
    const QString changedFaces = scratch_.Path(QStringLiteral("changed.faces"));
    const Scratch::Run changed = scratch_.Probe(changedFaces);
    ExpectProbed(changed, "the deck changed");
    EXPECT_TRUE(changed.output.contains(QStringLiteral("libvbcards_deck.so")))
        << "the changed deck was not read:\n" << changed.output.toStdString();
    const std::vector<QImage> fromChanged = ProbedFaces(changedFaces);
    EXPECT_EQ(FirstDifference(fromChanged, ReferenceFaces(scratch_.Deck(), dpr)), 0)
        << "the deck changed: not the new deck's face";
    ASSERT_EQ(fromChanged.size(), 52u);
    EXPECT_TRUE(SamePicture(fromChanged[0], fromDeck[1]) && SamePicture(fromChanged[1], fromDeck[0]));
}

// The toolkit's static destructors, run beside a busy worker, crash it, and a
// sanitized build then hangs for good: the exit waits for the worker.
TEST_F(DeckCacheTest, AnExitWhileTheDeckIsPaintedWaitsForTheWorker)
{
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const Scratch::Run exited = scratch_.Start("exit", QString());
        ASSERT_TRUE(exited.finished) << "the child never ended:\n" << exited.output.toStdString();
        EXPECT_EQ(exited.exitCode, 3) << exited.output.toStdString();
        EXPECT_FALSE(exited.output.contains(QStringLiteral("ERROR:"))) << exited.output.toStdString();
    }
}

TEST_F(DeckCacheTest, ABrokenCacheIsIgnoredAndRewritten)
{
    ExpectPassed(scratch_.Start("deck", system_), "cold start");
    const QString cache = scratch_.CacheFile();
    ASSERT_FALSE(cache.isEmpty());
    const QByteArray good = ReadAll(cache);

    const struct {
        const char* name;
        std::function<void(const QString& cache, const QString& deck)> spoil;
        bool sameKey; // the rewritten file equals the first one
    } cases[] = {
        {"missing", [](const QString& c, const QString&) { QFile::remove(c); }, true},
        {"truncated", [&](const QString& c, const QString&) { WriteFile(c, good.left(good.size() / 2)); }, true},
        {"one byte longer", [&](const QString& c, const QString&) { WriteFile(c, good + 'x'); }, true},
        {"foreign", [&](const QString& c, const QString&) { WriteFile(c, QByteArray(good.size(), '\x5a')); }, true},
        {"empty", [](const QString& c, const QString&) { WriteFile(c, {}); }, true},
        // The right header over other pixels: the last face drawn as the first.
        {"altered pixels",
         [&](const QString& c, const QString&) {
             const qsizetype face = 4 * qsizetype(qRound(71 * qApp->devicePixelRatio())) * qRound(96 * qApp->devicePixelRatio());
             WriteFile(c, good.left(good.size() - face) + good.mid(good.size() - 52 * face, face));
         },
         true},
        // Anything but a file at its name, none of which may hold up the start.
        {"a FIFO", [](const QString& c, const QString&) { QFile::remove(c); mkfifo(QFile::encodeName(c).constData(), 0600); },
         true},
        {"a link to a FIFO",
         [](const QString& c, const QString&) {
             QFile::remove(c);
             const QString fifo = QFileInfo(c).path() + QStringLiteral("/../fifo");
             mkfifo(QFile::encodeName(fifo).constData(), 0600);
             QFile::link(fifo, c);
         },
         true},
        {"a link to a device",
         [](const QString& c, const QString&) { QFile::remove(c); QFile::link(QStringLiteral("/dev/zero"), c); }, true},
        {"stale: the deck changed since",
         [](const QString&, const QString& deck) {
             const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
             utimensat(AT_FDCWD, QFile::encodeName(deck).constData(), times, 0);
         },
         false},
    };
    for (const auto& c : cases) {
        c.spoil(cache, scratch_.Deck());
        ExpectPassed(scratch_.Start("deck", system_), c.name);
        const QByteArray now = ReadAll(cache);
        if (c.sameKey)
            EXPECT_EQ(now, good) << c.name << ": not rewritten";
        else
            EXPECT_TRUE(now.size() == good.size() && now != good) << c.name << ": not rewritten for the new deck";
        Restore();
        QFile::remove(cache);
        WriteFile(cache, good);
    }
}

// A cache folder that is not the player's own is passed by: the faces are painted
// for the run, nothing is opened or written through it, and a link in its place
// is replaced by a folder of the player's.
TEST_F(DeckCacheTest, ACacheFolderNotThePlayersOwnIsPassedBy)
{
    const QString name = vbcards::CacheFileName(scratch_.Deck(), qApp->devicePixelRatio());
    const QString elsewhere = scratch_.Path(QStringLiteral("elsewhere"));
    const struct {
        const char* name;
        bool needsRoot;
        std::function<bool()> make;
        bool cached; // a cache of the player's own is written afresh
    } cases[] = {
        {"a link to a folder elsewhere", false,
         [&] { return QFile::link(elsewhere, scratch_.CacheFolder()); }, true},
        {"another user's folder that anyone may write", true,
         [&] {
             const QByteArray folder = QFile::encodeName(scratch_.CacheFolder());
             return mkdir(folder.constData(), 0777) == 0 && chmod(folder.constData(), 0777) == 0
                 && mkfifo(QFile::encodeName(scratch_.CacheFolder() + u'/' + name).constData(), 0666) == 0
                 && chown(folder.constData(), 65534, 65534) == 0;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("%s: left out, only root can make another user's folder\n", c.name);
            continue;
        }
        QDir(scratch_.CacheFolder()).removeRecursively();
        QFile::remove(scratch_.CacheFolder());
        QDir(elsewhere).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_EQ(mkfifo(QFile::encodeName(elsewhere + u'/' + name).constData(), 0666), 0);
        ASSERT_TRUE(c.make());
        const QStringList before = QDir(scratch_.CacheFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

        ExpectPassed(scratch_.Start("deck", system_), c.name);

        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{name})
            << "written through the link";
        EXPECT_TRUE(QFileInfo(elsewhere + u'/' + name).isSymLink() || !QFileInfo(elsewhere + u'/' + name).isFile());
        if (c.cached) {
            EXPECT_FALSE(QFileInfo(scratch_.CacheFolder()).isSymLink());
            EXPECT_FALSE(scratch_.CacheFile().isEmpty()) << "no cache of the player's own";
        } else {
            EXPECT_EQ(QDir(scratch_.CacheFolder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
                << "written into another user's folder";
        }
    }
}

TEST_F(DeckCacheTest, AnUnwritableOrRelativeCacheFolderOnlyCostsTheParse)
{
    // A file where the folder should be: nothing can be written below it.
    ASSERT_TRUE(WriteFile(scratch_.CacheFolder(), "in the way"));
    ExpectPassed(scratch_.Start("deck", system_), "cache folder blocked");
    EXPECT_EQ(ReadAll(scratch_.CacheFolder()), "in the way");

    // A relative XDG_CACHE_HOME counts as unset: ~/.cache it is.
    ExpectPassed(scratch_.Start("deck", system_,
                                [](QProcessEnvironment& env) {
                                    env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("cache"));
                                }),
                 "relative XDG_CACHE_HOME");
    EXPECT_EQ(QDir(scratch_.Path(QStringLiteral("home/.cache/corvelle"))).entryList(QDir::Files).size(), 1);
}

// A relative XDG_DATA_HOME counts as unset too: a deck below it, from wherever the
// game was started, is not the player's.
TEST_F(DeckCacheTest, ARelativeDataHomeIsNotLookedIn)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), scratch_.Path(QStringLiteral("nodata")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), scratch_.Path(QStringLiteral("cache")));
    env.insert(QStringLiteral("HOME"), scratch_.Path(QStringLiteral("home")));
    env.insert(QLatin1String(ExpectVar), QStringLiteral("own"));
    ExpectPassed(Scratch::RunChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DeckChild.Faces")},
                                   env, scratch_.Path(QString())),
                 "relative XDG_DATA_HOME");
}

// Decks made to hurt: each start still shows the library's own faces within the
// budget, ends promptly, and opens nothing outside the deck's folder.
struct HostileDeck {
    const char* name;
    // Writes the deck to the path, given the reference deck's document and a file
    // outside the deck's folder.
    std::function<bool(const QString& path, const QByteArray& real, const QString& secret)> write;
};

bool WriteNestedUse(const QString& path, const QByteArray&, const QString&)
{
    // Ten levels of ten references each: 10^9 rectangles drawn for one card.
    QByteArray nested = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'><defs>"
                        "<rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= 9; ++level) {
        nested += "<g id='l" + QByteArray::number(level) + "'>";
        for (int i = 0; i < 10; ++i)
            nested += "<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>";
        nested += "</g>";
    }
    nested += "</defs>";
    for (int code = 1; code <= 52; ++code)
        nested += "<g id='" + decktest::Element(static_cast<int16_t>(code)).toLatin1() + "'><use xlink:href='#l9'/></g>";
    nested += "</svg>";
    return WriteGzip(path, nested);
}

// Raw deflate of DATA as a stream of its own, ended by FLUSH: Z_FULL_FLUSH leaves
// byte-aligned blocks that refer to nothing before them, so copies can follow each other.
QByteArray RawDeflate(const QByteArray& data, int flush)
{
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(static_cast<int>(deflateBound(&z, static_cast<uLong>(data.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, flush);
    out.truncate(static_cast<int>(z.total_out));
    deflateEnd(&z);
    return (status == Z_OK || status == Z_STREAM_END) && z.avail_in == 0 ? out : QByteArray();
}

bool WriteBomb(const QString& path, const QByteArray&, const QString&)
{
    // A comment of a gibibyte in a file of a mebibyte: one mebibyte of blanks
    // compressed once and its blocks written 1024 times (compressing the whole
    // gibibyte would take the test seconds).
    const QByteArray head = "<svg xmlns='http://www.w3.org/2000/svg'><!--";
    const QByteArray tail = "--><g id='1_club'><rect width='1' height='1'/></g></svg>";
    const QByteArray blanks(1 << 20, ' ');
    const QByteArray headBlocks = RawDeflate(head, Z_FULL_FLUSH);
    const QByteArray blankBlocks = RawDeflate(blanks, Z_FULL_FLUSH);
    const QByteArray tailBlocks = RawDeflate(tail, Z_FINISH);
    if (headBlocks.isEmpty() || blankBlocks.isEmpty() || tailBlocks.isEmpty())
        return false;
    const auto crcOf = [](const QByteArray& b) {
        return crc32(0, reinterpret_cast<const Bytef*>(b.constData()), static_cast<uInt>(b.size()));
    };
    uLong crc = crcOf(head);
    const uLong blanksCrc = crcOf(blanks);
    for (int i = 0; i < 1024; ++i)
        crc = crc32_combine(crc, blanksCrc, blanks.size());
    crc = crc32_combine(crc, crcOf(tail), tail.size());
    const quint64 length = quint64(head.size()) + (quint64(blanks.size()) << 10) + quint64(tail.size());

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    static const char gzipHeader[] = {'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, 3};
    bool ok = file.write(gzipHeader, sizeof gzipHeader) == sizeof gzipHeader && file.write(headBlocks) == headBlocks.size();
    for (int i = 0; ok && i < 1024; ++i)
        ok = file.write(blankBlocks) == blankBlocks.size();
    ok = ok && file.write(tailBlocks) == tailBlocks.size();
    for (const quint32 word : {static_cast<quint32>(crc), static_cast<quint32>(length)}) {
        const char bytes[4] = {char(word & 0xff), char((word >> 8) & 0xff), char((word >> 16) & 0xff), char(word >> 24)};
        ok = ok && file.write(bytes, 4) == 4;
    }
    return file.flush() && ok;
}

bool WriteOutsideImages(const QString& path, const QByteArray& real, const QString& secret)
{
    QByteArray pictures = real;
    const QByteArray refs = "<image xlink:href='" + QFile::encodeName(secret) + "' width='10' height='10'/>"
                          + "<image xlink:href='../../../secret-outside.png' width='10' height='10'/>"
                          + "<image xlink:href='file://" + QFile::encodeName(secret) + "' width='10' height='10'/>";
    pictures.replace("id=\"1_club\">", "id=\"1_club\">" + refs);
    return pictures != real && WriteGzip(path, pictures);
}

class HostileDeckTest : public testing::TestWithParam<HostileDeck> {};

TEST_P(HostileDeckTest, TheLibrarysOwnFacesPromptly)
{
    const HostileDeck& d = GetParam();
    const QString system = decktest::DeckPath();
    ASSERT_FALSE(system.isEmpty()) << decktest::Missing;
    const QByteArray real = Inflated(system);
    ASSERT_TRUE(real.contains("id=\"1_club\""));

    Scratch scratch;
    const QString secret = scratch.Path(QStringLiteral("secret-outside.png"));
    ASSERT_TRUE(WriteFile(secret, "not a picture"));

    // Every file the child names, its threads included, when a tracer may run here;
    // an open of the file itself is watched in any case.
    QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (!strace.isEmpty()
        && QProcess::execute(strace, {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")}) != 0)
        strace.clear();
    if (strace.isEmpty())
        std::printf("no working strace here: watching the file's opens alone\n");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(secret).constData(), IN_OPEN | IN_ACCESS), 0);
    ASSERT_TRUE(d.write(scratch.Deck(), real, secret)) << d.name;
    const QString trace = scratch.Path(QStringLiteral("trace"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), scratch.Path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), scratch.Path(QStringLiteral("nodata")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), scratch.Path(QStringLiteral("cache")));
    env.insert(QLatin1String(ExpectVar), QStringLiteral("own"));
    QStringList args{QStringLiteral("--gtest_filter=DeckChild.Faces")};
    QString program = QCoreApplication::applicationFilePath();
    if (!strace.isEmpty()) {
        args = QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                           QStringLiteral("trace=%file"), QStringLiteral("-o"), trace, program}
            + args;
        program = strace;
        // The leak check at exit cannot run under a tracer.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    }
    // From the deck's folder, so a path relative to either leads to the file.
    const Scratch::Run run = Scratch::RunChild(program, args, env, QFileInfo(scratch.Deck()).path());
    ExpectPassed(run, d.name);
    char events[4096];
    EXPECT_LE(read(watch, events, sizeof events), 0) << d.name << ": the file outside the deck's folder was opened";
    close(watch);
    EXPECT_LT(run.exitMs, 3000) << d.name << ": the exit took " << run.exitMs << " ms";
    EXPECT_TRUE(QDir(scratch.Path(QStringLiteral("cache"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
        << d.name << ": a refused deck is not cached";
    if (strace.isEmpty())
        return;
    const QByteArray names = ReadAll(trace);
    ASSERT_FALSE(names.isEmpty()) << d.name << ": no trace";
    EXPECT_FALSE(names.contains("secret-outside")) << d.name << ": a file outside the deck's folder was named";
}

// Each deck a ctest entry of its own (Decks/HostileDeckTest.*/N), so the three run side by side.
INSTANTIATE_TEST_SUITE_P(Decks, HostileDeckTest,
                         testing::Values(HostileDeck{"nested <use>", WriteNestedUse},
                                         HostileDeck{"inflates to 1 GiB", WriteBomb},
                                         HostileDeck{"<image> outside its folder", WriteOutsideImages}));

} // namespace
