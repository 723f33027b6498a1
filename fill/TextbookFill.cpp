/*
 * Works a scan-line polygon fill with exact fractions. The outline becomes a list of non-level
 * edges grouped by the row of their upper end; the walk then goes down row by row, and the active
 * list carries each edge's x from one row to the next. Because x moves by a fixed numerator a row,
 * the steps depend on order: take in, drop, sort, read the columns, then advance. Fractions become
 * whole columns only when a row is read, so rounding does not build up down an edge.
 */
#include "fill/TextbookFill.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "fill/RowWalker.h"
#include "fill/VertexRule.h"

// Division truncates toward zero, which is too high for a negative fraction with a remainder: -7/2
// gives q = -3, and since -6 > -7 the result is stepped down to -4. The test relies on d > 0.
std::int64_t Fraction::Floor() const {
  const std::int64_t q = n / d;
  return q * d > n ? q - 1 : q;
}

// The mirror of Floor: 7/2 gives q = 3, and 6 < 7 raises it to 4, while -7/2 stays at the
// truncated -3.
std::int64_t Fraction::Ceil() const {
  const std::int64_t q = n / d;
  return q * d < n ? q + 1 : q;
}

// std::gcd is not negative, so the sign stays on n and d stays positive. Zero becomes 0/1, as
// gcd(0, d) is d.
Fraction Fraction::Reduced() const {
  const std::int64_t common = std::gcd(n, d);
  return common > 1 ? Fraction{n / common, d / common} : *this;
}

// Cross-multiplying keeps the order only because both denominators are positive. Equality is by
// value, so 1/2 equals 2/4 without reducing either.
bool operator<(Fraction a, Fraction b) { return a.n * b.d < b.n * a.d; }
bool operator==(Fraction a, Fraction b) { return a.n * b.d == b.n * a.d; }

namespace {

// The vulgar fractions a font has a sign for, by numerator and denominator.
const char *VulgarFraction(std::int64_t n, std::int64_t d) {
  struct Sign {
    int n, d;
    const char *text;
  };
  static const Sign signs[] = {{1, 2, "½"}, {1, 3, "⅓"}, {2, 3, "⅔"}, {1, 4, "¼"}, {3, 4, "¾"},
                               {1, 5, "⅕"}, {2, 5, "⅖"}, {3, 5, "⅗"}, {4, 5, "⅘"}, {1, 6, "⅙"},
                               {5, 6, "⅚"}, {1, 8, "⅛"}, {3, 8, "⅜"}, {5, 8, "⅝"}, {7, 8, "⅞"}};
  for (const Sign &s : signs) {
    if (s.n == n && s.d == d) {
      return s.text;
    }
  }
  return nullptr;
}

} // namespace

// The sign is set aside first so that whole and rest are both taken from the size: -3/2 gives
// whole 1 and rest 1, written "-1 ½". A zero whole part is left out, so -1/2 is "-½".
std::string MixedText(Fraction f) {
  const Fraction r = f.Reduced();
  const bool negative = r.n < 0;
  const std::int64_t size = std::abs(r.n);
  const std::int64_t whole = size / r.d;
  const std::int64_t rest = size % r.d;
  std::string text = negative ? "-" : "";
  if (rest == 0) {
    return text + std::to_string(whole);
  }
  if (whole != 0) {
    text += std::to_string(whole) + " ";
  }
  // The sign table matches lowest terms only; rest / r.d is in lowest terms because r is.
  const char *sign = VulgarFraction(rest, r.d);
  return text + (sign ? sign : std::to_string(rest) + "/" + std::to_string(r.d));
}

std::string FractionText(Fraction f) {
  const Fraction r = f.Reduced();
  return r.d == 1 ? std::to_string(r.n) : std::to_string(r.n) + "/" + std::to_string(r.d);
}

int TextbookEntry::Column(CrossingRounding rounding) const {
  if (rounding == CrossingRounding::Nearest) {
    // Halves go to the larger column, as Fillora's nearest rounding has it.
    return static_cast<int>(Fraction{2 * x.n + x.d, 2 * x.d}.Floor());
  }
  // Toward the first vertex's column, as the quotient of Fillora's crossing truncates.
  return first.x + static_cast<int>((x.n - std::int64_t{first.x} * x.d) / x.d);
}

