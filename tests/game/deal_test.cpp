/*
 * Checks Game's Deal by giving it a prepared deck or a hand-set table and comparing what the fakes
 * recorded. The fake library and the fake table append to one shared log, so an expected log fixes
 * the exact interleaving of card calls, label changes and message boxes. NewGame and RemovePair
 * both clear that log, which leaves only the events of the Deal under test. Labels, message and
 * message boxes survive the clearing and are checked separately. The last test compares the
 * captions predicted by CaptionsAfterDeal with those read back from the log of the Deal that
 * follows.
 */
#include "game/game.h"
#include "tests/game/fakes.h"
#include "tests/game/support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game::fakes {
namespace {

// Nine cards of different ranks, Ace to 9 of clubs.
const std::vector<int16_t> kNineDistinct{C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9)};

// Takes the first list by value, so kNineDistinct itself is never extended.
std::vector<int16_t> With(std::vector<int16_t> first, std::initializer_list<int16_t> more)
{
    first.insert(first.end(), more);
    return first;
}

// Holds only for a deal that starts at the top of the deck. Deck is dealt from index 1, so place p
// gets Deck[p + 1], and the count left runs from 51 after place 0 to 43 after place 8.
std::vector<std::string> FirstNineDealt(const Game& game)
{
    std::vector<std::string> events = kDealStart;
    for (int p = 0; p < 9; ++p) {
        const auto card = DealtCard(game.Deck[p + 1], p, 51 - p);
        events.insert(events.end(), card.begin(), card.end());
    }
    return events;
}

// Spells out the codes where PairTest would mislead: PairTest reads Place after the deal, when an
// extra card already sits on place 9, while the pair test itself still saw 0 there.
std::vector<std::string> CardValues(std::initializer_list<int16_t> codes)
{
    std::vector<std::string> events;
    for (int16_t code : codes) {
        events.push_back("CardValue " + std::to_string(code));
    }
    return events;
}

TEST_F(GameFixture, FirstDealFillsTheTableauInOrderAndStopsAtAPair)
{
    NewGame({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), D(8)});
    game.Deal();

    // PairTest may read the finished table here because the extra place stays empty, so Place is
    // the same as when the ranks were asked.
    EXPECT_EQ(log, Concat({FirstNineDealt(game), PairTest(game)}));
    for (int p = 0; p < 9; ++p) {
        EXPECT_EQ(game.Place[p], game.Deck[p + 1]) << "place " << p;
    }
    EXPECT_EQ(game.Place[9], 0);
    EXPECT_EQ(game.NextCard, 10);
    EXPECT_EQ(table.LabelText(Label::CardsLeft), "Cards Left - 43");
    EXPECT_EQ(game.GameActive, 1);
    EXPECT_FALSE(table.dealEnabled);
    EXPECT_TRUE(table.messageBoxes.empty());
}

TEST_F(GameFixture, ExtraCardThatMatchesLetsTheGameGoOn)
{
    NewGame(With(kNineDistinct, {D(5)}));
    game.Deal();

    // The closing 0 is place 9, still empty when the nine cards are tested. The extra card then
    // costs one more CardValue, not a second round of ten.
    const auto pairTest = CardValues({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), 0});
    EXPECT_EQ(log, Concat({FirstNineDealt(game), pairTest, DealtCard(D(5), 9, 42), CardValues({D(5)})}));
    EXPECT_EQ(game.Place[9], D(5));
    EXPECT_EQ(table.LabelText(Label::CardsLeft), "Cards Left - 42");
    EXPECT_EQ(game.GameActive, 1);
    EXPECT_TRUE(table.messageBoxes.empty());
}

TEST_F(GameFixture, ExtraCardThatMatchesNothingLosesTheGame)
{
    NewGame(With(kNineDistinct, {C(10)}));
    game.Deal();

    const auto pairTest = CardValues({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), 0});
    EXPECT_EQ(log, Concat({FirstNineDealt(game), pairTest, DealtCard(C(10), 9, 42), CardValues({C(10)}),
                           {kLostBox, "EnableDeal 0"}}));
    EXPECT_EQ(game.GameActive, 0);
    EXPECT_EQ(table.message, "Turn over matching cards by clicking them");
    // The log matched above has no Score label, so this caption dates from before the deal and
    // losing leaves it alone.
    EXPECT_EQ(table.LabelText(Label::Score), "0");

    // A lost game takes no more clicks.
    log.clear();
    game.ClickPlace(0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game.Selected, -1);
}

