// The honour rolls: the ten best scores of every variant, all time, today and
// this session, and the file "pentaroscores.dat" that keeps the first two.
//
// File format, one entry per line, CR LF ends (LF-only and CR-only files read too,
// and a UTF-8 byte-order mark before the first line is skipped):
//   <variant digit 0..3><period digit 0 all time | 1 daily><name>~<score>~<date>
// Variants in order 0..3, all-time roll before daily roll, best entry first,
// each roll ending at its first empty entry. A variant with an empty all-time
// roll is not written at all, so the file holds at most 80 lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

#include "shared/feedback.h"
#include "scoring/rules.h"

enum class HonourPeriod { AllTime = 0, Daily = 1, Session = 2 };

inline constexpr int HonourPeriodCount = 3;
inline constexpr int HonourRanks = 10;
inline constexpr int HonourSlotCount = VariantCount * HonourPeriodCount * HonourRanks;
// Four variants with two written rolls of ten.
inline constexpr int MaxHonourFileLines = 80;

constexpr int HonourIndex(GameVariant variant, HonourPeriod period, int rank) {
  return static_cast<int>(variant) + VariantCount * static_cast<int>(period) +
         VariantCount * HonourPeriodCount * rank;
}

QString HonourPeriodCaption(HonourPeriod period);  // "All Time", "Today", "Session"

struct HonourEntry {
  QString Name;
  qint16 Score = 0;
  QString Date;  // short date text, as made or as read
  // The player may play without a name, so an empty name cannot mark an empty place.
  bool Filled = false;

  static HonourEntry Made(const QString& name, qint16 score, const QString& date) {
    return HonourEntry{name, score, date, true};
  }
  bool operator==(const HonourEntry&) const = default;
};

// Ten places, best first; filled places always come before empty ones, so
// the writer can stop at the first empty place and an empty place scores 0.
class HonourRoll {
public:
  const HonourEntry& At(int rank) const { return m_entries.at(rank); }
  // The score at a place; an empty place counts 0.
  qint16 ScoreAt(int rank) const { return m_entries.at(rank).Score; }
  int FilledCount() const;
  bool IsEmpty() const { return !m_entries[0].Filled; }

  // Takes the entry above every entry it equals or beats (ties go to the newer
  // game); the tenth drops off. Returns the rank taken, none when it beats no place.
  std::optional<int> Insert(const HonourEntry& entry);
  // Puts the entry in the first empty place; false when the roll is full.
  bool Append(const HonourEntry& entry);
  // Empties the places whose entry matches and closes up the rest in order.
  void RemoveIf(const std::function<bool(const HonourEntry&)>& matches);
  void Clear() { m_entries = {}; }

  bool operator==(const HonourRoll&) const = default;

private:
  std::array<HonourEntry, HonourRanks> m_entries{};
};

// The one store of the run; the ranking and the Hall of Fame change it in place.
class HonourRollStore {
public:
  HonourRoll& Roll(GameVariant variant, HonourPeriod period) { return m_rolls.at(RollIndex(variant, period)); }
  const HonourRoll& Roll(GameVariant variant, HonourPeriod period) const {
    return m_rolls.at(RollIndex(variant, period));
  }
  // The entry at slot HonourIndex(variant, period, rank).
  const HonourEntry& Slot(int honourIndex) const;

  // Daily entries of another day than today leave the daily rolls.
  void KeepDailyEntriesOf(const QString& today);

  // Set while the rolls hold changes the file lacks because a save failed.
  bool HasUnsavedChanges() const { return m_unsaved; }
  void SetUnsavedChanges(bool unsaved) { m_unsaved = unsaved; }

  // Set once the player has been told that the file cannot be read.
  bool UnreadableFileReported() const { return m_unreadableReported; }
  void SetUnreadableFileReported() { m_unreadableReported = true; }

  bool SameRolls(const HonourRollStore& other) const { return m_rolls == other.m_rolls; }

private:
  static int RollIndex(GameVariant variant, HonourPeriod period) {
    return static_cast<int>(variant) + VariantCount * static_cast<int>(period);
  }

  std::array<HonourRoll, VariantCount * HonourPeriodCount> m_rolls{};
  bool m_unsaved = false;
  bool m_unreadableReported = false;
};

inline QString HonourFileName() { return QStringLiteral("pentaroscores.dat"); }

// A name as the file can hold it: "~" would end the name early and CR or LF
// the line, so they become "-" and blanks.
QString SafeHonourName(const QString& name);

// The reader: every all-time or daily roll that a good line of the text names
// is rebuilt from its lines in order; rolls no line names keep what they hold.
// Damaged lines are skipped, an over-large score is clamped, at most
// MaxHonourFileLines lines with text are read.
void ReadHonourRolls(const QByteArray& text, HonourRollStore& store);
// The writer: the all-time and daily rolls in the file's format.
QByteArray WriteHonourRolls(const HonourRollStore& store);

// Today as the locale's short date text: the date of new entries and the test
// that keeps a daily roll to one day.
QString TodayText();

// Reads the file of workDir into the all-time and daily rolls and drops daily
// entries of other days than today; session rolls are never touched. A missing
// file is reported and created empty; a file that is there but cannot be read
// (not a regular file, no permission) is reported once per run. While a
// failed save left changes the file lacks, the file is not read over them:
// they are written again instead, silently, as the player has been told of
// the failure.
void LoadHonourRolls(HonourRollStore& store, const QString& workDir, const QString& today,
                     Feedback& feedback);
// True when loading the rolls of workDir would find the file and read it,
// so the load would tell the player nothing. Reads, never writes.
bool HonourFileReadsCleanly(const QString& workDir);
// Replaces the file of workDir with the all-time and daily rolls; the old file
// stays whole when this fails. A failure is told to the player in one message,
// the rolls stay in memory marked unsaved, and false is returned.
bool SaveHonourRolls(HonourRollStore& store, const QString& workDir, Feedback& feedback);
