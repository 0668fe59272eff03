#include "app/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "app/advice_display.h"
#include "app/click_label.h"
#include "app/control_names.h"
#include "app/sheet_cell.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "app/welcome_window.h"
#include "app/window_captions.h"
#include "honour/hall_of_fame_dialog.h"
#include "honour/ranking.h"
#include "play/dice_widget.h"
#include "settings/animation_options.h"
#include "sound/sound_system.h"

namespace {
// Inner size of the window below its menu bar, in twips.
constexpr int ClientWidth = 9345;
constexpr int ClientHeight = 7320;
constexpr int BoxWidth = 372;
constexpr int CellHeight = 252;
constexpr std::array<int, 3> kTotalsLefts{1440, 1920, 2400};


// The window's client area: as large as the window, the design size at first.
class DesignArea : public QWidget {
public:
  DesignArea(QSize designSize, QWidget* parent) : QWidget(parent), m_designSize(designSize) {}
  QSize sizeHint() const override { return m_designSize; }

private:
  QSize m_designSize;
};

QFrame* MakeFrame(QWidget* parent, const char* name, QRect twips) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QLatin1String(name));
  frame->setGeometry(twips);
  frame->setFrameShape(QFrame::NoFrame);
  return frame;
}

struct LabelDesign {
  LabelDesign(QString name, QRect place, QString caption, QFont font,
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, QString tooltip = {},
            bool border = false)
      : name(std::move(name)), place(place), caption(std::move(caption)), font(std::move(font)),
        align(align), tooltip(std::move(tooltip)), border(border) {}

  QString name;
  QRect place;  // in pixels
  QString caption;
  QFont font;
  Qt::Alignment align;
  QString tooltip;
  bool border;
};

// A cell of the sheet comes made as a SheetCell; every other label is made here.
ClickLabel* MakeLabel(QWidget* parent, const LabelDesign& design, ClickLabel* label = nullptr) {
  if (label)
    label->setText(design.caption);
  else
    label = new ClickLabel(design.caption, parent);
  label->setObjectName(design.name);
  label->setGeometry(design.place);
  label->setFont(design.font);
  label->setAlignment(design.align);
  label->setToolTip(design.tooltip);
  if (design.border) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
  }
  return label;
}

QFont DefaultFont() { return GameFont(Face::Sans, 8.25); }
QFont BoxFont() { return GameFont(Face::BookSerif, 7.5, true); }
QFont CaptionFont() { return GameFont(Face::Sans, 8.25, true, true); }

void PlaceOrHide(QWidget* widget, int left, int top) {
  widget->setVisible(!IsOutOfSight(left));
  if (!IsOutOfSight(left)) widget->move(Twips(left), Twips(top));
}
}  // namespace

GameWindow::GameWindow(Feedback& feedback, DiceRandom& random, SoundSystem& sounds,
                       const QString& workDir, QWidget* parent)
    : QMainWindow(parent), m_feedback(feedback), m_sounds(sounds), m_workDir(workDir),
      m_seated(m_game, *this, *this, feedback), m_game(feedback, m_seated, random),
      m_settingsStore(workDir, feedback) {
  // The pictures live in the static window library, which the linker would drop.
  Q_INIT_RESOURCE(resources);
  setObjectName(QStringLiteral("frmGameScrn"));
  setWindowTitle(QStringLiteral("Pentaro"));
  setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
  m_timer2.setObjectName(QStringLiteral("Timer2"));
  m_timer2.setTimerType(Qt::PreciseTimer);
  connect(&m_timer2, &QTimer::timeout, this, &GameWindow::OnAnimationTick);
  m_timer1.setObjectName(QStringLiteral("Timer1"));
  m_timer1.setSingleShot(true);
  m_timer1.setInterval(2000);
  m_timer1.setParent(this);
  connect(&m_timer1, &QTimer::timeout, this, &GameWindow::EndProgram);
  // However the event loop ends, the saves still on their way finish first:
  // main() ends the process straight after it.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &GameWindow::FlushSaves);

  // Read before anything is built: on a first start its message is the first
  // thing the player sees, and need not wait for the controls and menus.
  const SettingsStore::StartUpResult settingsRead = m_settingsStore.StartUp(CurrentSettings());
  BuildControls();
  StartSeats();
  m_advice = new AdviceDisplay(m_game, {m_dice, m_lblStoredResult, m_lblPrompt, m_lblAdvice}, m_workDir,
                               m_feedback, this);
  connect(m_advice, &AdviceDisplay::AdviceReady, this, &GameWindow::Render);
  m_seated.computer().ShareTableOf(m_advice->advisor());
  ConnectUndoAndFudge();
  BuildMenus();
  BuildKeys();
  WatchColourPresses();

  StartUpSettings(settingsRead);
  m_sounds.LoadSoundSchemes(false);
  // Playable as built; Start() puts the rules in force again in start-up order.
  m_game.SetRules();
  m_game.TakeFocusRequest();
  ApplyLayout();
  Render();
  resize(sizeHint());
  m_cmdRollEm->setFocus();
}

