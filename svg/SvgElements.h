// The walk over a file's elements: the root svg and its page; groups (g, a) with their
// transforms, fills and fill rules; a switch's first child that applies; the style rules of
// style elements; the shapes, each with its own transform and fill, and the uses of them; the
// title; the program's own record, in metadata or anywhere; and what is skipped, counted by why
// it draws nothing here or what a save would lose of it.
#pragma once

#include <QByteArray>
#include <QString>

#include "svg/SvgFit.h"
#include "svg/SvgPolygons.h"
#include "svg/SvgReading.h"
#include "svg/SvgRecord.h"

namespace svg {

// What was left out, as SvgReading counts it.
struct Skipped {
  int others = 0;
  int nested = 0;
  int hidden = 0;
  int defined = 0;
  int empty = 0;
  int definitions = 0; // elements in definitions and others not read, which draw nothing here
  int strokes = 0;     // shapes with a stroke of their own colour or width
  int gradients = 0;   // shapes filled with a gradient or pattern, given their fallback
};

struct Elements {
  ShapeList shapes;
  Page page;
  Skipped skipped;
  QString title; // the root's first title, on one line
  OwnRecord record;
};

// Reads the whole file; refuses (svg/SvgRefusal.h) what is not well-formed XML, not SVG, or not
// readable as a drawing.
Elements ReadElements(const QByteArray &bytes);

} // namespace svg
