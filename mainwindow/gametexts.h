#pragma once

#include <QString>

#include <string_view>

namespace mainwindow {

// A text the rules show (UTF-8, English), in the player's language. The rules know
// no languages: their captions are translated here, where they reach the window,
// with the number of a caption such as "Cards Left - 43" kept out of the text
// the translator sees.
QString GameText(std::string_view text);

} // namespace mainwindow
