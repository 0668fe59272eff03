/*
 * Keeps ranked score lists in memory and moves them to and from a line-based text file. Loading
 * reads a bounded head of the file, parses it line by line and replaces the rolls those lines
 * name; saving turns the rolls into text and replaces the file. Both share the store's unsaved
 * flag: a failed save sets it, and the next load then writes instead of reading, so scores in
 * memory are not overwritten by older ones on disk. Inserting, appending and counting rely on
 * filled places standing before empty ones.
 */
#include "honour/honour_store.h"

#include <QCoreApplication>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "shared/file_store.h"
#include "shared/text_decoding.h"

#include <algorithm>
#include <limits>

namespace {
// Far more than 80 good lines take, even with long names; a huge or binary
// file is never read whole.
constexpr qint64 MaxHonourFileBytes = 1024 * 1024;

// Shared by the parser, the writer and SafeHonourName; a different character would make existing
// files unreadable.
constexpr char Separator = '~';
constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// Decimal digits with an optional sign and blanks around; anything else is no
// score. Beyond the 16-bit range the score is clamped rather than wrapped.
std::optional<qint16> ParseScore(const QByteArray& field) {
  const QByteArray digits = field.trimmed();
  qsizetype i = 0;
  const bool negative = !digits.isEmpty() && digits[0] == '-';
  if (!digits.isEmpty() && (digits[0] == '-' || digits[0] == '+')) ++i;
  // A blank field or a lone sign has no digits left, and is refused rather than read as 0.
  if (i == digits.size()) return std::nullopt;
  // One past the top of qint16, 32768, so that a negative score can still reach -32768.
  constexpr int limit = std::numeric_limits<qint16>::max() + 1;
  int value = 0;
  for (; i < digits.size(); ++i) {
    const char c = digits[i];
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each digit keeps the product within int however long the field is. "40000" runs
    // 4, 40, 400, 4000, 32768 and ends as 32767; "-40000" ends as -32768.
    value = std::min(value * 10 + (c - '0'), limit);
  }
  if (negative) return static_cast<qint16>(-value);
  return static_cast<qint16>(std::min(value, limit - 1));
}

struct HonourLine {
  GameVariant Variant;
  HonourPeriod Period;
  HonourEntry Entry;
};

// Cuts a line at its first two separators. In "00Ann~250~21/12/2026" they stand at 5 and 9, which
// gives variant 0, the all-time roll, "Ann", 250 and the date. The name may be empty, and a
// further "~" belongs to the date.
std::optional<HonourLine> ParseHonourLine(const QByteArray& line) {
  if (line.size() < 2) return std::nullopt;
  const char variant = line[0];
  const char period = line[1];
  if (variant < '0' || variant > '3' || (period != '0' && period != '1')) return std::nullopt;
  const qsizetype t1 = line.indexOf(Separator, 2);
  if (t1 < 0) return std::nullopt;
  const qsizetype t2 = line.indexOf(Separator, t1 + 1);
  if (t2 < 0) return std::nullopt;
  const std::optional<qint16> score = ParseScore(line.mid(t1 + 1, t2 - t1 - 1));
  if (!score) return std::nullopt;
  return HonourLine{static_cast<GameVariant>(variant - '0'),
                    static_cast<HonourPeriod>(period - '0'),
                    HonourEntry::Made(DecodeText(line.mid(2, t1 - 2)), *score,
                                      DecodeText(line.mid(t2 + 1)))};
}

// The date is the last field, so just line breaks could damage the format; a "~" in it reads back
// unchanged.
QString SafeDate(QString date) {
  date.replace(QLatin1Char('\r'), QLatin1Char(' '));
  date.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return date;
}

void AppendLine(QByteArray& text, int variant, int period, const HonourEntry& entry) {
  text += char('0' + variant);
  text += char('0' + period);
  text += SafeHonourName(entry.Name).toUtf8();
  text += Separator;
  text += QByteArray::number(entry.Score);
  text += Separator;
  text += SafeDate(entry.Date).toUtf8();
  text += "\r\n";
}

QString HonourFilePath(const QString& workDir) { return workDir + QLatin1Char('/') + HonourFileName(); }

// The promised new try is made by LoadHonourRolls, which writes the rolls again while the unsaved
// flag is set.
QString SaveFailedMessage(const QString& error) {
  return QCoreApplication::translate("HonourRolls", "The high scores could not be saved in pentaroscores.dat (%1).\r\n\r\n"
                        "They are kept while the game runs, and saving them is tried again "
                        "at the next new game.")
      .arg(error);
}

// No more than the bytes good lines can fill, and never half a line.
DataFileRead ReadHead(const QString& path) {
  DataFileRead read = ReadDataFile(path, MaxHonourFileBytes);
  if (read.truncated) {
    // The cut may have fallen inside a line, whose shortened date would still parse. Going back to
    // the last line break drops that piece; with no break at all nothing is left.
    qsizetype end = read.bytes.size();
    while (end > 0 && !IsLineBreak(read.bytes[end - 1])) --end;
    read.bytes.truncate(end);
  }
  return read;
}
}  // namespace

