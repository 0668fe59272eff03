/*
 * Shows the recorded games of one variant, player and kind of play as text figures, a table of box
 * means and two charts. A new tab goes through OnVariantChosen(), which refills the player list
 * and then calls Refresh(); a new player or kind goes to Refresh() directly. Refresh() works out
 * m_figures first and then calls the display methods, which read it and clear what they showed
 * before. The export leaves these choices aside and writes the whole record.
 */
#include "honour/statistics_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "shared/file_store.h"
#include "honour/statistics_csv.h"

namespace {

QString RowCaption(GameVariant variant, int row) {
  return IsSixDice(variant) ? SixDiceRowCaption(row) : ClassicRowCaption(row);
}

// A whole of 0 gives "-" instead of a division by zero. The 100.0 comes first so the division is
// not done in integers: 1 of 8 gives "12.5%".
QString Percent(int part, int whole) {
  //: a percentage, e.g. 12.5%

  return whole ? StatisticsWindow::tr("%1%").arg(100.0 * part / whole, 0, 'f', 1) : QStringLiteral("-");
}

// The view takes ownership of its chart and `parent` owns the view, so neither is deleted by hand.
QChartView* MakeChartView(QWidget* parent, const char* name) {
  auto* view = new QChartView(new QChart, parent);
  view->setObjectName(QLatin1String(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(360, 240);
  view->chart()->legend()->setAlignment(Qt::AlignBottom);
  // The window's own font, bold for the title: the theme's fonts
  // would each be looked up and loaded while the first tab is drawn.
  QFont title = parent->font();
  title.setBold(true);
  view->chart()->setTitleFont(title);
  view->chart()->legend()->setFont(parent->font());
  return view;
}

}  // namespace

// The window keeps a reference to `games`, not a copy, so the vector must outlive it.
StatisticsWindow::StatisticsWindow(const std::vector<GameRecord>& games, GameVariant variant, QWidget* parent)
    : QDialog(parent), m_games(games) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(tr("Statistics"));
  BuildControls();
  // The tab is set before the signal is connected, and OnVariantChosen() is then called by hand.
  // It so runs exactly once, even for the first tab, which is already current and would emit no
  // change.
  m_tabs->setCurrentIndex(static_cast<int>(variant));
  connect(m_tabs, &QTabBar::currentChanged, this, &StatisticsWindow::OnVariantChosen);
  OnVariantChosen();
}

void StatisticsWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  m_tabs = new QTabBar(this);
  m_tabs->setObjectName(QStringLiteral("tabVariant"));
  // The tabs are added in the order of the enum's values, because Variant() casts the tab's index
  // straight back to a GameVariant.
  for (int v = 0; v < VariantCount; ++v) m_tabs->addTab(VariantCaption(static_cast<GameVariant>(v)));
  layout->addWidget(m_tabs);

  auto* choices = new QHBoxLayout;
  m_player = new QComboBox(this);
  m_player->setObjectName(QStringLiteral("cboPlayer"));
  m_kind = new QComboBox(this);
  m_kind->setObjectName(QStringLiteral("cboKind"));
  // Each item carries its kind as data, which Refresh() reads back, so the order of the list is
  // free to differ from the enum's values.
  for (GameKind kind : AllGameKinds) m_kind->addItem(GameKindShownCaption(kind), static_cast<int>(kind));
  auto* playerLabel = new QLabel(tr("&Player:"), this);
  playerLabel->setBuddy(m_player);
  auto* kindLabel = new QLabel(tr("&Games:"), this);
  kindLabel->setBuddy(m_kind);
  choices->addWidget(playerLabel);
  choices->addWidget(m_player, 1);
  choices->addWidget(kindLabel);
  choices->addWidget(m_kind, 1);
  layout->addLayout(choices);

  auto* grid = new QGridLayout;
  m_summary = new QLabel(this);
  m_summary->setObjectName(QStringLiteral("lblFigures"));
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  m_boxMeans = new QTableWidget(this);
  m_boxMeans->setObjectName(QStringLiteral("tblBoxMeans"));
  m_boxMeans->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_boxMeans->setMinimumWidth(260);
  m_histogram = MakeChartView(this, "chtHistogram");
  m_recent = MakeChartView(this, "chtRecent");
  grid->addWidget(m_summary, 0, 0);
  grid->addWidget(m_boxMeans, 1, 0);
  grid->addWidget(m_histogram, 0, 1);
  grid->addWidget(m_recent, 1, 1);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid, 1);

  auto* buttons = new QHBoxLayout;
  auto* exportButton = new QPushButton(tr("&Export as CSV..."), this);
  exportButton->setObjectName(QStringLiteral("cmdExport"));
  // Buttons in a dialog are auto-default unless told otherwise; without this, Enter pressed in a
  // choice box could start the export or close the window.
  exportButton->setAutoDefault(false);
  auto* close = new QPushButton(tr("&Close"), this);
  close->setObjectName(QStringLiteral("cmdClose"));
  close->setAutoDefault(false);
  buttons->addWidget(exportButton);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(exportButton, &QPushButton::clicked, this, &StatisticsWindow::OnExport);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // Connected only now: the first kind added above became current and emitted a change, which
  // would have run Refresh() before the labels, table and charts existed.
  connect(m_player, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Refresh);
  connect(m_kind, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Refresh);
  resize(980, 680);
}

