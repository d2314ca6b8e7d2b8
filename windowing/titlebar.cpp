/*
 * Gives a window a title bar of the program's own, painted with the current widget style.
 * AddTitleBar makes the window frameless, makes room at its top and adds a TitleBar child there.
 * The bar watches the window through an event filter and reads caption, icon and activation from
 * it anew for each layout and paint, so it holds no copy that could go stale. Its buttons only
 * take clicks; the bar's own painting shows them, pressed or not.
 */
#include "windowing/titlebar.h"

#include "windowing/windowsystem.h"
#include "windowing/windowtext.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QMargins>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// A button of the bar: takes the clicks and keeps the name a screen reader
// reads; the bar paints it, as the style paints its own title bars' buttons.
class BarButton : public QAbstractButton {
public:
    BarButton(QStyle::SubControl control, const QString& name, QWidget* parent)
        : QAbstractButton(parent), control_(control)
    {
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(name);
        // The pressed look is part of the bar's painting, so each change of it has to repaint the
        // bar.
        connect(this, &QAbstractButton::pressed, parent, qOverload<>(&QWidget::update));
        connect(this, &QAbstractButton::released, parent, qOverload<>(&QWidget::update));
    }

    QStyle::SubControl control() const { return control_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QStyle::SubControl control_;
};

// The bar itself, drawn by the style as the title bar of its own inner windows:
// its palette, its title bar's height and buttons, the platform's title font.
// Follows the window's width, caption, icon and activation.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget& window) : QWidget(&window), window_(window)
    {
        setObjectName(QStringLiteral("titleBar"));
        // Whole, not merged with the window's own font.
        QFont captionFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        captionFont.setResolveMask(QFont::AllPropertiesResolved);
        setFont(captionFont);
        // Elsewhere maximize_ stays null, and each use of it below tests for that.
        if (HowFixedWindowsGrow() == WindowGrowth::ByPlayer) {
            maximize_ = new BarButton(QStyle::SC_TitleBarMaxButton, QCoreApplication::translate("platform::TitleBar", "Maximize"), this);
            maximize_->setObjectName(QStringLiteral("titleMaximize"));
            connect(maximize_, &QAbstractButton::clicked, this, [this] { ToggleMaximised(); });
        }
        close_ = new BarButton(QStyle::SC_TitleBarCloseButton, QCoreApplication::translate("platform::TitleBar", "Close"), this);
        close_->setObjectName(QStringLiteral("titleClose"));
        connect(close_, &QAbstractButton::clicked, this, [this] { window_.close(); });
        // Option() looks at maximize_, so the buttons are made before the style is asked for a
        // height.
        const QStyleOptionTitleBar option = Option();
        // The caption's font sets a floor: with a style height of 18 and a font 20 high, the bar
        // is 24 high.
        const int height = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this),
                                    fontMetrics().height() + 4);
        setGeometry(0, 0, window.width(), height);
        window.installEventFilter(this);
    }

protected:
    // Only watches: the base class returns false, so the window still handles each of these events
    // itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::Resize:
                // Only the width follows the window; the height stays as the constructor set it,
                // since AddTitleBar has shifted the contents by that much.
                setGeometry(0, 0, window_.width(), height());
                break;
            case QEvent::WindowTitleChange:
            case QEvent::WindowIconChange:
            case QEvent::ActivationChange:
                update();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    // The style that draws the buttons also says where they lie, so the clickable areas match the
    // picture. Option() already sees the new width here.
    void resizeEvent(QResizeEvent*) override
    {
        const QStyleOptionTitleBar option = Option();
        for (BarButton* button : {maximize_, close_})
            if (button != nullptr)
                button->setGeometry(style()->subControlRect(QStyle::CC_TitleBar, &option, button->control(), this));
    }

    // The window has no handle until its native window exists, hence the test. Accepting the
    // press, whichever mouse button it was, keeps it from passing on to the window beneath.
    void mousePressEvent(QMouseEvent* event) override
    {
        // The compositor moves the window; the program cannot.
        if (event->button() == Qt::LeftButton && window_.windowHandle())
            window_.windowHandle()->startSystemMove();
        event->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Maximised only where the player may give the window another size.
        if (event->button() == Qt::LeftButton && maximize_ != nullptr)
            ToggleMaximised();
        event->accept();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionTitleBar option = Option();
        for (BarButton* button : {maximize_, close_})
            if (button != nullptr && button->isDown()) {
                // The sunken state applies to the whole option; activeSubControls tells the style
                // which button it is meant for.
                option.activeSubControls = button->control();
                option.state |= QStyle::State_Sunken;
            }
        style()->drawComplexControl(QStyle::CC_TitleBar, &option, &p, this);
    }

private:
    void ToggleMaximised()
    {
        // Asks the window rather than keeping a flag, so the toggle stays right when the state was
        // changed by other means.
        if (window_.isMaximized())
            window_.showNormal();
        else
            window_.showMaximized();
    }

    QStyleOptionTitleBar Option() const
    {
        QStyleOptionTitleBar option;
        option.initFrom(this);
        option.rect = QRect(0, 0, width(), height());
        option.text = window_.windowTitle();
        option.icon = window_.windowIcon();
        // These flags only tell the style what to draw; the window's real flags stay frameless.
        // Flags and subControls must agree on the maximise button, as styles may consult either
        // when they place and draw it.
        option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu | QStyle::SC_TitleBarCloseButton;
        if (maximize_ != nullptr) {
            option.titleBarFlags |= Qt::WindowMaximizeButtonHint;
            option.subControls |= QStyle::SC_TitleBarMaxButton;
        }
        // Both branches set state and palette group outright, overriding what initFrom filled in,
        // so the two cannot disagree.
        if (window_.isActiveWindow()) {
            option.titleBarState = Qt::WindowActive;
            option.state |= QStyle::State_Active;
            option.palette.setCurrentColorGroup(QPalette::Active);
        } else {
            option.titleBarState = Qt::WindowNoState;
            option.state &= ~QStyle::State_Active;
            option.palette.setCurrentColorGroup(QPalette::Inactive);
        }
        return option;
    }

    // The bar's parent, which deletes it, so the reference holds for the bar's whole life.
    QWidget& window_;
    BarButton* maximize_ = nullptr;
    BarButton* close_ = nullptr;
};

} // namespace

void AddTitleBar(QWidget& window)
{
    // A second call stops here; otherwise margins and children would shift again. Only direct
    // children count, so a bar inside a child window is not mistaken for this one's.
    if (!ProgramDrawsTitleBars() || window.findChild<QWidget*>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly))
        return;
    // Frameless, so that Qt draws no decoration of its own: its maximise button
    // is always there, whatever HowFixedWindowsGrow says. Any title-bar hint
    // left in would cancel it.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    // Copied before the bar is made, so that the bar is not among the children moved down.
    const QObjectList children = window.children();
    auto* bar = new TitleBar(window);
    const int height = bar->height();
    const QMargins m = window.contentsMargins();
    window.setContentsMargins(m.left(), m.top() + height, m.right(), m.bottom());
    // Margins move only what a layout places, so without one the children are moved by hand. With
    // a bar of 24, a child at y 10 goes to 34 and a window 300 high becomes 324. Children that are
    // windows themselves keep their places.
    if (window.layout() == nullptr) {
        for (QObject* child : children)
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                widget->move(widget->pos() + QPoint(0, height));
        const QSize size(window.width(), window.height() + height);
        // A fixed size would hold resize() to the old height, so the limits themselves are moved.
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(size);
        else
            window.resize(size);
    }
    // Keeps the bar above any sibling that overlaps it.
    bar->raise();
}

} // namespace platform
