/*
 * Prepares the main window for the keyboard and for screen readers. SetUpKeyboard walks a table of
 * controls and gives ShowText one function for each, which writes the accessible name, the
 * description and, except for the strip, the tooltip. It then marks three controls as tab stops,
 * gathers the tab stops, sorts them by position and links them in that order. The controls must be
 * built and placed before the call, because their positions are read once, here.
 */
#include "main/KeyboardAccess.h"

#include <QString>
#include <QWidget>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "main/Unit1.h"
#include "platform/Languages.h"
#include "platform/Texts.h"

namespace {

struct ControlWords {
  TControl *control;
  const char *name;        // none: its caption
  const char *description; // what it does
  const char *key;         // the key that works it
};

// `text` as HTML. Escaping goes character by character; the words here seldom need it, and the
// window's start makes fourteen tooltips.
QString Html(const QString &text) {
  // These four are the characters toHtmlEscaped replaces, so text without them can be returned as
  // it is.
  for (const QChar c : text) {
    if (c == '<' || c == '>' || c == '&' || c == '"') {
      return text.toHtmlEscaped();
    }
  }
  return text;
}

// The tooltip: what the control does, then its key.
std::string ToolTip(const ControlWords &w) {
  // The paragraph tags make Qt treat the tooltip as rich text, which wraps a long description
  // instead of showing one wide line.
  QString tip = "<p>" + Html(TranslateText("KeyboardAccess", w.description)) + "</p>";
  // An empty key, as for Panel1 and Panel2, gives a tooltip of the description alone. The key must
  // not be null, since its first character is read here; a null name is allowed.
  if (w.key[0] != '\0') {
    tip += "<p><i>" + Html(TranslateText("KeyboardAccess", w.key)) + "</i></p>";
  }
  return tip.toStdString();
}

} // namespace

