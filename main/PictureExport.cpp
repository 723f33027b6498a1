/*
 * Asks for a file name and writes a bitmap there. ExportPicture runs the dialog and hands the path
 * to WritePicture, whose returned text is empty on success and otherwise the error to show.
 */
#include "main/PictureExport.h"

#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QRegularExpression>

#include "vcl/Graphics.h"

QString WritePicture(const TBitmap &bitmap, const QString &path) {
  // Wraps the bitmap's own pixels without copying them, so the bitmap must stay alive and
  // unchanged until the write is done. A row takes 4 bytes a pixel: 100 pixels make 400.
  const QImage picture(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                       bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
  // Without a format named, the writer takes it from the file name's suffix.
  QImageWriter writer(path);
  if (!writer.write(picture)) {
    return writer.errorString();
  }
  return {};
}

bool ExportPicture(QWidget *parent, const TBitmap &bitmap, const QString &title) {
  QFileDialog dialog(parent, title, "fillora.png",
                     "PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A name typed without a suffix takes the suffix of the type chosen.
  dialog.setDefaultSuffix("png");
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // Takes the first suffix in the filter: the JPEG one, listing jpg and jpeg, gives jpg.
        const QRegularExpressionMatch suffix = QRegularExpression(R"(\*\.(\w+))").match(filter);
        if (suffix.hasMatch()) {
          dialog.setDefaultSuffix(suffix.captured(1));
        }
      });
  // Cancelling returns false without a message; a failed write also returns false, after the
  // warning.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  const QString path = dialog.selectedFiles().front();
  const QString failure = WritePicture(bitmap, path);
  if (!failure.isEmpty()) {
    QMessageBox::warning(parent, title,
                         "The picture could not be saved to " + path + ": " + failure);
    return false;
  }
  return true;
}
