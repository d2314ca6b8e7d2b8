#include "mainwindow/cardpicture.h"

#include "mainwindow/focusring.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QVariantMap>

namespace mainwindow {

CardPicture::CardPicture(QWidget* parent)
    : QWidget(parent)
{
    // Reached with Tab but not taken by a mouse click, so clicking cards does not
    // pull the focus away from the Deal button.
    setFocusPolicy(Qt::TabFocus);
}

void CardPicture::setPixmap(const QPixmap& pixmap)
{
    pixmap_ = pixmap;
    update();
}

void CardPicture::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

namespace {

// Qt's AT-SPI bridge (6.4) sends a name change with the object itself where the
// new name belongs, and a screen reader speaks that name only from the event: so
// the event goes out once more, with the name, on the bridge's own connection
// to the accessibility bus. Where the bridge sends the name, a reader hears the
// same name twice in a row only once.
void SendNameOverBridge(QWidget* widget, const QString& name)
{
    const QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!bus.isConnected() || iface == nullptr)
        return;
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(name))
           << QVariant::fromValue(QVariantMap{});
    bus.send(signal);
}

} // namespace

void CardPicture::setSpokenName(const QString& name)
{
    if (accessibleName() == name)
        return;
    setAccessibleName(name); // sends the name change
    if (hasFocus())
        SendNameOverBridge(this, name);
}

void CardPicture::click()
{
    emit clicked();
}

void CardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!pixmap_.isNull())
        painter.drawPixmap(0, 0, pixmap_);
    if (hasFocus()) {
        // A dark line along the card's rounded edge and a light one just inside it.
        // Faces and backs have a white edge, an empty place is the green table and
        // the backs' patterns are dark: whatever lies on either side of the ring,
        // one of its two lines stands out from it. The light line lies on the
        // picture, past the white edge, so a back shows it too.
        DrawFocusRing(painter, QRectF(rect()), 4.0);
    }
}

void CardPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // As with a button: the click counts only where the press began and the
        // pointer is still over the card.
        const bool inside = rect().contains(event->position().toPoint());
        const bool wasPressed = pressed_;
        pressed_ = false;
        event->accept();
        if (wasPressed && inside)
            click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CardPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double-click's second press arrives as this event instead of a press. It
    // is not a click of its own: the first press already was, and a place turned
    // over must not turn straight back.
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CardPicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

class AccessibleCardPicture : public QAccessibleWidget {
public:
    explicit AccessibleCardPicture(CardPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const CardPicture* p = picture();
        if (p->isCheckable()) {
            state.checkable = true;
            state.checked = p->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // The click may open a message box; running it after this request has
        // returned keeps the screen reader from waiting on that box. A click that
        // arrives while a box or dialog is open is dropped, as the mouse's would be.
        QPointer<CardPicture> target(picture());
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (!target)
                    return;
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal != target->window())
                    return;
                target->click();
            },
            Qt::QueuedConnection);
    }

private:
    CardPicture* picture() const { return static_cast<CardPicture*>(widget()); }
};

QAccessibleInterface* CardPictureFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(CardPicture::staticMetaObject.className()))
        return nullptr;
    if (auto* picture = qobject_cast<CardPicture*>(object))
        return new AccessibleCardPicture(picture);
    return nullptr;
}

} // namespace

void InstallCardPictureAccessibility()
{
    // Qt ignores a factory it already holds.
    QAccessible::installFactory(&CardPictureFactory);
}

} // namespace mainwindow
