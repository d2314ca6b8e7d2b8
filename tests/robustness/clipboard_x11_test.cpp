// Another X client takes the clipboard while the table is played: its image
// must never be shown as a card. Each place shows, after every step, the picture
// the rules asked for or the one it had before, and play goes on.

#include "platform/msgbox.h"
#include "tests/mainwindow/table.h"
#include "tests/support/clipboardowner.h"
#include "tests/support/waits.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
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

// The same pixels in an image of no one's making.
QImage UntaggedCopy(const QImage& image)
{
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format()).copy();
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

TEST_F(ForeignClipboardTest, AnotherClientsImageKeepsTheOldPictures)
{
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    ClickDeal();
    const QImage placeBefore = Shown(place(3));
    const QImage deckBefore = Shown(deck());
    const QImage ace = Face(tabletest::Code(1, 0));
    QImage plain(ace.size(), QImage::Format_RGB32);
    plain.fill(Qt::magenta);

    for (const auto& [image, name] : {std::pair{UntaggedCopy(ace), "ace.png"}, std::pair{plain, "plain.png"}}) {
        SCOPED_TRACE(name);
        ForeignClient owner(QStringLiteral("xclip"), {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i",
                                                      SavePng(image, name)});
        ASSERT_TRUE(owner.started());
        ASSERT_TRUE(WaitForForeignImage(image));
        EXPECT_FALSE(window_->ShowPlacePicture(3));
        EXPECT_FALSE(window_->ShowDeckPicture());
        EXPECT_TRUE(SameImage(Shown(place(3)), placeBefore));
        EXPECT_TRUE(SameImage(Shown(deck()), deckBefore));
    }
}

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

    void ExpectWantedOrUnchanged(const View& before, const QImage& foreign)
    {
        const View now = Look();
        const View wanted = Wanted();
        const auto check = [&](const QImage& shown, const QImage& want, const QImage& had, const char* what, int i) {
            EXPECT_FALSE(SameImage(shown, foreign)) << what << i << " shows the other client's image";
            EXPECT_TRUE(SameImage(shown, want) || SameImage(shown, had)) << what << i;
        };
        for (int i = 0; i < 10; ++i)
            check(now.places[i], wanted.places[i], before.places[i], "place ", i);
        check(now.deck, wanted.deck, before.deck, "deck", 0);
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

TEST_F(ClipboardRaceTest, AClientGrabbingTheClipboardDuringPlayNeverPutsItsImageOnTheTable)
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

    // Each copy of xclip holds the clipboard until we take it back with our next
    // picture; the next copy then takes it again at once, an image and a text in
    // turn. Each copy leaves a line in the tally.
    const QString tally = dir_.filePath(QStringLiteral("grabs"));
    const QString script = QStringLiteral(
        "while :; do\n"
        "  echo >>\"$1\"; xclip -quiet -selection clipboard -t image/png -i \"$0\"\n"
        "  echo >>\"$1\"; printf 'copied text' | xclip -quiet -selection clipboard\n"
        "done\n");
    ForeignClient grabber(QStringLiteral("sh"), {QStringLiteral("-c"), script, png, tally});
    ASSERT_TRUE(grabber.started());
    ASSERT_TRUE(WaitForForeignImage(foreign));

    tabletest::DialogCloser closer;
    constexpr unsigned Seed = 20240611;
    SCOPED_TRACE("seed " + std::to_string(Seed));
    std::mt19937 rng(Seed);
    // At least 300 steps, and on until the other client has grabbed often enough:
    // on a busy machine its copies of xclip start slower than we play, and the
    // game takes the clipboard only once its keeper holds the copy.
    const auto grabsSoFar = [&tally] {
        QFile grabs(tally);
        return grabs.open(QIODevice::ReadOnly) ? grabs.readAll().count('\n') : 0;
    };
    // Bounded by time, not by steps: how many steps the other client needs depends
    // on how busy the machine is; two minutes only a real fault runs out.
    QElapsedTimer playing;
    playing.start();
    for (int step = 0; (step < 300 || grabsSoFar() <= 50) && !playing.hasExpired(120000); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const View before = Look();
        PlayOneStep(rng);
        ExpectWantedOrUnchanged(before, foreign);
        if (testing::Test::HasFailure())
            break; // one broken step says it all
        // The command ends as a player's click does, with a turn of the event
        // loop: that gives the clipboard back and lets the game ask the keeper
        // again. Back to back, every step would be one command, and a single word
        // of the keeper's late on a busy machine would leave the other client's
        // clipboard alone for the rest of the play.
        QCoreApplication::processEvents();
    }
    grabber.Stop();
    // A grab the last xclip sent before it ended may still come in: ours again
    // once a picture of ours outlasts it.
    ASSERT_TRUE(testsupport::Eventually(
        [this] {
            EmptyPlace();
            // The X server's answer, not what we last heard.
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data != nullptr && data->hasFormat(QStringLiteral("application/x-vbcards-serial"));
        },
        "the clipboard to stay ours once the other client has stopped"));
    QFile grabs(tally);
    ASSERT_TRUE(grabs.open(QIODevice::ReadOnly));
    EXPECT_GT(grabs.readAll().count('\n'), 50) << "the other client hardly ever took the clipboard";
    EXPECT_GT(games_, 2);

    // Left alone again, the table shows exactly what the rules ask.
    NewGame(rng);
    ClickDeal();
    ExpectPlacesMatchGame();
}

} // namespace
