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

// A decimal as Decimal writes it, written the locale's way where it is translated.
// `decimal`, as Decimal writes it, is the next %N of `text`: the same digits in a translation,
// with the locale's decimal point (read here by hand: the C library's reading follows the
// system's locale).
TText DecimalValue(const TText &text, const std::string &decimal) {
  std::int64_t digits = 0;
  std::int64_t scale = 1;
  bool fraction = false;
  for (const char c : decimal) {
    if (c == '.') {
      fraction = true;
    } else if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      scale *= fraction ? 10 : 1;
    }
  }
  const double value = static_cast<double>(digits) / static_cast<double>(scale);
  int places = 0;
  for (std::int64_t s = scale; s > 1; s /= 10) {
    ++places;
  }
  return TText(text).Quantity(decimal, decimal[0] == '-' ? -value : value, places);
}

// How far a point lies from the edge on its row, r / d of a column (0 < |r| < d): "a fifth of a
// column left of the edge", "half a column right of the edge", "0.37 of a column left ...".
TText OffsetText(Fraction offset) {
  std::int64_t n = offset.n < 0 ? -offset.n : offset.n;
  std::int64_t d = offset.d;
  if (n == 0) {
    return FILLORA_TEXT("RuleCompare", "on the edge");
  }
  const std::int64_t common = std::gcd(n, d);
  n /= common;
  d /= common;
  const bool left = offset.n < 0;
  if (d == 2) {
    return left ? FILLORA_TEXT("RuleCompare", "half a column left of the edge")
                : FILLORA_TEXT("RuleCompare", "half a column right of the edge");
  }
  if (d <= 10) {
    // The fraction's words: "a fifth", "three eighths".
    static const char *const ones[] = {
        "",
        "",
        "",
        FILLORA_TEXT("RuleCompare", "a third").Source,
        FILLORA_TEXT("RuleCompare", "a quarter").Source,
        FILLORA_TEXT("RuleCompare", "a fifth").Source,
        FILLORA_TEXT("RuleCompare", "a sixth").Source,
        FILLORA_TEXT("RuleCompare", "a seventh").Source,
        FILLORA_TEXT("RuleCompare", "an eighth").Source,
        FILLORA_TEXT("RuleCompare", "a ninth").Source,
        FILLORA_TEXT("RuleCompare", "a tenth").Source,
    };
    static const char *const manies[] = {
        "",
        "",
        "",
        FILLORA_TEXT("RuleCompare", "%1 thirds").Source,
        FILLORA_TEXT("RuleCompare", "%1 quarters").Source,
        FILLORA_TEXT("RuleCompare", "%1 fifths").Source,
        FILLORA_TEXT("RuleCompare", "%1 sixths").Source,
        FILLORA_TEXT("RuleCompare", "%1 sevenths").Source,
        FILLORA_TEXT("RuleCompare", "%1 eighths").Source,
        FILLORA_TEXT("RuleCompare", "%1 ninths").Source,
        FILLORA_TEXT("RuleCompare", "%1 tenths").Source,
    };
    static const char *const numbers[] = {"",
                                          "",
                                          FILLORA_TEXT("RuleCompare", "two").Source,
                                          FILLORA_TEXT("RuleCompare", "three").Source,
                                          FILLORA_TEXT("RuleCompare", "four").Source,
                                          FILLORA_TEXT("RuleCompare", "five").Source,
                                          FILLORA_TEXT("RuleCompare", "six").Source,
                                          FILLORA_TEXT("RuleCompare", "seven").Source,
                                          FILLORA_TEXT("RuleCompare", "eight").Source,
                                          FILLORA_TEXT("RuleCompare", "nine").Source};
    const TText size = n == 1
                           ? TText("RuleCompare", ones[d])
                           : TText("RuleCompare", manies[d]).Arg(TText("RuleCompare", numbers[n]));
    return (left ? FILLORA_TEXT("RuleCompare", "%1 of a column left of the edge")
                 : FILLORA_TEXT("RuleCompare", "%1 of a column right of the edge"))
        .Arg(size);
  }
  int places = 2;
  while (!ShowsFraction(Decimal({n, d}, places))) {
    ++places;
  }
  return DecimalValue(left ? FILLORA_TEXT("RuleCompare", "%1 of a column left of the edge")
                           : FILLORA_TEXT("RuleCompare", "%1 of a column right of the edge"),
                      Decimal({n, d}, places));
}

} // namespace

std::vector<std::pair<int, int>> PaintedColumns(const TraceRow &row) { return Painted(row); }

