// The scan view for the keyboard and for screen readers: Tab goes through its controls in reading
// order, top to bottom and left to right; the lists, the table, the slider and the spin boxes
// take the focus from Tab, and each control has an accessible name and description, and a
// tooltip that names its key.
#pragma once

class QWidget;

// Sets up the controls of `view`, found by their object names, once they are built.
void SetUpScanKeyboard(QWidget *view);
// The controls' accessible names, descriptions and tooltips again, in the language now chosen.
void NameScanControls(QWidget *view);
