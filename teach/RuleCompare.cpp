#include "teach/RuleCompare.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

// The crossing each edge of the outline gives on row y, if it gives one.
class EdgeCrossings {
public:
  explicit EdgeCrossings(const WorkedFill &fill) : fill_(fill) {
    const std::vector<TraceEdge> &edges = fill.polygon.edges;
    for (std::size_t e = 0; e < edges.size(); ++e) {
      if (edges[e].entered) {
        pairEdge_.push_back(e);
      }
    }
  }

  void Read(int y) {
    has.assign(fill_.polygon.edges.size(), false);
    x.assign(fill_.polygon.edges.size(), 0);
    const TraceRow &row = fill_.Row(y);
    for (std::size_t i = 0; i < row.found.size(); ++i) {
      const std::size_t edge = pairEdge_[static_cast<std::size_t>(row.pairs[i] - 1)];
      has[edge] = true;
      x[edge] = row.found[i];
    }
  }

  std::vector<bool> has;
  std::vector<int> x;

private:
  const WorkedFill &fill_;
  std::vector<std::size_t> pairEdge_; // the edge behind each pair of the edge list, from 0
};

// The columns the row's runs paint, as ascending runs [first, last] that neither overlap nor
// touch.
std::vector<std::pair<int, int>> Painted(const TraceRow &row) {
  std::vector<std::pair<int, int>> runs;
  for (const TraceRun &run : row.runs) {
    if (run.First() <= run.Last()) {
      runs.push_back({run.First(), run.Last()});
    }
  }
  std::sort(runs.begin(), runs.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto &run : runs) {
    if (!merged.empty() && run.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, run.second);
    } else {
      merged.push_back(run);
    }
  }
  return merged;
}

// A note about the edge from position `from` to `to` of the rotated vertices.
RowNote EdgeNote(RowFault fault, const WorkedFill &fill, int from, int to) {
  RowNote note;
  note.fault = fault;
  note.a = fill.polygon.rotated[from];
  note.b = fill.polygon.rotated[to];
  return note;
}

// Why an edge meets row y under `other` and not under `base`.
RowNote MetOnlyBy(const WorkedFill &other, const TraceEdge &edge, int y) {
  const std::vector<Vertex> &v = other.polygon.rotated;
  if (v[edge.vertex].y != y) {
    return EdgeNote(RowFault::Other, other, edge.vertex, edge.next);
  }
  // The edge is whole where the base shortened it: its first vertex's row meets the outline
  // there once more. Through a level stretch, the stretch is met at both its ends.
  int start = edge.vertex;
  while (start > 0 && v[start - 1].y == y) {
    --start;
  }
  const RowFault fault =
      v[start].x == v[edge.vertex].x ? RowFault::VertexMetTwice : RowFault::LevelMetTwice;
  return EdgeNote(fault, other, start, edge.vertex);
}

// Why an edge meets a row under `base` and not under `other`.
RowNote MissedBy(const WorkedFill &other, const TraceEdge &edge) {
  return EdgeNote(edge.entered ? RowFault::Other : RowFault::EdgeLeftOut, other, edge.vertex,
                  edge.next);
}

// Why an edge crosses row y at `is` under `other` and at `was` under `base`: from a new point
// off the edge, where the edge's own line under the same rounding would not cross there.
RowNote CrossingMovedOn(const WorkedFill &other, const TraceEdge &edge, int y, int was, int is) {
  RowNote note = EdgeNote(RowFault::CrossingMoved, other, edge.vertex, edge.next);
  note.was = was;
  note.is = is;
  if (edge.newPoint && edge.from.y != edge.to.y &&
      RoundedCrossingX(note.a, note.b, y, other.choice.rounding) != is) {
    note.fault = RowFault::StartOffEdge;
    note.start = edge.from;
    note.y = y;
  }
  return note;
}

// A fraction n / d with d > 0.
struct Fraction {
  std::int64_t n;
  std::int64_t d;
};

// Where the line through p and q meets row y.
Fraction LineAt(const Vertex &p, const Vertex &q, int y) {
  Fraction f{std::int64_t{p.x} * (q.y - p.y) + std::int64_t{y - p.y} * (q.x - p.x),
             std::int64_t{q.y} - p.y};
  if (f.d < 0) {
    f = {-f.n, -f.d};
  }
  return f;
}

