// The first Deal of a game, its faces from the installed card deck, against a later
// Deal of the same nine cards whose pictures the library has cached; and the peak
// memory over a whole game. The library's pictures live as long as the process, so
// every sample is a fresh process:
//
//   bench_firstdeal [RUNS]     on a real X11 display (scripts/bench.sh: a private Xvfb)
//
// starts itself RUNS times in each of these ways, interleaved:
//   deck   the first Deal a quick player's click (300 ms) after the window is exposed,
//          the deck's faces cached on disk by an earlier start
//   warm   the first Deal the moment the window is exposed, the faces cached
//   cold   the same with an empty cache folder: the deck is read and its faces
//          painted while the Deal waits, the worst case
//   synced as warm, after one round trip to the X server: the Deal then does not wait
//          for the server to take in the window's first frame, which shows what is
//          left of the program's own first-time work
//   own    as deck, with the data folders hiding the deck: the library's own faces
// Each child then times five Deals of the same cards in new games and plays a whole
// game (up to its last pair, which would ask for a name) before reading its VmHWM.

#include "bench/mainwindow/dealbench.h"
#include "mainwindow/cardpicture.h"
#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "windowing/msgbox.h"
#include "windowing/windowpixels.h"
#include "windowing/windowsystem.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using benchdeal::AnsweringBoxes;
using benchdeal::FixedDeck;
using benchdeal::PaintWatch;
using benchdeal::SyncWithServer;

constexpr double FrameMs = 1000.0 / 60.0;
constexpr int QuickClickMs = 300;
constexpr int CachedDeals = 5;

double PeakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr);
    return 0;
}

enum class When { AfterAClick, AtOnce, AtOnceServerSynced };

// One sample: prints "first-ms cached-ms peak-KiB", or a reason on stderr.
int Child(When when)
{
    QTemporaryDir dir;
    AnsweringBoxes boxes;
    if (!dir.isValid()
        || !QFile::link(QStringLiteral(CORVELLE_BIN_DIR "/libvbcards.so"), dir.filePath(QStringLiteral("libvbcards.so"))))
        return std::fputs("no program folder\n", stderr), 1;
    mainwindow::Program program(dir.path(), QStringLiteral("corvelle"), dir.filePath(QStringLiteral("corvelle")), boxes);
    std::unique_ptr<mainwindow::frmCorvelle> window = mainwindow::StartUp(program);
    if (!window)
        return std::fputs("start-up refused\n", stderr), 1;
    window->game().Deck = FixedDeck();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return std::fputs("the window was never exposed\n", stderr), 1;
    if (when == When::AfterAClick)
        QTest::qWait(QuickClickMs);
    else if (when == When::AtOnceServerSynced)
        SyncWithServer();

    auto* cmdDeal = window->findChild<QPushButton*>(QStringLiteral("cmdDeal"));
    auto* mnuNewGame = window->findChild<QAction*>(QStringLiteral("mnuNewGame"));
    auto* deck = window->findChild<mainwindow::CardPicture*>(QStringLiteral("picDeck"));
    std::vector<mainwindow::CardPicture*> places;
    PaintWatch nine;
    for (int i = 0; i < 10; ++i) {
        places.push_back(window->findChild<mainwindow::CardPicture*>(QStringLiteral("picCard(%1)").arg(i)));
        if (places.back() == nullptr)
            return std::fputs("a place is missing\n", stderr), 1;
        if (i < 9)
            nine.watch(places.back());
    }
    if (cmdDeal == nullptr || mnuNewGame == nullptr || deck == nullptr)
        return std::fputs("no cmdDeal, mnuNewGame or picDeck\n", stderr), 1;

    // From the click to the nine places' new pixels on the server.
    const auto timedDeal = [&]() -> double {
        nine.reset();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(cmdDeal, Qt::LeftButton);
        while (!nine.allPainted() && timer.elapsed() < 2000)
            QCoreApplication::processEvents();
        SyncWithServer();
        return nine.allPainted() ? timer.nsecsElapsed() / 1e6 : -1.0;
    };
    const auto newGame = [&] {
        mnuNewGame->trigger();
        window->game().Deck = FixedDeck();
        QCoreApplication::processEvents();
        SyncWithServer();
    };

    const double first = timedDeal();
    std::vector<double> cached;
    for (int i = 0; i < CachedDeals; ++i) {
        newGame();
        cached.push_back(timedDeal());
    }
    std::sort(cached.begin(), cached.end());
    if (first < 0 || cached.front() < 0)
        return std::fputs("the nine places did not repaint\n", stderr), 1;

    // A whole game through the window: every card dealt and shown, pairs taken.
    newGame();
    game::Game& g = window->game();
    cmdDeal->click();
    while (g.Paired < 50) {
        int a = -1, b = -1;
        for (int i = 0; i < 10 && b < 0; ++i)
            for (int j = i + 1; j < 10 && b < 0; ++j)
                if (g.Place[i] != 0 && g.Place[j] != 0 && (g.Place[i] - 1) % 13 == (g.Place[j] - 1) % 13) {
                    a = i;
                    b = j;
                }
        if (b < 0)
            return std::fputs("the game found no pair\n", stderr), 1;
        places[a]->click();
        places[b]->click();
        QCoreApplication::processEvents();
        if (g.NextCard < 53 && cmdDeal->isEnabled())
            deck->click();
    }
    if (g.NextCard != 53 || boxes.unexpected != 0)
        return std::fputs("the game did not go as planned\n", stderr), 1;
    std::printf("%.3f %.3f %.0f\n", first, cached[cached.size() / 2], PeakKiB());
    return 0;
}

