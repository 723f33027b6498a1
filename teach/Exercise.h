// Exercises on a traced fill: the student predicts where a row meets the outline, or which case
// of the vertex rule enters the edge leaving a vertex, and the answer is checked against what the
// fill recorded (fill/FillTrace.h). Plain data and the texts that show it; the scan view draws the
// marks and asks the questions.
//
// Vertices are named by their position in the rotated vertex list, V0 being the leftmost of the
// lowest, as the edge table names them. Rows are the rows of the drawing area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "canvas/Text.h"
#include "fill/FillTrace.h"
#include "teach/TextbookQuestions.h"

// A vertex, or a level stretch of vertices one after another, on a row, and how often the row
// meets the outline there: the crossings of the entered edges that end or start at it on the row.
struct RowVertices {
  int first = 0; // positions in the rotated vertex list, first to last
  int last = 0;
  int met = 0;
};

struct MarkCheck {
  int column = 0;
  bool right = false;
};

// A row's crossings checked against the student's marks. Marks pair with crossings of the same
// column one to one: a crossing found twice and marked once is one right mark and one missed
// crossing; a column marked twice that the row meets once is one right mark and one wrong.
struct RowCheck {
  int row = 0;
  std::vector<MarkCheck> marks; // every mark, by column
  std::vector<int> missed;      // the crossings no mark paired with, by column
  std::vector<int> crossings;   // the row's crossings, by column
  std::vector<TraceRun> runs;   // as painted
  std::vector<int> pairs;       // the edge list's pairs that meet the row, numbered from 1
  std::vector<RowVertices> vertices;
  bool right = false; // every mark right and none missed
};

// A row next to a vertex, or the vertex's own, with what meets it.
struct RowAround {
  int y = 0;
  bool scanned = false;       // false: the top or bottom row, or outside the polygon
  std::vector<int> crossings; // by column
  std::vector<TraceRun> runs; // as painted
  std::vector<int> atVertex;  // crossings of the edges into and out of the vertex, by column
};

struct RuleCheck {
  int vertex = 0; // position in the rotated vertex list
  EdgeCase answer = EdgeCase::First;
  EdgeCase edgeCase = EdgeCase::First; // the case the fill recorded for the edge leaving it
  bool closing = false;                // that edge is the closing edge
  bool right = false;
  std::vector<RowAround> rows; // the vertex's row minus one, its row, its row plus one
};

// The row of the trace, or none when `y` was not scanned.
const TraceRow *FindRow(const TracePolygon &polygon, int y);
// The scanned rows that hold a vertex, ascending: the rows where the vertex rule decides.
std::vector<int> VertexRows(const TracePolygon &polygon);
// The edge that leaves vertex `position`, or none.
const TraceEdge *EdgeLeaving(const TracePolygon &polygon, int position);
// The edge list's pairs that meet row y, numbered from 1 in the list's order as in the edge table.
std::vector<int> PairsMeeting(const TracePolygon &polygon, int y);
// The vertices on scanned row y, a level stretch as one. Rows at the top and bottom, where the
// stretch could run round through V0, are not scanned.
std::vector<RowVertices> VerticesOnRow(const TracePolygon &polygon, int y);

// Checks `marks`, columns on scanned row y in any order, a column repeated for each mark on it.
RowCheck CheckRow(const TracePolygon &polygon, int y, std::vector<int> marks);
// Checks `answer` as the case of the edge leaving vertex `position`.
RuleCheck CheckRule(const TracePolygon &polygon, int position, EdgeCase answer);

// The cases a rule question about the edge leaving vertex `position` offers, in the order of
// their digits from 1. They depend only on where the vertex lies, as the picture shows it: the
// lowest vertex; on the bottom row, the closing edge's vertex or another; on the top row; on a
// scanned row, at the end of a level edge or not. Each set holds every case the rule can give an
// edge leaving a vertex there and the cases a student may take for them (a vertex on the top row
// taken for one on a scanned row), at most six. So the set is the same whichever of its cases is
// right, and its words alone do not tell which.
std::vector<EdgeCase> RuleChoices(const TracePolygon &polygon, int position);

