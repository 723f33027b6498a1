#include "scan/ScanView.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/QtColors.h"
#include "scan/ComparePanel.h"
#include "scan/EdgeTable.h"
#include "scan/EdgeTablesPanel.h"
#include "scan/ElidedLabel.h"
#include "scan/ExerciseBar.h"
#include "scan/ExercisePanel.h"
#include "scan/InfoArea.h"
#include "scan/PictureExport.h"
#include "scan/RowSteps.h"
#include "scan/RowTexts.h"
#include "scan/ScanHelp.h"
#include "scan/ScanKeyboard.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanWidgets.h"
#include "scan/ScanWords.h"
#include "scan/ScreenFit.h"
#include "scan/TraceExport.h"
#include "vcl/Controls.h"

namespace {

const char *const GeometryKey = "ScanView/geometry";
const char *const SplitterKey = "ScanView/splitter";

// The view's size when it first opens, where the screen has room.
constexpr QSize WindowSize(960, 640);
// Docked below the drawing area: wider and lower.
constexpr QSize BelowSize(1100, 300);
// Between the view and the main window beside it.
constexpr int Gap = 10;

// The room a frame has on `screen`. At a fractional scale Qt gives the frame's edges in whole
// pixels, which may lie a pixel short of where the window manager draws them.
QRect Room(const QScreen &screen) {
  const QRect room = screen.availableGeometry();
  const qreal ratio = screen.devicePixelRatio();
  return ratio == std::floor(ratio) ? room : room.adjusted(0, 0, -1, -1);
}

} // namespace

ScanView::ScanView(TImage *image) : image_(image), overlay_(image) {
  setWindowTitle(tr("Fillora scan view"));
  setFocusPolicy(Qt::StrongFocus);
  resize(WindowSize);

  auto *layout = new QVBoxLayout(this);
  AddPolygonRow(layout);
  polygonRow_ = layout->itemAt(layout->count() - 1)->layout();
  AddTableAndPicture(layout);
  AddTexts(layout);
  steps_ = new RowSteps(this);
  layout->addWidget(steps_);
  traceControls_.push_back(steps_);
  bar_ = new ExerciseBar(exercises_, this);
  layout->addWidget(bar_);
  compare_ = new ComparePanel(this);
  compare_->setObjectName("ruleChoice");
  layout->addWidget(compare_);
  traceControls_.push_back(compare_);
  AddMore(layout);
  moreRow_ = static_cast<QBoxLayout *>(layout->itemAt(layout->count() - 1)->layout());
  status_ = new QStatusBar(this);
  status_->setObjectName("status");
  status_->setSizeGripEnabled(true);
  layout->addWidget(status_);
  layout->setContentsMargins(9, 9, 9, 0);

  Connect();
  SetUpScanKeyboard(this);
  SetUpScanHelp(this);
  exercises_->TabAfter(info_);
  TraceChanged();
}

// The lesson's note, the words for an empty view, and the polygon shown with its vertices.
void ScanView::AddPolygonRow(QBoxLayout *layout) {
  note_ = WordsLabel(this);
  note_->setObjectName("lessonNote");
  note_->setTextFormat(Qt::PlainText); // the file's words, as they are
  note_->hide();
  layout->addWidget(note_);
  empty_ = new QLabel(tr("No fill to show yet: draw a polygon and press Fill."), this);
  layout->addWidget(empty_);

  auto *top = new QHBoxLayout;
  auto *polygonCaption = new QLabel(tr("Polygon:"), this);
  polygonCaption->setObjectName("polygonCaption");
  top->addWidget(polygonCaption);
  polygons_ = new QComboBox(this);
  polygons_->setObjectName("polygon");
  polygons_->setFocusPolicy(Qt::NoFocus);
  // Wide enough for the longest name in the list, "Polygon 100".
  polygons_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  top->addWidget(polygons_);
  vertices_ = new ElidedLabel(this);
  top->addWidget(vertices_, 1);
  layout->addLayout(top);
  traceControls_.insert(traceControls_.end(), {polygonCaption, polygons_, vertices_});
}

