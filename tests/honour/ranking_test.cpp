// The ranking of a finished game: which rolls take it, where, what the player
// sees and hears, and what reaches the file.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "honour/ranking.h"
#include "recording_feedback.h"

namespace {
const QString Today = QStringLiteral("21/12/2026");
// Fill names its entries "old0", "old1" and so on, so this name can only belong to the game under
// test. RankOfNewGame finds the game by it.
const QString NewName = QStringLiteral("Newbie");
// Ranks count from 0, so -1 cannot be mistaken for a place.
constexpr int NotPlaced = -1;

// n entries with scores best, best - step, ...
void Fill(HonourRollStore& store, GameVariant variant, HonourPeriod period, int n, int best,
          int step = 10) {
  // Append does not sort the way Insert does, so the falling scores made here are what put the
  // roll in order. With 10 entries from 290 the last one scores 290 - 10 x 9 = 200, and that is
  // the score a new game must at least equal to get on.
  for (int i = 0; i < n; ++i)
    store.Roll(variant, period)
        .Append(HonourEntry::Made(QStringLiteral("old%1").arg(i), static_cast<qint16>(best - step * i), Today));
}

// The rank the new game holds on a roll, or NotPlaced.
int RankOfNewGame(const HonourRoll& roll) {
  // The result is zero-based: 0 here is "# 1" in the greeting. Filled is tested first so that an
  // empty place is never compared by name.
  for (int r = 0; r < HonourRanks; ++r)
    if (roll.At(r).Filled && roll.At(r).Name == NewName) return r;
  return NotPlaced;
}

// One starting state and one finished game, with all that must follow from them. The rolls are
// judged one by one, so a game can miss one roll and still hold a place on another.
struct RankingCase {
  const char* label;
  std::function<void(HonourRollStore&)> setUp;
  qint16 score;
  bool fudge;
  // Three outcomes are kept apart: nullopt means that no roll took the score, an empty string
  // means that the game was ranked but there is nothing to say, and other text is the greeting
  // itself.
  std::optional<QString> greeting;
  QStringList sounds;
  int allTimeRank, dailyRank, sessionRank;
};

// GoogleTest finds this overload by argument lookup and prints the label for a failed case instead
// of the raw bytes of the struct.
void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.label; }

class Ranking : public ::testing::TestWithParam<RankingCase> {
protected:
  // GoogleTest builds a new fixture for each case, so the folder starts without a score file, and
  // a file found there later was written by that case's own save.
  QTemporaryDir m_dir;
  RecordingFeedback m_feedback;
};

// Must stay different from ClassicSingle, whose all-time roll the parameterised test fills as a
// control that has to come through unchanged.
const GameVariant Played = GameVariant::ClassicTriple;
}  // namespace

// Each outcome places the game on the rolls it reaches, at its place, with the
// matching sound and greeting; the other variants never change, and the file
// holds the rolls whenever a roll took the score.
TEST_P(Ranking, PlacesTheGameAndTellsThePlayer) {
  const RankingCase& c = GetParam();
  HonourRollStore store;
  // A full roll of another variant, filled before the copy below is taken, so that a score put on
  // the wrong variant's roll shows up in the comparison.
  Fill(store, GameVariant::ClassicSingle, HonourPeriod::AllTime, 10, 990);
  c.setUp(store);
  // Has to be copied after setUp and before the game is recorded, because the checks for unchanged
  // rolls compare against it.
  const HonourRollStore before = store;

  const std::optional<QString> greeting =
      RecordFinishedGame(store, Played, c.fudge, NewName, c.score, Today, m_dir.path(), m_feedback);

  EXPECT_EQ(greeting, c.greeting);
  EXPECT_EQ(m_feedback.soundNames(), c.sounds);
  EXPECT_EQ(RankOfNewGame(store.Roll(Played, HonourPeriod::AllTime)), c.allTimeRank);
  EXPECT_EQ(RankOfNewGame(store.Roll(Played, HonourPeriod::Daily)), c.dailyRank);
  EXPECT_EQ(RankOfNewGame(store.Roll(Played, HonourPeriod::Session)), c.sessionRank);
  EXPECT_EQ(store.Roll(GameVariant::ClassicSingle, HonourPeriod::AllTime),
            before.Roll(GameVariant::ClassicSingle, HonourPeriod::AllTime));
  for (HonourPeriod p : {HonourPeriod::AllTime, HonourPeriod::Daily, HonourPeriod::Session}) {
    const HonourRoll& roll = store.Roll(Played, p);
    // Starts at 1 so that each place is compared with the one above it; a roll with no entry or a
    // single one needs no comparison. Equal scores are allowed, since a tie stands next to the
    // older entry.
    for (int r = 1; r < roll.FilledCount(); ++r) EXPECT_GE(roll.ScoreAt(r - 1), roll.ScoreAt(r));
  }

  QFile file(m_dir.path() + QStringLiteral("/pentaroscores.dat"));
  // An empty greeting still counts as placed. A game that reaches only the session roll therefore
  // writes the file too, although the file does not hold session rolls.
  const bool placed = greeting.has_value();
  // An assertion rather than an expectation, because the branches below rely on the file being
  // there exactly when the game was placed.
  ASSERT_EQ(file.exists(), placed);
  if (placed) {
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), WriteHonourRolls(store));
  } else {
    EXPECT_TRUE(store.SameRolls(before));
  }
}

