// The game window's Help menu: the tip of the day, the help and the about box,
// each window made when first asked for and kept for the run.
#pragma once

#include <QObject>

#include "play/dice_random.h"

class AboutDialog;
class Feedback;
class HelpWindow;
class QMenu;
class QWidget;
class TipDialog;
class TipSwitches;

class HelpMenu : public QObject {
  Q_OBJECT
public:
  // Fills menu with "&Show Tips Screen Now", "&Help" and "&About Tarvo Pentaro".
  HelpMenu(QMenu* menu, Feedback& feedback, TipSwitches& switches, QWidget* window);

  // Without a sound: start-up calls it when the start-up tips are on.
  void ShowTipOfTheDay();
  void ShowAboutBox();
  // Sounds "Click on Menu" itself.
  void ShowHelpFile();

private:
  void OnStartupTipsTicked(bool on);

  Feedback& m_feedback;
  TipSwitches& m_switches;
  QWidget* m_window;
  ClockRandom m_random;  // tips at random; the dice keep their own generator
  TipDialog* m_tipDialog = nullptr;
  AboutDialog* m_aboutDialog = nullptr;
  HelpWindow* m_helpWindow = nullptr;
};
