// The name a player without one plays under.
#pragma once

#include <QCoreApplication>
#include <QString>

inline QString StrangerName() { return QCoreApplication::translate("PlayerName", "Stranger"); }

// The name the greeting wishes good luck and the honour rolls rank: a player
// who has given none (an emptied name box, the default settings) is a stranger.
inline QString NameInPlay(const QString& playerName) {
  return playerName.isEmpty() ? StrangerName() : playerName;
}