TextbookTable BuildEdgeTable(const Vertex *v, int c, std::vector<TraceEdge> *record) {
  TextbookTable table;
  table.ymin = v[0].y;
  table.ymax = v[0].y;
  for (int i = 0; i < c; ++i) {
    table.ymin = std::min(table.ymin, v[i].y);
    table.ymax = std::max(table.ymax, v[i].y);
  }
  std::vector<TextbookEntry> entries;
  for (int i = 0; i < c; ++i) {
    const int next = i + 1 < c ? i + 1 : 0;
    const Vertex &p = v[i];
    const Vertex &q = v[next];
    if (record) {
      TraceEdge edge;
      edge.vertex = i;
      edge.next = next;
      edge.edgeCase = DecideEdge(Rule::Fillora, v, c, i, table.ymin, table.ymax).edgeCase;
      edge.entered = p.y != q.y;
      edge.closing = next == 0;
      edge.from = p;
      edge.to = q;
      record->push_back(edge);
    }
    if (p.y == q.y) {
      continue; // level: not entered
    }
    const Vertex &upper = p.y < q.y ? p : q;
    const Vertex &lower = p.y < q.y ? q : p;
    TextbookEntry entry;
    entry.edge = i;
    // Counted over entered edges only and set before the sort, so it still tells outline order
    // once the entries are in x order. It can be lower than `edge` when level edges came before.
    entry.pair = static_cast<int>(entries.size());
    entry.upper = upper.y;
    entry.lower = lower.y;
    // Both x and 1/m share the edge's height as denominator, positive because upper is above
    // lower. From (10, 2) to (7, 7), x starts at 50/5 with dx = -3, so one row down it is 47/5.
    entry.x = {std::int64_t{upper.x} * (lower.y - upper.y), lower.y - upper.y};
    entry.dx = lower.x - upper.x;
    entry.first = p;
    entries.push_back(entry);
  }
  // Into buckets by upper row, each in x order and then by 1/m.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TextbookEntry &a, const TextbookEntry &b) {
                     if (a.upper != b.upper) {
                       return a.upper < b.upper;
                     }
                     if (a.x != b.x) {
                       return a.x < b.x;
                     }
                     // Edges leaving one upper vertex have equal x here; the smaller 1/m lies
                     // further left on the rows below.
                     return a.Inverse() < b.Inverse();
                   });
  for (const TextbookEntry &entry : entries) {
    // Looking at the last bucket is enough, since the sort has brought equal rows together.
    if (table.buckets.empty() || table.buckets.back().row != entry.upper) {
      table.buckets.push_back({entry.upper, {}});
    }
    table.buckets.back().entries.push_back(entry);
  }
  return table;
}

void ActiveEdgeTable::TakeIn(const TextbookBucket &bucket) {
  // Appended at the end without regard to x, so Sort must run before the entries are paired.
  entries_.insert(entries_.end(), bucket.entries.begin(), bucket.entries.end());
}

void ActiveEdgeTable::Drop(int y, std::vector<TextbookEntry> *dropped) {
  auto kept = entries_.begin();
  for (auto e = entries_.begin(); e != entries_.end(); ++e) {
    // An exact match, so every row must be visited in turn: an entry whose lower row was skipped
    // would stay active. Kept entries are moved forward in place, `kept` never passing `e`.
    if (e->lower == y) {
      if (dropped) {
        dropped->push_back(*e);
      }
    } else {
      *kept++ = *e;
    }
  }
  entries_.erase(kept, entries_.end());
}

bool ActiveEdgeTable::Sort() {
  // Insertion sort: from one row to the next the order changes little, often not at all.
  bool moved = false;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    // A copy, because the shifting below overwrites this slot.
    const TextbookEntry e = entries_[i];
    std::size_t j = i;
    for (; j > 0; --j) {
      const TextbookEntry &before = entries_[j - 1];
      const bool after = e.x < before.x || (e.x == before.x && e.Inverse() < before.Inverse());
      if (!after) {
        break;
      }
      entries_[j] = before;
    }
    if (j != i) {
      entries_[j] = e;
      moved = true;
    }
  }
  return moved;
}

void ActiveEdgeTable::Update() {
  for (TextbookEntry &e : entries_) {
    // The denominator does not change, so x stays exact.
    e.x.n += e.dx;
  }
}

