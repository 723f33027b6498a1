/*
 * Gives the scan view its What's This texts, tooltips and table header tooltips, and opens the
 * guide or What's This mode from the keyboard and the menu. The words stand in tables keyed by
 * object name, marked for translation but kept in the source language; ApplyTexts looks up each
 * widget under the view and sets the translated text. SetUpScanHelp runs it once and leaves a
 * LanguageWatch on the view, which runs it again at each language change. The widgets must
 * therefore have their names, and the tables their header items, before SetUpScanHelp is called.
 */
#include "scan/ScanHelp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTableWidget>
#include <QWhatsThis>
#include <QWidget>

#include "vcl/HelpWindow.h"

// The guide's section that both F1 and the menu's Help entry open.
const char *const ScanHelpSection = "scan-view";

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP in the tables; under another one the
// translation would not be found and the source text would come back.
QString Words(const char *text) { return QCoreApplication::translate("ScanHelp", text); }

// What's This of each part, by its object name.
struct PartWords {
  // Has to equal the widget's objectName exactly, case included. A renamed widget loses its text
  // without any error, since ApplyTexts passes over names it does not find.
  const char *object;
  // In the ToolTips table this same field holds the tooltip.
  const char *whatsThis;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is.
// Translating here instead would fix the words in one language when the table is initialised;
// ApplyTexts translates them each time it runs.
const PartWords Parts[] = {
    {"lessonNote",
     QT_TRANSLATE_NOOP("ScanHelp", "The note of the lesson opened: what to look at in its fill. "
                                   "It is hidden during exercises, since it tells their answers.")},
    {"polygon",
     QT_TRANSLATE_NOOP("ScanHelp", "The polygon the view follows, one of those the last Fill "
                                   "filled. With Apply for all objects, every polygon filled is "
                                   "listed here.")},
    {"tableTabs",
     QT_TRANSLATE_NOOP(
         "ScanHelp", "Two ways of looking at the same fill: Fillora's edge list with the vertex "
                     "rule's case for every vertex, or the textbook's edge tables (ET and AET).")},
    {"edgeTable",
     QT_TRANSLATE_NOOP(
         "ScanHelp", "The edge list: each pair of points the fill entered, numbered, from where "
                     "to where, and for every vertex the case of the vertex rule that decided how "
                     "its edge was entered. The pairs that meet the current row are "
                     "highlighted.")},
    {"edgeTables",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "The same polygon as the textbook fills it: the edge table (ET) of buckets, "
                       "the active edge table (AET) at the current row with exact fractions, and "
                       "the row's five steps. Step goes through the steps one at a time.")},
    {"etTable",
     QT_TRANSLATE_NOOP("ScanHelp", "The textbook's edge table: for each row where edges begin, a "
                                   "bucket of entries (lower row, x, 1/m). The entries that enter "
                                   "on the current row are highlighted.")},
    {"aetTable",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "The textbook's active edge table at the current row, in x order: each "
                       "edge's exact x, the column used, 1/m and its lower row. Entries that "
                       "leave after this row are marked.")},
    {"picture",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "The drawing area around the current row, magnified: the rows up to it as "
                       "the fill left them, the row's crossings circled, its vertices framed in "
                       "green. Drag it to move it, turn the wheel to zoom; C centres the next "
                       "crossing. In an exercise, click a pixel of the row to mark a crossing.")},
    {"texts", QT_TRANSLATE_NOOP("ScanHelp",
                                "What the fill did on the current row: its crossings in the edge "
                                "list's order, sorted, and the runs painted between pairs of "
                                "crossings. In an exercise, the question, its choices and the "
                                "verdict.")},
    {"rowSlider",
     QT_TRANSLATE_NOOP("ScanHelp", "The row shown. Step with the buttons, the arrow keys, Page Up "
                                   "and Page Down, Home and End; Play steps by itself.")},
    {"previousVertexRow",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "Jumps to the row of the polygon's vertex above: the rows where the vertex "
                       "rule decides.")},
    {"nextVertexRow",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "Jumps to the row of the polygon's vertex below: the rows where the vertex "
                       "rule decides.")},
    {"exercise", QT_TRANSLATE_NOOP(
                     "ScanHelp", "Exercise mode: the class predicts where a row meets the outline "
                                 "or which case of the vertex rule applies, and Check compares "
                                 "the answer with the fill. The answer stays hidden until then.")},
    {"score", QT_TRANSLATE_NOOP("ScanHelp",
                                "How many questions were answered right since Fillora started.")},
    {"ruleChoice",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "Works the last fill again under another vertex rule, rounding or the "
                       "textbook's edge tables, and shows the rows where it differs, and why. D "
                       "and Shift+D jump to those rows.")},
    {"zoom", QT_TRANSLATE_NOOP("ScanHelp", "How large the magnified picture shows each pixel, 2x "
                                           "to 16x.")},
    {"paintWithRule",
     QT_TRANSLATE_NOOP("ScanHelp",
                       "Paints the last Fill's polygons on the drawing area as the chosen rule "
                       "fills them: an experiment, which Erase takes away like any fill.")},
    {"copyTrace",
     QT_TRANSLATE_NOOP("ScanHelp", "Puts the trace, a line for every row scanned, on the "
                                   "clipboard as tab-separated text, to paste into a "
                                   "spreadsheet.")},
    {"saveTrace",
     QT_TRANSLATE_NOOP("ScanHelp", "Writes the trace, a line for every row scanned, to a CSV "
                                   "file.")},
    {"savePicture",
     QT_TRANSLATE_NOOP("ScanHelp", "Writes the main drawing area's picture to a PNG, JPEG or "
                                   "BMP file.")},
};

