/*
 * Drives the real main window with mouse, key and button events, gives the same actions to a Model
 * and compares the two. Play is the centre: it saves what the checks need, sends the action,
 * updates the model, then checks the history, the tables and state, and the pixels or fill the
 * action concerns. The first check to fail fills in Failure and ends the run. The window is
 * reached through globals such as Form1 and Drawing, which a Session sets up and takes down, so
 * one session must end before the next begins. `pixelsNow_` carries the drawing area's hash from
 * step to step.
 */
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
#include "edit/FillNotice.h"
#include "fill/FillTrace.h"
#include "main/EditHistory.h"
#include "main/Unit1.h"
#include "scan/ScanView.h"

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

// Returns false so that a check can report and leave in one statement.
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
  // `button` is the one that changed and `held` those down after the event, so a release passes
  // NoButton for a single button. sendEvent returns once the event is handled, which lets the
  // event live on the stack and the checks follow at once.
  QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(area, &event);
}

// Qt delivers the second press of a double click as MouseButtonDblClick in place of a press, so a
// handler that knows only presses would miss it.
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
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The window's shortcuts (Undo, Redo) work while it is the active window, as it is when the
  // user types; a dialog closed since may have left none active.
  if (!Form1->Handle()->isActiveWindow()) {
    Form1->Handle()->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(Form1->Handle()));
  }
  // With no focus widget the key goes to the window itself.
  QWidget *focus = Form1->Handle()->focusWidget();
  QTest::keyClick(focus ? focus : Form1->Handle(), key, modifiers);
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
  // The sizes differ here when the bitmap now has fewer pixels than the copy; returning keeps
  // std::mismatch from reading past its end.
  if (before.size() != n) {
    return "(the bitmap changed size)";
  }
  const auto at = std::mismatch(before.begin(), before.end(), b.Bits());
  if (at.first == before.end()) {
    return "";
  }
  // With a width of 400, index 805 is the pixel (5, 2).
  const auto i = static_cast<int>(at.first - before.begin());
  return "(" + std::to_string(i % b.Width()) + ", " + std::to_string(i / b.Width()) + ")";
}

Qt::MouseButton QtButton(Button b) {
  return b == Button::Left    ? Qt::LeftButton
         : b == Button::Right ? Qt::RightButton
                              : Qt::MiddleButton;
}

// A polygon's outline as the store draws it: its discs and the lines between them, from its
// first vertex, and back to it when the polygon is closed.
void DrawOutline(TCanvas &canvas, const std::vector<Record> &vertices, bool closed, TColor color) {
  // A store of its own gives the polygon a fixed place: the separator comes first, so the vertices
  // start at record 1 wherever they stand in the window's table. The lines come from the program's
  // own drawing code, so the checks built on this judge which outlines are drawn, not how a line
  // is stepped.
  Fillora store(&canvas);
  store.AppendSeparator();
  for (const Record &v : vertices) {
    store.AppendVertex(v.x, v.y);
  }
  const int count = static_cast<int>(vertices.size());
  closed ? store.DrawOutline(1, count, color) : store.DrawOpenOutline(1, count, color);
}

void Blank(TCanvas &canvas, TColor color) {
  // Pen and brush share the colour so that the rectangle's border does not stand out.
  canvas.Brush->Color = color;
  canvas.Pen->Color = color;
  canvas.Rectangle(0, 0, AreaWidth, AreaHeight);
}

std::string At(std::size_t i) {
  return "(" + std::to_string(i % AreaWidth) + ", " + std::to_string(i / AreaWidth) + ")";
}

// Masks off the top byte, so only the three colour bytes are printed.
std::string HexWord(std::uint32_t word) {
  std::ostringstream out;
  out << std::hex << (word & 0xFFFFFF);
  return out.str();
}

// Why a polygon Fill was given painted nothing, as the model tells.
Unfilled WhyOf(Model::Unfillable u) {
  switch (u) {
  case Model::Unfillable::FewVertices:
    return Unfilled::FewVertices;
  case Model::Unfillable::OneLine:
    return Unfilled::OneLine;
  case Model::Unfillable::TooFlat:
    return Unfilled::TooFlat;
  case Model::Unfillable::No:
    break;
  }
  return Unfilled::No;
}

const char *const kHint = "Right click closes the polygon.";

// A word of each refusal's message.
const char *RefusalWord(Model::Refusal r) {
  // These are fragments that Check looks for inside the strip's message, so each must match the
  // program's wording letter for letter.
  switch (r) {
  case Model::Refusal::RecordsForPolygon:
    return "it needs 2 of the 500 records";
  case Model::Refusal::Polygons:
    return "100 polygons is the most";
  case Model::Refusal::RecordsForVertex:
    return "all 500 records are in use";
  case Model::Refusal::Vertices:
    return "50 vertices";
  case Model::Refusal::None:
    break;
  }
  return "?";
}

} // namespace

