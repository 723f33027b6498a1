/*
 * Converts file names between the system's bytes and QString without loss, and examines or opens
 * files by them. NameFromSystem takes Qt's decoding when it survives the way back, and otherwise
 * decodes piece by piece, with SequenceLength telling valid sequences from bytes to be kept.
 * NameForSystem reverses this, and both it and ShownName find the kept bytes through KeptByteAt.
 * KindOfFile and OpenForReading leave resources to Qt and give other paths to the system through
 * NameForSystem.
 */
#include "platform/FileNames.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char16_t FirstKeptByte = 0xDC80; // for the byte 0x80
constexpr char16_t LastKeptByte = 0xDCFF;  // for 0xFF

// The length of the well-formed UTF-8 sequence at the start of `b` (Unicode's table of
// well-formed byte sequences), or 0 when there is none.
int SequenceLength(const unsigned char *b, qsizetype left) {
  // Only the second byte has bounds of its own, which shut out overlong forms, surrogates and
  // values above U+10FFFF. `left` is tested first, so nothing past the end is read.
  auto tail = [&](int n, unsigned char lo1, unsigned char hi1) {
    if (left < n || b[1] < lo1 || b[1] > hi1) {
      return 0;
    }
    for (int k = 2; k < n; ++k) {
      if (b[k] < 0x80 || b[k] > 0xBF) {
        return 0;
      }
    }
    return n;
  };
  const unsigned char c = b[0];
  if (c < 0x80) {
    return 1;
  }
  // 0x80 to 0xC1 match no case and end at the final 0: they are continuation bytes or could only
  // start overlong forms.
  if (c >= 0xC2 && c <= 0xDF) {
    return tail(2, 0x80, 0xBF);
  }
  if (c == 0xE0) {
    return tail(3, 0xA0, 0xBF);
  }
  // Has to stand before the range E1 to EF, which contains ED. Otherwise the bytes ED B2 80 would
  // decode to U+DC80 and be mistaken for a kept byte.
  if (c == 0xED) {
    return tail(3, 0x80, 0x9F); // not the surrogates
  }
  if (c >= 0xE1 && c <= 0xEF) {
    return tail(3, 0x80, 0xBF);
  }
  if (c == 0xF0) {
    return tail(4, 0x90, 0xBF);
  }
  if (c >= 0xF1 && c <= 0xF3) {
    return tail(4, 0x80, 0xBF);
  }
  if (c == 0xF4) {
    return tail(4, 0x80, 0x8F);
  }
  return 0;
}

// Whether name[i] stands for a byte kept by NameFromSystem: a low surrogate of the range with no
// high surrogate before it.
bool KeptByteAt(const QString &name, qsizetype i) {
  const char16_t c = name[i].unicode();
  // The look at the character before matters: U+1F480 is the pair D83D DC80, whose second half
  // lies in the range but is ordinary text.
  return c >= FirstKeptByte && c <= LastKeptByte && (i == 0 || !name[i - 1].isHighSurrogate());
}

bool IsResource(const QString &path) { return path.startsWith(QLatin1Char(':')); }

} // namespace

QString NameFromSystem(const QByteArray &name) {
  const QString decoded = QFile::decodeName(name);
  if (QFile::encodeName(decoded) == name) {
    return decoded;
  }
  QString kept;
  const auto *b = reinterpret_cast<const unsigned char *>(name.constData());
  for (qsizetype i = 0; i < name.size();) {
    const int n = SequenceLength(b + i, name.size() - i);
    if (n == 0) {
      // b[i] is at least 0x80 here, since ASCII has length 1, so the result stays in the kept
      // range: E9 becomes U+DCE9.
      kept += QChar(char16_t(0xDC00 + b[i]));
      ++i;
    } else {
      kept += QString::fromUtf8(name.constData() + i, n);
      i += n;
    }
  }
  return kept;
}

QByteArray NameForSystem(const QString &name) {
  qsizetype i = 0;
  while (i < name.size() && !KeptByteAt(name, i)) {
    ++i;
  }
  if (i == name.size()) {
    return QFile::encodeName(name);
  }
  QByteArray bytes;
  // `from` is where the text not yet encoded begins. Each stretch between kept bytes is encoded
  // whole, so "a", U+DCE9, "b" gives the bytes 61 E9 62.
  qsizetype from = 0;
  for (; i < name.size(); ++i) {
    if (KeptByteAt(name, i)) {
      bytes += name.mid(from, i - from).toUtf8();
      bytes += char(name[i].unicode() - 0xDC00);
      from = i + 1;
    }
  }
  return bytes + name.mid(from).toUtf8();
}

QString ShownName(const QString &name) {
  QString shown = name;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (KeptByteAt(name, i)) {
      shown[i] = QChar::ReplacementCharacter;
    }
  }
  return shown;
}

std::string ArgumentAsGiven(const QString &argument, int argc, char **argv) {
  for (int i = argc - 1; i > 0; --i) {
    if (QString::fromLocal8Bit(argv[i]) == argument) {
      return argv[i];
    }
  }
  return NameForSystem(argument).toStdString();
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

FileKind KindOfFile(const QString &path) {
  if (IsResource(path)) {
    const QFileInfo info(path);
    return !info.exists() ? FileKind::Missing : info.isDir() ? FileKind::Folder : FileKind::File;
  }
  struct stat status {};
  // Every failure counts as Missing, also a link that leads nowhere or a folder on the way that
  // may not be searched.
  if (::stat(NameForSystem(path).constData(), &status) != 0) {
    return FileKind::Missing;
  }
  return S_ISREG(status.st_mode)   ? FileKind::File
         : S_ISDIR(status.st_mode) ? FileKind::Folder
                                   : FileKind::Other;
}

QString OpenForReading(QFile &file, const QString &path) {
  if (IsResource(path)) {
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
  }
  const int fd = ::open(NameForSystem(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return SystemError(errno);
  }
  // Once this succeeds, `file` owns the descriptor and closes it; after a failure it must be
  // closed here.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return file.errorString();
  }
  return {};
}
