#include "honour/statistics_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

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

bool StatisticsStore::ReadFile(int number, std::vector<GameRecord>& into, QByteArray* text,
                               Feedback& feedback) {
  const DataFileRead read = ReadDataFile(PathOf(number), MaxStatisticsFileBytes);
  if (read.status == ReadStatus::Missing) {
    if (text) *text = StatisticsFileStart();
    return true;
  }
  if (read.status != ReadStatus::Ok) return false;  // a folder or a locked file: left alone
  StatisticsFileRead result;
  if (read.truncated) {
    result.Damaged = true;
    result.DamagedLine = 1 + static_cast<int>(read.bytes.count('\n'));
  } else {
    result = ReadStatisticsFile(read.bytes, into);
  }
  if (result.Damaged) {
    const bool gone = SetAside(number, result.DamagedLine, feedback);
    if (text) *text = StatisticsFileStart();
    return gone;
  }
  if (text) *text = read.bytes.isEmpty() ? StatisticsFileStart() : read.bytes;
  return true;
}

void StatisticsStore::LoadAll(Feedback& feedback) {
  if (m_loaded) return;
  m_loaded = true;
  const QList<int> numbers = FileNumbers();
  for (int number : numbers) {
    // The newest file's games are in memory already when it was opened to record.
    if (m_newestOpen && number == m_newestNumber) continue;
    const bool newest = !m_newestOpen && number == numbers.back();
    QByteArray text;
    const std::size_t before = m_games.size();
    const bool usable = ReadFile(number, m_games, newest ? &text : nullptr, feedback);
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

bool StatisticsStore::Record(const GameRecord& game, Feedback& feedback) {
  OpenNewestFile(feedback);
  if (m_newestGames >= GamesPerStatisticsFile && !m_unsaved) {
    ++m_newestNumber;
    m_newestText = StatisticsFileStart();
    m_newestGames = 0;
  }
  m_newestText += StatisticsLine(game);
  ++m_newestGames;
  (m_loaded ? m_games : m_pending).push_back(game);
  QString error;
  if (ReplaceFileWhole(PathOf(m_newestNumber), m_newestText, &error)) {
    m_unsaved = false;
    return true;
  }
  m_unsaved = true;
  if (!m_saveFailureTold) {
    m_saveFailureTold = true;
    feedback.ShowMessage(StatisticsSaveFailedMessage(error));
  }
  return false;
}
