#include "main/Unit1.h"

#include "fill/FillTrace.h"
#include "fill/WorkedFill.h"
#include "platform/FileNames.h"
#include "scan/PictureExport.h"
#include "platform/SafeWrite.h"
#include "scan/ScanView.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdint>

TForm1 *Form1 = nullptr;

Fillora *Drawing = nullptr;
TColor FillColor = clGray;
bool ApplyToAll = false;
bool SelectMode = false;
int Selected = 0;
bool StartNewPolygon = true;

namespace {

const char *const RecordsFullForPoint =
    "No room for another point: all 500 records are in use. Right click to close the polygon, "
    "or press New to start again.";
const char *const RecordsFullForPolygon =
    "No room for a new polygon: it needs 2 of the 500 records. Press New to start again.";
const char *const PolygonsFull =
    "No room for a new polygon: 100 polygons is the most. Press New to start again.";
const char *const VerticesFull =
    "This polygon has 50 vertices, the most it can have. Right click to close it.";
const char *const EntryHint =
    "Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.";
const char *const NothingToDelete = "Nothing to delete: there is no polygon yet.";
const char *const NothingToNudge =
    "The arrow keys move the vertex dragged last: drag a vertex in Select mode first.";

// The names of the steps, as the strip says what was undone or redone.
const char *const StepPoint = "Point";
const char *const StepClose = "Close polygon";
const char *const StepSelectPolygon = "Select polygon";
const char *const StepSelect = "Select";
const char *const StepFill = "Fill";
const char *const StepErase = "Erase";
const char *const StepNew = "New";
const char *const StepColor = "Fill Color";
const char *const StepDrag = "Drag vertex";
const char *const StepNudge = "Nudge vertex";
const char *const StepDelete = "Delete polygon";
const char *const StepRemovePoint = "Remove point";
const char *const StepRemovePoints = "Remove points";
const char *const StepBringBack = "Bring back the last session's drawing";

// The drawing is kept this long after a change (restarted by each change), or at the latest this
// long after the first change not kept yet.
constexpr int KeepWait = 2000;     // ms
constexpr int LongestWait = 10000; // ms

// A press this near a stored vertex (in pixels, the distance between pixel centres) grabs it.
constexpr int GrabRadius = 4;

// Why a polygon that Fill was given painted nothing.
enum class Unfilled {
  No,          // it painted
  FewVertices, // one or two vertices enclose nothing
  OneLine,     // its points lie on one straight line
  TooFlat,     // its top and bottom rows are the same or next to each other
  TooNarrow,   // no row inside it has a pixel between its crossings
};

// Why `e`, with its bounds current, cannot paint anything, as far as its vertices tell.
Unfilled WhyUnfillable(const Fillora &store, const PolygonEntry &e) {
  if (e.count < 3) {
    return Unfilled::FewVertices;
  }
  const Vertex *v = store.Vertices + e.start;
  // A direction along the polygon from its first vertex, and every vertex on that line.
  int k = 1;
  while (k < e.count && v[k].x == v[0].x && v[k].y == v[0].y) {
    ++k;
  }
  bool line = true;
  if (k < e.count) {
    const std::int64_t dx = v[k].x - v[0].x;
    const std::int64_t dy = v[k].y - v[0].y;
    for (int i = k + 1; i < e.count && line; ++i) {
      line = dx * (v[i].y - v[0].y) == dy * (v[i].x - v[0].x);
    }
  }
  if (line) {
    return Unfilled::OneLine;
  }
  // The fill scans the rows strictly between the top and the bottom.
  return e.ymax - e.ymin < 2 ? Unfilled::TooFlat : Unfilled::No;
}

// Whether a pixel of the rows the fill scans for `e`, within its columns, shows `color`. Every
// run the fill paints lies there, so none does when no pixel there shows its colour.
bool ShowsInside(const TBitmap &bitmap, const PolygonEntry &e, TColor color) {
  const std::uint32_t word = TBitmap::ToWord(ColorToRGB(color));
  const int left = std::max(e.xmin, 0);
  const int right = std::min(e.xmax, bitmap.Width() - 1);
  for (int y = std::max(e.ymin + 1, 0); y <= std::min(e.ymax - 1, bitmap.Height() - 1); ++y) {
    const std::uint32_t *row = bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width();
    if (left <= right && std::find(row + left, row + right + 1, word) != row + right + 1) {
      return true;
    }
  }
  return false;
}

// The strip's word on a fill: nothing when every polygon given painted, else why not. One
// polygon gets a sentence; with Apply for all, the count and the reasons.
std::string FillNotice(const std::vector<Unfilled> &unfilled, int vertices) {
  if (unfilled.empty()) {
    return "Nothing to fill: there is no polygon yet.";
  }
  if (unfilled.size() == 1) {
    switch (unfilled[0]) {
    case Unfilled::No:
      return "";
    case Unfilled::FewVertices:
      return "Nothing to fill: this polygon has only " + std::to_string(vertices) +
             (vertices == 1 ? " vertex" : " vertices") + "; it takes 3 to enclose an area.";
    case Unfilled::OneLine:
      return "Nothing to fill: the points of this polygon lie on one line.";
    case Unfilled::TooFlat:
      return "Nothing to fill: this polygon is too flat, no row lies between its top and bottom.";
    case Unfilled::TooNarrow:
      return "Nothing filled: this polygon is too narrow, no row inside it has a pixel between its "
             "crossings.";
    }
  }
  const char *const reasons[] = {"", "fewer than 3 vertices", "points on one line", "too flat",
                                 "too narrow"};
  bool seen[5] = {};
  int count = 0;
  for (Unfilled why : unfilled) {
    if (why != Unfilled::No) {
      seen[static_cast<int>(why)] = true;
      ++count;
    }
  }
  if (count == 0) {
    return "";
  }
  std::string text =
      std::to_string(count) + " of " + std::to_string(unfilled.size()) + " polygons not filled:";
  const char *separator = " ";
  for (int r = 1; r < 5; ++r) {
    if (seen[r]) {
      text += separator;
      text += reasons[r];
      separator = ", ";
    }
  }
  return text + ".";
}

} // namespace

