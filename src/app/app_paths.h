// Where the game keeps its settings, scores and sounds: the player's own data
// folder, never the source or build tree, so rebuilding never loses a score.
#pragma once

#include <QString>

// $XDG_DATA_HOME/tarvo-pentaro, else ~/.local/share/tarvo-pentaro; created
// when missing. Always an absolute path: a relative XDG_DATA_HOME is not a
// valid base folder and is ignored, as the XDG base-directory rules say.
QString GameDataDirectory();

// Removes the whole copies a save left in workDir when the game died between
// writing and renaming (settings, scores, sound schemes), and nothing else.
void RemoveInterruptedSaves(const QString& workDir);
