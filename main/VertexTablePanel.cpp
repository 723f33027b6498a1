/*
 * Shows the store's vertex records and polygon table in two trees and turns typed values, buttons
 * and keys into edits of the drawing. Data goes one way: Follow reads a fresh view of the store
 * and writes it into the rows, and an edit never changes a row for good by itself. Edits pass
 * through Step, which records them in the history, reports a refusal in the strip and calls Follow
 * again. The item data in column 0 ties a row to its record, with -1 on rows that are no vertex.
 * While filling_ is set, changes to the rows are the panel's own and Edited ignores them.
 */
#include "main/VertexTablePanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "edit/DrawingEditor.h"
#include "edit/VertexTable.h"
#include "main/GridOverlay.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/Unit1.h"
#include "main/WindowCommand.h"
#include "platform/Texts.h"

namespace {

// The order must match the header labels set in Build. NoteColumn has to stay last, because
// FillRecordRow colours the cells from 0 up to it.
enum Column { IndexColumn, TagColumn, XColumn, YColumn, NoteColumn };

TText NotANumber() {
  return FILLORA_TEXT("VertexTablePanel",
                      "x and y are whole numbers of pixels on the drawing area.");
}

// Only a vertex record's x and y can be typed.
class CoordinateDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editable flag of a tree item covers its whole row, so the choice by column has to be made
  // here. Returning null means no editor opens.
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override {
    // The record number is stored in column 0 alone, so it is looked up there whichever cell was
    // double-clicked. Group, separator and free-record rows hold -1 and are turned away.
    if ((index.column() != XColumn && index.column() != YColumn) ||
        index.siblingAtColumn(0).data(Qt::UserRole).toInt() < 0) {
      return nullptr;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
};

// Marks none once the pointer leaves the records.
class LeaveWatch : public QObject {
public:
  LeaveWatch(QObject *parent, std::function<void()> left)
      : QObject(parent), left_(std::move(left)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    // Hide counts as well as Leave, so that a panel closed under the pointer does not leave its
    // mark on the drawing area.
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
      left_();
    }
    // The event is only watched: returning false lets the viewport go on handling it.
    return false;
  }

private:
  std::function<void()> left_;
};

// Insert and Delete on the records: a vertex inserted after the current one, or removed.
class RowKeys : public QObject {
public:
  RowKeys(QObject *parent, std::function<void(int key)> pressed)
      : QObject(parent), pressed_(std::move(pressed)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) {
      return false;
    }
    const int key = static_cast<QKeyEvent *>(event)->key();
    if ((key != Qt::Key_Insert && key != Qt::Key_Delete) ||
        static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier) {
      return false;
    }
    pressed_(key);
    return true;
  }

private:
  std::function<void(int)> pressed_;
};

// Shows `text` on `widget` by its setter `set`, now and in each language chosen after.
template <class Widget, class Setter>
void Words(Widget *widget, const char *role, const TText &text, Setter set) {
  ShowText(widget, role, text, [widget, set](const QString &words) { (widget->*set)(words); });
}

QString Bounds(const TablePolygon &p) {
  return Translated(FILLORA_TEXT("VertexTablePanel", "bounding box (%1, %2) to (%3, %4)")
                        .Arg(p.xmin)
                        .Arg(p.ymin)
                        .Arg(p.xmax)
                        .Arg(p.ymax));
}

// The remarks add up: a polygon that is both being entered and missing from the table gets its
// bounds followed by both.
QString PolygonNote(const TablePolygon &p) {
  QString note = Bounds(p);
  if (p.entering) {
    note += Translated(FILLORA_TEXT("VertexTablePanel", "; being entered"));
  }
  if (!p.inTable) {
    note += Translated(FILLORA_TEXT("VertexTablePanel", "; not in the polygon table yet"));
  }
  return note;
}

