// The polygon store: its tables, reset and appending, the index, bounds and outlines; and what a
// drawing's record tells of its last Fill.
#include <gtest/gtest.h>

#include <ostream>

#include <initializer_list>
#include <utility>
#include <vector>

#include "TestPolygons.h"
#include "edit/DrawingRecord.h"
#include "store/Fillora.h"

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's records or pixels. The
// canvas is declared before the store because the store is constructed with its address; members
// are destroyed in reverse order, so the canvas also outlives the store.
class Store : public testing::Test {
protected:
  TCanvas canvas{610, 500};
  Fillora store{&canvas};

  void Add(const Points &points) { EnterPolygon(store, points); }

  // The index counts separators as well as vertices, so it is a position in the vertex table, not
  // a vertex number. EXPECT rather than ASSERT lets one run report tag, x and y together.
  void ExpectRecord(int index, int tag, int x, int y) {
    EXPECT_EQ(store.Vertices[index].tag, tag) << "record " << index;
    EXPECT_EQ(store.Vertices[index].x, x) << "record " << index;
    EXPECT_EQ(store.Vertices[index].y, y) << "record " << index;
  }

  int CountPixels(TColor color) {
    int n = 0;
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 610; ++x) {
        n += canvas.Pixel(x, y) == color;
      }
    }
    return n;
  }
};

TEST_F(Store, NewStoreIsEmpty) {
  EXPECT_EQ(store.VertexCount, 0);
  EXPECT_EQ(store.PolygonCount, 0);
  for (const Vertex &v : store.Vertices) {
    ASSERT_EQ(v.tag, -1);
  }
  // With no records in use, indexing must leave the count at 0 and the canvas untouched, start
  // markers included.
  store.IndexPolygons();
  EXPECT_EQ(store.PolygonCount, 0);
  EXPECT_EQ(CountPixels(clWhite), 610 * 500) << "indexing nothing draws nothing";
}

// Each triangle takes four records: a separator tagged 0, then three vertices tagged with their
// own record index. Two triangles make 2 x 4 = 8, so record 8 is the first still free, with tag
// -1. A polygon's start names its first vertex, not its separator, hence 1 and 5.
TEST_F(Store, TwoTrianglesFillRecordsZeroToSeven) {
  Add({{1, 2}, {3, 4}, {5, 6}});
  Add({{7, 8}, {9, 10}, {11, 12}});
  EXPECT_EQ(store.VertexCount, 8);
  const int tags[] = {0, 1, 2, 3, 0, 5, 6, 7};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(store.Vertices[i].tag, tags[i]) << "record " << i;
  }
  ExpectRecord(0, 0, 0, 0);
  ExpectRecord(4, 0, 0, 0);
  ExpectRecord(6, 6, 9, 10);
  ExpectRecord(8, -1, 0, 0);
  store.IndexPolygons();
  ASSERT_EQ(store.PolygonCount, 2);
  EXPECT_EQ(store.PolygonTable[0].start, 1);
  EXPECT_EQ(store.PolygonTable[0].count, 3);
  EXPECT_EQ(store.PolygonTable[1].start, 5);
  EXPECT_EQ(store.PolygonTable[1].count, 3);
}

TEST_F(Store, ResetFreesTheRecordsInUse) {
  Add({{1, 2}, {3, 4}, {5, 6}});
  store.IndexPolygons();
  store.Reset();
  EXPECT_EQ(store.VertexCount, 0);
  EXPECT_EQ(store.PolygonCount, 0);
  // The triangle used records 0 to 3, its separator among them. Tags and coordinates must both be
  // cleared, and the next polygon must begin at record 0 again.
  for (int i = 0; i < 4; ++i) {
    ExpectRecord(i, -1, 0, 0);
  }
  Add({{20, 30}});
  ExpectRecord(0, 0, 0, 0);
  ExpectRecord(1, 1, 20, 30);
}

// Each case lays out the vertex table by tags and names the polygons the index must find.
struct IndexCase {
  const char *name;
  std::vector<int> tags;
  std::vector<std::pair<int, int>> polygons; // start, count
};

void PrintTo(const IndexCase &c, std::ostream *out) { *out << c.name; }

class IndexTest : public testing::TestWithParam<IndexCase> {};

// Tags are written straight into the table, so the index also meets layouts with stray separators,
// free records and vertices that have no separator before them.
TEST_P(IndexTest, FindsThePolygons) {
  TCanvas canvas(610, 500);
  Fillora store(&canvas);
  const IndexCase &c = GetParam();
  for (std::size_t i = 0; i < c.tags.size(); ++i) {
    // Coordinates are the same throughout, since the expected polygons depend on the tags alone.
    store.Vertices[i] = {c.tags[i], 10, 10};
  }
  // Writing records directly does not move the count, so it has to be set by hand before indexing.
  store.VertexCount = static_cast<int>(c.tags.size());
  store.IndexPolygons();
  ASSERT_EQ(store.PolygonCount, static_cast<int>(c.polygons.size()));
  for (std::size_t i = 0; i < c.polygons.size(); ++i) {
    EXPECT_EQ(store.PolygonTable[i].start, c.polygons[i].first) << "polygon " << i;
    EXPECT_EQ(store.PolygonTable[i].count, c.polygons[i].second) << "polygon " << i;
  }
}

