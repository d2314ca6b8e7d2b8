// Another X client copies again and again while the table is played: the table
// shows, after every step, exactly the picture the rules asked for, and the game
// never takes the clipboard or the primary selection from it.

#include "windowing/msgbox.h"
#include "tests/mainwindow/table.h"
#include "tests/support/clipboardowner.h"
#include "tests/support/waits.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace {

using tabletest::SameImage;
using tabletest::TableTest;

// A foreign client holding the clipboard (or several in turn) until stopped. It
// runs in a process group of its own, so that stopping it ends every xclip it
// started, whatever it was doing at the time.
class ForeignClient {
public:
    ForeignClient(const QString& program, const QStringList& arguments)
    {
        // xclip tells of every request it serves.
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setChildProcessModifier([] { setpgid(0, 0); });
        process_.start(program, arguments);
    }
    ~ForeignClient() { Stop(); }

    bool started() { return process_.waitForStarted(); }
    void Stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        const auto group = static_cast<pid_t>(process_.processId());
        kill(-group, SIGTERM);
        if (!process_.waitForFinished(5000)) {
            kill(-group, SIGKILL);
            process_.waitForFinished();
        }
    }

private:
    QProcess process_;
};

// Waits, serving the event loop, until someone else offers this image.
testing::AssertionResult WaitForForeignImage(const QImage& image)
{
    return testsupport::Eventually(
        [&image] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            return !testsupport::ClipboardOwnedHere() && SameImage(clipboard->image(), image);
        },
        "the other client to offer its image");
}

class ForeignClipboardTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    QString SavePng(const QImage& image, const char* name)
    {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
};

// All the pictures the table can show, drawn before anyone interferes.
struct Pictures {
    std::array<QImage, 53> faces; // by card code
    std::array<QImage, 8> backs;  // by design
    QImage emptyDeck;
    QImage emptyPlace;
};

class ClipboardRaceTest : public ForeignClipboardTest {
protected:
    struct View {
        std::array<QImage, 10> places;
        QImage deck;
    };

    View Look()
    {
        View v;
        for (int i = 0; i < 10; ++i)
            v.places[i] = Shown(place(i));
        v.deck = Shown(deck());
        return v;
    }

    // What the rules have asked each place and the deck to show by now.
    View Wanted()
    {
        View v;
        for (int i = 0; i < 10; ++i) {
            const int16_t code = game().Paired >= 52 ? 0 : game().Place[i];
            v.places[i] = code == 0 ? pictures_.emptyPlace
                : game().Selected == i ? pictures_.backs[game().CardBack] : pictures_.faces[code];
        }
        v.deck = game().NextCard <= 52 ? pictures_.backs[game().CardBack] : pictures_.emptyDeck;
        return v;
    }

    void ExpectWanted()
    {
        const View now = Look();
        const View wanted = Wanted();
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(SameImage(now.places[i], wanted.places[i])) << "place " << i;
        EXPECT_TRUE(SameImage(now.deck, wanted.deck)) << "deck";
    }

    void NewGame(std::mt19937& rng)
    {
        if (game().GameActive != 0)
            boxes_.Answer(platform::IDYES);
        action(QStringLiteral("mnuNewGame"))->trigger();
        // Every other game is dealt Kings first, so that some games are won.
        std::array<int16_t, 53> order = tabletest::DescendingDeck();
        if (games_++ % 2 != 0)
            std::shuffle(order.begin() + 1, order.end(), rng);
        game().Deck = order;
    }

    // The partner of the turned-over card, else the first card of the highest
    // pair, else any place.
    int PairClick(std::mt19937& rng)
    {
        const int selected = game().Selected;
        int best = -1;
        for (int i = 0; i < 10; ++i) {
            const int16_t a = game().Place[i];
            if (a == 0 || i == selected)
                continue;
            if (selected >= 0) {
                if (Rank(a) == Rank(game().Place[selected]))
                    return i;
                continue;
            }
            for (int j = 0; j < 10; ++j)
                if (j != i && game().Place[j] != 0 && Rank(game().Place[j]) == Rank(a)
                    && (best < 0 || Rank(a) > Rank(game().Place[best])))
                    best = i;
        }
        return best >= 0 ? best : int(rng() % 10);
    }

    void PlayOneStep(std::mt19937& rng)
    {
        if (game().GameActive == 0 || rng() % 40 == 0) {
            NewGame(rng);
        } else if (rng() % 30 == 0) {
            action(QStringLiteral("mnuBack(%1)").arg(rng() % 7))->trigger();
        } else if (dealEnabled() && rng() % 4 != 0) {
            switch (rng() % 3) {
            case 0: ClickDeal(); break;
            case 1: ClickDeck(); break;
            default: action(QStringLiteral("mnuDeal"))->trigger(); break;
            }
        } else {
            ClickPlace(rng() % 5 == 0 ? int(rng() % 10) : PairClick(rng));
        }
    }

    Pictures pictures_;
    int games_ = 0;
};

TEST_F(ClipboardRaceTest, AClientCopyingDuringPlayChangesNothingOnTheTableAndKeepsItsClipboard)
{
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    for (int16_t code = 1; code <= 52; ++code)
        pictures_.faces[code] = Face(code);
    for (int16_t design = 1; design <= 7; ++design)
        pictures_.backs[design] = Back(design);
    pictures_.emptyDeck = EmptyDeck();
    pictures_.emptyPlace = EmptyPlace();

    QImage foreign(pictures_.emptyPlace.size(), QImage::Format_RGB32);
    foreign.fill(Qt::magenta);
    const QString png = SavePng(foreign, "other.png");

    // Each xclip holds the clipboard, in a child of its own, until the next one
    // takes it, an image and a text in turn; each leaves a line in the tally.
    const QString tally = dir_.filePath(QStringLiteral("grabs"));
    const QString script = QStringLiteral(
        "while :; do\n"
        "  echo >>\"$1\"; xclip -selection clipboard -t image/png -i \"$0\"\n"
        "  xclip -selection primary -t image/png -i \"$0\"\n"
        "  echo >>\"$1\"; printf 'copied text' | xclip -selection clipboard\n"
        "done\n");
    const auto grabsSoFar = [&tally] {
        QFile grabs(tally);
        return grabs.open(QIODevice::ReadOnly) ? grabs.readAll().count('\n') : 0;
    };
    ForeignClient grabber(QStringLiteral("sh"), {QStringLiteral("-c"), script, png, tally});
    ASSERT_TRUE(grabber.started());
    ASSERT_TRUE(WaitForForeignImage(foreign));

    tabletest::DialogCloser closer;
    constexpr unsigned Seed = 20240611;
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 rng(Seed);
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        PlayOneStep(rng);
        ExpectWanted();
        EXPECT_FALSE(testsupport::ClipboardOwnedHere()) << "the game took the clipboard";
        if (testing::Test::HasFailure())
            break; // one broken step says it all
        QCoreApplication::processEvents();
    }
    const int grabs = grabsSoFar();
    grabber.Stop();
    EXPECT_GT(grabs, 10) << "the other client hardly ever copied";
    EXPECT_GT(games_, 2);
    EXPECT_FALSE(testsupport::SelectionOwnedHere()) << "the game took the primary selection";

    // Left alone again, the table shows exactly what the rules ask.
    NewGame(rng);
    ClickDeal();
    ExpectPlacesMatchGame();
}

} // namespace
