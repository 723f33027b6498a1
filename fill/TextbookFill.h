// The scan-line fill as the textbook teaches it, beside Fillora's own: an edge table (ET) of
// buckets, one a row, and an active edge table (AET) walked down the rows, every x kept as an
// exact fraction.
//
// Its conventions:
//   - An edge covers the rows from its upper end up to, but not including, its lower end (the
//     half-open rule). A vertex where the outline passes straight through is met once, by the
//     edge that leaves it downward; a vertex higher than both its neighbours is met twice and one
//     lower than both not at all. No edge is shortened.
//   - Level edges are not entered.
//   - An edge enters the ET in the bucket of its upper end's row, with its lower row, its x
//     there and its inverse slope 1/m = dx / dy. x and 1/m are fractions over the edge's dy, so
//     that adding 1/m is adding numerators and x after k rows is the edge's x on that row exactly.
//   - On each row the AET takes in the row's bucket, drops the entries whose lower row it is,
//     keeps x order (by x, then by 1/m), fills between each pair, and adds 1/m to every x.
//   - A span paints, by default, the columns from the left crossing rounded up to the right
//     crossing rounded down: the pixels whose centres lie inside (the pixel-centre rule). Under
//     Fillora's roundings each crossing becomes a column as Fillora's fill makes it (truncated
//     toward the edge's first vertex in outline order, or to the nearest column) and they are
//     painted as Fillora paints its crossings: sorted when there are more than two, else in
//     outline order, each pair from the first toward the second, without the second's own pixel.
//   - The rows walked are Fillora's: the AET starts at the top row, but only the rows strictly
//     between the top and bottom rows reach the sink, as the outline drawn afterwards covers
//     those two.
//   - A sink takes each row as Fillora's walk gives it (fill/RowWalker.h): Found with one column
//     an active edge, in outline order, bit k of `pairs` for the k-th edge entered; Paint with the
//     same columns as painted, each two a run from the first toward the second. Under the
//     pixel-centre rule a run's second column is the one past the last it paints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fill/FillChoice.h"
#include "fill/FillTrace.h"
#include "store/Fillora.h"

// n / d, d > 0.
struct Fraction {
  std::int64_t n = 0;
  std::int64_t d = 1;

  std::int64_t Floor() const;
  std::int64_t Ceil() const;
  // In lowest terms.
  Fraction Reduced() const;
};
bool operator<(Fraction a, Fraction b);
bool operator==(Fraction a, Fraction b);
inline bool operator!=(Fraction a, Fraction b) { return !(a == b); }
// "47 ⅗", "-1 ½", "⅓", "47"; a fraction without a sign of its own as "3/7": "47 3/7".
std::string MixedText(Fraction f);
// In lowest terms, "238/5", or "47" when it is whole.
std::string FractionText(Fraction f);

// An edge in the tables.
struct TextbookEntry {
  int edge = 0;        // the outline edge: its position in the polygon's list of edges, from 0
  int pair = 0;        // its position among the edges entered, from 0
  int upper = 0;       // the row it enters at, its upper end's
  int lower = 0;       // its lower end's row, which it does not cover
  Fraction x;          // on the row the entry is at: in the ET, its upper end's x
  std::int64_t dx = 0; // 1/m is dx / x.d
  Vertex first;        // the edge's first vertex in outline order

  Fraction Inverse() const { return {dx, x.d}; }
  // The column of x as Fillora's fill takes it under `rounding` (not the pixel-centre rule).
  int Column(CrossingRounding rounding) const;
};

// The entries whose upper end lies on `row`, in x order.
struct TextbookBucket {
  int row = 0;
  std::vector<TextbookEntry> entries;
};

struct TextbookTable {
  int ymin = 0;
  int ymax = 0;
  std::vector<TextbookBucket> buckets; // the buckets that are not empty, top to bottom
};

// The ET of the polygon of vertices v[0] to v[c - 1], 3 <= c <= Fillora::MaxPolygonVertices, its
// edges numbered from v[0] to v[1] on, the closing edge last. With `record`, every edge is
// appended to it, entered (not level) or left out, whole, with the case Fillora's rule gives it.
TextbookTable BuildEdgeTable(const Vertex *v, int c, std::vector<TraceEdge> *record = nullptr);

// The AET and its steps.
class ActiveEdgeTable {
public:
  const std::vector<TextbookEntry> &Entries() const { return entries_; }
  void TakeIn(const TextbookBucket &bucket);
  // Drops the entries whose lower row is y, keeping the order of the rest; with `dropped`,
  // appends them there.
  void Drop(int y, std::vector<TextbookEntry> *dropped = nullptr);
  // Into x order, then by 1/m, so that edges that meet on the row keep their order below it.
  // Returns whether anything moved.
  bool Sort();
  // Adds 1/m to every x.
  void Update();
  // The row's columns for the sink under `rounding`: `painted` as the runs take them, `found`
  // in outline order with bit k of `pairs` for the k-th edge entered. Returns their number.
  int Columns(CrossingRounding rounding, int *painted, int *found, std::uint64_t &pairs) const;

private:
  std::vector<TextbookEntry> entries_;
};

// Walks the rows of `table` into `sink` (fill/RowSinks.h).
template <class Sink>
void TextbookRows(const TextbookTable &table, CrossingRounding rounding, Sink &sink) {
  ActiveEdgeTable aet;
  int painted[Fillora::MaxCrossings];
  int found[Fillora::MaxCrossings];
  auto bucket = table.buckets.begin();
  for (int y = table.ymin; y < table.ymax; ++y) {
    // Take in the edges whose upper end lies on this row.
    if (bucket != table.buckets.end() && bucket->row == y) {
      aet.TakeIn(*bucket++);
    }
    // Drop those whose lower end it is: the half-open rule.
    aet.Drop(y);
    // Keep x order.
    aet.Sort();
    // Pair and fill; the top row is the outline's.
    if (y > table.ymin) {
      std::uint64_t pairs = 0;
      const int n = aet.Columns(rounding, painted, found, pairs);
      sink.Found(y, found, n, pairs);
      sink.Paint(y, painted, n);
    }
    // Add 1/m to every x.
    aet.Update();
  }
}

// One row of the walk, step by step, for following it.
struct TextbookRow {
  int y = 0;
  std::vector<TextbookEntry> taken;   // from this row's bucket
  std::vector<TextbookEntry> dropped; // their lower row reached
  bool sorted = false;                // the sort changed the order
  std::vector<TextbookEntry> active;  // in x order, x on this row
  std::vector<TraceRun> runs;         // as painted; none on the top row
  bool painted = false;               // the row reaches the sink
};

// Every row of `table` from its top row to the row before its bottom one.
std::vector<TextbookRow> TextbookWalk(const TextbookTable &table, CrossingRounding rounding);

// The column a student would name for active entry `position` of a row of n entries: under the
// pixel-centre rule the first column a span paints for a left crossing and the last for a right
// one; else the column Fillora's rounding gives.
int ColumnUsed(const TextbookEntry &entry, int position, CrossingRounding rounding);

// The textbook's rows of every polygon of `polygons`, one line a row and active entry after a
// header line: polygon (from 1), row, edge (from 1), x_numerator, x_denominator (in lowest
// terms), column (ColumnUsed), inverse_slope (FractionText), lower_row.
std::string AetTable(const std::vector<TracePolygon> &polygons, CrossingRounding rounding,
                     char separator);