// A second store of the program's own kind, on which CheckFill repeats a fill without touching the
// window's drawing.
struct Session::Store {
  Fillora fillora;
  explicit Store(TCanvas *canvas) : fillora(canvas) {}
};

// A `checkEvery` of 0 becomes 1, because Play divides by it.
Session::Session(std::size_t checkEvery)
    : checkEvery_(checkEvery == 0 ? 1 : checkEvery),
      expected_(std::make_unique<TCanvas>(AreaWidth, AreaHeight)),
      unmarked_(std::make_unique<TCanvas>(AreaWidth, AreaHeight)),
      marked_(std::make_unique<TCanvas>(AreaWidth, AreaHeight)),
      scratch_(std::make_unique<TCanvas>(AreaWidth, AreaHeight)) {
  // Draws on `scratch_`, which therefore has to exist first.
  before_ = std::make_unique<Store>(scratch_.get());
  UseTemporarySettings();
  Application->Initialize();
  Application->CreateForm(&Form1);
  Form1->Show();
  static_cast<void>(QTest::qWaitForWindowActive(Form1->Handle()));
  // Taken once the window is up: this is the "before" hash of the first step.
  pixelsNow_ = PixelHash();
}

Session::~Session() {
  // The application must not keep a pointer to the form about to be deleted.
  if (Application->MainForm == Form1) {
    Application->MainForm = nullptr;
  }
  delete Form1;
  Form1 = nullptr;
}

// Presses the colour panel and answers the dialog that opens, leaving in `openedOn_` the colour it
// opened on. The press does not return until the dialog is closed, so the timer has to be running
// before it.
void Session::ChooseColour(const Action &action) {
  // The dialog is modal: a timer answers it from inside its own event loop.
  bool answered = false;
  QTimer poll;
  poll.setInterval(1);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
    // The timer ticks before the dialog is up and may tick again while it closes; the first case
    // waits and the second must not answer twice.
    if (!dialog || answered) {
      return;
    }
    answered = true;
    const QColor opened = dialog->currentColor();
    // Packed with red in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    openedOn_ = static_cast<std::uint32_t>(opened.red()) |
                (static_cast<std::uint32_t>(opened.green()) << 8) |
                (static_cast<std::uint32_t>(opened.blue()) << 16);
    // Set even when the dialog is then cancelled, so that a cancel has a changed colour to
    // discard.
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
    // A packed colour has 24 bits, so this value cannot be one; Play reads it as a dialog that did
    // not open.
    openedOn_ = 0xFFFFFFFF;
  }
}

// The left button pressed at (x, y) on the drawing area, in the model: in Select mode a grab or
// the selection click, else a vertex click. Returns the name of the step it makes, if any.
std::string Session::LeftPress(int x, int y, bool &grabbed) {
  grabbed = false;
  if (!model_.selectMode) {
    // Asked before the click, which may itself use up the last room and change the answer.
    const bool refused = model_.Refuses() != Model::Refusal::None;
    model_.LeftClick(x, y);
    return refused ? "" : "Point";
  }
  grabbed = model_.Grab(x, y);
  if (!grabbed) {
    model_.LeftClick(x, y);
  }
  // Returned for a miss as well: CheckHistory looks at the name only when the window has made a
  // step.
  return "Select polygon";
}

