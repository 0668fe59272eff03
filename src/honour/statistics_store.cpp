#include "honour/statistics_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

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
  const QString kept = keptAs.isEmpty()
                           ? QStringLiteral("It could not be renamed and is left as it is; new games go to a file of their own.")
                           : QStringLiteral("It is kept as \"%1\" beside the new one.").arg(keptAs);
  return QStringLiteral("%1 is damaged (line %2), so the statistics of its games start afresh.\r\n\r\n%3")
      .arg(fileName)
      .arg(line)
      .arg(kept);
}

QString StatisticsSaveFailedMessage(const QString& error) {
  return QStringLiteral(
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

std::vector<StatisticsStore::FileRead> StatisticsStore::ParseFiles(const QList<int>& numbers) const {
  std::vector<FileRead> files(static_cast<std::size_t>(numbers.size()));
  // A few files each for up to eight threads; a small record reads on this one.
  const int threads = std::clamp(static_cast<int>(numbers.size()) / 4, 1,
                                 std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < numbers.size(); i = next++) files[static_cast<std::size_t>(i)] = ParseFile(numbers[i]);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  return files;
}

void StatisticsStore::LoadAll(Feedback& feedback) {
  if (m_loaded) return;
  m_loaded = true;
  QList<int> numbers = FileNumbers();
  // The newest file's games are in memory already when it was opened to record.
  if (m_newestOpen) numbers.removeOne(m_newestNumber);
  std::vector<FileRead> files = ParseFiles(numbers);
  std::size_t games = m_pending.size();
  for (const FileRead& file : files) games += file.Games.size();
  m_games.reserve(games);
  for (int i = 0; i < numbers.size(); ++i) {
    const int number = numbers[i];
    const bool newest = !m_newestOpen && i + 1 == numbers.size();
    QByteArray text;
    const std::size_t before = m_games.size();
    const bool usable = TakeFile(number, files[static_cast<std::size_t>(i)], m_games, newest ? &text : nullptr, feedback);
    files[static_cast<std::size_t>(i)] = {};
    if (newest) {
      m_newestOpen = true;
      m_newestNumber = usable ? number : number + 1;
      m_newestText = usable ? text : StatisticsFileStart();
      m_newestGames = usable ? static_cast<int>(m_games.size() - before) : 0;
    }
  }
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
