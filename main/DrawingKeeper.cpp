/*
 * Stores a window's drawing as a binary record and finds it again at a later start. TakeLatest
 * locks each record before reading it and adopts the first one the caller accepts; Keep makes a
 * new name when no lock is held yet, then writes. Both set name_ and lock_ together, and these
 * decide from then on where Keep writes and what Forget removes. TakeLatest has to come before the
 * first Keep, as it gives up when a lock is held.
 */
#include "main/DrawingKeeper.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/SafeWrite.h"
#include "platform/Texts.h"

namespace {

constexpr quint32 RecordMagic = 0x464B4452; // "FKDR"
constexpr quint16 RecordVersion = 1;
const QString RecordSuffix = QStringLiteral(".drawing");
const QString LockSuffix = QStringLiteral(".lock");

QByteArray Serialised(const KeptDrawing &kept) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // Pinned to the same format here and in Read, so that a program built with a later Qt can still
  // read the record.
  out.setVersion(QDataStream::Qt_6_0);
  out << RecordMagic << RecordVersion << kept.path << kept.canSaveOver << kept.stamp.size
      << kept.stamp.hash << kept.drawing << kept.saved;
  return bytes;
}

// Takes the fields in the order Serialised wrote them; changing either needs a new RecordVersion.
// On failure `kept` may be partly filled.
bool Read(const QString &path, KeptDrawing &kept) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return false;
  }
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0;
  quint16 version = 0;
  in >> magic >> version;
  if (magic != RecordMagic || version != RecordVersion) {
    return false;
  }
  in >> kept.path >> kept.canSaveOver >> kept.stamp.size >> kept.stamp.hash >> kept.drawing >>
      kept.saved;
  // A record cut short fails the status, and one with bytes left over fails atEnd.
  return in.status() == QDataStream::Ok && in.atEnd();
}

// A lock of this process that nobody else holds, on `path`; null when another holds it.
std::unique_ptr<QLockFile> Lock(const QString &path) {
  auto lock = std::make_unique<QLockFile>(path);
  // Held as long as the window lives: stale only when its process is gone, never by its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    return nullptr;
  }
  return lock;
}

} // namespace

DrawingKeeper::DrawingKeeper(const QString &folder) : folder_(folder) {}

DrawingKeeper::~DrawingKeeper() = default;

QString DrawingKeeper::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/kept");
}

bool DrawingKeeper::TakeLatest(const std::function<bool(const KeptDrawing &)> &bringBack) {
  if (lock_) {
    return false; // it has a record of its own already
  }
  const QDir folder(folder_);
  for (const QFileInfo &record :
       folder.entryInfoList({'*' + RecordSuffix}, QDir::Files, QDir::Time)) {
    const QString name = record.fileName().chopped(RecordSuffix.size());
    // Locked before it is read, so a running window's record is skipped unread. If the record is
    // unreadable or declined, the lock goes at the end of this turn and the file stays.
    std::unique_ptr<QLockFile> lock = Lock(folder.filePath(name + LockSuffix));
    KeptDrawing kept;
    if (lock && Read(record.filePath(), kept) && bringBack(kept)) {
      name_ = name;
      lock_ = std::move(lock);
      return true;
    }
  }
  return false;
}

QString DrawingKeeper::Keep(const KeptDrawing &kept) {
  if (!QDir().mkpath(folder_)) {
    return Translated(
        FILLORA_TEXT("DrawingKeeper", "the folder %1 cannot be made").Arg(folder_.toStdString()));
  }
  if (!lock_) {
    // A name no other window has, nor will have: the time, this process and a count.
    static int made = 0;
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid())
                             .arg(++made);
    // On failure name_ stays empty, and the next Keep tries again under a new name.
    lock_ = Lock(QDir(folder_).filePath(name + LockSuffix));
    if (!lock_) {
      return Translated(FILLORA_TEXT("DrawingKeeper", "its lock cannot be made in %1")
                            .Arg(folder_.toStdString()));
    }
    name_ = name;
  }
  return WriteFileSafely(RecordPath(), Serialised(kept)).error;
}

void DrawingKeeper::Forget() {
  if (!name_.isEmpty()) {
    // The name and the lock are kept, so a later Keep writes to the same path again.
    QFile::remove(RecordPath());
  }
}

QString DrawingKeeper::RecordPath() const {
  return name_.isEmpty() ? QString() : QDir(folder_).filePath(name_ + RecordSuffix);
}
