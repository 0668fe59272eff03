// One die of the game window, picLiveDice(i). It only renders the look the
// game hands it; holding, rolling and the animation are decided elsewhere.
//
// Protocol:
//   1. The window calls setLook(background, face, diceCount) whenever the
//      die's colour or face changes (every animation tick while rolling).
//   2. The widget repaints on its own; it keeps no state beyond that look.
//   3. A left click emits clicked() (hold or release the die); a right press
//      emits rightClicked() (recolouring).
//   4. To a screen reader the die is a toggle button named by its number,
//      face and hold ("Die 3: five, held"), pressed as a click presses it;
//      the window says which number it is and whether it takes clicks now.
#pragma once

#include <QWidget>

class DiceWidget : public QWidget {
  Q_OBJECT
public:
  // Design size of a die in twips; the drawing scales to the widget's size.
  static constexpr int DieTwips = 800;

  explicit DiceWidget(QWidget* parent = nullptr);

  // background: 0xRRGGBB. face: 1..6, anything else draws the background only.
  // diceCount: 6 draws the larger pips of the six-dice variants, else 5.
  void setLook(quint32 background, int face, int diceCount);

  quint32 background() const { return m_background; }
  int face() const { return m_face; }
  int diceCount() const { return m_diceCount; }

  QSize sizeHint() const override;

  // 1..6, the number the die is called by.
  void setNumber(int number);
  int number() const { return m_number; }
  // Whether a click holds or releases the die now; read by screen readers only.
  void setClickable(bool clickable);
  bool clickable() const { return m_clickable; }
  bool held() const;
  // "Die 3: five, held"; "Die 1: not rolled" before the first roll.
  QString spokenName() const;

Q_SIGNALS:
  void clicked();
  void rightClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  quint32 m_background = 0x000000;
  int m_face = 0;
  int m_diceCount = 5;
  int m_number = 1;
  bool m_clickable = true;
  QString m_spokenName;
  bool m_spokenHeld = false;  // as last told, whatever the language of the words
  void TellScreenReader();
};
