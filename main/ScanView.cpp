/*
 * Steps through a recorded polygon fill one row at a time and keeps a table, labels, slider,
 * magnified picture and marks on the main drawing area at the same row. A change of trace runs
 * TraceChanged, then ShowPolygon, then SetRow, then UpdateRow; buttons, keys, slider and play
 * timer join that path at SetRow, which limits the row to those recorded. Current gives the
 * selected polygon as a pointer into trace_, so TraceChanged must follow a change of the trace
 * before other events reach the view. The overlay hook on the drawing area is set when the view is
 * shown and taken back when it is hidden or destroyed.
 */
#include "main/ScanView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "main/PictureExport.h"
#include "main/ScanMagnifier.h"
#include "vcl/Controls.h"
#include "vcl/QtColors.h"

// One line of text, cut short with "…" where the window is too narrow for it; the whole text is
// its tooltip.
class ElidedLabel : public QLabel {
public:
  // The Ignored width policy keeps a long text from widening the window: the label takes what the
  // layout gives it and cuts its text to that.
  explicit ElidedLabel(QWidget *parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }

  void SetFullText(const QString &text) {
    full_ = text;
    setToolTip(text);
    Elide();
  }
  QString FullText() const { return full_; }

protected:
  void resizeEvent(QResizeEvent *event) override {
    QLabel::resizeEvent(event);
    // The cut is made from full_ again at the new width, so words dropped in a narrow window come
    // back in a wider one.
    Elide();
  }

private:
  void Elide() { setText(fontMetrics().elidedText(full_, Qt::ElideRight, width())); }

  QString full_;
};

namespace {

// SaveLayout writes under these two keys and PlaceBeside reads them; renaming one makes users lose
// the layout they had.
const char *const GeometryKey = "ScanView/geometry";
const char *const SplitterKey = "ScanView/splitter";

// The view's size when it first opens, where the screen has room.
constexpr QSize PreferredSize(960, 640);
// Between the view and the main window beside it.
constexpr int Gap = 10;

QString Joined(const std::vector<int> &values) {
  QStringList parts;
  for (int v : values) {
    parts << QString::number(v);
  }
  return parts.isEmpty() ? QString("none") : parts.join(", ");
}

// Each crossing with the pair of the edge list behind it.
QString CrossingsText(const TraceRow &row) {
  QStringList parts;
  // found and pairs run in parallel: pairs needs an entry for each crossing in found.
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    parts << QString("%1 (pair %2)").arg(row.found[i]).arg(static_cast<int>(row.pairs[i]));
  }
  return parts.isEmpty() ? QString("none") : parts.join(", ");
}

