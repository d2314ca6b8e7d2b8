#include "platform/windowpixels.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void SendWindowPixelsOverTheConnection()
{
    // Read by Qt's X11 plugin once, as it connects; other platforms ignore it.
    constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(NoSharedMemory))
        qputenv(NoSharedMemory, QByteArrayLiteral("1"));
}

} // namespace platform
