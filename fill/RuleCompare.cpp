#include "fill/RuleCompare.h"

#include <algorithm>
#include <utility>

namespace {

// The crossing each edge of the outline gives on row y, if it gives one.
struct EdgeCrossings {
  std::vector<bool> has;
  std::vector<int> x;

  void Read(const RuleFill &fill, int y) {
    has.assign(fill.edges.size(), false);
    x.assign(fill.edges.size(), 0);
    const TraceRow &row = fill.Row(y);
    const RuleRow &pairs = fill.Pairs(y);
    for (std::size_t i = 0; i < row.found.size(); ++i) {
      const auto edge = static_cast<std::size_t>(fill.pairEdge[pairs.pairs[i]]);
      has[edge] = true;
      x[edge] = row.found[i];
    }
  }
};

bool LeftOutAlongRow(const RuleFill &fill, int y, int edge) {
  for (int pair : fill.Pairs(y).leftOut) {
    if (fill.pairEdge[pair] == edge) {
      return true;
    }
  }
  return false;
}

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
RowNote EdgeNote(RowFault fault, const RuleFill &fill, int from, int to) {
  RowNote note;
  note.fault = fault;
  note.a = fill.polygon.rotated[from];
  note.b = fill.polygon.rotated[to];
  return note;
}

// Why an edge meets row y under `other` and not under `base`.
RowNote MetOnlyBy(const RuleFill &other, const RuleEdge &edge, int y) {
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

// Why an edge meets row y under `base` and not under `other`.
RowNote MissedBy(const RuleFill &other, std::size_t e, int y) {
  const RuleEdge &edge = other.edges[e];
  RowFault fault = RowFault::Other;
  if (!edge.entered) {
    fault = RowFault::EdgeLeftOut;
  } else if (LeftOutAlongRow(other, y, static_cast<int>(e))) {
    fault = RowFault::PairAlongRow;
  }
  return EdgeNote(fault, other, edge.vertex, edge.next);
}

} // namespace

std::string RowNote::Text() const {
  const std::string edge = "the edge from " + PointText(a) + " to " + PointText(b);
  const std::string swap = ", so the runs on this row swap inside and outside";
  switch (fault) {
  case RowFault::EdgeLeftOut:
    return edge + " is left out, so this row does not meet it";
  case RowFault::PairAlongRow:
    return edge + ", shortened by a row, lies along this row: its crossing would divide by "
                  "zero, so it is left out";
  case RowFault::VertexMetTwice:
    return "the vertex " + PointText(b) + " is met twice" + swap;
  case RowFault::LevelMetTwice:
    return "the level edge from " + PointText(a) + " to " + PointText(b) + " is met at both ends" +
           swap;
  case RowFault::CrossingMoved:
    return edge + " crosses this row at " + std::to_string(is) + " instead of " +
           std::to_string(was);
  case RowFault::NoPartner:
    if (is == 1) {
      return "1 crossing: it has no partner, so nothing is painted on this row";
    }
    return std::to_string(is) + " crossings: the last has no partner, so its run is not painted";
  case RowFault::NoCrossing:
    return "no crossings, so nothing is painted on this row";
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

RuleComparison CompareFills(const RuleFill &base, const RuleFill &other) {
  RuleComparison comparison;
  comparison.choice = other.choice;
  comparison.rows = static_cast<int>(base.polygon.rows.size());
  EdgeCrossings was;
  EdgeCrossings is;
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
    was.Read(base, y);
    is.Read(other, y);
    for (std::size_t e = 0; e < other.edges.size(); ++e) {
      const RuleEdge &edge = other.edges[e];
      if (was.has[e] && is.has[e] && was.x[e] != is.x[e]) {
        RowNote note = EdgeNote(RowFault::CrossingMoved, other, edge.vertex, edge.next);
        note.was = was.x[e];
        note.is = is.x[e];
        difference.notes.push_back(note);
      } else if (was.has[e] && !is.has[e]) {
        difference.notes.push_back(MissedBy(other, e, y));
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
