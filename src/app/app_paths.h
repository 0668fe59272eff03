// Where the game keeps its settings, scores and sounds: the player's own data
// folder, never the source or build tree, so rebuilding never loses a score.
#pragma once

#include <QString>

// $XDG_DATA_HOME/tarvo-pentaro, else ~/.local/share/tarvo-pentaro; created when missing.
QString GameDataDirectory();
