/*
 * Carries a drawing between SVG files and the window, with `document_` holding the file it belongs
 * to. Opening, from a path, the dialog or the menu, goes through OpenFrom; saving ends in SaveTo;
 * BringBack restores a kept record instead. Where there is a path, each of them updates
 * `document_` first and then copies it into `documents_`, where ReturnTo finds it when a step goes
 * back. CurrentDrawing joins the editor's record with the document's texts, and its result is what
 * gets saved and checked for changes.
 */
#include "main/FileCommands.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "edit/DrawingEditor.h"
#include "main/DrawingKeeper.h"
#include "main/EditCommands.h"
#include "main/ScanViewLink.h"
#include "main/SessionKeeping.h"
#include "main/StatusStrip.h"
#include "main/StepRecorder.h"
#include "main/Unit1.h"
#include "main/WindowCommand.h"
#include "main/WorksheetCommands.h"
#include "platform/FileNames.h"
#include "platform/SafeWrite.h"
#include "platform/Texts.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

namespace {

QString SvgFilter() { return Translated(FILLORA_TEXT("FileCommands", "SVG drawings (*.svg)")); }

// Where a file dialog starts: the drawing's own folder, else that of the file used last, else
// the user's documents.
QString DialogFolder(const DrawingDocument &document) {
  // A lesson's path lies in the program's resources, where nothing can be saved, so a lesson falls
  // through to the file used last.
  if (document.HasFile() && !document.Path().startsWith(QStringLiteral(":/"))) {
    return QFileInfo(document.Path()).absolutePath();
  }
  const QStringList recent = DrawingDocument::RecentFiles();
  if (!recent.isEmpty()) {
    return QFileInfo(recent.front()).absolutePath();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// A path as the menu shows it: the home folder as ~.
QString MenuPath(const QString &path) {
  QString shown = QDir::toNativeSeparators(ShownName(path));
  const QString home = QDir::homePath();
  // The slash is part of the comparison so that with the home /home/me a path in /home/me2 is not
  // shortened.
  if (shown.startsWith(home + '/')) {
    shown = '~' + shown.mid(home.size());
  }
  return shown;
}

// The widest a path is shown in the menu, in average characters; a longer one loses its middle.
constexpr int MenuPathWidth = 60;

// The question before a save writes over a file that someone else has written since it was
// opened or saved here.
const TText ChangedOnDisk =
    FILLORA_TEXT("FileCommands", "%1 has been changed on disk since it was opened or saved here.");
const TText ChangedOnDiskInfo = FILLORA_TEXT(
    "FileCommands",
    "Overwrite replaces what the file holds now with this drawing; Save as\u2026 keeps both.");

const TText BroughtBack = FILLORA_TEXT(
    "FileCommands",
    "Brought back the drawing from the last session. It is in no file yet: Ctrl+S saves it.");
const TText BroughtBackChanges = FILLORA_TEXT(
    "FileCommands",
    "Brought back the drawing from the last session, with its changes to %1 not saved yet.");

} // namespace

FileCommands::FileCommands(TForm1 &window) : window_(window) {
  QWidget *handle = window.Handle();
  // The keys as key codes, which need no parsing.
  auto command = [handle](const TText &text, QKeySequence keys, std::function<void()> run) {
    return AddWindowCommand(handle, text, {keys}, std::move(run));
  };
  // Open and Save as are kept because PopUpMenu puts these same actions in its menu; plain Save
  // has no item there.
  openAction_ = command(FILLORA_TEXT("FileCommands", "&Open\u2026"), Qt::CTRL | Qt::Key_O,
                        [this] { OpenDrawingDialog(); });
  command(FILLORA_TEXT("FileCommands", "&Save"), Qt::CTRL | Qt::Key_S, [this] { SaveDrawing(); });
  saveAsAction_ = command(FILLORA_TEXT("FileCommands", "Save &as\u2026"),
                          Qt::CTRL | Qt::SHIFT | Qt::Key_S, [this] { SaveDrawingAs(); });
  // The title follows every change: it is brought up to date whenever the events waiting have
  // been handled.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &context_, [this] { UpdateTitle(); });
  // The document has no file yet, so this sets the plain title without asking for the editor's
  // record.
  UpdateTitle();
}

void FileCommands::UpdateTitle() {
  if (!Drawing) {
    return; // the window is being destroyed
  }
  const std::string title = document_.WindowTitle().toStdString();
  if (window_.Caption() != title) {
    window_.Caption = title;
  }
  // Only a change goes to the window: setting the title wakes the event loop again.
  const bool modified = document_.HasFile() && document_.Modified(CurrentDrawing());
  if (window_.Handle()->isWindowModified() != modified) {
    window_.Handle()->setWindowModified(modified);
  }
}

bool FileCommands::ConfirmUnsavedChanges() {
  // A drawing with no file passes unasked, whatever has been drawn in it.
  if (!document_.HasFile() || !document_.Modified(CurrentDrawing())) {
    return true;
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Fillora"),
                  Translated(FILLORA_TEXT("FileCommands", "Save the changes to %1?")
                                 .Arg(document_.FileName().toStdString())),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_.Handle());
  box.setInformativeText(
      Translated(FILLORA_TEXT("FileCommands", "Changes that are not saved are lost.")));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
  case QMessageBox::Save:
    // A save that fails or is cancelled counts as Cancel, so the caller does not go on and replace
    // a drawing that was not written.
    return SaveDrawing();
  case QMessageBox::Discard:
    return true;
  default:
    return false;
  }
}

bool FileCommands::OpenDrawing(const std::string &path) {
  // Only ever a path of this machine's files: made absolute here, since Qt would take a name that
  // begins with a colon for one of the program's own resources.
  QString file = NameFromSystem(QByteArray::fromStdString(path));
  // In the folder /work, ":/a.svg" becomes "/work/:/a.svg", a plain file name. cleanPath then
  // makes "./a.svg" and "a.svg" one path, which matters because paths are the keys of
  // `documents_`.
  if (!file.startsWith('/')) {
    file = QDir::currentPath() + '/' + file;
  }
  return OpenFrom(QDir::cleanPath(file), false);
}

bool FileCommands::OpenLesson(const QString &resource) { return OpenFrom(resource, true); }

bool FileCommands::OpenFrom(const QString &path, bool lesson) {
  window_.editing_->EndDrag();
  window_.keeping_->Opened();
  // Read before the question about unsaved changes, so that a file that is refused never makes the
  // user decide about the present drawing.
  SvgReading reading = ReadSvgFile(path);
  const TText message = SvgReadingText(reading, ShownName(QFileInfo(path).fileName()));
  window_.strip_->NameFile(ShownName(QFileInfo(path).fileName()).toStdString());
  if (reading.refused) {
    // Nothing changes but the strip.
    Beep();
    window_.strip_->Say(message);
    window_.ShowStrip();
    return false;
  }
  if (!ConfirmUnsavedChanges()) {
    return false;
  }
  // The bytes as read, near enough: Save looks whether someone else wrote the file since.
  const FileStamp stamp = lesson ? FileStamp() : FileStamp::OfFile(path);
  // Another program's file has no fill colour: the program's own stays, as with New.
  if (!reading.restorable) {
    reading.drawing.fillColor = FillColor;
  }
  // The document and the picture change together inside the function given to Record, so that one
  // step covers both.
  window_.steps_->Record("Open " + ShownName(QFileInfo(path).fileName()).toStdString(), [&] {
    // The third argument tells whether Save may write over the file: never for a lesson, and
    // otherwise only when the reader lost nothing of it.
    document_.Opened(path, reading.drawing, !lesson && reading.Lossless(), stamp);
    // Copied after Opened: a copy made earlier would have ReturnTo restore the previous document
    // under this path.
    documents_[path] = document_;
    window_.ShowDrawing(reading.drawing);
  });
  window_.scan_->TakeDrawing(document_);
  // Lessons have their own submenu and stay out of the recent files.
  if (!lesson) {
    DrawingDocument::AddRecentFile(path);
  }
  window_.strip_->Say(message);
  window_.ShowStrip();
  UpdateTitle();
  return true;
}

bool FileCommands::OpenDrawingDialog() {
  QFileDialog dialog(window_.Handle(), Translated(FILLORA_TEXT("FileCommands", "Open drawing")),
                     DialogFolder(document_), SvgFilter());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  return OpenFrom(dialog.selectedFiles().front(), false);
}

bool FileCommands::SaveDrawing() {
  // A lesson has a path but cannot be saved over, so Ctrl+S asks for a new file there too.
  if (document_.HasFile() && document_.CanSaveOver()) {
    return SaveTo(document_.Path());
  }
  return SaveDrawingAs();
}

bool FileCommands::SaveDrawingAs() {
  const QString name = document_.HasFile() ? document_.FileName() : QStringLiteral("drawing.svg");
  // A file that a save would not keep whole: the dialog says what writing over it would lose.
  QString title = Translated(FILLORA_TEXT("FileCommands", "Save drawing"));
  // The colon marks a lesson, which is no file on disk that a save could replace.
  if (document_.HasFile() && !document_.CanSaveOver() && !document_.Path().startsWith(':')) {
    // Read again so that the title names what the file holds at this moment; with no losses the
    // plain title stays.
    const QString losses = SvgLosses(ReadSvgFile(document_.Path()));
    if (!losses.isEmpty()) {
      title = Translated(
          FILLORA_TEXT("FileCommands", "Save drawing \u2014 saving over %1 would lose %2")
              .Arg(name.toStdString())
              .Arg(losses.toStdString()));
    }
  }
  QFileDialog dialog(window_.Handle(), title, QDir(DialogFolder(document_)).filePath(name),
                     SvgFilter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an ending gets one: "plan" is saved as "plan.svg".
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return false;
  }
  // The dialog has asked before a file is replaced.
  return SaveTo(dialog.selectedFiles().front(), true);
}

bool FileCommands::SaveTo(const QString &path, bool confirmed) {
  // Asks only when saving back to the document's own path. SaveDrawingAs passes `confirmed`, so
  // choosing Save as in this box cannot lead round to the same question again.
  if (!confirmed && path == document_.Path() && document_.ChangedOnDisk()) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fillora"),
                    Translated(TText(ChangedOnDisk).Arg(document_.FileName().toStdString())),
                    QMessageBox::NoButton, window_.Handle());
    box.setInformativeText(Translated(ChangedOnDiskInfo));
    QPushButton *overwrite = box.addButton(Translated(FILLORA_TEXT("FileCommands", "&Overwrite")),
                                           QMessageBox::AcceptRole);
    QPushButton *saveAs = box.addButton(Translated(FILLORA_TEXT("FileCommands", "Save &as\u2026")),
                                        QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    // Enter takes the choice that leaves the changed file alone.
    box.setDefaultButton(saveAs);
    box.exec();
    // The buttons are told apart by pointer, since exec() gives no standard button value for those
    // added with their own text.
    if (box.clickedButton() == saveAs) {
      return SaveDrawingAs();
    }
    // Cancel and closing the box with Escape both end here, with nothing written.
    if (box.clickedButton() != overwrite) {
      return false;
    }
  }
  // Taken once and used twice: the same record goes into the bytes and into Saved below, so what
  // the document takes as saved is what the file holds.
  const DrawingRecord drawing = CurrentDrawing();
  const QByteArray bytes = WriteSvg(drawing);
  const QString name = ShownName(QFileInfo(path).fileName());
  // The reader's limit: a file that could not be opened again is not written.
  const FileWriting written =
      bytes.size() > MaxSvgBytes
          ? FileWriting{Translated(FILLORA_TEXT(
                "FileCommands", "so many fills would make the file larger than 16 MiB, more than "
                                "can be opened; Erase starts the fills afresh"))}
          : WriteFileSafely(path, bytes);
  // Reports both failures: a drawing over the size limit, for which no write was tried, and a
  // write that failed. Bytes of exactly MaxSvgBytes still pass. The document is left as it was, so
  // its changes still count as unsaved.
  if (!written.Written()) {
    Beep();
    window_.strip_->NameFile(name.toStdString());
    window_.strip_->Say(FILLORA_TEXT("FileCommands", "Not saved: %1: %2.")
                            .Arg(name.toStdString())
                            .Arg(written.error.toStdString()));
    window_.ShowStrip();
    return false;
  }
  // The stamp is made from the bytes just written, not from the file read back, so that a write by
  // another program straight after this one is not taken for our own.
  document_.Saved(path, drawing, FileStamp::Of(bytes));
  documents_[path] = document_;
  DrawingDocument::AddRecentFile(path);
  // An ordinary save says nothing in the strip; only one written in place leaves a note.
  if (written.inPlace) {
    window_.strip_->Say(TText::Plain(InPlaceNote(name).toStdString()));
    window_.ShowStrip();
  }
  UpdateTitle();
  window_.keeping_->Soon();
  return true;
}

