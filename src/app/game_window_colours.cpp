// The game window's colours: every part painted from the colour model, the
// right (or middle) presses that recolour them, and the colour chooser.
#include <QColorDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/click_label.h"
#include "app/game_window.h"
#include "play/dice_widget.h"

namespace {
QColor FromBgr(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
quint32 ToBgr(const QColor& colour) {
  return static_cast<quint32>(colour.red()) | static_cast<quint32>(colour.green()) << 8 |
         static_cast<quint32>(colour.blue()) << 16;
}

// Only the Roll button takes the colour as its button face: the picture
// buttons on the window keep theirs whatever the window's colour.
void SetBack(QWidget* widget, quint32 bgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, FromBgr(bgr));
  if (qobject_cast<QPushButton*>(widget)) palette.setColor(QPalette::Button, FromBgr(bgr));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetText(QWidget* widget, quint32 bgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, FromBgr(bgr));
  palette.setColor(QPalette::ButtonText, FromBgr(bgr));
  widget->setPalette(palette);
}

// The captions beside the lower totals keep yellow words whatever their back.
constexpr quint32 LowerCaptionText = 0x0000FFFF;
// The advice line under the greeting keeps yellow words too.
constexpr quint32 AdviceText = 0x0000FFFF;
constexpr quint32 FudgeLabelBack = 0x0080FFFF;

template <typename Array>
void Append(QList<QWidget*>& list, const Array& members) {
  for (auto* member : members) list << member;
}
}  // namespace

QList<QWidget*> GameWindow::PartWidgets(ColourPart part) const {
  using P = ColourPart;
  const auto named = [this](const char* name) { return centralWidget()->findChild<QWidget*>(QLatin1String(name)); };
  QList<QWidget*> widgets;
  switch (part) {
    case P::WindowBack: widgets << centralWidget(); break;
    case P::FrmForDice: widgets << m_frmForDice; break;
    case P::CmdRollEm: widgets << m_cmdRollEm; break;
    case P::LblTotalScore: widgets << named("LblTotalScore"); break;
    case P::LblProgScore: widgets << m_lblProgScore; break;
    case P::LblRoll: widgets << named("lblRoll"); break;
    case P::LblRollNumber: widgets << m_lblRollNumber; break;
    case P::GreetingBack:
    case P::GreetingText: widgets << m_lblGreeting; break;
    case P::ScoreValues: Append(widgets, m_lblScoreValue); break;
    case P::StoredResults: Append(widgets, m_lblStoredResult); break;
    case P::Prompts: Append(widgets, m_lblPrompt); break;
    case P::TotalUpperBack:
    case P::TotalUpperText: widgets << named("lblTotalUpper"); break;
    case P::UpperBonusBack:
    case P::UpperBonusText: widgets << named("lblUpperBonus"); break;
    case P::TtlUpperScores: Append(widgets, m_lblTtlUpperScore); break;
    case P::TtlUpperBonuses: Append(widgets, m_lblTtlUpperBonus); break;
    case P::TtlLowerScores: Append(widgets, m_lblTtlLowerScore); break;
    case P::PntrBonuses: Append(widgets, m_lblPntrBonus); break;
    case P::TtlColumnScores: Append(widgets, m_lblTtlColumnScore); break;
    case P::TtlAdjustedScores: Append(widgets, m_lblTtlAdjustedScore); break;
    case P::FrmPrompt: widgets << m_frmPrompt; break;
    case P::SheetFrames: widgets << m_frmScoreDescription; Append(widgets, m_frmScoreCol); break;
    case P::FrmLowerTotals: widgets << m_frmLowerTotals; break;
    case P::LowerCaptions:
      widgets << named("lblTotalLower") << m_lblPentaroBonus << m_lblTotalColumn << m_lblAdjustedTotal;
      break;
  }
  return widgets;
}

void GameWindow::PaintColours() {
  for (int i = 0; i < ColourPartCount; ++i) {
    const auto part = static_cast<ColourPart>(i);
    const bool text = part == ColourPart::GreetingText || part == ColourPart::TotalUpperText ||
                      part == ColourPart::UpperBonusText;
    for (QWidget* widget : PartWidgets(part)) {
      if (text)
        SetText(widget, m_colours.Colour(part));
      else
        SetBack(widget, m_colours.Colour(part));
    }
  }
  for (QWidget* caption : PartWidgets(ColourPart::LowerCaptions)) SetText(caption, LowerCaptionText);
  SetText(m_lblAdvice, AdviceText);
  // The fudge label keeps its own pale yellow, whatever the window's colour.
  SetBack(m_lblFudge, FudgeLabelBack);
}

void GameWindow::ApplyColourScheme(const ColourScheme& scheme) {
  m_colours.ApplyColourScheme(scheme);
  m_game.ClearFudgeCaption();
  RenderFudge();
  PaintColours();
}

void GameWindow::LoadDefaultColours() { ApplyColourScheme(DefaultColourScheme()); }

// The families are painted whole, so box 0 and prompt 0 already give their
// colour to every member; painting again puts right any member that lost it.
void GameWindow::ResetBoxColours() {
  for (ColourPart part : {ColourPart::StoredResults, ColourPart::Prompts})
    for (QWidget* widget : PartWidgets(part)) SetBack(widget, m_colours.Colour(part));
}

// Every control of the client area hears right and middle presses first: the
// parts of the colour table open the chooser, the rest swallow the press so it
// never reaches the part behind them.
void GameWindow::WatchColourPresses() {
  for (int i = 0; i < ColourPartCount; ++i) {
    const auto part = static_cast<ColourPart>(i);
    if (!AnswersRightClick(part)) continue;
    for (QWidget* widget : PartWidgets(part)) m_colourPartOf.insert(widget, part);
  }
  // The advice line has no colour of its own: it shows the window behind it.
  m_colourPartOf.insert(m_lblAdvice, ColourPart::WindowBack);
  centralWidget()->installEventFilter(this);
  for (QWidget* child : centralWidget()->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool GameWindow::TakeColourPress(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (!press || static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) return false;
  // The fudge label and its entry box use their right presses themselves.
  if (watched == m_lblFudge || watched == m_txtFudge) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || (widget != centralWidget() && !centralWidget()->isAncestorOf(widget))) return false;
  // A press the fudge label let through reaches the window behind it as well;
  // it was not a press on the window.
  if (widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) return true;
  const auto found = m_colourPartOf.constFind(watched);
  if (found != m_colourPartOf.constEnd()) PickColourFor(*found);
  return true;
}

void GameWindow::PickColourFor(ColourPart part) {
  const PickOutcome outcome = PickPartColour(m_colours, part, *m_chooser);
  if (outcome == PickOutcome::LinkedMatched) {
    m_game.ClearFudgeCaption();
    RenderFudge();
  }
  if (outcome == PickOutcome::Recoloured || outcome == PickOutcome::LinkedMatched) PaintColours();
}

std::optional<quint32> GameWindow::ChooseColour(quint32 current, const QString& title) {
  const QColor chosen = QColorDialog::getColor(FromBgr(current), this, title);
  if (!chosen.isValid()) return std::nullopt;
  return ToBgr(chosen);
}