// Plays one action on the window and on the model, then compares them; false means `failure` is
// filled in. `index` serves only to space out the bitmap checks. What describes the moment before
// the action is collected ahead of the switch, since the switch changes both sides.
bool Session::Play(const Action &action, std::size_t index, Failure &failure) {
  // The press at (x, y): of the action's button, or of the button a held action holds.
  const bool leftPress = action.kind == Kind::Left || action.kind == Kind::Again ||
                         action.kind == Kind::Drag ||
                         (action.kind == Kind::Held && action.held == Button::Left);
  const bool middlePress =
      action.kind == Kind::Middle || (action.kind == Kind::Held && action.held == Button::Middle);
  const bool vertexClick = leftPress && !model_.selectMode;
  const bool selectionClick = leftPress && model_.selectMode;
  const Model::Refusal refusal = vertexClick ? model_.Refuses() : Model::Refusal::None;
  const bool refused = refusal != Model::Refusal::None;
  ++coverage_.actions[static_cast<int>(action.kind)];
  if (vertexClick) {
    refused ? ++coverage_.refused[static_cast<int>(refusal)] : ++coverage_.accepted;
  }
  const int selectedBefore = model_.selected;
  // These are the cases whose checks compare with the pixels before the action; for the others
  // `pixels_` is left stale, which saves copying the whole bitmap.
  if (refused || middlePress || selectionClick) {
    Copy(pixels_);
  }
  const bool erasedEntering = action.kind == Kind::Erase && model_.entering;
  // Fill may reorder the vertices in the window's store, so the tables are copied before the
  // button is pressed; CheckFill starts from this copy.
  if (action.kind == Kind::Fill) {
    Fillora &copy = before_->fillora;
    copy.VertexCount = Drawing->VertexCount;
    copy.PolygonCount = Drawing->PolygonCount;
    std::copy(std::begin(Drawing->Vertices), std::end(Drawing->Vertices), copy.Vertices);
    std::copy(std::begin(Drawing->PolygonTable), std::end(Drawing->PolygonTable),
              copy.PolygonTable);
  }
  // A full copy: it becomes the step's "before" state and shows CheckHistory whether anything
  // changed.
  const Model before = model_;
  const std::size_t recordedBefore = Form1->History().Recorded();
  // The step the action makes, when it changes anything: its name.
  std::string step;
  bool stepAction = true; // whether the action may make a step
  bool grabbed = false;
  bool dragged = false;                     // the grabbed vertex moved
  bool history = false;                     // an Undo or a Redo
  bool undone = false;                      // ... that went back
  int removes = 0;                          // clicks Backspace or Esc took back
  const History::Step *takenBack = nullptr; // the last of them

  std::vector<int> filled;
  switch (action.kind) {
  case Kind::Left:
  case Kind::Again:
    Click(Qt::LeftButton, action.x, action.y, action.kind == Kind::Again);
    step = LeftPress(action.x, action.y, grabbed);
    break;
  case Kind::Drag: {
    // The pointer goes by way of the midpoint, so the window sees two moves. The model has to take
    // both as well, because each one that moves the vertex enters the table anew.
    const int midX = (action.x + action.x2) / 2;
    const int midY = (action.y + action.y2) / 2;
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, action.x, action.y);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, midX, midY);
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, action.x2, action.y2);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, action.x2, action.y2);
    step = LeftPress(action.x, action.y, grabbed);
    if (grabbed) {
      dragged = model_.DragTo(action.x, action.y, midX, midY);
      // DragTo stands left of the || so that it runs even when the first move already counted; the
      // other way round the model would stay at the midpoint.
      dragged = model_.DragTo(action.x, action.y, action.x2, action.y2) || dragged;
    }
    break;
  }
  case Kind::Right:
    Click(Qt::RightButton, action.x, action.y, false);
    model_.RightClick();
    step = "Close polygon";
    break;
  case Kind::Middle:
    Click(Qt::MiddleButton, action.x, action.y, false);
    stepAction = false;
    break;
  case Kind::Move:
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, action.x, action.y);
    stepAction = false;
    break;
  case Kind::New:
    Press(Form1->Button5);
    model_.New();
    step = "New";
    break;
  case Kind::Polygon:
    Press(Form1->Button4);
    model_.PolygonMode();
    stepAction = false;
    break;
  case Kind::Select:
    Press(Form1->Button3);
    model_.Select();
    step = "Select";
    break;
  case Kind::Fill:
    Press(Form1->Button1);
    filled = model_.Fill();
    step = "Fill";
    break;
  case Kind::Erase:
    Press(Form1->Button2);
    model_.Erase();
    step = "Erase";
    break;
  case Kind::Backspace:
  case Kind::Escape: {
    const bool all = action.kind == Kind::Escape;
    // The key is sent even when nothing can be taken back, to see that the window then makes no
    // step.
    Key(all ? Qt::Key_Escape : Qt::Key_Backspace);
    if (model_.entering && history_.CanTakeBack()) {
      const std::size_t reach = history_.Reach().size();
      removes = all ? static_cast<int>(reach) : 1;
      coverage_.takenBack += static_cast<std::size_t>(removes);
      takenBack = history_.TakeBack(model_, all);
      model_.notice = Model::Notice::None;
      step = all ? "Remove points" : "Remove point";
    } else {
      stepAction = false;
    }
    break;
  }
  case Kind::Undo:
  case Kind::Redo: {
    const bool undo = action.kind == Kind::Undo;
    if (undo) {
      Key(Qt::Key_Z, Qt::ControlModifier);
    } else if (action.confirm) {
      // Redo has two shortcuts, and `confirm` picks the one to press: Ctrl+Y, or Ctrl+Shift+Z.
      Key(Qt::Key_Y, Qt::ControlModifier);
    } else {
      Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    history = true;
    stepAction = false;
    // Fetched before the history moves, while Top and Next still mean the step about to be undone
    // or redone.
    const History::Step *s = undo ? history_.Top() : history_.Next();
    model_.notice = Model::Notice::Text;
    if (!s) {
      model_.text = undo ? "Nothing to undo." : "Nothing to redo.";
    } else {
      model_.text = (undo ? "Undone: " : "Redone: ") + s->name;
      undo ? history_.Undo(model_) : history_.Redo(model_);
      undone = undo;
    }
    break;
  }
  case Kind::Nudge:
    // One of x and y is expected to be 0, so the size of the sum is the distance: (0, -10) gives
    // Shift+Up and (1, 0) a plain Right.
    Key(action.x < 0   ? Qt::Key_Left
        : action.x > 0 ? Qt::Key_Right
        : action.y < 0 ? Qt::Key_Up
                       : Qt::Key_Down,
        std::abs(action.x + action.y) == 10 ? Qt::ShiftModifier : Qt::NoModifier);
    // Outside Select mode the arrow keys must leave the history alone.
    if (model_.selectMode) {
      model_.Nudge(action.x, action.y);
      step = "Nudge vertex";
    } else {
      stepAction = false;
    }
    break;
  case Kind::Delete:
    Key(Qt::Key_Delete);
    if (model_.selectMode) {
      model_.Delete();
      step = "Delete polygon";
    } else {
      stepAction = false;
    }
    break;
  case Kind::Held: {
    // One button goes down on the area and stays down while a second is pressed and released at
    // (x2, y2). The model sees only the first press and the move: the second press must do
    // nothing.
    const Qt::MouseButton held = QtButton(action.held);
    const Qt::MouseButton pressed = QtButton(action.pressed);
    Mouse(QEvent::MouseButtonPress, held, held, action.x, action.y);
    if (action.held == Button::Left) {
      step = LeftPress(action.x, action.y, grabbed);
    } else if (action.held == Button::Right) {
      model_.RightClick();
      step = "Close polygon";
    } else {
      stepAction = false;
    }
    Mouse(QEvent::MouseMove, Qt::NoButton, held, action.x2, action.y2);
    if (grabbed) {
      dragged = model_.DragTo(action.x, action.y, action.x2, action.y2);
    }
    // Copied after the move, since a drag may rightly have changed pixels by then. It has a buffer
    // of its own because `pixels_` still holds the area before the first press, which
    // CheckSelection needs.
    Copy(offArea_);
    // The window system hands the area every press while a button is held, wherever it is.
    Mouse(QEvent::MouseButtonPress, pressed, held | pressed, action.x2, action.y2);
    Mouse(QEvent::MouseButtonRelease, pressed, held, action.x2, action.y2);
    Mouse(QEvent::MouseButtonRelease, held, Qt::NoButton, action.x2, action.y2);
    const std::string changed = FirstChange(offArea_);
    if (!changed.empty()) {
      return Fail(failure, "off the area",
                  "a press at (" + std::to_string(action.x2) + ", " + std::to_string(action.y2) +
                      "), off the area, changed the pixel at " + changed);
    }
    break;
  }
  case Kind::Scan:
    Press(Form1->ScanButton);
    model_.Scan();
    stepAction = false;
    break;
  case Kind::CloseScan:
    if (Form1->ScanWindow()) {
      Form1->ScanWindow()->close();
    }
    stepAction = false;
    break;
  case Kind::Check:
    Press(Form1->Objekt);
    model_.Check();
    stepAction = false;
    break;
  case Kind::Colour: {
    // Read before the model takes the new colour, which on a confirmed dialog replaces
    // `dialogColor`.
    const std::uint32_t expected = model_.dialogColor;
    ChooseColour(action);
    model_.Colour(action.rgb, action.confirm);
    step = "Fill Color";
    if (openedOn_ != expected) {
      return Fail(failure, "colour dialog",
                  openedOn_ == 0xFFFFFFFF ? "the colour dialog did not open"
                                          : "the dialog opened on " + Hex(openedOn_) +
                                                ", expected its last colour " + Hex(expected));
    }
    break;
  }
  }
  // The press and the moves make one step, so the drag's name replaces the selection's.
  if (dragged) {
    step = "Drag vertex";
    ++coverage_.dragged;
  }
  if (Form1->Dragging()) {
    return Fail(failure, "drag", "the button is released, yet a vertex is still being dragged");
  }
  // Read now because CheckHistory pushes a step, and a full history then drops its oldest, which
  // may be the one `takenBack` points to.
  const std::uint64_t expected = takenBack ? takenBack->pixelsBefore : 0;
  if (!CheckHistory(step, stepAction, before, recordedBefore, removes, failure)) {
    return false;
  }
  if (removes > 0) {
    ++coverage_.audited;
    // CheckHistory has just renewed `pixelsNow_`. Both are hashes of the whole area, so every mark
    // the removed clicks made has to be gone.
    if (pixelsNow_ != expected) {
      return Fail(failure, "pixels",
                  "taking back " + std::to_string(removes) +
                      " clicks left the drawing area other than before them");
    }
  }
  if (history && !CheckUndone(undone, failure)) {
    return false;
  }

  coverage_.records = std::max(coverage_.records, model_.Records());
  coverage_.polygons = std::max(coverage_.polygons, static_cast<int>(model_.polygons.size()));
  if (vertexClick && !refused && model_.polygons.back().size() == Model::kPolygonVertices) {
    ++coverage_.fullPolygons;
  }
  if (selectionClick && model_.selected != selectedBefore) {
    ++coverage_.selections;
  }
  // The polygon being entered is the last one, so hit + 1 equals the number of polygons when the
  // click marked it.
  if (selectionClick && model_.entering &&
      model_.hit + 1 == static_cast<int>(model_.polygons.size())) {
    ++coverage_.selectedEntering;
  }
  // Comes before the pixel and fill checks, which build what they expect from the model's polygons
  // and so need the two sides to agree.
  if (!Check(action, failure)) {
    return false;
  }
  if (refused || middlePress) {
    const std::string changed = FirstChange(pixels_);
    if (!changed.empty()) {
      return Fail(failure, "pixels",
                  std::string(refused ? "a refused click" : "a middle click") +
                      " changed the pixel at " + changed);
    }
  }
  if (erasedEntering) {
    ++coverage_.erasedEntering;
  }
  if (action.kind == Kind::Erase && !CheckErased(failure)) {
    return false;
  }
  // Left out after a drag: the check expects the old pixels plus two outlines, which does not hold
  // once a vertex has moved.
  if (selectionClick && !dragged && !CheckSelection(selectedBefore, grabbed, failure)) {
    return false;
  }
  if (action.kind == Kind::Fill && !CheckFill(filled, failure)) {
    return false;
  }
  // While the scan window is visible its own record of the fill must meet the same rules as the
  // one CheckFill made.
  if (action.kind == Kind::Fill && Form1->ScanWindow() && Form1->ScanWindow()->isVisible() &&
      !CheckRecord(*Form1->ScanWindow()->Trace(), filled, failure)) {
    return false;
  }
  // With `checkEvery_` at 10 this runs after the actions with index 9, 19 and so on; Finish covers
  // the rest.
  if ((index + 1) % checkEvery_ == 0 && !CheckBitmap(failure)) {
    return false;
  }
  return true;
}

