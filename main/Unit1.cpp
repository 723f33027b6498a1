#include "main/Unit1.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <type_traits>

#include "edit/DrawingEditor.h"
#include "main/ClipboardCommands.h"
#include "main/EditCommands.h"
#include "main/FileCommands.h"
#include "main/FormCaptions.h"
#include "main/GridOverlay.h"
#include "main/HelpCommands.h"
#include "main/KeyboardAccess.h"
#include "main/PointEntry.h"
#include "main/ScanViewLink.h"
#include "main/SessionKeeping.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/VertexTablePanel.h"
#include "main/ViewCommands.h"
#include "main/WorksheetCommands.h"
#include "scan/ScanView.h"

TForm1 *Form1 = nullptr;

Fillora *Drawing = nullptr;
EditorState Editor;
TColor &FillColor = Editor.fillColor;
bool &ApplyToAll = Editor.applyToAll;
bool &SelectMode = Editor.selectMode;
int &Selected = Editor.selected;
bool &StartNewPolygon = Editor.startNewPolygon;

namespace {

// The least client area at which the buttons' column still shows whole beside some of the area.
constexpr int MinimumClientWidth = 320;
constexpr int MinimumClientHeight = 400;

TText EntryHint() {
  return FILLORA_TEXT(
      "TForm1",
      "Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.");
}

// Runs `then` once `widget` has been painted for the first time, after that frame is done.
class AfterFirstFrame : public QObject {
public:
  AfterFirstFrame(QWidget *widget, std::function<void()> then)
      : QObject(widget), then_(std::move(then)) {
    widget->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

private:
  std::function<void()> then_;
};

} // namespace

TForm1::TForm1(TComponent *Owner) : TForm(Owner) {
  TFormBinding binding;
  VisitControls([&binding](const char *name, auto *&field) { binding.Field(name, field); });
  binding.Handler("FormDestroy", this, &TForm1::FormDestroy);
  binding.Handler("FormKeyDown", this, &TForm1::FormKeyDown);
  binding.Handler("Image1MouseDown", this, &TForm1::Image1MouseDown);
  binding.Handler("Image1MouseMove", this, &TForm1::Image1MouseMove);
  binding.Handler("Image1MouseUp", this, &TForm1::Image1MouseUp);
  binding.Handler("Button1Click", this, &TForm1::Button1Click);
  binding.Handler("Button2Click", this, &TForm1::Button2Click);
  binding.Handler("Button3Click", this, &TForm1::Button3Click);
  binding.Handler("Button4Click", this, &TForm1::Button4Click);
  binding.Handler("Button5Click", this, &TForm1::Button5Click);
  binding.Handler("Panel5Click", this, &TForm1::Panel5Click);
  binding.Handler("Panel3Click", this, &TForm1::Panel3Click);
  binding.Handler("ObjektClick", this, &TForm1::ObjektClick);
  binding.Handler("ScanButtonClick", this, &TForm1::ScanButtonClick);
  binding.Handler("OpenButtonClick", this, &TForm1::OpenButtonClick);
  binding.Handler("SaveButtonClick", this, &TForm1::SaveButtonClick);
  binding.Handler("FormCloseQuery", this, &TForm1::FormCloseQuery);
  binding.Handler("FormDropFiles", this, &TForm1::FormDropFiles);
  ReadForm(Unit1Resource, binding);
  // The resource's captions in the language spoken, and in each language chosen after.
  VisitControls([](const char *, auto *field) {
    if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(field)>>) {
      const TText caption = FormCaption(field->Caption());
      if (!caption.Empty()) {
        ShowCaption(field, caption);
      }
    }
  });

  // Every new window starts from the initial editor state.
  Editor = EditorState();

