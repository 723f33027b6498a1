// The editor without a window: vertex clicks at the tables' capacities, what a step taken back
// or done again leaves of the editor state, the vertex hit test, Fill on all, and Delete.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "PixelRuns.h"
#include "TestPolygons.h"
#include "edit/DrawingEditor.h"
#include "edit/FillNotice.h"
#include "fill/FillTrace.h"

namespace {

// `n` distinct points on a small grid from (x, y).
Points Grid(int x, int y, int n) {
  Points points;
  for (int k = 0; k < n; ++k) {
    points.push_back({x + 4 * (k % 10), y + 4 * (k / 10)});
  }
  return points;
}

// ---- vertex clicks at the tables' capacities ----

struct CapacityCase {
  const char *name;
  void (*fill)(Editing &); // the tables just before the click
  const char *refusal;     // null: the click is stored
};

void PrintTo(const CapacityCase &c, std::ostream *out) { *out << c.name; }

// Nine closed polygons of 49 vertices: 450 records.
void NinePolygons(Editing &e) {
  for (int p = 0; p < 9; ++p) {
    e.Polygon(Grid(20 + 60 * p, 20, 49));
  }
}

// The nine polygons, then a tenth of `N` vertices clicked, closed with `closed`: 451 + N records.
template <int N, bool closed = false> void TenthPolygon(Editing &e) {
  NinePolygons(e);
  if (closed) {
    e.Polygon(Grid(20, 300, N));
  } else {
    e.Click(Grid(20, 300, N));
  }
}

// `N` closed polygons of one vertex each, along row 10: two records each.
template <int N> void OneVertexPolygons(Editing &e) {
  for (int p = 0; p < N; ++p) {
    e.Polygon({{5 * p, 10}});
  }
}

class Capacity : public testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, AClickBeyondTheTablesChangesNothingAndSaysWhy) {
  const CapacityCase &c = GetParam();
  Editing e;
  c.fill(e);
  const std::vector<std::vector<int>> records = e.Records();
  const int count = e.store.VertexCount;
  const bool startNew = e.state.startNewPolygon;
  const std::vector<std::uint32_t> pixels = e.Pixels();
  const std::string refusal = e.editor.AddVertex(500, 450).English();
  if (!c.refusal) {
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(e.store.VertexCount, count + (startNew ? 2 : 1));
    EXPECT_EQ(e.store.Vertices[e.store.VertexCount - 1].x, 500);
    EXPECT_EQ(e.canvas.Pixel(500, 450), clBlack);
    return;
  }
  EXPECT_EQ(refusal, c.refusal);
  EXPECT_EQ(e.store.VertexCount, count);
  EXPECT_TRUE(e.Records() == records);
  EXPECT_EQ(e.state.startNewPolygon, startNew);
  EXPECT_TRUE(e.Pixels() == pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Capacity,
    testing::Values(
        CapacityCase{"fiftieth_vertex", [](Editing &e) { e.Click(Grid(20, 20, 49)); }, nullptr},
        CapacityCase{"fifty_first_vertex", [](Editing &e) { e.Click(Grid(20, 20, 50)); },
                     "This polygon has 50 vertices, the most it can have. Right click to close "
                     "it."},
        CapacityCase{"last_record", TenthPolygon<48>, nullptr},           // 499 records
        CapacityCase{"vertex_with_every_record_in_use", TenthPolygon<49>, // 500 records
                     "No room for another point: all 500 records are in use. Right click to close "
                     "the polygon, or press New to start again."},
        CapacityCase{"polygon_with_one_record_left", TenthPolygon<48, true>, // 499 records
                     "No room for a new polygon: it needs 2 of the 500 records. Press New to "
                     "start again."},
        CapacityCase{"hundredth_polygon", OneVertexPolygons<99>, nullptr},
        CapacityCase{"hundred_and_first_polygon", OneVertexPolygons<100>,
                     "No room for a new polygon: 100 polygons is the most. Press New to start "
                     "again."}),
    [](const testing::TestParamInfo<CapacityCase> &row) { return std::string(row.param.name); });

// ---- the state a step taken back or done again leaves ----

struct RestoreCase {
  const char *name;
  EditorState now;  // as the user left it
  EditorState from; // what the step left, or found when it is done again
  EditorState to;
  EditorState expected;
};

void PrintTo(const RestoreCase &c, std::ostream *out) { *out << c.name; }

// The state `base` with `change` made to it.
template <class Change> EditorState With(Change change, EditorState base = EditorState()) {
  change(base);
  return base;
}

class Restore : public testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, TakesTheStepsChangesAndKeepsTheUsersLaterChoices) {
  const RestoreCase &c = GetParam();
  Editing e;
  e.state = c.now;
  e.editor.Restore(c.from, c.to);
  EXPECT_TRUE(e.state == c.expected);
}

