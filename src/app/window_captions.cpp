#include "app/window_captions.h"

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
      return QStringLiteral("Good luck, ") + window.GreetingName + QStringLiteral(" !");
    case GreetingLine::NameTyped:
      return QStringLiteral("Good luck ") + window.GreetingName + QStringLiteral(" !");
    case GreetingLine::Ranking: return window.RankingMessage;
    case GreetingLine::None: break;
  }
  return QString();
}

QString UpperBonusTooltip(const ScoringState& scoring, int column) {
  if (scoring.UpperBonusScored.at(column)) return QStringLiteral("Bonus Scored");
  return QString::number(scoring.UpperBonusNeeded.at(column)) +
         QStringLiteral(" more needed to score bonus!");
}

QString FudgeLabelCaption(const WindowState& window, bool fudgeOn) {
  switch (window.FudgeLabelCaption) {
    case FudgeCaption::Empty: return QString();
    case FudgeCaption::Revealed: return fudgeOn ? QStringLiteral("Fudge     On") : QStringLiteral("Fudge     Off");
    case FudgeCaption::Switched: return fudgeOn ? QStringLiteral("Fudge    On") : QStringLiteral("Fudge    Off");
  }
  return QString();
}
