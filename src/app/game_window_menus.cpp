// The game window's menu bar: the menus, their sounds, and the commands that
// are the window's own.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>

#include "app/advice_display.h"
#include "app/control_names.h"
#include "app/game_window.h"
#include "app/help_menu.h"
#include "app/option_captions.h"
#include "settings/animation_options.h"
#include "sound/choose_sounds_dialog.h"
#include "sound/sound_menu.h"
#include "sound/sound_system.h"

namespace {
// One entry of a selection group: checkable, and exactly one of the group
// checked. The group is not exclusive in Qt's sense, which some styles would
// draw as radio dots; the window moves the one check mark itself.
QAction* AddChoice(QMenu* menu, const QString& caption, const QString& name) {
  // Nothing is checked here: a new entry starts clear, and the mark comes later from CheckOnly()
  // or from the code that builds the menu.
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setCheckable(true);
  return item;
}

// Moves the check mark of a group to one entry and clears the rest; an entry outside 0 to N-1
// clears them all. Qt has already flipped the clicked item by the time its handler runs, so a
// second click on the checked entry would leave the group without a mark if the handler did not
// call this.
template <size_t N>
void CheckOnly(const std::array<QAction*, N>& group, int entry) {
  // setChecked() does not emit triggered(), so moving the mark cannot run the choice handlers
  // again.
  for (size_t i = 0; i < N; ++i) group[i]->setChecked(static_cast<int>(i) == entry);
}

// A plain command with no check mark. The caption must already be translated, since only the
// object name is taken as a raw literal.
QAction* AddCommand(QMenu* menu, const char* name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QLatin1String(name));
  return item;
}
}  // namespace

// Without a parent the menu goes on the menu bar, otherwise it becomes a submenu of the parent.
// The drop sound hangs on aboutToShow, so submenus made here sound as well, each time they open.
QMenu* GameWindow::AddMenu(QMenu* parent, const QString& name, const QString& caption) {
  QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  menu->setObjectName(name);
  connect(menu, &QMenu::aboutToShow, this,
          [this] { m_feedback.PlaySoundEvent(SoundEvent::SndMenuDrop); });
  return menu;
}

// The order of the calls is the order on the menu bar. The File menu has to be built before the
// sound menus, because it hands back the submenu they add to.
void GameWindow::BuildMenus() {
  QMenu* setDefaults = BuildFileMenu(AddMenu(nullptr, "mnuFile", tr("&File")));
  BuildOptionsMenu(AddMenu(nullptr, "mnuOptions", tr("&Options")));
  new SoundMenus(m_sounds, AddMenu(nullptr, "mnuSounds", tr("&Sound Schemes")), setDefaults, this);
  BuildAnimationMenu(AddMenu(nullptr, "mnuAnimation", tr("&Animation")));
  m_helpMenu = new HelpMenu(AddMenu(nullptr, "mnuHelp", tr("&Help")), m_feedback, m_tipSwitches, this);
}

// Returns "Set to Defaults", to which the sound menus add their entry.
QMenu* GameWindow::BuildFileMenu(QMenu* file) {
  // The application-wide context lets F2 start a new game while another window of the program is
  // the active one, not just this window.
  QAction* newGame = AddCommand(file, "mnuNewGame", tr("&New Game"));
  newGame->setShortcut(Qt::Key_F2);
  newGame->setShortcutContext(Qt::ApplicationShortcut);
  connect(newGame, &QAction::triggered, this, &GameWindow::OnNewGameMenu);
  connect(AddCommand(file, "mnuChngPlayer", tr("&Change Player")), &QAction::triggered,
          this, &GameWindow::OnChangePlayer);
  AddPlayersCommand(file);
  connect(AddCommand(file, "mnuHighScores", tr("&High Scores")), &QAction::triggered,
          this, &GameWindow::OnHighScoresMenu);
  connect(AddCommand(file, "mnuStatistics", tr("S&tatistics")), &QAction::triggered, this,
          &GameWindow::OnStatisticsMenu);
  // Holds a single entry when it leaves here; BuildMenus() passes the pointer on so that
  // SoundMenus can add to it.
  QMenu* setDefaults = AddMenu(file, "mnuSetDefaults", tr("&Set to Defaults"));
  connect(AddCommand(setDefaults, "mnuDefIni", tr("Set Default &ini")),
          &QAction::triggered, this, &GameWindow::OnSetDefaultIni);
  connect(AddCommand(file, "mnuExit", tr("&Exit")), &QAction::triggered, this,
          &GameWindow::OnExitMenu);
  return setDefaults;
}

