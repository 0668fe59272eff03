/*
 * Settings travel between a struct and lines of text here. Reading goes from bytes to an array of
 * lines, then through a check of their form, and last to values taken by line position. The
 * conversion does not run the check itself, so a caller that wants damaged files refused must call
 * it in between. Writing produces the same positions, so the key table, the line numbers in the
 * reader and the array of values in the writer must change together.
 */
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QList>

#include "shared/text_decoding.h"

#include <cmath>
#include <limits>

namespace {
constexpr int VariantCountInFile = 4;
constexpr int KeyedLineCount = 14;
constexpr const char* kLineKeys[KeyedLineCount] = {
    "NAME=", "VARIANT=", "ANIMATION=", "ANIMCOLINC=", "ANIMSPEED=", "DICESTYLE=", "SOUNDON=",
    "SHOWSTATICPROMPT=", "SOUNDSCHEME=", "SCREENTOP=", "SCREENLEFT=", "WINDOWSTATE=", "SHOWTIPS=", "TIPSEQUENCE="};
constexpr char kVacant[] = "VACANT";
constexpr char kNotUsed[] = "not used";
constexpr int FirstColourLine = 16;  // 0-based
constexpr int LastWindowState = 2;

// Characters counted as the player sees them, so a name is never cut inside
// a character that takes two UTF-16 units.
QString Characters(const QString& line, int from, int count) {
  const QList<uint> chars = line.toUcs4();
  // A line shorter than its key gives an empty result, which the callers take as no name or as 0.
  if (from >= chars.size()) return {};
  const QList<uint> taken = chars.mid(from, count);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(taken.constData()), taken.size());
}

// The value of one character: its digit, or 0 for anything else.
int DigitValue(const QString& character) {
  // A character of two UTF-16 units has size 2 and so counts as no digit.
  if (character.size() != 1) return 0;
  const char16_t c = character.front().unicode();
  return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

int LastCharacterValue(const QString& line) {
  // Only the last character counts: "ANIMSPEED=4" gives 4, "ANIMSPEED=12" gives 2, and a bare
  // "ANIMSPEED=" ends in "=" and gives 0.
  return line.isEmpty() ? 0 : DigitValue(line.right(1));
}

// The value of the text after the first "=", rounded; nullopt beyond 32 bits.
std::optional<qint64> WholeValue(const QString& text) {
  const double value = std::round(ValueOfText(text));
  // The range is tested while the value is still a double, because converting one that does not
  // fit an integer type is undefined.
  if (!std::isfinite(value) || value < std::numeric_limits<qint32>::min() ||
      value > std::numeric_limits<qint32>::max())
    return std::nullopt;
  return static_cast<qint64>(value);
}

int EdgeInTwips(const QString& line) {
  const qsizetype equals = line.indexOf(u'=');
  // Without an "=" the text is empty and the edge becomes 0, as it does for a number beyond 32
  // bits.
  return static_cast<int>(WholeValue(equals < 0 ? QString() : line.mid(equals + 1)).value_or(0));
}

quint32 SlotColour(const QString& line, int slot) {
  // Colour lines have no key, so the whole line is the number. "not used" starts with none and
  // gives 0, while 16777216, one above white, gives the default of the slot.
  const std::optional<qint64> value = WholeValue(line);
  if (!value || *value < 0 || *value > MaxColour) return DefaultColourScheme()[slot];
  return static_cast<quint32>(*value);
}

QByteArray Line(const char* key, const QString& value) {
  return QByteArray(key) + value.toUtf8() + "\r\n";
}
QByteArray Line(const char* key, qint64 value) { return Line(key, QString::number(value)); }

// A line break inside the name would shift every later line. The name given
// to a player who typed none, in English or in the game's language, is no name.
QString NameAsWritten(const QString& name) {
  // Both spellings are tested, since the name may have been given while another language was in
  // use.
  if (name == QLatin1String("Stranger") || name == QCoreApplication::translate("PlayerName", "Stranger")) return {};
  QString written = name;
  written.replace(u'\r', u' ').replace(u'\n', u' ');
  return written;
}
}  // namespace

Settings DefaultSettings(const Settings& current) {
  // Everything not copied below returns to its initial value, the player's name included.
  Settings defaults;
  defaults.SavedTop = current.SavedTop;
  defaults.SavedLeft = current.SavedLeft;
  defaults.StartMaximised = current.StartMaximised;
  return defaults;
}

// Text after the number is ignored: "  -12.5abc" gives -12.5, and "abc" gives 0. The characters
// are compared one by one, so the result does not depend on the locale.
double ValueOfText(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  QByteArray number;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) number += char(text[i++].unicode());
  // Moves i past a run of digits and returns how many there were, so that a lone sign or point can
  // be told from a number.
  const auto takeDigits = [&] {
    qsizetype taken = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++taken)
      number += char(text[i].unicode());
    return taken;
  };
  qsizetype digits = takeDigits();
  if (i < text.size() && text[i] == u'.') {
    number += '.';
    ++i;
    digits += takeDigits();
  }
  // Digits on either side of the point count, so ".5" is a number and "." is not.
  if (digits == 0) return 0;
  bool ok = false;
  const double value = number.toDouble(&ok);
  // toDouble() refuses what overflows a double: a number that long is huge.
  if (!ok) return number.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
  return value;
}