TForm1::TForm1(TComponent *Owner) : TForm(Owner) {
  TFormBinding binding;
  binding.Field("Image1", Image1);
  binding.Field("Button1", Button1);
  binding.Field("Panel1", Panel1);
  binding.Field("Panel2", Panel2);
  binding.Field("Button2", Button2);
  binding.Field("Panel3", Panel3);
  binding.Field("Panel4", Panel4);
  binding.Field("Panel5", Panel5);
  binding.Field("ColorDialog1", ColorDialog1);
  binding.Field("Label1", Label1);
  binding.Field("Objekt", Objekt);
  binding.Field("Label2", Label2);
  binding.Field("Label3", Label3);
  binding.Field("Button3", Button3);
  binding.Field("Button4", Button4);
  binding.Field("Button5", Button5);
  binding.Field("Button6", Button6);
  binding.Field("Button7", Button7);
  binding.Field("Button8", Button8);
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
  binding.Handler("Button6Click", this, &TForm1::Button6Click);
  binding.Handler("Button7Click", this, &TForm1::Button7Click);
  binding.Handler("Button8Click", this, &TForm1::Button8Click);
  binding.Handler("FormCloseQuery", this, &TForm1::FormCloseQuery);
  binding.Handler("FormDropFiles", this, &TForm1::FormDropFiles);
  ReadForm(Unit1Resource, binding);

  // Every new window starts from the initial editor state.
  FillColor = clGray;
  ApplyToAll = false;
  SelectMode = false;
  Selected = 0;
  StartNewPolygon = true;

  Drawing = new Fillora(Image1->Canvas);
  Height = 550;
  Width = 750;
  Top = (Screen->Height - 550) / 2;
  Left = (Screen->Width - 750) / 2;
  Image1->Height = AreaHeight;
  Image1->Width = AreaWidth;
  // The first use of the canvas makes its 610 x 500 bitmap; the rim lies outside it.
  Image1->Canvas->Brush->Color = clInfoBk;
  Image1->Canvas->Rectangle(-10, -10, 660, 510);
  Panel5->Color = clGray;
  history_ = std::make_unique<EditHistory>(
      *Drawing, *Image1->Canvas, fills_,
      [this](const EditorSnapshot &from, const EditorSnapshot &to) { SetEditor(from, to); });
  CreateFileCommands();
  CreateEditCommands();

  keepTimer_ = new QTimer(Handle());
  keepTimer_->setSingleShot(true);
  QObject::connect(keepTimer_, &QTimer::timeout, Handle(),
                   [this] { Application->Dispatch([this] { KeepDrawing(); }); });
  // The program keeps drawings once its event loop runs; a file opened before (from the command
  // line) is shown in place of the kept drawing, which stays kept.
  QTimer::singleShot(0, Handle(), [this] {
    if (Application->Running()) {
      StartKeeping(!opened_);
    }
  });
}

// FormDestroy runs here, while the window is still whole: it uses the window's own members.
TForm1::~TForm1() { DoDestroy(); }

ScanView *TForm1::ScanWindow() const { return scanView_; }

void TForm1::FormDestroy(TObject *) {
  // Destroyed without a close (the session ends): kept as after a change.
  if (keeper_ && !closed_) {
    KeepDrawing();
  }
  keeper_.reset();
  delete scanView_;
  scanView_ = nullptr;
  history_.reset();
  delete Drawing;
  Drawing = nullptr;
}

void TForm1::Image1MouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  // While one button is held the area receives every press, also those outside it: they are
  // not on the drawing, and do nothing.
  if (X < 0 || X >= AreaWidth || Y < 0 || Y >= AreaHeight) {
    return;
  }
  switch (Button) {
  case mbLeft:
    notice_.clear();
    if (SelectMode) {
      // A press on a vertex grabs it; anywhere else it is the selection click.
      if (!GrabVertex(X, Y)) {
        RecordStep(StepSelectPolygon, [&] { SelectAt(X, Y); });
      }
    } else {
      RecordStep(
          StepPoint, [&] { AddVertex(X, Y); }, true);
    }
    ShowStrip();
    break;
  case mbRight:
    notice_.clear();
    RecordStep(StepClose, [this] {
      ClosePolygon();
      MarkSelection();
    });
    ShowStrip();
    break;
  case mbMiddle:
    break;
  }
}

void TForm1::Image1MouseMove(TObject *, TShiftState Shift, int X, int Y) {
  if (drag_ && (Shift & ssLeft) != 0) {
    DragTo(X, Y);
    return;
  }
  // A release the area never saw (a window that took the mouse) ends the drag.
  EndDrag();
  ShowPosition(X, Y);
}

void TForm1::Image1MouseUp(TObject *, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbLeft) {
    EndDrag();
  }
}

void TForm1::ShowPosition(int X, int Y) {
  Panel1->Caption = "x= " + IntToStr(X);
  Panel2->Caption = "y= " + IntToStr(Y);
}

// Why a vertex click would not fit, or null when it does. A new polygon needs two records (its
// separator and first vertex); the fill takes at most MaxPolygonVertices vertices a polygon.
const char *TForm1::VertexRefusal() const {
  if (StartNewPolygon) {
    if (Drawing->VertexCount + 2 > Fillora::MaxVertices) {
      return RecordsFullForPolygon;
    }
    if (Drawing->StoredPolygons() >= Fillora::MaxPolygons) {
      return PolygonsFull;
    }
    return nullptr;
  }
  if (Drawing->VertexCount + 1 > Fillora::MaxVertices) {
    return RecordsFullForPoint;
  }
  if (Drawing->LastPolygonVertices() >= Fillora::MaxPolygonVertices) {
    return VerticesFull;
  }
  return nullptr;
}

void TForm1::AddVertex(int X, int Y) {
  if (const char *refusal = VertexRefusal()) {
    Beep();
    notice_ = refusal;
    return;
  }
  TCanvas *canvas = Image1->Canvas;
  const Vertex previous =
      StartNewPolygon ? Vertex{0, X, Y} : Drawing->Vertices[Drawing->VertexCount - 1];
  canvas->Pen->Color = clBlack;
  canvas->Brush->Color = clBlack;
  if (StartNewPolygon) {
    Drawing->AppendSeparator();
    canvas->Ellipse(X - 2, Y - 2, X + 2, Y + 2);
    canvas->MoveTo(X, Y);
    StartNewPolygon = false;
  } else {
    // The line joins the polygon's previous vertex, wherever the pen was left.
    canvas->MoveTo(previous.x, previous.y);
  }
  Drawing->AppendVertex(X, Y);
  canvas->Ellipse(X - 2, Y - 2, X + 2, Y + 2);
  canvas->LineTo(X, Y);
}

