// The drawing area's size in pixels: columns 0 .. AreaWidth - 1, rows 0 .. AreaHeight - 1.
#pragma once

constexpr int AreaWidth = 610;
constexpr int AreaHeight = 500;
