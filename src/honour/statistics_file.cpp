#include "honour/statistics_file.h"

#include <QHash>

#include <algorithm>
#include <charconv>

#include "shared/text_decoding.h"

namespace {

constexpr char kSeparator = '\t';

void AppendNumber(QByteArray& out, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end - digits);
}

// A name as a line can hold it: a line end would end the game's line.
QByteArray NameBytes(const QString& name) {
  QString safe = name;
  safe.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return safe.toUtf8();
}

// Reads the fields of one line from left to right; any misfit fails the line.
class LineCursor {
public:
  LineCursor(const char* begin, const char* end) : m_at(begin), m_end(end) {}

  // A whole number of at most `maxDigits` digits, then `after` (or the end of a list).
  bool Number(int& value, int maxDigits, char after) {
    const char* start = m_at;
    value = 0;
    while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
      value = value * 10 + (*m_at - '0');
      ++m_at;
    }
    const long digits = m_at - start;
    return digits > 0 && digits <= maxDigits && Expect(after);
  }
  bool Expect(char c) {
    if (m_at >= m_end || *m_at != c) return false;
    ++m_at;
    return true;
  }
  // The letters up to the next separator.
  bool Field(const char*& begin, const char*& end) {
    begin = m_at;
    while (m_at < m_end && *m_at != kSeparator) ++m_at;
    end = m_at;
    return Expect(kSeparator);
  }
  const char* At() const { return m_at; }
  const char* End() const { return m_end; }

private:
  const char* m_at;
  const char* m_end;
};

bool ReadDate(LineCursor& cursor, QDate& date) {
  int year = 0, month = 0, day = 0;
  if (!cursor.Number(year, 4, '-') || !cursor.Number(month, 2, '-') || !cursor.Number(day, 2, kSeparator))
    return false;
  date = QDate(year, month, day);
  return date.isValid();
}

bool ReadKinds(LineCursor& cursor, GameRecord& game) {
  const char* begin;
  const char* end;
  if (!cursor.Field(begin, end) || begin == end) return false;
  if (end - begin == 1 && *begin == '-') return true;
  for (const char* c = begin; c < end; ++c) {
    bool* flag = *c == 'A' ? &game.Advised : *c == 'F' ? &game.Fudged : *c == 'O' ? &game.AgainstOpponents : nullptr;
    if (!flag || *flag) return false;
    *flag = true;
  }
  return true;
}

// Names repeat from game to game: one QString for each, shared by its games.
class NameTable {
public:
  QString Name(const char* begin, const char* end) {
    const QByteArray bytes = QByteArray::fromRawData(begin, static_cast<qsizetype>(end - begin));
    if (bytes == m_lastBytes) return m_lastName;
    const QByteArray key(begin, static_cast<qsizetype>(end - begin));
    auto found = m_names.constFind(key);
    if (found == m_names.constEnd()) found = m_names.insert(key, DecodeText(key));
    m_lastBytes = key;
    m_lastName = *found;
    return m_lastName;
  }

private:
  QHash<QByteArray, QString> m_names;
  QByteArray m_lastBytes;
  QString m_lastName;
};

bool ReadGame(const char* begin, const char* end, NameTable& names, GameRecord& game) {
  LineCursor cursor(begin, end);
  int variant = 0, total = 0, bonuses = 0, pentaro = 0;
  if (!ReadDate(cursor, game.Date) || !cursor.Number(variant, 1, kSeparator) || variant >= VariantCount)
    return false;
  game.Variant = static_cast<GameVariant>(variant);
  if (!ReadKinds(cursor, game) || !cursor.Number(total, 5, kSeparator) || total > 32767 ||
      !cursor.Number(bonuses, 1, kSeparator) || bonuses > RecordedColumns(game.Variant) ||
      !cursor.Number(pentaro, 1, kSeparator) || pentaro > 1)
    return false;
  game.Total = static_cast<qint16>(total);
  game.UpperBonuses = static_cast<qint8>(bonuses);
  game.PentaroScored = pentaro == 1;
  const int boxes = game.BoxCount();
  for (int k = 0; k < boxes; ++k) {
    int value = 0;
    if (!cursor.Number(value, 4, k + 1 < boxes ? ',' : kSeparator)) return false;
    game.Boxes[k] = static_cast<qint16>(value);
  }
  game.Name = names.Name(cursor.At(), cursor.End());
  return true;
}