// The texts below in the user's language are their ...Words forms (canvas/Text.h); the plain
// forms give their English.
// "V1 (30, 120)"
std::string VertexName(const TracePolygon &polygon, int position);
// The case of the edge leaving the vertex as the edge table gives it: "V1 (30, 120): " and the
// case's words, "closing edge from V3 (150, 60): ..." for the closing edge.
std::string LeavingEdgeText(const TracePolygon &polygon, int position);
TText LeavingEdgeWords(const TracePolygon &polygon, int position);
// "Right: ..." or "Wrong: ...", with the count of right marks and of crossings missed.
std::string VerdictText(const RowCheck &check);
TText VerdictWords(const RowCheck &check);
// How many pairs meet the row and, for each vertex on it, how often the row meets the outline
// there and the case of the rule that decided it; for the vertices of `askedNext` (positions),
// whose cases are questions still to come, only that they are.
std::string RowExplanation(const TracePolygon &polygon, const RowCheck &check,
                           const std::vector<int> &askedNext = {});
TText RowExplanationWords(const TracePolygon &polygon, const RowCheck &check,
                          const std::vector<int> &askedNext = {});
std::string RuleVerdictText(const RuleCheck &check);
TText RuleVerdictWords(const RuleCheck &check);
// The right case, and how often the vertex's row meets the outline at it.
std::string RuleExplanation(const TracePolygon &polygon, const RuleCheck &check);
TText RuleExplanationWords(const TracePolygon &polygon, const RuleCheck &check);
// One row around the vertex: its crossings and runs, and where the edges at the vertex meet it.
std::string RowAroundText(const TracePolygon &polygon, const RuleCheck &check,
                          const RowAround &row);
TText RowAroundWords(const TracePolygon &polygon, const RuleCheck &check, const RowAround &row);

// Tables: a question on the textbook's edge tables (teach/TextbookQuestions.h).
enum class QuestionKind { Crossings, Rule, Tables };

struct Question {
  QuestionKind kind = QuestionKind::Crossings;
  int row = 0;    // the row asked about; for a rule question, the vertex's row
  int vertex = 0; // rule questions: position in the rotated vertex list
  AetQuestionKind tables = AetQuestionKind::Active; // tables questions: which
  int edge = 0;                                     // tables questions, NextX: the edge
};

// A question named by a lesson: a row, or a vertex by its point; or a row of the textbook's edge
// tables, whose three questions are asked in turn.
struct LessonQuestion {
  QuestionKind kind = QuestionKind::Crossings;
  int x = 0; // rule questions only
  int y = 0;

  static LessonQuestion Row(int y) { return {QuestionKind::Crossings, 0, y}; }
  static LessonQuestion Vertex(int x, int y) { return {QuestionKind::Rule, x, y}; }
  static LessonQuestion Tables(int y) { return {QuestionKind::Tables, 0, y}; }
};

enum class AnswerResult { Right, Wrong, Skipped };

// A question asked and left: checked, or skipped by moving on.
struct AnsweredQuestion {
  int polygon = 0; // number in drawing order, from 1
  Question question;
  std::string vertex;     // rule questions: VertexName
  std::vector<int> marks; // crossing questions, by column
  std::optional<EdgeCase> choice;
  std::vector<int> picks; // tables questions on edges: the edges picked, numbered from 0
  std::string typed;      // tables questions on x: what was typed
  // The right answer: the row's crossings by column, or the case the fill recorded, or for a
  // tables question the edges (numbered from 0) or the x. A question skipped keeps it hidden: none.
  std::vector<int> crossings;
  std::optional<EdgeCase> edgeCase;
  std::vector<int> edges;
  std::optional<Fraction> x;
  AnswerResult result = AnswerResult::Skipped;
};

