#include "Session.h"

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <sstream>

#include "../TemporarySettings.h"
#include "GuardedHeap.h"
#include "fill/FillTrace.h"
#include "main/ScanView.h"
#include "main/Unit1.h"

namespace stress {

namespace {

std::string Text(const Vertex &v) {
  return "{" + std::to_string(v.tag) + ", " + std::to_string(v.x) + ", " + std::to_string(v.y) +
         "}";
}

std::string Text(const Record &r) {
  return "{" + std::to_string(r.tag) + ", " + std::to_string(r.x) + ", " + std::to_string(r.y) +
         "}";
}

std::string Hex(std::uint32_t value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

bool Fail(Failure &failure, const std::string &check, const std::string &message) {
  failure = {check, message};
  return false;
}

// A mouse event straight to the drawing area, as the window system delivers it. (QTest's own
// mouse functions take the point (0, 0) to mean the widget's centre, and the corner must be
// reachable.)
void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x, int y) {
  QWidget *area = Form1->Image1->Handle();
  const QPointF at(x, y);
  QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(area, &event);
}

void Click(Qt::MouseButton button, int x, int y, bool second) {
  Mouse(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button, button, x, y);
  Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, x, y);
}

void Press(TControl *control) {
  QTest::mouseClick(control->Handle(), Qt::LeftButton, Qt::NoModifier,
                    control->Handle()->rect().center());
}

// A key press in the main window goes to its control with the focus, and from there up to the
// window.
void Key(Qt::Key key) {
  QWidget *focus = Form1->Handle()->focusWidget();
  QTest::keyClick(focus ? focus : Form1->Handle(), key);
}

// Copies the pixels into `into`, whose memory is kept from one copy to the next.
void Copy(std::vector<std::uint32_t> &into) {
  const TBitmap &b = Form1->Image1->Canvas->Bitmap();
  into.assign(b.Bits(), b.Bits() + b.Width() * b.Height());
}

// The first pixel that differs, as "(x, y)"; empty when none does.
std::string FirstChange(const std::vector<std::uint32_t> &before) {
  const TBitmap &b = Form1->Image1->Canvas->Bitmap();
  const std::size_t n = std::min(before.size(), static_cast<std::size_t>(b.Width() * b.Height()));
  if (before.size() != n) {
    return "(the bitmap changed size)";
  }
  const auto at = std::mismatch(before.begin(), before.end(), b.Bits());
  if (at.first == before.end()) {
    return "";
  }
  const auto i = static_cast<int>(at.first - before.begin());
  return "(" + std::to_string(i % b.Width()) + ", " + std::to_string(i / b.Width()) + ")";
}

} // namespace

struct Session::Store {
  Fillora fillora;
  explicit Store(TCanvas *canvas) : fillora(canvas) {}
};

Session::Session(std::size_t checkEvery)
    : checkEvery_(checkEvery == 0 ? 1 : checkEvery),
      scratch_(std::make_unique<TCanvas>(AreaWidth, AreaHeight)) {
  before_ = std::make_unique<Store>(scratch_.get());
  UseTemporarySettings();
  Application->Initialize();
  Application->CreateForm(&Form1);
  Form1->Show();
}

Session::~Session() {
  if (Application->MainForm == Form1) {
    Application->MainForm = nullptr;
  }
  delete Form1;
  Form1 = nullptr;
}

void Session::ChooseColour(const Action &action) {
  // The dialog is modal: a timer answers it from inside its own event loop.
  bool answered = false;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    if (!dialog || answered) {
      return;
    }
    answered = true;
    const QColor opened = dialog->currentColor();
    openedOn_ = static_cast<std::uint32_t>(opened.red()) |
                (static_cast<std::uint32_t>(opened.green()) << 8) |
                (static_cast<std::uint32_t>(opened.blue()) << 16);
    dialog->setCurrentColor(
        QColor(action.rgb & 0xFF, (action.rgb >> 8) & 0xFF, (action.rgb >> 16) & 0xFF));
    if (action.confirm) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
  poll.start();
  Press(Form1->Panel5);
  poll.stop();
  if (!answered) {
    openedOn_ = 0xFFFFFFFF;
  }
}

