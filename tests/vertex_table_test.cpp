// The vertex table as the panel reads it from the store, and the typed edits: each the same
// drawing as the drag or the clicks that make it, refusals changing nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "TestPolygons.h"
#include "edit/DrawingEditor.h"
#include "edit/VertexTable.h"

namespace {

// (kind, index, tag, x, y, polygon) for each record.
std::vector<std::vector<int>> Rows(const VertexTableView &view) {
  // Flattens the records into plain integers so that two tables can be compared with one
  // EXPECT_EQ. The start and rotated flags are left out, so a test that cares about them has to
  // check them on the records themselves.
  std::vector<std::vector<int>> rows;
  for (const TableRecord &r : view.records) {
    rows.push_back({r.kind, r.index, r.tag, r.x, r.y, r.polygon});
  }
  return rows;
}

constexpr int S = TableRecord::Separator;
constexpr int P = TableRecord::Point;

// Each polygon takes one separator record and then one record for each vertex. The separators use
// up indices too, so the first vertex is record 1 and the second polygon's first vertex is record
// 5. Before a fill, a point's tag equals its own index.
TEST(VertexTable, RecordsInOrderGroupedByPolygonWithBounds) {
  Editing e;
  e.Polygon(kFlatBottomedTriangle);
  e.Polygon({{300, 300}, {320, 300}}, false); // still being entered
  const VertexTableView view = e.Table();
  EXPECT_EQ(Rows(view), (std::vector<std::vector<int>>{{S, 0, 0, 0, 0, 0},
                                                       {P, 1, 1, 100, 50, 0},
                                                       {P, 2, 2, 40, 150, 0},
                                                       {P, 3, 3, 160, 150, 0},
                                                       {S, 4, 0, 0, 0, 1},
                                                       {P, 5, 5, 300, 300, 1},
                                                       {P, 6, 6, 320, 300, 1}}));
  // Separators count as used records: 1 + 3 for the triangle and 1 + 2 for the open polygon make
  // 7.
  EXPECT_EQ(view.freeRecords, Fillora::MaxVertices - 7);
  ASSERT_EQ(view.polygons.size(), 2u);
  const TablePolygon &t = view.polygons[0];
  // The start is the record of the first vertex, not of the separator before it. The bounds are
  // the least and greatest coordinates of (100, 50), (40, 150) and (160, 150).
  EXPECT_EQ((std::vector<int>{t.start, t.count, t.xmin, t.ymin, t.xmax, t.ymax}),
            (std::vector<int>{1, 3, 40, 50, 160, 150}));
  EXPECT_TRUE(t.inTable);
  EXPECT_FALSE(t.entering);
  // The polygon being entered is not in the polygon table until its right click.
  EXPECT_FALSE(view.polygons[1].inTable);
  EXPECT_TRUE(view.polygons[1].entering);
  ASSERT_EQ(view.polygonTable.size(), 1u);
  EXPECT_EQ(view.polygonTable[0].start, 1);
  EXPECT_TRUE(view.records[1].start);
  EXPECT_FALSE(view.records[2].start);
}

TEST(VertexTable, MarksTheRecordsTheLastFillRotated) {
  Editing e;
  e.Polygon(kQuadrilateral); // the fill starts it at (120, 180), clicked third
  e.Polygon(kFlatBottomedTriangle);
  for (const TableRecord &r : e.Table().records) {
    EXPECT_FALSE(r.rotated) << r.index;
  }
  // With polygon 0 selected and applyToAll not set, the fill works on the quadrilateral alone,
  // which is why no record of the triangle appears in the list of rotated ones below.
  e.state.selected = 0;
  e.editor.Fill(nullptr);
  const VertexTableView view = e.Table();
  EXPECT_EQ(view.records[1].x, 120);
  // The tag travels with its vertex: the point clicked third now stands in record 1 and still
  // carries 3.
  EXPECT_EQ(view.records[1].tag, 3);
  std::vector<int> rotated;
  for (const TableRecord &r : view.records) {
    if (r.rotated) {
      rotated.push_back(r.index);
    }
  }
  EXPECT_EQ(rotated, (std::vector<int>{1, 2, 3, 4}));
}

// The typed edit and the drag of the same vertex to the same point: the same store and pixels,
// fills worked again.
TEST(VertexTable, TypedPointIsTheDrag) {
  Editing typed;
  Editing dragged;
  // Both drawings must go through the same steps up to the edit. The fill belongs before it
  // because it rotates the records, and the typed edit names its vertex by record number.
  for (Editing *e : {&typed, &dragged}) {
    e->Polygon(kQuadrilateral);
    e->Polygon(kPentagon);
    e->state.applyToAll = true;
    e->state.fillColor = kFill;
    e->editor.Fill(nullptr);
    e->editor.StartSelecting();
  }
  // (150, 60), record 2 of the quadrilateral before the fill, is record 4 after it.
  ASSERT_EQ(typed.store.Vertices[4].x, 150);
  // An empty message means that the edit was accepted.
  EXPECT_EQ(typed.editor.SetVertex(4, 170, 90).English(), "");
  const auto hit = dragged.editor.VertexAt(150, 60);
  ASSERT_TRUE(hit);
  // Grabbed exactly on the vertex, so that the drag ends with the vertex at (170, 90) and not a
  // few pixels beside it.
  dragged.editor.Grab(*hit, 150, 60);
  dragged.editor.DragTo(170, 90);
  dragged.editor.Drop();
  EXPECT_EQ(typed.Pixels(), dragged.Pixels());
  EXPECT_EQ(Rows(typed.Table()), Rows(dragged.Table()));
  EXPECT_EQ(typed.state, dragged.state);
  // The arrow keys move the vertex typed, as the one dragged.
  ASSERT_TRUE(typed.editor.NudgeOf(1, 0));
  // Asking for the nudge must not carry it out: this is the second call, and it still gives 170 +
  // 1 = 171, not 172.
  EXPECT_EQ(typed.editor.NudgeOf(1, 0)->to, (DrawingPoint{171, 90}));
}

TEST(VertexTable, InsertAndRemoveAreThePolygonClickedSo) {
  struct Case {
    const char *name;
    Points before;
    int record;
    bool insert;
    Points after;
  };
  // An inserted vertex is the midpoint of the edge that follows the given record: (10 + 100) / 2 =
  // 55 in the first case. After the last vertex that edge is the closing one, so (160, 150) and
  // (100, 50) give (130, 100).
  const std::vector<Case> cases = {
      {"insert after the first",
       kRectangleClockwise,
       1,
       true,
       {{10, 10}, {55, 10}, {100, 10}, {100, 80}, {10, 80}}},
      {"insert after the last: halfway to the first",
       kFlatBottomedTriangle,
       3,
       true,
       {{100, 50}, {40, 150}, {160, 150}, {130, 100}}},
      {"remove the first", kRectangleClockwise, 1, false, {{100, 10}, {100, 80}, {10, 80}}},
      {"remove the last", kPentagon, 5, false, {{10, 60}, {10, 10}, {40, 10}, {60, 40}}},
  };
  for (const Case &c : cases) {
    Editing edited;
    edited.Polygon(c.before);
    const std::string refusal = (c.insert ? edited.editor.InsertVertexAfter(c.record)
                                          : edited.editor.RemoveVertex(c.record))
                                    .English();
    EXPECT_EQ(refusal, "") << c.name;
    Editing clicked;
    clicked.Polygon(c.after);
    EXPECT_EQ(edited.Pixels(), clicked.Pixels()) << c.name;
    // Comparing the rows covers indices and tags as well as points, so an edit has to leave the
    // numbering as clicking would have made it, with no gap after a removal.
    EXPECT_EQ(Rows(edited.Table()), Rows(clicked.Table())) << c.name;
  }
}

// A filled polygon keeps its fill and the fill's order after an insert.
TEST(VertexTable, InsertIntoAFilledPolygonFillsItAgain) {
  Editing e;
  e.Polygon(kRectangleClockwise);
  e.state.fillColor = kFill;
  e.editor.Fill(nullptr);
  // The midpoint lies on the edge it splits, so the outline keeps its shape and (50, 40) stays
  // inside it.
  EXPECT_EQ(e.editor.InsertVertexAfter(2).English(), "");
  EXPECT_EQ(e.store.Canvas->Pixel(50, 40), kFill);
  EXPECT_EQ(e.Table().polygons[0].count, 5);
}

TEST(VertexTable, RefusalsChangeNothing) {
  struct Case {
    const char *name;
    // A plain function pointer is enough because the lambdas capture nothing; each is handed the
    // editor of its own case.
    TText (*edit)(DrawingEditor &);
    std::string message;
  };
  const std::vector<Case> cases = {
      {"x left of the area", [](DrawingEditor &d) { return d.SetVertex(1, -1, 10); },
       "(-1, 10) is off the drawing area: x goes from 0 to 609, y from 0 to 499."},
      {"x right of the area", [](DrawingEditor &d) { return d.SetVertex(1, AreaWidth, 10); },
       OffTheArea(AreaWidth, 10).English()},
      {"y below the area", [](DrawingEditor &d) { return d.SetVertex(2, 10, AreaHeight); },
       OffTheArea(10, AreaHeight).English()},
      {"below three vertices", [](DrawingEditor &d) { return d.RemoveVertex(2); },
       KeepThreeVertices.English()},
  };
  for (const Case &c : cases) {
    // A new drawing for each case, so that one case cannot affect the next. The pixels and rows
    // are taken before the edit for comparison.
    Editing e;
    e.Polygon(kFlatBottomedTriangle);
    const auto pixels = e.Pixels();
    const auto rows = Rows(e.Table());
    EXPECT_EQ(c.edit(e.editor).English(), c.message) << c.name;
    EXPECT_EQ(e.Pixels(), pixels) << c.name;
    EXPECT_EQ(Rows(e.Table()), rows) << c.name;
  }
  // Corners of the area are on it.
  Editing e;
  e.Polygon(kFlatBottomedTriangle);
  // The limits are inclusive: (609, 499) and (0, 0) are accepted, while 610 or -1 across is
  // refused above.
  EXPECT_EQ(e.editor.SetVertex(1, AreaWidth - 1, AreaHeight - 1).English(), "");
  EXPECT_EQ(e.editor.SetVertex(2, 0, 0).English(), "");
}

TEST(VertexTable, InsertRefusedAtAPolygonsMostVertices) {
  Editing e;
  Points points;
  for (int k = 0; k < Fillora::MaxPolygonVertices; ++k) {
    // Spreads the vertices over a grid ten to a row and 4 pixels apart, so that no two coincide: k
    // = 13 gives (22, 18).
    points.push_back({10 + 4 * (k % 10), 10 + 4 * (k / 10)});
  }
  e.Polygon(points);
  const auto pixels = e.Pixels();
  EXPECT_EQ(e.editor.InsertVertexAfter(1).English(),
            "This polygon has 50 vertices, the most it can have.");
  EXPECT_EQ(e.Pixels(), pixels);
}

// ---- copy and paste ----

std::vector<PolygonRecord> Records(const std::vector<Points> &polygons) {
  std::vector<PolygonRecord> records;
  for (const Points &p : polygons) {
    PolygonRecord r;
    for (const auto &[x, y] : p) {
      r.points.push_back({x, y});
    }
    records.push_back(r);
  }
  return records;
}

TEST(Paste, SamePlaceUnlessTheSamePolygonIsThere) {
  Editing e;
  e.Polygon(kFlatBottomedTriangle);
  // Starts at a value that no paste here reports, so the 0 expected below shows that the call
  // wrote it.
  int offset = -1;
  // Another polygon: where it stands.
  EXPECT_EQ(e.editor.PastePolygons(Records({kRectangleClockwise}), &offset).English(), "");
  EXPECT_EQ(offset, 0);
  // The triangle again: 10 right and down, then 20.
  EXPECT_EQ(e.editor.PastePolygons(Records({kFlatBottomedTriangle}), &offset).English(), "");
  EXPECT_EQ(offset, 10);
  EXPECT_EQ(e.editor.PastePolygons(Records({kFlatBottomedTriangle}), &offset).English(), "");
  EXPECT_EQ(offset, 20);
  const VertexTableView view = e.Table();
  ASSERT_EQ(view.polygons.size(), 4u);
  // Pasted polygons go to the end of the table, so the last triangle is polygon 3. Its first
  // vertex is (100, 50) moved by 20 both ways.
  EXPECT_EQ(view.records[view.polygons[3].start].x, 120);
  EXPECT_EQ(view.records[view.polygons[3].start].y, 70);
  // The same pixels as the polygons clicked there.
  Editing clicked;
  clicked.Polygon(kFlatBottomedTriangle);
  clicked.Polygon(kRectangleClockwise);
  clicked.Polygon({{110, 60}, {50, 160}, {170, 160}});
  clicked.Polygon({{120, 70}, {60, 170}, {180, 170}});
  EXPECT_EQ(e.Pixels(), clicked.Pixels());
  EXPECT_EQ(Rows(e.Table()), Rows(clicked.Table()));
}

TEST(Paste, ClosesThePolygonBeingEnteredAndRefusesWhatDoesNotFit) {
  Editing e;
  e.Polygon({{300, 300}, {350, 300}, {320, 340}}, false);
  // The open polygon already has three vertices; the paste closes it first, so the polygon table
  // ends up with two entries.
  EXPECT_EQ(e.editor.PastePolygons(Records({kFlatBottomedTriangle})).English(), "");
  EXPECT_TRUE(e.state.startNewPolygon);
  EXPECT_EQ(e.Table().polygonTable.size(), 2u);

  Editing full;
  // Leaves room for exactly one more polygon. Pasting two is refused as a whole, 99 + 2 being more
  // than 100: the unchanged pixels show that the first was not drawn either.
  for (int k = 0; k < Fillora::MaxPolygons - 1; ++k) {
    full.Polygon({{k, 0}, {k, 10}, {k + 5, 10}});
  }
  const auto pixels = full.Pixels();
  EXPECT_EQ(full.editor.PastePolygons(Records({kFlatBottomedTriangle, kPentagon})).English(),
            "No room to paste: 2 polygons and the 99 drawn are more than 100.");
  EXPECT_EQ(full.Pixels(), pixels);
}

TEST(Paste, CopyTakesTheSelectionOrAll) {
  Editing e;
  e.Polygon(kFlatBottomedTriangle);
  e.Polygon(kRectangleClockwise);
  // The selection counts from 0, so this is the rectangle, recognised below by its first vertex
  // (10, 10).
  e.state.selected = 1;
  ASSERT_EQ(e.editor.CopiedPolygons().size(), 1u);
  EXPECT_EQ(e.editor.CopiedPolygons()[0].points[0], (DrawingPoint{10, 10}));
  // The selection is still 1 here; applyToAll takes precedence over it.
  e.state.applyToAll = true;
  EXPECT_EQ(e.editor.CopiedPolygons().size(), 2u);
  Editing empty;
  EXPECT_TRUE(empty.editor.CopiedPolygons().empty());
}

} // namespace
