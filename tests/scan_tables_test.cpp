// The scan view's Edge tables tab, opened with its button on the real main window: the ET with the
// entries of the row highlighted, the AET at the row with the entries that leave marked, the row's
// steps, Step through them and on to the next row, and the textbook compared with Fillora's fill.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/AetTicks.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

QTableWidget *Et(const ScanView *v) { return Named<QTableWidget>(v, "etTable"); }
QTableWidget *Aet(const ScanView *v) { return Named<QTableWidget>(v, "aetTable"); }
QListWidget *Steps(const ScanView *v) { return Named<QListWidget>(v, "aetSteps"); }

// Shows the Edge tables tab, as a user clicks it.
void ShowTables(const ScanView *v) {
  auto *tabs = Named<QTabWidget>(v, "tableTabs");
  QCOMPARE(tabs->tabText(1), QString("Edge tables"));
  tabs->setCurrentIndex(1);
  QApplication::processEvents();
}

QStringList Cells(const QTableWidget *table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) {
    cells << (table->item(row, c) ? table->item(row, c)->text() : QString());
  }
  return cells;
}

bool Bold(const QTableWidget *table, int row) { return table->item(row, 0)->font().bold(); }

QStringList StepTexts(const ScanView *v) {
  QStringList texts;
  for (int i = 0; i < Steps(v)->count(); ++i) {
    texts << Steps(v)->item(i)->text();
  }
  return texts;
}

// The step shown in bold, or -1.
int StepShown(const ScanView *v) {
  for (int i = 0; i < Steps(v)->count(); ++i) {
    if (Steps(v)->item(i)->font().bold()) {
      return i;
    }
  }
  return -1;
}

