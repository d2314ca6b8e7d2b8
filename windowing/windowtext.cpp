#include "windowing/windowtext.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace platform {

namespace {

// The title bar belongs to the window manager. Qt knows its font only where the
// desktop tells it (its title font then differs from the general one); elsewhere
// it answers with the general font, and most window managers set titles in a bold
// face of about that size. Measuring in both, the wider counts, is right either way.
QFont TitleFont()
{
    return QFontDatabase::systemFont(QFontDatabase::TitleFont);
}

QFont BoldApplicationFont()
{
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    return bold;
}

} // namespace

QFont OwnTitleBarFont()
{
    // One of the two fonts TitleTextWidth measures in, so a title measured there
    // shows whole in our own bars too.
    return BoldApplicationFont();
}

QFont DialogFont()
{
    // A sans serif that is on every Linux desktop.
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int TitleTextWidth(const QString& caption)
{
    return std::max(QFontMetrics(TitleFont()).horizontalAdvance(caption),
                    QFontMetrics(BoldApplicationFont()).horizontalAdvance(caption));
}

int TitleBarButtonRoom()
{
    // The window's icon and minimise, maximise and close buttons, each about as
    // wide as the bar is high, plus the padding at both ends and around the text.
    const int line = std::max(QFontMetrics(TitleFont()).height(), QFontMetrics(BoldApplicationFont()).height());
    const int button = line + 8;
    return 4 * button + 2 * line;
}

} // namespace platform
