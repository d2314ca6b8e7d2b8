// A Deal through the table window, as the player makes it: a click on cmdDeal,
// the rules' nine card-library calls with the hand-over through the game's own
// clipboard, and the repaint of the nine places up to the X server. Each runs
// with an empty clipboard, with a text and an image the player copied, and, with
// CLIPOWNER naming the tests' clipowner, beside another program that owns the
// clipboard and never answers. Run it on a real X11 display (scripts/bench.sh
// uses a private Xvfb).

#include "bench/mainwindow/dealbench.h"
#include "mainwindow/cardpicture.h"
#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "windowing/msgbox.h"
#include "windowing/windowpixels.h"
#include "windowing/windowsystem.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using benchdeal::AnsweringBoxes;
using benchdeal::FixedDeck;
using benchdeal::PaintWatch;
using benchdeal::SyncWithServer;

// What the player has on the clipboard while the Deals are timed.
enum class Copied { Nothing, TextAndImage, HungOwner };

// The tests' clipowner, when CLIPOWNER names it; it runs for the hung-owner case only.
QString clipownerPath;
QString copiedFile;
std::unique_ptr<QProcess> hungOwner;

void StopHungOwner()
{
    if (!hungOwner)
        return;
    hungOwner->kill();
    hungOwner->waitForFinished();
    hungOwner.reset();
}

bool StartHungOwner()
{
    if (hungOwner)
        return true;
    hungOwner = std::make_unique<QProcess>();
    hungOwner->start(clipownerPath, {QStringLiteral("-s"), QStringLiteral("UTF8_STRING=") + copiedFile});
    return hungOwner->waitForReadyRead(10000) && hungOwner->readLine() == "ready\n";
}

// False if the case cannot be set up.
bool SetPlayersClipboard(Copied copied)
{
    if (copied == Copied::HungOwner)
        return StartHungOwner();
    StopHungOwner();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (copied == Copied::Nothing) {
        clipboard->clear();
        return true;
    }
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setText(QStringLiteral("a line the player copied"));
    data->setData(QStringLiteral("image/png"), png);
    clipboard->setMimeData(data);
    return true;
}

struct Table {
    QTemporaryDir dir;
    AnsweringBoxes boxes;
    std::unique_ptr<mainwindow::Program> program;
    std::unique_ptr<mainwindow::frmCorvelle> window;
    QPushButton* cmdDeal = nullptr;
    QAction* mnuNewGame = nullptr;
    PaintWatch places;

    // Empty on success, else why the table could not be set up.
    QString Open()
    {
        if (!dir.isValid())
            return QStringLiteral("no temporary directory");
        if (!QFile::link(QStringLiteral(CORVELLE_BIN_DIR "/libvbcards.so"), dir.filePath(QStringLiteral("libvbcards.so"))))
            return QStringLiteral("cannot link libvbcards.so");
        program = std::make_unique<mainwindow::Program>(dir.path(), QStringLiteral("corvelle"),
                                                         dir.filePath(QStringLiteral("corvelle")), boxes);
        window = mainwindow::StartUp(*program);
        if (!window)
            return QStringLiteral("start-up refused");
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return QStringLiteral("the window was never exposed");
        cmdDeal = window->findChild<QPushButton*>(QStringLiteral("cmdDeal"));
        mnuNewGame = window->findChild<QAction*>(QStringLiteral("mnuNewGame"));
        if (cmdDeal == nullptr || mnuNewGame == nullptr)
            return QStringLiteral("no cmdDeal or mnuNewGame");
        for (int i = 0; i < 9; ++i) {
            auto* place = window->findChild<mainwindow::CardPicture*>(QStringLiteral("picCard(%1)").arg(i));
            if (place == nullptr)
                return QStringLiteral("no picCard(%1)").arg(i);
            places.watch(place);
        }
        return {};
    }

