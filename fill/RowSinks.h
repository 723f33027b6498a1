// Where the row walk's rows go (fill/RowWalker.h): painted on a canvas, recorded, both, or
// nowhere.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "canvas/Graphics.h"
#include "fill/FillTrace.h"

// Paints each row's runs on the canvas in the colour, the pen set to it on every row walked:
// for each pair, MoveTo its first crossing and LineTo its second (TCanvas::HorizontalRuns).
class CanvasSink {
public:
  CanvasSink(TCanvas *canvas, TColor color) : canvas_(canvas), color_(color) {}

  // The crossings as found are not painted: the row walk leaves them out.
  static constexpr bool TakesFound = false;
  void Found(int, const int *, int, std::uint64_t) {}
  void Paint(int y, const int *crossings, int n) {
    canvas_->Pen->Color = color_;
    painted_ = canvas_->HorizontalRuns(crossings, n, y) || painted_;
  }
  void Stretch(int y, const int *runs, int rows, std::uint64_t) {
    canvas_->Pen->Color = color_;
    painted_ = canvas_->RunsDown(runs, rows, y) || painted_;
  }
  void Sorted(int, const int *, int) {}
  void PaintRows(int y, const int *crossings, int n, int rows) {
    canvas_->Pen->Color = color_;
    painted_ = canvas_->RowsOfRuns(crossings, n, rows, y) || painted_;
  }
  // Whether a run painted a pixel.
  bool Painted() const { return painted_; }

private:
  TCanvas *const canvas_;
  const TColor color_;
  bool painted_ = false;
};

// Records each row in a polygon's record (fill/FillTrace.h): the fill's trace, or a fill worked
// under another choice.
class RecordSink {
public:
  explicit RecordSink(TracePolygon &polygon) : rows_(polygon.rows) {}

  void Found(int y, const int *crossings, int n, std::uint64_t pairs) {
    row_ = &rows_.emplace_back();
    row_->y = y;
    row_->found.assign(crossings, crossings + n);
    for (std::uint64_t rest = pairs; rest != 0; rest &= rest - 1) {
      row_->pairs.push_back(static_cast<unsigned char>(__builtin_ctzll(rest) + 1));
    }
  }
  void Paint(int, const int *crossings, int n) {
    row_->sorted.assign(crossings, crossings + n);
    for (int m = 0; m < n - 1; m += 2) {
      row_->runs.push_back({crossings[m], crossings[m + 1]});
    }
  }
  // Found and Paint of each row, the pairs' numbers worked out once for all of them.
  void Stretch(int y, const int *runs, int rows, std::uint64_t pairs) {
    const unsigned char numbers[2] = {
        static_cast<unsigned char>(__builtin_ctzll(pairs) + 1),
        static_cast<unsigned char>(__builtin_ctzll(pairs & (pairs - 1)) + 1)};
    for (int r = 0; r < rows; ++r) {
      TraceRow &row = rows_.emplace_back();
      row.y = y + r;
      row.found.assign(runs + 2 * r, runs + 2 * r + 2);
      row.pairs.assign(numbers, numbers + 2);
      row.sorted.assign(runs + 2 * r, runs + 2 * r + 2);
      row.runs.push_back({runs[2 * r], runs[2 * r + 1]});
    }
    row_ = &rows_.back();
  }

private:
  std::vector<TraceRow> &rows_;
  TraceRow *row_ = nullptr;
};

// Both, the first first.
template <class First, class Second> class BothSinks {
public:
  BothSinks(First &first, Second &second) : first_(first), second_(second) {}

  void Found(int y, const int *crossings, int n, std::uint64_t pairs) {
    first_.Found(y, crossings, n, pairs);
    second_.Found(y, crossings, n, pairs);
  }
  void Paint(int y, const int *crossings, int n) {
    first_.Paint(y, crossings, n);
    second_.Paint(y, crossings, n);
  }
  void Stretch(int y, const int *runs, int rows, std::uint64_t pairs) {
    first_.Stretch(y, runs, rows, pairs);
    second_.Stretch(y, runs, rows, pairs);
  }
  // Rows a batch at a time, for the one of the two that takes them so; the other paints each
  // row as it comes.
  void Sorted(int y, const int *crossings, int n) {
    SortedOf(first_, y, crossings, n);
    SortedOf(second_, y, crossings, n);
  }
  void PaintRows(int y, const int *crossings, int n, int rows) {
    PaintRowsOf(first_, y, crossings, n, rows);
    PaintRowsOf(second_, y, crossings, n, rows);
  }

private:
  template <class Sink, class = void> struct Batched : std::false_type {};
  template <class Sink>
  struct Batched<Sink, std::void_t<decltype(std::declval<Sink &>().PaintRows(0, nullptr, 0, 0))>>
      : std::true_type {};
  template <class Sink> static void SortedOf(Sink &sink, int y, const int *crossings, int n) {
    if constexpr (Batched<Sink>::value) {
      sink.Sorted(y, crossings, n);
    } else {
      sink.Paint(y, crossings, n);
    }
  }
  template <class Sink>
  static void PaintRowsOf(Sink &sink, int y, const int *crossings, int n, int rows) {
    if constexpr (Batched<Sink>::value) {
      sink.PaintRows(y, crossings, n, rows);
    }
  }

  First &first_;
  Second &second_;
};

// Nowhere: the walk alone.
struct NoSink {
  static constexpr bool TakesFound = false;
  void Found(int, const int *, int, std::uint64_t) {}
  void Paint(int, const int *, int) {}
  void Stretch(int, const int *, int, std::uint64_t) {}
  void Sorted(int, const int *, int) {}
  void PaintRows(int, const int *, int, int) {}
};
