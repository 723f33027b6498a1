// The main window's actions as steps of its history (main/EditHistory.h): each recorded with the
// editor state and the drawing's document around it, Undo and Redo, and Backspace and Esc, which
// take back vertex clicks as Undo would.
#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

#include "main/EditHistory.h"

class TForm1;

// The names of the steps, as the strip says what was undone or redone.
namespace StepName {
constexpr const char *Point = QT_TRANSLATE_NOOP("StepName", "Point");
constexpr const char *Close = QT_TRANSLATE_NOOP("StepName", "Close polygon");
constexpr const char *SelectPolygon = QT_TRANSLATE_NOOP("StepName", "Select polygon");
constexpr const char *Select = QT_TRANSLATE_NOOP("StepName", "Select");
constexpr const char *Fill = QT_TRANSLATE_NOOP("StepName", "Fill");
constexpr const char *Erase = QT_TRANSLATE_NOOP("StepName", "Erase");
constexpr const char *New = QT_TRANSLATE_NOOP("StepName", "New");
constexpr const char *Color = QT_TRANSLATE_NOOP("StepName", "Fill Color");
constexpr const char *Drag = QT_TRANSLATE_NOOP("StepName", "Drag vertex");
constexpr const char *Nudge = QT_TRANSLATE_NOOP("StepName", "Nudge vertex");
constexpr const char *Delete = QT_TRANSLATE_NOOP("StepName", "Delete polygon");
constexpr const char *RemovePoint = QT_TRANSLATE_NOOP("StepName", "Remove point");
constexpr const char *RemovePoints = QT_TRANSLATE_NOOP("StepName", "Remove points");
constexpr const char *PaintWithRule = QT_TRANSLATE_NOOP("StepName", "Paint with this rule");
constexpr const char *BringBack =
    QT_TRANSLATE_NOOP("StepName", "Bring back the last session's drawing");
} // namespace StepName

class StepRecorder {
public:
  // Records the steps of `window`, whose editor and document must exist already.
  explicit StepRecorder(TForm1 &window);

  EditHistory &History() { return *history_; }

  // Runs `action` as one step named `name` ("Undone: NAME"): what it changes in the store, the
  // drawing area and the editor state is recorded, so that Undo takes it back and Redo does it
  // again. An action that changes nothing leaves no step. A drag in progress ends first, as its
  // own step; an action run from inside another belongs to that one. The changed pixels are
  // looked for where the drawing area's canvas drew: an action draws through it. `point`: the
  // step is a vertex click, which Backspace and Esc can take back.
  void Record(const std::string &name, const std::function<void()> &action, bool point = false);
  // A step begun and ended apart, as a drag is.
  void Begin(const std::string &name, bool point = false);
  void End();

  void Undo();
  void Redo();
  // Backspace (the last vertex click in reach) and Esc (all of them), each press a step of its
  // own, so that Undo brings the points back.
  void TakeBack(bool all);

private:
  // Undo, or with `redo` Redo, and the strip's word on it.
  void Step(bool redo);
  EditorSnapshot Now() const;
  void Restore(const EditorSnapshot &from, const EditorSnapshot &to);
  // After a step was kept, undone or redone.
  void Changed();

  TForm1 &window_;
  std::unique_ptr<EditHistory> history_;
  int recording_ = 0; // Record calls under way, the outermost records
};