  Drawing = new Fillora(Image1->Canvas);
  edit_ = std::make_unique<DrawingEditor>(*Drawing, Editor);
  Height = 550;
  Width = 750;
  Top = (Screen->Height - 550) / 2;
  Left = (Screen->Width - 750) / 2;
  Image1->Height = AreaHeight;
  Image1->Width = AreaWidth;
  // On a screen too small for it, the window is made to fit, its frame and title bar whole; the
  // drawing area then shrinks with it and starts at Fit.
  Handle()->setMinimumSize(MinimumClientWidth, MinimumClientHeight);
  const bool shrunk = KeepOnScreen();
  // The first use of the canvas makes its 610 x 500 bitmap; the rim lies outside it.
  Image1->Canvas->Brush->Color = clInfoBk;
  Image1->Canvas->Rectangle(StartClearRect.left, StartClearRect.top, StartClearRect.right,
                            StartClearRect.bottom);
  Panel5->Color = clGray;
  Image1->SetKeyCursor(AreaWidth / 2, AreaHeight / 2);

  strip_ = std::make_unique<StatusStrip>(Panel3);
  steps_ = std::make_unique<StepRecorder>(*this);
  scan_ = std::make_unique<ScanViewLink>(
      Image1, *edit_, [this](const std::vector<TracePolygon> &polygons, const std::string &rule) {
        PaintWithRule(polygons, rule);
      });
  sheets_ = std::make_unique<WorksheetCommands>(*this);
  keeping_ = std::make_unique<SessionKeeping>(*this);
  files_ = std::make_unique<FileCommands>(*this);
  grid_ = std::make_unique<GridOverlay>(Image1);
  table_ = std::make_unique<VertexTablePanel>(*this, *grid_);
  points_ = std::make_unique<PointEntry>(*this, *grid_);
  editing_ = std::make_unique<EditCommands>(*this);
  table_->AddKeys();
  clipboard_ = std::make_unique<ClipboardCommands>(*this);
  SetUpKeyboard(*this);
  Image1->OnEnter = [this](TObject *) { ShowStrip(); };
  Image1->OnExit = [this](TObject *) { ShowStrip(); };
  ShowStrip();
  view_ = std::make_unique<ViewCommands>(*this, shrunk);
  help_ = std::make_unique<HelpCommands>(*this);

  // The program keeps drawings once its first frame is shown: the search for a kept drawing and
  // its lock wait until then. A file opened before (from the command line) is shown in place of
  // the kept drawing, which stays kept.
  new AfterFirstFrame(Handle(), [this] {
    if (Application->Running()) {
      StartKeeping(!keeping_->WasOpened());
    }
  });
}

// FormDestroy runs here, while the window is still whole: it uses the window's own members.
TForm1::~TForm1() { DoDestroy(); }

void TForm1::FormDestroy(TObject *) {
  // The strip goes with the window's parts; the focus leaving the drawing area then says nothing.
  Image1->OnEnter = nullptr;
  Image1->OnExit = nullptr;
  help_.reset();
  view_.reset();
  keeping_->End();
  scan_.reset();
  steps_.reset();
  delete Drawing;
  Drawing = nullptr;
}

// ---- the drawing area ----

void TForm1::Image1MouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  // While one button is held the area receives every press, also those outside it: they are
  // not on the drawing, and do nothing.
  if (X < 0 || X >= AreaWidth || Y < 0 || Y >= AreaHeight) {
    return;
  }
  // With snap on, a vertex click goes to the nearest grid point.
  if (!SelectMode) {
    const DrawingPoint p = grid_->Snap(X, Y);
    X = p.x;
    Y = p.y;
  }
  // The keyboard's cursor goes on from where the mouse pressed.
  Image1->SetKeyCursor(X, Y);
  switch (Button) {
  case mbLeft:
    strip_->Clear();
    if (SelectMode) {
      // A press on a vertex grabs it; anywhere else it is the selection click.
      if (!editing_->GrabVertex(X, Y)) {
        steps_->Record(StepName::SelectPolygon, [&] { edit_->SelectAt(X, Y); });
      }
    } else {
      steps_->Record(
          StepName::Point,
          [&] {
            const TText refusal = edit_->AddVertex(X, Y);
            if (!refusal.Empty()) {
              Beep();
              strip_->Say(refusal);
            }
          },
          true);
    }
    ShowStrip();
    break;
  case mbRight:
    strip_->Clear();
    steps_->Record(StepName::Close, [this] {
      edit_->ClosePolygon();
      edit_->MarkSelection();
    });
    ShowStrip();
    break;
  case mbMiddle:
    break;
  }
}

