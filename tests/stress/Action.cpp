/*
 * Turns user actions into lines of text and back, and makes random sessions of them from a seed.
 * ToText and Parse share the table kNames, and Write and Read apply them line by line. Append
 * hands out pending_ and calls Episode when it is used up; Episode refills it through the helpers
 * below, whose choices all come down to Below, the one place that draws from the engine. lastX_,
 * lastY_ and recent_ outlive an episode, so new points can relate to old ones. The order of draws
 * is part of the result: adding, dropping or swapping one changes what a seed yields.
 */
#include "Action.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>

namespace stress {

namespace {

// One row of the table that ToText and Parse both read. The flag point marks kinds whose text is
// the word and an X Y on the drawing area. Held, Drag and Nudge use x and y too, but under rules
// of their own, so theirs is false.
struct Name {
  Kind kind;
  const char *text;
  bool point;
};

const Name kNames[] = {
    {Kind::Left, "left", true},
    {Kind::Again, "again", true},
    {Kind::Right, "right", true},
    {Kind::Middle, "middle", true},
    {Kind::Move, "move", true},
    {Kind::New, "new", false},
    {Kind::Polygon, "polygon", false},
    {Kind::Select, "select", false},
    {Kind::Fill, "fill", false},
    {Kind::Erase, "erase", false},
    {Kind::Check, "check", false},
    {Kind::Backspace, "backspace", false},
    {Kind::Escape, "escape", false},
    {Kind::Scan, "scan", false},
    {Kind::CloseScan, "close-scan", false},
    {Kind::Colour, "colour", false},
    {Kind::Held, "held", false},
    {Kind::Drag, "drag", false},
    {Kind::Nudge, "nudge", false},
    {Kind::Delete, "delete", false},
    {Kind::Undo, "undo", false},
    {Kind::Redo, "redo", false},
};

// Indexed by the value of Button, so the order must stay that of the enum: 0 left, 1 right, 2
// middle.
const char *const kButtons[] = {"left", "right", "middle"};

// Leaves `button` as it was when the word matches no name.
bool ParseButton(const std::string &word, Button &button) {
  for (int b = 0; b < 3; ++b) {
    if (word == kButtons[b]) {
      button = static_cast<Button>(b);
      return true;
    }
  }
  return false;
}

bool OnArea(int x, int y) { return x >= 0 && x < AreaWidth && y >= 0 && y < AreaHeight; }

// Each Kind has a row, so the last return is reached only by a value outside the table. A Kind
// added without a row would be written as "left".
const Name &NameOf(Kind kind) {
  for (const Name &n : kNames) {
    if (n.kind == kind) {
      return n;
    }
  }
  return kNames[0];
}

// Points where faults hide: the edges and corners of the drawing area and their neighbours.
const int kEdgeColumns[] = {0, 1, 2, 304, 305, 607, 608, 609};
// Both tables must keep eight entries, since Point and Episode index them with Below(8). The
// middle pairs are the two central lines: 304 and 305 of columns 0..609, 249 and 250 of rows
// 0..499.
const int kEdgeRows[] = {0, 1, 2, 249, 250, 497, 498, 499};

} // namespace

// Fields that a kind has no use for are compared as well. The text form drops them, so an action
// equals what Parse makes of its ToText only while they hold their defaults, as they do in
// generated actions.
bool Action::operator==(const Action &other) const {
  return kind == other.kind && x == other.x && y == other.y && rgb == other.rgb &&
         confirm == other.confirm && held == other.held && pressed == other.pressed &&
         x2 == other.x2 && y2 == other.y2;
}

std::string ToText(const Action &action) {
  const Name &name = NameOf(action.kind);
  std::ostringstream out;
  out << name.text;
  if (name.point) {
    out << ' ' << action.x << ' ' << action.y;
  } else if (action.kind == Kind::Colour) {
    // Red is the low byte: 0x00030201 with confirm set gives "colour 1 2 3 ok". The top byte is
    // not written.
    out << ' ' << (action.rgb & 0xFF) << ' ' << ((action.rgb >> 8) & 0xFF) << ' '
        << ((action.rgb >> 16) & 0xFF) << (action.confirm ? " ok" : " cancel");
  } else if (action.kind == Kind::Held) {
    out << ' ' << kButtons[static_cast<int>(action.held)] << ' ' << action.x << ' ' << action.y
        << ' ' << kButtons[static_cast<int>(action.pressed)] << ' ' << action.x2 << ' '
        << action.y2;
  } else if (action.kind == Kind::Drag) {
    out << ' ' << action.x << ' ' << action.y << ' ' << action.x2 << ' ' << action.y2;
  } else if (action.kind == Kind::Nudge) {
    out << ' ' << action.x << ' ' << action.y;
  } else if (action.kind == Kind::Redo && action.confirm) {
    out << " ctrl+y";
  }
  return out.str();
}

// Reads the word, then the arguments of its kind, then makes sure nothing is left over. Read tells
// a blank line from a bad one by `error` alone, so each real rejection has to set a message.
std::optional<Action> Parse(const std::string &line, std::string &error) {
  error.clear();
  // Without a '#', find returns npos and substr keeps the whole line.
  std::istringstream in(line.substr(0, line.find('#')));
  std::string word;
  if (!(in >> word)) {
    return std::nullopt;
  }
  const Name *name = nullptr;
  for (const Name &n : kNames) {
    if (word == n.text) {
      name = &n;
    }
  }
  if (!name) {
    error = "unknown action \"" + word + "\"";
    return std::nullopt;
  }
  Action action;
  action.kind = name->kind;
  if (name->point) {
    // The range tests run only once both numbers have been read. "left 609 499" passes, "left 610
    // 0" does not.
    if (!(in >> action.x >> action.y) || action.x < 0 || action.x >= AreaWidth || action.y < 0 ||
        action.y >= AreaHeight) {
      error = word + " needs a point on the drawing area: X 0..609, Y 0..499";
      return std::nullopt;
    }
  } else if (action.kind == Kind::Colour) {
    int r = -1;
    int g = -1;
    int b = -1;
    std::string answer;
    // The ranges must hold before the shifts below: a value over 255 would spill into the next
    // colour's byte.
    if (!(in >> r >> g >> b >> answer) || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 ||
        b > 255 || (answer != "ok" && answer != "cancel")) {
      error = "colour needs R G B (0..255) and ok or cancel";
      return std::nullopt;
    }
    // "255 128 0" becomes 0x000080FF, the inverse of the shifts in ToText.
    action.rgb = static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                 (static_cast<std::uint32_t>(b) << 16);
    action.confirm = answer == "ok";
  } else if (action.kind == Kind::Held) {
    std::string first;
    std::string second;
    // The extraction comes first, so the button words and points are tested only when all six
    // parts were there. The second point has to fail OnArea, the opposite of the first.
    if (!(in >> first >> action.x >> action.y >> second >> action.x2 >> action.y2) ||
        !ParseButton(first, action.held) || !ParseButton(second, action.pressed) ||
        action.held == action.pressed || !OnArea(action.x, action.y) ||
        OnArea(action.x2, action.y2)) {
      error = "held needs a button and a point on the drawing area, then another button and a "
              "point off it";
      return std::nullopt;
    }
  } else if (action.kind == Kind::Drag) {
    // The end may lie off the area, but within -1000..2000 both ways. The generator stays well
    // inside that: it reaches at most 400 from a point on the area.
    if (!(in >> action.x >> action.y >> action.x2 >> action.y2) || !OnArea(action.x, action.y) ||
        action.x2 < -1000 || action.x2 > 2000 || action.y2 < -1000 || action.y2 > 2000) {
      error = "drag needs a point on the drawing area and a point to go to";
      return std::nullopt;
    }
  } else if (action.kind == Kind::Nudge) {
    const auto step = [](int d) { return d == -10 || d == -1 || d == 1 || d == 10; };
    // The equality rejects two zeros and two non-zeros alike, so the sum is simply the one step
    // that is not 0. Without it "11 -1" would pass as 10. With "0 -10" the sum is -10, which is
    // accepted.
    if (!(in >> action.x >> action.y) || (action.x != 0) == (action.y != 0) ||
        !step(action.x + action.y)) {
      error = "nudge needs DX DY, one of them -10, -1, 1 or 10 and the other 0";
      return std::nullopt;
    }
  } else if (action.kind == Kind::Redo) {
    std::string key;
    // With nothing after the word this extraction fails and confirm stays false. The stream is
    // then in a failed state, so the check for leftovers below fails too and the action is
    // returned.
    if (in >> key) {
      if (key != "ctrl+y") {
        error = "redo takes nothing or ctrl+y";
        return std::nullopt;
      }
      action.confirm = true;
    }
  }
  // Catches arguments beyond those the kind takes: "left 3 4 5" is refused for its "5", and "undo
  // 2" for its "2".
  if (in >> word) {
    error = "unexpected \"" + word + "\" after the action";
    return std::nullopt;
  }
  return action;
}

void Write(std::ostream &out, const std::vector<Action> &actions) {
  for (const Action &a : actions) {
    out << ToText(a) << '\n';
  }
}

// Adds to what `actions` already holds. After a bad line, the actions of the lines before it stay
// there, and the lines after it are not read.
bool Read(std::istream &in, std::vector<Action> &actions, std::string &error) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts blank and comment lines too, so the number in the message is that of the line in the
    // file.
    ++number;
    std::string why;
    if (const auto action = Parse(line, why)) {
      actions.push_back(*action);
    } else if (!why.empty()) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

// ---- the generator ----

// Uniform below n from the raw engine, so that a seed gives the same session with every library.
std::uint64_t Generator::Below(std::uint64_t n) {
  // The largest multiple of n that fits. Draws at or above it are thrown away, since a plain
  // remainder would favour small results. For n = 100 the last 16 values go, and each remainder
  // 0..99 is left equally often. n must not be 0.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
  std::uint64_t r;
  do {
    r = random_();
  } while (r >= limit);
  return r % n;
}

// Needs low <= high. Between(-3, 3) draws Below(7), 0..6, and shifts it to -3..3.
int Generator::Between(int low, int high) {
  return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low) + 1));
}

