#include "game/game.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>

namespace game {
namespace {

constexpr int16_t kDeckSize = 52;
constexpr int16_t kTableauPlaces = 9; // places 0..8; a deal fills only these
constexpr int16_t kExtraPlace = 9;
constexpr int16_t kPlaces = 10;
constexpr int16_t kTopRank = 13;
constexpr int kShufflePasses = 10;

constexpr int16_t kMiscEmptyDeck = 1;
constexpr int16_t kMiscEmptyPlace = 2;

constexpr int kStyleOk = 0;

// The status messages the rules show during a game.
constexpr std::string_view PairHint = "Turn over matching cards by clicking them";
constexpr std::string_view DealHint = "Click card deck or 'Deal' to deal more cards";

// SplitMix64: small, fast and plenty for shuffling one deck.
uint64_t NextMixed(uint64_t& state)
{
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

class ClockRandomSource final : public RandomSource {
public:
    void Seed() override
    {
        // The clock alone can repeat for shuffles started within one tick of a coarse
        // clock; the device's entropy and the state carried over keep them apart.
        // The device is read once: reading it is far slower than a whole game.
        const auto ticks = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        uint64_t mix = ticks ^ entropy_;
        state_ ^= NextMixed(mix);
    }

    double Uniform() override { return Draw(); }

    void Fill(double* out, std::size_t n) override
    {
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = Draw();
        }
    }

private:
    static uint64_t ReadDevice()
    {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) | device();
    }

    // 53 random bits scaled by 2^-53: never 1.0, unlike some generate_canonical builds.
    double Draw() { return static_cast<double>(NextMixed(state_) >> 11) * 0x1.0p-53; }

    const uint64_t entropy_ = ReadDevice();
    uint64_t state_ = 0;
};

// k for one exchange of the shuffle. A draw source that strays to 1.0 or beyond,
// below 0 or to NaN must still name a card of the deck: the clamps take those to
// 52, 1 and 1 (a NaN loses both comparisons), and truncation is floor on what is
// left. Branch-free, so a pass's 52 draws convert together.
int16_t ExchangeIndex(double u)
{
    const double slot = std::max(0.0, std::min(u * kDeckSize, kDeckSize - 1.0));
    return static_cast<int16_t>(static_cast<int>(slot) + 1);
}

// A caption of a fixed prefix and a decimal number, kept on the stack.
class Caption {
public:
    Caption(std::string_view prefix, int value)
    {
        std::memcpy(text_, prefix.data(), prefix.size());
        const auto result = std::to_chars(text_ + prefix.size(), text_ + sizeof text_, value);
        size_ = static_cast<std::size_t>(result.ptr - text_);
    }

    std::string_view View() const { return {text_, size_}; }

private:
    char text_[32];
    std::size_t size_ = 0;
};

// The cards-left caption once card `dealt` of the deck is out.
Caption CardsLeftCaption(int16_t dealt)
{
    return Caption("Cards Left - ", kDeckSize - dealt);
}

// The tableau places a Deal fills, in the order it fills them: the empty ones, as
// far as the deck reaches.
struct TableauFill {
    std::array<int16_t, kTableauPlaces> places{};
    int16_t count = 0;
};

TableauFill PlacesToFill(const std::array<int16_t, kPlaces>& place, int16_t nextCard)
{
    TableauFill fill;
    for (int16_t i = 0; i < kTableauPlaces && nextCard + fill.count <= kDeckSize; ++i) {
        if (place[i] == 0) {
            fill.places[fill.count++] = i;
        }
    }
    return fill;
}

enum class Art { Face, Back, Misc };

struct Picture {
    Art art;
    int16_t value; // card code, back design or misc picture number
};

constexpr int16_t kDeckTarget = -1; // picDeck rather than a place

// Every picture goes library -> the game's clipboard -> window. Should the window
// find no picture of the library's there, the drawing call is repeated once, and
// if it still finds none it keeps its old picture and play goes on.
class Painter {
public:
    Painter(CardLibrary& library, Table& table) : library_(library), table_(table) {}

