// Reads screenshots for the tests that run Fillora in a real X window.
//
//   probe colors                      the system colours as Fillora resolves them on this display
//   probe expect FILE X Y RRGGBB [X Y RRGGBB]...
//                                     exit 1, naming each pixel, unless every (X, Y) has its colour
//   probe differs FILE X Y W H RRGGBB exit 1 unless some pixel of the rectangle differs from it
//   probe same FILE OTHER X Y W H     exit 1 unless the rectangle is alike in both files
//   probe different FILE OTHER X Y W H exit 1 unless some pixel of the rectangle differs
//   probe size FILE                   prints WIDTHxHEIGHT
//   probe regions FILE RRGGBB [X Y W H]
//                                     prints how many separate regions (pixels touching at a side
//                                     or a corner) are exactly that colour, within the rectangle
//                                     when one is given
//   probe boxes FILE RRGGBB [X Y W H] prints each such region's bounding box, "X Y W H" a line,
//                                     from the top
//   probe runs FILE FILL OVER Y FIRST LAST [Y FIRST LAST]...
//                                     exit 1, naming each pixel, unless on each row Y given the
//                                     pixels FIRST to LAST are FILL or one of OVER (RRGGBB,
//                                     comma-separated: what is drawn over a fill) and no other
//                                     pixel of the row on the drawing area is FILL
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas/DrawingArea.h"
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

QString Describe(const QImage &image, int x, int y) {
  return image.valid(x, y) ? HexOf(image.pixel(x, y)) : QString("outside");
}

int Usage() {
  std::fprintf(stderr, "usage: probe colors | expect FILE X Y RRGGBB [X Y RRGGBB]... | "
                       "differs FILE X Y W H RRGGBB | same FILE OTHER X Y W H | "
                       "different FILE OTHER X Y W H | size FILE | regions FILE RRGGBB [X Y W H] | "
                       "boxes FILE RRGGBB [X Y W H] | runs FILE FILL OVER Y FIRST LAST...\n");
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
  if (command == "expect" && argc >= 6 && (argc - 3) % 3 == 0) {
    const QImage image = Load(argv[2]);
    int wrong = 0;
    for (int a = 3; a + 2 < argc; a += 3) {
      const int x = std::atoi(argv[a]);
      const int y = std::atoi(argv[a + 1]);
      const QString want = QString(argv[a + 2]).toUpper();
      const QString got = Describe(image, x, y);
      if (got != want) {
        std::fprintf(stderr, "%s: pixel (%d, %d) is %s, expected %s\n", argv[2], x, y,
                     qPrintable(got), qPrintable(want));
        ++wrong;
      }
    }
    return wrong == 0 ? 0 : 1;
  }
  if ((command == "same" || command == "different") && argc == 8) {
    const QImage image = Load(argv[2]);
    const QImage other = Load(argv[3]);
    const int x = std::atoi(argv[4]);
    const int y = std::atoi(argv[5]);
    const int w = std::atoi(argv[6]);
    const int h = std::atoi(argv[7]);
    int unlike = 0;
    int firstX = -1;
    int firstY = -1;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) {
        const bool inImage = image.valid(i, j);
        if (inImage != other.valid(i, j) ||
            (inImage && HexOf(image.pixel(i, j)) != HexOf(other.pixel(i, j)))) {
          if (unlike++ == 0) {
            firstX = i;
            firstY = j;
          }
        }
      }
    }
    if (command == "same" && unlike > 0) {
      std::fprintf(
          stderr,
          "%s: the area %dx%d at (%d, %d) differs from %s in %d pixels, first at (%d, %d): "
          "%s, expected %s\n",
          argv[2], w, h, x, y, argv[3], unlike, firstX, firstY,
          qPrintable(Describe(image, firstX, firstY)), qPrintable(Describe(other, firstX, firstY)));
      return 1;
    }
    if (command == "different" && unlike == 0) {
      std::fprintf(stderr, "%s: the area %dx%d at (%d, %d) is as in %s; a change was expected\n",
                   argv[2], w, h, x, y, argv[3]);
      return 1;
    }
    return 0;
  }
  if ((command == "regions" || command == "boxes") && (argc == 4 || argc == 8)) {
    QImage image = Load(argv[2]);
    if (argc == 8) {
      image = image.copy(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                         std::atoi(argv[7]));
    }
    const int dx0 = argc == 8 ? std::atoi(argv[4]) : 0;
    const int dy0 = argc == 8 ? std::atoi(argv[5]) : 0;
    const QRgb colour = QString(argv[3]).toUInt(nullptr, 16) & 0xFFFFFF;
    auto is = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == colour; };
    const int w = image.width();
    const int h = image.height();
    std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    int regions = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (seen[index(x, y)] || !is(x, y)) {
          continue;
        }
        ++regions;
        seen[index(x, y)] = true;
        stack.push_back({x, y});
        int left = x, top = y, right = x, bottom = y;
        while (!stack.empty()) {
          const auto [px, py] = stack.back();
          stack.pop_back();
          left = std::min(left, px);
          right = std::max(right, px);
          top = std::min(top, py);
          bottom = std::max(bottom, py);
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              const int nx = px + dx;
              const int ny = py + dy;
              if (image.valid(nx, ny) && !seen[index(nx, ny)] && is(nx, ny)) {
                seen[index(nx, ny)] = true;
                stack.push_back({nx, ny});
              }
            }
          }
        }
        if (command == "boxes") {
          std::printf("%d %d %d %d\n", dx0 + left, dy0 + top, right - left + 1, bottom - top + 1);
        }
      }
    }
    if (command == "regions") {
      std::printf("%d\n", regions);
    }
    return 0;
  }
  if (command == "runs" && argc >= 8 && (argc - 5) % 3 == 0) {
    const QImage image = Load(argv[2]);
    const QString fill = QString(argv[3]).toUpper();
    const QStringList over = QString(argv[4]).toUpper().split(',');
    std::map<int, std::vector<std::pair<int, int>>> rows;
    for (int a = 5; a + 2 < argc; a += 3) {
      rows[std::atoi(argv[a])].push_back({std::atoi(argv[a + 1]), std::atoi(argv[a + 2])});
    }
    int wrong = 0;
    for (const auto &[y, runs] : rows) {
      for (int x = 0; x < AreaWidth; ++x) {
        const bool inRun = std::any_of(runs.begin(), runs.end(), [x](const auto &run) {
          return run.first <= x && x <= run.second;
        });
        const QString got = Describe(image, x, y);
        if (inRun ? got != fill && !over.contains(got) : got == fill) {
          std::fprintf(stderr, "%s: pixel (%d, %d) is %s, %s\n", argv[2], x, y, qPrintable(got),
                       inRun ? "inside a run" : "outside the runs");
          ++wrong;
        }
      }
    }
    return wrong == 0 ? 0 : 1;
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
