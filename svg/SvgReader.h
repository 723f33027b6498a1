// Reads a drawing from an SVG file (svg/SvgFormat.h), plain or compressed (SvgGzip): polygon,
// polyline, rect, circle, ellipse and path elements, curves drawn with straight edges, through
// any nesting of g and switch with transforms, uses of shapes, style rules and the root's page.
// Nothing is changed while reading: the result describes the whole drawing, or says why the file
// is refused.
//
// The reader's parts, each in its own file: numbers and lengths (SvgNumbers), the transform
// attribute (SvgTransform) and the root's viewBox (SvgViewBox), colours (SvgColor) and style
// (SvgStyle), the tags of the XML (SvgTags) and the walk over the elements (SvgElements) with
// the shapes' outlines (SvgShapes, SvgPath), the program's own record (SvgRecord), the shapes
// gathered (SvgPolygons), their contours clipped, simplified and joined (SvgContours) and
// fitting them to the drawing area within the store's limits (SvgFit).
// Reading a file and the message about it are ReadSvgFile (SvgFile) and SvgReadingMessage
// (SvgMessage), which this header gives too.
#pragma once

#include <QByteArray>

#include "svg/SvgFile.h"
#include "svg/SvgMessage.h"
#include "svg/SvgReading.h"

SvgReading ReadSvg(const QByteArray &bytes);
