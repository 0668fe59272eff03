/*
 * Builds the honour roll dialog, fills it from the store and carries out the resets. Each period
 * has its own frame, which is a child of the dialog and not of a tab page; the tabs only decide
 * which frame ShowRollFrame brings into view. Load chooses the fonts from the whole store and then
 * fills the labels, while a click on a variant only refills them. The resets empty rolls in the
 * shared store, save it and run Load again, which returns to the variant in play.
 */
#include "honour/hall_of_fame_dialog.h"
#include "honour/honour_roll_table.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>

#include "widgets/dialog_buttons.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

namespace {
// The design's window holds its controls with this client area.
constexpr int ClientWidth = 4812;
// The lengths in this group are twips and go through Twips() or TwipRect() before they reach a
// widget.
constexpr int ClientHeight = 5775;
// Far enough left that a frame parked here lies outside the dialog.
constexpr int HiddenLeft = -20000;
constexpr int FrameLeft = 120;
constexpr int FrameTop = 840;
// The four columns are separate labels, and the rows line up only because they share this top and
// one font.
constexpr int ColumnTop = 240;
constexpr int ColumnHeight = 3130;

constexpr double DialogPoints = 9.75;
constexpr double VariantPoints = 8.25;
constexpr double TitlePoints = 13.5;
constexpr double TablePoints = 12.0;
// Texts always show at their design sizes. Where one is wider than its
// column in the face at hand (a long date of the player's locale, a name of
// wide letters), the face is condensed rather than shrunk, so the rows keep
// their height and line up; only a name still too wide at the narrowest
// stretch is cut short.
constexpr int NarrowestStretch = 70;
// Taken off the stretch at each try in FittedFont; a smaller step condenses less than needed at
// the cost of more measuring.
constexpr int StretchStep = 5;
// Room a push button needs around its caption.
constexpr int ButtonTextMargin = 8;

const QColor TitleColour(0x5c, 0x24, 0x77);
const QColor TableBackground(0xff, 0xfb, 0xef);
const QColor TableText(0x20, 0x18, 0x28);

// This table and ResetQuestions are indexed by the HonourPeriod value, which is also the tab
// index. Keep all three in the same order, or the dialog would ask about one roll and empty
// another. The context must stay the class name, because tr() looks the texts up under it.
const char* const RollTitles[HonourPeriodCount] = {QT_TRANSLATE_NOOP("HallOfFameDialog", "ALL TIME HONOUR ROLL"),
                                                   QT_TRANSLATE_NOOP("HallOfFameDialog", "DAILY HONOUR ROLL"),
                                                   QT_TRANSLATE_NOOP("HallOfFameDialog", "SESSIONAL HONOUR ROLL")};
const char* const ResetQuestions[HonourPeriodCount] = {
    QT_TRANSLATE_NOOP("HallOfFameDialog", "Do you really want to delete your All Time High Scores?"),
    QT_TRANSLATE_NOOP("HallOfFameDialog", "Do you really want to delete your Daily High Scores?"),
    QT_TRANSLATE_NOOP("HallOfFameDialog", "Do you really want to delete your Sessional High Scores?")};

// A variant the dialog has no button for (a hand-edited settings file) shows the first.
GameVariant KnownVariant(GameVariant variant) {
  // Compared as an int so that values outside the enum are caught. The result later indexes
  // m_optVariant, where -1 would reach outside the array.
  const int v = static_cast<int>(variant);
  return v >= 0 && v < VariantCount ? variant : GameVariant::ClassicSingle;
}

// Names one control of an indexed set: "optVariant" with 2 gives "optVariant(2)".
QString ArrayName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QFont DialogFont(double points, int stretch = QFont::Unstretched) {
  QFont font = GameFont(Face::Sans, points);
  font.setStretch(stretch);
  return font;
}

// A text exactly as wide as the column still fits, and an empty list always does.
bool AllFit(const QFont& font, const QStringList& texts, int width) {
  const QFontMetrics metrics(font);
  return std::all_of(texts.begin(), texts.end(),
                     [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; });
}

// The design size, as wide as the face comes where the texts fit, else the
// least condensed stretch that fits, down to the narrowest.
QFont FittedFont(double points, const std::function<bool(const QFont&)>& fits) {
  // Unstretched is 100, so 100, 95, 90, 85, 80 and 75 are tried in turn. 70 is returned without a
  // test, so a caller that must know whether the texts fit at that stretch has to measure again,
  // as FitFonts does for the names.
  for (int stretch = QFont::Unstretched; stretch > NarrowestStretch; stretch -= StretchStep) {
    const QFont font = DialogFont(points, stretch);
    if (fits(font)) return font;
  }
  return DialogFont(points, NarrowestStretch);
}

// The buttons share one font, so the tightest caption decides for the whole row. Their captions
// and geometry must be set before this call, since both are measured here.
void FitButtons(std::initializer_list<QPushButton*> buttons, double points) {
  const QFont font = FittedFont(points, [&](const QFont& f) {
    return std::all_of(buttons.begin(), buttons.end(), [&](QPushButton* b) {
      return AllFit(f, {b->text()}, b->width() - ButtonTextMargin);
    });
  });
  for (QPushButton* button : buttons) button->setFont(font);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  // Names are the player's own text: never markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align);
  return label;
}

// Each line followed by CR LF, as the roll's columns are captioned.
QString Lines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}
}  // namespace