QString HonourPeriodCaption(HonourPeriod period) {
  switch (period) {
    case HonourPeriod::AllTime: return QCoreApplication::translate("HonourRolls", "All Time");
    case HonourPeriod::Daily: return QCoreApplication::translate("HonourRolls", "Today");
    case HonourPeriod::Session: return QCoreApplication::translate("HonourRolls", "Session");
  }
  return QString();
}

// Counting up to the first empty place is enough because the roll has no gaps.
int HonourRoll::FilledCount() const {
  int count = 0;
  while (count < HonourRanks && m_entries[count].Filled) ++count;
  return count;
}

// An empty place scores 0, so a score of 0 or more stops at the first empty place at the latest,
// and a negative one passes over empty places; either way no gap arises. Inserting 200 into 250,
// 200, 100 returns 1 and gives 250, 200 (new), 200, 100.
std::optional<int> HonourRoll::Insert(const HonourEntry& entry) {
  for (int j = 0; j < HonourRanks; ++j) {
    if (m_entries[j].Score > entry.Score) continue;
    // Runs from the bottom up, so each entry is copied down before its place is overwritten.
    for (int k = HonourRanks - 1; k > j; --k) m_entries[k] = m_entries[k - 1];
    m_entries[j] = entry;
    return j;
  }
  return std::nullopt;
}

// Does not look at scores: the order of the calls becomes the ranking, so callers have to append
// best first.
bool HonourRoll::Append(const HonourEntry& entry) {
  const int count = FilledCount();
  if (count == HonourRanks) return false;
  m_entries[count] = entry;
  return true;
}

void HonourRoll::RemoveIf(const std::function<bool(const HonourEntry&)>& matches) {
  HonourRoll kept;
  for (const HonourEntry& entry : m_entries)
    if (entry.Filled && !matches(entry)) kept.Append(entry);
  *this = kept;
}

// Undoes HonourIndex: the remainder selects the roll and the quotient the rank. With 4 variants
// there are 12 rolls, so index 29 means roll 5, the daily roll of variant 1, at rank 2. An index
// out of range throws from at().
const HonourEntry& HonourRollStore::Slot(int honourIndex) const {
  const int rollCount = VariantCount * HonourPeriodCount;
  return m_rolls.at(honourIndex % rollCount).At(honourIndex / rollCount);
}

// Dates are compared as text, so today must be written in the same form as the stored dates.
void HonourRollStore::KeepDailyEntriesOf(const QString& today) {
  for (int v = 0; v < VariantCount; ++v)
    Roll(static_cast<GameVariant>(v), HonourPeriod::Daily).RemoveIf([&today](const HonourEntry& e) {
      return e.Date != today;
    });
}

QString SafeHonourName(const QString& name) {
  QString safe = name;
  safe.replace(QLatin1Char(Separator), QLatin1Char('-'));
  safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
  safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return safe;
}

