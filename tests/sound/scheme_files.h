// Scheme files for the sound tests: reading and writing them whole, and a
// player's own two schemes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "shared/sound_event.h"

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

inline QByteArray UserSchemes() {
  QByteArray text = "~Mine\r\n";
  for (int e = 0; e < SoundEventCount; ++e) text += "1/mine/" + QByteArray::number(e) + ".wav\r\n";
  text += "~Quiet\r\n";
  for (int e = 0; e < SoundEventCount; ++e) text += "0None\r\n";
  return text;
}
