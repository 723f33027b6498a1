#include "scan/EdgeTable.h"

#include <QHeaderView>
#include <algorithm>

EdgeTable::EdgeTable(QWidget *parent) : QTableWidget(0, 4, parent) {
  setHorizontalHeaderLabels({"Pair", "From", "To", "Rule case"});
  verticalHeader()->setVisible(false);
  // The pair and its points keep widths that hold any of them, in bold. The rule's words take
  // the rest of the width and wrap in it, at every refresh; the rows grow to hold them.
  QHeaderView *header = horizontalHeader();
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int point = metrics.horizontalAdvance("(999, 999)") + 12;
  const int widths[] = {
      std::max(metrics.horizontalAdvance("Pair"), metrics.horizontalAdvance("50")) + 16, point,
      point};
  for (int c = 0; c < 3; ++c) {
    header->setSectionResizeMode(c, QHeaderView::Fixed);
    header->resizeSection(c, widths[c]);
  }
  header->setSectionResizeMode(3, QHeaderView::Stretch);
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setMinimumWidth(widths[0] + widths[1] + widths[2] + 120 + 2 * frameWidth() +
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void EdgeTable::Show(const TracePolygon *p, bool hideCases) {
  setRowCount(p ? static_cast<int>(p->edges.size()) : 0);
  hidesCases_ = hideCases;
  if (!p) {
    return;
  }
  int pair = 0;
  for (std::size_t i = 0; i < p->edges.size(); ++i) {
    const TraceEdge &e = p->edges[i];
    const Vertex &start = p->rotated[static_cast<std::size_t>(e.vertex)];
    const QString vertex =
        QString("V%1 %2").arg(e.vertex).arg(QString::fromStdString(PointText(start)));
    const QString rule = vertex + (e.closing ? ", closing edge: " : ": ") +
                         QString::fromStdString(EdgeCaseText(e.edgeCase));
    const QString number = e.entered ? QString::number(++pair) : "-";
    // A question's answer shows in the cases, in the pairs left out, and in the shortened
    // starts: while it is open, and while rule questions follow it, the table shows the
    // outline's edges, vertex to vertex.
    const QString cells[] = {
        hideCases ? "" : number, QString::fromStdString(PointText(hideCases ? start : e.Start())),
        QString::fromStdString(
            PointText(hideCases ? p->rotated[static_cast<std::size_t>(e.next)] : e.to)),
        hideCases ? vertex + (e.closing ? ", closing edge" : "") + ": shown after Check" : rule};
    for (int c = 0; c < 4; ++c) {
      auto *item = new QTableWidgetItem(cells[c]);
      item->setToolTip(cells[c]);
      setItem(static_cast<int>(i), c, item);
    }
  }
}

void EdgeTable::MarkRow(const TracePolygon &p, int row) {
  for (std::size_t i = 0; i < p.edges.size(); ++i) {
    const bool meets = !hidesCases_ && p.edges[i].Meets(row);
    for (int c = 0; c < columnCount(); ++c) {
      if (QTableWidgetItem *cell = item(static_cast<int>(i), c)) {
        cell->setBackground(meets ? QColor(255, 236, 170) : QColor(Qt::transparent));
        QFont font = cell->font();
        font.setBold(meets);
        cell->setFont(font);
      }
    }
  }
  for (std::size_t i = 0; i < p.edges.size(); ++i) {
    if (p.rotated[static_cast<std::size_t>(p.edges[i].vertex)].y == row) {
      scrollToItem(item(static_cast<int>(i), 0));
      break;
    }
  }
}