void ScanView::AddTableAndPicture(QBoxLayout *layout) {
  edges_ = new EdgeTable(this);
  edges_->setObjectName("edgeTable");
  magnifier_ = new ScanMagnifier(this);
  magnifier_->setObjectName("picture");
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("tableAndPicture");
  // The edge list, and beside it the textbook's edge tables of the same polygon.
  tables_ = new EdgeTablesPanel(this);
  tables_->setObjectName("edgeTables");
  tables_->TickPicture(magnifier_);
  auto *tabs = new QTabWidget(this);
  tabs->setObjectName("tableTabs");
  tabs->addTab(edges_, tr("Edge list"));
  tabs->addTab(tables_, tr("Edge tables"));
  // While the textbook's tables are in sight the exercises ask about them too, from the next
  // question on.
  connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int) {
    exercises_->SetTables(tabs->currentWidget() == tables_);
    if (exercises_->On()) {
      UpdateExercise();
      UpdateControls();
    }
  });
  splitter_->addWidget(tabs);
  splitter_->addWidget(magnifier_);
  splitter_->setChildrenCollapsible(false);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 1);
  // The table and the picture take what the texts under them leave, down to a height of their
  // own; the texts scroll below that.
  splitter_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  tablesBar_ = tabs->tabBar()->sizeHint().height();
  splitter_->setMinimumHeight(SplitterLeast(false));
  layout->addWidget(splitter_, 1);
  traceControls_.insert(traceControls_.end(), {edges_, tables_, magnifier_});
}

// The texts of the row, of the exercise, and of the rule compared.
void ScanView::AddTexts(QBoxLayout *layout) {
  info_ = new InfoArea(this);
  info_->setObjectName("texts");
  texts_ = new RowTexts(info_);
  exercises_ = texts_->Exercises();
  info_->setWidget(texts_);
  layout->addWidget(info_);
  texts_->installEventFilter(this);
  info_->viewport()->installEventFilter(this);
  traceControls_.push_back(info_);
}

// The zoom, Paint with this rule, and the exports.
void ScanView::AddMore(QBoxLayout *layout) {
  auto *more = new QHBoxLayout;
  zoom_ = new QSpinBox(this);
  zoom_->setObjectName("zoom");
  zoom_->setRange(ScanMagnifier::MinZoom, ScanMagnifier::MaxZoom);
  zoom_->setValue(magnifier_->Zoom());
  zoom_->setPrefix(tr("zoom "));
  zoom_->setSuffix(tr("x"));
  zoom_->setFocusPolicy(Qt::ClickFocus);
  copy_ = ScanButton(tr("Copy"), "copyTrace", this);
  saveTrace_ = ScanButton(tr("Save trace…"), "saveTrace", this);
  savePicture_ = ScanButton(tr("Save picture…"), "savePicture", this);
  // Under the rule and the rounding, which leave it no room beside them on a small screen.
  paint_ = ScanButton(tr("Paint with this rule"), "paintWithRule", this);
  more->addWidget(zoom_);
  more->addWidget(paint_);
  more->addStretch(1);
  for (QPushButton *b : {copy_, saveTrace_, savePicture_}) {
    more->addWidget(b);
  }
  layout->addLayout(more);
  traceControls_.insert(traceControls_.end(), {zoom_, copy_, saveTrace_, paint_});
}

void ScanView::Connect() {
  connect(polygons_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { ShowPolygon(index); });
  steps_->OnRow = [this](int row) { SetRow(row); };
  tables_->OnRow = [this](int row) { SetRow(row); };
  connect(zoom_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int zoom) { magnifier_->SetZoom(zoom); });
  magnifier_->OnZoom = [this](int zoom) {
    const QSignalBlocker block(zoom_);
    zoom_->setValue(zoom);
  };
  magnifier_->OnCellClick = [this](int x, int y, bool shift) { exercises_->Mark(x, y, shift); };
  bar_->OnToggle = [this](bool on) {
    SetExercise(on);
    // The answers are given in the picture: its keys work at once, also after Space on the
    // toggle.
    if (ExerciseOn()) {
      magnifier_->setFocus(Qt::OtherFocusReason);
    }
  };
  exercises_->OnChanged = [this] { UpdateRow(); };
  exercises_->OnAsked = [this] { ShowRow(Session().Row()); };
  exercises_->OnChecked = [this] {
    // The picture keeps its height: the texts scroll where the verdict would make them grow.
    info_->Hold(info_->height());
    UpdateRow();
    RevealChoices();
  };
  exercises_->OnMessage = [this](const QString &message) {
    message.isEmpty() ? status_->clearMessage() : status_->showMessage(message, 8000);
  };
  compare_->OnChoose = [this](FillChoice choice) { SetChoice(choice); };
  connect(paint_, &QPushButton::clicked, this, [this] { PaintWithRule(); });
  connect(copy_, &QPushButton::clicked, this, [this] { CopyTrace(); });
  connect(saveTrace_, &QPushButton::clicked, this, [this] { SaveTrace(); });
  connect(savePicture_, &QPushButton::clicked, this, [this] { SavePicture(); });
}

