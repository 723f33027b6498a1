#include <cstddef>
#include <string>

#include "teach/RuleCompare.h"

namespace {

// A run of vertices on one row, first to last in outline order (one vertex where none is level
// with the next), and the rows of the nearest vertices before and after it that are not.
struct Stretch {
  int first = 0;
  int last = 0;
  int before = 0;
  int after = 0;
};

// The stretches on row y of the rotated vertices v. The lowest vertex, v[0], lies on the bottom
// row, which is not scanned, so no stretch on a scanned row runs round from the last vertex to
// the first.
std::vector<Stretch> StretchesOn(const std::vector<Vertex> &v, int y) {
  std::vector<Stretch> stretches;
  const int c = static_cast<int>(v.size());
  for (int i = 0; i < c; ++i) {
    if (v[static_cast<std::size_t>(i)].y != y) {
      continue;
    }
    Stretch s;
    s.first = i;
    while (i + 1 < c && v[static_cast<std::size_t>(i + 1)].y == y) {
      ++i;
    }
    s.last = i;
    // The neighbours not level with it, round the outline; a polygon all on one row scans none.
    int b = s.first;
    do {
      b = (b + c - 1) % c;
    } while (v[static_cast<std::size_t>(b)].y == y && b != s.first);
    int a = s.last;
    do {
      a = (a + 1) % c;
    } while (v[static_cast<std::size_t>(a)].y == y && a != s.last);
    s.before = v[static_cast<std::size_t>(b)].y;
    s.after = v[static_cast<std::size_t>(a)].y;
    stretches.push_back(s);
  }
  return stretches;
}

RowNote PointsNote(RowFault fault, const Vertex &a, const Vertex &b) {
  RowNote note;
  note.fault = fault;
  note.a = a;
  note.b = b;
  return note;
}

// What the textbook's half-open rule does at each stretch on row y where Fillora's rule does
// otherwise, or where the two meet the outline once alike.
void VertexNotes(const std::vector<Vertex> &v, int y, std::vector<RowNote> &notes) {
  for (const Stretch &s : StretchesOn(v, y)) {
    const Vertex &first = v[static_cast<std::size_t>(s.first)];
    const Vertex &last = v[static_cast<std::size_t>(s.last)];
    if (s.before < y && s.after < y) {
      // Lower than both sides: two lower ends, neither covered. Fillora keeps both edges whole.
      notes.push_back(PointsNote(RowFault::HalfOpenNone, first, last));
    } else if (s.before < y && y < s.after) {
      // Going down: Fillora meets the stretch where the edge into it ends; the textbook where
      // the edge out of it starts.
      notes.push_back(first.x == last.x ? PointsNote(RowFault::HalfOpenOnce, first, last)
                                        : PointsNote(RowFault::HalfOpenLevel, first, last));
    } else if (s.before > y && y > s.after) {
      // Going up: both meet it where the edge into it ends, its upper end.
      notes.push_back(PointsNote(RowFault::HalfOpenOnce, last, first));
    }
    // Higher than both sides: two upper ends, both covered under both rules.
  }
}

// The columns painted, "48..99 130..134"; none painted: empty.
std::string RunsWords(const std::vector<std::pair<int, int>> &runs) {
  std::string text;
  for (const auto &[first, last] : runs) {
    text += (text.empty() ? "" : " ") + std::to_string(first) + ".." + std::to_string(last);
  }
  return text;
}

// Where the runs paint otherwise: each end that moved, when the runs match one for one.
void SpanNotes(const std::vector<std::pair<int, int>> &fillora,
               const std::vector<std::pair<int, int>> &textbook, bool centres,
               std::vector<RowNote> &notes) {
  if (fillora == textbook) {
    return;
  }
  if (fillora.size() != textbook.size()) {
    RowNote note;
    note.fault = RowFault::SpansDiffer;
    note.runs[0] = RunsWords(textbook);
    note.runs[1] = RunsWords(fillora);
    notes.push_back(note);
    return;
  }
  for (std::size_t i = 0; i < fillora.size(); ++i) {
    for (const bool from : {true, false}) {
      const int was = from ? fillora[i].first : fillora[i].second;
      const int is = from ? textbook[i].first : textbook[i].second;
      if (was != is) {
        RowNote note;
        note.fault = from ? RowFault::SpanFrom : RowFault::SpanTo;
        note.was = was;
        note.is = is;
        note.centres = centres;
        notes.push_back(note);
      }
    }
  }
}

} // namespace

RuleComparison CompareTextbook(const WorkedFill &base, const WorkedFill &textbook) {
  RuleComparison comparison;
  comparison.choice = textbook.choice;
  comparison.rows = static_cast<int>(base.polygon.rows.size());
  const bool centres = textbook.choice.rounding == CrossingRounding::PixelCentres;
  for (const TraceRow &row : base.polygon.rows) {
    const TraceRow &other = textbook.Row(row.y);
    const std::vector<std::pair<int, int>> fillora = PaintedColumns(row);
    const std::vector<std::pair<int, int>> own = PaintedColumns(other);
    // Under the pixel-centre rule a run's columns are not crossings: only how many there are
    // and what they paint can be set beside Fillora's.
    const bool sameColumns = centres ? row.sorted.size() == other.sorted.size()
                                     : row.sorted == std::vector<int>(other.sorted);
    if (sameColumns && fillora == own) {
      continue;
    }
    RowDifference difference;
    difference.y = row.y;
    difference.samePaint = fillora == own;
    VertexNotes(textbook.polygon.rotated, row.y, difference.notes);
    SpanNotes(fillora, own, centres, difference.notes);
    comparison.differences.push_back(std::move(difference));
  }
  return comparison;
}