QString RunsText(const std::vector<TraceRun> &runs) {
  QStringList parts;
  for (const TraceRun &run : runs) {
    // A run whose first pixel lies past its last covers nothing and is left out: 5..4 is dropped,
    // 5..5 stays as one pixel. If that drops them all, the text is "none".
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

QLabel *RowLabel(QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// `frame` moved, and made smaller where it must be, so that it lies wholly on `screen`.
QRect FitOnScreen(QRect frame, const QRect &screen) {
  // Shrinking comes first: std::clamp needs its lower bound not above its upper, which holds only
  // once the frame is no larger than the screen.
  frame.setSize(frame.size().boundedTo(screen.size()));
  // QRect's right() is left + width - 1, hence the + 1. On a screen 1920 wide from 0, a frame 960
  // wide can start at 1919 + 1 - 960 = 960 at most.
  frame.moveLeft(std::clamp(frame.left(), screen.left(), screen.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), screen.top(), screen.bottom() + 1 - frame.height()));
  return frame;
}

// A frame of `size` beside `other`: to its right or its left where the screen has room, else
// against the screen's edge on the side with more room; level with its top.
QRect BesideWindow(QSize size, const QRect &other, const QRect &screen) {
  size = size.boundedTo(screen.size());
  // The free widths on both sides. With a screen of 0 to 1919 and the other window at 100 to 899,
  // right is 1020; a width of 960 needs 970 with the gap, so x becomes 899 + 1 + 10 = 910.
  const int right = screen.right() - other.right();
  const int left = other.left() - screen.left();
  int x;
  if (right >= size.width() + Gap) {
    x = other.right() + 1 + Gap;
  } else if (left >= size.width() + Gap) {
    x = other.left() - Gap - size.width();
  } else {
    x = right >= left ? screen.right() + 1 - size.width() : screen.left();
  }
  return FitOnScreen(QRect(QPoint(x, other.top()), size), screen);
}

// The rows the overlay over the drawing area covers when it marks `row`, and one more on each
// side.
TRect OverlayRows(int row) { return {0, row - 4, AreaWidth, row + 5}; }

} // namespace

ScanView::ScanView(TImage *image) : image_(image) {
  setWindowTitle("Fillora scan view");
  setFocusPolicy(Qt::StrongFocus);
  resize(PreferredSize);

  auto *layout = new QVBoxLayout(this);
  empty_ = new QLabel("No fill to show yet: draw a polygon and press Fill.", this);
  layout->addWidget(empty_);

  auto *top = new QHBoxLayout;
  auto *polygonCaption = new QLabel("Polygon:", this);
  top->addWidget(polygonCaption);
  polygons_ = new QComboBox(this);
  // The box, like the table and the slider below, refuses the focus, so that arrow, page and Home
  // or End keys reach keyPressEvent instead of being used up by the control.
  polygons_->setFocusPolicy(Qt::NoFocus);
  // Wide enough for the longest name in the list, "Polygon 100".
  polygons_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  top->addWidget(polygons_);
  vertices_ = new ElidedLabel(this);
  top->addWidget(vertices_, 1);
  layout->addLayout(top);

  edges_ = new QTableWidget(0, 4, this);
  edges_->setHorizontalHeaderLabels({"Pair", "From", "To", "Rule case"});
  edges_->verticalHeader()->setVisible(false);
  // The pair and its points keep widths that hold any of them, in bold. The rule's words take
  // the rest of the width and wrap in it, at every refresh; the rows grow to hold them.
  QHeaderView *header = edges_->horizontalHeader();
  QFont bold = edges_->font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int point = metrics.horizontalAdvance("(999, 999)") + 12;
  const int widths[] = {
      std::max(metrics.horizontalAdvance("Pair"), metrics.horizontalAdvance("50")) + 16, point,
      point};
  for (int c = 0; c < 3; ++c) {
    header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(c, widths[c]);
  }
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  edges_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  edges_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  edges_->setWordWrap(true);
  edges_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  edges_->setSelectionMode(QAbstractItemView::NoSelection);
  edges_->setFocusPolicy(Qt::NoFocus);
  // The least width holds the three fixed columns, 120 pixels of rule text, the frame on both
  // sides and a vertical scroll bar. Horizontal scrolling is off, so a narrower table would hide
  // text with no way to reach it.
  edges_->setMinimumWidth(widths[0] + widths[1] + widths[2] + 120 + 2 * edges_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));

  magnifier_ = new ScanMagnifier(this);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->addWidget(edges_);
  splitter_->addWidget(magnifier_);
  // Neither side can be dragged shut, which would leave the table or the picture out of sight.
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 1);
  layout->addWidget(splitter_, 1);

  rowLabel_ = RowLabel(this);
  found_ = RowLabel(this);
  sorted_ = RowLabel(this);
  runs_ = RowLabel(this);
  for (QLabel *label : {rowLabel_, found_, sorted_, runs_}) {
    layout->addWidget(label);
  }

  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setPageStep(10);
  layout->addWidget(slider_);

  auto *steps = new QHBoxLayout;
  QPushButton *previous = Button("Previous row", this);
  QPushButton *next = Button("Next row", this);
  QPushButton *previousVertex = Button("Previous vertex row", this);
  QPushButton *nextVertex = Button("Next vertex row", this);
  for (QPushButton *b : {previous, next, previousVertex, nextVertex}) {
    steps->addWidget(b);
  }
  steps->addStretch(1);
  layout->addLayout(steps);

  auto *more = new QHBoxLayout;
  play_ = Button("Play", this);
  speed_ = new QSpinBox(this);
  speed_->setRange(1, 100);
  speed_->setValue(10);
  speed_->setSuffix(" rows/s");
  // The spin boxes take the focus on a click, so that a number can be typed; Tab passes them by.
  speed_->setFocusPolicy(Qt::ClickFocus);
  zoom_ = new QSpinBox(this);
  zoom_->setRange(ScanMagnifier::MinZoom, ScanMagnifier::MaxZoom);
  // Set from the magnifier before the signal is connected, so the starting value is not sent back
  // to it.
  zoom_->setValue(magnifier_->Zoom());
  zoom_->setPrefix("zoom ");
  zoom_->setSuffix("x");
  zoom_->setFocusPolicy(Qt::ClickFocus);
  QPushButton *copy = Button("Copy", this);
  QPushButton *saveTrace = Button("Save trace…", this);
  savePicture_ = Button("Save picture…", this);
  for (QWidget *w : std::initializer_list<QWidget *>{play_, speed_, zoom_}) {
    more->addWidget(w);
  }
  more->addStretch(1);
  for (QPushButton *b : {copy, saveTrace, savePicture_}) {
    more->addWidget(b);
  }
  layout->addLayout(more);

  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(true);
  layout->addWidget(status_);
  layout->setContentsMargins(9, 9, 9, 0);

  // savePicture_ is left out on purpose: it saves the drawing area's canvas and needs no trace. A
  // new control that reads the trace belongs in this list, or it stays enabled with nothing to
  // show.
  traceControls_ = {polygonCaption, polygons_, vertices_,      edges_,     magnifier_,
                    rowLabel_,      found_,    sorted_,        runs_,      slider_,
                    previous,       next,      previousVertex, nextVertex, play_,
                    speed_,         zoom_,     copy,           saveTrace};

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { SetRow(value); });
  // activated is sent for the user's choice only, not for setCurrentIndex, so ShowPolygon can set
  // the box without being called again by it.
  connect(polygons_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { ShowPolygon(index); });
  connect(previous, &QPushButton::clicked, this, [this] { PreviousRow(); });
  connect(next, &QPushButton::clicked, this, [this] { NextRow(); });
  connect(previousVertex, &QPushButton::clicked, this, [this] { PreviousVertexRow(); });
  connect(nextVertex, &QPushButton::clicked, this, [this] { NextVertexRow(); });
  connect(play_, &QPushButton::clicked, this, [this] { timer_->isActive() ? Pause() : Play(); });
  // Rates of 1 to 100 give intervals of 1000 down to 10 ms, rounded down: 30 rows/s gives 33 ms.
  // Setting the interval does not start a stopped timer.
  connect(speed_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int rate) { timer_->setInterval(1000 / rate); });
  connect(zoom_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int zoom) { magnifier_->SetZoom(zoom); });
  // The magnifier reports a zoom of its own here. Blocking the box's signals keeps the value from
  // going back to SetZoom.
  magnifier_->OnZoom = [this](int zoom) {
    const QSignalBlocker block(zoom_);
    zoom_->setValue(zoom);
  };
  connect(copy, &QPushButton::clicked, this, [this] { CopyTrace(); });
  connect(saveTrace, &QPushButton::clicked, this, [this] { SaveTrace(); });
  connect(savePicture_, &QPushButton::clicked, this, [this] { SavePicture(); });

  // Comes last because it touches nearly all the controls made above; with the trace still empty
  // it puts them in their disabled state.
  TraceChanged();
}

