/*
 * Answers two clipboard questions from the name of Qt's platform plugin, read once and kept, so
 * the first call must follow the application's making.
 */
#include "platform/waylandclipboard.h"

#include <QGuiApplication>
#include <QString>

namespace platform {

namespace {

bool OnWayland()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    return wayland;
}

} // namespace

bool ClipboardFormatIsContent(const QString& format)
{
    return OnWayland() || format.contains(u'/');
}

bool HandOverStaysInProcess()
{
    return OnWayland();
}

} // namespace platform
