// Faults found by the stress driver, the sanitizer build and the fuzzer, one test each.
#include <QTest>

#include "main/Unit1.h"

class RegressionTest : public QObject {
  Q_OBJECT

private slots:
  // The window's OnDestroy handler ran from ~TForm, after the TForm1 part of the window was
  // already destroyed, and read the window's members (undefined behaviour, reported by the
  // sanitizer build).
  void destroyHandlerRunsOnTheWholeWindow() {
    Application->Initialize();
    Application->CreateForm(&Form1);
    bool whole = false;
    const TNotifyEvent destroy = Form1->OnDestroy;
    Form1->OnDestroy = [&](TObject *sender) {
      whole = dynamic_cast<TForm1 *>(sender) != nullptr;
      destroy(sender);
    };
    Application->MainForm = nullptr;
    delete Form1;
    Form1 = nullptr;
    QVERIFY(whole);
    QVERIFY(Drawing == nullptr);
  }

  // A press on a control that does not take it (a panel, a label) passes on to the window. Sent
  // straight to the control, as tests do, its position relative to the window is the control's
  // own: the window read it as a press on the drawing area and stored a vertex.
  void pressPassedOnByAControlIsNoPressOnTheArea() {
    Application->Initialize();
    Application->CreateForm(&Form1);
    Form1->Show();
    for (TControl *control : std::initializer_list<TControl *>{Form1->Label1, Form1->Panel3}) {
      QTest::mouseClick(control->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    }
    QCOMPARE(Drawing->VertexCount, 0);
    Application->MainForm = nullptr;
    delete Form1;
    Form1 = nullptr;
  }
};

QTEST_MAIN(RegressionTest)
#include "regression_test.moc"
