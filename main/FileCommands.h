// The main window's drawings as files: Open (the dialog, the Open button's menu of the drawings
// used lately and the lessons, a file dropped or named on the command line), Save and Save as,
// the question about unsaved changes, the window's title, and a kept drawing brought back. Each
// command returns whether it did what it says; a refusal or a failure is told in the strip.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>

#include "main/DrawingDocument.h"

class QAction;
class QMenu;
class QWidget;
class TForm1;
struct KeptDrawing;

class FileCommands {
public:
  // The commands of `window`, given their keys (Ctrl+O, Ctrl+S, Ctrl+Shift+S).
  explicit FileCommands(TForm1 &window);
  FileCommands(const FileCommands &) = delete;
  FileCommands &operator=(const FileCommands &) = delete;

  // What a file keeps of the drawing as it now stands.
  DrawingRecord CurrentDrawing() const;
  // The drawing's document: its file, and whether it has changed since.
  const DrawingDocument &Document() const { return document_; }
  // New: a drawing with no file.
  void Forget() { document_.Clear(); }
  // The document a step returns to: the file at `path` as it was last known, none for empty.
  void ReturnTo(const QString &path);

  // Opens the file at `path`, a path of this machine's files as the system names it.
  bool OpenDrawing(const std::string &path);
  // Opens a lesson compiled into the program (":/examples/NAME.svg").
  bool OpenLesson(const QString &resource);
  bool OpenDrawingDialog();
  // Saves to the drawing's file, or asks for one when it has none or saving over it would lose
  // what the program did not read. A file that someone else has written since it was opened or
  // saved here is not written over unasked: Overwrite, Save as… or Cancel.
  bool SaveDrawing();
  bool SaveDrawingAs();
  // Save / Discard / Cancel for unsaved changes to a drawing that has a file. Returns whether to
  // go on.
  bool ConfirmUnsavedChanges();

  // The Open button's menu under `button`: Open and Save as, the drawings used lately, and the
  // lessons; rebuilt each time it opens.
  void PopUpMenu(QWidget *button);
  QMenu *Menu() const { return menu_; }

  // Shows a kept drawing as it was, with its file and what of it was not saved yet. Returns false,
  // changing nothing, for a record that cannot be read.
  bool BringBack(const KeptDrawing &kept);

  // "Fillora", or "NAME.svg — Fillora" marked while it has unsaved changes.
  void UpdateTitle();

private:
  bool OpenFrom(const QString &path, bool lesson);
  // `confirmed`: the user chose to write over whatever the file holds.
  bool SaveTo(const QString &path, bool confirmed = false);

  TForm1 &window_;
  DrawingDocument document_;
  // Each file opened or saved, as last known: what a step that returns to it restores.
  std::map<QString, DrawingDocument> documents_;
  QMenu *menu_ = nullptr;
  QAction *openAction_ = nullptr;
  QAction *saveAsAction_ = nullptr;
  QObject context_; // the title's connection ends with the commands
};
