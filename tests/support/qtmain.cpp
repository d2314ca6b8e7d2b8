#include "windowing/windowpixels.h"
#include "windowing/windowsystem.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests default to the offscreen platform; the Xvfb wrapper sets xcb.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The card library keeps the deck's faces in the cache folder: a test run on
    // its own writes to the build's, never to the player's.
    if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
        qputenv("XDG_CACHE_HOME", CORVELLE_TEST_CACHE_DIR);
    // As the program does: no GL integration is loaded for windows that never use it,
    // and a busy compositor's frames are waited for.
    platform::PaintWithoutGl();
    platform::SkipNoGlIntegrationWarning();
    platform::WaitForABusyCompositor();
    testing::InitGoogleTest(&argc, argv);
    platform::TeardownDeadline teardown;
    QApplication app(argc, argv);
    return teardown.Start(RUN_ALL_TESTS());
}
