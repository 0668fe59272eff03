// Several seats at one game: turns pass in seat order, each seat keeps its
// own sheet, the computer plays its own turns, undo stays with the person
// who scored, and only a person's unaided total goes to the honour rolls.
#include "play/seated_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "game_fixture.h"

namespace {

class RecordingSeatHooks : public SeatHooks {
public:
  void SeatsFinished(const std::vector<SeatResult>& ranked) override {
    ++finishes;
    results = ranked;
    if (feedback)
      endSoundsAtFinish = static_cast<int>(
          std::count(feedback->sounds.begin(), feedback->sounds.end(), SoundEvent::SndEndOfGame));
  }
  const RecordingFeedback* feedback = nullptr;
  int endSoundsAtFinish = 0;
  int finishes = 0;
  std::vector<SeatResult> results;
};

std::shared_ptr<const ClassicAdviceTable> SharedClassicTable() {
  static const auto table = [] {
    RuleSet rules;
    SetRules(rules, static_cast<int>(GameVariant::ClassicSingle));
    return std::make_shared<const ClassicAdviceTable>(
        ClassicScoringModel(rules, PentaroRules::ThisGame));
  }();
  return table;
}

int FirstEmptyBox(const Game& game) {
  for (int col = 0; col <= game.rules().LastColumn; ++col)
    for (int row = 0; row <= game.rules().LastRow; ++row)
      if (!game.sheet().Box(row, col)) return BoxIndex(row, col);
  return -1;
}

int FilledBoxes(const ScoreSheet& sheet) {
  int filled = 0;
  for (const Cell& box : sheet.StoredResult) filled += box ? 1 : 0;
  return filled;
}

class Seating : public ::testing::Test {
protected:
  Seating() : random(4242), seated(game, hooks, seatHooks, feedback), game(feedback, seated, random) {
    seatHooks.feedback = &feedback;
  }

  void Start(GameVariant variant, const SeatList& seats) {
    seated.computer().UseExactTable(SharedClassicTable());
    seated.SetSeats(seats);
    game.SetCurrentVariant(static_cast<int>(variant));
    game.mutableState().AnimationOn = false;
    game.PlayerName = QStringLiteral("Tester");
    game.SetUpSheet();
    game.SetRules();
    feedback.clear();
  }
  // The scripted person: one roll, the first empty box.
  void PersonTurn() {
    seated.RollDice();
    seated.ClickBox(FirstEmptyBox(game));
  }
  // Plays computer steps until the turn passes; returns the steps taken.
  int ComputerTurn() {
    const int seat = seated.SeatToPlay();
    int steps = 0;
    while (seated.SeatToPlay() == seat && !seated.GameOver() && steps < 100) {
      EXPECT_NE(seated.PlayComputerStep(), ComputerMove::Thinking);
      ++steps;
    }
    return steps;
  }
  int MistakeCount() const {
    return static_cast<int>(std::count(feedback.sounds.begin(), feedback.sounds.end(),
                                       SoundEvent::SndMistake));
  }