void Pick(QComboBox *box, const QString &text) {
  const int index = box->findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  box->showPopup();
  QAbstractItemView *list = box->view();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(list->model()->index(index, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  QTRY_VERIFY(!list->isVisible());
}

} // namespace

class ScanTablesTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QSettings().clear();
  }
  void cleanup() { DestroyMainWindow(); }

  void theEdgeTableHighlightsTheEntriesOfTheRow() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetRow(120);
    QTableWidget *et = Et(view);
    QCOMPARE(et->rowCount(), 4);
    QCOMPARE(Cells(et, 0), QStringList({"row 20", "2", "(120, 50, -⅕)"}));
    QCOMPARE(Cells(et, 1), QStringList({"", "3", "(60, 50, 2 ½)"}));
    QCOMPARE(Cells(et, 2), QStringList({"row 60", "4", "(180, 150, -¼)"}));
    QCOMPARE(Cells(et, 3), QStringList({"row 120", "1", "(180, 30, 1 ½)"}));
    QVERIFY(Bold(et, 3));
    QVERIFY(!Bold(et, 0) && !Bold(et, 1) && !Bold(et, 2));
    view->SetRow(121);
    QVERIFY(!Bold(et, 3));
  }

  void theActiveTableAtARowInXOrderWithTheEntriesThatLeave() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetRow(119);
    QTableWidget *aet = Aet(view);
    QCOMPARE(aet->rowCount(), 2);
    QCOMPARE(Cells(aet, 0), QStringList({"2", "30 ⅕", "31", "-⅕", "120", "after this row"}));
    QCOMPARE(Cells(aet, 1), QStringList({"4", "135 ¼", "135", "-¼", "180", ""}));
    QVERIFY(Bold(aet, 0) && !Bold(aet, 1));
    view->SetRow(150);
    QCOMPARE(Cells(aet, 0), QStringList({"1", "75", "75", "1 ½", "180", ""}));
    QCOMPARE(Cells(aet, 1), QStringList({"4", "127 ½", "127", "-¼", "180", ""}));
  }

  void theStepsOfARow() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetRow(120);
    QCOMPARE(
        StepTexts(view),
        QStringList({"1. Take in: edge 1 (180, 30, 1 ½)", "2. Drop: edge 2, lower row 120 reached",
                     "3. Sort: into x order, edge 1, edge 4", "4. Pair and fill: paints 30..135",
                     "5. Add 1/m: edge 1 to 31 ½, edge 4 to 134 ¾"}));
    QCOMPARE(StepShown(view), -1);
    view->SetRow(121);
    QCOMPARE(StepTexts(view).at(0), QString("1. Take in: nothing, no edge starts on row 121"));
    QCOMPARE(StepTexts(view).at(2), QString("3. Sort: already in x order"));
  }

  void stepGoesThroughTheStepsAndOnToTheNextRow() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetRow(120);
    auto *caption = Named<QLabel>(view, "aetCaption");
    ClickButton(view, "aetStep");
    QCOMPARE(StepShown(view), 0);
    // Taken in, before the drop: the edge that leaves at this row is still there.
    QCOMPARE(Aet(view)->rowCount(), 3);
    QVERIFY(caption->toolTip().contains("after taking in") ||
            caption->text().contains("after taking in"));
    ClickButton(view, "aetStep");
    QCOMPARE(StepShown(view), 1);
    QCOMPARE(Aet(view)->rowCount(), 2);
    // Dropped, not yet sorted.
    QCOMPARE(Cells(Aet(view), 0).at(0), QString("4"));
    ClickButton(view, "aetStep");
    QCOMPARE(Cells(Aet(view), 0).at(0), QString("1"));
    ClickButton(view, "aetStep");
    ClickButton(view, "aetStep");
    QCOMPARE(StepShown(view), 4);
    QCOMPARE(Cells(Aet(view), 0).at(1), QString("31 ½"));
    QCOMPARE(view->Row(), 120);
    ClickButton(view, "aetStep");
    QCOMPARE(view->Row(), 121);
    QCOMPARE(StepShown(view), 0);
    // A row chosen otherwise shows the whole row again.
    view->SetRow(130);
    QCOMPARE(StepShown(view), -1);
  }

  void thePictureTicksTheExactXOfEachActiveEdge() {
    ScanView *view = ViewOf(kQuadrilateral);
    ZoomBox(view)->setValue(4); // the whole run in the picture
    view->SetRow(150);
    QApplication::processEvents();
    ScanMagnifier *picture = Picture(view);
    auto *ticks = NamedOwn<AetTicks>(view, "aetTicks");
    // With the tables.
    QVERIFY(ticks->TickPositions().empty());
    ShowTables(view);
    const std::vector<double> at = ticks->TickPositions();
    QCOMPARE(at.size(), std::size_t{2});
    QCOMPARE(at[0], picture->CellCentre(75, 150).x());
    // 127 1/2: halfway between the centres of columns 127 and 128.
    QCOMPARE(at[1], (picture->CellCentre(127, 150).x() + picture->CellCentre(128, 150).x()) / 2);
    // Drawn across the row, over the picture.
    const QImage shown = picture->grab().toImage();
    int drawn = 0;
    const int y = static_cast<int>(picture->CellCentre(127, 150).y());
    for (int dy = -12; dy <= 12; ++dy) {
      drawn += shown.pixelColor(static_cast<int>(at[1]), y + dy) == AetTicks::TickColor();
    }
    QVERIFY2(drawn >= 4, qPrintable(QString::number(drawn)));
    // An exercise asks where the row meets the outline: no ticks.
    view->SetExercise(true);
    QVERIFY(ticks->TickPositions().empty());
  }

  void theTraceGainsTheTextbooksActiveEdges() {
    ScanView *view = ViewOf(kQuadrilateral);
    QVERIFY(view->TraceText(',').find("x_numerator") == std::string::npos);
    view->SetChoice({Rule::Textbook, CrossingRounding::PixelCentres});
    const std::string text = view->TraceText(',');
    const std::size_t aet = text.find(
        "\n\npolygon,row,edge,x_numerator,x_denominator,column,inverse_slope,lower_row\n");
    QVERIFY(aet != std::string::npos);
    QVERIFY(text.find(",Textbook edge tables,Pixel centres\n") < aet);
    QVERIFY(text.find("\n1,150,4,255,2,127,-1/4,180\n") > aet);
  }

  void questionsOnTheTablesAskedAndChecked() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetRow(119);
    ClickButton(view, "aetQuestions");
    auto *question = Named<QLabel>(view, "aetQuestion");
    auto *verdict = Named<QLabel>(view, "aetVerdict");
    QCOMPARE(question->text(), QString("Which edges are active on row 119?"));
    // The AET would tell: it waits, and so do the picture's ticks.
    QVERIFY(!Aet(view)->isVisible());
    QVERIFY(NamedOwn<AetTicks>(view, "aetTicks")->TickPositions().empty());
    auto *picks = Named<QListWidget>(view, "aetPicks");
    QCOMPARE(picks->count(), 4);
    QCOMPARE(picks->item(1)->text(), QString("edge 2: (30, 120) to (50, 20)"));
    picks->item(1)->setCheckState(Qt::Checked);
    picks->item(3)->setCheckState(Qt::Checked);
    ClickButton(view, "aetCheck");
    QVERIFY2(verdict->text().startsWith("Right: edge 2, edge 4 are active on row 119"),
             qPrintable(verdict->text()));

    ClickButton(view, "aetNextQuestion");
    QCOMPARE(question->text(), QString("What is edge 4's x on row 120?"));
    auto *typed = Named<QLineEdit>(view, "aetAnswer");
    QVERIFY(typed->isVisible() && !picks->isVisible());
    QTest::keyClicks(typed, "135.2");
    QTest::keyClick(typed, Qt::Key_Return);
    QVERIFY2(verdict->text().startsWith("Wrong: edge 4 lies at x = 135 on row 120"),
             qPrintable(verdict->text()));

    ClickButton(view, "aetNextQuestion");
    QCOMPARE(question->text(), QString("Which entries leave the AET after row 119?"));
    picks->item(1)->setCheckState(Qt::Checked);
    ClickButton(view, "aetCheck");
    QVERIFY2(verdict->text().endsWith("Edge tables: 2 of 3 right."), qPrintable(verdict->text()));

    // Another row asks anew; off, the AET is back.
    view->SetRow(150);
    QCOMPARE(question->text(), QString("Which entries leave the AET after row 150?"));
    ClickButton(view, "aetQuestions");
    QVERIFY(Aet(view)->isVisible());
  }

  // Paint with this rule paints the textbook's runs, one step of the history.
  void paintWithTheTextbooksRule() {
    ChooseColor(QColor(0, 0, 255), true);
    const TColor blue = 0xFF0000;
    ScanView *view = ViewOf(kFlatBottomedTriangle);
    Press(Form1->Button2);
    const auto before = Snapshot();
    Pick(RuleBox(view), "Textbook edge tables");
    QTest::mouseClick(PaintButton(view), Qt::LeftButton);
    const auto after = Snapshot();
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QString("Painted with Textbook edge tables, as an experiment; Erase takes it away."));
    // Row 100 from 71 to 129, inside the outline, as the textbook's run paints it.
    for (int x = 71; x <= 129; ++x) {
      const std::size_t i = std::size_t{100} * AreaWidth + static_cast<std::size_t>(x);
      QCOMPARE(TBitmap::FromWord(after[i]), blue);
    }
    Form1->Undo();
    QVERIFY(Changed(before, Snapshot()).empty());
  }

  // A lesson names the row the questions start at, and the textbook to compare with.
  void aLessonsEdgeTablesQuestions() {
    QVERIFY(Form1->OpenLesson(":/examples/13-textbook-notch-point.svg"));
    ScanView *view = OpenView();
    QVERIFY(view);
    QCOMPARE(RuleBox(view)->currentText(), QString("Textbook edge tables"));
    QCOMPARE(view->Comparison()->CountText(),
             std::string("Textbook edge tables, toward the edge's first point: 1 of 299 rows "
                         "differs"));
    ShowTables(view);
    ClickButton(view, "aetQuestions");
    QCOMPARE(view->Row(), 299);
    QCOMPARE(Named<QLabel>(view, "aetQuestion")->text(),
             QString("Which edges are active on row 299?"));
  }

  void anExerciseHidesTheTables() {
    ScanView *view = ViewOf(kQuadrilateral);
    ShowTables(view);
    view->SetExercise(true);
    QVERIFY(view->ExerciseOn());
    QVERIFY(!Et(view)->isVisible());
    QVERIFY(!Aet(view)->isVisible());
    view->SetExercise(false);
    QVERIFY(Aet(view)->isVisible());
    QCOMPARE(Aet(view)->rowCount(), 2);
  }

  void theTextbookComparedWithFillorasFill() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(120);
    Pick(RuleBox(view), "Textbook edge tables");
    QCOMPARE(RoundingBox(view)->currentText(), QString("Pixel centres"));
    QVERIFY(view->Comparison());
    QVERIFY(!SliderMarks(view).empty());
    QVERIFY2(CompareLabel(view)->text().contains(
                 "Row 120 under Textbook edge tables: crossings 30, 135; runs 30..135."),
             qPrintable(CompareLabel(view)->text()));
    QVERIFY2(CompareLabel(view)->text().contains(
                 "The textbook leaves out the edge's lower end, row 120, so this row meets the "
                 "outline at (30, 120) once, as Fillora's shortening does; the pixel-centre rule "
                 "paints to 135, the last column whose centre is inside."),
             qPrintable(CompareLabel(view)->text()));
    // Under Fillora's truncation the two meet every row alike.
    Pick(RoundingBox(view), "Toward the edge's first point");
    QVERIFY(view->Comparison());
    QVERIFY(view->Comparison()->differences.empty());
    QVERIFY(SliderMarks(view).empty());
    // The pixel-centre rule is the textbook's: another rule does not keep it.
    Pick(RuleBox(view), "No shortening");
    Pick(RoundingBox(view), "Pixel centres");
    QCOMPARE(RoundingBox(view)->currentText(), QString("Toward the edge's first point"));
  }

  // While the tab is shown, Exercise follows each crossing question with one on the tables at its
  // row, the tables themselves waiting; the picks are ticked, Check gives the verdict, and the
  // score and Copy results count it with the others.
  void exerciseAsksAboutTheTablesWhileTheyShow() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(120);
    ShowTables(view);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(ScoreLabel(view)->toolTip(),
             QString("Crossings: 0 of 0 rows right; rule: 0 of 0; edge tables: 0 of 0"));
    QCOMPARE(view->Session().Current()->kind, QuestionKind::Crossings);
    QVERIFY2(!Aet(view)->isVisible(), "the AET would tell the answers");
    QTest::keyClick(view, Qt::Key_Return); // no marks: wrong
    QTest::keyClick(view, Qt::Key_N);

    QCOMPARE(view->Row(), 120);
    QCOMPARE(QuestionLabel(view)->text(),
             QString("Which edges are active on row 120? Pick each such edge, then Check."));
    auto *picks = Named<QListWidget>(view, "exercisePicks");
    QVERIFY(picks->isVisible());
    QVERIFY(!Named<QLineEdit>(view, "exerciseAnswer")->isVisible());
    QVERIFY(!Aet(view)->isVisible());
    QCOMPARE(picks->count(), 4);
    QCOMPARE(picks->item(0)->text(), QString("edge 1: (120, 180) to (30, 120)"));
    // A click in the picture marks nothing and says where the answer goes.
    Picture(view)->OnCellClick(40, 120, false);
    QCOMPARE(StatusBar(view)->currentMessage(),
             QString("This question asks for edges: tick them in the list."));
    picks->item(0)->setCheckState(Qt::Checked);
    picks->item(3)->setCheckState(Qt::Checked);
    QVERIFY(CheckButton(view)->isEnabled());
    QTest::mouseClick(CheckButton(view), Qt::LeftButton);
    QVERIFY(
        VerdictLabel(view)->text().startsWith("<b>Right: edge 1, edge 4 are active on row 120"));
    QVERIFY2(!picks->isEnabled(), "a checked answer stays as it was");
    QCOMPARE(ScoreLabel(view)->toolTip(),
             QString("Crossings: 0 of 1 rows right; rule: 0 of 0; edge tables: 1 of 1"));

    // Back on the edge list, the next crossing question comes alone; the score keeps the count.
    Named<QTabWidget>(view, "tableTabs")->setCurrentIndex(0);
    QTest::keyClick(view, Qt::Key_N);
    QTest::keyClick(view, Qt::Key_N);
    QVERIFY(view->Session().Current()->kind != QuestionKind::Tables);
    QCOMPARE(ScoreLabel(view)->toolTip(),
             QString("Crossings: 0 of 1 rows right; rule: 0 of 0; edge tables: 1 of 1"));
    QTest::mouseClick(CopyResultsButton(view), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[1], QString("1\t1\tcrossings\t120\t\t\t30 135\twrong"));
    QCOMPARE(lines[2], QString("2\t1\taet-active\t120\t\t1 4\t1 4\tright"));
  }
};

QTEST_MAIN(ScanTablesTest)
#include "scan_tables_test.moc"
