// Draws the welcome window's logo from its SVG at its size at 96 dpi, with
// the window's own drawing code, and writes the pixels as a C++ source file
// that the game compiles in, so the window shows them without drawing.
// Usage: render_logo <logo.svg> <output.cpp>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

#include "app/welcome_logo.h"

namespace {

// The bytes as one string literal in octal escapes (a brace list of a million
// numbers compiles far more slowly), aligned for reading as 32-bit words.
QByteArray SourceFor(const QByteArray& bytes) {
  QByteArray source =
      "// Generated at build time by tools/render_logo.cpp from data/logo.svg: do not edit.\n"
      "#include \"app/welcome_logo.h\"\n\n"
      "namespace {\n"
      "alignas(16) constexpr char Bytes[] =\n";
  constexpr int BytesPerLine = 64;
  for (qsizetype i = 0; i < bytes.size(); i += BytesPerLine) {
    source += '"';
    for (qsizetype j = i; j < std::min(i + BytesPerLine, bytes.size()); ++j) {
      const auto byte = static_cast<unsigned char>(bytes[j]);
      const char escape[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)),
                             char('0' + (byte & 7))};
      source.append(escape, sizeof escape);
    }
    source += "\"\n";
  }
  source += QByteArray(";\n}  // namespace\n\n"
                       "// The literal's closing NUL is not the picture's.\n"
                       "QByteArrayView PreRenderedLogoBytes() { return {Bytes, sizeof Bytes - 1}; }\n");
  return source;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <logo.svg> <output.cpp>\n", argv[0]);
    return 2;
  }
  // No display: the same fonts and raster drawing as the game, off the screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString svgFile = QString::fromLocal8Bit(argv[1]);
  if (!QSvgRenderer(svgFile).isValid()) {
    std::fprintf(stderr, "render_logo: %s is not a readable SVG picture\n", argv[1]);
    return 1;
  }
  const QImage picture = RenderLogo(svgFile, PreRenderedLogoSize).toImage();
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(SourceFor(LogoBytes(picture))) < 0 || !out.commit()) {
    std::fprintf(stderr, "render_logo: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
    return 1;
  }
  return 0;
}
