/*
 * Hands the finished trace table to the clipboard or to a CSV file the user names, and reports
 * back in words for the caller to show.
 */
#include "scan/TraceExport.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

#include "platform/SafeWrite.h"

namespace {

// The context of the words below.
struct TraceExport {
  Q_DECLARE_TR_FUNCTIONS(TraceExport)
};

} // namespace

QString CopyTraceTable(const std::string &text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  // The header's newline is not a row: a header and 12 rows hold 13 newlines, so 12 is told. The
  // count relies on the last row ending in a newline too.
  const auto rows = std::count(text.begin(), text.end(), '\n') - 1;
  return TraceExport::tr("The trace was copied to the clipboard: %1 rows, a header line first.")
      .arg(rows);
}

bool ExportTrace(QWidget *parent, const std::function<std::string()> &text, QString *note) {
  note->clear();
  QFileDialog dialog(parent, TraceExport::tr("Save trace"), "fillora-trace.csv",
                     TraceExport::tr("CSV files (*.csv)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix("csv");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  const QString path = dialog.selectedFiles().front();
  // The table is asked for only now, so a cancelled dialog costs no work.
  const FileWriting written = WriteFileSafely(path, QByteArray::fromStdString(text()));
  if (!written.Written()) {
    QMessageBox::warning(
        parent, TraceExport::tr("Save trace"),
        TraceExport::tr("The trace could not be saved to %1: %2").arg(path, written.error));
    return false;
  }
  // `note` was cleared at the start, so it stays empty after an ordinary write, a failure or a
  // cancelled dialog.
  if (written.inPlace) {
    *note = InPlaceNote(QFileInfo(path).fileName());
  }
  return true;
}
