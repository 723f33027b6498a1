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
};

QTEST_MAIN(RegressionTest)
#include "regression_test.moc"
