// Reads screenshots for the tests that run Fillora in a real X window.
//
//   probe colors                      the system colours as Fillora resolves them on this display
//   probe expect FILE X Y RRGGBB      exit 1, naming the pixel, unless (X, Y) has that colour
//   probe differs FILE X Y W H RRGGBB exit 1 unless some pixel of the rectangle differs from it
//   probe size FILE                   prints WIDTHxHEIGHT
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <string>

#include "vcl/Forms.h"

namespace {

QString Hex(TColor rgb) {
  return QString("%1%2%3")
      .arg(rgb & 0xFF, 2, 16, QChar('0'))
      .arg((rgb >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((rgb >> 16) & 0xFF, 2, 16, QChar('0'))
      .toUpper();
}

QString HexOf(QRgb c) {
  return QString("%1%2%3")
      .arg(qRed(c), 2, 16, QChar('0'))
      .arg(qGreen(c), 2, 16, QChar('0'))
      .arg(qBlue(c), 2, 16, QChar('0'))
      .toUpper();
}

int Usage() {
  std::fprintf(stderr, "usage: probe colors | expect FILE X Y RRGGBB | differs FILE X Y W H RRGGBB "
                       "| size FILE\n");
  return 2;
}

QImage Load(const char *file) {
  QImage image(QString::fromLocal8Bit(file));
  if (image.isNull()) {
    std::fprintf(stderr, "probe: cannot read %s\n", file);
    std::exit(2);
  }
  return image;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    return Usage();
  }
  const std::string command = argv[1];
  if (command == "colors") {
    Application->Initialize();
    std::printf("clInfoBk %s\nclBtnFace %s\n", qPrintable(Hex(ColorToRGB(clInfoBk))),
                qPrintable(Hex(ColorToRGB(clBtnFace))));
    return 0;
  }
  if (command == "size" && argc == 3) {
    const QImage image = Load(argv[2]);
    std::printf("%dx%d\n", image.width(), image.height());
    return 0;
  }
  if (command == "expect" && argc == 6) {
    const QImage image = Load(argv[2]);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const QString want = QString(argv[5]).toUpper();
    const QString got = image.valid(x, y) ? HexOf(image.pixel(x, y)) : QString("outside");
    if (got != want) {
      std::fprintf(stderr, "%s: pixel (%d, %d) is %s, expected %s\n", argv[2], x, y,
                   qPrintable(got), qPrintable(want));
      return 1;
    }
    return 0;
  }
  if (command == "differs" && argc == 8) {
    const QImage image = Load(argv[2]);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]);
    const int h = std::atoi(argv[6]);
    const QString plain = QString(argv[7]).toUpper();
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        if (image.valid(i, j) && HexOf(image.pixel(i, j)) != plain) {
          return 0;
        }
      }
    }
    std::fprintf(stderr, "%s: the area %dx%d at (%d, %d) is all %s; something drawn was expected\n",
                 argv[2], w, h, x, y, qPrintable(plain));
    return 1;
  }
  return Usage();
}