    void Present(int16_t target, Picture picture)
    {
        Draw(picture);
        ShowDrawn(target, picture);
    }

    // The picture has already been drawn (one drawing shown on several places).
    void ShowDrawn(int16_t target, Picture picture)
    {
        if (!Show(target)) {
            Draw(picture);
            Show(target);
        }
    }

private:
    void Draw(Picture picture)
    {
        switch (picture.art) {
        case Art::Face: library_.GetCard(picture.value); break;
        case Art::Back: library_.GetCardBack(picture.value); break;
        case Art::Misc: library_.GetCardMisc(picture.value); break;
        }
    }

    bool Show(int16_t target) { return target == kDeckTarget ? table_.ShowDeckPicture() : table_.ShowPlacePicture(target); }

    CardLibrary& library_;
    Table& table_;
};

} // namespace

std::unique_ptr<RandomSource> MakeClockRandomSource()
{
    return std::make_unique<ClockRandomSource>();
}

Game::Game(CardLibrary& library, Table& table, std::unique_ptr<RandomSource> random)
    : library_(library), table_(table), random_(std::move(random))
{
}

void Game::Shuffle()
{
    for (int16_t i = 1; i <= kDeckSize; ++i) {
        Deck[i] = i;
    }
    random_->Seed();
    // Ten passes of exchanging each position with one drawn from the whole deck.
    // The deal order of a given draw sequence depends on keeping this exact form.
    // The draws do not depend on the deck, so each pass takes its 52 first and then
    // exchanges: same order, same result, without stalling every exchange on a draw.
    std::array<double, kDeckSize + 1> u;
    std::array<int16_t, kDeckSize + 1> k;
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        random_->Fill(u.data() + 1, kDeckSize);
        for (int16_t j = 1; j <= kDeckSize; ++j) {
            k[j] = ExchangeIndex(u[j]);
        }
        for (int16_t j = 1; j <= kDeckSize; ++j) {
            std::swap(Deck[j], Deck[k[j]]);
        }
    }
    Place.fill(0);
    NextCard = 1;
}

void Game::ResetGame()
{
    Painter painter(library_, table_);
    const Picture emptyPlace{Art::Misc, kMiscEmptyPlace};
    library_.GetCardMisc(kMiscEmptyPlace);
    for (int16_t p = 0; p < kPlaces; ++p) {
        painter.ShowDrawn(p, emptyPlace);
    }
    painter.Present(kDeckTarget, {Art::Back, CardBack});
    table_.SetLabel(Label::CardsLeft, "Cards Left - 52");
    table_.SetLabel(Label::CardsPaired, "Cards Paired - 0");
    PairsOut.fill(0);
    Paired = 0;
    Selected = -1;
    Score = 0;
    table_.SetLabel(Label::Score, "0");
}

