// How the main window shows the drawing, none of which changes it: the zoom (Ctrl+plus,
// Ctrl+minus, Ctrl+0 for 1x, Ctrl+F for Fit; Ctrl+wheel on the area), the pixel grid (G), full
// screen for a lesson (F11; Esc leaves it) with its larger text, 100 % to 200 % (Ctrl+Shift+plus,
// Ctrl+Shift+minus). The strip shows the zoom where it is not 1x, and its context menu offers
// every command, and the language the program speaks (System language, English, Deutsch,
// Español), which takes effect at once. The zoom, the grid, the text size and the language are
// kept in the program's settings.
#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "canvas/Text.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QWidget;
class TForm1;

// Speaks `language` ("en", "de", "es") from now on and keeps it in the settings; empty for the
// system's language.
void ChooseLanguage(const QString &language);

class ViewCommands {
public:
  static constexpr int LeastTextSize = 100;
  static constexpr int MostTextSize = 200;
  static constexpr int TextSizeStep = 25;

  // The commands of `window`, whose controls exist already; the zoom, grid and text size are
  // taken from the settings, the zoom Fit where the window had to be made smaller than its own
  // size to fit its screen (`shrunk`) and no zoom is kept.
  ViewCommands(TForm1 &window, bool shrunk);
  ~ViewCommands();
  ViewCommands(const ViewCommands &) = delete;
  ViewCommands &operator=(const ViewCommands &) = delete;

  // The zoom one step in or out from the zoom shown (Fit becomes the step it shows).
  void ZoomIn();
  void ZoomOut();
  void SetZoom(int zoom);
  void SetGrid(bool on);
  bool FullScreen() const;
  void SetFullScreen(bool on);
  int TextSize() const { return textSize_; }
  void SetTextSize(int percent);

  // The window's keys that belong to the view (Esc in full screen): `Key` is set to 0 for a key
  // taken.
  void KeyDown(int &Key);
  // After the zoom changed: the strip and the settings follow.
  void Zoomed();
  // The strip's menu of these commands, made when first asked for.
  QMenu *Menu();
  // The zoom as the strip shows it ("Zoom 3x", "Fit: 2x"), empty at 1x.
  QString ZoomText() const;

private:
  TText ZoomWords() const;
  void AddLanguageMenu();
  void ApplyTextSize();
  void ApplyTextSize(int percent);
  // Writes the zoom to the settings.
  void KeepZoom();

  TForm1 &window_;
  std::vector<QAction *> entries_; // the menu's entries in order, null for a separator
  QLabel *zoomLabel_ = nullptr;    // once a zoom other than 1x is shown
  QMenu *menu_ = nullptr;
  QAction *grid_ = nullptr;
  QAction *fullScreen_ = nullptr;
  // Writing the settings takes longer than a frame: a zoom is kept a moment after the last
  // change, and at the end.
  QTimer *keepZoom_ = nullptr;
  int textSize_ = 150;
  int zoomBeforeFullScreen_ = 1;
  bool wasMaximized_ = false;
  bool restoring_ = false; // the settings are being read: nothing is written back
};
