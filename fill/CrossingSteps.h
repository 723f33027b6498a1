// The crossing of one pair of the edge list, stepped from row to row instead of worked by the
// formula on every row.
//
// On the rows between a pair's points p and q, under either rounding, the crossing is the floor
// of a fraction whose numerator grows by the same amount every row:
//   toward the edge's first point   p.x + s * floor(u * A / B)
//   to the nearest column           p.x + floor((2 * s * u * A + B) / 2B)
// with u = |y - p.y|, A = |q.x - p.x|, B = |q.y - p.y| and s the sign of q.x - p.x: on those rows
// y - p.y has the sign of q.y - p.y, so the formula's quotient has the sign s, and truncating it
// toward zero floors its size. Where s is negative, -floor(m / B) is floor((-m + B - 1) / B). Row
// y + 1 changes u by one, toward q when q lies below p and away from it otherwise. Kept as a
// quotient and a remainder e (0 <= e < the denominator) that grows by the same amount every row,
// every step is exact: x is the formula's value on every row.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "fill/FillChoice.h"
#include "store/Fillora.h"

struct CrossingStep {
  std::int64_t x;    // the crossing on the current row
  std::int64_t e;    // the remainder, 0 <= e < d
  std::int64_t grow; // what e grows by each row, 0 <= grow < d
  std::int64_t d;    // the denominator
  std::int64_t step; // what x changes by each row, and by one more when e reaches d

  // The pair from p to q meets its first row y here, on or below its upper point's row. On
  // that row u is 0 where p is the upper point and B where q is, and either way the quotient is
  // whole: x is the upper point's column and e what rounding adds. From there the stepper goes
  // on to row y, the same row or the next one where a walk starts it. The pairs join in no
  // order a processor could guess: the choices are selections, not branches.
  void Start(const Vertex &p, const Vertex &q, int y, CrossingRounding rounding) {
    if (p.y == q.y) {
      // A level pair meets one row only, at its first point.
      *this = {p.x, 0, 0, 1, 0};
      return;
    }
    const bool down = q.y > p.y; // u grows row by row, or shrinks
    const std::int64_t a = std::int64_t{q.x} - p.x;
    const std::int64_t b = down ? std::int64_t{q.y} - p.y : std::int64_t{p.y} - q.y;
    const bool nearest = rounding != CrossingRounding::TowardFirstPoint;
    d = nearest ? 2 * b : b;
    e = nearest ? b : (a < 0 ? b - 1 : 0);
    std::int64_t perRow = nearest ? 2 * a : a;
    perRow = down ? perRow : -perRow;
    x = down ? p.x : q.x;
    step = Floor(perRow, d);
    grow = perRow - step * d;
    const int rows = y - (down ? p.y : q.y);
    if (rows > 1) {
      for (int row = 1; row < rows; ++row) {
        Next();
      }
    }
    // One row on, or none.
    e += grow & -std::int64_t{rows > 0};
    const std::int64_t over = -static_cast<std::int64_t>(e >= d);
    e -= d & over;
    x += (step & -std::int64_t{rows > 0}) - over;
  }

  // The crossing on this row, then on to the next row. Whether e reaches d changes from row to
  // row as the slope has it: a mask, not a branch.
  int Next() {
    const std::int64_t now = x;
    e += grow;
    const std::int64_t over = -static_cast<std::int64_t>(e >= d);
    e -= d & over;
    x += step - over;
    return static_cast<int>(now);
  }

  // The crossings on this row and the next, then on two rows: as Next twice, but with the two
  // rows worked out side by side from this one, each step half as long a chain.
  void NextTwo(int &now, int &after) {
    const std::int64_t growTwice = grow + grow;
    const std::int64_t overTwice = -static_cast<std::int64_t>(growTwice >= d);
    const std::int64_t grow2 = growTwice - (d & overTwice);
    const std::int64_t step2 = step + step - overTwice;
    const std::int64_t e1 = e + grow;
    const std::int64_t e2 = e + grow2;
    const std::int64_t over1 = -static_cast<std::int64_t>(e1 >= d);
    const std::int64_t over2 = -static_cast<std::int64_t>(e2 >= d);
    now = static_cast<int>(x);
    after = static_cast<int>(x + step - over1);
    e = e2 - (d & over2);
    x += step2 - over2;
  }

private:
  // n / d rounded down, d > 0.
  static std::int64_t Floor(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return q * d > n ? q - 1 : q;
  }
};
