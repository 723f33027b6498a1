// Saving the drawing area's picture as an image file, from the main window and the scan view.
#pragma once

#include <QString>

#include "platform/SafeWrite.h"

class QWidget;
class TBitmap;

// Writes `bitmap` to `path` in the format that the name's suffix asks for (.png, .jpg or .jpeg,
// .bmp, or any other that Qt writes), through the safe writer.
FileWriting WritePicture(const TBitmap &bitmap, const QString &path);

// Asks for a file name in Qt's own file dialog, titled `title`, and writes the picture there; a
// failure is shown in a message box. Returns whether the picture was written; `note`, when given,
// takes the word on a picture written in place (InPlaceNote), else is cleared.
bool ExportPicture(QWidget *parent, const TBitmap &bitmap, const QString &title,
                   QString *note = nullptr);
