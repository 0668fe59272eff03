// Data files as the tests lay them down and read them back, and the settings
// file the game writes from its defaults, written out line by line.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline const QByteArray kDefaultSettingsFile =
    "NAME=\r\nVARIANT=0\r\nANIMATION=1\r\nANIMCOLINC=4\r\nANIMSPEED=4\r\nDICESTYLE=1\r\n"
    "SOUNDON=1\r\nSHOWSTATICPROMPT=1\r\nSOUNDSCHEME=0\r\nSCREENTOP=0\r\nSCREENLEFT=0\r\n"
    "WINDOWSTATE=0\r\nSHOWTIPS=1\r\nTIPSEQUENCE=0\r\nVACANT\r\nVACANT\r\n"
    "16384\r\n16384\r\n8454016\r\nnot used\r\nnot used\r\nnot used\r\n8454016\r\n65535\r\n"
    "8454016\r\n65535\r\n16384\r\n65535\r\n4816542\r\n8454016\r\n12648384\r\n16384\r\n"
    "65535\r\n16384\r\n65535\r\n65535\r\n65535\r\n16384\r\n65535\r\n65535\r\n";
