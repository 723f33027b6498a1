// Where a second window goes on the screen: wholly on it, beside the main window where there is
// room. A place read from the settings may lie at either end of the integers, where moving it or
// adding a frame to it would overflow, so the sums are taken in 64 bits.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <cstdint>

class QWidget;

// A rectangle by its edges, in 64 bits; the right and bottom ones inside, as QRect's.
struct Edges {
  std::int64_t left, top, right, bottom;

  explicit Edges(const QRect &r);
  // `r` grown by the frame `m`.
  Edges(const QRect &r, const QMargins &m);
  std::int64_t Width() const { return right - left + 1; }
  std::int64_t Height() const { return bottom - top + 1; }
};

// The frame the window manager put round `window`, from its client area out; none without one.
QMargins FrameOf(const QWidget &window);

// `frame` moved, and made smaller where it must be (but never below `least`), so that it lies
// wholly on `screen`.
QRect FitOnScreen(const Edges &frame, const QRect &screen, QSize least = {});

// A frame of `size` beside `other`, `gap` pixels from it: to its right or its left where the
// screen has room, else against the screen's edge on the side with more room; level with its top.
QRect BesideWindow(QSize size, const QRect &other, const QRect &screen, int gap);

// Frames for a window of `size` beside the main window's frame `main`.
struct SideBySidePlaces {
  QRect main;
  QRect other;
};
// Where the screen is wide enough for both side by side but `main` leaves room on neither side,
// `main` moves as little as it must toward the side with more room; the other window goes beside
// it as BesideWindow places it.
SideBySidePlaces SideBySide(QSize size, const QRect &main, const QRect &screen, int gap);
