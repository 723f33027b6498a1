#include "main/DrawingDocument.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// In the program's settings (the application's and organisation's names, QSettings).
const char *const RecentFilesKey = "Document/recentFiles";

} // namespace

void DrawingDocument::Clear() { *this = DrawingDocument(); }

void DrawingDocument::Opened(const QString &path, const DrawingRecord &drawing, bool canSaveOver) {
  path_ = path;
  canSaveOver_ = canSaveOver;
  saved_ = drawing;
  title_ = drawing.title;
  note_ = drawing.note;
  questions_ = drawing.questions;
  compare_ = drawing.compare;
}

std::vector<LessonQuestion> DrawingDocument::LessonQuestions() const {
  std::vector<LessonQuestion> questions;
  for (const QuestionRecord &q : questions_) {
    questions.push_back(q.vertex ? LessonQuestion::Vertex(q.x, q.y) : LessonQuestion::Row(q.y));
  }
  return questions;
}

std::optional<FillChoice> DrawingDocument::LessonCompare() const {
  const std::optional<FillRule> rule = RuleNamed(compare_.rule);
  if (!rule) {
    return std::nullopt;
  }
  return FillChoice{*rule, RoundingNamed(compare_.rounding).value_or(FillChoice{}.rounding)};
}

void DrawingDocument::Saved(const QString &path, const DrawingRecord &drawing) {
  path_ = path;
  canSaveOver_ = true;
  saved_ = drawing;
}

QString DrawingDocument::FileName() const { return QFileInfo(path_).fileName(); }

QString DrawingDocument::WindowTitle() const {
  if (!HasFile()) {
    return QStringLiteral("Fillora");
  }
  // "[*]" marks the place of the mark; one in the name itself is written twice to stay as it is.
  QString name = FileName();
  name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  return name + QStringLiteral("[*] \u2014 Fillora");
}

QStringList DrawingDocument::RecentFiles() {
  QStringList files;
  const QSettings settings;
  for (const QString &path : settings.value(RecentFilesKey).toStringList()) {
    if (QFileInfo(path).isFile()) {
      files << path;
    }
  }
  return files;
}

void DrawingDocument::AddRecentFile(const QString &path) {
  const QString file = QFileInfo(path).absoluteFilePath();
  QSettings settings;
  QStringList files = settings.value(RecentFilesKey).toStringList();
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > MaxRecentFiles) {
    files.removeLast();
  }
  settings.setValue(RecentFilesKey, files);
}