void TForm1::Image1MouseMove(TObject *, TShiftState Shift, int X, int Y) {
  // With snap on, the pointer is at the nearest grid point.
  const DrawingPoint p = grid_->Snap(X, Y);
  if (edit_->Dragging() && (Shift & ssLeft) != 0) {
    editing_->DragTo(p.x, p.y);
    return;
  }
  // A release the area never saw (a window that took the mouse) ends the drag.
  editing_->EndDrag();
  // Beside the picture (at Fit, or with a button held from a press on it) there is no pixel of
  // the area: the panels keep the last, as when the pointer leaves the area.
  if (X < 0 || X >= AreaWidth || Y < 0 || Y >= AreaHeight) {
    return;
  }
  ShowPosition(p.x, p.y);
}

void TForm1::Image1MouseUp(TObject *, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbLeft) {
    editing_->EndDrag();
  }
}

void TForm1::ShowPosition(int X, int Y) {
  Panel1->Caption = "x= " + IntToStr(X);
  Panel2->Caption = "y= " + IntToStr(Y);
}

// Backspace and Esc take back vertex clicks, in Select mode Delete and the arrow keys edit, and
// Ctrl+Shift+E saves the drawing area's picture (main/EditCommands.h).
// In full screen Esc leaves it first (main/ViewCommands.h); in Polygon mode a digit begins a
// typed point (main/PointEntry.h).
void TForm1::FormKeyDown(TObject *, int &Key, TShiftState Shift) {
  view_->KeyDown(Key);
  if (Key == 0 || points_->KeyDown(Key, Shift)) {
    return;
  }
  editing_->KeyDown(Key, Shift);
}

// ---- the strip ----

void TForm1::ShowStrip() {
  if (strip_->HasNotice()) {
    strip_->Show(TText());
    return;
  }
  // Drawing with the keyboard, the strip says where its cursor is.
  if (Image1->Focused()) {
    strip_->Show(editing_->CursorWords());
    return;
  }
  const DrawingDocument &document = files_->Document();
  strip_->Show(!StartNewPolygon && steps_->History().CanTakeBack() ? EntryHint()
               : !document.NoteShown().empty() && !document.Modified(CurrentDrawing())
                   ? TText::Plain(document.NoteShown())
                   : TText());
}

void TForm1::Panel3Click(TObject *) { strip_->ShowMessages(Handle()); }

// ---- the commands ----

void TForm1::Button1Click(TObject *) {
  strip_->Clear();
  steps_->Record(StepName::Fill, [this] {
    // An open scan view records this fill's working.
    FillTrace *trace = scan_->TraceForFill();
    const TText notice = edit_->Fill(trace);
    if (trace) {
      scan_->Filled();
    }
    strip_->Say(notice);
  });
  ShowStrip();
}

void TForm1::Button2Click(TObject *) {
  steps_->Record(StepName::Erase, [this] { edit_->Erase(); });
  strip_->Clear();
  ShowStrip();
}

void TForm1::Button3Click(TObject *) {
  steps_->Record(StepName::Select, [this] { edit_->StartSelecting(); });
  strip_->Clear();
  ShowStrip();
}

// Switching modes is no step of the history: Undo leaves the mode as it is, unless the step it
// takes back changed it.
void TForm1::Button4Click(TObject *) {
  editing_->EndDrag();
  edit_->StopSelecting();
  strip_->Clear();
  ShowStrip();
}

