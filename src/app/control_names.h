// Every control carries a stable object name that tests and other windows find
// it by; members of a control array carry their index in brackets, as
// "lblStoredResult(12)".
#pragma once

#include <QString>

inline QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}
