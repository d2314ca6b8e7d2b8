// Card faces with the installed deck and without it. The picture cache lives for
// the whole process, so each case runs in a process of its own (see CMakeLists.txt).

#include "cardlib/loader.h"
#include "cardlib/render.h"
#include "tests/cardlib/handover.h"
#include "tests/support/handedover.h"
#include "tests/support/deckfaces.h"

#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<cardlib::LoadedCardLibrary> Library()
{
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    EXPECT_NE(library, nullptr) << error.toStdString();
    return library;
}

QImage Face(cardlib::LoadedCardLibrary& library, int16_t code)
{
    library.GetCard(code);
    return HandedOverPicture();
}

// Each card of the library's numbering is the deck's card of that rank and suit.
TEST(DeckFaces, ComeFromTheInstalledDeck)
{
    const QString path = decktest::DeckPath();
    ASSERT_FALSE(path.isEmpty()) << decktest::Missing;
    QSvgRenderer deck(path);
    ASSERT_TRUE(deck.isValid()) << path.toStdString();
    auto library = Library();
    ASSERT_NE(library, nullptr);

    const struct {
        int16_t code;
        const char* element;
    } cards[] = {
        {1, "1_club"},        {11, "jack_club"},  {14, "1_diamond"}, {25, "queen_diamond"},
        {30, "4_heart"},      {39, "king_heart"}, {49, "10_spade"},  {52, "king_spade"},
    };
    const qreal dpr = qApp->devicePixelRatio();
    for (const auto& card : cards) {
        const QImage face = Face(*library, card.code);
        EXPECT_TRUE(SamePicture(face, decktest::Rendering(deck, QLatin1String(card.element), dpr)))
            << "card " << card.code << " is not the deck's " << card.element;
        EXPECT_FALSE(SamePicture(face, vbcards::RenderFace(card.code, dpr))) << "card " << card.code;
    }
}

// Run with the data folders on one without the deck, or with an unreadable one.
TEST(DeckFacesHidden, OwnFacesStandIn)
{
    ASSERT_FALSE(QSvgRenderer(decktest::DeckPath()).isValid()) << "a readable deck is installed here";
    auto library = Library();
    ASSERT_NE(library, nullptr);
    const qreal dpr = qApp->devicePixelRatio();
    for (const int16_t code : {1, 12, 26, 27, 40, 52})
        EXPECT_TRUE(SamePicture(Face(*library, code), vbcards::RenderFace(code, dpr))) << "card " << code;
}

} // namespace