// Reads m_advice for the check mark of Show Advice, so the advice display must exist before the
// menus are built. The switch commands start with their Initial captions and a fixed false, not
// the real state; ShowOptionCaption() is what puts the current state into them.
void GameWindow::BuildOptionsMenu(QMenu* options) {
  m_mnuSoundSwitch = AddCommand(options, "mnuSoundSwitch", OptionCaption(OptionCommand::Sound, CaptionSource::Initial, false));
  connect(m_mnuSoundSwitch, &QAction::triggered, this, &GameWindow::OnToggleSound);
  // The sound is played before the editor opens, and it is the menu drop sound rather than the
  // click the other commands use.
  connect(AddCommand(options, "mnuChangeSounds", tr("&Change Sound Schemes")),
          &QAction::triggered, this, [this] {
            m_feedback.PlaySoundEvent(SoundEvent::SndMenuDrop);
            ShowSoundSchemeEditor(this, m_sounds, m_feedback);
          });
  m_mnuTipS = AddCommand(options, "mnuTipS", OptionCaption(OptionCommand::Tips, CaptionSource::Initial, false));
  connect(m_mnuTipS, &QAction::triggered, this, &GameWindow::OnToggleTips);
  m_mnuTipSequence = AddCommand(options, "mnuTipSequence",
                                OptionCaption(OptionCommand::TipOrder, CaptionSource::Initial, false));
  connect(m_mnuTipSequence, &QAction::triggered, this, &GameWindow::OnToggleTipOrder);
  m_mnushowprompt = AddCommand(options, "mnushowprompt",
                               OptionCaption(OptionCommand::PromptBar, CaptionSource::Initial, false));
  connect(m_mnushowprompt, &QAction::triggered, this, &GameWindow::OnTogglePromptBar);

  QMenu* variants = AddMenu(options, "mnuchangevariant", tr("Change &Variant"));
  // The index is the GameVariant value, the slot in m_mnuVariant and the number in the object name
  // all at once, so the three must stay in step. No entry is checked yet: that is left to
  // OnVariantChosen() or SelectVariantEntry().
  for (int v = 0; v < VariantCount; ++v) {
    m_mnuVariant[v] = AddChoice(variants, VariantMenuCaption(static_cast<GameVariant>(v)),
                                Indexed("mnuVariant", v));
    connect(m_mnuVariant[v], &QAction::triggered, this, [this, v] { OnVariantChosen(v); });
  }
  BuildComputerSpeedMenu(options);

  options->addSeparator();
  m_mnuShowAdvice = AddCommand(options, "mnuShowAdvice", tr("Show &Advice"));
  m_mnuShowAdvice->setCheckable(true);
  m_mnuShowAdvice->setChecked(m_advice->IsOn());
  // Qt flips the check mark before it emits triggered(), so the argument is already the new state
  // and can be passed on as it is.
  connect(m_mnuShowAdvice, &QAction::triggered, this, [this](bool checked) {
    m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
    m_advice->SetOn(checked);
  });
}

// Needs BuildMenus() to have run, since that creates m_helpMenu.
void GameWindow::ShowTipOfTheDay() { m_helpMenu->ShowTipOfTheDay(); }

void GameWindow::BuildAnimationMenu(QMenu* menu) {
  m_mnuOnOff = AddCommand(menu, "mnuOnOff", OptionCaption(OptionCommand::Animation, CaptionSource::Initial, false));
  connect(m_mnuOnOff, &QAction::triggered, this, &GameWindow::OnToggleAnimation);
  QMenu* hues = AddMenu(menu, "mnuClrsToChange", tr("# Of &Hues in Roll"));
  QMenu* speeds = AddMenu(menu, "mnuSpeeds", tr("&Speed"));
  // One loop fills both submenus, as hues and speeds offer the same number of choices. The entry
  // is captured by value, so each handler keeps its own number after the loop has ended.
  for (int entry = 0; entry < AnimationChoiceCount; ++entry) {
    m_mnuClrs[entry] = AddChoice(hues, HueCaption(entry), Indexed("mnuClrs", entry));
    connect(m_mnuClrs[entry], &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnHuesChosen(entry);
    });
    m_mnuSpeed[entry] = AddChoice(speeds, SpeedCaption(entry), Indexed("mnuSpeed", entry));
    connect(m_mnuSpeed[entry], &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnSpeedChosen(entry);
    });
  }
}

// --- Commands ------------------------------------------------------------------------

void GameWindow::OnNewGameMenu() {
  // The game is reset before Render(), so that the window is drawn from the new game and not from
  // the old one.
  m_game.InitialiseRoutine();
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  Render();
  // As the New Game button does: the keyboard may still be on the Oops button
  // of the last game, where Enter could only sound "Mistake".
  m_cmdRollEm->setFocus();
}

void GameWindow::OnChangePlayer() {
  // Set before the welcome window opens, so the flag is already true for whatever that window does
  // on opening.
  m_game.mutableState().ChangingPlayer = true;
  OpenWelcomeWindow();
  // Cuts the introduction short, as any new sound does.
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
}

void GameWindow::OnHighScoresMenu() {
  // The click is handed over as a callback instead of being played here, which leaves its moment
  // to OpenHallOfFame().
  OpenHallOfFame([this] { m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu); });
}

