#include "game/game.h"
#include "tests/game/fakes.h"
#include "tests/game/player.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace {

using game::fakes::NullTable;
using game::fakes::Preference;
using game::fakes::QuietLibrary;

// New Game, then a lowest-pair-first player to the end, with a window that costs
// nothing: what remains is the rules themselves.
void PlayGames(benchmark::State& state, std::unique_ptr<game::RandomSource> random)
{
    QuietLibrary library;
    NullTable table;
    game::Game game(library, table, std::move(random));
    game.CardBack = 1;
    int64_t wins = 0;
    for (auto _ : state) {
        game.Shuffle();
        game.ResetGame();
        table.Reset();
        game::fakes::PlayGame(game, table, Preference::LowestRank);
        wins += table.wins;
        benchmark::DoNotOptimize(game.Score);
    }
    state.counters["games"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["won_share"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
}

void BM_WholeGames(benchmark::State& state)
{
    PlayGames(state, std::make_unique<game::fakes::SeededRandom>(1));
}
BENCHMARK(BM_WholeGames);

// The same with the program's own draw source, which reseeds from the clock and
// the system's entropy at every shuffle.
void BM_WholeGamesClockSeeded(benchmark::State& state)
{
    PlayGames(state, game::MakeClockRandomSource());
}
BENCHMARK(BM_WholeGamesClockSeeded);

// The shuffle alone: 520 draws and exchanges.
void BM_Shuffle(benchmark::State& state)
{
    QuietLibrary library;
    NullTable table;
    game::Game game(library, table, std::make_unique<game::fakes::SeededRandom>(1));
    for (auto _ : state) {
        game.Shuffle();
        benchmark::DoNotOptimize(game.Deck);
    }
    state.counters["shuffles"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Shuffle);

} // namespace

BENCHMARK_MAIN();
