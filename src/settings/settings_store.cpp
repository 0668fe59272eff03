/*
 * The store loads the settings at the start and writes them back later, falling back to defaults
 * with a message when the file gives none. What StartUp finds decides how Write behaves: a file
 * that was damaged or unreadable is first renamed, and nothing is written over it until that has
 * worked. The free functions do the reading and writing and remember nothing; the flags between
 * calls are in the store.
 */
#include "settings/settings_store.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shared/file_store.h"

namespace {
QString MissingMessage() { return QCoreApplication::translate("SettingsStore", "Pentaro.ini file not found - defaults being loaded"); }
QString UnreadableMessage() {
  return QCoreApplication::translate("SettingsStore", "Pentaro.ini could not be read - defaults being loaded");
}
QString SaveFailedMessage(const QString& error) {
  QString text = QCoreApplication::translate("SettingsStore", "Pentaro.ini could not be saved - your settings of this session were not kept.");
  if (!error.isEmpty()) text += QStringLiteral("\n\n") + error;
  return text;
}

// A file cut off at the limit loses its last, partial line rather than
// reading half a name or half a number.
QByteArray WholeLines(QByteArray bytes) {
  // For "A=1\nB=2" the last ending is at 3 and four bytes stay. With no ending at all both
  // searches give -1, and the result is empty.
  const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
  bytes.truncate(lastEnd + 1);
  return bytes;
}
}  // namespace

SettingsFileRead ReadSettingsFile(const QString& path) {
  const DataFileRead read = ReadDataFile(path, MaxSettingsFileBytes);
  SettingsFileRead result;
  switch (read.status) {
    case ReadStatus::Ok:
      result.lines = SplitSettingsText(read.truncated ? WholeLines(read.bytes) : read.bytes);
      // The lines are filled in for a damaged file too, so the status must be looked at before
      // they are used.
      result.status = HasSettingsFileForm(result.lines) ? SettingsFileStatus::Read : SettingsFileStatus::Damaged;
      break;
    case ReadStatus::Missing:
      result.status = SettingsFileStatus::Missing;
      break;
    case ReadStatus::NotRegularFile:
      result.status = SettingsFileStatus::NotAFile;
      break;
    case ReadStatus::Unreadable:
      result.status = SettingsFileStatus::Unreadable;
      break;
  }
  return result;
}

bool WriteSettingsFile(const QString& path, const Settings& settings, QString* error) {
  return ReplaceFileWhole(path, SettingsFileText(settings), error);
}

// Only asks; loading the defaults is left to the caller.
bool ConfirmDefaultIni(Feedback& feedback) {
  return feedback.Ask(QCoreApplication::translate("SettingsStore", "If you load the default ini's you will lose your settings - are you sure?"),
                      QCoreApplication::translate("SettingsStore", "Load default ini file"), QuestionButtons::YesNo) == Answer::Yes;
}

SettingsStore::SettingsStore(const QString& workDir, Feedback& feedback)
    : m_path(QDir(workDir).filePath(SettingsFileName())), m_feedback(feedback) {}

SettingsStore::StartUpResult SettingsStore::StartUp(const Settings& current) {
  const SettingsFileRead read = ReadSettingsFile(m_path);
  // `current` supplies what the lines leave open, such as the name when the file has none.
  if (read.status == SettingsFileStatus::Read) return {SettingsFromLines(read.lines, current), false, false};
  const bool missing = read.status == SettingsFileStatus::Missing;
  const bool damaged = read.status == SettingsFileStatus::Damaged;
  // A missing file leaves nothing to keep, and a path that is not a file is not marked for keeping
  // either.
  m_keepBeforeSaving = damaged || read.status == SettingsFileStatus::Unreadable;
  // Every failure other than a missing file gets the same message, including a path that is not a
  // file.
  m_feedback.ShowMessage(missing ? MissingMessage() : UnreadableMessage());
  Settings defaults = DefaultSettings(current);
  return {defaults, true, missing || damaged};
}

// Shows no message and leaves the flag for keeping the file as StartUp set it.
std::optional<Settings> SettingsStore::ReadQuietly(const Settings& current) const {
  const SettingsFileRead read = ReadSettingsFile(m_path);
  if (read.status != SettingsFileStatus::Read) return std::nullopt;
  return SettingsFromLines(read.lines, current);
}

// The first free name of "pentaro.ini.damaged", "pentaro.ini.damaged-2", ...
bool SettingsStore::KeepDamagedFile(QString* error) {
  // exists() follows a symbolic link and is false when its target is gone, so the link itself is
  // tested as well.
  const QFileInfo entry(m_path);
  // Gone since the start (the player moved it): nothing to keep.
  if (!entry.exists() && !entry.isSymLink()) return true;
  constexpr int MaxKeptCopies = 100;
  for (int n = 1; n <= MaxKeptCopies; ++n) {
    const QString name = m_path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
    // A taken name is passed over, so earlier copies stay. The first has no number and the second
    // ends in "-2".
    if (QFileInfo(name).exists() || QFileInfo(name).isSymLink()) continue;
    QFile file(m_path);
    // A rename, never a copy: the file may be unreadable, and all of it is kept.
    if (file.rename(name)) {
      m_keptAs = name;
      qWarning("%s could not be read; it is kept as %s", qPrintable(m_path), qPrintable(name));
      return true;
    }
    *error = QCoreApplication::translate("SettingsStore", "%1 could not be kept as %2: %3").arg(m_path, name, file.errorString());
    // A failed rename ends the search at once; only taken names lead to the next number.
    return false;
  }
  *error = QCoreApplication::translate("SettingsStore", "%1 could not be kept: %2 damaged copies are there already")
                 .arg(m_path, QString::number(MaxKeptCopies));
  return false;
}

bool SettingsStore::Write(const Settings& settings) {
  QString error;
  // The flag is cleared only when the file was kept or is gone. After a failure it stays set, so
  // the next Write tries again and this one writes nothing.
  if (m_keepBeforeSaving) {
    if (KeepDamagedFile(&error)) m_keepBeforeSaving = false;
  }
  if (!m_keepBeforeSaving && WriteSettingsFile(m_path, settings, &error)) return true;
  // Told once in the life of the store, even if a later save succeeds and another fails. Callers
  // still get false each time.
  if (!m_saveFailureTold) {
    m_saveFailureTold = true;
    m_feedback.ShowMessage(SaveFailedMessage(error));
  }
  return false;
}
