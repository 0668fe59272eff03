/*
 * Builds the sound entries of two menus and keeps them in step with the sound system. Clicks only
 * call into SoundSystem; captions and the check mark come back through its signals.
 */
#include "sound/sound_menu.h"

#include <QAction>
#include <QMenu>

#include "sound/sound_system.h"

SoundMenus::SoundMenus(SoundSystem& sounds, QMenu* schemesMenu, QMenu* setDefaultsMenu, QObject* parent)
    : QObject(parent), m_sounds(sounds) {
  // The one check mark is moved by hand: an exclusive group would be drawn
  // with radio dots by some styles.
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    QAction* entry = schemesMenu->addAction(QString());
    entry->setObjectName(QStringLiteral("mnuSnds(%1)").arg(slot));
    entry->setCheckable(true);
    // The slot is captured by value, because the loop variable is gone by the time of a click.
    connect(entry, &QAction::triggered, this, [this, slot] { m_sounds.SelectSoundScheme(slot); });
    m_entries[slot] = entry;
  }
  m_defaults = setDefaultsMenu->addAction(tr("Set Default &Sounds"));
  m_defaults->setObjectName(QStringLiteral("mnuDefSnds"));
  connect(m_defaults, &QAction::triggered, this, [this] { m_sounds.RestoreDefaultSounds(); });

  connect(&m_sounds, &SoundSystem::SchemesChanged, this, &SoundMenus::UpdateCaptions);
  connect(&m_sounds, &SoundSystem::CheckedEntryChanged, this, &SoundMenus::UpdateCheckMark);
  // The signals tell only of later changes, so the starting state is fetched once here.
  UpdateCaptions();
  UpdateCheckMark(m_sounds.CheckedEntry());
}

void SoundMenus::UpdateCaptions() {
  // The list must hold at least SchemeSlotCount captions, as at() does not allow an index past the
  // end.
  const QStringList captions = m_sounds.SchemeMenuCaptions();
  for (int slot = 0; slot < SchemeSlotCount; ++slot) m_entries[slot]->setText(captions.at(slot));
}

void SoundMenus::UpdateCheckMark(int slot) {
  // A slot outside the range, such as -1, leaves no entry checked.
  for (int entry = 0; entry < SchemeSlotCount; ++entry) m_entries[entry]->setChecked(entry == slot);
}
