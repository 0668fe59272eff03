#include "honour/statistics_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <thread>
#include <cstring>

#include "shared/file_store.h"
#include "honour/statistics_file.h"

QString StatisticsFileName(int number) {
  return number <= 1 ? QStringLiteral("pentarostats.txt")
                     : QStringLiteral("pentarostats.%1.txt").arg(number);
}

int StatisticsFileNumber(const QString& fileName) {
  static const QRegularExpression pattern(
      QStringLiteral("^pentarostats(?:\\.([2-9]|[1-9][0-9]{1,5}))?\\.txt$"));
  const QRegularExpressionMatch match = pattern.match(fileName);
  if (!match.hasMatch()) return 0;
  return match.capturedLength(1) ? match.captured(1).toInt() : 1;
}

QString StatisticsDamagedMessage(const QString& fileName, int line, const QString& keptAs) {
  const QString kept =
      keptAs.isEmpty()
          ? QCoreApplication::translate("StatisticsStore",
                                        "It could not be renamed and is left as it is; new games go to a file of their own.")
          : QCoreApplication::translate("StatisticsStore", "It is kept as \"%1\" beside the new one.").arg(keptAs);
  return QCoreApplication::translate("StatisticsStore",
                                     "%1 is damaged (line %2), so the statistics of its games start afresh.\r\n\r\n%3")
      .arg(fileName, QString::number(line), kept);
}

QString StatisticsSaveFailedMessage(const QString& error) {
  return QCoreApplication::translate("StatisticsStore",
                                     "The statistics could not be saved (%1). The old file is kept as it was; the games of "
                                     "this session are kept in memory and saved with the next game when there is room.")
      .arg(error);
}