void TForm1::Button5Click(TObject *) {
  if (!files_->ConfirmUnsavedChanges()) {
    return;
  }
  steps_->Record(StepName::New, [this] {
    ClearDrawing();
    files_->Forget();
  });
  scan_->TakeDrawing(files_->Document());
  files_->UpdateTitle();
}

void TForm1::ClearDrawing() {
  edit_->Clear();
  Objekt->Checked = false;
  strip_->Clear();
  ShowStrip();
  scan_->Cleared();
}

void TForm1::ShowDrawing(const DrawingRecord &drawing) {
  ClearDrawing();
  edit_->Show(drawing);
  Panel5->Color = FillColor;
  ColorDialog1->Color = FillColor;
  Objekt->Checked = ApplyToAll;
}

void TForm1::Panel5Click(TObject *) {
  editing_->EndDrag();
  strip_->Clear();
  ShowStrip();
  if (ColorDialog1->Execute()) {
    steps_->Record(StepName::Color, [this] {
      Panel5->Color = ColorDialog1->Color;
      FillColor = ColorDialog1->Color;
    });
  }
}

// Like the mode, Apply for all is no step of its own.
void TForm1::ObjektClick(TObject *) {
  editing_->EndDrag();
  ApplyToAll = Objekt->Checked;
  strip_->Clear();
  ShowStrip();
  keeping_->Soon();
}

void TForm1::ScanButtonClick(TObject *) {
  strip_->Clear();
  ShowStrip();
  scan_->Open(this, files_->Document());
  scan_->View()->WorksheetOf = [this] { return sheets_->Source(); };
}

void TForm1::OpenButtonClick(TObject *) { files_->PopUpMenu(OpenButton->Handle()); }

void TForm1::SaveButtonClick(TObject *) { files_->SaveDrawing(); }

void TForm1::PaintWithRule(const std::vector<TracePolygon> &polygons, const std::string &rule) {
  TText notice;
  steps_->Record(StepName::PaintWithRule, [&] { notice = edit_->PaintWithRule(polygons, rule); });
  strip_->Say(notice);
  ShowStrip();
}

void TForm1::FormCloseQuery(TObject *, bool &CanClose) {
  CanClose = files_->ConfirmUnsavedChanges();
  if (CanClose) {
    keeping_->Close();
  }
}

// The first file dropped opens.
void TForm1::FormDropFiles(TObject *, const std::vector<std::string> &Files) {
  if (!Files.empty()) {
    OpenDrawing(Files.front());
  }
}

// ---- what the window's parts do, for the program and its tests ----

bool TForm1::OpenDrawing(const std::string &path) { return files_->OpenDrawing(path); }
bool TForm1::OpenLesson(const QString &resource) { return files_->OpenLesson(resource); }
bool TForm1::OpenDrawingDialog() { return files_->OpenDrawingDialog(); }
bool TForm1::SaveDrawing() { return files_->SaveDrawing(); }
bool TForm1::SaveDrawingAs() { return files_->SaveDrawingAs(); }
DrawingRecord TForm1::CurrentDrawing() const { return files_->CurrentDrawing(); }
const DrawingDocument &TForm1::Document() const { return files_->Document(); }
QMenu *TForm1::OpenMenu() const { return files_->Menu(); }

void TForm1::StartKeeping(bool bringBack) { keeping_->Start(bringBack); }
void TForm1::KeepDrawing() { keeping_->Now(); }
const DrawingKeeper *TForm1::Keeper() const { return keeping_->Keeper(); }

ScanView *TForm1::ScanWindow() const { return scan_ ? scan_->View() : nullptr; }

void TForm1::RecordStep(const std::string &name, const std::function<void()> &action) {
  steps_->Record(name, action);
}
void TForm1::Undo() { steps_->Undo(); }
void TForm1::Redo() { steps_->Redo(); }
const EditHistory &TForm1::History() const { return steps_->History(); }
const MessageLog &TForm1::Messages() const { return strip_->Messages(); }
bool TForm1::Dragging() const { return edit_->Dragging(); }
ViewCommands &TForm1::View() const { return *view_; }
