// Files as the system has them, without a window: names that are not UTF-8, kept byte for byte
// from the command line to the reader and the writer; and the safe writer that every file goes
// through: whole or not at all, the cause of a failure in the system's words, the file's
// permissions and links, its own leftovers, and a folder that is read-only.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "DiskLimit.h"
#include "platform/FileNames.h"
#include "platform/SafeWrite.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

namespace {

// The bytes of the file the system names `name`, or "(none)".
QByteArray Contents(const QByteArray &name) {
  const int fd = ::open(name.constData(), O_RDONLY);
  if (fd < 0) {
    return "(none)";
  }
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, n);
  }
  ::close(fd);
  return bytes;
}

QByteArray Contents(const QString &path) { return Contents(QFile::encodeName(path)); }

void Make(const QByteArray &name, const QByteArray &bytes) {
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << name.toStdString();
  ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
  ::close(fd);
}

// Sets the time `path` was last written to `seconds` ago.
void Age(const QString &path, int seconds) {
  timespec times[2]{};
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QStringList Entries(const QString &folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t Mode(const QString &path) {
  struct stat status {};
  ::stat(QFile::encodeName(path).constData(), &status);
  return status.st_mode & 07777;
}

// ---- names ----

TEST(SystemNames, KeepEveryByteOfAName) {
  const struct {
    const char *row;
    QByteArray bytes;
    bool utf8;
  } rows[] = {
      {"bytes that are not UTF-8", "bad-\xff\xfe.svg", false},
      {"UTF-8", "caf\xc3\xa9.svg", true},
      {"four bytes, one character", "\xf0\x9f\x94\xba.svg", true},
      {"a surrogate written as UTF-8", "a\xed\xa0\x80.svg", false},
      {"the UTF-8 of a kept byte's own character", "\xed\xb2\x80", false},
      {"an overlong slash", "a\xc0\xaf.svg", false},
      {"cut short", "a\xe2\x82", false},
      {"past U+10FFFF", "\xf4\x90\x80\x80", false},
  };
  for (const auto &r : rows) {
    const QString name = NameFromSystem(r.bytes);
    EXPECT_EQ(NameForSystem(name), r.bytes) << r.row;
    EXPECT_EQ(ShownName(name).contains(QChar::ReplacementCharacter), !r.utf8) << r.row;
    if (r.utf8) {
      EXPECT_EQ(name, QFile::decodeName(r.bytes)) << r.row;
    }
  }
  // Two names that Qt would show alike stay two.
  EXPECT_NE(NameFromSystem("a\xff"), NameFromSystem("a\xfe"));
  EXPECT_EQ(ShownName(NameFromSystem("bad-\xff\xfe.svg")), QString("bad-\uFFFD\uFFFD.svg"));
}

TEST(SystemNames, AFileSoNamedIsReadAndWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray raw = QFile::encodeName(dir.path()) + "/bad-\xff\xfe.svg";
  DrawingRecord drawing;
  drawing.polygons.push_back({{{10, 10}, {100, 20}, {50, 90}}, 0});
  Make(raw, WriteSvg(drawing));

  const QString path = NameFromSystem(raw);
  EXPECT_EQ(KindOfFile(path), FileKind::File);
  const SvgReading reading = ReadSvgFile(path);
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.drawing.polygons.size(), 1u);
  // Qt's own conversion names a file that is not there.
  EXPECT_EQ(ReadSvgFile(QFile::decodeName(raw)).problem,
            "it cannot be read: No such file or directory");

  ASSERT_EQ(SaveSvgFile(path, "new"), QString());
  EXPECT_EQ(Contents(raw), "new");
  // Qt neither lists such a name nor removes it: the folder is read as the system has it.
  std::vector<std::string> names;
  if (DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData())) {
    while (const dirent *entry = ::readdir(folder)) {
      if (entry->d_name[0] != '.') {
        names.push_back(entry->d_name);
      }
    }
    ::closedir(folder);
  }
  EXPECT_EQ(names, std::vector<std::string>{"bad-\xff\xfe.svg"});
  ::unlink(raw.constData());
}

TEST(SystemNames, TheCommandLineArgumentAsTheSystemGaveIt) {
  char program[] = "fillora";
  char option[] = "-style";
  char value[] = "fusion";
  char file[] = "/tmp/bad-\xff\xfe.svg";
  char *argv[] = {program, option, value, file, nullptr};
  EXPECT_EQ(ArgumentAsGiven(QString::fromLocal8Bit(file), 4, argv), std::string(file));
  EXPECT_EQ(ArgumentAsGiven("fusion", 4, argv), "fusion");
  EXPECT_EQ(ArgumentAsGiven(QString::fromUtf8("caf\xc3\xa9.svg"), 4, argv), "caf\xc3\xa9.svg");
}

// ---- the safe writer ----