ScanView::~ScanView() {
  if (isVisible()) {
    SaveLayout();
  }
  overlay_.Stop();
  if (!moreRow_->parent()) {
    delete moreRow_; // in no layout while the view is docked below
  }
}

void ScanView::SetTextSize(int percent) {
  if (percent == 100) {
    setFont(QFont());
    return;
  }
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * percent / 100.0);
  setFont(font);
}

void ScanView::PlaceBeside(QWidget *main) {
  const QRect screen = Room(*main->screen());
  // The window manager frames this view as it framed the main window; without one, no frame.
  const QMargins frame = FrameOf(*main);
  const QSettings settings;
  // What the settings file says may be any value at all, also one too small for the view.
  const QRect saved = settings.value(GeometryKey).toRect();
  QRect placed;
  if (saved.isValid()) {
    placed = FitOnScreen(Edges(saved, frame), screen,
                         minimumSizeHint().expandedTo(minimumSize()).grownBy(frame));
  } else {
    const SideBySidePlaces places =
        SideBySide(WindowSize.grownBy(frame), main->frameGeometry(), screen, Gap);
    if (places.main != main->frameGeometry()) {
      main->move(places.main.topLeft());
    }
    placed = places.other;
  }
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
  if (event->type() == QEvent::WindowActivate && !placeScreen_.isNull() && isWindow()) {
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

void ScanView::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    Retranslate();
  }
}

void ScanView::Retranslate() {
  setWindowTitle(tr("Fillora scan view"));
  empty_->setText(tr("No fill to show yet: draw a polygon and press Fill."));
  findChild<QLabel *>("polygonCaption")->setText(tr("Polygon:"));
  for (int i = 0; i < polygons_->count() && i < static_cast<int>(trace_.polygons.size()); ++i) {
    polygons_->setItemText(
        i, tr("Polygon %1").arg(trace_.polygons[static_cast<std::size_t>(i)].index + 1));
  }
  auto *tabs = findChild<QTabWidget *>("tableTabs");
  tabs->setTabText(tabs->indexOf(edges_), tr("Edge list"));
  tabs->setTabText(tabs->indexOf(tables_), tr("Edge tables"));
  zoom_->setPrefix(tr("zoom "));
  zoom_->setSuffix(tr("x"));
  copy_->setText(tr("Copy"));
  saveTrace_->setText(tr("Save trace…"));
  savePicture_->setText(tr("Save picture…"));
  paint_->setText(tr("Paint with this rule"));
  status_->clearMessage(); // a message in the language before
  note_->setText(noteWords_.empty() ? QString()
                                    : tr("Lesson: %1").arg(QString::fromStdString(noteWords_)));
  note_->setToolTip(note_->text());
  edges_->Retranslate();
  tables_->Retranslate();
  steps_->Retranslate();
  bar_->Retranslate();
  compare_->Retranslate();
  exercises_->Retranslate();
  NameScanControls(this);
  if (magnifier_->toolTip() != exercises_->PictureToolTip()) {
    magnifier_->setToolTip(exercises_->PictureToolTip());
  }
  // The words made from what is shown: the same row, rule and question.
  vertices_->SetFullText(VerticesText(Current()));
  FillEdgeTable();
  UpdateRow();
}

void ScanView::SaveLayout() const {
  // The window's own size and split: docked, the view has the dock's.
  if (!isWindow()) {
    return;
  }
  QSettings settings;
  settings.setValue(GeometryKey, normalGeometry());
  settings.setValue(SplitterKey, splitter_->saveState());
}

QSize ScanView::PreferredSize(TAlign place) { return place == alBottom ? BelowSize : WindowSize; }

