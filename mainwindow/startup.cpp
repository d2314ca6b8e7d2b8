#include "mainwindow/startup.h"

#include "mainwindow/frmcorvelle.h"
#include "windowing/activation.h"
#include "windowing/busy.h"
#include "windowing/msgbox.h"
#include "settings/settingsfolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>

namespace mainwindow {

// Members initialise in the order the struct declares them, so settingsDirectory must stay
// declared ahead of highScores and places, which read it.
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

namespace {

// What the two copies say: "where" asks for the table's place, answered with the
// window system's description of it; "activate PROOF" brings the table forward
// with the second start's proof of its player's input.
const QByteArray WhereRequest = QByteArrayLiteral("where");
const QByteArray ActivateRequest = QByteArrayLiteral("activate ");

// The second start: the box over the running table where that can be known,
// then the table brought forward once the player has answered.
void RefuseSecondCopy(Program& program)
{
    platform::Activation& activation = platform::WindowActivation();
    const QString& channel = program.instance.channelPath();
    if (const auto place = files::AskRunningCopy(channel, WhereRequest, RunningCopyMoment))
        program.boxes.CentreOn(activation.PlaceOf(*place));
    const std::unique_ptr<platform::Activation::InputWatch> input = activation.WatchInput();
    // Asked once: the proof is good for one activation.
    bool handedOver = false;
    input->HandOverBeforeTheBoxGoes([&](const QByteArray& proof) {
        files::AskRunningCopy(channel, ActivateRequest + proof, RunningCopyMoment);
        handedOver = true;
    });
    program.boxes.MsgBox(QCoreApplication::translate("mainwindow::StartUp", "Corvelle is already running."), platform::MB_OK);
    if (!handedOver)
        files::AskRunningCopy(channel, ActivateRequest + input->Proof(), RunningCopyMoment);
}

QByteArray Answer(QPointer<frmCorvelle> window, const QByteArray& request)
{
    if (!window)
        return {};
    platform::Activation& activation = platform::WindowActivation();
    if (request == WhereRequest)
        return activation.Describe(*window);
    if (request.startsWith(ActivateRequest)) {
        activation.BringForward(*window, request.mid(ActivateRequest.size()));
        return QByteArrayLiteral("ok");
    }
    return {};
}

} // namespace

std::unique_ptr<frmCorvelle> StartUp(Program& program)
{
    if (!program.instance.TryLock()) {
        RefuseSecondCopy(program);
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
    program.channel = std::make_unique<files::InstanceChannel>(
        program.instance.channelPath(),
        [table = QPointer<frmCorvelle>(window.get())](const QByteArray& request) { return Answer(table, request); });
    return window;
}

} // namespace mainwindow
