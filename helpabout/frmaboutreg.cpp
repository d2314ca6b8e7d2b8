/*
 * Builds a small fixed-size dialog with a heart icon, the program's name and byline, a request for
 * e-mail and an OK button. The constructor creates and places everything once, at positions given
 * in twips, and each widget gets the dialog as its parent, so Qt deletes them together. The one
 * later step is a click on OK, which hands the dialog and the places object it was built with to
 * the shared closing helper.
 */
#include "helpabout/frmaboutreg.h"

#include "windowing/twips.h"
#include "winutil/dialog.h"
#include "winutil/hearticon.h"
#include "winutil/placement.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace helpabout {
namespace {

// The QRect only carries four numbers in twips; PlaceInTwips takes them apart, so it must not be
// used as a pixel rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, const QString& text, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    platform::PlaceInTwips(*label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

frmAboutReg::frmAboutReg(winutil::WindowPlaces& places, QWidget* parent)
    : winutil::Dialog(QStringLiteral("AboutReg"), parent), places_(places)
{
    setObjectName(QStringLiteral("frmAboutReg"));
    setWindowTitle(tr("About Corvelle"));
    setFixedSize(platform::TwipsToPixelsX(3840), platform::TwipsToPixelsY(2430));

    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    platform::PlaceInTwips(*imgIcon, 180, 240, 480, 480);
    imgIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon's box is 480 twips, a third of an inch, which is 32 pixels at 96 to the inch and
    // matches the 32 asked for here.
    const QImage heart = winutil::HeartImage(32, devicePixelRatioF());
    imgIcon->setPixmap(QPixmap::fromImage(heart));

    lblProgramName = MakeLabel(this, "lblProgramName", QRect(780, 180, 2475, 255),
                               tr("Corvelle v.2.04"), blue);
    // MakeLabel leaves the font alone, so this label alone gets the larger one and the others keep
    // what they inherit.
    QFont big(QStringLiteral("Liberation Sans"), 12);
    lblProgramName->setFont(big);

    lblByline = MakeLabel(this, "lblByline", QRect(780, 540, 1935, 375),
                          tr("by the Corvelle team"), blue);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::PlaceInTwips(*cmdOK, 1320, 1920, 1215, 375);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutReg::cmdOK_Click);

    lblEMail = MakeLabel(this, "lblEMail", QRect(300, 1080, 3315, 435),
                         tr("Please email all bugs, suggestions and comments to: "), Qt::black);

    lblEMailAddress = MakeLabel(this, "lblEMailAddress", QRect(300, 1560, 3315, 255),
                                QStringLiteral("corvelle@example.org"), red);
    // Replaces the left alignment MakeLabel set, so the address is centred across the 3315-twip
    // box.
    lblEMailAddress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    cmdOK->setFocus();
}

void frmAboutReg::cmdOK_Click()
{
    winutil::CloseDialog(places_, *this);
}

} // namespace helpabout
