// The game in the desktop's language, as a player starts it: this binary runs
// once with LANGUAGE=C, once with LANGUAGE=de and once with LANGUAGE=fi (see
// CMakeLists.txt), and the translation is loaded as main() loads it, before
// the first window is built.
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "menu_captions.h"

#include <algorithm>
#include <functional>
#include <map>

#include <QComboBox>

#include "app/about_dialog.h"
#include "app/game_language.h"
#include "app/players_dialog.h"
#include "app/tip_dialog.h"
#include "app/welcome_window.h"
#include "honour/hall_of_fame_dialog.h"
#include "honour/honour_store.h"
#include "honour/statistics_csv.h"
#include "honour/statistics_window.h"
#include "scripted_random.h"
#include "sound/choose_sounds_dialog.h"
#include "window_fixture.h"

namespace {

// Two finished games, one with advice, so that every figure of the window shows.
std::vector<GameRecord> RecordedGames() {
  std::vector<GameRecord> games(2);
  for (std::size_t i = 0; i < games.size(); ++i) {
    games[i].Date = QDate(2026, 12, 21);
    games[i].Name = QStringLiteral("Tarvo");
    games[i].Variant = GameVariant::ClassicTriple;
    games[i].Total = static_cast<qint16>(1400 + 100 * i);
    games[i].Advised = i == 1;
  }
  return games;
}

struct LanguageCase {
  const char* language;  // as the game reports it; empty for English
  QStringList menuBar;
};

const std::map<QString, LanguageCase>& Cases() {
  static const std::map<QString, LanguageCase> cases{
      {"C", {"", {"&File", "&Options", "&Sound Schemes", "&Animation", "&Help"}}},
      {"de", {"de", {"&Datei", "&Optionen", "&Klangschemata", "&Animation", "&Hilfe"}}},
      {"fi", {"fi", {"&Tiedosto", "&Asetukset", "&Äänimallit", "A&nimaatio", "&Ohje"}}},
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
      // With a buddy the "&" marks the access key and takes no room.
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                        (label->buddy() ? Qt::TextShowMnemonic : 0);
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

// A label's access key moves to its field; without a buddy the "&" would be
// shown as it is.
TEST_F(DesktopLanguage, LabelAccessKeysReachTheirFields) {
  PlayersDialog players({Seat{SeatKind::Person, QString()}}, &window);
  StatisticsWindow statistics(RecordedGames(), GameVariant::ClassicTriple);
  for (QWidget* dialog : std::initializer_list<QWidget*>{&players, &statistics})
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text().contains(QRegularExpression(QStringLiteral("&[^&]")))) {
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
      }
    }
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
  PlayersDialog players({Seat{SeatKind::Person, QString()}, Seat{SeatKind::Perfect, QStringLiteral("Perfect")}}, &window);
  StatisticsWindow statistics(RecordedGames(), GameVariant::ClassicTriple);
  for (QWidget* dialog :
       std::initializer_list<QWidget*>{&tip, &about, &welcome, &editor, &hall, &players, &statistics}) {
    dialog->show();
    EXPECT_EQ(CutTexts(dialog), QStringList()) << dialog->objectName().toStdString();
    dialog->hide();
  }
}

// The statistics window speaks the player's language, while the exported
// file keeps the English words it reads back in every language.
TEST_F(DesktopLanguage, StatisticsWindowTranslatedAndItsExportEnglish) {
  const std::map<QString, std::pair<QString, QString>> titleAndAdvised{
      {"", {"Statistics", "Advised"}}, {"de", {"Statistik", "Mit Ratschlägen"}}, {"fi", {"Tilastot", "Neuvoilla"}}};
  const auto& [title, advised] = titleAndAdvised.at(translation.Language());
  StatisticsWindow statistics(RecordedGames(), GameVariant::ClassicTriple);
  EXPECT_EQ(statistics.windowTitle(), title);
  auto* kinds = statistics.findChild<QComboBox*>(QStringLiteral("cboKind"));
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(kinds->itemText(1), advised);
  const QByteArray csv = WriteStatisticsCsv(RecordedGames());
  EXPECT_TRUE(csv.contains(",Advised,")) << csv.toStdString();
  const auto back = ReadStatisticsCsv(csv);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), 2u);
}

// A screen reader hears the seats and the dice in the player's language.
TEST_F(DesktopLanguage, PlayersDialogTranslated) {
  const std::map<QString, std::pair<QString, QString>> titleAndSeat{
      {"", {"Players", "Seat 1"}}, {"de", {"Spieler", "Platz 1"}}, {"fi", {"Pelaajat", "Paikka 1"}}};
  const auto& [title, seat] = titleAndSeat.at(translation.Language());
  PlayersDialog players({Seat{SeatKind::Person, QString()}}, &window);
  EXPECT_EQ(players.windowTitle(), title);
  EXPECT_EQ(players.findChild<QComboBox*>(QStringLiteral("cboSeat0"))->accessibleName(), seat);
}

// The help of the language names every menu command by the caption that
// language's menu shows, as the English help does: a help translated from an
// older English one, or a caption changed after it, fails here.
TEST_F(DesktopLanguage, HelpNamesEveryMenuCaptionInItsLanguage) {
  const QString language = translation.Language();
  QFile file(QStringLiteral(PENTARO_DATA_DIR "/Tarvo Pentaro%1.html")
                 .arg(language.isEmpty() ? QString() : QLatin1Char('_') + language));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QTextDocument help;
  help.setHtml(QString::fromUtf8(file.readAll()));
  const QString text = help.toPlainText().simplified();
  const QStringList captions = MenuCaptionsTheGameShows(window);
  ASSERT_GT(captions.size(), 30);
  for (const QString& caption : captions) {
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
}

}  // namespace