void GameWindow::Start(WelcomeWindow* openWelcome) {
  if (openWelcome) {
    // Loaded before this window was built: the game takes the name it shows now.
    AdoptWelcomeWindow(openWelcome);
    OnPlayerNameChanged(PlayerNameFromBox(openWelcome->NameBox()->text()));
  } else {
    OpenWelcomeWindow();
  }
  if (m_tipSwitches.ShowTipsAtStartup()) ShowTipOfTheDay();
  m_game.ShowGreeting();
  m_game.SetRules();
  m_timer1.stop();
  m_timer1.setInterval(2000);
  m_timer2.stop();
  m_timer2.setInterval(m_game.state().AnimInterval);
  Render();
}

// The boxes outlive this body (QWidget deletes its children later) and would
// report the focus leaving them to a window that is half gone.
GameWindow::~GameWindow() {
  for (ClickLabel* box : m_lblStoredResult) box->disconnect(this);
}

// --- Building --------------------------------------------------------------------

void GameWindow::BuildControls() {
  // The whole client area, whatever the window's size, takes the window
  // colour; the controls keep their design places from its top-left corner.
  auto* central = new DesignArea(QSize(Twips(ClientWidth), Twips(ClientHeight)), this);
  central->setObjectName(QStringLiteral("centralArea"));
  central->setFont(DefaultFont());
  setCentralWidget(central);

  BuildDice(central);
  m_cmdRollEm = new QPushButton(tr("Roll 'Em !"), central);
  m_cmdRollEm->setObjectName(QStringLiteral("CmdRollEm"));
  m_cmdRollEm->setGeometry(TwipRect(1040, 3600, 1800, 612));
  m_cmdRollEm->setFont(GameFont(Face::Sans, 18));
  m_cmdRollEm->setToolTip(tr("Click here to roll the dice"));
  connect(m_cmdRollEm, &QPushButton::clicked, this, &GameWindow::OnRoll);

  const QString progressive = tr("Progressive score for this game");
  const QString rollsLeft = tr("Number of rolls left this turn");
  const QFont bigBold = GameFont(Face::Sans, 13.5, true);
  MakeLabel(central, {"LblTotalScore", TwipRect(40, 4680, 735, 375), tr("Total"), bigBold,
                      Qt::AlignLeft | Qt::AlignVCenter, progressive});
  m_lblProgScore = MakeLabel(central, {"lblProgScore", TwipRect(760, 4680, 735, 375), "", bigBold,
                                       Qt::AlignCenter, progressive});
  MakeLabel(central, {"lblRoll", TwipRect(1560, 4680, 1575, 375), tr("Rolls left"),
                      GameFont(Face::Sans, 18, true), Qt::AlignCenter, rollsLeft});
  m_lblRollNumber = MakeLabel(central, {"lblRollNumber", TwipRect(3120, 4680, 615, 375), "",
                                        GameFont(Face::Serif, 18, true), Qt::AlignCenter,
                                        rollsLeft});
  m_lblGreeting = MakeLabel(central, {"LblGreeting", TwipRect(0, 5280, 3612, 1092), "",
                                      GameFont(Face::Sans, 13.5, true, true),
                                      Qt::AlignLeft | Qt::AlignTop});
  m_lblGreeting->setWordWrap(true);
  // The advice line fills the free strip below the greeting.
  m_lblAdvice = MakeLabel(central, {"lblAdvice", TwipRect(0, 6420, 3612, 840), "",
                                    GameFont(Face::Sans, 9.75, true), Qt::AlignLeft | Qt::AlignTop});
  m_lblAdvice->setWordWrap(true);
  m_lblFudge = MakeLabel(central, {"lblFudge", TwipRect(120, 1440, 615, 495), tr("Fudge     Off"),
                                   GameFont(Face::Sans, 9.75)});
  m_lblFudge->setWordWrap(true);
  m_lblFudge->hide();
  m_txtFudge = new QLineEdit(central);
  m_txtFudge->setObjectName(QStringLiteral("txtFudge"));
  m_txtFudge->setGeometry(TwipRect(120, 2160, 615, 375));
  m_txtFudge->setMaxLength(1);
  m_txtFudge->hide();

  BuildButtons(central);
  BuildSheet(central);
  BuildLowerTotals(central);
}

