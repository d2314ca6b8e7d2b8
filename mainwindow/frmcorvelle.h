#pragma once

#include "game/game.h"
#include "game/table.h"
#include "highscores/gamewon.h"
#include "clipboard/gameclipboard.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace highscores {
class HighScoreList;
}
namespace platform {
class MessageBoxes;
}
namespace winutil {
class WindowPlaces;
}

namespace mainwindow {

class CardPicture;
class Clock;
class StatusPanel;

inline constexpr const char* WindowTag = "Window";

// The game table. It owns the one game of the program and shows what the rules
// ask for; every rule lives in game::Game.
class frmCorvelle : public QMainWindow, public game::Table, public highscores::GameWonHost {
    Q_OBJECT
public:
    frmCorvelle(game::CardLibrary& library, highscores::HighScoreList& highScores, winutil::WindowPlaces& places,
                platform::MessageBoxes& boxes, QWidget* parent = nullptr);
    ~frmCorvelle() override;

    // The window's part of start-up: design 1, a fresh deck and table, and the
    // remembered place.
    void Form_Load();

    game::Game& game() { return game_; }

    // game::Table
    bool ShowPlacePicture(int16_t place) override;
    bool ShowDeckPicture() override;
    void SetLabel(game::Label label, std::string_view caption) override;
    void SetMessage(std::string_view caption) override;
    void EnableDeal(bool enabled) override;
    int MsgBox(std::string_view text, int style, std::string_view caption) override;
    void GameWon() override;

    // highscores::GameWonHost
    void SetMessage(const QString& caption) override;
    void ShowHighName() override;
    void ShowHighScores() override;
    int MsgBox(const QString& text, int style, const QString& caption) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createControls();
    void createStatusPanels();
    void createScoreLabels();
    void arrangeTabOrder();
    void PrepareFirstDeal();

    void cmdDeal_Click();
    void picCard_Click(int16_t index);
    void picDeck_Click();
    void mnuNewGame_Click();
    void mnuHighScores_Click();
    void mnuBack_Click(int index);
    void CheckBack(int index);
    void mnuHowToPlay_Click();
    void mnuAbout_Click();
    void tmrClock_Timer();

    bool TakeClipboardPicture(CardPicture& picture);
    // Brings the screen reader's view of the places and the deck up to date; run
    // after every handler and before anything modal.
    void UpdateAccessibility();

    game::CardLibrary& library_;
    highscores::HighScoreList& highScores_;
    winutil::WindowPlaces& places_;
    platform::MessageBoxes& boxes_;
    game::Game game_;

    std::array<CardPicture*, 10> picCard{};
    CardPicture* picDeck = nullptr;
    QLabel* lblScoreText = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblCardsLeft = nullptr;
    QLabel* lblCardsPaired = nullptr;
    QPushButton* cmdDeal = nullptr;
    StatusPanel* panMessage = nullptr;
    StatusPanel* panTime = nullptr;
    Clock* tmrClock = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuCardBack = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuNewGame = nullptr;
    QAction* mnuDeal = nullptr;
    QAction* mnuHighScores = nullptr;
    QAction* mnuExit = nullptr;
    std::array<QAction*, 7> mnuBack{};
    QAction* mnuHowToPlay = nullptr;
    QAction* mnuAbout = nullptr;

    // Set once a close has been accepted: whatever asks to close afterwards
    // neither asks again nor saves the place a second time.
    bool closed_ = false;
    bool firstDealPrepared_ = false;
    // Where the card library leaves each picture.
    clipboard::GameClipboard& gameClipboard_;
    // The card library's number of the last picture taken from it.
    quint64 lastHandOver_ = 0;
    QPixmap lastPixmap_;
};

} // namespace mainwindow
