#include "windowing/msgbox.h"
#include "windowing/centring.h"
#include "windowing/titlebar.h"
#include "windowing/twips.h"
#include "windowing/waylandwindow.h"
#include "windowing/windowframe.h"
#include "windowing/windowsystem.h"
#include "windowing/windowtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMargins>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace platform {

int MessageBoxes::MsgBox(const QString& text, int style, const QString& caption)
{
    return show(text, style, caption.isEmpty() ? QString::fromLatin1(AppTitle) : caption);
}

namespace {

// The style number: the low four bits pick the buttons, the next four the icon.
// The program only ever asks for an OK box or a Yes/No question; any other button
// value shows OK alone rather than buttons nobody answers.
QMessageBox::Icon IconOf(int style)
{
    switch (style & 0xF0) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// What the message box lays out for itself, set right once its buttons are in.
void Arrange(QMessageBox& box, const QString& caption)
{
    AddTitleBar(box);
    TakeAnyConfiguredSize(box);

    // Buttons carry their words only, whatever the style would add.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());

    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || buttons == nullptr || label == nullptr)
        return;

    // The box sizes itself to its text; the button row spans it, so the row's
    // least width makes the whole box wide enough for its title.
    const QMargins margins = grid->contentsMargins();
    buttons->setMinimumWidth(TitleBarWidth(caption) - margins.left() - margins.right());

    // Without an icon the text is indented as if one stood before it; centre it
    // between the box's margins instead.
    if (box.icon() == QMessageBox::NoIcon) {
        grid->removeWidget(label);
        grid->addWidget(label, 0, 0, 1, grid->columnCount());
        label->setAlignment(Qt::AlignCenter);
    }
}

// A message box centred frame to frame over its parent (or on the screen) and kept
// on it, under any window manager; Qt's own centring takes the frame it guesses.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* parent, const QRect& overWithoutParent) : QMessageBox(parent), overWithoutParent_(overWithoutParent) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box takes its final size here, before it is mapped.
        QMessageBox::showEvent(event);
        if (event->spontaneous() || !WindowsHavePlaces())
            return;
        OfferWindowFunctions(*this);
        const QRect screen = this->screen()->geometry();
        const QRect over = parentWidget() ? OuterRect(*parentWidget()->window())
                                          : overWithoutParent_.isNull() ? screen
                                                              : overWithoutParent_;
        const int perPixelX = TwipsPerPixelX(this->screen());
        const int perPixelY = TwipsPerPixelY(this->screen());
        PlaceOuter(*this, [screen, over, perPixelX, perPixelY](QSize outer) {
            QPoint p(CentredStartPixels(over.left(), over.left() + over.width(), outer.width(), perPixelX),
                     CentredStartPixels(over.top(), over.top() + over.height(), outer.height(), perPixelY));
            p.setX(std::max(screen.left(), std::min(p.x(), screen.left() + screen.width() - outer.width())));
            p.setY(std::max(screen.top(), std::min(p.y(), screen.top() + screen.height() - outer.height())));
            return p;
        });
    }

private:
    QRect overWithoutParent_; // what the box is centred on when it has no parent
};

} // namespace

int QtMessageBoxes::show(const QString& text, int style, const QString& caption)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();

    MessageBox box(parent, centreOn());
    box.setFont(DialogFont());
    box.setWindowTitle(caption);
    // Texts can carry outside words (a folder's name in a library error); never
    // let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(IconOf(style));

    if ((style & 0x0F) == MB_YESNO) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton(yes);
        // Esc and the title bar's close button answer No: closing a question declines it.
        box.setEscapeButton(no);
        Arrange(box, caption);
        box.exec();
        return box.clickedButton() == yes ? IDYES : IDNO;
    }

    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    Arrange(box, caption);
    box.exec();
    return IDOK;
}

} // namespace platform
