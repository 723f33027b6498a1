// The drawing as a document: the file it was opened from or last saved to, whether it has changed
// since, and the files used lately (kept in the user's settings).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "edit/DrawingRecord.h"
#include "fill/FillChoice.h"
#include "teach/Exercise.h"

// A file's bytes as the program last read or wrote them: their number and a hash, to tell whether
// someone else has written the file since.
struct FileStamp {
  qint64 size = -1; // -1: not known
  QByteArray hash;

  static FileStamp Of(const QByteArray &bytes);
  // The file at `path` as it is now; not known when it cannot be read.
  static FileStamp OfFile(const QString &path);
  bool Known() const { return size >= 0; }
  bool operator==(const FileStamp &other) const { return size == other.size && hash == other.hash; }
  bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

class DrawingDocument {
public:
  // A new drawing, with no file.
  void Clear();
  // Opened from `path`: a file, or a lesson inside the program. `canSaveOver`: Save may write
  // the drawing back to `path` without asking for a name, as nothing of the file would be lost.
  // `stamp`: the file's bytes as they were read.
  void Opened(const QString &path, const DrawingRecord &drawing, bool canSaveOver,
              const FileStamp &stamp = {});
  void Saved(const QString &path, const DrawingRecord &drawing, const FileStamp &stamp);

  bool HasFile() const { return !path_.isEmpty(); }
  // The file's path, named as main/FileNames.h names it; FileName is its name as it is shown.
  QString Path() const { return path_; }
  QString FileName() const;
  // The drawing as it was opened or last saved, and its file's bytes then.
  const DrawingRecord &SavedDrawing() const { return saved_; }
  const FileStamp &Stamp() const { return stamp_; }
  // Whether the file now holds other bytes than when it was opened or last saved here: another
  // window or program wrote it since. A file that is gone has nothing to lose, and has not.
  bool ChangedOnDisk() const;
  bool CanSaveOver() const { return canSaveOver_; }
  // The title and the note of the file, kept for writing it again.
  const std::string &Title() const { return title_; }
  const std::string &Note() const { return note_; }
  const std::vector<NoteTranslation> &Notes() const { return notes_; }
  // The note in the user's language (platform/UserLanguage.h), else the untagged one.
  const std::string &NoteShown() const;
  // What the file's lesson asks of the scan view, kept for writing the file again too.
  const std::vector<QuestionRecord> &Questions() const { return questions_; }
  const CompareRecord &Compare() const { return compare_; }
  // The same as the scan view takes them (ScanView::TakeLesson): none for a new drawing.
  std::vector<LessonQuestion> LessonQuestions() const;
  // The rows of the lesson's edge tables questions (ScanView::TakeTableQuestions).
  std::vector<int> LessonTableRows() const;
  std::optional<FillChoice> LessonCompare() const;

  // Whether `now` differs from the drawing as it was opened or last saved.
  bool Modified(const DrawingRecord &now) const { return now != saved_; }

  // "Fillora", or "NAME.svg[*] — Fillora" with the place of the mark for unsaved changes.
  QString WindowTitle() const;

  // The files opened or saved lately, the latest first: at most MaxRecentFiles, however many the
  // settings hold, less those that are gone.
  static QStringList RecentFiles();
  static void AddRecentFile(const QString &path);
  static constexpr int MaxRecentFiles = 8;

private:
  QString path_;
  bool canSaveOver_ = false;
  DrawingRecord saved_;
  FileStamp stamp_;
  std::string title_;
  std::string note_;
  std::vector<NoteTranslation> notes_;
  std::vector<QuestionRecord> questions_;
  CompareRecord compare_;
};
