#include "app/game_start.h"

#include <QApplication>
#include <QIcon>

#include <optional>

#include "app/game_window.h"
#include "app/welcome_window.h"
#include "honour/honour_store.h"
#include "settings/settings_store.h"
#include "sound/sound_system.h"

namespace {
// The name the game window would load, when no file would make it say a word first.
std::optional<QString> QuietStartName(Feedback& feedback, const SoundSystem& sounds, const QString& workDir) {
  if (!sounds.SchemeFileReadsCleanly() || !HonourFileReadsCleanly(workDir)) return std::nullopt;
  const std::optional<Settings> settings = SettingsStore(workDir, feedback).ReadQuietly(Settings{});
  if (!settings) return std::nullopt;
  return settings->PlayerName;
}
}  // namespace

GameStart::GameStart(Feedback& feedback, DiceRandom& random, SoundSystem& sounds, const QString& workDir)
    : m_feedback(feedback), m_random(random), m_sounds(sounds), m_workDir(workDir) {}

GameStart::~GameStart() {
  m_window.reset();
  delete m_earlyWelcome.data();
}

WelcomeWindow* GameStart::EarlyWelcome() const { return m_window ? nullptr : m_earlyWelcome.data(); }

void GameStart::Begin() {
  const std::optional<QString> name = QuietStartName(m_feedback, m_sounds, m_workDir);
  if (!name) {
    BuildWindow();
    return;
  }
  // The logo lives in the window library's resources, which the linker would drop.
  Q_INIT_RESOURCE(resources);
  m_earlyWelcome = new WelcomeWindow(m_feedback);
  m_earlyWelcome->Load(*name);
  m_earlyWelcome->show();
  m_earlyWelcome->activateWindow();
  m_windowPutOff = true;
}

void GameStart::FirstFrameShown() {
  // From here on every window without one of its own shows the game's icon:
  // the messages, and a welcome window opened on its own.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
  if (m_windowPutOff) {
    m_windowPutOff = false;
    BuildWindow();
  }
  if (m_window) m_window->AfterFirstFrame();
}

void GameStart::BuildWindow() {
  m_window = std::make_unique<GameWindow>(m_feedback, m_random, m_sounds, m_workDir);
  m_window->Start(m_earlyWelcome);
}
