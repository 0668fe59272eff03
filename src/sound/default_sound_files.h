// Puts the synthesised default sounds into the game's sound folder, so the
// default scheme always has files to play, even after the player deleted some.
#pragma once

#include <QString>
#include <QStringList>

// Where the build and an installed game keep the synthesised sounds:
// applicationDirPath() + "/Sound Files", then
// applicationDirPath() + "/../share/tarvo-pentaro/Sound Files".
QStringList DefaultSoundSourceFolders();

// Copies each of the nineteen default files that is missing from
// workDir + "/Sound Files" from the first source folder holding it; files
// already there are left alone, whatever they hold; copies an interrupted
// copy left behind are removed first. True when all nineteen are there
// afterwards.
bool EnsureDefaultSoundFiles(const QString& workDir);
bool EnsureDefaultSoundFiles(const QString& workDir, const QStringList& sourceFolders);