// A step for each action that changed the drawing or the editor state, and none for an action
// that is no step; the step's name; and the model's own history alongside.
bool Session::CheckHistory(const std::string &step, bool stepAction, const Model &before,
                           std::size_t recordedBefore, int removes, Failure &failure) {
  // The difference from the count before the action is the number of steps it made.
  const std::size_t made = Form1->History().Recorded() - recordedBefore;
  if (!stepAction) {
    if (made != 0) {
      return Fail(failure, "history",
                  "an action that is no step of the history made one, \"" +
                      Form1->History().UndoName() + "\"");
    }
    return true;
  }
  if (made > 1) {
    return Fail(failure, "history", "one action made " + std::to_string(made) + " steps");
  }
  // No step is right when the model ended as it began, for example after a right click with no
  // polygon open and the table already indexed.
  if (made == 0) {
    if (!before.SameState(model_)) {
      return Fail(failure, "history",
                  "the action changed the drawing or the editor state but left no step to undo");
    }
    return true;
  }
  if (Form1->History().UndoName() != step) {
    return Fail(failure, "history",
                "the step is named \"" + Form1->History().UndoName() + "\", expected \"" + step +
                    "\"");
  }
  History::Step kept;
  kept.name = step;
  kept.point = step == "Point";
  kept.removes = removes;
  kept.before = before;
  kept.after = model_;
  kept.pixelsBefore = pixelsNow_;
  // The old hash has been stored on the line above before this one replaces it; it then serves as
  // the "before" of the next step.
  kept.pixelsAfter = pixelsNow_ = PixelHash();
  // Gives the earlier state the new fill colour: if that equals the state now and the pixels are
  // unchanged, the colour was all that changed. Reach lets Backspace and Esc look past such steps.
  Model colourOnly = before;
  colourOnly.fillColor = model_.fillColor;
  kept.colorOnly =
      removes == 0 && colourOnly.SameState(model_) && kept.pixelsBefore == kept.pixelsAfter;
  history_.Push(std::move(kept));
  return true;
}

