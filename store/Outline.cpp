#include "store/Fillora.h"

void Fillora::DrawOutline(int start, int count, TColor color) {
  DrawEdgesAndDiscs(start, count, color);
  // The closing edge, back to the first vertex.
  Canvas->LineTo(Vertices[start].x, Vertices[start].y);
  Canvas->Pen->Color = clBlack;
}

void Fillora::DrawOpenOutline(int start, int count, TColor color) {
  DrawEdgesAndDiscs(start, count, color);
  Canvas->Pen->Color = clBlack;
}

void Fillora::DrawEdgesAndDiscs(int start, int count, TColor color) {
  Canvas->MoveTo(Vertices[start].x, Vertices[start].y);
  Canvas->Pen->Color = color;
  Canvas->Brush->Color = color;
  for (int i = start; i < start + count; ++i) {
    const Vertex &v = Vertices[i];
    Canvas->LineTo(v.x, v.y);
    Canvas->Ellipse(v.x - 2, v.y - 2, v.x + 2, v.y + 2);
  }
}

void Fillora::RedrawOutlines(bool lastOpen) {
  Canvas->Brush->Color = clInfoBk;
  Canvas->Pen->Color = clWhite;
  Canvas->Rectangle(0, 0, Canvas->OwnerWidth(), Canvas->OwnerHeight());
  const int open = lastOpen ? LastPolygonStart() : -1;
  for (int i = 0; i < PolygonCount; ++i) {
    if (PolygonTable[i].start != open) {
      DrawOutline(PolygonTable[i].start, PolygonTable[i].count, clBlack);
    }
  }
  // The polygon being entered, from the vertex table: the polygon table may not hold it, or
  // hold fewer of its vertices.
  if (open >= 0 && open < VertexCount) {
    DrawOpenOutline(open, VertexCount - open, clBlack);
  }
}
