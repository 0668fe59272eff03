// The game window frmGameScrn: lays out the dice, the Roll button, the score
// sheet and the menus, forwards clicks to the Game and renders its state.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#include "shared/feedback.h"
#include "app/tip_sequence.h"
#include "app/option_captions.h"
#include "honour/honour_store.h"
#include "honour/statistics_store.h"
#include "play/game.h"
#include "play/seated_game.h"
#include "settings/colour_picking.h"
#include "settings/colour_scheme.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

class AdviceDisplay;
class ClickLabel;
class DiceWidget;
class HelpMenu;
class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class SoundSystem;
class StandingsStrip;
class QDockWidget;
class WelcomeWindow;

class GameWindow : public QMainWindow, private GameHooks, private SeatHooks, private ColourChooser {
  Q_OBJECT
public:
  GameWindow(Feedback& feedback, DiceRandom& random, SoundSystem& sounds, const QString& workDir,
             QWidget* parent = nullptr);
  ~GameWindow() override;

  Game& game() { return m_game; }
  // The seats at the game; one seat, the player, unless File > Players says otherwise.
  SeatedGame& seats() { return m_seated; }
  AdviceDisplay& advice() { return *m_advice; }
  // Redraws every control from the game's state.
  void Render();
  // The tip of the day, without a sound: start-up calls it when the start-up tips are on.
  void ShowTipOfTheDay();
  TipSwitches& tipSwitches() { return m_tipSwitches; }

  // The rest of the start-up, once the window is built: the welcome window,
  // the tip of the day when start-up tips are on, the greeting and the rules.
  // The window itself stays hidden until the player leaves the welcome window.
  // A welcome window the start-up opened already, loaded with the stored
  // name, is taken over as it stands instead of a new one.
  void Start(WelcomeWindow* openWelcome = nullptr);

  // Opens the welcome window for a name without blocking; when it is open
  // already it is only brought to the front.
  void OpenWelcomeWindow();
  // Where "To the Game" shows the window at start-up, in twips.
  void SetSavedPlace(int top, int left, bool maximised);

  // The option captions as the last setter of them words them.
  void ShowOptionCaptions(CaptionSource source);
  bool ShowTipsAtStartup() const { return m_tipSwitches.ShowTipsAtStartup(); }
  bool RandomTips() const { return m_tipSwitches.RandomTips(); }
  // Shows or hides the prompt column and keeps the setting.
  void SetPromptBarShown(bool shown);
  // The one check mark of each selection group, without a sound.
  void SelectVariantEntry(int index);
  void OnHuesChosen(int entry);
  void OnSpeedChosen(int entry);

  // Settings. Read (or the defaults loaded and written) when the window is
  // made; the window opens with ShowAtSavedPlace().
  Settings CurrentSettings() const;
  // The settings no other part of the game holds: the saved place and
  // state and StartMaximised (the rest live with the game, the menus, the
  // sound system, the tip switches and the colour model).
  Settings& settings() { return m_settings; }
  bool WriteSettingsFile();
  // Shows the window at the saved place, brought on screen, or maximised.
  void ShowAtSavedPlace();
  const ColourModel& colours() const { return m_colours; }
  // Right-click recolouring asks this chooser; the window's own QColorDialog
  // when none is given.
  void SetColourChooser(ColourChooser* chooser) { m_chooser = chooser ? chooser : this; }
  // Where File > Statistics looks for its module; the program's own places
  // unless set.
  void SetStatisticsModuleFolders(const QStringList& folders) { m_statisticsModuleFolders = folders; }
  const StatisticsStore& statistics() const { return m_statistics; }
  // Waits for the saves still on their way; the program's end does this
  // before the process goes.
  void FlushSaves();
  // Once the first frame is shown: what the end of the first game would
  // otherwise read (the newest statistics file).
  void AfterFirstFrame();

Q_SIGNALS:
  // The program ends now: an exit without delay, or the end of the delay.
  void ProgramEnding();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  // GameHooks
  void StartAnimationTimer(int intervalMs) override;
  void StopAnimationTimer() override;
  void LoadHonourRolls() override;
  void RecordFinishedGame(const QString& playerName, int gameTotal) override;
  void ResetBoxColours() override;
  // SeatHooks
  void SeatsFinished(const std::vector<SeatResult>& ranked) override;
  // ColourChooser
  std::optional<quint32> ChooseColour(quint32 current, const QString& title) override;

