// Exercises in the scan view, opened with its button on the real main window: what the mode
// hides and gives back, marks made with real clicks in the picture, the keys, rule questions, the
// score and the results, and the rows picked at random.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <set>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// Brings column x of row y into the picture with C, as a student walks along the row, and
// clicks it.
void ClickCell(ScanView *view, int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ScanMagnifier *m = Picture(view);
  const QRect inside = m->rect().adjusted(8, 8, -8, -8);
  for (int i = 0; i < 20 && !inside.contains(m->CellCentre(x, y).toPoint()); ++i) {
    QTest::keyClick(view, Qt::Key_C);
  }
  QVERIFY2(inside.contains(m->CellCentre(x, y).toPoint()),
           qPrintable(QString("column %1 is not brought into the picture").arg(x)));
  QTest::mouseClick(m, Qt::LeftButton, modifiers, m->CellCentre(x, y).toPoint());
}

std::vector<std::pair<int, ScanMagnifier::MarkKind>> MarksShown(ScanView *view) {
  std::vector<std::pair<int, ScanMagnifier::MarkKind>> marks;
  for (const ScanMagnifier::Mark &m : Picture(view)->Shown().marks) {
    marks.push_back({m.x, m.kind});
  }
  return marks;
}

// Whether any cell of the edge table shows `text`.
bool TableShows(QTableWidget *table, const QString &text) {
  for (int r = 0; r < table->rowCount(); ++r) {
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->item(r, c)->text().contains(text)) {
        return true;
      }
    }
  }
  return false;
}

// Fails the test where a button of the view lies outside it.
void EverythingInView(ScanView *view) {
  for (QPushButton *button : view->findChildren<QPushButton *>()) {
    const QRect at(button->mapTo(view, QPoint(0, 0)), button->size());
    QVERIFY2(view->rect().contains(at), qPrintable(button->text() + " is outside the view"));
  }
}

bool AnyPairHighlighted(QTableWidget *table) {
  for (int r = 0; r < table->rowCount(); ++r) {
    if (table->item(r, 0)->font().bold()) {
      return true;
    }
  }
  return false;
}

} // namespace

class ScanExerciseTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QSettings().clear();
  }
  void cleanup() { DestroyMainWindow(); }

  // The row in view is asked first. Its crossings, sorted crossings and runs, the pairs that meet
  // it, the rule's cases and shortened starts in the table, and the rows from it down are hidden,
  // and the picture follows the polygon, not the crossings; the edges, the vertices and the rows
  // above stay. Leaving gives it all back.
  void exerciseHidesTheRowsAnswerAndGivesItBack() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(120);
    ScanMagnifier *m = Picture(view);
    QVERIFY(AnyPairHighlighted(Table(view)));
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(view->ExerciseOn());
    QVERIFY(ExerciseButton(view)->isChecked());
    QCOMPARE(view->Row(), 120);
    QCOMPARE(QuestionLabel(view)->text(),
             QString("Where does row 120 meet the outline? Mark each crossing, then Check."));

    for (QLabel *label : {FoundLabel(view), SortedLabel(view), RunsLabel(view)}) {
      QVERIFY(!label->isVisible());
    }
    QVERIFY(!AnyPairHighlighted(Table(view)));
    QVERIFY(m->Shown().circled.empty());
    QCOMPARE(m->Shown().paintedThrough, 119);
    // Along the polygon's width from V1 (30, 120), never at the crossing 135.
    const std::vector<int> places = m->Places();
    QCOMPARE(places.front(), 30);
    QCOMPARE(places.back(), 150);
    QCOMPARE(std::count(places.begin(), places.end(), 135), 0);
    QVERIFY(m->rect().contains(m->CellCentre(30, 120).toPoint()));
    QCOMPARE(Table(view)->rowCount(), 4);
    QVERIFY(!TableShows(Table(view), "(30, 119)"));
    QVERIFY(!TableShows(Table(view), "once here"));
    QCOMPARE(Table(view)->item(1, 3)->text(), QString("V1 (30, 120): shown after Check"));
    const QImage shown = m->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(m->CellCentre(40, 119).toPoint())), clGray);
    QCOMPARE(FromQColor(shown.pixelColor(m->CellCentre(40, 120).toPoint())), ColorToRGB(clInfoBk));
    // The row stays the question's.
    QTest::keyClick(view, Qt::Key_Down);
    view->SetRow(50);
    QCOMPARE(view->Row(), 120);
    QVERIFY(!RowSlider(view)->isEnabled());

    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(!view->ExerciseOn());
    for (QLabel *label : {FoundLabel(view), SortedLabel(view), RunsLabel(view)}) {
      QVERIFY(label->isVisible());
    }
    QVERIFY(AnyPairHighlighted(Table(view)));
    QVERIFY(TableShows(Table(view), "(30, 119)"));
    QCOMPARE(m->Shown().circled.size(), std::size_t(2));
    QCOMPARE(m->Shown().paintedThrough, 120);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->Row(), 121);
  }

  // Clicks on the row mark it, Shift+click marks a column twice; a click on another row or a drag
  // marks nothing. Enter checks: each mark right or wrong, the crossings missed hollow, the runs
  // painted, the verdict and the explanation.
  void realClicksMarkTheRowAndEnterChecksIt() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(40);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    using Kind = ScanMagnifier::MarkKind;

    ClickCell(view, 44, 40);
    ClickCell(view, 100, 40, Qt::ShiftModifier);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{44, 100, 100}));
    ClickCell(view, 100, 40, Qt::ShiftModifier); // the second mark taken back
    ClickCell(view, 70, 41);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{44, 100}));
    QCOMPARE(StatusBar(view)->currentMessage(),
             QString("Mark the crossings on row 40, the row framed in orange."));
    ScanMagnifier *m = Picture(view);
    const QPoint from = m->CellCentre(60, 40).toPoint();
    QTest::mousePress(m, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(m, from + QPoint(30, 0));
    QTest::mouseRelease(m, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 0));
    QCOMPARE(view->Session().Marks(), (std::vector<int>{44, 100}));
    QCOMPARE(MarksShown(view),
             (std::vector<std::pair<int, Kind>>{{44, Kind::Marked}, {100, Kind::Marked}}));

    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(view->Session().Checked());
    QVERIFY(VerdictLabel(view)->text().startsWith(
        "<b>Wrong: 1 of 2 marks right, 1 crossing missed.</b> Row 40 meets 2 pairs (2, 3): 2 "
        "crossings, 1 run."));
    QCOMPARE(MarksShown(view), (std::vector<std::pair<int, Kind>>{
                                   {44, Kind::Wrong}, {100, Kind::Right}, {46, Kind::Missed}}));
    QCOMPARE(m->Shown().paintedThrough, 40);
    QVERIFY(RunsLabel(view)->isVisible());
    QVERIFY(AnyPairHighlighted(Table(view)));
    // On screen: the right mark filled, the wrong one a square, the missed crossing a ring round
    // an empty middle.
    for (int i = 0; i < 20 && !m->rect().contains(m->CellCentre(100, 40).toPoint()); ++i) {
      QTest::keyClick(view, Qt::Key_C);
    }
    QImage shown = m->grab().toImage();
    QCOMPARE(shown.pixelColor(m->CellCentre(100, 40).toPoint()), ScanMagnifier::RightColor());
    for (int i = 0; i < 20 && !m->rect().contains(m->CellCentre(44, 40).toPoint()); ++i) {
      QTest::keyClick(view, Qt::Key_C);
    }
    shown = m->grab().toImage();
    QCOMPARE(shown.pixelColor(m->CellCentre(44, 40).toPoint()), ScanMagnifier::WrongColor());
    const QPoint missed = m->CellCentre(46, 40).toPoint();
    // The run painted from it on, not before it; the edge is drawn through its centre.
    QCOMPARE(FromQColor(shown.pixelColor(m->CellCentre(47, 40).toPoint())), clGray);
    QCOMPARE(FromQColor(shown.pixelColor(m->CellCentre(45, 40).toPoint())), ColorToRGB(clInfoBk));
    bool ring = false;
    for (int dx = -m->Zoom(); dx <= m->Zoom() && !ring; ++dx) {
      ring = shown.pixelColor(missed + QPoint(dx, 0)) == ScanMagnifier::CrossingColor();
    }
    QVERIFY(ring);
    // A checked row takes no more marks.
    ClickCell(view, 46, 40);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{44, 100}));
  }

  // A lesson's vertex is asked first. Until Check the edge table does not tell the case, the
  // pairs left out nor the shortened starts; digits choose, Enter checks; then the right case,
  // the rows around the vertex and the table come back.
  void ruleQuestionHidesTheCaseUntilChecked() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeLesson({LessonQuestion::Vertex(30, 120)});
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(QuestionLabel(view)->text(),
             QString("Which case does the vertex rule give the edge leaving V1 (30, 120)?"));
    QCOMPARE(view->Row(), 120);
    QTableWidget *table = Table(view);
    for (int r = 0; r < table->rowCount(); ++r) {
      QCOMPARE(table->item(r, 0)->text(), QString());
    }
    QCOMPARE(table->item(1, 1)->text(), QString("(30, 120)"));
    QCOMPARE(table->item(1, 3)->text(), QString("V1 (30, 120): shown after Check"));
    QVERIFY(!TableShows(table, "(30, 119)"));
    QVERIFY(!TableShows(table, QString::fromStdString(EdgeCaseText(EdgeCase::GoesUp))));

    const std::vector<EdgeCase> cases = view->Session().RuleChoices();
    QCOMPARE(ChoiceButtons(view).size(), cases.size());
    const auto right = std::find(cases.begin(), cases.end(), EdgeCase::GoesUp) - cases.begin();
    QVERIFY(right < static_cast<long>(cases.size()));
    QTest::keyClick(view, Qt::Key_Return); // nothing chosen yet
    QVERIFY(!view->Session().Checked());
    QCOMPARE(
        StatusBar(view)->currentMessage(),
        QString("Choose a case first: press its digit, 1 to %1, or click it.").arg(cases.size()));
    QTest::keyClick(view, static_cast<Qt::Key>(Qt::Key_1 + right));
    QVERIFY(ChoiceButtons(view)[static_cast<std::size_t>(right)]->isChecked());
    QTest::keyClick(view, Qt::Key_Enter);
    QVERIFY(view->Session().Checked());
    const QString verdict = VerdictLabel(view)->text();
    QVERIFY2(verdict.startsWith("<b>Right: that is the case.</b> V1 (30, 120): the outline goes up "
                                "through this vertex"),
             qPrintable(verdict));
    QVERIFY(verdict.contains("<br>Row 119: crossings 30 136, runs 30..135; the edges at V1 meet "
                             "it once, at 30."));
    QVERIFY(TableShows(table, "(30, 119)"));
    QVERIFY(TableShows(table, QString::fromStdString(EdgeCaseText(EdgeCase::GoesUp))));
    QCOMPARE(table->item(0, 0)->text(), QString("1"));
    // The picture shows the rows around the vertex, their crossings circled.
    QCOMPARE(Picture(view)->Shown().paintedThrough, 121);
    QCOMPARE(Picture(view)->Shown().circled.size(), std::size_t(6));
  }

  // The lesson's questions come first, in order; the score counts what was checked, and Copy
  // results puts every answer on the clipboard.
  void scoreCountsAndResultsAreCopied() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeLesson({LessonQuestion::Row(40), LessonQuestion::Row(100),
                      LessonQuestion::Vertex(50, 20), LessonQuestion::Vertex(999, 1)});
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(ScoreLabel(view)->toolTip(), QString("Crossings: 0 of 0 rows right; rule: 0 of 0"));
    QVERIFY(!CopyResultsButton(view)->isEnabled());

    QCOMPARE(view->Row(), 40);
    ClickCell(view, 46, 40);
    ClickCell(view, 100, 40);
    QTest::mouseClick(CheckButton(view), Qt::LeftButton);
    QVERIFY(!CheckButton(view)->isEnabled());
    QTest::keyClick(view, Qt::Key_N);
    QCOMPARE(view->Row(), 100);
    QTest::keyClick(view, Qt::Key_Return); // no marks: wrong
    QTest::mouseClick(NextQuestionButton(view), Qt::LeftButton);
    QCOMPARE(view->Session().Current()->kind, QuestionKind::Rule);
    QCOMPARE(view->Row(), 20);
    const std::vector<EdgeCase> cases = view->Session().RuleChoices();
    const auto highestTop =
        std::find(cases.begin(), cases.end(), EdgeCase::HighestTop) - cases.begin();
    ChoiceButtons(view)[static_cast<std::size_t>(highestTop)]->click();
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_N); // a question at random, skipped
    QTest::keyClick(view, Qt::Key_N); // and another, left open

    QCOMPARE(ScoreLabel(view)->toolTip(), QString("Crossings: 1 of 2 rows right; rule: 1 of 1"));
    QTest::mouseClick(CopyResultsButton(view), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0],
             QString("question\tpolygon\tkind\trow\tvertex\tanswer\tright_answer\tresult"));
    QCOMPARE(lines[1], QString("1\t1\tcrossings\t40\t\t46 100\t46 100\tright"));
    QCOMPARE(lines[2], QString("2\t1\tcrossings\t100\t\t\t34 140\twrong"));
    const QString words = QString::fromStdString(EdgeCaseText(EdgeCase::HighestTop));
    QCOMPARE(lines[3], "3\t1\trule\t20\tV2 (50, 20)\t" + words + "\t" + words + "\tright");
    // Skipped: nothing answered, and the right answer not told.
    const QStringList skipped = lines[4].split('\t');
    QCOMPARE(skipped.size(), 8);
    QCOMPARE(skipped.mid(5), (QStringList{"", "", "skipped"}));
    QCOMPARE(StatusBar(view)->currentMessage(),
             QString("The results were copied to the clipboard: 4 questions, a header line "
                     "first."));
    // The score stays when the mode is left.
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(ScoreLabel(view)->toolTip(), QString("Crossings: 1 of 2 rows right; rule: 1 of 1"));
  }

  // With a fixed seed, N asks at random every row the fill scans and every vertex once, the row in
  // view first, before any question comes again; each in view as it is asked.
  void nextQuestionAsksEveryRowAndVertexBeforeAnyAgain() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetExerciseSeed(2024);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    // Rows 21 to 179, and the 4 vertices.
    const std::size_t all = 159 + 4;
    std::set<std::pair<int, int>> asked;
    std::pair<int, int> last;
    for (std::size_t n = 0; n <= all; ++n) {
      const Question *q = view->Session().Current();
      QVERIFY(q);
      QCOMPARE(view->Row(), q->row);
      const std::pair<int, int> question{q->row, q->kind == QuestionKind::Rule ? q->vertex : -1};
      if (n == 0) {
        QCOMPARE(question, std::make_pair(21, -1));
      }
      if (n < all) {
        QVERIFY2(asked.insert(question).second,
                 qPrintable(QString("row %1 asked again after %2 questions").arg(q->row).arg(n)));
      } else {
        QVERIFY(question != last); // the next round
      }
      last = question;
      QTest::keyClick(view, Qt::Key_N);
    }
    QCOMPARE(asked.size(), all);
  }

  // A vertex row checked: its explanation leaves the vertex's case to the question that follows,
  // and the table keeps it hidden until that one is checked too.
  void aVertexRowsExplanationLeavesTheNextCaseUntold() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeLesson({LessonQuestion::Row(120), LessonQuestion::Vertex(30, 120)});
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(view->Row(), 120);
    ClickCell(view, 30, 120);
    ClickCell(view, 135, 120);
    QTest::keyClick(view, Qt::Key_Return);
    const QString words = QString::fromStdString(EdgeCaseText(EdgeCase::GoesUp));
    const QString verdict = VerdictLabel(view)->text();
    QVERIFY2(!verdict.contains(words), qPrintable(verdict));
    QVERIFY2(verdict.contains("The vertex rule's case at V1 (30, 120) is asked next."),
             qPrintable(verdict));
    QTableWidget *table = Table(view);
    QVERIFY(!TableShows(table, words));
    QVERIFY(!TableShows(table, "(30, 119)"));
    QVERIFY(!AnyPairHighlighted(table));

    QTest::keyClick(view, Qt::Key_N);
    QCOMPARE(view->Session().Current()->kind, QuestionKind::Rule);
    QCOMPARE(view->Session().Current()->vertex, 1);
    QVERIFY(!TableShows(table, words));
    QTest::keyClick(view, Qt::Key_1);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(VerdictLabel(view)->text().contains(words));
    QVERIFY(TableShows(table, words));
    QVERIFY(TableShows(table, "(30, 119)"));
  }

  // The drawing area's picture holds every row's answer: Save picture waits while exercises are
  // on, as Copy and Save trace do.
  void savePictureWaitsWhileExercisesAreOn() {
    ScanView *view = ViewOf(kQuadrilateral);
    QVERIFY(SavePictureButton(view)->isEnabled());
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(!SavePictureButton(view)->isEnabled());
    // Not even asked for directly: no dialog opens.
    QString opened;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&opened] {
      if (QWidget *dialog = QApplication::activeModalWidget()) {
        opened = dialog->windowTitle();
        dialog->close();
      }
    });
    poll.start();
    view->SavePicture();
    QApplication::processEvents();
    QCOMPARE(opened, QString());
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(SavePictureButton(view)->isEnabled());
  }

  // Turned on where C had been pressed along the row, the exercise's picture starts at the row's
  // left end, and its words and tooltip say what C and a click do now.
  void exercisePictureStartsAtTheLeftAndSaysWhatClicksDo() {
    ScanView *view = ViewOf(kQuadrilateral);
    ZoomBox(view)->setValue(16);
    Splitter(view)->setSizes({1000, 300});
    QApplication::processEvents();
    view->SetRow(100);
    ScanMagnifier *m = Picture(view);
    QTest::keyClick(view, Qt::Key_C); // to the last of the row's two crossings
    QVERIFY2(m->PlaceHint() == "Press C for the next crossing (2 of 2)",
             qPrintable(m->PlaceHint()));
    QVERIFY(m->toolTip().contains("C centres the next crossing"));

    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    const int places = static_cast<int>(m->Places().size());
    QVERIFY(places > 2);
    QCOMPARE(m->PlaceHint(), QString("Press C to move along the row (1 of %1)").arg(places));
    QVERIFY(m->rect().contains(m->CellCentre(30, 100).toPoint())); // the polygon's left end
    QVERIFY2(!m->toolTip().contains("crossing when"), qPrintable(m->toolTip()));
    QVERIFY2(m->toolTip().startsWith("Click a pixel of row 100 to mark a crossing there"),
             qPrintable(m->toolTip()));
    QVERIFY(m->toolTip().contains("C moves along the row"));
    // A lesson's vertex: the vertex in the middle, which C brings back.
    view->TakeLesson({LessonQuestion::Vertex(30, 120)});
    QVERIFY(m->toolTip().contains("C brings the vertex back to the middle"));
    QVERIFY(m->PlaceHint().isEmpty());
  }

  // After Check the picture keeps at least the height it had, and the case chosen and the right
  // one are in sight together among the choices: on the classroom's 1024 x 768 screen, and at
  // scale 2 on a 1920 x 1080 one (a run of its own).
  void checkKeepsThePictureAndBothChoicesInSight_data() {
    QTest::addColumn<int>("digit");
    for (int digit = 1; digit <= 6; ++digit) {
      QTest::addRow("case %d chosen", digit) << digit;
    }
  }

  void checkKeepsThePictureAndBothChoicesInSight() {
    QFETCH(int, digit);
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeLesson({LessonQuestion::Vertex(30, 120)});
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QTest::keyClick(view, static_cast<Qt::Key>(Qt::Key_0 + digit));
    QApplication::processEvents();
    const int before = Picture(view)->height();
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(view->Session().Checked());
    QApplication::processEvents();
    QVERIFY2(Picture(view)->height() >= before,
             qPrintable(QString("the picture is %1 pixels high after Check, %2 before")
                            .arg(Picture(view)->height())
                            .arg(before)));

    auto *texts = view->findChild<QScrollArea *>("texts");
    QVERIFY(texts);
    const QRect sight = texts->viewport()->rect();
    const std::vector<EdgeCase> cases = view->Session().RuleChoices();
    const EdgeCase right = view->Session().RuleResult()->edgeCase;
    int seen = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      if (i + 1 != static_cast<std::size_t>(digit) && cases[i] != right) {
        continue;
      }
      QRadioButton *button = ChoiceButtons(view)[i];
      const QRect at(button->mapTo(texts->viewport(), QPoint(0, 0)), button->size());
      QVERIFY2(sight.contains(at), qPrintable(QString("case %1 at %2..%3 is not in the %4 "
                                                      "pixels in sight")
                                                  .arg(i + 1)
                                                  .arg(at.top())
                                                  .arg(at.bottom())
                                                  .arg(sight.height())));
      ++seen;
    }
    QCOMPARE(seen, cases[static_cast<std::size_t>(digit - 1)] == right ? 1 : 2);
    EverythingInView(view);
  }

  // A crossing question checked: the picture shows the first wrong mark or crossing missed, with
  // the rest of the answer around it.
  void checkShowsTheWrongMarkBesideTheCrossingMissed() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(40);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    ClickCell(view, 70, 40); // wrong: the row crosses at 46 and 100
    ClickCell(view, 100, 40);
    QTest::keyClick(view, Qt::Key_Return);
    ScanMagnifier *m = Picture(view);
    QCOMPARE(m->Places(), (std::vector<int>{46, 70, 100}));
    for (int x : {46, 70}) {
      QVERIFY2(m->rect().contains(m->CellCentre(x, 40).toPoint()),
               qPrintable(QString("column %1 is not in the picture").arg(x)));
    }
    QVERIFY(m->toolTip().contains("C centres the next mark or crossing"));
  }

  // A new Fill while exercises are on asks about the polygon now filled, the score kept; a
  // drawing with nothing to ask about ends them.
  // A lesson's row of the textbook's tables: its three questions in Exercise, the Edge list tab
  // shown. The x is typed in the answer box, and Enter there checks it.
  void aLessonsTablesRowIsAskedInTheExercise() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeTableQuestions({120});
    view->TakeLesson({});
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QCOMPARE(view->Session().Current()->kind, QuestionKind::Tables);
    QCOMPARE(view->Row(), 120);
    // Wrong: one edge of the two.
    Named<QListWidget>(view, "exercisePicks")->item(1)->setCheckState(Qt::Checked);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(VerdictLabel(view)->text().startsWith("<b>Wrong: edge 1, edge 4 are active"));

    QTest::keyClick(view, Qt::Key_N);
    QCOMPARE(QuestionLabel(view)->text(),
             QString("What is edge 1's x on row 121? Type it as a fraction or a decimal, then "
                     "Check."));
    auto *answer = Named<QLineEdit>(view, "exerciseAnswer");
    QVERIFY(answer->isVisible());
    QVERIFY(!Named<QListWidget>(view, "exercisePicks")->isVisible());
    QTest::mouseClick(CheckButton(view), Qt::LeftButton);
    QCOMPARE(StatusBar(view)->currentMessage(),
             QString("Type the x first, as a fraction or a decimal."));
    answer->setFocus();
    QTest::keyClicks(answer, "31.5");
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(VerdictLabel(view)->text(),
             QString("<b>Right: edge 1 lies at x = 31 ½ (63/2) on row 121: its x on row 120 plus "
                     "1/m.</b> "));
    QVERIFY(!answer->isEnabled());

    QTest::keyClick(view, Qt::Key_N);
    QCOMPARE(view->Session().Current()->tables, AetQuestionKind::Leaving);
    QTest::keyClick(view, Qt::Key_N); // skipped; then questions at random, none on the tables
    QVERIFY(view->Session().Current()->kind != QuestionKind::Tables);
    QCOMPARE(ScoreLabel(view)->toolTip(),
             QString("Crossings: 0 of 0 rows right; rule: 0 of 0; edge tables: 1 of 2"));
    QTest::mouseClick(CopyResultsButton(view), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.mid(1), (QStringList{"1\t1\taet-active\t120\t\t2\t1 4\twrong",
                                        "2\t1\taet-next-x\t120\tedge 1\t31.5\t63/2\tright",
                                        "3\t1\taet-leaving\t120\t\t\t\tskipped"}));
  }

  void exercisesFollowANewFill() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(40);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    ClickCell(view, 46, 40);
    ClickCell(view, 100, 40);
    QTest::keyClick(view, Qt::Key_Return);
    DrawPolygon({{300, 300}, {400, 300}, {350, 400}});
    Press(Form1->Button3);
    Click(350, 330);
    Press(Form1->Button1);
    QVERIFY(view->ExerciseOn());
    QCOMPARE(view->Session().Polygon().index, 1);
    QCOMPARE(view->Row(), 301);
    QCOMPARE(ScoreLabel(view)->toolTip(), QString("Crossings: 1 of 1 rows right; rule: 0 of 0"));
    Press(Form1->Button5); // New
    QVERIFY(!view->ExerciseOn());
    QTest::keyClick(view, Qt::Key_N);
    QVERIFY(!view->ExerciseOn());
    QVERIFY(!ExerciseButton(view)->isEnabled());
  }
};

QTEST_MAIN(ScanExerciseTest)
#include "scan_exercise_test.moc"
