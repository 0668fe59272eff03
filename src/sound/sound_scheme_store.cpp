#include "sound/sound_scheme_store.h"

#include <algorithm>
#include <optional>

#include "shared/text_decoding.h"

namespace {

constexpr char kNameMark = '~';
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// A line cut at the length limit may end inside a UTF-8 character: drop the
// bytes of that character, so the rest still reads as the UTF-8 it was.
QByteArray WithoutCutCharacter(const QByteArray& bytes) {
  qsizetype end = bytes.size();
  int continuation = 0;
  while (end > 0 && continuation < 3 && (static_cast<uchar>(bytes[end - 1]) & 0xC0) == 0x80) {
    --end;
    ++continuation;
  }
  if (end > 0 && static_cast<uchar>(bytes[end - 1]) >= 0xC0) --end;
  return bytes.left(end);
}

// At most as many Latin-1 letters as fit the length limit once written back
// as UTF-8, where each letter above 127 takes two bytes.
QString FittedLatin1(const QByteArray& bytes) {
  qsizetype utf8Length = 0;
  qsizetype count = 0;
  for (; count < bytes.size(); ++count) {
    utf8Length += static_cast<uchar>(bytes[count]) < 0x80 ? 1 : 2;
    if (utf8Length > MaxSchemeLineLength) break;
  }
  return QString::fromLatin1(bytes.left(count));
}

// Written as UTF-8; a hand-edited line in an older 8-bit code page still reads.
QString DecodeLine(const QByteArray& bytes, bool cut) {
  if (std::optional<QString> text = DecodeUtf8(bytes)) return *text;
  if (cut)
    if (std::optional<QString> text = DecodeUtf8(WithoutCutCharacter(bytes))) return *text;
  return FittedLatin1(bytes);
}

QByteArray OneLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.toUtf8();
}

}  // namespace

void SoundSchemeStore::ClearSoundSchemes() {
  for (QString& name : SchemeName) name.clear();
  NamelessInFile.fill(false);
  for (auto& files : SoundFile)
    for (QString& file : files) file.clear();
}

void SoundSchemeStore::SetDefaultScheme(const QString& workDir) {
  const QString folder = (workDir.endsWith(QLatin1Char('/')) ? workDir : workDir + QLatin1Char('/')) +
                         SoundFolderName() + QLatin1Char('/');
  SchemeName[0] = DefaultSchemeName();
  for (int e = 0; e < SoundEventCount; ++e) {
    SoundFile[0][e] = folder + DefaultSoundFile(static_cast<SoundEvent>(e));
    SoundEnabled[0][e] = true;
  }
}

QStringList ReadSchemeItems(const QByteArray& text) {
  QStringList items;
  qsizetype pos = 0;
  while (items.size() < MaxSchemeItems && pos < text.size()) {
    qsizetype end = pos;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    QByteArray line = text.mid(pos, end - pos);
    // CR LF, LF alone and CR alone each end one line.
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    // Editors put a byte-order mark before the first line; a line holding
    // only the mark is as empty as it looks.
    if (line.startsWith(kByteOrderMark)) line.remove(0, 3);
    if (line.isEmpty()) break;
    const bool cut = line.size() > MaxSchemeLineLength;
    if (cut) line.truncate(MaxSchemeLineLength);
    items << DecodeLine(line, cut);
  }
  return items;
}

void ParseSoundSchemes(const QStringList& items, SoundSchemeStore& store) {
  int slot = -1;  // no scheme started yet: event lines have nowhere to go
  int event = 0;
  for (const QString& item : items) {
    if (item.startsWith(QLatin1Char(kNameMark))) {
      if (++slot >= SchemeSlotCount) return;
      store.SchemeName[slot] = item.mid(1);
      store.NamelessInFile[slot] = store.SchemeName[slot].isEmpty();
      event = 0;
      continue;
    }
    if (slot < 0 || event >= SoundEventCount) continue;
    const QString path = item.mid(1);
    store.SoundFile[slot][event] = path;
    store.SoundEnabled[slot][event] = item.startsWith(QLatin1Char('1')) && path != NoSoundPath();
    ++event;
  }
}

QByteArray WriteSoundSchemes(const SoundSchemeStore& store) {
  // A scheme's slot is its place in the file: a nameless scheme the file
  // held before a used one stays, so the later ones keep their slots.
  int lastUsed = -1;
  for (int slot = 0; slot < SchemeSlotCount; ++slot)
    if (store.IsUsed(slot)) lastUsed = slot;
  const auto holdsFiles = [&store](int slot) {
    return std::any_of(store.SoundFile[slot].begin(), store.SoundFile[slot].end(),
                       [](const QString& file) { return !file.isEmpty(); });
  };
  QByteArray text;
  for (int slot = 0; slot <= lastUsed; ++slot) {
    if (!store.IsUsed(slot) && !(store.NamelessInFile[slot] && holdsFiles(slot))) continue;
    text += kNameMark + OneLine(store.SchemeName[slot]) + "\r\n";
    for (int e = 0; e < SoundEventCount; ++e) {
      const QByteArray path = OneLine(store.SoundFile[slot][e]);
      if (store.SoundEnabled[slot][e])
        text += '1' + path;
      else
        text += '0' + (path.isEmpty() ? NoSoundPath().toLatin1() : path);
      text += "\r\n";
    }
  }
  return text;
}
