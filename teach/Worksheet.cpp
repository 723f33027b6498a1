/*
 * Chooses a worksheet's questions from a traced fill, looks up their answers in that trace and
 * lays its pixel grid out on pages. Questions carry the polygon's position in the trace, so the
 * answers must be taken from the same trace the questions came from. Lesson questions pass from
 * polygon to polygon, each taking those it can ask, before random ones fill its share. The page
 * side is separate: the box round the vertices is measured first and then cut into tiles.
 */
#include "teach/Worksheet.h"

#include <algorithm>
#include <cmath>

#include "canvas/DrawingArea.h"
#include "teach/TextbookQuestions.h"

namespace {

// Compares just the fields that matter to the kind, so leftover values in the others cannot make
// two equal questions look different.
bool SameQuestion(const Question &a, const Question &b) {
  if (a.kind != b.kind) {
    return false;
  }
  switch (a.kind) {
  case QuestionKind::Crossings:
    return a.row == b.row;
  case QuestionKind::Rule:
    return a.vertex == b.vertex;
  case QuestionKind::Tables:
    return a.row == b.row && a.tables == b.tables && a.edge == b.edge;
  }
  return false;
}

// How many questions the exercise asks about `polygon` for lesson question `q`: a row it scans
// and a vertex at the point named one each, a row of the tables as many as it has.
int QuestionsFor(const TracePolygon &polygon, const AetQuiz &quiz, const LessonQuestion &q) {
  switch (q.kind) {
  case QuestionKind::Crossings:
    return FindRow(polygon, q.y) ? 1 : 0;
  case QuestionKind::Tables: {
    // Ends between 0 and 3: a scanned row from which no edge stays active on the next has no NextX
    // question and gives 2.
    int n = 0;
    for (const AetQuestionKind kind :
         {AetQuestionKind::Active, AetQuestionKind::NextX, AetQuestionKind::Leaving}) {
      n += quiz.Ask(kind, q.y) ? 1 : 0;
    }
    return n;
  }
  case QuestionKind::Rule:
    // Several vertices at the same point still count as one question.
    return std::any_of(polygon.rotated.begin(), polygon.rotated.end(),
                       [&q](const Vertex &v) { return v.x == q.x && v.y == q.y; })
               ? 1
               : 0;
  }
  return 0;
}

AetQuestion AsTables(const Question &q) { return {q.tables, q.row, q.edge}; }

} // namespace

std::vector<SheetQuestion> WorksheetQuestions(const FillTrace &trace,
                                              const std::vector<LessonQuestion> &lesson,
                                              int further, std::uint32_t seed) {
  // Positions in trace.polygons, not a count of filled ones, since SheetQuestion::polygon is
  // looked up there.
  std::vector<int> filled;
  for (std::size_t i = 0; i < trace.polygons.size(); ++i) {
    if (trace.polygons[i].filled && !trace.polygons[i].rows.empty()) {
      filled.push_back(static_cast<int>(i));
    }
  }
  std::vector<SheetQuestion> sheet;
  std::vector<SheetQuestion> others;
  Exercise exercise(seed);
  std::vector<LessonQuestion> left = lesson;
  // With nothing filled the loop below never runs, so the division by `polygons` cannot meet zero.
  const int polygons = static_cast<int>(filled.size());
  for (int n = 0; n < polygons; ++n) {
    const int position = filled[static_cast<std::size_t>(n)];
    const TracePolygon &polygon = trace.polygons[static_cast<std::size_t>(position)];
    const AetQuiz quiz(polygon);
    int asked = 0;
    // Counted before Start, which replaces `left` with what the next polygons are offered.
    for (const LessonQuestion &q : left) {
      asked += QuestionsFor(polygon, quiz, q);
    }
    left = exercise.Start(polygon, left);
    std::vector<SheetQuestion> own;
    // `asked` is tested before Next, so no random question is drawn here and marked as the
    // lesson's.
    for (int i = 0; i < asked && exercise.Next(); ++i) {
      own.push_back({position, *exercise.Current(), true});
    }
    const std::size_t lessons = own.size();
    // The further questions shared out, the first polygons taking one more where they do not
    // share evenly.
    const int mine = std::max(0, further) / polygons + (n < std::max(0, further) % polygons);
    // A round asks every row and vertex once; past two rounds nothing new is left to pick.
    const int tries = 2 * (static_cast<int>(polygon.rows.size() + polygon.rotated.size()) + 2);
    // Seven further questions over three polygons make `mine` 3, 2 and 2. A polygon that runs out
    // of tries gives fewer, and the shortfall is not passed on.
    int picked = 0;
    for (int i = 0; picked < mine && i < tries && exercise.Next(); ++i) {
      const Question &q = *exercise.Current();
      // `own` already holds the lesson's questions, so a random pick cannot repeat one of those
      // either.
      if (std::none_of(own.begin(), own.end(),
                       [&q](const SheetQuestion &s) { return SameQuestion(s.question, q); })) {
        own.push_back({position, q, false});
        ++picked;
      }
    }
    sheet.insert(sheet.end(), own.begin(), own.begin() + static_cast<long>(lessons));
    others.insert(others.end(), own.begin() + static_cast<long>(lessons), own.end());
  }
  sheet.insert(sheet.end(), others.begin(), others.end());
  return sheet;
}

