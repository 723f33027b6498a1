#include "scan/ScanMagnifier.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/QtColors.h"

namespace {

// Where the picture does not reach.
const QColor Background(90, 90, 90);

} // namespace

ScanMagnifier::ScanMagnifier(QWidget *parent) : QWidget(parent) {
  setMinimumSize(160, 120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setCursor(Qt::OpenHandCursor);
  setToolTip(DefaultToolTip());
  // It paints every pixel of itself: what lies under it need not be painted first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The readout follows the pointer.
  setMouseTracking(true);
}

ScanMagnifier::Scene ScanMagnifier::RowScene(const TracePolygon *polygon, int row) {
  Scene scene;
  scene.paintedThrough = row;
  if (!polygon) {
    return scene;
  }
  for (const TraceRow &r : polygon->rows) {
    if (r.y == row) {
      for (int x : r.found) {
        scene.circled.push_back({x, row});
        scene.places.push_back(x);
      }
    }
  }
  for (const Vertex &v : polygon->rotated) {
    if (v.y == row) {
      scene.places.push_back(v.x);
    }
  }
  std::sort(scene.places.begin(), scene.places.end());
  scene.places.erase(std::unique(scene.places.begin(), scene.places.end()), scene.places.end());
  return scene;
}

void ScanMagnifier::Show(const TracePolygon *polygon, int row, TColor background) {
  Show(polygon, row, background, RowScene(polygon, row));
}

void ScanMagnifier::Show(const TracePolygon *polygon, int row, TColor background, Scene scene) {
  const bool sameKind = scene.placeKind == scene_.placeKind;
  const bool fresh = polygon != polygon_ || row != row_ || !sameKind;
  if (scene.cursor != scene_.cursor) {
    followCursor_ = scene.cursor >= 0;
  }
  polygon_ = polygon;
  row_ = row;
  background_ = background;
  scene_ = std::move(scene);
  if (polygon) {
    Reconstruct(picture_, *polygon, scene_.paintedThrough, background);
  }
  if (fresh && polygon) {
    // The scene's own first place; else on a vertex row the vertex comes first, and elsewhere
    // the place followed so far stays, so that stepping on keeps the same crossing in the
    // middle, among places of the same kind.
    const std::vector<int> &places = scene_.places;
    beside_ = -1;
    if (scene_.firstPlace >= 0) {
      place_ = scene_.firstPlace;
      beside_ = scene_.besidePlace;
    } else {
      bool found = false;
      for (const Vertex &v : polygon->rotated) {
        const auto at = std::find(places.begin(), places.end(), v.x);
        if (v.y == row && at != places.end()) {
          place_ = static_cast<int>(at - places.begin());
          found = true;
          break;
        }
      }
      if (!found && !sameKind) {
        place_ = 0;
      }
    }
    place_ = std::clamp(place_, 0, std::max(static_cast<int>(places.size()) - 1, 0));
  }
  Follow();
  update();
}

void ScanMagnifier::SetZoom(int zoom) {
  zoom = std::clamp(zoom, MinZoom, MaxZoom);
  if (zoom == zoom_) {
    return;
  }
  zoom_ = zoom;
  if (!moved_) {
    Follow();
  }
  update();
}

void ScanMagnifier::NextPlace() {
  const std::size_t count = Places().size();
  if (count == 0) {
    return;
  }
  place_ = static_cast<int>((static_cast<std::size_t>(place_) + 1) % count);
  beside_ = -1;
  followCursor_ = false;
  Follow();
  update();
}

bool ScanMagnifier::AllInView() const {
  const std::vector<int> places = Places();
  return places.empty() || (places.back() - places.front() + 3) * zoom_ <= width();
}

QString ScanMagnifier::PlaceHint() const {
  if (AllInView()) {
    return {};
  }
  QString words;
  switch (scene_.placeKind) {
  case PlaceKind::RowCrossings: {
    // Each place one crossing: a column crossed twice, or a vertex where the row meets no edge,
    // would make the count another than that of the crossings listed.
    std::vector<int> crossings = scene_.compared;
    for (const auto &[x, y] : scene_.circled) {
      if (y == row_) {
        crossings.push_back(x);
      }
    }
    std::sort(crossings.begin(), crossings.end());
    words = crossings == scene_.places ? tr("Press C for the next crossing (%1 of %2)")
                                       : tr("Press C for the next column with a crossing or a "
                                            "vertex (%1 of %2)");
    break;
  }
  case PlaceKind::AlongRow:
    words = tr("Press C to move along the row (%1 of %2)");
    break;
  case PlaceKind::MarksChecked:
    words = tr("Press C for the next mark or crossing (%1 of %2)");
    break;
  }
  const int count = static_cast<int>(scene_.places.size());
  return words.arg(std::clamp(place_, 0, count - 1) + 1).arg(count);
}

void ScanMagnifier::Follow() {
  moved_ = false;
  centre_.setY(row_ + 0.5);
  const std::vector<int> places = Places();
  if (!places.empty()) {
    const int last = static_cast<int>(places.size()) - 1;
    const int i = std::clamp(place_, 0, last);
    if (AllInView()) {
      centre_.setX((places.front() + places.back() + 1) / 2.0);
    } else if (beside_ >= 0 && beside_ <= last) {
      centre_.setX((places[i] + places[beside_] + 1) / 2.0);
    } else {
      centre_.setX(places[i] + 0.5);
    }
  } else if (polygon_ && !polygon_->rotated.empty()) {
    const auto [lo, hi] =
        std::minmax_element(polygon_->rotated.begin(), polygon_->rotated.end(),
                            [](const Vertex &a, const Vertex &b) { return a.x < b.x; });
    centre_.setX((lo->x + hi->x + 1) / 2.0);
  } else {
    centre_.setX(AreaWidth / 2.0);
  }
  // The keyboard's column, moved beyond the picture's edge (a cell to spare), is centred.
  const int cursor = scene_.cursor;
  if (followCursor_ && cursor >= 0 &&
      std::abs((cursor + 0.5 - centre_.x()) * zoom_) > width() / 2.0 - 1.5 * zoom_) {
    centre_.setX(cursor + 0.5);
  }
}

QPoint ScanMagnifier::Offset() const {
  return QPoint(static_cast<int>(std::lround(centre_.x() * zoom_ - width() / 2.0)),
                static_cast<int>(std::lround(centre_.y() * zoom_ - height() / 2.0)));
}

QPointF ScanMagnifier::CellCentre(int x, int y) const {
  const QPoint o = Offset();
  return QPointF((x + 0.5) * zoom_ - o.x(), (y + 0.5) * zoom_ - o.y());
}

QImage ScanMagnifier::Reconstruction(const TracePolygon &polygon, int row, TColor background) {
  QImage picture;
  Reconstruct(picture, polygon, row, background);
  return picture;
}

// Into `picture`, whose pixels are reused where it has the size.
void ScanMagnifier::Reconstruct(QImage &picture, const TracePolygon &polygon, int row,
                                TColor background) {
  if (picture.size() != QSize(AreaWidth, AreaHeight) || picture.format() != QImage::Format_RGB32) {
    picture = QImage(AreaWidth, AreaHeight, QImage::Format_RGB32);
  }
  picture.fill(ToQColor(background));
  const QRgb fill = ToQColor(polygon.color).rgb();
  for (const TraceRow &r : polygon.rows) {
    if (r.y > row || r.y < 0 || r.y >= AreaHeight) {
      continue;
    }
    auto *line = reinterpret_cast<QRgb *>(picture.scanLine(r.y));
    for (const TraceRun &run : r.runs) {
      const int first = std::max(run.First(), 0);
      const int last = std::min(run.Last(), AreaWidth - 1);
      if (first <= last) {
        std::fill(line + first, line + last + 1, fill);
      }
    }
  }
}

void ScanMagnifier::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (!moved_) {
    Follow();
  }
}

