// Ctrl+C and Ctrl+V on the main window: the selected polygon (or every one, with Apply for all)
// copied as SVG text in the program's own format and as a picture; SVG text on the clipboard,
// the program's or another's, pasted through the reader that opens files, one step.
#pragma once

#include <QByteArray>

class QMimeData;
class TForm1;

class ClipboardCommands {
public:
  // Gives `window`'s Ctrl+C and Ctrl+V their keys; its editor, steps and strip must exist.
  explicit ClipboardCommands(TForm1 &window);

  // What Copy puts on the clipboard; null when nothing is selected (the strip says so).
  QMimeData *CopyData();
  void Copy();
  // Pastes the SVG text `bytes`; `bytes` empty: the clipboard held none.
  void Paste(const QByteArray &bytes);
  void PasteClipboard();

  static constexpr const char *PasteStep = QT_TRANSLATE_NOOP("StepName", "Paste");

private:
  TForm1 &window_;
};
