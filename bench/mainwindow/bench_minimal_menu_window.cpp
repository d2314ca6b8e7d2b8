// Two more floors: the bare window with a one-entry menu bar, built as cheaply as
// the table builds its own (menu bar inside the window, the application style),
// and, built with FLOOR_STATUS_BAR, the floor the table's start-up is held to: the
// table's three menus and a status bar of two panels, so that what the table costs
// beyond it is its own work. Measuring a menu bar means the fonts are set up
// before the window is mapped, which the bare window never needs.
#include "winutil/appstyle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QString>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new winutil::ApplicationStyle);
    QMainWindow window;
#ifdef FLOOR_STATUS_BAR
    window.setWindowTitle(QStringLiteral("MinimalStatus"));
    for (const char* menu : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Welcome")), 1);
    window.statusBar()->addPermanentWidget(new QLabel);
#else
    window.setWindowTitle(QStringLiteral("MinimalMenu"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
#endif
    window.setCentralWidget(new QWidget);
    window.resize(333, 382);
    window.show();
    return app.exec();
}
