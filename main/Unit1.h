// The main window: the drawing area, the commands, and the editor state the handlers share. The
// handlers turn events into the editor's actions (edit/DrawingEditor.h), each a step of the
// history; the window's other jobs are classes of their own: the strip (StatusStrip), the steps
// (StepRecorder), the keys and the drag (EditCommands), the files (FileCommands), keeping the
// drawing across a close (SessionKeeping), the scan view (ScanViewLink) and how the drawing is
// shown: zoom, grid, full screen (ViewCommands).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/DrawingRecord.h"
#include "edit/EditorState.h"
#include "store/Fillora.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

class ClipboardCommands;
class DrawingDocument;
class DrawingEditor;
class DrawingKeeper;
class EditCommands;
class EditHistory;
class FileCommands;
class GridOverlay;
class HelpCommands;
class PointEntry;
class MessageLog;
class QMenu;
class QString;
class ScanView;
class ScanViewLink;
class SessionKeeping;
class StatusStrip;
class StepRecorder;
class VertexTablePanel;
class ViewCommands;
class WorksheetCommands;
struct TracePolygon;

class TForm1 : public TForm {
public:
  // Controls, built from the window's form resource.
  TImage *Image1 = nullptr;
  TButton *Button1 = nullptr;
  TPanel *Panel1 = nullptr;
  TPanel *Panel2 = nullptr;
  TButton *Button2 = nullptr;
  TPanel *Panel3 = nullptr;
  TPanel *Panel4 = nullptr;
  TPanel *Panel5 = nullptr;
  TColorDialog *ColorDialog1 = nullptr;
  TLabel *Label1 = nullptr;
  TCheckBox *Objekt = nullptr;
  TLabel *Label2 = nullptr;
  TLabel *Label3 = nullptr;
  TButton *Button3 = nullptr;
  TButton *Button4 = nullptr;
  TButton *Button5 = nullptr;
  TButton *ScanButton = nullptr;
  TButton *OpenButton = nullptr;
  TButton *SaveButton = nullptr;

  // Each control of the form resource with the field that holds it, as visit(name, field), in
  // the order the fields are declared.
  template <class Visit> void VisitControls(Visit &&visit) {
    visit("Image1", Image1);
    visit("Button1", Button1);
    visit("Panel1", Panel1);
    visit("Panel2", Panel2);
    visit("Button2", Button2);
    visit("Panel3", Panel3);
    visit("Panel4", Panel4);
    visit("Panel5", Panel5);
    visit("ColorDialog1", ColorDialog1);
    visit("Label1", Label1);
    visit("Objekt", Objekt);
    visit("Label2", Label2);
    visit("Label3", Label3);
    visit("Button3", Button3);
    visit("Button4", Button4);
    visit("Button5", Button5);
    visit("ScanButton", ScanButton);
    visit("OpenButton", OpenButton);
    visit("SaveButton", SaveButton);
  }

  void FormDestroy(TObject *Sender);
  void FormKeyDown(TObject *Sender, int &Key, TShiftState Shift);
  void Image1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Image1MouseMove(TObject *Sender, TShiftState Shift, int X, int Y);
  void Image1MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Button1Click(TObject *Sender);
  void Button2Click(TObject *Sender);
  void Button3Click(TObject *Sender);
  void Button4Click(TObject *Sender);
  void Button5Click(TObject *Sender);
  void Panel5Click(TObject *Sender);
  // The strip: opens the log of its last messages.
  void Panel3Click(TObject *Sender);
  void ObjektClick(TObject *Sender);
  void ScanButtonClick(TObject *Sender);
  void OpenButtonClick(TObject *Sender);
  void SaveButtonClick(TObject *Sender);
  void FormCloseQuery(TObject *Sender, bool &CanClose);
  void FormDropFiles(TObject *Sender, const std::vector<std::string> &Files);

  // Drawings as files (main/FileCommands.h). Each returns whether it did what it says; a refusal
  // or a failure is told in the strip under the drawing area.
  // Opens the file at `path`, a path on this machine given by the user (relative to the working
  // folder), as the system names it: its bytes, which need not be UTF-8.
  bool OpenDrawing(const std::string &path);
  // Opens a lesson compiled into the program (":/examples/NAME.svg").
  bool OpenLesson(const QString &resource);
  bool OpenDrawingDialog();
  bool SaveDrawing();
  bool SaveDrawingAs();
  // What a file keeps of the drawing as it now stands.
  DrawingRecord CurrentDrawing() const;
  const DrawingDocument &Document() const;
  // The menu of the Open button, rebuilt each time it opens.
  QMenu *OpenMenu() const;

