// The main window for the keyboard and for screen readers: Tab goes through its controls in
// reading order, top to bottom and left to right, the drawing area and the swatch among them;
// each control has an accessible name and description, and a tooltip that names its key.
#pragma once

class TForm1;

// Sets up the controls of `window`, once they are built: the focus starts on Fill, as the
// window's own tab order has it.
void SetUpKeyboard(TForm1 &window);
