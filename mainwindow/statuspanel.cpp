#include "mainwindow/statuspanel.h"

#include "mainwindow/focusring.h"

#include <QPainter>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QPalette>
#include <QString>

namespace mainwindow {

StatusPanel::StatusPanel(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    // The panel's own light grey, not the table's green it sits on.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    setPalette(pal);
}

void StatusPanel::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption); // tells of the new name itself
    if (!live_)
        return;
    // Screen readers speak a notification as it shows, not as its name changes
    // while it is not focused; the panel shows its new caption as it would.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

namespace {

// A notification whose name is the caption, read-only text as the panel shows it.
class AccessibleLivePanel : public QAccessibleWidget {
public:
    explicit AccessibleLivePanel(StatusPanel* panel)
        : QAccessibleWidget(panel, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const StatusPanel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* StatusPanelFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(StatusPanel::staticMetaObject.className()))
        return nullptr;
    auto* panel = qobject_cast<StatusPanel*>(object);
    if (panel == nullptr || !panel->isLive())
        return nullptr;
    return new AccessibleLivePanel(panel);
}

} // namespace

void InstallStatusPanelAccessibility()
{
    // Qt ignores a factory it already holds.
    QAccessible::installFactory(&StatusPanelFactory);
}

void StatusPanel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // Inside the bevel: the status bar leaves no room around the panel.
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusRing(painter, QRectF(rect()), 0);
    }
}

} // namespace mainwindow
