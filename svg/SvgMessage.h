// The line for the strip under the drawing area after a drawing's file is opened.
#pragma once

#include <QString>

#include "svg/SvgReading.h"

// Why `fileName` was refused, or what opening it changed, or the drawing's own note; empty when
// there is nothing to say.
QString SvgReadingMessage(const SvgReading &reading, const QString &fileName);
