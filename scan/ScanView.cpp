#include "scan/ScanView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <random>

#include "scan/PictureExport.h"
#include "scan/ScanMagnifier.h"
#include "vcl/Controls.h"
#include "platform/QtColors.h"

// One line of text, cut short with "…" where the window is too narrow for it; the whole text is
// its tooltip.
class ElidedLabel : public QLabel {
public:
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
    Elide();
  }

private:
  void Elide() { setText(fontMetrics().elidedText(full_, Qt::ElideRight, width())); }

  QString full_;
};

// The row slider, with the rows where the rule compared differs marked above and below its
// groove, where the handle does not hide them.
class MarkedSlider : public QSlider {
public:
  explicit MarkedSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

  void SetMarks(std::vector<int> marks) {
    if (marks != marks_) {
      marks_ = std::move(marks);
      update();
    }
  }
  const std::vector<int> &Marks() const { return marks_; }

protected:
  void paintEvent(QPaintEvent *event) override {
    QSlider::paintEvent(event);
    if (marks_.empty()) {
      return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QPainter painter(this);
    const int span = groove.width() - handle.width();
    const int tick = std::max(3, (height() - groove.height()) / 2 - 1);
    for (int value : marks_) {
      const int x = groove.x() + handle.width() / 2 +
                    QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
      painter.fillRect(QRect(x, 0, 1, tick), ScanMagnifier::DifferingColor());
      painter.fillRect(QRect(x, height() - tick, 1, tick), ScanMagnifier::DifferingColor());
    }
  }

private:
  std::vector<int> marks_;
};

// The texts under the picture, scrolled where the window is too low for them all. It asks for the
// height its words take at its width, up to half the window, and while it holds a height, no
// more than that.
class InfoArea : public QScrollArea {
public:
  explicit InfoArea(QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }

  QSize sizeHint() const override {
    int h = widget()->heightForWidth(viewport()->width());
    if (h < 0) {
      h = widget()->sizeHint().height();
    }
    h = std::min(h, window()->height() / 2);
    if (held_ > 0) {
      h = std::min(h, held_);
    }
    return {QScrollArea::sizeHint().width(), h};
  }
  QSize minimumSizeHint() const override { return {100, 3 * fontMetrics().lineSpacing()}; }

