// vbcards_sheet [--dpr2] [output.png]: every picture of the card library beside this
// program, as the game receives it through its own clipboard, on one PNG.

#include "cardlib/loader.h"
#include "cardlib/tools/contactsheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QString output = QStringLiteral("vbcards-sheet.png");
    bool doubleRatio = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dpr2") == 0)
            doubleRatio = true;
        else if (argv[i][0] != '-')
            output = QString::fromLocal8Bit(argv[i]);
    }
    // The ratio and the platform must be chosen before the application exists.
    if (doubleRatio)
        qputenv("QT_SCALE_FACTOR", "2");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QCoreApplication::applicationDirPath(), &error);
    if (!library) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const cardlib::ContactSheet sheet = cardlib::MakeContactSheet(*library);
    if (!sheet.sheet.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
