#include "app/welcome_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>

#include "shared/feedback.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "app/welcome_logo.h"

namespace {
constexpr QColor Tan(0xC2, 0xA7, 0x5C);  // 0x005CA7C2
constexpr QChar ScoreFileSeparator = u'~';
}  // namespace

// What the player types into the name box: never the score file's separator,
// and after any edit of the player's at most NameBoxTypedLimit characters,
// however long the text was before (the invitation, a long stored name).
// Text the program puts there is not cut.
class NameBoxValidator : public QValidator {
public:
  explicit NameBoxValidator(QObject* parent) : QValidator(parent) {}

  // The box's text now; the program's own text is accepted as it is.
  void SetCurrent(const QString& text) { m_current = text; }

  State validate(QString& input, int& pos) const override {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
      if (input.at(i) != ScoreFileSeparator) continue;
      input.remove(i, 1);
      if (i < pos) --pos;
    }
    if (input == m_current || input.size() <= NameBoxTypedLimit) return Acceptable;
    // The typed or pasted piece is what differs from the text before: keep
    // as much of it as fits, then cut what is still too long.
    const qsizetype common = std::min(input.size(), m_current.size());
    qsizetype prefix = 0;
    while (prefix < common && input.at(prefix) == m_current.at(prefix)) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix &&
           input.at(input.size() - 1 - suffix) == m_current.at(m_current.size() - 1 - suffix))
      ++suffix;
    const qsizetype pieceEnd = input.size() - suffix;
    qsizetype cutFrom = pieceEnd - std::min(input.size() - NameBoxTypedLimit, pieceEnd - prefix);
    if (cutFrom > prefix && input.at(cutFrom - 1).isHighSurrogate()) --cutFrom;
    input.remove(cutFrom, pieceEnd - cutFrom);
    if (pos > cutFrom) pos = static_cast<int>(std::max(cutFrom, pos - (pieceEnd - cutFrom)));
    // Nothing left of the edit: the text stays as it was.
    if (input == m_current) return Acceptable;
    if (input.size() > NameBoxTypedLimit) {
      const bool splitsPair = input.at(NameBoxTypedLimit).isLowSurrogate();
      input.truncate(NameBoxTypedLimit - (splitsPair ? 1 : 0));
    }
    pos = std::min(pos, static_cast<int>(input.size()));
    return Acceptable;
  }

private:
  QString m_current;
};

QPixmap LogoPicture(QSize size, qreal devicePixelRatio) {
  if (devicePixelRatio == 1.0) {
    const QImage built = LogoFromBytes(PreRenderedLogoBytes(), size);
    if (!built.isNull()) return QPixmap::fromImage(built);
  }
  QPixmap picture = RenderLogo(QStringLiteral(":/logo.svg"), (QSizeF(size) * devicePixelRatio).toSize());
  picture.setDevicePixelRatio(devicePixelRatio);
  return picture;
}

namespace {
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, role, colour);
  widget->setPalette(palette);
}
}  // namespace

QString PlayerNameFromBox(const QString& text) {
  return text == NameInvitation() ? StrangerName() : text;
}

WelcomeWindow::WelcomeWindow(Feedback& feedback, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_feedback(feedback) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(tr("Welcome"));
  setModal(false);
  // The panel sits 120 twips in from the top left, with a little more room
  // below it than beside it.
  setFixedSize(Twips(10065), Twips(7545));
  BuildControls();
  CentreOnScreen();
}