// Runs for every record on each Follow, mostly on items that already exist, so it must also undo
// what an earlier fill left in the row. Its writes emit itemChanged, so filling_ must be set by
// the caller.
void FillRecordRow(QTreeWidgetItem *item, const TableRecord &r) {
  // A separator is stored as -1 although it has a record number of its own, which is shown in the
  // first column. This keeps it from being edited, hovered, inserted after or removed.
  item->setData(0, Qt::UserRole, r.kind == TableRecord::Point ? r.index : -1);
  item->setText(IndexColumn, QString::number(r.index));
  item->setText(TagColumn, QString::number(r.tag));
  if (r.kind == TableRecord::Separator) {
    item->setText(XColumn, QString());
    item->setText(YColumn, QString());
    item->setText(NoteColumn, Translated(FILLORA_TEXT("VertexTablePanel", "separator")));
    return;
  }
  item->setText(XColumn, QString::number(r.x));
  item->setText(YColumn, QString::number(r.y));
  QStringList note;
  if (r.start) {
    note << Translated(FILLORA_TEXT("VertexTablePanel", "start"));
  }
  if (r.rotated) {
    note << Translated(FILLORA_TEXT("VertexTablePanel", "moved by the fill's rotation"));
  }
  item->setText(NoteColumn, note.join(QStringLiteral(", ")));
  // The empty brush matters: it takes the colour off a row whose vertex was marked as rotated in
  // the previous fill and no longer is.
  const QBrush background = r.rotated ? QBrush(QColor(255, 236, 190)) : QBrush();
  for (int c = 0; c <= NoteColumn; ++c) {
    item->setBackground(c, background);
  }
  // Tree items are not editable by default. Separators have returned above, so they never get the
  // flag here.
  item->setFlags(item->flags() | Qt::ItemIsEditable);
}

void FillTableRow(QTreeWidgetItem *item, int k, const TablePolygon &p) {
  // In the order of the polygon table's headers. The polygon number is shown from 1, so k = 0
  // reads "1", while start remains a record number as the store counts it.
  const int values[] = {k + 1, p.start, p.count, p.xmin, p.ymin, p.xmax, p.ymax};
  for (int c = 0; c < 7; ++c) {
    item->setText(c, QString::number(values[c]));
  }
}

} // namespace

VertexTablePanel::VertexTablePanel(TForm1 &window, GridOverlay &grid)
    : window_(window), grid_(grid) {}

// The panel is a child of the window, which may have deleted it first; the QPointer is then null
// and the delete does nothing. Otherwise deleting the panel also ends the connections whose
// lambdas hold this object.
VertexTablePanel::~VertexTablePanel() { delete panel_.data(); }

QWidget *VertexTablePanel::Widget() const { return panel_.data(); }

// The commands are put on the main window, so they work before the panel has been built.
void VertexTablePanel::AddKeys() {
  QWidget *handle = window_.Handle();
  // The keys as key codes, which need no parsing.
  auto command = [handle](const TText &text, QKeySequence keys, std::function<void()> run) {
    AddWindowCommand(handle, text, {keys}, std::move(run));
  };
  command(FILLORA_TEXT("VertexTablePanel", "&Vertex table"), Qt::CTRL | Qt::Key_T,
          [this] { Open(); });
  command(FILLORA_TEXT("VertexTablePanel", "&Grid"), Qt::CTRL | Qt::Key_G,
          [this] { ToggleGrid(); });
  command(FILLORA_TEXT("VertexTablePanel", "&Snap to the grid"), Qt::CTRL | Qt::SHIFT | Qt::Key_G,
          [this] { ToggleSnap(); });
}

// The grid is changed first and then asked for its state, so the message and the panel's checkbox
// both tell what the grid now holds. Ticking the checkbox goes straight to the grid and says
// nothing in the strip.
void VertexTablePanel::ToggleGrid() {
  grid_.ShowGrid(!grid_.GridShown());
  window_.strip_->Say(
      grid_.GridShown()
          ? FILLORA_TEXT("VertexTablePanel", "Grid shown, every %1 pixels.").Arg(grid_.Spacing())
          : FILLORA_TEXT("VertexTablePanel", "Grid hidden."));
  window_.ShowStrip();
  GridChanged();
}

void VertexTablePanel::ToggleSnap() {
  grid_.SetSnap(!grid_.Snapping());
  window_.strip_->Say(
      grid_.Snapping() ? FILLORA_TEXT("VertexTablePanel", "Snap to the grid on: every %1 pixels.")
                             .Arg(grid_.Spacing())
                       : FILLORA_TEXT("VertexTablePanel", "Snap to the grid off."));
  window_.ShowStrip();
  GridChanged();
}

void VertexTablePanel::Open() {
  if (!panel_) {
    Build();
  }
  // A hidden panel is placed 8 pixels to the right of the window's frame. One already on screen
  // stays where the user moved it.
  if (!panel_->isVisible()) {
    QWidget *main = window_.Handle();
    panel_->move(main->frameGeometry().topRight() + QPoint(8, 0));
  }
  panel_->show();
  panel_->raise();
  panel_->activateWindow();
  // Must come after show(), since Follow does nothing for a panel that is not visible.
  Follow();
}