  RecordingFeedback feedback;
  RecordingHooks hooks;
  RecordingSeatHooks seatHooks;
  SeededRandom random;
  SeatedGame seated;
  Game game;
};

const SeatList ThreeSeats{Seat{}, Seat{SeatKind::Easy, QStringLiteral("Easy")},
                          Seat{SeatKind::Perfect, QStringLiteral("Perfect")}};

class ThreeSeatGame : public Seating, public ::testing::WithParamInterface<GameVariant> {};

// A person and two computers play to the end: turns go round in seat order,
// each sheet fills box by box untouched by the others, and the ranking at the
// end has every seat's total with only the person's offered to the honour rolls.
TEST_P(ThreeSeatGame, PlaysToTheEndInSeatOrder) {
  const GameVariant variant = GetParam();
  Start(variant, ThreeSeats);
  const int boxes = BoxesToFill(variant);
  std::vector<int> order;
  std::vector<ScoreSheet> lastSheet(3);
  std::vector<int> lastTotal(3, 0);
  while (!seated.GameOver() && order.size() < 3u * boxes + 3) {
    const int seat = seated.SeatToPlay();
    order.push_back(seat);
    // The seat's sheet is as it left it: one more box each turn, none changed.
    const ScoreSheet& sheet = game.sheet();
    ASSERT_EQ(FilledBoxes(sheet), static_cast<int>(order.size() - 1) / 3) << "seat " << seat;
    for (int box = 0; box <= LastBox; ++box) {
      if (lastSheet[seat].StoredResult[box]) {
        ASSERT_EQ(sheet.StoredResult[box], lastSheet[seat].StoredResult[box]);
      }
    }
    ASSERT_EQ(game.scoring().GameTotal, lastTotal[seat]);
    lastSheet[seat] = sheet;
    if (seated.ComputerToPlay()) {
      ASSERT_EQ(seat == 0, false);
      ComputerTurn();
    } else {
      ASSERT_EQ(seat, 0);
      PersonTurn();
    }
    lastTotal[seat] = seated.SeatTotal(seat);
  }
  ASSERT_TRUE(seated.GameOver());
  ASSERT_EQ(order.size(), 3u * boxes);
  for (std::size_t turn = 0; turn < order.size(); ++turn) ASSERT_EQ(order[turn], int(turn % 3));
  for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(seated.SeatBoxesFilled(seat), boxes);
  EXPECT_EQ(FilledBoxes(game.sheet()), boxes);
  EXPECT_FALSE(game.window().RollEnabled);

  ASSERT_EQ(seatHooks.finishes, 1);
  EXPECT_EQ(hooks.finishedGames, 0) << "no seat's sheet goes to the honour rolls alone";
  // The game ends once, when the last sheet fills; the sheets before were no end.
  EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), SoundEvent::SndEndOfGame), 1);
  EXPECT_EQ(seatHooks.endSoundsAtFinish, 1) << "the end sounds before the ranking";
  ASSERT_EQ(seatHooks.results.size(), 3u);
  for (std::size_t i = 0; i < seatHooks.results.size(); ++i) {
    const SeatResult& r = seatHooks.results[i];
    EXPECT_EQ(r.Total, lastTotal[r.Seat]);
    EXPECT_EQ(r.Name, r.Seat == 0 ? QStringLiteral("Tester") : ThreeSeats[r.Seat].Name);
    EXPECT_EQ(GoesToHonourRolls(r), r.Seat == 0);
    if (i > 0) {
      EXPECT_GE(seatHooks.results[i - 1].Total, r.Total);
    }
  }
  // The computers play to win: both beat one roll into the first empty box.
  for (int seat : {1, 2}) EXPECT_GT(lastTotal[seat], lastTotal[0]) << "seat " << seat;
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, ThreeSeatGame,
                         ::testing::Values(GameVariant::ClassicSingle, GameVariant::ClassicTriple,
                                           GameVariant::SixDiceSingle, GameVariant::SixDiceTriple),
                         [](const auto& info) {
                           return VariantCaption(info.param).remove(QLatin1Char(' ')).toStdString();
                         });

// One seat is the solitaire game: through the seats it plays, sounds and ends
// exactly as the game alone does with the same dice.
TEST(SoloSeat, IsTheSolitaireGame) {
  struct Alone {
    RecordingFeedback feedback;
    RecordingHooks hooks;
    SeededRandom random{99};
    Game game{feedback, hooks, random};
  } alone;
  struct ThroughSeats {
    RecordingFeedback feedback;
    RecordingHooks hooks;
    RecordingSeatHooks seatHooks;
    SeededRandom random{99};
    SeatedGame seated{game, hooks, seatHooks, feedback};
    Game game{feedback, seated, random};
  } seats;
  Game& plain = alone.game;
  Game& wrapped = seats.game;
  SeatedGame& solo = seats.seated;
  RecordingSeatHooks& seatHooks = seats.seatHooks;
  struct { RecordingFeedback& feedback; RecordingHooks& hooks; } throughSeats{seats.feedback, seats.hooks};
  for (Game* g : {&plain, &wrapped}) {
    g->SetCurrentVariant(static_cast<int>(GameVariant::SixDiceSingle));
    g->mutableState().AnimationOn = false;
    g->PlayerName = QStringLiteral("Solo");
    g->SetUpSheet();
    g->SetRules();
  }
  // One undo takes a scoring back, so the sheet fills at the 21st scoring.
  for (int turn = 0; turn < 21; ++turn) {
    plain.RollDice();
    solo.RollDice();
    plain.ToggleHold(turn % 6);
    solo.ToggleHold(turn % 6);
    plain.RollDice();
    solo.RollDice();
    if (turn == 5) {
      plain.OopsClick();
      solo.OopsClick();
    }
    plain.ClickBox(FirstEmptyBox(plain));
    solo.ClickBox(FirstEmptyBox(wrapped));
    ASSERT_EQ(plain.sheet(), wrapped.sheet());
  }
  EXPECT_EQ(alone.feedback.soundNames(), throughSeats.feedback.soundNames());
  ASSERT_EQ(alone.hooks.finishedGames, 1);
  EXPECT_EQ(throughSeats.hooks.finishedGames, 1);
  EXPECT_EQ(throughSeats.hooks.finishedName, QStringLiteral("Solo"));
  EXPECT_EQ(throughSeats.hooks.finishedTotal, alone.hooks.finishedTotal);
  EXPECT_TRUE(solo.GameOver());
  EXPECT_EQ(seatHooks.finishes, 0);
}

