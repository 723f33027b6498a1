/*
 * Remembers the file behind the drawing: its path, the drawing as last opened or saved, a stamp of
 * the file's bytes, and the title, notes, questions and comparison it came with. Opened sets all
 * of this, Saved renews only what concerns the file, and Clear resets it. ChangedOnDisk holds the
 * stamp against the disk. The list of recent files is kept apart, in QSettings, and belongs to no
 * single document.
 */
#include "main/DrawingDocument.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>

#include "platform/FileNames.h"
#include "platform/UserLanguage.h"

namespace {

// In the program's settings (the application's and organisation's names, QSettings).
const char *const RecentFilesKey = "Document/recentFiles";

} // namespace

FileStamp FileStamp::Of(const QByteArray &bytes) {
  return {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileStamp FileStamp::OfFile(const QString &path) {
  QFile file;
  if (!OpenForReading(file, path).isEmpty()) {
    return {};
  }
  const QByteArray bytes = file.readAll();
  // The error is checked after reading, since readAll returns what it got so far when it fails,
  // and a hash of half a file would pass for a change.
  return file.error() == QFileDevice::NoError ? Of(bytes) : FileStamp();
}

// Assigning a fresh object resets every member, including ones added later.
void DrawingDocument::Clear() { *this = DrawingDocument(); }

void DrawingDocument::Opened(const QString &path, const DrawingRecord &drawing, bool canSaveOver,
                             const FileStamp &stamp) {
  path_ = path;
  canSaveOver_ = canSaveOver;
  saved_ = drawing;
  stamp_ = stamp;
  title_ = drawing.title;
  note_ = drawing.note;
  notes_ = drawing.notes;
  questions_ = drawing.questions;
  compare_ = drawing.compare;
}

const std::string &DrawingDocument::NoteShown() const {
  return NoteIn(note_, notes_, UserLanguage().toStdString());
}

// Questions marked `tables` are left out here and answered by LessonTableRows; both keep the
// file's order.
std::vector<LessonQuestion> DrawingDocument::LessonQuestions() const {
  std::vector<LessonQuestion> questions;
  for (const QuestionRecord &q : questions_) {
    if (!q.tables) {
      questions.push_back(q.vertex ? LessonQuestion::Vertex(q.x, q.y) : LessonQuestion::Row(q.y));
    }
  }
  return questions;
}

std::vector<int> DrawingDocument::LessonTableRows() const {
  std::vector<int> rows;
  for (const QuestionRecord &q : questions_) {
    if (q.tables) {
      rows.push_back(q.y);
    }
  }
  return rows;
}

std::optional<FillChoice> DrawingDocument::LessonCompare() const {
  const std::optional<Rule> rule = RuleNamed(compare_.rule);
  if (!rule) {
    return std::nullopt;
  }
  // An unknown rule means no comparison at all, but an unknown or missing rounding only falls back
  // to the default of FillChoice.
  return FillChoice{*rule, RoundingNamed(compare_.rounding).value_or(FillChoice{}.rounding)};
}

void DrawingDocument::Saved(const QString &path, const DrawingRecord &drawing,
                            const FileStamp &stamp) {
  path_ = path;
  // Title, notes, questions and comparison stay as Opened left them.
  canSaveOver_ = true;
  saved_ = drawing;
  stamp_ = stamp;
}

bool DrawingDocument::ChangedOnDisk() const {
  // A path starting with a colon is a Qt resource, built into the program, so stat could not find
  // it.
  if (!HasFile() || !stamp_.Known() || path_.startsWith(QLatin1Char(':'))) {
    return false;
  }
  // The size tells most changes without reading the file.
  struct stat status {};
  if (::stat(NameForSystem(path_).constData(), &status) != 0) {
    // A file that is gone or out of reach counts as unchanged, as does one that cannot be read
    // below.
    return false;
  }
  if (status.st_size != stamp_.size) {
    return true;
  }
  // Equal sizes prove nothing, so the whole file is read and hashed; one merely rewritten with the
  // same bytes is unchanged.
  const FileStamp now = FileStamp::OfFile(path_);
  return now.Known() && now != stamp_;
}

QString DrawingDocument::FileName() const { return ShownName(QFileInfo(path_).fileName()); }

QString DrawingDocument::WindowTitle() const {
  if (!HasFile()) {
    return QStringLiteral("Fillora");
  }
  // "[*]" marks the place of the mark; one in the name itself is written twice to stay as it is.
  QString name = FileName();
  // A file "a[*].svg" gives "a[*][*].svg", and only the single "[*]" added after it is the mark's
  // place.
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return name + QStringLiteral("[*] \u2014 Fillora");
}

QStringList DrawingDocument::RecentFiles() {
  QStringList files;
  const QSettings settings;
  const QStringList kept = settings.value(RecentFilesKey).toStringList();
  // The setting may have been written by hand, or by another program: only as many as are ever
  // written are looked at.
  for (const QString &path : kept.mid(0, MaxRecentFiles)) {
    // Relative paths, repeats and files no longer there are skipped but stay in the setting, so
    // the list can be shorter than the limit.
    if (path.startsWith(QLatin1Char('/')) && !files.contains(path) &&
        KindOfFile(path) == FileKind::File) {
      files << path;
    }
  }
  return files;
}

void DrawingDocument::AddRecentFile(const QString &path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  QSettings settings;
  QStringList files = settings.value(RecentFilesKey).toStringList();
  // Removing before prepending moves a known file to the front: adding c to a, b, c gives c, a, b.
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > MaxRecentFiles) {
    files.removeLast();
  }
  settings.setValue(RecentFilesKey, files);
}
