#include "sound/sound_path_resolver.h"

#include <QDir>
#include <QFileInfo>

#include "sound/sound_scheme_store.h"

namespace {
bool HasDriveLetter(const QString& path) {
  return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128;
}
}  // namespace

QString SoundPathResolver::MapDosPath(const QString& path) const {
  const bool drive = HasDriveLetter(path);
  if (!drive && !path.contains(QLatin1Char('\\'))) return path;
  QString ours = path.mid(drive ? 2 : 0);
  ours.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // What came before the sound folder was another machine's; what comes
  // after it is in ours.
  const QStringList parts = ours.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i + 1 < parts.size(); ++i)
    if (parts[i].compare(SoundFolderName(), Qt::CaseInsensitive) == 0)
      return m_baseDir + QLatin1Char('/') + SoundFolderName() + QLatin1Char('/') +
             parts.mid(i + 1).join(QLatin1Char('/'));
  return ours;
}

QString SoundPathResolver::Resolve(const QString& path) {
  if (path.isEmpty()) return path;
  const QString written = QDir::isAbsolutePath(path) ? path : m_baseDir + QLatin1Char('/') + path;
  // A backslash is a letter like any other here: a file really named so wins.
  if (QFileInfo::exists(written)) return written;
  const QString mapped = MapDosPath(path);
  const QString absolute = QDir::isAbsolutePath(mapped) ? mapped : m_baseDir + QLatin1Char('/') + mapped;
  if (QFileInfo::exists(absolute)) return absolute;
  const auto known = m_found.constFind(absolute);
  if (known != m_found.constEnd() && QFileInfo::exists(*known)) return *known;

  const QString found = FindIgnoringCase(absolute);
  if (found.isEmpty()) {
    m_found.remove(absolute);
    return absolute;
  }
  m_found.insert(absolute, found);
  return found;
}

// Walks down from the root, keeping each part that exists as written and
// otherwise taking the one entry of its folder that matches it ignoring case
// (the first in name order if several do).
QString SoundPathResolver::FindIgnoringCase(const QString& absolute) const {
  const QStringList parts = QDir::cleanPath(absolute).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString current = QStringLiteral("/");
  for (const QString& part : parts) {
    const QString exact = current + part;
    QString next;
    if (QFileInfo::exists(exact)) {
      next = exact;
    } else {
      const QStringList entries =
          QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
      for (const QString& entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          next = current + entry;
          break;
        }
      }
      if (next.isEmpty()) return QString();
    }
    current = next + QLatin1Char('/');
  }
  current.chop(1);
  return current;
}
