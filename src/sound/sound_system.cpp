#include "sound/sound_system.h"

#include <QCoreApplication>

#include <algorithm>

#include "shared/file_store.h"

namespace {

QString MissingFileMessage() {
  return QCoreApplication::translate("SoundSystem", "Sound scheme file (sndschemes.txt) not found - loading default sounds");
}
QString UnreadableFileMessage() {
  return QCoreApplication::translate("SoundSystem", "Sound scheme file (sndschemes.txt) could not be read - loading default sounds");
}
QString SaveFailedMessage() {
  return QCoreApplication::translate("SoundSystem",
      "Sound scheme file (sndschemes.txt) could not be written - changes to the sound schemes will be "
      "lost when the game ends");
}
QString RestoreQuestion() {
  return QCoreApplication::translate("SoundSystem",
      "Are you sure you want to replace your sound schemes with default - any changes you have made will be "
      "lost");
}

bool ValidSlot(int slot) { return slot >= 0 && slot < SchemeSlotCount; }

}  // namespace

SoundSystem::SoundSystem(WavePlayer& player, Feedback& feedback, const QString& workDir, QObject* parent)
    : QObject(parent), m_player(player), m_feedback(feedback), m_workDir(workDir), m_resolver(workDir) {}

QString SoundSystem::SchemeFilePath() const { return m_workDir + QLatin1Char('/') + SchemeFileName(); }

void SoundSystem::PlaySoundEvent(SoundEvent event) {
  const int e = static_cast<int>(event);
  if (!m_soundOn || e < 0 || e >= SoundEventCount) return;
  // An unused slot is silent even if a damaged file left flags in it.
  if (!m_store.IsUsed(m_currentScheme) || !m_store.Enabled(m_currentScheme, event)) return;
  PlayResolved(m_store.File(m_currentScheme, event));
}

void SoundSystem::PlayWaveFile(const QString& path) { PlayResolved(path); }

void SoundSystem::PlayResolved(const QString& path) {
  // The player still hears of an empty path or "None": it cuts the sound
  // playing, as any new sound does.
  if (path.isEmpty() || path == NoSoundPath())
    m_player.PlayWaveFile(path);
  else
    m_player.PlayWaveFile(m_resolver.Resolve(path));
}

void SoundSystem::LoadSoundSchemes(bool useDefaults) {
  const DataFileRead read = useDefaults ? DataFileRead{} : ReadSchemeFile();
  if (read.status != ReadStatus::Missing) {
    if (read.status == ReadStatus::Ok) {
      ParseSchemeFile(read);
      m_loaded = true;
      RefreshSchemeMenu();
      return;
    }
    // The player's own file may only be unreadable for now: play with the
    // defaults but leave the file as it is.
    m_feedback.ShowMessage(UnreadableFileMessage());
    m_store.SetDefaultScheme(m_workDir);
    SetCurrentScheme(0);
    m_loaded = true;
    RefreshSchemeMenu();
    return;
  }
  if (useDefaults)
    m_store.ClearSoundSchemes();
  else
    m_feedback.ShowMessage(MissingFileMessage());
  m_store.SetDefaultScheme(m_workDir);
  SetCurrentScheme(0);
  m_loaded = true;
  RefreshSchemeMenu();
  SaveSoundSchemes();
}

DataFileRead SoundSystem::ReadSchemeFile() const { return ReadDataFile(SchemeFilePath(), MaxSchemeFileBytes); }

bool SoundSystem::SchemeFileReadsCleanly() const { return ReadSchemeFile().status == ReadStatus::Ok; }

void SoundSystem::ParseSchemeFile(const DataFileRead& read) {
  QByteArray text = read.bytes;
  // A cut last line is no line: the file goes on past what was read.
  if (read.truncated) text.truncate(std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r')) + 1);
  ParseSoundSchemes(ReadSchemeItems(text), m_store);
}

bool SoundSystem::SaveSoundSchemes() {
  const bool saved = ReplaceFileWhole(SchemeFilePath(), WriteSoundSchemes(m_store));
  if (!saved) ReportSaveFailure();
  return saved;
}

bool SoundSystem::SaveSoundSchemesOnRequest() {
  m_saveFailureReported = false;
  return SaveSoundSchemes();
}

// Once is enough: a read-only folder stays read-only for the whole run.
void SoundSystem::ReportSaveFailure() {
  if (m_saveFailureReported) return;
  m_saveFailureReported = true;
  m_feedback.ShowMessage(SaveFailedMessage());
}

void SoundSystem::SelectSoundScheme(int slot) {
  if (!ValidSlot(slot)) return;
  PlaySoundEvent(SoundEvent::SndClickOnMenu);
  SetCurrentScheme(slot);
}

void SoundSystem::RestoreDefaultSounds() {
  if (m_feedback.Ask(RestoreQuestion(), QCoreApplication::translate("SoundSystem", "Replace Sound Schemes"), QuestionButtons::YesNo) !=
      Answer::Yes)
    return;
  LoadSoundSchemes(true);
}

void SoundSystem::RefreshSchemeMenu() { Q_EMIT SchemesChanged(); }

QStringList SoundSystem::SchemeMenuCaptions() const {
  QStringList captions;
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    if (!m_loaded)
      // The default scheme's name stays as the file writes it, in every language.
      captions << (slot == 0 ? QStringLiteral("&Tarvo's Sounds")
                             : QCoreApplication::translate("SoundSystem", "Unused"));
    else if (m_store.IsUsed(slot))
      // A name is shown as typed: "&" would otherwise mark an access key.
      captions << QString(m_store.SchemeName[slot]).replace(QLatin1Char('&'), QLatin1String("&&"));
    else
      captions << QCoreApplication::translate("SoundSystem", "Unused");
  }
  return captions;
}

void SoundSystem::SetCurrentScheme(int slot) {
  m_currentScheme = ValidSlot(slot) ? slot : 0;
  CheckSchemeEntry(m_currentScheme);
}

void SoundSystem::CheckSchemeEntry(int slot) {
  if (!ValidSlot(slot)) return;
  m_checkedEntry = slot;
  Q_EMIT CheckedEntryChanged(slot);
}