// The first roll reached, in the order all-time, daily, session, decides the greeting and sound.
// On an empty store 180 comes first on all three rolls, yet only the all-time outcome is
// announced. A tie goes to the newer game: 200 against a tenth place of 200 takes index 9, shown
// as "# 10".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Ranking,
    ::testing::Values(
        RankingCase{"FirstGameOnAnEmptyStore", [](HonourRollStore&) {}, 180, false,
                    QStringLiteral("Congratulations, a new high score - you made # 1 on the All Time Honour Roll!!!"),
                    {QStringLiteral("Best All Time High")}, 0, 0, 0},
        RankingCase{"EqualToTheAllTimeTenthTakesTenthPlace",
                    [](HonourRollStore& s) { Fill(s, Played, HonourPeriod::AllTime, 10, 290); },
                    200, false,
                    QStringLiteral("Congratulations, a new high score - you made # 10 on the All Time Honour Roll!!!"),
                    {QStringLiteral("Made All Time High Roll")}, 9, 0, 0},
        RankingCase{"DailyFirstPlace",
                    [](HonourRollStore& s) {
                      // All-time runs from 900 down to 810 and refuses 300. On the daily roll 300
                      // equals the best score and goes ahead of it, which makes it first for the
                      // day.
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      Fill(s, Played, HonourPeriod::Daily, 3, 300);
                    },
                    300, false,
                    QStringLiteral("Well done, you made the Daily Honour Roll - First place for the day!"),
                    {QStringLiteral("Best Score of The Day")}, NotPlaced, 0, 0},
        RankingCase{"DailyLowerPlace",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      // The daily roll is 300, 290, 280, so 295 lands at index 1. The session roll
                      // is 400, 390, so there it comes third, at index 2.
                      Fill(s, Played, HonourPeriod::Daily, 3, 300);
                      Fill(s, Played, HonourPeriod::Session, 2, 400);
                    },
                    295, false, QStringLiteral("Well done, you made the Daily Honour Roll"), {}, NotPlaced, 1, 2},
        RankingCase{"EqualToTheDailyTenthTakesTenthPlace",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      // The daily roll ends at 500 - 90 = 410, which the new game equals. It is
                      // also first on the empty session roll, but the daily greeting takes
                      // precedence.
                      Fill(s, Played, HonourPeriod::Daily, 10, 500);
                    },
                    410, false, QStringLiteral("Well done, you made the Daily Honour Roll"), {}, NotPlaced, 9, 0},
        RankingCase{"EqualToTheSessionTenthTakesTenthPlace",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      Fill(s, Played, HonourPeriod::Daily, 10, 500);
                      // The session roll ends at 210, the score played, while the daily roll ends
                      // at 410 and refuses it.
                      Fill(s, Played, HonourPeriod::Session, 10, 300);
                    },
                    210, false, QString(), {}, NotPlaced, NotPlaced, 9},
        RankingCase{"SessionFirstPlace",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      Fill(s, Played, HonourPeriod::Daily, 10, 500);
                      Fill(s, Played, HonourPeriod::Session, 1, 100);
                    },
                    150, false, QStringLiteral("Best score this session"), {}, NotPlaced, NotPlaced, 0},
        RankingCase{"SessionLowerPlaceClearsTheGreeting",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      Fill(s, Played, HonourPeriod::Daily, 10, 500);
                      // The step of 100 gives 200 and 100, leaving a gap for 150 at index 1. The
                      // default step would give 200 and 190 and put the game at index 2.
                      Fill(s, Played, HonourPeriod::Session, 2, 200, 100);
                    },
                    150, false, QString(), {}, NotPlaced, NotPlaced, 1},
        RankingCase{"NoRollReached",
                    [](HonourRollStore& s) {
                      Fill(s, Played, HonourPeriod::AllTime, 10, 900);
                      Fill(s, Played, HonourPeriod::Daily, 10, 500);
                      // The lowest places are 810, 410 and 210, all above the 100 played, so
                      // nothing is ranked and no file is written.
                      Fill(s, Played, HonourPeriod::Session, 10, 300);
                    },
                    100, false, std::nullopt, {}, NotPlaced, NotPlaced, NotPlaced},
        RankingCase{"AllTimeResetWhileTheDailyRollHoldsBetterScores",
                    [](HonourRollStore& s) {
                      // The daily roll ends at 210 and refuses 200, yet the empty all-time roll
                      // takes it as first. This shows that missing the daily roll does not keep a
                      // game off the all-time one.
                      Fill(s, Played, HonourPeriod::Daily, 10, 300);
                      Fill(s, Played, HonourPeriod::Session, 1, 250);
                    },
                    200, false,
                    QStringLiteral("Congratulations, a new high score - you made # 1 on the All Time Honour Roll!!!"),
                    {QStringLiteral("Best All Time High")}, 0, NotPlaced, 1},
        RankingCase{"FudgeIsNeverRanked", [](HonourRollStore&) {}, 9999, true, std::nullopt, {},
                    NotPlaced, NotPlaced, NotPlaced}),
    [](const auto& info) { return std::string(info.param.label); });

