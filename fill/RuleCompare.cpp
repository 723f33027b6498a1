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

std::string EdgeText(const RuleFill &fill, const RuleEdge &edge) {
  return "the edge from " + PointText(fill.polygon.rotated[edge.vertex]) + " to " +
         PointText(fill.polygon.rotated[edge.next]);
}

// Why an edge meets row y under `other` and not under `base`.
RowNote MetOnlyBy(const RuleFill &other, const RuleEdge &edge, int y) {
  const std::vector<Vertex> &v = other.polygon.rotated;
  const Vertex &at = v[edge.vertex];
  if (at.y != y) {
    return {RowFault::Other, EdgeText(other, edge) + " meets this row under one choice only"};
  }
  // The edge is whole where the base shortened it: its first vertex's row meets the outline
  // there once more. Through a level stretch, the stretch is met at both its ends.
  int start = edge.vertex;
  while (start > 0 && v[start - 1].y == y) {
    --start;
  }
  if (v[start].x == at.x) {
    return {RowFault::VertexMetTwice, "the vertex " + PointText(at) +
                                          " is met twice, so the runs on this row swap inside "
                                          "and outside"};
  }
  return {RowFault::LevelMetTwice, "the level edge from " + PointText(v[start]) + " to " +
                                       PointText(at) +
                                       " is met at both ends, so the runs on this row swap "
                                       "inside and outside"};
}

// Why an edge meets row y under `base` and not under `other`.
RowNote MissedBy(const RuleFill &other, std::size_t e, int y) {
  const RuleEdge &edge = other.edges[e];
  if (!edge.entered) {
    return {RowFault::EdgeLeftOut, EdgeText(other, edge) + " is left out, so this row does not "
                                                           "meet it"};
  }
  if (LeftOutAlongRow(other, y, static_cast<int>(e))) {
    return {RowFault::PairAlongRow, EdgeText(other, edge) +
                                        ", shortened by a row, lies along this row: its crossing "
                                        "would divide by zero, so it is left out"};
  }
  return {RowFault::Other, EdgeText(other, edge) + " meets this row under one choice only"};
}

RowNote CountNote(std::size_t n) {
  if (n == 0) {
    return {RowFault::NoCrossing, "no crossings, so nothing is painted on this row"};
  }
  if (n == 1) {
    return {RowFault::NoPartner,
            "1 crossing: it has no partner, so nothing is painted on this row"};
  }
  return {RowFault::NoPartner, std::to_string(n) +
                                   " crossings: the last has no partner, so its run is not "
                                   "painted"};
}

} // namespace

std::string RowDifference::Words() const {
  std::string words;
  for (const RowNote &note : notes) {
    words += (words.empty() ? "" : "; ") + note.text;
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
        difference.notes.push_back(
            {RowFault::CrossingMoved, EdgeText(other, edge) + " crosses this row at " +
                                          std::to_string(is.x[e]) + " instead of " +
                                          std::to_string(was.x[e])});
      } else if (was.has[e] && !is.has[e]) {
        difference.notes.push_back(MissedBy(other, e, y));
      } else if (!was.has[e] && is.has[e]) {
        difference.notes.push_back(MetOnlyBy(other, edge, y));
      }
    }
    if (otherRow.found.size() % 2 == 1 || otherRow.found.empty()) {
      difference.notes.push_back(CountNote(otherRow.found.size()));
    }
    comparison.differences.push_back(std::move(difference));
  }
  return comparison;
}
