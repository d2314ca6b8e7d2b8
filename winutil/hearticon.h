#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace winutil {

// The program's red heart on a transparent background, drawn by us.
QImage HeartImage(int size, qreal dpr = 1.0);
QIcon HeartIcon();
QByteArray HeartSvg(); // the scalable version, for the desktop's icon theme

} // namespace winutil
