#pragma once

#include <QProxyStyle>

namespace winutil {

// The desktop's own style, with buttons that never carry icons, and one picture
// drawn by us: the arrow of the menu bar's overflow button. Qt's file for it is a PNG in its resources, and reading it
// loads every image-format and icon-engine plugin (and the SVG library) while the
// first window is built. The table's menus always fit, so the arrow is never seen.
class ApplicationStyle final : public QProxyStyle {
public:
    ApplicationStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace winutil