const TColor kBlue = 0xC08040;
const auto kSelecting = [](EditorState &s) { s.selectMode = true; };
const auto kAll = [](EditorState &s) { s.applyToAll = true; };
const auto kBlueFill = [](EditorState &s) { s.fillColor = kBlue; };

INSTANTIATE_TEST_SUITE_P(
    Editor, Restore,
    testing::Values(
        // Select undone: Polygon mode again, though the user's mode was Select.
        RestoreCase{"mode_the_step_changed", With(kSelecting), With(kSelecting), EditorState(),
                    EditorState()},
        // A step in Select mode undone after the user pressed Polygon.
        RestoreCase{"mode_the_step_left_alone", EditorState(), With(kSelecting), With(kSelecting),
                    EditorState()},
        RestoreCase{"apply_for_all_the_step_changed", EditorState(), EditorState(), With(kAll),
                    With(kAll)},
        RestoreCase{"apply_for_all_the_step_left_alone", With(kAll), EditorState(), EditorState(),
                    With(kAll)},
        // Backspace takes back a click made before the colour was chosen.
        RestoreCase{"colour_chosen_after_the_step", With(kBlueFill), EditorState(), EditorState(),
                    With(kBlueFill)},
        RestoreCase{"colour_the_step_chose", With(kBlueFill), With(kBlueFill), EditorState(),
                    EditorState()},
        RestoreCase{"the_rest_as_the_step_found_it", With([](EditorState &s) {
                      s.selected = 2;
                      s.startNewPolygon = false;
                      s.lastFillPolygons = {0, 2};
                      s.lastFillColor = kBlue;
                    }),
                    With([](EditorState &s) {
                      s.selected = 2;
                      s.startNewPolygon = false;
                      s.lastFillPolygons = {0, 2};
                      s.lastFillColor = kBlue;
                    }),
                    With([](EditorState &s) { s.selected = 1; }),
                    With([](EditorState &s) { s.selected = 1; })}),
    [](const testing::TestParamInfo<RestoreCase> &row) { return std::string(row.param.name); });

// ---- the vertex hit test ----

struct HitCase {
  const char *name;
  DrawingPoint press;
  int polygon; // -1: no vertex is hit
  int vertex;  // in click order
  DrawingPoint at;
};

void PrintTo(const HitCase &c, std::ostream *out) { *out << c.name; }

class Hit : public testing::TestWithParam<HitCase> {};

