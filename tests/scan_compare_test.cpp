// Comparing rules in the scan view, opened with its button on the real main window: the rows that
// differ marked in the slider and the picture, their words, the keys that jump to them, Paint with
// this rule on the drawing area, the export, and exercises, which set the comparison aside.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// Opens the list and clicks the item `text`, as a user picks it.
void Pick(QComboBox *box, const QString &text) {
  const int index = box->findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  box->showPopup();
  QAbstractItemView *list = box->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(list->model()->index(index, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  QTRY_VERIFY(!list->isVisible());
  QCOMPARE(box->currentText(), text);
}

std::vector<int> Range(int first, int last) {
  std::vector<int> rows;
  for (int y = first; y <= last; ++y) {
    rows.push_back(y);
  }
  return rows;
}

bool Shows(const QImage &image, const QRect &area, const QColor &colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.valid(x, y) && image.pixelColor(x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

} // namespace

Q_DECLARE_METATYPE(Points)

class ScanCompareTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QSettings().clear();
  }
  void cleanup() { DestroyMainWindow(); }

  void choosingARuleMarksTheRowsThatDiffer_data() {
    QTest::addColumn<Points>("polygon");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<std::vector<int>>("differing");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("words"); // the compare line
    QTest::newRow("flat-bottomed triangle, previous vertex only")
        << kFlatBottomedTriangle << "Previous vertex only"
        << "Toward the edge's first point" << Range(51, 149) << 100
        << "Previous vertex only: 99 of 99 rows differ. Row 100 under Previous vertex only: "
           "crossings 70; runs none. The edge from (160, 150) to (100, 50) is left out, so this "
           "row does not meet it; 1 crossing: it has no partner, so nothing is painted on this "
           "row.";
    QTest::newRow("diamond, no shortening")
        << kDiamond << "No shortening"
        << "Toward the edge's first point" << std::vector<int>{100} << 100
        << "No shortening: 1 of 99 rows differs. Row 100 under No shortening: crossings 50, 50, "
           "150, 150; runs none. The vertex (50, 100) is met twice, so the runs on this row swap "
           "inside and outside; the vertex (150, 100) is met twice, so the runs on this row swap "
           "inside and outside.";
    // Only the rows of the two vertices the outline passes through.
    QTest::newRow("quadrilateral, no shortening")
        << kQuadrilateral << "No shortening"
        << "Toward the edge's first point" << std::vector<int>{60, 120} << 120
        << "No shortening: 2 of 159 rows differ. Row 120 under No shortening: crossings 30, 30, "
           "135; runs none. The vertex (30, 120) is met twice, so the runs on this row swap "
           "inside and outside; 3 crossings: the last has no partner, so its run is not painted.";
    QTest::newRow("quadrilateral, shortened start as a new point")
        << kQuadrilateral << "Shortened start as a new point"
        << "Toward the edge's first point"
        << std::vector<int>{25, 30, 35,  40,  45,  50,  55,  60,  61,  62,  63,  65,  66,  67,  70,
                            71, 74, 75,  78,  79,  80,  82,  83,  85,  86,  87,  90,  91,  94,  95,
                            98, 99, 100, 103, 105, 107, 110, 111, 115, 119, 123, 127, 131, 135, 139}
        << 30
        << "Shortened start as a new point: 45 of 159 rows differ. Row 30 under Shortened start "
           "as a new point: crossings 47, 75; runs 47..74. The pair starts at (30, 119), a fifth "
           "of a column left of the edge on that row, and its line from there to (50, 20) meets "
           "row 30 at 47.98, not at the edge's 48.";
    QTest::newRow("rectangle, previous vertex only: the same")
        << kRectangleClockwise << "Previous vertex only"
        << "Toward the edge's first point" << std::vector<int>{} << 40
        << "Previous vertex only: 0 of 69 rows differ. Row 40 is the same under both.";
    QTest::newRow("triangle, nearest column: a row the same")
        << kFlatBottomedTriangle << "Fillora's rule"
        << "To the nearest column" << std::vector<int>{} << 55
        << "Fillora's rule, to the nearest column: 80 of 99 rows differ. Row 55 is the same "
           "under both.";
  }

  // The rows that differ are marked in the slider and at the picture's sides, the row's words
  // say why, and the picture shows the rule's fill; Fillora's rule again takes it all away.
  void choosingARuleMarksTheRowsThatDiffer() {
    QFETCH(Points, polygon);
    QFETCH(QString, rule);
    QFETCH(QString, rounding);
    QFETCH(std::vector<int>, differing);
    QFETCH(int, row);
    QFETCH(QString, words);
    ScanView *view = ViewOf(polygon);
    view->SetRow(row);
    QVERIFY(!CompareLabel(view)->isVisible());
    if (rule != RuleBox(view)->currentText()) {
      Pick(RuleBox(view), rule);
    }
    if (rounding != RoundingBox(view)->currentText()) {
      Pick(RoundingBox(view), rounding);
    }
    QVERIFY(view->Comparison());
    QCOMPARE(CompareLabel(view)->text(), words);
    QVERIFY(CompareLabel(view)->isVisible());
    if (!differing.empty() || rounding == "Toward the edge's first point") {
      QCOMPARE(SliderMarks(view), differing);
    }
    QCOMPARE(Picture(view)->Shown().differing, SliderMarks(view));
    QCOMPARE(view->Row(), row);

    Pick(RuleBox(view), "Fillora's rule");
    Pick(RoundingBox(view), "Toward the edge's first point");
    QVERIFY(!view->Comparison());
    QVERIFY(SliderMarks(view).empty());
    QVERIFY(Picture(view)->Shown().differing.empty());
    QVERIFY(!CompareLabel(view)->isVisible());
  }

  // On screen: the slider's marks, the bars at the picture's sides on a differing row, the rule's
  // crossing framed beside Fillora's circled ones, and the rule's fill in the picture: none.
  void theTriangleComparedShowsItsFailure() {
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    view->SetRow(100);
    ZoomBox(view)->setValue(2); // the whole row in the picture
    ScanMagnifier *m = Picture(view);
    QCOMPARE(FromQColor(m->grab().toImage().pixelColor(m->CellCentre(100, 95).toPoint())), clGray);
    Pick(RuleBox(view), "Previous vertex only");
    QApplication::processEvents();
    const QImage picture = m->grab().toImage();
    QCOMPARE(FromQColor(picture.pixelColor(m->CellCentre(100, 95).toPoint())),
             ColorToRGB(clInfoBk));
    const int y = m->CellCentre(0, 100).toPoint().y();
    QCOMPARE(picture.pixelColor(2, y), ScanMagnifier::DifferingColor());
    QCOMPARE(picture.pixelColor(m->width() - 3, y), ScanMagnifier::DifferingColor());
    QCOMPARE(m->Shown().compared, std::vector<int>{70});
    QCOMPARE(m->Shown().circled.size(), std::size_t(2));
    const QImage slider = RowSlider(view)->grab().toImage();
    QVERIFY(Shows(slider, slider.rect(), ScanMagnifier::DifferingColor()));
    QVERIFY(FoundLabel(view)->text().startsWith("Fillora's rule, crossings as found: "));
  }

  // D and Shift+D step to the next and the previous row that differs: under "Previous vertex only"
  // the polygon closed on its first point loses rows 41 to 99, and row 100 differs too.
  void keysJumpToTheRowsThatDiffer() {
    ScanView *view = ViewOf(kClosedOnFirst);
    Pick(RuleBox(view), "Previous vertex only");
    const std::vector<RowDifference> &rows = view->Comparison()->differences;
    QCOMPARE(rows.front().y, 41);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->Row(), 41);
    QTest::keyClick(view, Qt::Key_D);
    QCOMPARE(view->Row(), 42);
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_D, Qt::ShiftModifier);
    QCOMPARE(view->Row(), rows.back().y);
    QTest::keyClick(view, Qt::Key_D);
    QCOMPARE(view->Row(), rows.back().y);
  }

  // The runs painted in the fill colour are exactly the runs the view shows, each polygon's
  // outline drawn over them, nothing else changed; Erase takes them away as any fill.
  void paintWithThisRulePaintsExactlyTheRunsShown() {
    ChooseColor(QColor(0, 0, 255), true);
    const TColor blue = 0xFF0000;
    ScanView *view = ViewOf(kClosedOnFirst);
    Press(Form1->Button2);
    const auto before = Snapshot();
    Pick(RuleBox(view), "Previous vertex only");
    const WorkedFill *worked = view->Worked();
    QVERIFY(worked);
    QTest::mouseClick(PaintButton(view), Qt::LeftButton);
    const auto after = Snapshot();
    const QImage shown = ScanMagnifier::Reconstruction(worked->polygon, 500, clInfoBk);
    int painted = 0;
    int unpaintedRows = 0;
    for (int y = 0; y < AreaHeight; ++y) {
      bool anyRun = false;
      for (int x = 0; x < AreaWidth; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * AreaWidth + x;
        const TColor was = TBitmap::FromWord(before[i]);
        const TColor now = TBitmap::FromWord(after[i]);
        const bool inRun = FromQColor(shown.pixelColor(x, y)) == blue;
        anyRun = anyRun || inRun;
        if (inRun && was == ColorToRGB(clInfoBk)) {
          QVERIFY2(now == blue, qPrintable(QString("%1,%2 is in a run").arg(x).arg(y)));
          ++painted;
        } else if (!inRun && now != was) {
          // Only the outline and the start marker are drawn again.
          QVERIFY2(now == clBlack || now == clRed,
                   qPrintable(QString("%1,%2 lies in no run").arg(x).arg(y)));
        }
      }
      unpaintedRows += !anyRun && y > 40 && y < 100;
    }
    QVERIFY(painted > 1000);
    QCOMPARE(unpaintedRows, 59); // the upper part, lost under "Previous vertex only" rule
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QString("Painted with Previous vertex only, as an experiment; Erase takes it away."));
    // One step of the history: Undo takes the whole paint back, Redo paints it again.
    Form1->Undo();
    QVERIFY(Changed(before, Snapshot()).empty());
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QString("Undone: Paint with this rule"));
    Form1->Redo();
    QVERIFY(Changed(after, Snapshot()).empty());
    Press(Form1->Button2);
    QVERIFY(Changed(before, Snapshot()).empty());
  }

  // With Fillora's own rule, Paint paints what Fill painted; where the rule paints no run, the
  // strip says so.
  void paintWithFillorasRuleIsTheFillItself() {
    ScanView *view = ViewOf(kQuadrilateral);
    Press(Form1->Button2);
    Press(Form1->Button1);
    const auto filled = Snapshot();
    Press(Form1->Button2);
    QTest::mouseClick(PaintButton(view), Qt::LeftButton);
    QVERIFY(Changed(filled, Snapshot()).empty());
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QString("Painted with Fillora's rule, as an experiment; Erase takes it away."));

    Press(Form1->Button5);
    view = ViewOf(kFlatBottomedTriangle);
    Pick(RuleBox(view), "Previous vertex only");
    QTest::mouseClick(PaintButton(view), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QString("Painted with Previous vertex only, as an experiment: no row has a run to "
                     "paint."));
  }

  // The export holds Fillora's rows and then the rule's, each naming its rule and rounding.
  void theTraceGainsTheRulesRows() {
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    Pick(RuleBox(view), "Previous vertex only");
    view->CopyTrace();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 99 + 99);
    QCOMPARE(lines[50], QString("1\t100\t130 70\t2 3\t130 70\t71..130\tFillora's rule\tToward the "
                                "edge's first point"));
    QCOMPARE(lines[99 + 50],
             QString("1\t100\t70\t2\t70\t\tPrevious vertex only\tToward the edge's first point"));
  }

  // Exercises check against Fillora's fill: while they are on, no rule is compared, nor painted,
  // nor the trace exported; afterwards the comparison is back.
  void exercisesSetTheComparisonAside() {
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    view->TakeLesson({}, FillChoice{Rule::PreviousVertex, CrossingRounding::TowardFirstPoint});
    QCOMPARE(RuleBox(view)->currentText(), QString("Previous vertex only"));
    QVERIFY(view->Comparison());
    view->SetRow(100);
    ZoomBox(view)->setValue(2);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(!view->Comparison());
    QVERIFY(SliderMarks(view).empty());
    QVERIFY(!CompareLabel(view)->isVisible());
    for (QWidget *w :
         std::initializer_list<QWidget *>{RuleBox(view), RoundingBox(view), PaintButton(view)}) {
      QVERIFY(!w->isEnabled());
    }
    ScanMagnifier *m = Picture(view);
    QCOMPARE(FromQColor(m->grab().toImage().pixelColor(m->CellCentre(100, 95).toPoint())), clGray);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(view->Comparison());
    QCOMPARE(SliderMarks(view), Range(51, 149));
  }
};

QTEST_MAIN(ScanCompareTest)
#include "scan_compare_test.moc"
