/*
 * Measures the texts of a live window against the room they are drawn in and returns one line for
 * each problem, or an empty list. Problems() makes a Checker for a single run. The passes over
 * labels, buttons, grids, line edits and card pictures also note the rectangle each one covers, in
 * the window's coordinates, and the overlap check compares these, so it has to come after them.
 * Menus and access keys are checked last and do not use the rectangles. No text or position is
 * changed, and the window must outlive the check.
 */
#pragma once

// The fit check of a fixed window: every text whole where it is shown. It reports
// what does not fit, one line each, so a failing language says where to shorten.
//   - a label's text, wrapped as the label wraps it, lies inside the label;
//   - a button's, a menu item's, a menu title's and a grid cell's text is not cut;
//   - every letter of those texts is in a font (the shown one or a fallback), so a
//     language whose font is missing fails instead of showing boxes;
//   - no two controls' drawn parts overlap (a label's text, any other control whole);
//   - access keys are unique in each menu, and in the window among its menu titles,
//     buttons and labels.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QWidget>

#include <cmath>
#include <utility>
#include <vector>

namespace fitcheck {

// A widget without an object name is reported by its class, such as "QLabel", so a problem line
// never lacks a subject.
inline QString Named(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// The letter after a single '&', lower-cased; none for "&&" or no '&'.
inline QChar AccessKey(const QString& text)
{
    // Stopping one short of the end keeps text[i + 1] in range; a lone '&' as the last character
    // therefore gives no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            // Steps over the second '&' as well. Otherwise "R&&D" would give the key 'd'.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The text as drawn, without its access key marks. "R&&D &Now" becomes "R\x01D &Now", then "R\x01D
// Now", then "R&D Now".
inline QString Shown(QString text)
{
    // The doubled ampersands are put aside first, or the removal of single ones would take them
    // too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Collects problems and rectangles for one window, which it refers to but does not own.
class Checker {
public:
    explicit Checker(QWidget& window) : window_(window) {}

    QStringList Problems()
    {
        // Both lists start empty, so a second call reports the window as it is then and does not
        // compare old rectangles with new ones.
        problems_.clear();
        drawn_.clear();
        for (QLabel* label : window_.findChildren<QLabel*>())
            if (Shows(*label))
                CheckLabel(*label);
        // Buttons inside an item view, such as a table's corner button, belong to the view. Noted
        // on their own they would be reported as overlapping the grid around them.
        for (QAbstractButton* button : window_.findChildren<QAbstractButton*>())
            if (Shows(*button) && !Inside<QAbstractItemView>(*button))
                CheckButton(*button);
        for (QTableWidget* grid : window_.findChildren<QTableWidget*>())
            if (Shows(*grid))
                CheckGrid(*grid);
        for (QWidget* w : window_.findChildren<QWidget*>()) {
            // The card pictures are recognised by their class name, which spares this header their
            // declaration. If the class or its namespace is renamed, this string must follow, or
            // the cards drop out of the overlap check without a word.
            if (Shows(*w) && (qobject_cast<QLineEdit*>(w) || w->inherits("mainwindow::CardPicture")))
                drawn_.push_back({Named(*w), w->rect().translated(w->mapTo(&window_, QPoint()))});
        }
        CheckOverlaps();
        if (auto* bar = window_.findChild<QMenuBar*>())
            CheckMenuBar(*bar);
        CheckWindowAccessKeys();
        return problems_;
    }

private:
    // isHidden() is about being hidden explicitly, so the children of a window that has not been
    // shown yet still count. The second condition leaves out widgets in other windows, such as a
    // dialog whose parent is this window, which findChildren also returns.
    bool Shows(const QWidget& w) const { return !w.isHidden() && w.window() == &window_; }

    template <class T>
    static bool Inside(const QWidget& w)
    {
        for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const T*>(p))
                return true;
        return false;
    }

    void Problem(const QString& what) { problems_ << what; }

    void CheckLetters(const QString& where, const QString& text, const QFontMetrics& metrics)
    {
        QStringList missing;
        // Goes by whole code points, so a letter beyond U+FFFF, stored as two QChars, is looked up
        // as one.
        for (const char32_t letter : text.toUcs4()) {
            const QChar::Category category = QChar::category(letter);
            // Spaces, line breaks and direction marks need no glyph of their own, so a font
            // without them is no problem.
            if (QChar::isSpace(letter) || category == QChar::Other_Control || category == QChar::Other_Format)
                continue;
            // At least four hex digits: 0xE9 gives U+00e9.
            const QString code = QStringLiteral("U+%1").arg(uint(letter), 4, 16, QLatin1Char('0'));
            if (!metrics.inFontUcs4(letter) && !missing.contains(code))
                missing << code;
        }
        if (!missing.isEmpty())
            Problem(QStringLiteral("%1: no font has %2 of \"%3\"").arg(where, missing.join(u' '), text));
    }

    void CheckLabel(QLabel& label)
    {
        const QRect inWindow = label.rect().translated(label.mapTo(&window_, QPoint()));
        // A label with a picture and no text counts whole for the overlaps; one with neither draws
        // nothing and is not noted.
        if (label.text().isEmpty()) {
            if (!label.pixmap().isNull())
                drawn_.push_back({Named(label), inWindow});
            return;
        }
        QRect cr = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        // Left and right change places in a right-to-left window, and the text must be measured on
        // the side where it is drawn.
        int flags = int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
        if (label.wordWrap())
            flags |= Qt::TextWordWrap;
        const QString text = label.textFormat() == Qt::PlainText ? label.text() : Shown(label.text());
        const QFontMetrics metrics = label.fontMetrics();
        CheckLetters(QStringLiteral("label ") + Named(label), text, metrics);
        // The result may be larger than cr; how far it reaches beyond is what the test below looks
        // at.
        const QRect needed = metrics.boundingRect(cr, flags, text);
        // Every line's letters above its baseline inside the label; the last line's
        // descent may reach past it, as the table's one-line captions were drawn.
        const int lines = 1 + (needed.height() - metrics.height()) / metrics.lineSpacing();
        // With a line spacing of 15, a height of 15 and an ascent of 12, a needed height of 45
        // makes 3 lines and 2 * 15 + 12 = 42 pixels of ink, so a label 42 high is enough.
        const int inked = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
        // QRect's bottom() is the last row inside, one less than top plus height, hence the + 1.
        if (needed.left() < cr.left() || needed.right() > cr.right() || needed.top() < cr.top()
            || needed.top() + inked > cr.bottom() + 1)
            Problem(QStringLiteral("label %1: \"%2\" needs %3x%4, has %5x%6")
                        .arg(Named(label), text)
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(cr.width())
                        .arg(cr.height()));
        // The text's rectangle is noted rather than the label's, so labels may overlap where they
        // are empty. A text too large for its label is noted too and can be reported a second time
        // as an overlap.
        drawn_.push_back({Named(label), needed.translated(label.mapTo(&window_, QPoint()))});
    }

    void CheckButton(QAbstractButton& button)
    {
        // Noted before the return below, so buttons of other kinds, or without text, still take
        // part in the overlap check.
        drawn_.push_back({Named(button), button.rect().translated(button.mapTo(&window_, QPoint()))});
        auto* push = qobject_cast<QPushButton*>(&button);
        if (!push || push->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        // The style says what its frame and margins leave for the text, so the limit follows the
        // style in use.
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        CheckLetters(QStringLiteral("button ") + Named(button), Shown(push->text()), push->fontMetrics());
        const int needed = push->fontMetrics().horizontalAdvance(Shown(push->text()));
        if (needed > contents.width())
            Problem(QStringLiteral("button %1: \"%2\" needs %3, has %4")
                        .arg(Named(button), Shown(push->text()))
                        .arg(needed)
                        .arg(contents.width()));
    }

    void CheckGrid(QTableWidget& grid)
    {
        drawn_.push_back({Named(grid), grid.rect().translated(grid.mapTo(&window_, QPoint()))});
        // As the cell is drawn: the grid line takes a pixel of each column, the
        // delegate keeps 2 on each side, the style its text margins; the text is laid
        // out in fractions of a pixel and elided when it is any wider.
        const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 4
            + (grid.showGrid() ? 1 : 0);
        const QFontMetricsF metrics(grid.font());
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c) {
                // A cell that was never given an item has a null pointer here and nothing to
                // measure.
                const QTableWidgetItem* item = grid.item(r, c);
                if (!item)
                    continue;
                CheckLetters(QStringLiteral("grid ") + Named(grid), item->text(), grid.fontMetrics());
                // Rounded up, as a fraction too much is enough to elide the text. With a focus
                // margin of 2 and grid lines shown, margin is 2 * 3 + 4 + 1 = 11; a text of 40.2
                // then needs 41 + 11 = 52.
                const int needed = int(std::ceil(metrics.horizontalAdvance(item->text()))) + margin;
                if (needed > grid.columnWidth(c))
                    Problem(QStringLiteral("grid %1 cell %2,%3: \"%4\" needs %5, has %6")
                                .arg(Named(grid))
                                .arg(r)
                                .arg(c)
                                .arg(item->text())
                                .arg(needed)
                                .arg(grid.columnWidth(c)));
            }
    }

    // Takes each pair once. Rectangles that only touch, such as columns 0 to 9 beside 10 to 19, do
    // not intersect.
    void CheckOverlaps()
    {
        for (std::size_t i = 0; i < drawn_.size(); ++i)
            for (std::size_t j = i + 1; j < drawn_.size(); ++j)
                if (drawn_[i].second.intersects(drawn_[j].second))
                    Problem(QStringLiteral("%1 overlaps %2").arg(drawn_[i].first, drawn_[j].first));
    }

    void CheckAccessKeys(const QString& where, const QStringList& texts)
    {
        QMap<QChar, QString> seen;
        for (const QString& text : texts) {
            const QChar key = AccessKey(text);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                Problem(QStringLiteral("%1: access key '%2' of \"%3\" is \"%4\"'s too")
                            .arg(where, QString(key), text, seen[key]));
            // The latest text replaces the earlier one, so a third use of a key is reported
            // against the second.
            seen[key] = text;
        }
    }

    void CheckMenu(QMenu& menu)
    {
        QStringList texts;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            const QRect geometry = menu.actionGeometry(action);
            CheckLetters(QStringLiteral("menu ") + menu.objectName(), Shown(action->text()), menu.fontMetrics());
            const int needed = menu.fontMetrics().horizontalAdvance(Shown(action->text()));
            // The limit is the width of the item's whole row as the menu lays it out.
            if (needed > geometry.width())
                Problem(QStringLiteral("menu %1: \"%2\" needs %3, has %4")
                            .arg(menu.objectName(), Shown(action->text()))
                            .arg(needed)
                            .arg(geometry.width()));
            // A submenu is checked by a call of its own, with its own set of keys, so it may reuse
            // a key of the menu it opens from.
            if (action->menu())
                CheckMenu(*action->menu());
        }
        CheckAccessKeys(QStringLiteral("menu ") + menu.objectName(), texts);
    }

    void CheckMenuBar(QMenuBar& bar)
    {
        for (QAction* action : bar.actions()) {
            const QRect geometry = bar.actionGeometry(action);
            CheckLetters(QStringLiteral("menu bar"), Shown(action->text()), bar.fontMetrics());
            // A title for which the bar has no room gets an empty rectangle or one outside the
            // bar; either way the user would not see it there.
            if (geometry.isEmpty() || !bar.rect().contains(geometry))
                Problem(QStringLiteral("menu bar: \"%1\" is not on the bar").arg(Shown(action->text())));
            if (action->menu())
                CheckMenu(*action->menu());
        }
    }

    void CheckWindowAccessKeys()
    {
        QStringList texts;
        if (auto* bar = window_.findChild<QMenuBar*>())
            for (QAction* action : bar->actions())
                texts << action->text();
        for (QAbstractButton* button : window_.findChildren<QAbstractButton*>())
            if (Shows(*button))
                texts << button->text();
        // An access key in a label works through its buddy, the control that gets the focus, so a
        // label without one cannot clash.
        for (QLabel* label : window_.findChildren<QLabel*>())
            if (Shows(*label) && label->buddy())
                texts << label->text();
        CheckAccessKeys(QStringLiteral("window ") + Named(window_), texts);
    }

    QWidget& window_;
    QStringList problems_;
    // Name and covered rectangle of each control, all in the window's coordinates so that controls
    // with different parents can be compared.
    std::vector<std::pair<QString, QRect>> drawn_;
};

inline QStringList Problems(QWidget& window)
{
    return Checker(window).Problems();
}

} // namespace fitcheck
