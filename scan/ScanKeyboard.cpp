#include "scan/ScanKeyboard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QWidget>

namespace {

struct ControlWords {
  const char *object; // the control's object name
  const char *name;   // none: its caption, which changes
  const char *description;
  const char *key;
};

const char *const TabSpace = "Key: Space, once Tab has reached it.";

// In reading order.
const ControlWords Controls[] = {
    {"polygon", "Polygon", "The polygon of the last Fill that the view follows.",
     "Keys: the arrow keys, once Tab has reached it."},
    {"tableTabs", "Tables", "Which table shows: the edge list, or the textbook's edge tables.",
     "Keys: Left and Right choose the table, once Tab has reached it."},
    {"edgeTable", "Edge list",
     "The pairs of points the fill entered, with the vertex rule's case of each.",
     "Keys: the arrow keys scroll it, once Tab has reached it."},
    {"aetStep", "Step", "Shows the next of the textbook's steps on this row, then the next row.",
     TabSpace},
    {"aetPlay", nullptr, "Steps on through the textbook's steps by itself, or pauses.", TabSpace},
    {"aetQuestions", "Questions", "Questions on the textbook's edge tables, checked against them.",
     TabSpace},
    {"aetPicks", "Edges to pick", "The edges to pick from for the question asked.",
     "Keys: the arrow keys choose, Space ticks, once Tab has reached it."},
    {"aetAnswer", "Answer", "The x asked for, as a fraction or a decimal.",
     "Keys: type the answer, once Tab has reached it."},
    {"aetCheck", "Check", "Checks the answer to the textbook's question.", TabSpace},
    {"aetNextQuestion", "Next question", "Asks the next question on the textbook's tables.",
     TabSpace},
    {"etTable", "Edge table", "The textbook's edge table: a bucket a row.",
     "Keys: the arrow keys scroll it, once Tab has reached it."},
    {"aetTable", "Active edge table", "The textbook's active edges on the row shown, in x order.",
     "Keys: the arrow keys scroll it, once Tab has reached it."},
    {"picture", "Magnified picture",
     "The drawing area around the current row, as the fill left it after that row.",
     "Keys: C centres the next crossing or vertex; in an exercise Left and Right move the column "
     "cursor, Space marks."},
    {"texts", "Texts",
     "What the fill did on the row shown, and an exercise's question, choices and verdict.",
     "Keys: the arrow keys scroll them, once Tab has reached them."},
    {"exercisePicks", "Edges to pick",
     "The edges to pick from for the exercise's question on the textbook's tables.",
     "Keys: the arrow keys choose, Space ticks, once Tab has reached it."},
    {"exerciseAnswer", "Answer",
     "The x the exercise asks for, as a fraction or a decimal; Enter checks.",
     "Keys: type the answer, once Tab has reached it."},
    {"rowSlider", "Row", "The row shown: the rows the fill scans, top to bottom.",
     "Keys: the arrow keys, Page Up, Page Down, Home, End."},
    {"previousRow", "Previous row", "Shows the row above.", "Key: Up or Left."},
    {"nextRow", "Next row", "Shows the row below.", "Key: Down or Right."},
    {"previousVertexRow", "Previous vertex row",
     "Shows the row of the vertex above, where the vertex rule decides.", TabSpace},
    {"nextVertexRow", "Next vertex row",
     "Shows the row of the vertex below, where the vertex rule decides.", TabSpace},
    {"play", nullptr, "Steps on through the rows by itself, or pauses.", "Key: Space."},
    {"speed", "Speed", "How many rows a second Play steps.",
     "Keys: the arrow keys, once Tab has reached it."},
    {"exercise", "Exercise",
     "Exercise mode: questions on the polygon shown, checked against the fill.", TabSpace},
    {"check", "Check", "Checks the answer.", "Key: Enter."},
    {"nextQuestion", "Next question", "Asks the next question.", "Key: N."},
    {"copyResults", "Copy results", "Puts every question asked and its answer on the clipboard.",
     TabSpace},
    {"rule", "Rule", "The vertex rule to work the fill again under, and compare.",
     "Keys: the arrow keys, once Tab has reached it; D and Shift+D go to the rows that differ."},
    {"rounding", "Rounding", "The rounding of the crossings to work the fill again under.",
     "Keys: the arrow keys, once Tab has reached it."},
    {"zoom", "Zoom", "How large the picture shows each pixel.",
     "Keys: the arrow keys, once Tab has reached it."},
    {"paintWithRule", "Paint with this rule",
     "Paints the last Fill's polygons on the drawing area as the rule chosen fills them.",
     TabSpace},
    {"copyTrace", "Copy", "Puts the trace on the clipboard as tab-separated text.", TabSpace},
    {"saveTrace", "Save trace", "Writes the trace to a CSV file.", TabSpace},
    {"savePicture", "Save picture", "Writes the drawing area's picture to an image file.",
     TabSpace},
};

} // namespace

void SetUpScanKeyboard(QWidget *view) {
  QWidget *previous = nullptr;
  for (const ControlWords &c : Controls) {
    auto *w = view->findChild<QWidget *>(QString::fromLatin1(c.object));
    if (!w) {
      continue;
    }
    // A click leaves the keys with the view, for stepping rows; but a spin box is typed in.
    w->setFocusPolicy(qobject_cast<QAbstractSpinBox *>(w) ? Qt::StrongFocus : Qt::TabFocus);
    // Tab leaves the table, which would otherwise go from cell to cell.
    if (auto *table = qobject_cast<QAbstractItemView *>(w)) {
      table->setTabKeyNavigation(false);
    }
    if (c.name) {
      w->setAccessibleName(QString::fromUtf8(c.name));
    }
    w->setAccessibleDescription(QString::fromUtf8(c.description));
    // The picture's tooltip says what the mouse does there now; the view keeps it.
    if (w->toolTip().isEmpty()) {
      w->setToolTip("<p>" + QString::fromUtf8(c.description).toHtmlEscaped() + "</p><p><i>" +
                    QString::fromUtf8(c.key).toHtmlEscaped() + "</i></p>");
    }
    if (previous) {
      QWidget::setTabOrder(previous, w);
    }
    previous = w;
  }
}
