#include "mainwindow/startup.h"

#include "mainwindow/frmcorvelle.h"
#include "windowing/busy.h"
#include "windowing/msgbox.h"
#include "settings/settingsfolder.h"

#include <QCoreApplication>

namespace mainwindow {

Program::Program(const QString& directory, const QString& exeBaseName, const QString& programPath,
                 platform::MessageBoxes& boxes)
    : directory(directory)
    , settingsDirectory(platform::SettingsFolder(directory))
    , exeBaseName(exeBaseName)
    , programPath(programPath)
    , boxes(boxes)
    , instance(programPath)
    , highScores(settingsDirectory)
    , places(settingsDirectory, exeBaseName)
{
}

std::unique_ptr<frmCorvelle> StartUp(Program& program)
{
    if (!program.instance.TryLock()) {
        program.boxes.MsgBox(QCoreApplication::translate("mainwindow::StartUp", "Corvelle is already running."), platform::MB_OK);
        return nullptr;
    }

    QString error;
    program.cards = cardlib::LoadedCardLibrary::Load(program.directory, &error);
    if (!program.cards) {
        program.boxes.MsgBox(error, platform::MB_OK);
        return nullptr;
    }
    if (program.cards->CardVersion() != RequiredCardVersion) {
        program.cards.reset();
        program.boxes.MsgBox(
            QCoreApplication::translate("mainwindow::StartUp", "Sorry, this game needs Version 1.01 of VBCARDS.DLL."),
            platform::MB_OK);
        return nullptr;
    }

    platform::BusyPointer busy;
    program.places.RememberPlacement = 1;
    program.highScores.LoadHighScores();
    auto window = std::make_unique<frmCorvelle>(*program.cards, program.highScores, program.places, program.boxes);
    window->Form_Load();
    return window;
}

} // namespace mainwindow
