// The scan view as the main window opens it with its button, for the widget tests of the view.
#pragma once

#include <utility>
#include <vector>

#include "FormHarness.h"
#include "scan/ScanView.h"

namespace harness {

// Opens the scan view with its button and waits until it is shown.
inline ScanView *OpenView() {
  Press(Form1->ScanButton);
  ScanView *view = Form1->ScanWindow();
  if (view) {
    static_cast<void>(QTest::qWaitForWindowExposed(view));
  }
  return view;
}

// Fills `polygon` with the view open, and returns the view.
inline ScanView *ViewOf(const std::vector<std::pair<int, int>> &polygon) {
  ScanView *view = OpenView();
  DrawPolygon(polygon);
  Press(Form1->Button1);
  return view;
}

} // namespace harness
