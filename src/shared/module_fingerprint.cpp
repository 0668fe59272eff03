/*
 * Checks a file against a recorded size and SHA-256, the cheap size test first and the read and
 * hash only when it passes.
 */
#include "shared/module_fingerprint.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "shared/file_store.h"

ModuleFingerprint FingerprintOfFile(const QString& path, qint64 maxBytes) {
  const DataFileRead read = ReadDataFile(path, maxBytes);
  // A cut read returns the default size of -1, so the hash of a mere beginning is never taken for
  // the whole file's.
  if (read.status != ReadStatus::Ok || read.truncated) return {};
  return {read.bytes.size(), QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256).toHex()};
}

QString CheckModuleFile(const QString& path, const ModuleFingerprint& expected) {
  // For a missing file this is 0, so the reason given speaks of 0 bytes.
  const qint64 size = QFileInfo(path).size();
  if (size != expected.size)
    return QStringLiteral("%1 has %2 bytes, not the %3 of the module this game was built with")
        .arg(path)
        .arg(size)
        .arg(expected.size);
  // One byte over the expected size tells a file that grew since it was sized.
  const ModuleFingerprint found = FingerprintOfFile(path, expected.size);
  if (found.size != expected.size) return path + QStringLiteral(" could not be read whole");
  if (found.sha256 != expected.sha256)
    return path + QStringLiteral(" is not the module this game was built with (its SHA-256 differs)");
  return QString();
}
