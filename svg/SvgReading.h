// What reading a drawing's file gives: the drawing, or why the file is refused, and what was
// left out or changed, for the message (svg/SvgMessage.h).
#pragma once

#include <string>

#include "canvas/Text.h"
#include "edit/DrawingRecord.h"

struct SvgReading {
  bool refused = false;
  // Why the file is refused, and the line it was found on (0 when it belongs to no line).
  int line = 0;
  std::string problem;
  // The problem as a text to translate; empty where `problem` is shown as it stands.
  TText problemText;

  DrawingRecord drawing;
  // The file holds the program's own record (fillora:drawing): the fills and the editor state
  // come from it. Without it the fills come from the shapes' colours, and the fill colour is
  // left to the caller.
  bool restorable = false;
  // What was left out or changed, for the message.
  int othersSkipped = 0; // lines, text, images and other elements that draw but are not shapes
  // Shapes inside a nested svg, which is not read.
  int nestedSkipped = 0;
  bool scaled = false; // the drawing did not fit and was scaled and centred to fit
  double scale = 1;
  // Shapes that draw nothing where they stand, which tell why a drawing without polygons is
  // empty: hidden ones (display: none), ones in definitions (defs, symbol, clipPath...), and
  // ones without points or size.
  int hiddenShapes = 0;
  int definedShapes = 0;
  int emptyShapes = 0;
  // Changed on the way to the drawing area.
  int curvedShapes = 0;     // curves and arcs drawn with straight edges
  int simplifiedShapes = 0; // straight shapes of more points than a polygon holds
  double tolerance = 0;     // the most a point was moved by, in pixels, before rounding
  int clippedShapes = 0;    // partly off the page: its part on it is drawn
  int offPageShapes = 0;    // wholly off the page, left out
  int tinyShapes = 0;       // smaller than a pixel, left out
  int detailedShapes = 0;   // too many points even when simplified, left out
  int bridgedHoles = 0;     // holes joined to the polygon around them by a bridge
  int blackByDefault = 0;   // shapes with no fill, painted black as a browser paints them
  int polygonsLeftOut = 0;  // past the drawing's limits: only the first polygons are drawn
  int polygonsInAll = 0;
  bool recordsFull = false; // the limit met was the records', not the polygons'
  // What a saved drawing would not keep, though drawn or not drawing: definitions, strokes of
  // their own, gradients' fills.
  int definitions = 0;
  int strokes = 0;
  int gradients = 0;
  bool compressed = false; // read through gzip: a saved drawing is not

  // Saving over the file would keep all that it holds.
  bool Lossless() const {
    return restorable && othersSkipped == 0 && nestedSkipped == 0 && !scaled && hiddenShapes == 0 &&
           definedShapes == 0 && curvedShapes == 0 && simplifiedShapes == 0 && clippedShapes == 0 &&
           offPageShapes == 0 && tinyShapes == 0 && detailedShapes == 0 && bridgedHoles == 0 &&
           polygonsLeftOut == 0 && definitions == 0 && strokes == 0 && gradients == 0 &&
           !compressed;
  }
};