void ScanView::Arrange(TAlign place) {
  place_ = place;
  // Docked, the window's grip would resize the main window.
  status_->setSizeGripEnabled(place == alNone);
  if (rows_ != (place == alBottom)) {
    rows_ = place == alBottom;
    QLayout *old = layout();
    TakeParts(old);
    delete old;
    LayOut(rows_);
    if (rows_) {
      // The table's words wrap less, to show more of its rows in the dock's low height.
      splitter_->setSizes(
          {3 * PreferredSize(alBottom).width(), 2 * PreferredSize(alBottom).width()});
    }
  }
}

// Takes every part out of `layout`, the two rows of controls kept whole.
void ScanView::TakeParts(QLayout *layout) {
  while (QLayoutItem *item = layout->takeAt(0)) {
    QLayout *inner = item->layout();
    if (inner == polygonRow_ || inner == moreRow_) {
      continue;
    }
    if (inner) {
      TakeParts(inner);
    }
    delete item; // a widget's place, or a row of the dock's
  }
}

// The least height of the table and the picture: lower docked below the drawing, where the
// drawing area at its size takes the rest of a 768-pixel screen.
int ScanView::SplitterLeast(bool rows) const { return (rows ? 100 : 120) + tablesBar_; }

void ScanView::LayOut(bool rows) {
  splitter_->setMinimumHeight(SplitterLeast(rows));
  if (!rows) {
    // As the view first laid itself out.
    if (moreRow_->count() == 0) {
      moreRow_->addWidget(zoom_);
      moreRow_->addWidget(paint_);
      moreRow_->addStretch(1);
      for (QPushButton *b : {copy_, saveTrace_, savePicture_}) {
        moreRow_->addWidget(b);
      }
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(empty_);
    layout->addLayout(polygonRow_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(info_);
    layout->addWidget(steps_);
    layout->addWidget(bar_);
    layout->addWidget(compare_);
    layout->addLayout(moreRow_);
    layout->addWidget(status_);
    layout->setContentsMargins(9, 9, 9, 0);
    return;
  }
  // The table and the picture with the texts and the exports beside them; the row steps with
  // the exercise's buttons and the status; the rule compared, the picture's zoom and Paint with
  // this rule, with the polygon shown. The texts take the height of the table beside the one
  // line of exports: at the dock's least height their lines show whole.
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->setSpacing(4);
  auto *top = new QHBoxLayout;
  top->addWidget(splitter_, 1);
  TakeParts(moreRow_);
  auto *side = new QVBoxLayout;
  side->addWidget(note_);
  side->addWidget(empty_);
  side->addWidget(info_, 1);
  auto *exports = new QHBoxLayout;
  for (QPushButton *b : {copy_, saveTrace_, savePicture_}) {
    exports->addWidget(b);
  }
  exports->addStretch(1);
  side->addLayout(exports);
  top->addLayout(side);
  layout->addLayout(top, 1);
  auto *steps = new QHBoxLayout;
  steps->addWidget(steps_, 1);
  auto *bar = new QVBoxLayout;
  bar->addWidget(bar_);
  bar->addWidget(status_);
  steps->addLayout(bar);
  layout->addLayout(steps);
  auto *choice = new QHBoxLayout;
  choice->addWidget(compare_);
  choice->addWidget(zoom_);
  choice->addWidget(paint_);
  choice->addLayout(polygonRow_, 1);
  layout->addLayout(choice);
}

// The worksheets, and the places the view can be: a window of its own, or docked beside or below
// the drawing area.
void ScanView::contextMenuEvent(QContextMenuEvent *event) {
  QMenu menu(this);
  // First, the worksheets of what the view shows; not while exercises would give their answers
  // away.
  QAction *exportSheet =
      menu.addAction(QCoreApplication::translate("ScanView", "Export worksheet…"));
  QAction *printSheet = menu.addAction(QCoreApplication::translate("ScanView", "Print worksheet…"));
  exportSheet->setObjectName("exportWorksheet");
  printSheet->setObjectName("printWorksheet");
  for (QAction *sheet : {exportSheet, printSheet}) {
    sheet->setEnabled(Current() && !exercises_->On());
  }
  menu.addSeparator();
  const std::pair<QString, TAlign> places[] = {{tr("Float in a window of its own"), alNone},
                                               {tr("Dock beside the drawing"), alRight},
                                               {tr("Dock below the drawing"), alBottom}};
  for (const auto &[text, place] : places) {
    QAction *action = menu.addAction(text);
    action->setCheckable(true);
    action->setChecked(place == place_);
    action->setData(static_cast<int>(place));
  }
  AddScanHelpEntries(menu, this);
  const QAction *chosen = menu.exec(event->globalPos());
  if (chosen == exportSheet) {
    ExportWorksheet();
  } else if (chosen == printSheet) {
    PrintWorksheet();
  } else if (chosen && chosen->data().isValid() && OnPlace) {
    OnPlace(static_cast<TAlign>(chosen->data().toInt()));
  }
  event->accept();
}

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
  steps_->Pause();
  // The list is made again only where its names change.
  QStringList names;
  for (const TracePolygon &p : trace_.polygons) {
    names.push_back(tr("Polygon %1").arg(p.index + 1));
  }
  bool same = names.size() == polygons_->count();
  for (int i = 0; same && i < polygons_->count(); ++i) {
    same = polygons_->itemText(i) == names[i];
  }
  if (!same) {
    polygons_->clear();
    polygons_->addItems(names);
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
  vertices_->SetFullText(VerticesText(p));
  const int first = p ? p->ymin + 1 : 0;
  steps_->Show(p);
  row_ = first;
  // Exercises go on with the polygon shown, while it has a row to ask about.
  if (exercises_->On() && (!p || p->rows.empty())) {
    exercises_->SetOn(false);
  } else if (exercises_->On()) {
    StartExercise();
  }
  FillEdgeTable();
  ShowRow(exercises_->On() ? Session().Row() : first);
}

void ScanView::FillEdgeTable() { edges_->Show(Current(), exercises_->HidesRuleCases()); }

void ScanView::SetRow(int row) {
  if (!exercises_->On()) {
    ShowRow(row);
  }
}

// In an exercise the row is the question's: for a vertex on the top or bottom row, a row that
// is not scanned.
void ScanView::ShowRow(int row) {
  const TracePolygon *p = Current();
  if (exercises_->Asked()) {
    row = Session().Row();
  } else if (p && !p->rows.empty()) {
    row = std::clamp(row, p->rows.front().y, p->rows.back().y);
  } else if (p) {
    row = p->ymin + 1;
  }
  row_ = row;
  steps_->SetRow(row);
  UpdateRow();
}

bool ScanView::Comparing() const {
  return !exercises_->On() && Current() && Current()->filled &&
         compare_->Comparison(PolygonShown());
}

const RuleComparison *ScanView::Comparison() const {
  return Comparing() ? compare_->Comparison(PolygonShown()) : nullptr;
}

const WorkedFill *ScanView::Worked() const {
  return Comparing() ? compare_->Worked(PolygonShown()) : nullptr;
}

void ScanView::UpdateRow() {
  const TracePolygon *p = Current();
  const TraceRow *row = p ? FindRow(*p, row_) : nullptr;
  texts_->ShowRow(p, row, row_, Comparing(), exercises_->Open());
  texts_->ShowComparison(Comparing() ? compare_->Words(PolygonShown(), row_, row != nullptr)
                                     : QString());
  UpdateExercise();
  if (edges_->HidesCases() != exercises_->HidesRuleCases()) {
    FillEdgeTable();
  }
  if (p) {
    edges_->MarkRow(*p, row_);
  }
  tables_->Show(p, row_, Choice(), exercises_->On());
  ShowPicture(p);
  steps_->SetMarks(Comparing() ? compare_->DifferingRows(PolygonShown()) : std::vector<int>{});
  UpdateControls();
  // The texts keep the height they had while the question was open, once it is checked.
  if (!exercises_->On() || !Session().Checked()) {
    info_->Release();
  }
  overlay_.Follow(row_, p && !p->rows.empty());
}

void ScanView::UpdateExercise() {
  exercises_->Update();
  // A lesson's note tells what its questions ask.
  note_->setVisible(!note_->text().isEmpty() && !exercises_->On());
}

// The picture: Fillora's fill, another rule's beside it, or an exercise's.
void ScanView::ShowPicture(const TracePolygon *p) {
  if (!p) {
    magnifier_->Show(nullptr, row_, clInfoBk);
  } else if (const WorkedFill *worked = Worked()) {
    magnifier_->Show(&worked->polygon, row_, clInfoBk, compare_->Scene(*p, PolygonShown(), row_));
  } else if (exercises_->Asked()) {
    // An open row is followed in steps of half the picture.
    const int step = std::max(4, magnifier_->width() / magnifier_->Zoom() / 2);
    magnifier_->Show(p, row_, clInfoBk, exercises_->Scene(*p, row_, step));
  } else {
    magnifier_->Show(p, row_, clInfoBk);
  }
  const QString tip = exercises_->PictureToolTip();
  if (magnifier_->toolTip() != tip) {
    magnifier_->setToolTip(tip);
  }
}

void ScanView::UpdateControls() {
  const TracePolygon *p = Current();
  const bool rows = p && !p->rows.empty();
  const bool on = exercises_->On();
  steps_->EnableSteps(rows && !on);
  bar_->Update(rows);
  // The trace, another rule's fill, and the drawing area's picture would give an exercise's
  // answers away.
  compare_->EnableChoice(p && !on);
  for (QWidget *w : {copy_, saveTrace_}) {
    w->setEnabled(p && !on);
  }
  savePicture_->setEnabled(!on);
  paint_->setEnabled(p && p->filled && !on);
}

void ScanView::keyPressEvent(QKeyEvent *event) {
  if (ScanHelpKey(this, *event)) {
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    event->accept();
    return;
  }
  // A list, the table, the texts, the slider or a spin box that has the focus keeps its arrow
  // and page keys, also where it goes no further: they never step the row.
  if (KeepsArrows(focusWidget(), event->key())) {
    event->accept();
    return;
  }
  const TracePolygon *p = Current();
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool plain = modifiers == Qt::NoModifier;
  bool done = false;
  if (p && !p->rows.empty()) {
    if (event->key() == Qt::Key_C && plain) {
      magnifier_->NextPlace();
      done = true;
    } else if (exercises_->On()) {
      done = ((plain || modifiers == Qt::ShiftModifier) &&
              exercises_->CursorKey(event->key(), !plain, magnifier_->CentreColumn())) ||
             exercises_->Key(event->key(), plain);
    } else {
      done = steps_->Key(*event) || DifferingKey(*event, plain);
    }
  }
  if (done) {
    event->accept();
  } else {
    QWidget::keyPressEvent(event);
  }
}

bool ScanView::KeepsArrows(const QWidget *focus, int key) {
  switch (key) {
  case Qt::Key_Up:
  case Qt::Key_Down:
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_PageUp:
  case Qt::Key_PageDown:
  case Qt::Key_Home:
  case Qt::Key_End:
    break;
  default:
    return false;
  }
  for (const QWidget *w = focus; w && w != this; w = w->parentWidget()) {
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w) ||
        qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractSpinBox *>(w)) {
      return true;
    }
  }
  return false;
}

