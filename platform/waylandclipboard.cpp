#include "platform/waylandclipboard.h"

#include <QGuiApplication>
#include <QString>

namespace platform {

bool ClipboardFormatIsContent(const QString& format)
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    return wayland || format.contains(u'/');
}

} // namespace platform