void TForm1::ClosePolygon() {
  const bool entering = !StartNewPolygon;
  StartNewPolygon = true;
  Drawing->IndexPolygons();
  if (!entering || Drawing->PolygonCount == 0) {
    return;
  }
  // The closing edge, from the polygon's last vertex back to its first.
  TCanvas *canvas = Image1->Canvas;
  const Vertex &last = Drawing->Vertices[Drawing->VertexCount - 1];
  const Vertex &first = Drawing->Vertices[Drawing->PolygonTable[Drawing->PolygonCount - 1].start];
  canvas->Pen->Color = clBlack;
  canvas->MoveTo(last.x, last.y);
  canvas->LineTo(first.x, first.y);
}

// The strip under the drawing area: the last action's notice while it stands, else the hint
// while Backspace and Esc can take points back, else the note of a lesson until its drawing
// changes. A notice too long for the strip shows its beginning and its end, with the file it
// names shortened first; its tooltip and the log hold it whole.
void TForm1::ShowStrip() {
  const std::string text = !notice_.empty()                              ? notice_
                           : !StartNewPolygon && history_->CanTakeBack() ? EntryHint
                           : !document_.Note().empty() && !document_.Modified(CurrentDrawing())
                               ? document_.Note()
                               : "";
  Panel3->ElidablePart = noticeFile_;
  Panel3->Caption = text;
  QString hint;
  if (!text.empty()) {
    hint = "<p>" + QString::fromStdString(text).toHtmlEscaped() + "</p>";
  }
  Panel3->Hint = (hint + "<p><i>Click for the last 100 messages.</i></p>").toStdString();
  if (!notice_.empty() && notice_ != shownNotice_) {
    messages_.Add(QString::fromStdString(notice_));
  }
  shownNotice_ = notice_;
}

void TForm1::Panel3Click(TObject *) { messages_.Show(Handle()); }

