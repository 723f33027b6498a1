/*
 * Gathers the title, note, questions and fill trace of the drawing into one WorksheetSource and
 * hands it to ExportWorksheet or PrintWorksheetDialog. The two actions and direct callers alike
 * end in Export or Print, and each call collects the source afresh through Source.
 */
#include "main/WorksheetCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include "edit/DrawingEditor.h"
#include "main/DrawingDocument.h"
#include "main/StatusStrip.h"
#include "main/Unit1.h"
#include "platform/Texts.h"

namespace {

// Every polygon of `store` filled on a copy nobody sees, recorded in `trace`.
void TraceEveryPolygon(const Fillora &store, FillTrace &trace) {
  TCanvas unseen(store.Canvas->OwnerWidth(), store.Canvas->OwnerHeight());
  Fillora copy(store, &unseen);
  // The trace belongs to the caller and outlives the copy. It is attached before the first
  // FillPolygon so that no fill goes unrecorded.
  copy.Trace = &trace;
  copy.FindPolygons();
  for (int i = 0; i < copy.PolygonCount; ++i) {
    copy.ComputeBounds(i);
    copy.FillPolygon(i, FillColor);
  }
}

} // namespace

WorksheetCommands::WorksheetCommands(TForm1 &window)
    : window_(window), export_(new QAction(window.Handle())), print_(new QAction(window.Handle())) {
  QWidget *handle = window.Handle();
  for (QAction *action : {export_, print_}) {
    // The inner lambda holds `action` by value: it is called again when the language changes, long
    // after the loop variable is gone.
    ShowText(action, "text",
             action == export_ ? FILLORA_TEXT("Worksheet", "Export &worksheet\u2026")
                               : FILLORA_TEXT("Worksheet", "&Print worksheet\u2026"),
             [action](const QString &words) { action->setText(words); });
  }
  QObject::connect(export_, &QAction::triggered, handle,
                   [this, handle] { Application->Dispatch([this, handle] { Export(handle); }); });
  QObject::connect(print_, &QAction::triggered, handle,
                   [this, handle] { Application->Dispatch([this, handle] { Print(handle); }); });
}

WorksheetSource WorksheetCommands::Source() const {
  const DrawingDocument &document = window_.Document();
  WorksheetSource source;
  source.title = document.Title();
  source.note = document.NoteShown();
  source.fileName = document.HasFile() ? document.FileName() : QString();
  source.questions = document.LessonQuestions();
  // Table questions follow the lesson's own: two questions and the rows 1 and 4 give four entries,
  // the last two being Tables(1) and Tables(4).
  for (const int row : document.LessonTableRows()) {
    source.questions.push_back(LessonQuestion::Tables(row));
  }
  window_.edit_->TraceLastFill(source.trace);
  // A last Fill that recorded no polygon counts as no Fill.
  if (source.trace.polygons.empty()) {
    TraceEveryPolygon(*Drawing, source.trace);
  }
  return source;
}

bool WorksheetCommands::Export(QWidget *parent) {
  QString note;
  if (!ExportWorksheet(parent, Source(), &note)) {
    return false;
  }
  // An empty note leaves the strip as it was, though the export succeeded.
  if (!note.isEmpty()) {
    window_.strip_->Say(TText::Plain(note.toStdString()));
    window_.ShowStrip();
  }
  return true;
}

bool WorksheetCommands::Print(QWidget *parent) { return PrintWorksheetDialog(parent, Source()); }
