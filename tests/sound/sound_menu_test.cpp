// The Sound Schemes menu and "Set Default &Sounds", offscreen.
#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "recording_feedback.h"
#include "recording_wave_player.h"
#include "sound/sound_menu.h"
#include "sound/sound_system.h"

namespace {

class SoundMenuTest : public ::testing::Test {
protected:
  SoundMenuTest() {
    m_schemes = m_window.menuBar()->addMenu(QStringLiteral("&Sound Schemes"));
    m_schemes->setObjectName(QStringLiteral("mnuSounds"));
    QMenu* file = m_window.menuBar()->addMenu(QStringLiteral("&File"));
    m_setDefaults = file->addMenu(QStringLiteral("&Set to Defaults"));
    m_setDefaults->setObjectName(QStringLiteral("mnuSetDefaults"));
    m_setDefaults->addAction(QStringLiteral("Set Default &ini"))->setObjectName(QStringLiteral("mnuDefIni"));
  }

  QAction* Entry(int slot) const {
    return m_window.findChild<QAction*>(QStringLiteral("mnuSnds(%1)").arg(slot));
  }
  QStringList Captions() const {
    QStringList out;
    for (int slot = 0; slot < 10; ++slot) out << Entry(slot)->text();
    return out;
  }
  QList<int> Checked() const {
    QList<int> out;
    for (int slot = 0; slot < 10; ++slot)
      if (Entry(slot)->isChecked()) out << slot;
    return out;
  }
  void WriteSchemes(const QByteArray& text) {
    QFile file(m_dir.filePath(QStringLiteral("sndschemes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Opens the menu and clicks the entry, as the player would.
  void Click(QAction* action) {
    m_schemes->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_schemes));
    QTest::mouseClick(m_schemes, Qt::LeftButton, {}, m_schemes->actionGeometry(action).center());
  }

  QTemporaryDir m_dir;
  RecordingWavePlayer m_player;
  RecordingFeedback m_feedback;
  SoundSystem m_sounds{m_player, m_feedback, m_dir.path()};
  QMainWindow m_window;
  QMenu* m_schemes = nullptr;
  QMenu* m_setDefaults = nullptr;
};

QStringList DefaultCaptions() {
  QStringList captions(10, QStringLiteral("Unused"));
  captions[0] = QStringLiteral("Tarvo's Sounds");
  return captions;
}

}  // namespace

// Ten checkable entries named mnuSnds(0..9), with the design captions until the schemes are loaded.
TEST_F(SoundMenuTest, TenEntriesWithTheirNames) {
  SoundMenus menus(m_sounds, m_schemes, m_setDefaults);
  ASSERT_EQ(m_schemes->actions().size(), 10);
  for (int slot = 0; slot < 10; ++slot) {
    ASSERT_NE(Entry(slot), nullptr) << slot;
    EXPECT_EQ(menus.SchemeEntry(slot), Entry(slot));
    EXPECT_TRUE(Entry(slot)->isCheckable());
    EXPECT_TRUE(Entry(slot)->isEnabled());
  }
  EXPECT_EQ(Captions().at(0), QStringLiteral("&Tarvo's Sounds"));
  EXPECT_EQ(Captions().at(9), QStringLiteral("Unused"));

  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(Captions(), DefaultCaptions());
  EXPECT_EQ(Checked(), QList<int>{0});
}

// "Set Default &Sounds" comes after "Set Default &ini" and restores the defaults on Yes.
TEST_F(SoundMenuTest, SetDefaultSoundsRestoresTheDefaults) {
  WriteSchemes("~Mine\r\n1/m.wav\r\n~Other\r\n1/o.wav\r\n");
  SoundMenus menus(m_sounds, m_schemes, m_setDefaults);
  m_sounds.SetCurrentScheme(1);
  m_sounds.LoadSoundSchemes(false);
  EXPECT_EQ(Captions().mid(0, 3), (QStringList{"Mine", "Other", "Unused"}));
  EXPECT_EQ(Checked(), QList<int>{1});

  const QList<QAction*> items = m_setDefaults->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[1]->objectName(), QStringLiteral("mnuDefSnds"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("Set Default &Sounds"));
  EXPECT_EQ(menus.DefaultSoundsEntry(), items[1]);

  m_feedback.answers = {Answer::No};
  items[1]->trigger();
  EXPECT_EQ(Captions().at(0), QStringLiteral("Mine"));
  m_feedback.answers = {Answer::Yes};
  items[1]->trigger();
  EXPECT_EQ(Captions(), DefaultCaptions());
  EXPECT_EQ(Checked(), QList<int>{0});
}

// Clicking an "Unused" entry makes it current and checked alone; the click sounds in the old scheme.
TEST_F(SoundMenuTest, ChoosingAnUnusedEntry) {
  SoundMenus menus(m_sounds, m_schemes, m_setDefaults);
  m_sounds.LoadSoundSchemes(false);
  Click(Entry(6));
  EXPECT_EQ(m_sounds.CurrentScheme(), 6);
  EXPECT_EQ(Checked(), QList<int>{6});
  ASSERT_EQ(m_player.played.size(), 1);
  EXPECT_TRUE(m_player.played[0].endsWith(QStringLiteral("/TPMnuClk.wav")));
  EXPECT_EQ(Captions(), DefaultCaptions());

  Click(Entry(6));  // the checked entry again: stays checked, silent in an unused slot
  EXPECT_EQ(Checked(), QList<int>{6});
  EXPECT_EQ(m_player.played.size(), 1);
}

// The menu follows the editor: a new name shows at once, a pending choice moves only the mark.
TEST_F(SoundMenuTest, FollowsChangesMadeElsewhere) {
  SoundMenus menus(m_sounds, m_schemes, m_setDefaults);
  m_sounds.LoadSoundSchemes(false);
  m_sounds.Store().SchemeName[2] = QStringLiteral("Rock & Roll");
  m_sounds.RefreshSchemeMenu();
  EXPECT_EQ(Captions().at(2), QStringLiteral("Rock && Roll"));
  m_sounds.CheckSchemeEntry(2);
  EXPECT_EQ(Checked(), QList<int>{2});
  EXPECT_EQ(m_sounds.CurrentScheme(), 0);
}