TEST_P(Hit, FindsTheNearestVertexDrawnLastWithinTheRadius) {
  const HitCase &c = GetParam();
  Editing e;
  for (const Points &triangle : kTrianglesInARow) {
    e.Polygon(triangle);
  }
  // Filled, it starts at its lowest vertex, (120, 460).
  e.Polygon({{50, 300}, {150, 340}, {120, 460}, {30, 400}});
  e.state.selected = 3;
  e.editor.Fill(nullptr);
  ASSERT_EQ(e.store.Vertices[14].x, 120);

  const std::optional<VertexHit> hit = e.editor.VertexAt(c.press.x, c.press.y);
  if (c.polygon < 0) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->polygon, c.polygon);
  EXPECT_EQ(hit->vertex, c.vertex);
  EXPECT_EQ(hit->at, c.at);
  const int starts[] = {1, 5, 9, 14};
  const int counts[] = {3, 3, 4, 4};
  EXPECT_EQ(hit->start, starts[c.polygon]);
  EXPECT_EQ(hit->count, counts[c.polygon]);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, Hit,
    testing::Values(HitCase{"on_a_vertex", {250, 200}, 1, 2, {250, 200}},
                    HitCase{"at_the_radius", {254, 200}, 1, 2, {250, 200}},
                    HitCase{"beyond_the_radius", {253, 203}, -1, 0, {}},
                    HitCase{"between_two_polygons", {202, 100}, 1, 0, {204, 100}},
                    HitCase{"nearer_the_earlier_polygon", {201, 100}, 0, 1, {200, 100}},
                    HitCase{"a_point_clicked_twice", {401, 101}, 2, 3, {400, 100}},
                    HitCase{"a_filled_polygon_in_click_order", {150, 343}, 3, 1, {150, 340}}),
    [](const testing::TestParamInfo<HitCase> &row) { return std::string(row.param.name); });

// ---- Fill on all ----