// The pixels before the first click that can be taken back, and before the last few.
Session::Shot &Session::ShotFor(int undoable) {
  return shots_[undoable == 0 ? 0 : 1 + static_cast<std::size_t>(undoable) % (kShots - 1)];
}

void Session::Keep(int undoable) {
  for (Shot &shot : shots_) {
    if (shot.undoable > undoable) {
      shot.undoable = -1;
    }
  }
}

bool Session::Play(const Action &action, std::size_t index, Failure &failure) {
  const bool vertexClick =
      (action.kind == Kind::Left || action.kind == Kind::Again) && !model_.selectMode;
  const Model::Refusal refusal = vertexClick ? model_.Refuses() : Model::Refusal::None;
  const bool refused = refusal != Model::Refusal::None;
  ++coverage_.actions[static_cast<int>(action.kind)];
  if (vertexClick) {
    refused ? ++coverage_.refused[static_cast<int>(refusal)] : ++coverage_.accepted;
  }
  const int selectedBefore = model_.selected;
  const int undoableBefore = model_.undoable;
  const bool takeBack = action.kind == Kind::Backspace || action.kind == Kind::Escape;
  if (vertexClick && !refused) {
    // One polygon in four keeps the pixels from before its clicks.
    if (!model_.entering) {
      auditing_ = polygonsOpened_++ % 4 == 0;
      Keep(-1);
    }
    if (auditing_) {
      Shot &shot = ShotFor(model_.undoable);
      Copy(shot.pixels);
      shot.undoable = model_.undoable;
    }
  }
  if (refused || action.kind == Kind::Middle) {
    Copy(pixels_);
  }
  if (action.kind == Kind::Fill) {
    Fillora &copy = before_->fillora;
    copy.VertexCount = Drawing->VertexCount;
    copy.PolygonCount = Drawing->PolygonCount;
    std::copy(std::begin(Drawing->Vertices), std::end(Drawing->Vertices), copy.Vertices);
    std::copy(std::begin(Drawing->PolygonTable), std::end(Drawing->PolygonTable),
              copy.PolygonTable);
  }

  std::vector<int> filled;
  switch (action.kind) {
  case Kind::Left:
  case Kind::Again:
    Click(Qt::LeftButton, action.x, action.y, action.kind == Kind::Again);
    model_.LeftClick(action.x, action.y);
    break;
  case Kind::Right:
    Click(Qt::RightButton, action.x, action.y, false);
    model_.RightClick();
    break;
  case Kind::Middle:
    Click(Qt::MiddleButton, action.x, action.y, false);
    break;
  case Kind::Move:
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, action.x, action.y);
    break;
  case Kind::New:
    Press(Form1->Button5);
    model_.New();
    break;
  case Kind::Polygon:
    Press(Form1->Button4);
    model_.PolygonMode();
    break;
  case Kind::Select:
    Press(Form1->Button3);
    model_.Select();
    break;
  case Kind::Fill:
    Press(Form1->Button1);
    filled = model_.Fill();
    break;
  case Kind::Erase:
    Press(Form1->Button2);
    model_.Erase();
    break;
  case Kind::Backspace:
  case Kind::Escape:
    Key(action.kind == Kind::Backspace ? Qt::Key_Backspace : Qt::Key_Escape);
    model_.TakeBack(action.kind == Kind::Escape);
    break;
  case Kind::Scan:
    Press(Form1->Button6);
    break;
  case Kind::CloseScan:
    if (Form1->ScanWindow()) {
      Form1->ScanWindow()->close();
    }
    break;
  case Kind::Check:
    Press(Form1->Objekt);
    model_.Check();
    break;
  case Kind::Colour: {
    const std::uint32_t expected = model_.dialogColor;
    ChooseColour(action);
    model_.Colour(action.rgb, action.confirm);
    if (openedOn_ != expected) {
      return Fail(failure, "colour dialog",
                  openedOn_ == 0xFFFFFFFF ? "the colour dialog did not open"
                                          : "the dialog opened on " + Hex(openedOn_) +
                                                ", expected its last colour " + Hex(expected));
    }
    break;
  }
  }

  coverage_.records = std::max(coverage_.records, model_.Records());
  coverage_.polygons = std::max(coverage_.polygons, static_cast<int>(model_.polygons.size()));
  if (vertexClick && !refused && model_.polygons.back().size() == Model::kPolygonVertices) {
    ++coverage_.fullPolygons;
  }
  if (model_.selectMode && (action.kind == Kind::Left || action.kind == Kind::Again) &&
      model_.selected != selectedBefore) {
    ++coverage_.selections;
  }
  if (!Check(action, failure)) {
    return false;
  }
  if (takeBack && undoableBefore > model_.undoable) {
    coverage_.takenBack += static_cast<std::size_t>(undoableBefore - model_.undoable);
    const Shot &shot = ShotFor(model_.undoable);
    if (auditing_ && shot.undoable == model_.undoable) {
      ++coverage_.audited;
      const std::string changed = FirstChange(shot.pixels);
      if (!changed.empty()) {
        return Fail(failure, "pixels",
                    "taking back " + std::to_string(undoableBefore - model_.undoable) +
                        " clicks left the pixel at " + changed + " other than before them");
      }
    }
    Keep(model_.undoable - 1);
  } else if (model_.undoable < undoableBefore) {
    // Something drew: nothing before now can be taken back.
    Keep(-1);
  }
  if (action.kind == Kind::Fill && !CheckFill(filled, failure)) {
    return false;
  }
  if (action.kind == Kind::Fill && Form1->ScanWindow() && Form1->ScanWindow()->isVisible() &&
      !CheckRecord(*Form1->ScanWindow()->Trace(), filled, failure)) {
    return false;
  }
  if ((index + 1) % checkEvery_ == 0 && !CheckBitmap(failure)) {
    return false;
  }
  return true;
}

