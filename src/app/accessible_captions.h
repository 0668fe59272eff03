// The words a screen reader hears for the parts of the sheet that show only
// a number or nothing: the row, the column of a triple sheet, and the value.
#pragma once

#include <QString>

#include "scoring/score_sheet.h"

// "Full House: empty, would score 25"; "Three's, column 2: 9"; "Chance: empty".
QString BoxSpokenName(const QString& rowCaption, int column, bool triple, const Cell& value,
                      const Cell& wouldScore);
// "Prompt for Three's: 9"; "Prompt for Three's: blank".
QString PromptSpokenName(const QString& rowCaption, const Cell& shown);
// "Total Upper, column 3: 45"; "Upper Bonus: empty".
QString TotalSpokenName(const QString& totalCaption, int column, bool triple, const Cell& value);
