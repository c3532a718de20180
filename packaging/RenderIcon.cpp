// Draws the program's SVG icon as PNG pictures of the given sizes, at build time.
// Usage: perolanth_render_icon SVG FOLDER SIZE...   (writes FOLDER/perolanth-SIZE.png)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: perolanth_render_icon SVG FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(arguments[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  const QDir folder(arguments[2]);
  if (!folder.mkpath(QStringLiteral("."))) return 1;
  for (qsizetype k = 3; k < arguments.size(); ++k) {
    bool ok = false;
    const int size = arguments[k].toInt(&ok);
    if (!ok || size <= 0) {
      std::fprintf(stderr, "not a size: %s\n", qPrintable(arguments[k]));
      return 2;
    }
    // As Qt's SVG icon engine draws a pixmap of the icon.
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    const QString file = folder.filePath(QStringLiteral("perolanth-%1.png").arg(size));
    if (!picture.save(file)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
