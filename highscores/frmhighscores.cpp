/*
 * Shows the score list as a read-only table with a heading row and ten entries. The constructor
 * copies names and scores out of the list into table items and does not keep the list, so a later
 * change to it does not reach a window already open. Cell makes each item, ShownName picks the
 * text for a name, and the delegate draws the bevels when the table paints. OK goes to the shared
 * closing helper.
 */
#include "highscores/frmhighscores.h"

#include "highscores/highscorelist.h"
#include "windowing/twips.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QModelIndex>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <cstddef>

namespace highscores {
namespace {

// One heading row plus ten entries. The loop that fills the table reads indexes 0 to 9, so the
// list must hold at least ten names and scores.
constexpr int GridRows = 11;
constexpr int GridColumns = 3;
// The widths add up to 7400 twips, less than the grid's 7575, so the columns fit side by side. A
// wider column has to take its room from another.
constexpr int ColumnWidthTwips[GridColumns] = {600, 6100, 700};

const QColor Grey(192, 192, 192);
const QColor Blue(0, 0, 255);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);

// The heading row and the place column are drawn as raised heading cells, the
// way a grid's fixed cells look, so they read as headings and not as entries.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The grey and the bevel go down first and the base class draws the text over them; the other
    // way round the fill would cover the text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.row() == 0 || index.column() == 0) {
            const QRect r = option.rect;
            // The view uses the same painter for the other cells, so the pens set here must not
            // carry over to them.
            painter->save();
            painter->fillRect(r, Grey);
            // Light on the left and top edges and shadow on the right and bottom make the cell
            // look raised; swapping the two would make it look sunken.
            painter->setPen(Light);
            painter->drawLine(r.bottomLeft(), r.topLeft());
            painter->drawLine(r.topLeft(), r.topRight());
            painter->setPen(Shadow);
            painter->drawLine(r.topRight(), r.bottomRight());
            painter->drawLine(r.bottomRight(), r.bottomLeft());
            painter->restore();
        }
        // The option arrives const, so the narrower rectangle goes into a copy. Entry cells pass
        // through here too, which keeps their text in line with the headings.
        QStyleOptionViewItem opt(option);
        opt.rect = option.rect.adjusted(2, 0, -2, 0); // keep text clear of the bevel and grid lines
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

// Nothing owns the new item until setItem hands it to the table, which then deletes it. Callers
// pass only the horizontal alignment.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled); // read-only, never selected
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setForeground(Blue);
    return item;
}

} // namespace

// An empty entry is stored in English and shown in the player's language.
QString frmHighScores::ShownName(const QString& stored)
{
    // Only an exact match with the stored marker is looked up for translation; other names come
    // back unchanged.
    return stored == QString::fromLatin1(NoEntryName) ? tr(NoEntryName) : stored;
}

frmHighScores::frmHighScores(const HighScoreList& list, winutil::WindowPlaces& places, QWidget* parent)
    : winutil::Dialog(QStringLiteral("HighScore"), parent), places_(places)
{
    setObjectName(QStringLiteral("frmHighScores"));
    setWindowTitle(tr("High Scores for Corvelle"));
    setFixedSize(platform::TwipsToPixelsX(7965), platform::TwipsToPixelsY(3405));

    // Created in tab order: the button first, so it has the focus on opening.
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    platform::PlaceInTwips(*cmdOK, 3480, 2820, 1215, 375);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmHighScores::cmdOK_Click);

    grdHighScores = new QTableWidget(GridRows, GridColumns, this);
    grdHighScores->setObjectName(QStringLiteral("grdHighScores"));
    platform::PlaceInTwips(*grdHighScores, 180, 180, 7575, 2535);
    // The headings are ordinary cells in row 0, so Qt's own headers are hidden. They still control
    // the column widths and row heights set below.
    grdHighScores->horizontalHeader()->hide();
    grdHighScores->verticalHeader()->hide();
    grdHighScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHighScores->setSelectionMode(QAbstractItemView::NoSelection);
    grdHighScores->setFrameStyle(QFrame::Box | QFrame::Plain);
    grdHighScores->setLineWidth(1);
    // setItemDelegate does not take ownership, so the grid is also made the delegate's parent and
    // deletes it.
    grdHighScores->setItemDelegate(new FixedCellDelegate(grdHighScores));
    QPalette gridPal = grdHighScores->palette();
    gridPal.setColor(QPalette::Base, Grey);
    gridPal.setColor(QPalette::Window, Grey);
    gridPal.setColor(QPalette::Text, Blue);
    grdHighScores->setPalette(gridPal);

    for (int c = 0; c < GridColumns; ++c) {
        grdHighScores->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        grdHighScores->setColumnWidth(c, platform::TwipsToPixelsX(ColumnWidthTwips[c]));
    }
    // All eleven rows share the grid's height, but never shrink below the text.
    const int inside = grdHighScores->height() - 2 * grdHighScores->frameWidth();
    // Needs the grid's final size and frame, so it comes after both are set. At 15 twips to the
    // pixel, 2535 twips is 169 pixels, less 2 for the frame is 167, and 167 / 11 gives 15. If the
    // font is 17 pixels high the rows become 19 instead, 209 in all, and the grid scrolls.
    const int rowHeight = std::max(inside / GridRows, grdHighScores->fontMetrics().height() + 2);
    QHeaderView* rows = grdHighScores->verticalHeader();
    // The header raises a default size that is below its minimum, so the minimum is lowered first;
    // otherwise the style's own minimum could override rowHeight.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);

    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight; // the score column, heading included
    grdHighScores->setItem(0, 0, Cell(tr("Place"), left));
    grdHighScores->setItem(0, 1, Cell(tr("Name"), left));
    grdHighScores->setItem(0, 2, Cell(tr("Score"), right));
    for (int r = 1; r < GridRows; ++r) {
        // Row 0 is the heading, so row 1 shows entry 0 and row 10 shows entry 9; the place shown
        // is the row number itself.
        const auto i = std::size_t(r - 1);
        grdHighScores->setItem(r, 0, Cell(QString::number(r), left));
        grdHighScores->setItem(r, 1, Cell(ShownName(list.HighNames[i]), left));
        grdHighScores->setItem(r, 2, Cell(QString::number(list.HighScores[i]), right));
    }

    setTabOrder(cmdOK, grdHighScores);
    cmdOK->setFocus();
}

void frmHighScores::cmdOK_Click()
{
    winutil::CloseDialog(places_, *this);
}

} // namespace highscores