void WelcomeWindow::BuildControls() {
  const QPalette system = QApplication::palette();
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setFrameShape(QFrame::NoFrame);
  frame->setGeometry(TwipRect(120, 120, 9825, 7275));
  Paint(frame, QPalette::Window, system.color(QPalette::ButtonText));
  frame->setAutoFillBackground(true);

  auto* logo = new QLabel(frame);
  logo->setObjectName(QStringLiteral("imgLogo"));
  logo->setGeometry(TwipRect(0, 0, 9855, 6225));
  logo->setPixmap(LogoPicture(logo->size(), logo->devicePixelRatioF()));

  auto* who = new QLabel(tr("Hi there, what's your name?..."), frame);
  who->setObjectName(QStringLiteral("LblWhoYou"));
  who->setGeometry(TwipRect(240, 6480, 3735, 375));
  who->setFont(GameFont(Face::Sans, 13.5));
  Paint(who, QPalette::WindowText, Tan);
  Paint(who, QPalette::Window, system.color(QPalette::Shadow));
  who->setAutoFillBackground(true);

  m_txtPlayerName = new QLineEdit(frame);
  m_txtPlayerName->setObjectName(QStringLiteral("TxtPlayerName"));
  m_txtPlayerName->setGeometry(TwipRect(4080, 6480, 2535, 372));
  m_txtPlayerName->setFrame(false);
  m_txtPlayerName->setFont(GameFont(Face::Sans, 13.5));
  m_txtPlayerName->setToolTip(tr("Enter Player's name here"));
  // A screen reader names the box by the question beside it.
  who->setBuddy(m_txtPlayerName);
  Paint(m_txtPlayerName, QPalette::Text, QColor(0xFF, 0, 0));
  Paint(m_txtPlayerName, QPalette::Base,
        QApplication::palette("QMenu").color(QPalette::WindowText));
  // The selection stays visible when the box loses the focus.
  QPalette palette = m_txtPlayerName->palette();
  for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  m_txtPlayerName->setPalette(palette);
  m_validator = new NameBoxValidator(m_txtPlayerName);
  m_txtPlayerName->setValidator(m_validator);
  connect(m_txtPlayerName, &QLineEdit::textEdited, this, [this] { m_nameEdited = true; });
  connect(m_txtPlayerName, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_validator->SetCurrent(text);
    Q_EMIT PlayerNameChanged(PlayerNameFromBox(text));
  });

  m_cmdLetsPlay = new QPushButton(tr("To the Game"), frame);
  m_cmdLetsPlay->setObjectName(QStringLiteral("CmdLetsPlay(0)"));
  m_cmdLetsPlay->setGeometry(TwipRect(6720, 6480, 3015, 615));
  m_cmdLetsPlay->setFont(GameFont(Face::Sans, 24));
  m_cmdLetsPlay->setToolTip(tr("Start the Game"));
  // A style sheet, so that the face shows the tan itself and not a style's shade of it.
  m_cmdLetsPlay->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: %1; color: black; border: 2px outset #e3d29f; }"
      "QPushButton:focus { border: 2px solid #3a2a00; }"
      "QPushButton:pressed { border: 2px inset #7a6530; }")
                                   .arg(Tan.name()));
  m_cmdLetsPlay->setDefault(true);
  connect(m_cmdLetsPlay, &QPushButton::clicked, this, &WelcomeWindow::ToTheGame);
}

void WelcomeWindow::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect place(QPoint(), size());
  place.moveCenter(screen->availableGeometry().center());
  move(place.topLeft());
}

void WelcomeWindow::Load(const QString& playerName) {
  m_feedback.PlaySoundEvent(SoundEvent::SndIntroduction);
  const QString text = playerName.isEmpty() ? NameInvitation() : playerName;
  // The program's own text is not cut, however long.
  m_validator->SetCurrent(text);
  // The change handler runs even when the box already holds the text.
  if (m_txtPlayerName->text() == text) Q_EMIT m_txtPlayerName->textChanged(text);
  m_txtPlayerName->setText(text);
  m_txtPlayerName->selectAll();
  m_txtPlayerName->setFocus();
  m_nameEdited = false;
}

// Until the player changes it, the loaded name stays selected, so typing
// replaces it. Another window opened over this one (the tip of the day at
// start-up) can leave the box without its selection when it closes; the
// invitation then fills the box, and what the player typed would be refused.
void WelcomeWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_nameEdited)
    m_txtPlayerName->selectAll();
}

void WelcomeWindow::Leave() {
  m_leaving = true;
  close();
}

void WelcomeWindow::closeEvent(QCloseEvent* event) {
  if (m_leaving) {
    event->accept();
    return;
  }
  // A desktop that forces a close box on every window: closing it must not
  // leave the game hidden, so it counts as "To the Game".
  Q_EMIT ToTheGame();
  if (m_leaving)
    event->accept();
  else
    event->ignore();
}

// Escape would close a dialog; this one is left only by "To the Game".
void WelcomeWindow::reject() {}
