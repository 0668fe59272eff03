// The Hall of Fame HiScoreFrm: the all-time, daily and session rolls of one
// variant at a time, and the resets that empty them.
//
// Protocol: construct, Load() (disables the game window, shows the variant in
// play on "All Time"), then exec() or show(). The dialog closes only through
// its own buttons: OK, or Cancel of "Reset All", which both enable the game
// window again. A confirmed reset empties the rolls, reopens the dialog
// through Load() and saves the file.
#pragma once

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

#include "shared/feedback.h"
#include "honour/honour_store.h"
#include "scoring/rules.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

class HallOfFameDialog : public QDialog {
  Q_OBJECT
public:
  HallOfFameDialog(QWidget* gameWindow, HonourRollStore& store, GameVariant currentVariant,
                   const QString& workDir, Feedback& feedback);
  ~HallOfFameDialog() override;

  // The dialog's load, run again by a confirmed reset.
  void Load();
  GameVariant ShownVariant() const { return m_shownVariant; }

public Q_SLOTS:
  // Escape would close the dialog behind the player's back; only its buttons may.
  void reject() override {}

private:
  struct RollControls {
    QFrame* frmHonourRoll = nullptr;
    QLabel* lblHonourRoll = nullptr;
    QFrame* frmScoreDtls = nullptr;
    QLabel* lblPos = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblDate = nullptr;
  };

  void BuildVariantButtons();
  void BuildTabs();
  void BuildRollFrame(int period, int top);
  void BuildCommandButtons();
  void FitFonts();

  void FillHonourRollLabels();
  void ClearHonourRollLabels();
  void ClearHonourRoll(HonourPeriod period);
  void ShowRollFrame(int tabIndex);
  void CloseDialog();

  void OnVariantClicked(int index);
  void OnResetThisRoll();
  void OnResetAll();

  HonourRollStore& m_store;
  GameVariant m_currentVariant;
  GameVariant m_shownVariant;
  QString m_workDir;
  Feedback& m_feedback;
  QPointer<QWidget> m_gameWindow;

  std::array<QPushButton*, VariantCount> m_optVariant{};
  QButtonGroup* m_variantGroup = nullptr;
  QTabWidget* m_tabHonourRoll = nullptr;
  std::array<RollControls, HonourPeriodCount> m_rolls{};
  QPushButton* m_cmdOK = nullptr;
  QPushButton* m_cmdResetThisScore = nullptr;
  QPushButton* m_cmdRestAllScores = nullptr;
  bool m_nameColumnElides = false;
};

// Opens the Hall of Fame over the game window and returns when it closes.
// onOpened runs once the dialog shows, for a sound that follows the opening.
void ShowHallOfFame(QWidget* gameWindow, HonourRollStore& store, GameVariant currentVariant,
                    const QString& workDir, Feedback& feedback,
                    const std::function<void()>& onOpened = {});
