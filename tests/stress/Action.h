// One thing a user does to the main window, as the stress driver plays it, and its text form:
//
//   left X Y      a left click at (X, Y) on the drawing area
//   again X Y     the second press of a double click at (X, Y)
//   right X Y     a right click
//   middle X Y    a middle click
//   move X Y      the pointer moves to (X, Y)
//   new | polygon | select | fill | erase   a press of that button
//   check         a click on the "Apply for all objects" box
//   backspace | escape                      that key, in the main window
//   scan | close-scan                       the "Scan" button; closing the scan view
//   colour R G B ok|cancel                  the swatch, the dialog answered with that colour
//   held B X Y C X2 Y2   button B pressed at (X, Y) on the drawing area and held, the pointer
//                        moved to (X2, Y2) off the area, button C pressed and released there,
//                        then B released; B and C are left, right or middle, not the same
//   drag X Y X2 Y2       the left button pressed at (X, Y) on the drawing area, the pointer moved
//                        with it held halfway and then to (X2, Y2), on the area or off it, and
//                        released there
//   nudge DX DY          an arrow key: DX or DY is -1 or 1, or -10 or 10 with Shift
//   delete               the Delete key
//   undo | redo [ctrl+y] Ctrl+Z; Ctrl+Shift+Z, or Ctrl+Y
//
// A session is a list of actions, one a line; '#' starts a comment.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "canvas/DrawingArea.h"

namespace stress {

enum class Kind {
  Left,
  Again,
  Right,
  Middle,
  Move,
  New,
  Polygon,
  Select,
  Fill,
  Erase,
  Check,
  Backspace,
  Escape,
  Scan,
  CloseScan,
  Colour,
  Held,
  Drag,
  Nudge,
  Delete,
  Undo,
  Redo,
};

enum class Button { Left, Right, Middle };

struct Action {
  Kind kind = Kind::Left;
  int x = 0; // the point, for the mouse actions
  int y = 0;
  std::uint32_t rgb = 0; // the colour as 0x00BBGGRR, for Colour
  bool confirm = false;  // Colour: confirmed (true) or cancelled; Redo: with Ctrl+Y
  // Held: the button held from (x, y), and the one pressed at (x2, y2), off the area. Drag: where
  // the pointer goes. Nudge: x and y are the step.
  Button held = Button::Right;
  Button pressed = Button::Left;
  int x2 = 0;
  int y2 = 0;

  bool operator==(const Action &other) const;
};

std::string ToText(const Action &action);
// Null for a line that is no action; `error` then says why (empty for a blank or comment line).
std::optional<Action> Parse(const std::string &line, std::string &error);

void Write(std::ostream &out, const std::vector<Action> &actions);
// Reads a session; false with `error` set ("line N: ...") on the first bad line.
bool Read(std::istream &in, std::vector<Action> &actions, std::string &error);

// Random sessions, the same for the same seed on every machine. A session is a run of episodes,
// each ended by New: mixed use, polygons of up to and past 50 vertices, runs of small polygons up
// to and past 100 polygons, polygons that fill the 500 records and go on clicking, degenerate
// polygons, and polygons whose entry is interrupted by Erase, selection and held buttons.
class Generator {
public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  // Appends the next `n` actions.
  void Append(std::vector<Action> &actions, std::size_t n);

private:
  std::uint64_t Below(std::uint64_t n);
  int Between(int low, int high); // inclusive
  bool Chance(int percent);
  void Point(int &x, int &y);
  void OffArea(int &x, int &y);
  void Episode();
  void Push(Kind kind, int x = 0, int y = 0);
  void Click(); // a vertex click, now and then the second press of a double click
  void Command();
  void Held();
  void Interrupted(); // an episode: entry interrupted
  void Edit();        // a drag, a nudge, Delete, Undo or Redo
  void Editing();     // an episode: polygons edited in Select mode, undone and redone
  void Remember(int x, int y);

  std::mt19937_64 random_;
  std::vector<Action> pending_; // the episode being handed out
  std::size_t next_ = 0;
  int lastX_ = 0;
  int lastY_ = 0;
  // Points clicked lately, where a drag may grab a vertex.
  std::vector<std::pair<int, int>> recent_;
};

} // namespace stress
