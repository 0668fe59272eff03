// Figures of the advice: the exact optimum under the family's standard rules
// and under this game's own, the time and memory of building the exact table,
// the time of one question, and games played by the advice.
// A scenario that prints its figures; the reference beside each is named.
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "play/game.h"
#include "play/game_advisor.h"
#include "scoring/classic_advice_table.h"
#include "scoring/evaluation.h"
#include "silent_feedback.h"

namespace {
using Clock = std::chrono::steady_clock;

// Games played by the exact advice must average its own figure to within
// this many standard errors of their mean (about 3 runs in 1000 miss it by chance).
constexpr double MaxStandardErrorsOff = 3.0;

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

class NoTimer : public GameHooks {
public:
  void StartAnimationTimer(int) override {}
  void StopAnimationTimer() override {}
};

int FirstEmptyBox(const Game& game) {
  for (int col = 0; col <= game.rules().LastColumn; ++col)
    for (int row = 0; row <= game.rules().LastRow; ++row)
      if (!game.sheet().Box(row, col)) return BoxIndex(row, col);
  return 0;
}

bool Over(const Game& game) { return game.state().BoxesFilled > game.rules().LastTurn; }

// A whole game through the game itself, every move as the advisor says.
void PlayAdvised(Game& game, GameAdvisor& advisor) {
  while (!Over(game)) {
    game.RollDice();
    while (true) {
      const std::optional<GameAdvice> advice = advisor.Advise(game);
      if (!advice || advice->ScoreNow || game.state().RollsLeft == 0) {
        game.ClickBox(advice && advice->BestBox >= 0 ? advice->BestBox : FirstEmptyBox(game));
        break;
      }
      for (int die = 0; die <= game.LastDie(); ++die)
        if (game.dice().IsHeld(die) != advice->KeepDice[die]) game.ToggleHold(die);
      game.RollDice();
    }
  }
}

// Random holds, a random number of rolls, a random empty box.
void PlayRandomly(Game& game, std::mt19937& choices) {
  std::vector<int> empty;
  while (!Over(game)) {
    const int rolls = 1 + static_cast<int>(choices() % 3);
    for (int r = 0; r < rolls && game.window().RollEnabled; ++r) {
      game.RollDice();
      for (int die = 0; die <= game.LastDie(); ++die)
        if (choices() % 3 == 0) game.ToggleHold(die);
    }
    empty.clear();
    for (int col = 0; col <= game.rules().LastColumn; ++col)
      for (int row = 0; row <= game.rules().LastRow; ++row)
        if (!game.sheet().Box(row, col)) empty.push_back(BoxIndex(row, col));
    game.ClickBox(empty[choices() % empty.size()]);
  }
}

enum class Player { Advice, Greedy, Random };

double MeanScore(GameVariant variant, Player player, int games,
                 const std::shared_ptr<const ClassicAdviceTable>& table) {
  SilentFeedback feedback;
  NoTimer hooks;
  SeededRandom random(777 + static_cast<unsigned>(variant));
  Game game(feedback, hooks, random);
  game.mutableState().AnimationOn = false;
  game.SetCurrentVariant(static_cast<int>(variant));
  game.SetUpSheet();
  game.SetRules();
  GameAdvisor advisor(player == Player::Greedy ? AdviceStyle::Greedy : AdviceStyle::Estimate);
  advisor.UseExactTable(table);
  std::mt19937 choices(99);
  double sum = 0;
  for (int i = 0; i < games; ++i) {
    game.InitialiseRoutine();
    if (player == Player::Random)
      PlayRandomly(game, choices);
    else
      PlayAdvised(game, advisor);
    sum += game.scoring().GameTotal;
  }
  return sum / games;
}

// The expected final score the advice shows before a game's first roll.
double ShownAtTheStart(GameVariant variant, const std::shared_ptr<const ClassicAdviceTable>& table) {
  SilentFeedback feedback;
  NoTimer hooks;
  SeededRandom random(1);
  Game game(feedback, hooks, random);
  game.SetCurrentVariant(static_cast<int>(variant));
  game.SetUpSheet();
  game.SetRules();
  GameAdvisor advisor;
  advisor.UseExactTable(table);
  const std::optional<GameAdvice> advice = advisor.Advise(game);
  return advice ? advice->ExpectedFinal : 0.0;
}

void VariantFigures(const std::shared_ptr<const ClassicAdviceTable>& table, int games) {
  std::printf("Mean final score over %d games of every variant (advice must beat greedy)\n", games);
  std::printf("  %-16s %10s %10s %10s %14s %12s\n", "variant", "advice", "greedy", "random",
              "advice-greedy", "shown first");
  for (int v = 0; v < VariantCount; ++v) {
    const auto variant = static_cast<GameVariant>(v);
    const auto start = Clock::now();
    const double advice = MeanScore(variant, Player::Advice, games, table);
    const double greedy = MeanScore(variant, Player::Greedy, games, table);
    const double random = MeanScore(variant, Player::Random, games, table);
    const double shown = ShownAtTheStart(variant, table);
    std::printf("  %-16s %10.2f %10.2f %10.2f %+14.2f %12.2f   %s   %.1f s\n",
                VariantCaption(variant).toLatin1().constData(), advice, greedy, random,
                advice - greedy, shown, v == 0 ? "exact" : "estimate", Seconds(start));
  }
}

std::shared_ptr<const ClassicAdviceTable> ClassicFigures(int games) {
  const RuleSet rules = ClassicSingleRules();
  const long before = ResidentKiB();
  auto start = Clock::now();
  const ClassicAdviceTable standard(ClassicScoringModel(rules, PentaroRules::StandardFreeJoker));
  const double standardSeconds = Seconds(start);
  const long grown = ResidentKiB() - before;
  start = Clock::now();
  const auto shared =
      std::make_shared<const ClassicAdviceTable>(ClassicScoringModel(rules, PentaroRules::ThisGame));
  const ClassicAdviceTable& ours = *shared;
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

  start = Clock::now();
  double sum = 0, squares = 0;
  std::mt19937 dice(20240);
  for (int game = 0; game < games; ++game) {
    const double total = PlayClassicGame(ours, dice);
    sum += total;
    squares += total * total;
  }
  const double mean = sum / games;
  const double spread = std::sqrt(std::max(0.0, squares / games - mean * mean) / games);
  const double off = mean - ours.Expected({});
  // The mean of a sample strays from the exact figure by chance: a fixed
  // margin fails small samples, so the gap is judged in standard errors.
  const double errorsOff = spread > 0 ? std::abs(off) / spread : (off == 0 ? 0.0 : HUGE_VAL);
  std::printf("Classic Pentaro games played by the exact advice\n");
  std::printf("  %d games: mean %.3f, exact %.3f, off by %.3f; standard error %.3f: off by %.2f "
              "standard errors   (target within %.0f: %s)   %.1f s\n",
              games, mean, ours.Expected({}), off, spread, errorsOff, MaxStandardErrorsOff,
              errorsOff <= MaxStandardErrorsOff ? "met" : "MISSED", Seconds(start));
  if (checksum == 0.5) std::printf("\n");
  return shared;
}
}  // namespace

// bench_advice [games per variant]: 10000 unless given; ten times as many
// Classic Pentaro games test the exact advice against its own figure.
int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  const std::shared_ptr<const ClassicAdviceTable> table = ClassicFigures(10 * games);
  VariantFigures(table, games);
  return 0;
}
