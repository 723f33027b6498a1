// The main window's side of the scan view: opens it beside the window or docked in it, as the user
// last chose, lets an open view record each Fill, and keeps its record of the last fill up to
// date as the drawing changes.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "vcl/Forms.h"

class DrawingDocument;
class DrawingEditor;
class FillTrace;
class QPoint;
class ScanView;
class TImage;
struct TracePolygon;

class ScanViewLink {
public:
  using PaintWithRule =
      std::function<void(const std::vector<TracePolygon> &polygons, const std::string &rule)>;

  // The view draws its row over `image` and works the last fill again with `editor`; both must
  // outlive the link. `paint` is what the view's Paint with this rule asks for.
  ScanViewLink(TImage *image, const DrawingEditor &editor, PaintWithRule paint);
  ~ScanViewLink();
  ScanViewLink(const ScanViewLink &) = delete;
  ScanViewLink &operator=(const ScanViewLink &) = delete;

  // The view, once opened; null again once it is deleted, by whoever deletes it.
  ScanView *View() const;
  // Opens the view beside `main` or docked in it, the first time with what `document`'s lesson
  // asks of it, and brings it to the front. A view opened afresh shows the last fill.
  void Open(TForm *main, const DrawingDocument &document);
  // Moves the view to `place` (alNone: a window of its own, with its frame's corner at `at` when
  // given; alRight, alBottom: docked in `main`), keeping what it shows, and keeps the choice in
  // the settings for the next start.
  void Place(TForm *main, TAlign place, const QPoint *at = nullptr);
  // The record a Fill writes: the open view's, emptied; null while no view is open.
  FillTrace *TraceForFill();
  // After that Fill: the view shows its record.
  void Filled();
  // After New: the view shows no fill.
  void Cleared();
  // The view follows the drawing: when what it shows has changed, the last fill is worked again,
  // and the view stays at the polygon and row it showed.
  void Follow();
  // The view takes what `document`'s lesson asks of it, none for a drawing without one; an open
  // view shows the drawing's last fill at once, as it would if opened afterwards.
  void TakeDrawing(const DrawingDocument &document);

  // The view's text at `percent` of its own size, now and once it opens.
  void SetTextSize(int percent);

private:
  void ShowLastFill();
  // Puts the view at `place`, hidden where it had to leave its window; `at`, where a window of
  // its own is to have its frame's corner, else where PlaceBeside puts it.
  void Settle(TForm *main, TAlign place, const QPoint *at = nullptr);

  TImage *image_;
  const DrawingEditor &editor_;
  PaintWithRule paint_;
  QPointer<ScanView> view_;
  std::vector<int> traced_; // what its record was worked from (DrawingEditor::LastFillSource)
  int textSize_ = 100;
};