bool ScanView::DifferingKey(const QKeyEvent &event, bool plain) {
  if (event.key() != Qt::Key_D) {
    return false;
  }
  if (event.modifiers() == Qt::ShiftModifier) {
    PreviousDifferingRow();
  } else if (plain) {
    NextDifferingRow();
  } else {
    return false;
  }
  return true;
}

void ScanView::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The keys step rows from the start.
  setFocus(Qt::OtherFocusReason);
  overlay_.Start();
}

void ScanView::hideEvent(QHideEvent *event) {
  steps_->Pause();
  if (!event->spontaneous()) {
    SaveLayout();
  }
  overlay_.Stop();
  QWidget::hideEvent(event);
}

std::string ScanView::TraceText(char separator) const {
  return compare_->TraceText(trace_, separator);
}

void ScanView::CopyTrace() { status_->showMessage(CopyTraceTable(TraceText('\t')), 8000); }

void ScanView::SaveTrace() {
  QString note;
  if (ExportTrace(
          this, [this] { return TraceText(','); }, &note) &&
      !note.isEmpty()) {
    status_->showMessage(note, 8000);
  }
}

void ScanView::SavePicture() {
  QString note;
  if (image_ && !exercises_->On() &&
      ExportPicture(this, image_->Canvas->Bitmap(), tr("Save picture"), &note) && !note.isEmpty()) {
    status_->showMessage(note, 8000);
  }
}