void GameWindow::BuildDice(QWidget* central) {
  m_frmForDice = MakeFrame(central, "FrmForDice", TwipRect(840, 120, 2200, 3200));
  for (int die = 0; die < DiceSlots; ++die) {
    auto* widget = new DiceWidget(m_frmForDice);
    widget->setObjectName(Indexed("picLiveDice", die));
    widget->resize(Twips(800), Twips(800));
    widget->setToolTip(tr("Click to select or deselect"));
    widget->setNumber(die + 1);
    connect(widget, &DiceWidget::clicked, this, [this, die] { OnDieClicked(die); });
    m_dice[die] = widget;
  }
}

void GameWindow::BuildButtons(QWidget* central) {
  struct ButtonDesign {
    const char* name;
    int top;
    const char* icon;
    const char* tooltip;
  };
  const std::array<ButtonDesign, 4> designs{{
      {"cmdExit", 120, ":/exit.svg", QT_TR_NOOP("Exit the game")},
      {"cmdScores", 1200, ":/scores.svg", QT_TR_NOOP("Show High Scores")},
      {"cmdOops", 2280, ":/undo.svg", QT_TR_NOOP("Oops - Undo that")},
      {"cmdNewGame", 3360, ":/new_game.svg", QT_TR_NOOP("Start a new game")},
  }};
  for (size_t i = 0; i < designs.size(); ++i) {
    auto* button = new QPushButton(central);
    button->setObjectName(QLatin1String(designs[i].name));
    button->setGeometry(TwipRect(7440, designs[i].top, 855, 855));
    button->setIcon(QIcon(QLatin1String(designs[i].icon)));
    button->setIconSize(QSize(Twips(855) - 10, Twips(855) - 10));
    button->setToolTip(tr(designs[i].tooltip));
    // A picture says nothing to a screen reader: it reads the tooltip's words.
    button->setAccessibleName(tr(designs[i].tooltip));
    m_buttons[i] = button;
  }
  m_cmdOops = m_buttons[2];
  connect(m_buttons[0], &QPushButton::clicked, this, &GameWindow::OnExitButton);
  connect(m_buttons[1], &QPushButton::clicked, this, &GameWindow::OnScoresButton);
  connect(m_buttons[3], &QPushButton::clicked, this, &GameWindow::OnNewGameButton);
}