// A new score high on a full roll pushes the old ninth down to tenth and the old tenth off.
TEST(RankingFullRoll, DropsOnlyTheOldTenth) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  Fill(store, Played, HonourPeriod::AllTime, 10, 290);  // old0 290 .. old9 200
  RecordFinishedGame(store, Played, false, NewName, 255, Today, dir.path(), feedback);
  const HonourRoll& roll = store.Roll(Played, HonourPeriod::AllTime);
  // 255 falls between old3 with 260 and old4 with 250, so it takes index 4. Entries old4 to old8
  // each move down one place, and old9 with 200 drops off.
  EXPECT_EQ(RankOfNewGame(roll), 4);
  EXPECT_EQ(roll.FilledCount(), HonourRanks);
  EXPECT_EQ(roll.At(3).Name, QStringLiteral("old3"));
  EXPECT_EQ(roll.At(5).Name, QStringLiteral("old4"));
  EXPECT_EQ(roll.At(9).Name, QStringLiteral("old8"));
  EXPECT_EQ(roll.At(9).Score, 210);
  for (int r = 0; r < HonourRanks; ++r) EXPECT_NE(roll.At(r).Name, QStringLiteral("old9"));
}

// A fudged game says why it is not ranked, in one OK message under the game's title.
TEST(RankingFudge, ShowsTheRefusal) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  RecordFinishedGame(store, Played, true, NewName, 500, Today, dir.path(), feedback);
  EXPECT_EQ(feedback.messages,
            QStringList{QStringLiteral("End of game\r\n\r\nNo score recorded as Fudge was used")});
  EXPECT_EQ(feedback.messageTitles, QStringList{QStringLiteral("Tarvo Pentaro")});
}

