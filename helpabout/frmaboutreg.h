/*
 * Declares the About window, whose one action is closing through OK.
 */
#pragma once

#include "winutil/dialog.h"

class QLabel;
class QPushButton;

namespace winutil {
class WindowPlaces;
}

namespace helpabout {

// The program's name, version and where to send comments.
class frmAboutReg : public winutil::Dialog {
    Q_OBJECT
public:
    explicit frmAboutReg(winutil::WindowPlaces& places, QWidget* parent = nullptr);

private:
    void cmdOK_Click();

    // Kept by reference until OK is clicked, so it must outlive the window.
    winutil::WindowPlaces& places_;
    // The child widgets belong to the window through Qt's parent link; never delete them here.
    QLabel* imgIcon = nullptr;
    QLabel* lblProgramName = nullptr;
    QLabel* lblByline = nullptr;
    QLabel* lblEMail = nullptr;
    QLabel* lblEMailAddress = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace helpabout
