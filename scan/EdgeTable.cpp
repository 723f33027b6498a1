#include "scan/EdgeTable.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>

#include "platform/Texts.h"

EdgeTable::EdgeTable(QWidget *parent) : QTableWidget(0, 4, parent) {
  verticalHeader()->setVisible(false);
  QHeaderView *header = horizontalHeader();
  for (int c = 0; c < 4; ++c) {
    header->setSectionResizeMode(c, QHeaderView::Fixed);
  }
  Retranslate();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
}

void EdgeTable::Retranslate() {
  setHorizontalHeaderLabels({tr("Pair"), tr("From"), tr("To"), tr("Rule case")});
  SizeColumns();
  // Rows made from the same edges take the new words too.
  for (std::array<int, 16> &source : sources_) {
    source.fill(-1);
  }
}

// The pair and its points keep widths that hold any of them, in bold, and their headers. The
// rule's words take the rest of the width (FitRuleColumn) and wrap in it; the rows grow to hold
// them.
void EdgeTable::SizeColumns() {
  QHeaderView *header = horizontalHeader();
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const QFontMetrics headerMetrics(header->font());
  const auto title = [&headerMetrics, header, this](int c) {
    return headerMetrics.horizontalAdvance(model()->headerData(c, Qt::Horizontal).toString()) +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
  };
  const int point = metrics.horizontalAdvance("(999, 999)") + 12;
  const int widths[] = {std::max({metrics.horizontalAdvance(tr("Pair")),
                                  metrics.horizontalAdvance("50") + 16, title(0)}),
                        std::max(point, title(1)), std::max(point, title(2))};
  for (int c = 0; c < 3; ++c) {
    header->resizeSection(c, widths[c]);
  }
  setMinimumWidth(widths[0] + widths[1] + widths[2] + 120 + 2 * frameWidth() +
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void EdgeTable::Show(const TracePolygon *p, bool hideCases) {
  const int rows = p ? static_cast<int>(p->edges.size()) : 0;
  const int before = rowCount();
  setRowCount(rows);
  marked_.resize(static_cast<std::size_t>(rows), -1);
  hidesCases_ = hideCases;
  if (!p) {
    return;
  }
  sources_.resize(static_cast<std::size_t>(rows));
  std::vector<int> changed;
  int pair = 0;
  for (std::size_t i = 0; i < p->edges.size(); ++i) {
    const TraceEdge &e = p->edges[i];
    const Vertex &start = p->rotated[static_cast<std::size_t>(e.vertex)];
    const Vertex &end = p->rotated[static_cast<std::size_t>(e.next)];
    if (e.entered) {
      ++pair;
    }
    const int r = static_cast<int>(i);
    const std::array<int, 16> source = {
        e.vertex, e.next,    start.x,   start.y,     end.x,
        end.y,    e.from.x,  e.from.y,  e.to.x,      e.to.y,
        pair,     e.entered, e.closing, e.shortened, static_cast<int>(e.edgeCase),
        hideCases};
    if (r < before && sources_[i] == source) {
      continue;
    }
    sources_[i] = source;
    const QString vertex =
        QString("V%1 %2").arg(e.vertex).arg(QString::fromStdString(PointText(start)));
    const QString rule = (e.closing ? tr("%1, closing edge: %2") : tr("%1: %2"))
                             .arg(vertex, Translated(EdgeCaseWords(e.edgeCase)));
    const QString number = e.entered ? QString::number(pair) : "-";
    // A question's answer shows in the cases, in the pairs left out, and in the shortened
    // starts: while it is open, and while rule questions follow it, the table shows the
    // outline's edges, vertex to vertex.
    const QString cells[] = {
        hideCases ? "" : number, QString::fromStdString(PointText(hideCases ? start : e.Start())),
        QString::fromStdString(PointText(hideCases ? end : e.to)),
        hideCases
            ? (e.closing ? tr("%1, closing edge: shown after Check") : tr("%1: shown after Check"))
                  .arg(vertex)
            : rule};
    bool rowChanged = r >= before;
    for (int c = 0; c < 4; ++c) {
      rowChanged = SetCell(r, c, cells[c]) || rowChanged;
    }
    if (rowChanged) {
      changed.push_back(r);
    }
  }
  MeasureRows(changed);
}

bool EdgeTable::SetCell(int row, int column, const QString &text) {
  QTableWidgetItem *cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem(text);
    cell->setToolTip(text);
    setItem(row, column, cell);
    marked_[static_cast<std::size_t>(row)] = -1;
    return true;
  }
  if (cell->text() == text) {
    return false;
  }
  cell->setText(text);
  cell->setToolTip(text);
  return true;
}

void EdgeTable::MarkRow(const TracePolygon &p, int row) {
  std::vector<int> changed;
  for (std::size_t i = 0; i < p.edges.size() && i < marked_.size(); ++i) {
    const bool meets = !hidesCases_ && p.edges[i].Meets(row);
    if (marked_[i] == static_cast<int>(meets)) {
      continue;
    }
    marked_[i] = meets;
    for (int c = 0; c < columnCount(); ++c) {
      if (QTableWidgetItem *cell = item(static_cast<int>(i), c)) {
        cell->setBackground(meets ? QColor(255, 236, 170) : QColor(Qt::transparent));
        QFont font = cell->font();
        font.setBold(meets);
        cell->setFont(font);
      }
    }
    changed.push_back(static_cast<int>(i));
  }
  // Bold words may wrap where plain ones did not.
  MeasureRows(changed);
  for (std::size_t i = 0; i < p.edges.size(); ++i) {
    if (p.rotated[static_cast<std::size_t>(p.edges[i].vertex)].y == row) {
      scrollToItem(item(static_cast<int>(i), 0));
      break;
    }
  }
}

// Each row as high as Qt measures its cells' words, as the header would make it were it sized
// to the contents.
void EdgeTable::MeasureRows(const std::vector<int> &rows) {
  for (int r : rows) {
    resizeRowToContents(r);
  }
}

void EdgeTable::MeasureAllRows() {
  for (int r = 0; r < rowCount(); ++r) {
    resizeRowToContents(r);
  }
}

// The rule's column takes the width the others leave, as a stretched section would, but at once:
// the rows are measured at the width they are shown at.
void EdgeTable::FitRuleColumn() {
  QHeaderView *header = horizontalHeader();
  int rest = viewport()->width();
  for (int c = 0; c < 3; ++c) {
    rest -= header->sectionSize(c);
  }
  rest = std::max(rest, header->minimumSectionSize());
  if (header->sectionSize(3) != rest) {
    header->resizeSection(3, rest);
    MeasureAllRows();
  }
}

void EdgeTable::updateGeometries() {
  QTableWidget::updateGeometries();
  FitRuleColumn();
}

void EdgeTable::changeEvent(QEvent *event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureAllRows();
  }
}
