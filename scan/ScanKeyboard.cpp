/*
 * Gives the scan view's controls their words and their place in the Tab order, from one static
 * table keyed by object name. SetUpScanKeyboard calls NameScanControls for the words, then walks
 * the same table again to set focus policies and chain the controls, so the order of the rows is
 * also the order of Tab. The table holds untranslated source strings, which are looked up on each
 * call; calling NameScanControls again after a change of language is therefore enough to renew
 * them. Both functions need the view's children to exist and to have their object names.
 */
#include "scan/ScanKeyboard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace {

// One row for each control. The strings stay in the source language here and go through Words()
// when used. Of the pointers only name is tested for null, so a new row needs the other three.
struct ControlWords {
  const char *object; // the control's object name
  // With null no accessible name is set at all. The two play controls use this: a fixed name would
  // hide a caption that switches between playing and pausing.
  const char *name;   // none: its caption, which changes
  const char *description;
  // Goes into the tooltip only, as its second paragraph; the accessible description does not
  // include it.
  const char *key;
};

// Shared by the rows of controls that have no key of their own in the view, so translators meet
// the sentence once. The macro only marks the literal for extraction and leaves it as it is; the
// translation happens in Words().
const char *const TabSpace =
    QT_TRANSLATE_NOOP("ScanKeyboard", "Key: Space, once Tab has reached it.");

