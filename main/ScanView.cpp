#include "main/ScanView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "vcl/Controls.h"
#include "vcl/QtColors.h"

namespace {

QString Joined(const std::vector<int> &values) {
  QStringList parts;
  for (int v : values) {
    parts << QString::number(v);
  }
  return parts.isEmpty() ? QString("none") : parts.join(", ");
}

QString RunsText(const std::vector<TraceRun> &runs) {
  QStringList parts;
  for (const TraceRun &run : runs) {
    if (run.First() <= run.Last()) {
      parts << QString("%1..%2").arg(run.First()).arg(run.Last());
    }
  }
  return parts.isEmpty() ? QString("none") : parts.join(", ");
}

QPushButton *Button(const QString &text, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  // Clicking a button leaves the keys with the window, for stepping rows.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// The rows the overlay over the drawing area covers when it marks `row`, and one more on each
// side.
TRect OverlayRows(int row) { return {0, row - 4, AreaWidth, row + 5}; }

} // namespace

// ---- ScanMagnifier ----

ScanMagnifier::ScanMagnifier(QWidget *parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScanMagnifier::Show(const TracePolygon *polygon, int row, int zoom, TColor background) {
  polygon_ = polygon;
  row_ = row;
  zoom_ = std::clamp(zoom, 2, 16);
  background_ = background;
  picture_ = polygon ? Reconstruction(*polygon, row, background) : QImage();
  update();
}

QImage ScanMagnifier::Reconstruction(const TracePolygon &polygon, int row, TColor background) {
  QImage picture(AreaWidth, AreaHeight, QImage::Format_RGB32);
  picture.fill(ToQColor(background));
  const QRgb fill = ToQColor(polygon.color).rgb();
  for (const TraceRow &r : polygon.rows) {
    if (r.y > row || r.y < 0 || r.y >= AreaHeight) {
      continue;
    }
    for (const TraceRun &run : r.runs) {
      for (int x = std::max(run.First(), 0); x <= std::min(run.Last(), AreaWidth - 1); ++x) {
        picture.setPixel(x, r.y, fill);
      }
    }
  }
  return picture;
}

// The drawing-area point at the widget's top-left corner. The current row lies in the middle;
// across, the current row's crossings are centred when they fit, and otherwise the first of them
// stands a quarter of the way in, so that the outline where the row enters is seen. Rows without
// crossings centre the polygon.
QPointF ScanMagnifier::Origin() const {
  const double cols = static_cast<double>(width()) / zoom_;
  const double rows = static_cast<double>(height()) / zoom_;
  double left = (AreaWidth - cols) / 2;
  if (polygon_ && !polygon_->rotated.empty()) {
    int lo = polygon_->rotated.front().x;
    int hi = lo;
    for (const Vertex &v : polygon_->rotated) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    for (const TraceRow &r : polygon_->rows) {
      if (r.y == row_ && !r.sorted.empty()) {
        lo = *std::min_element(r.sorted.begin(), r.sorted.end());
        hi = *std::max_element(r.sorted.begin(), r.sorted.end());
      }
    }
    left = hi - lo + 1 <= cols - 4 ? (lo + hi + 1 - cols) / 2 : lo - cols / 4;
  }
  return QPointF(std::floor(left), std::floor(row_ + 0.5 - rows / 2));
}

QPointF ScanMagnifier::CellCentre(int x, int y) const {
  const QPointF o = Origin();
  return QPointF((x - o.x() + 0.5) * zoom_, (y - o.y() + 0.5) * zoom_);
}

void ScanMagnifier::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(90, 90, 90));
  if (!polygon_) {
    return;
  }
  const QPointF o = Origin();
  const int ox = static_cast<int>(o.x());
  const int oy = static_cast<int>(o.y());
  const int cols = width() / zoom_ + 1;
  const int rows = height() / zoom_ + 1;