// Backspace takes back the last vertex click of the polygon being entered, Esc all of them, as
// far as nothing else has drawn since. In Select mode Delete removes the selected polygon and the
// arrow keys move the vertex grabbed last, one pixel (ten with Shift). Ctrl+Shift+E saves the
// drawing area's picture.
void TForm1::FormKeyDown(TObject *, int &Key, TShiftState Shift) {
  if (Key == 'E' && Shift == (ssCtrl | ssShift)) {
    EndDrag();
    QString note;
    ExportPicture(Handle(), Image1->Canvas->Bitmap(), "Export picture…", &note);
    if (!note.isEmpty()) {
      notice_ = note.toStdString();
      ShowStrip();
    }
    Key = 0;
    return;
  }
  if (Key == VK_BACK || Key == VK_ESCAPE) {
    EndDrag();
    if (!StartNewPolygon && history_->CanTakeBack()) {
      TakeBack(Key == VK_ESCAPE);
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
      notice_.clear();
      RecordStep(StepDelete, [this] { DeletePolygon(); });
      ShowStrip();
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

// Backspace and Esc take back vertex clicks as Undo would take them back, from the clicks' own
// steps; each press is a step of its own, so that Undo brings the points back.
void TForm1::TakeBack(bool all) {
  RecordStep(all ? StepRemovePoints : StepRemovePoint,
             [this, all] { Image1->Repaint(history_->TakeBack(all)); });
  notice_.clear();
  ShowStrip();
}

// A polygon of the table as an outline in `color`; the one being entered without the closing
// edge it does not have yet.
void TForm1::DrawPolygon(const PolygonEntry &entry, TColor color) {
  if (!StartNewPolygon && entry.start == Drawing->LastPolygonStart()) {
    Drawing->DrawOpenOutline(entry.start, Drawing->LastPolygonVertices(), color);
  } else {
    Drawing->DrawOutline(entry.start, entry.count, color);
  }
}

// In Select mode the selected polygon stays marked in red, whatever redraws its outline: a drag,
// an arrow key, Delete, Fill, Erase, a right click, Paint with this rule. Outside Select mode the
// drawing is left as the commands draw it.
void TForm1::MarkSelection() {
  if (SelectMode && Selected < Drawing->PolygonCount) {
    DrawPolygon(Drawing->PolygonTable[Selected], clRed);
  }
}

void TForm1::SelectAt(int X, int Y) {
  for (int i = 0; i < Drawing->PolygonCount; ++i) {
    Drawing->ComputeBounds(i);
  }
  if (Selected < Drawing->PolygonCount) {
    DrawPolygon(Drawing->PolygonTable[Selected], clBlack);
  }
  // The first polygon whose box holds the click strictly inside.
  for (int i = 0; i < Drawing->PolygonCount; ++i) {
    const PolygonEntry &e = Drawing->PolygonTable[i];
    if (e.xmin < X && X < e.xmax && e.ymin < Y && Y < e.ymax) {
      DrawPolygon(e, clRed);
      Selected = i;
      return;
    }
  }
}

void TForm1::Button1Click(TObject *) {
  notice_.clear();
  RecordStep(StepFill, [this] {
    // A polygon still being entered is closed first, so that the fill's reordering of its vertices
    // cannot change where the next click joins.
    if (!StartNewPolygon) {
      ClosePolygon();
    }
    Drawing->IndexPolygons();
    // An open scan view records this fill's working.
    FillTrace *trace = scanView_ && scanView_->isVisible() ? scanView_->Trace() : nullptr;
    if (trace) {
      trace->Clear();
    }
    Drawing->Trace = trace;
    lastFillPolygons_.clear();
    lastFillColor_ = FillColor;
    std::vector<Unfilled> unfilled;
    int vertices = 0; // of the last polygon filled
    auto fill = [this, &unfilled, &vertices](int i) {
      Drawing->ComputeBounds(i);
      const PolygonEntry &e = Drawing->PolygonTable[i];
      Unfilled why = WhyUnfillable(*Drawing, e);
      Drawing->FillPolygon(i, FillColor);
      if (why == Unfilled::No && !ShowsInside(Image1->Canvas->Bitmap(), e, FillColor)) {
        why = Unfilled::TooNarrow;
      }
      Drawing->DrawOutline(e.start, e.count, clBlack);
      lastFillPolygons_.push_back(i);
      unfilled.push_back(why);
      vertices = e.count;
      fills_.push_back({i, FillColor});
    };
    if (ApplyToAll) {
      for (int i = 0; i < Drawing->PolygonCount; ++i) {
        fill(i);
      }
    } else if (Selected < Drawing->PolygonCount) {
      fill(Selected);
    }
    Drawing->Trace = nullptr;
    if (trace) {
      scanView_->TraceChanged();
      traced_ = TracedNow();
    }
    MarkSelection();
    notice_ = FillNotice(unfilled, vertices);
  });
  ShowStrip();
}

// Works the last fill again on a copy of the drawing that nobody sees, recording it. The filled
// polygons already start at their lowest vertex, so the copy rotates nothing and computes exactly
// the rows the fill painted.
void TForm1::ReplayLastFill(FillTrace *trace) const {
  TCanvas unseen(Image1->Canvas->OwnerWidth(), Image1->Canvas->OwnerHeight());
  Fillora copy(*Drawing, &unseen);
  copy.Trace = trace;
  copy.FindPolygons();
  for (int i : lastFillPolygons_) {
    if (i >= copy.PolygonCount) {
      continue; // gone since
    }
    copy.ComputeBounds(i);
    copy.FillPolygon(i, lastFillColor_);
  }
}

void TForm1::Button6Click(TObject *) {
  notice_.clear();
  ShowStrip();
  if (!scanView_) {
    scanView_ = new ScanView(Image1);
    scanView_->PlaceBeside(Handle());
    scanView_->OnPaintWithRule = [this](const std::vector<TracePolygon> &polygons,
                                        const std::string &rule) { PaintWithRule(polygons, rule); };
    GiveScanViewTheDrawing();
  }
  if (!scanView_->isVisible()) {
    scanView_->Trace()->Clear();
    ReplayLastFill(scanView_->Trace());
    scanView_->TraceChanged();
    traced_ = TracedNow();
  }
  scanView_->show();
  scanView_->raise();
  scanView_->activateWindow();
}

void TForm1::PaintWithRule(const std::vector<TracePolygon> &polygons, const std::string &rule) {
  bool painted = false;
  RecordStep("Paint with this rule", [&] {
    Drawing->IndexPolygons();
    for (const TracePolygon &p : polygons) {
      if (p.index >= Drawing->PolygonCount) {
        continue;
      }
      PaintRuns(Image1->Canvas, p, FillColor);
      const PolygonEntry &e = Drawing->PolygonTable[p.index];
      Drawing->DrawOutline(e.start, e.count, clBlack);
      for (const TraceRow &row : p.rows) {
        for (const TraceRun &run : row.runs) {
          painted = painted || run.First() <= run.Last();
        }
      }
    }
    MarkSelection();
  });
  notice_ = "Painted with " + rule + ", as an experiment" +
            (painted ? "; Erase takes it away." : ": no row has a run to paint.");
  ShowStrip();
}

void TForm1::Button2Click(TObject *) {
  RecordStep(StepErase, [this] {
    // A polygon being entered stays as it is drawn, open, so that the next click joins it.
    Drawing->RedrawOutlines(!StartNewPolygon);
    fills_.clear();
    MarkSelection();
  });
  notice_.clear();
  ShowStrip();
}

void TForm1::Button3Click(TObject *) {
  RecordStep(StepSelect, [] {
    Drawing->IndexPolygons();
    SelectMode = true;
  });
  notice_.clear();
  ShowStrip();
}

// Switching modes is no step of the history: Undo leaves the mode as it is, unless the step it
// takes back changed it.
void TForm1::Button4Click(TObject *) {
  EndDrag();
  SelectMode = false;
  notice_.clear();
  ShowStrip();
}

void TForm1::Button5Click(TObject *) {
  if (!ConfirmUnsavedChanges()) {
    return;
  }
  RecordStep(StepNew, [this] {
    ClearDrawing();
    document_.Clear();
  });
  GiveScanViewTheDrawing();
  UpdateTitle();
}

// New: an empty drawing area and store, and the editor state as at start-up but for the colour.
void TForm1::ClearDrawing() {
  Image1->Canvas->Brush->Color = clInfoBk;
  Image1->Canvas->Rectangle(-10, -10, 650, 510);
  Drawing->Reset();
  Objekt->Checked = false;
  ApplyToAll = false;
  SelectMode = false;
  Selected = 0;
  StartNewPolygon = true;
  notice_.clear();
  ShowStrip();
  lastFillPolygons_.clear();
  fills_.clear();
  grabbedPolygon_ = -1;
  grabbedVertex_ = -1;
  if (scanView_) {
    scanView_->Trace()->Clear();
    scanView_->TraceChanged();
    traced_ = TracedNow();
  }
}

void TForm1::Panel5Click(TObject *) {
  EndDrag();
  notice_.clear();
  ShowStrip();
  if (ColorDialog1->Execute()) {
    RecordStep(StepColor, [this] {
      Panel5->Color = ColorDialog1->Color;
      FillColor = ColorDialog1->Color;
    });
  }
}

// Like the mode, Apply for all is no step of its own.
void TForm1::ObjektClick(TObject *) {
  EndDrag();
  ApplyToAll = Objekt->Checked;
  notice_.clear();
  ShowStrip();
  KeepSoon();
}

// ---- the history of edits ----

void TForm1::RecordStep(const std::string &name, const std::function<void()> &action) {
  RecordStep(name, action, false);
}

void TForm1::RecordStep(const std::string &name, const std::function<void()> &action, bool point) {
  if (recording_ > 0) {
    action(); // part of the step under way
    return;
  }
  EndDrag();
  BeginStep(name, point);
  ++recording_;
  try {
    action();
  } catch (...) {
    // What the action changed before it failed is a step too, so that Undo can take it back.
    --recording_;
    EndStep();
    throw;
  }
  --recording_;
  EndStep();
}

void TForm1::BeginStep(const std::string &name, bool point) {
  history_->Touched(Image1->TakeChanges());
  history_->Begin(name, EditorNow(), point);
}

// The history looks for the changed pixels where the drawing area's canvas drew.
void TForm1::EndStep() {
  history_->Touched(Image1->TakeChanges());
  if (history_->End(EditorNow())) {
    FollowInScanView();
    KeepSoon();
  }
}

EditorSnapshot TForm1::EditorNow() const {
  EditorSnapshot e;
  e.fillColor = FillColor;
  e.applyToAll = ApplyToAll;
  e.selectMode = SelectMode;
  e.selected = Selected;
  e.startNewPolygon = StartNewPolygon;
  e.lastFillPolygons = lastFillPolygons_;
  e.lastFillColor = lastFillColor_;
  e.document = document_.Path();
  return e;
}

void TForm1::SetEditor(const EditorSnapshot &from, const EditorSnapshot &to) {
  if (from.fillColor != to.fillColor) {
    FillColor = to.fillColor;
    Panel5->Color = to.fillColor;
    ColorDialog1->Color = to.fillColor;
  }
  if (from.applyToAll != to.applyToAll) {
    ApplyToAll = to.applyToAll;
    Objekt->Checked = to.applyToAll;
  }
  if (from.selectMode != to.selectMode) {
    SelectMode = to.selectMode;
  }
  if (from.selected != to.selected) {
    Selected = to.selected;
  }
  if (from.startNewPolygon != to.startNewPolygon) {
    StartNewPolygon = to.startNewPolygon;
  }
  if (from.lastFillPolygons != to.lastFillPolygons || from.lastFillColor != to.lastFillColor) {
    lastFillPolygons_ = to.lastFillPolygons;
    lastFillColor_ = to.lastFillColor;
  }
  if (from.document != to.document) {
    const auto known = documents_.find(to.document);
    document_ = known != documents_.end() ? known->second : DrawingDocument();
  }
}

void TForm1::Undo() {
  EndDrag();
  if (!history_->CanUndo()) {
    notice_ = "Nothing to undo.";
  } else {
    const std::string name = history_->UndoName();
    Image1->Repaint(history_->Undo());
    FollowInScanView();
    KeepSoon();
    notice_ = "Undone: " + name;
  }
  ShowStrip();
}

void TForm1::Redo() {
  EndDrag();
  if (!history_->CanRedo()) {
    notice_ = "Nothing to redo.";
  } else {
    const std::string name = history_->RedoName();
    Image1->Repaint(history_->Redo());
    FollowInScanView();
    KeepSoon();
    notice_ = "Redone: " + name;
  }
  ShowStrip();
}

void TForm1::CreateEditCommands() {
  QWidget *window = Handle();
  auto command = [window](const char *text, const QList<QKeySequence> &keys,
                          std::function<void()> run) {
    auto *action = new QAction(QString::fromUtf8(text), window);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, window, [run] { Application->Dispatch(run); });
    window->addAction(action);
  };
  command("&Undo", {QKeySequence(QStringLiteral("Ctrl+Z"))}, [this] { Undo(); });
  command("&Redo",
          {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))},
          [this] { Redo(); });
}

