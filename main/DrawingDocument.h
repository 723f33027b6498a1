// The drawing as a document: the file it was opened from or last saved to, whether it has changed
// since, and the files used lately (kept in the user's settings).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "fill/Exercise.h"
#include "fill/RuleFill.h"
#include "store/DrawingRecord.h"

class DrawingDocument {
public:
  // A new drawing, with no file.
  void Clear();
  // Opened from `path`: a file, or a lesson inside the program. `canSaveOver`: Save may write
  // the drawing back to `path` without asking for a name, as nothing of the file would be lost.
  void Opened(const QString &path, const DrawingRecord &drawing, bool canSaveOver);
  void Saved(const QString &path, const DrawingRecord &drawing);

  bool HasFile() const { return !path_.isEmpty(); }
  QString Path() const { return path_; }
  QString FileName() const;
  bool CanSaveOver() const { return canSaveOver_; }
  // The title and the note of the file, kept for writing it again.
  const std::string &Title() const { return title_; }
  const std::string &Note() const { return note_; }
  // What the file's lesson asks of the scan view, kept for writing the file again too.
  const std::vector<QuestionRecord> &Questions() const { return questions_; }
  const CompareRecord &Compare() const { return compare_; }
  // The same as the scan view takes them (ScanView::TakeLesson): none for a new drawing.
  std::vector<LessonQuestion> LessonQuestions() const;
  std::optional<FillChoice> LessonCompare() const;

  // Whether `now` differs from the drawing as it was opened or last saved.
  bool Modified(const DrawingRecord &now) const { return now != saved_; }

  // "Fillora", or "NAME.svg[*] — Fillora" with the place of the mark for unsaved changes.
  QString WindowTitle() const;

  // The files opened or saved lately, the latest first; those that are gone are left out.
  static QStringList RecentFiles();
  static void AddRecentFile(const QString &path);
  static constexpr int MaxRecentFiles = 8;

private:
  QString path_;
  bool canSaveOver_ = false;
  DrawingRecord saved_;
  std::string title_;
  std::string note_;
  std::vector<QuestionRecord> questions_;
  CompareRecord compare_;
};
