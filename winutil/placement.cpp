#include "winutil/placement.h"

#include "settings/profile.h"
#include "settings/settingsfolder.h"
#include "windowing/centring.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>

namespace winutil {
namespace {

int32_t Clamp32(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

} // namespace

WindowPlaces::WindowPlaces(const QString& settingsDir, const QString& exeBaseName)
    : path_(platform::ResolveProfilePath(settingsDir, exeBaseName + QStringLiteral(".INI")))
{
}

int32_t WindowPlaces::GetPlacementValue(const QString& key, int32_t def) const
{
    if (!platform::SettingsFolderUsable(path_, false))
        return def;
    return platform::GetPrivateProfileInt32(QString::fromLatin1(PlacementSection), key, def, path_);
}

void WindowPlaces::PutPlacementValue(const QString& key, int32_t value) const
{
    // A failed write only costs the remembered place; the next run centres.
    if (!platform::SettingsFolderUsable(path_, true))
        return;
    platform::WritePrivateProfileString(QString::fromLatin1(PlacementSection), key,
                                        QString::number(value), path_);
}

int32_t RoundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    const double down = std::floor(x);
    const double frac = x - down;
    double r = down;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(down, 2.0) != 0.0))
        r = down + 1.0;
    if (r <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (r >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(r);
}

Position KeepOnScreen(Position p, int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight)
{
    // One test per axis only: a window larger than the screen keeps its far edge
    // on the screen and ends with a negative Left or Top.
    if (p.left < 0)
        p.left = 0;
    else if (int64_t(p.left) + width > screenWidth)
        p.left = Clamp32(int64_t(screenWidth) - width);
    if (p.top < 0)
        p.top = 0;
    else if (int64_t(p.top) + height > screenHeight)
        p.top = Clamp32(int64_t(screenHeight) - height);
    return p;
}

bool MainWindowNeedsCentring(Position remembered)
{
    // Left below zero but Top at or below zero: a window remembered at Top 0
    // with no Left is still centred.
    return remembered.left < 0 && remembered.top <= 0;
}

Position CentreOnScreen(int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight)
{
    return {Clamp32(platform::CentredStart(0, screenWidth, width)),
            Clamp32(platform::CentredStart(0, screenHeight, height))};
}

Position CentreOverParent(int32_t left, int32_t top, int32_t right, int32_t bottom, int twipsPerPixelX,
                          int twipsPerPixelY, int32_t width, int32_t height)
{
    return {Clamp32(platform::CentredStart(int64_t(left) * twipsPerPixelX, int64_t(right) * twipsPerPixelX, width)),
            Clamp32(platform::CentredStart(int64_t(top) * twipsPerPixelY, int64_t(bottom) * twipsPerPixelY, height))};
}

} // namespace winutil
