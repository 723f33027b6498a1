// The main window: the drawing area, the commands, and the editor state the handlers share.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/DrawingDocument.h"
#include "main/DrawingKeeper.h"
#include "main/EditHistory.h"
#include "main/MessageLog.h"
#include "edit/DrawingRecord.h"
#include "store/Fillora.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

class FillTrace;
class QAction;
class QMenu;
class QString;
class QTimer;
class ScanView;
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
  TButton *Button6 = nullptr;
  TButton *Button7 = nullptr;
  TButton *Button8 = nullptr;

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
  void Button6Click(TObject *Sender);
  void Button7Click(TObject *Sender);
  void Button8Click(TObject *Sender);
  void FormCloseQuery(TObject *Sender, bool &CanClose);
  void FormDropFiles(TObject *Sender, const std::vector<std::string> &Files);

  // Drawings as files. Each returns whether it did what it says; a refusal or a failure is told
  // in the strip under the drawing area. Unsaved changes to a drawing that has a file are asked
  // about first.
  // Opens the file at `path`, a path on this machine given by the user (relative to the working
  // folder), as the system names it: its bytes, which need not be UTF-8.
  bool OpenDrawing(const std::string &path);
  // Opens a lesson compiled into the program (":/examples/NAME.svg").
  bool OpenLesson(const QString &resource);
  bool OpenDrawingDialog();
  // Saves to the drawing's file, or asks for one when it has none or saving over it would lose
  // what the program did not read. A file that someone else has written since it was opened or
  // saved here is not written over unasked: Overwrite, Save as… or Cancel.
  bool SaveDrawing();
  bool SaveDrawingAs();
  // What a file keeps of the drawing as it now stands.
  DrawingRecord CurrentDrawing() const;
  const DrawingDocument &Document() const { return document_; }
  // The menu of the Open button, rebuilt each time it opens.
  QMenu *OpenMenu() const { return openMenu_; }

  // Keeps the drawing in the program's data folder (DrawingKeeper) a few seconds after each change
  // and at close, so that neither a close nor a crash loses it; what is in its file as it stands
  // is not kept. `bringBack`: first the latest drawing kept by a window that is gone comes back,
  // and the strip says so. The program starts this as its event loop begins, bringing back unless
  // a file was opened first (from the command line); tests call it themselves.
  void StartKeeping(bool bringBack);
  // Keeps the drawing now, as the keeping does a little after a change.
  void KeepDrawing();
  const DrawingKeeper *Keeper() const { return keeper_.get(); }

  // The scan view, once opened.
  ScanView *ScanWindow() const;

  // Paints `polygons`, the last Fill's worked under the rule named `rule`, on the drawing area as
  // Fill paints: each one's runs in the fill colour, then its outline in black. An experiment,
  // which Erase takes away as it does any fill; one call, for undo to take back whole.
  void PaintWithRule(const std::vector<TracePolygon> &polygons, const std::string &rule);
  // Runs `action` as one step of the history, named `name` ("Undone: NAME"): what it changes in
  // the store, the drawing area and the editor state is recorded, so that Undo takes it back and
  // Redo does it again. An action that changes nothing leaves no step. A drag in progress ends
  // first, as its own step; an action run from inside another belongs to that one. The changed
  // pixels are looked for where the drawing area's canvas drew: an action draws through it.
  void RecordStep(const std::string &name, const std::function<void()> &action);
  // Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y); the strip says what was undone or redone.
  void Undo();
  void Redo();
  const EditHistory &History() const { return *history_; }
  // The messages the strip has shown.
  const MessageLog &Messages() const { return messages_; }
  // Whether a vertex is being dragged: the left button, pressed on it in Select mode, is down.
  bool Dragging() const { return drag_.has_value(); }

  explicit TForm1(TComponent *Owner);
  ~TForm1() override;

