// The one way the game writes and reads its data files.
//
// Every file is replaced whole: a crash, a kill or a full disk leaves either
// the old file or the new one, never a half-written mix, and a failure is
// reported as a failure. Every file is read with distrust: only regular files
// (a FIFO would block the start forever, a device never ends), and never more
// than the caller can use.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Replaces `path` whole with `contents`. Returns false, leaving the old file exactly as it was,
// when any write, the flush, or the rename fails (QSaveFile, flushed and checked before commit()).
// `error`, when given, receives the system's words for the failure.
// A link is followed only to an existing regular file, which is then replaced;
// a link to nothing, and a folder, FIFO or device (in the file's place or at
// the link's end), are never created or replaced: the save fails.
bool ReplaceFileWhole(const QString& path, const QByteArray& contents, QString* error = nullptr);

enum class ReadStatus { Ok, Missing, NotRegularFile, Unreadable };
struct DataFileRead {
  ReadStatus status = ReadStatus::Missing;
  QByteArray bytes;
  // Set when the file held more than maxBytes; bytes then holds the first maxBytes.
  bool truncated = false;
};
// Reads at most maxBytes of a regular file; never opens FIFOs, devices or folders.
DataFileRead ReadDataFile(const QString& path, qint64 maxBytes);

// The temporary copies ReplaceFileWhole() leaves when the process dies
// between writing and renaming: "<name>.XXXXXX", six letters or digits.
// Removes those of the given file names in `folder`, regular files only, and
// returns how many went. Files of other names are never touched.
int RemoveLeftoverSaveCopies(const QString& folder, const QStringList& fileNames);
