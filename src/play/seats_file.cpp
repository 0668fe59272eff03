/*
 * Turns the seat setup into text lines and back, and loads and saves it in the data folder.
 * Reading is all or nothing: the speed line comes first, then one seat a line, and a line that
 * fails to parse or a list that fails IsValidSeatList gives the default setup with Damaged set. A
 * missing file gives the same default without that mark.
 */
#include "play/seats_file.h"

#include <QDir>
#include <QStringList>

#include <array>
#include <optional>

#include "shared/file_store.h"
#include "shared/text_decoding.h"

namespace {
const QLatin1Char Separator('~');
const QLatin1String SpeedKey("speed");

// A word's index is cast to and from SeatKind, so the order must match the enum: "good" is index
// 2, SeatKind::Good. SpeedWords follows ComputerSpeed in the same way.
const std::array<QLatin1String, 4> KindWords{QLatin1String("person"), QLatin1String("easy"),
                                             QLatin1String("good"), QLatin1String("perfect")};
const std::array<QLatin1String, ComputerSpeedCount> SpeedWords{
    QLatin1String("slow"), QLatin1String("normal"), QLatin1String("fast"), QLatin1String("instant")};

template <std::size_t N>
std::optional<int> IndexOfWord(const std::array<QLatin1String, N>& words, const QString& word) {
  for (std::size_t i = 0; i < N; ++i)
    if (word == words[i]) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<ComputerSpeed> ReadSpeedLine(const QString& line) {
  const qsizetype cut = line.indexOf(Separator);
  if (cut < 0 || line.left(cut) != SpeedKey) return std::nullopt;
  const std::optional<int> speed = IndexOfWord(SpeedWords, line.mid(cut + 1));
  if (!speed) return std::nullopt;
  return static_cast<ComputerSpeed>(*speed);
}

std::optional<Seat> ReadSeatLine(const QString& line) {
  const qsizetype cut = line.indexOf(Separator);
  if (cut < 0) return std::nullopt;
  const std::optional<int> kind = IndexOfWord(KindWords, line.left(cut));
  if (!kind) return std::nullopt;
  // Everything after the first separator is the name; a second one stays in it and makes
  // IsValidSeatName refuse the line.
  Seat seat{static_cast<SeatKind>(*kind), line.mid(cut + 1)};
  if (!IsValidSeatName(seat.Name, seat.Kind)) return std::nullopt;
  return seat;
}

SeatsRead Damaged() { return SeatsRead{SeatsSetup{}, true}; }
}  // namespace

QByteArray WriteSeatsText(const SeatsSetup& setup) {
  QString text = SpeedKey + Separator + SpeedWords[static_cast<int>(setup.Speed)] +
                 QLatin1String("\r\n");
  for (const Seat& seat : setup.Seats)
    text += KindWords[static_cast<int>(seat.Kind)] + Separator + seat.Name + QLatin1String("\r\n");
  return text.toUtf8();
}

SeatsRead ReadSeatsText(const QByteArray& bytes) {
  // A speed line and one seat line make the smallest file: split at the line feeds they give 3
  // pieces, the last one empty.
  QStringList lines = DecodeText(WithoutByteOrderMark(bytes)).split(QLatin1Char('\n'));
  // Every line ends in a line break, so the last piece is empty.
  if (lines.size() < 3 || !lines.last().isEmpty()) return Damaged();
  lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  SeatsRead read;
  const std::optional<ComputerSpeed> speed = ReadSpeedLine(lines.first());
  if (!speed) return Damaged();
  read.Setup.Speed = *speed;
  // The default setup already holds the solitaire seat, which would otherwise come before the
  // seats read.
  read.Setup.Seats.clear();
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const std::optional<Seat> seat = ReadSeatLine(lines[i]);
    if (!seat) return Damaged();
    read.Setup.Seats.push_back(*seat);
  }
  if (!IsValidSeatList(read.Setup.Seats)) return Damaged();
  return read;
}

SeatsRead LoadSeatsFile(const QString& folder) {
  const DataFileRead file = ReadDataFile(QDir(folder).filePath(QLatin1String(SeatsFileName)),
                                         SeatsFileMaxBytes);
  if (file.status == ReadStatus::Missing) return SeatsRead{};
  // A truncated read could end neatly at a line break and pass as a shorter list, so it is refused
  // before parsing.
  if (file.status != ReadStatus::Ok || file.truncated) return Damaged();
  return ReadSeatsText(file.bytes);
}

bool SaveSeatsFile(const QString& folder, const SeatsSetup& setup, QString* error) {
  return ReplaceFileWhole(QDir(folder).filePath(QLatin1String(SeatsFileName)),
                          WriteSeatsText(setup), error);
}