  void Hold(int height) {
    held_ = height;
    updateGeometry();
  }
  void Release() {
    if (held_ > 0) {
      held_ = 0;
      updateGeometry();
    }
  }

protected:
  // The texts changed the height they want: the texts' own widget tells its parent, the viewport,
  // which passes it on to nobody.
  bool viewportEvent(QEvent *event) override {
    if (event->type() == QEvent::LayoutRequest) {
      updateGeometry();
    }
    return QScrollArea::viewportEvent(event);
  }
  void resizeEvent(QResizeEvent *event) override {
    QScrollArea::resizeEvent(event);
    // The words wrap anew at another width, and may want another height.
    if (event->size().width() != event->oldSize().width()) {
      updateGeometry();
    }
  }

private:
  int held_ = 0; // none
};

// A label that chooses its case when clicked, as its radio button does.
class ChoiceLabel : public QLabel {
public:
  ChoiceLabel(const QString &text, QRadioButton *button, QWidget *parent)
      : QLabel(text, parent), button_(button) {
    setWordWrap(true);
    setTextFormat(Qt::RichText);
  }

protected:
  void mousePressEvent(QMouseEvent *) override {
    if (button_->isEnabled()) {
      button_->click();
    }
  }

private:
  QRadioButton *button_;
};

namespace {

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

// The entered edge behind pair `pair` of the edge list, numbered from 1.
const TraceEdge &PairEdge(const TracePolygon &polygon, int pair) {
  for (const TraceEdge &e : polygon.edges) {
    if (e.entered && --pair == 0) {
      return e;
    }
  }
  return polygon.edges.back();
}

QString Point(const Vertex &v) { return QString::fromStdString(PointText(v)); }

// Each crossing with the pair of the edge list behind it and that edge's own vertices, from
// which the crossing is worked.
QString CrossingsText(const TracePolygon &polygon, const TraceRow &row) {
  QStringList parts;
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    const TraceEdge &e = PairEdge(polygon, row.pairs[i]);
    parts << QString("%1 (pair %2: %3 to %4)")
                 .arg(row.found[i])
                 .arg(static_cast<int>(row.pairs[i]))
                 .arg(Point(e.from), Point(e.to));
  }
  return parts.isEmpty() ? QString("none") : parts.join(", ");
}

// Each crossing worked by the crossing formula on its edge's own vertices, a line each:
// "pair 2: 30 + (30 - 120)(50 - 30) / (20 - 120) = 30 + 18 = 48".
QString CrossingsWorked(const TracePolygon &polygon, const TraceRow &row) {
  QStringList lines;
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    const TraceEdge &e = PairEdge(polygon, row.pairs[i]);
    const Vertex &p = e.from;
    const Vertex &q = e.to;
    QString line = QString("pair %1: ").arg(static_cast<int>(row.pairs[i]));
    if (p.y == q.y) {
      line += QString("level, at its first point's column, %1").arg(p.x);
    } else {
      const int quotient = ((row.y - p.y) * (q.x - p.x)) / (q.y - p.y);
      line += QString("%1 + (%2 - %3)(%4 - %1) / (%5 - %3) = %1 %6 %7 = %8")
                  .arg(p.x)
                  .arg(row.y)
                  .arg(p.y)
                  .arg(q.x)
                  .arg(q.y)
                  .arg(quotient < 0 ? "-" : "+")
                  .arg(std::abs(quotient))
                  .arg(row.found[i]);
    }
    lines << line;
  }
  return lines.join("\n");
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

// Sorted, each value once.
void Unique(std::vector<int> &values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

// `text` with its first letter a capital.
QString Capitalised(QString text) {
  if (!text.isEmpty()) {
    text[0] = text[0].toUpper();
  }
  return text;
}

QString Html(const std::string &text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The exercise's marks as the picture draws them: before checking, the marks; after, each mark
// right or wrong and the crossings missed.
std::vector<ScanMagnifier::Mark> MarksShown(const Exercise &exercise) {
  using Kind = ScanMagnifier::MarkKind;
  std::vector<ScanMagnifier::Mark> marks;
  if (const RowCheck *check = exercise.RowResult()) {
    for (const MarkCheck &m : check->marks) {
      marks.push_back({m.column, m.right ? Kind::Right : Kind::Wrong});
    }
    for (int x : check->missed) {
      marks.push_back({x, Kind::Missed});
    }
  } else {
    for (int x : exercise.Marks()) {
      marks.push_back({x, Kind::Marked});
    }
  }
  return marks;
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

// A rectangle by its edges, in 64 bits: a place read from the settings may lie at either end of
// the integers, where moving it or adding a frame to it would overflow.
struct Edges {
  std::int64_t left, top, right, bottom; // the right and bottom ones inside, as QRect's

  explicit Edges(const QRect &r) {
    int x1, y1, x2, y2;
    r.getCoords(&x1, &y1, &x2, &y2);
    left = x1;
    top = y1;
    right = x2;
    bottom = y2;
  }
  Edges(const QRect &r, const QMargins &m) : Edges(r) {
    left -= m.left();
    top -= m.top();
    right += m.right();
    bottom += m.bottom();
  }
  std::int64_t Width() const { return right - left + 1; }
  std::int64_t Height() const { return bottom - top + 1; }
};

// One side of a frame: at least `least` long and no longer than the screen, and moved as little
// as it must to lie wholly on it.
std::pair<int, int> FitSide(std::int64_t from, std::int64_t length, std::int64_t least,
                            std::int64_t screenFrom, std::int64_t screenLength) {
  length = std::clamp(length, std::min(least, screenLength), screenLength);
  from = std::clamp(from, screenFrom, screenFrom + screenLength - length);
  return {static_cast<int>(from), static_cast<int>(length)};
}

// `frame` moved, and made smaller where it must be (but never below `least`), so that it lies
// wholly on `screen`.
QRect FitOnScreen(const Edges &frame, const QRect &screen, QSize least = {}) {
  const auto [x, w] = FitSide(frame.left, frame.Width(), least.width(), screen.x(), screen.width());
  const auto [y, h] =
      FitSide(frame.top, frame.Height(), least.height(), screen.y(), screen.height());
  return {x, y, w, h};
}

// A frame of `size` beside `other`: to its right or its left where the screen has room, else
// against the screen's edge on the side with more room; level with its top.
QRect BesideWindow(QSize size, const QRect &other, const QRect &screen) {
  size = size.boundedTo(screen.size());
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
  return FitOnScreen(Edges(QRect(QPoint(x, other.top()), size)), screen);
}

// The rows the overlay over the drawing area covers when it marks `row`, and one more on each
// side.
TRect OverlayRows(int row) { return {0, row - 4, AreaWidth, row + 5}; }

} // namespace

ScanView::ScanView(TImage *image) : image_(image), exercise_(std::random_device{}()) {
  setWindowTitle("Fillora scan view");
  setFocusPolicy(Qt::StrongFocus);
  resize(PreferredSize);

  auto *layout = new QVBoxLayout(this);
  note_ = RowLabel(this);
  note_->setObjectName("lessonNote");
  note_->setTextFormat(Qt::PlainText); // the file's words, as they are
  note_->hide();
  layout->addWidget(note_);
  empty_ = new QLabel("No fill to show yet: draw a polygon and press Fill.", this);
  layout->addWidget(empty_);

  auto *top = new QHBoxLayout;
  auto *polygonCaption = new QLabel("Polygon:", this);
  top->addWidget(polygonCaption);
  polygons_ = new QComboBox(this);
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
  edges_->setMinimumWidth(widths[0] + widths[1] + widths[2] + 120 + 2 * edges_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));

  magnifier_ = new ScanMagnifier(this);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->addWidget(edges_);
  splitter_->addWidget(magnifier_);
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 1);
  // The table and the picture take what the texts under them leave, down to a height of their
  // own; the texts scroll below that.
  splitter_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  splitter_->setMinimumHeight(120);
  layout->addWidget(splitter_, 1);

  // The texts of the row, of the rule compared, and of the exercise.
  info_ = new InfoArea(this);
  info_->setObjectName("texts");
  auto *texts = new QWidget(info_);
  auto *textLayout = new QVBoxLayout(texts);
  textLayout->setContentsMargins(0, 0, 0, 0);
  rowLabel_ = RowLabel(texts);
  found_ = RowLabel(texts);
  sorted_ = RowLabel(texts);
  runs_ = RowLabel(texts);
  compare_ = RowLabel(texts);
  // The exercise's question and verdict come first, under the row: they are what the class reads.
  exercisePanel_ = new QWidget(texts);
  auto *exerciseLayout = new QVBoxLayout(exercisePanel_);
  exerciseLayout->setContentsMargins(0, 0, 0, 0);
  question_ = RowLabel(exercisePanel_);
  question_->setObjectName("question");
  QFont strong = question_->font();
  strong.setBold(true);
  question_->setFont(strong);
  verdict_ = RowLabel(exercisePanel_);
  verdict_->setObjectName("verdict");
  verdict_->setTextFormat(Qt::RichText);
  hint_ = RowLabel(exercisePanel_);
  choices_ = new QWidget(exercisePanel_);
  choiceGrid_ = new QGridLayout(choices_);
  choiceGrid_->setContentsMargins(0, 0, 0, 0);
  choiceGrid_->setColumnStretch(1, 1);
  // The choices before the verdict, which grows at Check: the case chosen and the right one
  // stay where they were.
  for (QWidget *w : std::initializer_list<QWidget *>{question_, hint_, choices_, verdict_}) {
    exerciseLayout->addWidget(w);
  }
  for (QWidget *w : std::initializer_list<QWidget *>{rowLabel_, exercisePanel_, found_, sorted_,
                                                     runs_, compare_}) {
    textLayout->addWidget(w);
  }
  textLayout->addStretch(1);
  info_->setWidget(texts);
  layout->addWidget(info_);
  texts->installEventFilter(this);
  info_->viewport()->installEventFilter(this);

  slider_ = new MarkedSlider(this);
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
  play_ = Button("Play", this);
  speed_ = new QSpinBox(this);
  speed_->setRange(1, 100);
  speed_->setValue(10);
  speed_->setSuffix(" rows/s");
  speed_->setFocusPolicy(Qt::ClickFocus);
  steps->addWidget(play_);
  steps->addWidget(speed_);
  layout->addLayout(steps);

  auto *exercises = new QHBoxLayout;
  exerciseButton_ = Button("Exercise", this);
  exerciseButton_->setCheckable(true);
  check_ = Button("Check", this);
  nextQuestion_ = Button("Next question", this);
  copyResults_ = Button("Copy results", this);
  for (QPushButton *b : {exerciseButton_, check_, nextQuestion_, copyResults_}) {
    exercises->addWidget(b);
  }
  score_ = new ElidedLabel(this);
  exercises->addWidget(score_, 1);
  layout->addLayout(exercises);

  auto *rules = new QHBoxLayout;
  auto *ruleCaption = new QLabel("Rule:", this);
  rules_ = new QComboBox(this);
  for (Rule rule : Rules) {
    rules_->addItem(QString::fromStdString(RuleName(rule)));
  }
  auto *roundingCaption = new QLabel("Rounding:", this);
  roundings_ = new QComboBox(this);
  for (CrossingRounding rounding : CrossingRoundings) {
    roundings_->addItem(QString::fromStdString(RoundingName(rounding)));
  }
  for (QComboBox *box : {rules_, roundings_}) {
    box->setFocusPolicy(Qt::NoFocus);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  for (QWidget *w :
       std::initializer_list<QWidget *>{ruleCaption, rules_, roundingCaption, roundings_}) {
    rules->addWidget(w);
  }
  rules->addStretch(1);
  layout->addLayout(rules);

  auto *more = new QHBoxLayout;
  zoom_ = new QSpinBox(this);
  zoom_->setRange(ScanMagnifier::MinZoom, ScanMagnifier::MaxZoom);
  zoom_->setValue(magnifier_->Zoom());
  zoom_->setPrefix("zoom ");
  zoom_->setSuffix("x");
  zoom_->setFocusPolicy(Qt::ClickFocus);
  copy_ = Button("Copy", this);
  saveTrace_ = Button("Save trace…", this);
  savePicture_ = Button("Save picture…", this);
  // Under the rule and the rounding, which leave it no room beside them on a small screen.
  paint_ = Button("Paint with this rule", this);
  more->addWidget(zoom_);
  more->addWidget(paint_);
  more->addStretch(1);
  for (QPushButton *b : {copy_, saveTrace_, savePicture_}) {
    more->addWidget(b);
  }
  layout->addLayout(more);

  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(true);
  layout->addWidget(status_);
  layout->setContentsMargins(9, 9, 9, 0);

  traceControls_ = {polygonCaption, polygons_,       vertices_,   edges_,       magnifier_,
                    info_,          slider_,         previous,    next,         previousVertex,
                    nextVertex,     play_,           speed_,      zoom_,        copy_,
                    saveTrace_,     exerciseButton_, ruleCaption, rules_,       roundingCaption,
                    roundings_,     paint_,          check_,      nextQuestion_};
  rowControls_ = {slider_, previous, next, previousVertex, nextVertex, play_, speed_};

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
  connect(zoom_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int zoom) { magnifier_->SetZoom(zoom); });
  magnifier_->OnZoom = [this](int zoom) {
    const QSignalBlocker block(zoom_);
    zoom_->setValue(zoom);
  };
  magnifier_->OnCellClick = [this](int x, int y, bool shift) { MarkAt(x, y, shift); };
  connect(exerciseButton_, &QPushButton::clicked, this, [this](bool on) { SetExercise(on); });
  connect(check_, &QPushButton::clicked, this, [this] { CheckAnswer(); });
  connect(nextQuestion_, &QPushButton::clicked, this, [this] { NextQuestion(); });
  connect(copyResults_, &QPushButton::clicked, this, [this] { CopyResults(); });
  const auto chosen = [this] {
    SetChoice({Rules[std::max(rules_->currentIndex(), 0)],
               CrossingRoundings[std::max(roundings_->currentIndex(), 0)]});
  };
  connect(rules_, QOverload<int>::of(&QComboBox::activated), this, chosen);
  connect(roundings_, QOverload<int>::of(&QComboBox::activated), this, chosen);
  connect(paint_, &QPushButton::clicked, this, [this] { PaintWithRule(); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyTrace(); });
  connect(saveTrace_, &QPushButton::clicked, this, [this] { SaveTrace(); });
  connect(savePicture_, &QPushButton::clicked, this, [this] { SavePicture(); });

  TraceChanged();
}

// The overlay on the drawing area draws with this view's state: it goes with the view.
ScanView::~ScanView() {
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
  const QMargins frame(mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
                       mainFrame.right() - mainClient.right(),
                       mainFrame.bottom() - mainClient.bottom());
  const QSettings settings;
  // What the settings file says may be any value at all, also one too small for the view.
  const QRect saved = settings.value(GeometryKey).toRect();
  const QRect placed = saved.isValid()
                           ? FitOnScreen(Edges(saved, frame), screen,
                                         minimumSizeHint().expandedTo(minimumSize()).grownBy(frame))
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
  if (event->type() == QEvent::WindowActivate && !placeScreen_.isNull()) {
    const QRect frame = frameGeometry();
    const QRect fit = FitOnScreen(Edges(frame), placeScreen_);
    if (frame != geometry() && fit != frame) {
      resize(size() - (frame.size() - fit.size()));
      move(fit.topLeft());
    }
    placeScreen_ = QRect();
  }
  return QWidget::event(event);
}

void ScanView::SaveLayout() const {
  QSettings settings;
  settings.setValue(GeometryKey, normalGeometry());
  settings.setValue(SplitterKey, splitter_->saveState());
}

QSlider *ScanView::RowSlider() const { return slider_; }
const std::vector<int> &ScanView::SliderMarks() const { return slider_->Marks(); }
QLabel *ScanView::ScoreLabel() const { return score_; }

const TracePolygon *ScanView::Current() const {
  const int position = polygons_->currentIndex();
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
    polygons_->addItem(QString("Polygon %1").arg(p.index + 1));
  }
  const bool any = !trace_.polygons.empty();
  empty_->setVisible(!any);
  for (QWidget *w : traceControls_) {
    w->setEnabled(any);
  }
  Rework();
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
    vertices_->SetFullText("");
  } else if (!p->filled) {
    vertices_->SetFullText("Not filled: a polygon needs 3 to 50 vertices.");
  } else {
    vertices_->SetFullText("Vertices, from the leftmost of the lowest: " + names.join(", "));
  }
  const int first = p ? p->ymin + 1 : 0;
  const int last = p ? p->ymax - 1 : 0;
  {
    const QSignalBlocker block(slider_);
    slider_->setRange(first, std::max(first, last));
  }
  row_ = first;
  // Exercises go on with the polygon shown, while it has a row to ask about.
  if (exerciseOn_ && (!p || p->rows.empty())) {
    exerciseOn_ = false;
  } else if (exerciseOn_) {
    StartExercise();
  }
  FillEdgeTable();
  ShowRow(exerciseOn_ ? exercise_.Row() : first);
}

