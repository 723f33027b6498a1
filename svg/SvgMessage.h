// The line for the strip under the drawing area after a drawing's file is opened.
#pragma once

#include <QString>

#include "canvas/Text.h"
#include "svg/SvgReading.h"

// Why `fileName` was refused, or what opening it changed, or the drawing's own note; empty when
// there is nothing to say. The text, and the text in the language spoken.
TText SvgReadingText(const SvgReading &reading, const QString &fileName);
QString SvgReadingMessage(const SvgReading &reading, const QString &fileName);

// What saving the drawing over the file it was read from would lose, as a list ("1 text, the
// curves of 2 shapes"); empty when nothing would be.
TText SvgLossesText(const SvgReading &reading);
QString SvgLosses(const SvgReading &reading);