bool Session::Check(const Action &action, Failure &failure) {
  const Fillora &d = *Drawing;
  // The capacities, read from the window's own tables.
  if (d.VertexCount < 0 || d.VertexCount > Fillora::MaxVertices) {
    return Fail(failure, "capacity", "VertexCount is " + std::to_string(d.VertexCount));
  }
  if (d.PolygonCount < 0 || d.PolygonCount > Fillora::MaxPolygons) {
    return Fail(failure, "capacity", "PolygonCount is " + std::to_string(d.PolygonCount));
  }
  int run = 0;
  for (int i = 0; i < d.VertexCount; ++i) {
    run = IsVertex(d.Vertices[i]) ? run + 1 : 0;
    if (run > Model::kPolygonVertices) {
      return Fail(failure, "capacity",
                  "a polygon has more than 50 vertices, up to record " + std::to_string(i));
    }
  }

  // The tables against the model.
  if (d.VertexCount != model_.Records()) {
    return Fail(failure, "records",
                "VertexCount is " + std::to_string(d.VertexCount) + ", expected " +
                    std::to_string(model_.Records()));
  }
  const std::vector<Record> table = model_.Table();
  for (int i = 0; i < Fillora::MaxVertices; ++i) {
    const Vertex &v = d.Vertices[i];
    const Record &r = table[i];
    if (v.tag != r.tag || v.x != r.x || v.y != r.y) {
      return Fail(failure, "records",
                  "record " + std::to_string(i) + " is " + Text(v) + ", expected " + Text(r));
    }
  }
  if (d.PolygonCount != static_cast<int>(model_.indexed.size())) {
    return Fail(failure, "polygons",
                "PolygonCount is " + std::to_string(d.PolygonCount) + ", expected " +
                    std::to_string(model_.indexed.size()));
  }
  for (int i = 0; i < d.PolygonCount; ++i) {
    const PolygonEntry &e = d.PolygonTable[i];
    const auto [start, count] = model_.indexed[i];
    if (e.start != start || e.count != count) {
      return Fail(failure, "polygons",
                  "polygon " + std::to_string(i) + " has start " + std::to_string(e.start) +
                      " and count " + std::to_string(e.count) + ", expected " +
                      std::to_string(start) + " and " + std::to_string(count));
    }
  }

  // The editor state.
  if (StartNewPolygon == model_.entering) {
    return Fail(failure, "state",
                std::string("StartNewPolygon is ") + (StartNewPolygon ? "set" : "clear"));
  }
  if (SelectMode != model_.selectMode) {
    return Fail(failure, "state", std::string("SelectMode is ") + (SelectMode ? "set" : "clear"));
  }
  if (Selected != model_.selected) {
    return Fail(failure, "state",
                "Selected is " + std::to_string(Selected) + ", expected " +
                    std::to_string(model_.selected));
  }
  if (ApplyToAll != model_.applyToAll || Form1->Objekt->Checked != model_.applyToAll) {
    return Fail(failure, "state",
                std::string("ApplyToAll is ") + (ApplyToAll ? "set" : "clear") +
                    " and the box is " + (Form1->Objekt->Checked ? "ticked" : "clear") +
                    ", expected both " + (model_.applyToAll ? "set" : "clear"));
  }
  if (FillColor != model_.fillColor || Form1->Panel5->Color != model_.fillColor) {
    return Fail(failure, "state",
                "FillColor is " + Hex(FillColor) + " and the swatch " + Hex(Form1->Panel5->Color) +
                    ", expected " + Hex(model_.fillColor));
  }
  // The strip under the drawing area: a refusal while it stands, else a hint while a polygon
  // is being entered, else nothing.
  const std::string message = Form1->Panel3->Caption;
  if (model_.refusal && message.empty()) {
    return Fail(failure, "message", "a refused click shows no message");
  }
  if (!model_.refusal && message.empty() == model_.entering) {
    return Fail(failure, "message",
                model_.entering
                    ? "no hint while a polygon is being entered"
                    : "the strip reads \"" + message + "\" with no polygon being entered");
  }
  if (action.kind == Kind::Move) {
    const std::string x = Form1->Panel1->Caption;
    const std::string y = Form1->Panel2->Caption;
    if (x != "x= " + std::to_string(action.x) || y != "y= " + std::to_string(action.y)) {
      return Fail(failure, "position", "the panels read \"" + x + "\" and \"" + y + "\"");
    }
  }
  return true;
}

