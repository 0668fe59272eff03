// The statistics exported for a spreadsheet: every recorded game, one row
// each, comma-separated with a header row:
//   date,name,variant,kinds,total,box 1,...,box 60
// The date is yyyy-MM-dd, the variant its caption ("Classic Single"), the
// kinds "Unaided" or those of the game joined by "+" ("Advised+Fudged"); a
// game has as many boxes as its variant, in record order. A field holding a
// comma, a quote or a line end is quoted, quotes doubled. UTF-8, CR LF.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

#include "honour/game_record.h"

// The writer.
QByteArray WriteStatisticsCsv(const std::vector<GameRecord>& games);
// The reader: the games of an exported file; none when any row misfits.
// Upper bonuses and Pentaros are not exported and read as none.
std::optional<std::vector<GameRecord>> ReadStatisticsCsv(const QByteArray& text);
