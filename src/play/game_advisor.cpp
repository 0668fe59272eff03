/*
 * Turns the state of a game into advice on which dice to keep or which box to score. Advise
 * chooses between an exact table, for the classic single sheet, and an estimate, and both paths
 * end in FillFromTurn. Each path keeps a plan for the current turn and reuses it until the
 * variant, the sheet or the open bonus changes. The table is built on a worker thread and handed
 * over through m_built when that thread finishes, or it comes from another advisor.
 */
#include "play/game_advisor.h"

#include <QThread>

#include <algorithm>

namespace {
bool GameOver(const Game& game) { return game.state().BoxesFilled > game.rules().LastTurn; }

// The rules are checked as well as the index, because SetCurrentVariant changes the index without
// touching the rules.
bool IsClassicSingle(const Game& game) {
  return game.CurrentVariant() == static_cast<int>(GameVariant::ClassicSingle) &&
         game.rules().IsClassic() && game.rules().LastColumn == 0;
}

std::vector<int> DiceOf(const Game& game) {
  const DiceSet& dice = game.dice();
  return std::vector<int>(dice.DiceValues.begin(), dice.DiceValues.begin() + game.LastDie() + 1);
}

// The dice that show the faces to keep: held dice first, so the advice
// agrees with the player's holds wherever it can.
std::array<bool, DiceSlots> DiceToKeep(const Game& game, const FaceCounts& keep) {
  std::array<bool, DiceSlots> chosen{};
  FaceCounts left = keep;
  const DiceSet& dice = game.dice();
  // With 4 4 4 2 5, the third die held and two fours to keep, the first pass takes the held die
  // and the second takes the first die. The other four stays unchosen because none are left to
  // keep.
  for (bool heldFirst : {true, false}) {
    for (int die = 0; die <= game.LastDie(); ++die) {
      const int face = dice.DiceValues[die] - 1;
      if (chosen[die] || dice.IsHeld(die) != heldFirst || face < 0 || face >= DieFaces) continue;
      if (left[face] == 0) continue;
      --left[face];
      chosen[die] = true;
    }
  }
  return chosen;
}

void FillFromTurn(const Game& game, const TurnAdvice& turn, GameAdvice& advice) {
  // The plan counts points still to come: a total of 120 and an expected 95.5 give 215.5. A NaN
  // for a box stays NaN after the addition.
  const double total = game.scoring().GameTotal;
  advice.Rolled = true;
  advice.ExpectedFinal = total + turn.Expected;
  advice.ScoreNow = turn.ScoreNow;
  advice.BestBox = turn.BestBox;
  for (std::size_t box = 0; box < turn.BoxExpected.size(); ++box)
    advice.BoxExpectedFinal[box] = total + turn.BoxExpected[box];
  // When scoring now, the keep lists stay empty. Otherwise keep counts of 0 0 2 0 0 1 become the
  // faces 3 3 6.
  if (!turn.ScoreNow) {
    advice.KeepDice = DiceToKeep(game, turn.Keep);
    for (int face = 0; face < DieFaces; ++face)
      advice.KeepFaces.insert(advice.KeepFaces.end(), turn.Keep[face], face + 1);
  }
}
}  // namespace

GameAdvisor::GameAdvisor(AdviceStyle style, QObject* parent) : QObject(parent), m_style(style) {}

GameAdvisor::~GameAdvisor() {
  if (!m_worker) return;
  // The build holds a pointer to this flag and the worker writes m_built, so the thread must have
  // ended before the members go.
  m_cancel = true;
  m_worker->wait();
  delete m_worker;
}

void GameAdvisor::StartWorkingOut() {
  if (m_tableSource) {
    if (!m_table) m_tableSource->StartWorkingOut();
    return;
  }
  // m_worker is never cleared, so a second call does not start a second build.
  if (m_worker || m_table || m_style != AdviceStyle::Estimate) return;
  RuleSet rules;
  SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
  m_worker = QThread::create([this, rules] {
    auto table = std::make_shared<ClassicAdviceTable>(
        ClassicScoringModel(rules, PentaroRules::ThisGame), &m_cancel);
    if (table->Complete()) m_built = std::move(table);
  });
  // Runs on the advisor's thread after the worker has ended, so m_built is no longer being
  // written. A table supplied meanwhile through UseExactTable is kept.
  connect(m_worker, &QThread::finished, this, [this] {
    if (!m_built || m_table) return;
    m_table = std::move(m_built);
    Q_EMIT ExactTableWorkedOut();
  });
  m_worker->start(QThread::LowPriority);
}