// Each polygon's fill is kept in drawing order, in the colour; the scan view's last fill is all
// of them; and the notice counts those that painted nothing, with their reasons.
TEST(Editor, FillOnAllKeepsEachFillAndSaysWhatPaintedNothing) {
  Editing e;
  e.Polygon(kSquare);
  e.Polygon(kTwoVertices);
  e.Polygon(kSliver);
  e.state.applyToAll = true;
  e.state.fillColor = kBlue;
  EXPECT_EQ(e.editor.Fill(nullptr).English(),
            "2 of 3 polygons not filled: fewer than 3 vertices, too narrow.");
  EXPECT_EQ(e.editor.Fills(), (std::vector<FillRecord>{{0, kBlue}, {1, kBlue}, {2, kBlue}}));
  EXPECT_EQ(e.state.lastFillPolygons, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(e.state.lastFillColor, kBlue);
  EXPECT_EQ(RunsOf([&](int x, int y) { return e.canvas.Pixel(x, y); }, 350, kBlue),
            (std::vector<std::pair<int, int>>{{301, 399}}));
  // Erase takes every fill away.
  e.editor.Erase();
  EXPECT_TRUE(e.editor.Fills().empty());
  EXPECT_EQ(e.canvas.Pixel(350, 350), ColorToRGB(clInfoBk));
}

// The Fill command by the rule's plain steps: the start markers, then for each polygon its
// bounds, FillPolygon (which draws every start marker again), the test of whether it showed
// inside and its outline; the selection marked last.
std::string PlainFill(Fillora &store, const EditorState &state, FillTrace *trace) {
  store.IndexPolygons();
  store.Trace = trace;
  std::vector<Unfilled> unfilled;
  int vertices = 0;
  auto fill = [&](int i) {
    store.ComputeBounds(i);
    const PolygonEntry &e = store.PolygonTable[i];
    Unfilled why = WhyUnfillable(store, e);
    store.FillPolygon(i, state.fillColor);
    if (why == Unfilled::No && !ShowsInside(store.Canvas->Bitmap(), e, state.fillColor)) {
      why = Unfilled::TooNarrow;
    }
    store.DrawOutline(e.start, e.count, clBlack);
    unfilled.push_back(why);
    vertices = e.count;
  };
  if (state.applyToAll) {
    for (int i = 0; i < store.PolygonCount; ++i) {
      fill(i);
    }
  } else if (state.selected < store.PolygonCount) {
    fill(state.selected);
  }
  store.Trace = nullptr;
  if (state.selectMode && state.selected < store.PolygonCount) {
    const PolygonEntry &e = store.PolygonTable[state.selected];
    store.DrawOutline(e.start, e.count, clRed);
  }
  return FillNotice(unfilled, vertices).English();
}

// What a canvas shows and holds after a command: its pixels, the pen's place and colour, the
// brush, the last call's change and the changes kept.
std::vector<std::int64_t> CanvasState(TCanvas &canvas) {
  const TBitmap &b = canvas.Bitmap();
  std::vector<std::int64_t> state(b.Bits(), b.Bits() + b.Width() * b.Height());
  const TRect last = canvas.LastChange();
  const TRect kept = canvas.Changes();
  state.insert(state.end(), {canvas.PenPosX(), canvas.PenPosY(), canvas.Pen->Color,
                             canvas.Brush->Color, last.left, last.top, last.right, last.bottom,
                             kept.left, kept.top, kept.right, kept.bottom});
  return state;
}

// A crowded drawing: up to 100 small polygons over the area or heaped in a corner of it, their
// start markers on one another's insides and rims, some that fill nothing (two vertices, on one
// line, too flat, too narrow).
std::vector<Points> CrowdedDrawing(std::mt19937 &random) {
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  std::vector<Points> polygons;
  const int wanted = any(1, Fillora::MaxPolygons);
  const int spread = any(0, 1) == 0 ? 600 : 60;
  int records = 0;
  while (static_cast<int>(polygons.size()) < wanted) {
    const int x = any(0, spread);
    const int y = any(0, spread * 4 / 5);
    const int size = any(1, spread == 600 ? 90 : 30);
    Points p;
    switch (any(0, 5)) {
    case 0: // two vertices
      p = {{x, y}, {x + size, y + 3}};
      break;
    case 1: // on one line
      p = {{x, y}, {x + size, y + size}, {x + size / 2, y + size / 2}};
      break;
    case 2: // too flat or too narrow
      p = {{x, y}, {x + size, y + any(0, 2)}, {x + any(0, 1), y + size}};
      break;
    default:
      for (int k = any(3, 6); k > 0; --k) {
        p.push_back({std::min(609, x + any(0, size)), std::min(499, y + any(0, size))});
      }
    }
    for (Point &point : p) {
      point = {std::min(point.first, 609), std::min(point.second, 499)};
    }
    records += static_cast<int>(p.size()) + 1;
    if (records > Fillora::MaxVertices) {
      break;
    }
    polygons.push_back(p);
  }
  return polygons;
}

// Fill leaves the canvas, the trace and the notice as the plain steps do, for crowded drawings,
// Fill on all or on the selected polygon, any pen and fill colour (the markers' rim and inside
// colours among them), before and after a first fill turned the polygons, selection shown or
// not.
TEST(Editor, FillLeavesWhatThePlainStepsLeave) {
  std::mt19937 random(31);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const TColor colours[] = {clBlack, clRed, clGray, clWhite, kBlue, clInfoBk};
  for (int trial = 0; trial < 120; ++trial) {
    const std::vector<Points> drawing = CrowdedDrawing(random);
    Editing ours;
    Editing plain;
    for (Editing *e : {&ours, &plain}) {
      e->canvas.KeepChanges(nullptr);
      for (const Points &polygon : drawing) {
        e->Polygon(polygon);
      }
    }
    for (int fill = 0; fill < 3; ++fill) {
      const TColor pen = colours[any(0, 5)];
      EditorState state = ours.state;
      state.applyToAll = any(0, 3) != 0;
      state.selectMode = any(0, 2) == 0;
      state.selected = any(0, static_cast<int>(drawing.size()));
      state.fillColor = colours[any(0, 5)];
      const std::string where = "trial " + std::to_string(trial) + ", fill " +
                                std::to_string(fill) + ", " + std::to_string(drawing.size()) +
                                " polygons";
      FillTrace ourTrace;
      FillTrace plainTrace;
      ours.state = state;
      ours.canvas.Pen->Color = pen;
      const std::string notice = ours.editor.Fill(&ourTrace).English();
      plain.canvas.Pen->Color = pen;
      ASSERT_EQ(notice, PlainFill(plain.store, state, &plainTrace)) << where;
      ASSERT_EQ(TraceTable(ourTrace, ','), TraceTable(plainTrace, ',')) << where;
      ASSERT_EQ(ours.Records(), plain.Records()) << where;
      ASSERT_TRUE(CanvasState(ours.canvas) == CanvasState(plain.canvas)) << where;
    }
  }
}

// ---- Delete ----

// The polygons after the deleted one move down, and with them their fills, the last Fill's
// polygons and the vertex the arrow keys move; its own fills go.
TEST(Editor, DeleteRenumbersWhatComesAfter) {
  Editing e;
  for (const Points &triangle : kThreeTriangles) {
    e.Polygon(triangle);
  }
  e.state.applyToAll = true;
  e.editor.Fill(nullptr);
  e.state.applyToAll = false;
  e.state.selected = 1;
  e.state.fillColor = kBlue;
  e.editor.Fill(nullptr);
  e.editor.StartSelecting();
  const std::optional<VertexHit> hit = e.editor.VertexAt(580, 260);
  ASSERT_TRUE(hit);
  e.editor.Grab(*hit, 580, 260);
  e.editor.Drop();
  e.editor.SelectAt(300, 100);
  ASSERT_EQ(e.state.selected, 1);

  EXPECT_EQ(e.editor.DeleteSelected().English(), "Polygon 2 deleted; Ctrl+Z brings it back");
  EXPECT_EQ(e.editor.Fills(), (std::vector<FillRecord>{{0, clGray}, {1, clGray}}));
  EXPECT_EQ(e.state.lastFillPolygons, std::vector<int>{});
  EXPECT_EQ(e.state.selected, 1); // the polygon that took its place
  EXPECT_EQ(e.store.PolygonCount, 2);
  EXPECT_EQ(e.store.Vertices[e.store.PolygonTable[1].start].x, 500); // filled: from its lowest
  const std::optional<VertexMove> move = e.editor.NudgeOf(1, 0);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->polygon, 1);
  EXPECT_EQ(move->from, (DrawingPoint{580, 260}));
  EXPECT_EQ(move->to, (DrawingPoint{581, 260}));

  // The last Fill's polygon and the grabbed vertex move down when a polygon before them goes.
  e.editor.Fill(nullptr);
  ASSERT_EQ(e.state.lastFillPolygons, std::vector<int>{1});
  e.editor.SelectAt(100, 100);
  ASSERT_EQ(e.state.selected, 0);
  EXPECT_EQ(e.editor.DeleteSelected().English(), "Polygon 1 deleted; Ctrl+Z brings it back");
  EXPECT_EQ(e.state.lastFillPolygons, std::vector<int>{0});
  EXPECT_EQ(e.state.selected, 0);
  ASSERT_TRUE(e.editor.NudgeOf(0, 1));
  EXPECT_EQ(e.editor.NudgeOf(0, 1)->polygon, 0);
  // The grabbed vertex's own polygon deleted: the arrow keys have nothing to move.
  e.editor.DeleteSelected();
  EXPECT_FALSE(e.editor.NudgeOf(0, 1));
}

// Deleting the polygon being entered ends its entry: the next click opens a polygon.
TEST(Editor, DeletingThePolygonBeingEnteredEndsItsEntry) {
  Editing e;
  e.Polygon(kThreeTriangles[0]);
  e.Click({{300, 100}, {400, 120}, {350, 250}});
  e.editor.StartSelecting();
  e.editor.SelectAt(350, 150);
  ASSERT_EQ(e.state.selected, 1);
  EXPECT_EQ(e.editor.DeleteSelected().English(), "Polygon 2 deleted; Ctrl+Z brings it back");
  EXPECT_TRUE(e.state.startNewPolygon);
  EXPECT_FALSE(e.editor.Record().entering);
  e.editor.StopSelecting();
  e.Click({{500, 400}});
  EXPECT_EQ(e.store.VertexCount, 6);
  EXPECT_EQ(e.store.Vertices[4].tag, 0);

  Editing empty;
  const std::vector<std::uint32_t> pixels = empty.Pixels();
  EXPECT_EQ(empty.editor.DeleteSelected().English(), "Nothing to delete: there is no polygon yet.");
  EXPECT_TRUE(empty.Pixels() == pixels);
}

} // namespace