// What the scan view's record of the last fill comes from: the polygons, their colour and their
// vertex records as they stand.
std::vector<int> TForm1::TracedNow() const {
  std::vector<int> traced = lastFillPolygons_;
  traced.push_back(static_cast<int>(lastFillColor_));
  const Vertex *v = Drawing->Vertices;
  int polygon = -1;
  for (int i = 0; i < Drawing->VertexCount; ++i) {
    polygon += v[i].tag == 0 ? 1 : 0;
    if (IsVertex(v[i]) && std::find(lastFillPolygons_.begin(), lastFillPolygons_.end(), polygon) !=
                              lastFillPolygons_.end()) {
      traced.insert(traced.end(), {polygon, v[i].tag, v[i].x, v[i].y});
    }
  }
  return traced;
}

// The scan view follows the store: when what it shows has changed, the last fill is worked again
// on a copy, and the view stays at the polygon and row it showed.
void TForm1::FollowInScanView() {
  if (!scanView_ || !scanView_->isVisible()) {
    return;
  }
  std::vector<int> traced = TracedNow();
  if (traced == traced_) {
    return;
  }
  traced_ = std::move(traced);
  const int polygon = scanView_->PolygonShown();
  const int row = scanView_->Row();
  scanView_->Trace()->Clear();
  ReplayLastFill(scanView_->Trace());
  scanView_->TraceChanged();
  scanView_->ShowPolygon(polygon);
  scanView_->SetRow(row);
}

// ---- editing in Select mode ----

// Grabs the stored vertex nearest to (X, Y) within GrabRadius, if there is one: the one drawn
// last wins a tie (of the polygons, the later; of one polygon's vertices, the one clicked later).
// Its polygon is selected and marked as the selection click marks it, and the drag begins.
bool TForm1::GrabVertex(int X, int Y) {
  EndDrag();
  const Vertex *v = Drawing->Vertices;
  int best = -1;
  int bestPolygon = -1;
  int bestDistance = GrabRadius * GrabRadius + 1;
  int polygon = -1;
  int start = 0; // the first record of the polygon of record i
  int bestStart = 0;
  for (int i = 0; i < Drawing->VertexCount; ++i) {
    if (!IsVertex(v[i])) {
      continue;
    }
    if (i == 0 || !IsVertex(v[i - 1])) {
      ++polygon;
      start = i;
    }
    const int dx = v[i].x - X;
    const int dy = v[i].y - Y;
    const int distance = dx * dx + dy * dy;
    if (distance < bestDistance ||
        (distance == bestDistance &&
         (polygon > bestPolygon || (polygon == bestPolygon && v[i].tag > v[best].tag)))) {
      best = i;
      bestPolygon = polygon;
      bestDistance = distance;
      bestStart = start;
    }
  }
  if (best < 0) {
    return false;
  }
  // The vertex's place in click order: from the polygon's first click, its smallest tag.
  int count = 0;
  int first = bestStart;
  while (bestStart + count < Drawing->VertexCount && IsVertex(v[bestStart + count])) {
    if (v[bestStart + count].tag < v[first].tag) {
      first = bestStart + count;
    }
    ++count;
  }
  const int place = (best - first + count) % count;

  BeginStep(StepSelectPolygon);
  if (Selected < Drawing->PolygonCount) {
    DrawPolygon(Drawing->PolygonTable[Selected], clBlack);
  }
  PolygonEntry grabbed;
  grabbed.start = bestStart;
  grabbed.count = count;
  DrawPolygon(grabbed, clRed);
  Selected = bestPolygon;
  grabbedPolygon_ = bestPolygon;
  grabbedVertex_ = place;
  drag_ = Drag{bestPolygon, place, v[best].x, v[best].y, X, Y, CurrentDrawing(), false};
  ShowPosition(v[best].x, v[best].y);
  return true;
}

