// The scan view, opened with its button on the real main window: the edge table, the current
// row's crossings and runs, stepping rows, the magnified picture, the overlay, the exports.
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

#include "FormHarness.h"
#include "main/ScanMagnifier.h"
#include "main/ScanView.h"

using namespace harness;

namespace {

const std::vector<std::pair<int, int>> kQuadrilateral = {
    {50, 20}, {150, 60}, {120, 180}, {30, 120}};
const std::vector<std::pair<int, int>> kTriangle = {{100, 50}, {40, 150}, {160, 150}};

ScanView *OpenView() {
  Press(Form1->Button6);
  return Form1->ScanWindow();
}

} // namespace

class ScanViewTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void opensAsASeparateWindow() {
    ScanView *view = OpenView();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QVERIFY(view->isWindow());
    QVERIFY(!view->isModal());
    QCOMPARE(view->windowTitle(), QString("Fillora scan view"));
    QCOMPARE(view->EdgeTable()->rowCount(), 0); // nothing filled yet
  }

  void quadrilateralShowsItsPairsAndRows() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    QTableWidget *table = view->EdgeTable();
    QCOMPARE(table->rowCount(), 4);
    const char *from[] = {"(120, 180)", "(30, 119)", "(50, 20)", "(149, 61)"};
    const char *rule[] = {"the lowest vertex", "goes up",
                          "higher than both neighbours, on the top row", "goes down"};
    for (int r = 0; r < 4; ++r) {
      QCOMPARE(table->item(r, 0)->text(), QString::number(r + 1));
      QCOMPARE(table->item(r, 1)->text(), QString(from[r]));
      QVERIFY2(table->item(r, 3)->text().contains(rule[r]), qPrintable(table->item(r, 3)->text()));
    }
    QCOMPARE(view->RowSlider()->minimum(), 21);
    QCOMPARE(view->RowSlider()->maximum(), 179);
    QCOMPARE(view->Row(), 21);
    view->SetRow(120);
    QCOMPARE(view->FoundLabel()->text(), QString("Crossings as found: 30, 135"));
    QCOMPARE(view->RunsLabel()->text(), QString("Runs painted: 30..134"));
    // The pairs meeting row 120: the first edge and the closing edge.
    QVERIFY(table->item(0, 0)->font().bold());
    QVERIFY(!table->item(1, 0)->font().bold());
    QVERIFY(table->item(3, 0)->font().bold());
  }

  void keysAndJumpsMoveTheRow() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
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
        {[view] { view->NextVertexRow(); }, 60},
        {[view] { view->NextVertexRow(); }, 120},
        {[view] { view->NextVertexRow(); }, 120},
        {[view] { view->PreviousVertexRow(); }, 60},
        {[view] { QTest::keyClick(view, Qt::Key_Right); }, 61},
        {[view] { QTest::keyClick(view, Qt::Key_Left); }, 60},
    };
    for (const Step &step : steps) {
      step.act();
      QCOMPARE(view->Row(), step.row);
      QCOMPARE(view->RowSlider()->value(), step.row);
    }
    view->RowSlider()->setValue(100);
    QCOMPARE(view->Row(), 100);
  }

  void playStepsThroughTheRows() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    view->Play();
    QCOMPARE(view->PlayButton()->text(), QString("Pause"));
    QTRY_VERIFY_WITH_TIMEOUT(view->Row() >= 23, 3000);
    view->Pause();
    const int row = view->Row();
    QTest::qWait(250);
    QCOMPARE(view->Row(), row);
  }

  void magnifiedViewHasExactlyTheRowsUpToTheCurrentOneFilled() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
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
    const QImage shown = view->Magnifier()->grab().toImage();
    const QPoint here = view->Magnifier()->CellCentre(50, 100).toPoint();
    const QPoint below = view->Magnifier()->CellCentre(50, 101).toPoint();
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
    ScanView *view = OpenView();
    DrawPolygon(kTriangle);
    Press(Form1->Button1);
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
    QCOMPARE(lines[0], QString("polygon,row,crossings_found,pairs,crossings_sorted,runs"));
    for (int i = 1; i < lines.size(); ++i) {
      const QStringList fields = lines[i].split(',');
      QCOMPARE(fields.size(), 6);
      QCOMPARE(fields[1].toInt(), 50 + i);
      QCOMPARE(fields[2].split(' ').size(), 2);
    }
    QCOMPARE(lines[50], QString("1,100,130 70,2 3,130 70,71..130"));
  }

  void copyPutsTheTraceOnTheClipboardAsTabSeparatedText() {
    ScanView *view = OpenView();
    DrawPolygon(kTriangle);
    Press(Form1->Button1);
    view->CopyTrace();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 100);
    QCOMPARE(lines[50], QString("1\t100\t130 70\t2 3\t130 70\t71..130"));
  }

  void savePictureWritesTheDrawingArea() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    ScanView *view = OpenView();
    QTemporaryDir dir;
    const QString path = dir.filePath("drawing.png");
    WithModal<QFileDialog>([view] { view->SavePicture(); },
                           [&](QFileDialog *dialog) {
                             dialog->selectFile(path);
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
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
    QCOMPARE(view->EdgeTable()->rowCount(), 4);
    const TracePolygon &p = view->Trace()->polygons.at(0);
    QCOMPARE(p.rows.size(), std::size_t(159));
    QCOMPARE(std::vector<int>(p.rows[120 - 21].found), (std::vector<int>{30, 135}));
  }

  void viewFollowsANewFill() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    DrawPolygon({{400, 50}, {340, 150}, {460, 150}});
    Press(Form1->Button3);
    Click(400, 120);
    Press(Form1->Button1);
    QCOMPARE(Selected, 1);
    QCOMPARE(view->EdgeTable()->rowCount(), 3);
    QCOMPARE(view->RowSlider()->minimum(), 51);
    QCOMPARE(view->RowSlider()->maximum(), 149);
  }

  void applyForAllListsEveryPolygonFilled() {
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    DrawPolygon({{300, 300}, {400, 300}, {400, 400}, {300, 400}});
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(view->PolygonBox()->count(), 2);
    QCOMPARE(view->PolygonBox()->itemText(1), QString("Polygon 2"));
    view->ShowPolygon(1);
    QCOMPARE(view->RowSlider()->minimum(), 301);
    QCOMPARE(view->RowSlider()->maximum(), 399);
    QCOMPARE(view->EdgeTable()->rowCount(), 4);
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
    ScanView *view = OpenView();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    Press(Form1->Button5);
    QCOMPARE(view->EdgeTable()->rowCount(), 0);
    view->close();
    view = OpenView();
    QCOMPARE(view->EdgeTable()->rowCount(), 0);
  }
};

QTEST_MAIN(ScanViewTest)
#include "scan_view_test.moc"