// After an Undo or a Redo (Backspace and Esc too): the drawing area as it was at that step.
bool Session::CheckUndone(bool undone, Failure &failure) {
  const std::uint64_t now = PixelHash();
  // An undone step is now the next one, a redone step the top one. When there was nothing to undo
  // or redo `undone` is false, so the top step is used and the area must still be as that step
  // left it.
  const History::Step *s = undone ? history_.Next() : history_.Top();
  if (history_.Done() == 0 && !s) {
    return true; // nothing was done or undone
  }
  const std::uint64_t expected = !s ? pixelsNow_ : undone ? s->pixelsBefore : s->pixelsAfter;
  if (now != expected) {
    return Fail(failure, "undo",
                std::string(undone ? "after Undo" : "after Redo") +
                    " the drawing area is not what it was " +
                    (undone ? "before the step \"" : "after the step \"") + (s ? s->name : "") +
                    "\"");
  }
  pixelsNow_ = now;
  ++coverage_.audited;
  return true;
}

// A hash of the drawing area's pixels, two at a time in four independent lanes.
std::uint64_t Session::PixelHash() const {
  // Eight pixels of 4 bytes fill the four 8-byte words; with 20 pixels two rounds take 16 and the
  // last loop the other 4. The lanes start from different values and are shifted differently when
  // joined, so that equal lanes do not cancel out. The pixel count goes in as well.
  const TBitmap &b = Form1->Image1->Canvas->Bitmap();
  const std::size_t n = static_cast<std::size_t>(b.Width()) * b.Height();
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::size_t i = 0;
  std::uint64_t words[4];
  for (; i + 8 <= n; i += 8) {
    // memcpy reads pairs of pixels as one word without breaking alignment or aliasing rules.
    std::memcpy(words, b.Bits() + i, sizeof words);
    for (int k = 0; k < 4; ++k) {
      lanes[k] = (lanes[k] ^ words[k]) * 0x9E3779B97F4A7C15ull;
    }
  }
  for (; i < n; ++i) {
    lanes[0] = (lanes[0] ^ b.Bits()[i]) * 0x9E3779B97F4A7C15ull;
  }
  return lanes[0] ^ (lanes[1] << 1) ^ (lanes[2] << 2) ^ (lanes[3] << 3) ^ n;
}

