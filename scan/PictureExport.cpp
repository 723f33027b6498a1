/*
 * Encodes a bitmap in memory in the image format that the file name's suffix names, then hands the
 * finished bytes to WriteFileSafely. ExportPicture puts a dialog around this: it asks for the
 * name, calls WritePicture and shows a failure in a warning box. WritePicture shows nothing
 * itself; an encoding error and the writer's outcome both reach its caller in the FileWriting.
 */
#include "scan/PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QRegularExpression>

#include "canvas/Graphics.h"

namespace {

// The context of the words below.
struct PictureExport {
  Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

} // namespace

FileWriting WritePicture(const TBitmap &bitmap, const QString &path) {
  // The image is a view of the bitmap's own memory, not a copy, at four bytes a pixel with no
  // padding between rows: a width of 100 gives rows of 400 bytes.
  const QImage picture(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                       bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
  // Made whole in memory first, so that a failure leaves an old file as it was.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
  if (!writer.write(picture)) {
    return {writer.errorString()};
  }
  return WriteFileSafely(path, bytes);
}

bool ExportPicture(QWidget *parent, const TBitmap &bitmap, const QString &title, QString *note) {
  if (note) {
    note->clear();
  }
  QFileDialog dialog(parent, title, "fillora.png",
                     PictureExport::tr("PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP "
                                       "images (*.bmp)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A name typed without a suffix takes the suffix of the type chosen.
  dialog.setDefaultSuffix("png");
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        // The first pattern in the filter wins: "JPEG images (*.jpg *.jpeg)" gives jpg.
        const QRegularExpressionMatch suffix = QRegularExpression(R"(\*\.(\w+))").match(filter);
        if (suffix.hasMatch()) {
          dialog.setDefaultSuffix(suffix.captured(1));
        }
      });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  const QString path = dialog.selectedFiles().front();
  const FileWriting written = WritePicture(bitmap, path);
  if (!written.Written()) {
    QMessageBox::warning(
        parent, title,
        PictureExport::tr("The picture could not be saved to %1: %2").arg(path, written.error));
    return false;
  }
  if (note && written.inPlace) {
    *note = InPlaceNote(QFileInfo(path).fileName());
  }
  return true;
}
