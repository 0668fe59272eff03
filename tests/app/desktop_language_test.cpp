// The game in the desktop's language, as a player starts it: this binary runs
// once with LANGUAGE=C, once with LANGUAGE=de and once with LANGUAGE=fi (see
// CMakeLists.txt), and the translation is loaded as main() loads it, before
// the first window is built.
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

#include "app/about_dialog.h"
#include "app/game_language.h"
#include "app/tip_dialog.h"
#include "app/welcome_window.h"
#include "honour/hall_of_fame_dialog.h"
#include "honour/honour_store.h"
#include "scripted_random.h"
#include "sound/choose_sounds_dialog.h"
#include "window_fixture.h"

namespace {

struct LanguageCase {
  const char* language;  // as the game reports it; empty for English
  QStringList menuBar;
};

const std::map<QString, LanguageCase>& Cases() {
  static const std::map<QString, LanguageCase> cases{
      {"C", {"", {"&File", "&Options", "&Sound Schemes", "&Animation", "&Help"}}},
      {"de", {"de", {"&Datei", "&Optionen", "&Klangschemata", "&Animation", "&Hilfe"}}},
      {"fi", {"fi", {"&Tiedosto", "&Asetukset", "&Ääniteemat", "A&nimaatio", "&Ohje"}}},
  };
  return cases;
}

const LanguageCase& Expected() {
  const QString desktop = qEnvironmentVariable("LANGUAGE");
  const auto found = Cases().find(desktop);
  if (found == Cases().end()) ADD_FAILURE() << "no case for LANGUAGE=" << desktop.toStdString();
  return found == Cases().end() ? Cases().at("C") : found->second;
}

// Built before the window, as in main().
struct DesktopTranslation {
  GameTranslation translation;
};

class DesktopLanguage : protected DesktopTranslation, public WindowFixture {
protected:
  // The texts of the labels and buttons under root that their room cuts.
  static QStringList CutTexts(QWidget* root) {
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText) continue;
      const QRect room = label->contentsRect();
      const QFontMetrics metrics(label->font());
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = metrics.boundingRect(room, flags, label->text());
      // A line wider than the label loses letters; wrapped lines more than it holds lose words.
      if (needed.width() > room.width() || (label->wordWrap() && needed.height() > room.height()))
        cut << label->text();
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
      QString text = button->text();
      text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      if (text.isEmpty()) continue;
      const int extra = qobject_cast<QPushButton*>(button) ? 8 : 20;  // a frame, or a check box's box
      if (QFontMetrics(button->font()).horizontalAdvance(text) + extra > button->width()) cut << button->text();
    }
    return cut;
  }
};

// The menu bar reads in the desktop's language, the English as it has always been.
TEST_F(DesktopLanguage, MenuBarReadsInTheDesktopLanguage) {
  EXPECT_EQ(translation.Language(), QLatin1String(Expected().language));
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, Expected().menuBar);
}

// In a translation no two entries of one menu share an access key.
TEST_F(DesktopLanguage, AccessKeysDifferWithinEachMenu) {
  if (translation.Language().isEmpty()) GTEST_SKIP() << "the English captions are as they always were";
  QList<QList<QAction*>> menus{window.menuBar()->actions()};
  for (QMenu* menu : window.findChildren<QMenu*>()) menus << menu->actions();
  for (const QList<QAction*>& actions : menus) {
    std::map<QChar, QString> keys;
    for (QAction* a : actions) {
      const qsizetype at = a->text().indexOf(QRegularExpression(QStringLiteral("&[^&]")));
      if (at < 0) continue;
      const QChar key = a->text().at(at + 1).toLower();
      EXPECT_TRUE(keys.emplace(key, a->text()).second)
          << a->text().toStdString() << " and " << keys[key].toStdString();
    }
  }
}

// Every caption of the game window fits its room, in each sheet.
TEST_F(DesktopLanguage, GameWindowCaptionsFit) {
  for (int variant : {0, 1, 2, 3}) {
    Action(QStringLiteral("mnuVariant(%1)").arg(variant))->trigger();
    EXPECT_EQ(CutTexts(&window), QStringList()) << "variant " << variant;
  }
}

// The dialogs' captions fit their rooms too.
TEST_F(DesktopLanguage, DialogCaptionsFit) {
  ScriptedRandom dice;
  TipSwitchValues switches;
  TipDialog tip(dice, switches, QString());
  AboutDialog about(feedback);
  WelcomeWindow welcome(feedback);
  ChooseSoundsDialog editor(&window, sounds, feedback);
  HonourRollStore store;
  HallOfFameDialog hall(&window, store, GameVariant::ClassicSingle, dir.path(), feedback);
  for (QWidget* dialog : std::initializer_list<QWidget*>{&tip, &about, &welcome, &editor, &hall}) {
    dialog->show();
    EXPECT_EQ(CutTexts(dialog), QStringList()) << dialog->objectName().toStdString();
    dialog->hide();
  }
}

}  // namespace
