// The main window's history of edits, for Undo and Redo. A step keeps what one action changed,
// never whole pictures: the store's tables (edit/TableChange.h), the drawing area's changed
// pixels as runs (canvas/BitmapChange.h), the fills since the last Erase it added or took away, and
// the editor state and the canvas's pen before and after, which are small. Its memory is
// proportional to what it changed; the history keeps the last MaxSteps steps, on a QUndoStack.
//
// The history compares the drawing area with its own copy of it as the last step left it (made at
// the first step), where it was told pixels were touched since (Touched): the boxes of the
// drawing calls, and a sloped line's own pixels rather than its box. Changes made outside any
// step are taken into the next one.
//
// A step that is kept whatever its pixels (it changed the store, the fills or the editor state)
// copies only the pixels it touched when it ends, which were just drawn and cost little to read;
// their comparison with the history's copy, which is large and seldom in the cache, waits for the
// next turn of the event loop, after the drawing area's repaint, or for the first use of the
// history before then.
#pragma once

#include <QString>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/BitmapChange.h"
#include "edit/DrawingRecord.h"
#include "edit/EditorState.h"
#include "edit/TableChange.h"

// The editor state and the drawing's document, for a step to take back or do again.
struct EditorSnapshot {
  EditorState editor;
  QString document; // the path of the drawing's file, empty for none
};

class EditHistory {
public:
  static constexpr int MaxSteps = 1000;

  // Sets the editor state from `from` to `to`; called when a step is taken back (from what it left
  // to what it found) or done again. The choices the user also makes outside the steps keep what
  // the user last chose unless the step changed them (DrawingEditor::Restore).
  using RestoreEditor = std::function<void(const EditorSnapshot &from, const EditorSnapshot &to)>;

  // Keeps the history of `store`, drawn on `canvas`, and of `fills`, the fills since the last
  // Erase; all three must outlive it. The steps start from the area as the first one finds it.
  EditHistory(Fillora &store, TCanvas &canvas, std::vector<FillRecord> &fills, RestoreEditor set);
  ~EditHistory();
  EditHistory(const EditHistory &) = delete;
  EditHistory &operator=(const EditHistory &) = delete;

  // Starts a step named `name`: what changes until End belongs to it. `point`: the step is a
  // vertex click, which Backspace and Esc can take back.
  void Begin(const std::string &name, const EditorSnapshot &now, bool point = false);
  bool Recording() const { return recording_; }
  void Rename(const std::string &name) { name_ = name; }
  // Ends the step begun: keeps it when it changed anything, dropping the steps that were undone
  // before it. Returns whether it kept one.
  bool End(const EditorSnapshot &now);
  // Finds the pixels the last step kept changed, if that is still to do; every use of the
  // history that needs them does it first.
  void Finish();
  bool Finished() const { return unfinished_ == nullptr; }

  // (Some of) the pixels in `r`, or those `touched`, have changed: a step compares them.
  void Touched(const TRect &r) { touched_.Add(r); }
  void Touched(const TTouched &touched) { touched_.Add(touched); }

  bool CanUndo() const { return stack_.canUndo(); }
  bool CanRedo() const { return stack_.canRedo(); }
  std::string UndoName() const { return stack_.undoText().toStdString(); }
  std::string RedoName() const { return stack_.redoText().toStdString(); }
  // Backspace and Esc: the vertex clicks that can be taken back, the last first. A click can be
  // while nothing but other such clicks, their taking back and colour choices came after it; a
  // polygon's first click is the last that can.
  std::vector<int> Reach() const;
  bool CanTakeBack() const;
  // Takes back, within the step being recorded, the last click in reach, or all of them: the
  // store, the pixels and the editor state return to what they were before those clicks, exactly
  // as Undo would leave them. Returns the rectangle of the pixels written.
  TRect TakeBack(bool all);
  // Take back the last step done, and do again the last one taken back. Each returns the
  // rectangle of the drawing area whose pixels it wrote (empty for none), to be repainted.
  TRect Undo();
  TRect Redo();

  // The steps kept, done and undone; those done; and every step recorded since the start.
  int Steps() const { return stack_.count(); }
  int Done() const { return stack_.index(); }
  std::size_t Recorded() const { return recorded_; }
  // The memory the history holds: its steps and its copies of the drawing area and the fills.
  std::size_t Bytes() const;

private:
  class Step;
  friend class Step;
  // Hands the clicks in reach (Reach) to `take`, the last first, while it returns true.
  template <class Take> void WalkReach(Take take) const;
  // Undoes or redoes `step` on the drawing; `kept`: on the history's copies too, as when the step
  // itself is undone, not taken back within another step.
  void Apply(const Step &step, bool undo, bool kept = true);

  Fillora &store_;
  TCanvas &canvas_;
  std::vector<FillRecord> &fills_;
  RestoreEditor set_;
  QUndoStack stack_;

  // As the last step left them (once Finish has run).
  std::vector<std::uint32_t> pixels_;
  std::vector<FillRecord> keptFills_;
  TTouched touched_; // changed by the canvas since

  // The step being recorded.
  bool recording_ = false;
  std::string name_;
  std::string textOf_; // the name text_ was made from
  QString text_;
  bool point_ = false;
  int removes_ = 0; // clicks taken back within it
  EditorSnapshot editor_;
  std::unique_ptr<TableState> tables_;
  struct Pen {
    TColor pen, brush;
    int x, y;
  };
  Pen pen_{};
  TRect applied_; // what the last Undo or Redo wrote

  // The step kept last, on the stack, whose pixels are still to be found from what it touched,
  // as it left them; and the turn of the event loop that finds them.
  Step *unfinished_ = nullptr;
  TTouchedPixels drawn_;
  QTimer finish_;
  std::size_t recorded_ = 0;
};
