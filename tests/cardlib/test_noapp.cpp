#include "cardlib/loader.h"
#include "tests/support/handedover.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

void DrawEverything(cardlib::LoadedCardLibrary& library)
{
    for (const int16_t id : {int16_t(1), int16_t(52), int16_t(0), int16_t(-32768)}) {
        library.GetCard(id);
        library.GetCardBack(id);
        library.GetCardMisc(id);
    }
}

// Without a GUI application the drawing calls have no screen to paint for: they
// must return quietly, leave nothing behind, and work once one exists.
TEST(CardLibraryNoApplication, DrawingCallsDoNothingUntilAGuiApplicationExists)
{
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();

    DrawEverything(*library);
    {
        int argc = 1;
        char name[] = "cardlib_noapp_test";
        char* argv[] = {name, nullptr};
        QCoreApplication core(argc, argv);
        DrawEverything(*library);
        EXPECT_EQ(library->CardValue(13), 13);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "cardlib_noapp_test";
    char* argv[] = {name, nullptr};
    QGuiApplication gui(argc, argv);
    EXPECT_TRUE(HandedOverPicture().isNull());
    library->GetCardBack(3);
    const QImage back = HandedOverPicture();
    EXPECT_EQ(back.size(), QSize(71, 96) * gui.devicePixelRatio());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << "the system clipboard got a picture";
}

// The card deck is read on a worker that paints through the platform: an
// application (and the process) that goes while the worker is still at it must
// wait for it rather than delete the platform from under it. A race: without the
// wait, about one run in ten crashes here at exit under the sanitizers.
TEST(CardLibraryNoApplication, AnApplicationThatEndsWhileTheDeckIsReadWaitsForIt)
{
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "cardlib_noapp_test";
    char* argv[] = {name, nullptr};
    QGuiApplication gui(argc, argv);
    library->GetCardBack(1); // the first hand-over asks for the deck to be read
    QCoreApplication::processEvents(); // the worker starts; the application and the process go at once
    EXPECT_FALSE(HandedOverPicture().isNull());
}

} // namespace
