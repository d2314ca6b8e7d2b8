#pragma once

#include "winutil/dialog.h"

namespace winutil {
class WindowPlaces;
}

namespace helpabout {

class frmAboutReg : public winutil::Dialog {
    Q_OBJECT
public:
    explicit frmAboutReg(winutil::WindowPlaces& places, QWidget* parent = nullptr);

private:
    winutil::WindowPlaces& places_;
};

} // namespace helpabout
