// The game window's menu bar: the menus, their sounds, and the commands that
// are the window's own.
#include <QActionGroup>
#include <QMenuBar>

#include "app/control_names.h"
#include "app/game_window.h"
#include "app/help_menu.h"
#include "settings/animation_options.h"
#include "sound/choose_sounds_dialog.h"
#include "sound/sound_menu.h"
#include "sound/sound_system.h"

namespace {
// One entry of a selection group: checkable, and exactly one of the group checked.
QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& caption, const QString& name) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setCheckable(true);
  group->addAction(item);
  return item;
}
}  // namespace

QMenu* GameWindow::AddMenu(QMenu* parent, const QString& name, const QString& caption) {
  QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  menu->setObjectName(name);
  connect(menu, &QMenu::aboutToShow, this,
          [this] { m_feedback.PlaySoundEvent(SoundEvent::SndMenuDrop); });
  return menu;
}

void GameWindow::BuildMenus() {
  QMenu* file = AddMenu(nullptr, "mnuFile", "&File");
  QAction* newGame = file->addAction(QStringLiteral("&New Game"), this, &GameWindow::OnNewGameMenu);
  newGame->setObjectName(QStringLiteral("mnuNewGame"));
  newGame->setShortcut(Qt::Key_F2);
  newGame->setShortcutContext(Qt::ApplicationShortcut);
  QAction* highScores =
      file->addAction(QStringLiteral("&High Scores"), this, &GameWindow::OnHighScoresMenu);
  highScores->setObjectName(QStringLiteral("mnuHighScores"));
  QMenu* setDefaults = AddMenu(file, "mnuSetDefaults", "&Set to Defaults");
  QAction* exit = file->addAction(QStringLiteral("&Exit"), this, [this] { StartExit(true); });
  exit->setObjectName(QStringLiteral("mnuExit"));

  QMenu* options = AddMenu(nullptr, "mnuOptions", "&Options");
  QAction* changeSounds = options->addAction(QStringLiteral("&Change Sound Schemes"), this, [this] {
    m_feedback.PlaySoundEvent(SoundEvent::SndMenuDrop);
    ShowSoundSchemeEditor(this, m_sounds, m_feedback);
  });
  changeSounds->setObjectName(QStringLiteral("mnuChangeSounds"));
  QMenu* variants = AddMenu(options, "mnuchangevariant", "Change &Variant");
  auto* variantGroup = new QActionGroup(this);
  for (int v = 0; v < VariantCount; ++v) {
    m_mnuVariant[v] = AddChoice(variants, variantGroup, VariantMenuCaption(static_cast<GameVariant>(v)),
                                Indexed("mnuVariant", v));
    connect(m_mnuVariant[v], &QAction::triggered, this, [this, v] { OnVariantChosen(v); });
  }

  new SoundMenus(m_sounds, AddMenu(nullptr, "mnuSounds", "&Sound Schemes"), setDefaults, this);
  BuildAnimationMenu(AddMenu(nullptr, "mnuAnimation", "&Animation"));
  m_helpMenu = new HelpMenu(AddMenu(nullptr, "mnuHelp", "&Help"), m_feedback, m_tipSwitches, this);
}

void GameWindow::ShowTipOfTheDay() { m_helpMenu->ShowTipOfTheDay(); }

void GameWindow::BuildAnimationMenu(QMenu* menu) {
  m_mnuOnOff = menu->addAction(QStringLiteral("&On/Off"), this, &GameWindow::OnToggleAnimation);
  m_mnuOnOff->setObjectName(QStringLiteral("mnuOnOff"));
  QMenu* hues = AddMenu(menu, "mnuClrsToChange", "# Of &Hues in Roll");
  QMenu* speeds = AddMenu(menu, "mnuSpeeds", "&Speed");
  auto* hueGroup = new QActionGroup(this);
  auto* speedGroup = new QActionGroup(this);
  for (int entry = 0; entry < AnimationChoiceCount; ++entry) {
    m_mnuClrs[entry] = AddChoice(hues, hueGroup, HueCaption(entry), Indexed("mnuClrs", entry));
    connect(m_mnuClrs[entry], &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnHuesChosen(entry);
    });
    m_mnuSpeed[entry] = AddChoice(speeds, speedGroup, SpeedCaption(entry), Indexed("mnuSpeed", entry));
    connect(m_mnuSpeed[entry], &QAction::triggered, this, [this, entry] {
      m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
      OnSpeedChosen(entry);
    });
  }
  m_mnuOnOff->setText(m_game.state().AnimationOn ? QStringLiteral("Turn &Off")
                                                  : QStringLiteral("Turn &On"));
}

void GameWindow::OnNewGameMenu() {
  m_game.InitialiseRoutine();
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  Render();
}

void GameWindow::OnHighScoresMenu() {
  OpenHallOfFame([this] { m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu); });
}

void GameWindow::OnVariantChosen(int index) {
  m_game.SelectVariant(index);
  m_mnuVariant[index]->setChecked(true);
  ApplyLayout();
  Render();
}

void GameWindow::OnToggleAnimation() {
  m_feedback.PlaySoundEvent(SoundEvent::SndClickOnMenu);
  GameState& state = m_game.mutableState();
  state.AnimationOn = !state.AnimationOn;
  m_mnuOnOff->setText(state.AnimationOn ? QStringLiteral("Turn &Off") : QStringLiteral("Turn &On"));
}

void GameWindow::OnHuesChosen(int entry) {
  m_game.mutableState().AnimStep = HueStep(entry);
  m_mnuClrs[entry]->setChecked(true);
}

void GameWindow::OnSpeedChosen(int entry) {
  m_game.mutableState().AnimInterval = SpeedInterval(entry);
  m_mnuSpeed[entry]->setChecked(true);
}
