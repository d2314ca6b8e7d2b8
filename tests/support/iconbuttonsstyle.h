#pragma once

#include <QProxyStyle>

namespace testsupport {

// A style that puts the desktop's pictures on standard buttons (OK, Yes, No), as
// the X11 desktops' styles do.
class IconButtonsStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace testsupport
