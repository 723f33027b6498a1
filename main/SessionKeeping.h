// Keeps the main window's drawing in the program's data folder (main/DrawingKeeper.h) a few
// seconds after each change and at close, so that neither a close nor a crash loses it; what is
// in its file as it stands is not kept. The next start brings the latest kept drawing back.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <optional>

#include "main/DrawingKeeper.h"

class TForm1;

class SessionKeeping {
public:
  // Keeps `window`'s drawing once Start is called.
  explicit SessionKeeping(TForm1 &window);
  ~SessionKeeping();
  SessionKeeping(const SessionKeeping &) = delete;
  SessionKeeping &operator=(const SessionKeeping &) = delete;

  // Starts keeping; `bringBack`: first the latest drawing kept by a window that is gone comes
  // back, and the strip says so. Once only.
  void Start(bool bringBack);
  // A file was opened before the keeping started (from the command line): it is shown in place of
  // the kept drawing, which stays kept.
  void Opened() { opened_ = true; }
  bool WasOpened() const { return opened_; }
  // After a change: kept a little later.
  void Soon();
  // Kept now.
  void Now();
  // The window closes (its unsaved changes asked about): a drawing with a file is saved or its
  // changes given up, and is kept no more; one without is kept as it is, and stays.
  void Close();
  // The window goes without a close (the session ends): kept as after a change.
  void End();
  // `kept` is the record as it is: brought back from it.
  void Took(const KeptDrawing &kept) { kept_ = kept; }

  const DrawingKeeper *Keeper() const { return keeper_.get(); }

private:
  TForm1 &window_;
  std::unique_ptr<DrawingKeeper> keeper_;
  std::unique_ptr<QTimer> timer_; // the wait after a change, made by Start
  QElapsedTimer sinceUnkept_;     // since the first change not kept yet
  std::optional<KeptDrawing> kept_;
  bool failed_ = false; // said once in the strip
  bool closed_ = false; // the window was closed: what it kept then stays
  bool opened_ = false;
};
