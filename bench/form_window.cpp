// The yardstick for start-up and memory that the targets are set against: a plain Qt Widgets
// program with the main window's widgets, at the same places and sizes, with the same captions
// and fonts, written out in code: the 610 x 500 picture, eight push buttons, five framed panels
// (two showing the pointer's place, the strip under the picture, the rule beside it and the
// colour swatch), three labels and a check box, in a fixed window of 742 x 523 in the button
// face colour. It reads no layout, and holds no drawing and no history.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "bench/PictureWidget.h"

namespace {

// The first of `families` that is installed, else the system's font. Naming a family that is not
// installed sends Qt on its fallback search through every font on the machine; the main window
// names installed families the same way, and so draws in the same faces.
QString Installed(const QStringList &families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString &family : families) {
    if (installed.contains(family, Qt::CaseInsensitive)) {
      return family;
    }
  }
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont Font(const QStringList &families, int pixels) {
  QFont font(Installed(families));
  font.setPixelSize(pixels);
  return font;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Fillora");
  window.setFixedSize(742, 523);
  window.setAutoFillBackground(true);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  window.setFont(Font({"MS Sans Serif"}, 11));

  bench::TPictureWidget picture(&window);

  struct {
    const char *caption;
    int left, top;
  } const buttons[] = {{"Fill", 648, 160},   {"Erase", 648, 200}, {"Select", 648, 120},
                       {"Polygon", 648, 80}, {"New", 648, 40},    {"Scan", 648, 240},
                       {"Open", 648, 280},   {"Save", 648, 320}};
  for (const auto &b : buttons) {
    auto *button = new QPushButton(b.caption, &window);
    button->setGeometry(b.left, b.top, 65, 25);
  }

  struct {
    const char *caption;
    QRect place;
  } const panels[] = {{"Panel1", {648, 501, 47, 23}},
                      {"Panel2", {697, 501, 47, 23}},
                      {"", {0, 501, 646, 23}},
                      {"", {611, 0, 3, 500}},
                      {"", {696, 424, 33, 33}}};
  QLabel *swatch = nullptr;
  for (const auto &p : panels) {
    auto *panel = new QLabel(p.caption, &window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(p.place);
    swatch = panel;
  }
  swatch->setAutoFillBackground(true);
  QPalette gray = swatch->palette();
  gray.setColor(QPalette::Window, QColor(128, 128, 128));
  swatch->setPalette(gray);

  const QFont arial = Font({"Arial", "Liberation Sans", "Arimo"}, 13);
  struct {
    const char *caption;
    QRect place;
  } const labels[] = {{"Fill Color", {630, 430, 51, 16}},
                      {"Apply for all ", {624, 360, 72, 16}},
                      {"objects", {640, 376, 42, 16}}};
  for (const auto &l : labels) {
    auto *label = new QLabel(l.caption, &window);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(arial);
    label->setGeometry(l.place);
  }

  QCheckBox objekt("Objekt", &window);
  objekt.setGeometry(704, 368, 17, 17);

  window.show();
  return QApplication::exec();
}