// Makes the controls once, with the panel as their parent and so their owner. The panel is still
// hidden throughout, so the Follow called at the end returns at once and the rows are first filled
// by Open.
void VertexTablePanel::Build() {
  auto *panel = new QWidget(window_.Handle(), Qt::Tool);
  panel_ = panel;
  Words(panel, "title", FILLORA_TEXT("VertexTablePanel", "Vertex table"), &QWidget::setWindowTitle);
  panel->setObjectName(QStringLiteral("VertexTablePanel"));
  panel->resize(420, 560);
  auto *layout = new QVBoxLayout(panel);

  auto *vertices = new QLabel(panel);
  Words(vertices, "text", FILLORA_TEXT("VertexTablePanel", "Vertices"), &QLabel::setText);
  layout->addWidget(vertices);
  records_ = new QTreeWidget(panel);
  records_->setObjectName(QStringLiteral("VertexRecords"));
  QTreeWidget *records = records_;
  ShowText(records, "headers", FILLORA_TEXT("VertexTablePanel", "Record"),
           [records](const QString &record) {
             // In the order of Column; the empty last label is the note's. The names tag, x and y
             // are the same in every language.
             records->setHeaderLabels({record, QStringLiteral("tag"), QStringLiteral("x"),
                                       QStringLiteral("y"), QString()});
           });
  records_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  records_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  records_->setItemDelegate(new CoordinateDelegate(records_));
  // Without tracking, itemEntered would come only while a mouse button is held, and hovering would
  // mark nothing.
  records_->setMouseTracking(true);
  records_->header()->setStretchLastSection(true);
  Words(records_, "tooltip",
        FILLORA_TEXT("VertexTablePanel",
                     "The vertex table as the program holds it: double-click an x or a y, or "
                     "press F2, to type a new value; Enter applies it, Esc cancels"),
        &QWidget::setToolTip);
  layout->addWidget(records_, 3);
  // This signal also comes when the program writes a cell, not just when the user does; Edited
  // tells the two apart by filling_.
  QObject::connect(records_, &QTreeWidget::itemChanged, panel,
                   [this](QTreeWidgetItem *item, int column) { Edited(item, column); });
  QObject::connect(records_, &QTreeWidget::itemEntered, panel,
                   [this](QTreeWidgetItem *item, int) { Hover(item); });
  // The filter goes on the viewport because that is the widget the pointer enters and leaves over
  // the rows.
  records_->viewport()->installEventFilter(
      new LeaveWatch(records_, [this] { grid_.Mark(std::nullopt); }));

  auto *buttons = new QHBoxLayout;
  auto *insert = new QPushButton(panel);
  Words(insert, "text", FILLORA_TEXT("VertexTablePanel", "Insert after"), &QPushButton::setText);
  Words(insert, "tooltip",
        FILLORA_TEXT("VertexTablePanel",
                     "A vertex after the one selected, halfway to the next (Ins)"),
        &QWidget::setToolTip);
  auto *remove = new QPushButton(panel);
  Words(remove, "text", FILLORA_TEXT("VertexTablePanel", "Remove"), &QPushButton::setText);
  Words(remove, "tooltip",
        FILLORA_TEXT("VertexTablePanel",
                     "The vertex selected removed, of a polygon of more than three (Del)"),
        &QWidget::setToolTip);
  buttons->addWidget(insert);
  buttons->addWidget(remove);
  buttons->addStretch();
  layout->addLayout(buttons);
  QObject::connect(insert, &QPushButton::clicked, panel, [this] { InsertAfter(CurrentRecord()); });
  QObject::connect(remove, &QPushButton::clicked, panel, [this] { Remove(CurrentRecord()); });
  // Makes a shortcut as an action owned by the panel but attached to the widget `on`, whose focus
  // or window decides, through `context`, when it applies.
  auto key = [panel](QWidget *on, const QKeySequence &keys, std::function<void()> run,
                     Qt::ShortcutContext context) {
    auto *action = new QAction(panel);
    action->setShortcut(keys);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, panel, [run] { Application->Dispatch(run); });
    on->addAction(action);
  };
  // Insert and Delete apply only while the tree itself has the focus. While a cell is being typed
  // in, the focus is in its editor, so Delete there erases text and not the vertex.
  key(
      records_, QKeySequence(Qt::Key_Insert), [this] { InsertAfter(CurrentRecord()); },
      Qt::WidgetShortcut);
  key(
      records_, QKeySequence(Qt::Key_Delete), [this] { Remove(CurrentRecord()); },
      Qt::WidgetShortcut);
  // Undo and redo apply to the panel's whole window, whichever of its controls has the focus.
  key(
      panel, QKeySequence(QStringLiteral("Ctrl+Z")), [this] { window_.Undo(); },
      Qt::WindowShortcut);
  key(
      panel, QKeySequence(QStringLiteral("Ctrl+Shift+Z")), [this] { window_.Redo(); },
      Qt::WindowShortcut);

  auto *polygons = new QLabel(panel);
  Words(polygons, "text", FILLORA_TEXT("VertexTablePanel", "Polygon table"), &QLabel::setText);
  layout->addWidget(polygons);
  table_ = new QTreeWidget(panel);
  table_->setObjectName(QStringLiteral("PolygonTable"));
  table_->setRootIsDecorated(false);
  QTreeWidget *table = table_;
  ShowText(table, "headers", FILLORA_TEXT("VertexTablePanel", "Polygon"),
           [table](const QString &polygon) {
             table->setHeaderLabels({polygon, QStringLiteral("start"), QStringLiteral("count"),
                                     QStringLiteral("xmin"), QStringLiteral("ymin"),
                                     QStringLiteral("xmax"), QStringLiteral("ymax")});
           });
  layout->addWidget(table_, 1);
  Words(table_, "tooltip",
        FILLORA_TEXT("VertexTablePanel", "The polygon table: each polygon's first record, its "
                                         "count of records and its bounding box"),
        &QWidget::setToolTip);

  auto *gridRow = new QHBoxLayout;
  gridBox_ = new QCheckBox(panel);
  Words(gridBox_, "text", FILLORA_TEXT("VertexTablePanel", "Grid"), &QCheckBox::setText);
  Words(gridBox_, "tooltip",
        FILLORA_TEXT("VertexTablePanel", "A grid over the drawing area, on screen only (Ctrl+G)"),
        &QWidget::setToolTip);
  spacingBox_ = new QComboBox(panel);
  // The spacing is kept as the item's data and the text left empty; the ShowText below writes the
  // text from the data, again in each language.
  for (int s : GridOverlay::Spacings) {
    spacingBox_->addItem(QString(), s);
  }
  Words(spacingBox_, "tooltip", FILLORA_TEXT("VertexTablePanel", "The grid's spacing, in pixels"),
        &QWidget::setToolTip);
  QComboBox *spacings = spacingBox_;
  ShowText(spacings, "items", FILLORA_TEXT("VertexTablePanel", "%1 pixels"),
           [spacings](const QString &) {
             // The words passed in still have their placeholder, so each item builds its own: one
             // with 8 as its data reads "8 pixels".
             for (int i = 0; i < spacings->count(); ++i) {
               spacings->setItemText(i, Translated(FILLORA_TEXT("VertexTablePanel", "%1 pixels")
                                                       .Arg(spacings->itemData(i).toInt())));
             }
           });
  snapBox_ = new QCheckBox(panel);
  Words(snapBox_, "text", FILLORA_TEXT("VertexTablePanel", "Snap"), &QCheckBox::setText);
  Words(snapBox_, "tooltip",
        FILLORA_TEXT("VertexTablePanel", "Clicks, drags and typed points go to the nearest grid "
                                         "point (Ctrl+Shift+G)"),
        &QWidget::setToolTip);
  gridRow->addWidget(gridBox_);
  gridRow->addWidget(spacingBox_);
  gridRow->addWidget(snapBox_);
  gridRow->addStretch();
  layout->addLayout(gridRow);
  // Comes before the connections, so the controls take on the grid's state without sending it
  // back.
  GridChanged();
  QObject::connect(gridBox_, &QCheckBox::toggled, panel, [this](bool on) { grid_.ShowGrid(on); });
  QObject::connect(snapBox_, &QCheckBox::toggled, panel, [this](bool on) { grid_.SetSnap(on); });
  // The activated signal comes when the user picks an item, not on setCurrentIndex, so GridChanged
  // needs no blocker for this box.
  QObject::connect(spacingBox_, qOverload<int>(&QComboBox::activated), panel,
                   [this](int i) { grid_.SetSpacing(spacingBox_->itemData(i).toInt()); });
  // The rows' notes, in each language chosen.
  ShowText(panel, "rows", TText(), [this](const QString &) {
    // Group titles and the free-record row are written only when the rows are rebuilt. Forgetting
    // the shape makes Follow rebuild a list that has records, and so translate them.
    shape_.clear();
    Follow();
  });
}

