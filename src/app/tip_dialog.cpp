/*
 * Shows one tip at a time in a fixed-size window that leaves the rest of the program usable. The
 * constructor builds the controls once; each opening through ShowTipOfTheDay() refreshes the check
 * box and the tip, and the Next Tip button moves m_tips on. Since m_tips belongs to the dialog and
 * not to an opening, file order carries on when the window is closed and shown again. The
 * generator and the switches are held by reference and must outlive the dialog.
 */
#include "app/tip_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "widgets/fonts.h"
#include "widgets/twips.h"

TipDialog::TipDialog(DiceRandom& random, TipSwitches& switches, QString tipFilePath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_switches(switches),
      m_tips(random),
      m_tipFilePath(std::move(tipFilePath)) {
  setObjectName(QStringLiteral("frmTip"));
  setWindowTitle(tr("Tip of the Day"));
  setFont(GameFont(Face::Sans, 8.25));
  setFixedSize(Twips(5415), Twips(3285));
  BuildControls();
}

void TipDialog::BuildControls() {
  auto* picture = new QFrame(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setGeometry(TwipRect(120, 120, 3735, 2715));
  picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picture->setStyleSheet(QStringLiteral("#Picture1 { background: white; }"));
  picture->setFocusPolicy(Qt::TabFocus);

  auto* icon = new QLabel(picture);
  icon->setObjectName(QStringLiteral("imgTip"));
  icon->setGeometry(TwipRect(60, 60, 420, 420));
  icon->setPixmap(QIcon(QStringLiteral(":/tip.svg")).pixmap(icon->size()));

  auto* heading = new QLabel(tr("Did you know..."), picture);
  heading->setObjectName(QStringLiteral("Label1"));
  heading->setGeometry(TwipRect(540, 180, 2655, 255));
  heading->setFont(GameFont(Face::Sans, 9.75, true));

  m_lblTipText = new QLabel(picture);
  m_lblTipText->setObjectName(QStringLiteral("lblTipText"));
  m_lblTipText->setGeometry(TwipRect(180, 840, 3255, 1635));
  m_lblTipText->setWordWrap(true);
  m_lblTipText->setTextFormat(Qt::PlainText);
  m_lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(TwipRect(4080, 120, 1215, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* next = new QPushButton(tr("&Next Tip"), this);
  next->setObjectName(QStringLiteral("cmdNextTip"));
  next->setGeometry(TwipRect(4080, 600, 1215, 375));
  // Buttons in a dialog are auto-default unless told otherwise: with the focus here, Enter would
  // press this button instead of OK.
  next->setAutoDefault(false);
  connect(next, &QPushButton::clicked, this, &TipDialog::OnNextTip);

  m_chkLoadTipsAtStartup = new QCheckBox(tr("&Show Tips at Startup"), this);
  m_chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  m_chkLoadTipsAtStartup->setGeometry(TwipRect(120, 2940, 2055, 315));
  // clicked() comes from the player's action only. toggled() would also fire for the setChecked()
  // in ShowTipOfTheDay() and write the switch back on opening.
  connect(m_chkLoadTipsAtStartup, &QCheckBox::clicked, this, [this](bool on) {
    m_switches.SetShowTipsAtStartup(on);
    Q_EMIT showTipsAtStartupChanged(on);
  });

  // The panel was created first and would come first by creation order; this chain makes it OK,
  // panel, Next Tip, check box.
  setTabOrder(ok, picture);
  setTabOrder(picture, next);
  setTabOrder(next, m_chkLoadTipsAtStartup);
}

void TipDialog::ShowTipOfTheDay() {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  m_chkLoadTipsAtStartup->setChecked(m_switches.ShowTipsAtStartup());
  // Open() returns the text to show, a tip or the missing-file notice, so its result goes straight
  // to the label.
  m_lblTipText->setText(m_tips.Open(m_tipFilePath, m_switches.RandomTips()));
  show();
  raise();
  activateWindow();
  // The button is found by its object name, which must stay the one BuildControls() sets.
  findChild<QPushButton*>(QStringLiteral("cmdOK"))->setFocus();
}

void TipDialog::OnNextTip() {
  // Moves within the tips already loaded, without reading the file; the random switch is asked at
  // each press, so a change counts from the next tip.
  m_tips.NextTip(m_switches.RandomTips());
  DisplayCurrentTip();
}

void TipDialog::DisplayCurrentTip() {
  // With no tips loaded the label keeps its text, such as the missing-file notice. Tips kept from
  // an earlier opening do replace that notice.
  if (m_tips.HasTips()) m_lblTipText->setText(m_tips.CurrentTipText());
}