void GameAdvisor::UseExactTable(std::shared_ptr<const ClassicAdviceTable> table) {
  m_table = std::move(table);
  // The plan was made from the previous table, so it is dropped. A variant of -1 matches no real
  // one and forces a fresh plan.
  m_exactPlan.reset();
  m_planVariant = -1;
}

void GameAdvisor::ShareTableOf(GameAdvisor& source) {
  m_tableSource = &source;
  if (source.m_table) UseExactTable(source.m_table);
  connect(&source, &GameAdvisor::ExactTableWorkedOut, this, [this, &source] {
    if (m_table) return;
    UseExactTable(source.m_table);
    Q_EMIT ExactTableWorkedOut();
  });
  // Avoids a dangling pointer; after this, StartWorkingOut builds a table here if none has
  // arrived.
  connect(&source, &QObject::destroyed, this, [this] { m_tableSource = nullptr; });
}

bool GameAdvisor::UsesExactTable(const Game& game) const {
  return m_style == AdviceStyle::Estimate && m_exactUsed && IsClassicSingle(game);
}

bool GameAdvisor::CanAdvise(const Game& game) const { return !UsesExactTable(game) || m_table; }

std::optional<GameAdvice> GameAdvisor::Advise(const Game& game) {
  if (GameOver(game) || game.state().RollInProgress || !game.rules().DiceCount) return std::nullopt;
  if (UsesExactTable(game)) return m_table ? AdviseExactly(game) : std::nullopt;
  return AdviseByEstimate(game);
}

// Dice and rolls left are not compared, as the plan takes them anew with each question.
bool GameAdvisor::SamePosition(const Game& game) const {
  return m_planVariant == game.CurrentVariant() && m_planSheet == game.sheet().StoredResult &&
         m_planBonusOpen == game.pentaroFacts().PentaroBonusOpen;
}

void GameAdvisor::RememberPosition(const Game& game) {
  m_planVariant = game.CurrentVariant();
  m_planSheet = game.sheet().StoredResult;
  m_planBonusOpen = game.pentaroFacts().PentaroBonusOpen;
}

std::optional<GameAdvice> GameAdvisor::AdviseExactly(const Game& game) {
  const ClassicScoringModel& model = m_table->Model();
  const ClassicPosition at = model.PositionOf(game.sheet());
  if (!SamePosition(game) || !m_exactPlan) {
    m_exactPlan = std::make_unique<ClassicTurnPlan>(*m_table, at);
    // Both plans share one remembered position. An old estimate plan left here would later pass
    // SamePosition for a sheet it was not made for.
    m_estimatePlan.reset();
    RememberPosition(game);
  }
  GameAdvice advice;
  advice.Exact = true;
  if (!game.state().RolledThisTurn) {
    advice.ExpectedFinal = game.scoring().GameTotal + m_table->Expected(at);
    return advice;
  }
  const int roll = model.Hands().IndexOfDice(DiceOf(game));
  if (roll < model.Hands().FirstRoll()) return std::nullopt;
  FillFromTurn(game, m_exactPlan->Advise(roll, game.state().RollsLeft), advice);
  return advice;
}

std::optional<GameAdvice> GameAdvisor::AdviseByEstimate(const Game& game) {
  std::unique_ptr<HeuristicAdvisor>& estimator = m_estimators[game.CurrentVariant()];
  // Made once for each variant, with the rules in force at the first question.
  if (!estimator) estimator = std::make_unique<HeuristicAdvisor>(game.rules(), m_style);
  if (!SamePosition(game) || !m_estimatePlan) {
    const bool lastTurn = game.state().BoxesFilled >= game.rules().LastTurn;
    m_estimatePlan = std::make_unique<HeuristicTurnPlan>(*estimator, game.scoring(),
                                                         game.pentaroFacts(), lastTurn);
    m_exactPlan.reset();
    RememberPosition(game);
  }
  GameAdvice advice;
  if (!game.state().RolledThisTurn) {
    // Takes the rolls left because a six-dice turn can start with more than three.
    advice.ExpectedFinal =
        game.scoring().GameTotal + m_estimatePlan->TurnStartValue(game.state().RollsLeft);
    return advice;
  }
  FillFromTurn(game, m_estimatePlan->Advise(DiceOf(game), game.state().RollsLeft), advice);
  return advice;
}
