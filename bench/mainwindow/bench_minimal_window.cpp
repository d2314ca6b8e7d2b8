// The floor for start-up time and memory: the least a Qt Widgets program does to
// show one window of the table's size.
#include <QApplication>
#include <QString>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(333, 382);
    window.show();
    return app.exec();
}
