// Figures of the advice: the exact optimum under the family's standard rules
// and under this game's own, the time and memory of building the exact table,
// the time of one question, and games played by the advice.
// A scenario that prints its figures; the reference beside each is named.
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "scoring/classic_advice_table.h"
#include "scoring/evaluation.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Resident memory of this process in KiB, from the kernel's own account.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

RuleSet ClassicSingleRules() {
  RuleSet rules;
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  return rules;
}

int RollDice(std::mt19937& random, const FaceCounts& kept, const DiceMultisets& hands) {
  FaceCounts counts = kept;
  int size = 0;
  for (int n : counts) size += n;
  for (; size < hands.DiceCount(); ++size) ++counts[random() % DieFaces];
  return hands.IndexOf(counts);
}

// One Classic Pentaro game played by the exact advice; returns its total.
int PlayClassicGame(const ClassicAdviceTable& table, std::mt19937& random) {
  const ClassicScoringModel& model = table.Model();
  const DiceMultisets& hands = model.Hands();
  ClassicPosition at;
  int total = 0;
  for (int turn = 0; turn < ClassicRows; ++turn) {
    const ClassicTurnPlan plan(table, at);
    int rollsLeft = 2;
    int roll = RollDice(random, FaceCounts{}, hands);
    TurnAdvice advice = plan.Advise(roll, rollsLeft);
    while (!advice.ScoreNow) {
      roll = RollDice(random, advice.Keep, hands);
      advice = plan.Advise(roll, --rollsLeft);
    }
    const ClassicOutcome out = model.Score(at, roll, advice.BestBox);
    total += out.Points;
    at = out.Next;
  }
  return total;
}

void ClassicFigures() {
  const RuleSet rules = ClassicSingleRules();
  const long before = ResidentKiB();
  auto start = Clock::now();
  const ClassicAdviceTable standard(ClassicScoringModel(rules, PentaroRules::StandardFreeJoker));
  const double standardSeconds = Seconds(start);
  const long grown = ResidentKiB() - before;
  start = Clock::now();
  const ClassicAdviceTable ours(ClassicScoringModel(rules, PentaroRules::ThisGame));
  const double oursSeconds = Seconds(start);

  std::printf("Exact optimum from an empty sheet\n");
  std::printf("  standard rules of the family      %.6f   (published 254.5896)\n",
              standard.Expected({}));
  std::printf("  this game's Classic Pentaro rules %.6f\n", ours.Expected({}));
  std::printf("Building the exact table, one core\n");
  std::printf("  standard rules %.3f s, this game's rules %.3f s   (target <= 1.5 s)\n",
              standardSeconds, oursSeconds);
  std::printf("  memory %.2f MiB held by the table, %.2f MiB resident growth   (target <= 16 MiB)\n",
              ours.MemoryBytes() / 1048576.0, grown / 1024.0);

  // Questions at random positions met in play, against the game's own
  // evaluation of the same rolls.
  const DiceMultisets& hands = ours.Model().Hands();
  std::mt19937 random(5);
  std::vector<ClassicPosition> positions;
  {
    ClassicPosition at;
    for (int game = 0; game < 40; ++game, at = ClassicPosition{})
      for (int turn = 0; turn < ClassicRows; ++turn) {
        positions.push_back(at);
        const int roll = RollDice(random, FaceCounts{}, hands);
        const TurnAdvice advice = ClassicTurnPlan(ours, at).Advise(roll, 0);
        at = ours.Model().Score(at, roll, advice.BestBox).Next;
      }
  }
  std::vector<int> rolls;
  for (std::size_t i = 0; i < positions.size(); ++i) rolls.push_back(RollDice(random, {}, hands));
  double checksum = 0;
  start = Clock::now();
  const int rounds = 20;
  for (int round = 0; round < rounds; ++round)
    for (std::size_t i = 0; i < positions.size(); ++i)
      checksum += ours.Advise(positions[i], rolls[i], 1 + round % 2).Expected;
  const double queryMicros = Seconds(start) * 1e6 / (rounds * positions.size());
  PromptValues prompts{};
  PentaroFacts facts;
  const ScoreSheet sheet;
  start = Clock::now();
  const int evaluations = 200000;
  for (int i = 0; i < evaluations; ++i) {
    const std::vector<int> dice = hands.Faces(rolls[i % rolls.size()]);
    EvaluateRoll(rules, dice, sheet, prompts, facts);
    checksum += prompts[12];
  }
  const double evaluationMicros = Seconds(start) * 1e6 / evaluations;
  std::printf("One advice question (best keep and best box for a roll)\n");
  std::printf("  %.2f us; one roll evaluation of the game %.3f us; ratio %.1f   (target <= 10 us)\n",
              queryMicros, evaluationMicros, queryMicros / evaluationMicros);

  const int games = 100000;
  start = Clock::now();
  double sum = 0, squares = 0;
  std::mt19937 dice(20240);
  for (int game = 0; game < games; ++game) {
    const double total = PlayClassicGame(ours, dice);
    sum += total;
    squares += total * total;
  }
  const double mean = sum / games;
  const double spread = std::sqrt((squares / games - mean * mean) / games);
  std::printf("Classic Pentaro games played by the exact advice\n");
  std::printf("  %d games: mean %.3f (standard error %.3f), exact %.3f, off by %.3f   "
              "(target within 0.5)   %.1f s\n",
              games, mean, spread, ours.Expected({}), mean - ours.Expected({}), Seconds(start));
  if (checksum == 0.5) std::printf("\n");
}
}  // namespace

int main() {
  ClassicFigures();
  return 0;
}
