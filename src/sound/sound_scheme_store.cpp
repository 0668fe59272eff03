#include "sound/sound_scheme_store.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>

namespace {

constexpr char kNameMark = '~';

// One line without its end, at most MaxSchemeLineLength bytes; the rest of a
// longer line is read in pieces and dropped so that it cannot become lines.
QByteArray ReadCappedLine(QIODevice& in) {
  QByteArray line = in.readLine(MaxSchemeLineLength + 3);
  if (!line.endsWith('\n')) {
    while (!in.atEnd()) {
      if (in.readLine(1 << 16).endsWith('\n')) break;
    }
  }
  if (line.endsWith('\n')) line.chop(1);
  if (line.endsWith('\r')) line.chop(1);
  if (line.size() > MaxSchemeLineLength) line.truncate(MaxSchemeLineLength);
  return line;
}

// Written as UTF-8; a hand-edited line in an older 8-bit code page still reads.
QString DecodeLine(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QByteArray OneLine(QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.toUtf8();
}

}  // namespace

void SoundSchemeStore::ClearSoundSchemes() {
  for (QString& name : SchemeName) name.clear();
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

QStringList ReadSchemeItems(QIODevice& in) {
  QStringList items;
  bool firstLine = true;
  while (items.size() < MaxSchemeItems && !in.atEnd()) {
    QByteArray line = ReadCappedLine(in);
    if (firstLine && line.startsWith("\xEF\xBB\xBF")) line.remove(0, 3);
    firstLine = false;
    if (line.isEmpty()) break;
    items << DecodeLine(line);
  }
  return items;
}

QStringList ReadSchemeItems(const QByteArray& text) {
  QByteArray copy = text;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return ReadSchemeItems(buffer);
}

void ParseSoundSchemes(const QStringList& items, SoundSchemeStore& store) {
  int slot = -1;  // no scheme started yet: event lines have nowhere to go
  int event = 0;
  for (const QString& item : items) {
    if (item.startsWith(QLatin1Char(kNameMark))) {
      if (++slot >= SchemeSlotCount) return;
      store.SchemeName[slot] = item.mid(1);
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
  QByteArray text;
  for (int slot = 0; slot < SchemeSlotCount; ++slot) {
    if (!store.IsUsed(slot)) continue;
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