// Compares the window with the model after every action. The counts are tested first, because the
// loops below use them to index the window's tables.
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
    // Counts vertices in a row; a record that is no vertex ends the run.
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
  // Goes through the whole table, not just the records in use, so data left behind in a free
  // record is found too. The model's table must therefore be at least this long.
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
    // This flag is the opposite of `entering`, so the two being equal is the failure.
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
  // The strip under the drawing area. (On a Fill, CheckFill reads it.)
  const std::string message = Form1->Panel3->Caption;
  if (action.kind != Kind::Fill) {
    switch (model_.notice) {
    case Model::Notice::Refusal:
      if (message.find(RefusalWord(model_.refused)) == std::string::npos) {
        return Fail(failure, "message",
                    "the strip reads \"" + message + "\", not the refusal (\"" +
                        RefusalWord(model_.refused) + "\")");
      }
      break;
    case Model::Notice::Text:
      // Tests the beginning only: the strip may go on after the model's text.
      if (message.rfind(model_.text, 0) != 0) {
        return Fail(failure, "message",
                    "the strip reads \"" + message + "\", expected \"" + model_.text + "\"");
      }
      break;
    case Model::Notice::Fill:
      // `fillWord_` is what CheckFillWord accepted; it has to stand through actions that leave the
      // notice alone, such as moving the pointer.
      if (message != fillWord_) {
        return Fail(failure, "message",
                    "the strip reads \"" + message + "\", the word on the last Fill was \"" +
                        fillWord_ + "\"");
      }
      break;
    case Model::Notice::None: {
      const bool hint = model_.Hint(history_.CanTakeBack());
      // Either the strip begins with the hint while one is due, or it is empty; any leftover
      // message fails.
      if ((message.rfind(kHint, 0) == 0) != hint || (!hint && !message.empty())) {
        return Fail(failure, "message",
                    hint ? "no hint while Backspace can take a point back"
                         : "the strip reads \"" + message + "\", expected nothing");
      }
      break;
    }
    }
  }
  if (action.kind == Kind::Move && !Form1->Dragging()) {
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
  // `trace` is local while the copy lives on in `before_`, so the pointer is cleared on both ways
  // out of the loop.
  FillTrace trace;
  copy.Trace = &trace;
  // A polygon still being entered is missing from the copied polygon table; indexing adds it, as
  // the model's Fill does.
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
  // The repeated fill must leave each vertex in the same record as the window's own, including any
  // turn to a new starting vertex.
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
  // The order matters: CheckRecord makes sure the trace has one entry for each polygon filled, and
  // CheckFillWord then indexes the two lists together.
  return CheckRecord(trace, filled, failure) && CheckFillWord(trace, filled, failure);
}

