#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace mainwindow {

// One place of the table, or the deck: shows the card picture it was last given
// at its top-left corner, with no border, and is clicked like a button (left
// mouse button, Space while it has the focus, or a screen reader's press action).
class CardPicture : public QWidget {
    Q_OBJECT
public:
    explicit CardPicture(QWidget* parent = nullptr);

    const QPixmap& pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);

    // What a screen reader announces; a place that can be turned over is a
    // checkable button, checked while its card is turned over.
    void setCheckable(bool checkable) { checkable_ = checkable; }
    bool isCheckable() const { return checkable_; }
    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    // Changes what a screen reader calls the picture, and has it heard at once
    // while the picture has the focus ("Queen, turned over").
    void setSpokenName(const QString& name);

public slots:
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap pixmap_;
    bool checkable_ = false;
    bool checked_ = false;
    bool pressed_ = false; // a left-button press began here
};

// Makes every CardPicture an accessible button with a press action. Safe to call
// more than once.
void InstallCardPictureAccessibility();

} // namespace mainwindow
