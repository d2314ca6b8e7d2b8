// The floor the table's start-up is held to: the menu-bar window with the table's
// three menus and a status bar of two panels, built as cheaply as the table builds
// its own, so what the table costs beyond it is its own work.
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
    window.setWindowTitle(QStringLiteral("MinimalStatus"));
    for (const char* menu : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu));
    window.setCentralWidget(new QWidget);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Welcome")), 1);
    window.statusBar()->addPermanentWidget(new QLabel);
    window.resize(333, 382);
    window.show();
    return app.exec();
}