TEST(SafeWrite, AFailureLeavesTheOldFileAndSaysWhyInTheSystemsWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("trace.csv");
  ASSERT_TRUE(WriteFileSafely(path, "old").Written());

  // A full disk part way through: never a fragment, never "Unknown error".
  {
    const DiskLimit full(64);
    const FileWriting written = WriteFileSafely(path, QByteArray(4096, 'x'));
    EXPECT_EQ(written.error, SystemError(EFBIG));
    EXPECT_FALSE(written.inPlace);
  }
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Entries(dir.path()), QStringList{"trace.csv"}) << "no temporary file is left";

  EXPECT_EQ(WriteFileSafely(dir.filePath("no-such-folder/trace.csv"), "new").error,
            SystemError(ENOENT));
  EXPECT_EQ(WriteFileSafely(dir.path(), "new").error, SystemError(EISDIR));
  const FileWriting unwritable = WriteFileSafely(UnwritableFolder(dir) + "/trace.csv", "new");
  EXPECT_FALSE(unwritable.Written());
  EXPECT_NE(unwritable.error, "Unknown error");
  EXPECT_EQ(Contents(path), "old");
}

TEST(SafeWrite, AFileThatCannotBeWrittenIsNotReplaced) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "permissions do not stop root";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("kept.svg");
  ASSERT_TRUE(WriteFileSafely(path, "old").Written());
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  EXPECT_EQ(WriteFileSafely(path, "new").error, SystemError(EACCES));
  EXPECT_EQ(Contents(path), "old");
}

TEST(SafeWrite, KeepsTheFilesPermissionsAndLinks) {
  QTemporaryDir dir;
  const QString path = dir.filePath("drawing.svg");
  ASSERT_TRUE(WriteFileSafely(path, "old").Written());
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(Mode(path), 0666 & ~mask) << "a new file has the usual permissions";
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  ASSERT_TRUE(WriteFileSafely(path, "new").Written());
  EXPECT_EQ(Mode(path), 0640u);

  const QString link = dir.filePath("link.svg");
  ASSERT_TRUE(QFile::link(path, link));
  ASSERT_TRUE(WriteFileSafely(link, "through the link").Written());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Contents(path), "through the link");
}

TEST(SafeWrite, RemovesItsOwnLeftoversOfTheTargetThatAreOlderThanTheProcess) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  ASSERT_TRUE(WriteFileSafely(folder + "/drawing.svg", "old").Written());
  const struct {
    const char *name;
    int age; // seconds
    bool stays;
  } rows[] = {
      {"drawing.svg.fillora-a1B2c3", 3600, false}, // a save killed before its rename
      {"drawing.svg.fillora-d4E5f6", 0, true},     // perhaps a save under way
      {"other.svg.fillora-a1B2c3", 3600, true},    // another target's
      {"drawing.svg.a1B2c3", 3600, true},          // another program's
      {"drawing.svg.fillora-a1B2", 3600, true},    // not of the pattern
      {"drawing.svg.fillora-a1B2c3d", 3600, true},
  };
  for (const auto &r : rows) {
    Make(QFile::encodeName(folder) + '/' + r.name, "left");
    if (r.age > 0) {
      Age(folder + '/' + r.name, r.age);
    }
  }
  ASSERT_TRUE(WriteFileSafely(folder + "/drawing.svg", "new").Written());
  for (const auto &r : rows) {
    EXPECT_EQ(QFile::exists(folder + '/' + r.name), r.stays) << r.name;
  }
  EXPECT_EQ(Contents(folder + "/drawing.svg"), "new");
}

TEST(SafeWrite, AReadOnlyFolderHasItsFileWrittenInPlaceWithACopyKeptMeanwhile) {
  // The program's data folder of this test's own, never the user's.
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  struct Restore {
    bool set = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    QByteArray value = qgetenv("XDG_DATA_HOME");
    ~Restore() { set ? qputenv("XDG_DATA_HOME", value) : qunsetenv("XDG_DATA_HOME"); }
  } restore;
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  QCoreApplication::setOrganizationName("Fillora");
  QCoreApplication::setApplicationName("Fillora");
  const QString copies =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/old-copies";
  ASSERT_TRUE(copies.startsWith(data.path()));
  QTemporaryDir dir;
  const QString folder = dir.filePath("locked");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/drawing.svg";
  ASSERT_TRUE(WriteFileSafely(path, "old").Written());
  const ReadOnlyFolder locked(folder);
  if (!locked.Made()) {
    GTEST_SKIP() << "no folder can be made read-only here";
  }

  FileWriting written = WriteFileSafely(path, "new");
  EXPECT_TRUE(written.Written()) << written.error.toStdString();
  EXPECT_TRUE(written.inPlace);
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(Entries(copies), QStringList()) << "the copy goes once the file is written";

  // A full disk part way through: the old bytes are put back.
  {
    const DiskLimit full(100);
    written = WriteFileSafely(path, QByteArray(4096, 'x'));
  }
  EXPECT_EQ(written.error, SystemError(EFBIG));
  EXPECT_EQ(Contents(path), "new");
  EXPECT_EQ(Entries(copies), QStringList());

  // A file that is not there yet cannot be made in such a folder.
  written = WriteFileSafely(folder + "/other.svg", "new");
  EXPECT_FALSE(written.Written());
  EXPECT_FALSE(written.inPlace);
  EXPECT_EQ(Entries(folder), QStringList{"drawing.svg"});
}

} // namespace