TText RowNote::Words() const {
  switch (fault) {
  case RowFault::EdgeLeftOut:
    return FILLORA_TEXT("RuleCompare", "the edge from %1 to %2 is left out, so this row does not "
                                       "meet it")
        .Arg(PointText(a))
        .Arg(PointText(b));
  case RowFault::VertexMetTwice:
    return FILLORA_TEXT("RuleCompare", "the vertex %1 is met twice, so the runs on this row swap "
                                       "inside and outside")
        .Arg(PointText(b));
  case RowFault::LevelMetTwice:
    return FILLORA_TEXT("RuleCompare", "the level edge from %1 to %2 is met at both ends, so the "
                                       "runs on this row swap inside and outside")
        .Arg(PointText(a))
        .Arg(PointText(b));
  case RowFault::CrossingMoved:
    return FILLORA_TEXT("RuleCompare",
                        "the edge from %1 to %2 crosses this row at %3 instead of %4")
        .Arg(PointText(a))
        .Arg(PointText(b))
        .Arg(is)
        .Arg(was);
  case RowFault::StartOffEdge: {
    const Fraction edgeThere = LineAt(a, b, start.y);
    const Fraction offset{start.x * edgeThere.d - edgeThere.n, edgeThere.d};
    const auto [line, own] = Decimals(LineAt(start, b, y), LineAt(a, b, y));
    const TText text =
        FILLORA_TEXT("RuleCompare", "the pair starts at %1, %2 on that row, and its line from "
                                    "there to %3 meets row %4 at %5, not at the edge's %6")
            .Arg(PointText(start))
            .Arg(OffsetText(offset))
            .Arg(PointText(b))
            .Arg(y);
    return DecimalValue(DecimalValue(text, line), own);
  }
  case RowFault::NoPartner:
    if (is == 1) {
      return FILLORA_TEXT("RuleCompare",
                          "1 crossing: it has no partner, so nothing is painted on this row");
    }
    return FILLORA_TEXT("RuleCompare",
                        "%1 crossings: the last has no partner, so its run is not painted")
        .Arg(is);
  case RowFault::NoCrossing:
    return FILLORA_TEXT("RuleCompare", "no crossings, so nothing is painted on this row");
  case RowFault::HalfOpenOnce:
    return FILLORA_TEXT("RuleCompare", "the textbook leaves out the edge's lower end, row %1, so "
                                       "this row meets the outline at %2 once, as Fillora's "
                                       "shortening does")
        .Arg(b.y)
        .Arg(PointText(b));
  case RowFault::HalfOpenLevel:
    return FILLORA_TEXT("RuleCompare",
                        "the textbook leaves out the level edge from %1 to %2 and the lower end "
                        "at %1, so this row meets the outline at %2 once, where Fillora's "
                        "shortening meets it at %1")
        .Arg(PointText(a))
        .Arg(PointText(b));
  case RowFault::HalfOpenNone:
    if (a.x == b.x) {
      return FILLORA_TEXT("RuleCompare", "the textbook leaves out the lower ends of both edges at "
                                         "%1, so this row does not meet the outline there, where "
                                         "Fillora meets it twice")
          .Arg(PointText(b));
    }
    return FILLORA_TEXT("RuleCompare",
                        "the textbook leaves out the lower ends of both edges at the level edge "
                        "from %1 to %2, so this row does not meet the outline there, where "
                        "Fillora meets it twice")
        .Arg(PointText(a))
        .Arg(PointText(b));
  case RowFault::SpanFrom:
    return centres ? FILLORA_TEXT("RuleCompare", "the pixel-centre rule paints from %1, the first "
                                                 "column whose centre is inside")
                         .Arg(is)
                   : FILLORA_TEXT("RuleCompare", "the run paints from %1 instead of %2")
                         .Arg(is)
                         .Arg(was);
  case RowFault::SpanTo:
    return centres
               ? FILLORA_TEXT("RuleCompare", "the pixel-centre rule paints to %1, the last "
                                             "column whose centre is inside")
                     .Arg(is)
               : FILLORA_TEXT("RuleCompare", "the run paints to %1 instead of %2").Arg(is).Arg(was);
  case RowFault::SpansDiffer: {
    const auto painted = [](const std::string &columns) {
      return columns.empty() ? FILLORA_TEXT("RuleCompare", "nothing")
                             : FILLORA_TEXT("RuleCompare", "%1").Arg(columns);
    };
    return FILLORA_TEXT("RuleCompare", "the textbook paints %1, Fillora %2")
        .Arg(painted(runs[0]))
        .Arg(painted(runs[1]));
  }
  case RowFault::Other:
    break;
  }
  return FILLORA_TEXT("RuleCompare", "the edge from %1 to %2 meets this row under one choice only")
      .Arg(PointText(a))
      .Arg(PointText(b));
}

std::string RowNote::Text() const { return Words().English(); }

TText RowDifference::NoteWords() const {
  TText words;
  for (const RowNote &note : notes) {
    words = words.Empty() ? note.Words()
                          : FILLORA_TEXT("RuleCompare", "%1; %2").Arg(words).Arg(note.Words());
  }
  return words;
}

std::string RowDifference::Words() const { return NoteWords().English(); }

const RowDifference *RuleComparison::At(int y) const {
  auto found = std::lower_bound(differences.begin(), differences.end(), y,
                                [](const RowDifference &d, int row) { return d.y < row; });
  return found != differences.end() && found->y == y ? &*found : nullptr;
}

TText RuleComparison::CountWords() const {
  const std::size_t n = differences.size();
  return (n == 1 ? FILLORA_TEXT("RuleCompare", "%1: %2 of %3 rows differs")
                 : FILLORA_TEXT("RuleCompare", "%1: %2 of %3 rows differ"))
      .Arg(ChoiceText(choice))
      .Arg(static_cast<long long>(n))
      .Arg(rows);
}

std::string RuleComparison::CountText() const { return CountWords().English(); }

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
