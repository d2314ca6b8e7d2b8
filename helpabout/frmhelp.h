#pragma once

#include "winutil/dialog.h"

namespace winutil {
class WindowPlaces;
}

namespace helpabout {

// How to play: the rules and a strategy.
class frmHelp : public winutil::Dialog {
    Q_OBJECT
public:
    explicit frmHelp(winutil::WindowPlaces& places, QWidget* parent = nullptr);

private:
    winutil::WindowPlaces& places_;
};

} // namespace helpabout