void ScanView::FillEdgeTable() {
  const TracePolygon *p = Current();
  edges_->setRowCount(p ? static_cast<int>(p->edges.size()) : 0);
  tableHidesCases_ = exerciseOn_ && exercise_.HidesRuleCases();
  if (!p) {
    return;
  }
  int pair = 0;
  for (std::size_t i = 0; i < p->edges.size(); ++i) {
    const TraceEdge &e = p->edges[i];
    const Vertex &start = p->rotated[static_cast<std::size_t>(e.vertex)];
    const QString vertex =
        QString("V%1 %2").arg(e.vertex).arg(QString::fromStdString(PointText(start)));
    const QString rule = vertex + (e.closing ? ", closing edge: " : ": ") +
                         QString::fromStdString(EdgeCaseText(e.edgeCase));
    const QString number = e.entered ? QString::number(++pair) : "-";
    // A question's answer shows in the cases, in the pairs left out, and in the shortened
    // starts: while it is open, and while rule questions follow it, the table shows the
    // outline's edges, vertex to vertex.
    const QString cells[] = {
        tableHidesCases_ ? "" : number,
        QString::fromStdString(PointText(tableHidesCases_ ? start : e.Start())),
        QString::fromStdString(
            PointText(tableHidesCases_ ? p->rotated[static_cast<std::size_t>(e.next)] : e.to)),
        tableHidesCases_ ? vertex + (e.closing ? ", closing edge" : "") + ": shown after Check"
                         : rule};
    for (int c = 0; c < 4; ++c) {
      auto *item = new QTableWidgetItem(cells[c]);
      item->setToolTip(cells[c]);
      edges_->setItem(static_cast<int>(i), c, item);
    }
  }
}