void ScanMagnifier::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (!polygon_) {
    painter.fillRect(rect(), Background);
    return;
  }
  const QPoint o = Offset();
  // The drawing-area pixels in sight.
  const int x0 = static_cast<int>(std::floor(static_cast<double>(o.x()) / zoom_));
  const int y0 = static_cast<int>(std::floor(static_cast<double>(o.y()) / zoom_));
  const int x1 = static_cast<int>(std::ceil(static_cast<double>(o.x() + width()) / zoom_));
  const int y1 = static_cast<int>(std::ceil(static_cast<double>(o.y() + height()) / zoom_));

  // The pixels, one square a pixel, without smoothing, and the pixel grid. On a screen of one
  // pixel a point they are drawn at once, as the painter would draw them.
  const QColor grid(0, 0, 0, zoom_ >= 4 ? 40 : 25);
  if (devicePixelRatioF() == 1.0) {
    painter.drawImage(0, 0, grid_.Draw(picture_, zoom_, o, size(), Background, grid));
  } else {
    painter.fillRect(rect(), Background);
    const QRect shown = QRect(QPoint(x0, y0), QPoint(x1, y1)).intersected(picture_.rect());
    if (!shown.isEmpty()) {
      painter.drawImage(QRect(shown.x() * zoom_ - o.x(), shown.y() * zoom_ - o.y(),
                              shown.width() * zoom_, shown.height() * zoom_),
                        picture_, shown);
    }
    painter.setPen(grid);
    for (int c = x0; c <= x1; ++c) {
      painter.drawLine(c * zoom_ - o.x(), 0, c * zoom_ - o.x(), height());
    }
    for (int r = y0; r <= y1; ++r) {
      painter.drawLine(0, r * zoom_ - o.y(), width(), r * zoom_ - o.y());
    }
  }

  // The current row.
  painter.setPen(QPen(QColor(255, 140, 0), 2));
  painter.drawRect(QRectF(0, row_ * zoom_ - o.y(), width(), zoom_));

  DrawOutline(painter);
  DrawMarks(painter);
  DrawCursor(painter);

  // The rows that differ under another rule, marked at both sides of the picture.
  for (int y : scene_.differing) {
    const int top = y * zoom_ - o.y();
    if (top + zoom_ >= 0 && top < height()) {
      painter.fillRect(QRect(0, top, 6, zoom_), DifferingColor());
      painter.fillRect(QRect(width() - 6, top, 6, zoom_), DifferingColor());
    }
  }

  DrawRuler(painter);
  DrawHint(painter);
  DrawReadout(painter);
}