struct Way {
    const char* name;
    const char* what;
    QStringList args;
    bool hideDeck;
    bool coldCache;
    std::vector<double> first, cached, peak;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

bool Sample(Way& way, const QString& self, const QString& noDeck, const QString& warmCache)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QTemporaryDir coldCache;
    env.insert(QStringLiteral("XDG_CACHE_HOME"), way.coldCache ? coldCache.path() : warmCache);
    if (way.hideDeck) {
        env.insert(QStringLiteral("XDG_DATA_DIRS"), noDeck);
        env.insert(QStringLiteral("XDG_DATA_HOME"), noDeck);
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, way.args);
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "bench_firstdeal: the %s run failed\n", way.name);
        return false;
    }
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 3) {
        std::fprintf(stderr, "bench_firstdeal: the %s run printed no figures\n", way.name);
        return false;
    }
    way.first.push_back(fields[0].toDouble());
    way.cached.push_back(fields[1].toDouble());
    way.peak.push_back(fields[2].toDouble());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        // Painting as the program does.
        platform::PaintWithoutGl();
        platform::SkipNoGlIntegrationWarning();
        platform::SendWindowPixelsOverTheConnection();
        QApplication app(argc, argv);
        platform::QuietWhileIdle();
        const When when = std::strcmp(argv[2], "early") == 0 ? When::AtOnce
            : std::strcmp(argv[2], "synced") == 0            ? When::AtOnceServerSynced
                                                             : When::AfterAClick;
        return Child(when);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir noDeck;
    QTemporaryDir warmCache;
    if (!noDeck.isValid() || !warmCache.isValid())
        return 1;
    const QString child = QStringLiteral("--child");
    const QString early = QStringLiteral("early");
    std::vector<Way> ways = {
        {"deck", "faces from the deck cached, Deal 300 ms after the window is exposed", {child, QStringLiteral("deck")}, false, false, {}, {}, {}},
        {"warm", "faces from the deck cached, Deal the moment the window is exposed", {child, early}, false, false, {}, {}, {}},
        {"cold", "faces from the deck, nothing cached, Deal the moment the window is exposed", {child, early}, false, true, {}, {}, {}},
        {"synced", "as warm, after one round trip to the X server", {child, QStringLiteral("synced")}, false, false, {}, {}, {}},
        {"own", "the library's own faces (deck hidden), Deal after 300 ms", {child, QStringLiteral("own")}, true, false, {}, {}, {}},
    };
    const QString self = QCoreApplication::applicationFilePath();
    // An uncounted start fills the warm cache, as any earlier game did.
    Way prime = ways.front();
    if (!Sample(prime, self, noDeck.path(), warmCache.path()))
        return 1;
    for (int run = 0; run < runs; ++run)
        for (Way& way : ways)
            if (!Sample(way, self, noDeck.path(), warmCache.path()))
                return 1;

    std::printf("First Deal of a process against a later Deal of the same nine cards, cached, %d runs each:\n", runs);
    std::printf("  %-6s %10s %10s %10s %8s %14s  %s\n", "way", "first ms", "max ms", "cached ms", "ratio",
                "game peak MiB", "(medians)");
    for (const Way& way : ways) {
        const double first = Median(way.first), cached = Median(way.cached);
        std::printf("  %-6s %10.2f %10.2f %10.2f %7.2fx %14.1f  %s\n", way.name, first,
                    *std::max_element(way.first.begin(), way.first.end()), cached, first / cached,
                    Median(way.peak) / 1024.0, way.what);
    }
    const Way& warm = ways[1];
    const double first = Median(warm.first), cached = Median(warm.cached);
    const double worst = *std::max_element(warm.first.begin(), warm.first.end());
    std::printf("  warm: first Deal at once %.2fx a cached one (target 1.2x: %s); slowest first Deal %.2f ms "
                "(target one frame at 60 Hz, %.1f ms: %s)\n",
                first / cached, first / cached <= 1.2 ? "met" : "MISSED", worst, FrameMs,
                worst <= FrameMs ? "met" : "MISSED");
    return 0;
}