// 0 is never true and 100 always is, but a number is drawn either way, so changing a percentage
// does not shift the draws by itself.
bool Generator::Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

// Picks a point on the drawing area, in 46 of 100 cases tied to an edge or to the last point, and
// makes it the new last point. Selection clicks, moves and held buttons come through here too, so
// lastX_ and lastY_ need not be a vertex. Before the first point they are 0, 0.
void Generator::Point(int &x, int &y) {
  const int pick = Between(0, 99);
  if (pick < 12) { // an edge or a corner
    x = Chance(50) ? kEdgeColumns[Below(8)] : Between(0, AreaWidth - 1);
    y = Chance(50) ? kEdgeRows[Below(8)] : Between(0, AreaHeight - 1);
    // Both coordinates from the tables, which makes true corners such as (0, 499) more frequent
    // than two separate even chances would.
    if (Chance(30)) {
      x = kEdgeColumns[Below(8)];
      y = kEdgeRows[Below(8)];
    }
  } else if (pick < 22) { // the same point again
    x = lastX_;
    y = lastY_;
  } else if (pick < 34) { // level or upright with the last point
    if (Chance(50)) {
      x = Between(0, AreaWidth - 1);
      y = lastY_;
    } else {
      x = lastX_;
      y = Between(0, AreaHeight - 1);
    }
  } else if (pick < 46) { // a small step: short edges, one row apart
    // Clamped, because a step from column 1 by -3 would otherwise give -2, which Parse refuses for
    // a click.
    x = std::min(std::max(lastX_ + Between(-3, 3), 0), AreaWidth - 1);
    y = std::min(std::max(lastY_ + Between(-2, 2), 0), AreaHeight - 1);
  } else {
    x = Between(0, AreaWidth - 1);
    y = Between(0, AreaHeight - 1);
  }
  lastX_ = x;
  lastY_ = y;
}