// Tooltips of the controls that had none of their own.
const PartWords ToolTips[] = {
    {"score", QT_TRANSLATE_NOOP("ScanHelp", "The questions answered right since Fillora started.")},
    {"ruleChoice",
     QT_TRANSLATE_NOOP("ScanHelp", "The rule and rounding the fill is compared with.")},
    {"status", QT_TRANSLATE_NOOP("ScanHelp", "What the last command of the view did.")},
};

// The header tooltips of each table's columns, in order.
struct TableWords {
  const char *object;
  // Filled from the first column on, with nullptr for the rest: the first nullptr ends the list,
  // so a gap in the middle would cut off the columns after it.
  const char *columns[6];
};

// The order of the texts is the order of the table's columns, as the index alone joins them:
// moving a column in a table means moving its text here.
const TableWords Tables[] = {
    {"edgeTable",
     {QT_TRANSLATE_NOOP("ScanHelp",
                        "The pair's number in the edge list, from 1; \"-\" for an edge the "
                        "vertex rule left out."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "Where the pair starts: its vertex, or for a shortened edge the point "
                        "where it crosses the next row."),
      QT_TRANSLATE_NOOP("ScanHelp", "Where the pair ends: the edge's other vertex."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "The vertex the edge leaves and the vertex rule's case there: what the "
                        "vertex is, how its edge was entered (whole, shortened by a row, or left "
                        "out) and what the vertex's row meets."),
      nullptr, nullptr}},
    {"etTable",
     {QT_TRANSLATE_NOOP("ScanHelp",
                        "The bucket: the row on which its edges become active, their upper end."),
      QT_TRANSLATE_NOOP("ScanHelp", "The edge, numbered from 1 along the outline from V0."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "The entry: the row of the edge's lower end, which it does not cover; x "
                        "at its upper end; 1/m, the change of x from one row to the next."),
      nullptr, nullptr, nullptr}},
    {"aetTable",
     {QT_TRANSLATE_NOOP("ScanHelp", "The edge, numbered from 1 along the outline from V0."),
      QT_TRANSLATE_NOOP("ScanHelp", "The edge's exact x on this row, as a mixed fraction."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "The column that x gives under the rounding chosen: with pixel centres, "
                        "the first painted for a left crossing and the last for a right one."),
      QT_TRANSLATE_NOOP("ScanHelp", "1/m = dx / dy: what is added to x from one row to the next."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "The row of the edge's lower end, which it does not cover: the entry is "
                        "dropped there."),
      QT_TRANSLATE_NOOP("ScanHelp",
                        "\"after this row\" for the entries that leave the AET after this row.")}},
};

