#include "platform/msgbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {

int MessageBoxes::MsgBox(const QString& text, int style, const QString& caption)
{
    return show(text, style, caption.isEmpty() ? QString::fromLatin1(AppTitle) : caption);
}

namespace {

// The old style number: the low four bits pick the buttons, the next four the icon.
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

} // namespace

int QtMessageBoxes::show(const QString& text, int style, const QString& caption)
{
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();

    QMessageBox box(parent);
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
        // Esc and the title bar's close button answer No, as on the old platform.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? IDYES : IDNO;
    }

    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

} // namespace platform
