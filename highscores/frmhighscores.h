#pragma once

#include "winutil/dialog.h"

class QPushButton;
class QTableWidget;

namespace winutil {
class WindowPlaces;
}

namespace highscores {

class HighScoreList;

// The top-ten list in a grid, as it stands when the window opens.
class frmHighScores : public winutil::Dialog {
    Q_OBJECT
public:
    frmHighScores(const HighScoreList& list, winutil::WindowPlaces& places, QWidget* parent = nullptr);

private:
    static QString ShownName(const QString& stored);
    void cmdOK_Click();

    winutil::WindowPlaces& places_;
    QTableWidget* grdHighScores = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace highscores
