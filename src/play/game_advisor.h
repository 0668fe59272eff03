// The advice for the game in progress, as the window shows it: exact for
// Classic Pentaro once its table is worked out, an estimate for the other
// variants. The advice only looks: it never changes the dice or the sheet.
//
// The exact table takes about a second to work out, so StartWorkingOut()
// builds it in a worker thread; ExactTableWorkedOut() is emitted on the
// advisor's own thread when it is done. Until then Advise() has nothing for
// Classic Pentaro.
#pragma once

#include <QObject>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "play/game.h"
#include "scoring/classic_advice_table.h"
#include "scoring/heuristic_advice.h"

class QThread;

struct GameAdvice {
  bool Exact = false;
  // A roll stands on the table; before the first roll of a turn only
  // ExpectedFinal is known.
  bool Rolled = false;
  // The final game total the best play can expect from here.
  double ExpectedFinal = 0;
  bool ScoreNow = true;                  // score now rather than roll again
  std::array<bool, DiceSlots> KeepDice{};  // the dice to keep for the next roll
  std::vector<int> KeepFaces;            // their faces, rising
  int BestBox = -1;                      // the box to score now, or -1
  // Expected final total if the roll is scored in each box now; NaN where it cannot be.
  std::array<double, SheetRows * SheetColumns> BoxExpectedFinal;

  GameAdvice() { BoxExpectedFinal.fill(NoAdvice); }
};

class GameAdvisor : public QObject {
  Q_OBJECT

public:
  explicit GameAdvisor(AdviceStyle style = AdviceStyle::Estimate, QObject* parent = nullptr);
  ~GameAdvisor() override;

  // Builds the exact table in a worker thread, once.
  void StartWorkingOut();
  // Uses a table built elsewhere (tests and benchmarks share one).
  void UseExactTable(std::shared_ptr<const ClassicAdviceTable> table);
  // Takes the table of another advisor, built once for both: working out
  // here asks the source, and its table arrives here when it is done. The
  // table takes about 16 MiB and a second to build, so the window builds one.
  void ShareTableOf(GameAdvisor& source);
  bool ExactTableReady() const { return m_table != nullptr; }
  std::shared_ptr<const ClassicAdviceTable> ExactTable() const { return m_table; }
  // Off: Classic Pentaro too is advised by the one-turn estimate, table or not.
  void SetExactTableUsed(bool used) { m_exactUsed = used; }
  // False only while Classic Pentaro waits for its table.
  bool CanAdvise(const Game& game) const;
  // Nothing while a roll is in progress, once the game is over, or while
  // the exact table is being worked out.
  std::optional<GameAdvice> Advise(const Game& game);

Q_SIGNALS:
  void ExactTableWorkedOut();

private:
  bool UsesExactTable(const Game& game) const;
  std::optional<GameAdvice> AdviseExactly(const Game& game);
  std::optional<GameAdvice> AdviseByEstimate(const Game& game);
  bool SamePosition(const Game& game) const;
  void RememberPosition(const Game& game);

  AdviceStyle m_style;
  bool m_exactUsed = true;
  std::shared_ptr<const ClassicAdviceTable> m_table;
  std::shared_ptr<ClassicAdviceTable> m_built;  // written by the worker only
  QThread* m_worker = nullptr;
  GameAdvisor* m_tableSource = nullptr;
  std::atomic<bool> m_cancel{false};
  std::map<int, std::unique_ptr<HeuristicAdvisor>> m_estimators;
  // The plan of the turn last asked about, and what it was made for.
  std::unique_ptr<ClassicTurnPlan> m_exactPlan;
  std::unique_ptr<HeuristicTurnPlan> m_estimatePlan;
  int m_planVariant = -1;
  std::array<Cell, SheetRows * SheetColumns> m_planSheet{};
  bool m_planBonusOpen = false;
};