  // Keeping the drawing across a close and a crash (main/SessionKeeping.h). The program starts
  // this as its event loop begins, bringing back unless a file was opened first (from the command
  // line); tests call it themselves.
  void StartKeeping(bool bringBack);
  // Keeps the drawing now, as the keeping does a little after a change.
  void KeepDrawing();
  const DrawingKeeper *Keeper() const;

  // The scan view, once opened.
  ScanView *ScanWindow() const;

  // Paints `polygons`, the last Fill's worked under the rule named `rule`, on the drawing area as
  // Fill paints: each one's runs in the fill colour, then its outline in black. An experiment,
  // which Erase takes away as it does any fill; one step, for undo to take back whole.
  void PaintWithRule(const std::vector<TracePolygon> &polygons, const std::string &rule);
  // Runs `action` as one step of the history, named `name` (main/StepRecorder.h).
  void RecordStep(const std::string &name, const std::function<void()> &action);
  // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y); the strip says what was undone or redone.
  void Undo();
  void Redo();
  const EditHistory &History() const;
  // The messages the strip has shown.
  const MessageLog &Messages() const;
  // Whether a vertex is being dragged: the left button, pressed on it in Select mode, is down.
  bool Dragging() const;
  // The vertex table panel (Ctrl+T), the grid over the drawing area and the typed point's entry.
  VertexTablePanel &VertexTable() const { return *table_; }
  GridOverlay &Grid() const { return *grid_; }
  PointEntry &TypedPoint() const { return *points_; }
  // Ctrl+C and Ctrl+V.
  ClipboardCommands &Clipboard() const { return *clipboard_; }
  // The zoom, the grid, full screen and the text size (main/ViewCommands.h).
  ViewCommands &View() const;
  // Export worksheet… and Print worksheet… (main/WorksheetCommands.h).
  WorksheetCommands &Worksheets() const { return *sheets_; }

  explicit TForm1(TComponent *Owner);
  ~TForm1() override;

private:
  friend class ClipboardCommands;
  friend class EditCommands;
  friend class FileCommands;
  friend class HelpCommands;
  friend class SessionKeeping;
  friend class StepRecorder;
  friend class PointEntry;
  friend class VertexTablePanel;
  friend class ViewCommands;
  friend class WorksheetCommands;

  // The strip under the drawing area: the last action's notice while it stands, else while the
  // drawing area has the focus where its cursor is, else the hint while Backspace and Esc can
  // take points back, else the note of a lesson until its drawing changes.
  void ShowStrip();
  void ShowPosition(int X, int Y);
  // New, and the drawing a file gives: the area, the store, the editor state and the controls
  // that show it.
  void ClearDrawing();
  void ShowDrawing(const DrawingRecord &drawing);

  std::unique_ptr<DrawingEditor> edit_;
  std::unique_ptr<StatusStrip> strip_;
  std::unique_ptr<StepRecorder> steps_;
  std::unique_ptr<ScanViewLink> scan_;
  std::unique_ptr<WorksheetCommands> sheets_;
  std::unique_ptr<EditCommands> editing_;
  std::unique_ptr<FileCommands> files_;
  std::unique_ptr<SessionKeeping> keeping_;
  std::unique_ptr<GridOverlay> grid_;
  std::unique_ptr<VertexTablePanel> table_;
  std::unique_ptr<PointEntry> points_;
  std::unique_ptr<ClipboardCommands> clipboard_;
  std::unique_ptr<ViewCommands> view_;
  std::unique_ptr<HelpCommands> help_;
};

extern TForm1 *Form1;

// The editor state, shared by the handlers, is the one record Editor, which the history copies
// whole; the globals below are its parts by their own names.
extern Fillora *Drawing;
extern EditorState Editor;
extern TColor &FillColor;
extern bool &ApplyToAll;
extern bool &SelectMode;
extern int &Selected;
extern bool &StartNewPolygon;

// The window's layout, compiled into the program.
extern const char *const Unit1Resource;
