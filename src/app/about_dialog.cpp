/*
 * Builds a fixed-size window of labels, a two-line rule and two buttons, laid out in twips that
 * Twips and TwipRect convert. The constructor sets up the window and then calls BuildControls,
 * which gives each widget the dialog as its parent, so Qt deletes them along with it. ShowAboutBox
 * shows the window without waiting for it to close. The Feedback is held by reference for the
 * system information button and must outlive the dialog.
 */
#include "app/about_dialog.h"

#include <QCoreApplication>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QIcon>

#include "app/app_version.h"
#include "shared/feedback.h"
#include "widgets/fonts.h"
#include "app/system_info.h"
#include "widgets/twips.h"

namespace {
constexpr int InnerWidth = 5700;
constexpr int InnerHeight = 4965;
constexpr int RuleTop = 3840;

// The empty string becomes a blank line before the last credit. Free functions have no tr(), so
// the context is named by hand to match the class's own.
QString Credits() {
  return QStringList{ApplicationTitle(),
                     QCoreApplication::translate("AboutDialog", "Designed and written by Tarvo"),
                     QCoreApplication::translate("AboutDialog", "Tested by the Thursday dice club"),
                     QString(),
                     QCoreApplication::translate("AboutDialog", "A Pentaro Workshop game")}
      .join(QLatin1Char('\n'));
}

QString ContactLine() {
  return QCoreApplication::translate("AboutDialog", "Ideas, questions or a score worth bragging about? Write to the author, and "
                        "find the Pentaro Workshop's other games on its web site.");
}

// The text colour is fixed to black, so a desktop theme with light text does not change it.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// One line of the etched rule: a filled strip, so grab() shows its colour.
QFrame* MakeRuleLine(QWidget* parent, int index, int top, int height, QColor colour) {
  // Left and width are in twips, with a margin of 90 at both sides: 90 + 5520 ends at 5610 of
  // 5700. Top and height are already pixels.
  auto* line = new QFrame(parent);
  line->setObjectName(QStringLiteral("Line1(%1)").arg(index));
  line->setGeometry(Twips(90), top, Twips(InnerWidth - 180), height);
  line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(colour.name()));
  return line;
}
}  // namespace

AboutDialog::AboutDialog(Feedback& feedback, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_feedback(feedback) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("About %1").arg(ApplicationTitle()));
  setFont(GameFont(Face::Sans, 8.25));
  setFixedSize(Twips(InnerWidth), Twips(InnerHeight));
  BuildControls();
}

void AboutDialog::BuildControls() {
  auto* banner = new QLabel(this);
  banner->setObjectName(QStringLiteral("picIcon"));
  const QRect bannerPlace = TwipRect(600, 0, 4230, 1350);
  banner->setGeometry(bannerPlace);
  // The drawing is rendered at the label's own size, since a QLabel does not scale its pixmap by
  // default.
  banner->setPixmap(QIcon(QStringLiteral(":/about_banner.svg")).pixmap(bannerPlace.size()));

  QLabel* title = MakeLabel(this, "lblTitle", TwipRect(1050, 1680, 3885, 480), ApplicationTitle());
  title->setFont(GameFont(Face::Sans, 18));
  MakeLabel(this, "lblVersion", TwipRect(1080, 2280, 3885, 225), VersionText(GameVersion));
  MakeLabel(this, "lblDescription", TwipRect(1050, 2640, 3885, 1170), Credits());

  MakeRuleLine(this, 0, Twips(RuleTop), 1, QColor(0x80, 0x80, 0x80));
  // The pixel is added after the conversion, so the white strip starts right below the grey one,
  // with no gap or overlap.
  MakeRuleLine(this, 1, Twips(RuleTop) + 1, 2, Qt::white);

  QLabel* contact = MakeLabel(this, "lblDisclaimer", TwipRect(120, 4080, 3870, 825), ContactLine());
  contact->setWordWrap(true);

  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(TwipRect(4245, 3960, 1260, 345));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* sysInfo = new QPushButton(tr("&System Info..."), this);
  sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  sysInfo->setGeometry(TwipRect(4260, 4560, 1245, 345));
  // Inside a QDialog a push button is auto-default and would take over the Enter key on gaining
  // focus; this leaves Enter to OK unless that button is itself pressed.
  sysInfo->setAutoDefault(false);
  connect(sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(m_feedback); });
}

void AboutDialog::ShowAboutBox() {
  // On a box already open show() changes nothing, so the next two calls are what bring it forward
  // and ask for the focus.
  show();
  raise();
  activateWindow();
}
