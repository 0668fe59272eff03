// The Sound Schemes menu of the game window and File > Set to Defaults >
// "Set Default &Sounds", kept in step with the SoundSystem: captions follow
// SchemesChanged(), the one check mark follows CheckedEntryChanged().
#pragma once

#include <QObject>

#include <array>

#include "sound/sound_scheme_store.h"

class QAction;
class QMenu;
class SoundSystem;

class SoundMenus : public QObject {
  Q_OBJECT

public:
  // Adds mnuSnds(0)..mnuSnds(9) to `schemesMenu` (mnuSounds) and mnuDefSnds
  // at the end of `setDefaultsMenu` (mnuSetDefaults). The menus stay the
  // caller's; the actions belong to them.
  SoundMenus(SoundSystem& sounds, QMenu* schemesMenu, QMenu* setDefaultsMenu, QObject* parent = nullptr);

  QAction* SchemeEntry(int slot) const { return m_entries.at(slot); }
  QAction* DefaultSoundsEntry() const { return m_defaults; }

private:
  void UpdateCaptions();
  void UpdateCheckMark(int slot);

  SoundSystem& m_sounds;
  std::array<QAction*, SchemeSlotCount> m_entries{};
  QAction* m_defaults = nullptr;
};
