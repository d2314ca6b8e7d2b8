/*
 * Checks that each drawing call of a loaded card library leaves one picture for HandedOverPicture
 * to take, and that the system clipboard stays as it was. SetUp loads the library for every test,
 * Draw makes one call on it, and Expected paints the reference picture directly, so the two ways
 * to a picture can be compared with SamePicture. The clipboard test and the screen ratio test both
 * walk the same table of calls, so a row added there is run by both. Each picture has to be taken
 * before the next call is made.
 */
#include "tests/cardlib/handover.h"

#include "cardlib/tools/contactsheet.h"
#include "tests/support/handedover.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMimeData>
#include <QPixmap>
#include <QSignalSpy>

#include <vector>

using vbcards::PictureKind;

void CardHandOverTest::SetUp()
{
    QString error;
    library_ = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library_, nullptr) << error.toStdString();
}

// The library is handed raw ids, so the reference id goes through ValidPictureId first; that gives
// rows such as id 0 or -32768 a picture to be compared with. The ratio is read from qApp, so an
// application must exist.
QImage CardHandOverTest::Expected(PictureKind kind, int id)
{
    return vbcards::PaintPicture(kind, vbcards::ValidPictureId(kind, id), qApp->devicePixelRatio());
}

void CardHandOverTest::Draw(PictureKind kind, int16_t id)
{
    switch (kind) {
    case PictureKind::Face: library_->GetCard(id); break;
    case PictureKind::Back: library_->GetCardBack(id); break;
    case PictureKind::Misc: library_->GetCardMisc(id); break;
    }
}

namespace {

struct Call {
    const char* name;
    PictureKind kind;
    int16_t id;
};

const Call Calls[] = {
    {"GetCard 1", PictureKind::Face, 1},
    {"GetCard 13", PictureKind::Face, 13},
    {"GetCard 27", PictureKind::Face, 27},
    {"GetCard 52", PictureKind::Face, 52},
    {"GetCardBack 1", PictureKind::Back, 1},
    {"GetCardBack 4", PictureKind::Back, 4},
    {"GetCardBack 7", PictureKind::Back, 7},
    {"GetCardMisc 1", PictureKind::Misc, 1},
    {"GetCardMisc 2", PictureKind::Misc, 2},
    {"GetCard 0", PictureKind::Face, 0},
    {"GetCard -32768", PictureKind::Face, -32768},
    {"GetCardBack 8", PictureKind::Back, 8},
    {"GetCardMisc 32767", PictureKind::Misc, 32767},
};

// Each call leaves its picture on the game's own clipboard, where the caller takes
// the one the painters made; the user's clipboard is never set, or even changed.
TEST_F(CardHandOverTest, EachCallLeavesItsPictureOnTheGamesClipboardAndTheUsersAlone)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own text"));
    ASSERT_EQ(clipboard->text(), QStringLiteral("the user's own text"));
    // Made after setText, so the test's own change of the clipboard is not counted and the
    // expected count at the end is zero.
    QSignalSpy changes(clipboard, &QClipboard::changed);

    for (const Call& call : Calls) {
        Draw(call.kind, call.id);
        const QImage taken = HandedOverPicture();
        EXPECT_TRUE(SamePicture(taken, Expected(call.kind, call.id))) << call.name;
        // The local variable does not hide the namespace of the same name: before "::" only
        // namespaces and types are looked up.
        EXPECT_FALSE(taken.text(QLatin1String(clipboard::PictureTag)).isEmpty()) << call.name;
        const QPixmap picture = QPixmap::fromImage(taken);
        // This size is the pixel size divided by the ratio, so at ratio 2 a picture of 142 by 192
        // pixels still gives 71 by 96.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(71, 96)) << call.name;
    }
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(clipboard->text(), QStringLiteral("the user's own text"));
    EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

TEST_F(CardHandOverTest, ConsecutiveCallsEachLeaveOnlyTheirOwnPicture)
{
    library_->GetCardBack(2);
    const QImage back = HandedOverPicture();
    library_->GetCardMisc(2);
    const QImage place = HandedOverPicture();
    // The first call again: its picture must match the first one, with nothing left of the call
    // between them.
    library_->GetCardBack(2);
    EXPECT_TRUE(SamePicture(HandedOverPicture(), back));
    EXPECT_FALSE(SamePicture(back, place));
}

TEST_F(CardHandOverTest, PicturesFollowTheScreensRatio)
{
    // Guards the ratio-2 run against silently testing at 1.
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    const qreal dpr = qApp->devicePixelRatio();
    if (!factor.isEmpty()) {
        EXPECT_EQ(dpr, factor.toDouble());
    }

    for (const Call& call : Calls) {
        Draw(call.kind, call.id);
        const QImage taken = HandedOverPicture();
        EXPECT_EQ(taken.devicePixelRatio(), dpr) << call.name;
        // Rounding matters at fractional ratios: at 1.5 the width is 106.5, which becomes 107, and
        // the height is 144.
        EXPECT_EQ(taken.size(), QSize(qRound(71 * dpr), qRound(96 * dpr))) << call.name;
    }
}

TEST_F(CardHandOverTest, ContactSheetHoldsSixtyOneDistinctPictures)
{
    const cardlib::ContactSheet sheet = cardlib::MakeContactSheet(*library_);
    const qreal dpr = qApp->devicePixelRatio();
    EXPECT_EQ(sheet.sheet.size(), cardlib::ContactSheetSize() * dpr);
    EXPECT_EQ(sheet.sheet.pixel(1, 1), qRgb(0, 128, 0));

    ASSERT_EQ(sheet.pictures.size(), 61u);
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        const QImage& image = sheet.pictures[i].image;
        ASSERT_FALSE(image.isNull()) << sheet.pictures[i].label.toStdString();
        EXPECT_EQ(image.size(), QSize(qRound(71 * dpr), qRound(96 * dpr)));
        // Comparing only with earlier pictures meets each pair once, 1830 pairs for 61 pictures.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(SamePicture(image, sheet.pictures[j].image))
                << sheet.pictures[i].label.toStdString() << " looks like " << sheet.pictures[j].label.toStdString();
    }
}

} // namespace
