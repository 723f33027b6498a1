// The drawing area's size in pixels: columns 0 .. AreaWidth - 1, rows 0 .. AreaHeight - 1.
#pragma once

#include "canvas/Graphics.h"

constexpr int AreaWidth = 610;
constexpr int AreaHeight = 500;

// The rectangles that paint the whole area in the background colour, with their rim outside it
// so that no frame shows: the one the window paints as it starts, and the one New paints. They
// differ only beyond the area's right edge.
constexpr TRect StartClearRect{-10, -10, 660, 510};
constexpr TRect NewClearRect{-10, -10, 650, 510};
