#pragma once

#include <QString>

namespace game {
class Game;
}

namespace highscores {

class HighScoreList;

// What the end of a won game asks of the main window.
class GameWonHost {
public:
    virtual ~GameWonHost() = default;
    virtual void SetMessage(const QString& caption) = 0; // panMessage
    virtual void ShowHighName() = 0;   // frmHighName, modally through ShowDialog
    virtual void ShowHighScores() = 0; // the High Scores command's action
    virtual int MsgBox(const QString& text, int style, const QString& caption) = 0;
};

void GameWon(game::Game& game, HighScoreList& list, GameWonHost& host);

} // namespace highscores
