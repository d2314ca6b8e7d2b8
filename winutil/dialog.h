#pragma once

#include <QDialog>
#include <QString>

class QKeyEvent;
class QPaintEvent;
class QPushButton;

namespace winutil {

class WindowPlaces;

// A fixed-size dialog with a placement tag that paints the etched frame beneath
// its controls.
class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(const QString& tag, QWidget* parent = nullptr);
    const QString& tag() const { return tag_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Esc presses the cancel button, and does nothing in a dialog without one.
    void setCancelButton(QPushButton* button) { cancel_ = button; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString tag_;
    QPushButton* cancel_ = nullptr;
};

// The main window's place: restored at start-up (moved, not shown), saved at exit.
void RestoreWindowPlacement(WindowPlaces& places, QWidget& window, const QString& tag);
void SaveWindowPlacement(WindowPlaces& places, QWidget& window, const QString& tag);

// Places the dialog (remembered place, or centred over parent or the screen), keeps
// it on screen and runs it modally; returns when it has closed.
void ShowDialog(WindowPlaces& places, QWidget* parent, Dialog& dialog);
// Remembers the dialog's place when RememberPlacement is 1, then closes it.
void CloseDialog(WindowPlaces& places, Dialog& dialog);

} // namespace winutil