// A run opens at the record after a separator and ends at the next separator, a free record or the
// end of the records in use. In {0, 0, 2, 3} the first separator has no vertices and yields no
// polygon, and the second gives start 2, count 2. In {7, 8, 0, 9} records 0 and 1 follow no
// separator and are passed over.
INSTANTIATE_TEST_SUITE_P(
    Store, IndexTest,
    testing::Values(IndexCase{"empty", {}, {}},
                    IndexCase{"one_polygon_being_entered", {0, 1, 2}, {{1, 2}}},
                    IndexCase{"two_polygons", {0, 1, 2, 3, 0, 5, 6}, {{1, 3}, {5, 2}}},
                    IndexCase{"separator_then_separator", {0, 0, 2, 3}, {{2, 2}}},
                    IndexCase{"separator_then_free_record", {0, -1, 0, 4}, {{3, 1}}},
                    IndexCase{"separator_at_the_end", {0, 1, 0}, {{1, 1}}},
                    IndexCase{"vertices_without_separator", {7, 8, 0, 9}, {{3, 1}}},
                    IndexCase{"free_record_ends_a_run", {0, 1, 2, -1, 4}, {{1, 2}}}),
    [](const testing::TestParamInfo<IndexCase> &row) { return std::string(row.param.name); });

TEST_F(Store, IndexStopsAtOneHundredPolygons) {
  // 166 one-vertex polygons fill 332 records; the polygon table has room for 100.
  for (int i = 0; i < 166; ++i) {
    Add({{i, i}});
  }
  store.IndexPolygons();
  EXPECT_EQ(store.PolygonCount, 100);
  // Polygon k, from 0, has its separator at record 2k and its vertex at 2k + 1, so the last entry,
  // 99, starts at 199. The stored count still reports 166 and is not held to the table's limit.
  EXPECT_EQ(store.PolygonTable[99].start, 199);
  EXPECT_EQ(store.StoredPolygons(), 166);
}

TEST_F(Store, IndexDrawsStartMarkersAndKeepsBounds) {
  Add({{100, 100}, {200, 100}, {150, 200}});
  // Set before indexing, and different from the polygon's real left edge of 100, so a recomputed
  // or cleared bound would show.
  store.PolygonTable[0].xmin = 42;
  canvas.Pen->Color = clBlack;
  store.IndexPolygons();
  EXPECT_EQ(store.PolygonTable[0].xmin, 42) << "indexing leaves the bounds as they were";
  EXPECT_EQ(canvas.Pixel(100, 100), clRed);
  EXPECT_EQ(canvas.Pixel(95, 100), clBlack) << "the rim is in the current pen";
  EXPECT_EQ(canvas.Pixel(105, 100), clWhite) << "right column lies outside";
  EXPECT_EQ(canvas.Pixel(200, 100), clWhite) << "only the first vertex is marked";
  EXPECT_EQ(canvas.Brush->Color, clRed);
}

TEST_F(Store, Bounds) {
  Add({{10, 40}, {80, 20}, {50, 90}});
  Add({{1, 1}, {600, 490}});
  store.IndexPolygons();
  // The argument is a position in the polygon table, so the index must have been built first.
  store.ComputeBounds(0);
  const PolygonEntry &e = store.PolygonTable[0];
  EXPECT_EQ(e.xmin, 10);
  EXPECT_EQ(e.ymin, 20);
  EXPECT_EQ(e.xmax, 80);
  EXPECT_EQ(e.ymax, 90);
  EXPECT_EQ(store.PolygonTable[1].xmax, 0) << "only the named polygon is bounded";
}

TEST_F(Store, OutlineOfOneVertexIsItsDisc) {
  Add({{50, 50}});
  // The arguments are the first vertex's record and the number of vertices, not a polygon number,
  // so no indexing is needed.
  store.DrawOutline(1, 1, clBlack);
  EXPECT_EQ(CountPixels(clBlack), 12) << "the 4 x 4 disc without its corners";
}