bool Session::CheckFill(const std::vector<int> &filled, Failure &failure) {
  // Work the same fill again on the copy, recording it.
  Fillora &copy = before_->fillora;
  FillTrace trace;
  copy.Trace = &trace;
  copy.IndexPolygons();
  for (int i : filled) {
    if (i >= copy.PolygonCount) {
      copy.Trace = nullptr;
      return Fail(failure, "fill",
                  "polygon " + std::to_string(i) + " is not in the copy's polygon table");
    }
    copy.ComputeBounds(i);
    copy.FillPolygon(i, FillColor);
  }
  copy.Trace = nullptr;
  for (int i = 0; i < Fillora::MaxVertices; ++i) {
    const Vertex &a = copy.Vertices[i];
    const Vertex &b = Drawing->Vertices[i];
    if (a.tag != b.tag || a.x != b.x || a.y != b.y) {
      return Fail(failure, "fill",
                  "the fill worked again leaves record " + std::to_string(i) + " as " + Text(a) +
                      ", the window has " + Text(b));
    }
  }
  for (const TracePolygon &p : trace.polygons) {
    p.filled ? ++coverage_.filled : ++coverage_.skipped;
    coverage_.rows += p.rows.size();
  }
  return CheckRecord(trace, filled, failure);
}

bool Session::CheckRecord(const FillTrace &trace, const std::vector<int> &filled,
                          Failure &failure) {
  if (trace.polygons.size() != filled.size()) {
    return Fail(failure, "fill",
                "the record of the fill holds " + std::to_string(trace.polygons.size()) +
                    " polygons, expected " + std::to_string(filled.size()));
  }
  for (const TracePolygon &p : trace.polygons) {
    for (const TraceRow &row : p.rows) {
      coverage_.crossings = std::max(coverage_.crossings, row.found.size());
      if (row.found.size() % 2 != 0) {
        std::string columns;
        for (int c : row.found) {
          columns += " " + std::to_string(c);
        }
        return Fail(failure, "crossings",
                    "polygon " + std::to_string(p.index) + ", row " + std::to_string(row.y) + ": " +
                        std::to_string(row.found.size()) + " crossings," + columns);
      }
      // Two crossings are painted in the order found, more in ascending order.
      std::vector<int> sorted = row.found;
      if (sorted.size() > 2) {
        std::sort(sorted.begin(), sorted.end());
      }
      if (row.sorted != sorted) {
        return Fail(failure, "crossings",
                    "polygon " + std::to_string(p.index) + ", row " + std::to_string(row.y) +
                        ": the crossings are painted out of order");
      }
    }
  }
  return true;
}

