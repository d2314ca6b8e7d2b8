#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>

#include <QString>

namespace highscores {

inline constexpr const char* HighScoreSection = "High Scores";
// The name of an empty entry, as stored; windows show it in the player's language.
inline constexpr const char* NoEntryName = QT_TRANSLATE_NOOP("highscores::frmHighScores", "No Entry");
inline constexpr const char* HighScoreFile = "corvelle.ini";

// The top-ten list and its hand-over values, program-wide for the whole run.
class HighScoreList {
public:
    // settingsDir: the folder of corvelle.ini (platform::SettingsFolder).
    explicit HighScoreList(const QString& settingsDir);

    void LoadHighScores();
    void SaveHighScores() const; // failures are not reported; the list in memory stands

    std::array<QString, 10> HighNames;
    std::array<int16_t, 10> HighScores{};
    int16_t PlaceNumber = 0;
    QString EnteredName;

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace highscores
