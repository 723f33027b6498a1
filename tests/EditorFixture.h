// An editor on a store and canvas of its own, after New, for the tests of the editor without a
// window: polygons clicked into it, and its pixels and vertex table read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TestPolygons.h"
#include "edit/DrawingEditor.h"
#include "edit/VertexTable.h"

struct Editing {
  TCanvas canvas{AreaWidth, AreaHeight};
  Fillora store{&canvas};
  EditorState state;
  DrawingEditor editor{store, state};

  Editing() { editor.Clear(); }

  void Click(const Points &points) {
    for (const auto &[x, y] : points) {
      EXPECT_EQ(editor.AddVertex(x, y).English(), "") << "(" << x << ", " << y << ")";
    }
  }
  // The polygon clicked and, unless `close` is false (still being entered), closed.
  void Polygon(const Points &points, bool close = true) {
    Click(points);
    if (close) {
      editor.ClosePolygon();
    }
  }
  std::vector<std::uint32_t> Pixels() {
    const TBitmap &b = canvas.Bitmap();
    return {b.Bits(), b.Bits() + b.Width() * b.Height()};
  }
  // The vertex table, record by record, as (tag, x, y).
  std::vector<std::vector<int>> Records() const {
    std::vector<std::vector<int>> records;
    for (const Vertex &v : store.Vertices) {
      records.push_back({v.tag, v.x, v.y});
    }
    return records;
  }
  // The vertex table as the panel reads it.
  VertexTableView Table() const { return ReadVertexTable(store, state); }
};
