#include "svg/SvgFile.h"

#include <QFile>

#include "platform/FileNames.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"

namespace {

SvgReading Refused(const std::string &problem) {
  SvgReading reading;
  reading.refused = true;
  reading.problem = problem;
  return reading;
}

} // namespace

SvgReading ReadSvgFile(const QString &path) {
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Folder) {
    return Refused("it is a folder, not a file");
  }
  if (kind == FileKind::Other) {
    return Refused("it is not a plain file");
  }
  QFile file;
  if (const QString error = OpenForReading(file, path); !error.isEmpty()) {
    return Refused("it cannot be read: " + error.toStdString());
  }
  // Read one byte past the limit, so that a file that grows while it is read is caught too.
  const QByteArray bytes = file.read(MaxSvgBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return Refused("it cannot be read: " + file.errorString().toStdString());
  }
  if (bytes.size() > MaxSvgBytes) {
    return Refused("it is larger than 16 MiB, the most a drawing's file can be");
  }
  return ReadSvg(bytes);
}
