// Files by their names as the system gives them. Here a name is a string of bytes that need not be
// valid UTF-8; Qt's own conversions (QFile::decodeName, QCoreApplication::arguments) replace what
// is not, and the file could then be neither read nor written. NameFromSystem keeps every byte:
// one that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + (byte - 0x80), which no
// valid text holds, and NameForSystem makes it that byte again. Every other name is as Qt gives
// it, so that names from Qt's file dialogs need no conversion.
//
// A path that begins with ':' is one of the program's resources (a lesson), read through Qt.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

class QFile;

QString NameFromSystem(const QByteArray &name);
QByteArray NameForSystem(const QString &name);
// The name as it is shown: each byte kept as above shows as U+FFFD.
QString ShownName(const QString &name);

// The command-line argument that Qt gave as `argument`, as the system gave it: the last of
// argv[1] to argv[argc - 1] that Qt decodes to it (or `argument` itself, when none does).
std::string ArgumentAsGiven(const QString &argument, int argc, char **argv);

// The system's words for the error number `error` (errno), as strerror gives them.
QString SystemError(int error);

enum class FileKind { Missing, File, Folder, Other };
// What `path` names, following symbolic links.
FileKind KindOfFile(const QString &path);

// Opens `path` in `file` for reading. Returns why it cannot, in the system's words, or empty.
QString OpenForReading(QFile &file, const QString &path);
