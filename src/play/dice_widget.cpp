#include "play/dice_widget.h"
#include "play/dice_accessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr quint32 PureGreen = 0x00FF00;

struct Pip {
  int x;
  int y;
};

// Pip centres in twips from the die's top-left corner. The classic layout is
// slightly off-centre (366, not 400); it is the game's look, so keep it.
constexpr std::array<Pip, 1> Face1{{{366, 350}}};
constexpr std::array<Pip, 2> Face2{{{140, 140}, {600, 600}}};
constexpr std::array<Pip, 3> Face3{{{140, 140}, {366, 350}, {600, 600}}};
constexpr std::array<Pip, 4> Face4{{{100, 150}, {632, 150}, {100, 600}, {632, 600}}};
constexpr std::array<Pip, 5> Face5{{{100, 150}, {632, 150}, {366, 350}, {100, 600}, {632, 600}}};
constexpr std::array<Pip, 6> Face6{
    {{100, 150}, {366, 150}, {632, 150}, {100, 600}, {366, 600}, {632, 600}}};

std::span<const Pip> PipsOf(int face) {
  switch (face) {
    case 1: return Face1;
    case 2: return Face2;
    case 3: return Face3;
    case 4: return Face4;
    case 5: return Face5;
    case 6: return Face6;
    default: return {};
  }
}

// The pips were once drawn as rings of 10, 20, ... 10 x diceCount twips that
// merge into one disc; a filled disc of the outer radius looks the same.
int PipRadiusTwips(int diceCount) { return diceCount >= 6 ? 60 : 50; }

QColor ColourOf(quint32 rgb) { return QColor::fromRgb(rgb & 0xFFFFFF); }

}  // namespace

DiceWidget::DiceWidget(QWidget* parent) : QWidget(parent) {
  InstallDieAccessible();
  // Every pixel is painted each time: skip the background erase, which
  // matters when six dice repaint on every animation tick.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setToolTip(tr("Click to select or deselect"));
}

void DiceWidget::setLook(quint32 background, int face, int diceCount) {
  if (face < 1 || face > 6) face = 0;
  background &= 0xFFFFFF;
  if (background == m_background && face == m_face && diceCount == m_diceCount) return;
  m_background = background;
  m_face = face;
  m_diceCount = diceCount;
  update();
  TellScreenReader();
}

void DiceWidget::setNumber(int number) {
  m_number = number;
  TellScreenReader();
}

void DiceWidget::setClickable(bool clickable) {
  if (clickable == m_clickable) return;
  m_clickable = clickable;
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

bool DiceWidget::held() const { return m_background == PureGreen; }

QString DiceWidget::spokenName() const {
  static const std::array<const char*, 7> faces{QT_TR_NOOP("not rolled"), QT_TR_NOOP("one"), QT_TR_NOOP("two"),
                                                QT_TR_NOOP("three"),      QT_TR_NOOP("four"), QT_TR_NOOP("five"),
                                                QT_TR_NOOP("six")};
  return (held() ? tr("Die %1: %2, held") : tr("Die %1: %2")).arg(m_number).arg(tr(faces[m_face]));
}

// Only a change worth hearing is sent: not the random faces of a roll in
// progress, which change at every tick of its animation.
void DiceWidget::TellScreenReader() {
  const bool animating = m_background != PureGreen && m_background != 0;
  const QString name = spokenName();
  if (animating || name == m_spokenName) return;
  const bool heldChanged = m_spokenHeld != held();
  m_spokenName = name;
  m_spokenHeld = held();
  QAccessibleEvent nameEvent(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameEvent);
  if (heldChanged) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent stateEvent(this, changed);
    QAccessible::updateAccessibility(&stateEvent);
  }
}

QSize DiceWidget::sizeHint() const {
  // 800 twips at 15 twips to the pixel.
  return QSize(DieTwips / 15, DieTwips / 15);
}

void DiceWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColourOf(m_background));
  const auto pips = PipsOf(m_face);
  if (pips.empty()) return;

  // Held dice (exactly pure green) get black pips, every other shade green.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_background == PureGreen ? QColor(Qt::black) : ColourOf(PureGreen));

  const double sx = width() / double(DieTwips);
  const double sy = height() / double(DieTwips);
  // Round pips even on a die stretched out of square.
  const double radius = PipRadiusTwips(m_diceCount) * std::min(sx, sy);
  for (const Pip& pip : pips) painter.drawEllipse(QPointF(pip.x * sx, pip.y * sy), radius, radius);
}

void DiceWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) Q_EMIT rightClicked();
  QWidget::mousePressEvent(event);
}

void DiceWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Like a button: a press dragged off the die and released elsewhere is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Q_EMIT clicked();
  QWidget::mouseReleaseEvent(event);
}