  // The pixels, one square a pixel, without smoothing.
  const QRect shown = QRect(ox, oy, cols, rows).intersected(picture_.rect());
  if (!shown.isEmpty()) {
    painter.drawImage(QRect((shown.x() - ox) * zoom_, (shown.y() - oy) * zoom_,
                            shown.width() * zoom_, shown.height() * zoom_),
                      picture_, shown);
  }

  // The pixel grid.
  painter.setPen(QColor(0, 0, 0, zoom_ >= 4 ? 40 : 25));
  for (int c = 0; c <= cols; ++c) {
    painter.drawLine(c * zoom_, 0, c * zoom_, height());
  }
  for (int r = 0; r <= rows; ++r) {
    painter.drawLine(0, r * zoom_, width(), r * zoom_);
  }

  // The current row.
  painter.setPen(QPen(QColor(255, 140, 0), 2));
  painter.drawRect(QRectF(0, (row_ - oy) * zoom_, width(), zoom_));

  // The polygon's edges, thin, through the pixel centres.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0, 60, 200), 1));
  const std::vector<Vertex> &v = polygon_->rotated;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vertex &a = v[i];
    const Vertex &b = v[(i + 1) % v.size()];
    painter.drawLine(CellCentre(a.x, a.y), CellCentre(b.x, b.y));
  }

  // The crossings of the current row.
  painter.setPen(QPen(QColor(220, 0, 0), 2));
  for (const TraceRow &r : polygon_->rows) {
    if (r.y == row_) {
      for (int x : r.found) {
        painter.drawEllipse(CellCentre(x, r.y), zoom_ * 0.4, zoom_ * 0.4);
      }
    }
  }
}

// ---- ScanView ----

