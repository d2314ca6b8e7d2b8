#pragma once

class QWidget;

namespace winutil {

// The etched double frame 3 and 6 logical pixels inside the client area (the
// widget's contents rectangle). Call from a paint handler; it paints the
// background first and leaves the painter state as it found it.
void DrawDialogFrame(QWidget& dialog);

} // namespace winutil