TEST_F(Store, OutlineInRedLeavesThePenBlackAndTheBrushRed) {
  Add({{10, 10}, {100, 10}, {100, 80}});
  store.DrawOutline(1, 3, clRed);
  EXPECT_EQ(canvas.Pen->Color, clBlack);
  EXPECT_EQ(canvas.Brush->Color, clRed);
  EXPECT_EQ(canvas.Pixel(50, 10), clRed) << "first edge";
  EXPECT_EQ(canvas.Pixel(100, 50), clRed) << "second edge";
  // The closing edge runs from (100, 80) back to (10, 10), and (55, 45) is its midpoint.
  EXPECT_EQ(canvas.Pixel(55, 45), clRed) << "closing edge";
  EXPECT_EQ(canvas.Pixel(60, 30), clWhite) << "inside stays";
}

TEST_F(Store, RedrawOutlinesPaintsAWhiteFrameAndBareOutlines) {
  Add({{10, 10}, {100, 10}, {100, 80}});
  store.IndexPolygons();
  canvas.Pen->Color = clRed;
  canvas.Brush->Color = clRed;
  canvas.Rectangle(0, 0, 610, 500); // a stand-in for earlier fills
  store.RedrawOutlines();
  // The system colour is turned into its RGB value first, because that is what a pixel read back
  // is compared with.
  const TColor infoBk = ColorToRGB(clInfoBk);
  for (auto [x, y] : {std::pair{0, 0}, {609, 0}, {0, 499}, {609, 499}, {300, 0}, {0, 250}}) {
    EXPECT_EQ(canvas.Pixel(x, y), clWhite) << x << "," << y;
  }
  EXPECT_EQ(canvas.Pixel(1, 1), infoBk);
  EXPECT_EQ(canvas.Pixel(50, 10), clBlack);
  EXPECT_EQ(canvas.Pixel(10, 10), clBlack) << "no start marker";
  EXPECT_EQ(CountPixels(clRed), 0);
}

TEST_F(Store, RedrawOutlinesWithNoPolygonsLeavesTheFramedArea) {
  store.RedrawOutlines();
  const TColor infoBk = ColorToRGB(clInfoBk);
  // Two full rows of 610 and two columns of 498, the corners counted once, make 2216. With the 608
  // x 498 = 302784 inside, that is all 305000 pixels, so no other colour is left.
  EXPECT_EQ(CountPixels(clWhite), 2 * 610 + 2 * 498);
  EXPECT_EQ(CountPixels(infoBk), 608 * 498);
}

// Both counts are right without a call to IndexPolygons, and the second is for the polygon added
// last: 3, not 2 or the total of 5.
TEST_F(Store, CountsForPolygonEntry) {
  EXPECT_EQ(store.StoredPolygons(), 0);
  EXPECT_EQ(store.LastPolygonVertices(), 0);
  Add({{1, 1}, {2, 2}});
  Add({{3, 3}, {4, 4}, {5, 5}});
  EXPECT_EQ(store.StoredPolygons(), 2);
  EXPECT_EQ(store.LastPolygonVertices(), 3);
}

// The polygons of a drawing's last Fill, for the scan view: Apply for all fills every closed
// polygon in drawing order, in one colour, and the record's fills end that way.
TEST(DrawingRecord, LastFillPolygons) {
  const PolygonRecord triangle{{{10, 10}, {50, 10}, {10, 50}}, 0};
  struct Row {
    const char *name;
    bool applyToAll;
    bool entering; // the third polygon is still being entered
    std::vector<FillRecord> fills;
    std::vector<int> polygons;
  };
  // A fill names a polygon by its position from 0, then a colour. With three closed polygons, the
  // last three fills must be 0, 1, 2 in one colour to count together, so an earlier red fill of 1
  // does not matter. While the third is being entered, two fills are enough. Otherwise the answer
  // is the last fill's polygon alone, or nothing when there are no fills.
  const Row rows[] = {
      {"no fills", true, false, {}, {}},
      {"one fill", false, false, {{1, clRed}, {0, clGray}}, {0}},
      {"every polygon, but Apply for all is off",
       false,
       false,
       {{0, clGray}, {1, clGray}, {2, clGray}},
       {2}},
      {"Apply for all",
       true,
       false,
       {{1, clRed}, {0, clGray}, {1, clGray}, {2, clGray}},
       {0, 1, 2}},
      {"Apply for all, the polygon being entered left out",
       true,
       true,
       {{0, clGray}, {1, clGray}},
       {0, 1}},
      {"in two colours: fills of their own",
       true,
       false,
       {{0, clGray}, {1, clRed}, {2, clRed}},
       {2}},
      {"out of drawing order", true, false, {{1, clGray}, {0, clGray}, {2, clGray}}, {2}},
      {"fewer fills than polygons", true, false, {{1, clGray}, {2, clGray}}, {2}},
  };
  for (const Row &row : rows) {
    DrawingRecord drawing;
    drawing.polygons = {triangle, triangle, triangle};
    drawing.applyToAll = row.applyToAll;
    drawing.entering = row.entering;
    drawing.fills = row.fills;
    EXPECT_EQ(LastFillPolygons(drawing), row.polygons) << row.name;
  }
}

} // namespace