// The game changes variant first, then the layout is applied, and the contents are rendered last
// into the new layout. Reversing the steps would lay out or draw the window for the previous
// variant.
void GameWindow::OnVariantChosen(int index) {
  m_game.SelectVariant(index);
  CheckOnly(m_mnuVariant, index);
  ApplyLayout();
  Render();
}

// Moves the check mark alone; the game, the layout and the display stay as they are. Use
// OnVariantChosen() to change the variant itself.
void GameWindow::SelectVariantEntry(int index) { CheckOnly(m_mnuVariant, index); }

// The pattern of the switch commands: flip the stored state, then refresh the caption. The caption
// must come second because ShowOptionCaption() reads the state back through OptionState().
void GameWindow::OnToggleAnimation() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  GameState& state = m_game.mutableState();
  state.AnimationOn = !state.AnimationOn;
  ShowOptionCaption(OptionCommand::Animation, CaptionSource::OwnClick);
}

void GameWindow::OnToggleSound() {
  // The click sounds before the switch: switching off is heard, switching on is not.
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  m_sounds.SetSoundOn(!m_sounds.SoundOn());
  ShowOptionCaption(OptionCommand::Sound, CaptionSource::OwnClick);
}

void GameWindow::OnToggleTips() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  m_tipSwitches.SetShowTipsAtStartup(!m_tipSwitches.ShowTipsAtStartup());
  ShowOptionCaption(OptionCommand::Tips, CaptionSource::OwnClick);
}

void GameWindow::OnToggleTipOrder() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  m_tipSwitches.SetRandomTips(!m_tipSwitches.RandomTips());
  ShowOptionCaption(OptionCommand::TipOrder, CaptionSource::OwnClick);
}

void GameWindow::OnTogglePromptBar() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  // Decided by what the player sees now, not by the stored flag.
  SetPromptBarShown(!m_game.window().PromptVisible[0]);
  // The caption follows PromptBarShown, which SetPromptBarShown() has just made equal to the new
  // visibility. If the flag was true while prompt 0 was hidden, the click shows the prompts and
  // the flag stays true.
  ShowOptionCaption(OptionCommand::PromptBar, CaptionSource::OwnClick);
  Render();
}

// Keeps the stored flag and the prompts in agreement. It does not redraw, so the caller has to
// call Render() afterwards.
void GameWindow::SetPromptBarShown(bool shown) {
  m_game.mutableState().PromptBarShown = shown;
  if (shown)
    m_game.ShowPrompts();
  else
    m_game.HidePrompts();
}

// Gathers the five switches from where they live: the game state, the sound system and the tip
// switches. The menu keeps no copy, so a caption refreshed from here shows the state in force.
bool GameWindow::OptionState(OptionCommand command) const {
  switch (command) {
    case OptionCommand::Animation: return m_game.state().AnimationOn;
    case OptionCommand::Sound: return m_sounds.SoundOn();
    case OptionCommand::Tips: return m_tipSwitches.ShowTipsAtStartup();
    case OptionCommand::TipOrder: return m_tipSwitches.RandomTips();
    case OptionCommand::PromptBar: return m_game.state().PromptBarShown;
  }
  return false;
}

// The counterpart of OptionState(). ShowOptionCaption() uses the pointer unchecked, so a new
// OptionCommand needs a case in both switches and an action created before its caption is shown.
QAction* GameWindow::OptionAction(OptionCommand command) const {
  switch (command) {
    case OptionCommand::Animation: return m_mnuOnOff;
    case OptionCommand::Sound: return m_mnuSoundSwitch;
    case OptionCommand::Tips: return m_mnuTipS;
    case OptionCommand::TipOrder: return m_mnuTipSequence;
    case OptionCommand::PromptBar: return m_mnushowprompt;
  }
  return nullptr;
}

// The source is passed through to OptionCaption(), so the wording can depend on what caused the
// refresh as well as on the state.
void GameWindow::ShowOptionCaption(OptionCommand command, CaptionSource source) {
  OptionAction(command)->setText(OptionCaption(command, source, OptionState(command)));
}

// Refreshes the captions of both the Options and the Animation menu, so both must have been built.
// A new switch has to be added to this list too.
void GameWindow::ShowOptionCaptions(CaptionSource source) {
  for (auto command : {OptionCommand::Animation, OptionCommand::Sound, OptionCommand::Tips,
                       OptionCommand::TipOrder, OptionCommand::PromptBar})
    ShowOptionCaption(command, source);
}

// The game stores the step that HueStep() gives for the entry, not the entry number; the number
// serves only to place the check mark.
void GameWindow::OnHuesChosen(int entry) {
  m_game.mutableState().AnimStep = HueStep(entry);
  CheckOnly(m_mnuClrs, entry);
}

// Stores the interval from SpeedInterval() in the same way. This is the speed of the dice
// animation, separate from the computer players' speed.
void GameWindow::OnSpeedChosen(int entry) {
  m_game.mutableState().AnimInterval = SpeedInterval(entry);
  CheckOnly(m_mnuSpeed, entry);
}