void ScanView::ExportWorksheet() {
  QString note;
  if (!exercises_->On() && ::ExportWorksheet(this, Sheet(), &note) && !note.isEmpty()) {
    status_->showMessage(note, 8000);
  }
}

void ScanView::PrintWorksheet() {
  if (!exercises_->On()) {
    PrintWorksheetDialog(this, Sheet());
  }
}

WorksheetSource ScanView::Sheet() const {
  if (WorksheetOf) {
    return WorksheetOf();
  }
  WorksheetSource source;
  source.trace = trace_;
  return source;
}

// ---- exercises ----

bool ScanView::ExerciseOn() const { return exercises_->On(); }

const Exercise &ScanView::Session() const { return exercises_->Session(); }

void ScanView::SetExerciseSeed(std::uint32_t seed) {
  exercises_->NewSession(seed);
  if (exercises_->On()) {
    StartExercise();
    FillEdgeTable();
    ShowRow(Session().Row());
  } else {
    UpdateRow();
  }
}

void ScanView::SetExercise(bool on) {
  const TracePolygon *p = Current();
  if (on && (!p || p->rows.empty())) {
    on = false;
  }
  if (on == exercises_->On()) {
    UpdateControls();
    return;
  }
  steps_->Pause();
  exercises_->SetOn(on);
  status_->clearMessage();
  if (on) {
    StartExercise();
    magnifier_->Show(nullptr, 0, clInfoBk); // the comparison's polygon is no longer shown
  }
  FillEdgeTable();
  ShowRow(on ? Session().Row() : row_);
}

