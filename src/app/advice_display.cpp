/*
 * Turns the advisor's result into a text line, gold outlines and prompt tooltips, and keeps the
 * on/off switch in a file. The constructor makes one hidden outline per die and box, reads the
 * switch and, when it is on, starts the advisor's work. Render is the one path to the screen: it
 * wipes the earlier advice, then shows a waiting line, a bare expectation before a roll, or the
 * full marking after one. SetOn saves the switch and ends in Render too.
 */
#include "app/advice_display.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

#include "app/click_label.h"
#include "app/window_captions.h"
#include "play/dice_widget.h"
#include "shared/file_store.h"

namespace {
// The file reads as an INI file: "[Advice]" and "Shown=true" or "Shown=false".
constexpr qint64 SettingsFileLimit = 4096;

// The section heading is not checked; the first line that matches exactly decides. Trimming drops
// the carriage return that SetOn writes before each newline. "Shown = true", with inner spaces,
// reads as off.
bool ReadAdviceSwitch(const QString& path) {
  const DataFileRead read = ReadDataFile(path, SettingsFileLimit);
  if (read.status != ReadStatus::Ok) return false;
  for (const QByteArray& line : read.bytes.split('\n'))
    if (line.trimmed() == "Shown=true") return true;
  return false;
}

// A thin gold outline laid over a die or a box; clicks go through it.
class GoldOutline : public QWidget {
public:
  static constexpr QRgb Gold = 0xFFD4A017;

  explicit GoldOutline(QWidget* over) : QWidget(over) {
    setObjectName(QStringLiteral("adviceMarker"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
  }
  void ShowOver() {
    // The size is taken at each showing, so the outline fits its parent as it is then; a later
    // resize is not followed until the next call.
    setGeometry(parentWidget()->rect());
    raise();
    show();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // One 24th of the width, but at least 2 pixels: a width of 96 gives 4, while 30 would give 1
    // and is raised to 2.
    const int thickness = std::max(2, width() / 24);
    const QColor gold = QColor::fromRgba(Gold);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), gold);
    // QRect's bottom is its last row, hence the + 1: with height 48 and thickness 2, bottom is 47
    // and the bar covers rows 46 and 47.
    painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), gold);
    painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), gold);
    painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), gold);
  }
};

QString Points(double value) { return QString::number(value, 'f', 1); }

// A figure, with "about" before it when it is only an estimate.
QString Estimate(const QString& figures, bool exact) {
  return exact ? figures : QCoreApplication::translate("AdviceDisplay", "about %1").arg(figures);
}

QString BoxInColumn(const QString& box, int column) {
  static const char* const words[] = {QT_TRANSLATE_NOOP("AdviceDisplay", "%1, first column"),
                                      QT_TRANSLATE_NOOP("AdviceDisplay", "%1, second column"),
                                      QT_TRANSLATE_NOOP("AdviceDisplay", "%1, third column")};
  // The column must be 0 to 2, as it indexes the three phrases directly.
  return QCoreApplication::translate("AdviceDisplay", words[column]).arg(box);
}
}  // namespace

QString AdviceLine(const GameAdvice& advice, const Game& game) {
  const QString expected = Estimate(Points(advice.ExpectedFinal), advice.Exact);
  if (!advice.Rolled) return QCoreApplication::translate("AdviceDisplay", "Expected final score: %1").arg(expected);
  if (!advice.ScoreNow) {
    if (advice.KeepFaces.empty())
      return QCoreApplication::translate("AdviceDisplay", "Best: roll all the dice again - expect %1").arg(expected);
    QStringList faces;
    for (int face : advice.KeepFaces) faces << QString::number(face);
    return QCoreApplication::translate("AdviceDisplay", "Best: keep %1 and roll - expect %2")
        .arg(faces.join(QLatin1Char(' ')), expected);
  }
  // A negative BestBox means there is no box to name, so the line stays empty.
  if (advice.BestBox < 0) return QString();
  QString box = ScoreValueCaption(game.window(), BoxRow(advice.BestBox));
  // The column is named only when the rules have more than one.
  if (game.rules().LastColumn > 0) box = BoxInColumn(box, BoxColumn(advice.BestBox));
  return QCoreApplication::translate("AdviceDisplay", "Best: score it in %1 - expect %2").arg(box, expected);
}