void ScanView::SetRow(int row) {
  if (!exerciseOn_) {
    ShowRow(row);
  }
}

// In an exercise the row is the question's: for a vertex on the top or bottom row, a row that
// is not scanned.
void ScanView::ShowRow(int row) {
  const TracePolygon *p = Current();
  if (exerciseOn_ && exercise_.Current()) {
    row = exercise_.Row();
  } else if (p && !p->rows.empty()) {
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

bool ScanView::Comparing() const {
  return !exerciseOn_ && choice_ != FillChoice{} && Current() && Current()->filled &&
         static_cast<std::size_t>(PolygonShown()) < comparisons_.size();
}

const RuleComparison *ScanView::Comparison() const {
  return Comparing() ? &comparisons_[static_cast<std::size_t>(PolygonShown())] : nullptr;
}

const WorkedFill *ScanView::Worked() const {
  return Comparing() ? &worked_[static_cast<std::size_t>(PolygonShown())] : nullptr;
}

void ScanView::UpdateRow() {
  const TracePolygon *p = Current();
  const TraceRow *row = p ? FindRow(*p, row_) : nullptr;
  // In an exercise the row's crossings and runs wait for Check.
  const bool asking = exerciseOn_ && exercise_.Current() && !exercise_.Checked();
  if (row) {
    rowLabel_->setText(
        QString("Row %1 (rows %2 to %3)").arg(row_).arg(p->ymin + 1).arg(p->ymax - 1));
    found_->setText(
        QString(Comparing() ? "Fillora's rule, crossings as found: " : "Crossings as found: ") +
        CrossingsText(*p, *row));
    found_->setToolTip(CrossingsWorked(*p, *row));
    sorted_->setText(row->found.size() > 2 ? "Sorted: " + Joined(row->sorted)
                                           : "Two or fewer crossings: not sorted");
    runs_->setText("Runs painted: " + RunsText(row->runs));
  } else {
    rowLabel_->setText(!p                ? QString()
                       : p->rows.empty() ? QString("No rows to scan")
                                         : QString("Row %1 (rows %2 to %3): the %4 row, which the "
                                                   "fill does not scan")
                                               .arg(row_)
                                               .arg(p->ymin + 1)
                                               .arg(p->ymax - 1)
                                               .arg(row_ <= p->ymin ? "top" : "bottom"));
    found_->clear();
    found_->setToolTip(QString());
    sorted_->clear();
    runs_->clear();
  }
  for (QLabel *label : {found_, sorted_, runs_}) {
    label->setVisible(!asking);
  }
  UpdateCompare(row);
  UpdateExercise();
  if (tableHidesCases_ != (exerciseOn_ && exercise_.HidesRuleCases())) {
    FillEdgeTable();
  }

  // The pairs that meet the current row; on a vertex row, the vertex's own edge is brought into
  // sight.
  if (p) {
    for (std::size_t i = 0; i < p->edges.size(); ++i) {
      const TraceEdge &e = p->edges[i];
      const bool meets = !tableHidesCases_ && e.Meets(row_);
      for (int c = 0; c < edges_->columnCount(); ++c) {
        if (QTableWidgetItem *item = edges_->item(static_cast<int>(i), c)) {
          item->setBackground(meets ? QColor(255, 236, 170) : QColor(Qt::transparent));
          QFont font = item->font();
          font.setBold(meets);
          item->setFont(font);
        }
      }
    }
    for (std::size_t i = 0; i < p->edges.size(); ++i) {
      if (p->rotated[static_cast<std::size_t>(p->edges[i].vertex)].y == row_) {
        edges_->scrollToItem(edges_->item(static_cast<int>(i), 0));
        break;
      }
    }
  }

  // The picture: Fillora's fill, another rule's beside it, or an exercise's.
  if (!p) {
    magnifier_->Show(nullptr, row_, clInfoBk);
  } else if (const WorkedFill *worked = Worked()) {
    magnifier_->Show(&worked->polygon, row_, clInfoBk, ComparedScene(*p, *worked));
  } else if (exerciseOn_ && exercise_.Current()) {
    magnifier_->Show(p, row_, clInfoBk, ExerciseScene(*p));
  } else {
    magnifier_->Show(p, row_, clInfoBk);
  }
  const QString tip = MagnifierToolTip();
  if (magnifier_->toolTip() != tip) {
    magnifier_->setToolTip(tip);
  }
  std::vector<int> marks;
  if (const RuleComparison *comparison = Comparison()) {
    for (const RowDifference &d : comparison->differences) {
      marks.push_back(d.y);
    }
  }
  slider_->SetMarks(std::move(marks));
  UpdateControls();
  // The texts keep the height they had while the question was open, once it is checked.
  if (!exerciseOn_ || !exercise_.Checked()) {
    info_->Release();
  }
  // The texts' own layout first, so that the height they ask for is that of their new words.
  info_->widget()->layout()->activate();
  info_->updateGeometry();
  if (image_ && isVisible()) {
    // The overlay leaves the row it marked for this one.
    image_->Repaint(OverlayRows(overlayRow_));
    image_->Repaint(OverlayRows(row_));
    overlayRow_ = row_;
  }
}

// The rule compared: its runs painted and its crossings framed, Fillora's crossings circled, both
// followed, and the rows where they differ marked.
ScanMagnifier::Scene ScanView::ComparedScene(const TracePolygon &p,
                                             const WorkedFill &worked) const {
  ScanMagnifier::Scene scene = ScanMagnifier::RowScene(&worked.polygon, row_);
  for (const auto &c : scene.circled) {
    scene.compared.push_back(c.first);
  }
  scene.circled = ScanMagnifier::RowScene(&p, row_).circled;
  for (const auto &c : scene.circled) {
    scene.places.push_back(c.first);
  }
  Unique(scene.places);
  for (const RowDifference &d : Comparison()->differences) {
    scene.differing.push_back(d.y);
  }
  return scene;
}

// The question asked: the rows above it painted, the student's marks, and after Check the row
// itself, or for a rule question the rows around the vertex with their crossings.
ScanMagnifier::Scene ScanView::ExerciseScene(const TracePolygon &p) const {
  using Kind = ScanMagnifier::PlaceKind;
  ScanMagnifier::Scene scene;
  const Question &q = *exercise_.Current();
  const RuleCheck *ruleCheck = exercise_.RuleResult();
  const RowCheck *rowCheck = exercise_.RowResult();
  scene.paintedThrough = !exercise_.Checked() ? row_ - 1 : ruleCheck ? row_ + 1 : row_;
  if (ruleCheck) {
    for (int y = row_ - 1; y <= row_ + 1; ++y) {
      for (const auto &c : ScanMagnifier::RowScene(&p, y).circled) {
        scene.circled.push_back(c);
      }
    }
  }
  scene.marks = MarksShown(exercise_);
  scene.placeKind = Kind::AlongRow;
  scene.firstPlace = 0;
  // A rule question's vertex in the middle.
  if (q.kind == QuestionKind::Rule) {
    scene.places = {p.rotated[static_cast<std::size_t>(q.vertex)].x};
    return scene;
  }
  // A checked row: its marks and crossings, from the leftmost mark that is wrong, centred with
  // the crossing nearest to it, or from the leftmost crossing missed, with the mark nearest to
  // it: what the student marked is seen beside what is right.
  if (rowCheck && !(rowCheck->marks.empty() && rowCheck->crossings.empty())) {
    scene.placeKind = Kind::MarksChecked;
    std::vector<int> marks;
    std::optional<int> wrong;
    for (const MarkCheck &m : rowCheck->marks) {
      marks.push_back(m.column);
      if (!m.right && (!wrong || m.column < *wrong)) {
        wrong = m.column;
      }
    }
    scene.places = marks;
    scene.places.insert(scene.places.end(), rowCheck->crossings.begin(), rowCheck->crossings.end());
    Unique(scene.places);
    const std::optional<int> missed =
        rowCheck->missed.empty() ? std::nullopt : std::optional<int>(rowCheck->missed.front());
    const auto nearest = [](const std::vector<int> &columns, int x) -> std::optional<int> {
      std::optional<int> best;
      for (int c : columns) {
        if (!best || std::abs(c - x) < std::abs(*best - x)) {
          best = c;
        }
      }
      return best;
    };
    const auto place = [&scene](int x) {
      return static_cast<int>(std::find(scene.places.begin(), scene.places.end(), x) -
                              scene.places.begin());
    };
    std::optional<int> first;
    std::optional<int> beside;
    if (wrong && (!missed || *wrong <= *missed)) {
      first = wrong;
      beside = nearest(rowCheck->crossings, *wrong);
    } else if (missed) {
      first = missed;
      beside = nearest(marks, *missed);
    }
    if (first) {
      scene.firstPlace = place(*first);
      scene.besidePlace = beside ? place(*beside) : -1;
    }
    return scene;
  }
  // An open row is followed along the polygon's width in steps of half the picture, and to its
  // vertices, never to where its crossings lie; from the vertex on the row, else from the left.
  const auto [lo, hi] =
      std::minmax_element(p.rotated.begin(), p.rotated.end(),
                          [](const Vertex &a, const Vertex &b) { return a.x < b.x; });
  const int step = std::max(4, magnifier_->width() / magnifier_->Zoom() / 2);
  for (int x = lo->x; x < hi->x; x += step) {
    scene.places.push_back(x);
  }
  scene.places.push_back(hi->x);
  std::optional<int> vertex;
  for (const Vertex &v : p.rotated) {
    if (v.y == row_) {
      scene.places.push_back(v.x);
      vertex = vertex ? vertex : v.x;
    }
  }
  Unique(scene.places);
  if (vertex) {
    scene.firstPlace = static_cast<int>(
        std::find(scene.places.begin(), scene.places.end(), *vertex) - scene.places.begin());
  }
  return scene;
}

// The picture's tooltip: what a click, a drag, the wheel and C do there now.
QString ScanView::MagnifierToolTip() const {
  const Question *q = exerciseOn_ ? exercise_.Current() : nullptr;
  if (!q) {
    return ScanMagnifier::DefaultToolTip();
  }
  const QString moves = "Drag to move the picture, turn the wheel to zoom; ";
  if (q->kind == QuestionKind::Rule) {
    return moves + "C brings the vertex back to the middle.";
  }
  if (exercise_.Checked()) {
    return moves + "C centres the next mark or crossing when they do not all fit.";
  }
  return QString("Click a pixel of row %1 to mark a crossing there, Shift+click to mark it "
                 "twice. ")
             .arg(q->row) +
         moves + "C moves along the row.";
}

void ScanView::UpdateCompare(const TraceRow *row) {
  const RuleComparison *comparison = Comparison();
  compare_->setVisible(comparison != nullptr);
  if (!comparison) {
    compare_->clear();
    return;
  }
  QString text = QString::fromStdString(comparison->CountText()) + ".";
  if (row) {
    const QString name = QString::fromStdString(ChoiceName(choice_));
    if (const RowDifference *d = comparison->At(row_)) {
      const TraceRow &other = Worked()->Row(row_);
      text += QString(" Row %1 under %2: crossings %3; runs %4. %5.")
                  .arg(row_)
                  .arg(name)
                  .arg(Joined(other.found))
                  .arg(RunsText(other.runs))
                  .arg(Capitalised(QString::fromStdString(d->Words())));
      if (d->samePaint) {
        text += " The same columns are painted all the same.";
      }
    } else {
      text += QString(" Row %1 is the same under both.").arg(row_);
    }
  }
  compare_->setText(text);
}

void ScanView::UpdateExercise() {
  exercisePanel_->setVisible(exerciseOn_);
  // A lesson's note tells what its questions ask.
  note_->setVisible(!note_->text().isEmpty() && !exerciseOn_);
  score_->SetFullText(exerciseOn_ || !exercise_.Answers().empty()
                          ? QString::fromStdString(exercise_.ScoreText())
                          : QString());
  if (!exerciseOn_) {
    return;
  }
  const Question *q = exercise_.Current();
  question_->setText(q ? QString::fromStdString(exercise_.QuestionText())
                       : QString("No row of this polygon to ask about."));
  if (q && exercise_.Checked()) {
    hint_->setText("N asks the next question.");
  } else if (q && q->kind == QuestionKind::Crossings) {
    hint_->setText(QString("Click a pixel of row %1 in the picture to mark a crossing there, "
                           "Shift+click to mark it twice; Enter checks, N asks the next "
                           "question.")
                       .arg(q->row));
  } else if (q) {
    hint_->setText("Press the digit of the case, or click it; Enter checks, N asks the next "
                   "question.");
  } else {
    hint_->clear();
  }
  ShowChoices();

  QString verdict;
  if (exercise_.Checked()) {
    verdict = "<b>" + Html(exercise_.VerdictText()) + "</b> " + Html(exercise_.ExplanationText());
    if (const RuleCheck *check = exercise_.RuleResult()) {
      for (const RowAround &around : check->rows) {
        verdict += "<br>" + Html(RowAroundText(exercise_.Polygon(), *check, around));
      }
    }
  }
  if (q && q->kind == QuestionKind::Crossings) {
    const auto dot = [](const QColor &c, const char *shape) {
      return QString("<span style=\"color:%1\">%2</span>").arg(c.name()).arg(shape);
    };
    verdict += QString("%1<small>%2 marked &nbsp; %3 right &nbsp; %4 wrong &nbsp; %5 missed"
                       "</small>")
                   .arg(verdict.isEmpty() ? "" : "<br>")
                   .arg(dot(ScanMagnifier::MarkColor(), "●"))
                   .arg(dot(ScanMagnifier::RightColor(), "●"))
                   .arg(dot(ScanMagnifier::WrongColor(), "■"))
                   .arg(dot(ScanMagnifier::CrossingColor(), "○"));
  }
  verdict_->setText(verdict);
}

// The choices of the rule question asked: a radio button and the case's words for each, with
// its digit. Rebuilt when the question changes; after Check the right case is marked.
void ScanView::ShowChoices() {
  const Question *q = exercise_.Current();
  const bool rule = exerciseOn_ && q && q->kind == QuestionKind::Rule;
  choices_->setVisible(rule);
  if (!rule) {
    choicesFor_ = Question{};
    return;
  }
  const bool same = choicesFor_.kind == q->kind && choicesFor_.row == q->row &&
                    choicesFor_.vertex == q->vertex && !choiceButtons_.empty();
  const std::vector<EdgeCase> cases = exercise_.RuleChoices();
  if (!same) {
    for (QWidget *w : choices_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
      delete w;
    }
    choiceButtons_.clear();
    choiceLabels_.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      auto *button = new QRadioButton(QString::number(i + 1), choices_);
      button->setFocusPolicy(Qt::NoFocus);
      auto *label = new ChoiceLabel(Html(EdgeCaseText(cases[i])), button, choices_);
      const int digit = static_cast<int>(i) + 1;
      connect(button, &QRadioButton::clicked, this, [this, digit] { ChooseCase(digit); });
      choiceGrid_->addWidget(button, static_cast<int>(i), 0, Qt::AlignTop);
      choiceGrid_->addWidget(label, static_cast<int>(i), 1);
      // At once, not when the layout gets round to it: the texts' height counts them now.
      button->show();
      label->show();
      choiceButtons_.push_back(button);
      choiceLabels_.push_back(label);
    }
    choicesFor_ = *q;
  }
  const RuleCheck *check = exercise_.RuleResult();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const bool chosen = exercise_.Choice() && *exercise_.Choice() == cases[i];
    {
      const QSignalBlocker block(choiceButtons_[i]);
      choiceButtons_[i]->setAutoExclusive(false);
      choiceButtons_[i]->setChecked(chosen);
      choiceButtons_[i]->setAutoExclusive(true);
    }
    choiceButtons_[i]->setEnabled(!check);
    QFont font = choiceLabels_[i]->font();
    font.setBold(check && check->edgeCase == cases[i]);
    choiceLabels_[i]->setFont(font);
    // The marks in the colours of the picture's right and wrong marks.
    const QString words = Html(EdgeCaseText(cases[i]));
    const auto marked = [&words](const QColor &colour, const char *mark) {
      return QString("<span style=\"color:%1\">%2</span> %3").arg(colour.name(), mark, words);
    };
    choiceLabels_[i]->setText(!check ? words
                              : check->edgeCase == cases[i]
                                  ? marked(ScanMagnifier::RightColor(), "✔")
                              : chosen ? marked(ScanMagnifier::WrongColor(), "✘")
                                       : words);
  }
}