// Copies the grid's state into the controls. Before the panel is built there are none, and Build
// calls this itself once they exist.
void VertexTablePanel::GridChanged() {
  if (!panel_) {
    return;
  }
  // Blocked, or setChecked would emit toggled and call the grid again with the state just read
  // from it.
  const QSignalBlocker a(gridBox_);
  const QSignalBlocker b(snapBox_);
  gridBox_->setChecked(grid_.GridShown());
  snapBox_->setChecked(grid_.Snapping());
  // A spacing that is not among the items gives -1 from findData, which leaves the box with
  // nothing chosen.
  spacingBox_->setCurrentIndex(spacingBox_->findData(grid_.Spacing()));
}

// Rebuilds the rows only if the sequence of records has changed, and otherwise writes new values
// into the same items. A hidden panel is not kept up to date; Open calls this when showing it.
void VertexTablePanel::Follow() {
  if (!panel_ || !panel_->isVisible() || !Drawing) {
    return;
  }
  filling_ = true;
  const VertexTableView view = ReadVertexTable(*Drawing, Editor);
  // Two numbers for each record, its kind and its polygon. Moving a vertex within its polygon
  // leaves them as they were, so the items stay; an inserted or removed vertex changes the length
  // and forces a rebuild.
  std::vector<int> shape;
  for (const TableRecord &r : view.records) {
    shape.push_back(r.kind);
    shape.push_back(r.polygon);
  }
  if (shape != shape_) {
    // Built anew, at the record it was at.
    const int current = CurrentRecord();
    // Deletes the items that rows_ points to, so rows_ is emptied with it. The current record had
    // to be read before this.
    records_->clear();
    rows_.clear();
    QTreeWidgetItem *group = nullptr;
    for (const TableRecord &r : view.records) {
      const bool opens = r.kind == TableRecord::Separator;
      if (opens) {
        group = nullptr;
        // A separator that belongs to no polygon opens no group; it and the records up to the next
        // separator stand at the top level.
        if (r.polygon >= 0) {
          group = new QTreeWidgetItem(records_);
          // Set explicitly, because a row without this data would read as 0 and be taken for the
          // first record.
          group->setData(0, Qt::UserRole, -1);
          group->setText(
              IndexColumn,
              Translated(FILLORA_TEXT("VertexTablePanel", "Polygon %1").Arg(r.polygon + 1)));
          group->setFirstColumnSpanned(false);
          group->setExpanded(true);
        }
      }
      auto *item = group ? new QTreeWidgetItem(group) : new QTreeWidgetItem(records_);
      // One item for each record, in the view's order, so that rows_[i] is record i. Group
      // headings and the free-record row are left out.
      rows_.push_back(item);
    }
    // The unused records share a single row. If MaxVertices were 100 and 40 were free, it would
    // read "60 to 99".
    if (view.freeRecords > 0) {
      auto *free = new QTreeWidgetItem(records_);
      free->setData(0, Qt::UserRole, -1);
      free->setText(IndexColumn, Translated(FILLORA_TEXT("VertexTablePanel", "%1 to %2")
                                                .Arg(Fillora::MaxVertices - view.freeRecords)
                                                .Arg(Fillora::MaxVertices - 1)));
      free->setText(TagColumn, QStringLiteral("-1"));
      free->setText(
          NoteColumn,
          Translated(FILLORA_TEXT("VertexTablePanel", "%1 free records").Arg(view.freeRecords)));
    }
    records_->expandAll();
    shape_ = shape;
    // What is restored is the record's number, not the vertex: after an insertion further up, the
    // same number may be another vertex. A number past the end leaves no row current.
    if (current >= 0 && current < static_cast<int>(rows_.size())) {
      records_->setCurrentItem(rows_[static_cast<std::size_t>(current)]);
    }
  }
  // Safe to index rows_ by record even without a rebuild, since an equal shape means an equal
  // number of records.
  for (std::size_t i = 0; i < view.records.size(); ++i) {
    FillRecordRow(rows_[i], view.records[i]);
    QTreeWidgetItem *group = rows_[i]->parent();
    // The group's note is refreshed through its separator, the group's first child. A parent
    // exists only where the polygon number is not negative, so it can index view.polygons.
    if (group && view.records[i].kind == TableRecord::Separator) {
      group->setText(NoteColumn,
                     PolygonNote(view.polygons[static_cast<std::size_t>(view.records[i].polygon)]));
    }
  }
  // In Select mode the selected polygon's rows are selected.
  records_->clearSelection();
  if (SelectMode && Selected < Drawing->PolygonCount) {
    // Matched by first record and not by position, as the view can also list a polygon that is not
    // in the polygon table yet.
    const int start = Drawing->PolygonTable[Selected].start;
    for (const TableRecord &r : view.records) {
      if (r.polygon >= 0 && view.polygons[static_cast<std::size_t>(r.polygon)].start == start) {
        rows_[static_cast<std::size_t>(r.index)]->setSelected(true);
      }
    }
  }
  // This table has no edits and no current row to keep, so it is simply made anew each time.
  table_->clear();
  for (std::size_t k = 0; k < view.polygonTable.size(); ++k) {
    FillTableRow(new QTreeWidgetItem(table_), static_cast<int>(k), view.polygonTable[k]);
  }
  filling_ = false;
}

