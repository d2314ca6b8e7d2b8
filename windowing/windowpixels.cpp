#include "windowing/windowpixels.h"

#include <QByteArray>
#include <QPixmapCache>
#include <QThreadPool>
#include <QtGlobal>

namespace platform {

void SendWindowPixelsOverTheConnection()
{
    // Read by Qt's X11 plugin once, as it connects; other platforms ignore it.
    constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(NoSharedMemory))
        qputenv(NoSharedMemory, QByteArrayLiteral("1"));
}

void WaitForABusyCompositor()
{
    // Read by Qt's Wayland plugin as each window is made.
    constexpr char FrameTimeout[] = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
    if (!qEnvironmentVariableIsSet(FrameTimeout))
        qputenv(FrameTimeout, QByteArrayLiteral("60000"));
}

void QuietWhileIdle()
{
    // Qt paints large areas (a card's back, the table) on the threads of its
    // global pool, and each would wake once to end 30 s after its last paint:
    // kept, they sleep until the next paint, each holding the few pages of stack
    // it used.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    // The style keeps the bevels it draws in Qt's pixmap cache, whose upkeep
    // wakes every 30 s while the cache holds anything; the table's few bevels are
    // drawn afresh instead.
    QPixmapCache::setCacheLimit(0);
}

} // namespace platform
