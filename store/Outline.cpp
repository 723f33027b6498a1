#include "store/Fillora.h"

void Fillora::DrawOutline(int start, int count, TColor color) {
  Canvas->MoveTo(Vertices[start].x, Vertices[start].y);
  Canvas->Pen->Color = color;
  Canvas->Brush->Color = color;
  for (int i = start; i < start + count; ++i) {
    const Vertex &v = Vertices[i];
    Canvas->LineTo(v.x, v.y);
    Canvas->Ellipse(v.x - 2, v.y - 2, v.x + 2, v.y + 2);
  }
  Canvas->LineTo(Vertices[start].x, Vertices[start].y);
  Canvas->Pen->Color = clBlack;
}

void Fillora::RedrawOutlines() {
  Canvas->Brush->Color = clInfoBk;
  Canvas->Pen->Color = clWhite;
  Canvas->Rectangle(0, 0, Canvas->OwnerWidth(), Canvas->OwnerHeight());
  for (int i = 0; i < PolygonCount; ++i) {
    DrawOutline(PolygonTable[i].start, PolygonTable[i].count, clBlack);
  }
}