// A point off the drawing area where a held button still delivers presses to it: beside it,
// over the buttons, below it, over the strip, or outside the window.
void Generator::OffArea(int &x, int &y) {
  // Each case puts at least one coordinate outside the area whatever the other one is, which is
  // what Parse demands of the second point of "held". The last point is left alone.
  switch (Between(0, 3)) {
  case 0: // right: the divider, the buttons, beyond the window
    x = Between(AreaWidth, AreaWidth + 200);
    y = Between(-20, AreaHeight + 40);
    break;
  case 1: // below: the gap row, the strip, beyond the window
    x = Between(-20, AreaWidth + 40);
    y = Between(AreaHeight, AreaHeight + 60);
    break;
  case 2: // left of the window
    x = Between(-40, -1);
    y = Between(0, AreaHeight - 1);
    break;
  default: // above the window
    x = Between(0, AreaWidth - 1);
    y = Between(-40, -1);
    break;
  }
}

void Generator::Push(Kind kind, int x, int y) {
  Action a;
  a.kind = kind;
  a.x = x;
  a.y = y;
  pending_.push_back(a);
}

// Keeps the 24 newest points, dropping the oldest first. Click is the one caller, so selection
// clicks and the degenerate polygons of Episode do not get in.
void Generator::Remember(int x, int y) {
  recent_.push_back({x, y});
  if (recent_.size() > 24) {
    recent_.erase(recent_.begin());
  }
}