  void BuildControls();
  void BuildDice(QWidget* central);
  void BuildSheet(QWidget* central);
  void BuildLowerTotals(QWidget* central);
  void BuildButtons(QWidget* central);
  void BuildMenus();
  QMenu* BuildFileMenu(QMenu* file);
  void BuildOptionsMenu(QMenu* options);
  void BuildAnimationMenu(QMenu* menu);
  QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);
  void AdoptWelcomeWindow(WelcomeWindow* welcome);
  void StartUpSettings(const SettingsStore::StartUpResult& result);
  void ApplySettings(const Settings& settings, CaptionSource source);
  void LoadDefaultSettings();
  QList<QWidget*> PartWidgets(ColourPart part) const;
  void PaintColours();
  void ApplyColourScheme(const ColourScheme& scheme);
  void LoadDefaultColours();
  void WatchColourPresses();
  void PickColourFor(ColourPart part);
  void ApplyLayout();
  void RenderDice();
  void RenderRollButton();

  // The keyboard: Enter, the dice keys, Ctrl+Z, the arrows on the sheet, the
  // context key, the tab order; and what a screen reader hears.
  void BuildKeys();
  void RenderKeyboard();
  void RenderAccessibleNames();
  bool TakeSheetKey(QKeyEvent* event);
  void FocusBox(int box);
  void OnSheetCellFocus(int box, bool hasFocus);
  void OpenColourChooserForFocus();
  void ConnectUndoAndFudge();
  // Several seats (game_window_seats.cpp).
  void StartSeats();
  void AddPlayersCommand(QMenu* file);
  void BuildComputerSpeedMenu(QMenu* options);
  void OnPlayers();
  void OnComputerSpeedChosen(int entry);
  void SaveSeats();
  void RenderSeats();
  void ShowStandings(bool shown);
  void OnComputerStep();
  void RenderFudge();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A right or middle press on a part of the colour table; true when taken.
  bool TakeColourPress(QObject* watched, QEvent* event);
  void OnRoll();
  void OnDieClicked(int die);
  void OnBoxClicked(int box);
  void OnAnimationTick();
  void OnNewGameButton();
  void OnNewGameMenu();
  void OnChangePlayer();
  void OnPlayerNameChanged(const QString& name);
  void OnToTheGame();
  void OnSetDefaultIni();
  void OpenHallOfFame(const std::function<void()>& onOpened = {});
  void OnScoresButton();
  void OnHighScoresMenu();
  // Statistics (game_window_statistics.cpp).
  void RecordGameStatistics(const ScoreSheet& sheet, const QString& playerName, int gameTotal, bool advised,
                            bool fudged, bool againstOpponents);
  // A game of several seats: every person's sheet.
  void RecordSeatsStatistics(const std::vector<SeatResult>& ranked);
  void OnStatisticsMenu();
  void OnVariantChosen(int index);
  void OnToggleAnimation();
  void OnToggleSound();
  void OnToggleTips();
  void OnToggleTipOrder();
  void OnTogglePromptBar();
  bool OptionState(OptionCommand command) const;
  QAction* OptionAction(OptionCommand command) const;
  void ShowOptionCaption(OptionCommand command, CaptionSource source);
  // The Exit button and the close box end at once when sound is off; the
  // Exit menu item always lets the farewell sound play out.
  void OnExitButton();
  void OnExitMenu();
  void SaveSettings();
  void EndProgram();

  Feedback& m_feedback;
  SoundSystem& m_sounds;
  QString m_workDir;
  HonourRollStore m_honourRolls;  // the one store of the run; session rolls live here
  StatisticsStore m_statistics{m_workDir};  // every finished game
  QStringList m_statisticsModuleFolders;
  SeatedGame m_seated;  // made before the game, whose hooks it is
  Game m_game;
  QTimer m_computerTimer;  // one step of the computer's turn
  ComputerSpeed m_computerSpeed = ComputerSpeed::Normal;
  std::array<QAction*, ComputerSpeedCount> m_mnuComputerSpeed{};
  StandingsStrip* m_standings = nullptr;
  QDockWidget* m_standingsDock = nullptr;
  QTimer m_timer2;  // the roll animation
  QTimer m_timer1;  // the exit delay
  bool m_exiting = false;
  TipSwitchValues m_tipSwitches;
  HelpMenu* m_helpMenu = nullptr;
  QPointer<WelcomeWindow> m_welcome;
  SettingsStore m_settingsStore;
  Settings m_settings;
  QPoint m_normalPlace;  // the frame's place when last neither maximised nor minimised
  ColourModel m_colours;
  ColourChooser* m_chooser = this;
  QHash<const QObject*, ColourPart> m_colourPartOf;

  QFrame* m_frmForDice = nullptr;
  std::array<DiceWidget*, DiceSlots> m_dice{};
  QPushButton* m_cmdRollEm = nullptr;
  ClickLabel* m_lblProgScore = nullptr;
  ClickLabel* m_lblRollNumber = nullptr;
  ClickLabel* m_lblGreeting = nullptr;
  ClickLabel* m_lblFudge = nullptr;
  QLineEdit* m_txtFudge = nullptr;
  std::array<QPushButton*, 4> m_buttons{};  // cmdExit, cmdScores, cmdOops, cmdNewGame
  QPushButton* m_cmdOops = nullptr;

  QFrame* m_frmScoreDescription = nullptr;
  std::array<QFrame*, SheetColumns> m_frmScoreCol{};
  QFrame* m_frmPrompt = nullptr;
  QFrame* m_frmLowerTotals = nullptr;
  std::array<ClickLabel*, SheetRows> m_lblScoreValue{};
  std::array<ClickLabel*, SheetRows * SheetColumns> m_lblStoredResult{};
  std::array<ClickLabel*, SheetRows> m_lblPrompt{};
  std::array<ClickLabel*, SheetColumns> m_lblTtlUpperScore{}, m_lblTtlUpperBonus{},
      m_lblTtlLowerScore{}, m_lblPntrBonus{}, m_lblTtlColumnScore{}, m_lblTtlAdjustedScore{};
  ClickLabel* m_lblPentaroBonus = nullptr;
  ClickLabel* m_lblTotalColumn = nullptr;
  ClickLabel* m_lblAdjustedTotal = nullptr;
  // What a screen reader last heard of the labels that speak as they change.
  QHash<const QWidget*, QString> m_spokenTexts;

  std::array<QAction*, VariantCount> m_mnuVariant{};
  QAction* m_mnuOnOff = nullptr;
  QAction* m_mnuSoundSwitch = nullptr;
  QAction* m_mnuTipS = nullptr;
  QAction* m_mnuTipSequence = nullptr;
  QAction* m_mnushowprompt = nullptr;
  QAction* m_mnuShowAdvice = nullptr;
  ClickLabel* m_lblAdvice = nullptr;
  AdviceDisplay* m_advice = nullptr;
  std::array<QAction*, 10> m_mnuClrs{};
  std::array<QAction*, 10> m_mnuSpeed{};
};