// The strip after Fill: why each polygon was not filled. Where the vertices allow a fill but the
// fill painted no pixel, the window says so if it can tell: when the polygon's rows show no pixel
// of the fill colour (an earlier fill may have left some there).
bool Session::CheckFillWord(const FillTrace &trace, const std::vector<int> &filled,
                            Failure &failure) {
  std::vector<Unfilled> why;
  std::size_t unpainted = 0;
  for (std::size_t k = 0; k < filled.size(); ++k) {
    // The reason comes from the model's vertices; the trace is consulted only for polygons these
    // would allow to be filled.
    why.push_back(WhyOf(Model::WhyUnfillable(model_.polygons[filled[k]])));
    bool painted = false;
    for (const TraceRow &row : trace.polygons[k].rows) {
      for (const TraceRun &run : row.runs) {
        // A run that begins and ends in the same column paints no pixel.
        painted = painted || run.from != run.to;
      }
    }
    if (why.back() == Unfilled::No && !painted) {
      why.back() = Unfilled::TooNarrow; // or Unfilled::No, when the window cannot tell
      ++unpainted;
    }
  }
  const std::string message = Form1->Panel3->Caption;
  // FillNotice also takes a vertex count: that of the first polygon given, or 0 when there was
  // none.
  const int vertices = filled.empty() ? 0 : static_cast<int>(model_.polygons[filled[0]].size());
  // The words with the first `told` of the unpainted polygons told as such.
  for (std::size_t told = 0; told <= unpainted; ++told) {
    std::vector<Unfilled> words = why;
    std::size_t left = unpainted - told;
    // Works from the end, so the first `told` polygons keep their reason and the later ones fall
    // back to No. With two unpainted and `told` at 1, the second is changed and the first stays.
    for (auto w = words.rbegin(); w != words.rend() && left > 0; ++w) {
      if (*w == Unfilled::TooNarrow) {
        *w = Unfilled::No;
        --left;
      }
    }
    if (message == FillNotice(words, vertices).English()) {
      fillWord_ = message;
      return true;
    }
  }
  return Fail(failure, "message",
              "after Fill the strip reads \"" + message + "\", expected \"" +
                  FillNotice(why, vertices).English() + "\"");
}

// After Erase: the model's polygons as bare black outlines in the white frame, the one being
// entered without its closing edge; in Select mode the selected one in red.
bool Session::CheckErased(Failure &failure) {
  TCanvas &expected = *expected_;
  // Blank leaves the brush at clInfoBk, so the next rectangle, drawn with a white pen, adds the
  // frame and keeps the ground.
  Blank(expected, clInfoBk);
  expected.Pen->Color = clWhite;
  expected.Rectangle(0, 0, AreaWidth, AreaHeight);
  // Only the last polygon can be open, and only while one is being entered.
  auto open = [this](std::size_t i) { return model_.entering && i + 1 == model_.polygons.size(); };
  for (std::size_t i = 0; i < model_.polygons.size(); ++i) {
    DrawOutline(expected, model_.polygons[i], !open(i), clBlack);
  }
  const auto selected = static_cast<std::size_t>(model_.selected);
  // The range test matters because `selected` is 0 even when there are no polygons. Red is drawn
  // last so that it covers the black of the other outlines.
  if (model_.selectMode && selected < model_.indexed.size()) {
    DrawOutline(expected, model_.polygons[selected], !open(selected), clRed);
  }
  const TBitmap &want = expected.Bitmap();
  const TBitmap &got = Form1->Image1->Canvas->Bitmap();
  const std::size_t n = static_cast<std::size_t>(AreaWidth) * AreaHeight;
  const auto at = std::mismatch(want.Bits(), want.Bits() + n, got.Bits());
  if (at.first != want.Bits() + n) {
    const std::size_t i = static_cast<std::size_t>(at.first - want.Bits());
    return Fail(failure, "erase",
                "after Erase the pixel at " + At(i) + " is " + HexWord(*at.second) + ", expected " +
                    HexWord(*at.first) + (model_.entering ? " (a polygon is being entered)" : ""));
  }
  return true;
}

