/*
 * Declares the help window, which shows fixed text and closes through OK.
 */
#pragma once

#include "winutil/dialog.h"

class QLabel;
class QPushButton;

namespace winutil {
class WindowPlaces;
}

namespace helpabout {

// How to play: the rules and a strategy.
class frmHelp : public winutil::Dialog {
    Q_OBJECT
public:
    explicit frmHelp(winutil::WindowPlaces& places, QWidget* parent = nullptr);

private:
    void cmdOK_Click();

    // Used when the window closes, so the object must live at least as long.
    winutil::WindowPlaces& places_;
    // The labels and the button are owned by the window as its children.
    QLabel* lblName = nullptr;
    QLabel* lblHelp = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblStrategy = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace helpabout
