// Only the card library's own pictures become cards: the library tags every
// picture it hands over with its name and number, and the table refuses an image
// on the game's clipboard without the tag, even one with exactly a card's pixels,
// and one of ours older than the last it showed.

#include "clipboard/gameclipboard.h"
#include "tests/mainwindow/table.h"

#include <QCoreApplication>
#include <QImage>
#include <QLatin1String>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

namespace {

using tabletest::TableTest;

// The same pixels in an image of no one's making: no text, no shared data.
QImage UntaggedCopy(const QImage& image)
{
    QImage copy = QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format()).copy();
    copy.setDevicePixelRatio(image.devicePixelRatio());
    return copy;
}

class CardLibraryTagTest : public TableTest {};

TEST_F(CardLibraryTagTest, EveryPictureHandedOverNamesItself)
{
    InstallLibrary();
    window_ = StartProgram();
    ASSERT_NE(window_, nullptr);
    const struct {
        std::function<void(game::CardLibrary&)> call;
        const char* tag;
    } rows[] = {
        {[](game::CardLibrary& l) { l.GetCard(1); }, "face 1"},
        {[](game::CardLibrary& l) { l.GetCard(52); }, "face 52"},
        {[](game::CardLibrary& l) { l.GetCard(0); }, "face 0"}, // the placeholder
        {[](game::CardLibrary& l) { l.GetCardBack(1); }, "back 1"},
        {[](game::CardLibrary& l) { l.GetCardBack(7); }, "back 7"},
        {[](game::CardLibrary& l) { l.GetCardBack(8); }, "back 0"},
        {[](game::CardLibrary& l) { l.GetCardMisc(1); }, "misc 1"},
        {[](game::CardLibrary& l) { l.GetCardMisc(2); }, "misc 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        // Twice: the second comes from the library's cache.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Drawn(row.call).text(QLatin1String(clipboard::PictureTag)), QString::fromLatin1(row.tag));
    }
}

class ForeignImageTest : public TableTest {
protected:
    static clipboard::GameClipboard& OwnClipboard() { return *clipboard::GameClipboardOf(QCoreApplication::instance()); }
};

TEST_F(ForeignImageTest, AnImageWithoutTheTagKeepsTheOldPictures)
{
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    ClickDeal();
    const QImage placeBefore = Shown(place(3));
    const QImage deckBefore = Shown(deck());
    const QImage ace = Face(tabletest::Code(1, 0));
    ASSERT_FALSE(tabletest::SameImage(ace, placeBefore));

    QImage plain(ace.size(), QImage::Format_RGB32);
    plain.fill(Qt::magenta);
    const QImage foreign[] = {UntaggedCopy(ace), plain};
    for (const QImage& image : foreign) {
        ASSERT_TRUE(image.text(QLatin1String(clipboard::PictureTag)).isEmpty());
        OwnClipboard().Leave(image, OwnClipboard().Picture().serial + 1);
        EXPECT_FALSE(window_->ShowPlacePicture(3));
        EXPECT_FALSE(window_->ShowDeckPicture());
        EXPECT_TRUE(tabletest::SameImage(Shown(place(3)), placeBefore));
        EXPECT_TRUE(tabletest::SameImage(Shown(deck()), deckBefore));
    }

    // The library's own picture of that card is taken.
    program_->cards->GetCard(tabletest::Code(1, 0));
    EXPECT_TRUE(window_->ShowPlacePicture(3));
    EXPECT_TRUE(tabletest::SameImage(Shown(place(3)), ace));
}

// An earlier hand-over of ours carries the tag too; only its number gives it away.
TEST_F(ForeignImageTest, AnOlderPictureOfOursKeepsTheOldPictures)
{
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    ClickDeal();
    const QImage placeBefore = Shown(place(3));

    program_->cards->GetCard(tabletest::Code(1, 0));
    const clipboard::HandedPicture stale = OwnClipboard().Picture();

    // One drawing shown on two places reads the same number twice.
    program_->cards->GetCard(tabletest::Code(2, 0));
    ASSERT_TRUE(window_->ShowPlacePicture(0));
    ASSERT_TRUE(window_->ShowPlacePicture(1));

    OwnClipboard().Leave(stale.image, stale.serial);
    EXPECT_FALSE(window_->ShowPlacePicture(3));
    EXPECT_TRUE(tabletest::SameImage(Shown(place(3)), placeBefore));
}

} // namespace