void GameWindow::BuildSheet(QWidget* central) {
  m_frmScoreDescription = MakeFrame(central, "frmScoreDescription", TwipRect(3720, 120, 1332, 6012));
  const std::array<const char*, 3> columnNames{"frmScoreCol1", "frmScoreCol2", "frmScoreCol3"};
  for (int col = 0; col < SheetColumns; ++col) {
    m_frmScoreCol[col] = MakeFrame(central, columnNames[col], TwipRect(5160 + 480 * col, 120, BoxWidth, 6012));
    m_frmScoreCol[col]->setToolTip(tr("Click her to score your roll"));
  }
  m_frmPrompt = MakeFrame(central, "frmPrompt", TwipRect(6600, 120, BoxWidth, 6012));
  m_frmPrompt->setToolTip(
      tr("How many you would get if you clicked on adjacent Score Box"));

  for (int row = 0; row < SheetRows; ++row) {
    m_lblScoreValue[row] = MakeLabel(m_frmScoreDescription,
                                     {Indexed("lblScoreValue", row), TwipRect(0, RowTop(row), 1332, CellHeight),
                                      "", DefaultFont(), Qt::AlignLeft | Qt::AlignVCenter, "", true});
    m_lblPrompt[row] = MakeLabel(m_frmPrompt, {Indexed("lblPrompt", row),
                                               TwipRect(0, RowTop(row), BoxWidth, CellHeight), "",
                                               DefaultFont(), Qt::AlignCenter},
                                 new SheetCell(m_frmPrompt));
    for (int col = 0; col < SheetColumns; ++col) {
      const int box = BoxIndex(row, col);
      auto* label = MakeLabel(m_frmScoreCol[col],
                              {Indexed("lblStoredResult", box), TwipRect(0, RowTop(row), BoxWidth, CellHeight),
                               "", BoxFont(), Qt::AlignCenter,
                               col == 0 ? tr("Click here to score your roll") : QString(), true},
                              new SheetCell(m_frmScoreCol[col]));
      label->setCursor(Qt::PointingHandCursor);
      connect(label, &ClickLabel::clicked, this, [this, box] { OnBoxClicked(box); });
      m_lblStoredResult[box] = label;
    }
  }
  MakeLabel(m_frmScoreDescription, {"lblTotalUpper", TwipRect(0, TotalUpperTop, 1332, CellHeight),
                                    tr("Total Upper"), CaptionFont(), Qt::AlignCenter});
  MakeLabel(m_frmScoreDescription, {"lblUpperBonus", TwipRect(0, UpperBonusTop, 1332, CellHeight),
                                    tr("Upper Bonus"), CaptionFont(), Qt::AlignCenter});
  for (int col = 0; col < SheetColumns; ++col) {
    m_lblTtlUpperScore[col] = MakeLabel(
        m_frmScoreCol[col], {Indexed("lblTtlUpperScore", col), TwipRect(0, TotalUpperTop, BoxWidth, CellHeight),
                             "", BoxFont(), Qt::AlignCenter,
                             tr("Progressive total for this column Upper Area"), true});
    m_lblTtlUpperBonus[col] = MakeLabel(
        m_frmScoreCol[col], {Indexed("lblTtlUpperBonus", col), TwipRect(0, UpperBonusTop, BoxWidth, CellHeight),
                             "", BoxFont(), Qt::AlignCenter, "", true});
  }
}

void GameWindow::BuildLowerTotals(QWidget* central) {
  m_frmLowerTotals = MakeFrame(central, "frmLowerTotals", TwipRect(3720, 6120, 2772, 1572));
  QWidget* f = m_frmLowerTotals;
  MakeLabel(f, {"lblTotalLower", TwipRect(120, 120, 1335, 255), tr("Total Lower"), CaptionFont(), Qt::AlignCenter});
  m_lblPentaroBonus = MakeLabel(f, {"lblPentaroBonus", TwipRect(0, 480, 1455, 255), tr("Pentaro Bonus"),
                                    CaptionFont(), Qt::AlignCenter});
  m_lblTotalColumn = MakeLabel(f, {"lblTotalColumn", TwipRect(120, 840, 1335, 255), tr("Total Column"),
                                   CaptionFont(), Qt::AlignCenter});
  m_lblAdjustedTotal = MakeLabel(f, {"lblAdjustedTotal", TwipRect(120, 1200, 1335, 255),
                                     tr("Adjusted Total"), CaptionFont()});
  const QFont serifBold = GameFont(Face::Serif, 8.25, true);
  for (int col = 0; col < SheetColumns; ++col) {
    const int left = kTotalsLefts[col];
    m_lblTtlLowerScore[col] = MakeLabel(f, {Indexed("lblTtlLowerScore", col), TwipRect(left, 120, BoxWidth, CellHeight),
                                            "", BoxFont(), Qt::AlignCenter,
                                            tr("Progressive total for this column Lower Area"), true});
    m_lblPntrBonus[col] = MakeLabel(f, {Indexed("lblPntrBonus", col), TwipRect(left, 480, BoxWidth, CellHeight),
                                        "", BoxFont(), Qt::AlignLeft | Qt::AlignVCenter,
                                        tr("Total Pentaro Bonus for this column"), true});
    m_lblTtlColumnScore[col] = MakeLabel(f, {Indexed("lblTtlColumnScore", col), TwipRect(left, 840, BoxWidth, CellHeight),
                                             "", col == 2 ? serifBold : BoxFont(), Qt::AlignCenter,
                                             tr("Total for this column"), true});
    m_lblTtlAdjustedScore[col] = MakeLabel(f, {Indexed("lblTtlAdjustedScore", col), TwipRect(left, 1200, BoxWidth, CellHeight),
                                               "", serifBold, Qt::AlignCenter,
                                               tr("Total points after adjustment"), true});
  }
}