// Ten different ranks fill all ten places, so there is neither a pair nor room for another card.
// NextCard staying at 30 and a log without GetCard show that the deck is not touched.
TEST_F(GameFixture, NoPairWithTheExtraPlaceTakenLosesWithoutDrawing)
{
    NewGame();
    game.GameActive = 1;
    game.Place = {C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10)};
    game.NextCard = 30;

    game.Deal();

    EXPECT_EQ(log, Concat({kDealStart, CardValues({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), C(10)}),
                           {kLostBox, "EnableDeal 0"}}));
    EXPECT_EQ(game.NextCard, 30);
    EXPECT_EQ(game.GameActive, 0);
}

// The only pair is place 3 with place 9, both rank 4, so the test fails if the pair test covers
// just the nine tableau places.
TEST_F(GameFixture, ACardOnTheExtraPlacePairsInTheDealsTest)
{
    NewGame();
    game.GameActive = 1;
    game.Place = {C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), D(4)};
    game.NextCard = 30;

    game.Deal();

    EXPECT_EQ(game.GameActive, 1);
    EXPECT_TRUE(table.messageBoxes.empty());
    EXPECT_EQ(game.NextCard, 30);
}

TEST_F(GameFixture, TheFiftySecondCardEmptiesTheDeckPicture)
{
    NewGame();
    game.GameActive = 1;
    game.Place = {C(1), C(2), 0, C(3), C(4), D(2), D(3), 0, D(4), 0};
    // Index 52 is the last card, as the deck starts at 1. Dealing it moves NextCard to 53, which
    // marks the deck as used up.
    game.Deck[52] = D(1);
    game.NextCard = 52;

    game.Deal();

    EXPECT_EQ(log, Concat({kDealStart, DealtCard(D(1), 2, 0), CardValues({C(1), C(2), D(1), C(3), C(4), D(2), D(3), 0, D(4), 0})}));
    EXPECT_EQ(table.LabelText(Label::CardsLeft), "Cards Left - 0");
    EXPECT_EQ(game.Place[7], 0) << "the deck ran out before place 7";
    EXPECT_EQ(game.NextCard, 53);
    EXPECT_EQ(game.GameActive, 1);
}

// D(9) pairs with C(9) on place 8. The deck picture is emptied as part of dealing the card, before
// its rank is asked.
TEST_F(GameFixture, TheFiftySecondCardAsTheExtraCardEmptiesTheDeckPictureToo)
{
    NewGame();
    game.GameActive = 1;
    game.Place = {C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), 0};
    game.Deck[52] = D(9);
    game.NextCard = 52;

    game.Deal();

    const auto pairTest = CardValues({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), 0});
    EXPECT_EQ(log, Concat({kDealStart, pairTest, DealtCard(D(9), 9, 0), CardValues({D(9)})}));
    EXPECT_EQ(game.NextCard, 53);
    EXPECT_EQ(game.GameActive, 1);
}

TEST_F(GameFixture, DealRefillsEmptiedPlacesInIndexOrder)
{
    // Places 2 and 7 pair; the next deal puts the next two cards there, 2 first.
    NewGame({C(1), C(2), C(3), C(4), C(5), C(6), C(7), D(3), C(9), C(10), D(1)});
    game.Deal();
    RemovePair(2, 7);
    ASSERT_TRUE(table.dealEnabled);

    game.Deal();

    EXPECT_EQ(game.Place[2], C(10));
    EXPECT_EQ(game.Place[7], D(1));
    // The refill brings D(1) next to C(1), so the deal ends at that pair and place 9 stays empty.
    const EventLog expected = Concat({kDealStart, DealtCard(C(10), 2, 42), DealtCard(D(1), 7, 41), PairTest(game)});
    EXPECT_EQ(log, expected);
}

TEST_F(GameFixture, APairWithTheExtraPlaceIsRefilledOnlyOnTheTableau)
{
    // The extra card matches place 4; after that pair the deal refills place 4 only
    // and, finding a pair there, leaves the extra place empty.
    NewGame(With(kNineDistinct, {D(5), D(1)}));
    game.Deal();
    ASSERT_EQ(game.Place[9], D(5));
    RemovePair(4, 9);

    game.Deal();

    EXPECT_EQ(game.Place[4], D(1));
    EXPECT_EQ(game.Place[9], 0);
    // Nine cards, the extra card and one refill make 11 dealt, so the next index is 12 and 52 - 11
    // = 41 are left.
    EXPECT_EQ(game.NextCard, 12);
    EXPECT_EQ(table.LabelText(Label::CardsLeft), "Cards Left - 41");
}

