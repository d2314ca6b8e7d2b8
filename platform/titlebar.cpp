/*
 * Draws a title bar inside a window whose frame the program has to supply itself, and makes room
 * for it. AddTitleBar strips the window's decoration, creates a TitleBar as its child, then shifts
 * the content down by the bar's height. From then on the bar watches the window through an event
 * filter: a resize stretches the bar, whose own resize event places the buttons, and a change of
 * title, icon or activation repaints it. Title, icon and active state are read from the window at
 * each paint, so no copy can go stale.
 */
#include "platform/titlebar.h"

#include "platform/windowsystem.h"
#include "platform/windowtext.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
#include <QMargins>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QResizeEvent>
#include <QSize>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

const QColor ActiveBar(0, 0, 128);
const QColor InactiveBar(128, 128, 128);
const QColor ActiveCaption(255, 255, 255);
const QColor InactiveCaption(192, 192, 192);
const QColor Face(192, 192, 192);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);
constexpr int Gap = 2;
constexpr int IconSize = 16;

enum class Glyph { Minimize, Close };

// A raised grey button with a drawn glyph: no font or icon theme needed.
class BarButton : public QAbstractButton {
public:
    BarButton(Glyph glyph, QWidget* parent) : QAbstractButton(parent), glyph_(glyph)
    {
        // A click must not take the keyboard focus from the control the player was using in the
        // window.
        setFocusPolicy(Qt::NoFocus);
        // The glyph is only painted, so this name is all a screen reader has to go on.
        setAccessibleName(glyph == Glyph::Close ? QStringLiteral("Close") : QStringLiteral("Minimize"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, Face);
        const bool down = isDown();
        // Light comes from the top left; swapping the edge colours while the button is held makes
        // it look pressed in.
        p.fillRect(r.left(), r.top(), r.width(), 1, down ? Qt::black : Light);
        p.fillRect(r.left(), r.top(), 1, r.height(), down ? Qt::black : Light);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, down ? Light : Qt::black);
        p.fillRect(r.right(), r.top(), 1, r.height(), down ? Light : Qt::black);
        p.fillRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1, down ? Face : Shadow);
        p.fillRect(r.right() - 1, r.top() + 1, 1, r.height() - 2, down ? Face : Shadow);

        const int shift = down ? 1 : 0;
        const int unit = std::max(1, r.height() / 7);
        // The glyph scales in sevenths of the button. A 20-pixel button gives unit 2 and a glyph
        // from 4 to 14 on both axes; pressed, it moves one pixel right and down at the same size.
        const QRect glyph = r.adjusted(2 * unit + shift, 2 * unit + shift, -2 * unit + shift - 1, -2 * unit + shift - 1);
        if (glyph_ == Glyph::Minimize) {
            p.fillRect(QRect(glyph.left(), glyph.bottom() - unit + 1, glyph.width() * 2 / 3, unit), Qt::black);
            return;
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1.5 * unit, Qt::SolidLine, Qt::FlatCap));
        // QRect's right and bottom are the last pixels inside, so the added ones carry both
        // strokes to the true edge: with glyph 4 to 14 they run between 4 and 15.
        p.drawLine(glyph.topLeft(), glyph.bottomRight() + QPoint(1, 1));
        p.drawLine(glyph.topRight() + QPoint(1, 0), glyph.bottomLeft() + QPoint(0, 1));
    }

private:
    Glyph glyph_;
};