bool Session::CheckBitmap(Failure &failure) {
  const TBitmap &b = Form1->Image1->Canvas->Bitmap();
  if (b.Width() != AreaWidth || b.Height() != AreaHeight) {
    return Fail(failure, "bitmap",
                "the bitmap is " + std::to_string(b.Width()) + " x " + std::to_string(b.Height()));
  }
  long where = 0;
  if (guarded::InUse() && !guarded::Intact(b.Bits(), where)) {
    return Fail(failure, "bitmap",
                "a write outside the bitmap's pixels, " + std::to_string(where) +
                    " bytes from their start");
  }
  return true;
}

bool Session::Finish(Failure &failure) { return CheckBitmap(failure); }

std::string Coverage::Text() const {
  std::ostringstream out;
  out << "actions:";
  for (int k = 0; k <= static_cast<int>(Kind::Colour); ++k) {
    Action a;
    a.kind = static_cast<Kind>(k);
    const std::string name = ToText(a);
    out << ' ' << name.substr(0, name.find(' ')) << ' ' << actions[k];
  }
  out << "\nvertex clicks: " << accepted << " stored; refused " << refused[1]
      << " (no 2 records for a polygon), " << refused[2] << " (101st polygon), " << refused[3]
      << " (no record for a vertex), " << refused[4] << " (51st vertex); " << takenBack
      << " taken back (" << audited << " checked pixel by pixel)\npeaks: " << records
      << " records, " << polygons << " polygons, " << fullPolygons
      << " polygons of 50 vertices\nfill: " << filled << " polygons scanned (" << rows
      << " rows, at most " << crossings << " crossings a row), " << skipped << " too small; "
      << selections << " selection clicks hit a polygon";
  return out.str();
}

std::size_t PlaySession(const std::vector<Action> &actions, std::size_t checkEvery,
                        Failure &failure, volatile std::size_t *progress, Coverage *coverage) {
  Session session(checkEvery);
  struct Report {
    Session &session;
    Coverage *coverage;
    ~Report() {
      if (coverage) {
        *coverage = session.Covered();
      }
    }
  } report{session, coverage};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (progress) {
      *progress = i;
    }
    if (!session.Play(actions[i], i, failure)) {
      return i;
    }
  }
  if (!session.Finish(failure)) {
    return actions.empty() ? 0 : actions.size() - 1;
  }
  return actions.size();
}

} // namespace stress
