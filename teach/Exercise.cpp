/*
 * Runs a quiz on a traced polygon and keeps its score. The free functions derive the right answers
 * from the trace and word the verdicts, while the Exercise methods hold the current question and
 * its answer. Start sets the polygon and comes first; Next, AskRow and AskVertex pose a question
 * through Ask, the marking, choosing, picking and typing methods collect the answer, and Check
 * judges it. Leave runs before each change of question and records an unchecked one as skipped.
 * Rounds are kept per polygon index, whereas answers and scores run on across polygons.
 */
#include "teach/Exercise.h"

#include <algorithm>
#include <sstream>

#include "canvas/DrawingArea.h"

namespace {

// Works on a copy, so the trace keeps its crossings in the order they were found.
std::vector<int> Sorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

std::string Joined(const std::vector<int> &values, const char *separator = " ") {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? separator : "") + std::to_string(values[i]);
  }
  return text;
}

// "no pairs", "1 pair", "2 pairs"; likewise crossings, runs and marks.
TText Pairs(std::size_t n) {
  return n == 0   ? FILLORA_TEXT("Exercise", "no pairs")
         : n == 1 ? FILLORA_TEXT("Exercise", "1 pair")
                  : FILLORA_TEXT("Exercise", "%1 pairs").Arg(static_cast<long long>(n));
}

TText Crossings(std::size_t n) {
  return n == 0   ? FILLORA_TEXT("Exercise", "no crossings")
         : n == 1 ? FILLORA_TEXT("Exercise", "1 crossing")
                  : FILLORA_TEXT("Exercise", "%1 crossings").Arg(static_cast<long long>(n));
}

TText Runs(std::size_t n) {
  return n == 0   ? FILLORA_TEXT("Exercise", "no runs")
         : n == 1 ? FILLORA_TEXT("Exercise", "1 run")
                  : FILLORA_TEXT("Exercise", "%1 runs").Arg(static_cast<long long>(n));
}

// Zero has no wording of its own, because VerdictWords says "no marks" before it gets here.
TText Marks(std::size_t n) {
  return n == 1 ? FILLORA_TEXT("Exercise", "1 mark")
                : FILLORA_TEXT("Exercise", "%1 marks").Arg(static_cast<long long>(n));
}

TText Times(int n) {
  switch (n) {
  case 0:
    return FILLORA_TEXT("Exercise", "not at all");
  case 1:
    return FILLORA_TEXT("Exercise", "once");
  case 2:
    return FILLORA_TEXT("Exercise", "twice");
  default:
    return FILLORA_TEXT("Exercise", "%1 times").Arg(n);
  }
}

// One text after another, a space between.
TText Then(const TText &first, const TText &second) {
  return FILLORA_TEXT("Exercise", "%1 %2").Arg(first).Arg(second);
}

// "a", "a and b", "a, b and c"
TText Listed(const std::vector<std::string> &items) {
  if (items.size() < 2) {
    return FILLORA_TEXT("Exercise", "%1").Arg(items.empty() ? std::string() : items.front());
  }
  std::string head;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    head += (i ? ", " : "") + items[i];
  }
  return FILLORA_TEXT("Exercise", "%1 and %2").Arg(head).Arg(items.back());
}

// "a and b and c": every item joined by "and".
TText AllJoined(const std::vector<int> &values) {
  TText text = FILLORA_TEXT("Exercise", "%1").Arg(values.empty() ? 0 : values.front());
  for (std::size_t i = 1; i < values.size(); ++i) {
    text = FILLORA_TEXT("Exercise", "%1 and %2").Arg(text).Arg(values[i]);
  }
  return text;
}

// The case of the edge leaving the vertex as a sentence: its first word capitalised and a full
// stop after the case's words, which end in none.
TText LeavingEdgeSentence(const TracePolygon &polygon, int position) {
  const TraceEdge *e = EdgeLeaving(polygon, position);
  if (!e) {
    return FILLORA_TEXT("Exercise", "%1.").Arg(VertexName(polygon, position));
  }
  return (e->closing ? FILLORA_TEXT("Exercise", "Closing edge from %1: %2.")
                     : FILLORA_TEXT("Exercise", "%1: %2."))
      .Arg(VertexName(polygon, position))
      .Arg(EdgeCaseWords(e->edgeCase));
}

std::string RunsText(const std::vector<TraceRun> &runs) {
  std::string text;
  for (const TraceRun &run : runs) {
    // A run whose first column lies past its last covers no column and is left out. If none remain
    // the text is empty, which RowAroundWords turns into "no runs".
    if (run.First() <= run.Last()) {
      text += (text.empty() ? "" : " ") + std::to_string(run.First()) + ".." +
              std::to_string(run.Last());
    }
  }
  return text;
}

// A cell of the results: the case's words may change, and must not break a line or a column.
std::string Cell(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Expects at.met to be counted already, as VerticesOnRow does. A stretch with one position is a
// single vertex and needs only one name.
TText WhereMet(const TracePolygon &polygon, const RowVertices &at) {
  if (at.first == at.last) {
    return FILLORA_TEXT("Exercise", "The row meets the outline %1 at %2.")
        .Arg(Times(at.met))
        .Arg(VertexName(polygon, at.first));
  }
  return FILLORA_TEXT("Exercise", "The row meets the outline %1 along the level stretch %2 to %3.")
      .Arg(Times(at.met))
      .Arg(VertexName(polygon, at.first))
      .Arg(VertexName(polygon, at.last));
}

const char *TablesKindText(AetQuestionKind kind) {
  switch (kind) {
  case AetQuestionKind::Active:
    return "aet-active";
  case AetQuestionKind::NextX:
    return "aet-next-x";
  case AetQuestionKind::Leaving:
    return "aet-leaving";
  }
  return "";
}

// Edges numbered from 0, in the words' numbers from 1.
std::vector<int> FromOne(std::vector<int> edges) {
  for (int &e : edges) {
    ++e;
  }
  return edges;
}

AetQuestion AsTables(const Question &q) { return {q.tables, q.row, q.edge}; }

const char *ResultText(AnswerResult result) {
  switch (result) {
  case AnswerResult::Right:
    return "right";
  case AnswerResult::Wrong:
    return "wrong";
  case AnswerResult::Skipped:
    break;
  }
  return "skipped";
}

} // namespace

