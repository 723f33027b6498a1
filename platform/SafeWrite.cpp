#include "platform/SafeWrite.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileNames.h"
#include "platform/Texts.h"

namespace {

// When this process started, less a second: a temporary file older than this is no save under
// way in this process, nor one that a later-started process could be making. The second covers
// the file system's coarser clock, whose times can lie a little before this process's own
// reading of the same moment.
const timespec ProcessStart = [] {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  now.tv_sec -= 1;
  return now;
}();

const QByteArray TemporaryMark = ".fillora-";
constexpr int TemporaryRandom = 6; // the XXXXXX of mkostemp
constexpr int NameMax = 255;       // bytes in one name, on the file systems of this system

// The name of the target's temporary files up to their random part: the target's name, shortened
// where needed to leave room for the mark.
QByteArray TemporaryPrefix(const QByteArray &name) {
  return name.left(NameMax - TemporaryMark.size() - TemporaryRandom) + TemporaryMark;
}

QByteArray FolderOf(const QByteArray &path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray NameOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

bool Before(const timespec &a, const timespec &b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Removes what saves of `name` in `folder` left behind when they were stopped before their rename.
void RemoveLeftovers(const QByteArray &folder, const QByteArray &name) {
  const QByteArray prefix = TemporaryPrefix(name);
  DIR *dir = ::opendir(folder.constData());
  if (!dir) {
    return;
  }
  while (const dirent *entry = ::readdir(dir)) {
    const QByteArray leftover(entry->d_name);
    if (leftover.size() != prefix.size() + TemporaryRandom || !leftover.startsWith(prefix)) {
      continue;
    }
    const QByteArray path = folder + '/' + leftover;
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
        Before(status.st_mtim, ProcessStart)) {
      ::unlink(path.constData());
    }
  }
  ::closedir(dir);
}

// Writes all of `bytes` at `offset` of `fd`. Returns 0, or the error number.
int WriteAll(int fd, const QByteArray &bytes, off_t offset = -1) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        offset < 0 ? ::write(fd, bytes.constData() + done, bytes.size() - done)
                   : ::pwrite(fd, bytes.constData() + done, bytes.size() - done, offset + done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    done += n;
  }
  return 0;
}

// Flushes `fd` to the disk. Returns 0, or the error number; a file that cannot be flushed (a
// special file) counts as flushed.
int Flush(int fd) {
  if (::fsync(fd) != 0 && errno != EINVAL) {
    return errno;
  }
  return 0;
}

void FlushFolder(const QByteArray &folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Writes `bytes` to the file `fd` from its start, and makes it as long as they are, flushed.
int Overwrite(int fd, const QByteArray &bytes) {
  if (const int error = WriteAll(fd, bytes, 0)) {
    return error;
  }
  if (::ftruncate(fd, bytes.size()) != 0) {
    return errno;
  }
  return Flush(fd);
}

int ReadAll(int fd, QByteArray &bytes) {
  bytes.clear();
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (n == 0) {
      return 0;
    }
    bytes.append(buffer, n);
  }
}

// Writes `target` in place, a copy of it kept in the data folder meanwhile.
FileWriting WriteInPlace(const QByteArray &target, const QByteArray &bytes) {
  FileWriting result;
  result.inPlace = true;
  const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    result.error = SystemError(errno);
    return result;
  }
  QByteArray old;
  if (const int error = ReadAll(fd, old)) {
    ::close(fd);
    result.error = SystemError(error);
    return result;
  }

  // The copy, flushed before the file is touched.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QString copies = data + QStringLiteral("/old-copies");
  QByteArray copy = NameForSystem(copies) + '/' + TemporaryPrefix(NameOf(target)) + "XXXXXX";
  int copyFd = -1;
  int error = 0;
  errno = 0;
  if (data.isEmpty()) {
    error = ENOENT;
  } else if (!QDir().mkpath(copies)) {
    error = errno != 0 ? errno : EACCES;
  } else if ((copyFd = ::mkostemp(copy.data(), O_CLOEXEC)) < 0) {
    error = errno;
  } else {
    error = WriteAll(copyFd, old);
    if (!error) {
      error = Flush(copyFd);
    }
  }
  if (copyFd >= 0 && ::close(copyFd) != 0 && !error) {
    error = errno;
  }
  if (error) {
    if (copyFd >= 0) {
      ::unlink(copy.constData());
    }
    ::close(fd);
    result.error = Translated(FILLORA_TEXT("SafeWrite", "its folder is read-only, and no copy of "
                                                        "the old file could be kept while it is "
                                                        "written in place: %1")
                                  .Arg(SystemError(error).toStdString()));
    return result;
  }

  error = Overwrite(fd, bytes);
  if (error) {
    // The old bytes fit where they were.
    const int restoreError = Overwrite(fd, old);
    ::close(fd);
    result.error = SystemError(error);
    if (restoreError) {
      result.error += Translated(FILLORA_TEXT("SafeWrite", "; the file as it was is kept in %1")
                                     .Arg(ShownName(NameFromSystem(copy)).toStdString()));
      return result;
    }
  } else if (::close(fd) != 0) {
    result.error = SystemError(errno);
    result.error += Translated(FILLORA_TEXT("SafeWrite", "; the file as it was is kept in %1")
                                   .Arg(ShownName(NameFromSystem(copy)).toStdString()));
    return result;
  }
  ::unlink(copy.constData());
  return result;
}

} // namespace

FileWriting WriteFileSafely(const QString &path, const QByteArray &bytes) {
  FileWriting result;
  QByteArray target = NameForSystem(path);
  // A link stays a link: the file it names is written.
  struct stat status {};
  if (::lstat(target.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
    if (char *resolved = ::realpath(target.constData(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  const bool exists = ::stat(target.constData(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) {
    result.error = SystemError(EISDIR);
    return result;
  }
  // As other editors do, a file that cannot be written is not replaced.
  if (exists && ::access(target.constData(), W_OK) != 0) {
    result.error = SystemError(errno);
    return result;
  }
  const QByteArray folder = FolderOf(target);
  RemoveLeftovers(folder, NameOf(target));

  QByteArray temporary = folder + '/' + TemporaryPrefix(NameOf(target)) + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if ((error == EACCES || error == EPERM) && exists && S_ISREG(status.st_mode)) {
      return WriteInPlace(target, bytes);
    }
    result.error = SystemError(error);
    return result;
  }
  // The permissions of the file it replaces, else those a new file gets.
  mode_t mode = status.st_mode & 07777;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  int error = ::fchmod(fd, mode) != 0 ? errno : 0;
  if (!error) {
    error = WriteAll(fd, bytes);
  }
  if (!error) {
    error = Flush(fd);
  }
  if (::close(fd) != 0 && !error) {
    error = errno;
  }
  if (!error && ::rename(temporary.constData(), target.constData()) != 0) {
    error = errno;
  }
  if (error) {
    ::unlink(temporary.constData());
    result.error = SystemError(error);
    return result;
  }
  FlushFolder(folder);
  return result;
}

QString InPlaceNote(const QString &fileName) {
  return Translated(FILLORA_TEXT("SafeWrite", "Saved %1 in place: its folder is read-only.")
                        .Arg(fileName.toStdString()));
}
