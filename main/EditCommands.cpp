#include "main/EditCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "edit/DrawingEditor.h"
#include "main/ScanViewLink.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/Unit1.h"
#include "scan/PictureExport.h"

EditCommands::EditCommands(TForm1 &window) : window_(window) {
  QWidget *handle = window.Handle();
  auto command = [handle](const char *text, const QList<QKeySequence> &keys,
                          std::function<void()> run) {
    auto *action = new QAction(QString::fromUtf8(text), handle);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, handle, [run] { Application->Dispatch(run); });
    handle->addAction(action);
  };
  command("&Undo", {QKeySequence(QStringLiteral("Ctrl+Z"))}, [&window] { window.Undo(); });
  command("&Redo",
          {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))},
          [&window] { window.Redo(); });
}

bool EditCommands::GrabVertex(int X, int Y) {
  EndDrag();
  const std::optional<VertexHit> hit = window_.edit_->VertexAt(X, Y);
  if (!hit) {
    return false;
  }
  window_.steps_->Begin(StepName::SelectPolygon);
  window_.edit_->Grab(*hit, X, Y);
  window_.ShowPosition(hit->at.x, hit->at.y);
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
  }
}

void EditCommands::EndDrag() {
  if (!window_.edit_->Dragging()) {
    return;
  }
  window_.edit_->Drop();
  window_.steps_->End();
}

void EditCommands::KeyDown(int &Key, TShiftState Shift) {
  StatusStrip &strip = *window_.strip_;
  if (Key == 'E' && Shift == (ssCtrl | ssShift)) {
    EndDrag();
    QString note;
    ExportPicture(window_.Handle(), window_.Image1->Canvas->Bitmap(), "Export picture…", &note);
    if (!note.isEmpty()) {
      strip.Say(note.toStdString());
      window_.ShowStrip();
    }
    Key = 0;
    return;
  }
  if (Key == VK_BACK || Key == VK_ESCAPE) {
    EndDrag();
    if (!StartNewPolygon && window_.steps_->History().CanTakeBack()) {
      window_.steps_->TakeBack(Key == VK_ESCAPE);
      Key = 0;
    }
    return;
  }
  if (!SelectMode || (Shift & ~ssShift) != 0) {
    return;
  }
  const int step = (Shift & ssShift) != 0 ? 10 : 1;
  switch (Key) {
  case VK_DELETE:
    if (Shift == 0) {
      strip.Clear();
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
  const std::optional<VertexMove> move = window_.edit_->NudgeOf(dx, dy);
  if (!move) {
    strip.Say(DrawingEditor::NothingToNudge);
    window_.ShowStrip();
    return;
  }
  window_.ShowPosition(move->to.x, move->to.y);
  if (!(move->to == move->from)) {
    window_.steps_->Record(StepName::Nudge, [&] { window_.edit_->Move(*move); });
  }
  window_.ShowStrip();
}