bool Whole(Fraction f) { return f.n % f.d == 0; }

// f rounded to `places` decimals, halves away from zero; where that is exact, without the
// zeros that end it.
std::string Decimal(Fraction f, int places) {
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) {
    scale *= 10;
  }
  const bool negative = f.n < 0;
  const std::int64_t n = negative ? -f.n : f.n;
  const std::int64_t scaled = (2 * n * scale + f.d) / (2 * f.d);
  std::string digits = std::to_string(scaled % scale);
  digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
  while (n * scale % f.d == 0 && !digits.empty() && digits.back() == '0') {
    digits.pop_back();
  }
  return (negative && scaled != 0 ? "-" : "") + std::to_string(scaled / scale) +
         (digits.empty() ? "" : "." + digits);
}

// Whether a decimal shows a digit other than 0 after its point.
bool ShowsFraction(const std::string &text) {
  const std::size_t point = text.find('.');
  return point != std::string::npos && text.find_first_of("123456789", point) != std::string::npos;
}

// Two values as a student would read them: a whole number as it is, others with two decimals,
// or with as many more as it takes to tell the two apart and to keep a value that is not whole
// from looking whole.
std::pair<std::string, std::string> Decimals(Fraction a, Fraction b) {
  for (int places = 2;; ++places) {
    const std::string x = Decimal(a, places);
    const std::string y = Decimal(b, places);
    const bool clear = (Whole(a) || ShowsFraction(x)) && (Whole(b) || ShowsFraction(y)) && x != y;
    if (clear || places == 6) {
      return {x, y};
    }
  }
}

// How far a point lies from the edge on its row, r / d of a column (0 < |r| < d): "a fifth of a
// column left of the edge", "half a column right of the edge", "0.37 of a column left ...".
std::string OffsetText(Fraction offset) {
  const char *const ordinals[] = {"",      "",        "half",   "third", "quarter", "fifth",
                                  "sixth", "seventh", "eighth", "ninth", "tenth"};
  const char *const numbers[] = {"",     "",    "two",   "three", "four",
                                 "five", "six", "seven", "eight", "nine"};
  std::int64_t n = offset.n < 0 ? -offset.n : offset.n;
  std::int64_t d = offset.d;
  if (n == 0) {
    return "on the edge";
  }
  const std::int64_t common = std::gcd(n, d);
  n /= common;
  d /= common;
  std::string size;
  if (d == 2) {
    size = "half a column";
  } else if (d <= 10) {
    size = n == 1 ? std::string(d == 8 ? "an " : "a ") + ordinals[d]
                  : std::string(numbers[n]) + " " + ordinals[d] + "s";
    size += " of a column";
  } else {
    int places = 2;
    while (!ShowsFraction(Decimal({n, d}, places))) {
      ++places;
    }
    size = Decimal({n, d}, places) + " of a column";
  }
  return size + (offset.n < 0 ? " left of" : " right of") + " the edge";
}

} // namespace

std::vector<std::pair<int, int>> PaintedColumns(const TraceRow &row) { return Painted(row); }

