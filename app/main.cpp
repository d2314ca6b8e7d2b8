#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "platform/msgbox.h"
#include "winutil/hearticon.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(winutil::HeartIcon());

    // No command line and no environment of our own: everything the program needs
    // sits in its own directory.
    const QString programPath = QCoreApplication::applicationFilePath();
    platform::QtMessageBoxes boxes;
    mainwindow::Program program(QCoreApplication::applicationDirPath(), QFileInfo(programPath).completeBaseName(),
                                programPath, boxes);

    std::unique_ptr<mainwindow::frmCorvelle> window = mainwindow::StartUp(program);
    if (!window)
        return 1;
    window->show();
    return app.exec();
}
