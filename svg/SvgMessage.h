// The line for the strip under the drawing area after a drawing's file is opened.
#pragma once

#include <QString>

#include "svg/SvgReading.h"

// Why `fileName` was refused, or what opening it changed, or the drawing's own note; empty when
// there is nothing to say.
QString SvgReadingMessage(const SvgReading &reading, const QString &fileName);

// A scale as a reader takes it in at a glance: a whole percentage, two figures of one below
// 10 %, and below 1 % the fraction of the size, to three figures ("59 %", "2.5 %", "1/170").
QString ScaleWords(double scale);
