// A lesson on paper: which questions a worksheet asks about a traced fill, their answers from the
// fill's own record, and how the drawing's pixel grid is cut into pages. Plain data; the scan
// view's side (scan/Worksheet.h) words and paints it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fill/FillTrace.h"
#include "teach/Exercise.h"

// One question of the sheet, on one polygon of the trace.
struct SheetQuestion {
  int polygon = 0; // position in the trace's polygons, from 0
  Question question;
  bool lesson = false; // one the lesson asks, not one picked at random
};

// The lesson's questions first, each on the first filled polygon it fits (a row it scans, a
// vertex at the point named; a row of the textbook's tables gives its three questions), then
// `further` questions picked as the exercises pick them with `seed`, shared out over the filled
// polygons in drawing order, none asked twice about one polygon; both by polygon in drawing order.
// The same trace, lesson, count and seed give the same questions in the same order.
std::vector<SheetQuestion> WorksheetQuestions(const FillTrace &trace,
                                              const std::vector<LessonQuestion> &lesson,
                                              int further, std::uint32_t seed);

// A question's right answer, as the fill recorded it, in the scan view's words. Crossing
// questions: the row's crossings as painted and its runs, and the explanation of the row. Rule
// questions: the case of the edge leaving the vertex and what its row meets there. Tables
// questions: the right answer as the Edge tables tab gives it, its first letter small. The words
// and the explanation are texts for the user's language (canvas/Text.h); English() gives them in
// English.
struct SheetAnswer {
  std::vector<int> crossings;
  std::vector<TraceRun> runs;
  TText words;
  TText explanation;
};
SheetAnswer AnswerOf(const FillTrace &trace, const SheetQuestion &question);

// The part of the drawing area the traced polygons cover, with one pixel round it where the area
// has one; columns left..right and rows top..bottom, both included. Empty (right < left) for a
// trace with no vertices.
struct SheetBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  int Columns() const { return right - left + 1; }
  int Rows() const { return bottom - top + 1; }
  bool Empty() const { return right < left || bottom < top; }
};
SheetBox DrawingBox(const FillTrace &trace);

// One page's piece of the grid: its first column and row, and how many.
struct SheetTile {
  int left = 0;
  int top = 0;
  int columns = 0;
  int rows = 0;
};

// The grid cut into pages: a pixel `cell` millimetres wide, and the tiles, row of pages by row
// of pages, left to right. The whole box on one page, as large as the room allows up to
// `mostCell`, where it fits at `leastCell` or more; else pixels of `leastCell`, as many pages as
// it takes.
struct SheetGrid {
  double cell = 0;
  std::vector<SheetTile> tiles;
};
SheetGrid GridPages(const SheetBox &box, double widthMm, double heightMm, double leastCell,
                    double mostCell);