QList<int> StatisticsStore::FileNumbers() const {
  QList<int> numbers;
  const QStringList names = QDir(m_workDir).entryList({QStringLiteral("pentarostats*.txt")},
                                                      QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names)
    if (const int number = StatisticsFileNumber(name)) numbers << number;
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

QString StatisticsStore::PathOf(int number) const {
  return m_workDir + QLatin1Char('/') + StatisticsFileName(number);
}

bool StatisticsStore::SetAside(int number, int badLine, Feedback& feedback) {
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss"));
  const QString base = StatisticsFileName(number).chopped(4) + QStringLiteral(" (damaged %1").arg(stamp);
  QString keptAs;
  for (int n = 1; n < 100 && keptAs.isEmpty(); ++n) {
    const QString candidate = base + (n > 1 ? QStringLiteral(" %1)").arg(n) : QStringLiteral(")")) +
                              QStringLiteral(".txt");
    const QString target = m_workDir + QLatin1Char('/') + candidate;
    if (!QFileInfo::exists(target) && QFile::rename(PathOf(number), target)) keptAs = candidate;
  }
  feedback.ShowMessage(StatisticsDamagedMessage(StatisticsFileName(number), badLine, keptAs));
  return !keptAs.isEmpty();
}

// One file as read, before the game decides what to do with it: reading and
// parsing touch nothing shared, so files are read side by side.
struct StatisticsStore::FileRead {
  DataFileRead Data;
  StatisticsFileRead Result;
  std::vector<GameRecord> Games;
};

StatisticsStore::FileRead StatisticsStore::ParseFile(int number) const {
  FileRead file;
  file.Data = ReadDataFile(PathOf(number), MaxStatisticsFileBytes);
  if (file.Data.status != ReadStatus::Ok) return file;
  if (file.Data.truncated) {
    file.Result.Damaged = true;
    file.Result.DamagedLine = 1 + static_cast<int>(file.Data.bytes.count('\n'));
  } else {
    file.Result = ReadStatisticsFile(file.Data.bytes, file.Games);
  }
  return file;
}

bool StatisticsStore::TakeFile(int number, FileRead& file, std::vector<GameRecord>& into, QByteArray* text,
                               Feedback& feedback) {
  if (file.Data.status == ReadStatus::Missing) {
    if (text) *text = StatisticsFileStart();
    return true;
  }
  if (file.Data.status != ReadStatus::Ok) return false;  // a folder or a locked file: left alone
  if (file.Result.Damaged) {
    const bool gone = SetAside(number, file.Result.DamagedLine, feedback);
    if (text) *text = StatisticsFileStart();
    return gone;
  }
  into.insert(into.end(), std::make_move_iterator(file.Games.begin()), std::make_move_iterator(file.Games.end()));
  if (text) *text = file.Data.bytes.isEmpty() ? StatisticsFileStart() : file.Data.bytes;
  return true;
}

bool StatisticsStore::ReadFile(int number, std::vector<GameRecord>& into, QByteArray* text,
                               Feedback& feedback) {
  FileRead file = ParseFile(number);
  return TakeFile(number, file, into, text, feedback);
}

namespace {
// Runs work(i) for every i below `count`, a few at a time each on up to eight
// threads; a small count runs on this thread alone.
void ForEachSideBySide(int count, const std::function<void(int)>& work) {
  const int threads = std::clamp(count / 4, 1, std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(worker);
  worker();
  for (std::thread& helper : helpers) helper.join();
}
}  // namespace

void StatisticsStore::LoadAll(Feedback& feedback) {
  if (m_loaded) return;
  m_loaded = true;
  QList<int> numbers = FileNumbers();
  // The newest file's games are in memory already when it was opened to record.
  if (m_newestOpen) numbers.removeOne(m_newestNumber);
  const int count = static_cast<int>(numbers.size());
  // Every file is read, then every game is parsed straight into its place
  // in the one list, side by side: no game is copied or moved on the way.
  std::vector<FileRead> files(static_cast<std::size_t>(count));
  std::vector<int> rooms(files.size(), 0);
  // Room for full files, touched side by side while the files are read, a
  // slice a thread: the system hands new memory out page by page, and for
  // 100,000 games (16 MB) that work alone took longer than reading every
  // file when it all fell on this thread as the list was made. A file that
  // holds more than a full one's games only makes the list move once.
  m_games.reserve(m_games.size() + static_cast<std::size_t>(count) * GamesPerStatisticsFile);
  char* const room = reinterpret_cast<char*>(m_games.data() + m_games.size());
  const std::size_t bytes = (m_games.capacity() - m_games.size()) * sizeof(GameRecord);
  constexpr std::size_t kSliceBytes = 512 * 1024;
  const int slices = static_cast<int>((bytes + kSliceBytes - 1) / kSliceBytes);
  ForEachSideBySide(slices + count, [&](int job) {
    if (job < slices) {
      const std::size_t from = kSliceBytes * static_cast<std::size_t>(job);
      std::memset(room + from, 0, std::min(kSliceBytes, bytes - from));
      return;
    }
    const int i = job - slices;
    FileRead& file = files[static_cast<std::size_t>(i)];
    file.Data = ReadDataFile(PathOf(numbers[i]), MaxStatisticsFileBytes);
    if (file.Data.status != ReadStatus::Ok) return;
    if (file.Data.truncated) {
      file.Result.Damaged = true;
      file.Result.DamagedLine = 1 + static_cast<int>(file.Data.bytes.count('\n'));
    } else {
      rooms[static_cast<std::size_t>(i)] = GameLinesIn(file.Data.bytes);
    }
  });
  std::vector<std::size_t> offsets(files.size() + 1, 0);
  for (std::size_t i = 0; i < files.size(); ++i) offsets[i + 1] = offsets[i] + static_cast<std::size_t>(rooms[i]);
  m_games.resize(offsets.back());
  ForEachSideBySide(count, [&](int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const FileRead& file = files[k];
    if (file.Data.status == ReadStatus::Ok && !file.Data.truncated)
      files[k].Result = ReadStatisticsFileInto(file.Data.bytes, m_games.data() + offsets[k], rooms[k]);
    // Only the newest file's text is kept; the others are let go here, side by side.
    if (m_newestOpen || i + 1 < count) files[k].Data.bytes = QByteArray();
  });
  // In order now, on this thread: damaged files set aside with a message,
  // their places closed up.
  std::size_t kept = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const bool newest = !m_newestOpen && i + 1 == count;
    QByteArray text;
    std::vector<GameRecord> none;
    const bool usable = TakeFile(numbers[i], files[k], none, newest ? &text : nullptr, feedback);
    const std::size_t games = usable && !files[k].Result.Damaged ? static_cast<std::size_t>(files[k].Result.Games) : 0;
    if (kept != offsets[k])
      std::move(m_games.begin() + static_cast<std::ptrdiff_t>(offsets[k]),
                m_games.begin() + static_cast<std::ptrdiff_t>(offsets[k] + games), m_games.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += games;
    files[k] = {};
    if (newest) {
      m_newestOpen = true;
      m_newestNumber = usable ? numbers[i] : numbers[i] + 1;
      m_newestText = usable ? text : StatisticsFileStart();
      m_newestGames = usable ? static_cast<int>(games) : 0;
    }
  }
  m_games.resize(kept);
  // Games recorded before the load were kept apart; they are the newest.
  m_games.insert(m_games.end(), m_pending.begin(), m_pending.end());
  m_pending.clear();
}

void StatisticsStore::OpenNewestFile(Feedback& feedback) {
  if (m_newestOpen) return;
  m_newestOpen = true;
  const QList<int> numbers = FileNumbers();
  m_newestNumber = numbers.isEmpty() ? 1 : numbers.back();
  std::vector<GameRecord> games;
  if (!ReadFile(m_newestNumber, games, &m_newestText, feedback)) {
    ++m_newestNumber;
    m_newestText = StatisticsFileStart();
    games.clear();
  }
  m_newestGames = static_cast<int>(games.size());
  // The games of the newest file join memory now, so a later LoadAll skips it.
  m_pending.insert(m_pending.begin(), games.begin(), games.end());
}

StatisticsStore::~StatisticsStore() = default;

bool StatisticsStore::Record(const GameRecord& game, Feedback& feedback) {
  OpenNewestFile(feedback);
  if (m_newestGames >= GamesPerStatisticsFile) {
    // A full file is never written again, so it must be on the disk before
    // the next one starts. Its last save finished long ago in play (a game
    // takes minutes); only games recorded in a burst wait here.
    Flush();
    if (!m_unsaved) {
      ++m_newestNumber;
      m_newestText = StatisticsFileStart();
      m_newestGames = 0;
    }
  }
  m_newestText += StatisticsLine(game);
  ++m_newestGames;
  (m_loaded ? m_games : m_pending).push_back(game);
  m_writer.Write(PathOf(m_newestNumber), m_newestText,
                 [this, &feedback](bool saved, const QString& error) { Saved(saved, error, feedback); });
  return !m_unsaved;
}

bool StatisticsStore::Flush() {
  m_writer.Flush();
  return !m_unsaved;
}

void StatisticsStore::Saved(bool saved, const QString& error, Feedback& feedback) {
  m_unsaved = !saved;
  if (saved || m_saveFailureTold) return;
  m_saveFailureTold = true;
  feedback.ShowMessage(StatisticsSaveFailedMessage(error));
}