void ScanView::UpdateControls() {
  const TracePolygon *p = Current();
  const bool rows = p && !p->rows.empty();
  for (QWidget *w : rowControls_) {
    w->setEnabled(rows && !exerciseOn_);
  }
  exerciseButton_->setEnabled(exerciseOn_ || rows);
  {
    const QSignalBlocker block(exerciseButton_);
    exerciseButton_->setChecked(exerciseOn_);
  }
  check_->setEnabled(exerciseOn_ && exercise_.Current() && !exercise_.Checked());
  nextQuestion_->setEnabled(exerciseOn_ && rows);
  copyResults_->setEnabled(!exercise_.Answers().empty());
  // The trace, another rule's fill, and the drawing area's picture would give an exercise's
  // answers away.
  for (QWidget *w : std::initializer_list<QWidget *>{rules_, roundings_, copy_, saveTrace_}) {
    w->setEnabled(p && !exerciseOn_);
  }
  savePicture_->setEnabled(!exerciseOn_);
  paint_->setEnabled(p && p->filled && !exerciseOn_);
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
  if (!p || p->rows.empty() || exerciseOn_) {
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
  if (event->key() == Qt::Key_Escape) {
    close();
    event->accept();
    return;
  }
  const TracePolygon *p = Current();
  if (!p || p->rows.empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const bool plain =
      event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (event->key() == Qt::Key_C && plain) {
    magnifier_->NextPlace();
    event->accept();
    return;
  }
  if (exerciseOn_) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
      CheckAnswer();
    } else if (event->key() == Qt::Key_N && plain) {
      NextQuestion();
    } else if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9 && plain) {
      ChooseCase(event->key() - Qt::Key_0);
    } else {
      QWidget::keyPressEvent(event);
      return;
    }
    event->accept();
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
  case Qt::Key_D:
    if (event->modifiers() == Qt::ShiftModifier) {
      PreviousDifferingRow();
    } else if (plain) {
      NextDifferingRow();
    } else {
      QWidget::keyPressEvent(event);
      return;
    }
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
  if (!event->spontaneous()) {
    SaveLayout();
  }
  RemoveOverlay();
  QWidget::hideEvent(event);
}

