/*
 * Compares two editor states field by field; lastFillPolygons is compared in order, so the same
 * polygons listed differently make the states unequal.
 */
#include "edit/EditorState.h"

bool operator==(const EditorState &a, const EditorState &b) {
  return a.fillColor == b.fillColor && a.applyToAll == b.applyToAll &&
         a.selectMode == b.selectMode && a.selected == b.selected &&
         a.startNewPolygon == b.startNewPolygon && a.lastFillPolygons == b.lastFillPolygons &&
         a.lastFillColor == b.lastFillColor;
}