void FileCommands::PopUpMenu(QWidget *button) {
  // Deleted later, not at once, because the old menu may still be handling the event that led
  // here. The items made for it go with it, while the shared Open and Save as actions do not
  // belong to it and live on.
  if (menu_) {
    menu_->deleteLater();
  }
  menu_ = new QMenu(button);
  menu_->addAction(openAction_);
  menu_->addAction(saveAsAction_);
  const QStringList recent = DrawingDocument::RecentFiles();
  if (!recent.isEmpty()) {
    menu_->addSeparator();
  }
  // A long path loses its middle; the whole is in the item's tooltip.
  menu_->setToolTipsVisible(true);
  const QFontMetrics metrics(menu_->font());
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    // With an average character 7 pixels wide, a path gets 420 pixels.
    const QString shown = metrics.elidedText(MenuPath(path), Qt::ElideMiddle,
                                             metrics.averageCharWidth() * MenuPathWidth);
    // The number, marked by &, is the item's key. An & in the path is doubled to show as itself:
    // "a&b.svg" becomes "a&&b.svg". The path is filled in last, so a "%1" inside it is not taken
    // for a place to fill.
    QAction *item = menu_->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(
        QString(shown).replace('&', QStringLiteral("&&"))));
    item->setToolTip(QDir::toNativeSeparators(ShownName(path)));
    // The menu is the connection's context, so the connection ends with it. `path` is captured by
    // value because the list is gone when an item is chosen.
    QObject::connect(item, &QAction::triggered, menu_, [this, path] {
      Application->Dispatch([this, path] { OpenFrom(path, false); });
    });
  }
  menu_->addSeparator();
  QMenu *lessons = menu_->addMenu(Translated(FILLORA_TEXT("FileCommands", "&Lessons")));
  const QDir folder(QStringLiteral(":/examples"));
  for (const QString &name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
    const QString resource = folder.filePath(name);
    // Each lesson is read in full whenever the menu opens, just for its title; the file name
    // stands in for an empty one.
    const std::string title = ReadSvgFile(resource).drawing.title;
    QAction *item = lessons->addAction(title.empty() ? name : QString::fromStdString(title));
    QObject::connect(item, &QAction::triggered, menu_, [this, resource] {
      Application->Dispatch([this, resource] { OpenLesson(resource); });
    });
  }
  menu_->addSeparator();
  menu_->addAction(window_.sheets_->ExportAction());
  menu_->addAction(window_.sheets_->PrintAction());
  // Opens at the button's lower left corner and returns at once, so `menu_` must outlive this
  // call.
  menu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

