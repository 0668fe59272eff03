// The tip window frmTip, "Tip of the Day": one tip at a time from the tip
// file. It does not block the game window, and there is only ever one.
#pragma once

#include <QDialog>

#include "app/tip_sequence.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TipDialog : public QDialog {
  Q_OBJECT
public:
  TipDialog(DiceRandom& random, TipSwitches& switches, QString tipFilePath, QWidget* parent = nullptr);

  // Opens the window with the next tip; when it is open already it is only
  // brought to the front, with no file read and no new tip picked.
  void ShowTipOfTheDay();

Q_SIGNALS:
  // The player ticked or unticked "&Show Tips at Startup".
  void showTipsAtStartupChanged(bool on);

private:
  void BuildControls();
  void OnNextTip();
  void DisplayCurrentTip();

  TipSwitches& m_switches;
  TipSequence m_tips;  // lasts for the run, across openings
  QString m_tipFilePath;
  QLabel* m_lblTipText = nullptr;
  QCheckBox* m_chkLoadTipsAtStartup = nullptr;
};
