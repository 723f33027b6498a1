/*
 * Puts a traced polygon and its rows into the translated words the view shows: vertices,
 * crossings, the sums behind them, and runs. The columns come from the trace; the middle step of a
 * worked sum is computed here. A row's found columns and pairs are parallel lists read by one
 * index, and a pair number leads back to its edge by counting entered edges.
 */
#include "scan/ScanWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdlib>

namespace {

// The context of the words below.
struct ScanWords {
  Q_DECLARE_TR_FUNCTIONS(ScanWords)
};

// The entered edge behind pair `pair` of the edge list, numbered from 1.
const TraceEdge &PairEdge(const TracePolygon &polygon, int pair) {
  // Edges not entered have no pair, so the countdown passes over them: with edges entered, not
  // entered, entered, pair 2 is the third edge.
  for (const TraceEdge &e : polygon.edges) {
    if (e.entered && --pair == 0) {
      return e;
    }
  }
  // A number past the last pair falls back to the last edge, so the polygon must have at least
  // one.
  return polygon.edges.back();
}

QString Point(const Vertex &v) { return QString::fromStdString(PointText(v)); }

} // namespace

QString VerticesText(const TracePolygon *p) {
  if (!p) {
    return "";
  }
  if (!p->filled) {
    return ScanWords::tr("Not filled: a polygon needs 3 to 50 vertices.");
  }
  QStringList names;
  for (std::size_t i = 0; i < p->rotated.size(); ++i) {
    names << QString("V%1 %2").arg(i).arg(Point(p->rotated[i]));
  }
  return ScanWords::tr("Vertices, from the leftmost of the lowest: %1").arg(names.join(", "));
}

QString Joined(const std::vector<int> &values) {
  QStringList parts;
  for (int v : values) {
    parts << QString::number(v);
  }
  return parts.isEmpty() ? ScanWords::tr("none") : parts.join(", ");
}

QString CrossingsText(const TracePolygon &polygon, const TraceRow &row) {
  QStringList parts;
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    const TraceEdge &e = PairEdge(polygon, row.pairs[i]);
    parts << ScanWords::tr("%1 (pair %2: %3 to %4)")
                 .arg(row.found[i])
                 .arg(static_cast<int>(row.pairs[i]))
                 .arg(Point(e.from), Point(e.to));
  }
  return parts.isEmpty() ? ScanWords::tr("none") : parts.join(", ");
}

QString CrossingsWorked(const TracePolygon &polygon, const TraceRow &row) {
  QStringList lines;
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    const TraceEdge &e = PairEdge(polygon, row.pairs[i]);
    const Vertex &p = e.from;
    const Vertex &q = e.to;
    QString line;
    // A level edge would divide by zero in the formula below, so it gets words of its own.
    if (p.y == q.y) {
      line = ScanWords::tr("pair %1: level, at its first point's column, %2")
                 .arg(static_cast<int>(row.pairs[i]))
                 .arg(p.x);
    } else {
      // Integer division cuts toward zero: from (120, 180) to (30, 120), row 151 gives (-29)(-90)
      // / (-60) = -43.5, cut to -43 and shown as 120 - 43. The column after the last equals sign
      // is the trace's own.
      const int quotient = ((row.y - p.y) * (q.x - p.x)) / (q.y - p.y);
      line = ScanWords::tr("pair %1: ").arg(static_cast<int>(row.pairs[i])) +
             QString("%1 + (%2 - %3)(%4 - %1) / (%5 - %3) = %1 %6 %7 = %8")
                 .arg(p.x)
                 .arg(row.y)
                 .arg(p.y)
                 .arg(q.x)
                 .arg(q.y)
                 .arg(quotient < 0 ? "-" : "+")
                 .arg(std::abs(quotient))
                 .arg(row.found[i]);
    }
    lines << line;
  }
  return lines.join("\n");
}

QString RunsText(const std::vector<TraceRun> &runs) {
  QStringList parts;
  for (const TraceRun &run : runs) {
    // A run whose first column lies past its last is empty and left out; a row with no other runs
    // reads "none".
    if (run.First() <= run.Last()) {
      parts << QString("%1..%2").arg(run.First()).arg(run.Last());
    }
  }
  return parts.isEmpty() ? ScanWords::tr("none") : parts.join(", ");
}

QString Capitalised(QString text) {
  if (!text.isEmpty()) {
    text[0] = text[0].toUpper();
  }
  return text;
}

QString Html(const std::string &text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Html(const TText &text) { return Translated(text).toHtmlEscaped(); }
