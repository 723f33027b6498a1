// The vertex table panel, the grid and snap, and typed points, in the real main window: the panel
// follows clicks, a fill's rotation, a drag, Delete, Undo and Open; its typed edits are steps of
// the history with the pixels of the same edit made by dragging; the grid is on screen only.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <QClipboard>
#include <QMimeData>

#include "FormHarness.h"
#include "edit/VertexTable.h"
#include "main/ClipboardCommands.h"
#include "main/GridOverlay.h"
#include "main/PointEntry.h"
#include "main/VertexTablePanel.h"
#include "scan/PictureExport.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

using namespace harness;

namespace {

enum Column { IndexColumn, TagColumn, XColumn, YColumn, NoteColumn };

VertexTablePanel &Panel() { return Form1->VertexTable(); }

// Every record row the panel shows, in order, as "index tag x y note".
QStringList Rows() {
  QStringList rows;
  QTreeWidget *tree = Panel().Records();
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QTreeWidgetItem *item = *it;
    if (item->childCount() > 0) {
      rows << item->text(IndexColumn) + " | " + item->text(NoteColumn);
      continue;
    }
    QStringList cells;
    for (int c = 0; c <= NoteColumn; ++c) {
      if (!item->text(c).isEmpty()) {
        cells << item->text(c);
      }
    }
    rows << cells.join(' ');
  }
  return rows;
}

QStringList TableRows() {
  QStringList rows;
  QTreeWidget *table = Panel().PolygonTable();
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
      cells << table->topLevelItem(i)->text(c);
    }
    rows << cells.join(' ');
  }
  return rows;
}

// The row of vertex record `record`.
QTreeWidgetItem *RowOf(int record) {
  for (QTreeWidgetItemIterator it(Panel().Records()); *it; ++it) {
    if ((*it)->childCount() == 0 && (*it)->text(IndexColumn) == QString::number(record) &&
        (*it)->data(0, Qt::UserRole).toInt() == record) {
      return *it;
    }
  }
  return nullptr;
}

// Types `value` into the row's column as a user does: the editor opened, the text, Enter.
void Type(int record, int column, const QString &value) {
  QTreeWidget *tree = Panel().Records();
  QTreeWidgetItem *item = RowOf(record);
  QVERIFY(item);
  tree->setCurrentItem(item, column);
  tree->editItem(item, column);
  QLineEdit *editor = tree->findChild<QLineEdit *>();
  QVERIFY(editor);
  editor->selectAll();
  QTest::keyClicks(editor, value);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  // The editor goes once the edit is done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton *Button(const char *text) {
  for (QPushButton *b : Panel().Widget()->findChildren<QPushButton *>()) {
    if (b->text() == QString::fromLatin1(text)) {
      return b;
    }
  }
  return nullptr;
}

std::string Strip() { return Caption(Form1->Panel3); }

const Points kTriangle = {{100, 50}, {40, 150}, {160, 150}};

} // namespace

class VertexTablePanelTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    Panel().Open();
  }
  void cleanup() { DestroyMainWindow(); }

  void followsClicksFillDragDeleteUndoAndOpen() {
    Click(100, 50);
    Click(40, 150);
    QCOMPARE(Rows(), QStringList({"Polygon 1 | bounding box (40, 50) to (100, 150); being entered; "
                                  "not in the polygon table yet",
                                  "0 0 separator", "1 1 100 50 start", "2 2 40 150",
                                  "3 to 499 -1 497 free records"}));
    Click(160, 150);
    RightClick();
    QCOMPARE(TableRows(), QStringList({"1 1 3 40 50 160 150"}));
    // The fill starts the triangle at its lowest vertex: the records it moved are marked.
    Press(Form1->Button1);
    QCOMPARE(Rows().mid(1, 4),
             QStringList({"0 0 separator", "1 2 40 150 start, moved by the fill's rotation",
                          "2 3 160 150 moved by the fill's rotation",
                          "3 1 100 50 moved by the fill's rotation"}));
    // A drag: the row follows at every move.
    Press(Form1->Button3);
    AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 100, 50);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 110, 40);
    QCOMPARE(RowOf(3)->text(XColumn), QString("110"));
    QCOMPARE(RowOf(3)->text(YColumn), QString("40"));
    AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 110, 40);
    // Select mode selects the polygon's rows.
    QCOMPARE(Panel().Records()->selectedItems().size(), 4);
    PressKey(Qt::Key_Delete);
    QCOMPARE(Rows(), QStringList({"0 to 499 -1 500 free records"}));
    QCOMPARE(TableRows(), QStringList());
    Form1->Undo();
    QCOMPARE(RowOf(3)->text(XColumn), QString("110"));
    Form1->Undo();
    QCOMPARE(RowOf(3)->text(XColumn), QString("100"));

    // Open: the file's polygons.
    QTemporaryDir dir;
    DrawingRecord drawing;
    drawing.polygons = {{{{10, 10}, {60, 10}, {60, 40}, {10, 40}}, 0}};
    const QString path = dir.filePath("rect.svg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WriteSvg(drawing));
    file.close();
    QVERIFY(Form1->OpenDrawing(path.toStdString()));
    QCOMPARE(TableRows(), QStringList({"1 1 4 10 10 60 40"}));
    QCOMPARE(RowOf(2)->text(XColumn), QString("60"));
  }

  // A typed x and y are each one step, and leave the pixels and the table of the same edit by
  // dragging.
  void typedEditIsTheDragAndOneStep() {
    DrawPolygon(kTriangle);
    Press(Form1->Button1);
    Press(Form1->Button3);
    const std::vector<std::uint32_t> before = Snapshot();
    // (100, 50) is record 3 after the fill.
    Type(3, XColumn, "130");
    QCOMPARE(Form1->History().UndoName(), std::string(VertexTablePanel::TypeStep));
    Type(3, YColumn, "20");
    QCOMPARE(Form1->History().UndoName(), std::string(VertexTablePanel::TypeStep));
    const std::vector<std::uint32_t> typed = Snapshot();
    const TableSnapshot typedTable = TableNow();
    Form1->Undo();
    Form1->Undo();
    QVERIFY2(PictureDifference(before, Snapshot()).isEmpty(),
             qPrintable(PictureDifference(before, Snapshot())));
    Drag({100, 50}, {{130, 20}});
    QVERIFY2(PictureDifference(typed, Snapshot()).isEmpty(),
             qPrintable(PictureDifference(typed, Snapshot())));
    QVERIFY2(TableDifference(typedTable, TableNow()).isEmpty(),
             qPrintable(TableDifference(typedTable, TableNow())));
  }

  void insertAndRemoveAreStepsOfTheirOwn() {
    DrawPolygon(kTriangle);
    QTreeWidget *tree = Panel().Records();
    tree->setCurrentItem(RowOf(1));
    Button("Insert after")->click();
    QCOMPARE(Drawing->VertexCount, 5);
    QCOMPARE(RowOf(2)->text(XColumn), QString("70"));
    QCOMPARE(RowOf(2)->text(YColumn), QString("100"));
    QCOMPARE(Form1->History().UndoName(), std::string(VertexTablePanel::InsertStep));
    tree->setCurrentItem(RowOf(3));
    Button("Remove")->click();
    QCOMPARE(Drawing->VertexCount, 4);
    QCOMPARE(Form1->History().UndoName(), std::string(VertexTablePanel::RemoveStep));
    // Not below three.
    tree->setCurrentItem(RowOf(1));
    Button("Remove")->click();
    QCOMPARE(Drawing->VertexCount, 4);
    QCOMPARE(Strip(), KeepThreeVertices.English());
    Form1->Undo();
    QCOMPARE(Drawing->VertexCount, 5);
    Form1->Undo();
    QCOMPARE(Drawing->VertexCount, 4);
  }

  void valuesOffTheAreaAreRefused_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("x past the right")
        << int(XColumn) << "610" << QString::fromStdString(OffTheArea(610, 50).English());
    QTest::newRow("y negative") << int(YColumn) << "-3"
                                << QString::fromStdString(OffTheArea(100, -3).English());
    QTest::newRow("no number") << int(XColumn) << "ten"
                               << "x and y are whole numbers of pixels on the drawing area.";
  }
  void valuesOffTheAreaAreRefused() {
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, message);
    DrawPolygon(kTriangle);
    const std::vector<std::uint32_t> before = Snapshot();
    const std::string lastStep = Form1->History().UndoName();
    Type(1, column, value);
    QCOMPARE(QString::fromStdString(Strip()), message);
    QVERIFY(PictureDifference(before, Snapshot()).isEmpty());
    QCOMPARE(Form1->History().UndoName(), lastStep);
    // The row shows the value kept.
    QCOMPARE(RowOf(1)->text(column), QString(column == XColumn ? "100" : "50"));
  }

  void hoverMarksTheVertexOnScreenOnly() {
    DrawPolygon(kTriangle);
    const std::vector<std::uint32_t> before = Snapshot();
    const QImage plain = Form1->Image1->Handle()->grab().toImage();
    QTreeWidget *tree = Panel().Records();
    emit tree->itemEntered(RowOf(2), XColumn);
    const QImage marked = Form1->Image1->Handle()->grab().toImage();
    QVERIFY(plain != marked);
    QCOMPARE(marked.pixelColor(40 - 6, 150).rgb(), QColor(255, 140, 0).rgb());
    QVERIFY(PictureDifference(before, Snapshot()).isEmpty());
  }

  // The grid shows on screen; the picture exported and the bitmap are those without it.
  void gridNeverReachesThePixels() {
    DrawPolygon(kTriangle);
    QTemporaryDir dir;
    const QString off = dir.filePath("off.png");
    const QString on = dir.filePath("on.png");
    QVERIFY(WritePicture(Form1->Image1->Canvas->Bitmap(), off).Written());
    const QImage plain = Form1->Image1->Handle()->grab().toImage();
    PressKey(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(Form1->Grid().GridShown());
    QCOMPARE(Strip(), std::string("Grid shown, every 10 pixels."));
    const QImage gridded = Form1->Image1->Handle()->grab().toImage();
    QVERIFY(plain != gridded);
    QVERIFY(WritePicture(Form1->Image1->Canvas->Bitmap(), on).Written());
    QFile a(off);
    QFile b(on);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
  }

  void spacingIsKeptInTheSettings() {
    Form1->Grid().SetSpacing(20);
    DestroyMainWindow();
    CreateMainWindow();
    QCOMPARE(Form1->Grid().Spacing(), 20);
    QVERIFY(!Form1->Grid().GridShown());
    QVERIFY(!Form1->Grid().Snapping());
    Form1->Grid().SetSpacing(10);
  }

  // A spacing kept is the one snap and the grid use from the window's start.
  void aKeptSpacingSnapsAndShowsFromTheStart() {
    Form1->Grid().SetSpacing(20);
    DestroyMainWindow();
    CreateMainWindow();
    PressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 104, 46);
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 100"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 40"));
    DestroyMainWindow();
    CreateMainWindow();
    PressKey(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(Caption(Form1->Panel3), std::string("Grid shown, every 20 pixels."));
    Form1->Grid().SetSpacing(10);
  }

  // With snap on at 10, clicks go to the nearest grid point, the pointer panels show it, and a
  // drag moves the vertex from grid point to grid point.
  void snapPutsClicksAndDragsOnTheGrid() {
    PressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Form1->Grid().Snapping());
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 104, 46);
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 100"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 50"));
    DrawPolygon({{104, 46}, {38, 153}, {165, 149}});
    const std::vector<std::uint32_t> snapped = Snapshot();
    Press(Form1->Button5);
    PressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    DrawPolygon({{100, 50}, {40, 150}, {170, 150}});
    QVERIFY(PictureDifference(snapped, Snapshot()).isEmpty());
    PressKey(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Form1->Button3);
    Drag({101, 51}, {{113, 68}});
    QCOMPARE(Drawing->Vertices[1].x, 110);
    QCOMPARE(Drawing->Vertices[1].y, 70);
  }

  // Digits in Polygon mode open the entry at the keyboard's cursor; Enter adds the point as a
  // click, Shift+Enter adds it and closes the polygon.
  void typedPointsAreClicks() {
    Form1->Image1->SetFocus();
    const auto typePoint = [](const char *rest, Qt::KeyboardModifiers enter) {
      PressKey(Qt::Key_1);
      QLineEdit *entry = Form1->TypedPoint().Entry();
      QVERIFY(entry);
      QTest::keyClicks(entry, rest);
      QTest::keyClick(entry, Qt::Key_Return, enter);
    };
    typePoint("00, 50", Qt::NoModifier);
    QVERIFY(!Form1->TypedPoint().Entry());
    typePoint("0, 150", Qt::NoModifier);
    typePoint("60, 150", Qt::ShiftModifier);
    QVERIFY(StartNewPolygon);
    const std::vector<std::uint32_t> typed = Snapshot();
    const TableSnapshot typedTable = TableNow();
    Press(Form1->Button5);
    DrawPolygon({{100, 50}, {10, 150}, {160, 150}});
    QVERIFY(PictureDifference(typed, Snapshot()).isEmpty());
    QVERIFY(TableDifference(typedTable, TableNow()).isEmpty());
  }

  void typedPointRefusals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("one number") << "15" << PointEntry::NotAPoint;
    QTest::newRow("off the area") << "1000, 20"
                                  << QString::fromStdString(OffTheArea(1000, 20).English());
  }
  void typedPointRefusals() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Form1->Image1->SetFocus();
    PressKey(Qt::Key_1);
    QLineEdit *entry = Form1->TypedPoint().Entry();
    QVERIFY(entry);
    entry->clear();
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Strip()), message);
    QCOMPARE(Drawing->VertexCount, 0);
    // The entry stays open for a correction; Esc closes it, adding nothing.
    QVERIFY(Form1->TypedPoint().Entry());
    QTest::keyClick(entry, Qt::Key_Escape);
    QVERIFY(!Form1->TypedPoint().Entry());
    QCOMPARE(Drawing->VertexCount, 0);
  }

  // Copy the selected polygon and paste it: 10 pixels on, one step; the clipboard holds the
  // program's SVG and a picture.
  void copyAndPaste() {
    DrawPolygon(kTriangle);
    DrawPolygon({{300, 300}, {400, 300}, {350, 380}});
    Press(Form1->Button3);
    Click(100, 120); // selects the triangle
    PressKey(Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat("image/svg+xml"));
    QVERIFY(data->hasImage());
    QVERIFY(data->text().contains("fillora"));
    const std::vector<std::uint32_t> before = Snapshot();
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Strip(),
             std::string("Pasted 1 polygon, 10 pixels right and down of the same polygon already "
                         "there."));
    QCOMPARE(Form1->History().UndoName(), std::string(ClipboardCommands::PasteStep));
    QCOMPARE(TableRows().size(), 3);
    QCOMPARE(TableRows()[2], QString("3 9 3 50 60 170 160"));
    Form1->Undo();
    QVERIFY(PictureDifference(before, Snapshot()).isEmpty());
  }

  // Another program's SVG pastes where it stands; what the reader refuses, it refuses with the
  // message of a file.
  void pasteReadsAsFilesAre() {
    Form1->Clipboard().Paste(
        "<svg xmlns='http://www.w3.org/2000/svg'><polygon points='20,20 80,20 50,70'/></svg>");
    // A shape without a fill is painted black, as a file's is, and the strip says so.
    QCOMPARE(Strip(), std::string("Pasted 1 polygon. Opened the clipboard's drawing: 1 shape "
                                  "without a fill painted black, as a browser paints them."));
    QCOMPARE(TableRows(), QStringList({"1 1 3 20 20 80 70"}));
    const QByteArray broken = "<svg xmlns='http://www.w3.org/2000/svg'><polygon points='1,1";
    const std::vector<std::uint32_t> before = Snapshot();
    Form1->Clipboard().Paste(broken);
    QCOMPARE(QString::fromStdString(Strip()),
             SvgReadingMessage(ReadSvg(broken), QStringLiteral("the clipboard's drawing")));
    QVERIFY(!Strip().empty());
    QVERIFY(PictureDifference(before, Snapshot()).isEmpty());
  }
};

QTEST_MAIN(VertexTablePanelTest)
#include "vertex_table_panel_test.moc"
