#include "main/Unit1.h"

#include "fill/FillTrace.h"
#include "main/PictureExport.h"
#include "main/ScanView.h"

#include <algorithm>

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
  binding.Handler("FormDestroy", this, &TForm1::FormDestroy);
  binding.Handler("FormKeyDown", this, &TForm1::FormKeyDown);
  binding.Handler("Image1MouseDown", this, &TForm1::Image1MouseDown);
  binding.Handler("Image1MouseMove", this, &TForm1::Image1MouseMove);
  binding.Handler("Button1Click", this, &TForm1::Button1Click);
  binding.Handler("Button2Click", this, &TForm1::Button2Click);
  binding.Handler("Button3Click", this, &TForm1::Button3Click);
  binding.Handler("Button4Click", this, &TForm1::Button4Click);
  binding.Handler("Button5Click", this, &TForm1::Button5Click);
  binding.Handler("Panel5Click", this, &TForm1::Panel5Click);
  binding.Handler("ObjektClick", this, &TForm1::ObjektClick);
  binding.Handler("Button6Click", this, &TForm1::Button6Click);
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
}

// FormDestroy runs here, while the window is still whole: it uses the window's own members.
TForm1::~TForm1() { DoDestroy(); }

ScanView *TForm1::ScanWindow() const { return scanView_; }

void TForm1::FormDestroy(TObject *) {
  delete scanView_;
  scanView_ = nullptr;
  delete Drawing;
  Drawing = nullptr;
}

void TForm1::Image1MouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  switch (Button) {
  case mbLeft:
    if (SelectMode) {
      SelectAt(X, Y);
    } else {
      AddVertex(X, Y);
    }
    break;
  case mbRight:
    ClosePolygon();
    break;
  case mbMiddle:
    break;
  }
}

void TForm1::Image1MouseMove(TObject *, TShiftState, int X, int Y) {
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
    refusal_ = refusal;
    ShowStrip();
    return;
  }
  refusal_.clear();
  TCanvas *canvas = Image1->Canvas;
  // What this click may draw: its disc, and the line from the polygon's previous vertex.
  const Vertex &previous =
      StartNewPolygon ? Vertex{0, X, Y} : Drawing->Vertices[Drawing->VertexCount - 1];
  undo_.BeginClick(*Drawing, canvas->Bitmap(), StartNewPolygon, std::min(previous.x, X - 2),
                   std::min(previous.y, Y - 2), std::max(previous.x, X + 1),
                   std::max(previous.y, Y + 1));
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
  undo_.EndClick(canvas->Bitmap());
  ShowStrip();
}