// The overlay on the drawing area draws with this view's state: it goes with the view.
ScanView::~ScanView() {
  // A view deleted while open saves its layout here: once QWidget's destructor runs, this class's
  // hideEvent can no longer be called.
  if (isVisible()) {
    SaveLayout();
  }
  RemoveOverlay();
}

void ScanView::PlaceBeside(QWidget *main) {
  const QRect screen = main->screen()->availableGeometry();
  // The window manager frames this view as it framed the main window; without one, no frame.
  const QRect mainFrame = main->frameGeometry();
  const QRect mainClient = main->geometry();
  // The frame's thickness on each side, from the outer rectangle less the inner one; all four are
  // 0 where the window has no frame.
  const QMargins frame(mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
                       mainFrame.right() - mainClient.right(),
                       mainFrame.bottom() - mainClient.bottom());
  const QSettings settings;
  const QRect saved = settings.value(GeometryKey).toRect();
  // The saved rectangle is the inner one, without a frame, so the margins are added before fitting
  // and taken off after. With a title bar of 30 and a saved top of 0 on a screen starting at 0,
  // the frame's top of -30 is moved to 0 and the view lands at 30.
  const QRect placed = saved.isValid()
                           ? FitOnScreen(saved.marginsAdded(frame), screen)
                           : BesideWindow(PreferredSize.grownBy(frame), mainFrame, screen);
  setGeometry(placed.marginsRemoved(frame));
  // The table and the picture share the width equally until the user moves the split.
  if (!splitter_->restoreState(settings.value(SplitterKey).toByteArray())) {
    splitter_->setSizes({placed.width() / 2, placed.width() / 2});
  }
  // The frame this view gets may differ from the main window's (a resizable window can have a
  // wider border): once it is known, the view is kept wholly on the screen.
  placeScreen_ = screen;
}

