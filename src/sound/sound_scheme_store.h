// The ten sound-scheme slots and the file "sndschemes.txt" that keeps them.
//
// File format: plain text, CR LF line ends (LF or CR alone is read too), UTF-8
// (a line that is not valid UTF-8 is read as Latin-1). For each named slot in
// slot order: a name line "~" + name, then twenty event lines in SoundEvent
// order, each a flag "1" (sounds) or "0" (silent) followed by the wave file's
// path; a silent event without a file is written "0None". Unused slots are
// not written, so slots are positions: a file with n schemes fills slots
// 0..n-1 however the slots were numbered when it was written.
//
// Reading stops at the end, at the first empty line or after 211 lines (ten
// schemes and one line to spare); an item whose path is exactly "None" is
// silent whatever its flag. What a damaged file loads:
//   - event lines before the first name line: ignored;
//   - more than 20 event lines after one name: the extra lines are ignored;
//   - an eleventh name line and the event lines after it: ignored;
//   - a flag other than "0" or "1": the event keeps its path and is silent;
//   - a line longer than MaxSchemeLineLength bytes: cut to that length,
//     never inside a UTF-8 character (the rest of that line is skipped, the
//     next line read as usual); a Latin-1 line is cut so that it still fits
//     the limit when written back as UTF-8;
//   - a UTF-8 byte-order mark at the start of a line (editors add one before
//     the first): skipped, so a line of only the mark is an empty line;
//   - more than MaxSchemeFileBytes: the rest of the file is not read.
// Slots and events the file does not reach keep what they held, and nothing
// is ever written outside the ten slots.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

#include "shared/sound_event.h"

inline constexpr int SchemeSlotCount = 10;
inline constexpr int MaxSchemeItems = 211;
// In bytes: as long as the longest path the system opens, and short enough
// that a damaged file cannot fill the memory.
inline constexpr int MaxSchemeLineLength = 4096;
// Every line at its longest, with its line end: a bigger file is read no further.
inline constexpr qint64 MaxSchemeFileBytes = qint64(MaxSchemeItems) * (MaxSchemeLineLength + 2);

inline QString SchemeFileName() { return QStringLiteral("sndschemes.txt"); }
inline QString SoundFolderName() { return QStringLiteral("Sound Files"); }
inline QString DefaultSchemeName() { return QStringLiteral("Tarvo's Sounds"); }
// The path of a silent event that has no file.
inline QString NoSoundPath() { return QStringLiteral("None"); }

struct SoundSchemeStore {
  // An empty name marks an unused slot.
  std::array<QString, SchemeSlotCount> SchemeName;
  std::array<std::array<QString, SoundEventCount>, SchemeSlotCount> SoundFile;
  std::array<std::array<bool, SoundEventCount>, SchemeSlotCount> SoundEnabled{};
  // Slots the file gave a name line of only "~": unused, but written back in
  // their place while they hold files, so the schemes after them keep their
  // slots (and the settings file's current scheme its sounds).
  std::array<bool, SchemeSlotCount> NamelessInFile{};

  bool IsUsed(int slot) const { return !SchemeName.at(slot).isEmpty(); }
  const QString& File(int slot, SoundEvent event) const {
    return SoundFile.at(slot).at(static_cast<int>(event));
  }
  bool Enabled(int slot, SoundEvent event) const {
    return SoundEnabled.at(slot).at(static_cast<int>(event));
  }

  // Empties every name and path; the flags stay, as the editor relies on.
  void ClearSoundSchemes();
  // Slot 0 becomes "Tarvo's Sounds" with every event enabled and bound to
  // workDir + "/Sound Files/" + its default file.
  void SetDefaultScheme(const QString& workDir);

  bool operator==(const SoundSchemeStore&) const = default;
};

// The lines of a scheme file as items, with the limits above.
QStringList ReadSchemeItems(const QByteArray& text);
// Applies items to the store in slot order, as described above.
void ParseSoundSchemes(const QStringList& items, SoundSchemeStore& store);
// The whole file for the store. Line breaks inside a name or path become
// blanks, so one value can never turn into two lines. Unused slots leave no
// trace (the later schemes move up at the next start), except a nameless one
// read from the file (NamelessInFile) before a used one, written back as it
// came.
QByteArray WriteSoundSchemes(const SoundSchemeStore& store);
