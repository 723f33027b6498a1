/*
 * Computes window frames that lie on a given screen, without moving any window itself. SideBySide
 * shifts the main frame if it must and hands the result to BesideWindow, which picks a side and
 * ends in FitOnScreen, where each axis is clamped on its own.
 */
#include "scan/ScreenFit.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

// One side of a frame: at least `least` long and no longer than the screen, and moved as little
// as it must to lie wholly on it.
std::pair<int, int> FitSide(std::int64_t from, std::int64_t length, std::int64_t least,
                            std::int64_t screenFrom, std::int64_t screenLength) {
  // The least length is itself cut to the screen's, since std::clamp needs its lower bound no
  // greater than its upper.
  length = std::clamp(length, std::min(least, screenLength), screenLength);
  // On a screen from 0, 1920 long, a side of 800 starting at 1500 moves back to 1120.
  from = std::clamp(from, screenFrom, screenFrom + screenLength - length);
  return {static_cast<int>(from), static_cast<int>(length)};
}

} // namespace

Edges::Edges(const QRect &r) {
  int x1, y1, x2, y2;
  r.getCoords(&x1, &y1, &x2, &y2);
  left = x1;
  top = y1;
  right = x2;
  bottom = y2;
}

Edges::Edges(const QRect &r, const QMargins &m) : Edges(r) {
  left -= m.left();
  top -= m.top();
  right += m.right();
  bottom += m.bottom();
}

QMargins FrameOf(const QWidget &window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QRect FitOnScreen(const Edges &frame, const QRect &screen, QSize least) {
  const auto [x, w] = FitSide(frame.left, frame.Width(), least.width(), screen.x(), screen.width());
  const auto [y, h] =
      FitSide(frame.top, frame.Height(), least.height(), screen.y(), screen.height());
  return {x, y, w, h};
}

QRect BesideWindow(QSize size, const QRect &other, const QRect &screen, int gap) {
  size = size.boundedTo(screen.size());
  const int right = screen.right() - other.right();
  const int left = other.left() - screen.left();
  int x;
  if (right >= size.width() + gap) {
    // QRect's right() is the last column inside, hence the 1: with `other` ending at column 999
    // and a gap of 8, the frame starts at 1008.
    x = other.right() + 1 + gap;
  } else if (left >= size.width() + gap) {
    x = other.left() - gap - size.width();
  } else {
    x = right >= left ? screen.right() + 1 - size.width() : screen.left();
  }
  // The top comes from `other`, which may hang off the screen or leave too little height below it,
  // so the frame is fitted once more.
  return FitOnScreen(Edges(QRect(QPoint(x, other.top()), size)), screen);
}

SideBySidePlaces SideBySide(QSize size, const QRect &main, const QRect &screen, int gap) {
  size = size.boundedTo(screen.size());
  const int need = size.width() + gap;
  const int right = screen.right() - main.right();
  const int left = main.left() - screen.left();
  QRect moved = main;
  if (right < need && left < need && main.width() + need <= screen.width()) {
    // On a screen 1920 wide with `main` at 300 to 1499, a width of 600 and a gap of 10 need 610,
    // but 420 and 300 are free; `main` moves left to 110, which frees exactly 610 on its right.
    moved.moveLeft(right >= left ? screen.right() + 1 - need - main.width() : screen.left() + need);
  }
  return {moved, BesideWindow(size, moved, screen, gap)};
}
