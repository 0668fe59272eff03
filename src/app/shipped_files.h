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

// name with "_" and a language before its extension: "TIPOFDAY_de.TXT",
// "Tarvo Pentaro_de.html".
QString LocalisedFileName(const QString& name, const QString& language);

// The file of that language in the first of the folders holding it, else the
// English file as ShippedFilePath() would find it there. An empty language
// means English.
QString LocalisedFilePath(const QStringList& folders, const QString& name, const QString& language);

// The tips or the help in the game's language when it has them, else in English.
QString ShippedFilePathInGameLanguage(const QString& name);
