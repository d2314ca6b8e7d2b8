#pragma once

#include "cardlib/loader.h"
#include "highscores/highscorelist.h"
#include "files/instancechannel.h"
#include "files/singleinstance.h"
#include "winutil/placement.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform {
class MessageBoxes;
}

namespace mainwindow {

class frmCorvelle;

inline constexpr int16_t RequiredCardVersion = 101;

// How long a second start waits for the running copy to answer: a copy that is
// stopped or hung leaves it to end as it would alone.
inline constexpr std::chrono::milliseconds RunningCopyMoment{500};

// Everything that lives for the whole run, built once in main() (or by a test with
// its own directory) and handed to the windows that need it.
struct Program {
    // directory: where the program and its card library are, and by default its
    // settings file (platform::SettingsFolder); exeBaseName names the placement
    // file; programPath keys the single instance.
    Program(const QString& directory, const QString& exeBaseName, const QString& programPath,
            platform::MessageBoxes& boxes);

    QString directory;
    QString settingsDirectory;
    QString exeBaseName;
    QString programPath;
    platform::MessageBoxes& boxes;
    platform::SingleInstance instance;
    highscores::HighScoreList highScores;
    winutil::WindowPlaces places;
    std::unique_ptr<cardlib::LoadedCardLibrary> cards; // bound by StartUp
    // Where a second start finds the running table; opened by StartUp once the
    // window exists.
    std::unique_ptr<files::InstanceChannel> channel;
};

// The program's start-up, up to the first showing of the table. Null after a
// refusal (another copy running, no usable card library), whose message has then
// been shown; no window has been made in that case.
std::unique_ptr<frmCorvelle> StartUp(Program& program);

} // namespace mainwindow