void Generator::Click() {
  int x = 0;
  int y = 0;
  Point(x, y);
  Push(Chance(4) ? Kind::Again : Kind::Left, x, y);
  Remember(x, y);
}

void Generator::Edit() {
  const int pick = Between(0, 99);
  Action a;
  if (pick < 40) {
    // A drag, mostly from on or near a point clicked lately, now and then off the area.
    a.kind = Kind::Drag;
    if (!recent_.empty() && Chance(85)) {
      // The list is known not to be empty here, which Below needs, as its argument may not be 0.
      const auto [x, y] = recent_[Below(recent_.size())];
      a.x = std::min(std::max(x + Between(-5, 5), 0), AreaWidth - 1);
      a.y = std::min(std::max(y + Between(-5, 5), 0), AreaHeight - 1);
    } else {
      Point(a.x, a.y);
    }
    // A reach of 3 in 70% of drags, 60 in 24% (80% of the rest) and 400 in 6%. The end is not
    // clamped, so it can leave the area.
    const int reach = Chance(70) ? 3 : Chance(80) ? 60 : 400;
    a.x2 = a.x + Between(-reach, reach);
    a.y2 = a.y + Between(-reach, reach);
  } else if (pick < 60) {
    a.kind = Kind::Nudge;
    // Just one of x and y gets the signed step and the other keeps its default 0, the form that
    // Parse accepts.
    const int step = Chance(80) ? 1 : 10;
    const int sign = Chance(50) ? 1 : -1;
    (Chance(50) ? a.x : a.y) = sign * step;
  } else if (pick < 66) {
    a.kind = Kind::Delete;
  } else if (pick < 85) {
    a.kind = Kind::Undo;
  } else {
    a.kind = Kind::Redo;
    a.confirm = Chance(50);
  }
  pending_.push_back(a);
}

void Generator::Held() {
  Action a;
  a.kind = Kind::Held;
  a.held = static_cast<Button>(Below(3));
  // Adds 1 or 2 modulo 3, so the second button always differs from the first: with held = 2 the
  // result is 0 or 1.
  a.pressed = static_cast<Button>((static_cast<int>(a.held) + 1 + static_cast<int>(Below(2))) % 3);
  Point(a.x, a.y);
  OffArea(a.x2, a.y2);
  pending_.push_back(a);
}

// Each branch queues exactly one action, Held and Edit included. The bounds are running totals out
// of 1000: Right has 3..249, or 24.7%, while Colour, Scan and CloseScan have 0.3% each.
void Generator::Command() {
  const int pick = Between(0, 999);
  int x = 0;
  int y = 0;
  if (pick < 3) {
    Action a;
    a.kind = Kind::Colour;
    // Stays below 0x1000000, so the top byte is 0 and the colour survives the trip through text.
    a.rgb = static_cast<std::uint32_t>(Below(0x1000000));
    a.confirm = Chance(70);
    pending_.push_back(a);
  } else if (pick < 250) {
    Point(x, y);
    Push(Kind::Right, x, y);
  } else if (pick < 400) {
    Push(Kind::Fill);
  } else if (pick < 520) {
    Push(Kind::Select);
  } else if (pick < 640) {
    Push(Kind::Polygon);
  } else if (pick < 720) {
    Push(Kind::Erase);
  } else if (pick < 800) {
    Push(Kind::Check);
  } else if (pick < 860) {
    Point(x, y);
    Push(Kind::Middle, x, y);
  } else if (pick < 930) {
    Point(x, y);
    Push(Kind::Move, x, y);
  } else if (pick < 955) {
    Push(Kind::Backspace);
  } else if (pick < 965) {
    Push(Kind::Escape);
  } else if (pick < 968) {
    Push(Kind::Scan);
  } else if (pick < 971) {
    Push(Kind::CloseScan);
  } else if (pick < 986) {
    Held();
  } else if (pick < 990) {
    Push(Kind::New);
  } else {
    Edit();
  }
}