std::string RowNote::Text() const {
  const std::string edge = "the edge from " + PointText(a) + " to " + PointText(b);
  const std::string swap = ", so the runs on this row swap inside and outside";
  switch (fault) {
  case RowFault::EdgeLeftOut:
    return edge + " is left out, so this row does not meet it";
  case RowFault::VertexMetTwice:
    return "the vertex " + PointText(b) + " is met twice" + swap;
  case RowFault::LevelMetTwice:
    return "the level edge from " + PointText(a) + " to " + PointText(b) + " is met at both ends" +
           swap;
  case RowFault::CrossingMoved:
    return edge + " crosses this row at " + std::to_string(is) + " instead of " +
           std::to_string(was);
  case RowFault::StartOffEdge: {
    const Fraction edgeThere = LineAt(a, b, start.y);
    const Fraction offset{start.x * edgeThere.d - edgeThere.n, edgeThere.d};
    const auto [line, own] = Decimals(LineAt(start, b, y), LineAt(a, b, y));
    return "the pair starts at " + PointText(start) + ", " + OffsetText(offset) +
           " on that row, and its line from there to " + PointText(b) + " meets row " +
           std::to_string(y) + " at " + line + ", not at the edge's " + own;
  }
  case RowFault::NoPartner:
    if (is == 1) {
      return "1 crossing: it has no partner, so nothing is painted on this row";
    }
    return std::to_string(is) + " crossings: the last has no partner, so its run is not painted";
  case RowFault::NoCrossing:
    return "no crossings, so nothing is painted on this row";
  case RowFault::HalfOpenOnce:
    return "the textbook leaves out the edge's lower end, row " + std::to_string(b.y) +
           ", so this row meets the outline at " + PointText(b) +
           " once, as Fillora's shortening does";
  case RowFault::HalfOpenLevel:
    return "the textbook leaves out the level edge from " + PointText(a) + " to " + PointText(b) +
           " and the lower end at " + PointText(a) + ", so this row meets the outline at " +
           PointText(b) + " once, where Fillora's shortening meets it at " + PointText(a);
  case RowFault::HalfOpenNone:
    return "the textbook leaves out the lower ends of both edges at " +
           (a.x == b.x ? PointText(b)
                       : "the level edge from " + PointText(a) + " to " + PointText(b)) +
           ", so this row does not meet the outline there, where Fillora meets it twice";
  case RowFault::SpanFrom:
    return centres
               ? "the pixel-centre rule paints from " + std::to_string(is) +
                     ", the first column whose centre is inside"
               : "the run paints from " + std::to_string(is) + " instead of " + std::to_string(was);
  case RowFault::SpanTo:
    return centres
               ? "the pixel-centre rule paints to " + std::to_string(is) +
                     ", the last column whose centre is inside"
               : "the run paints to " + std::to_string(is) + " instead of " + std::to_string(was);
  case RowFault::SpansDiffer:
    return "the textbook paints " + runs[0] + ", Fillora " + runs[1];
  case RowFault::Other:
    break;
  }
  return edge + " meets this row under one choice only";
}

std::string RowDifference::Words() const {
  std::string words;
  for (const RowNote &note : notes) {
    words += (words.empty() ? "" : "; ") + note.Text();
  }
  return words;
}

const RowDifference *RuleComparison::At(int y) const {
  auto found = std::lower_bound(differences.begin(), differences.end(), y,
                                [](const RowDifference &d, int row) { return d.y < row; });
  return found != differences.end() && found->y == y ? &*found : nullptr;
}

std::string RuleComparison::CountText() const {
  const std::size_t n = differences.size();
  return ChoiceName(choice) + ": " + std::to_string(n) + " of " + std::to_string(rows) +
         (n == 1 ? " rows differs" : " rows differ");
}

RuleComparison CompareFills(const WorkedFill &base, const WorkedFill &other) {
  if (other.choice.rule == Rule::Textbook) {
    return CompareTextbook(base, other);
  }
  RuleComparison comparison;
  comparison.choice = other.choice;
  comparison.rows = static_cast<int>(base.polygon.rows.size());
  EdgeCrossings was(base);
  EdgeCrossings is(other);
  for (const TraceRow &row : base.polygon.rows) {
    const int y = row.y;
    const TraceRow &otherRow = other.Row(y);
    if (row.found == std::vector<int>(otherRow.found)) {
      continue;
    }
    RowDifference difference;
    difference.y = y;
    difference.samePaint = Painted(row) == Painted(otherRow);

    // Both lists hold the outline's edges in the same order, so the rows differ exactly where
    // some edge gives a different crossing, or a crossing under one choice only.
    was.Read(y);
    is.Read(y);
    for (std::size_t e = 0; e < other.polygon.edges.size(); ++e) {
      const TraceEdge &edge = other.polygon.edges[e];
      if (was.has[e] && is.has[e] && was.x[e] != is.x[e]) {
        difference.notes.push_back(CrossingMovedOn(other, edge, y, was.x[e], is.x[e]));
      } else if (was.has[e] && !is.has[e]) {
        difference.notes.push_back(MissedBy(other, edge));
      } else if (!was.has[e] && is.has[e]) {
        difference.notes.push_back(MetOnlyBy(other, edge, y));
      }
    }
    const int n = static_cast<int>(otherRow.found.size());
    if (n % 2 == 1 || n == 0) {
      RowNote note;
      note.fault = n == 0 ? RowFault::NoCrossing : RowFault::NoPartner;
      note.is = n;
      difference.notes.push_back(note);
    }
    comparison.differences.push_back(std::move(difference));
  }
  return comparison;
}