// A selection click draws the polygon selected before in black and the one it hits in red, each
// as an outline, closed unless it is being entered; nothing else changes.
bool Session::CheckSelection(int before, bool grabbed, Failure &failure) {
  // Becomes -1 without polygons, which no valid index equals.
  const auto last = static_cast<int>(model_.polygons.size()) - 1;
  // The polygon selected before is unmarked as the polygon table has it; a grabbed one is
  // marked as the vertex table has it.
  auto outline = [&](TCanvas &canvas, int i, bool whole) {
    // Each outline is drawn in black on a white canvas of its own and then serves as a mask, not
    // as a picture to compare directly.
    Blank(canvas, clWhite);
    if (i >= 0 && (i < static_cast<int>(model_.indexed.size()) || (whole && i <= last))) {
      DrawOutline(canvas, model_.polygons[i], !(model_.entering && i == last), clBlack);
    }
  };
  outline(*unmarked_, before, false);
  outline(*marked_, model_.hit, grabbed);
  const std::uint32_t black = TBitmap::ToWord(clBlack);
  const std::uint32_t red = TBitmap::ToWord(clRed);
  const std::uint32_t *unmarked = unmarked_->Bitmap().Bits();
  const std::uint32_t *marked = marked_->Bitmap().Bits();
  const std::uint32_t *got = Form1->Image1->Canvas->Bitmap().Bits();
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // Red wins where the outlines cross, and when the same polygon is clicked again. With a miss
    // `marked_` is blank, so the old outline is expected in black and all other pixels as they
    // were.
    const std::uint32_t want = marked[i] == black ? red : unmarked[i] == black ? black : pixels_[i];
    if (got[i] != want) {
      return Fail(failure, "selection",
                  "after the selection click the pixel at " + At(i) + " is " + HexWord(got[i]) +
                      ", expected " + HexWord(want) +
                      (model_.entering ? " (a polygon is being entered)" : ""));
    }
  }
  return true;
}

// Checks the record of a fill, whether from the repeated fill or from the scan window: one entry
// for each polygon filled, and in each row an even number of crossings painted in the right order.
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
      // Crossings are painted between in pairs, so an odd one would have no partner.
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
      // Crossings found as 9, 4 must stay 9, 4, while 9, 4, 7, 1 must become 1, 4, 7, 9.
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
  // Intact may only be asked about a block of the guarded heap, so InUse is tested first. A
  // negative offset means that the write landed before the pixels.
  if (guarded::InUse() && !guarded::Intact(b.Bits(), where)) {
    return Fail(failure, "bitmap",
                "a write outside the bitmap's pixels, " + std::to_string(where) +
                    " bytes from their start");
  }
  return true;
}

// Covers the actions played since the last periodic check.
bool Session::Finish(Failure &failure) { return CheckBitmap(failure); }

std::string Coverage::Text() const {
  std::ostringstream out;
  out << "actions:";
  // Counts on Redo being the last Kind; one added after it would be left out of the report.
  for (int k = 0; k <= static_cast<int>(Kind::Redo); ++k) {
    Action a;
    a.kind = static_cast<Kind>(k);
    const std::string name = ToText(a);
    // Keeps the first word of the action's text; without a space, find gives npos and the whole
    // text is used.
    out << ' ' << name.substr(0, name.find(' ')) << ' ' << actions[k];
  }
  out << "\nwhile a polygon was entered: " << erasedEntering << " Erase, " << selectedEntering
      << " selection clicks that marked it";
  // The indexes follow the order of Model::Refusal, where 0 is None, so reordering that enum would
  // put the wrong words beside the counts.
  out << "\nvertex clicks: " << accepted << " stored; refused " << refused[1]
      << " (no 2 records for a polygon), " << refused[2] << " (101st polygon), " << refused[3]
      << " (no record for a vertex), " << refused[4] << " (51st vertex); " << takenBack
      << " taken back by Backspace and Esc\nhistory: " << audited
      << " undone or redone, every pixel compared; " << dragged << " drags moved a vertex"
      << "\npeaks: " << records << " records, " << polygons << " polygons, " << fullPolygons
      << " polygons of 50 vertices\nfill: " << filled << " polygons scanned (" << rows
      << " rows, at most " << crossings << " crossings a row), " << skipped << " too small; "
      << selections << " selection clicks hit a polygon";
  return out.str();
}

// Returns the index of the action that failed, or the number of actions when all passed.
std::size_t PlaySession(const std::vector<Action> &actions, std::size_t checkEvery,
                        Failure &failure, volatile std::size_t *progress, Coverage *coverage) {
  Session session(checkEvery);
  // Its destructor hands over the coverage on every way out, failures included. It is declared
  // after the session and so destroyed before it, while the counts still exist.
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
    // Written before the action is played, so that if the program dies inside it, the value names
    // that action; volatile keeps the write from being optimised away.
    if (progress) {
      *progress = i;
    }
    if (!session.Play(actions[i], i, failure)) {
      return i;
    }
  }
  if (!session.Finish(failure)) {
    // A failure found at the end is put down to the last action; the test for an empty list keeps
    // size() - 1 from wrapping round.
    return actions.empty() ? 0 : actions.size() - 1;
  }
  return actions.size();
}

} // namespace stress