QPoint ScanMagnifier::CellAt(const QPointF &at) const {
  const QPointF p = at + QPointF(Offset());
  return {static_cast<int>(std::floor(p.x() / zoom_)), static_cast<int>(std::floor(p.y() / zoom_))};
}

QString ScanMagnifier::Readout() const {
  if (!hovering_ || !polygon_) {
    return {};
  }
  const QPoint cell = CellAt(hover_);
  if (cell.x() < 0 || cell.y() < 0 || cell.x() >= AreaWidth || cell.y() >= AreaHeight) {
    return {};
  }
  return QString("x= %1  y= %2").arg(cell.x()).arg(cell.y());
}

// Along the top of the picture, the number of every column at a round step wide enough for its
// number, each at a tick on the column's left edge: the columns of the row, read off above it,
// clear of the row and its marks.
void ScanMagnifier::DrawRuler(QPainter &painter) const {
  const QPoint o = Offset();
  const QFontMetrics metrics = painter.fontMetrics();
  const int label = metrics.horizontalAdvance(QStringLiteral("000")) + 6;
  int step = 1;
  for (int s : {1, 2, 5, 10, 20, 50, 100}) {
    step = s;
    if (s * zoom_ >= label) {
      break;
    }
  }
  const int height = RulerHeight();
  const int first = std::max(0, CellAt({0, 0}).x() / step * step);
  const int last = std::min(AreaWidth - 1, CellAt({double(width()), 0}).x());
  painter.fillRect(QRect(0, 0, width(), height), QColor(255, 255, 255, 200));
  painter.setPen(QColor(40, 40, 40));
  for (int x = first; x <= last; x += step) {
    const int left = x * zoom_ - o.x();
    painter.drawLine(left, height - 4, left, height - 1);
    painter.drawText(QRect(left + 2, 0, step * zoom_ - 2, height), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(x));
  }
}

