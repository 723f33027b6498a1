// Keeping a window's drawing across a close and a crash: a record of it in the program's data
// folder (QStandardPaths::AppDataLocation, folder "kept"), written through the safe writer, which
// the next start brings back. Each window has a record of its own, NAME.drawing, and holds a lock
// on it, NAME.lock (QLockFile), while it lives: two windows, in one program or in two, never write
// over each other's record, and a start takes only a record that no running window holds. The
// lock of a program that crashed is seen to be stale (QLockFile looks for its process) and taken.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "main/DrawingDocument.h"

class QLockFile;

struct KeptDrawing {
  QByteArray drawing; // as it stands, as its file would hold it (WriteSvg)
  QString path;       // its file (named as main/FileNames.h names it), empty for none
  bool canSaveOver = false;
  QByteArray saved; // as it was opened or last saved, for a drawing with a file
  FileStamp stamp;  // the file's bytes then

  bool operator==(const KeptDrawing &o) const {
    return drawing == o.drawing && path == o.path && canSaveOver == o.canSaveOver &&
           saved == o.saved && stamp == o.stamp;
  }
  bool operator!=(const KeptDrawing &o) const { return !(*this == o); }
};

class DrawingKeeper {
public:
  // Records in `folder`.
  explicit DrawingKeeper(const QString &folder = DefaultFolder());
  // The lock is given up; the record stays for the next start.
  ~DrawingKeeper();
  DrawingKeeper(const DrawingKeeper &) = delete;
  DrawingKeeper &operator=(const DrawingKeeper &) = delete;

  static QString DefaultFolder();

  // Offers `bringBack` the records that no running window holds, the latest first, until it
  // takes one (returns true): that record is this keeper's own from then on. Returns whether one
  // was taken.
  bool TakeLatest(const std::function<bool(const KeptDrawing &)> &bringBack);
  // Writes this keeper's record, made and locked at the first. Returns why it could not, or empty.
  QString Keep(const KeptDrawing &kept);
  // Removes the record: nothing of the drawing would be lost without it. The lock stays.
  void Forget();
  // The record's path; empty before the first Keep or TakeLatest.
  QString RecordPath() const;

private:
  QString folder_;
  QString name_;
  std::unique_ptr<QLockFile> lock_;
};