bool FileCommands::BringBack(const KeptDrawing &kept) {
  // Both texts are read before anything is touched, so that returning false leaves the window and
  // document as they were. A drawing that had no file has no saved text to read.
  const SvgReading reading = ReadSvg(kept.drawing);
  const SvgReading saved = kept.path.isEmpty() ? SvgReading() : ReadSvg(kept.saved);
  if (reading.refused || saved.refused) {
    return false;
  }
  window_.editing_->EndDrag();
  window_.steps_->Record(StepName::BringBack, [&] {
    if (kept.path.isEmpty()) {
      document_.Clear();
    } else {
      // The document gets the drawing as last saved, while ShowDrawing below gets the one with the
      // later changes, so these still count as unsaved. The kept stamp, rather than a new one,
      // lets the next save notice that the file was changed between the sessions.
      document_.Opened(kept.path, saved.drawing, kept.canSaveOver, kept.stamp);
      documents_[kept.path] = document_;
    }
    window_.ShowDrawing(reading.drawing);
  });
  window_.keeping_->Took(kept); // the record holds it as it is
  window_.scan_->TakeDrawing(document_);
  window_.strip_->Say(kept.path.isEmpty()
                          ? BroughtBack
                          : TText(BroughtBackChanges).Arg(document_.FileName().toStdString()));
  window_.ShowStrip();
  UpdateTitle();
  return true;
}

DrawingRecord FileCommands::CurrentDrawing() const {
  // The editor supplies the picture and the document the texts around it. Without these
  // assignments a save would not carry over the texts that came with the file.
  DrawingRecord drawing = window_.edit_->Record();
  drawing.title = document_.Title();
  drawing.note = document_.Note();
  drawing.notes = document_.Notes();
  drawing.questions = document_.Questions();
  drawing.compare = document_.Compare();
  return drawing;
}

void FileCommands::ReturnTo(const QString &path) {
  // Forget clears only `document_`, so a file is still found here after New. A path not in the
  // map, the empty one included, gives a fresh document.
  const auto known = documents_.find(path);
  document_ = known != documents_.end() ? known->second : DrawingDocument();
}