// The vertex follows the pointer, as far from it as at the press, clipped to the drawing area;
// the area shows the drawing replayed with the vertex there.
void TForm1::DragTo(int X, int Y) {
  Drag &d = *drag_;
  const int x = std::clamp(d.fromX + X - d.pressX, 0, AreaWidth - 1);
  const int y = std::clamp(d.fromY + Y - d.pressY, 0, AreaHeight - 1);
  ShowPosition(x, y);
  PolygonRecord &polygon = d.drawing.polygons[static_cast<std::size_t>(d.polygon)];
  DrawingPoint &point = polygon.points[(static_cast<std::size_t>(polygon.firstClick + d.vertex)) %
                                       polygon.points.size()];
  if (point.x == x && point.y == y) {
    return;
  }
  point = {x, y};
  if (!d.moved) {
    d.moved = true;
    history_->Rename(StepDrag);
  }
  ReplayEdit(d.drawing, d.polygon);
  MarkSelection();
  FollowInScanView();
}

// Releasing drops the vertex: the drag is one step, however long.
void TForm1::EndDrag() {
  if (!drag_) {
    return;
  }
  drag_.reset();
  EndStep();
}

void TForm1::Nudge(int dx, int dy) {
  notice_.clear();
  DrawingRecord drawing = CurrentDrawing();
  const int p = grabbedPolygon_;
  if (p < 0 || p >= static_cast<int>(drawing.polygons.size()) ||
      grabbedVertex_ >= static_cast<int>(drawing.polygons[p].points.size())) {
    notice_ = NothingToNudge;
    ShowStrip();
    return;
  }
  PolygonRecord &polygon = drawing.polygons[static_cast<std::size_t>(p)];
  DrawingPoint &point =
      polygon.points[static_cast<std::size_t>(polygon.firstClick + grabbedVertex_) %
                     polygon.points.size()];
  const int x = std::clamp(point.x + dx, 0, AreaWidth - 1);
  const int y = std::clamp(point.y + dy, 0, AreaHeight - 1);
  ShowPosition(x, y);
  if (x != point.x || y != point.y) {
    point = {x, y};
    RecordStep(StepNudge, [&] {
      ReplayEdit(drawing, p);
      MarkSelection();
    });
  }
  ShowStrip();
}

// Removes the selected polygon: the polygons after it move down, and with them their fills; its
// own fills go. The vertex table is the drawing's entered anew, as the index expects it.
void TForm1::DeletePolygon() {
  DrawingRecord drawing = CurrentDrawing();
  const int n = static_cast<int>(drawing.polygons.size());
  if (Selected >= n) {
    notice_ = NothingToDelete;
    return;
  }
  const int s = Selected;
  drawing.polygons.erase(drawing.polygons.begin() + s);
  if (drawing.entering && s == n - 1) {
    drawing.entering = false;
  }
  auto renumber = [s](int &polygon) {
    if (polygon > s) {
      --polygon;
    }
  };
  std::vector<FillRecord> fills;
  for (FillRecord fill : drawing.fills) {
    if (fill.polygon != s) {
      renumber(fill.polygon);
      fills.push_back(fill);
    }
  }
  drawing.fills = fills;
  std::vector<int> lastFilled;
  for (int polygon : lastFillPolygons_) {
    if (polygon != s) {
      renumber(polygon);
      lastFilled.push_back(polygon);
    }
  }
  ReplayEdit(drawing, -1);
  fills_ = fills;
  lastFillPolygons_ = lastFilled;
  StartNewPolygon = !drawing.entering;
  // The polygon that took its place, else the one before it.
  Selected = std::max(std::min(s, n - 2), 0);
  if (grabbedPolygon_ == s) {
    grabbedPolygon_ = -1;
  } else {
    renumber(grabbedPolygon_);
  }
  MarkSelection();
  notice_ = "Polygon " + std::to_string(s + 1) + " deleted; Ctrl+Z brings it back";
}

// Shows `drawing` as a file's replay shows it (the area after New, entering its polygons and
// making its fills in order), with the polygon `edited` in the order its fill gives it. The
// polygon table then holds every polygon, as the selection click expects.
void TForm1::ReplayEdit(const DrawingRecord &drawing, int edited) {
  ReplayDrawing(drawing, *Drawing, edited);
  Drawing->FindPolygons();
}

// ---- drawings as files ----

