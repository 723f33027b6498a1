// Failing saves without a full disk: a limit on the size of the files this process writes, which
// makes every write past it fail as a full disk does; a folder that cannot be written; and one in
// which no file can be made though its files can be written.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A folder in which no file can be made while this lives, though its files can still be written:
// by its permissions, or, where they do not stop this user (root), by the file system's immutable
// flag on the folder (chattr +i). Made() is false where neither can be had here.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(const QString &folder) : path_(QFile::encodeName(folder)) {
    ::chmod(path_.constData(), 0555);
    if (Closed()) {
      how_ = How::Permissions;
      return;
    }
    ::chmod(path_.constData(), 0755);
    if (SetImmutable(true) && Closed()) {
      how_ = How::Immutable;
      return;
    }
    SetImmutable(false);
  }
  ~ReadOnlyFolder() {
    if (how_ == How::Permissions) {
      ::chmod(path_.constData(), 0755);
    } else if (how_ == How::Immutable) {
      SetImmutable(false);
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder &) = delete;
  ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

  bool Made() const { return how_ != How::None; }

private:
  enum class How { None, Permissions, Immutable };

  // Whether a new file cannot be made in the folder.
  bool Closed() const {
    const QByteArray probe = path_ + "/probe";
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      return true;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return false;
  }

  bool SetImmutable(bool on) const {
    const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
      return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  QByteArray path_;
  How how_ = How::None;
};