int ScanMagnifier::RulerHeight() const { return fontMetrics().height() + 2; }

// At the top right: the column and row under the pointer.
void ScanMagnifier::DrawReadout(QPainter &painter) const {
  const QString text = Readout();
  if (text.isEmpty()) {
    return;
  }
  const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
  const QRect at = box.translated(width() - 6 - box.right(), RulerHeight() + 4 - box.top());
  painter.fillRect(at, QColor(0, 0, 0, 170));
  painter.setPen(Qt::white);
  painter.drawText(at, Qt::AlignCenter, text);
}

void ScanMagnifier::leaveEvent(QEvent *event) {
  hovering_ = false;
  update();
  QWidget::leaveEvent(event);
}

// The polygon's edges, thin, through the pixel centres; and in plain colours, without smoothing,
// each vertex framed, those on the current row brighter, the row's crossings circled inside the
// frames and another rule's framed square.
void ScanMagnifier::DrawOutline(QPainter &painter) const {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0, 60, 200), 1));
  const std::vector<Vertex> &v = polygon_->rotated;
  // What lies wholly outside the picture, a few pixels round it, leaves no pixel in it: it is
  // not drawn at all.
  const QRectF near = QRectF(rect()).adjusted(-4, -4, 4, 4);
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vertex &a = v[i];
    const Vertex &b = v[(i + 1) % v.size()];
    const QPointF from = CellCentre(a.x, a.y);
    const QPointF to = CellCentre(b.x, b.y);
    if (std::min(from.x(), to.x()) <= near.right() && std::max(from.x(), to.x()) >= near.left() &&
        std::min(from.y(), to.y()) <= near.bottom() && std::max(from.y(), to.y()) >= near.top()) {
      painter.drawLine(from, to);
    }
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const double frame = zoom_ * 0.5 + 2;
  for (const Vertex &p : v) {
    const QRectF box(CellCentre(p.x, p.y) - QPointF(frame, frame), QSizeF(2, 2) * frame);
    if (!box.intersects(near)) {
      continue;
    }
    painter.setPen(QPen(p.y == row_ ? RowVertexColor() : QColor(0, 100, 0), 2));
    painter.drawRect(box);
  }
  // At small zooms the marks outgrow their pixel, so that they can still be seen.
  painter.setPen(QPen(CrossingColor(), 2));
  const double ring = std::max(3.0, zoom_ * 0.4);
  for (const auto &[x, y] : scene_.circled) {
    const QPointF centre = CellCentre(x, y);
    if (QRectF(centre - QPointF(ring, ring), QSizeF(2, 2) * ring).intersects(near)) {
      painter.drawEllipse(centre, ring, ring);
    }
  }
  painter.setPen(QPen(ComparedColor(), 2));
  const double square = std::max(4.0, zoom_ * 0.5 + 1);
  for (int x : scene_.compared) {
    painter.drawRect(QRectF(CellCentre(x, row_) - QPointF(square, square), QSizeF(2, 2) * square));
  }
}

// What C does, where the places do not all fit, at the bottom left.
void ScanMagnifier::DrawHint(QPainter &painter) const {
  const QString hint = PlaceHint();
  if (hint.isEmpty()) {
    return;
  }
  const QRect box = painter.fontMetrics().boundingRect(hint).adjusted(-4, -2, 4, 2);
  const QRect at = box.translated(6 - box.left(), height() - 6 - box.bottom());
  painter.fillRect(at, QColor(0, 0, 0, 170));
  painter.setPen(Qt::white);
  painter.drawText(at, Qt::AlignCenter, hint);
}

