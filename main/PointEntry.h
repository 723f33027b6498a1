// Typing a point in Polygon mode: a digit opens a small entry ("x, y") at the pointer over the
// drawing area, or at the keyboard's cursor; Enter adds the vertex as a left click there would,
// Shift+Enter adds it and closes the polygon as a right click, Esc closes the entry.
#pragma once

#include <QPointer>
#include <string>

#include "canvas/Classes.h"

class GridOverlay;
class QLineEdit;
class TForm1;

class PointEntry {
public:
  PointEntry(TForm1 &window, GridOverlay &grid);
  ~PointEntry();
  PointEntry(const PointEntry &) = delete;
  PointEntry &operator=(const PointEntry &) = delete;

  // A key the window saw first: whether the window leaves it alone. While the entry is open
  // every key is the entry's; in Polygon mode a digit opens it (`Key` set to 0: taken).
  bool KeyDown(int &Key, TShiftState Shift);
  // The entry, while open.
  QLineEdit *Entry() const;
  // What Enter does with `text`: the vertex added (and with `close` the polygon closed), or a
  // refusal told in the strip and the entry left open. Returns whether it was added.
  bool Add(const std::string &text, bool close);
  void Close();

  static const char *const NotAPoint;

private:
  void Open(int digit);

  TForm1 &window_;
  GridOverlay &grid_;
  QPointer<QLineEdit> entry_;
  bool areaHadFocus_ = false;
};