void SetUpKeyboard(TForm1 &window) {
  const char *const button =
      QT_TRANSLATE_NOOP("KeyboardAccess", "Key: Space, once Tab has reached it.");
  const ControlWords controls[] = {
      {window.Image1, QT_TRANSLATE_NOOP("KeyboardAccess", "Drawing area"),
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "Draw polygons here. With the keyboard: the arrow keys move the cursor (with Shift, ten "
           "pixels), Space or Enter adds a point, Shift+Enter closes the polygon. In Select mode "
           "Space selects the polygon there, or picks up the vertex under the cursor, which the "
           "arrow keys then move until Space puts it down."),
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "Keys: the arrows, Space, Enter, Shift+Enter; Backspace and Esc take points back.")},
      {window.Button5, nullptr, QT_TRANSLATE_NOOP("KeyboardAccess", "Clears the drawing."), button},
      {window.Button4, nullptr,
       QT_TRANSLATE_NOOP("KeyboardAccess", "Left clicks add points: draws polygons."), button},
      {window.Button3, nullptr,
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "Left clicks select a polygon, or grab a vertex to move it; Delete deletes the selected "
           "polygon."),
       button},
      {window.Button1, nullptr,
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "Fills the selected polygon in the fill colour, or every polygon with Apply for all "
           "objects."),
       button},
      {window.Button2, nullptr,
       QT_TRANSLATE_NOOP("KeyboardAccess", "Removes the fills and leaves the outlines."), button},
      {window.ScanButton, nullptr,
       QT_TRANSLATE_NOOP("KeyboardAccess",
                         "Opens the scan view, which shows how the last Fill worked."),
       button},
      {window.OpenButton, nullptr,
       QT_TRANSLATE_NOOP("KeyboardAccess",
                         "Opens a drawing or a lesson, or saves the drawing under another name."),
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "Keys: Ctrl+O opens a file, Ctrl+Shift+S saves as; Space opens this menu.")},
      {window.SaveButton, nullptr,
       QT_TRANSLATE_NOOP("KeyboardAccess", "Saves the drawing to its file."),
       QT_TRANSLATE_NOOP("KeyboardAccess", "Key: Ctrl+S, or Space once Tab has reached it.")},
      {window.Objekt, QT_TRANSLATE_NOOP("KeyboardAccess", "Apply for all objects"),
       QT_TRANSLATE_NOOP("KeyboardAccess", "Fill fills every polygon, not only the selected one."),
       QT_TRANSLATE_NOOP("KeyboardAccess", "Key: Space, once Tab has reached it.")},
      {window.Panel5, QT_TRANSLATE_NOOP("KeyboardAccess", "Fill Color"),
       QT_TRANSLATE_NOOP("KeyboardAccess",
                         "The fill colour: opens the colour dialog to choose another."),
       QT_TRANSLATE_NOOP("KeyboardAccess", "Key: Space or Enter, once Tab has reached it.")},
      {window.Panel3, QT_TRANSLATE_NOOP("KeyboardAccess", "Messages"),
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "What the last action refused or changed, and what the keys do; opens the last 100 "
           "messages."),
       QT_TRANSLATE_NOOP("KeyboardAccess", "Key: Space or Enter, once Tab has reached it.")},
      {window.Panel1, QT_TRANSLATE_NOOP("KeyboardAccess", "Pointer x"),
       QT_TRANSLATE_NOOP("KeyboardAccess",
                         "The column of the pointer, or of the keyboard's cursor, on the drawing "
                         "area."),
       ""},
      {window.Panel2, QT_TRANSLATE_NOOP("KeyboardAccess", "Pointer y"),
       QT_TRANSLATE_NOOP(
           "KeyboardAccess",
           "The row of the pointer, or of the keyboard's cursor, on the drawing area."),
       ""},
  };
  // In the language spoken, and again in each language chosen: a control named by its caption
  // has the caption's words, shown before these.
  for (const ControlWords &w : controls) {
    QWidget *widget = w.control->Handle();
    const bool strip = w.control == window.Panel3;
    // One ShowText entry, made for the description, carries the other texts too: the name and the
    // key's words are translated inside the function when it runs. The row w is captured by value
    // because the table is local and the function is called again after SetUpKeyboard has
    // returned.
    ShowText(widget, "access", TText("KeyboardAccess", w.description),
             [w, widget, strip](const QString &description) {
               widget->setAccessibleName(w.name ? TranslateText("KeyboardAccess", w.name)
                                                : QString::fromStdString(w.control->Caption()));
               widget->setAccessibleDescription(description);
               // The strip's tooltip holds its message and is the strip's own.
               if (!strip) {
                 w.control->Hint = ToolTip(w);
               }
             });
  }
  // Marked before the gathering below, which takes only controls with TabStop set. The casts give
  // the braced list a single element type.
  for (TControl *c :
       {static_cast<TControl *>(window.Image1), static_cast<TControl *>(window.Panel5),
        static_cast<TControl *>(window.Panel3)}) {
    c->TabStop = true;
  }

  // Tab in reading order: by the top edge, then the left, as the controls stand in the window.
  std::vector<TControl *> chain;
  // The controls arrive with their own types. The if constexpr drops, at compile time, the branch
  // for types not derived from TControl, whose pointers could not go into the chain.
  window.VisitControls([&chain](const char *, auto *control) {
    if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(control)>>) {
      if (control->TabStop) {
        chain.push_back(control);
      }
    }
  });
  QWidget *form = window.Handle();
  // Positions are mapped to the form because a widget's own position is relative to its parent,
  // and parents may differ. The pair holds y first, so the top edge decides and x only breaks
  // ties: (10, 200) comes before (40, 5), and (40, 5) before (40, 90).
  const auto place = [form](const TControl *c) {
    const QPoint at = c->Handle()->mapTo(form, QPoint(0, 0));
    return std::make_pair(at.y(), at.x());
  };
  // Stable, so controls at the same place keep the order in which they were visited.
  std::stable_sort(chain.begin(), chain.end(),
                   [&place](const TControl *a, const TControl *b) { return place(a) < place(b); });
  // A call puts the second widget after the first, so the links are made from the front of the
  // chain. Starting at 1 means a chain of none or one needs no link.
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
  }
  window.Button1->SetFocus();
}