void TForm1::ClosePolygon() {
  const bool entering = !StartNewPolygon;
  StartNewPolygon = true;
  undo_.Forget();
  ShowStrip();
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

// The strip under the drawing area: a refusal while it stands, else the hint while a polygon is
// being entered.
void TForm1::ShowStrip() {
  Panel3->Caption = !refusal_.empty() ? refusal_ : !StartNewPolygon ? EntryHint : "";
}

// Backspace takes back the last vertex click of the polygon being entered, Esc all of them, as
// far as nothing else has drawn since. Ctrl+Shift+E saves the drawing area's picture.
void TForm1::FormKeyDown(TObject *, int &Key, TShiftState Shift) {
  if (Key == 'E' && Shift == (ssCtrl | ssShift)) {
    ExportPicture(Handle(), Image1->Canvas->Bitmap(), "Export picture…");
    Key = 0;
    return;
  }
  if ((Key != VK_BACK && Key != VK_ESCAPE) || StartNewPolygon || undo_.Empty()) {
    return;
  }
  do {
    if (undo_.TakeBack(*Drawing, Image1->Canvas->Bitmap())) {
      StartNewPolygon = true;
    }
  } while (Key == VK_ESCAPE && !undo_.Empty());
  Image1->Repaint();
  refusal_.clear();
  ShowStrip();
  Key = 0;
}

void TForm1::SelectAt(int X, int Y) {
  undo_.Forget();
  for (int i = 0; i < Drawing->PolygonCount; ++i) {
    Drawing->ComputeBounds(i);
  }
  if (Selected < Drawing->PolygonCount) {
    const PolygonEntry &old = Drawing->PolygonTable[Selected];
    Drawing->DrawOutline(old.start, old.count, clBlack);
  }
  // The first polygon whose box holds the click strictly inside.
  for (int i = 0; i < Drawing->PolygonCount; ++i) {
    const PolygonEntry &e = Drawing->PolygonTable[i];
    if (e.xmin < X && X < e.xmax && e.ymin < Y && Y < e.ymax) {
      Drawing->DrawOutline(e.start, e.count, clRed);
      Selected = i;
      return;
    }
  }
}

void TForm1::Button1Click(TObject *) {
  // A polygon still being entered is closed first, so that the fill's reordering of its vertices
  // cannot change where the next click joins.
  if (!StartNewPolygon) {
    ClosePolygon();
  }
  undo_.Forget();
  Drawing->IndexPolygons();
  // An open scan view records this fill's working.
  FillTrace *trace = scanView_ && scanView_->isVisible() ? scanView_->Trace() : nullptr;
  if (trace) {
    trace->Clear();
  }
  Drawing->Trace = trace;
  lastFillPolygons_.clear();
  lastFillColor_ = FillColor;
  auto fill = [this](int i) {
    Drawing->ComputeBounds(i);
    Drawing->FillPolygon(i, FillColor);
    Drawing->DrawOutline(Drawing->PolygonTable[i].start, Drawing->PolygonTable[i].count, clBlack);
    lastFillPolygons_.push_back(i);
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
  }
}

// Works the last fill again on a copy of the drawing that nobody sees, recording it. The filled
// polygons already start at their lowest vertex, so the copy rotates nothing and computes exactly
// the rows the fill painted.
void TForm1::ReplayLastFill(FillTrace *trace) const {
  TCanvas unseen(Image1->Canvas->OwnerWidth(), Image1->Canvas->OwnerHeight());
  Fillora copy(*Drawing, &unseen);
  copy.Trace = trace;
  for (int i : lastFillPolygons_) {
    copy.ComputeBounds(i);
    copy.FillPolygon(i, lastFillColor_);
  }
}

void TForm1::Button6Click(TObject *) {
  if (!scanView_) {
    scanView_ = new ScanView(Image1);
    scanView_->PlaceBeside(Handle());
  }
  if (!scanView_->isVisible()) {
    scanView_->Trace()->Clear();
    ReplayLastFill(scanView_->Trace());
    scanView_->TraceChanged();
  }
  scanView_->show();
  scanView_->raise();
  scanView_->activateWindow();
}

void TForm1::Button2Click(TObject *) {
  undo_.Forget();
  Drawing->RedrawOutlines();
}

void TForm1::Button3Click(TObject *) {
  undo_.Forget();
  Drawing->IndexPolygons();
  SelectMode = true;
}

void TForm1::Button4Click(TObject *) { SelectMode = false; }

void TForm1::Button5Click(TObject *) {
  Image1->Canvas->Brush->Color = clInfoBk;
  Image1->Canvas->Rectangle(-10, -10, 650, 510);
  Drawing->Reset();
  Objekt->Checked = false;
  ApplyToAll = false;
  SelectMode = false;
  Selected = 0;
  StartNewPolygon = true;
  undo_.Forget();
  refusal_.clear();
  ShowStrip();
  lastFillPolygons_.clear();
  if (scanView_) {
    scanView_->Trace()->Clear();
    scanView_->TraceChanged();
  }
}

void TForm1::Panel5Click(TObject *) {
  if (ColorDialog1->Execute()) {
    Panel5->Color = ColorDialog1->Color;
    FillColor = ColorDialog1->Color;
  }
}

void TForm1::ObjektClick(TObject *) { ApplyToAll = Objekt->Checked; }