bool HasSettingsFileForm(const SettingsLines& lines) {
  for (int n = 0; n < KeyedLineCount; ++n)
    if (!lines[n].startsWith(QLatin1String(kLineKeys[n]))) return false;
  // These two must match exactly; a trailing blank already makes the file damaged.
  if (lines[14] != QLatin1String(kVacant) || lines[15] != QLatin1String(kVacant)) return false;
  for (int n = FirstColourLine; n < SettingsLineCount; ++n) {
    const QString& line = lines[n];
    if (line == QLatin1String(kNotUsed)) continue;
    const QString number = line.trimmed();
    const qsizetype digit = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    // The size is tested before the index, so an empty line or a lone sign is refused without
    // reading past the end. A negative number passes here and is replaced by the default in
    // SlotColour.
    if (number.size() <= digit || number[digit] < u'0' || number[digit] > u'9') return false;
  }
  return true;
}

SettingsLines SplitSettingsText(const QByteArray& bytes) {
  SettingsLines lines;
  const QString text = DecodeText(WithoutByteOrderMark(bytes));
  qsizetype start = 0;
  // Stops at the size of the array, so further text is ignored and lines not reached stay empty.
  for (int n = 0; n < SettingsReadLineCount && start < text.size(); ++n) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    lines[n] = text.mid(start, end - start);
    // CR LF is stepped over as one ending; otherwise every line would be followed by an empty one
    // and all positions would shift.
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

Settings SettingsFromLines(const SettingsLines& lines, const Settings& current) {
  Settings s = current;
  // The name begins at 5, the length of "NAME=".
  const QString name = Characters(lines[0], 5, MaxReadNameLength);
  if (!name.isEmpty()) s.PlayerName = name;
  const int variant = LastCharacterValue(lines[1]);
  // A digit such as 7 becomes 0 here, so the variant stays within 0..3.
  s.CurrentVariant = variant < VariantCountInFile ? variant : 0;
  s.AnimationOn = LastCharacterValue(lines[2]) != 0;
  s.HueChoice = LastCharacterValue(lines[3]);
  s.SpeedChoice = LastCharacterValue(lines[4]);
  s.DiceStyle = LastCharacterValue(lines[5]);
  s.SoundOn = LastCharacterValue(lines[6]) != 0;
  s.PromptBarShown = LastCharacterValue(lines[7]) != 0;
  s.CurrentScheme = LastCharacterValue(lines[8]);
  s.SavedTop = EdgeInTwips(lines[9]);
  s.SavedLeft = EdgeInTwips(lines[10]);
  const int state = LastCharacterValue(lines[11]);
  s.WindowState = state <= LastWindowState ? static_cast<WindowShow>(state) : WindowShow::Normal;
  // Only ever set here, never cleared: a file saved in another window state leaves the value of
  // `current`.
  if (s.WindowState == WindowShow::Maximised) s.StartMaximised = true;
  // The two tip flags are read from the first character after their keys, at 9 and 12, not from
  // the end of the line.
  s.ShowTipsAtStartup = DigitValue(Characters(lines[12], 9, 1)) != 0;
  s.RandomTips = DigitValue(Characters(lines[13], 12, 1)) != 0;
  // Slot 0 is on line index 16 and slot 23 on index 39, the last line that is used.
  for (int slot = 0; slot < ColourSlotCount; ++slot) s.Colours[slot] = SlotColour(lines[16 + slot], slot);
  return s;
}

QByteArray SettingsFileText(const Settings& s) {
  QByteArray text;
  // In the order of kLineKeys. Entry 0 is not written, because the name is text and has its own
  // call; it keeps the indexes equal.
  const qint64 values[KeyedLineCount] = {0, s.CurrentVariant, s.AnimationOn ? 1 : 0, s.HueChoice, s.SpeedChoice,
                                         s.DiceStyle, s.SoundOn ? 1 : 0, s.PromptBarShown ? 1 : 0,
                                         s.CurrentScheme, s.SavedTop, s.SavedLeft,
                                         static_cast<int>(s.WindowState), s.ShowTipsAtStartup ? 1 : 0,
                                         s.RandomTips ? 1 : 0};
  text += Line(kLineKeys[0], NameAsWritten(s.PlayerName));
  for (int n = 1; n < KeyedLineCount; ++n) text += Line(kLineKeys[n], values[n]);
  text += Line(kVacant, QString()) + Line(kVacant, QString());
  for (int slot = 0; slot < ColourSlotCount; ++slot) {
    // Slots 3 to 5 are written as words, whatever their colours hold, and read back as 0.
    if (IsUnusedSlot(slot))
      text += Line(kNotUsed, QString());
    else
      text += Line("", static_cast<qint32>(s.Colours[slot]));
  }
  return text;
}
