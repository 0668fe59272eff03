// The text of the settings file "pentaro.ini": 40 lines, each setting on a
// line of its own, read by position (the words before "=" are for people and
// never checked).
//
// Reading trusts nothing: any bytes give settings. Missing lines read as
// empty, so their settings become 0 (flags off, first menu entries, black).
// Values a hand edit can put out of range are decided here:
//  - a variant digit above 3 gives Classic Single (0);
//  - a window-state digit above 2 gives the normal state (0);
//  - a colour outside 0..16777215 (negative, or beyond 32 bits) gives that
//    slot's default colour;
//  - a window edge beyond the 32-bit range gives 0 (the window is brought
//    back on screen anyway when it opens);
//  - a number of thousands of digits is only a very large number.
// Names are written as UTF-8; a file that is not valid UTF-8 (hand-edited
// in an 8-bit editor) is read as Latin-1. A byte-order mark is skipped, and
// CR LF, a lone LF and a lone CR all end a line.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include "settings/settings.h"

inline QString SettingsFileName() { return QStringLiteral("pentaro.ini"); }

inline constexpr int SettingsLineCount = 40;
// One line more than written is read, and never used.
inline constexpr int SettingsReadLineCount = 41;
using SettingsLines = std::array<QString, SettingsReadLineCount>;

// The longest name a line 1 gives.
inline constexpr int MaxReadNameLength = 22;

// The file's bytes as the read buffer: at most 41 lines, the rest empty.
SettingsLines SplitSettingsText(const QByteArray& bytes);

// Whether the read buffer has the form the game writes: lines 1 to 14 begin
// with their key texts ("NAME=" to "TIPSEQUENCE="), lines 15 and 16 are
// "VACANT", and each of lines 17 to 40 is "not used" or begins with a number.
// A file of another form (cut short, run into one line, in UTF-16, shifted by
// a blank line) would read as zeros and black; it is taken as damaged.
bool HasSettingsFileForm(const SettingsLines& lines);

// The read buffer turned into settings. What a line leaves open stays as in
// `current`: the name when line 1 holds none, StartMaximised unless line 12
// says maximised.
Settings SettingsFromLines(const SettingsLines& lines, const Settings& current);

// The 40 lines, each ended by CR LF. The name "Stranger" (in that letter
// case) is written as no name, so the next start asks again.
QByteArray SettingsFileText(const Settings& settings);

// The number a text starts with: blanks skipped, an optional sign, digits and
// an optional decimal part; 0 when it starts with no number.
double ValueOfText(const QString& text);