int ActiveEdgeTable::Columns(CrossingRounding rounding, int *painted, int *found,
                             std::uint64_t &pairs) const {
  const int n = static_cast<int>(entries_.size());
  int byPair[Fillora::MaxCrossings];
  pairs = 0;
  for (int i = 0; i < n; ++i) {
    const TextbookEntry &e = entries_[static_cast<std::size_t>(i)];
    int column = 0;
    if (rounding == CrossingRounding::PixelCentres) {
      // A left crossing paints from the first column at or right of it; a right one up to the
      // last at or left of it, and the run ends one past that.
      column = static_cast<int>(i % 2 == 0 ? e.x.Ceil() : e.x.Floor() + 1);
    } else {
      column = e.Column(rounding);
    }
    painted[i] = column;
    byPair[e.pair] = column;
    // The pair number must be below 64 for this mask and below MaxCrossings for byPair.
    pairs |= std::uint64_t{1} << e.pair;
  }
  int k = 0;
  // Each turn clears the lowest set bit, so columns come out by rising pair number: bits 1 and 3
  // give byPair[1], then byPair[3]. Slots of inactive edges are unset and are not read.
  for (std::uint64_t rest = pairs; rest != 0; rest &= rest - 1) {
    found[k++] = byPair[__builtin_ctzll(rest)];
  }
  if (rounding != CrossingRounding::PixelCentres) {
    // As Fillora paints its crossings: sorted when there are more than two (rounded each toward
    // its own edge's first vertex, they can pass one another), else in outline order.
    for (int i = 0; i < n; ++i) {
      painted[i] = found[i];
    }
    if (n > 2) {
      SortCrossings(painted, n);
    }
  }
  return n;
}

// Keeps the same order of steps as TextbookRows, so a change to one must be made in the other. An
// outline all on one row gives no rows.
std::vector<TextbookRow> TextbookWalk(const TextbookTable &table, CrossingRounding rounding) {
  std::vector<TextbookRow> rows;
  ActiveEdgeTable aet;
  int painted[Fillora::MaxCrossings];
  int found[Fillora::MaxCrossings];
  auto bucket = table.buckets.begin();
  for (int y = table.ymin; y < table.ymax; ++y) {
    TextbookRow &row = rows.emplace_back();
    row.y = y;
    if (bucket != table.buckets.end() && bucket->row == y) {
      row.taken = bucket->entries;
      aet.TakeIn(*bucket++);
    }
    // Before the columns are read, so a vertex the outline passes through counts once, by the edge
    // starting there.
    aet.Drop(y, &row.dropped);
    row.sorted = aet.Sort();
    // Copied before Update, while x still belongs to this row.
    row.active = aet.Entries();
    row.painted = y > table.ymin;
    if (row.painted) {
      std::uint64_t pairs = 0;
      const int n = aet.Columns(rounding, painted, found, pairs);
      for (int m = 0; m < n - 1; m += 2) {
        row.runs.push_back({painted[m], painted[m + 1]});
      }
    }
    // Runs on the unpainted top row too; otherwise every later x would lag a row behind.
    aet.Update();
  }
  return rows;
}

int ColumnUsed(const TextbookEntry &entry, int position, CrossingRounding rounding) {
  if (rounding == CrossingRounding::PixelCentres) {
    // A right crossing gives the last column painted, without the extra one Columns adds: 38/5
    // gives 7 here and 8 there.
    return static_cast<int>(position % 2 == 0 ? entry.x.Ceil() : entry.x.Floor());
  }
  return entry.Column(rounding);
}

std::string AetTable(const std::vector<TracePolygon> &polygons, CrossingRounding rounding,
                     char separator) {
  const char s = separator;
  std::string out = std::string("polygon") + s + "row" + s + "edge" + s + "x_numerator" + s +
                    "x_denominator" + s + "column" + s + "inverse_slope" + s + "lower_row\n";
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    const TracePolygon &polygon = polygons[p];
    // Skipped polygons still count in p, so the numbers written match positions in `polygons`.
    if (!polygon.filled) {
      continue;
    }
    const TextbookTable table =
        BuildEdgeTable(polygon.rotated.data(), static_cast<int>(polygon.rotated.size()));
    for (const TextbookRow &row : TextbookWalk(table, rounding)) {
      if (!row.painted) {
        continue;
      }
      for (std::size_t i = 0; i < row.active.size(); ++i) {
        const TextbookEntry &e = row.active[i];
        const Fraction x = e.x.Reduced();
        out += std::to_string(p + 1) + s + std::to_string(row.y) + s + std::to_string(e.edge + 1) +
               s + std::to_string(x.n) + s + std::to_string(x.d) + s +
               std::to_string(ColumnUsed(e, static_cast<int>(i), rounding)) + s +
               FractionText(e.Inverse()) + s + std::to_string(e.lower) + "\n";
      }
    }
  }
  return out;
}
