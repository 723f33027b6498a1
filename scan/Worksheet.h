// Worksheets: a lesson on paper, with its answer key. The pages are the drawing over a pixel grid
// of the part of the area it covers (vertices labelled by their coordinates, the rows asked about
// marked in the margin, on as many pages as the grid needs at 2 mm a pixel), the questions with
// blanks to write in, and the answer key on a page of its own. They are painted the same way on
// a PDF file (Export worksheet…) and on a printer (Print worksheet…).
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fill/FillTrace.h"
#include "teach/Exercise.h"

class QLocale;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// What a sheet is made of: the lesson's title and note, the drawing's file name for the footer
// (empty for a drawing in no file), the fill's trace, and the lesson's questions, its rows of
// the textbook's tables among them.
struct WorksheetSource {
  std::string title;
  std::string note;
  QString fileName;
  FillTrace trace;
  std::vector<LessonQuestion> questions;
};

// The teacher's choices, kept in the settings.
struct WorksheetOptions {
  int further = 6;        // questions beyond the lesson's
  std::uint32_t seed = 1; // the same seed, the same questions
  bool answerKey = true;  // the answer key on a page of its own
  QPageSize::PageSizeId paper = QPageSize::A4;

  // Letter where the locale's country uses it (the United States, Canada, Mexico and others),
  // else A4.
  static QPageSize::PageSizeId PaperOf(const QLocale &locale);
  // As the settings keep them; the paper by the default locale where they keep none.
  static WorksheetOptions Kept();
  void Keep() const;
};

// Paints the sheet on `device`, which has its page size and margins set: returns the number of
// pages, 0 when there is nothing to paint on or the device cannot be painted on.
int PaintWorksheet(QPagedPaintDevice &device, const WorksheetSource &source,
                   const WorksheetOptions &options);
// The sheet as a PDF file's bytes. The same source and options give the same bytes but for the
// file's creation date and its document ID.
QByteArray WorksheetPdf(const WorksheetSource &source, const WorksheetOptions &options);

// Prints the sheet on `printer`: its paper and margins set from `options`, then `choose` lets
// the user choose the printer (Qt's print dialog; false: cancelled), then the pages are painted.
bool PrintWorksheet(QPrinter &printer, const WorksheetSource &source,
                    const WorksheetOptions &options, const std::function<bool(QPrinter &)> &choose);

// The dialog of the teacher's choices, starting from and keeping the kept ones. False: cancelled.
bool AskWorksheetOptions(QWidget *parent, WorksheetOptions *options);

// Export worksheet…: the choices, a file name in Qt's own file dialog, and the PDF written there
// through the safe writer; a failure is shown in a message box. `note` takes the word on a file
// written in place, else is cleared.
bool ExportWorksheet(QWidget *parent, const WorksheetSource &source, QString *note);
// Print worksheet…: the choices, then Qt's print dialog.
bool PrintWorksheetDialog(QWidget *parent, const WorksheetSource &source);