bool ScanView::event(QEvent *event) {
  // A valid placeScreen_ marks a placement still to be checked; it is cleared below, so the check
  // runs once per PlaceBeside and later moves by the user are left alone.
  if (event->type() == QEvent::WindowActivate && !placeScreen_.isNull()) {
    const QRect frame = frameGeometry();
    const QRect fit = FitOnScreen(frame, placeScreen_);
    // A frame equal to the inner rectangle means no border is known, and nothing is corrected.
    if (frame != geometry() && fit != frame) {
      // resize takes the inner size while the fit is of the frame, so only the excess is taken
      // off: a frame of 1000 that must be 980 turns an inner width of 990 into 970. move then
      // places the frame's corner.
      resize(size() - (frame.size() - fit.size()));
      move(fit.topLeft());
    }
    placeScreen_ = QRect();
  }
  return QWidget::event(event);
}

void ScanView::SaveLayout() const {
  QSettings settings;
  // normalGeometry is the rectangle without the frame, as PlaceBeside expects, and for a maximized
  // window the one it returns to.
  settings.setValue(GeometryKey, normalGeometry());
  settings.setValue(SplitterKey, splitter_->saveState());
}

const TracePolygon *ScanView::Current() const {
  const int position = polygons_->currentIndex();
  // The box's position is the index into trace_.polygons. It is -1 for an empty box, and it can
  // lie past the end when the trace has shrunk and the box is not yet refilled. The pointer
  // returned lasts only until the polygons change.
  if (position < 0 || position >= static_cast<int>(trace_.polygons.size())) {
    return nullptr;
  }
  return &trace_.polygons[static_cast<std::size_t>(position)];
}

int ScanView::PolygonShown() const { return polygons_->currentIndex(); }

void ScanView::TraceChanged() {
  // The picture let go of the polygons it showed first: they may be gone, and the changes below
  // can resize it.
  magnifier_->Show(nullptr, 0, clInfoBk);
  Pause();
  polygons_->clear();
  for (const TracePolygon &p : trace_.polygons) {
    // The name comes from the polygon's own index, counted from 1 for the reader; Current goes by
    // the place in the box.
    polygons_->addItem(QString("Polygon %1").arg(p.index + 1));
  }
  const bool any = !trace_.polygons.empty();
  empty_->setVisible(!any);
  for (QWidget *w : traceControls_) {
    w->setEnabled(any);
  }
  // With no polygons the box has no item 0, Current is null, and this call empties the table,
  // labels and slider.
  ShowPolygon(0);
}

