// The limits a deck is read under, on documents made here.

#include "cardlib/deck.h"
#include "tests/support/deckfaces.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>

namespace {

// Feeds the deck reader documents built here and checks three stages of it: which documents
// DeckDocumentIsSafe accepts, how ReadDeckDocument treats oversized or cut-off compressed files,
// and when PaintDeckFaces gives up and returns no pictures. Svg wraps a fragment in a root element
// that declares the svg and xlink namespaces, so that fragments may use xlink:href, and Nested
// builds its reference trees on top of it. The tests share no state, and the painting test needs a
// deck found by the test support code.
QByteArray Svg(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" + body + "</svg>";
}

// n levels of ten references each to a rectangle: 10^n rectangles drawn.
QByteArray Nested(int levels)
{
    // Text grows by ten references a level while the drawing grows tenfold: Nested(6) holds 6 * 10
    // + 1 = 61 use elements but draws 1,000,000 rectangles.
    QByteArray body = "<defs><rect id='l0' width='1' height='1'/>";
    for (int level = 1; level <= levels; ++level) {
        body += "<g id='l" + QByteArray::number(level) + "'>";
        for (int i = 0; i < 10; ++i)
            body += "<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>";
        body += "</g>";
    }
    // Content of defs is not drawn by itself, so this single reference to the top level sets off
    // the whole expansion.
    return Svg(body + "</defs><g id='1_club'><use xlink:href='#l" + QByteArray::number(levels) + "'/></g>");
}

TEST(DeckLimits, OnlyADocumentThatStaysWithinItselfAndItsLimitsIsRendered)
{
    QByteArray deep;
    for (int i = 0; i < 300; ++i)
        deep += "<g>";
    // Each group is closed again, which keeps the document well-formed and leaves depth as the
    // reason to refuse it.
    for (int i = 0; i < 300; ++i)
        deep += "</g>";
    // The 10^4 and 10^6 rows bracket the reference limit without fixing its exact value. The
    // outside-picture rows vary the path form, the attribute and the prefix, because a check for
    // the literal text xlink:href would miss both href and x:href.
    const struct {
        const char* name;
        QByteArray document;
        bool safe;
    } cases[] = {
        {"plain shapes", Svg("<g id='1_club'><rect width='5' height='5'/></g>"), true},
        {"a picture carried inside", Svg("<image xlink:href='data:image/png;base64,iVBORw0KGgo=' width='1' height='1'/>"), true},
        {"a gradient of this document", Svg("<linearGradient id='a'/><rect fill='url(#a)' xlink:href='#a'/>"), true},
        {"references drawing 10^4", Nested(4), true},
        {"references drawing 10^6", Nested(6), false},
        {"a reference to itself", Svg("<g id='a'><use xlink:href='#a'/></g>"), false},
        {"two references to each other", Svg("<g id='a'><use xlink:href='#b'/></g><g id='b'><use xlink:href='#a'/></g>"), false},
        {"a picture by absolute path", Svg("<image xlink:href='/etc/passwd' width='1' height='1'/>"), false},
        {"a picture by relative path", Svg("<image href='../../../etc/passwd' width='1' height='1'/>"), false},
        {"a picture by URL", Svg("<image xlink:href='file:///etc/passwd' width='1' height='1'/>"), false},
        {"a picture under another prefix", Svg("<image xmlns:x='http://www.w3.org/1999/xlink' x:href='/etc/passwd'/>"), false},
        {"a reference into another file", Svg("<use xlink:href='other.svg#a'/>"), false},
        {"nesting 300 deep", Svg(deep), false},
        {"not well-formed", "<svg><g></svg>", false},
        {"empty", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vbcards::DeckDocumentIsSafe(c.document), c.safe) << c.name;
}

TEST(DeckLimits, TheInflatedSizeIsCapped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deck.svgz"));
    // A mebibyte of spaces deflates to a tiny file, so only a count of the inflated bytes can
    // exceed the cap used below.
    const QByteArray document = Svg("<!--" + QByteArray(1 << 20, ' ') + "-->");
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_NE(gz, nullptr);
    ASSERT_EQ(gzwrite(gz, document.constData(), static_cast<unsigned>(document.size())), document.size());
    // Closing writes out the buffered data and the gzip trailer, so it has to succeed before the
    // file is read.
    ASSERT_EQ(gzclose(gz), Z_OK);

    vbcards::DeckLimits limits;
    // Reading under the default limits first shows that the lowered cap alone causes the empty
    // result that follows.
    EXPECT_EQ(vbcards::ReadDeckDocument(path, limits), document);
    limits.maxDocumentBytes = document.size() - 1;
    EXPECT_TRUE(vbcards::ReadDeckDocument(path, limits).isEmpty()) << "one byte over the cap";

    // Cut short: no document at all rather than half of one.
    QFile file(path);
    // ReadWrite keeps the existing bytes, where WriteOnly alone would empty the file and leave
    // nothing to halve.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();
    EXPECT_TRUE(vbcards::ReadDeckDocument(path).isEmpty());
}

// Past the budget, or told to stop, the painting gives nothing: the library's own
// faces then stand in for all of them.
TEST(DeckLimits, PaintingStopsPastItsBudgetOrWhenTold)
{
    const QString deck = decktest::DeckPath();
    ASSERT_FALSE(deck.isEmpty()) << decktest::Missing;
    // Counting non-null images gives 0 both for an empty result and for one filled with null
    // images.
    const auto painted = [](const vbcards::Faces& faces) {
        return std::count_if(faces.begin(), faces.end(), [](const QImage& f) { return !f.isNull(); });
    };
    // All 52 faces paint under the default limits, so each 0 below comes from the one setting
    // changed.
    EXPECT_EQ(painted(vbcards::PaintDeckFaces(deck, 1)), 52);

    vbcards::DeckLimits none;
    // A negative budget is spent before work starts, which keeps the outcome independent of the
    // machine's speed.
    none.paintBudget = std::chrono::milliseconds(-1);
    EXPECT_EQ(painted(vbcards::PaintDeckFaces(deck, 1, none)), 0) << "past the painting budget";
    // Restores the default painting budget, leaving only the parsing budget to stop the work.
    none = {};
    none.parseBudget = std::chrono::milliseconds(-1);
    EXPECT_EQ(painted(vbcards::PaintDeckFaces(deck, 1, none)), 0) << "past the parsing budget";
    // Set before the call, so no second thread or timing is involved.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(painted(vbcards::PaintDeckFaces(deck, 1, {}, &stop)), 0) << "told to stop";
}

} // namespace