// --- Rendering ---------------------------------------------------------------------

void GameWindow::ApplyLayout() {
  const SheetLayout& l = m_game.layout();
  for (int die = 0; die < DiceSlots; ++die) PlaceOrHide(m_dice[die], l.dice[die].left, l.dice[die].top);
  // frmLowerTotals overlaps the foot of the tall frames by a few twips: it
  // lies under them, and they show only down to their last row, so that the
  // borders of that row and of the lower totals both show.
  // The mask comes before the new height: a resize repaints a frame with its
  // boxes only inside the mask in force, and widening a mask afterwards
  // repaints the bare frame, leaving the rows it uncovers undrawn until
  // their text changes.
  const QRect lastRow = m_lblStoredResult[m_game.rules().LastRow]->geometry();
  const int frameHeight = Twips(l.tallFrameHeight);
  for (QFrame* frame : {m_frmScoreDescription, m_frmScoreCol[0], m_frmScoreCol[1],
                        m_frmScoreCol[2], m_frmPrompt}) {
    frame->setMask(QRect(0, 0, frame->width(), std::min(frameHeight, lastRow.bottom() + 1)));
    frame->resize(frame->width(), frameHeight);
  }
  m_frmLowerTotals->stackUnder(m_frmScoreDescription);
  PlaceOrHide(m_frmScoreCol[1], l.scoreCol2Left, 120);
  PlaceOrHide(m_frmScoreCol[2], l.scoreCol3Left, 120);
  PlaceOrHide(m_frmPrompt, l.promptLeft, 120);
  const std::array<int, 4> buttonTops{120, 1200, 2280, 3360};
  for (size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i]->move(Twips(l.buttonsLeft), Twips(buttonTops[i]));
  m_frmLowerTotals->setGeometry(Twips(3720), Twips(l.lowerTotalsTop), Twips(l.lowerTotalsWidth), Twips(1572));
  PlaceOrHide(m_lblPentaroBonus, l.pentaroBonusLabelLeft, 480);
  PlaceOrHide(m_lblTotalColumn, 120, l.totalColumnTop);
  PlaceOrHide(m_lblAdjustedTotal, l.adjustedLabelLeft, l.adjustedTop);
  for (int col = 0; col < SheetColumns; ++col) {
    PlaceOrHide(m_lblPntrBonus[col], l.pntrBonusLeft[col], 480);
    PlaceOrHide(m_lblTtlColumnScore[col], kTotalsLefts[col], l.totalColumnTop);
    PlaceOrHide(m_lblTtlAdjustedScore[col], l.adjustedLeft[col], l.adjustedTop);
  }
}

void GameWindow::RenderDice() {
  const DiceSet& dice = m_game.dice();
  const int diceCount = m_game.LastDie() + 1;
  for (int die = 0; die < DiceSlots; ++die)
    m_dice[die]->setLook(dice.Background[die], dice.ShownFace[die], diceCount);
}