ScanView::ScanView(TImage *image) : image_(image) {
  setWindowTitle("Fillora scan view");
  setFocusPolicy(Qt::StrongFocus);
  resize(960, 640);

  auto *layout = new QVBoxLayout(this);
  empty_ = new QLabel("No fill to show yet: draw a polygon and press Fill.", this);
  layout->addWidget(empty_);

  controls_ = new QWidget(this);
  layout->addWidget(controls_, 1);
  auto *grid = new QGridLayout(controls_);
  grid->setContentsMargins(0, 0, 0, 0);

  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel("Polygon:", controls_));
  polygons_ = new QComboBox(controls_);
  polygons_->setFocusPolicy(Qt::NoFocus);
  top->addWidget(polygons_);
  vertices_ = new QLabel(controls_);
  vertices_->setWordWrap(true);
  top->addWidget(vertices_, 1);
  grid->addLayout(top, 0, 0, 1, 2);

  edges_ = new QTableWidget(0, 4, controls_);
  edges_->setHorizontalHeaderLabels({"Pair", "From", "To", "Rule case"});
  edges_->verticalHeader()->setVisible(false);
  edges_->horizontalHeader()->setStretchLastSection(true);
  edges_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  edges_->setSelectionMode(QAbstractItemView::NoSelection);
  edges_->setFocusPolicy(Qt::NoFocus);
  edges_->setWordWrap(true);
  grid->addWidget(edges_, 1, 0);

  magnifier_ = new ScanMagnifier(controls_);
  grid->addWidget(magnifier_, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);

  rowLabel_ = new QLabel(controls_);
  found_ = new QLabel(controls_);
  sorted_ = new QLabel(controls_);
  runs_ = new QLabel(controls_);
  auto *rowLine = new QHBoxLayout;
  for (QLabel *label : {rowLabel_, found_, sorted_, runs_}) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rowLine->addWidget(label);
  }
  rowLine->addStretch(1);
  grid->addLayout(rowLine, 2, 0, 1, 2);

  slider_ = new QSlider(Qt::Horizontal, controls_);
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setPageStep(10);
  grid->addWidget(slider_, 3, 0, 1, 2);

  auto *steps = new QHBoxLayout;
  QPushButton *previous = Button("Previous row", controls_);
  QPushButton *next = Button("Next row", controls_);
  QPushButton *previousVertex = Button("Previous vertex row", controls_);
  QPushButton *nextVertex = Button("Next vertex row", controls_);
  play_ = Button("Play", controls_);
  speed_ = new QSpinBox(controls_);
  speed_->setRange(1, 100);
  speed_->setValue(10);
  speed_->setSuffix(" rows/s");
  speed_->setFocusPolicy(Qt::ClickFocus);
  zoom_ = new QSpinBox(controls_);
  zoom_->setRange(2, 16);
  zoom_->setValue(8);
  zoom_->setPrefix("zoom ");
  zoom_->setSuffix("x");
  zoom_->setFocusPolicy(Qt::ClickFocus);
  for (QWidget *w : std::initializer_list<QWidget *>{previous, next, previousVertex, nextVertex,
                                                     play_, speed_, zoom_}) {
    steps->addWidget(w);
  }
  steps->addStretch(1);
  QPushButton *copy = Button("Copy", controls_);
  QPushButton *saveTrace = Button("Save trace...", controls_);
  QPushButton *savePicture = Button("Save picture...", controls_);
  for (QPushButton *b : {copy, saveTrace, savePicture}) {
    steps->addWidget(b);
  }
  grid->addLayout(steps, 4, 0, 1, 2);

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { SetRow(value); });
  connect(polygons_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { ShowPolygon(index); });
  connect(previous, &QPushButton::clicked, this, [this] { PreviousRow(); });
  connect(next, &QPushButton::clicked, this, [this] { NextRow(); });
  connect(previousVertex, &QPushButton::clicked, this, [this] { PreviousVertexRow(); });
  connect(nextVertex, &QPushButton::clicked, this, [this] { NextVertexRow(); });
  connect(play_, &QPushButton::clicked, this, [this] { timer_->isActive() ? Pause() : Play(); });
  connect(speed_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int rate) { timer_->setInterval(1000 / rate); });
  connect(zoom_, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { UpdateRow(); });
  connect(copy, &QPushButton::clicked, this, [this] { CopyTrace(); });
  connect(saveTrace, &QPushButton::clicked, this, [this] { SaveTrace(); });
  connect(savePicture, &QPushButton::clicked, this, [this] { SavePicture(); });

  TraceChanged();
}

ScanView::~ScanView() = default;

const TracePolygon *ScanView::Current() const {
  const int position = polygons_->currentIndex();
  if (position < 0 || position >= static_cast<int>(trace_.polygons.size())) {
    return nullptr;
  }
  return &trace_.polygons[static_cast<std::size_t>(position)];
}

int ScanView::PolygonShown() const { return polygons_->currentIndex(); }

void ScanView::TraceChanged() {
  Pause();
  polygons_->clear();
  for (const TracePolygon &p : trace_.polygons) {
    polygons_->addItem(QString("Polygon %1").arg(p.index + 1));
  }
  const bool any = !trace_.polygons.empty();
  empty_->setVisible(!any);
  controls_->setEnabled(any);
  ShowPolygon(0);
}

void ScanView::ShowPolygon(int position) {
  if (position >= 0 && position < polygons_->count()) {
    polygons_->setCurrentIndex(position);
  }
  const TracePolygon *p = Current();
  QStringList names;
  if (p) {
    for (std::size_t i = 0; i < p->rotated.size(); ++i) {
      names << QString("V%1 %2").arg(i).arg(QString::fromStdString(PointText(p->rotated[i])));
    }
  }
  if (!p) {
    vertices_->clear();
  } else if (!p->filled) {
    vertices_->setText("Not filled: a polygon needs 3 to 50 vertices.");
  } else {
    vertices_->setText("Vertices, from the leftmost of the lowest: " + names.join(", "));
  }
  FillEdgeTable();
  const int first = p ? p->ymin + 1 : 0;
  const int last = p ? p->ymax - 1 : 0;
  const QSignalBlocker block(slider_);
  slider_->setRange(first, std::max(first, last));
  slider_->setEnabled(p && !p->rows.empty());
  row_ = first;
  SetRow(first);
}

