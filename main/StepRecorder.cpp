#include "main/StepRecorder.h"

#include "edit/DrawingEditor.h"
#include "main/EditCommands.h"
#include "main/FileCommands.h"
#include "main/ScanViewLink.h"
#include "main/SessionKeeping.h"
#include "main/StatusStrip.h"
#include "main/Unit1.h"
#include "main/VertexTablePanel.h"
#include "platform/Languages.h"
#include "platform/Texts.h"

StepRecorder::StepRecorder(TForm1 &window) : window_(window) {
  history_ = std::make_unique<EditHistory>(
      *Drawing, *window.Image1->Canvas, window.edit_->Fills(),
      [this](const EditorSnapshot &from, const EditorSnapshot &to) { Restore(from, to); });
}

void StepRecorder::Record(const std::string &name, const std::function<void()> &action,
                          bool point) {
  if (recording_ > 0) {
    action(); // part of the step under way
    return;
  }
  window_.editing_->EndDrag();
  Begin(name, point);
  ++recording_;
  // The step's end shows what its drawing changed: the area need not ask the event loop to.
  TImage &area = *window_.Image1;
  area.HoldChanges(true);
  try {
    action();
  } catch (...) {
    // What the action changed before it failed is a step too, so that Undo can take it back.
    --recording_;
    End();
    area.HoldChanges(false);
    throw;
  }
  --recording_;
  End();
  area.HoldChanges(false);
}

void StepRecorder::Begin(const std::string &name, bool point) {
  history_->Touched(window_.Image1->TakeChanges());
  history_->Begin(name, Now(), point);
}

// The history looks for the changed pixels where the drawing area's canvas drew.
void StepRecorder::End() {
  history_->Touched(window_.Image1->TakeChanges());
  if (history_->End(Now())) {
    Changed();
  }
}

void StepRecorder::Changed() {
  window_.scan_->Follow();
  window_.table_->Follow();
  window_.keeping_->Soon();
}

void StepRecorder::Undo() { Step(false); }

void StepRecorder::Redo() { Step(true); }

void StepRecorder::Step(bool redo) {
  window_.editing_->EndDrag();
  EditHistory &h = *history_;
  if (!(redo ? h.CanRedo() : h.CanUndo())) {
    window_.strip_->Say(redo ? FILLORA_TEXT("StepRecorder", "Nothing to redo.")
                             : FILLORA_TEXT("StepRecorder", "Nothing to undo."));
  } else {
    const std::string name = redo ? h.RedoName() : h.UndoName();
    window_.Image1->Repaint(redo ? h.Redo() : h.Undo());
    Changed();
    // The step's name as the language spoken now names it: one of StepName's, or "Open FILE".
    const std::string open = "Open ";
    const std::string shown =
        name.compare(0, open.size(), open) == 0
            ? Translated(FILLORA_TEXT("StepName", "Open %1").Arg(name.substr(open.size())))
                  .toStdString()
            : TranslateText("StepName", name.c_str()).toStdString();
    window_.strip_->Say((redo ? FILLORA_TEXT("StepRecorder", "Redone: %1")
                              : FILLORA_TEXT("StepRecorder", "Undone: %1"))
                            .Arg(shown));
  }
  window_.ShowStrip();
}

void StepRecorder::TakeBack(bool all) {
  Record(all ? StepName::RemovePoints : StepName::RemovePoint,
         [this, all] { window_.Image1->Repaint(history_->TakeBack(all)); });
  window_.strip_->Clear();
  window_.ShowStrip();
}

EditorSnapshot StepRecorder::Now() const { return {Editor, window_.files_->Document().Path()}; }

// The controls that show a part of the state follow it where the step changed it.
void StepRecorder::Restore(const EditorSnapshot &from, const EditorSnapshot &to) {
  window_.edit_->Restore(from.editor, to.editor);
  if (from.editor.fillColor != to.editor.fillColor) {
    window_.Panel5->Color = FillColor;
    window_.ColorDialog1->Color = FillColor;
  }
  if (from.editor.applyToAll != to.editor.applyToAll) {
    window_.Objekt->Checked = ApplyToAll;
  }
  if (from.document != to.document) {
    window_.files_->ReturnTo(to.document);
  }
}
