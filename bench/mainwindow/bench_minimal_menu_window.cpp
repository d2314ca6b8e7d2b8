// A second floor: the bare window with a one-entry menu bar, built as cheaply as
// the table builds its own (menu bar inside the window, the application style).
// Measuring a menu bar means the fonts are set up before the window is mapped,
// which the bare window never needs.
#include "winutil/appstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new winutil::ApplicationStyle);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MinimalMenu"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    window.setCentralWidget(new QWidget);
    window.resize(333, 382);
    window.show();
    return app.exec();
}
