#pragma once

// xclip run as another X client, while this process keeps serving its own
// clipboard to it.

#include <QByteArray>
#include <QEventLoop>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace testsupport {

// Its output; *ok is false unless xclip ended by itself within ten seconds with
// status 0 (it fails, for one, when no one owns the selection).
inline QByteArray Xclip(const QStringList& arguments, bool* ok)
{
    QProcess xclip;
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), arguments);
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (xclip.state() != QProcess::NotRunning)
        loop.exec();
    *ok = xclip.state() == QProcess::NotRunning && xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0;
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
    }
    return xclip.readAllStandardOutput();
}

} // namespace testsupport