// Draws one to eight small polygons, then switches to Select and queues 5 to 60 steps, 70% of them
// from Edit. The polygons come first because their clicks fill recent_, from which Edit takes the
// start of most drags.
void Generator::Editing() {
  const int polygons = Between(1, 8);
  for (int p = 0; p < polygons; ++p) {
    for (int n = Between(1, 7); n > 0; --n) {
      Click();
    }
    // In the other 10% no right click follows, and the next round's clicks come straight after
    // these.
    if (Chance(90)) {
      Push(Kind::Right, lastX_, lastY_);
    }
    if (Chance(40)) {
      Push(Kind::Fill);
    }
  }
  if (Chance(40)) {
    Push(Kind::Check);
    Push(Kind::Fill);
  }
  Push(Kind::Select);
  for (int n = Between(5, 60); n > 0; --n) {
    const int pick = Between(0, 99);
    if (pick < 70) {
      Edit();
    } else if (pick < 80) {
      int x = 0;
      int y = 0;
      Point(x, y);
      // Pushed directly and not through Click, so that a selection click does not enter recent_ as
      // if it were a vertex.
      Push(Kind::Left, x, y);
    } else if (pick < 86) {
      Push(Kind::Fill);
    } else if (pick < 90) {
      Push(Kind::Erase);
    } else if (pick < 94) {
      // Polygon mode for a point or two, then back.
      Push(Kind::Polygon);
      Click();
      Push(Kind::Select);
    } else {
      Command();
    }
  }
}

// Builds one to four polygons and, after about 30% of the vertex clicks, slips in an erase, a
// selection, a held button or a backspace before the next vertex.
void Generator::Interrupted() {
  const int polygons = Between(1, 4);
  for (int p = 0; p < polygons; ++p) {
    // The box of the points clicked so far, to aim selection clicks inside it.
    int xmin = AreaWidth;
    // The box starts inside out, minimum above maximum, so the first click sets all four sides.
    // After clicks at (10, 20) and (30, 60) its centre is (20, 40).
    int ymin = AreaHeight;
    int xmax = -1;
    int ymax = -1;
    const int n = Between(2, 10);
    for (int i = 0; i < n; ++i) {
      Click();
      xmin = std::min(xmin, lastX_);
      ymin = std::min(ymin, lastY_);
      xmax = std::max(xmax, lastX_);
      ymax = std::max(ymax, lastY_);
      if (!Chance(30)) {
        continue;
      }
      const int pick = Between(0, 9);
      if (pick < 3) {
        Push(Kind::Erase);
      } else if (pick < 7) {
        Push(Kind::Select);
        for (int k = Between(1, 3); k > 0; --k) {
          if (Chance(70)) {
            // Near the box's centre, on the area even where the box lies on its edge; one draw
            // after the other, so that every compiler makes the same session of a seed.
            const int dy = Between(-1, 1);
            const int dx = Between(-1, 1);
            Push(Kind::Left, std::clamp((xmin + xmax) / 2 + dx, 0, AreaWidth - 1),
                 std::clamp((ymin + ymax) / 2 + dy, 0, AreaHeight - 1));
          } else {
            int x = 0;
            int y = 0;
            Point(x, y);
            Push(Kind::Left, x, y);
          }
        }
        // Leaves Select mode again, so that the clicks of the next rounds are meant as vertices.
        Push(Kind::Polygon);
      } else if (pick < 9) {
        Held();
      } else {
        Push(Kind::Backspace);
      }
    }
    if (Chance(85)) {
      // This is the latest point drawn by Point, which after an interruption may be that of a
      // selection click or a held button.
      Push(Kind::Right, lastX_, lastY_);
    }
  }
}