void GameWindow::Render() {
  RenderDice();
  const WindowState& w = m_game.window();
  const ScoreSheet& sheet = m_game.sheet();
  m_lblRollNumber->setText(RollNumberCaption(w));
  m_lblGreeting->setText(GreetingCaption(w));
  QFont greetingFont = m_lblGreeting->font();
  greetingFont.setPointSizeF(w.GreetingPointSize);
  m_lblGreeting->setFont(greetingFont);
  RenderFudge();
  m_lblProgScore->setText(CellText(sheet.ProgScore));
  for (int row = 0; row < SheetRows; ++row) {
    m_lblScoreValue[row]->setText(ScoreValueCaption(w, row));
    m_lblPrompt[row]->setText(PromptCaption(w, row));
    m_lblPrompt[row]->setVisible(w.PromptVisible[row]);
  }
  for (int box = 0; box <= LastBox; ++box) m_lblStoredResult[box]->setText(CellText(sheet.StoredResult[box]));
  for (int col = 0; col < SheetColumns; ++col) {
    m_lblTtlUpperScore[col]->setText(CellText(sheet.TtlUpperScore[col]));
    m_lblTtlUpperBonus[col]->setText(CellText(sheet.TtlUpperBonus[col]));
    m_lblTtlUpperBonus[col]->setToolTip(UpperBonusTooltip(m_game.scoring(), col));
    m_lblTtlLowerScore[col]->setText(CellText(sheet.TtlLowerScore[col]));
    m_lblPntrBonus[col]->setText(CellText(sheet.PntrBonus[col]));
    m_lblTtlColumnScore[col]->setText(CellText(sheet.TtlColumnScore[col]));
    m_lblTtlAdjustedScore[col]->setText(CellText(sheet.TtlAdjustedScore[col]));
  }
  RenderRollButton();
  RenderKeyboard();
  RenderAccessibleNames();
  m_advice->Render();
  RenderSeats();
}

// Qt hands the focus of a button being disabled to the next one in the tab
// order, where an unseen Enter or Space would press it (Exit, most often).
// So while Roll is disabled the focus rests on the window itself, and it
// comes back to Roll as soon as Roll is enabled again.
void GameWindow::RenderRollButton() {
  const bool enabled = m_game.window().RollEnabled;
  const FocusRequest request = m_game.TakeFocusRequest();
  if (request == FocusRequest::FudgeEntry) m_txtFudge->setFocus();
  if (!enabled) {
    if (qobject_cast<QAbstractButton*>(focusWidget())) centralWidget()->setFocus();
    m_cmdRollEm->setEnabled(false);
    return;
  }
  const bool wasDisabled = !m_cmdRollEm->isEnabled();
  m_cmdRollEm->setEnabled(true);
  if (request == FocusRequest::OopsButton)
    m_cmdOops->setFocus();
  else if (request == FocusRequest::RollButton || (wasDisabled && request != FocusRequest::FudgeEntry))
    m_cmdRollEm->setFocus();
}

// A dialog that disabled the window took the focus with it, and Qt would give
// it back to the first button in the tab order that is enabled: Exit, when
// Roll is disabled. Put it where the game keeps it instead.
void GameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::EnabledChange || !isEnabled()) return;
  if (m_cmdRollEm->isEnabled())
    m_cmdRollEm->setFocus();
  else
    centralWidget()->setFocus();
}

// --- Handlers ------------------------------------------------------------------------

void GameWindow::OnRoll() {
  m_seated.RollDice();
  Render();
}

void GameWindow::OnDieClicked(int die) {
  m_seated.ToggleHold(die);
  RenderDice();
  m_advice->Render();
}

void GameWindow::OnBoxClicked(int box) {
  m_seated.ClickBox(box);
  Render();
}

void GameWindow::OnAnimationTick() {
  const bool wasRolling = m_game.state().RollInProgress;
  m_game.AnimationTick();
  if (wasRolling && !m_game.state().RollInProgress)
    Render();
  else
    RenderDice();
}

void GameWindow::OnNewGameButton() {
  m_feedback.PlaySoundEvent(SoundEvent::SndToGame);
  m_game.InitialiseRoutine();
  Render();
  m_cmdRollEm->setFocus();
}

