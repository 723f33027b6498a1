#include "main/SessionKeeping.h"

#include <algorithm>

#include "main/FileCommands.h"
#include "main/StatusStrip.h"
#include "main/Unit1.h"
#include "svg/SvgWriter.h"

namespace {

// The drawing is kept this long after a change (restarted by each change), or at the latest this
// long after the first change not kept yet.
constexpr int KeepWait = 2000;     // ms
constexpr int LongestWait = 10000; // ms

} // namespace

SessionKeeping::SessionKeeping(TForm1 &window) : window_(window) {}

SessionKeeping::~SessionKeeping() = default;

void SessionKeeping::Start(bool bringBack) {
  if (keeper_) {
    return;
  }
  keeper_ = std::make_unique<DrawingKeeper>();
  timer_ = std::make_unique<QTimer>();
  timer_->setSingleShot(true);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(),
                   [this] { Application->Dispatch([this] { Now(); }); });
  if (bringBack) {
    keeper_->TakeLatest(
        [this](const KeptDrawing &kept) { return window_.files_->BringBack(kept); });
  }
}

// A change restarts the wait, so that a burst of clicks is kept once; a long busy spell is kept
// at the latest LongestWait after its first change.
void SessionKeeping::Soon() {
  if (!keeper_) {
    return;
  }
  if (!timer_->isActive()) {
    sinceUnkept_.start();
  } else if (sinceUnkept_.elapsed() >= LongestWait) {
    return;
  }
  const qint64 left = LongestWait - sinceUnkept_.elapsed();
  timer_->start(static_cast<int>(std::clamp<qint64>(left, 0, KeepWait)));
}

void SessionKeeping::Now() {
  if (!keeper_ || !Drawing) {
    return;
  }
  timer_->stop();
  const DrawingDocument &document = window_.files_->Document();
  const DrawingRecord now = window_.files_->CurrentDrawing();
  // Only what would be lost without the record: a drawing in its file as it stands, or an empty
  // one, needs none.
  const bool unsaved = document.HasFile() ? document.Modified(now) : !now.polygons.empty();
  if (!unsaved) {
    keeper_->Forget();
    kept_.reset();
    return;
  }
  KeptDrawing kept;
  kept.drawing = WriteSvg(now);
  if (document.HasFile()) {
    kept.path = document.Path();
    kept.canSaveOver = document.CanSaveOver();
    kept.saved = WriteSvg(document.SavedDrawing());
    kept.stamp = document.Stamp();
  }
  if (kept_ && *kept_ == kept) {
    return;
  }
  const QString error = keeper_->Keep(kept);
  if (error.isEmpty()) {
    kept_ = kept;
  } else if (!failed_) {
    // Said once: the strip is the user's, not the keeping's.
    failed_ = true;
    window_.strip_->Say(
        FILLORA_TEXT("SessionKeeping", "The drawing cannot be kept for the next start: %1.")
            .Arg(error.toStdString()));
    window_.ShowStrip();
  }
}

void SessionKeeping::Close() {
  if (!keeper_) {
    return;
  }
  closed_ = true;
  if (window_.files_->Document().HasFile()) {
    timer_->stop();
    keeper_->Forget();
    kept_.reset();
  } else {
    Now();
  }
}

void SessionKeeping::End() {
  if (keeper_ && !closed_) {
    Now();
  }
  keeper_.reset();
}
