#include "scan/TraceExport.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

#include "platform/SafeWrite.h"

QString CopyTraceTable(const std::string &text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  const auto rows = std::count(text.begin(), text.end(), '\n') - 1;
  return QString("The trace was copied to the clipboard: %1 rows, a header line first.").arg(rows);
}

bool ExportTrace(QWidget *parent, const std::function<std::string()> &text, QString *note) {
  note->clear();
  QFileDialog dialog(parent, "Save trace", "fillora-trace.csv", "CSV files (*.csv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  const QString path = dialog.selectedFiles().front();
  const FileWriting written = WriteFileSafely(path, QByteArray::fromStdString(text()));
  if (!written.Written()) {
    QMessageBox::warning(parent, "Save trace",
                         "The trace could not be saved to " + path + ": " + written.error);
    return false;
  }
  if (written.inPlace) {
    *note = InPlaceNote(QFileInfo(path).fileName());
  }
  return true;
}