// Gives the current row, which is not the same as the selected rows: Follow may select a whole
// polygon, but the edits act on this one record. The result is -1 before the panel is built, with
// no current row, or on a row that is no vertex.
int VertexTablePanel::CurrentRecord() const {
  QTreeWidgetItem *item = records_ ? records_->currentItem() : nullptr;
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// Takes the position from the store and not from the row's text. A row that is no vertex, or a
// number the store no longer has, removes the mark.
void VertexTablePanel::Hover(QTreeWidgetItem *item) {
  const int record = item ? item->data(0, Qt::UserRole).toInt() : -1;
  if (record < 0 || !Drawing || record >= Drawing->VertexCount) {
    grid_.Mark(std::nullopt);
    return;
  }
  const Vertex &v = Drawing->Vertices[record];
  grid_.Mark(DrawingPoint{v.x, v.y});
}

// Takes a typed cell to SetVertex, or puts the stored value back if the text is no number.
void VertexTablePanel::Edited(QTreeWidgetItem *item, int column) {
  if (filling_ || (column != XColumn && column != YColumn)) {
    return;
  }
  const int record = item->data(0, Qt::UserRole).toInt();
  if (record < 0 || record >= Drawing->VertexCount) {
    return;
  }
  bool ok = false;
  // Spaces around the number are accepted, so " 42 " gives 42. Empty text, "4.5" and a number too
  // large for an int all fail.
  const int value = item->text(column).trimmed().toInt(&ok);
  if (!ok) {
    Beep();
    window_.strip_->Say(NotANumber());
    window_.ShowStrip();
    // Overwrites the rejected text with the value the store still holds.
    Follow();
    return;
  }
  const Vertex &v = Drawing->Vertices[record];
  // The coordinate not typed is passed as it stands: typing 50 as the x of a vertex at (10, 20)
  // asks for (50, 20).
  SetVertex(record, column == XColumn ? value : v.x, column == YColumn ? value : v.y);
}

// The one way from the panel to the editor. The edit returns an empty text when it was done and
// the reason when it was refused.
void VertexTablePanel::Step(const char *name, const std::function<TText()> &edit) {
  TText refusal;
  // Cleared before the edit, so that an older notice does not stand as if it were this edit's
  // result.
  window_.strip_->Clear();
  // The refusal comes out through the captured reference and is read straight after, so Record has
  // to run the action before it returns.
  window_.steps_->Record(name, [&] { refusal = edit(); });
  if (!refusal.Empty()) {
    Beep();
    window_.strip_->Say(refusal);
  }
  window_.ShowStrip();
  // Needed after a refusal too: the cell still shows what was typed, and this brings back the
  // stored value.
  Follow();
}

// Checks nothing about the position here; the editor's refusal, if there is one, is told by Step.
void VertexTablePanel::SetVertex(int record, int x, int y) {
  Step(TypeStep, [&] { return window_.edit_->SetVertex(record, x, y); });
}

void VertexTablePanel::InsertAfter(int record) {
  // With no vertex current, nothing happens: no step is recorded and no beep is heard.
  if (record < 0) {
    return;
  }
  Step(InsertStep, [&] { return window_.edit_->InsertVertexAfter(record); });
  // The new vertex's row, to type its x and y.
  if (records_ && record + 1 < static_cast<int>(rows_.size())) {
    records_->setCurrentItem(rows_[static_cast<std::size_t>(record + 1)]);
  }
}

// After the rebuild Follow makes the row with the same record number current again, if there is
// one, so the position in the list is kept.
void VertexTablePanel::Remove(int record) {
  if (record < 0) {
    return;
  }
  Step(RemoveStep, [&] { return window_.edit_->RemoveVertex(record); });
}
