/*
 * Turns keys and vertex drags into edits of the window's drawing, each recorded as a step. A drag
 * runs from GrabVertex, which begins the step, through DragTo to EndDrag, which ends it. KeyDown
 * sorts the keys: with the drawing area focused AreaKey sees the arrows, Space and Enter first,
 * and passes them to Nudge, MoveCursor or the window's mouse handlers. Whether the arrows move a
 * vertex or just the cursor is decided by Carrying, from the editor's selection and putDown_,
 * which GrabVertex clears and Space sets.
 */
#include "main/EditCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <algorithm>

#include "canvas/DrawingArea.h"
#include "edit/DrawingEditor.h"
#include "main/GridOverlay.h"
#include "main/ScanViewLink.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/Unit1.h"
#include "main/VertexTablePanel.h"
#include "main/WindowCommand.h"
#include "platform/Texts.h"
#include "scan/PictureExport.h"

EditCommands::EditCommands(TForm1 &window) : window_(window) {
  QWidget *handle = window.Handle();
  auto command = [handle](const TText &text, const QList<QKeySequence> &keys,
                          std::function<void()> run) {
    AddWindowCommand(handle, text, keys, std::move(run));
  };
  // The keys as key codes, which need no parsing.
  command(FILLORA_TEXT("EditCommands", "&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
          [&window] { window.Undo(); });
  command(FILLORA_TEXT("EditCommands", "&Redo"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
          [&window] { window.Redo(); });
}

bool EditCommands::GrabVertex(int X, int Y) {
  // A drag still open has its step ended here, before another one begins.
  EndDrag();
  const std::optional<VertexHit> hit = window_.edit_->VertexAt(X, Y);
  if (!hit) {
    return false;
  }
  // Named as a selection for now; DragTo renames the step once the drag really starts, so a mere
  // click keeps this name.
  window_.steps_->Begin(StepName::SelectPolygon);
  // With snap on, the vertex itself follows the pointer's grid points.
  const bool snap = window_.grid_->Snapping();
  // With the vertex at x = 103 and the press at 105, the editor is given 103 when snap is on and
  // 105 when it is off.
  window_.edit_->Grab(*hit, snap ? hit->at.x : X, snap ? hit->at.y : Y);
  window_.ShowPosition(hit->at.x, hit->at.y);
  // The keyboard's cursor goes with the vertex, which the arrows then move.
  window_.Image1->SetKeyCursor(hit->at.x, hit->at.y);
  putDown_ = false;
  return true;
}

void EditCommands::DragTo(int X, int Y) {
  const DrawingEditor::DragStep step = window_.edit_->DragTo(X, Y);
  window_.ShowPosition(step.at.x, step.at.y);
  if (step.first) {
    window_.steps_->History().Rename(StepName::Drag);
  }
  if (step.moved) {
    window_.scan_->Follow();
    window_.table_->Follow();
  }
}

// May be called at any time, as it does nothing without a drag. The vertex is dropped before the
// step ends, so that the drop still belongs to it.
void EditCommands::EndDrag() {
  if (!window_.edit_->Dragging()) {
    return;
  }
  window_.edit_->Drop();
  window_.steps_->End();
}

// The order of the tests matters: export and taking back work in any mode, the focused area comes
// next, and the Select mode keys last. A key not taken keeps its value, even where EndDrag has
// run.
void EditCommands::KeyDown(int &Key, TShiftState Shift) {
  StatusStrip &strip = *window_.strip_;
  if (Key == 'E' && Shift == (ssCtrl | ssShift)) {
    EndDrag();
    QString note;
    ExportPicture(window_.Handle(), window_.Image1->Canvas->Bitmap(),
                  Translated(FILLORA_TEXT("EditCommands", "Export picture…")), &note);
    if (!note.isEmpty()) {
      strip.Say(TText::Plain(note.toStdString()));
      window_.ShowStrip();
    }
    Key = 0;
    return;
  }
  if (Key == VK_BACK || Key == VK_ESCAPE) {
    EndDrag();
    if (!StartNewPolygon && window_.steps_->History().CanTakeBack()) {
      // Esc passes true and Backspace false: all the clicks in reach, or the last one.
      window_.steps_->TakeBack(Key == VK_ESCAPE);
      Key = 0;
    }
    return;
  }
  if (window_.Image1->Focused() && AreaKey(Key, Shift)) {
    Key = 0;
    return;
  }
  // Shift alone is let through, for the longer step; with Ctrl or Alt the key is left to others.
  if (!SelectMode || (Shift & ~ssShift) != 0) {
    return;
  }
  const int step = (Shift & ssShift) != 0 ? 10 : 1;
  switch (Key) {
  case VK_DELETE:
    if (Shift == 0) {
      strip.Clear();
      // The deletion runs inside the recorded step, and its result is what the strip says.
      window_.steps_->Record(StepName::Delete, [&] { strip.Say(window_.edit_->DeleteSelected()); });
      window_.ShowStrip();
      Key = 0;
    }
    return;
  case VK_LEFT:
    Nudge(-step, 0);
    break;
  case VK_RIGHT:
    Nudge(step, 0);
    break;
  case VK_UP:
    Nudge(0, -step);
    break;
  case VK_DOWN:
    Nudge(0, step);
    break;
  default:
    return;
  }
  Key = 0;
}

void EditCommands::Nudge(int dx, int dy) {
  StatusStrip &strip = *window_.strip_;
  strip.Clear();
  // NudgeOf works out the move without making it; Move below carries it out, inside a step.
  const std::optional<VertexMove> move = window_.edit_->NudgeOf(dx, dy);
  if (!move) {
    strip.Say(DrawingEditor::NothingToNudge);
    window_.ShowStrip();
    return;
  }
  window_.ShowPosition(move->to.x, move->to.y);
  window_.Image1->SetKeyCursor(move->to.x, move->to.y);
  window_.Image1->RevealKeyCursor();
  // A move that ends where it began leaves no step to undo, though the position and the cursor are
  // still shown.
  if (!(move->to == move->from)) {
    window_.steps_->Record(StepName::Nudge, [&] { window_.edit_->Move(*move); });
  }
  window_.ShowStrip();
}

bool EditCommands::Carrying() const {
  // A nudge by nothing serves as the question whether there is a vertex to move.
  return SelectMode && !putDown_ && window_.edit_->NudgeOf(0, 0).has_value();
}

bool EditCommands::AreaKey(int Key, TShiftState Shift) {
  if ((Shift & ~ssShift) != 0) {
    return false;
  }
  const int step = (Shift & ssShift) != 0 ? 10 : 1;
  int dx = 0;
  int dy = 0;
  switch (Key) {
  case VK_LEFT:
    dx = -step;
    break;
  case VK_RIGHT:
    dx = step;
    break;
  case VK_UP:
    dy = -step;
    break;
  case VK_DOWN:
    dy = step;
    break;
  case VK_RETURN:
  case VK_SPACE:
    // These leave dx and dy at 0, which is how they are told from the arrows below.
    break;
  default:
    return false;
  }
  if (dx != 0 || dy != 0) {
    if (Carrying()) {
      Nudge(dx, dy);
    } else {
      MoveCursor(dx, dy);
    }
    return true;
  }
  TImage &area = *window_.Image1;
  const int x = area.KeyCursorX();
  const int y = area.KeyCursorY();
  if (Key == VK_RETURN && Shift == ssShift) {
    window_.Image1MouseDown(&area, mbRight, 0, x, y);
    window_.Image1MouseUp(&area, mbRight, 0, x, y);
    return true;
  }
  // Shift+Enter was handled above, so this refuses Shift+Space.
  if (Shift != 0) {
    return false;
  }
  if (Carrying()) {
    EndDrag();
    // Carrying is false from here until GrabVertex runs again, so the arrows move the cursor and
    // the next Space is a click.
    putDown_ = true;
    window_.strip_->Clear();
    window_.ShowStrip();
    return true;
  }
  window_.Image1MouseDown(&area, mbLeft, 0, x, y);
  window_.Image1MouseUp(&area, mbLeft, 0, x, y);
  return true;
}

void EditCommands::MoveCursor(int dx, int dy) {
  TImage &area = *window_.Image1;
  // Kept within the area: from x = 5, Shift+Left gives -5, which becomes 0; the largest x is
  // AreaWidth - 1.
  const int x = std::clamp(area.KeyCursorX() + dx, 0, AreaWidth - 1);
  const int y = std::clamp(area.KeyCursorY() + dy, 0, AreaHeight - 1);
  area.SetKeyCursor(x, y);
  area.RevealKeyCursor();
  window_.ShowPosition(x, y);
  window_.strip_->Clear();
  window_.ShowStrip();
}

TText EditCommands::CursorWords() const {
  const TImage &area = *window_.Image1;
  // The cases follow what AreaKey would do now, so a change of its keys needs one here. Carrying
  // comes first because it also implies Select mode.
  TText words =
      Carrying()
          ? FILLORA_TEXT("EditCommands", "Cursor at x= %1, y= %2: the arrow keys move the vertex "
                                         "picked up, Space puts it down.")
      : SelectMode
          ? FILLORA_TEXT("EditCommands", "Cursor at x= %1, y= %2: Space selects there, or picks "
                                         "up the vertex under the cursor.")
      : !StartNewPolygon && window_.steps_->History().CanTakeBack()
          ? FILLORA_TEXT("EditCommands", "Cursor at x= %1, y= %2: Space adds a point, Shift+Enter "
                                         "closes, Backspace and Esc take points back.")
          : FILLORA_TEXT("EditCommands", "Cursor at x= %1, y= %2: Space adds a point, Shift+Enter "
                                         "closes the polygon.");
  return words.Arg(area.KeyCursorX()).Arg(area.KeyCursorY());
}
