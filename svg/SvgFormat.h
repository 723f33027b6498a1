// Drawings as SVG files: what the reader and the writer share.
//
// A file the program writes is plain SVG 1.1 that a browser shows as the drawing area, with what
// the program needs to restore the drawing in a namespace of its own, which other programs ignore:
//
//   <svg xmlns="http://www.w3.org/2000/svg" xmlns:fillora="https://fillora.github.io/drawing"
//        version="1.1" width="610" height="500" viewBox="0 0 610 500">
//     <title>Quadrilateral</title>
//     <metadata>
//       <fillora:drawing fill-color="#808080" apply-for-all="false" selected="1">
//         <fillora:note>Row 120 meets the outline once ...</fillora:note>
//         <fillora:question row="120"/>
//         <fillora:question vertex="30,120"/>
//         <fillora:compare rule="Previous vertex only"/>
//         <fillora:fill polygon="1" color="#808080"/>
//       </fillora:drawing>
//     </metadata>
//     <rect width="610" height="500" fill="#ffffe1" fillora:background="true"/>
//     <polygon points="120,180 30,120 50,20 150,60" fill="#808080" stroke="#000000"
//              fillora:first-click="3"/>
//     <polyline points="300,300 400,310" fill="none" stroke="#000000" fillora:entering="true"/>
//   </svg>
//
// fillora:drawing  the editor state: the fill colour, Apply for all, the selected polygon
//                  (numbered from 1 in drawing order) and, as children in the order they were
//                  made since the last Erase, the fills; for a lesson, a one-line note, the
//                  questions and the rule to compare with below. Without it, a file is read as
//                  any SVG: each filled shape is a fill in document order.
// fillora:question  one the scan view's exercises ask first, in order: row="Y", where that row
//                  meets the outline, or vertex="X,Y", the case of the vertex rule for the edge
//                  leaving the vertex at that point; or aet-row="Y", the questions of the Edge
//                  tables tab on that row. Rows and points are the drawing area's.
// fillora:compare  the rule the scan view compares the fill with, rule="NAME", and optionally
//                  rounding="NAME": the names the view gives them ("Previous vertex only").
// fillora:background  the drawing area's background, not a polygon.
// fillora:first-click the point (from 1) of the polygon that was clicked first; 1 when absent.
// fillora:entering    the last polygon, still being entered (no right click yet).
//
// Elements and attributes of this namespace that the reader does not know are ignored, so that
// later versions can add their own.
#pragma once

#include <QString>

#include "canvas/Graphics.h"

inline const QString SvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
inline const QString FilloraNamespace = QStringLiteral("https://fillora.github.io/drawing");

// The largest file the reader takes.
constexpr qint64 MaxSvgBytes = 16 * 1024 * 1024;

// The drawing area's background in files: clInfoBk as the classic tooltip colour, so that a file
// is written the same whatever the desktop's palette.
constexpr TColor SvgBackground = 0xE1FFFF;

// "#rrggbb" of a plain colour.
QString SvgColorText(TColor color);
