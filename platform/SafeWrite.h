// The one way the program writes a file (drawings, pictures, traces, its kept drawings): whole or
// not at all. The bytes go to a temporary file beside the target, NAME.fillora-XXXXXX, which is
// flushed to the disk and renamed over the target; on any failure the old file stays as it was.
// Leftovers of such temporary files (a save killed before its rename) are removed at the next save
// of the same target, when they are older than this process.
//
// A folder that cannot take the temporary file, with a target that can be written, has the target
// written in place instead: a copy of the old file is kept in the program's data folder
// (QStandardPaths::AppDataLocation, folder "old-copies") until the new bytes are written and
// flushed, and put back if they cannot be.
#pragma once

#include <QByteArray>
#include <QString>

struct FileWriting {
  // Why the file was not written, in the system's words; empty when it was.
  QString error;
  // The folder could not take a temporary file: the file was written in place.
  bool inPlace = false;

  bool Written() const { return error.isEmpty(); }
};

// `path` is named as NameFromSystem names it (main/FileNames.h); a symbolic link is followed, and
// the file's permissions stay as they were.
FileWriting WriteFileSafely(const QString &path, const QByteArray &bytes);

// The strip's word on a file written in place: "Saved NAME in place: its folder is read-only."
QString InPlaceNote(const QString &fileName);