QString PromptAdviceTooltip(const GameAdvice& advice, const Game& game, int row) {
  QStringList values;
  for (int column = 0; column <= game.rules().LastColumn; ++column) {
    const double value = advice.BoxExpectedFinal[BoxIndex(row, column)];
    // NaN stands for a box without a figure. The dash holds its place so the others keep their
    // column order: 210.5, NaN and 198 read "210.5 / - / 198.0".
    values << (std::isnan(value) ? QStringLiteral("-") : Points(value));
  }
  return QCoreApplication::translate("AdviceDisplay", "Scored here now, expect a final score of %1")
      .arg(Estimate(values.join(QStringLiteral(" / ")), advice.Exact));
}

AdviceDisplay::AdviceDisplay(Game& game, const Controls& controls, const QString& workDir,
                             Feedback& feedback, QObject* parent)
    : QObject(parent),
      m_game(game),
      m_feedback(feedback),
      m_controls(controls),
      m_settingsPath(workDir + QLatin1Char('/') + AdviceSettingsFileName()) {
  // Each outline is a child of the die or box it covers, which therefore deletes it; the arrays
  // here only point to it.
  for (int die = 0; die < DiceSlots; ++die) m_dieMarkers[die] = new GoldOutline(m_controls.dice[die]);
  for (std::size_t box = 0; box < m_boxMarkers.size(); ++box)
    m_boxMarkers[box] = new GoldOutline(m_controls.boxes[box]);
  m_controls.line->setObjectName(QStringLiteral("lblAdvice"));
  // Connected before the work can start below, so the ready signal finds its listener.
  connect(&m_advisor, &GameAdvisor::ExactTableWorkedOut, this, &AdviceDisplay::AdviceReady);
  // A damaged, missing or odd file reads as advice off.
  m_on = ReadAdviceSwitch(m_settingsPath);
  if (m_on) m_advisor.StartWorkingOut();
}

void AdviceDisplay::SetOn(bool on) {
  // The switch changes before the save, so a failed write costs a message and the remembered
  // setting, not the advice in this run.
  m_on = on;
  const QByteArray contents = on ? "[Advice]\r\nShown=true\r\n" : "[Advice]\r\nShown=false\r\n";
  QString error;
  if (!ReplaceFileWhole(m_settingsPath, contents, &error))
    m_feedback.ShowMessage(tr("The advice switch could not be saved in %1:\r\n%2").arg(AdviceSettingsFileName(), error));
  if (on) m_advisor.StartWorkingOut();
  Render();
}

void AdviceDisplay::Hide() {
  for (QWidget* marker : m_dieMarkers) marker->hide();
  for (QWidget* marker : m_boxMarkers) marker->hide();
  for (ClickLabel* prompt : m_controls.prompts) prompt->setToolTip(QString());
}

void AdviceDisplay::Render() {
  // Wiping first lets every early return below leave no outline or tooltip from an earlier roll.
  Hide();
  m_controls.line->clear();
  if (!m_on) return;
  // The waiting line is replaced when AdviceReady makes the window render again.
  if (!m_advisor.CanAdvise(m_game)) {
    m_controls.line->setText(WorkingOutLine());
    return;
  }
  const std::optional<GameAdvice> advice = m_advisor.Advise(m_game);
  if (!advice) return;
  m_controls.line->setText(AdviceLine(*advice, m_game));
  // Only advice on a roll marks the game: the expectation before a roll
  // tells the player nothing about what to do.
  if (!advice->Rolled) return;
  // This mark goes into the finished game's ranking and statistics. Nothing here clears it, so
  // switching the advice off later does not undo it.
  m_game.mutableState().AdviceShown = true;
  ShowMarkers(*advice);
  for (int row = 0; row <= m_game.rules().LastRow; ++row)
    m_controls.prompts[row]->setToolTip(PromptAdviceTooltip(*advice, m_game, row));
}

void AdviceDisplay::ShowMarkers(const GameAdvice& advice) {
  // The dice to keep matter only when another roll is advised. The casts hold because the
  // constructor fills both arrays with GoldOutline objects alone.
  if (!advice.ScoreNow)
    for (int die = 0; die <= m_game.LastDie(); ++die)
      if (advice.KeepDice[die]) static_cast<GoldOutline*>(m_dieMarkers[die])->ShowOver();
  if (advice.BestBox >= 0) static_cast<GoldOutline*>(m_boxMarkers[advice.BestBox])->ShowOver();
}