// Sets each text anew and keeps no state, so it can run any number of times; a second run replaces
// the words of the first. The view's own text serves the parts that have none, because Qt passes a
// What's This request up to the parent when a widget has no text.
void ApplyTexts(QWidget *view) {
  view->setWhatsThis(Words(QT_TRANSLATE_NOOP(
      "ScanHelp", "The scan view shows how the last Fill computed its polygons, row by row. "
                  "F1 opens the guide at the scan view.")));
  for (const PartWords &p : Parts) {
    // findChild searches the whole tree under the view, not just its direct children, so a part
    // may sit inside a tab or a panel. A part that is not there is skipped.
    if (auto *w = view->findChild<QWidget *>(QString::fromLatin1(p.object))) {
      w->setWhatsThis(Words(p.whatsThis));
    }
  }
  for (const PartWords &p : ToolTips) {
    auto *w = view->findChild<QWidget *>(QString::fromLatin1(p.object));
    if (w && p.whatsThis) {
      w->setToolTip(Words(p.whatsThis));
    }
  }
  for (const TableWords &t : Tables) {
    // The type is part of the search: a widget of this name that is not a QTableWidget is not
    // found, and its header texts are skipped.
    auto *table = view->findChild<QTableWidget *>(QString::fromLatin1(t.object));
    if (!table) {
      continue;
    }
    // The bound is tested before the entry is read, which matters for a full list: aetTable has
    // six texts and no nullptr, so c stops at 6, while edgeTable has four and stops at the nullptr
    // at c = 4.
    for (int c = 0; c < 6 && t.columns[c]; ++c) {
      // Qt returns null for a column whose header item was never set, and such a column gets no
      // tooltip. The tooltip belongs to the item, so replacing the item later drops it until
      // ApplyTexts runs again.
      if (QTableWidgetItem *header = table->horizontalHeaderItem(c)) {
        header->setToolTip(Words(t.columns[c]));
      }
    }
  }
}

// Gives the texts again in the new language.
class LanguageWatch : public QObject {
public:
  // The view is the parent as well as the object watched, so the watch is deleted along with it
  // and needs no other owner.
  explicit LanguageWatch(QWidget *view) : QObject(view), view_(view) {
    view->installEventFilter(this);
  }

protected:
  // Sees the view's events before the view does. Whatever the view sets in its own handling of a
  // language change comes after these texts and has the last word.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == view_ && event->type() == QEvent::LanguageChange) {
      ApplyTexts(view_);
    }
    // The event is passed on, not consumed: returning true for a language change would keep the
    // view from translating its own captions.
    return QObject::eventFilter(watched, event);
  }

private:
  // Not owned; it is also this object's parent.
  QWidget *view_;
};

} // namespace

// Meant to be called once for a view: a second call would add another watch, and each language
// change would then set the texts twice.
void SetUpScanHelp(QWidget *view) {
  ApplyTexts(view);
  // Not lost, though no pointer is kept: the view owns it as its child.
  new LanguageWatch(view);
}

// Returns whether the key was used, so that the caller can go on with a key that was not. F1 opens
// the guide and Shift+F1 starts What's This mode; F1 with other modifiers, such as Ctrl+F1, gives
// false.
bool ScanHelpKey(QWidget *view, const QKeyEvent &event) {
  if (event.key() != Qt::Key_F1) {
    return false;
  }
  // Qt can set the keypad flag beside the real modifiers. Since the tests below compare the whole
  // set for equality, it is taken out first, or such an F1 would match neither. Ctrl+Shift+F1
  // matches neither as well, because Shift is not alone there.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier) {
    THelpWindow::Open(QString::fromLatin1(ScanHelpSection), view);
    return true;
  }
  if (modifiers == Qt::ShiftModifier) {
    QWhatsThis::enterWhatsThisMode();
    return true;
  }
  return false;
}

// Adds the entries at the end of a menu that the caller owns, and the menu owns the actions. Their
// words are translated at this moment and ApplyTexts does not reach them, so a menu kept through a
// language change keeps the old words.
void AddScanHelpEntries(QMenu &menu, QWidget *view) {
  menu.addSeparator();
  QAction *help = menu.addAction(Words(QT_TRANSLATE_NOOP("ScanHelp", "Help")));
  // The same keys as in ScanHelpKey; a change to one has to be made in the other.
  help->setShortcut(QKeySequence(Qt::Key_F1));
  // The view is the connection's context, so the connection ends when the view is destroyed and
  // the captured pointer is not used after that, even if the menu lives longer.
  QObject::connect(help, &QAction::triggered, view,
                   [view] { THelpWindow::Open(QString::fromLatin1(ScanHelpSection), view); });
  QAction *whatsThis = menu.addAction(Words(QT_TRANSLATE_NOOP("ScanHelp", "What's This?")));
  whatsThis->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  QObject::connect(whatsThis, &QAction::triggered, view, [] { QWhatsThis::enterWhatsThisMode(); });
}