// Queues one episode, its type chosen by weight: 40 mixed, 15 long, 15 many small, 10 full
// records, 6 degenerate, 6 interrupted, 8 editing. Each type queues at least one action, which
// Append relies on.
void Generator::Episode() {
  const int kind = Between(0, 99);
  if (kind < 40) {
    // Mixed use: vertices, right clicks, commands and selection clicks in any order.
    const int n = Between(5, 300);
    for (int i = 0; i < n; ++i) {
      if (Chance(60)) {
        Click();
      } else {
        Command();
      }
    }
  } else if (kind < 55) {
    // Long polygons, up to and past 50 vertices; with enough of them the records run out too.
    const int polygons = Between(1, 12);
    for (int p = 0; p < polygons; ++p) {
      const int n = Between(40, 60);
      for (int i = 0; i < n; ++i) {
        Click();
        if (Chance(3)) {
          Push(Chance(80) ? Kind::Backspace : Kind::Escape);
        }
      }
      if (Chance(85)) {
        Push(Kind::Right, lastX_, lastY_);
      }
      if (Chance(20)) {
        Command();
      }
    }
  } else if (kind < 70) {
    // Many small polygons, up to and past 100 of them.
    const int polygons = Between(90, 110);
    for (int p = 0; p < polygons; ++p) {
      const int n = Between(1, 4);
      for (int i = 0; i < n; ++i) {
        Click();
      }
      Push(Kind::Right, lastX_, lastY_);
    }
  } else if (kind < 80) {
    // Closed polygons that use exactly 497 to 500 records, then clicks that open another
    // polygon, extend it, and are refused.
    const int target = Between(497, 500);
    int records = 0;
    while (target - records >= 2) {
      const int room = target - records;
      // A polygon takes its n vertices and one more record. Up to 51 left, one polygon uses them
      // all; otherwise at least 2 are kept, enough for another, so the total lands exactly on the
      // target. For 498 with 50 vertices each time, nine polygons take 459, and the last has 38
      // vertices and takes 39.
      const int n = room <= 51 ? room - 1 : Between(1, std::min(50, room - 3));
      for (int i = 0; i < n; ++i) {
        Click();
      }
      records += n + 1;
      Push(Kind::Right, lastX_, lastY_);
    }
    for (int i = Between(1, 6); i > 0; --i) {
      Click();
      if (Chance(20)) {
        Push(Kind::Right, lastX_, lastY_);
      }
    }
  } else if (kind < 86) {
    // Degenerate polygons: repeated points, level runs, points on the edges and corners.
    const int polygons = Between(1, 6);
    for (int p = 0; p < polygons; ++p) {
      const int n = Between(1, 8);
      for (int i = 0; i < n; ++i) {
        int x = kEdgeColumns[Below(8)];
        int y = kEdgeRows[Below(8)];
        if (Chance(30)) {
          y = lastY_;
        } else if (Chance(30)) {
          x = lastX_;
        }
        // Set by hand because these points bypass Point; the level and upright choices above and
        // the right click below depend on them.
        lastX_ = x;
        lastY_ = y;
        Push(Kind::Left, x, y);
      }
      Push(Kind::Right, lastX_, lastY_);
    }
  } else if (kind < 92) {
    Interrupted();
  } else {
    Editing();
  }
  // Use what was drawn: select, fill one or all, erase.
  const int uses = Between(0, 6);
  for (int i = 0; i < uses; ++i) {
    const int pick = Between(0, 9);
    if (pick < 3) {
      Push(Kind::Fill);
    } else if (pick < 5) {
      Push(Kind::Check);
    } else if (pick < 7) {
      Push(Kind::Select);
      for (int k = Between(1, 4); k > 0; --k) {
        int x = 0;
        int y = 0;
        Point(x, y);
        Push(Kind::Left, x, y);
      }
    } else if (pick < 8) {
      Push(Kind::Polygon);
    } else {
      Command();
    }
  }
  // In the remaining 15% the next episode starts on top of whatever this one left.
  if (Chance(85)) {
    Push(Kind::New);
  }
}

// Actions left in pending_ wait for the next call, so asking for 5 twice gives the same session as
// asking for 10 once.
void Generator::Append(std::vector<Action> &actions, std::size_t n) {
  for (std::size_t taken = 0; taken < n; ++taken) {
    if (next_ == pending_.size()) {
      pending_.clear();
      next_ = 0;
      // Clearing comes first because Episode only adds to pending_. It never leaves it empty, so
      // the read below is in range.
      Episode();
    }
    actions.push_back(pending_[next_++]);
  }
}

} // namespace stress