void GameWindow::OpenHallOfFame(const std::function<void()>& onOpened) {
  ShowHallOfFame(this, m_honourRolls, static_cast<GameVariant>(m_game.CurrentVariant()), m_workDir,
                 m_feedback, onOpened);
}

void GameWindow::OnScoresButton() {
  m_feedback.PlaySoundEvent(SoundEvent::SndShowScores);
  OpenHallOfFame();
}

// --- The player's name -------------------------------------------------------------

void GameWindow::OpenWelcomeWindow() {
  if (m_welcome) {
    m_welcome->raise();
    m_welcome->activateWindow();
    return;
  }
  auto* welcome = new WelcomeWindow(m_feedback, this);
  AdoptWelcomeWindow(welcome);
  welcome->Load(m_game.PlayerName);
  welcome->show();
  welcome->activateWindow();
}

void GameWindow::AdoptWelcomeWindow(WelcomeWindow* welcome) {
  m_welcome = welcome;
  m_welcome->setAttribute(Qt::WA_DeleteOnClose);
  connect(m_welcome, &WelcomeWindow::PlayerNameChanged, this, &GameWindow::OnPlayerNameChanged);
  connect(m_welcome, &WelcomeWindow::ToTheGame, this, &GameWindow::OnToTheGame);
}

void GameWindow::OnPlayerNameChanged(const QString& name) {
  m_game.PlayerName = name;
  m_game.ShowNameGreeting();
  Render();
}

void GameWindow::OnToTheGame() {
  m_feedback.PlaySoundEvent(SoundEvent::SndToGame);
  if (m_game.state().ChangingPlayer)
    m_game.mutableState().ChangingPlayer = false;
  else
    ShowAtSavedPlace();
  // Forget it now: it is deleted only once control is back in the event loop.
  WelcomeWindow* welcome = m_welcome;
  m_welcome = nullptr;
  welcome->Leave();
}

// --- Exit ------------------------------------------------------------------------------

void GameWindow::OnExitButton() {
  if (m_exiting) return;
  m_exiting = true;
  m_feedback.PlaySoundEvent(SoundEvent::SndExitGame);
  SaveSettings();
  // Let the farewell sound play out before the program ends.
  if (m_sounds.SoundOn())
    m_timer1.start();
  else
    EndProgram();
}

void GameWindow::OnExitMenu() {
  if (m_exiting) return;
  m_exiting = true;
  SaveSettings();
  m_feedback.PlaySoundEvent(SoundEvent::SndExitGame);
  m_timer1.start();
}

void GameWindow::SaveSettings() { WriteSettingsFile(); }

void GameWindow::EndProgram() {
  m_timer1.stop();
  FlushSaves();
  Q_EMIT ProgramEnding();
  QApplication::quit();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  // The window goes at once; with sound on the program itself ends when the
  // farewell sound has had its two seconds.
  if (!m_exiting) OnExitButton();
  event->ignore();
  hide();
}

void GameWindow::LoadHonourRolls() {
  ::LoadHonourRolls(m_honourRolls, m_workDir, TodayText(), m_feedback);
}

void GameWindow::RecordFinishedGame(const QString& playerName, int gameTotal) {
  // The ranking may show a message: the finished sheet, its total and the
  // disabled Roll button must already be on screen behind it.
  Render();
  const std::optional<QString> message = ::RecordFinishedGame(
      m_honourRolls, static_cast<GameVariant>(m_game.CurrentVariant()), m_game.state().FudgeUsed,
      playerName, static_cast<qint16>(gameTotal), TodayText(), m_workDir, m_feedback,
      m_game.state().AdviceShown);
  // Ranked or not, every finished game goes to the statistics; a game
  // against opponents is recorded where such a game ends.
  RecordGameStatistics(m_game.sheet(), playerName, gameTotal, m_game.state().AdviceShown,
                       m_game.state().FudgeUsed, false);
  if (message) m_game.ShowRankingMessage(*message);
}

void GameWindow::StartAnimationTimer(int intervalMs) { m_timer2.start(intervalMs); }
void GameWindow::StopAnimationTimer() { m_timer2.stop(); }
