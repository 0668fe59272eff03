/*
 * Takes a finished game through the honour rolls: it decides whether the game may rank, finds the
 * highest roll the score reaches, inserts the entry there and in the rolls below, then announces
 * the result and saves. The reach found first steers both the insertion and the announcement. The
 * rolls themselves live in the store passed in, which is changed in place.
 */
#include "honour/ranking.h"

#include <QCoreApplication>

HonourReach ReachOf(const HonourRollStore& store, GameVariant variant, qint16 score) {
  const int tenth = HonourRanks - 1;
  // Equality counts because Insert also places a tie above the older entry; the two comparisons
  // have to agree. With 180 in tenth place, a score of 180 gets in.
  if (score >= store.Roll(variant, HonourPeriod::AllTime).ScoreAt(tenth)) return HonourReach::AllTime;
  if (score >= store.Roll(variant, HonourPeriod::Daily).ScoreAt(tenth)) return HonourReach::Daily;
  if (score >= store.Roll(variant, HonourPeriod::Session).ScoreAt(tenth)) return HonourReach::Session;
  return HonourReach::None;
}

int InsertIntoHonourRolls(HonourRollStore& store, GameVariant variant, const HonourEntry& entry,
                          HonourReach reach) {
  // From the lowest roll up, so the position left is the one of the highest roll.
  constexpr HonourPeriod upwards[] = {HonourPeriod::Session, HonourPeriod::Daily,
                                      HonourPeriod::AllTime};
  int position = 0;
  // The numeric value of reach is the number of rolls to fill. Daily is 2, so the session and
  // daily rolls take the entry; ranks 0 and 3 there give position 4.
  for (int i = 0; i < static_cast<int>(reach); ++i)
    if (const std::optional<int> rank = store.Roll(variant, upwards[i]).Insert(entry))
      position = *rank + 1;
  return position;
}

QString AnnounceRanking(HonourReach reach, int position, Feedback& feedback) {
  const bool first = position == 1;
  switch (reach) {
    case HonourReach::AllTime:
      feedback.PlaySoundEvent(first ? SoundEvent::SndBestAllTimeHigh : SoundEvent::SndMadeAllTimeHighRoll);
      return QCoreApplication::translate("Ranking", "Congratulations, a new high score - you made # %1 on the All Time Honour Roll!!!")
          .arg(position);
    case HonourReach::Daily:
      // A lower place on the daily roll gets its message without a sound.
      if (first) feedback.PlaySoundEvent(SoundEvent::SndBestScoreOfTheDay);
      return first ? QCoreApplication::translate(
                         "Ranking", "Well done, you made the Daily Honour Roll - First place for the day!")
                   : QCoreApplication::translate("Ranking", "Well done, you made the Daily Honour Roll");
    case HonourReach::Session:
      return first ? QCoreApplication::translate("Ranking", "Best score this session") : QString();
    case HonourReach::None:
      break;
  }
  return QString();
}

std::optional<QString> RecordFinishedGame(HonourRollStore& store, GameVariant variant,
                                          bool fudgeUsed, const QString& name, qint16 score,
                                          const QString& today, const QString& workDir,
                                          Feedback& feedback, bool advised) {
  // Tested before the advice, so a game with both gets the fudge message.
  if (fudgeUsed) {
    feedback.ShowMessage(FudgeRefusalMessage());
    return std::nullopt;
  }
  if (advised) return AdvisedGameMessage();
  // A variant the store has no rolls for (a hand-edited settings file) ranks nowhere.
  if (static_cast<int>(variant) < 0 || static_cast<int>(variant) >= VariantCount) return std::nullopt;
  // The range test above has to come first: with four variants, a variant of 5 would index the
  // daily roll of variant 1.
  const HonourReach reach = ReachOf(store, variant, score);
  if (reach == HonourReach::None) return std::nullopt;
  // The shown name is the stored one, so the roll reads the same before and after a reload.
  const HonourEntry entry = HonourEntry::Made(SafeHonourName(name), score, today);
  const int position = InsertIntoHonourRolls(store, variant, entry, reach);
  const QString message = AnnounceRanking(reach, position, feedback);
  // The result is not needed here: a failed save shows its own message, and the entry stays in the
  // rolls, so the greeting still holds.
  SaveHonourRolls(store, workDir, feedback);
  return message;
}
