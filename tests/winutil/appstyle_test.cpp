// ctest runs each case in a fresh process, so what one case loads cannot hide
// what another would.
#include "tests/support/iconbuttonsstyle.h"
#include "winutil/appstyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

bool PluginsOfKindMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true; // fail safe: the check below cannot pass without reading
    const QByteArray text = maps.readAll();
    return text.contains("/imageformats/") || text.contains("/iconengines/");
}

void BuildMenuBarWindow()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    window.setCentralWidget(new QWidget);
    window.show();
    QApplication::processEvents();
}

TEST(ApplicationStyle, MenuBarLoadsNoImagePlugins)
{
    QApplication::setStyle(new winutil::ApplicationStyle);
    BuildMenuBarWindow();
    EXPECT_FALSE(PluginsOfKindMapped());
}

// The witness for the case above: Qt's own arrow does load them, so the check can
// see a load, and the style still has a reason to exist.
TEST(ApplicationStyle, DesktopStyleAloneLoadsThem)
{
    BuildMenuBarWindow();
    EXPECT_TRUE(PluginsOfKindMapped());
}

TEST(ApplicationStyle, KeepsTheDesktopStyleAndDrawsTheArrow)
{
    const QString desktopStyle = QApplication::style()->name();
    auto* style = new winutil::ApplicationStyle;
    QApplication::setStyle(style);
    EXPECT_EQ(style->baseStyle()->name(), desktopStyle);

    const QImage arrow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                             .pixmap(QSize(16, 16))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(arrow.size(), QSize(16, 16));
    int inked = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            inked += qAlpha(arrow.pixel(x, y)) > 128 ? 1 : 0;
    EXPECT_GT(inked, 8);
    EXPECT_LT(inked, 16 * 16 / 2); // two strokes, not a filled square
    EXPECT_EQ(qAlpha(arrow.pixel(0, 0)), 0);

    // Every other picture is still the desktop style's.
    EXPECT_FALSE(style->standardIcon(QStyle::SP_MessageBoxQuestion).isNull());
}

using testsupport::IconButtonsStyle;

TEST(ApplicationStyle, StandardButtonsCarryNoIcons)
{
    auto* style = new winutil::ApplicationStyle;
    style->setBaseStyle(new IconButtonsStyle);
    QApplication::setStyle(style);

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Yes | QDialogButtonBox::No);
    ASSERT_EQ(buttons.buttons().size(), 3);
    for (QAbstractButton* button : buttons.buttons())
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();

    // The witness: the base style alone would have given them icons.
    QApplication::setStyle(new IconButtonsStyle);
    QDialogButtonBox plain(QDialogButtonBox::Ok);
    EXPECT_FALSE(plain.buttons().front()->icon().isNull());
}

} // namespace