void ScanView::ShowPolygon(int position) {
  // A position outside the box keeps the present choice but still refreshes everything and goes
  // back to the first row.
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
    vertices_->SetFullText("");
  } else if (!p->filled) {
    vertices_->SetFullText("Not filled: a polygon needs 3 to 50 vertices.");
  } else {
    vertices_->SetFullText("Vertices, from the leftmost of the lowest: " + names.join(", "));
  }
  FillEdgeTable();
  // The rows between the lowest and highest vertex rows, both left out: ymin 10 and ymax 20 give
  // 11 to 19. A flat polygon with both at 5 would give 6 to 4, which std::max below turns into the
  // single value 6.
  const int first = p ? p->ymin + 1 : 0;
  const int last = p ? p->ymax - 1 : 0;
  // A new range can move the slider's value and so call SetRow with a row the user never chose.
  // The block lasts to the end of the method; the one inside SetRow restores this state, not an
  // unblocked one.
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
    const QString vertex = QString("V%1 %2").arg(e.vertex).arg(
        QString::fromStdString(PointText(p->rotated[static_cast<std::size_t>(e.vertex)])));
    const QString rule = vertex + (e.closing ? ", closing edge: " : ": ") +
                         QString::fromStdString(EdgeRuleText(e.rule));
    // Only edges that were entered get a number, and the count moves on only for them: three edges
    // with the second not entered read 1, -, 2.
    const QString cells[] = {e.entered ? QString::number(++pair) : "-",
                             QString::fromStdString(PointText(e.from)),
                             QString::fromStdString(PointText(e.to)), rule};
    for (int c = 0; c < 4; ++c) {
      auto *item = new QTableWidgetItem(cells[c]);
      item->setToolTip(cells[c]);
      // The table owns the item from here on and deletes the one it replaces, so refilling leaks
      // nothing.
      edges_->setItem(static_cast<int>(i), c, item);
    }
  }
}

void ScanView::SetRow(int row) {
  const TracePolygon *p = Current();
  if (p && !p->rows.empty()) {
    // Callers may ask for a row out of range and get the nearest end: with rows 11 to 19, a page
    // down from 15 asks for 25 and gets 19.
    row = std::clamp(row, p->rows.front().y, p->rows.back().y);
  } else if (p) {
    row = p->ymin + 1;
  }
  row_ = row;
  {
    // The slider's valueChanged calls SetRow; without the block this would run the whole update a
    // second time.
    const QSignalBlocker block(slider_);
    slider_->setValue(row);
  }
  UpdateRow();
}

