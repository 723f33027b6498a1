// The scan view, opened with its button on the real main window: the edge table, the current
// row's crossings and runs, stepping rows, the magnified picture, the overlay, the exports.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <functional>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/EdgeTable.h"
#include "scan/PixelGrid.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// A star of 50 vertices, the most a polygon can have: many crossings a row, long texts.
Points Star() {
  Points points;
  for (int i = 0; i < 50; ++i) {
    const double angle = i * 2 * M_PI / 50;
    const double r = i % 2 ? 90 : 240;
    points.push_back(
        {305 + static_cast<int>(r * std::cos(angle)), 250 + static_cast<int>(r * std::sin(angle))});
  }
  return points;
}

// Empty when `widget` is shown whole inside the view `view`, else what is wrong.
QString InSight(ScanView *view, QWidget *widget) {
  const QRect at(widget->mapTo(view, QPoint(0, 0)), widget->size());
  if (!widget->isVisible() || widget->visibleRegion().isEmpty()) {
    return widget->metaObject()->className() + QString(" is not visible");
  }
  if (!view->rect().contains(at)) {
    return QString("%1 at %2,%3 %4x%5 lies outside the view's %6x%7")
        .arg(widget->metaObject()->className())
        .arg(at.x())
        .arg(at.y())
        .arg(at.width())
        .arg(at.height())
        .arg(view->width())
        .arg(view->height());
  }
  return {};
}

// Empty when the view, the table, the picture and every button are in sight, else what is not.
QString EverythingInSight(ScanView *view) {
  const QRect screen = view->screen()->availableGeometry();
  if (!screen.contains(view->frameGeometry())) {
    return QString("the view at %1,%2 %3x%4 is not wholly on the %5x%6 screen")
        .arg(view->frameGeometry().x())
        .arg(view->frameGeometry().y())
        .arg(view->frameGeometry().width())
        .arg(view->frameGeometry().height())
        .arg(screen.width())
        .arg(screen.height());
  }
  QList<QWidget *> widgets = {Table(view), Picture(view), RowSlider(view), ZoomBox(view)};
  for (QPushButton *button : view->findChildren<QPushButton *>()) {
    // The edge tables' buttons are in sight with their tab, those of their questions with the
    // questions.
    if (!Named<QWidget>(view, "edgeTables")->isAncestorOf(button)) {
      widgets << button;
    }
  }
  for (QWidget *w : widgets) {
    const QString wrong = InSight(view, w);
    if (!wrong.isEmpty()) {
      return wrong;
    }
  }
  return {};
}

// Empty when the rule column wraps within the table's width, every row is tall enough for its
// wrapped words, and every cell's tooltip is its whole text; else what is wrong.
QString WrappedWithTooltips(QTableWidget *table) {
  QApplication::processEvents();
  int columns = 0;
  for (int c = 0; c < table->columnCount(); ++c) {
    columns += table->columnWidth(c);
  }
  if (columns > table->viewport()->width()) {
    return QString("the columns take %1 pixels, the table shows %2")
        .arg(columns)
        .arg(table->viewport()->width());
  }
  for (int r = 0; r < table->rowCount(); ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem *item = table->item(r, c);
      if (item->toolTip() != item->text()) {
        return QString("row %1, column %2: the tooltip is not the text").arg(r).arg(c);
      }
    }
    const QTableWidgetItem *rule = table->item(r, 3);
    // The delegate leaves a few pixels of margin either side of the text.
    const int width = table->columnWidth(3) - 6;
    const int needed = QFontMetrics(rule->font())
                           .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, rule->text())
                           .height();
    if (table->rowHeight(r) < needed) {
      return QString("row %1 is %2 pixels high, its words need %3")
          .arg(r)
          .arg(table->rowHeight(r))
          .arg(needed);
    }
  }
  return {};
}

} // namespace

Q_DECLARE_METATYPE(Points)

class ScanViewTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    // What an earlier test left is not remembered.
    QSettings().clear();
  }
  void cleanup() { DestroyMainWindow(); }

  void opensAsASeparateWindow() {
    ScanView *view = OpenView();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(view->isWindow());
    QVERIFY(!view->isModal());
    QCOMPARE(view->windowTitle(), QString("Fillora scan view"));
    QCOMPARE(Table(view)->rowCount(), 0); // nothing filled yet
  }

  void quadrilateralShowsItsPairsAndRows() {
    ScanView *view = ViewOf(kQuadrilateral);
    QTableWidget *table = Table(view);
    QCOMPARE(table->rowCount(), 4);
    // A shortened pair starts where its edge crosses the row past its vertex: the closing edge
    // from (150, 60) crosses row 61 at 150 + (1)(-30) / 120 = 150.
    const char *from[] = {"(120, 180)", "(30, 119)", "(50, 20)", "(150, 61)"};
    const char *vertex[] = {
        "V0 (120, 180): ", "V1 (30, 120): ", "V2 (50, 20): ", "V3 (150, 60), closing edge: "};
    const EdgeCase rule[] = {EdgeCase::First, EdgeCase::GoesUp, EdgeCase::HighestTop,
                             EdgeCase::GoesDown};
    for (int r = 0; r < 4; ++r) {
      QCOMPARE(table->item(r, 0)->text(), QString::number(r + 1));
      QCOMPARE(table->item(r, 1)->text(), QString(from[r]));
      QCOMPARE(table->item(r, 3)->text(),
               vertex[r] + QString::fromStdString(EdgeCaseText(rule[r])));
    }
    QCOMPARE(RowSlider(view)->minimum(), 21);
    QCOMPARE(RowSlider(view)->maximum(), 179);
    QCOMPARE(view->Row(), 21);
    view->SetRow(120);
    QCOMPARE(FoundLabel(view)->text(),
             QString("Crossings as found: 30 (pair 1: (120, 180) to (30, 120)), 135 (pair 4: "
                     "(150, 60) to (120, 180))"));
    QCOMPARE(RunsLabel(view)->text(), QString("Runs painted: 30..134"));
    // Each crossing worked on its edge's own vertices, the closing edge's from (150, 60).
    view->SetRow(139);
    QCOMPARE(FoundLabel(view)->toolTip(),
             QString("pair 1: 120 + (139 - 180)(30 - 120) / (120 - 180) = 120 - 61 = 59\n"
                     "pair 4: 150 + (139 - 60)(120 - 150) / (180 - 60) = 150 - 19 = 131"));
    view->SetRow(30);
    QCOMPARE(FoundLabel(view)->toolTip(),
             QString("pair 2: 30 + (30 - 120)(50 - 30) / (20 - 120) = 30 + 18 = 48\n"
                     "pair 3: 50 + (30 - 20)(150 - 50) / (60 - 20) = 50 + 25 = 75"));
    view->SetRow(120);
    // The pairs meeting row 120: the first edge and the closing edge.
    QVERIFY(table->item(0, 0)->font().bold());
    QVERIFY(!table->item(1, 0)->font().bold());
    QVERIFY(table->item(3, 0)->font().bold());
  }

  void keysAndJumpsMoveTheRow() {
    ScanView *view = ViewOf(kQuadrilateral);
    struct Step {
      std::function<void()> act;
      int row;
    } steps[] = {
        {[view] { QTest::keyClick(view, Qt::Key_Down); }, 22},
        {[view] { QTest::keyClick(view, Qt::Key_PageDown); }, 32},
        {[view] { QTest::keyClick(view, Qt::Key_Up); }, 31},
        {[view] { QTest::keyClick(view, Qt::Key_PageUp); }, 21},
        {[view] { QTest::keyClick(view, Qt::Key_Up); }, 21},
        {[view] { QTest::keyClick(view, Qt::Key_End); }, 179},
        {[view] { QTest::keyClick(view, Qt::Key_Down); }, 179},
        {[view] { QTest::keyClick(view, Qt::Key_Home); }, 21},
        {[view] { ClickButton(view, "nextVertexRow"); }, 60},
        {[view] { ClickButton(view, "nextVertexRow"); }, 120},
        {[view] { ClickButton(view, "nextVertexRow"); }, 120},
        {[view] { ClickButton(view, "previousVertexRow"); }, 60},
        {[view] { QTest::keyClick(view, Qt::Key_Right); }, 61},
        {[view] { QTest::keyClick(view, Qt::Key_Left); }, 60},
    };
    for (const Step &step : steps) {
      step.act();
      QCOMPARE(view->Row(), step.row);
      QCOMPARE(RowSlider(view)->value(), step.row);
    }
    RowSlider(view)->setValue(100);
    QCOMPARE(view->Row(), 100);
  }

  void playStepsThroughTheRows() {
    ScanView *view = ViewOf(kQuadrilateral);
    ClickButton(view, "play");
    QCOMPARE(PlayButton(view)->text(), QString("Pause"));
    QTRY_VERIFY_WITH_TIMEOUT(view->Row() >= 23, 3000);
    ClickButton(view, "play"); // Pause
    QCOMPARE(PlayButton(view)->text(), QString("Play"));
    // Paused, not slowed: no step is due, however long one waits.
    QVERIFY(!Named<QTimer>(view, "playTimer")->isActive());
    const int row = view->Row();
    QCoreApplication::processEvents();
    QCOMPARE(view->Row(), row);
  }

  // Played near the end, the rows stop at the last one scanned; Play there starts again from the
  // first.
  void playStopsAtTheLastRowAndStartsAgainFromTheFirst() {
    ScanView *view = ViewOf(kQuadrilateral);
    Named<QSpinBox>(view, "speed")->setValue(100);
    view->SetRow(176);
    QTest::mouseClick(PlayButton(view), Qt::LeftButton);
    QTRY_COMPARE(PlayButton(view)->text(), QString("Play"));
    QCOMPARE(view->Row(), 179);
    QVERIFY(!Named<QTimer>(view, "playTimer")->isActive());
    ClickButton(view, "play");
    QCOMPARE(view->Row(), 21);
    ClickButton(view, "play"); // Pause
  }

  void magnifiedViewHasExactlyTheRowsUpToTheCurrentOneFilled() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(100);
    const TracePolygon &polygon = view->Trace()->polygons[0];
    const QImage picture = ScanMagnifier::Reconstruction(polygon, 100, clInfoBk);
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 610; ++x) {
        const bool filled = FromQColor(picture.pixelColor(x, y)) == clGray;
        // A drawing-area pixel is grey in the fill exactly where a run painted it.
        const bool painted = Pixel(x, y) == clGray;
        if (y <= 100 && painted) {
          QVERIFY2(filled, qPrintable(QString("%1,%2 should be filled").arg(x).arg(y)));
        }
        if (y > 100 && filled) {
          QFAIL(qPrintable(QString("%1,%2 is below the current row").arg(x).arg(y)));
        }
      }
    }
    // On screen: a cell of the current row is filled, the one below it not yet.
    const QImage shown = Picture(view)->grab().toImage();
    const QPoint here = Picture(view)->CellCentre(50, 100).toPoint();
    const QPoint below = Picture(view)->CellCentre(50, 101).toPoint();
    QVERIFY(shown.rect().contains(here) && shown.rect().contains(below));
    QCOMPARE(FromQColor(shown.pixelColor(here)), clGray);
    QCOMPARE(FromQColor(shown.pixelColor(below)), ColorToRGB(clInfoBk));
  }

  void overlayChangesNoPixelOfTheBitmap() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    const auto before = Snapshot();
    ScanView *view = OpenView();
    view->SetRow(100);
    QApplication::processEvents();
    QVERIFY(Changed(before, Snapshot()).empty());
    QImage shown = Form1->Image1->Handle()->grab().toImage();
    QVERIFY(FromQColor(shown.pixelColor(300, 99)) != Pixel(300, 99));  // the overlay is on screen
    QCOMPARE(FromQColor(shown.pixelColor(300, 100)), Pixel(300, 100)); // the row itself shows
    view->close();
    QVERIFY(!Form1->Image1->OnPaintOverlay);
    shown = Form1->Image1->Handle()->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(300, 99)), Pixel(300, 99));
    QVERIFY(Changed(before, Snapshot()).empty());
  }

  // The overlay draws with the view's state; a view deleted while open must take it along, or the
  // next repaint of the drawing area reads freed memory.
  void deletingAnOpenViewTakesItsOverlayAlong() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    ScanView *view = OpenView();
    view->SetRow(100);
    QVERIFY(Form1->Image1->OnPaintOverlay);
    delete view;
    QVERIFY(!Form1->ScanWindow());
    QVERIFY(!Form1->Image1->OnPaintOverlay);
    Form1->Image1->Handle()->repaint();
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(300, 99)), Pixel(300, 99));
    // The Scan button opens a new view.
    QVERIFY(OpenView());
  }

  void triangleTraceHasOneLineARowWithTwoCrossings() {
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    QTemporaryDir dir;
    const QString path = dir.filePath("triangle.csv");
    WithModal<QFileDialog>([view] { view->SaveTrace(); },
                           [&](QFileDialog *dialog) {
                             dialog->selectFile(path);
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 99);
    QCOMPARE(lines[0], QString("polygon,row,crossings_found,pairs,crossings_sorted,runs,rule,"
                               "rounding"));
    for (int i = 1; i < lines.size(); ++i) {
      const QStringList fields = lines[i].split(',');
      QCOMPARE(fields.size(), 8);
      QCOMPARE(fields[1].toInt(), 50 + i);
      QCOMPARE(fields[2].split(' ').size(), 2);
    }
    QCOMPARE(
        lines[50],
        QString("1,100,130 70,2 3,130 70,71..130,Fillora's rule,Toward the edge's first point"));
  }

  void copyPutsTheTraceOnTheClipboardAsTabSeparatedText() {
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    view->CopyTrace();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 100);
    QCOMPARE(lines[50], QString("1\t100\t130 70\t2 3\t130 70\t71..130\tFillora's rule\tToward the "
                                "edge's first point"));
    // The view says so.
    QCOMPARE(StatusBar(view)->currentMessage(),
             QString("The trace was copied to the clipboard: 99 rows, a header line first."));
  }

  // Before any fill too, in the format the name asks for, whatever type the dialog shows.
  void savePictureWritesTheFormatItsNameAsksFor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("exact");
    QTest::newRow("png") << "drawing.png" << QByteArray("png") << true;
    QTest::newRow("bmp") << "drawing.bmp" << QByteArray("bmp") << true;
    QTest::newRow("jpg") << "drawing.jpg" << QByteArray("jpeg") << false;
    QTest::newRow("jpeg") << "drawing.jpeg" << QByteArray("jpeg") << false;
    QTest::newRow("suffix in capitals") << "DRAWING.BMP" << QByteArray("bmp") << true;
    QTest::newRow("no suffix: the type shown") << "drawing" << QByteArray("png") << true;
  }

  void savePictureWritesTheFormatItsNameAsksFor() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(bool, exact);
    DrawPolygon(kQuadrilateral);
    ScanView *view = OpenView();
    QVERIFY(SavePictureButton(view)->isEnabled());
    QTemporaryDir dir;
    WithModal<QFileDialog>([view] { QTest::mouseClick(SavePictureButton(view), Qt::LeftButton); },
                           [&](QFileDialog *dialog) {
                             dialog->selectFile(dir.filePath(name));
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
    const QString path = dir.filePath(name.contains('.') ? name : name + ".png");
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(610, 500));
    for (auto [x, y] : {std::pair{80, 100}, {0, 0}, {50, 20}, {300, 300}}) {
      const QColor got = saved.pixelColor(x, y);
      const QColor want = ToQColor(Pixel(x, y));
      if (exact) {
        QCOMPARE(got, want);
      } else {
        QVERIFY2(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                         std::abs(got.blue() - want.blue()) <
                     60,
                 qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
  }

  void savePictureSaysWhyItCouldNotSave() {
    DrawPolygon(kQuadrilateral);
    ScanView *view = OpenView();
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.txt");
    QString message;
    WithModal<QMessageBox>(
        [&] {
          WithModal<QFileDialog>([view] { view->SavePicture(); },
                                 [&](QFileDialog *dialog) {
                                   dialog->selectFile(path);
                                   QMetaObject::invokeMethod(dialog, "accept");
                                 });
        },
        [&](QMessageBox *box) {
          message = box->text();
          box->accept();
        });
    QVERIFY2(message.startsWith("The picture could not be saved to " + path), qPrintable(message));
    QVERIFY(!QFile::exists(path));
  }

  // The main window saves its picture too, with Ctrl+Shift+E, from wherever its focus is.
  void mainWindowExportsItsPicture() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    QTemporaryDir dir;
    const QString path = dir.filePath("export.bmp");
    QString title;
    WithModal<QFileDialog>(
        [] {
          Form1->Button1->Handle()->setFocus();
          QTest::keyClick(Form1->Button1->Handle(), Qt::Key_E,
                          Qt::ControlModifier | Qt::ShiftModifier);
        },
        [&](QFileDialog *dialog) {
          title = dialog->windowTitle();
          dialog->selectFile(path);
          QMetaObject::invokeMethod(dialog, "accept");
        });
    QCOMPARE(title, QString("Export picture…"));
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(610, 500));
    for (auto [x, y] : {std::pair{80, 100}, {0, 0}, {34, 100}, {120, 180}}) {
      QCOMPARE(FromQColor(saved.pixelColor(x, y)), Pixel(x, y));
    }
  }

  void openingAfterAFillShowsThatFill() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    ScanView *view = OpenView();
    QCOMPARE(Table(view)->rowCount(), 4);
    const TracePolygon &p = view->Trace()->polygons.at(0);
    QCOMPARE(p.rows.size(), std::size_t(159));
    QCOMPARE(std::vector<int>(p.rows[120 - 21].found), (std::vector<int>{30, 135}));
  }

  void viewFollowsANewFill() {
    ScanView *view = ViewOf(kQuadrilateral);
    DrawPolygon({{400, 50}, {340, 150}, {460, 150}});
    Press(Form1->Button3);
    Click(400, 120);
    Press(Form1->Button1);
    QCOMPARE(Selected, 1);
    QCOMPARE(Table(view)->rowCount(), 3);
    QCOMPARE(RowSlider(view)->minimum(), 51);
    QCOMPARE(RowSlider(view)->maximum(), 149);
  }

  void applyForAllListsEveryPolygonFilled() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(PolygonBox(view)->count(), 2);
    QCOMPARE(PolygonBox(view)->itemText(1), QString("Polygon 2"));
    view->ShowPolygon(1);
    QCOMPARE(RowSlider(view)->minimum(), 301);
    QCOMPARE(RowSlider(view)->maximum(), 399);
    QCOMPARE(Table(view)->rowCount(), 4);
  }

  void nothingIsRecordedWhileTheViewIsClosed() {
    ScanView *view = OpenView();
    view->close();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    QVERIFY(view->Trace()->polygons.empty());
    QVERIFY(!Drawing->Trace);
  }

  void newEmptiesTheView() {
    ScanView *view = ViewOf(kQuadrilateral);
    Press(Form1->Button5);
    QCOMPARE(Table(view)->rowCount(), 0);
    view->close();
    view = OpenView();
    QCOMPARE(Table(view)->rowCount(), 0);
  }

  // A lesson's note stays in the strip when Scan is pressed, and the scan view shows it too, but
  // not while exercises are on, whose answers it tells. In the strip it lasts while the drawing
  // is the lesson's; in the view, while the lesson does.
  void aLessonsNoteStaysInTheStripAndShowsInTheView() {
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    const std::string note =
        "Row 120 meets the outline once at the vertex (30, 120): open Scan and step to it";
    QCOMPARE(Caption(Form1->Panel3), note);
    ScanView *view = OpenView();
    QCOMPARE(Caption(Form1->Panel3), note);
    auto *shown = view->findChild<QLabel *>("lessonNote");
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), "Lesson: " + QString::fromStdString(note));
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(!shown->isVisible());
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(shown->isVisible());

    // Another message stands for its while; then the note is back.
    Click(300, 300);
    QVERIFY(Caption(Form1->Panel3) != note);
    PressKey(Qt::Key_Escape); // the point taken back: the lesson's drawing again
    QCOMPARE(Caption(Form1->Panel3), note);
    Press(Form1->Button2); // Erase: the drawing changed
    QCOMPARE(Caption(Form1->Panel3), std::string());
    Press(Form1->ScanButton);
    QCOMPARE(Caption(Form1->Panel3), std::string());
    QVERIFY(shown->isVisible());
    Answer([] { Press(Form1->Button5); }, QMessageBox::Discard); // New: the lesson ends
    QVERIFY(!shown->isVisible());
  }

  // ---- size and place ----

  void fitsTheScreenWithEverythingInSight_data() {
    QTest::addColumn<bool>("star");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<bool>("note");
    QTest::newRow("quadrilateral") << false << false << false;
    QTest::newRow("star of 50 vertices") << true << false << false;
    QTest::newRow("a rule question, the most words") << false << true << false;
    QTest::newRow("a lesson's longest note") << false << false << true;
  }

  // On whatever screen the test runs (1024 x 768 and 640 x 480 in the suite): at the size it
  // opens with, and at its smallest.
  void fitsTheScreenWithEverythingInSight() {
    QFETCH(bool, star);
    QFETCH(bool, exercise);
    QFETCH(bool, note);
    ScanView *view = ViewOf(star ? Star() : kQuadrilateral);
    if (note) {
      view->SetNote(
          "100 polygons in all 500 records, the most a drawing holds: a click for another "
          "polygon is refused");
    }
    view->SetRow(star ? 250 : 120);
    if (exercise) {
      view->TakeLesson({LessonQuestion::Vertex(30, 120)});
      view->SetExercise(true);
      QTest::keyClick(view, Qt::Key_2);
    }
    QApplication::processEvents();
    QVERIFY2(EverythingInSight(view).isEmpty(), qPrintable(EverythingInSight(view)));

    const QSize least = view->minimumSize();
    QVERIFY2(least.width() <= 640 && least.height() <= 480,
             qPrintable(QString("the view needs %1x%2").arg(least.width()).arg(least.height())));
    view->resize(least);
    QApplication::processEvents();
    QCOMPARE(view->size(), least);
    QVERIFY2(EverythingInSight(view).isEmpty(), qPrintable(EverythingInSight(view)));
    QVERIFY(Table(view)->width() >= 150 && Table(view)->height() >= 100);
    QVERIFY(Picture(view)->width() >= 150 && Picture(view)->height() >= 100);
    // The textbook's tables in their tab, at the smallest size too; an exercise hides them.
    if (!exercise) {
      Named<QTabWidget>(view, "tableTabs")->setCurrentIndex(1);
      QApplication::processEvents();
      for (const char *name : {"aetStep", "aetPlay", "aetQuestions"}) {
        const QString wrong = InSight(view, Named<QPushButton>(view, name));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
      }
      QVERIFY(Named<QTableWidget>(view, "aetTable")->height() >= 40);
      QTest::mouseClick(Named<QPushButton>(view, "aetQuestions"), Qt::LeftButton);
      QApplication::processEvents();
      for (const char *name : {"aetCheck", "aetNextQuestion"}) {
        const QString wrong = InSight(view, Named<QPushButton>(view, name));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
      }
    }
  }

  void remembersWhereTheUserLeftIt() {
    ScanView *view = ViewOf(kQuadrilateral);
    const QRect screen = view->screen()->availableGeometry();
    const QRect chosen(screen.left() + 7, screen.top() + 5, 630, 450);
    view->setGeometry(chosen);
    Splitter(view)->setSizes({400, 200});
    QApplication::processEvents();
    const QList<int> split = Splitter(view)->sizes();
    view->close();
    // The next start.
    DestroyMainWindow();
    CreateMainWindow();
    view = OpenView();
    QCOMPARE(view->geometry(), chosen);
    QCOMPARE(Splitter(view)->sizes(), split);
  }

  // Left on a larger screen, or partly off this one: brought wholly onto this one.
  void aPlaceOffThisScreenIsBroughtOntoIt_data() {
    QTest::addColumn<QRect>("saved");
    QTest::newRow("larger than the screen") << QRect(0, 0, 3000, 2000);
    QTest::newRow("past the right and bottom") << QRect(2000, 1500, 700, 500);
    QTest::newRow("past the left and top") << QRect(-900, -600, 700, 500);
  }

  void aPlaceOffThisScreenIsBroughtOntoIt() {
    QFETCH(QRect, saved);
    QSettings().setValue("ScanView/geometry", saved);
    ScanView *view = ViewOf(kQuadrilateral);
    QVERIFY2(EverythingInSight(view).isEmpty(), qPrintable(EverythingInSight(view)));
    const QRect screen = view->screen()->availableGeometry();
    const QSize frame = view->frameGeometry().size() - view->size();
    QCOMPARE(view->frameGeometry().size(), (saved.size() + frame).boundedTo(screen.size()));
  }

  // The settings file says anything at all: places at the ends of the integers, sizes that wrap
  // as Qt reads them, a size too small for the view. None overflows (the sanitizer build checks),
  // and the view opens wholly on the screen with everything in sight.
  void aSavedPlaceOfAnyValueIsBroughtOntoTheScreen_data() {
    QTest::addColumn<QString>("saved");
    QTest::newRow("near the largest place, tiny") << "@Rect(2147483600 2147483600 47 47)";
    QTest::newRow("the smallest place") << "@Rect(-2147483648 -2147483648 400 300)";
    QTest::newRow("a width that wraps to the widest rectangle") << "@Rect(-2147483648 0 0 300)";
    QTest::newRow("the largest of everything")
        << "@Rect(2147483647 2147483647 2147483647 2147483647)";
    QTest::newRow("the largest size at the smallest place")
        << "@Rect(-2147483648 -2147483648 2147483647 2147483647)";
  }

  void aSavedPlaceOfAnyValueIsBroughtOntoTheScreen() {
    QFETCH(QString, saved);
    {
      QSettings settings;
      settings.clear();
      settings.sync();
      QVERIFY(QDir().mkpath(QFileInfo(settings.fileName()).path()));
      QFile file(settings.fileName());
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(("[ScanView]\ngeometry=" + saved + "\n").toUtf8());
    }
    QVERIFY(QSettings().contains("ScanView/geometry"));
    ScanView *view = ViewOf(kQuadrilateral);
    QApplication::processEvents();
    QVERIFY2(EverythingInSight(view).isEmpty(), qPrintable(EverythingInSight(view)));
  }

  // With two screens, the view opens on the one the main window is on, the second here.
  void opensOnTheMainWindowsScreen() {
    if (QGuiApplication::screens().size() < 2) {
      QSKIP("needs two screens (see the two-screen test)");
    }
    QScreen *second = QGuiApplication::screens().at(1);
    Form1->Handle()->move(second->geometry().topLeft() + QPoint(20, 20));
    QApplication::processEvents();
    QCOMPARE(Form1->Handle()->screen(), second);
    ScanView *view = ViewOf(kQuadrilateral);
    QVERIFY2(second->availableGeometry().contains(view->frameGeometry()),
             qPrintable(QString("the view at %1,%2")
                            .arg(view->frameGeometry().x())
                            .arg(view->frameGeometry().y())));
    QVERIFY2(EverythingInSight(view).isEmpty(), qPrintable(EverythingInSight(view)));
  }

  // ---- the table ----

  void ruleColumnWrapsAndEveryCellHasItsTooltipAfterEveryRefresh() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QVERIFY2(WrappedWithTooltips(Table(view)).isEmpty(),
             qPrintable(WrappedWithTooltips(Table(view))));
    view->ShowPolygon(1); // another polygon picked
    QVERIFY2(WrappedWithTooltips(Table(view)).isEmpty(),
             qPrintable(WrappedWithTooltips(Table(view))));
    Press(Form1->Button1); // the view follows a new Fill
    QVERIFY2(WrappedWithTooltips(Table(view)).isEmpty(),
             qPrintable(WrappedWithTooltips(Table(view))));
    // A narrower table wraps into more lines.
    const int width = Table(view)->width();
    const int height = Table(view)->rowHeight(0);
    Splitter(view)->setSizes({220, 800});
    QVERIFY2(WrappedWithTooltips(Table(view)).isEmpty(),
             qPrintable(WrappedWithTooltips(Table(view))));
    if (Table(view)->width() < width - 40) {
      QVERIFY(Table(view)->rowHeight(0) > height);
    }
  }

  // Every row exactly as high as its cells' words need, as Qt measures them, after each change
  // of the words, the marks, the widths and the font: never left at the height of the words it
  // showed before.
  // The table is kept up to date cell by cell and row by row. After each change of the words,
  // the marks, the widths and the font, every cell shows what a table made afresh shows, and
  // every row is exactly as high as its cells' words need, as Qt measures them: never left at
  // the height of the words it showed before.
  void everyRowIsWhatAFreshTableMakesOfIt() {
    ScanView *view = OpenView();
    const Points star = Star();
    DrawPolygon(star);
    DrawPolygon(kPentagon);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    auto *table = dynamic_cast<EdgeTable *>(Table(view));
    QVERIFY(table);
    // The cells that differ from those of a table given the same polygon and row.
    auto wrongCells = [view, table] {
      EdgeTable fresh(nullptr);
      const TracePolygon &p =
          view->Trace()->polygons.at(static_cast<std::size_t>(view->PolygonShown()));
      fresh.Show(&p, table->HidesCases());
      fresh.MarkRow(p, view->Row());
      if (fresh.rowCount() != table->rowCount()) {
        return QString(" %1 rows, not %2;").arg(table->rowCount()).arg(fresh.rowCount());
      }
      QString wrong;
      for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
          const QTableWidgetItem *shown = table->item(r, c);
          const QTableWidgetItem *made = fresh.item(r, c);
          if (shown->text() != made->text() || shown->toolTip() != made->toolTip() ||
              shown->font().bold() != made->font().bold() ||
              shown->background() != made->background()) {
            wrong += QString(" row %1, column %2 shows '%3'%4, not '%5'%6;")
                         .arg(r)
                         .arg(c)
                         .arg(shown->text(), shown->font().bold() ? " marked" : "", made->text(),
                              made->font().bold() ? " marked" : "");
          }
        }
      }
      return wrong;
    };
    // The rows whose heights differ from those Qt gives them when it measures every row anew.
    auto wrongRows = [table] {
      QTest::qWait(20);
      std::vector<int> shown;
      for (int r = 0; r < table->rowCount(); ++r) {
        shown.push_back(table->rowHeight(r));
      }
      table->resizeRowsToContents();
      QString wrong;
      for (int r = 0; r < table->rowCount(); ++r) {
        if (shown[static_cast<std::size_t>(r)] != table->rowHeight(r)) {
          wrong += QString(" row %1 was %2 high, its words need %3;")
                       .arg(r)
                       .arg(shown[static_cast<std::size_t>(r)])
                       .arg(table->rowHeight(r));
        }
      }
      return wrong;
    };
    const std::vector<std::pair<const char *, std::function<void()>>> steps = {
        {"filled", [] {}},
        {"rows stepped",
         [view] {
           for (int i = 0; i < 40; ++i) {
             ClickButton(view, "nextRow");
           }
         }},
        {"a vertex row", [view] { ClickButton(view, "nextVertexRow"); }},
        {"a vertex dragged a little",
         [&star] {
           Press(Form1->Button3);
           const QPoint from(star[10].first, star[10].second);
           Drag(from, {from + QPoint(2, 3)});
         }},
        {"a vertex dragged below the lowest",
         [&star] {
           const QPoint from(star[10].first + 2, star[10].second + 3);
           Drag(from, {QPoint(from.x(), 495)});
         }},
        {"narrower",
         [view] {
           Splitter(view)->setSizes({220, 800});
         }},
        {"wider",
         [view] {
           Splitter(view)->setSizes({800, 220});
         }},
        {"the pentagon", [view] { view->ShowPolygon(1); }},
        {"the star again", [view] { view->ShowPolygon(0); }},
        {"cases hidden", [view] { view->SetExercise(true); }},
        {"cases shown", [view] { view->SetExercise(false); }},
        {"a larger font",
         [view] {
           QFont font = view->font();
           font.setPointSize(font.pointSize() + 4);
           view->setFont(font);
         }},
        {"filled again", [] { Press(Form1->Button1); }},
    };
    for (const auto &[name, step] : steps) {
      step();
      const QString cells = wrongCells();
      QVERIFY2(cells.isEmpty(), qPrintable(name + QString(":") + cells));
      const QString rows = wrongRows();
      QVERIFY2(rows.isEmpty(), qPrintable(name + QString(":") + rows));
    }
  }

  void polygonListShowsTheLongestNameWhole() {
    ScanView *view = OpenView();
    for (int i = 0; i < 100; ++i) {
      TracePolygon p;
      p.index = i;
      view->Trace()->polygons.push_back(p);
    }
    view->TraceChanged();
    QApplication::processEvents();
    QComboBox *box = PolygonBox(view);
    QCOMPARE(box->itemText(99), QString("Polygon 100"));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = box->rect();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    QVERIFY2(field.width() >= box->fontMetrics().horizontalAdvance("Polygon 100"),
             qPrintable(QString("%1 pixels for the name").arg(field.width())));
  }

  // ---- the magnifier ----

  // The README's lesson rows: the pentagon's vertex rows, where the outline goes down through a
  // vertex; at a zoom where all fits, the crossings and the vertex are centred.
  void magnifierCentresTheCrossingsOfTheLessonRows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("crossings");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QString>("found");
    QTest::newRow("row 40, vertex (60, 40)")
        << 40 << QList<int>{10, 60} << 60
        << "Crossings as found: 10 (pair 1: (10, 60) to (10, 10)), 60 (pair 2: (40, 10) to "
           "(60, 40))";
    QTest::newRow("row 55, vertex (40, 55)")
        << 55 << QList<int>{10, 40} << 40
        << "Crossings as found: 10 (pair 1: (10, 60) to (10, 10)), 40 (pair 3: (60, 40) to "
           "(40, 55))";
  }

  // The pixels and the grid drawn in one pass are those the painter draws: the picture scaled
  // without smoothing over the background, then a translucent line a column and a row, each
  // blended over what lies under it, twice where two cross.
  void magnifiedPixelsAndGridAreThoseThePainterDraws() {
    QImage picture(AreaWidth, AreaHeight, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 255, 225), qRgb(48, 96, 192), qRgb(250, 20, 0)};
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, y, colours[(x / 7 + y / 5) % 3]);
      }
    }
    const QColor background(90, 90, 90);
    struct Case {
      int zoom;
      QPoint offset; // of the picture's top-left corner, negated
      QSize size;
    };
    const Case cases[] = {
        {8, {1200, 900}, {387, 360}},   // inside the picture
        {8, {-45, -30}, {387, 360}},    // its top-left corner in sight
        {2, {1000, 800}, {387, 360}},   // its bottom-right corner in sight, the fainter grid
        {3, {-7, 1300}, {250, 200}},    // a zoom that is no power of two
        {5, {3001, 2401}, {160, 120}},  // the bottom-right corner, the offset no multiple
        {16, {9000, 7600}, {500, 400}}, // beyond the picture: the background only
        {16, {-501, -399}, {500, 400}},
    };
    PixelGrid grid;
    for (const Case &c : cases) {
      const QColor line(0, 0, 0, c.zoom >= 4 ? 40 : 25);
      QImage painted(c.size, QImage::Format_RGB32);
      QPainter painter(&painted);
      painter.fillRect(painted.rect(), background);
      const QPoint o = c.offset;
      const int x0 = static_cast<int>(std::floor(static_cast<double>(o.x()) / c.zoom));
      const int y0 = static_cast<int>(std::floor(static_cast<double>(o.y()) / c.zoom));
      const int x1 =
          static_cast<int>(std::ceil(static_cast<double>(o.x() + c.size.width()) / c.zoom));
      const int y1 =
          static_cast<int>(std::ceil(static_cast<double>(o.y() + c.size.height()) / c.zoom));
      const QRect shown = QRect(QPoint(x0, y0), QPoint(x1, y1)).intersected(picture.rect());
      if (!shown.isEmpty()) {
        painter.drawImage(QRect(shown.x() * c.zoom - o.x(), shown.y() * c.zoom - o.y(),
                                shown.width() * c.zoom, shown.height() * c.zoom),
                          picture, shown);
      }
      painter.setPen(line);
      for (int col = x0; col <= x1; ++col) {
        painter.drawLine(col * c.zoom - o.x(), 0, col * c.zoom - o.x(), c.size.height());
      }
      for (int row = y0; row <= y1; ++row) {
        painter.drawLine(0, row * c.zoom - o.y(), c.size.width(), row * c.zoom - o.y());
      }
      painter.end();
      const QImage &drawn = grid.Draw(picture, c.zoom, o, c.size, background, line);
      QCOMPARE(drawn.size(), painted.size());
      for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
          if (drawn.pixel(x, y) != painted.pixel(x, y)) {
            QFAIL(qPrintable(QString("zoom %1, offset %2,%3: pixel %4,%5 is %6, the painter's %7")
                                 .arg(c.zoom)
                                 .arg(o.x())
                                 .arg(o.y())
                                 .arg(x)
                                 .arg(y)
                                 .arg(drawn.pixel(x, y), 8, 16)
                                 .arg(painted.pixel(x, y), 8, 16)));
          }
        }
      }
    }
  }

  void magnifierCentresTheCrossingsOfTheLessonRows() {
    QFETCH(int, row);
    QFETCH(QList<int>, crossings);
    QFETCH(int, vertex);
    QFETCH(QString, found);
    ScanView *view = ViewOf(kPentagon);
    ZoomBox(view)->setValue(4);
    ClickButton(view, "nextVertexRow");
    if (row == 55) {
      ClickButton(view, "nextVertexRow");
    }
    QCOMPARE(view->Row(), row);
    QCOMPARE(FoundLabel(view)->text(), found);
    ScanMagnifier *m = Picture(view);
    QCOMPARE(m->Places(), (std::vector<int>(crossings.begin(), crossings.end())));
    QVERIFY(m->AllInView());
    const QRect inside = m->rect().adjusted(4, 4, -4, -4);
    for (int x : crossings) {
      QVERIFY(inside.contains(m->CellCentre(x, row).toPoint()));
    }
    QVERIFY(inside.contains(m->CellCentre(vertex, row).toPoint()));
    const QPointF middle =
        (m->CellCentre(crossings.front(), row) + m->CellCentre(crossings.back(), row)) / 2;
    QVERIFY(std::abs(middle.x() - m->width() / 2.0) <= m->Zoom());
    QVERIFY(std::abs(middle.y() - m->height() / 2.0) <= m->Zoom());

    // On screen: the crossings circled, the vertex framed.
    const QImage shown = m->grab().toImage();
    for (int x : crossings) {
      const QPoint ring = (m->CellCentre(x, row) + QPointF(m->Zoom() * 0.4, 0)).toPoint();
      bool red = false;
      for (int dx = -2; dx <= 2 && !red; ++dx) {
        red = shown.pixelColor(ring + QPoint(dx, 0)) == ScanMagnifier::CrossingColor();
      }
      QVERIFY2(red, qPrintable(QString("no ring round column %1").arg(x)));
    }
  }

  // Where the row's places do not fit: the vertex first, then each place in turn with C.
  // The readout names the pixel under the pointer, the one a click there reads, at every zoom;
  // it goes when the pointer leaves. The ruler along the top numbers the columns shown.
  void magnifierReadsOutThePixelUnderThePointerAndNumbersTheColumns() {
    ScanView *view = ViewOf(kPentagon);
    ScanMagnifier *m = Picture(view);
    for (int zoom : {ScanMagnifier::MinZoom, 5, ScanMagnifier::MaxZoom}) {
      ZoomBox(view)->setValue(zoom);
      QApplication::processEvents();
      const QPoint cell = m->CellAt(QPointF(m->width() / 2.0 + 3.3, m->height() / 2.0 - 1.7));
      const QPointF centre = m->CellCentre(cell.x(), cell.y());
      QCOMPARE(m->CellAt(centre), cell);
      // The far corner of the cell, inside it, reads the same.
      QCOMPARE(m->CellAt(centre + QPointF(zoom / 2.0 - 0.01, zoom / 2.0 - 0.01)), cell);
      QMouseEvent move(QEvent::MouseMove, centre, m->mapToGlobal(centre), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(m, &move);
      QCOMPARE(m->Readout(), QString("x= %1  y= %2").arg(cell.x()).arg(cell.y()));
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m, &leave);
    QCOMPARE(m->Readout(), QString());
    // The ruler's numbers: the first column shown at a round step is written at its left edge.
    const QImage shown = m->grab().toImage();
    QVERIFY(shown.pixelColor(2, 2).lightness() > 200); // the ruler's band, not the picture's grey
  }

  void magnifierTakesThePlacesInTurnWhenTheyDoNotFit() {
    ScanView *view = ViewOf(kPentagon);
    ZoomBox(view)->setValue(16);
    Splitter(view)->setSizes({1000, 400}); // a picture narrower than the row's 51 columns
    QApplication::processEvents();
    ScanMagnifier *m = Picture(view);
    QVERIFY(m->width() < 51 * 16);
    ClickButton(view, "nextVertexRow");
    QCOMPARE(view->Row(), 40);
    QVERIFY(!m->AllInView());
    auto centred = [m](int x) {
      return std::abs(m->CellCentre(x, 40).x() - m->width() / 2.0) <= m->Zoom() &&
             std::abs(m->CellCentre(x, 40).y() - m->height() / 2.0) <= m->Zoom();
    };
    QVERIFY(centred(60)); // the vertex
    QTest::keyClick(view, Qt::Key_C);
    QVERIFY(centred(10));
    QTest::keyClick(view, Qt::Key_C);
    QVERIFY(centred(60));
    // A vertex row of the quadrilateral, far wider than the picture: its vertex is brought in.
    view = nullptr;
    Press(Form1->Button5);
    view = ViewOf(kQuadrilateral);
    ClickButton(view, "nextVertexRow");
    ClickButton(view, "nextVertexRow");
    QCOMPARE(view->Row(), 120);
    QVERIFY(m->rect().contains(m->CellCentre(30, 120).toPoint()));
  }

  // The words for C count what C steps through: the crossings where each column is one crossing,
  // else the columns, a crossing or a vertex at each.
  void placeHintCountsWhatCStepsThrough_data() {
    QTest::addColumn<Points>("polygon");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("count");
    QTest::newRow("pentagon row 40: each place a crossing")
        << kPentagon << 40 << "Press C for the next crossing" << 2;
    QTest::newRow("bow-tie row 200: a column crossed twice")
        << Points{{100, 300}, {100, 100}, {400, 300}, {400, 100}} << 200
        << "Press C for the next column with a crossing or a vertex" << 3;
    QTest::newRow("comb row 80: a vertex where the row meets no edge")
        << kComb << 80 << "Press C for the next column with a crossing or a vertex" << 3;
  }

  void placeHintCountsWhatCStepsThrough() {
    QFETCH(Points, polygon);
    QFETCH(int, row);
    QFETCH(QString, words);
    QFETCH(int, count);
    ScanView *view = ViewOf(polygon);
    ZoomBox(view)->setValue(16);
    Splitter(view)->setSizes({1000, 300});
    QApplication::processEvents();
    view->SetRow(row);
    ScanMagnifier *m = Picture(view);
    QVERIFY(!m->AllInView());
    for (int i = 1; i <= count; ++i) {
      const QString hint = m->PlaceHint();
      QVERIFY2(hint.startsWith(words + " (") && hint.endsWith(QString(" of %1)").arg(count)),
               qPrintable(hint));
      QTest::keyClick(view, Qt::Key_C);
    }
  }

  void dragPansAndTheWheelZoomsAboutThePointer() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(100);
    ScanMagnifier *m = Picture(view);
    const QPointF before = m->CellCentre(80, 100);
    const QPoint from = m->rect().center();
    QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(m, from + QPoint(40, 24));
    QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 24));
    // Within a pixel: the picture keeps to whole pixels.
    const QPointF moved = m->CellCentre(80, 100) - before;
    QVERIFY2(std::abs(moved.x() - 40) <= 1 && std::abs(moved.y() - 24) <= 1,
             qPrintable(QString("moved by %1, %2").arg(moved.x()).arg(moved.y())));

    // One notch of the wheel: one step of zoom, the pixel under the pointer stays under it.
    const QPoint at = m->CellCentre(70, 95).toPoint();
    const int zoom = m->Zoom();
    QWheelEvent wheel(at, m->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m, &wheel);
    QCOMPARE(m->Zoom(), zoom + 1);
    QCOMPARE(ZoomBox(view)->value(), zoom + 1);
    const QPointF under = m->CellCentre(70, 95);
    QVERIFY(std::abs(under.x() - at.x()) <= m->Zoom() / 2.0 + 1);
    QVERIFY(std::abs(under.y() - at.y()) <= m->Zoom() / 2.0 + 1);

    // The next row is followed again: its crossings centred.
    ClickButton(view, "nextRow");
    const QPointF middle = (m->CellCentre(34, 101) + m->CellCentre(141, 101)) / 2;
    QVERIFY(std::abs(middle.y() - m->height() / 2.0) <= m->Zoom());
  }

  // ---- keys ----

  void escapeClosesTheView() {
    ScanView *view = ViewOf(kQuadrilateral);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QVERIFY(!Form1->Image1->OnPaintOverlay);
  }
};

QTEST_MAIN(ScanViewTest)
#include "scan_view_test.moc"
