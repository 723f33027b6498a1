// Smaller yardsticks for start-up and memory, beside the one with the main window's widgets: a
// minimal Qt Widgets program with a window of the main window's client size (742 x 523) and one
// widget that shows a 610 x 500 image. Built a second time with YARDSTICK_CAPTION, it also shows
// one push button with a caption where our Fill button is: the least a window with text costs.
#include <QApplication>
#include <QPushButton>

#include "bench/PictureWidget.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(742, 523);
  bench::TPictureWidget picture(&window);
#ifdef YARDSTICK_CAPTION
  QPushButton button("Fill", &window);
  button.setGeometry(648, 160, 65, 25);
#endif
  window.show();
  return QApplication::exec();
}
