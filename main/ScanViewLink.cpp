/*
 * Creates the scan view on first use, moves it between a window of its own and a dock in the main
 * window, and decides when its trace is worked anew. A Fill takes the record from TraceForFill and
 * then calls Filled; other changes to the drawing come through Follow, which compares the editor's
 * fill source with traced_ to avoid needless work. A hidden view gets no updates from these, so
 * Open traces the last fill again before showing it.
 */
#include "main/ScanViewLink.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "edit/DrawingEditor.h"
#include "main/DrawingDocument.h"
#include "scan/ScanView.h"

namespace {

const char *const PlaceKey = "ScanView/dock";

// The place as the settings keep it: "beside", "below", anything else a window of its own.
TAlign SavedPlace() {
  const QString place = QSettings().value(PlaceKey).toString();
  // A missing setting reads as an empty string and so gives a window of its own. The words must
  // match those SavePlace writes.
  return place == "beside" ? alRight : place == "below" ? alBottom : alNone;
}

void SavePlace(TAlign place) {
  QSettings().setValue(PlaceKey, place == alRight    ? "beside"
                                 : place == alBottom ? "below"
                                                     : "window");
}

} // namespace

ScanViewLink::ScanViewLink(TImage *image, const DrawingEditor &editor, PaintWithRule paint)
    : image_(image), editor_(editor), paint_(std::move(paint)) {}

// view_ turns null when someone else deletes the view, so it is not deleted twice.
ScanViewLink::~ScanViewLink() { delete view_; }

ScanView *ScanViewLink::View() const { return view_; }

void ScanViewLink::Open(TForm *main, const DrawingDocument &document) {
  if (!view_) {
    view_ = new ScanView(image_);
    Settle(main, SavedPlace());
    view_->OnPaintWithRule = paint_;
    view_->OnPlace = [this, main](TAlign place) { Place(main, place); };
    main->OnUndockRequest = [this, main](const QPoint *at) { Place(main, alNone, at); };
    view_->SetTextSize(textSize_);
    TakeDrawing(document);
  }
  // A view already in sight has been kept up by Filled and Follow, so reopening it keeps its
  // polygon and row.
  if (!view_->isVisible()) {
    ShowLastFill();
    traced_ = editor_.LastFillSource();
  }
  view_->show();
  view_->raise();
  view_->activateWindow();
}

void ScanViewLink::Place(TForm *main, TAlign place, const QPoint *at) {
  // Saved before the check for a view, so a choice made before the first opening counts when Open
  // reads it.
  SavePlace(place);
  if (!view_) {
    return;
  }
  // Read first, because Settle can hide the view.
  const bool shown = view_->isVisible();
  Settle(main, place, at);
  if (shown) {
    view_->show();
    view_->raise();
    view_->activateWindow();
  }
}

void ScanViewLink::Settle(TForm *main, TAlign place, const QPoint *at) {
  if (place == alNone) {
    if (main->Docked() == view_) {
      main->Undock();
    }
    view_->Arrange(alNone);
    view_->PlaceBeside(main->Handle());
    if (at) {
      // Overrides only the position PlaceBeside chose; the size stays.
      view_->move(*at);
    }
    return;
  }
  if (view_->isWindow() && view_->isVisible()) {
    view_->hide(); // keeps the window's place and size for when it floats again
  }
  if (place == alRight) {
    // Beside the drawing area the view needs a screen wide enough for its least width; on a
    // narrower one it docks below, where its parts lie side by side.
    view_->Arrange(alRight);
    const QWidget *window = main->Handle();
    const int frame = window->frameGeometry().width() - window->geometry().width();
    // With a client width of 800, a frame of 16 and a least width of 500, the 1316 needed exceeds
    // a screen of 1280 and the view goes below. The saved choice stays "beside".
    if (main->OwnClientSize().width() + frame + view_->minimumSizeHint().width() >
        window->screen()->availableGeometry().width()) {
      place = alBottom;
    }
  }
  view_->Arrange(place);
  main->Dock(view_, place, ScanView::PreferredSize(place));
}

FillTrace *ScanViewLink::TraceForFill() {
  if (!view_ || !view_->isVisible()) {
    return nullptr;
  }
  view_->Trace()->Clear();
  return view_->Trace();
}

void ScanViewLink::Filled() {
  if (view_ && view_->isVisible()) {
    view_->TraceChanged();
    // Notes what was just shown, so that the next Follow does not work the same fill again.
    traced_ = editor_.LastFillSource();
  }
}

void ScanViewLink::Cleared() {
  // Runs for a hidden view too, unlike Filled.
  if (view_) {
    view_->Trace()->Clear();
    view_->TraceChanged();
    traced_ = editor_.LastFillSource();
  }
}

void ScanViewLink::Follow() {
  if (!view_ || !view_->isVisible()) {
    return;
  }
  std::vector<int> traced = editor_.LastFillSource();
  if (traced == traced_) {
    return;
  }
  traced_ = std::move(traced);
  // Both are read before ShowLastFill, which goes back to the first polygon and row. The polygon
  // is set before the row because ShowPolygon resets the row; a row no longer there becomes the
  // nearest one.
  const int polygon = view_->PolygonShown();
  const int row = view_->Row();
  ShowLastFill();
  view_->ShowPolygon(polygon);
  view_->SetRow(row);
}

void ScanViewLink::TakeDrawing(const DrawingDocument &document) {
  if (!view_) {
    return;
  }
  // The tables' rows first: TakeLesson asks the lesson's questions at once in an exercise.
  view_->TakeTableQuestions(document.LessonTableRows());
  view_->TakeLesson(document.LessonQuestions(), document.LessonCompare());
  view_->SetNote(document.NoteShown());
  if (view_->isVisible()) {
    ShowLastFill();
  }
}

void ScanViewLink::ShowLastFill() {
  // Needs a view, which the callers have made sure of. The trace is emptied before the editor
  // writes to it, and TraceChanged follows at once because the view still points at the old
  // polygons.
  view_->Trace()->Clear();
  editor_.TraceLastFill(*view_->Trace());
  view_->TraceChanged();
}

void ScanViewLink::SetTextSize(int percent) {
  textSize_ = percent;
  if (view_) {
    view_->SetTextSize(percent);
  }
}