GameVariant StatisticsWindow::Variant() const { return static_cast<GameVariant>(m_tabs->currentIndex()); }

void StatisticsWindow::OnVariantChosen() {
  // Entry 0 is "All players", so only a higher index holds a name worth keeping across the change
  // of variant.
  const QString kept = m_player->currentIndex() > 0 ? m_player->currentText() : QString();
  // Clearing and refilling the list changes its current index, and each change would run Refresh()
  // on a half-filled list. The signals stay blocked to the end of the method; the call below
  // refreshes once.
  const QSignalBlocker quiet(m_player);
  m_player->clear();
  m_player->addItem(tr("All players"));
  m_player->addItems(NamesOnRecord(m_games, Variant()));
  // A player without games in the new variant is not found (-1), and the choice falls back to
  // entry 0, all players.
  m_player->setCurrentIndex(kept.isEmpty() ? 0 : std::max(0, m_player->findText(kept, Qt::MatchExactly)));
  Refresh();
}

void StatisticsWindow::Refresh() {
  // Left empty, the name stands for every player.
  std::optional<QString> name;
  if (m_player->currentIndex() > 0) name = m_player->currentText();
  const auto kind = static_cast<GameKind>(m_kind->currentData().toInt());
  m_figures = FiguresOf(m_games, Variant(), kind, name);
  ShowFigures();
  ShowBoxMeans();
  DrawHistogram();
  DrawRecent();
}

void StatisticsWindow::ShowFigures() {
  const StatisticsFigures& f = m_figures;
  const GameVariant variant = Variant();
  const QString reference = (AdvicePlayMeanIsExact(variant) ? tr("%1 (perfect play)") : tr("%1 (the advice's own play)"))
                                .arg(AdvicePlayMean(variant), 0, 'f', 2);
  // Without games there are no means or shares to show, so only the reference mean, which depends
  // on the variant alone, is given.
  if (f.Games == 0) {
    m_summary->setText(tr("No games on record.\n\nMean of the best play: %1").arg(reference));
    return;
  }
  // With fewer games than RecentGamesForMean the caption names the number there really are. Upper
  // bonuses are shared out over columns played, since a triple game has several, but games with a
  // Pentaro over games.
  QStringList lines{
      tr("Games played: %1").arg(f.Games),
      tr("Mean final score: %1").arg(f.MeanTotal, 0, 'f', 2),
      tr("Best final score: %1").arg(f.BestTotal),
      tr("Mean of the last %1 games: %2").arg(std::min(f.Games, RecentGamesForMean)).arg(f.MeanOfRecent, 0, 'f', 2),
      (IsTriple(variant) ? tr("Upper bonus: %1 of columns") : tr("Upper bonus: %1 of games"))
          .arg(Percent(f.UpperBonuses, f.ColumnsPlayed)),
      tr("A Pentaro scored: %1 of games").arg(Percent(f.PentaroGames, f.Games)),
      tr("Mean of the best play: %1").arg(reference)};
  m_summary->setText(lines.join(QLatin1Char('\n')));
}

void StatisticsWindow::ShowBoxMeans() {
  const GameVariant variant = Variant();
  const int rows = RecordedRows(variant);
  const int columns = RecordedColumns(variant);
  // This drops the old items and headers but keeps the table's size, which is set anew next
  // because variants differ in rows and columns.
  m_boxMeans->clear();
  m_boxMeans->setRowCount(rows);
  m_boxMeans->setColumnCount(columns);
  QStringList rowCaptions;
  for (int row = 0; row < rows; ++row) rowCaptions << RowCaption(variant, row);
  m_boxMeans->setVerticalHeaderLabels(rowCaptions);
  QStringList columnCaptions;
  for (int col = 0; col < columns; ++col)
    columnCaptions << (columns == 1 ? tr("Mean") : tr("Mean x%1").arg(col + 1));
  m_boxMeans->setHorizontalHeaderLabels(columnCaptions);
  for (int col = 0; col < columns; ++col)
    for (int row = 0; row < rows; ++row) {
      // The means lie column after column: with 13 rows, row 2 of column 1 is entry 1 * 13 + 2 =
      // 15. An entry beyond the end of the list shows "-".
      const std::size_t k = static_cast<std::size_t>(col * rows + row);
      const QString text = k < m_figures.BoxMeans.size() ? QString::number(m_figures.BoxMeans[k], 'f', 2) : QStringLiteral("-");
      auto* item = new QTableWidgetItem(text);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item.
      m_boxMeans->setItem(row, col, item);
    }
}

