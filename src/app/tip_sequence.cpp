#include "app/tip_sequence.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

#include "play/dice_random.h"
#include "shared/file_store.h"
#include "shared/text_decoding.h"

namespace {
// Thousands of tips fit; a huge or binary file is never read whole.
constexpr qint64 MaxTipFileBytes = 256 * 1024;

// Lines end in CR LF, LF or a lone CR; a break at the very end starts no tip.
QStringList SplitLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  if (text.isEmpty()) return {};
  return text.split(QLatin1Char('\n'));
}

// The head of a regular file, cut back to its last whole line when the file
// is longer than the bound.
std::optional<QByteArray> ReadTipFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  DataFileRead read = ReadDataFile(path, MaxTipFileBytes);
  if (read.status != ReadStatus::Ok) return std::nullopt;
  if (read.truncated) {
    const qsizetype lastBreak = std::max(read.bytes.lastIndexOf('\n'), read.bytes.lastIndexOf('\r'));
    read.bytes.truncate(lastBreak + 1);
  }
  return read.bytes;
}
}  // namespace

QString MissingTipFileNotice() {
  return QCoreApplication::translate("TipSequence",
                                     "That the %1 file was not found? \n\n"
                                     "Create a text file named %1 using NotePad with 1 tip per line. "
                                     "Then place it in the same directory as the application. ")
      .arg(TipFileName());
}

QString TipSequence::Open(const QString& path, bool randomOrder) {
  m_random.Reseed();
  if (!LoadTips(path, randomOrder)) return MissingTipFileNotice();
  return CurrentTipText();
}

bool TipSequence::LoadTips(const QString& path, bool randomOrder) {
  const std::optional<QByteArray> bytes = ReadTipFile(path);
  if (!bytes) return false;
  m_tipList = SplitLines(DecodeText(WithoutByteOrderMark(*bytes)));
  NextTip(randomOrder);
  return true;
}

void TipSequence::NextTip(bool randomOrder) {
  const int count = TipCount();
  if (randomOrder) {
    m_currentTip = std::min(static_cast<int>(m_random.Next() * count) + 1, std::max(count, 1));
  } else {
    ++m_currentTip;
    if (m_currentTip > count) m_currentTip = 1;
  }
}

QString TipSequence::CurrentTipText() const {
  if (m_currentTip < 1 || m_currentTip > TipCount()) return QString();
  return m_tipList[m_currentTip - 1];
}
