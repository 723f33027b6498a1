// Plays actions into the real main window on Qt's offscreen platform, through the events a user
// makes, and checks after every action that the window agrees with the model:
//
// - the vertex table, record by record, and the polygon table as last indexed; VertexCount at
//   most 500, PolygonCount at most 100, no polygon above 50 vertices;
// - the editor state: modes, selection, the check box, the fill colour and the swatch, and the
//   refusal message under the drawing area;
// - a refused click, a middle click and a press off the area while another button is held leave
//   every pixel as it was;
// - the history: each action that changed the drawing or the editor state made one step, named
//   as the strip will say ("Undone: NAME"), and an action that is no step made none; Undo, Redo,
//   Backspace and Esc return the tables and the editor state to the model's history and every
//   pixel to what it was at that step (a hash of the drawing area kept for each step); no drag
//   outlasts its button;
// - after Erase, the drawing area is the model's polygons drawn as bare outlines in the white
//   frame, the one being entered without a closing edge; a selection click changes only the
//   outlines of the polygons it marks and unmarks, red and black, with no closing edge for the
//   one being entered;
// - the strip: a refusal, the word on the last Fill (why a polygon was not filled), the entry
//   hint exactly while Backspace works, or nothing;
// - every row that Fill scanned met the outline an even number of times (the same fill worked
//   again, recorded, on a copy of the store taken just before Fill; and, while the scan view is
//   open, the record the window itself made);
// - every `checkEvery` actions and at the end: the bitmap is still 610 x 500 and nothing was
//   written beside its pixels (the guard bands of the guarded heap).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Action.h"
#include "Model.h"

class FillTrace;
class TCanvas;

namespace stress {

struct Failure {
  std::string check;   // which invariant, short: "records", "crossings", ...
  std::string message; // what was found and what was expected
};

// What a session exercised, to show that it reached what it should.
struct Coverage {
  std::size_t actions[32] = {}; // by Kind
  std::size_t accepted = 0;     // vertex clicks stored
  std::size_t refused[5] = {};  // by Model::Refusal
  std::size_t selections = 0;   // selection clicks that found a polygon
  std::size_t takenBack = 0;    // vertex clicks taken back by Backspace and Esc
  std::size_t audited = 0;      // Undo and Redo (Backspace, Esc) with every pixel compared
  std::size_t dragged = 0;      // drags that moved a vertex
  std::size_t filled = 0;       // polygons scanned by Fill
  std::size_t skipped = 0;      // polygons Fill left alone (fewer than 3 vertices)
  std::size_t rows = 0;         // rows scanned
  std::size_t crossings = 0;    // the most crossings of one row
  int records = 0;              // the most records in use
  int polygons = 0;             // the most polygons
  std::size_t fullPolygons = 0; // polygons that reached 50 vertices

  // While a polygon was being entered: Erase, and selection clicks that marked it.
  std::size_t erasedEntering = 0;
  std::size_t selectedEntering = 0;

  std::string Text() const;
};

class Session {
public:
  explicit Session(std::size_t checkEvery);
  ~Session();
  Session(const Session &) = delete;
  Session &operator=(const Session &) = delete;

  // Plays the `index`-th action of the session; false, with `failure` set, when an invariant
  // no longer holds.
  bool Play(const Action &action, std::size_t index, Failure &failure);
  // The checks made every `checkEvery` actions, at the end of a session.
  bool Finish(Failure &failure);

  const Coverage &Covered() const { return coverage_; }

private:
  bool Check(const Action &action, Failure &failure);
  bool CheckBitmap(Failure &failure);
  bool CheckFill(const std::vector<int> &filled, Failure &failure);
  bool CheckRecord(const FillTrace &trace, const std::vector<int> &filled, Failure &failure);
  bool CheckFillWord(const FillTrace &trace, const std::vector<int> &filled, Failure &failure);
  bool CheckErased(Failure &failure);
  bool CheckSelection(int before, bool grabbed, Failure &failure);
  bool CheckHistory(const std::string &step, bool stepAction, const Model &before,
                    std::size_t recordedBefore, int removes, Failure &failure);
  bool CheckUndone(bool undone, Failure &failure);
  std::uint64_t PixelHash() const;
  std::string LeftPress(int x, int y, bool &grabbed);
  void ChooseColour(const Action &action);

  std::size_t checkEvery_;
  Model model_;
  // Taken before a refused click, a middle click and a selection click, and before a press off
  // the area, to compare with afterwards.
  std::vector<std::uint32_t> pixels_;
  std::vector<std::uint32_t> offArea_;
  // Pictures drawn from the model: the drawing area after Erase, and the outlines a selection
  // click unmarks and marks.
  std::unique_ptr<TCanvas> expected_;
  std::unique_ptr<TCanvas> unmarked_;
  std::unique_ptr<TCanvas> marked_;
  std::string fillWord_; // what the strip said on the last Fill
  struct Store;
  std::unique_ptr<Store> before_;    // the store's tables just before Fill
  std::unique_ptr<TCanvas> scratch_; // where the recorded fill draws
  std::uint32_t openedOn_ = 0;       // the colour the last dialog opened on
  // The model's history beside the window's, and a hash of the drawing area as the last step
  // (or Undo, or Redo) left it.
  History history_;
  std::uint64_t pixelsNow_ = 0;
  Coverage coverage_;
};

// Plays `actions` in a fresh window; the index of the failing action, or actions.size().
// `progress`, when given, is set to the index of the action being played.
std::size_t PlaySession(const std::vector<Action> &actions, std::size_t checkEvery,
                        Failure &failure, volatile std::size_t *progress = nullptr,
                        Coverage *coverage = nullptr);

} // namespace stress
