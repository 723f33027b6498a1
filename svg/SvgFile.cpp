/*
 * Settles what kind of file a path names before opening it, then opens it, reads a bounded number
 * of bytes and checks their size. Each stage can end in a refused reading; bytes that pass go to
 * ReadSvg, whose reading is returned unchanged.
 */
#include "svg/SvgFile.h"

#include <QFile>

#include "platform/FileNames.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"

namespace {

SvgReading Refused(const TText &problem) {
  SvgReading reading;
  reading.refused = true;
  reading.problem = problem.English();
  reading.problemText = problem;
  return reading;
}

} // namespace

SvgReading ReadSvgFile(const QString &path) {
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Folder) {
    return Refused(FILLORA_TEXT("SvgReader", "it is a folder, not a file"));
  }
  if (kind == FileKind::Other) {
    return Refused(FILLORA_TEXT("SvgReader", "it is not a plain file"));
  }
  QFile file;
  if (const QString error = OpenForReading(file, path); !error.isEmpty()) {
    return Refused(FILLORA_TEXT("SvgReader", "it cannot be read: %1").Arg(error.toStdString()));
  }
  // Read one byte past the limit, so that a file that grows while it is read is caught too.
  const QByteArray bytes = file.read(MaxSvgBytes + 1);
  // Asked before the bytes are used: a read that fails part-way can still return what it got until
  // then.
  if (file.error() != QFileDevice::NoError) {
    return Refused(
        FILLORA_TEXT("SvgReader", "it cannot be read: %1").Arg(file.errorString().toStdString()));
  }
  // Exactly 16,777,216 bytes pass; one more is refused.
  if (bytes.size() > MaxSvgBytes) {
    return Refused(
        FILLORA_TEXT("SvgReader", "it is larger than 16 MiB, the most a drawing's file can be"));
  }
  return ReadSvg(bytes);
}
