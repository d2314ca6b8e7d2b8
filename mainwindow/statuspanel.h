#pragma once

#include <QLabel>

class QString;

namespace mainwindow {

// A sunken 3-D panel of the status bar: a bevelled grey box whose only run-time
// setting is its caption, centred.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // A live panel is one a screen reader speaks whenever its caption changes,
    // wherever the focus is: the game's messages. The clock's is not, or it would
    // speak every minute.
    void setLive(bool live) { live_ = live; }
    bool isLive() const { return live_; }

    // Sets the caption; a live panel announces a new one.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool live_ = false;
};

// Makes a live StatusPanel a notification for screen readers. Safe to call more
// than once.
void InstallStatusPanelAccessibility();

} // namespace mainwindow