// The undo belongs to the person who scored, and only until the next seat rolls.
TEST_F(Seating, UndoIsRefusedOnceTheNextSeatHasRolled) {
  Start(GameVariant::ClassicSingle,
        {Seat{}, Seat{SeatKind::Good, QStringLiteral("Good")}, Seat{SeatKind::Person, QStringLiteral("Ann")}});
  seated.RollDice();
  const int box = FirstEmptyBox(game);
  seated.ClickBox(box);
  ASSERT_EQ(seated.SeatToPlay(), 1);

  // Before the computer rolls, the person may take the scoring back.
  seated.OopsClick();
  EXPECT_EQ(seated.SeatToPlay(), 0);
  EXPECT_FALSE(game.sheet().StoredResult[box]);
  EXPECT_TRUE(game.state().RolledThisTurn) << "the person may score the same dice again";
  seated.ClickBox(box);
  ASSERT_EQ(seated.SeatToPlay(), 1);

  ASSERT_EQ(seated.PlayComputerStep(), ComputerMove::Rolled);
  const int mistakes = MistakeCount();
  seated.OopsClick();
  EXPECT_EQ(MistakeCount(), mistakes + 1);
  EXPECT_EQ(seated.SeatToPlay(), 1);
  EXPECT_EQ(seated.SeatBoxesFilled(0), 1);

  // A computer's scoring is never taken back.
  ComputerTurn();
  ASSERT_EQ(seated.SeatToPlay(), 2);
  seated.OopsClick();
  EXPECT_EQ(MistakeCount(), mistakes + 2);
  EXPECT_EQ(seated.SeatBoxesFilled(1), 1);

  // Ann's scoring is hers to take back until seat 0 rolls, then it stands.
  PersonTurn();
  ASSERT_EQ(seated.SeatToPlay(), 0);
  seated.RollDice();
  seated.OopsClick();
  EXPECT_EQ(MistakeCount(), mistakes + 3);
  EXPECT_EQ(seated.SeatBoxesFilled(2), 1);
}

// While the computer plays, the person's dice, boxes and Roll are refused.
TEST_F(Seating, ThePersonCannotPlayTheComputersTurn) {
  Start(GameVariant::ClassicSingle, {Seat{SeatKind::Easy, QStringLiteral("Easy")}, Seat{}});
  ASSERT_TRUE(seated.ComputerToPlay());
  seated.RollDice();
  EXPECT_FALSE(game.state().RolledThisTurn);
  ASSERT_EQ(seated.PlayComputerStep(), ComputerMove::Rolled);
  const DiceSet dice = game.dice();
  seated.ToggleHold(0);
  seated.ClickBox(0);
  seated.RollDice();
  EXPECT_EQ(MistakeCount(), 4);
  EXPECT_EQ(game.dice().Background, dice.Background);
  EXPECT_EQ(FilledBoxes(game.sheet()), 0);
  EXPECT_EQ(seated.SeatToPlay(), 0);
}

// Only a person's unaided total goes to the honour rolls: one who looked at
// the advice or used the fudge does not, and neither does the computer.
TEST_F(Seating, AidedPeopleAndComputersStayOffTheHonourRolls) {
  Start(GameVariant::ClassicSingle,
        {Seat{}, Seat{SeatKind::Person, QStringLiteral("Advised")},
         Seat{SeatKind::Person, QStringLiteral("Fudger")}, Seat{SeatKind::Easy, QStringLiteral("Easy")}});
  while (!seated.GameOver()) {
    const int seat = seated.SeatToPlay();
    if (seat == 1) game.mutableState().AdviceShown = true;
    if (seat == 2) game.mutableState().FudgeUsed = true;
    if (seated.ComputerToPlay())
      ComputerTurn();
    else
      PersonTurn();
  }
  ASSERT_EQ(seatHooks.results.size(), 4u);
  for (const SeatResult& r : seatHooks.results) {
    EXPECT_EQ(r.AdviceShown, r.Seat == 1);
    EXPECT_EQ(r.FudgeUsed, r.Seat == 2);
    EXPECT_EQ(GoesToHonourRolls(r), r.Seat == 0) << r.Name.toStdString();
  }
}

