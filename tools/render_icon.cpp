// Draws the game's icon from its SVG as a square PNG of a given size, for the
// desktop's icon theme, which wants pixels at the small sizes.
// Usage: render_icon <icon.svg> <pixels> <output.png>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <icon.svg> <pixels> <output.png>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  bool sizeOk = false;
  const int pixels = QByteArray(argv[2]).toInt(&sizeOk);
  if (!sizeOk || pixels < 1 || pixels > 4096) {
    std::fprintf(stderr, "render_icon: %s is not a size in pixels\n", argv[2]);
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: %s is not a readable SVG picture\n", argv[1]);
    return 1;
  }
  QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, pixels, pixels));
  }
  QSaveFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, "PNG") || !out.commit()) {
    std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], qPrintable(out.errorString()));
    return 1;
  }
  return 0;
}