private:
  void RecordStep(const std::string &name, const std::function<void()> &action, bool point);
  void BeginStep(const std::string &name, bool point = false);
  void EndStep();
  EditorSnapshot EditorNow() const;
  void SetEditor(const EditorSnapshot &from, const EditorSnapshot &to);
  void TakeBack(bool all);
  void AddVertex(int X, int Y);
  void ClosePolygon();
  void SelectAt(int X, int Y);
  void DrawPolygon(const PolygonEntry &entry, TColor color);
  void MarkSelection();
  const char *VertexRefusal() const;
  void ShowStrip();
  void ReplayLastFill(FillTrace *trace) const;
  void FollowInScanView();
  std::vector<int> TracedNow() const;
  // Editing in Select mode: the vertex grabbed, dragged, nudged; the selected polygon deleted.
  bool GrabVertex(int X, int Y);
  void DragTo(int X, int Y);
  void EndDrag();
  void Nudge(int dx, int dy);
  void DeletePolygon();
  void ReplayEdit(const DrawingRecord &drawing, int edited);
  void ShowPosition(int X, int Y);
  void ClearDrawing();
  void CreateFileCommands();
  void CreateEditCommands();
  bool OpenFrom(const QString &path, bool lesson);
  void ShowDrawing(const DrawingRecord &drawing);
  void GiveScanViewTheDrawing();
  bool ConfirmUnsavedChanges();
  // `confirmed`: the user chose to write over whatever the file holds.
  bool SaveTo(const QString &path, bool confirmed = false);
  void UpdateTitle();
  void KeepSoon();
  bool BringBack(const KeptDrawing &kept);

  // Every action that changed the store, the drawing area or the editor state.
  std::unique_ptr<EditHistory> history_;
  int recording_ = 0; // RecordStep calls under way, the outermost records
  // What the last action refused or left undone, shown in the strip until the next action.
  std::string notice_;
  // The name of the file the notice names, which the strip shortens first when the notice is too
  // long for it.
  std::string noticeFile_;
  // The notice the strip showed last, so that the log takes each message once as it appears.
  std::string shownNotice_;
  MessageLog messages_;

  // Null again once the view is deleted, by whoever deletes it.
  QPointer<ScanView> scanView_;
  std::vector<int> traced_; // what its record was worked from (TracedNow)
  // What the last Fill filled, so that a scan view opened afterwards can show it.
  std::vector<int> lastFillPolygons_;
  TColor lastFillColor_ = clGray;

  // The fills made since the last Erase, in order, as a file keeps them.
  std::vector<FillRecord> fills_;
  DrawingDocument document_;
  // Each file opened or saved, as last known: what a step that returns to it restores.
  std::map<QString, DrawingDocument> documents_;

  // A vertex being dragged: its polygon and its place in the polygon in the order the vertices
  // were clicked, where it and the pointer were at the press, and the drawing to replay with the
  // vertex moved.
  struct Drag {
    int polygon = 0;
    int vertex = 0;
    int fromX = 0;
    int fromY = 0;
    int pressX = 0;
    int pressY = 0;
    DrawingRecord drawing;
    bool moved = false;
  };
  std::optional<Drag> drag_;
  // The vertex grabbed last, which the arrow keys move: polygon and place as above, or -1.
  int grabbedPolygon_ = -1;
  int grabbedVertex_ = -1;
  QMenu *openMenu_ = nullptr;
  QAction *openAction_ = nullptr;
  QAction *saveAsAction_ = nullptr;

  // Keeping the drawing: the record, the wait after a change, what was kept last.
  std::unique_ptr<DrawingKeeper> keeper_;
  QTimer *keepTimer_ = nullptr;
  QElapsedTimer sinceUnkept_; // since the first change not kept yet
  std::optional<KeptDrawing> kept_;
  bool keepFailed_ = false; // said once in the strip
  bool closed_ = false;     // the window was closed: what it kept then stays
  bool opened_ = false;     // a file was opened before the keeping started
};

extern TForm1 *Form1;

// Editor state, shared by the handlers.
extern Fillora *Drawing;
extern TColor FillColor;
extern bool ApplyToAll;
extern bool SelectMode;
extern int Selected;
extern bool StartNewPolygon;

// The window's layout, compiled into the program.
extern const char *const Unit1Resource;