void ScanView::RemoveOverlay() {
  if (image_ && overlay_) {
    image_->OnPaintOverlay = nullptr;
    image_->Repaint();
  }
  overlay_ = false;
}

std::string ScanView::TraceText(char separator) const {
  return RuleTraceTable(trace_, choice_ != FillChoice{} ? worked_ : std::vector<WorkedFill>{},
                        separator);
}

void ScanView::CopyTrace() {
  const std::string text = TraceText('\t');
  QApplication::clipboard()->setText(QString::fromStdString(text));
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  const QString path = dialog.selectedFiles().front();
  const FileWriting written = WriteFileSafely(path, QByteArray::fromStdString(TraceText(',')));
  if (!written.Written()) {
    QMessageBox::warning(this, "Save trace",
                         "The trace could not be saved to " + path + ": " + written.error);
  } else if (written.inPlace) {
    status_->showMessage(InPlaceNote(QFileInfo(path).fileName()), 8000);
  }
}

void ScanView::SavePicture() {
  QString note;
  if (image_ && !exerciseOn_ &&
      ExportPicture(this, image_->Canvas->Bitmap(), "Save picture", &note) && !note.isEmpty()) {
    status_->showMessage(note, 8000);
  }
}

// ---- exercises ----

void ScanView::SetExerciseSeed(std::uint32_t seed) {
  exercise_ = Exercise(seed);
  if (exerciseOn_) {
    StartExercise();
    FillEdgeTable();
    ShowRow(exercise_.Row());
  } else {
    UpdateRow();
  }
}