namespace {

const char *const SvgFilter = "SVG drawings (*.svg)";

// Where a file dialog starts: the drawing's own folder, else that of the file used last, else
// the user's documents.
QString DialogFolder(const DrawingDocument &document) {
  if (document.HasFile() && !document.Path().startsWith(QStringLiteral(":/"))) {
    return QFileInfo(document.Path()).absolutePath();
  }
  const QStringList recent = DrawingDocument::RecentFiles();
  if (!recent.isEmpty()) {
    return QFileInfo(recent.front()).absolutePath();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// A path as the menu shows it: the home folder as ~.
QString MenuPath(const QString &path) {
  QString shown = QDir::toNativeSeparators(ShownName(path));
  const QString home = QDir::homePath();
  if (shown.startsWith(home + '/')) {
    shown = '~' + shown.mid(home.size());
  }
  return shown;
}

// The widest a path is shown in the menu, in average characters; a longer one loses its middle.
constexpr int MenuPathWidth = 60;

// The question before a save writes over a file that someone else has written since it was
// opened or saved here.
const char *const ChangedOnDisk = "%1 has been changed on disk since it was opened or saved here.";
const char *const ChangedOnDiskInfo =
    "Overwrite replaces what the file holds now with this drawing; Save as\u2026 keeps both.";

const char *const BroughtBack =
    "Brought back the drawing from the last session. It is in no file yet: Ctrl+S saves it.";
const char *const BroughtBackChanges =
    "Brought back the drawing from the last session, with its changes to %1 not saved yet.";

} // namespace

void TForm1::CreateFileCommands() {
  QWidget *window = Handle();
  auto command = [window](const char *text, const char *keys, std::function<void()> run) {
    auto *action = new QAction(QString::fromUtf8(text), window);
    action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    QObject::connect(action, &QAction::triggered, window, [run] { Application->Dispatch(run); });
    window->addAction(action);
    return action;
  };
  openAction_ = command("&Open\u2026", "Ctrl+O", [this] { OpenDrawingDialog(); });
  command("&Save", "Ctrl+S", [this] { SaveDrawing(); });
  saveAsAction_ = command("Save &as\u2026", "Ctrl+Shift+S", [this] { SaveDrawingAs(); });
  // The title follows every change: it is brought up to date whenever the events waiting have
  // been handled.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   window, [this] { UpdateTitle(); });
  UpdateTitle();
}

void TForm1::UpdateTitle() {
  if (!Drawing) {
    return; // the window is being destroyed
  }
  const std::string title = document_.WindowTitle().toStdString();
  if (Caption() != title) {
    Caption = title;
  }
  // Only a change goes to the window: setting the title wakes the event loop again.
  const bool modified = document_.HasFile() && document_.Modified(CurrentDrawing());
  if (Handle()->isWindowModified() != modified) {
    Handle()->setWindowModified(modified);
  }
}

DrawingRecord TForm1::CurrentDrawing() const {
  DrawingRecord drawing;
  drawing.polygons = PolygonsOf(*Drawing);
  drawing.entering = !StartNewPolygon && !drawing.polygons.empty();
  drawing.fills = fills_;
  drawing.fillColor = FillColor;
  drawing.applyToAll = ApplyToAll;
  drawing.selected = Selected;
  drawing.title = document_.Title();
  drawing.note = document_.Note();
  drawing.questions = document_.Questions();
  drawing.compare = document_.Compare();
  return drawing;
}

// The drawing area and the editor state as the drawing gives them.
void TForm1::ShowDrawing(const DrawingRecord &drawing) {
  ClearDrawing();
  ReplayDrawing(drawing, *Drawing);
  fills_ = drawing.fills;
  // The scan view shows the last fill made.
  if (!drawing.fills.empty()) {
    lastFillPolygons_ = LastFillPolygons(drawing);
    lastFillColor_ = drawing.fills.back().color;
  }
  StartNewPolygon = !drawing.entering;
  FillColor = drawing.fillColor;
  Panel5->Color = drawing.fillColor;
  ColorDialog1->Color = drawing.fillColor;
  Objekt->Checked = drawing.applyToAll;
  ApplyToAll = drawing.applyToAll;
  Selected = drawing.selected;
}

// The scan view takes what the drawing's lesson asks of it, none for a drawing without one; an
// open view shows the drawing's last fill at once, as it would if opened afterwards.
void TForm1::GiveScanViewTheDrawing() {
  if (!scanView_) {
    return;
  }
  scanView_->TakeLesson(document_.LessonQuestions(), document_.LessonCompare());
  scanView_->SetNote(document_.Note());
  if (scanView_->isVisible()) {
    scanView_->Trace()->Clear();
    ReplayLastFill(scanView_->Trace());
    scanView_->TraceChanged();
  }
}

// Save / Discard / Cancel for unsaved changes to a drawing that has a file. Returns whether to go
// on.
bool TForm1::ConfirmUnsavedChanges() {
  if (!document_.HasFile() || !document_.Modified(CurrentDrawing())) {
    return true;
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Fillora"),
                  QStringLiteral("Save the changes to %1?").arg(document_.FileName()),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Handle());
  box.setInformativeText(QStringLiteral("Changes that are not saved are lost."));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  case QMessageBox::Save:
    return SaveDrawing();
  case QMessageBox::Discard:
    return true;
  default:
    return false;
  }
}

bool TForm1::OpenDrawing(const std::string &path) {
  // Only ever a path of this machine's files: made absolute here, since Qt would take a name that
  // begins with a colon for one of the program's own resources.
  QString file = NameFromSystem(QByteArray::fromStdString(path));
  if (!file.startsWith('/')) {
    file = QDir::currentPath() + '/' + file;
  }
  return OpenFrom(QDir::cleanPath(file), false);
}

bool TForm1::OpenLesson(const QString &resource) { return OpenFrom(resource, true); }

bool TForm1::OpenFrom(const QString &path, bool lesson) {
  EndDrag();
  opened_ = true;
  SvgReading reading = ReadSvgFile(path);
  const QString message = SvgReadingMessage(reading, ShownName(QFileInfo(path).fileName()));
  noticeFile_ = ShownName(QFileInfo(path).fileName()).toStdString();
  if (reading.refused) {
    // Nothing changes but the strip.
    Beep();
    notice_ = message.toStdString();
    ShowStrip();
    return false;
  }
  if (!ConfirmUnsavedChanges()) {
    return false;
  }
  // The bytes as read, near enough: Save looks whether someone else wrote the file since.
  const FileStamp stamp = lesson ? FileStamp() : FileStamp::OfFile(path);
  // Another program's file has no fill colour: the program's own stays, as with New.
  if (!reading.restorable) {
    reading.drawing.fillColor = FillColor;
  }
  RecordStep("Open " + ShownName(QFileInfo(path).fileName()).toStdString(), [&] {
    document_.Opened(path, reading.drawing, !lesson && reading.Lossless(), stamp);
    documents_[path] = document_;
    ShowDrawing(reading.drawing);
  });
  GiveScanViewTheDrawing();
  if (!lesson) {
    DrawingDocument::AddRecentFile(path);
  }
  notice_ = message.toStdString();
  ShowStrip();
  UpdateTitle();
  return true;
}

bool TForm1::OpenDrawingDialog() {
  QFileDialog dialog(Handle(), QStringLiteral("Open drawing"), DialogFolder(document_),
                     QString::fromLatin1(SvgFilter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  return OpenFrom(dialog.selectedFiles().front(), false);
}

bool TForm1::SaveDrawing() {
  if (document_.HasFile() && document_.CanSaveOver()) {
    return SaveTo(document_.Path());
  }
  return SaveDrawingAs();
}

bool TForm1::SaveDrawingAs() {
  const QString name = document_.HasFile() ? document_.FileName() : QStringLiteral("drawing.svg");
  QFileDialog dialog(Handle(), QStringLiteral("Save drawing"),
                     QDir(DialogFolder(document_)).filePath(name), QString::fromLatin1(SvgFilter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  // The dialog has asked before a file is replaced.
  return SaveTo(dialog.selectedFiles().front(), true);
}

bool TForm1::SaveTo(const QString &path, bool confirmed) {
  if (!confirmed && path == document_.Path() && document_.ChangedOnDisk()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fillora"),
                    QString::fromUtf8(ChangedOnDisk).arg(document_.FileName()),
                    QMessageBox::NoButton, Handle());
    box.setInformativeText(QString::fromUtf8(ChangedOnDiskInfo));
    QPushButton *overwrite = box.addButton(QStringLiteral("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton *saveAs = box.addButton(QStringLiteral("Save &as\u2026"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == saveAs) {
      return SaveDrawingAs();
    }
    if (box.clickedButton() != overwrite) {
      return false;
    }
  }
  const DrawingRecord drawing = CurrentDrawing();
  const QByteArray bytes = WriteSvg(drawing);
  const QString name = ShownName(QFileInfo(path).fileName());
  // The reader's limit: a file that could not be opened again is not written.
  const FileWriting written =
      bytes.size() > MaxSvgBytes
          ? FileWriting{QStringLiteral("so many fills would make the file larger than 16 MiB, "
                                       "more than can be opened; Erase starts the fills afresh")}
          : WriteFileSafely(path, bytes);
  if (!written.Written()) {
    Beep();
    noticeFile_ = name.toStdString();
    notice_ = QStringLiteral("Not saved: %1: %2.").arg(name, written.error).toStdString();
    ShowStrip();
    return false;
  }
  document_.Saved(path, drawing, FileStamp::Of(bytes));
  documents_[path] = document_;
  DrawingDocument::AddRecentFile(path);
  if (written.inPlace) {
    notice_ = InPlaceNote(name).toStdString();
    ShowStrip();
  }
  UpdateTitle();
  KeepSoon();
  return true;
}

// A menu: Open and Save as, the drawings used lately, and the lessons.
void TForm1::Button7Click(TObject *) {
  if (openMenu_) {
    openMenu_->deleteLater();
  }
  openMenu_ = new QMenu(Button7->Handle());
  openMenu_->addAction(openAction_);
  openMenu_->addAction(saveAsAction_);
  const QStringList recent = DrawingDocument::RecentFiles();
  if (!recent.isEmpty()) {
    openMenu_->addSeparator();
  }
  // A long path loses its middle; the whole is in the item's tooltip.
  openMenu_->setToolTipsVisible(true);
  const QFontMetrics metrics(openMenu_->font());
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    const QString shown = metrics.elidedText(MenuPath(path), Qt::ElideMiddle,
                                             metrics.averageCharWidth() * MenuPathWidth);
    QAction *item = openMenu_->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(
        QString(shown).replace('&', QStringLiteral("&&"))));
    item->setToolTip(QDir::toNativeSeparators(ShownName(path)));
    QObject::connect(item, &QAction::triggered, openMenu_, [this, path] {
      Application->Dispatch([this, path] { OpenFrom(path, false); });
    });
  }
  openMenu_->addSeparator();
  QMenu *lessons = openMenu_->addMenu(QStringLiteral("&Lessons"));
  const QDir folder(QStringLiteral(":/examples"));
  for (const QString &name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
    const QString resource = folder.filePath(name);
    const std::string title = ReadSvgFile(resource).drawing.title;
    QAction *item = lessons->addAction(title.empty() ? name : QString::fromStdString(title));
    QObject::connect(item, &QAction::triggered, openMenu_, [this, resource] {
      Application->Dispatch([this, resource] { OpenLesson(resource); });
    });
  }
  QWidget *button = Button7->Handle();
  openMenu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TForm1::Button8Click(TObject *) { SaveDrawing(); }

void TForm1::FormCloseQuery(TObject *, bool &CanClose) {
  CanClose = ConfirmUnsavedChanges();
  if (CanClose && keeper_) {
    closed_ = true;
    if (document_.HasFile()) {
      // Asked about: saved, or its changes given up.
      keepTimer_->stop();
      keeper_->Forget();
      kept_.reset();
    } else {
      KeepDrawing();
    }
  }
}

// ---- keeping the drawing across a close and a crash ----

void TForm1::StartKeeping(bool bringBack) {
  if (keeper_) {
    return;
  }
  keeper_ = std::make_unique<DrawingKeeper>();
  if (bringBack) {
    keeper_->TakeLatest([this](const KeptDrawing &kept) { return BringBack(kept); });
  }
}

// A change restarts the wait, so that a burst of clicks is kept once; a long busy spell is kept
// at the latest LongestWait after its first change.
void TForm1::KeepSoon() {
  if (!keeper_) {
    return;
  }
  if (!keepTimer_->isActive()) {
    sinceUnkept_.start();
  } else if (sinceUnkept_.elapsed() >= LongestWait) {
    return;
  }
  const qint64 left = LongestWait - sinceUnkept_.elapsed();
  keepTimer_->start(static_cast<int>(std::clamp<qint64>(left, 0, KeepWait)));
}

void TForm1::KeepDrawing() {
  if (!keeper_ || !Drawing) {
    return;
  }
  keepTimer_->stop();
  const DrawingRecord now = CurrentDrawing();
  // Only what would be lost without the record: a drawing in its file as it stands, or an empty
  // one, needs none.
  const bool unsaved = document_.HasFile() ? document_.Modified(now) : !now.polygons.empty();
  if (!unsaved) {
    keeper_->Forget();
    kept_.reset();
    return;
  }
  KeptDrawing kept;
  kept.drawing = WriteSvg(now);
  if (document_.HasFile()) {
    kept.path = document_.Path();
    kept.canSaveOver = document_.CanSaveOver();
    kept.saved = WriteSvg(document_.SavedDrawing());
    kept.stamp = document_.Stamp();
  }
  if (kept_ && *kept_ == kept) {
    return;
  }
  const QString error = keeper_->Keep(kept);
  if (error.isEmpty()) {
    kept_ = kept;
  } else if (!keepFailed_) {
    // Said once: the strip is the user's, not the keeping's.
    keepFailed_ = true;
    notice_ = QStringLiteral("The drawing cannot be kept for the next start: %1.")
                  .arg(error)
                  .toStdString();
    ShowStrip();
  }
}

// Shows a kept drawing as it was, with its file and what of it was not saved yet. Returns false,
// changing nothing, for a record that cannot be read.
bool TForm1::BringBack(const KeptDrawing &kept) {
  const SvgReading reading = ReadSvg(kept.drawing);
  const SvgReading saved = kept.path.isEmpty() ? SvgReading() : ReadSvg(kept.saved);
  if (reading.refused || saved.refused) {
    return false;
  }
  EndDrag();
  RecordStep(StepBringBack, [&] {
    if (kept.path.isEmpty()) {
      document_.Clear();
    } else {
      document_.Opened(kept.path, saved.drawing, kept.canSaveOver, kept.stamp);
      documents_[kept.path] = document_;
    }
    ShowDrawing(reading.drawing);
  });
  kept_ = kept; // the record holds it as it is
  GiveScanViewTheDrawing();
  notice_ = kept.path.isEmpty()
                ? std::string(BroughtBack)
                : QString::fromUtf8(BroughtBackChanges).arg(document_.FileName()).toStdString();
  ShowStrip();
  UpdateTitle();
  return true;
}

// The first file dropped opens.
void TForm1::FormDropFiles(TObject *, const std::vector<std::string> &Files) {
  if (!Files.empty()) {
    OpenDrawing(Files.front());
  }
}