// A ranked game is kept with today's date and a name the file can hold, and it
// is what the next load reads back.
TEST(RankingEntry, IsDatedTodayAndSurvivesAReload) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  RecordFinishedGame(store, Played, false, QStringLiteral("A~B"), 321, Today, dir.path(), feedback);
  const HonourEntry& entry = store.Roll(Played, HonourPeriod::AllTime).At(0);
  // "~" separates the fields of a line in the file, so the name is changed when the entry is made.
  // The roll in memory then already equals what a reload gives.
  EXPECT_EQ(entry, HonourEntry::Made(QStringLiteral("A-B"), 321, Today));

  HonourRollStore reloaded;
  // Loading into a new store means the entries can only come from the file. Passing the same date
  // matters, because loading drops daily entries of other days. The session roll is not compared,
  // as the file leaves it out.
  LoadHonourRolls(reloaded, dir.path(), Today, feedback);
  EXPECT_EQ(reloaded.Roll(Played, HonourPeriod::AllTime), store.Roll(Played, HonourPeriod::AllTime));
  EXPECT_EQ(reloaded.Roll(Played, HonourPeriod::Daily), store.Roll(Played, HonourPeriod::Daily));
  EXPECT_TRUE(feedback.messages.isEmpty());
}

// A player without a name is still ranked, and the variant's rolls still reach the file.
TEST(RankingEntry, NamelessPlayerKeepsTheVariantInTheFile) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  RecordFinishedGame(store, Played, false, QString(), 120, Today, dir.path(), feedback);
  HonourRollStore reloaded;
  LoadHonourRolls(reloaded, dir.path(), Today, feedback);
  // The writer leaves out a variant whose all-time roll is empty, along with its daily roll. An
  // entry without a name must therefore count as filled, or both rolls would be lost on saving.
  EXPECT_TRUE(reloaded.Roll(Played, HonourPeriod::AllTime).At(0).Filled);
  EXPECT_EQ(reloaded.Roll(Played, HonourPeriod::AllTime).At(0).Score, 120);
  EXPECT_EQ(reloaded.Roll(Played, HonourPeriod::Daily).FilledCount(), 1);
}

// When the save fails the ranking still stands in memory and the player hears
// and reads the outcome, with one message about the file.
TEST(RankingEntry, FailedSaveKeepsTheRanking) {
  QTemporaryDir dir;
  // A plain file stands where the path needs a folder, so the save fails even for root, whom
  // folder permissions would not stop.
  QFile plain(dir.path() + QStringLiteral("/plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  RecordingFeedback feedback;
  HonourRollStore store;
  const auto greeting = RecordFinishedGame(store, Played, false, NewName, 77, Today,
                                           dir.path() + QStringLiteral("/plain/sub"), feedback);
  EXPECT_TRUE(greeting.has_value());
  EXPECT_EQ(feedback.soundNames(), QStringList{QStringLiteral("Best All Time High")});
  EXPECT_EQ(feedback.messages.size(), 1);
  EXPECT_EQ(RankOfNewGame(store.Roll(Played, HonourPeriod::AllTime)), 0);
  // This mark makes the next load write the kept rolls out instead of reading older ones over
  // them.
  EXPECT_TRUE(store.HasUnsavedChanges());
}

// A variant outside the four (a damaged settings file) is ranked nowhere and changes nothing.
TEST(RankingEntry, UnknownVariantIsNotRanked) {
  QTemporaryDir dir;
  RecordingFeedback feedback;
  HonourRollStore store;
  // Valid variants are 0 to 3. In the slot layout of variant + 4 x period + 12 x rank, an all-time
  // first place for variant 7 would be slot 7, which is also 3 + 4 x 1, the daily first place of
  // variant 3. The game has to be refused before any slot is worked out from it.
  EXPECT_FALSE(RecordFinishedGame(store, static_cast<GameVariant>(7), false, NewName, 100, Today,
                                  dir.path(), feedback));
  EXPECT_TRUE(store.SameRolls(HonourRollStore()));
  EXPECT_TRUE(feedback.sounds.empty());
}
