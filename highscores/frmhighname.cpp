#include "highscores/frmhighname.h"

#include "highscores/highscorelist.h"
#include "windowing/msgbox.h"
#include "windowing/twips.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace highscores {
namespace {

void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

} // namespace

frmHighName::frmHighName(HighScoreList& list, winutil::WindowPlaces& places, platform::MessageBoxes& boxes,
                         QWidget* parent)
    : winutil::Dialog(QStringLiteral("HighName"), parent), list_(list), places_(places), boxes_(boxes)
{
    setObjectName(QStringLiteral("frmHighName"));
    setWindowTitle(tr("High Score"));
    setFixedSize(platform::TwipsToPixelsX(4470), platform::TwipsToPixelsY(2025));

    const QColor blue(0, 0, 255);

    lblHighScore = new QLabel(this);
    lblHighScore->setObjectName(QStringLiteral("lblHighScore"));
    platform::PlaceInTwips(*lblHighScore, 180, 180, 4095, 255);
    lblHighScore->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblHighScore->setTextFormat(Qt::PlainText);
    SetTextColour(lblHighScore, blue);
    lblHighScore->setText(tr("Congratulations! You have the #%1 score!").arg(list_.PlaceNumber));

    lblHighName = new QLabel(tr("Enter your name:"), this);
    lblHighName->setObjectName(QStringLiteral("lblHighName"));
    platform::PlaceInTwips(*lblHighName, 180, 780, 1455, 255);
    lblHighName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(lblHighName, blue);

    txtHighName = new QLineEdit(this);
    txtHighName->setObjectName(QStringLiteral("txtHighName"));
    platform::PlaceInTwips(*txtHighName, 180, 1020, 4095, 285);
    txtHighName->setMaxLength(std::numeric_limits<int>::max()); // a name may be any length

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::PlaceInTwips(*cmdOK, 1740, 1440, 915, 375);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmHighName::cmdOK_Click);

    setTabOrder(txtHighName, cmdOK);
    txtHighName->setFocus();
}

void frmHighName::closeEvent(QCloseEvent* event)
{
    if (acceptedName_) {
        event->accept();
        return;
    }
    // Closing from the title bar would leave the new entry with the last
    // winner's name or none; it takes the name in the box as OK does, or is
    // refused as OK refuses an empty box. The OK step runs after this event so
    // that the close it may start is not nested inside this one.
    event->ignore();
    QTimer::singleShot(0, this, &frmHighName::cmdOK_Click);
}

void frmHighName::cmdOK_Click()
{
    if (acceptedName_)
        return;
    list_.EnteredName = txtHighName->text(); // as typed; blanks are a name too
    if (!list_.EnteredName.isEmpty()) {
        acceptedName_ = true;
        winutil::CloseDialog(places_, *this);
        return;
    }
    boxes_.MsgBox(tr("Please enter your name for the Top Ten Scores list."), platform::MB_OK,
                  QString());
    txtHighName->setFocus();
}

} // namespace highscores
