#include "windowing/fontsahead.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>

namespace platform {

FontDatabaseAhead::FontDatabaseAhead()
{
    // Some platforms make their font database when it is first asked for: asked
    // here, on the thread that made the application, before the other can ask.
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (integration == nullptr || integration->fontDatabase() == nullptr)
        return;
    thread_ = std::thread([] { static_cast<void>(QFontDatabase::families()); });
}

FontDatabaseAhead::~FontDatabaseAhead()
{
    Join();
}

void FontDatabaseAhead::Join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
