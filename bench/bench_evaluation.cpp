// Time of one roll evaluation, taken over every way the dice can fall.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "scoring/evaluation.h"

namespace {

template <int DiceCount>
std::vector<std::array<int, DiceCount>> EveryRoll() {
  std::vector<std::array<int, DiceCount>> rolls;
  std::array<int, DiceCount> dice;
  dice.fill(1);
  while (true) {
    rolls.push_back(dice);
    int die = 0;
    while (die < DiceCount && dice[die] == 6) dice[die++] = 1;
    if (die == DiceCount) return rolls;
    ++dice[die];
  }
}

RuleSet RulesFor(GameVariant variant) {
  RuleSet rules;
  rules.LastColumn = IsTriple(variant) ? 2 : 0;
  SetRules(rules, static_cast<int>(variant));
  return rules;
}

// The upper section and Pentaro row filled, so every five-alike takes the joker.
ScoreSheet JokerSheet() {
  ScoreSheet sheet;
  for (int column = 0; column < SheetColumns; ++column) {
    for (int row = 0; row < UpperRows; ++row) sheet.Box(row, column) = 3 * (row + 1);
    sheet.Box(11, column) = 50;
  }
  return sheet;
}

// One evaluation per iteration, walking the rolls in turn, so the reported
// time is the time of one evaluation averaged over all rolls.
template <int DiceCount>
void EvaluateEveryRoll(benchmark::State& state, GameVariant variant, const ScoreSheet& sheet) {
  const RuleSet rules = RulesFor(variant);
  const auto rolls = EveryRoll<DiceCount>();
  PromptValues prompts{};
  PentaroFacts facts;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateRoll(rules, rolls[next], sheet, prompts, facts));
    benchmark::ClobberMemory();
    if (++next == rolls.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rolls"] = static_cast<double>(rolls.size());
}

void BM_ClassicSingle(benchmark::State& state) {
  EvaluateEveryRoll<5>(state, GameVariant::ClassicSingle, ScoreSheet{});
}
void BM_ClassicTripleJoker(benchmark::State& state) {
  EvaluateEveryRoll<5>(state, GameVariant::ClassicTriple, JokerSheet());
}
void BM_SixDiceSingle(benchmark::State& state) {
  EvaluateEveryRoll<6>(state, GameVariant::SixDiceSingle, ScoreSheet{});
}

BENCHMARK(BM_ClassicSingle);
BENCHMARK(BM_ClassicTripleJoker);
BENCHMARK(BM_SixDiceSingle);

}  // namespace

BENCHMARK_MAIN();
