#pragma once

#include <QLabel>

namespace mainwindow {

// A sunken 3-D panel of the status bar: a bevelled grey box whose only run-time
// setting is its caption, centred.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);
};

} // namespace mainwindow
