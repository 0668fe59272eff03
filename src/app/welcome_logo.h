// The welcome window's logo. Drawing it from its SVG costs several
// milliseconds (mostly laying out its lettering), and it is the first thing
// on the screen, so the build draws it once at its size at 96 dpi with
// tools/render_logo.cpp and the window shows those pixels when it is that size.
//
// The pre-rendered bytes: four little-endian 32-bit words (a mark, the width,
// the height and the bytes per line), then the rows of a QImage::Format_RGB32.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtEndian>

#include <array>
#include <cstring>

// The size of the logo at 96 dpi: TwipRect(0, 0, 9855, 6225).
inline constexpr QSize PreRenderedLogoSize(657, 415);

namespace logo_bytes {
inline constexpr quint32 Mark = 0x474f4c54;  // "TLOG" in the file's byte order
inline constexpr qsizetype HeaderSize = 4 * sizeof(quint32);
}  // namespace logo_bytes

// The logo drawn from an SVG file, stretched to fill size, on black.
inline QPixmap RenderLogo(const QString& svgFile, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::black);
  QSvgRenderer renderer(svgFile);
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(), size));
  painter.end();
  return picture;
}

// The pre-rendered form of an opaque picture.
inline QByteArray LogoBytes(const QImage& picture) {
  const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
  const std::array<quint32, 4> header{logo_bytes::Mark, quint32(rows.width()),
                                      quint32(rows.height()), quint32(rows.bytesPerLine())};
  QByteArray bytes;
  for (quint32 word : header) {
    const quint32 stored = qToLittleEndian(word);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
  }
  bytes.append(reinterpret_cast<const char*>(rows.constBits()), rows.sizeInBytes());
  return bytes;
}

// The picture in pre-rendered bytes, if they hold one of exactly this size;
// a null image otherwise. It reads the bytes in place: they must outlive it.
inline QImage LogoFromBytes(QByteArrayView bytes, QSize size) {
  if (bytes.size() < logo_bytes::HeaderSize) return {};
  auto word = [&](int i) { return qFromLittleEndian<quint32>(bytes.data() + i * sizeof(quint32)); };
  const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
  if (size.isEmpty() || word(0) != logo_bytes::Mark || word(1) != quint32(size.width()) ||
      word(2) != quint32(size.height()) || word(3) != quint32(bytesPerLine) ||
      bytes.size() != logo_bytes::HeaderSize + bytesPerLine * size.height())
    return {};
  const auto* rows = reinterpret_cast<const uchar*>(bytes.data() + logo_bytes::HeaderSize);
  if (reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0)
    return QImage(rows, size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
  // A QImage reads its rows as 32-bit words: bytes not aligned for that are copied.
  QImage copy(size, QImage::Format_RGB32);
  std::memcpy(copy.bits(), rows, copy.sizeInBytes());
  return copy;
}

// The bytes the build pre-rendered (in the generated pre_rendered_logo.cpp).
QByteArrayView PreRenderedLogoBytes();