// In reading order.
const ControlWords Controls[] = {
    {"polygon", QT_TRANSLATE_NOOP("ScanKeyboard", "Polygon"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The polygon of the last Fill that the view follows."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, once Tab has reached it.")},
    {"tableTabs", QT_TRANSLATE_NOOP("ScanKeyboard", "Tables"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Which table shows: the edge list, or the textbook's edge tables."),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Keys: Left and Right choose the table, once Tab has reached it.")},
    {"edgeTable", QT_TRANSLATE_NOOP("ScanKeyboard", "Edge list"),
     QT_TRANSLATE_NOOP(
         "ScanKeyboard",
         "The pairs of points the fill entered, with the vertex rule's case of each."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys scroll it, once Tab has reached it.")},
    {"aetStep", QT_TRANSLATE_NOOP("ScanKeyboard", "Step"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Shows the next of the textbook's steps on this row, then the next row."),
     TabSpace},
    {"aetPlay", nullptr,
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Steps on through the textbook's steps by itself, or pauses."),
     TabSpace},
    {"aetQuestions", QT_TRANSLATE_NOOP("ScanKeyboard", "Questions"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Questions on the textbook's edge tables, checked against them."),
     TabSpace},
    {"aetPicks", QT_TRANSLATE_NOOP("ScanKeyboard", "Edges to pick"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The edges to pick from for the question asked."),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Keys: the arrow keys choose, Space ticks, once Tab has reached it.")},
    {"aetAnswer", QT_TRANSLATE_NOOP("ScanKeyboard", "Answer"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The x asked for, as a fraction or a decimal."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: type the answer, once Tab has reached it.")},
    {"aetCheck", QT_TRANSLATE_NOOP("ScanKeyboard", "Check"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Checks the answer to the textbook's question."), TabSpace},
    {"aetNextQuestion", QT_TRANSLATE_NOOP("ScanKeyboard", "Next question"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Asks the next question on the textbook's tables."),
     TabSpace},
    {"etTable", QT_TRANSLATE_NOOP("ScanKeyboard", "Edge table"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The textbook's edge table: a bucket a row."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys scroll it, once Tab has reached it.")},
    {"aetTable", QT_TRANSLATE_NOOP("ScanKeyboard", "Active edge table"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The textbook's active edges on the row shown, in x order."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys scroll it, once Tab has reached it.")},
    {"picture", QT_TRANSLATE_NOOP("ScanKeyboard", "Magnified picture"),
     QT_TRANSLATE_NOOP(
         "ScanKeyboard",
         "The drawing area around the current row, as the fill left it after that row."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: C centres the next crossing or vertex; in an "
                                       "exercise Left and Right move the column "
                                       "cursor, Space marks.")},
    {"texts", QT_TRANSLATE_NOOP("ScanKeyboard", "Texts"),
     QT_TRANSLATE_NOOP(
         "ScanKeyboard",
         "What the fill did on the row shown, and an exercise's question, choices and verdict."),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Keys: the arrow keys scroll them, once Tab has reached them.")},
    {"exercisePicks", QT_TRANSLATE_NOOP("ScanKeyboard", "Edges to pick"),
     QT_TRANSLATE_NOOP(
         "ScanKeyboard",
         "The edges to pick from for the exercise's question on the textbook's tables."),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Keys: the arrow keys choose, Space ticks, once Tab has reached it.")},
    {"exerciseAnswer", QT_TRANSLATE_NOOP("ScanKeyboard", "Answer"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "The x the exercise asks for, as a fraction or a decimal; Enter checks."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: type the answer, once Tab has reached it.")},
    {"rowSlider", QT_TRANSLATE_NOOP("ScanKeyboard", "Row"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "The row shown: the rows the fill scans, top to bottom."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, Page Up, Page Down, Home, End.")},
    {"previousRow", QT_TRANSLATE_NOOP("ScanKeyboard", "Previous row"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Shows the row above."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Key: Up or Left.")},
    {"nextRow", QT_TRANSLATE_NOOP("ScanKeyboard", "Next row"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Shows the row below."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Key: Down or Right.")},
    {"previousVertexRow", QT_TRANSLATE_NOOP("ScanKeyboard", "Previous vertex row"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Shows the row of the vertex above, where the vertex rule decides."),
     TabSpace},
    {"nextVertexRow", QT_TRANSLATE_NOOP("ScanKeyboard", "Next vertex row"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Shows the row of the vertex below, where the vertex rule decides."),
     TabSpace},
    {"play", nullptr,
     QT_TRANSLATE_NOOP("ScanKeyboard", "Steps on through the rows by itself, or pauses."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Key: Space.")},
    {"speed", QT_TRANSLATE_NOOP("ScanKeyboard", "Speed"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "How many rows a second Play steps."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, once Tab has reached it.")},
    {"exercise", QT_TRANSLATE_NOOP("ScanKeyboard", "Exercise"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Exercise mode: questions on the polygon shown, checked against the fill."),
     TabSpace},
    {"check", QT_TRANSLATE_NOOP("ScanKeyboard", "Check"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Checks the answer."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Key: Enter.")},
    {"nextQuestion", QT_TRANSLATE_NOOP("ScanKeyboard", "Next question"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Asks the next question."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Key: N.")},
    {"copyResults", QT_TRANSLATE_NOOP("ScanKeyboard", "Copy results"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "Puts every question asked and its answer on the clipboard."),
     TabSpace},
    {"rule", QT_TRANSLATE_NOOP("ScanKeyboard", "Rule"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "The vertex rule to work the fill again under, and compare."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, once Tab has reached it; D and "
                                       "Shift+D go to the rows that differ.")},
    {"rounding", QT_TRANSLATE_NOOP("ScanKeyboard", "Rounding"),
     QT_TRANSLATE_NOOP("ScanKeyboard",
                       "The rounding of the crossings to work the fill again under."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, once Tab has reached it.")},
    {"zoom", QT_TRANSLATE_NOOP("ScanKeyboard", "Zoom"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "How large the picture shows each pixel."),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Keys: the arrow keys, once Tab has reached it.")},
    {"paintWithRule", QT_TRANSLATE_NOOP("ScanKeyboard", "Paint with this rule"),
     QT_TRANSLATE_NOOP(
         "ScanKeyboard",
         "Paints the last Fill's polygons on the drawing area as the rule chosen fills them."),
     TabSpace},
    {"copyTrace", QT_TRANSLATE_NOOP("ScanKeyboard", "Copy"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Puts the trace on the clipboard as tab-separated text."),
     TabSpace},
    {"saveTrace", QT_TRANSLATE_NOOP("ScanKeyboard", "Save trace"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Writes the trace to a CSV file."), TabSpace},
    {"savePicture", QT_TRANSLATE_NOOP("ScanKeyboard", "Save picture"),
     QT_TRANSLATE_NOOP("ScanKeyboard", "Writes the drawing area's picture to an image file."),
     TabSpace},
};

} // namespace

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks above: under another context the
// lookup finds nothing and the source text is shown. The result is in the language installed at
// the moment of the call, so it is not kept for later.
QString Words(const char *source) { return QCoreApplication::translate("ScanKeyboard", source); }

// Marks a control whose tooltip these words gave, to give it again in another language.
const char *const OwnTip = "scanKeyboardTip";

} // namespace

// May be called any number of times: names and descriptions are simply overwritten, and the OwnTip
// mark decides about tooltips. After a change of language, call it once the new translator is
// installed, or the old words are set again.
void NameScanControls(QWidget *view) {
  for (const ControlWords &c : Controls) {
    // The search goes through all descendants, not just direct children, so a control may sit in
    // nested panels. It yields one widget, so an object name used twice in the view would leave
    // the other widget without words.
    auto *w = view->findChild<QWidget *>(QString::fromLatin1(c.object));
    if (!w) {
      // A row without its widget is passed over silently. Renaming a control's object without
      // changing its row thus raises no error; the control just loses its words and its place in
      // the Tab chain.
      continue;
    }
    if (c.name) {
      w->setAccessibleName(Words(c.name));
    }
    // Set whatever happens to the tooltip below, so a control that keeps a tooltip of its own
    // still describes itself to a screen reader.
    w->setAccessibleDescription(Words(c.description));
    // The picture's tooltip says what the mouse does there now; the view keeps it.
    if (w->toolTip().isEmpty() || w->property(OwnTip).toBool()) {
      // On the first call an empty tooltip is filled and marked; on a later call it is no longer
      // empty, but the mark lets it be replaced. A tooltip set elsewhere beforehand has no mark
      // and stays. The words are plain text, so they are escaped before being put in markup: a
      // translation with an ampersand or an angle bracket still shows as written. Being rich text,
      // the tooltip also wraps its lines.
      w->setToolTip("<p>" + Words(c.description).toHtmlEscaped() + "</p><p><i>" +
                    Words(c.key).toHtmlEscaped() + "</i></p>");
      // The mark lives on the widget as a dynamic property, and reads as false where it was never
      // set. It is not taken off again, so a tooltip that other code gives a marked control lasts
      // only until the next call.
      w->setProperty(OwnTip, true);
    }
  }
}

// Meant for one call after the view is built; a change of language needs only NameScanControls,
// since focus and order do not depend on the words. Controls that are hidden or disabled can be
// chained too, as Qt passes over them when Tab is pressed and includes them once they can be used.
void SetUpScanKeyboard(QWidget *view) {
  NameScanControls(view);
  QWidget *previous = nullptr;
  for (const ControlWords &c : Controls) {
    auto *w = view->findChild<QWidget *>(QString::fromLatin1(c.object));
    if (!w) {
      // Leaves previous as it was, so the chain closes over the gap: if tableTabs were not found,
      // polygon would be followed directly by edgeTable.
      continue;
    }
    // A click leaves the keys with the view, for stepping rows; but a spin box is typed in.
    w->setFocusPolicy(qobject_cast<QAbstractSpinBox *>(w) ? Qt::StrongFocus : Qt::TabFocus);
    // Tab leaves the table, which would otherwise go from cell to cell.
    if (auto *table = qobject_cast<QAbstractItemView *>(w)) {
      // Only Tab changes its meaning; the arrow keys still move within the list or table, as the
      // key texts above promise.
      table->setTabKeyNavigation(false);
    }
    // The first control found has nothing before it to be linked to. Each call places w right
    // after previous, so the links must be made from front to back: polygon to tableTabs, then
    // tableTabs to edgeTable. Made in another order, a later call could pull apart a pair already
    // linked.
    if (previous) {
      QWidget::setTabOrder(previous, w);
    }
    // Reached only for a control that was found, so previous is null only until the first one.
    previous = w;
  }
}
