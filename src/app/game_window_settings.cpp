// The game window and the settings file: applying read or default settings to
// the game, the menus and the colours, collecting them again for writing, the
// window's saved place, and File > Set to Defaults > "Set Default &ini".
#include <QAction>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

#include <cmath>

#include "app/game_window.h"
#include "widgets/twips.h"
#include "settings/window_place.h"
#include "sound/sound_system.h"

namespace {
int PixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels / PixelsPerTwip())); }

template <typename Actions>
int CheckedEntry(const Actions& actions, int fallback) {
  for (size_t i = 0; i < actions.size(); ++i)
    if (actions[i] && actions[i]->isChecked()) return static_cast<int>(i);
  return fallback;
}

WindowShow ShowOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return WindowShow::Minimised;
  if (states & Qt::WindowMaximized) return WindowShow::Maximised;
  return WindowShow::Normal;
}
}  // namespace

void GameWindow::StartUpSettings(const SettingsStore::StartUpResult& result) {
  if (result.loadedDefaults)
    LoadDefaultSettings();
  else
    ApplySettings(result.settings, CaptionSource::ApplySettings);
  if (result.writeNow) WriteSettingsFile();
}

// The settings as the game, the menus, the sound system and the window's parts
// hold them now.
Settings GameWindow::CurrentSettings() const {
  Settings s = m_settings;
  const GameState& state = m_game.state();
  s.PlayerName = m_game.PlayerName;
  s.CurrentVariant = m_game.CurrentVariant();
  s.AnimationOn = state.AnimationOn;
  s.HueChoice = CheckedEntry(m_mnuClrs, DefaultHueChoice);
  s.SpeedChoice = CheckedEntry(m_mnuSpeed, DefaultSpeedChoice);
  s.DiceStyle = state.DiceStyle;
  s.SoundOn = m_sounds.SoundOn();
  s.PromptBarShown = state.PromptBarShown;
  s.CurrentScheme = m_sounds.CurrentScheme();
  s.ShowTipsAtStartup = m_tipSwitches.ShowTipsAtStartup();
  s.RandomTips = m_tipSwitches.RandomTips();
  if (isVisible()) {
    s.WindowState = ShowOf(windowState());
    s.SavedTop = PixelsToTwips(m_normalPlace.y());
    s.SavedLeft = PixelsToTwips(m_normalPlace.x());
  }
  s.Colours = m_colours.ReadBackScheme();
  return s;
}

// The read or default settings put in force, in the order the file lists
// them; the captions of the option commands are worded as their source says.
void GameWindow::ApplySettings(const Settings& s, CaptionSource source) {
  m_game.PlayerName = s.PlayerName;
  m_game.SetCurrentVariant(s.CurrentVariant);
  SelectVariantEntry(s.CurrentVariant);
  GameState& state = m_game.mutableState();
  state.AnimationOn = s.AnimationOn;
  OnHuesChosen(s.HueChoice);
  OnSpeedChosen(s.SpeedChoice);
  state.DiceStyle = s.DiceStyle;
  m_sounds.SetSoundOn(s.SoundOn);
  m_sounds.SetCurrentScheme(s.CurrentScheme);
  m_settings.SavedTop = s.SavedTop;
  m_settings.SavedLeft = s.SavedLeft;
  m_settings.StartMaximised = s.StartMaximised;
  m_settings.WindowState = s.WindowState;
  // A window already on screen takes the state at once; a minimised one is
  // restored, as at start-up.
  if (isVisible()) setWindowState(s.WindowState == WindowShow::Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
  m_tipSwitches.SetShowTipsAtStartup(s.ShowTipsAtStartup);
  m_tipSwitches.SetRandomTips(s.RandomTips);
  SetPromptBarShown(s.PromptBarShown);
  ShowOptionCaptions(source);
  ApplyColourScheme(s.Colours);
  m_game.SetUpSheet();
}

void GameWindow::LoadDefaultSettings() {
  Settings defaults = DefaultSettings(m_settings);
  defaults.PlayerName.clear();
  ApplySettings(defaults, CaptionSource::Defaults);
}

bool GameWindow::WriteSettingsFile() { return m_settingsStore.Write(CurrentSettings()); }

void GameWindow::OnSetDefaultIni() {
  if (!ConfirmDefaultIni(m_feedback)) return;
  LoadDefaultSettings();
  m_game.SetRules();
  m_game.InitialiseRoutine();
  WriteSettingsFile();
  ApplyLayout();
  Render();
}

// A saved minimised state opens the window normally at its place: a game
// that starts minimised looks as if it never started. A maximised window
// keeps its normal place for the player's restore and for the next exit.
void GameWindow::ShowAtSavedPlace() {
  const QPoint saved(Twips(m_settings.SavedLeft), Twips(m_settings.SavedTop));
  QList<QRect> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen()) screens << primary->availableGeometry();
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) screens << screen->availableGeometry();
  const QSize frameSize = frameGeometry().size().expandedTo(sizeHint());
  const QPoint place = PlaceOnScreen(QRect(saved, frameSize), screens);
  move(place);
  m_normalPlace = place;
  if (m_settings.StartMaximised)
    showMaximized();
  else
    showNormal();
  activateWindow();
}

void GameWindow::SetSavedPlace(int top, int left, bool maximised) {
  m_settings.SavedTop = top;
  m_settings.SavedLeft = left;
  m_settings.StartMaximised = maximised;
}

void GameWindow::moveEvent(QMoveEvent* event) {
  if (windowState() == Qt::WindowNoState) m_normalPlace = pos();
  QMainWindow::moveEvent(event);
}