void ReadHonourRolls(const QByteArray& text, HonourRollStore& store) {
  // Rolls are gathered here first, so that a named roll replaces the stored one instead of being
  // added to it. An unset element marks a roll that no good line named.
  std::array<std::optional<HonourRoll>, VariantCount * 2> named;
  // Editors put a byte-order mark before the first line; it is no part of it.
  qsizetype pos = text.startsWith(Utf8ByteOrderMark) ? 3 : 0;
  int linesRead = 0;
  while (pos < text.size() && linesRead < MaxHonourFileLines) {
    qsizetype end = pos;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const QByteArray line = text.mid(pos, end - pos);
    // CR and LF are each taken if present, so CR LF counts as one line end and either one alone
    // works too.
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    pos = end;
    if (line.isEmpty()) continue;
    // Damaged lines count towards the limit as well; blank ones do not.
    ++linesRead;
    const std::optional<HonourLine> parsed = ParseHonourLine(line);
    if (!parsed) continue;
    // The index is variant plus VariantCount times period, the layout that the loop at the end
    // takes apart again with % and /.
    std::optional<HonourRoll>& roll =
        named[static_cast<int>(parsed->Variant) + VariantCount * static_cast<int>(parsed->Period)];
    if (!roll) roll.emplace();
    // An eleventh line of a roll has no place; it must not push out the best.
    roll->Append(parsed->Entry);
  }
  for (int i = 0; i < static_cast<int>(named.size()); ++i)
    if (named[i])
      store.Roll(static_cast<GameVariant>(i % VariantCount), static_cast<HonourPeriod>(i / VariantCount)) =
          *named[i];
}

QByteArray WriteHonourRolls(const HonourRollStore& store) {
  QByteArray text;
  for (int v = 0; v < VariantCount; ++v) {
    const GameVariant variant = static_cast<GameVariant>(v);
    // Skips the variant's daily roll too, even if that holds entries.
    if (store.Roll(variant, HonourPeriod::AllTime).IsEmpty()) continue;
    for (HonourPeriod period : {HonourPeriod::AllTime, HonourPeriod::Daily}) {
      const HonourRoll& roll = store.Roll(variant, period);
      for (int r = 0; r < roll.FilledCount(); ++r)
        AppendLine(text, v, static_cast<int>(period), roll.At(r));
    }
  }
  return text;
}

QString TodayText() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }

void LoadHonourRolls(HonourRollStore& store, const QString& workDir, const QString& today,
                     Feedback& feedback) {
  const QString path = HonourFilePath(workDir);
  if (store.HasUnsavedChanges()) {
    // Passing no error string keeps this retry silent. If it fails, the flag stays set and the
    // next load tries again.
    if (ReplaceFileWhole(path, WriteHonourRolls(store), nullptr)) store.SetUnsavedChanges(false);
  } else if (const DataFileRead read = ReadHead(path); read.status == ReadStatus::Missing) {
    feedback.ShowMessage(QCoreApplication::translate("HonourRolls",
        "Pentaroscores.dat file not found - all high scores from previous sessions lost."));
    // In a folder that cannot take the file the message would come back at
    // every new game; keep trying silently, as after a failed save.
    if (!ReplaceFileWhole(path, QByteArray(), nullptr)) store.SetUnsavedChanges(true);
  } else if (read.status == ReadStatus::Ok) {
    ReadHonourRolls(read.bytes, store);
  } else if (!store.UnreadableFileReported()) {
    // Every new game loads the rolls; once a run is enough to say so.
    store.SetUnreadableFileReported();
    feedback.ShowMessage(QCoreApplication::translate("HonourRolls",
        "Pentaroscores.dat could not be read - high scores from previous sessions are not shown."));
  }
  // Runs after every branch, so yesterday's entries leave memory even when no file was read. The
  // file is not rewritten for this.
  store.KeepDailyEntriesOf(today);
}

bool HonourFileReadsCleanly(const QString& workDir) {
  return ReadHead(HonourFilePath(workDir)).status == ReadStatus::Ok;
}

bool SaveHonourRolls(HonourRollStore& store, const QString& workDir, Feedback& feedback) {
  QString error;
  // The flag is cleared just when the file has been replaced; otherwise a later load would read
  // the old file over the new scores.
  if (ReplaceFileWhole(HonourFilePath(workDir), WriteHonourRolls(store), &error)) {
    store.SetUnsavedChanges(false);
    return true;
  }
  store.SetUnsavedChanges(true);
  feedback.ShowMessage(SaveFailedMessage(error));
  return false;
}
