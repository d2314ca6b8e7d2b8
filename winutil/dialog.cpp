#include "winutil/dialog.h"

#include "windowing/centring.h"

#include "windowing/busy.h"
#include "windowing/titlebar.h"
#include "windowing/twips.h"
#include "windowing/waylandwindow.h"
#include "windowing/windowframe.h"
#include "windowing/windowsystem.h"
#include "windowing/windowtext.h"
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
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

#include <cstdint>
#include <functional>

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

// The outer corner in logical pixels. Between scaled pixels the toolkit rounds the
// client's place and the frame into logical pixels each on its own, so at 1.5x
// their difference can fall a pixel off the place the window was put at, and every
// start would move it on. The corner is taken in the screen's own pixels, where
// the window manager put it, and turned into logical pixels once, as the toolkit
// turned the place it was given: a window restored at a place reads that place.
QPoint OuterCorner(QWidget& window)
{
    const QPoint outer = platform::OuterRect(window).topLeft();
    const QWindow* native = window.windowHandle();
    const QPlatformWindow* platformWindow = native ? native->handle() : nullptr;
    if (platformWindow == nullptr || !window.isVisible() || native->devicePixelRatio() == 1.0)
        return outer;
    const QMargins frame = platformWindow->frameMargins();
    const QPoint corner = platformWindow->geometry().topLeft() - QPoint(frame.left(), frame.top());
    return QHighDpi::fromNativePixels(corner, native);
}

Position PositionTwips(QWidget& window, const ScreenTwips& s)
{
    const QPoint outer = OuterCorner(window);
    return {outer.x() * s.perPixelX, outer.y() * s.perPixelY};
}

int ToPixels(int32_t twips, int perPixel)
{
    return static_cast<int>(platform::WholePixels(twips, perPixel));
}

// Places the window by its outer size, title bar and border included, in twips:
// place gives the outer corner for that size.
void PlaceTwips(QWidget& window, const ScreenTwips& s, const std::function<Position(QSize outer)>& place)
{
    platform::PlaceOuter(window, [s, place](QSize pixels) {
        const Position p = place(QSize(pixels.width() * s.perPixelX, pixels.height() * s.perPixelY));
        return QPoint(ToPixels(p.left, s.perPixelX), ToPixels(p.top, s.perPixelY));
    });
}

// A remembered place, or centred over the parent or the screen; kept on screen.
void PlaceDialog(WindowPlaces& places, QWidget* parent, Dialog& dialog)
{
    const ScreenTwips s = ScreenOf(parent ? *parent : dialog);

    Position remembered;
    if (places.RememberPlacement == 1) {
        remembered.left = places.GetPlacementValue(dialog.tag() + QStringLiteral("Left"), 0);
        remembered.top = places.GetPlacementValue(dialog.tag() + QStringLiteral("Top"), 0);
    }
    // (0, 0) is also what a dialog that was never closed through CloseDialog reads.
    const bool centre = places.RememberPlacement == 0 || remembered == Position{};
    // Frame to frame: the parent's outer rectangle, the dialog's outer size.
    const QRect parentOuter = parent ? platform::OuterRect(*parent->window()) : QRect();

    PlaceTwips(dialog, s, [=](QSize size) {
        Position p = remembered;
        if (centre && parent)
            p = CentreOverParent(parentOuter.left(), parentOuter.top(), parentOuter.left() + parentOuter.width(),
                                 parentOuter.top() + parentOuter.height(), s.perPixelX, s.perPixelY, size.width(),
                                 size.height());
        else if (centre)
            p = CentreOnScreen(size.width(), size.height(), s.size.width(), s.size.height());
        return KeepOnScreen(p, size.width(), size.height(), s.size.width(), s.size.height());
    });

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
    const Position remembered{places.GetPlacementValue(tag + QStringLiteral("Left"), -1),
                              places.GetPlacementValue(tag + QStringLiteral("Top"), -1)};
    PlaceTwips(window, s, [=](QSize size) {
        const Position p = MainWindowNeedsCentring(remembered)
            ? CentreOnScreen(size.width(), size.height(), s.size.width(), s.size.height())
            : remembered;
        return KeepOnScreen(p, size.width(), size.height(), s.size.width(), s.size.height());
    });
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
        platform::AddTitleBar(dialog);
        platform::TakeAnyConfiguredSize(dialog);
        platform::OfferWindowFunctions(dialog);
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
