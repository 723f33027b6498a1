// Failing saves without a full disk: a limit on the size of the files this process writes, which
// makes every write past it fail as a full disk does; and a folder that cannot be written.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class DiskLimit {
public:
  explicit DiskLimit(rlim_t bytes) {
    // Past the limit a write fails with EFBIG; the signal that would also come is ignored.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  DiskLimit(const DiskLimit &) = delete;
  DiskLimit &operator=(const DiskLimit &) = delete;

private:
  rlimit previous_{};
  void (*previousSignal_)(int) = SIG_DFL;
};

// A folder in which no file can be made: a folder of `dir` without write permission, or, where the
// tests run as root (whom permissions do not stop), one of the kernel's read-only folders.
inline QString UnwritableFolder(const QTemporaryDir &dir) {
  const QString folder = dir.filePath("read-only");
  QFile::remove(folder + "/probe");
  ::mkdir(QFile::encodeName(folder).constData(), 0500);
  QFile probe(folder + "/probe");
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();
    return QStringLiteral("/proc");
  }
  return folder;
}
