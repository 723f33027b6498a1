// The replay of a drawing (edit/DrawingRecord.h), which defines what an opened drawing looks like:
// the drawing area the program shows after New, entering the polygons vertex by vertex (each
// closed by a right click, except one still being entered) and making the fills in order, each as
// the Fill command makes it; the editor's own actions (edit/DrawingEditor.h) do it.
#pragma once

#include "edit/DrawingRecord.h"
#include "store/Fillora.h"

// Rebuilds `store` and paints its canvas from `drawing` as described above. The drawing must fit
// the store (at most MaxPolygons polygons of 1 to MaxPolygonVertices vertices, MaxVertices
// records with the separators), every fill must name a closed polygon and every point lie on the
// drawing area. The editor state (fill colour, Apply for all, selection) is the caller's to set.
//
// `edited`, when not -1, is the number of a polygon an edit has just moved: a fill of the replay
// starts it at its lowest vertex, and it keeps that order, as it would after entering it as it
// now is and filling it. Every other polygon keeps its recorded order.
//
// Its cost does not grow with the fills: of the drawing calls the commands would make, those
// whose pixels later calls paint over again are left out, as many fills of the same polygons
// paint the same shapes over and over. The pixels and the store (tables, edge list, crossings)
// are those of ReplayDrawingStepByStep, which makes every call.
void ReplayDrawing(const DrawingRecord &drawing, Fillora &store, int edited = -1);
void ReplayDrawingStepByStep(const DrawingRecord &drawing, Fillora &store, int edited = -1);
