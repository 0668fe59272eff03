// The game's sounds: the scheme store and its file, the sound switch, the
// current scheme and the one audio player, behind the single call every part
// of the game makes, PlaySoundEvent().
//
// Start-up, in order:
//   1. construct it with the player, the Feedback and the working directory;
//   2. SetSoundOn() and SetCurrentScheme() from the settings file;
//   3. LoadSoundSchemes(false).
// The menu follows SchemesChanged() (captions) and CheckedEntryChanged()
// (the one check mark). The scheme editor works on Store() in place and then
// calls RefreshSchemeMenu(), SaveSoundSchemes(), SetCurrentScheme() and
// CheckSchemeEntry().
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shared/feedback.h"
#include "shared/file_store.h"
#include "shared/sound_event.h"
#include "sound/sound_path_resolver.h"
#include "sound/sound_scheme_store.h"
#include "sound/wave_player.h"

class SoundSystem : public QObject {
  Q_OBJECT

public:
  SoundSystem(WavePlayer& player, Feedback& feedback, const QString& workDir, QObject* parent = nullptr);

  // Plays the event's file in the current scheme; nothing when sound is
  // off, the current slot is unused or the event is disabled there.
  void PlaySoundEvent(SoundEvent event);
  // Plays a file whatever the switch and the flags say (the editor's Test
  // Sound); letter case of the path is forgiven as for events.
  void PlayWaveFile(const QString& path);

  // From the scheme file; with useDefaults, or when the file is missing, the
  // default scheme alone, made current and written at once.
  void LoadSoundSchemes(bool useDefaults);
  // Replaces the scheme file with the store. False when it cannot be
  // written; the player is told once per run and play goes on.
  bool SaveSoundSchemes();
  // The same for a save the player asked for (the editor's): its failure is
  // told every time.
  bool SaveSoundSchemesOnRequest();
  // The Click of a Sound Schemes entry: the click sounds in the scheme
  // current before the choice.
  void SelectSoundScheme(int slot);
  // Asks first; on Yes every scheme is replaced by the default one.
  void RestoreDefaultSounds();
  // Tells the menu that names may have changed.
  void RefreshSchemeMenu();
  // Ten captions ready for QAction::setText(): the slot's name (an "&" in it
  // doubled, so it shows as typed) or "Unused"; before the schemes have been
  // loaded, the menu's design captions "&Tarvo's Sounds" and nine "Unused".
  QStringList SchemeMenuCaptions() const;

  bool SoundOn() const { return m_soundOn; }
  void SetSoundOn(bool on) { m_soundOn = on; }
  int CurrentScheme() const { return m_currentScheme; }
  // Makes the slot current and moves the check mark to it; a slot outside
  // 0..9 means slot 0.
  void SetCurrentScheme(int slot);
  // The slot whose menu entry carries the check mark; normally the current
  // one, but the editor moves the mark alone while a choice is pending.
  int CheckedEntry() const { return m_checkedEntry; }
  void CheckSchemeEntry(int slot);

  SoundSchemeStore& Store() { return m_store; }
  const SoundSchemeStore& Store() const { return m_store; }
  const QString& WorkDirectory() const { return m_workDir; }
  QString SchemeFilePath() const;
  // True when LoadSoundSchemes(false) would read the file without a word to
  // the player. Reads, never writes.
  bool SchemeFileReadsCleanly() const;

Q_SIGNALS:
  void SchemesChanged();
  void CheckedEntryChanged(int slot);

private:
  void PlayResolved(const QString& path);
  DataFileRead ReadSchemeFile() const;
  void ParseSchemeFile(const DataFileRead& read);
  void ReportSaveFailure();

  WavePlayer& m_player;
  Feedback& m_feedback;
  QString m_workDir;
  SoundPathResolver m_resolver;
  SoundSchemeStore m_store;
  bool m_soundOn = true;
  int m_currentScheme = 0;
  int m_checkedEntry = 0;
  bool m_loaded = false;
  bool m_saveFailureReported = false;
};
