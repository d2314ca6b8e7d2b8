// The language the program chooses in this process's environment, among the
// languages named on the command line.
#include "language/language.h"

#include <QLocale>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList shipped;
    for (int i = 1; i < argc; ++i)
        shipped << QString::fromLocal8Bit(argv[i]);
    std::printf("%s\n", qPrintable(platform::ChooseLanguage(QLocale::system().uiLanguages(), shipped)));
    return 0;
}
