// The main window's editing beyond the buttons: in Select mode a vertex grabbed with the mouse
// and dragged, the arrow keys that move it, Delete; Backspace and Esc, which take back the
// vertex clicks of the polygon being entered; Ctrl+Shift+E, which saves the drawing area's
// picture; the Undo and Redo commands; and drawing with the keyboard on the drawing area, when
// it has the focus.
#pragma once

#include <string>

#include "canvas/Classes.h"
#include "canvas/Text.h"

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

  // What the strip says while the drawing area has the focus: where its cursor is, and what the
  // keys do there.
  TText CursorWords() const;

private:
  // The keys of the drawing area, while it has the focus: the arrows move its cursor (with
  // Shift, ten pixels), Space and Enter are a left click at the cursor and Shift+Enter a right
  // click, each through the window's own mouse handlers. In Select mode, once Space or the mouse
  // has picked up a vertex, the arrows move it as they do the vertex dragged last, the cursor
  // with it, until Space puts it down. Returns whether it took the key.
  bool AreaKey(int Key, TShiftState Shift);
  // In Select mode the arrows move the vertex picked up: there is one, and it was not put down.
  bool Carrying() const;
  void MoveCursor(int dx, int dy);
  void Nudge(int dx, int dy);

  TForm1 &window_;
  bool putDown_ = false; // Space put the vertex picked up last down
};