// The student's marks and the crossings missed, one shape a kind, so that they tell apart
// without their colours too: filled discs for marks, squares for wrong ones, rings for crossings
// missed. A second one at the same column is drawn round the first, larger and hollow.
void ScanMagnifier::DrawMarks(QPainter &painter) const {
  std::vector<Mark> marks = scene_.marks;
  std::stable_sort(marks.begin(), marks.end(),
                   [](const Mark &a, const Mark &b) { return a.x < b.x; });
  const double step = std::max(2.5, zoom_ * 0.2);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    int k = 0;
    while (k < static_cast<int>(i) && marks[i - static_cast<std::size_t>(k) - 1].x == marks[i].x) {
      ++k;
    }
    const Mark &m = marks[i];
    const QPointF centre = CellCentre(m.x, row_);
    const QColor colour = m.kind == MarkKind::Marked  ? MarkColor()
                          : m.kind == MarkKind::Right ? RightColor()
                          : m.kind == MarkKind::Wrong ? WrongColor()
                                                      : CrossingColor();
    const bool filled = k == 0 && m.kind != MarkKind::Missed;
    painter.setPen(filled ? QPen(Qt::NoPen) : QPen(colour, 2));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    const double r = m.kind == MarkKind::Missed ? std::max(3.0, zoom_ * 0.4) + k * step
                                                : std::max(2.0, zoom_ * 0.35) + k * step;
    if (m.kind == MarkKind::Wrong) {
      painter.drawRect(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    } else {
      painter.drawEllipse(centre, r, r);
    }
  }
  painter.setBrush(Qt::NoBrush);
}

void ScanMagnifier::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  pressed_ = true;
  dragging_ = false;
  dragFrom_ = event->position();
  dragCentre_ = centre_;
}

void ScanMagnifier::mouseMoveEvent(QMouseEvent *event) {
  // The readout follows the pointer, the pixel it names repainted only when it changes.
  const QString before = Readout();
  hovering_ = true;
  hover_ = event->position();
  if (Readout() != before) {
    update();
  }
  if (!pressed_) {
    return;
  }
  // A click may move a little; further, it drags the picture.
  if (!dragging_ &&
      (event->position() - dragFrom_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
    setCursor(Qt::ClosedHandCursor);
  }
  if (dragging_) {
    centre_ = dragCentre_ - (event->position() - dragFrom_) / zoom_;
    moved_ = true;
    update();
  }
}

void ScanMagnifier::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !pressed_) {
    return;
  }
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    return;
  }
  if (OnCellClick && polygon_) {
    const QPoint cell = CellAt(event->position());
    OnCellClick(cell.x(), cell.y(), event->modifiers().testFlag(Qt::ShiftModifier));
  }
}

void ScanMagnifier::wheelEvent(QWheelEvent *event) {
  // One step a notch; finer wheels add up to a notch.
  wheelAngle_ += event->angleDelta().y();
  const int steps = wheelAngle_ / 120;
  wheelAngle_ -= steps * 120;
  const int zoom = std::clamp(zoom_ + steps, MinZoom, MaxZoom);
  event->accept();
  if (zoom == zoom_) {
    return;
  }
  // The drawing-area point under the pointer stays under it.
  const QPointF half(width() / 2.0, height() / 2.0);
  const QPointF under = centre_ + (event->position() - half) / zoom_;
  centre_ = under - (event->position() - half) / zoom;
  zoom_ = zoom;
  moved_ = true;
  update();
  if (OnZoom) {
    OnZoom(zoom_);
  }
}

// The keyboard's column: a square frame round its cell on the current row, black inside white,
// outside the frames of a vertex and the marks.
void ScanMagnifier::DrawCursor(QPainter &painter) const {
  if (scene_.cursor < 0) {
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  const QPointF centre = CellCentre(scene_.cursor, row_);
  const double r = zoom_ * 0.5 + 5;
  painter.setPen(QPen(Qt::white, 3));
  painter.drawRect(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)));
}
