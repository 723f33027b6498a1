// The textbook's active edges on the magnified picture: each one's exact x on the current row as
// a tick above and below the row, beside the crossings the picture circles for Fillora's fill.
#pragma once

#include <QWidget>
#include <vector>

#include "fill/TextbookFill.h"

class ScanMagnifier;

// Lies over the picture, takes none of its mouse, and follows it as it pans and zooms.
class AetTicks : public QWidget {
public:
  explicit AetTicks(ScanMagnifier *picture);

  // The entries active on `row` (none: no ticks).
  void Show(const std::vector<TextbookEntry> &active, int row);
  // Where the ticks are drawn, in the picture's coordinates: x of each, and the row's middle.
  std::vector<double> TickPositions() const;
  int Row() const { return row_; }

  static QColor TickColor() { return QColor(140, 0, 210); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

private:
  ScanMagnifier *picture_;
  std::vector<Fraction> xs_;
  int row_ = 0;
  // Where the picture had the row when the ticks were last drawn: a change draws them again.
  QPointF drawnAt_;
  double drawnCell_ = 0;
};
