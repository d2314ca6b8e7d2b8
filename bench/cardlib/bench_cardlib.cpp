// Drawing a card picture and taking it from the game's own clipboard, as the
// window does for every picture change. Cached calls are what a game makes;
// uncached ones show the painting cost once per picture and ratio. A text through
// the system clipboard is the yardstick of what the hand-over saves.

#include "cardlib/deck.h"
#include "cardlib/loader.h"
#include "cardlib/paintedcache.h"
#include "cardlib/render.h"
#include "clipboard/gameclipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <qguiapplication_platform.h>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Lets the platform plugin take in the notifications the yardstick's clipboard
// changes cause, off the clock, so they neither pile up nor get timed.
void DrainEvents(benchmark::State& state, int iteration)
{
    if ((iteration & 1023) != 1023)
        return;
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void BM_HandOverCached(benchmark::State& state, cardlib::LoadedCardLibrary* library)
{
    for (int code = 1; code <= 52; ++code)
        library->GetCard(static_cast<int16_t>(code));
    clipboard::GameClipboard* held = clipboard::GameClipboardOf(qApp);
    int i = 0;
    for (auto _ : state) {
        library->GetCard(static_cast<int16_t>(i++ % 52 + 1));
        QPixmap picture = QPixmap::fromImage(held->Picture().image);
        benchmark::DoNotOptimize(picture);
    }
}

void BM_HandOverCachedFractal(benchmark::State& state, cardlib::LoadedCardLibrary* library)
{
    library->GetCardBack(4);
    clipboard::GameClipboard* held = clipboard::GameClipboardOf(qApp);
    for (auto _ : state) {
        library->GetCardBack(4);
        QPixmap picture = QPixmap::fromImage(held->Picture().image);
        benchmark::DoNotOptimize(picture);
    }
}

// What a first call costs: painting, then the same hand-over.
void BM_HandOverUncached(benchmark::State& state)
{
    clipboard::GameClipboard* held = clipboard::GameClipboardOf(qApp);
    const qreal dpr = qApp->devicePixelRatio();
    int i = 0;
    for (auto _ : state) {
        held->Leave(vbcards::RenderFace(i % 52 + 1, dpr), quint64(i + 1));
        ++i;
        QPixmap picture = QPixmap::fromImage(held->Picture().image);
        benchmark::DoNotOptimize(picture);
    }
}

void BM_RenderFace(benchmark::State& state)
{
    const qreal dpr = qApp->devicePixelRatio();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(vbcards::RenderFace(i++ % 52 + 1, dpr));
}

// What the worker thread does once the window is up: read the installed deck and
// paint its 52 faces.
void BM_PaintDeckFaces(benchmark::State& state)
{
    const qreal dpr = state.range(0) / 10.0;
    const QString deck = vbcards::FindDeck();
    if (deck.isEmpty()) {
        state.SkipWithError("no card deck is installed");
        return;
    }
    for (auto _ : state) {
        const auto faces = vbcards::PaintDeckFaces(deck, dpr);
        if (faces.front().isNull()) {
            state.SkipWithError("no readable card deck is installed");
            break;
        }
    }
}

void BM_RenderBack(benchmark::State& state)
{
    const int design = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(vbcards::RenderBack(design, state.range(1) / 10.0));
}

// What a start pays for a back from the cache on disk in place of RenderBack: the
// file opened and its index checked, then the one picture read and its digest.
void BM_CachedBack(benchmark::State& state)
{
    const int design = static_cast<int>(state.range(0));
    const qreal dpr = state.range(1) / 10.0;
    QTemporaryDir cache;
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    if (!vbcards::WriteCachedPictures(dpr)) {
        state.SkipWithError("no cache file written");
    } else {
        for (auto _ : state) {
            auto pictures = vbcards::CachedPictures::Open(dpr);
            benchmark::DoNotOptimize(pictures ? pictures->Picture(vbcards::PictureKind::Back, design) : std::nullopt);
        }
    }
    qputenv("XDG_CACHE_HOME", saved);
}

// The yardsticks: a system clipboard round trip with text, and on X11 a bare
// request and reply to the server.
void BM_ClipboardTextRoundTrip(benchmark::State& state)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = QStringLiteral("Corvelle");
    int i = 0;
    for (auto _ : state) {
        clipboard->setText(text);
        benchmark::DoNotOptimize(clipboard->text());
        DrainEvents(state, i++);
    }
}

void BM_XcbRoundTrip(benchmark::State& state)
{
    // The offscreen plugin answers to the X11 interface too, without a connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection == nullptr) {
        state.SkipWithError("not on X11");
        return;
    }
    for (auto _ : state) {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
        benchmark::DoNotOptimize(reply);
        free(reply);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    const auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    if (!library) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    benchmark::RegisterBenchmark("BM_HandOverCached", BM_HandOverCached, library.get());
    benchmark::RegisterBenchmark("BM_HandOverCachedFractal", BM_HandOverCachedFractal, library.get());
    benchmark::RegisterBenchmark("BM_HandOverUncached", BM_HandOverUncached)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_RenderFace", BM_RenderFace)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PaintDeckFaces", BM_PaintDeckFaces)
        ->Arg(10)
        ->Arg(20)
        ->ArgName("dpr10")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RenderBack", BM_RenderBack)
        ->ArgsProduct({{1, 2, 3, 4, 5, 6, 7}, {10, 20}})
        ->ArgNames({"design", "dpr10"})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CachedBack", BM_CachedBack)
        ->ArgsProduct({{1, 2, 4}, {10, 20}})
        ->ArgNames({"design", "dpr10"})
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ClipboardTextRoundTrip", BM_ClipboardTextRoundTrip);
    benchmark::RegisterBenchmark("BM_XcbRoundTrip", BM_XcbRoundTrip);

    benchmark::Initialize(&argc, argv);
    std::printf("platform %s, device pixel ratio %g\n", qPrintable(QGuiApplication::platformName()),
                app.devicePixelRatio());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
