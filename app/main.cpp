#include "language/language.h"
#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "windowing/fontsahead.h"
#include "windowing/msgbox.h"
#include "windowing/windowpixels.h"
#include "windowing/windowsystem.h"
#include "winutil/appstyle.h"
#include "winutil/hearticon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <QString>
#include <QtGlobal>

#include <memory>

int main(int argc, char** argv)
{
    // The menu bar belongs inside the window, whose client area is laid out beneath
    // it; asking the session bus for a desktop-wide menu also costs start-up time.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    platform::PaintWithoutGl();
    platform::SkipNoGlIntegrationWarning();
    platform::SendWindowPixelsOverTheConnection();
    platform::WaitForABusyCompositor();
    platform::TeardownDeadline teardown;
    QApplication app(argc, argv);
    platform::FontDatabaseAhead fonts;
    platform::QuietWhileIdle();
    QApplication::setStyle(new winutil::ApplicationStyle);
    QApplication::setWindowIcon(winutil::HeartIcon());

    // No command line and no environment of our own: the program finds its card
    // library, and its settings file unless built for a system-wide install
    // (platform::SettingsFolder), in its own directory.
    const QString programPath = QCoreApplication::applicationFilePath();
    // Before any window or message box: every text is made in the player's language.
    const std::unique_ptr<platform::InstalledLanguage> language =
        platform::InstallDesktopLanguage(QCoreApplication::applicationDirPath());
    platform::QtMessageBoxes boxes;
    mainwindow::Program program(QCoreApplication::applicationDirPath(), QFileInfo(programPath).completeBaseName(),
                                programPath, boxes);

    std::unique_ptr<mainwindow::frmCorvelle> window = mainwindow::StartUp(program);
    fonts.Join();
    // A copy that only showed a box (another copy runs, the card library is
    // missing) tears down the same connection, and may hang in it the same way.
    if (!window)
        return teardown.Start(1);
    window->show();
    return teardown.Start(app.exec());
}