// One exercise session: the questions asked about the polygons followed, the student's answers
// and the score. The same seed asks the same rows in the same order.
//
// No question comes again before every question about its polygon has been asked: a crossing
// question about each row the fill scans, and a rule question about each vertex. Then a new
// round begins. With the textbook's tables asked about (SetTables), each crossing question is
// followed by one on the tables at its row, the three kinds in turn; they are not counted in the
// round.
class Exercise {
public:
  explicit Exercise(std::uint32_t seed);

  // Asks about `polygon` from now on (a copy is kept), first the questions of `first` in order;
  // Next asks the first question. The score and the answers so far stay, and so does what was
  // asked of the polygon in this round, unless its outline changed. Returns the questions of
  // `first` that do not fit the polygon: a row it does not scan, a point that is none of its
  // vertices.
  std::vector<LessonQuestion> Start(const TracePolygon &polygon,
                                    const std::vector<LessonQuestion> &first = {});
  const TracePolygon &Polygon() const { return polygon_; }

  // Moves on, leaving the current question as skipped if it was not checked: to the next question
  // waiting (the lesson's, then the rule questions that follow a vertex row), or else to a row
  // not yet asked in this round, picked at random: a row with a vertex at least half the time
  // while there is one left. A scanned row is asked about, and then the vertices on it not yet
  // asked; the top and bottom rows, which the fill does not scan, only their vertices. A new
  // round never starts with the question just asked when there is another. False when the
  // polygon has no row to ask about.
  bool Next();
  // Asks about row y, or about the vertex at `position`; false when there is no such row or vertex.
  bool AskRow(int y);
  bool AskVertex(int position);

  // Whether crossing questions are followed by questions on the textbook's tables; off, the one
  // due to follow is not asked. A lesson's tables questions are asked either way.
  void SetTables(bool on) { tables_ = on; }
  bool Tables() const { return tables_; }

  const Question *Current() const { return current_ ? &*current_ : nullptr; }
  // The row to show: the question's, for a rule question the vertex's.
  int Row() const { return current_ ? current_->row : 0; }
  std::string QuestionText() const;
  TText QuestionWords() const;
  // While a question is open, and after its Check while rule questions wait, the edge table must
  // not show the rule's cases, the pairs left out nor the shortened starts: they tell the answer.
  bool HidesRuleCases() const;

  // Marks on the current row's columns. A click toggles a mark; Shift+click marks a column twice
  // and, on a column marked twice, takes the second mark back. False when nothing changed: no
  // crossing question, already checked, or a column outside the drawing area.
  bool ToggleMark(int column);
  bool ToggleDoubleMark(int column);
  int MarksAt(int column) const;
  const std::vector<int> &Marks() const { return marks_; } // by column

  // The cases the current rule question offers, in the order of their digits from 1 (none for a
  // crossing question).
  std::vector<EdgeCase> RuleChoices() const;
  // False when `choice` is no choice's index, or there is no open rule question.
  bool Choose(std::size_t choice);
  std::optional<EdgeCase> Choice() const { return choice_; }

  // The edges a tables question on edges lets the student pick: every edge the textbook enters,
  // numbered from 0 along the outline from V0 (none for other questions).
  std::vector<int> PickableEdges() const;
  // Picks or unpicks `edge`; false when it is not pickable or the question is checked.
  bool Pick(int edge, bool picked);
  const std::vector<int> &Picks() const { return picks_; } // ascending
  // What was typed for a tables question on x; false for other questions or once checked.
  bool Type(const std::string &text);
  const std::string &Typed() const { return typed_; }

