/*
 * Each function here reads the state it is handed, changes nothing and returns a fresh string, so
 * the window may call them in any order and as often as it renders. The switches over enums have
 * no default branch; a state with nothing to show falls through to the empty string at the end.
 */
#include "app/window_captions.h"

#include <QCoreApplication>

QString ScoreValueCaption(const WindowState& window, int row) {
  switch (window.ScoreValueSheet.at(row)) {
    case CaptionSheet::Classic: return ClassicRowCaption(row);
    case CaptionSheet::SixDice: return SixDiceRowCaption(row);
    case CaptionSheet::None: break;
  }
  return QString();
}

QString PromptCaption(const WindowState& window, int row) {
  return CellText(window.PromptShown.at(row));
}

QString RollNumberCaption(const WindowState& window) { return QString::number(window.RollNumber); }

QString GreetingCaption(const WindowState& window) {
  switch (window.Greeting) {
    case GreetingLine::GoodLuck:
      // This text and the one for NameTyped differ by a comma, so they are two separate entries
      // for translators and must not be merged.
      return QCoreApplication::translate("GameWindow", "Good luck, %1 !").arg(window.GreetingName);
    case GreetingLine::NameTyped:
      return QCoreApplication::translate("GameWindow", "Good luck %1 !").arg(window.GreetingName);
    case GreetingLine::Ranking: return window.RankingMessage;
    case GreetingLine::None: break;
  }
  return QString();
}

QString UpperBonusTooltip(const ScoringState& scoring, int column) {
  if (scoring.UpperBonusScored.at(column)) return QCoreApplication::translate("GameWindow", "Bonus Scored");
  // A column with 12 in UpperBonusNeeded reads "12 more needed to score bonus!".
  return QCoreApplication::translate("GameWindow", "%1 more needed to score bonus!")
      .arg(scoring.UpperBonusNeeded.at(column));
}

QString FudgeLabelCaption(const WindowState& window, bool fudgeOn) {
  // The state picks the spacing and fudgeOn picks the word.
  switch (window.FudgeLabelCaption) {
    case FudgeCaption::Empty: return QString();
    // The two captions differ by one blank: a translation keeps that.
    case FudgeCaption::Revealed:
      return fudgeOn ? QCoreApplication::translate("GameWindow", "Fudge     On")
                     : QCoreApplication::translate("GameWindow", "Fudge     Off");
    case FudgeCaption::Switched:
      return fudgeOn ? QCoreApplication::translate("GameWindow", "Fudge    On")
                     : QCoreApplication::translate("GameWindow", "Fudge    Off");
  }
  return QString();
}