namespace {
// An axis of whole numbers: ticks at whole steps from its start, so a small
// range never labels two ticks with the same number.
void SetWholeNumberRange(QValueAxis* axis, double from, double to) {
  axis->setRange(from, to);
  axis->setLabelFormat(QStringLiteral("%d"));
  // The anchor and interval below count only with dynamic ticks. A range of 0 to 12 gives a step
  // of ceil(2.4) = 3; 0 to 3 gives ceil(0.6) = 1.
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(from);
  axis->setTickInterval(std::max(1.0, std::ceil((to - from) / 5)));
}
}  // namespace

void StatisticsWindow::DrawHistogram() {
  QChart* chart = m_histogram->chart();
  chart->removeAllSeries();
  // Removing an axis hands it back to the caller, so it is deleted here; removing the series above
  // has already deleted them. axes() returns a list of its own, which the loop may walk while the
  // chart changes.
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis), delete axis;
  chart->setTitle(tr("Final scores"));
  const Histogram& h = m_figures.Scores;
  auto* games = new QBarSet(tr("Games"));
  QStringList bins;
  int most = 0;
  for (std::size_t k = 0; k < h.Counts.size(); ++k) {
    *games << h.Counts[k];
    most = std::max(most, h.Counts[k]);
    // A bar is labelled First + k * Width: with First 100 and Width 25, the third bar (k = 2)
    // reads "150".
    bins << QString::number(h.First + static_cast<int>(k) * h.Width);
  }
  auto* series = new QBarSeries;
  // A full width leaves no gap between neighbouring bars.
  series->setBarWidth(1.0);
  series->append(games);
  chart->addSeries(series);
  auto* x = new QBarCategoryAxis;
  x->append(bins);
  auto* y = new QValueAxis;
  // At least 1, so the axis keeps a real range when no game was counted.
  SetWholeNumberRange(y, 0, std::max(1, most));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) axis->setLabelsFont(font());
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // A series can be attached only to axes its chart already holds, so both axes are added first.
  series->attachAxis(x);
  series->attachAxis(y);
  chart->legend()->hide();
}

void StatisticsWindow::DrawRecent() {
  QChart* chart = m_recent->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis), delete axis;
  chart->setTitle(tr("The last %1 games").arg(RecentGamesCharted));
  const StatisticsFigures& f = m_figures;
  auto* scores = new QLineSeries;
  scores->setName(tr("Final score"));
  auto* running = new QLineSeries;
  running->setName(tr("Running mean"));
  auto* best = new QLineSeries;
  best->setName(AdvicePlayMeanIsExact(Variant()) ? tr("Perfect play") : tr("The advice's play"));
  const double reference = AdvicePlayMean(Variant());
  // Starting from the reference keeps its dashed line inside the chart, however far the scores lie
  // from it.
  double low = reference, high = reference;
  for (std::size_t k = 0; k < f.RecentTotals.size(); ++k) {
    scores->append(static_cast<double>(k + 1), f.RecentTotals[k]);
    // RunningMeans is read with the same index, so it must be at least as long as RecentTotals.
    running->append(static_cast<double>(k + 1), f.RunningMeans[k]);
    low = std::min<double>(low, f.RecentTotals[k]);
    high = std::max<double>(high, f.RecentTotals[k]);
  }
  const double last = std::max<double>(1, static_cast<double>(f.RecentTotals.size()));
  best->append(1, reference);
  best->append(last, reference);
  QPen dashed(Qt::darkGreen);
  dashed.setStyle(Qt::DashLine);
  best->setPen(dashed);
  for (QLineSeries* s : {scores, running, best}) chart->addSeries(s);
  auto* x = new QValueAxis;
  // With no game or one, `last` is 1; the 2 keeps the axis from shrinking to a single point.
  SetWholeNumberRange(x, 1, std::max(2.0, last));
  auto* y = new QValueAxis;
  // Ten points of room on both sides, never below zero: scores from 180 to 250.4 give an axis from
  // 170 to 261, and a low of 5 starts it at 0.
  SetWholeNumberRange(y, std::floor(std::max(0.0, low - 10)), std::ceil(high + 10));
  for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) axis->setLabelsFont(font());
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QLineSeries* s : {scores, running, best}) s->attachAxis(x), s->attachAxis(y);
}

// Shows no message itself; OnExport() tells the player when it fails.
bool StatisticsWindow::ExportTo(const QString& path, QString* error) const {
  return ReplaceFileWhole(path, WriteStatisticsCsv(m_games), error);
}

void StatisticsWindow::OnExport() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export as CSV"),
                                                    tr("pentaro statistics.csv"),
                                                    tr("CSV files (*.csv);;All files (*)"));
  // The path is empty when the player cancels the dialog.
  if (path.isEmpty()) return;
  QString error;
  if (!ExportTo(path, &error))
    QMessageBox::warning(this, tr("Export as CSV"),
                         tr("The statistics could not be written to %1 (%2).").arg(path, error));
}