void ScanView::FillEdgeTable() {
  const TracePolygon *p = Current();
  edges_->setRowCount(p ? static_cast<int>(p->edges.size()) : 0);
  if (!p) {
    return;
  }
  int pair = 0;
  for (std::size_t i = 0; i < p->edges.size(); ++i) {
    const TraceEdge &e = p->edges[i];
    const int r = static_cast<int>(i);
    const QString vertex = QString("V%1 %2").arg(e.vertex).arg(
        QString::fromStdString(PointText(p->rotated[e.vertex])));
    const QString rule = (e.closing ? "closing edge from " : "") + vertex + ": " +
                         QString::fromStdString(EdgeRuleText(e.rule));
    edges_->setItem(r, 0, new QTableWidgetItem(e.entered ? QString::number(++pair) : "-"));
    edges_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(PointText(e.from))));
    edges_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(PointText(e.to))));
    edges_->setItem(r, 3, new QTableWidgetItem(rule));
  }
  edges_->resizeColumnsToContents();
  edges_->horizontalHeader()->setStretchLastSection(true);
}

void ScanView::SetRow(int row) {
  const TracePolygon *p = Current();
  if (p && !p->rows.empty()) {
    row = std::clamp(row, p->rows.front().y, p->rows.back().y);
  } else if (p) {
    row = p->ymin + 1;
  }
  row_ = row;
  {
    const QSignalBlocker block(slider_);
    slider_->setValue(row);
  }
  UpdateRow();
}

void ScanView::UpdateRow() {
  const TracePolygon *p = Current();
  const TraceRow *row = nullptr;
  if (p) {
    for (const TraceRow &r : p->rows) {
      if (r.y == row_) {
        row = &r;
      }
    }
  }
  if (row) {
    rowLabel_->setText(
        QString("Row %1 (rows %2 to %3)").arg(row_).arg(p->ymin + 1).arg(p->ymax - 1));
    found_->setText("Crossings as found: " + Joined(row->found));
    sorted_->setText(row->found.size() > 2 ? "sorted: " + Joined(row->sorted)
                                           : "two or fewer, not sorted");
    runs_->setText("Runs painted: " + RunsText(row->runs));
  } else {
    rowLabel_->setText(p ? "No rows to scan" : "");
    found_->clear();
    sorted_->clear();
    runs_->clear();
  }

  // The pairs that meet the current row.
  if (p) {
    for (std::size_t i = 0; i < p->edges.size(); ++i) {
      const TraceEdge &e = p->edges[i];
      const bool meets =
          e.entered && std::min(e.from.y, e.to.y) <= row_ && row_ <= std::max(e.from.y, e.to.y);
      for (int c = 0; c < edges_->columnCount(); ++c) {
        if (QTableWidgetItem *item = edges_->item(static_cast<int>(i), c)) {
          item->setBackground(meets ? QColor(255, 236, 170) : QColor(Qt::transparent));
          QFont font = item->font();
          font.setBold(meets);
          item->setFont(font);
        }
      }
    }
  }
  magnifier_->Show(p, row_, zoom_->value(), clInfoBk);
  if (image_ && isVisible()) {
    // The overlay leaves the row it marked for this one.
    image_->Repaint(OverlayRows(overlayRow_));
    image_->Repaint(OverlayRows(row_));
    overlayRow_ = row_;
  }
}

void ScanView::NextVertexRow() {
  const TracePolygon *p = Current();
  if (!p) {
    return;
  }
  int best = INT32_MAX;
  for (const Vertex &v : p->rotated) {
    if (v.y > row_ && v.y < p->ymax) {
      best = std::min(best, v.y);
    }
  }
  if (best != INT32_MAX) {
    SetRow(best);
  }
}

