// The main window's worksheets: Export worksheet… and Print worksheet…, in the Open button's menu
// and the strip's, and in the scan view; the sheet made from the drawing as it stands.
#pragma once

#include "scan/Worksheet.h"

class QAction;
class TForm1;

class WorksheetCommands {
public:
  explicit WorksheetCommands(TForm1 &window);
  WorksheetCommands(const WorksheetCommands &) = delete;
  WorksheetCommands &operator=(const WorksheetCommands &) = delete;

  QAction *ExportAction() const { return export_; }
  QAction *PrintAction() const { return print_; }

  // What the sheet shows: the document's title, note, file name and lesson, and the last Fill
  // worked again and traced, or where no Fill was made every polygon of the drawing filled so.
  WorksheetSource Source() const;

  // The commands, from the window or the scan view `parent`; a file written in place is told in
  // the strip.
  bool Export(QWidget *parent);
  bool Print(QWidget *parent);

private:
  TForm1 &window_;
  QAction *export_;
  QAction *print_;
};
