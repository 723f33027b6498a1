// The scan view's trace table, copied to the clipboard or saved as a CSV file.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

// Puts the table `text` on the clipboard; returns the words that say so.
QString CopyTraceTable(const std::string &text);

// Asks for a file name in Qt's own file dialog and writes the table `text` gives there through the
// safe writer; a failure is shown in a message box. Returns whether the trace was written; `note`
// takes the word on a file written in place (InPlaceNote), else is cleared.
bool ExportTrace(QWidget *parent, const std::function<std::string()> &text, QString *note);
