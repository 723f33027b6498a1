#include <QTest>
class ScanCompareTest : public QObject {
  Q_OBJECT
};
QTEST_MAIN(ScanCompareTest)
#include "scan_compare_test.moc"
