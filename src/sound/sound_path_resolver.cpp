#include "sound/sound_path_resolver.h"

#include <QDir>
#include <QFileInfo>

QString SoundPathResolver::Resolve(const QString& path) {
  if (path.isEmpty()) return path;
  const QString absolute = QDir::isAbsolutePath(path) ? path : m_baseDir + QLatin1Char('/') + path;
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