void ScanView::PreviousVertexRow() {
  const TracePolygon *p = Current();
  if (!p) {
    return;
  }
  int best = INT32_MIN;
  for (const Vertex &v : p->rotated) {
    if (v.y < row_ && v.y > p->ymin) {
      best = std::max(best, v.y);
    }
  }
  if (best != INT32_MIN) {
    SetRow(best);
  }
}

void ScanView::Play() {
  const TracePolygon *p = Current();
  if (!p || p->rows.empty()) {
    return;
  }
  if (row_ >= p->rows.back().y) {
    SetRow(p->rows.front().y);
  }
  timer_->start(1000 / speed_->value());
  play_->setText("Pause");
}

void ScanView::Pause() {
  timer_->stop();
  play_->setText("Play");
}

void ScanView::Tick() {
  const TracePolygon *p = Current();
  if (!p || p->rows.empty() || row_ >= p->rows.back().y) {
    Pause();
    return;
  }
  NextRow();
}

void ScanView::keyPressEvent(QKeyEvent *event) {
  const TracePolygon *p = Current();
  if (!p || p->rows.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
  case Qt::Key_Up:
  case Qt::Key_Left:
    PreviousRow();
    break;
  case Qt::Key_Down:
  case Qt::Key_Right:
    NextRow();
    break;
  case Qt::Key_PageUp:
    SetRow(row_ - slider_->pageStep());
    break;
  case Qt::Key_PageDown:
    SetRow(row_ + slider_->pageStep());
    break;
  case Qt::Key_Home:
    SetRow(p->rows.front().y);
    break;
  case Qt::Key_End:
    SetRow(p->rows.back().y);
    break;
  case Qt::Key_Space:
    timer_->isActive() ? Pause() : Play();
    break;
  default:
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

void ScanView::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The keys step rows from the start.
  setFocus(Qt::OtherFocusReason);
  if (image_) {
    // The current row over the main drawing area, between two lines that leave its pixels seen.
    image_->OnPaintOverlay = [this](QPainter &painter) {
      if (!Current() || Current()->rows.empty()) {
        return;
      }
      painter.setPen(QPen(QColor(0, 110, 255, 170), 1));
      painter.drawLine(0, row_ - 1, AreaWidth - 1, row_ - 1);
      painter.drawLine(0, row_ + 1, AreaWidth - 1, row_ + 1);
      painter.fillRect(QRect(0, row_ - 3, 4, 7), QColor(0, 110, 255));
    };
    overlayRow_ = row_;
    image_->Repaint();
  }
}

void ScanView::hideEvent(QHideEvent *event) {
  Pause();
  if (image_) {
    image_->OnPaintOverlay = nullptr;
    image_->Repaint();
  }
  QWidget::hideEvent(event);
}

void ScanView::CopyTrace() {
  QApplication::clipboard()->setText(QString::fromStdString(TraceText('\t')));
}

void ScanView::SaveTrace() {
  QFileDialog dialog(this, "Save trace", "fillora-trace.csv", "CSV files (*.csv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  QFile file(dialog.selectedFiles().front());
  const QByteArray text = QByteArray::fromStdString(TraceText(','));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
    QMessageBox::warning(this, "Save trace", "The trace could not be saved: " + file.errorString());
  }
}

void ScanView::SavePicture() {
  QFileDialog dialog(this, "Save picture", "fillora.png", "PNG images (*.png)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix("png");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !image_) {
    return;
  }
  TBitmap &bitmap = image_->Canvas->Bitmap();
  const QImage picture(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                       bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
  QImageWriter writer(dialog.selectedFiles().front(), "png");
  if (!writer.write(picture)) {
    QMessageBox::warning(this, "Save picture",
                         "The picture could not be saved: " + writer.errorString());
  }
}
