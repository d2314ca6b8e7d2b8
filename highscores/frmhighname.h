/*
 * Declares the name prompt, where OK and the title bar's close button lead to the same check for
 * an empty name.
 */
#pragma once

#include "winutil/dialog.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class MessageBoxes;
}
namespace winutil {
class WindowPlaces;
}

namespace highscores {

class HighScoreList;

// Asks a winner for the name to enter at PlaceNumber; leaves it in EnteredName.
class frmHighName : public winutil::Dialog {
    Q_OBJECT
public:
    frmHighName(HighScoreList& list, winutil::WindowPlaces& places, platform::MessageBoxes& boxes,
                QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOK_Click();

    // PlaceNumber must be set before construction, because the caption is built from it there.
    HighScoreList& list_;
    winutil::WindowPlaces& places_;
    platform::MessageBoxes& boxes_;
    QLabel* lblHighScore = nullptr;
    QLabel* lblHighName = nullptr;
    QLineEdit* txtHighName = nullptr;
    QPushButton* cmdOK = nullptr;
    // Turns true once a non-empty name is stored; until then closeEvent refuses to close.
    bool acceptedName_ = false;
};

} // namespace highscores
