#include "highscores/gamewon.h"

#include "game/game.h"
#include "highscores/highscorelist.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace highscores {

void GameWon(game::Game& game, HighScoreList& list, GameWonHost& host)
{
    game.GameActive = 0; // the places ignore clicks from here on
    game.Selected = -1;
    host.SetMessage(QCoreApplication::translate("highscores::GameWon", "Game Over"));

    // The whole list is scanned from the bottom, never stopping early: the entry
    // goes to the first place from the top whose score is lower, even in a list
    // edited out of order by hand. An equal score stays below the one it ties.
    constexpr std::size_t NoPlace = 10;
    std::size_t pos = NoPlace;
    for (std::size_t i = list.HighScores.size(); i-- > 0;) {
        if (game.Score > list.HighScores[i])
            pos = i;
    }

    if (pos == NoPlace) {
        host.MsgBox(QCoreApplication::translate("highscores::GameWon", "Your final score is %1.").arg(game.Score), 0,
                    QCoreApplication::translate("highscores::GameWon", "Game Over"));
        return;
    }

    list.PlaceNumber = int16_t(pos + 1);
    // The name window sees the list as it was; only the place number is new.
    host.ShowHighName();

    for (std::size_t j = list.HighScores.size() - 1; j-- > pos;) {
        list.HighScores[j + 1] = list.HighScores[j];
        list.HighNames[j + 1] = list.HighNames[j];
    }
    list.HighScores[pos] = game.Score;
    list.HighNames[pos] = list.EnteredName;
    list.SaveHighScores();
    host.ShowHighScores();
}

} // namespace highscores