// A new game starts every seat afresh, the first seat to play.
TEST_F(Seating, ANewGameClearsEverySheet) {
  Start(GameVariant::ClassicTriple, ThreeSeats);
  PersonTurn();
  ComputerTurn();
  ASSERT_EQ(seated.SeatToPlay(), 2);
  game.InitialiseRoutine();
  EXPECT_EQ(seated.SeatToPlay(), 0);
  for (int seat = 0; seat < 3; ++seat) {
    EXPECT_EQ(seated.SeatBoxesFilled(seat), 0);
    EXPECT_EQ(seated.SeatTotal(seat), 0);
  }
  EXPECT_EQ(FilledBoxes(game.sheet()), 0);
}

// Dice that favour sixes, so Pentaros, jokers and their bonuses come often;
// each seat draws from a stream of its own, so a seat at a shared game rolls
// exactly what it would roll alone.
class SeatStreams : public DiceRandom {
public:
  SeatStreams(std::function<int()> seatToPlay, int seats) : m_seat(std::move(seatToPlay)) {
    for (int seat = 0; seat < seats; ++seat) m_engines.emplace_back(1000 + seat);
  }
  void Reseed() override {}
  double Next() override {
    std::mt19937& engine = m_engines.at(m_seat());
    return m_uniform(engine) < 0.55 ? 0.99 : m_uniform(engine);
  }

private:
  std::function<int()> m_seat;
  std::vector<std::mt19937> m_engines;
  std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

// What a seat found on the table at the start of each of its turns.
struct SeatLog {
  std::vector<ScoreSheet> Sheets;
  std::vector<int> RollsLeft;
  std::vector<bool> PentaroBonusOpen;
};

// One turn as a careful person plays it, asking the greedy advisor what to
// keep and where to score; table is the Game alone or the seats.
template <typename Table>
void PlayAdvisedTurn(Game& game, GameAdvisor& advisor, Table& table, SeatLog& log) {
  log.Sheets.push_back(game.sheet());
  log.RollsLeft.push_back(game.state().RollsLeft);
  log.PentaroBonusOpen.push_back(game.pentaroFacts().PentaroBonusOpen);
  table.RollDice();
  for (int rolls = 0; rolls < 100; ++rolls) {
    const std::optional<GameAdvice> advice = advisor.Advise(game);
    // Now and then a turn scored at once, leaving rolls to carry over.
    const bool scoreNow = !advice || advice->ScoreNow || game.state().RollsLeft == 0 ||
                          !game.window().RollEnabled || game.state().BoxesFilled % 4 == 1;
    if (scoreNow) {
      table.ClickBox(advice && advice->BestBox >= 0 ? advice->BestBox : FirstEmptyBox(game));
      return;
    }
    for (int die = 0; die <= game.LastDie(); ++die)
      if (game.dice().IsHeld(die) != advice->KeepDice[die]) table.ToggleHold(die);
    table.RollDice();
  }
}

void StartVariant(Game& game, GameVariant variant) {
  game.SetCurrentVariant(static_cast<int>(variant));
  game.mutableState().AnimationOn = false;
  game.PlayerName = QStringLiteral("Tester");
  game.SetUpSheet();
  game.SetRules();
}

// What a seat's game came to.
struct SeatOutcome {
  SeatLog Log;
  ScoreSheet Sheet;
  int Total = 0;
};

// The seat's game played alone, with the seat's own stream of dice.
SeatOutcome PlayAlone(GameVariant variant, int seat, int seats) {
  RecordingFeedback feedback;
  RecordingHooks hooks;
  // Only the seat's own stream is drawn: skip to it by seat number.
  SeatStreams random([seat] { return seat; }, seats);
  Game game(feedback, hooks, random);
  StartVariant(game, variant);
  GameAdvisor advisor(AdviceStyle::Greedy);
  SeatOutcome outcome;
  for (int turn = 0; game.state().BoxesFilled <= game.rules().LastTurn && turn < 200; ++turn)
    PlayAdvisedTurn(game, advisor, game, outcome.Log);
  outcome.Sheet = game.sheet();
  outcome.Total = game.scoring().GameTotal;
  return outcome;
}

struct SharedTable {
  RecordingFeedback feedback;
  RecordingHooks hooks;
  RecordingSeatHooks seatHooks;
  SeatedGame* seatedAt = nullptr;
  SeatStreams random{[this] { return seatedAt->SeatToPlay(); }, 2};
  SeatedGame seated{game, hooks, seatHooks, feedback};
  Game game{feedback, seated, random};
};

class SeatPlaysAsAlone : public ::testing::TestWithParam<GameVariant> {};

// Two people share a game, each with dice of their own: every seat's sheet,
// its bonuses, its jokers, its multiplied columns and its carried-over rolls
// come out exactly as the same person playing the same dice alone. Nothing of
// one seat's Pentaro bonus or rolls in hand leaks to the next seat.
TEST_P(SeatPlaysAsAlone, EverySeatScoresAsItWouldAlone) {
  const GameVariant variant = GetParam();
  constexpr int Seats = 2;
  SharedTable table;
  table.seatedAt = &table.seated;
  table.seated.SetSeats({Seat{}, Seat{SeatKind::Person, QStringLiteral("Ann")}});
  StartVariant(table.game, variant);
  std::vector<std::unique_ptr<GameAdvisor>> advisors;
  std::vector<SeatLog> logs(Seats);
  for (int seat = 0; seat < Seats; ++seat) advisors.push_back(std::make_unique<GameAdvisor>(AdviceStyle::Greedy));
  for (int turn = 0; !table.seated.GameOver() && turn < 200; ++turn) {
    const int seat = table.seated.SeatToPlay();
    PlayAdvisedTurn(table.game, *advisors[seat], table.seated, logs[seat]);
  }
  ASSERT_TRUE(table.seated.GameOver());

  bool pentaroBonus = false;
  bool carriedOver = false;
  for (int seat = 0; seat < Seats; ++seat) {
    const SeatOutcome alone = PlayAlone(variant, seat, Seats);
    ASSERT_EQ(logs[seat].Sheets.size(), static_cast<std::size_t>(BoxesToFill(variant)));
    EXPECT_EQ(logs[seat].Sheets, alone.Log.Sheets) << "seat " << seat;
    EXPECT_EQ(logs[seat].RollsLeft, alone.Log.RollsLeft) << "seat " << seat;
    EXPECT_EQ(logs[seat].PentaroBonusOpen, alone.Log.PentaroBonusOpen) << "seat " << seat;
    EXPECT_EQ(table.seated.SeatTotal(seat), alone.Total) << "seat " << seat;
    for (const Cell& bonus : alone.Sheet.PntrBonus) pentaroBonus = pentaroBonus || (bonus && *bonus > 0);
    for (int rolls : alone.Log.RollsLeft) carriedOver = carriedOver || rolls > 3;
  }
  // The dice were kind enough to bring what this test is about.
  const bool sixDice = variant == GameVariant::SixDiceSingle || variant == GameVariant::SixDiceTriple;
  if (sixDice)
    EXPECT_TRUE(carriedOver) << "no rolls were carried over";
  else
    EXPECT_TRUE(pentaroBonus) << "no Pentaro bonus was earned";
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, SeatPlaysAsAlone,
                         ::testing::Values(GameVariant::ClassicSingle, GameVariant::ClassicTriple,
                                           GameVariant::SixDiceSingle, GameVariant::SixDiceTriple),
                         [](const auto& info) {
                           return VariantCaption(info.param).remove(QLatin1Char(' ')).toStdString();
                         });

TEST(RankSeats, EqualTotalsShareAPlaceInSeatOrder) {
  const std::vector<SeatResult> ranked = RankSeats(
      {{0, QStringLiteral("A"), SeatKind::Person, 200}, {1, QStringLiteral("B"), SeatKind::Easy, 250},
       {2, QStringLiteral("C"), SeatKind::Person, 200}, {3, QStringLiteral("D"), SeatKind::Good, 100}});
  const std::vector<std::pair<int, int>> seatAndPlace{{1, 1}, {0, 2}, {2, 2}, {3, 4}};
  ASSERT_EQ(ranked.size(), seatAndPlace.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    EXPECT_EQ(ranked[i].Seat, seatAndPlace[i].first);
    EXPECT_EQ(ranked[i].Place, seatAndPlace[i].second);
  }
}

}  // namespace
