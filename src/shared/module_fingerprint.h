// A module the game may load is the one its own build made: the build
// records that file's size and SHA-256 in the program (fingerprint_module.cmake),
// and the file found at run time must match both before it is loaded. A module
// cut short (which would fault inside the loader), one from another build
// (whose runtime may end the process as it loads) or any other library is
// never handed to dlopen().
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct ModuleFingerprint {
  qint64 size = -1;
  QByteArray sha256;  // lower-case hexadecimal
};

// The size and SHA-256 of the regular file at `path`; size -1 when it cannot
// be read whole.
ModuleFingerprint FingerprintOfFile(const QString& path, qint64 maxBytes);

// Empty when the file at `path` is the one `expected` describes; otherwise
// the reason it is not loaded.
QString CheckModuleFile(const QString& path, const ModuleFingerprint& expected);
