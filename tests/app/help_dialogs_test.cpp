// The tip window, the about box and the help window offscreen, alone and
// from the game window's Help menu.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "menu_captions.h"

#include <algorithm>
#include <functional>

#include "app/about_dialog.h"
#include "app/app_version.h"
#include "app/game_window.h"
#include "app/help_window.h"
#include "app/tip_dialog.h"
#include "sound/sound_system.h"
#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "scripted_random.h"
#include "window_fixture.h"

namespace {

QByteArray ReadSource(const QString& name) {
  QFile file(QStringLiteral(PENTARO_DATA_DIR "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// ---- The tip window ----

class TipDialogTest : public ::testing::Test {
protected:
  void WriteTips(const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString TipText() { return dialog.findChild<QLabel*>("lblTipText")->text(); }
  void ClickNextTip() { QTest::mouseClick(dialog.findChild<QPushButton*>("cmdNextTip"), Qt::LeftButton); }
  void ClickOk() { QTest::mouseClick(dialog.findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }
  QCheckBox* StartupBox() { return dialog.findChild<QCheckBox*>("chkLoadTipsAtStartup"); }

  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("TIPOFDAY.TXT"));
  ScriptedRandom random;
  TipSwitchValues switches;
  TipDialog dialog{random, switches, path};
};

// The window's captions, its controls in their tab order, and no blocking.
TEST_F(TipDialogTest, ControlsAndTabOrder) {
  WriteTips("A\n");
  dialog.ShowTipOfTheDay();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tip of the Day"));
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), QStringLiteral("Did you know..."));
  EXPECT_EQ(dialog.findChild<QPushButton*>("cmdNextTip")->text(), QStringLiteral("&Next Tip"));
  EXPECT_EQ(StartupBox()->text(), QStringLiteral("&Show Tips at Startup"));
  auto* ok = dialog.findChild<QPushButton*>("cmdOK");
  EXPECT_TRUE(ok->isDefault());
  QStringList order;
  QWidget* w = ok;
  for (int i = 0; i < 4; ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order << w->objectName();
  }
  EXPECT_EQ(order, (QStringList{"cmdOK", "Picture1", "cmdNextTip", "chkLoadTipsAtStartup"}));
  // Escape closes the window like OK.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

// In file order: A, then Next Tip B, C, A; closing after B and opening again shows C.
TEST_F(TipDialogTest, TipsInFileOrderAcrossOpenings) {
  WriteTips("A\r\nB\r\nC\r\n");
  dialog.ShowTipOfTheDay();
  QStringList shown{TipText()};
  for (int i = 0; i < 3; ++i) {
    ClickNextTip();
    shown << TipText();
  }
  EXPECT_EQ(shown, (QStringList{"A", "B", "C", "A"}));
  ClickNextTip();
  ClickOk();
  EXPECT_FALSE(dialog.isVisible());
  dialog.ShowTipOfTheDay();
  EXPECT_EQ(TipText(), QStringLiteral("C"));
}

// Asked again while open, the window only comes to the front: no new tip.
TEST_F(TipDialogTest, OpeningAgainWhileOpenPicksNoTip) {
  WriteTips("A\nB\n");
  dialog.ShowTipOfTheDay();
  WriteTips("X\nY\n");
  dialog.ShowTipOfTheDay();
  EXPECT_EQ(TipText(), QStringLiteral("A"));
}

// The order switch is read afresh at every Next Tip.
TEST_F(TipDialogTest, RandomOrderTakesEffectAtTheNextTip) {
  WriteTips("A\nB\nC\nD\n");
  dialog.ShowTipOfTheDay();
  switches.SetRandomTips(true);
  random.Deal({6});  // the last of four tips
  ClickNextTip();
  EXPECT_EQ(TipText(), QStringLiteral("D"));
}

// An empty line is a tip of its own and empties the label.
TEST_F(TipDialogTest, EmptyLineShowsAsEmptyTip) {
  WriteTips("A\n\nC\n");
  dialog.ShowTipOfTheDay();
  ClickNextTip();
  EXPECT_EQ(TipText(), QString());
  ClickNextTip();
  EXPECT_EQ(TipText(), QStringLiteral("C"));
}

// A missing file shows the notice; with no tips read, Next Tip changes nothing.
TEST_F(TipDialogTest, MissingFileShowsTheNotice) {
  dialog.ShowTipOfTheDay();
  EXPECT_TRUE(TipText().startsWith(QStringLiteral("That the TIPOFDAY.TXT file was not found? ")));
  ClickNextTip();
  EXPECT_EQ(TipText(), MissingTipFileNotice());
}

// The check box shows the switch without changing it, and clicking it sets it.
TEST_F(TipDialogTest, CheckBoxShowsAndSwitchesStartupTips) {
  WriteTips("A\n");
  switches.SetShowTipsAtStartup(false);
  QList<bool> reported;
  QObject::connect(&dialog, &TipDialog::showTipsAtStartupChanged, [&](bool on) { reported << on; });
  dialog.ShowTipOfTheDay();
  EXPECT_FALSE(StartupBox()->isChecked());
  EXPECT_FALSE(switches.ShowTipsAtStartup());
  EXPECT_TRUE(reported.isEmpty());
  StartupBox()->click();
  EXPECT_TRUE(switches.ShowTipsAtStartup());
  StartupBox()->click();
  EXPECT_FALSE(switches.ShowTipsAtStartup());
  EXPECT_EQ(reported, (QList<bool>{true, false}));
}

// Every tip we ship is worth reading and fits the tip label without being cut.
TEST_F(TipDialogTest, ShippedTipsFitTheLabel) {
  const QStringList tips = QString::fromUtf8(ReadSource(QStringLiteral("TIPOFDAY.TXT")))
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_GE(tips.size(), 30);
  EXPECT_EQ(QSet<QString>(tips.begin(), tips.end()).size(), tips.size()) << "a tip appears twice";
  dialog.ShowTipOfTheDay();
  auto* label = dialog.findChild<QLabel*>("lblTipText");
  for (const QString& tip : tips) {
    EXPECT_GT(tip.size(), 40) << tip.toStdString();
    const QRect needed = label->fontMetrics().boundingRect(
        QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, tip);
    EXPECT_LE(needed.height(), label->height()) << tip.toStdString();
  }
}

// ---- The about box ----

TEST(VersionText, MajorMinorRevision) {
  EXPECT_EQ(VersionText(GameVersion), QStringLiteral("Version 1.0.22"));
  EXPECT_EQ(VersionText({1, 0, 0}), QStringLiteral("Version 1.0.0"));
}

class AboutDialogTest : public ::testing::Test {
protected:
  QLabel* Label(const char* name) { return about.findChild<QLabel*>(name); }
  RecordingFeedback feedback;
  AboutDialog about{feedback};
};

TEST_F(AboutDialogTest, NameVersionAndCredits) {
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tarvo Pentaro"));
  EXPECT_EQ(Label("lblTitle")->text(), QStringLiteral("Tarvo Pentaro"));
  EXPECT_EQ(Label("lblVersion")->text(), QStringLiteral("Version 1.0.22"));
  const QStringList credits = Label("lblDescription")->text().split(QLatin1Char('\n'));
  ASSERT_EQ(credits.size(), 5);
  EXPECT_EQ(credits[0], QStringLiteral("Tarvo Pentaro"));
  EXPECT_TRUE(credits[3].isEmpty());
  QLabel* contact = Label("lblDisclaimer");
  EXPECT_EQ(contact->text(), QStringLiteral("Ideas, questions or a score worth bragging about? Write to the "
                                            "author, and find the Pentaro Workshop's other games on its web site."));
  const QRect needed = contact->fontMetrics().boundingRect(
      QRect(0, 0, contact->width(), 10000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, contact->text());
  EXPECT_LE(needed.height(), contact->height()) << "the whole sentence shows";
  EXPECT_EQ(about.findChild<QPushButton*>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));
  EXPECT_TRUE(about.findChild<QPushButton*>("cmdOK")->isDefault());
  EXPECT_FALSE(about.isModal());
}

// The banner is drawn, and the rule is etched: grey over white.
TEST_F(AboutDialogTest, BannerAndEtchedRule) {
  const QImage shot = about.grab().toImage();
  QLabel* banner = Label("picIcon");
  const QImage picture = banner->pixmap().toImage();
  ASSERT_FALSE(picture.isNull());
  QSet<QRgb> colours;
  for (int x = 0; x < picture.width(); x += 7) colours.insert(picture.pixel(x, picture.height() / 2));
  EXPECT_GT(colours.size(), 3) << "the banner looks blank";
  QWidget* grey = about.findChild<QWidget*>("Line1(0)");
  QWidget* white = about.findChild<QWidget*>("Line1(1)");
  ASSERT_TRUE(grey && white);
  const QPoint middle(about.width() / 2, 0);
  EXPECT_EQ(QColor(shot.pixel(middle.x(), grey->y())), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(QColor(shot.pixel(middle.x(), white->y())), QColor(Qt::white));
  EXPECT_EQ(QColor(shot.pixel(middle.x(), white->y() + 1)), QColor(Qt::white));
  EXPECT_EQ(white->y(), grey->y() + 1);
}

// With no system-information program, the button tells the player and the box stays open.
TEST_F(AboutDialogTest, SystemInfoUnavailableWithEmptyPath) {
  const QByteArray saved = qgetenv("PATH");
  qputenv("PATH", "");
  about.ShowAboutBox();
  QTest::mouseClick(about.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
  qputenv("PATH", saved);
  EXPECT_EQ(feedback.messages, QStringList{"System Information Is Unavailable At This Time"});
  EXPECT_EQ(feedback.messageTitles, QStringList{"Tarvo Pentaro"});
  EXPECT_TRUE(about.isVisible());
}

// ---- The help window ----

class HelpWindowTest : public ::testing::Test {
protected:
  HelpBrowser* Browser(HelpWindow& w) { return w.findChild<HelpBrowser*>("txtHelp"); }
  QTemporaryDir dir;
};

// The shipped help opens at its first topic, and comes back there when asked again.
TEST_F(HelpWindowTest, OpensAtTheFirstTopic) {
  HelpWindow help(QStringLiteral(PENTARO_DATA_DIR "/Tarvo Pentaro.html"));
  help.resize(400, 300);
  help.ShowHelpFile();
  HelpBrowser* browser = Browser(help);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Tarvo Pentaro")));
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
  browser->scrollToAnchor(QStringLiteral("files"));
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  help.ShowHelpFile();
  EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
  QTest::keyClick(browser, Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

struct BrokenHelpCase {
  const char* name;
  int kind;  // 0 missing, 1 a folder, 2 garbage bytes, 3 too big
};
void PrintTo(const BrokenHelpCase& c, std::ostream* os) { *os << c.name; }

class BrokenHelp : public HelpWindowTest, public ::testing::WithParamInterface<BrokenHelpCase> {};

// A help file that is missing, no file, damaged or huge never takes the game down;
// the window says what is wrong, and nothing else is reported.
TEST_P(BrokenHelp, WindowStillOpens) {
  const QString path = dir.filePath(QStringLiteral("Tarvo Pentaro.html"));
  if (GetParam().kind == 1) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tarvo Pentaro.html")));
  }
  if (GetParam().kind >= 2) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(GetParam().kind == 2 ? 4096 : 5 * 1024 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 3));
    file.write(bytes);
  }
  HelpWindow help(path);
  help.ShowHelpFile();
  EXPECT_TRUE(help.isVisible());
  if (GetParam().kind != 2) {
    EXPECT_TRUE(Browser(help)->toPlainText().contains(QStringLiteral("not found")));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenHelp,
                         ::testing::Values(BrokenHelpCase{"Missing", 0}, BrokenHelpCase{"Folder", 1},
                                           BrokenHelpCase{"Garbage", 2}, BrokenHelpCase{"Huge", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help reaches nothing outside its own folder on the local disk.
TEST_F(HelpWindowTest, LoadsNoRemoteResources) {
  HelpBrowser browser;
  EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl("http://example.org/a.png")).isValid());
}

// Every link of the shipped help leads to a topic that exists, and every topic
// is reached from the contents.
TEST(ShippedHelp, EveryLinkHasItsTopic) {
  const QString html = QString::fromUtf8(ReadSource(QStringLiteral("Tarvo Pentaro.html")));
  QSet<QString> anchors, links;
  for (const auto& m : QRegularExpression(R"re(<a name="([^"]+)")re").globalMatch(html)) anchors << m.captured(1);
  for (const auto& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html)) links << m.captured(1);
  EXPECT_GE(anchors.size(), 10);
  for (const QString& link : links) EXPECT_TRUE(anchors.contains(link)) << link.toStdString();
  for (const QString& anchor : anchors) EXPECT_TRUE(links.contains(anchor)) << anchor.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("href=\"http"))) << "the help links outside the game";
}

// ---- The Help menu of the game window ----

class HelpMenuTest : public WindowFixture {
protected:
  HelpMenuTest() {
    feedback.clear();
  }
  QAction* Action(const char* name) { return window.findChild<QAction*>(name); }
};

TEST_F(HelpMenuTest, EntriesInOrder) {
  auto* help = window.findChild<QMenu*>("mnuHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(window.menuBar()->actions().last()->text(), QStringLiteral("&Help"));
  QStringList entries;
  for (QAction* a : help->actions()) entries << a->objectName() + QLatin1Char('=') + a->text();
  EXPECT_EQ(entries, (QStringList{"mnuShowTipsNow=&Show Tips Screen Now", "mnuTPHelp=&Help",
                                  "mnuAbout=&About Tarvo Pentaro"}));
}

// Every command of the menus as the player can meet it (an option command
// reads differently after a restart, after its own click and after the
// defaults) is named in the help by that caption: a player reading the help
// finds the words the menu shows.
TEST_F(HelpMenuTest, HelpNamesEveryMenuCaptionTheGameShows) {
  QTextDocument help;
  help.setHtml(QString::fromUtf8(ReadSource(QStringLiteral("Tarvo Pentaro.html"))));
  const QString text = help.toPlainText().simplified();
  const QStringList captions = MenuCaptionsTheGameShows(window);
  ASSERT_GT(captions.size(), 30);
  for (const QString& caption : captions) {
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
}

struct HelpCommandCase {
  const char* name;
  const char* action;
  const char* window;
};
void PrintTo(const HelpCommandCase& c, std::ostream* os) { *os << c.name; }

class HelpCommand : public HelpMenuTest, public ::testing::WithParamInterface<HelpCommandCase> {};

// Each command sounds "Click on Menu" and opens its window; asked twice, the same one window.
TEST_P(HelpCommand, OpensOneWindowWithAClick) {
  Action(GetParam().action)->trigger();
  Action(GetParam().action)->trigger();
  EXPECT_EQ(feedback.soundNames(), (QStringList{"Click on Menu", "Click on Menu"}));
  const QList<QWidget*> opened = window.findChildren<QWidget*>(GetParam().window);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened.first()->isVisible());
  EXPECT_TRUE(window.isEnabled());  // none of them blocks the game
  EXPECT_TRUE(feedback.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, HelpCommand,
                         ::testing::Values(HelpCommandCase{"Tips", "mnuShowTipsNow", "frmTip"},
                                           HelpCommandCase{"Help", "mnuTPHelp", "frmHelp"},
                                           HelpCommandCase{"About", "mnuAbout", "frmAbout"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The start-up call opens the shipped tips silently, at the first tip.
TEST_F(HelpMenuTest, StartupTipIsSilentAndShowsAShippedTip) {
  window.ShowTipOfTheDay();
  EXPECT_TRUE(feedback.sounds.empty());
  auto* tip = window.findChild<QLabel*>("lblTipText");
  ASSERT_NE(tip, nullptr);
  const QString first = QString::fromUtf8(ReadSource(QStringLiteral("TIPOFDAY.TXT"))).section('\n', 0, 0);
  EXPECT_EQ(tip->text(), first);
}

// Opened from the menu while start-up tips are off, the box shows it and leaves
// it off; unticking offers "Turn Tips &On" on the Options menu's command.
TEST_F(HelpMenuTest, CheckBoxKeepsTheTipsCommandInStep) {
  QAction* command = Action("mnuTipS");
  ASSERT_NE(command, nullptr);
  window.tipSwitches().SetShowTipsAtStartup(false);
  Action("mnuShowTipsNow")->trigger();
  auto* box = window.findChild<QCheckBox*>("chkLoadTipsAtStartup");
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(window.tipSwitches().ShowTipsAtStartup());
  box->click();
  EXPECT_TRUE(window.tipSwitches().ShowTipsAtStartup());
  EXPECT_EQ(command->text(), QStringLiteral("Turn Tips &Off"));
  box->click();
  EXPECT_FALSE(window.tipSwitches().ShowTipsAtStartup());
  EXPECT_EQ(command->text(), QStringLiteral("Turn Tips &On"));
}

}  // namespace
