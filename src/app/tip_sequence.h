// The tips of the day: the lines of the tip file, and which one is shown. The
// tip window keeps one TipSequence for the whole run, so every opening in file
// order carries on after the tip shown last.
#pragma once

#include <QString>
#include <QStringList>

class DiceRandom;

inline QString TipFileName() { return QStringLiteral("TIPOFDAY.TXT"); }

// Shown in place of a tip when the tip file cannot be read.
QString MissingTipFileNotice();

// The two tip switches, which the game's settings keep. The tip window reads
// them afresh whenever it needs them and sets the first from its check box.
class TipSwitches {
public:
  virtual ~TipSwitches() = default;
  virtual bool ShowTipsAtStartup() const = 0;
  virtual bool RandomTips() const = 0;
  virtual void SetShowTipsAtStartup(bool on) = 0;
};

// The switches as plain values, for a window that keeps them itself.
class TipSwitchValues : public TipSwitches {
public:
  bool ShowTipsAtStartup() const override { return m_showAtStartup; }
  bool RandomTips() const override { return m_random; }
  void SetShowTipsAtStartup(bool on) override { m_showAtStartup = on; }
  void SetRandomTips(bool on) { m_random = on; }

private:
  bool m_showAtStartup = true;
  bool m_random = false;
};

class TipSequence {
public:
  explicit TipSequence(DiceRandom& random) : m_random(random) {}

  // The tip window's opening: reseeds the generator, reads the tip file and
  // picks the next tip. Returns what the tip label shows: that tip, the empty
  // text when the file holds none, or the missing-file notice.
  QString Open(const QString& path, bool randomOrder);

  // Reads the file, every line one tip (empty lines too), and picks the next
  // tip. False when path is empty or names no readable regular file; the tips
  // read earlier in the run are kept then.
  bool LoadTips(const QString& path, bool randomOrder);
  // In file order the tip after the current one, wrapping to the first; at
  // random any tip, the same one possibly twice in a row.
  void NextTip(bool randomOrder);

  bool HasTips() const { return !m_tipList.isEmpty(); }
  int TipCount() const { return static_cast<int>(m_tipList.size()); }
  // 1..TipCount() once a tip was picked; 0 at the start of the run.
  int CurrentTip() const { return m_currentTip; }
  QString CurrentTipText() const;

private:
  DiceRandom& m_random;
  QStringList m_tipList;
  int m_currentTip = 0;
};
