#include "winutil/dialog.h"

#include "platform/busy.h"
#include "platform/titlebar.h"
#include "platform/twips.h"
#include "platform/windowframe.h"
#include "platform/windowtext.h"
#include "winutil/dialogframe.h"
#include "winutil/placement.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QPaintEvent>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <cmath>
#include <cstdint>

namespace winutil {

namespace {

// What the placing arithmetic needs to know about one screen, in twips.
struct ScreenTwips {
    int perPixelX;
    int perPixelY;
    QSize size;
};

ScreenTwips ScreenOf(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    return {platform::TwipsPerPixelX(screen), platform::TwipsPerPixelY(screen), platform::ScreenSizeTwips(&widget)};
}

// The outer size, title bar and border included, also before the window is
// first shown.
QSize OuterSizeTwips(QWidget& window, const ScreenTwips& s)
{
    const QSize pixels = platform::OuterRect(window).size();
    return {pixels.width() * s.perPixelX, pixels.height() * s.perPixelY};
}

Position PositionTwips(QWidget& window, const ScreenTwips& s)
{
    const QPoint outer = platform::OuterRect(window).topLeft();
    return {outer.x() * s.perPixelX, outer.y() * s.perPixelY};
}

int ToPixels(int32_t twips, int perPixel)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / perPixel));
}

void MoveTo(QWidget& window, Position p, const ScreenTwips& s)
{
    platform::MoveOuterTo(window, QPoint(ToPixels(p.left, s.perPixelX), ToPixels(p.top, s.perPixelY)));
}

// A remembered place, or centred over the parent or the screen; kept on screen.
void PlaceDialog(WindowPlaces& places, QWidget* parent, Dialog& dialog)
{
    const ScreenTwips s = ScreenOf(parent ? *parent : dialog);
    const QSize size = OuterSizeTwips(dialog, s);

    Position p;
    if (places.RememberPlacement == 1) {
        p.left = places.GetPlacementValue(dialog.tag() + QStringLiteral("Left"), 0);
        p.top = places.GetPlacementValue(dialog.tag() + QStringLiteral("Top"), 0);
    }
    // (0, 0) is also what a dialog that was never closed through CloseDialog reads.
    if (places.RememberPlacement == 0 || p == Position{}) {
        if (parent) {
            // Frame to frame: the parent's outer rectangle, the dialog's outer size.
            const QRect outer = platform::OuterRect(*parent->window());
            p = CentreOverParent(outer.left(), outer.top(), outer.left() + outer.width(),
                                 outer.top() + outer.height(), s.perPixelX, s.perPixelY, size.width(),
                                 size.height());
        } else {
            p = CentreOnScreen(size.width(), size.height(), s.size.width(), s.size.height());
        }
    }
    p = KeepOnScreen(p, size.width(), size.height(), s.size.width(), s.size.height());
    MoveTo(dialog, p, s);

    // Dialog windows here have no system menu of their own, so there are no
    // task-switch entries or separators to take out of it.
}

} // namespace

Dialog::Dialog(const QString& tag, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , tag_(tag)
{
    // Every dialog: light grey, in the font the message boxes share.
    setFont(platform::DialogFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
}

void Dialog::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    DrawDialogFrame(*this);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject, closing the dialog past its OK handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (cancel_ != nullptr)
            cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RestoreWindowPlacement(WindowPlaces& places, QWidget& window, const QString& tag)
{
    if (!platform::WindowsHavePlaces())
        return;
    const ScreenTwips s = ScreenOf(window);
    const QSize size = OuterSizeTwips(window, s);
    Position p{places.GetPlacementValue(tag + QStringLiteral("Left"), -1),
               places.GetPlacementValue(tag + QStringLiteral("Top"), -1)};
    if (MainWindowNeedsCentring(p))
        p = CentreOnScreen(size.width(), size.height(), s.size.width(), s.size.height());
    p = KeepOnScreen(p, size.width(), size.height(), s.size.width(), s.size.height());
    MoveTo(window, p, s);
}

void SaveWindowPlacement(WindowPlaces& places, QWidget& window, const QString& tag)
{
    // Where the window cannot be learnt, the place it had under X11 stays in the file.
    if (!platform::WindowsHavePlaces())
        return;
    const Position p = PositionTwips(window, ScreenOf(window));
    places.PutPlacementValue(tag + QStringLiteral("Left"), p.left);
    places.PutPlacementValue(tag + QStringLiteral("Top"), p.top);
}

void ShowDialog(WindowPlaces& places, QWidget* parent, Dialog& dialog)
{
    {
        platform::BusyPointer busy;

        // Dialogs have a fixed border: the size the dialog gave itself is its size,
        // and it must be known before the dialog can be centred.
        if (!dialog.testAttribute(Qt::WA_Resized))
            dialog.adjustSize();
        dialog.setFixedSize(dialog.size());
        platform::AddTitleBar(dialog, platform::TitleButtons::Close);
        if (platform::WindowsHavePlaces())
            PlaceDialog(places, parent, dialog);
    }

    // Every other window of the program waits for the dialog, not just its parent.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}

void CloseDialog(WindowPlaces& places, Dialog& dialog)
{
    if (places.RememberPlacement == 1 && platform::WindowsHavePlaces()) {
        const Position p = PositionTwips(dialog, ScreenOf(dialog));
        places.PutPlacementValue(dialog.tag() + QStringLiteral("Left"), p.left);
        places.PutPlacementValue(dialog.tag() + QStringLiteral("Top"), p.top);
    }
    dialog.accept();
}

} // namespace winutil
