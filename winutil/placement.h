#pragma once

// Remembered window places: the file side and the arithmetic, free of widgets so
// tests can give any screen size and twips per pixel. Positions are twips held in
// 32 bits (a window 2,200 pixels from the left is already 33,000 twips).

#include <cstdint>

#include <QString>

namespace winutil {

inline constexpr const char* PlacementSection = "Corvelle";

// The placement file and the program-wide RememberPlacement flag.
class WindowPlaces {
public:
    // The file is exeBaseName + ".INI" in settingsDir (platform::SettingsFolder),
    // matched without regard to case, so with the program named corvelle it is the
    // high-score file too.
    WindowPlaces(const QString& settingsDir, const QString& exeBaseName);

    int32_t GetPlacementValue(const QString& key, int32_t def) const;
    void PutPlacementValue(const QString& key, int32_t value) const;
    const QString& path() const { return path_; }

    int16_t RememberPlacement = 0;

private:
    QString path_;
};

struct Position {
    int32_t left = 0;
    int32_t top = 0;
    bool operator==(const Position&) const = default;
};

// Round x to the nearest integer, an exact half to the even neighbour.
int32_t RoundHalfEven(double x);

// Pulls a width x height window at p inside a screen of the given size.
Position KeepOnScreen(Position p, int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight);
// The main window centres when no usable place is remembered.
bool MainWindowNeedsCentring(Position remembered);
// Both centre through platform::CentredStart, as every window of the program does.
Position CentreOnScreen(int32_t width, int32_t height, int32_t screenWidth, int32_t screenHeight);
// parent's outer rectangle in pixels (left, top, right, bottom).
Position CentreOverParent(int32_t left, int32_t top, int32_t right, int32_t bottom, int twipsPerPixelX,
                          int twipsPerPixelY, int32_t width, int32_t height);

} // namespace winutil