    // A new game with the fixed deck, painted and on the server.
    void NewGame()
    {
        mnuNewGame->trigger();
        window->game().Deck = FixedDeck();
        QCoreApplication::processEvents();
        SyncWithServer();
        places.reset();
    }
};

// The player's clipboard as the case has it; false, the case skipped, when its
// owner did not start.
bool PlayersClipboardReady(benchmark::State& state, Copied copied)
{
    if (SetPlayersClipboard(copied))
        return true;
    state.SkipWithError("the hung clipboard owner did not start");
    return false;
}

// Each Deal starts from a new game, set up outside the timing.
void UntimedNewGame(benchmark::State& state, Table* table)
{
    state.PauseTiming();
    table->NewGame();
    state.ResumeTiming();
}

void BM_DealPainted(benchmark::State& state, Table* table, Copied copied)
{
    if (!PlayersClipboardReady(state, copied))
        return;
    for (auto _ : state) {
        UntimedNewGame(state, table);

        QTest::mouseClick(table->cmdDeal, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        while (!table->places.allPainted() && waited.elapsed() < 2000)
            QCoreApplication::processEvents();
        SyncWithServer();

        if (!table->places.allPainted()) {
            state.SkipWithError("the nine places did not repaint");
            break;
        }
    }
    if (table->boxes.unexpected != 0)
        state.SkipWithError("a message box came up during the deals");
}

// The handler alone, without the repaint: the rules, the library and the
// hand-over.
void BM_DealHandler(benchmark::State& state, Table* table, Copied copied)
{
    if (!PlayersClipboardReady(state, copied))
        return;
    for (auto _ : state) {
        UntimedNewGame(state, table);
        QTest::mouseClick(table->cmdDeal, Qt::LeftButton);
    }
    if (table->window->game().NextCard != 10)
        state.SkipWithError("the click did not deal nine cards");
}

// The yardstick, run interleaved with the Deals so that the same load falls on
// it: nine system clipboard round trips with a text, what a Deal's pictures would
// cost through the X server.
void BM_NineClipboardRoundTrips(benchmark::State& state)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = QStringLiteral("Corvelle");
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) {
            clipboard->setText(text);
            benchmark::DoNotOptimize(clipboard->text());
        }
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Painting as the program does.
    platform::PaintWithoutGl();
    platform::SkipNoGlIntegrationWarning();
    platform::SendWindowPixelsOverTheConnection();
    QApplication app(argc, argv);
    platform::QuietWhileIdle();
    // The cases are compared with one another: unless told otherwise, each is
    // repeated, interleaved with the others, so that the load of a shared machine
    // falls on each alike. Flags given on the command line come later and win.
    static char repetitions[] = "--benchmark_repetitions=20";
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments{argv[0], repetitions, interleaved, aggregates};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // One window for the whole run, as the game has.
    Table table;
    const QString error = table.Open();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bench_deal: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<std::pair<const char*, Copied>> cases{{"EmptyClipboard", Copied::Nothing},
                                                      {"PlayersCopy", Copied::TextAndImage}};
    clipownerPath = qEnvironmentVariable("CLIPOWNER");
    if (!clipownerPath.isEmpty()) {
        copiedFile = table.dir.filePath(QStringLiteral("copied"));
        QFile file(copiedFile);
        if (!file.open(QIODevice::WriteOnly) || file.write("in a hung editor") < 0) {
            std::fprintf(stderr, "bench_deal: cannot write %s\n", qPrintable(copiedFile));
            return 1;
        }
        cases.emplace_back("HungOwner", Copied::HungOwner);
    }
    for (const auto& [name, copied] : cases) {
        benchmark::RegisterBenchmark((std::string("BM_DealPainted/") + name).c_str(), BM_DealPainted, &table, copied)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_DealHandler/") + name).c_str(), BM_DealHandler, &table, copied)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_NineClipboardRoundTrips", BM_NineClipboardRoundTrips)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    StopHungOwner();
    benchmark::Shutdown();
    return 0;
}
