#include "shared/file_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
// Where a save of `path` lands: the path itself, or the existing regular file
// a link there leads to. Empty, with the reason, where no save may go: a link
// to nothing (its target would be made somewhere outside the game's folder),
// or a folder, FIFO or device in the file's place or at the link's end.
QString SaveTarget(const QString& path, QString* why) {
  const QFileInfo entry(path);
  if (entry.isSymLink()) {
    const QString target = entry.canonicalFilePath();  // empty for a dangling link or a loop
    if (target.isEmpty()) {
      *why = QCoreApplication::translate("FileStore", "%1 is a link to a file that does not exist").arg(path);
      return {};
    }
    if (!QFileInfo(target).isFile()) {
      *why = QCoreApplication::translate("FileStore", "%1 is a link to %2, which is not a regular file").arg(path, target);
      return {};
    }
    return target;
  }
  if (entry.exists() && !entry.isFile()) {
    *why = QCoreApplication::translate("FileStore", "%1 is not a regular file").arg(path);
    return {};
  }
  return path;
}

// A write the disk cuts short returns the bytes it took and no error: write
// the rest again, so the failure that stopped it is the one reported.
bool WriteAll(QSaveFile& file, const QByteArray& contents) {
  qint64 done = 0;
  while (done < contents.size()) {
    const qint64 written = file.write(contents.constData() + done, contents.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}
}  // namespace

bool ReplaceFileWhole(const QString& path, const QByteArray& contents, QString* error) {
  QString why;
  const QString target = SaveTarget(path, &why);
  if (target.isEmpty()) {
    if (error) *error = why;
    return false;
  }
  QSaveFile file(target);
  // QSaveFile buffers small contents and writes them only inside commit(),
  // whose write error goes unseen on a full disk: flush and check first.
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(file, contents) && file.flush() &&
                       file.error() == QFileDevice::NoError;
  if (written && file.commit()) return true;
  if (error) *error = file.errorString();
  // Without commit() the destructor removes the temporary copy.
  file.cancelWriting();
  return false;
}

DataFileRead ReadDataFile(const QString& path, qint64 maxBytes) {
  DataFileRead read;
  const QFileInfo info(path);
  // A link that leads nowhere is as missing as no file at all.
  if (!info.exists()) return read;
  if (!info.isFile()) {
    read.status = ReadStatus::NotRegularFile;
    return read;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    read.status = ReadStatus::Unreadable;
    return read;
  }
  // Room for what the file holds, not for the most it may hold: a buffer of
  // `maxBytes` for every small file costs more than the reading.
  const qint64 limit = qMax<qint64>(maxBytes, 0);
  read.bytes.resize(static_cast<qsizetype>(qBound<qint64>(0, file.size(), limit)));
  qint64 got = 0;
  while (got < read.bytes.size()) {
    const qint64 n = file.read(read.bytes.data() + got, read.bytes.size() - got);
    if (n <= 0) break;
    got += n;
  }
  read.bytes.truncate(static_cast<qsizetype>(got));
  // A file that grew since its size was asked for is read on to the limit.
  char chunk[16384];
  while (got < limit) {
    const qint64 n = file.read(chunk, qMin<qint64>(sizeof chunk, limit - got));
    if (n <= 0) break;
    read.bytes.append(chunk, static_cast<qsizetype>(n));
    got += n;
  }
  if (file.error() != QFileDevice::NoError) {
    read.status = ReadStatus::Unreadable;
    read.bytes.clear();
    return read;
  }
  // One byte more than allowed tells a cut file from one that fits exactly.
  char extra;
  read.truncated = file.read(&extra, 1) == 1;
  read.status = ReadStatus::Ok;
  return read;
}

namespace {
// A suffix a player would type for a copy of their own ("backup", "Backup",
// "202612"): random names are mixed letters and digits, so keeping these
// costs at most a rare leftover and never a player's own backup.
bool LooksTyped(const QString& suffix) {
  static const QRegularExpression word(QStringLiteral("^([A-Za-z][a-z]{5}|[0-9]{6})$"));
  return word.match(suffix).hasMatch();
}
}  // namespace

int RemoveLeftoverSaveCopies(const QString& folder, const QStringList& fileNames) {
  const QDir dir(folder);
  int removed = 0;
  for (const QString& name : fileNames) {
    // QSaveFile's temporary name: the file's own name and six random letters.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QStringList candidates =
        dir.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
      if (!leftover.match(candidate).hasMatch() || LooksTyped(candidate.right(6))) continue;
      const QFileInfo info(dir.filePath(candidate));
      if (info.isSymLink() || !info.isFile()) continue;
      if (QFile::remove(info.filePath())) ++removed;
    }
  }
  return removed;
}
