// Takes the single-instance lock for the program path given as argument, says
// "locked" or "refused" on stdout and then waits to be killed.
#include "files/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    const bool locked = instance.TryLock();
    std::fputs(locked ? "locked\n" : "refused\n", stdout);
    std::fflush(stdout);
    return locked ? app.exec() : 1;
}