// Finds the row by its offset instead of searching: with ymin 10, row 11 is at index 0, while row
// 10 gives -1 and so null. Null is how the other functions learn that a row is not scanned.
const TraceRow *FindRow(const TracePolygon &polygon, int y) {
  // The rows are recorded one after another from the top, ymin + 1 first.
  const long i = long{y} - polygon.ymin - 1;
  if (i < 0 || i >= static_cast<long>(polygon.rows.size())) {
    return nullptr;
  }
  const TraceRow &row = polygon.rows[static_cast<std::size_t>(i)];
  // Guards the offset: should the recorded rows not run on without a gap, the result is null and
  // not a wrong row.
  return row.y == y ? &row : nullptr;
}

// Lists the scanned rows that hold a vertex, ascending and each once. Rows without a record, such
// as the top one, drop out through FindRow.
std::vector<int> VertexRows(const TracePolygon &polygon) {
  std::vector<int> rows;
  for (const Vertex &v : polygon.rotated) {
    if (FindRow(polygon, v.y)) {
      rows.push_back(v.y);
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// Searches by the vertex the edge starts from. Null means that no edge is recorded as leaving that
// position, and callers must allow for it.
const TraceEdge *EdgeLeaving(const TracePolygon &polygon, int position) {
  for (const TraceEdge &e : polygon.edges) {
    if (e.vertex == position) {
      return &e;
    }
  }
  return nullptr;
}

// Numbers the entered edges from 1 in the trace's order. If the second of three edges is not
// entered, the third is pair 2, so these numbers are not edge positions.
std::vector<int> PairsMeeting(const TracePolygon &polygon, int y) {
  std::vector<int> pairs;
  int pair = 0;
  for (const TraceEdge &e : polygon.edges) {
    if (e.entered) {
      ++pair;
    }
    if (e.Meets(y)) {
      pairs.push_back(pair);
    }
  }
  return pairs;
}

std::vector<RowVertices> VerticesOnRow(const TracePolygon &polygon, int y) {
  std::vector<RowVertices> found;
  const int n = static_cast<int>(polygon.rotated.size());
  for (int i = 0; i < n; ++i) {
    if (polygon.rotated[static_cast<std::size_t>(i)].y != y) {
      continue;
    }
    // Neighbouring positions on the row are merged into one stretch: positions 2, 3 and 6 give 2
    // to 3 and 6 to 6. The count of meetings starts at 0 and is filled in below.
    if (!found.empty() && found.back().last == i - 1) {
      found.back().last = i;
    } else {
      found.push_back({i, i, 0});
    }
  }
  // The row meets the outline at a vertex, or a level stretch, through the edge coming into it
  // and through an edge leaving it whole; a shortened edge starts on the next row and does not
  // meet this one.
  for (RowVertices &at : found) {
    const auto inside = [&at](int position) { return at.first <= position && position <= at.last; };
    for (const TraceEdge &e : polygon.edges) {
      // An edge adds one even when both its ends lie in the stretch.
      if (e.Meets(y) && (inside(e.next) || inside(e.vertex))) {
        ++at.met;
      }
    }
  }
  return found;
}

// Compares a pupil's marks with the row's recorded crossings. Marks may come in any order and may
// repeat a column, since two edges can cross at the same one. A row that is not scanned has no
// crossings, so there only an empty answer is right.
RowCheck CheckRow(const TracePolygon &polygon, int y, std::vector<int> marks) {
  RowCheck check;
  check.row = y;
  if (const TraceRow *row = FindRow(polygon, y)) {
    check.crossings = Sorted(row->found);
    check.runs = row->runs;
  }
  check.pairs = PairsMeeting(polygon, y);
  check.vertices = VerticesOnRow(polygon, y);

  // Both lists by column, walked together: equal columns pair off one to one.
  std::sort(marks.begin(), marks.end());
  // c is the first crossing not yet paired or missed. With crossings 5, 9, 9 and marks 5, 9, 12,
  // the first two marks pair off, the mark at 12 passes the second 9 as missed, and 12 itself is
  // wrong.
  std::size_t c = 0;
  for (const int mark : marks) {
    while (c < check.crossings.size() && check.crossings[c] < mark) {
      check.missed.push_back(check.crossings[c++]);
    }
    const bool right = c < check.crossings.size() && check.crossings[c] == mark;
    if (right) {
      ++c;
    }
    check.marks.push_back({mark, right});
  }
  // Crossings beyond the last mark were never reached by the loop and are missed too.
  check.missed.insert(check.missed.end(), check.crossings.begin() + static_cast<long>(c),
                      check.crossings.end());
  // Needs both halves: no crossing missed and no mark astray. Two empty lists count as right.
  check.right = check.missed.empty() && std::all_of(check.marks.begin(), check.marks.end(),
                                                    [](const MarkCheck &m) { return m.right; });
  return check;
}

// Judges the chosen case against the one recorded for the edge leaving the vertex, then gathers
// what the fill does around it. The position must be a valid index into the rotated outline, as it
// is used unchecked.
RuleCheck CheckRule(const TracePolygon &polygon, int position, EdgeCase answer) {
  RuleCheck check;
  check.vertex = position;
  check.answer = answer;
  if (const TraceEdge *e = EdgeLeaving(polygon, position)) {
    check.edgeCase = e->edgeCase;
    check.closing = e->closing;
  }
  check.right = check.edgeCase == answer;

  const Vertex &v = polygon.rotated[static_cast<std::size_t>(position)];
  // Covers the row above the vertex, its own and the one below. Rows that are not scanned are
  // listed as well, so there are always three entries.
  for (int y = v.y - 1; y <= v.y + 1; ++y) {
    RowAround around;
    around.y = y;
    if (const TraceRow *row = FindRow(polygon, y)) {
      around.scanned = true;
      around.crossings = Sorted(row->found);
      around.runs = row->runs;
      for (const TraceEdge &e : polygon.edges) {
        // Takes the edge leaving the vertex and the edge coming into it, but only where they meet
        // this row.
        if ((e.vertex == position || e.next == position) && e.Meets(y)) {
          around.atVertex.push_back(Fillora::CrossingX(e.from, e.to, y));
        }
      }
      std::sort(around.atVertex.begin(), around.atVertex.end());
    }
    check.rows.push_back(around);
  }
  return check;
}

// Offers the cases that suit the vertex's place: the start, the bottom row, the top row, after a
// level edge, or anywhere else. The order of each list matters, because Exercise::Choose takes an
// index into it. A position outside the outline gives an empty list.
std::vector<EdgeCase> RuleChoices(const TracePolygon &polygon, int position) {
  using R = EdgeCase;
  const std::vector<Vertex> &v = polygon.rotated;
  if (position < 0 || position >= static_cast<int>(v.size())) {
    return {};
  }
  const auto i = static_cast<std::size_t>(position);
  const int b = v[i].y;
  if (i == 0) {
    return {R::First, R::FirstLevel, R::FirstRepeated};
  }
  // Tested before the top row, so a polygon that is flat, with ymin equal to ymax, gets the bottom
  // row's cases for every vertex but the first.
  if (b == polygon.ymax) {
    // A level closing edge is entered all the same; the others leave the bottom row or run
    // along it.
    if (i + 1 == v.size()) {
      return {R::ClosingLevel, R::ClosingRepeated, R::LevelBottom, R::LevelBottomEnd};
    }
    return {R::LevelBottom,    R::LevelBefore, R::LowestBottom,
            R::LevelBottomEnd, R::Repeated,    R::Lowest};
  }
  if (b == polygon.ymin) {
    return {R::LevelTop, R::HighestTop, R::LevelTopEnd, R::Highest, R::Repeated};
  }
  // The level stretch that ends at the vertex starts at another column: the vertex ends a level
  // edge. Repeats of the vertex are no level edge.
  std::size_t first = i;
  // Walks back to the start of the stretch and stops at position 0 without wrapping round. For (2,
  // 5), (8, 5), (8, 5) it goes from the third vertex to the first, whose column 2 differs from 8,
  // so a level edge came before. For two vertices at (8, 5) alone the columns agree and the
  // general list applies.
  while (first > 0 && v[first - 1].y == b) {
    --first;
  }
  if (v[first].x != v[i].x) {
    return {R::GoesDownAfterLevel,
            R::GoesUpAfterLevel,
            R::LowestAfterLevel,
            R::HighestAfterLevel,
            R::Level,
            R::Repeated};
  }
  return {R::GoesDown, R::GoesUp, R::Lowest, R::Highest, R::Level, R::Repeated};
}

// Positions count from 0 here, unlike polygons and edges, which are shown from 1. The position is
// not checked.
std::string VertexName(const TracePolygon &polygon, int position) {
  return "V" + std::to_string(position) + " " +
         PointText(polygon.rotated[static_cast<std::size_t>(position)]);
}

// Gives the same facts as LeavingEdgeSentence but without the capital and the full stop, so that
// it can stand inside other text.
TText LeavingEdgeWords(const TracePolygon &polygon, int position) {
  const TraceEdge *e = EdgeLeaving(polygon, position);
  if (!e) {
    return FILLORA_TEXT("Exercise", "%1").Arg(VertexName(polygon, position));
  }
  return (e->closing ? FILLORA_TEXT("Exercise", "closing edge from %1: %2")
                     : FILLORA_TEXT("Exercise", "%1: %2"))
      .Arg(VertexName(polygon, position))
      .Arg(EdgeCaseWords(e->edgeCase));
}

std::string LeavingEdgeText(const TracePolygon &polygon, int position) {
  return LeavingEdgeWords(polygon, position).English();
}

TText VerdictWords(const RowCheck &check) {
  const std::size_t n = check.crossings.size();
  if (check.right) {
    if (n == 0) {
      return FILLORA_TEXT("Exercise", "Right: the row meets no edge.");
    }
    return n == 2 ? FILLORA_TEXT("Exercise", "Right: both crossings marked.")
                  : FILLORA_TEXT("Exercise", "Right: all %1 crossings marked.")
                        .Arg(static_cast<long long>(n));
  }
  // Marks 5, 9, 12 against crossings 5, 9, 9 read "Wrong: 2 of 3 marks right, 1 crossing missed."
  const auto right = static_cast<long long>(std::count_if(
      check.marks.begin(), check.marks.end(), [](const MarkCheck &m) { return m.right; }));
  const TText marks =
      check.marks.empty()
          ? FILLORA_TEXT("Exercise", "no marks")
          : FILLORA_TEXT("Exercise", "%1 of %2 right").Arg(right).Arg(Marks(check.marks.size()));
  if (check.missed.empty()) {
    return FILLORA_TEXT("Exercise", "Wrong: %1.").Arg(marks);
  }
  return FILLORA_TEXT("Exercise", "Wrong: %1, %2 missed.")
      .Arg(marks)
      .Arg(Crossings(check.missed.size()));
}

std::string VerdictText(const RowCheck &check) { return VerdictWords(check).English(); }

// Builds the explanation piece by piece: the pairs and counts, then for each vertex or level
// stretch on the row how often it is met and the case of each edge leaving it. Positions in
// askedNext are only named, because stating their case would give away the next answers.
TText RowExplanationWords(const TracePolygon &polygon, const RowCheck &check,
                          const std::vector<int> &askedNext) {
  TText text =
      check.pairs.empty()
          ? FILLORA_TEXT("Exercise", "Row %1 meets %2: %3, %4.").Arg(check.row).Arg(Pairs(0))
          : FILLORA_TEXT("Exercise", "Row %1 meets %2 (%3): %4, %5.")
                .Arg(check.row)
                .Arg(Pairs(check.pairs.size()))
                .Arg(Joined(check.pairs, ", "));
  // Arg fills the text in place, so the result needs no assignment. Both wordings have exactly two
  // placeholders left at this point.
  text.Arg(Crossings(check.crossings.size())).Arg(Runs(check.runs.size()));
  std::vector<std::string> next; // the vertices whose cases are still to be asked
  for (const RowVertices &at : check.vertices) {
    text = Then(text, WhereMet(polygon, at));
    for (int i = at.first; i <= at.last; ++i) {
      if (std::find(askedNext.begin(), askedNext.end(), i) != askedNext.end()) {
        next.push_back(VertexName(polygon, i));
      } else {
        text = Then(text, LeavingEdgeSentence(polygon, i));
      }
    }
  }
  if (!next.empty()) {
    text =
        Then(text, (next.size() == 1
                        ? FILLORA_TEXT("Exercise", "The vertex rule's case at %1 is asked next.")
                        : FILLORA_TEXT("Exercise", "The vertex rule's cases at %1 are asked next."))
                       .Arg(Listed(next)));
  }
  return text;
}

std::string RowExplanation(const TracePolygon &polygon, const RowCheck &check,
                           const std::vector<int> &askedNext) {
  return RowExplanationWords(polygon, check, askedNext).English();
}

TText RuleVerdictWords(const RuleCheck &check) {
  return check.right ? FILLORA_TEXT("Exercise", "Right: that is the case.")
                     : FILLORA_TEXT("Exercise", "Wrong: that is not the case.");
}

std::string RuleVerdictText(const RuleCheck &check) { return RuleVerdictWords(check).English(); }

TText RuleExplanationWords(const TracePolygon &polygon, const RuleCheck &check) {
  TText text = LeavingEdgeSentence(polygon, check.vertex);
  const int y = polygon.rotated[static_cast<std::size_t>(check.vertex)].y;
  // A vertex's row without a record is the top one if it equals ymin and is otherwise taken to be
  // the bottom one. Neither has crossings to describe, so the text ends here.
  if (!FindRow(polygon, y)) {
    return Then(text, (y == polygon.ymin
                           ? FILLORA_TEXT("Exercise",
                                          "Row %1 is the top row, which the fill does not scan.")
                           : FILLORA_TEXT("Exercise", "Row %1 is the bottom row, which the fill "
                                                      "does not scan."))
                          .Arg(y));
  }
  // The row may hold several separate stretches; only the one around the asked vertex belongs in
  // the answer.
  for (const RowVertices &at : VerticesOnRow(polygon, y)) {
    if (at.first <= check.vertex && check.vertex <= at.last) {
      text = Then(text, WhereMet(polygon, at));
    }
  }
  return text;
}

std::string RuleExplanation(const TracePolygon &polygon, const RuleCheck &check) {
  return RuleExplanationWords(polygon, check).English();
}

// Describes one of the three rows that CheckRule gathered. The tests for the top and bottom rows
// come before the comparison with ymin, so that what is left lies outside the polygon.
TText RowAroundWords(const TracePolygon &polygon, const RuleCheck &check, const RowAround &row) {
  if (!row.scanned) {
    const TText where =
        row.y == polygon.ymin   ? FILLORA_TEXT("Exercise", "Row %1: the top row, not scanned.")
        : row.y == polygon.ymax ? FILLORA_TEXT("Exercise", "Row %1: the bottom row, not scanned.")
        : row.y < polygon.ymin  ? FILLORA_TEXT("Exercise", "Row %1: above the polygon.")
                                : FILLORA_TEXT("Exercise", "Row %1: below the polygon.");
    // Arg changes the text it is called on, so it needs a copy of the constant.
    return TText(where).Arg(row.y);
  }
  const std::string runs = RunsText(row.runs);
  TText text =
      row.atVertex.empty()
          ? FILLORA_TEXT("Exercise", "Row %1: crossings %2, %3; the edges at V%4 do not meet it.")
          : FILLORA_TEXT("Exercise",
                         "Row %1: crossings %2, %3; the edges at V%4 meet it %5, at %6.");
  text.Arg(row.y)
      .Arg(Joined(row.crossings))
      .Arg(runs.empty() ? FILLORA_TEXT("Exercise", "no runs")
                        : FILLORA_TEXT("Exercise", "runs %1").Arg(runs))
      .Arg(check.vertex);
  // Only the longer wording has places for these two, so the condition must match the one that
  // chose it.
  if (!row.atVertex.empty()) {
    text.Arg(Times(static_cast<int>(row.atVertex.size()))).Arg(AllJoined(row.atVertex));
  }
  return text;
}

std::string RowAroundText(const TracePolygon &polygon, const RuleCheck &check,
                          const RowAround &row) {
  return RowAroundWords(polygon, check, row).English();
}

Exercise::Exercise(std::uint32_t seed) : random_(seed) {}

// Switches to a polygon and queues the lesson's questions ahead of the random ones. The questions
// this polygon cannot answer come back to the caller: a row that is not scanned, a point that is
// no vertex, or a row for which no table question can be made.
std::vector<LessonQuestion> Exercise::Start(const TracePolygon &polygon,
                                            const std::vector<LessonQuestion> &first) {
  // Must come before polygon_ changes, since the record of a skipped question uses the old
  // polygon's number and vertex names.
  Leave();
  current_.reset();
  polygon_ = polygon;
  quiz_.emplace(polygon);
  waiting_.clear();
  followUp_.reset();
  // A polygon drawn anew, or another in its place, begins its round afresh.
  Round &round = rounds_[polygon.index];
  const std::vector<Vertex> &outline = polygon.rotated;
  // The same index with the same vertices in the same order keeps its progress; anything else
  // resets the round and stores the new outline.
  if (!std::equal(outline.begin(), outline.end(), round.outline.begin(), round.outline.end(),
                  [](const Vertex &a, const Vertex &b) { return a.x == b.x && a.y == b.y; })) {
    round = Round{};
    round.outline = outline;
  }
  // last_ serves to keep a fresh round from repeating a question. It may belong to another
  // outline, and then it would rule out a row here for no reason.
  if (last_ && round.rows.empty() && round.vertices.empty()) {
    last_.reset();
  }

  std::vector<LessonQuestion> unused;
  for (const LessonQuestion &q : first) {
    if (q.kind == QuestionKind::Crossings) {
      if (FindRow(polygon_, q.y)) {
        waiting_.push_back({QuestionKind::Crossings, q.y, 0});
        continue;
      }
    } else if (q.kind == QuestionKind::Tables) {
      // One lesson question on the tables becomes up to three, one for each kind that has
      // something to ask on the row. It counts as unused only if none has.
      bool asked = false;
      for (const AetQuestionKind kind :
           {AetQuestionKind::Active, AetQuestionKind::NextX, AetQuestionKind::Leaving}) {
        if (const std::optional<AetQuestion> t = quiz_->Ask(kind, q.y)) {
          waiting_.push_back({QuestionKind::Tables, q.y, 0, t->kind, t->edge});
          asked = true;
        }
      }
      if (asked) {
        continue;
      }
    } else {
      const auto &v = polygon_.rotated;
      // Matches by coordinates, so of repeated vertices the first position is asked.
      const auto at = std::find_if(v.begin(), v.end(),
                                   [&q](const Vertex &p) { return p.x == q.x && p.y == q.y; });
      if (at != v.end()) {
        waiting_.push_back({QuestionKind::Rule, q.y, static_cast<int>(at - v.begin())});
        continue;
      }
    }
    unused.push_back(q);
  }
  return unused;
}

// Takes the queued questions first, then the pending table question, and only then draws a row at
// random. It returns false just when there is nothing queued and the polygon has no scanned rows.
bool Exercise::Next() {
  if (!waiting_.empty()) {
    const Question q = waiting_.front();
    waiting_.pop_front();
    Ask(q);
    return true;
  }
  // With tables switched off since, the pending question is dropped below and not asked.
  if (followUp_ && tables_) {
    const Question q = *followUp_;
    followUp_.reset();
    Ask(q);
    return true;
  }
  followUp_.reset();
  if (polygon_.rows.empty()) {
    return false;
  }
  int y = 0;
  std::vector<int> vertices;
  if (!PickRow(y, vertices)) {
    // Every question of the round asked: a new round.
    Round &round = rounds_[polygon_.index];
    // Keeps the outline, or the next Start with this polygon would take it for a changed one. With
    // nothing marked as asked and at least one scanned row, the second PickRow finds a row.
    round = Round{round.outline, {}, {}, 0, 0};
    PickRow(y, vertices);
  }
  // A scanned row asked at random is followed by the rule's case at each of its vertices not yet
  // asked; the top and bottom rows have only those.
  for (const int i : vertices) {
    // Queued before the row itself is asked, so that HidesRuleCases and the row's explanation
    // already know these cases are still to come.
    waiting_.push_back({QuestionKind::Rule, y, i});
  }
  if (FindRow(polygon_, y) && !std::binary_search(rounds_[polygon_.index].rows.begin(),
                                                  rounds_[polygon_.index].rows.end(), y)) {
    Ask({QuestionKind::Crossings, y, 0});
    FollowWithTables(y);
  } else {
    // Reached when the row is not scanned or was asked before. PickRow returns such a row only for
    // its open vertices, so the queue cannot be empty.
    Ask(waiting_.front());
    waiting_.pop_front();
  }
  return true;
}

// Asks a chosen row at once. Questions already queued stay and come afterwards, while the pending
// table question is replaced by one for this row.
bool Exercise::AskRow(int y) {
  if (!FindRow(polygon_, y)) {
    return false;
  }
  Ask({QuestionKind::Crossings, y, 0});
  FollowWithTables(y);
  return true;
}

// Prepares one table question on the row, which Next poses once the queue is empty. An earlier one
// is dropped first, so it cannot turn up after a different row.
void Exercise::FollowWithTables(int y) {
  followUp_.reset();
  if (!tables_ || !quiz_) {
    return;
  }
  static const AetQuestionKind kinds[] = {AetQuestionKind::Active, AetQuestionKind::NextX,
                                          AetQuestionKind::Leaving};
  std::optional<AetQuestion> t = quiz_->Ask(kinds[tablesTurn_], y);
  if (!t) {
    // No edge stays active past the row: which are active instead.
    t = quiz_->Ask(AetQuestionKind::Active, y);
  }
  if (t) {
    // The turn moves on only when a question was found, so the three kinds take turns: 0, 1, 2 and
    // back to 0.
    tablesTurn_ = (tablesTurn_ + 1) % 3;
    followUp_ = Question{QuestionKind::Tables, y, 0, t->kind, t->edge};
  }
}

bool Exercise::AskVertex(int position) {
  if (position < 0 || position >= static_cast<int>(polygon_.rotated.size())) {
    return false;
  }
  Ask({QuestionKind::Rule, polygon_.rotated[static_cast<std::size_t>(position)].y, position});
  return true;
}

void Exercise::Ask(const Question &question) {
  // Has to run while current_ still holds the old question, which it may need to record as
  // skipped.
  Leave();
  current_ = question;
  last_ = question;
  // Table questions are not part of a round, so they neither use up a row nor delay the start of a
  // new round.
  if (question.kind == QuestionKind::Tables) {
    return;
  }
  Round &round = rounds_[polygon_.index];
  std::vector<int> &asked = question.kind == QuestionKind::Crossings ? round.rows : round.vertices;
  const int key = question.kind == QuestionKind::Crossings ? question.row : question.vertex;
  // The lists stay sorted and free of duplicates, which the binary searches in Next, PickRow and
  // VerticesToAsk depend on.
  const auto at = std::lower_bound(asked.begin(), asked.end(), key);
  if (at == asked.end() || *at != key) {
    asked.insert(at, key);
  }
}

// Ends the current question, as skipped if it was not checked.
void Exercise::Leave() {
  if (current_ && !Checked()) {
    AnsweredQuestion a;
    a.polygon = polygon_.index + 1;
    a.question = *current_;
    // Its answer stays hidden: the question may come again.
    if (current_->kind == QuestionKind::Crossings) {
      a.marks = marks_;
    } else if (current_->kind == QuestionKind::Tables) {
      a.picks = picks_;
      a.typed = typed_;
    } else {
      a.vertex = VertexName(polygon_, current_->vertex);
      a.choice = choice_;
    }
    answers_.push_back(a);
  }
  // Clears the answer and the checks whether or not anything was recorded. current_ itself stays:
  // Ask overwrites it and Start resets it.
  marks_.clear();
  choice_.reset();
  rowCheck_.reset();
  ruleCheck_.reset();
  picks_.clear();
  typed_.clear();
  tablesCheck_.reset();
}

// Returns a number from 0 to n - 1. n must be greater than 0, because it is used as a divisor.
int Exercise::Below(int n) {
  // A uniform draw of its own: the standard distributions may differ between libraries, and the
  // same seed must ask the same rows everywhere.
  const std::uint32_t range = static_cast<std::uint32_t>(n);
  // The largest usable multiple of the range; draws from there up are repeated, or small results
  // would come up more often. For n = 10 the limit is 4294967290, so the six values above it are
  // drawn again and each remainder is equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  std::uint32_t value = 0;
  do {
    value = static_cast<std::uint32_t>(random_());
  } while (value >= limit);
  return static_cast<int>(value % range);
}

std::vector<int> Exercise::VerticesToAsk(int row) const {
  // Being const, this cannot create a round: at() throws unless Start has made one for the
  // polygon.
  const std::vector<int> &asked = rounds_.at(polygon_.index).vertices;
  std::vector<int> vertices;
  for (std::size_t i = 0; i < polygon_.rotated.size(); ++i) {
    if (polygon_.rotated[i].y == row &&
        !std::binary_search(asked.begin(), asked.end(), static_cast<int>(i))) {
      vertices.push_back(static_cast<int>(i));
    }
  }
  return vertices;
}

// Draws a row that still has something to ask and returns its open vertices with it. False means
// that the round is used up, and then the arguments are left as they were.
bool Exercise::PickRow(int &row, std::vector<int> &vertices) {
  Round &round = rounds_[polygon_.index];
  // The rows with something left to ask: a scanned row not asked yet, and any row with a vertex
  // not asked yet, the top and bottom ones too.
  std::vector<int> rows;
  std::vector<int> vertexRows;
  // Files a row under rows if anything is left on it, and under vertexRows as well if a vertex is.
  // The top and bottom rows pass false, since they have no crossings to ask about.
  const auto consider = [&](int y, bool scanned) {
    const bool rowLeft = scanned && !std::binary_search(round.rows.begin(), round.rows.end(), y);
    const bool vertexLeft = !VerticesToAsk(y).empty();
    if (rowLeft || vertexLeft) {
      rows.push_back(y);
    }
    if (vertexLeft) {
      vertexRows.push_back(y);
    }
  };
  consider(polygon_.ymin, false);
  for (const TraceRow &r : polygon_.rows) {
    consider(r.y, true);
  }
  // On a flat polygon both are the same row, which must not be listed twice.
  if (polygon_.ymax != polygon_.ymin) {
    consider(polygon_.ymax, false);
  }
  if (rows.empty()) {
    return false;
  }
  // A round begun afresh does not begin with the question just asked.
  if (last_ && rows.size() > 1) {
    const auto drop = [this](std::vector<int> &from) {
      from.erase(std::remove(from.begin(), from.end(), last_->row), from.end());
    };
    // Applies only to the first pick of a round. Having more than one row to choose from means
    // something is left after one is dropped.
    if (round.rows.empty() && round.vertices.empty()) {
      drop(rows);
      // A single vertex row that was just asked is removed as well, and the pick then falls back
      // on the other rows.
      if (vertexRows.size() > 1) {
        drop(vertexRows);
      } else if (!vertexRows.empty() && vertexRows.front() == last_->row) {
        vertexRows.clear();
      }
    }
  }

  // A row with a vertex whenever the other rows have had their share, else one of any row; so
  // rows with vertices make at least half of the rows picked, while there are any to pick.
  const bool vertex =
      !vertexRows.empty() && (round.otherPicks >= round.vertexPicks || Below(2) == 0);
  // The first pick has 0 against 0 and takes a vertex row. At 1 against 0 a coin decides, and once
  // a row without vertices has evened the counts, a vertex row is due again.
  const std::vector<int> &from = vertex ? vertexRows : rows;
  row = from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  vertices = VerticesToAsk(row);
  // Counts by what the row turned out to hold, not by the list it came from, since a draw from all
  // rows can also hit one with vertices.
  ++(vertices.empty() ? round.otherPicks : round.vertexPicks);
  return true;
}

TText Exercise::QuestionWords() const {
  if (!current_) {
    return {};
  }
  if (current_->kind == QuestionKind::Tables) {
    return (current_->tables == AetQuestionKind::NextX
                ? FILLORA_TEXT("Exercise", "%1 Type it as a fraction or a decimal, then Check.")
                : FILLORA_TEXT("Exercise", "%1 Pick each such edge, then Check."))
        .Arg(AetQuiz::Words(AsTables(*current_)));
  }
  if (current_->kind == QuestionKind::Crossings) {
    return FILLORA_TEXT("Exercise",
                        "Where does row %1 meet the outline? Mark each crossing, then Check.")
        .Arg(current_->row);
  }
  // The closing edge gets its own wording, because the rule has separate cases for it. A vertex
  // without a leaving edge falls back on the general one.
  const TraceEdge *e = EdgeLeaving(polygon_, current_->vertex);
  return (e && e->closing
              ? FILLORA_TEXT("Exercise",
                             "Which case does the vertex rule give the closing edge, leaving %1?")
              : FILLORA_TEXT("Exercise",
                             "Which case does the vertex rule give the edge leaving %1?"))
      .Arg(VertexName(polygon_, current_->vertex));
}

std::string Exercise::QuestionText() const { return QuestionWords().English(); }

// Tells the caller to keep the cases out of sight: while a question is open, and after its check
// for as long as a rule question is still queued, since showing them would give the answer away.
bool Exercise::HidesRuleCases() const {
  return current_ && (!Checked() ||
                      std::any_of(waiting_.begin(), waiting_.end(),
                                  [](const Question &q) { return q.kind == QuestionKind::Rule; }));
}

// Adds a single mark, or clears the column whether it held one mark or two. It changes nothing and
// returns false when no crossing question is open or the column lies outside the area.
bool Exercise::ToggleMark(int column) {
  if (!current_ || current_->kind != QuestionKind::Crossings || Checked() || column < 0 ||
      column >= AreaWidth) {
    return false;
  }
  if (MarksAt(column) > 0) {
    marks_.erase(std::remove(marks_.begin(), marks_.end(), column), marks_.end());
  } else {
    // Inserting at this place keeps the marks sorted by column.
    marks_.insert(std::upper_bound(marks_.begin(), marks_.end(), column), column);
  }
  return true;
}

// Sets two marks for two crossings in one column, as CheckRow pairs marks and crossings one to
// one. None or one becomes two and two becomes one, so this never empties a column.
bool Exercise::ToggleDoubleMark(int column) {
  if (!current_ || current_->kind != QuestionKind::Crossings || Checked() || column < 0 ||
      column >= AreaWidth) {
    return false;
  }
  const int wanted = MarksAt(column) == 2 ? 1 : 2;
  marks_.erase(std::remove(marks_.begin(), marks_.end(), column), marks_.end());
  marks_.insert(std::upper_bound(marks_.begin(), marks_.end(), column),
                static_cast<std::size_t>(wanted), column);
  return true;
}

int Exercise::MarksAt(int column) const {
  return static_cast<int>(std::count(marks_.begin(), marks_.end(), column));
}

std::vector<EdgeCase> Exercise::RuleChoices() const {
  if (!current_ || current_->kind != QuestionKind::Rule) {
    return {};
  }
  // The leading :: is needed, as the method's own name hides the free function.
  return ::RuleChoices(polygon_, current_->vertex);
}

// Takes an index into RuleChoices, not a case. A new choice replaces the old one until the
// question is checked.
bool Exercise::Choose(std::size_t choice) {
  if (!current_ || current_->kind != QuestionKind::Rule || Checked() ||
      choice >= RuleChoices().size()) {
    return false;
  }
  choice_ = RuleChoices()[choice];
  return true;
}

// Lists the edges that can be picked, where edge i runs from vertex i to the next. Level edges are
// left out. The list ascends, which the binary search in Pick needs, and is empty for any question
// not answered by picking.
std::vector<int> Exercise::PickableEdges() const {
  std::vector<int> edges;
  if (!current_ || current_->kind != QuestionKind::Tables ||
      current_->tables == AetQuestionKind::NextX) {
    return edges;
  }
  const std::vector<Vertex> &v = polygon_.rotated;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The remainder leads from the last vertex back to the first, which covers the closing edge.
    if (v[i].y != v[(i + 1) % v.size()].y) {
      edges.push_back(static_cast<int>(i));
    }
  }
  return edges;
}

// Returns whether the picks changed, so picking an edge twice gives false the second time. Edges
// that are not pickable are turned down, as is any change after the check.
bool Exercise::Pick(int edge, bool picked) {
  const std::vector<int> edges = PickableEdges();
  if (Checked() || !std::binary_search(edges.begin(), edges.end(), edge)) {
    return false;
  }
  const auto at = std::lower_bound(picks_.begin(), picks_.end(), edge);
  const bool was = at != picks_.end() && *at == edge;
  if (picked && !was) {
    picks_.insert(at, edge);
  } else if (!picked && was) {
    picks_.erase(at);
  }
  return picked != was;
}

// Keeps the text as typed; whether it reads as a number is decided only in Check.
bool Exercise::Type(const std::string &text) {
  if (!current_ || current_->kind != QuestionKind::Tables ||
      current_->tables != AetQuestionKind::NextX || Checked()) {
    return false;
  }
  typed_ = text;
  return true;
}

// Judges the current answer once, adds it to the score and records it. It returns false and leaves
// the question open if nothing was typed or no case was chosen. Having no marks or no picks is an
// answer in itself, since a row may have no crossings and no edge may leave.
bool Exercise::Check() {
  if (!current_ || Checked()) {
    return false;
  }
  AnsweredQuestion a;
  a.polygon = polygon_.index + 1;
  a.question = *current_;
  if (current_->kind == QuestionKind::Tables) {
    const AetQuestion q = AsTables(*current_);
    if (q.kind == AetQuestionKind::NextX) {
      if (typed_.find_first_not_of(" \t") == std::string::npos) {
        return false;
      }
      tablesCheck_ = quiz_->CheckX(q, typed_);
      a.typed = typed_;
      // The question concerns the row after the one named, hence the + 1.
      a.x = quiz_->XOn(q.edge, q.row + 1);
    } else {
      tablesCheck_ = quiz_->CheckEdges(q, picks_);
      a.picks = picks_;
      a.edges = q.kind == AetQuestionKind::Leaving ? quiz_->LeavingEdges(q.row)
                                                   : quiz_->ActiveEdges(q.row);
    }
    ++tablesAsked_;
    tablesRight_ += tablesCheck_->right ? 1 : 0;
    a.result = tablesCheck_->right ? AnswerResult::Right : AnswerResult::Wrong;
  } else if (current_->kind == QuestionKind::Crossings) {
    rowCheck_ = CheckRow(polygon_, current_->row, marks_);
    ++crossingsAsked_;
    crossingsRight_ += rowCheck_->right ? 1 : 0;
    a.marks = marks_;
    a.crossings = rowCheck_->crossings;
    a.result = rowCheck_->right ? AnswerResult::Right : AnswerResult::Wrong;
  } else {
    if (!choice_) {
      return false;
    }
    ruleCheck_ = CheckRule(polygon_, current_->vertex, *choice_);
    ++rulesAsked_;
    rulesRight_ += ruleCheck_->right ? 1 : 0;
    a.vertex = VertexName(polygon_, current_->vertex);
    a.choice = choice_;
    a.edgeCase = ruleCheck_->edgeCase;
    a.result = ruleCheck_->right ? AnswerResult::Right : AnswerResult::Wrong;
  }
  // Leave records only unchecked questions, so this one is not entered a second time.
  answers_.push_back(a);
  return true;
}

// Leave clears all three checks before the next question, so at most one is set. Before the check
// the text is empty.
TText Exercise::VerdictWords() const {
  if (rowCheck_) {
    return ::VerdictWords(*rowCheck_);
  }
  if (tablesCheck_) {
    return tablesCheck_->words;
  }
  return ruleCheck_ ? RuleVerdictWords(*ruleCheck_) : TText();
}

std::string Exercise::VerdictText() const { return VerdictWords().English(); }

TText Exercise::ExplanationWords() const {
  if (rowCheck_) {
    // The vertices whose rule question is still queued, so that the explanation names them without
    // their case.
    std::vector<int> askedNext;
    for (const Question &q : waiting_) {
      if (q.kind == QuestionKind::Rule) {
        askedNext.push_back(q.vertex);
      }
    }
    return RowExplanationWords(polygon_, *rowCheck_, askedNext);
  }
  // Table questions have no explanation here and give an empty text.
  return ruleCheck_ ? RuleExplanationWords(polygon_, *ruleCheck_) : TText();
}

std::string Exercise::ExplanationText() const { return ExplanationWords().English(); }

TText Exercise::ScoreWords() const {
  TText text =
      tables_ || tablesAsked_ > 0
          ? FILLORA_TEXT("Exercise",
                         "Crossings: %1 of %2 rows right; rule: %3 of %4; edge tables: %5 of %6")
          : FILLORA_TEXT("Exercise", "Crossings: %1 of %2 rows right; rule: %3 of %4");
  text.Arg(crossingsRight_).Arg(crossingsAsked_).Arg(rulesRight_).Arg(rulesAsked_);
  // Must repeat the condition that chose the wording, since only the longer one has places for
  // these two numbers. The tables' score stays visible after they are switched off if any were
  // asked.
  if (tables_ || tablesAsked_ > 0) {
    text.Arg(tablesRight_).Arg(tablesAsked_);
  }
  return text;
}

std::string Exercise::ScoreText() const { return ScoreWords().English(); }

// Writes a heading and one line per recorded question, separated by tabs. Each branch must fill
// the same eight columns, even if only with empty text, or the later ones shift.
std::string Exercise::ResultsText() const {
  std::ostringstream out;
  out << "question\tpolygon\tkind\trow\tvertex\tanswer\tright_answer\tresult\n";
  int number = 0;
  for (const AnsweredQuestion &a : answers_) {
    const bool crossings = a.question.kind == QuestionKind::Crossings;
    const bool tables = a.question.kind == QuestionKind::Tables;
    const bool x = tables && a.question.tables == AetQuestionKind::NextX;
    out << ++number << '\t' << a.polygon << '\t'
        << (tables      ? TablesKindText(a.question.tables)
            : crossings ? "crossings"
                        : "rule")
        << '\t' << a.question.row << '\t'
        << (x ? "edge " + std::to_string(a.question.edge + 1) : Cell(a.vertex)) << '\t';
    // For this kind the vertex column holds the edge instead, numbered from 1: edge 0 shows as
    // "edge 1".
    if (x) {
      out << Cell(a.typed) << '\t' << (a.x ? FractionText(*a.x) : "");
    } else if (tables) {
      // Nothing picked is an answer too once checked: none leave.
      const auto edges = [&a](const std::vector<int> &e) {
        // Keeps apart an empty cell, for a skipped question without picks, and "none", for a
        // checked answer of no edges.
        return a.result == AnswerResult::Skipped ? Joined(FromOne(e))
               : e.empty()                       ? std::string("none")
                                                 : Joined(FromOne(e));
      };
      // The right answer of a skipped question is withheld, because the question may be asked
      // again. The other kinds get the same effect from Leave, which does not fill in their right
      // answers.
      out << edges(a.picks) << '\t' << (a.result == AnswerResult::Skipped ? "" : edges(a.edges));
    } else if (crossings) {
      out << Joined(a.marks) << '\t' << Joined(a.crossings);
    } else {
      out << (a.choice ? Cell(EdgeCaseText(*a.choice)) : "") << '\t'
          << (a.edgeCase ? Cell(EdgeCaseText(*a.edgeCase)) : "");
    }
    out << '\t' << ResultText(a.result) << '\n';
  }
  return out.str();
}
