// The standard dialogs.
#pragma once

#include "canvas/Classes.h"
#include "canvas/Graphics.h"

// The desktop's standard colour dialog. Execute opens it on Color, its last colour; when the user
// confirms, Color becomes the chosen one.
class TColorDialog : public TComponent {
public:
  explicit TColorDialog(TComponent *owner) : TComponent(owner) {}

  TColor Color = clBlack;
  // Kept from the layout; the dialog always has the desktop's own look.
  bool Ctl3D = true;

  bool Execute();
};