// D(1) pairs with C(1) on place 0. The refill C(10) leaves nine different ranks, so C(11) is drawn
// as the twelfth card, leaving 40, and matches none of them.
TEST_F(GameFixture, ExtraCardPairRemovedThenANewExtraCardLoses)
{
    // Play goes on after a matching extra card, then a later extra card matches nothing.
    NewGame(With(kNineDistinct, {D(1), C(10), C(11)}));
    game.Deal();
    RemovePair(0, 9);
    game.Deal();

    EXPECT_EQ(game.Place[0], C(10));
    EXPECT_EQ(game.Place[9], C(11));
    EXPECT_EQ(table.LabelText(Label::CardsLeft), "Cards Left - 40");
    EXPECT_EQ(game.GameActive, 0);
    ASSERT_EQ(table.messageBoxes.size(), 1u);
    EXPECT_EQ(table.messageBoxes[0].text, "Sorry, you lost!");
    EXPECT_FALSE(table.dealEnabled);
}

// The captions a Deal shows, read from its requests: the label set with each card
// dealt into the tableau, and the one set with the extra card.
struct ShownByDeal {
    // Each tableau card overwrites this, so it ends as the caption of the last one dealt.
    std::string afterFill;
    std::string afterExtra;
    bool extraDealt = false;
};

// Relies on ShowPlace being logged before the label of the same card: the latest place shown
// decides which field the caption goes to.
ShownByDeal CaptionsIn(const EventLog& log)
{
    const std::string labelPrefix = "Label CardsLeft ";
    ShownByDeal shown;
    bool intoExtra = false;
    for (const std::string& event : log) {
        if (event.rfind("ShowPlace ", 0) == 0) {
            intoExtra = event.rfind("ShowPlace 9", 0) == 0;
        } else if (event.rfind(labelPrefix, 0) == 0) {
            (intoExtra ? shown.afterExtra : shown.afterFill) = event.substr(labelPrefix.size());
            shown.extraDealt = shown.extraDealt || intoExtra;
        }
    }
    return shown;
}

TEST_F(GameFixture, CaptionsAfterDealAreWhatTheDealShows)
{
    struct Case {
        const char* name;
        int16_t nextCard;
        std::array<int16_t, 10> place;
        std::vector<int16_t> coming; // the deck from NextCard on
        bool extraDealt;
    };
    const Case cases[] = {
        {"fresh game, a pair among the nine", 1, {}, {C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), D(8)}, false},
        {"fresh game, the extra card needed", 1, {}, With(kNineDistinct, {D(5)}), true},
        {"mid-game, places 2 and 7 refilled, then the extra", 12,
         {C(1), C(2), 0, C(4), C(5), C(6), C(7), 0, C(9), 0}, {C(10), C(11), D(1)}, true},
        {"mid-game, the extra place taken: lost without it", 20,
         {C(1), C(2), C(3), 0, C(5), C(6), C(7), C(8), C(9), C(4)}, {C(10)}, false},
        {"deck nearly empty, running out part-way", 51,
         {0, C(2), C(3), C(4), 0, C(6), C(7), C(8), 0, 0}, {C(1), C(5)}, false},
        {"the deck's last card as the extra", 52,
         {C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9), 0}, {D(9)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame();
        game.GameActive = 1;
        game.Place = c.place;
        game.NextCard = c.nextCard;
        // Only the cards this Deal will reach are overwritten. The rest of the shuffled deck may
        // repeat them, which does no harm as it is never dealt here.
        for (std::size_t k = 0; k < c.coming.size(); ++k) {
            game.Deck[c.nextCard + k] = c.coming[k];
        }
        // Has to come before Deal, which changes the places and NextCard that the prediction
        // starts from.
        const DealCaptions predicted = game.CaptionsAfterDeal();

        game.Deal();

        const ShownByDeal shown = CaptionsIn(log);
        ASSERT_EQ(shown.extraDealt, c.extraDealt) << "the case does not deal as its name says";
        EXPECT_EQ(predicted.cardsLeft, shown.afterFill);
        EXPECT_EQ(predicted.message, table.message);
        if (shown.extraDealt) {
            EXPECT_EQ(predicted.cardsLeftWithExtra, shown.afterExtra);
        } else if (game.GameActive == 0 || game.NextCard > 52) {
            EXPECT_EQ(predicted.cardsLeftWithExtra, "") << "no Deal from here can deal the extra card";
        } else {
            // Reached by the first case: the deal stopped at the pair of eights with NextCard at
            // 10 and place 9 free, so a caption for an extra card is still predicted though none
            // was dealt.
            EXPECT_NE(predicted.cardsLeftWithExtra, "") << "a deck without this pair would deal the extra card";
        }
    }
}

} // namespace
} // namespace game::fakes
