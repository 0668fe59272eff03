// What the game window shows of the advice while Options > "Show Advice" is
// on: a gold outline on the dice the best play keeps and on the box it would
// score now, one line in words below the greeting, and the expected final
// score in the tooltip of every prompt. The advice never touches the dice or
// the sheet; a game in which it was shown on a roll is marked as advised.
//
// The switch is remembered in a small INI file of its own in the data
// folder, so the game's settings file keeps its fixed lines.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

#include "play/game.h"
#include "play/game_advisor.h"

class ClickLabel;
class DiceWidget;
class QLabel;
class QWidget;

// File name of the switch's own settings, in the data folder.
inline QString AdviceSettingsFileName() { return QStringLiteral("pentaro-advice.ini"); }

// The line in words, e.g. "Best: keep 3 3 3 and roll - expect 248.7".
QString AdviceLine(const GameAdvice& advice, const Game& game);
// The prompt tooltip of a row: the expected final score per column scored now.
QString PromptAdviceTooltip(const GameAdvice& advice, const Game& game, int row);
inline QString WorkingOutLine() { return QCoreApplication::translate("AdviceDisplay", "Working out the advice…"); }
// The advice line while the computer waits for its table.
inline QString ThinkingLine() { return QCoreApplication::translate("AdviceDisplay", "Thinking…"); }

class AdviceDisplay : public QObject {
  Q_OBJECT
public:
  struct Controls {
    std::array<DiceWidget*, DiceSlots> dice{};
    std::array<ClickLabel*, SheetRows * SheetColumns> boxes{};
    std::array<ClickLabel*, SheetRows> prompts{};
    QLabel* line = nullptr;
  };
  AdviceDisplay(Game& game, const Controls& controls, const QString& workDir, Feedback& feedback,
                QObject* parent = nullptr);

  bool IsOn() const { return m_on; }
  // Switches the advice on or off and remembers it.
  void SetOn(bool on);
  // Redraws the advice for the game as it stands.
  void Render();
  // The advisor, whose exact table the computer shares.
  GameAdvisor& advisor() { return m_advisor; }

Q_SIGNALS:
  // The exact table is ready: the window should render again.
  void AdviceReady();

private:
  void Hide();
  void ShowMarkers(const GameAdvice& advice);

  Game& m_game;
  Feedback& m_feedback;
  Controls m_controls;
  QString m_settingsPath;
  bool m_on = false;
  GameAdvisor m_advisor;
  std::array<QWidget*, DiceSlots> m_dieMarkers{};
  std::array<QWidget*, SheetRows * SheetColumns> m_boxMarkers{};
};
