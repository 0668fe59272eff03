// Every finished game of every player, kept in the data folder.
//
// The games live in files of at most GamesPerStatisticsFile games each, oldest
// first: "pentarostats.txt", then "pentarostats.2.txt", "pentarostats.3.txt"...
// (format: statistics_file.h). Recording a game replaces only the newest file
// whole, with the game added: a save costs the same with ten games on record
// or a hundred thousand, and every file is still written whole by the one
// writer, so a crash or a full disk leaves each file old or new, never half.
//
// A damaged file is renamed "pentarostats... (damaged <date time>).txt"
// beside the others, so nothing of it is lost, and the player is told; its
// games leave the figures and new games go on in a fresh file. A save that
// fails keeps the old file whole and the game in memory; the player is told
// once a run, and the next game's save tries again with every game kept.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "shared/background_writer.h"
#include "shared/feedback.h"
#include "honour/game_record.h"

inline constexpr int GamesPerStatisticsFile = 1000;
// A file the game writes never comes near this; a larger one is damaged.
inline constexpr qint64 MaxStatisticsFileBytes = 4 * 1024 * 1024;

// "pentarostats.txt" for the first file, "pentarostats.<n>.txt" after it.
QString StatisticsFileName(int number);
// The number of a statistics file's name; 0 for any other name.
int StatisticsFileNumber(const QString& fileName);

class StatisticsStore {
public:
  explicit StatisticsStore(QString workDir) : m_workDir(std::move(workDir)) {}
  // Waits for a save on its way; a failure then is no longer told.
  ~StatisticsStore();
  StatisticsStore(const StatisticsStore&) = delete;
  StatisticsStore& operator=(const StatisticsStore&) = delete;

  // Reads every file into memory, once a run; later calls do nothing.
  // Damaged files are set aside with a message.
  void LoadAll(Feedback& feedback);
  bool Loaded() const { return m_loaded; }
  // Every game read or recorded, oldest first; empty until LoadAll().
  const std::vector<GameRecord>& Games() const { return m_games; }

  // Adds a finished game and hands the newest file's save to the worker.
  // Needs only that file, never the whole record. The save's failure is told
  // through `feedback` (once a run) on this thread's event loop, or by
  // Flush(); `feedback` must outlive the save. False while an earlier save
  // is known to have failed.
  bool Record(const GameRecord& game, Feedback& feedback);
  // Waits until the last save is done and tells its answer; true when every
  // recorded game is on the disk.
  bool Flush();
  // Reads the newest file, which recording adds to, if that was not done
  // yet: the game does it once its first frame is shown, so the end of the
  // first game need not. A damaged file is set aside with a message.
  void OpenNewestFile(Feedback& feedback);
  // Set while recorded games are in memory only, as their save failed.
  bool HasUnsavedGames() const { return m_unsaved; }

  const QString& WorkDir() const { return m_workDir; }

private:
  QList<int> FileNumbers() const;
  QString PathOf(int number) const;
  struct FileRead;
  // Reads and parses one file; safe on any thread.
  FileRead ParseFile(int number) const;
  // Takes a parsed file's games into `into`, or sets a damaged file aside;
  // true when its games were taken (a missing file holds none).
  bool TakeFile(int number, FileRead& file, std::vector<GameRecord>& into, QByteArray* text, Feedback& feedback);
  // Reads one file into `into`; a damaged file is set aside. True when its
  // games were read (a missing file reads as none).
  bool ReadFile(int number, std::vector<GameRecord>& into, QByteArray* text, Feedback& feedback);
  // Renames a damaged file; true when it is out of the way.
  bool SetAside(int number, int badLine, Feedback& feedback);
  // The answer of a save, on this thread.
  void Saved(bool saved, const QString& error, Feedback& feedback);

  QString m_workDir;
  bool m_loaded = false;
  std::vector<GameRecord> m_games;
  // Games of the newest file and games recorded before LoadAll(), in order.
  std::vector<GameRecord> m_pending;

  // The newest file: its number, text as on disk (plus unsaved games), games.
  bool m_newestOpen = false;
  int m_newestNumber = 1;
  QByteArray m_newestText;
  int m_newestGames = 0;
  bool m_unsaved = false;
  bool m_saveFailureTold = false;
  // Last: it is gone, its worker done, before anything its answers touch.
  BackgroundWriter m_writer;
};

// What the player is told.
QString StatisticsDamagedMessage(const QString& fileName, int line, const QString& keptAs);
QString StatisticsSaveFailedMessage(const QString& error);
