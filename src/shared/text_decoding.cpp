/*
 * Decodes bytes as strict UTF-8, with Latin-1, which accepts any byte, as the fallback.
 */
#include "shared/text_decoding.h"

#include <QStringDecoder>

std::optional<QString> DecodeUtf8(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  // The decoding runs only as the result becomes a QString, so hasError() must be asked
  // afterwards.
  QString text = utf8(bytes);
  if (utf8.hasError()) return std::nullopt;
  return text;
}

QString DecodeText(const QByteArray& bytes) {
  std::optional<QString> text = DecodeUtf8(bytes);
  return text ? *text : QString::fromLatin1(bytes);
}

QByteArray WithoutByteOrderMark(const QByteArray& bytes) {
  return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}
