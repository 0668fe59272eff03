// The files that come with the game (tips, help): next to the program when it
// is built, in its share folder when it is installed.
#pragma once

#include <QString>
#include <QStringList>

// applicationDirPath(), then applicationDirPath() + "/../share/tarvo-pentaro".
QStringList ShippedFileFolders();

// The first of those folders that holds name as a regular file; when none
// does, the path in the program's own folder, so that the reader reports it
// missing.
QString ShippedFilePath(const QString& name);