void Game::Deal()
{
    Painter painter(library_, table_);
    const auto dealInto = [&](int16_t p) {
        painter.Present(p, {Art::Face, Deck[NextCard]});
        table_.SetLabel(Label::CardsLeft, CardsLeftCaption(NextCard).View());
        if (NextCard == kDeckSize) {
            painter.Present(kDeckTarget, {Art::Misc, kMiscEmptyDeck});
        }
        Place[p] = Deck[NextCard];
        ++NextCard;
    };

    GameActive = 1;
    table_.EnableDeal(false);
    table_.SetMessage(PairHint);

    const TableauFill fill = PlacesToFill(Place, NextCard);
    for (int16_t n = 0; n < fill.count; ++n) {
        dealInto(fill.places[n]);
    }

    // CardValue is the same on every call with the same code, so each place is
    // asked once and the 45 comparisons run on the answers. Empty places take part:
    // two of them pair, which only happens once the deck has run out.
    std::array<int16_t, kPlaces> rank{};
    for (int16_t p = 0; p < kPlaces; ++p) {
        rank[p] = library_.CardValue(Place[p]);
    }
    for (int16_t i = 0; i < kPlaces; ++i) {
        for (int16_t j = static_cast<int16_t>(i + 1); j < kPlaces; ++j) {
            if (rank[i] == rank[j]) {
                return;
            }
        }
    }

    if (Place[kExtraPlace] == 0) {
        // No pair with the deck exhausted is impossible (every rank left has an even
        // count on the table), so the extra card always exists.
        dealInto(kExtraPlace);
        rank[kExtraPlace] = library_.CardValue(Place[kExtraPlace]);
        if (std::find(rank.begin(), rank.begin() + kTableauPlaces, rank[kExtraPlace]) != rank.begin() + kTableauPlaces) {
            return;
        }
    }

    table_.MsgBox("Sorry, you lost!", kStyleOk, "Game Over");
    table_.EnableDeal(false);
    GameActive = 0;
}

DealCaptions Game::CaptionsAfterDeal() const
{
    DealCaptions captions;
    captions.message = PairHint;
    const TableauFill fill = PlacesToFill(Place, NextCard);
    const auto afterFill = static_cast<int16_t>(NextCard + fill.count);
    if (fill.count > 0) {
        captions.cardsLeft = CardsLeftCaption(static_cast<int16_t>(afterFill - 1)).View();
    }
    if (Place[kExtraPlace] == 0 && afterFill <= kDeckSize) {
        captions.cardsLeftWithExtra = CardsLeftCaption(afterFill).View();
    }
    return captions;
}

void Game::ClickPlace(int16_t i)
{
    if (i < 0 || i >= kPlaces) {
        return;
    }
    if (GameActive == 0 || Place[i] == 0) {
        return;
    }
    Painter painter(library_, table_);
    const int16_t r = library_.CardValue(Place[i]);

    if (Selected == -1) {
        Selected = i;
        painter.Present(i, {Art::Back, CardBack});
        return;
    }
    if (Selected == i) {
        Selected = -1;
        painter.Present(i, {Art::Face, Place[i]});
        return;
    }
    if (library_.CardValue(Place[Selected]) != r) {
        table_.MsgBox("These cards don't match!", kStyleOk, "Corvelle");
        return;
    }

    const Picture emptyPlace{Art::Misc, kMiscEmptyPlace};
    library_.GetCardMisc(kMiscEmptyPlace);
    painter.ShowDrawn(Selected, emptyPlace);
    painter.ShowDrawn(i, emptyPlace);
    ++PairsOut[r];
    Paired += 2;
    table_.SetLabel(Label::CardsPaired, Caption("Cards Paired - ", Paired).View());
    Score += PairScore(r);
    table_.SetLabel(Label::Score, Caption("", Score).View());
    if (Paired == kDeckSize) {
        // The end-of-game step clears GameActive and Selected; the last pair keeps
        // its codes in Place until a new game.
        table_.GameWon();
        return;
    }
    Place[Selected] = 0;
    Place[i] = 0;
    Selected = -1;
    table_.SetMessage(DealHint);
    if (NextCard <= kDeckSize) {
        table_.EnableDeal(true);
    }
}

int16_t Game::PairScore(int16_t r) const
{
    for (int x = r + 1; x <= kTopRank; ++x) {
        if (PairsOut[x] < 2) {
            return 0;
        }
    }
    return static_cast<int16_t>(2 * r);
}

void Game::SetCardBack(int16_t design)
{
    Painter painter(library_, table_);
    CardBack = design;
    if (NextCard <= kDeckSize) {
        painter.Present(kDeckTarget, {Art::Back, CardBack});
    }
    if (Selected >= 0) {
        painter.Present(Selected, {Art::Back, CardBack});
    }
}

} // namespace game
