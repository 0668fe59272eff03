#include "sound/sound_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "sound/sound_system.h"

SoundMenus::SoundMenus(SoundSystem& sounds, QMenu* schemesMenu, QMenu* setDefaultsMenu, QObject* parent)
    : QObject(parent), m_sounds(sounds) {
  m_group = new QActionGroup(schemesMenu);
  m_group->setExclusive(true);
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    QAction* entry = schemesMenu->addAction(QString());
    entry->setObjectName(QStringLiteral("mnuSnds(%1)").arg(slot));
    entry->setCheckable(true);
    m_group->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, slot] { m_sounds.SelectSoundScheme(slot); });
    m_entries[slot] = entry;
  }
  m_defaults = setDefaultsMenu->addAction(QStringLiteral("Set Default &Sounds"));
  m_defaults->setObjectName(QStringLiteral("mnuDefSnds"));
  connect(m_defaults, &QAction::triggered, this, [this] { m_sounds.RestoreDefaultSounds(); });

  connect(&m_sounds, &SoundSystem::SchemesChanged, this, &SoundMenus::UpdateCaptions);
  connect(&m_sounds, &SoundSystem::CheckedEntryChanged, this, &SoundMenus::UpdateCheckMark);
  UpdateCaptions();
  UpdateCheckMark(m_sounds.CheckedEntry());
}

void SoundMenus::UpdateCaptions() {
  const QStringList captions = m_sounds.SchemeMenuCaptions();
  for (int slot = 0; slot < SchemeSlotCount; ++slot) m_entries[slot]->setText(captions.at(slot));
}

void SoundMenus::UpdateCheckMark(int slot) { m_entries.at(slot)->setChecked(true); }
