#pragma once

#include <QString>
#include <QTime>

namespace mainwindow {

// The status-bar clock, "h:mm AM/PM": the 12-hour hour without a leading zero,
// so midnight is 12:00 AM and noon 12:00 PM. Formatted by hand because the
// locale's own short time may be a 24-hour one.
QString ClockText(const QTime& time);

} // namespace mainwindow
