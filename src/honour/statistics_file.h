// The text of a statistics file: every finished game, one line each.
//
// The first line is the header "Tarvo Pentaro statistics 1"; then one line
// per game, oldest first, its fields apart by tabs:
//   <date yyyy-MM-dd> <variant 0..3> <kinds: "-" or the letters A advised,
//   F fudged, O against opponents> <total> <columns with the upper bonus>
//   <1 when a Pentaro was scored, else 0> <every box, comma-separated> <name>
// The name comes last and runs to the end of the line, so it may hold any
// letter but a line end. LF ends a line (CR LF reads too); blank lines are
// skipped. Any other line makes the whole file damaged: the game never reads
// half a file as if it were whole.
#pragma once

#include <QByteArray>

#include <vector>

#include "honour/game_record.h"

inline constexpr char kStatisticsHeader[] = "Tarvo Pentaro statistics 1";

// The header line with its line end: what a file of no games holds.
QByteArray StatisticsFileStart();
// One game's line with its line end. A file is StatisticsFileStart() followed
// by the lines of its games: WriteStatisticsFile() writes that, and a store
// that keeps a file's text may add a line to it instead of writing all again.
QByteArray StatisticsLine(const GameRecord& game);
// The writer.
QByteArray WriteStatisticsFile(const std::vector<GameRecord>& games);

struct StatisticsFileRead {
  bool Damaged = false;
  int DamagedLine = 0;  // 1-based, when damaged
  int Games = 0;        // games appended
};
// The reader: appends the file's games to `into`; when the text is damaged,
// `into` is left as it was.
StatisticsFileRead ReadStatisticsFile(const QByteArray& text, std::vector<GameRecord>& into);

// The lines after the header that are not blank: the most games the text
// can hold, so room for them can be made before it is read.
int GameLinesIn(const QByteArray& text);
// The reader into records made beforehand: at most `room` games go to
// `slots`, which must be fresh (default) records; more is damage. The
// records of a damaged text are left half read: drop them.
StatisticsFileRead ReadStatisticsFileInto(const QByteArray& text, GameRecord* slots, int room);
