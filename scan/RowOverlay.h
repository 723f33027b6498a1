// The scan view's current row, drawn over the main drawing area.
#pragma once

class TImage;

// Two lines over the picture on screen, a row above and a row below the current one so that its
// pixels stay in sight, and a tab at the left end; never drawn into the bitmap. It shows while
// started, and goes with the object.
class RowOverlay {
public:
  // Draws over `image`; null: nowhere.
  explicit RowOverlay(TImage *image) : image_(image) {}
  ~RowOverlay() { Stop(); }
  RowOverlay(const RowOverlay &) = delete;
  RowOverlay &operator=(const RowOverlay &) = delete;

  void Start();
  void Stop();
  // Marks row y; `shown`: false where the polygon shown has no row scanned, and nothing is drawn.
  void Follow(int y, bool shown);

private:
  TImage *image_;
  bool on_ = false;
  int row_ = 0;
  bool shown_ = false;
  int drawnRow_ = 0; // the row the overlay was last shown at
};