SheetAnswer AnswerOf(const FillTrace &trace, const SheetQuestion &sheet) {
  SheetAnswer answer;
  // at() throws std::out_of_range for a position this trace does not have.
  const TracePolygon &polygon = trace.polygons.at(static_cast<std::size_t>(sheet.polygon));
  const Question &q = sheet.question;
  switch (q.kind) {
  case QuestionKind::Crossings: {
    if (const TraceRow *row = FindRow(polygon, q.row)) {
      answer.crossings = row->sorted;
      answer.runs = row->runs;
      // The recorded crossings are checked against their own row, which yields the explanation of
      // a right answer.
      answer.explanation = RowExplanationWords(polygon, CheckRow(polygon, q.row, answer.crossings));
    }
    break;
  }
  case QuestionKind::Rule: {
    // The explanation names the case as the edge table does, and what the row meets there.
    if (const TraceEdge *e = EdgeLeaving(polygon, q.vertex)) {
      answer.words = RuleExplanationWords(polygon, CheckRule(polygon, q.vertex, e->edgeCase));
    }
    break;
  }
  case QuestionKind::Tables: {
    const AetQuiz quiz(polygon);
    answer.words = quiz.Answer(AsTables(q));
    break;
  }
  }
  return answer;
}

SheetBox DrawingBox(const FillTrace &trace) {
  // Starts inside out, so the first vertex sets all four sides.
  SheetBox box{AreaWidth, AreaHeight, -1, -1};
  for (const TracePolygon &p : trace.polygons) {
    for (const Vertex &v : p.rotated) {
      box.left = std::min(box.left, v.x);
      box.top = std::min(box.top, v.y);
      box.right = std::max(box.right, v.x);
      box.bottom = std::max(box.bottom, v.y);
    }
  }
  if (box.right < 0) {
    return SheetBox{};
  }
  box.left = std::max(0, box.left - 1);
  box.top = std::max(0, box.top - 1);
  box.right = std::min(AreaWidth - 1, box.right + 1);
  box.bottom = std::min(AreaHeight - 1, box.bottom + 1);
  return box;
}

SheetGrid GridPages(const SheetBox &box, double widthMm, double heightMm, double leastCell,
                    double mostCell) {
  SheetGrid grid;
  if (box.Empty() || widthMm <= 0 || heightMm <= 0) {
    return grid;
  }
  // The tighter direction decides: 100 by 50 pixels in 180 by 250 mm gives min(1.8, 5) = 1.8 mm.
  const double fit = std::min(widthMm / box.Columns(), heightMm / box.Rows());
  if (fit >= leastCell) {
    grid.cell = std::min(fit, mostCell);
    grid.tiles.push_back({box.left, box.top, box.Columns(), box.Rows()});
    return grid;
  }
  grid.cell = leastCell;
  // A little under the room, so that rounding never leaves a tile a hair too large for it.
  const int across = std::max(1, static_cast<int>(std::floor(widthMm / leastCell + 1e-9)));
  // At least one cell each way, or the loops below would never advance.
  const int down = std::max(1, static_cast<int>(std::floor(heightMm / leastCell + 1e-9)));
  for (int top = box.top; top <= box.bottom; top += down) {
    for (int left = box.left; left <= box.right; left += across) {
      // The last tile of a row or column takes what remains: 100 columns at 90 across give tiles
      // of 90 and 10.
      grid.tiles.push_back({left, top, std::min(across, box.right - left + 1),
                            std::min(down, box.bottom - top + 1)});
    }
  }
  return grid;
}
