// The end of a game: which honour rolls take the score, the place it took,
// the sound and greeting that tell the player, and the save.
//
// RecordFinishedGame runs, in order: the fudge refusal, the advised-game refusal, HonourReach,
// InsertIntoHonourRolls, AnnounceRanking (sound first), SaveHonourRolls.
#pragma once

#include <QString>
#include <QCoreApplication>
#include <QtGlobal>

#include <optional>

#include "shared/feedback.h"
#include "honour/honour_store.h"
#include "scoring/rules.h"

// How far up the rolls a score goes.
enum class HonourReach { None = 0, Session = 1, Daily = 2, AllTime = 3 };

// The highest roll whose tenth place the score equals or beats; an empty place counts 0.
HonourReach ReachOf(const HonourRollStore& store, GameVariant variant, qint16 score);

// Places the entry on the session roll, then the daily, then the all-time roll,
// as far as reach goes; returns the position (1..10) taken in the highest roll.
int InsertIntoHonourRolls(HonourRollStore& store, GameVariant variant, const HonourEntry& entry,
                          HonourReach reach);

// Plays the sound of the outcome and returns the greeting-line message (which
// may be empty: the line is then cleared).
QString AnnounceRanking(HonourReach reach, int position, Feedback& feedback);

// The greeting at the end of a game in which the advice was shown.
inline QString AdvisedGameMessage() {
  return QCoreApplication::translate("Ranking", "End of an advised game - the honour rolls keep only unaided scores");
}

inline QString FudgeRefusalMessage() {
  return QCoreApplication::translate("Ranking", "End of game\r\n\r\nNo score recorded as Fudge was used");
}

// Offers a finished game to the honour rolls of its variant and saves them.
// Returns the message for the greeting line, shown in size 12; none when the
// greeting keeps its text (the score reached no roll, or the fudge was used
// and FudgeRefusalMessage() was shown instead). An advised game ranks nowhere
// either and says so in the greeting.
std::optional<QString> RecordFinishedGame(HonourRollStore& store, GameVariant variant,
                                          bool fudgeUsed, const QString& name, qint16 score,
                                          const QString& today, const QString& workDir,
                                          Feedback& feedback, bool advised = false);

// The point size of the greeting line while it shows the ranking.
inline constexpr int RankingGreetingPointSize = 12;

// The honour rolls' own feedback while several people are offered in a row:
// messages pass on, and of the sounds only the one of the best place plays,
// once, when all are offered.
class BestHonourSoundOnly : public Feedback {
public:
  explicit BestHonourSoundOnly(Feedback& inner) : m_inner(inner) {}
  void PlaySoundEvent(SoundEvent event) override {
    if (Rank(event) > Rank(m_best)) m_best = event;
  }
  void ShowMessage(const QString& text, const QString& title) override { m_inner.ShowMessage(text, title); }
  Answer Ask(const QString& text, const QString& title, QuestionButtons buttons) override {
    return m_inner.Ask(text, title, buttons);
  }
  void PlayBest() {
    if (Rank(m_best) > 0) m_inner.PlaySoundEvent(m_best);
  }

private:
  static int Rank(SoundEvent event) {
    switch (event) {
      case SoundEvent::SndBestAllTimeHigh: return 3;
      case SoundEvent::SndMadeAllTimeHighRoll: return 2;
      case SoundEvent::SndBestScoreOfTheDay: return 1;
      default: return 0;
    }
  }
  Feedback& m_inner;
  SoundEvent m_best = SoundEvent::SndEndOfGame;
};