// The window flags ask for a title bar without a close button. m_shownVariant copies
// m_currentVariant, which relies on the header declaring m_currentVariant first, as members are
// initialised in that order.
HallOfFameDialog::HallOfFameDialog(QWidget* gameWindow, HonourRollStore& store,
                                   GameVariant currentVariant, const QString& workDir,
                                   Feedback& feedback)
    : QDialog(gameWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_store(store),
      m_currentVariant(KnownVariant(currentVariant)),
      m_shownVariant(m_currentVariant),
      m_workDir(workDir),
      m_feedback(feedback),
      m_gameWindow(gameWindow) {
  setObjectName(QStringLiteral("HiScoreFrm"));
  setWindowTitle(tr("Hall of Fame"));
  setFont(DialogFont(DialogPoints));
  setFixedSize(Twips(ClientWidth), Twips(ClientHeight));
  move(Twips(2760), Twips(3750));

  BuildVariantButtons();
  BuildTabs();
  // The tab bar's height depends on the font and style, so the frames start at the design's top or
  // just below the bar, whichever is lower. The size hint is used because the dialog has not been
  // shown and laid out yet.
  const int tabBarBottom = m_tabHonourRoll->y() + m_tabHonourRoll->tabBar()->sizeHint().height();
  for (int period = 0; period < HonourPeriodCount; ++period)
    BuildRollFrame(period, std::max(Twips(FrameTop), tabBarBottom));
  BuildCommandButtons();
  // The tab signal was not connected when the first tab became current, so the first frame is
  // brought into view by hand.
  ShowRollFrame(0);
}

// m_gameWindow is a QPointer and turns null if the game window is destroyed first, hence the test.
HallOfFameDialog::~HallOfFameDialog() {
  // However the dialog ends, the game must not stay locked.
  if (m_gameWindow) m_gameWindow->setEnabled(true);
}

void HallOfFameDialog::BuildVariantButtons() {
  // Each button's id in the group is its variant's number, which OnVariantClicked casts straight
  // back.
  m_variantGroup = new QButtonGroup(this);
  m_variantGroup->setExclusive(true);
  for (int v = 0; v < VariantCount; ++v) {
    auto* button = new QPushButton(VariantCaption(static_cast<GameVariant>(v)), this);
    button->setObjectName(ArrayName("optVariant", v));
    button->setCheckable(true);
    // Push buttons in a dialog are auto-default, so without this Enter on a focused variant button
    // would press it instead of OK.
    button->setAutoDefault(false);
    // The buttons stand 1200 twips apart but are 1213 wide, so neighbours overlap by 13 and leave
    // no gap.
    button->setGeometry(TwipRect(1200 * v, 0, 1213, 375));
    m_variantGroup->addButton(button, v);
    m_optVariant[v] = button;
  }
  FitButtons({m_optVariant[0], m_optVariant[1], m_optVariant[2], m_optVariant[3]}, VariantPoints);
  // idClicked comes from clicks and not from setChecked(), so Load can check a button without
  // filling the labels an extra time.
  connect(m_variantGroup, &QButtonGroup::idClicked, this, &HallOfFameDialog::OnVariantClicked);
}

void HallOfFameDialog::BuildTabs() {
  m_tabHonourRoll = new QTabWidget(this);
  m_tabHonourRoll->setObjectName(QStringLiteral("tabHonourRoll"));
  // Reaches down to just above the buttons, so the buttons stand clear of the strip.
  m_tabHonourRoll->setGeometry(TwipRect(0, 480, ClientWidth, 4740));
  // The pages stay empty; they exist to give the tab bar its captions.
  for (int period = 0; period < HonourPeriodCount; ++period)
    m_tabHonourRoll->addTab(new QWidget, HonourPeriodCaption(static_cast<HonourPeriod>(period)));
  // Connected only after the tabs are added: the first addTab() emits currentChanged, and
  // ShowRollFrame would then use frames that do not exist yet.
  connect(m_tabHonourRoll, &QTabWidget::currentChanged, this, &HallOfFameDialog::ShowRollFrame);
}

// The frame is a sibling of the tab widget and is created after it, so it is stacked above the
// tab's empty page. Every period gets the same geometry, which FitFonts relies on.
void HallOfFameDialog::BuildRollFrame(int period, int top) {
  RollControls& roll = m_rolls[period];
  roll.frmHonourRoll = new QFrame(this);
  roll.frmHonourRoll->setObjectName(ArrayName("frmHonourRoll", period));
  roll.frmHonourRoll->setGeometry(QRect(QPoint(Twips(FrameLeft), top), TwipRect(0, 0, 4572, 4332).size()));

  roll.lblHonourRoll = MakeLabel(roll.frmHonourRoll, ArrayName("lblHonourRoll", period),
                                 TwipRect(360, 240, 3852, 372), Qt::AlignCenter);
  roll.lblHonourRoll->setText(tr(RollTitles[period]));
  QPalette titlePalette = roll.lblHonourRoll->palette();
  titlePalette.setColor(QPalette::WindowText, TitleColour);
  roll.lblHonourRoll->setPalette(titlePalette);

  roll.frmScoreDtls = new HonourRollTable(roll.frmHonourRoll);
  roll.frmScoreDtls->setObjectName(ArrayName("frmScoreDtls", period));
  roll.frmScoreDtls->setGeometry(TwipRect(240, 600, 4092, 3492));
  roll.frmScoreDtls->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QPalette tablePalette = roll.frmScoreDtls->palette();
  tablePalette.setColor(QPalette::Window, TableBackground);
  tablePalette.setColor(QPalette::WindowText, TableText);
  roll.frmScoreDtls->setPalette(tablePalette);
  // A child widget does not paint its palette's Window colour by itself; without this the table
  // background would not show.
  roll.frmScoreDtls->setAutoFillBackground(true);

  // Right-aligned columns keep the design's right edge and may use the gap to
  // their left; the date column runs on to the panel's edge.
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  // In twips across the panel, the position ends at 372, the name runs from 600 to 2196, the score
  // from 2220 to 2895 and the date from 3000 to 4032. Widening one column means moving its
  // neighbours.
  roll.lblPos = MakeLabel(roll.frmScoreDtls, ArrayName("lblPos", period),
                          TwipRect(60, ColumnTop, 312, ColumnHeight), right);
  roll.lblName = MakeLabel(roll.frmScoreDtls, ArrayName("lblName", period),
                           TwipRect(600, ColumnTop, 1596, ColumnHeight), left);
  roll.lblScore = MakeLabel(roll.frmScoreDtls, ArrayName("lblScore", period),
                            TwipRect(2220, ColumnTop, 675, ColumnHeight), right);
  roll.lblDate = MakeLabel(roll.frmScoreDtls, ArrayName("lblDate", period),
                           TwipRect(3000, ColumnTop, 1032, ColumnHeight), left);
}

void HallOfFameDialog::BuildCommandButtons() {
  m_cmdOK = MakeButton(this, "cmdOK", tr("OK"),
                       tr("Closed the Honour Roll & returns to the game"),
                       TwipRect(120, 5280, 1215, 375));
  // Enter presses OK unless another auto-default button has the focus.
  m_cmdOK->setDefault(true);
  m_cmdResetThisScore = MakeButton(this, "cmdResetThisScore", tr("Reset This Roll"),
                                   tr("Clears all scores for this roll"),
                                   TwipRect(1800, 5280, 1215, 375));
  m_cmdRestAllScores = MakeButton(this, "cmdRestAllScores", tr("Reset All"),
                                  tr("Clears all scores for all Honour Rolls"),
                                  TwipRect(3600, 5280, 1092, 372));
  FitButtons({m_cmdOK, m_cmdResetThisScore, m_cmdRestAllScores}, DialogPoints);
  connect(m_cmdOK, &QPushButton::clicked, this, &HallOfFameDialog::CloseDialog);
  connect(m_cmdResetThisScore, &QPushButton::clicked, this, &HallOfFameDialog::OnResetThisRoll);
  connect(m_cmdRestAllScores, &QPushButton::clicked, this, &HallOfFameDialog::OnResetAll);
}

// One size for every column of every roll, so the rows line up and switching
// variants never changes the look; chosen from everything the store holds.
void HallOfFameDialog::FitFonts() {
  // Today's date is measured along with the stored ones, so the date column is fitted to a real
  // date even when the rolls are empty.
  QStringList names, scores, dates{TodayText()};
  for (int slot = 0; slot < HonourSlotCount; ++slot) {
    const HonourEntry& entry = m_store.Slot(slot);
    names << entry.Name;
    scores << QString::number(entry.Score);
    dates << entry.Date;
  }
  const QStringList positions{QStringLiteral("10")};
  // The first roll's widths stand for the others, as BuildRollFrame gives them the same geometry.
  const RollControls& r = m_rolls[0];
  const QFont table = FittedFont(TablePoints, [&](const QFont& f) {
    return AllFit(f, positions, r.lblPos->width()) && AllFit(f, scores, r.lblScore->width()) &&
           AllFit(f, dates, r.lblDate->width()) && AllFit(f, names, r.lblName->width());
  });
  // True only when some name is too wide even at the narrowest stretch. FillHonourRollLabels then
  // cuts names to the column; the other columns are never cut.
  m_nameColumnElides = !AllFit(table, names, r.lblName->width());

  QStringList titles;
  for (const char* title : RollTitles) titles << tr(title);
  const QFont title = FittedFont(TitlePoints, [&](const QFont& f) {
    return AllFit(f, titles, r.lblHonourRoll->width());
  });
  for (const RollControls& roll : m_rolls) {
    roll.lblHonourRoll->setFont(title);
    for (QLabel* column : {roll.lblPos, roll.lblName, roll.lblScore, roll.lblDate})
      column->setFont(table);
  }
}

// Also the way back to a known state after a reset: variant, fonts, texts and tab are all set
// anew.
void HallOfFameDialog::Load() {
  if (m_gameWindow) m_gameWindow->setEnabled(false);
  // A child window would be disabled with the game window; the dialog stays usable.
  setEnabled(true);
  // m_currentVariant keeps its value from construction, so a reset made while looking at another
  // variant ends on the variant in play.
  m_shownVariant = m_currentVariant;
  m_optVariant[static_cast<int>(m_shownVariant)]->setChecked(true);
  ClearHonourRollLabels();
  // Must come before the fill, which measures names with the label's font and reads
  // m_nameColumnElides.
  FitFonts();
  FillHonourRollLabels();
  m_tabHonourRoll->setCurrentIndex(0);
  // setCurrentIndex() emits nothing when the first tab is already current, so the frame is set
  // here as well.
  ShowRollFrame(0);
}

// Fills the rolls of all periods, not just the visible one, so changing tabs needs no refill.
void HallOfFameDialog::FillHonourRollLabels() {
  for (int period = 0; period < HonourPeriodCount; ++period) {
    const RollControls& roll = m_rolls[period];
    const QFontMetrics nameMetrics(roll.lblName->font());
    // Parallel lists with one entry per rank; skipping a rank in one of them would shift its
    // column against the others. The spoken text is built by a single arg() call with four
    // strings, so a name containing "%4" is not taken for a marker.
    QStringList positions, names, scores, dates, spoken;
    for (int rank = 0; rank < HonourRanks; ++rank) {
      const HonourEntry& entry =
          m_store.Slot(HonourIndex(m_shownVariant, static_cast<HonourPeriod>(period), rank));
      positions << QString::number(rank + 1);
      names << (m_nameColumnElides
                    ? nameMetrics.elidedText(entry.Name, Qt::ElideRight, roll.lblName->width())
                    : entry.Name);
      scores << QString::number(entry.Score);
      dates << entry.Date;
      // The whole name, elided or not on screen; an empty rank says so.
      spoken << (entry.Name.isEmpty() && entry.Date.isEmpty()
                     ? tr("%1, empty").arg(rank + 1)
                     : tr("%1, %2, %3, %4")
                           .arg(QString::number(rank + 1), entry.Name, QString::number(entry.Score), entry.Date));
    }
    // RollControls holds the table as a plain QFrame. The cast is valid because BuildRollFrame
    // creates an HonourRollTable there, and it must go on doing so.
    static_cast<HonourRollTable*>(roll.frmScoreDtls)->setRows(spoken);
    roll.lblPos->setText(Lines(positions));
    roll.lblName->setText(Lines(names));
    roll.lblScore->setText(Lines(scores));
    roll.lblDate->setText(Lines(dates));
  }
}

void HallOfFameDialog::ClearHonourRollLabels() {
  for (const RollControls& roll : m_rolls)
  {
    // The table's spoken rows are emptied along with the labels, so the two never describe
    // different rolls.
    for (QLabel* column : {roll.lblPos, roll.lblName, roll.lblScore, roll.lblDate}) column->clear();
    static_cast<HonourRollTable*>(roll.frmScoreDtls)->setRows({});
  }
}

// Empties the roll in memory only; the caller saves. It acts on m_shownVariant, so it must run
// before Load, which sets that back to the variant in play.
void HallOfFameDialog::ClearHonourRoll(HonourPeriod period) {
  m_store.Roll(m_shownVariant, period).Clear();
}

// The frame whose period equals the tab index is placed, enabled and shown; the others are moved
// away, disabled and hidden, so the keyboard cannot reach them. An index of -1, which Qt uses for
// no tab, hides them all.
void HallOfFameDialog::ShowRollFrame(int tabIndex) {
  for (int period = 0; period < HonourPeriodCount; ++period) {
    QFrame* frame = m_rolls[period].frmHonourRoll;
    const bool shown = period == tabIndex;
    frame->move(shown ? Twips(FrameLeft) : Twips(HiddenLeft), frame->y());
    frame->setEnabled(shown);
    frame->setVisible(shown);
  }
}

// The game window is enabled before the dialog goes, so that it can take the focus back; the
// destructor would do it only after exec() has returned. accept() is used because reject() is
// overridden to do nothing.
void HallOfFameDialog::CloseDialog() {
  if (m_gameWindow) m_gameWindow->setEnabled(true);
  accept();
}

// Only the texts change. The fonts already suit every variant, and the tab stays where it is.
void HallOfFameDialog::OnVariantClicked(int index) {
  m_shownVariant = static_cast<GameVariant>(index);
  ClearHonourRollLabels();
  FillHonourRollLabels();
}

void HallOfFameDialog::OnResetThisRoll() {
  const int tab = m_tabHonourRoll->currentIndex();
  // Guards the two uses of tab below, as an index into the questions and as a period;
  // currentIndex() is -1 when there is no current tab.
  if (tab < 0 || tab >= HonourPeriodCount) return;
  // No and Cancel both leave the roll as it is and the dialog open, unlike in OnResetAll.
  if (m_feedback.Ask(tr(ResetQuestions[tab]), QString(), QuestionButtons::YesNoCancel) !=
      Answer::Yes)
    return;
  // Clear before Load, so that the right variant is emptied and the labels are filled from the
  // emptied roll.
  ClearHonourRoll(static_cast<HonourPeriod>(tab));
  Load();
  SaveHonourRolls(m_store, m_workDir, m_feedback);
}

void HallOfFameDialog::OnResetAll() {
  switch (m_feedback.Ask(tr("Do you really want to delete all your High Scores?"),
                         QString(), QuestionButtons::YesNoCancel)) {
    case Answer::Yes:
      // All periods are cleared before Load runs, because Load may change m_shownVariant.
      for (int period = 0; period < HonourPeriodCount; ++period)
        ClearHonourRoll(static_cast<HonourPeriod>(period));
      SaveHonourRolls(m_store, m_workDir, m_feedback);
      Load();
      break;
    case Answer::No:
      m_feedback.ShowMessage(tr("Phew - That was close"));
      break;
    // Cancel gives up the whole dialog and returns to the game, while No stays in it after a short
    // message.
    case Answer::Cancel:
      CloseDialog();
      break;
  }
}

void ShowHallOfFame(QWidget* gameWindow, HonourRollStore& store, GameVariant currentVariant,
                    const QString& workDir, Feedback& feedback,
                    const std::function<void()>& onOpened) {
  // The dialog lives on the stack, so its destructor enables the game window again on every way
  // out of this function.
  HallOfFameDialog dialog(gameWindow, store, currentVariant, workDir, feedback);
  dialog.Load();
  // Modal from its first show, so nothing slips through before exec() takes over.
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  // Runs between show() and exec() because exec() does not return until the dialog closes. The
  // test matters: the default onOpened is empty, and calling an empty std::function throws.
  if (onOpened) onOpened();
  dialog.exec();
}