void ScanView::UpdateRow() {
  const TracePolygon *p = Current();
  const TraceRow *row = nullptr;
  if (p) {
    // The row is looked up by its y rather than by an index; it stays null when the polygon has no
    // rows, and the labels then say so or are emptied.
    for (const TraceRow &r : p->rows) {
      if (r.y == row_) {
        row = &r;
      }
    }
  }
  if (row) {
    rowLabel_->setText(
        QString("Row %1 (rows %2 to %3)").arg(row_).arg(p->ymin + 1).arg(p->ymax - 1));
    found_->setText("Crossings as found: " + CrossingsText(*row));
    sorted_->setText(row->found.size() > 2 ? "Sorted: " + Joined(row->sorted)
                                           : "Two or fewer crossings: not sorted");
    runs_->setText("Runs painted: " + RunsText(row->runs));
  } else {
    rowLabel_->setText(p ? "No rows to scan" : "");
    found_->clear();
    sorted_->clear();
    runs_->clear();
  }

  // The pairs that meet the current row; on a vertex row, the vertex's own edge is brought into
  // sight.
  if (p) {
    for (std::size_t i = 0; i < p->edges.size(); ++i) {
      const TraceEdge &e = p->edges[i];
      // Both ends count, so a vertex row marks the edges that meet there: with edges from 10 to 14
      // and from 14 to 20, row 14 marks both and row 15 only the second.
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
    // The first edge whose vertex lies on the row wins; if several vertices share the row, the
    // later ones may stay out of sight.
    for (std::size_t i = 0; i < p->edges.size(); ++i) {
      if (p->rotated[static_cast<std::size_t>(p->edges[i].vertex)].y == row_) {
        edges_->scrollToItem(edges_->item(static_cast<int>(i), 0));
        break;
      }
    }
  }
  magnifier_->Show(p, row_, clInfoBk);
  // A hidden view has no overlay to move. overlayRow_ then goes stale, and showEvent sets it
  // again.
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
    // The vertices are not in order of y, so all are looked at and the nearest one above row_ in
    // value is kept. The row ymax is not scanned and is left out: with vertices at 10, 14, 17 and
    // 20, row 14 leads to 17, and from 17 the view stays.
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
    // The mirror of NextVertexRow, with ymin left out: with vertices at 10, 14, 17 and 20, row 17
    // leads to 14, and from 14 the view stays.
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
  // Playing from the last row starts over at the first; otherwise Tick would stop it at once.
  if (row_ >= p->rows.back().y) {
    SetRow(p->rows.front().y);
  }
  timer_->start(1000 / speed_->value());
  play_->setText("Pause");
}

// Also called when nothing plays, by TraceChanged and hideEvent; it then only sets the button's
// text again.
void ScanView::Pause() {
  timer_->stop();
  play_->setText("Play");
}

void ScanView::Tick() {
  const TracePolygon *p = Current();
  // The last row stays up for a full interval: with rows 11 to 19, one tick moves from 18 to 19
  // and the next one pauses. The row is read afresh, so stepping by hand while playing goes on
  // from the new row.
  if (!p || p->rows.empty() || row_ >= p->rows.back().y) {
    Pause();
    return;
  }
  NextRow();
}

void ScanView::keyPressEvent(QKeyEvent *event) {
  // Handled before the check for rows, so that Escape closes a view with no fill to show.
  if (event->key() == Qt::Key_Escape) {
    close();
    event->accept();
    return;
  }
  const TracePolygon *p = Current();
  if (!p || p->rows.empty()) {
    // The base class ignores the key, which lets it travel on to a parent widget; the same goes
    // for the other keys not used here.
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
  case Qt::Key_C:
    // Only a plain C moves the picture on; Ctrl+C and other combinations are passed on.
    if (event->modifiers() != Qt::NoModifier) {
      QWidget::keyPressEvent(event);
      return;
    }
    magnifier_->NextPlace();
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
    overlay_ = true;
    // The hook reads row_ when the area paints, so a step needs only a repaint. It holds a bare
    // pointer to this view and must be gone before the view is.
    image_->OnPaintOverlay = [this](QPainter &painter) {
      if (!Current() || Current()->rows.empty()) {
        return;
      }
      painter.setPen(QPen(QColor(0, 110, 255, 170), 1));
      painter.drawLine(0, row_ - 1, AreaWidth - 1, row_ - 1);
      painter.drawLine(0, row_ + 1, AreaWidth - 1, row_ + 1);
      // The bar is the tallest mark, from row_ - 3 to row_ + 3. OverlayRows must cover it, or
      // stepping leaves traces of it behind.
      painter.fillRect(QRect(0, row_ - 3, 4, 7), QColor(0, 110, 255));
    };
    overlayRow_ = row_;
    image_->Repaint();
  }
}

void ScanView::hideEvent(QHideEvent *event) {
  Pause();
  // A spontaneous hide comes from the window system, as when the window is minimized; the layout
  // is saved only when the program hides or closes the view.
  if (!event->spontaneous()) {
    SaveLayout();
  }
  RemoveOverlay();
  QWidget::hideEvent(event);
}

void ScanView::RemoveOverlay() {
  // overlay_ tells that the hook is this view's own. A second call, as when a hidden view is
  // destroyed, leaves the drawing area alone.
  if (image_ && overlay_) {
    image_->OnPaintOverlay = nullptr;
    image_->Repaint();
  }
  overlay_ = false;
}

void ScanView::CopyTrace() {
  const std::string text = TraceText('\t');
  QApplication::clipboard()->setText(QString::fromStdString(text));
  // Lines end in a newline and the first is the header: 21 newlines mean 20 rows.
  const auto rows = std::count(text.begin(), text.end(), '\n') - 1;
  status_->showMessage(
      QString("The trace was copied to the clipboard: %1 rows, a header line first.").arg(rows),
      8000);
}

void ScanView::SaveTrace() {
  QFileDialog dialog(this, "Save trace", "fillora-trace.csv", "CSV files (*.csv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix("csv");
  // A cancelled dialog leaves any file untouched, since it is opened and emptied only below.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  QFile file(dialog.selectedFiles().front());
  const QByteArray text = QByteArray::fromStdString(TraceText(','));
  // A failed open and a short write end in the same message; errorString tells which it was.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
    QMessageBox::warning(this, "Save trace", "The trace could not be saved: " + file.errorString());
  }
}

void ScanView::SavePicture() {
  if (image_) {
    // What is saved is the main drawing area's canvas, not the magnified picture in this view.
    ExportPicture(this, image_->Canvas->Bitmap(), "Save picture");
  }
}
