// The settings file on disk: read once at start-up, written at start-up when
// it was missing, after "Set Default &ini" and at exit.
//
// Start-up, as the window drives it:
//  1. StartUp(current): the file's settings, or (file missing, unreadable or
//     damaged) the player told so and the defaults; writeNow says the
//     defaults must be written at once (when the file was missing or damaged:
//     an unreadable one is left as it is until exit).
//  2. the window applies what it got, and calls Write() when writeNow.
// A damaged or unreadable file is never lost: before the first save replaces
// it, it is kept beside the new one as "pentaro.ini.damaged" (or
// "pentaro.ini.damaged-2" and on, never over an earlier copy).
// A failed save keeps the old file and is told once per run.
#pragma once

#include <QString>

#include <optional>

#include "shared/feedback.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

// A real file is under 1 KiB; a bigger one is read only this far.
inline constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// Damaged: read, but not of the form the game writes (HasSettingsFileForm);
// NotAFile: a folder, FIFO or device of that name, which is never touched.
enum class SettingsFileStatus { Read, Missing, Unreadable, Damaged, NotAFile };
struct SettingsFileRead {
  SettingsFileStatus status = SettingsFileStatus::Missing;
  SettingsLines lines;
};
// Regular files only: a FIFO or a folder of that name is unreadable.
SettingsFileRead ReadSettingsFile(const QString& path);
// Replaces the file whole; false, with the old file kept, when it cannot.
bool WriteSettingsFile(const QString& path, const Settings& settings, QString* error = nullptr);

// Asks the "Set Default &ini" question; true on Yes.
bool ConfirmDefaultIni(Feedback& feedback);

class SettingsStore {
public:
  SettingsStore(const QString& workDir, Feedback& feedback);

  QString FilePath() const { return m_path; }

  struct StartUpResult {
    Settings settings;
    bool loadedDefaults = false;
    bool writeNow = false;
  };
  StartUpResult StartUp(const Settings& current);
  // The file's settings over `current` when StartUp would read it without a
  // word to the player; nothing when it is missing or unreadable. Never writes.
  std::optional<Settings> ReadQuietly(const Settings& current) const;
  // False when the file could not be replaced; the player hears of it once.
  bool Write(const Settings& settings);

  // Where the damaged or unreadable file was kept; empty until then.
  QString KeptDamagedFile() const { return m_keptAs; }

private:
  bool KeepDamagedFile(QString* error);

  QString m_path;
  Feedback& m_feedback;
  bool m_saveFailureTold = false;
  bool m_keepBeforeSaving = false;  // the file at start was damaged or unreadable
  QString m_keptAs;
};