// The bar itself: follows the window's width, caption, icon and activation.
class TitleBar : public QWidget {
public:
    TitleBar(QWidget& window, TitleButtons buttons) : QWidget(&window), window_(window)
    {
        // AddTitleBar looks for this name to tell that a window already has its bar; the two must
        // stay the same.
        setObjectName(QStringLiteral("titleBar"));
        // Whole, not merged with the window's own font.
        QFont captionFont = OwnTitleBarFont();
        captionFont.setResolveMask(QFont::AllPropertiesResolved);
        setFont(captionFont);
        // Measured after setFont, since the height follows the caption font: a font 16 high gives
        // a bar of 24 and buttons of 20.
        const int height = std::max(18, fontMetrics().height() + 8);
        const int side = height - 2 * Gap;
        if (buttons == TitleButtons::MinimizeClose) {
            minimize_ = new BarButton(Glyph::Minimize, this);
            minimize_->setObjectName(QStringLiteral("titleMinimize"));
            minimize_->resize(side, side);
            connect(minimize_, &QAbstractButton::clicked, this, [this] {
                // The compositor never says when a window comes back, so a state
                // still reading minimised would make this click do nothing.
                window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
                window_.showMinimized();
            });
        }
        close_ = new BarButton(Glyph::Close, this);
        close_->setObjectName(QStringLiteral("titleClose"));
        close_->resize(side, side);
        connect(close_, &QAbstractButton::clicked, this, [this] { window_.close(); });
        // Comes after the buttons are made, because resizeEvent uses close_ without a check.
        setGeometry(0, 0, window.width(), height);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::Resize:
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
        // The base class returns false, so the window still handles these events itself.
        return QWidget::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent*) override
    {
        // Placed from the right edge inwards: a bar 300 wide with 20-pixel buttons has close at
        // 278 and minimise at 256.
        const int x = width() - Gap - close_->width();
        close_->move(x, Gap);
        if (minimize_)
            minimize_->move(x - Gap - minimize_->width(), Gap);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The compositor moves the window; the program cannot.
        if (event->button() == Qt::LeftButton && window_.windowHandle())
            window_.windowHandle()->startSystemMove();
        // Accepted even when no move starts, so a press on the bar does not reach the window's own
        // mouse handler.
        event->accept();
    }

    // QWidget's default would pass the second press to mousePressEvent and start another move.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Fixed-size windows: a double-click maximises nothing.
        event->accept();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool active = window_.isActiveWindow();
        p.fillRect(rect(), active ? ActiveBar : InactiveBar);
        const QIcon icon = window_.windowIcon();
        if (!icon.isNull())
            icon.paint(&p, QRect(Gap, (height() - IconSize) / 2, IconSize, IconSize));
        p.setPen(active ? ActiveCaption : InactiveCaption);
        p.drawText(captionRect(), Qt::AlignCenter | Qt::TextSingleLine, window_.windowTitle());
    }

private:
    // The caption's rectangle: centred on the bar, clear of the icon and buttons
    // where the bar is wide enough.
    QRect captionRect() const
    {
        // The icon's space is kept even when the window has no icon.
        const int left = Gap + IconSize + Gap;
        const int right = width() - (minimize_ ? minimize_->x() : close_->x()) + Gap;
        const int side = std::max(left, right);
        const int needed = fontMetrics().horizontalAdvance(window_.windowTitle());
        // Reserving the wider side on both sides centres the caption on the whole bar. At width
        // 300 with minimise at 256, left is 20 and right 46, so captions up to 208 wide are
        // centred; a longer one gets the 234 pixels between icon and buttons, off centre.
        if (width() - 2 * side >= needed)
            return QRect(side, 0, width() - 2 * side, height());
        return QRect(left, 0, width() - left - right, height());
    }

    QWidget& window_;
    // Stays null for a window with only a close button, so each use checks it.
    QAbstractButton* minimize_ = nullptr;
    QAbstractButton* close_ = nullptr;
};

} // namespace

// Call it before showing the window, as changing the flags hides one already visible, and after
// its content is in place, as children added later are not moved down. A second call does nothing.
void AddTitleBar(QWidget& window, TitleButtons buttons)
{
    if (!ProgramDrawsTitleBars() || window.findChild<QWidget*>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly))
        return;
    // With no decoration of Qt's there is no maximise button, and Qt asks a
    // compositor that would decorate the window itself to leave it undecorated.
    // Any title-bar hint left in would cancel the frameless one.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    // Copied before the bar exists; otherwise the bar would be in the list and be moved down with
    // the content.
    const QObjectList children = window.children();
    auto* bar = new TitleBar(window, buttons);
    const int height = bar->height();
    const QMargins m = window.contentsMargins();
    // A layout keeps its items inside these margins, which is enough to clear the bar; children
    // placed by hand ignore them and are moved below.
    window.setContentsMargins(m.left(), m.top() + height, m.right(), m.bottom());
    if (window.layout() == nullptr) {
        for (QObject* child : children)
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                widget->move(widget->pos() + QPoint(0, height));
        // Grows by what the children moved: a 300 by 200 window with a 24-pixel bar becomes 300 by
        // 224.
        const QSize size(window.width(), window.height() + height);
        // A fixed-size window would hold resize to its old height and cut off the bottom of the
        // content, so its limits have to change too.
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(size);
        else
            window.resize(size);
    }
    bar->raise();
}

} // namespace platform