  // Checks the current question and counts it in the score; false when there is none, it was
  // checked already, a rule question has no case chosen, or nothing was typed for an x.
  bool Check();
  bool Checked() const { return rowCheck_ || ruleCheck_ || tablesCheck_; }
  const RowCheck *RowResult() const { return rowCheck_ ? &*rowCheck_ : nullptr; }
  const RuleCheck *RuleResult() const { return ruleCheck_ ? &*ruleCheck_ : nullptr; }
  const AetCheck *TablesResult() const { return tablesCheck_ ? &*tablesCheck_ : nullptr; }
  // The checked question's verdict and explanation; empty before Check.
  std::string VerdictText() const;
  std::string ExplanationText() const;
  TText VerdictWords() const;
  TText ExplanationWords() const;

  int CrossingsAsked() const { return crossingsAsked_; }
  int CrossingsRight() const { return crossingsRight_; }
  int RulesAsked() const { return rulesAsked_; }
  int RulesRight() const { return rulesRight_; }
  int TablesAsked() const { return tablesAsked_; }
  int TablesRight() const { return tablesRight_; }
  // "Crossings: 7 of 9 rows right; rule: 4 of 5", over the questions checked, and
  // "; edge tables: 2 of 3" while the tables are asked about or once one was checked.
  std::string ScoreText() const;
  TText ScoreWords() const;

  // The questions checked so far, and those skipped; an open question is not among them.
  const std::vector<AnsweredQuestion> &Answers() const { return answers_; }
  // The same, one line each after a header line, tab-separated, in English (data to paste into a
  // spreadsheet, whatever the language shown):
  //   question      its number in the session, from 1
  //   polygon       the polygon's number in drawing order, from 1
  //   kind          "crossings", "rule", or on the textbook's tables "aet-active", "aet-next-x",
  //                 "aet-leaving"
  //   row           the row asked about, the vertex's row for a rule question
  //   vertex        the vertex of a rule question, "V1 (30, 120)"; the edge of an x, "edge 4"
  //   answer        the columns marked, the case chosen in the edge table's words, the edges
  //                 picked (numbered from 1) or the x typed
  //   right_answer  the row's crossings, the case the fill recorded, the edges, or the x as a
  //                 fraction ("539/4")
  //   result        "right", "wrong" or "skipped"
  // Columns in a list are separated by spaces.
  std::string ResultsText() const;

private:
  // What was asked of one polygon in the current round.
  struct Round {
    std::vector<Vertex> outline; // the polygon's vertices when the round began
    std::vector<int> rows;       // crossing questions, sorted
    std::vector<int> vertices;   // rule questions, by position, sorted
    int vertexPicks = 0;         // rows picked at random, with a vertex or not
    int otherPicks = 0;
  };

  void Ask(const Question &question);
  void Leave();
  // Keeps the tables question of the kind in turn on scanned row y to follow, while the tables
  // are asked about.
  void FollowWithTables(int y);
  // A row to ask about at random, with the vertices on it not yet asked; none left in the round:
  // false.
  bool PickRow(int &row, std::vector<int> &vertices);
  std::vector<int> VerticesToAsk(int row) const;
  int Below(int n);

  std::mt19937 random_;
  TracePolygon polygon_;
  std::deque<Question> waiting_;
  std::optional<Question> followUp_; // the tables question after the waiting ones
  std::optional<Question> current_;
  std::optional<Question> last_; // the question asked last
  std::map<int, Round> rounds_;  // by the polygon's index

  std::vector<int> marks_;
  std::optional<EdgeCase> choice_;
  std::optional<RowCheck> rowCheck_;
  std::optional<RuleCheck> ruleCheck_;

  std::optional<AetQuiz> quiz_; // the textbook's walk of the polygon
  bool tables_ = false;
  int tablesTurn_ = 0; // the kind of tables question asked next
  std::vector<int> picks_;
  std::string typed_;
  std::optional<AetCheck> tablesCheck_;

  int crossingsAsked_ = 0;
  int crossingsRight_ = 0;
  int rulesAsked_ = 0;
  int rulesRight_ = 0;
  int tablesAsked_ = 0;
  int tablesRight_ = 0;
  std::vector<AnsweredQuestion> answers_;
};