// Asks about the polygon shown: first what the lesson asks of it, else the row in view, the one
// the class has been looking at.
void ScanView::StartExercise() {
  if (const TracePolygon *p = Current()) {
    exercises_->Start(*p, row_);
  }
}

void ScanView::RevealChoices() {
  if (Session().RuleResult() && exercises_->ChoicesShown()) {
    info_->Reveal([this] { return exercises_->CheckedChoices(texts_); });
  }
}

// The texts wrap anew when their width changes, a scroll bar coming or going, and the choices
// move: they are brought into sight again.
bool ScanView::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && exercises_->On() && Session().RuleResult() &&
      (watched == texts_ || watched == info_->viewport())) {
    RevealChoices();
  }
  return QWidget::eventFilter(watched, event);
}

void ScanView::SetNote(const std::string &note) {
  noteWords_ = note;
  note_->setText(note.empty() ? QString() : tr("Lesson: %1").arg(QString::fromStdString(note)));
  note_->setToolTip(note_->text());
  UpdateExercise();
}

void ScanView::TakeLesson(const std::vector<LessonQuestion> &questions,
                          std::optional<FillChoice> compare) {
  exercises_->TakeQuestions(questions);
  if (compare) {
    SetChoice(*compare);
  } else if (lessonChoice_ && Choice() == *lessonChoice_) {
    SetChoice({});
  }
  lessonChoice_ = compare;
  if (exercises_->On()) {
    StartExercise();
    FillEdgeTable();
    ShowRow(Session().Row());
  }
}

void ScanView::TakeTableQuestions(const std::vector<int> &rows) {
  tables_->TakeQuestions(rows);
  exercises_->TakeTableRows(rows);
}

// ---- comparing rules ----

FillChoice ScanView::Choice() const { return compare_->Choice(); }

void ScanView::SetChoice(FillChoice choice) {
  if (compare_->SetChoice(choice)) {
    Rework();
    UpdateRow();
  }
}

// Works every polygon of the trace again under the choice.
void ScanView::Rework() {
  // The picture may show one of the fills about to go.
  magnifier_->Show(nullptr, 0, clInfoBk);
  compare_->Rework(trace_);
}

void ScanView::NextDifferingRow() {
  if (Comparing()) {
    if (const std::optional<int> row = compare_->NextDiffering(PolygonShown(), row_)) {
      SetRow(*row);
    }
  }
}

void ScanView::PreviousDifferingRow() {
  if (Comparing()) {
    if (const std::optional<int> row = compare_->PreviousDiffering(PolygonShown(), row_)) {
      SetRow(*row);
    }
  }
}

// The fill of every polygon the last Fill filled, as the view shows it under the choice.
void ScanView::PaintWithRule() {
  if (!OnPaintWithRule || exercises_->On() || trace_.polygons.empty()) {
    return;
  }
  OnPaintWithRule(compare_->Painted(trace_), ChoiceName(Choice()));
}
