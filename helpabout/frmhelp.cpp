/*
 * Builds the fixed-size window that explains the rules: a title, the rules text, a strategy
 * heading with its own text, and an OK button. The wording is fixed in the constructor and passed
 * through tr() for translation; nothing is read from a running game. MakeLabel gives each label
 * its place and look, Paragraphs joins the longer texts, and the button ends in the shared closing
 * helper.
 */
#include "helpabout/frmhelp.h"

#include "windowing/twips.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace helpabout {
namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);

// The size goes through setPointSizeF because QFont's constructor takes whole points and would
// lose the fraction of 9.75.
QFont LabelFont(qreal points)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    return f;
}

// Returns the label without text, so the caller must set it. The rectangle is in twips, not
// pixels.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, const QColor& colour, qreal points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    platform::PlaceInTwips(*label, twips.x(), twips.y(), twips.width(), twips.height());
    // Plain text keeps the line breaks Paragraphs puts in; read as rich text they would collapse
    // into spaces.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(LabelFont(points));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// One empty line between paragraphs and none after the last.
QString Paragraphs(const QStringList& paragraphs)
{
    // The first newline ends the paragraph and the second makes the empty line. join puts the pair
    // only between items, so three paragraphs get two gaps.
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

frmHelp::frmHelp(winutil::WindowPlaces& places, QWidget* parent)
    : winutil::Dialog(QStringLiteral("Help"), parent), places_(places)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("How To Play Corvelle"));
    setFixedSize(platform::TwipsToPixelsX(9270), platform::TwipsToPixelsY(6810));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::PlaceInTwips(*cmdOK, 4200, 6240, 1035, 375);
    cmdOK->setDefault(true);
    setCancelButton(cmdOK); // Enter and Esc both close through OK
    connect(cmdOK, &QPushButton::clicked, this, &frmHelp::cmdOK_Click);

    lblName = MakeLabel(this, "lblName", QRect(180, 120, 2295, 435), Blue, 18);
    lblName->setText(tr("Corvelle"));

    // The box ends at 600 + 3675 = 4275 twips, just above the heading at 4320. The label does not
    // grow with its text, so a longer text or translation has to fit this height or be cut off.
    lblHelp = MakeLabel(this, "lblHelp", QRect(180, 600, 8895, 3675), Qt::black, 9.75);
    lblHelp->setText(Paragraphs({
        tr("As it's name suggests, Corvelle is a simple Solitaire game in which you try to pair up "
                       "the entire deck of cards."),
        tr("Click the card deck or the 'Deal' button to deal cards to any empty spaces on the 9-card "
                       "tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth "
                       "'Extra' card. If still no pairs exist, the game is over."),
        tr("Click any two matching cards to form a pair and both will be removed from play. If every "
                       "pair is removed, the game is won."),
        tr("King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points "
                       "are accumulated as pairs are removed from the tableau. However, no points for cards "
                       "lower in value than Kings are scored until all 4 Kings are removed. Similarly, no "
                       "points for cards lower in value than Queens are scored until all 4 Queens and all 4 "
                       "Kings are removed, and so on."),
    }));

    // The text is left-aligned like the rest; it looks centred because the 1035-wide box starts at
    // 4140, near the middle of the 9270-wide window.
    Label1 = MakeLabel(this, "Label1", QRect(4140, 4320, 1035, 315), Red, 12);
    Label1->setText(tr("Strategy"));

    // Ends at 4680 + 1455 = 6135 twips, leaving 105 before the button at 6240.
    lblStrategy = MakeLabel(this, "lblStrategy", QRect(180, 4680, 8895, 1455), Red, 9.75);
    lblStrategy->setText(Paragraphs({
        tr("The best (and only) way to score the maximum points is:"),
        tr("1. If more than one pair exists in the tableau at any one time, remove the pair that is "
                       "the lowest in value first, and"),
        tr("2. As each pair is removed, deal immediately to fill in the empty spaces."),
    }));

    cmdOK->setFocus();
}

void frmHelp::cmdOK_Click()
{
    winutil::CloseDialog(places_, *this);
}

} // namespace helpabout