void ScanView::SetExercise(bool on) {
  const TracePolygon *p = Current();
  if (on && (!p || p->rows.empty())) {
    on = false;
  }
  if (on == exerciseOn_) {
    UpdateControls();
    return;
  }
  Pause();
  exerciseOn_ = on;
  status_->clearMessage();
  if (on) {
    StartExercise();
    magnifier_->Show(nullptr, 0, clInfoBk); // the comparison's polygon is no longer shown
  }
  FillEdgeTable();
  ShowRow(on ? exercise_.Row() : row_);
}

// Asks about the polygon shown: first what the lesson asks of it, else the row in view, the one
// the class has been looking at.
void ScanView::StartExercise() {
  const TracePolygon *p = Current();
  if (!p) {
    return;
  }
  const std::size_t asked = lesson_.size();
  lesson_ = exercise_.Start(*p, lesson_);
  if (lesson_.size() < asked) {
    exercise_.Next();
  } else if (!exercise_.AskRow(row_)) {
    exercise_.Next();
  }
}

void ScanView::CheckAnswer() {
  if (!exerciseOn_ || !exercise_.Current() || exercise_.Checked()) {
    return;
  }
  if (!exercise_.Check()) {
    status_->showMessage(QString("Choose a case first: press its digit, 1 to %1, or click it.")
                             .arg(exercise_.RuleChoices().size()),
                         8000);
    return;
  }
  status_->clearMessage();
  // The picture keeps its height: the texts scroll where the verdict would make them grow.
  info_->Hold(info_->height());
  UpdateRow();
  RevealChoices();
}