// How many LF the bytes hold; memchr() finds them many bytes at a time.
std::size_t LineEnds(const char* at, const char* end) {
  std::size_t count = 0;
  while ((at = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at))))) {
    ++count;
    ++at;
  }
  return count;
}

}  // namespace

QByteArray StatisticsFileStart() { return QByteArray(kStatisticsHeader) + '\n'; }

QByteArray StatisticsLine(const GameRecord& game) {
  QByteArray line;
  line.reserve(64 + 5 * game.BoxCount());
  line += game.Date.toString(Qt::ISODate).toLatin1();
  line += kSeparator;
  AppendNumber(line, static_cast<int>(game.Variant));
  line += kSeparator;
  if (game.Advised) line += 'A';
  if (game.Fudged) line += 'F';
  if (game.AgainstOpponents) line += 'O';
  if (!game.Advised && !game.Fudged && !game.AgainstOpponents) line += '-';
  line += kSeparator;
  AppendNumber(line, game.Total);
  line += kSeparator;
  AppendNumber(line, game.UpperBonuses);
  line += kSeparator;
  line += game.PentaroScored ? '1' : '0';
  line += kSeparator;
  for (int k = 0; k < game.BoxCount(); ++k) {
    if (k) line += ',';
    AppendNumber(line, game.Boxes[k]);
  }
  line += kSeparator;
  line += NameBytes(game.Name);
  line += '\n';
  return line;
}

QByteArray WriteStatisticsFile(const std::vector<GameRecord>& games) {
  QByteArray text = StatisticsFileStart();
  for (const GameRecord& game : games) text += StatisticsLine(game);
  return text;
}

namespace {

// Walks the lines of a file; `slot()` gives the record each game is read
// into, or nullptr when there is no room for it (the file is then damaged).
template <typename Slot>
StatisticsFileRead ReadLines(const QByteArray& text, Slot slot) {
  StatisticsFileRead read;
  const QByteArray body = WithoutByteOrderMark(text);
  const char* at = body.constData();
  const char* const end = at + body.size();
  NameTable names;
  int lineNumber = 0;
  auto damaged = [&] {
    read.Damaged = true;
    read.DamagedLine = lineNumber;
    read.Games = 0;
    return read;
  };
  while (at < end) {
    const char* lineEnd = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at)));
    if (!lineEnd) lineEnd = end;
    const char* contentEnd = lineEnd > at && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
    ++lineNumber;
    if (lineNumber == 1) {
      if (QByteArrayView(at, contentEnd - at) != QByteArrayView(kStatisticsHeader)) return damaged();
    } else if (contentEnd > at) {
      GameRecord* game = slot();
      if (!game || !ReadGame(at, contentEnd, names, *game)) return damaged();
      ++read.Games;
    }
    at = lineEnd + 1;
  }
  // An empty file holds no games and nothing to keep.
  return read;
}

}  // namespace

StatisticsFileRead ReadStatisticsFile(const QByteArray& text, std::vector<GameRecord>& into) {
  const std::size_t before = into.size();
  // Room for a game a line, grown as a vector grows, so a file of games is
  // never moved on the way.
  const std::size_t room = into.size() + LineEnds(text.constData(), text.constData() + text.size());
  if (into.capacity() < room) into.reserve(std::max(room, 2 * into.capacity()));
  const StatisticsFileRead read = ReadLines(text, [&] { return &into.emplace_back(); });
  if (read.Damaged) into.resize(before);
  return read;
}

int GameLinesIn(const QByteArray& text) {
  const char* at = text.constData();
  const char* const end = at + text.size();
  int lines = 0;
  bool header = true;
  while (at < end) {
    const char* lineEnd = static_cast<const char*>(memchr(at, '\n', static_cast<size_t>(end - at)));
    if (!lineEnd) lineEnd = end;
    const bool blank = lineEnd == at || (lineEnd == at + 1 && *at == '\r');
    if (!header && !blank) ++lines;
    header = false;
    at = lineEnd + 1;
  }
  return lines;
}

StatisticsFileRead ReadStatisticsFileInto(const QByteArray& text, GameRecord* slots, int room) {
  int used = 0;
  return ReadLines(text, [&]() -> GameRecord* { return used < room ? &slots[used++] : nullptr; });
}
