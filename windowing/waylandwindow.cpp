#include "windowing/waylandwindow.h"

#include "windowing/centring.h"
#include "windowing/twips.h"
#include "windowing/waylanddecoration.h"
#include "windowing/windowsystem.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>

namespace platform {

namespace {

// Keeps a window's own client area centred in whatever size it was given: moves
// the children of a window without a layout and its contents margins, inside
// which its frame is drawn, or a main window's central widget.
class ContentsCentrer : public QObject {
public:
    explicit ContentsCentrer(QWidget& window) : QObject(&window), window_(window), own_(window.size()),
                                                margins_(window.contentsMargins())
    {
        setObjectName(QStringLiteral("contentsCentrer"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(&window_))
            // A message box fixes its size again as it shows.
            QMetaObject::invokeMethod(this, [this] { LiftMaximumSize(); }, Qt::QueuedConnection);
        if (event->type() == QEvent::Resize && window_.layout() == nullptr)
            Centre();
        // A main window's layout puts its fixed-size central widget at the top
        // left of the room it has; moved once the layout has placed it.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            && qobject_cast<QMainWindow*>(&window_) != nullptr)
            QMetaObject::invokeMethod(this, [this] { CentreCentralWidget(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void LiftMaximumSize() { window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

    void CentreCentralWidget()
    {
        auto* main = qobject_cast<QMainWindow*>(&window_);
        QWidget* central = main->centralWidget();
        if (central == nullptr)
            return;
        const int top = main->menuWidget() != nullptr ? main->menuWidget()->geometry().bottom() + 1
                                                      : window_.contentsRect().top();
        const QPoint place(CentredStartPixels(0, window_.width(), central->width(), TwipsPerPixelX(window_.screen())),
                           CentredStartPixels(top, window_.height(), central->height(),
                                              TwipsPerPixelY(window_.screen())));
        central->move(std::max(0, place.x()), std::max(top, place.y()));
    }

    void Centre()
    {
        const QPoint next(
            std::max(0, CentredStartPixels(0, window_.width(), own_.width(), TwipsPerPixelX(window_.screen()))),
            std::max(0, CentredStartPixels(0, window_.height(), own_.height(), TwipsPerPixelY(window_.screen()))));
        const QPoint delta = next - offset_;
        if (delta.isNull())
            return;
        offset_ = next;
        for (QObject* child : window_.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Our title bar spans the window whatever its size.
            if (widget == nullptr || widget->isWindow() || widget->objectName() == QStringLiteral("titleBar"))
                continue;
            widget->move(widget->pos() + delta);
        }
        const int right = window_.width() - own_.width() - next.x();
        const int bottom = window_.height() - own_.height() - next.y();
        window_.setContentsMargins(margins_ + QMargins(next.x(), next.y(), std::max(0, right), std::max(0, bottom)));
        window_.update();
    }

    QWidget& window_;
    const QSize own_;
    const QMargins margins_;
    QPoint offset_;
};

// Tells the compositor the window's one size as its least and its most. Qt
// tells it the limits it holds a configured size to itself, and those stay open
// so that a size configured all the same is taken; so the window's own word
// follows each of Qt's, and goes before each first frame of a new toplevel,
// where a compositor decides whether to tile it.
class OneSizeStatement : public QObject {
public:
    explicit OneSizeStatement(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
        Follow(window.windowHandle());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widget has its window by the time it is shown.
        if (watched == &window_ && event->type() == QEvent::Show)
            Follow(window_.windowHandle());
        else if (watched == handle_ && event->type() == QEvent::Expose)
            State();
        return false;
    }

private:
    void Follow(QWindow* handle)
    {
        if (handle == nullptr || handle == handle_)
            return;
        handle_ = handle;
        handle->installEventFilter(this);
        for (auto changed : {&QWindow::minimumWidthChanged, &QWindow::minimumHeightChanged,
                             &QWindow::maximumWidthChanged, &QWindow::maximumHeightChanged})
            connect(handle, changed, this, [this] { State(); });
    }

    void State()
    {
        if (handle_ != nullptr)
            StateToplevelSize(*handle_, QHighDpi::toNativePixels(window_.minimumSize(), handle_.data()));
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
};

} // namespace

void TakeAnyConfiguredSize(QWidget& window)
{
    if (HowFixedWindowsGrow() == WindowGrowth::Never
        || window.findChild<QObject*>(QStringLiteral("contentsCentrer"), Qt::FindDirectChildrenOnly) != nullptr)
        return;
    if (QLayout* layout = window.layout(); layout != nullptr && layout->sizeConstraint() == QLayout::SetFixedSize)
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    else if (layout == nullptr)
        window.setMinimumSize(window.size());
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    new ContentsCentrer(window);
    new OneSizeStatement(window);
}

} // namespace platform