// After a rule question is checked, the case chosen and the right one are brought into sight
// together, the texts growing only as far as that needs.
void ScanView::RevealChoices() {
  const RuleCheck *check = exercise_.RuleResult();
  QWidget *texts = info_->widget();
  if (!check || !choices_->isVisible() || revealing_) {
    return;
  }
  // The texts settling below resize, which would call this again.
  revealing_ = true;
  const auto settle = [this, texts] {
    texts->layout()->activate();
    info_->updateGeometry();
    layout()->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(info_, &request);
  };
  settle();
  const std::vector<EdgeCase> cases = exercise_.RuleChoices();
  QRect both;
  for (std::size_t i = 0; i < cases.size() && i < choiceLabels_.size(); ++i) {
    if (cases[i] == check->edgeCase || cases[i] == check->answer) {
      for (QWidget *w :
           {static_cast<QWidget *>(choiceButtons_[i]), static_cast<QWidget *>(choiceLabels_[i])}) {
        both |= QRect(w->mapTo(texts, QPoint(0, 0)), w->size());
      }
    }
  }
  const int margin = 4;
  const int missing = both.height() + 2 * margin - info_->viewport()->height();
  if (missing > 0) {
    info_->Hold(info_->height() + missing);
    settle();
  }
  info_->ensureVisible(both.center().x(), both.center().y(), both.width() / 2,
                       both.height() / 2 + margin);
  revealing_ = false;
}

// The texts wrap anew when their width changes, a scroll bar coming or going, and the choices
// move: they are brought into sight again.
bool ScanView::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && exerciseOn_ && exercise_.RuleResult() &&
      (watched == info_->widget() || watched == info_->viewport())) {
    RevealChoices();
  }
  return QWidget::eventFilter(watched, event);
}

void ScanView::NextQuestion() {
  if (!exerciseOn_ || !exercise_.Next()) {
    return;
  }
  status_->clearMessage();
  ShowRow(exercise_.Row());
}

void ScanView::ChooseCase(int digit) {
  if (exerciseOn_ && digit >= 1 && exercise_.Choose(static_cast<std::size_t>(digit - 1))) {
    UpdateRow();
  }
}

void ScanView::MarkAt(int x, int y, bool twice) {
  const Question *q = exercise_.Current();
  if (!exerciseOn_ || !q) {
    return;
  }
  if (q->kind != QuestionKind::Crossings) {
    status_->showMessage("This question asks for a case: press its digit, or click it.", 8000);
    return;
  }
  if (exercise_.Checked()) {
    status_->showMessage("Checked: N asks the next question.", 8000);
    return;
  }
  if (y != q->row) {
    status_->showMessage(
        QString("Mark the crossings on row %1, the row framed in orange.").arg(q->row), 8000);
    return;
  }
  if (twice ? exercise_.ToggleDoubleMark(x) : exercise_.ToggleMark(x)) {
    status_->clearMessage();
    UpdateRow();
  }
}

void ScanView::CopyResults() {
  const std::string text = exercise_.ResultsText();
  QApplication::clipboard()->setText(QString::fromStdString(text));
  const auto n = exercise_.Answers().size();
  status_->showMessage(QString("The results were copied to the clipboard: %1 %2, a header line "
                               "first.")
                           .arg(n)
                           .arg(n == 1 ? "question" : "questions"),
                       8000);
}

void ScanView::SetNote(const std::string &note) {
  note_->setText(note.empty() ? QString() : "Lesson: " + QString::fromStdString(note));
  note_->setToolTip(note_->text());
  UpdateExercise();
}

void ScanView::TakeLesson(const std::vector<LessonQuestion> &questions,
                          std::optional<FillChoice> compare) {
  lesson_ = questions;
  if (compare) {
    SetChoice(*compare);
  } else if (lessonChoice_ && choice_ == *lessonChoice_) {
    SetChoice({});
  }
  lessonChoice_ = compare;
  if (exerciseOn_) {
    StartExercise();
    FillEdgeTable();
    ShowRow(exercise_.Row());
  }
}

// ---- comparing rules ----

void ScanView::SetChoice(FillChoice choice) {
  {
    const QSignalBlocker rules(rules_);
    const QSignalBlocker roundings(roundings_);
    rules_->setCurrentIndex(
        static_cast<int>(std::find(std::begin(Rules), std::end(Rules), choice.rule) - Rules));
    roundings_->setCurrentIndex(static_cast<int>(
        std::find(std::begin(CrossingRoundings), std::end(CrossingRoundings), choice.rounding) -
        CrossingRoundings));
  }
  if (choice == choice_) {
    return;
  }
  choice_ = choice;
  Rework();
  UpdateRow();
}

// Works every polygon of the trace again under the choice, on copies that nobody sees.
void ScanView::Rework() {
  // The picture may show one of the fills about to go.
  magnifier_->Show(nullptr, 0, clInfoBk);
  worked_.clear();
  comparisons_.clear();
  if (choice_ == FillChoice{}) {
    return;
  }
  for (const TracePolygon &p : trace_.polygons) {
    worked_.push_back(WorkFill(p, choice_));
    comparisons_.push_back(CompareFills(WorkFill(p, FillChoice{}), worked_.back()));
  }
}

void ScanView::NextDifferingRow() {
  if (const RuleComparison *comparison = Comparison()) {
    for (const RowDifference &d : comparison->differences) {
      if (d.y > row_) {
        SetRow(d.y);
        return;
      }
    }
  }
}

void ScanView::PreviousDifferingRow() {
  if (const RuleComparison *comparison = Comparison()) {
    for (auto d = comparison->differences.rbegin(); d != comparison->differences.rend(); ++d) {
      if (d->y < row_) {
        SetRow(d->y);
        return;
      }
    }
  }
}

// The fill of every polygon the last Fill filled, as the view shows it under the choice.
void ScanView::PaintWithRule() {
  if (!OnPaintWithRule || exerciseOn_ || trace_.polygons.empty()) {
    return;
  }
  std::vector<TracePolygon> polygons;
  for (std::size_t i = 0; i < trace_.polygons.size(); ++i) {
    polygons.push_back(i < worked_.size() ? worked_[i].polygon : trace_.polygons[i]);
  }
  OnPaintWithRule(polygons, ChoiceName(choice_));
}
