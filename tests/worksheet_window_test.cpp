// The main window's worksheets: the sheet is made of the drawing as it stands (the last Fill, as
// the scan view shows it; every polygon before any Fill) and of the document's lesson; the
// commands are in the Open button's menu and the strip's.
#include <QAction>
#include <QMenu>

#include "FormHarness.h"
#include "main/ViewCommands.h"
#include "main/WorksheetCommands.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

std::vector<std::vector<std::pair<int, int>>> Outlines(const FillTrace &trace) {
  std::vector<std::vector<std::pair<int, int>>> outlines;
  for (const TracePolygon &p : trace.polygons) {
    outlines.emplace_back();
    for (const Vertex &v : p.rotated) {
      outlines.back().emplace_back(v.x, v.y);
    }
  }
  return outlines;
}

} // namespace

class WorksheetWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void theSheetIsOfTheDrawingAsItStands() {
    const Points triangle = {{400, 300}, {340, 400}, {460, 400}};
    DrawPolygon(kQuadrilateral);
    DrawPolygon(triangle);
    // No Fill yet: every polygon, filled as Fill would.
    WorksheetSource before = Form1->Worksheets().Source();
    QCOMPARE(before.trace.polygons.size(), std::size_t(2));
    QVERIFY(before.trace.polygons[0].filled && before.trace.polygons[1].filled);
    QVERIFY(before.fileName.isEmpty());
    QVERIFY(before.questions.empty());

    // After a Fill of one polygon, that fill, as the scan view traces it.
    Press(Form1->Button1);
    Press(Form1->ScanButton);
    const WorksheetSource after = Form1->Worksheets().Source();
    QCOMPARE(after.trace.polygons.size(), std::size_t(1));
    QCOMPARE(Outlines(after.trace), Outlines(*Form1->ScanWindow()->Trace()));

    // A lesson's title, note, questions and file name.
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    const WorksheetSource lesson = Form1->Worksheets().Source();
    QCOMPARE(lesson.title, std::string("The quadrilateral of the worked example"));
    QVERIFY(!lesson.note.empty());
    QCOMPARE(lesson.fileName, QString("01-quadrilateral.svg"));
    QCOMPARE(lesson.questions.size(), std::size_t(2));
    QCOMPARE(lesson.questions[0].y, 120);
    QCOMPARE(lesson.trace.polygons.size(), std::size_t(1));
  }

  void theMenusOfferTheWorksheets() {
    QAction *exportSheet = Form1->Worksheets().ExportAction();
    QAction *printSheet = Form1->Worksheets().PrintAction();
    QCOMPARE(exportSheet->text(), QString("Export &worksheet\u2026"));
    QCOMPARE(printSheet->text(), QString("&Print worksheet\u2026"));
    Press(Form1->OpenButton);
    const QList<QAction *> open = Form1->OpenMenu()->actions();
    QVERIFY(open.size() > 3);
    QCOMPARE(open.mid(open.size() - 3, 3).at(1), exportSheet);
    QCOMPARE(open.back(), printSheet);
    Form1->OpenMenu()->close();
    const QList<QAction *> strip = Form1->View().Menu()->actions();
    QVERIFY(strip.contains(exportSheet) && strip.contains(printSheet));
  }
};

QTEST_MAIN(WorksheetWindowTest)
#include "worksheet_window_test.moc"
