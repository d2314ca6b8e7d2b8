// The deck's faces kept on disk, and decks made to hurt. The library's state lives
// for the whole process, so every start is a child process of this program, run
// on scratch data and cache folders (never the real ones).

#include "cardlib/loader.h"
#include "cardlib/render.h"
#include "tests/cardlib/handover.h"
#include "tests/support/deckfaces.h"

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <functional>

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
        const QImage face = QGuiApplication::clipboard()->image();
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

    // One start of the library in a child process.
    Run Start(const char* expect, const QString& reference,
              const std::function<void(QProcessEnvironment&)>& adjust = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), Path(QStringLiteral("nodata")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), Path(QStringLiteral("cache")));
        env.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
        env.insert(QLatin1String(ExpectVar), QLatin1String(expect));
        env.insert(QLatin1String(ReferenceVar), reference);
        if (adjust)
            adjust(env);
        return RunChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DeckChild.Faces")}, env);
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
        WriteFile(cache, good);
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
TEST(HostileDeckTest, TheLibrarysOwnFacesPromptly)
{
    const QString system = decktest::DeckPath();
    ASSERT_FALSE(system.isEmpty()) << decktest::Missing;
    const QByteArray real = Inflated(system);
    ASSERT_TRUE(real.contains("id=\"1_club\""));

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

    // A comment of a gibibyte: a small file, written a mebibyte at a time.
    const auto writeBomb = [](const QString& path) {
        gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb6");
        if (gz == nullptr)
            return false;
        bool ok = gzputs(gz, "<svg xmlns='http://www.w3.org/2000/svg'><!--") > 0;
        const QByteArray blanks(1 << 20, ' ');
        for (int i = 0; ok && i < 1024; ++i)
            ok = gzwrite(gz, blanks.constData(), static_cast<unsigned>(blanks.size())) == blanks.size();
        ok = ok && gzputs(gz, "--><g id='1_club'><rect width='1' height='1'/></g></svg>") > 0;
        return gzclose(gz) == Z_OK && ok;
    };

    Scratch scratch;
    const QString secret = scratch.Path(QStringLiteral("secret-outside.png"));
    ASSERT_TRUE(WriteFile(secret, "not a picture"));
    QByteArray pictures = real;
    const QByteArray refs = "<image xlink:href='" + QFile::encodeName(secret) + "' width='10' height='10'/>"
                          + "<image xlink:href='../../../secret-outside.png' width='10' height='10'/>"
                          + "<image xlink:href='file://" + QFile::encodeName(secret) + "' width='10' height='10'/>";
    pictures.replace("id=\"1_club\">", "id=\"1_club\">" + refs);
    ASSERT_NE(pictures, real);

    const auto gzip = [](const QByteArray& document) {
        return [document](const QString& path) { return WriteGzip(path, document); };
    };
    const struct {
        const char* name;
        std::function<bool(const QString&)> write;
    } decks[] = {
        {"nested <use>", gzip(nested)},
        {"inflates to 1 GiB", writeBomb},
        {"<image> outside its folder", gzip(pictures)},
    };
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
    for (const auto& d : decks) {
        ASSERT_TRUE(d.write(scratch.Deck())) << d.name;
        const QString trace = scratch.Path(QStringLiteral("trace"));
        QFile::remove(trace);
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
        EXPECT_LT(run.exitMs, 3000) << d.name << ": the exit took " << run.exitMs << " ms";
        EXPECT_TRUE(QDir(scratch.Path(QStringLiteral("cache"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
            << d.name << ": a refused deck is not cached";
        if (strace.isEmpty())
            continue;
        const QByteArray names = ReadAll(trace);
        ASSERT_FALSE(names.isEmpty()) << d.name << ": no trace";
        EXPECT_FALSE(names.contains("secret-outside")) << d.name << ": a file outside the deck's folder was named";
    }
    close(watch);
}

} // namespace
