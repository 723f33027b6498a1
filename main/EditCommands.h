// The main window's editing beyond the buttons: in Select mode a vertex grabbed with the mouse
// and dragged, the arrow keys that move it, Delete; Backspace and Esc, which take back the
// vertex clicks of the polygon being entered; Ctrl+Shift+E, which saves the drawing area's
// picture; and the Undo and Redo commands.
#pragma once

#include "canvas/Classes.h"

class TForm1;

class EditCommands {
public:
  // The commands of `window`, whose editor and steps must exist already: Undo and Redo are
  // given their keys here.
  explicit EditCommands(TForm1 &window);

  // A press in Select mode at (X, Y) on a stored vertex grabs it: its polygon is selected and
  // the drag begins, a step of its own until the button is released. Returns whether it did.
  bool GrabVertex(int X, int Y);
  void DragTo(int X, int Y);
  // The release: the drag, however long, is one step.
  void EndDrag();

  // The window's keys: `Key` is set to 0 for a key taken.
  void KeyDown(int &Key, TShiftState Shift);

private:
  void Nudge(int dx, int dy);

  TForm1 &window_;
};
