#include "main/ScanViewLink.h"

#include "edit/DrawingEditor.h"
#include "main/DrawingDocument.h"
#include "scan/ScanView.h"

ScanViewLink::ScanViewLink(TImage *image, const DrawingEditor &editor, PaintWithRule paint)
    : image_(image), editor_(editor), paint_(std::move(paint)) {}

ScanViewLink::~ScanViewLink() { delete view_; }

ScanView *ScanViewLink::View() const { return view_; }

void ScanViewLink::Open(QWidget *main, const DrawingDocument &document) {
  if (!view_) {
    view_ = new ScanView(image_);
    view_->PlaceBeside(main);
    view_->OnPaintWithRule = paint_;
    view_->SetTextSize(textSize_);
    TakeDrawing(document);
  }
  if (!view_->isVisible()) {
    ShowLastFill();
    traced_ = editor_.LastFillSource();
  }
  view_->show();
  view_->raise();
  view_->activateWindow();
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
    traced_ = editor_.LastFillSource();
  }
}

void ScanViewLink::Cleared() {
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
  view_->TakeLesson(document.LessonQuestions(), document.LessonCompare());
  view_->SetNote(document.Note());
  if (view_->isVisible()) {
    ShowLastFill();
  }
}

void ScanViewLink::ShowLastFill() {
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
