#include "main/KeyboardAccess.h"

#include <QString>
#include <QWidget>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "main/Unit1.h"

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
  for (const QChar c : text) {
    if (c == '<' || c == '>' || c == '&' || c == '"') {
      return text.toHtmlEscaped();
    }
  }
  return text;
}

// The tooltip: what the control does, then its key.
std::string ToolTip(const ControlWords &w) {
  QString tip = "<p>" + Html(QString::fromUtf8(w.description)) + "</p>";
  if (w.key[0] != '\0') {
    tip += "<p><i>" + Html(QString::fromUtf8(w.key)) + "</i></p>";
  }
  return tip.toStdString();
}

} // namespace

void SetUpKeyboard(TForm1 &window) {
  const char *const button = "Key: Space, once Tab has reached it.";
  const ControlWords controls[] = {
      {window.Image1, "Drawing area",
       "Draw polygons here. With the keyboard: the arrow keys move the cursor (with Shift, ten "
       "pixels), Space or Enter adds a point, Shift+Enter closes the polygon. In Select mode "
       "Space selects the polygon there, or picks up the vertex under the cursor, which the "
       "arrow keys then move until Space puts it down.",
       "Keys: the arrows, Space, Enter, Shift+Enter; Backspace and Esc take points back."},
      {window.Button5, nullptr, "Clears the drawing.", button},
      {window.Button4, nullptr, "Left clicks add points: draws polygons.", button},
      {window.Button3, nullptr,
       "Left clicks select a polygon, or grab a vertex to move it; Delete deletes the selected "
       "polygon.",
       button},
      {window.Button1, nullptr,
       "Fills the selected polygon in the fill colour, or every polygon with Apply for all "
       "objects.",
       button},
      {window.Button2, nullptr, "Removes the fills and leaves the outlines.", button},
      {window.ScanButton, nullptr, "Opens the scan view, which shows how the last Fill worked.",
       button},
      {window.OpenButton, nullptr,
       "Opens a drawing or a lesson, or saves the drawing under another name.",
       "Keys: Ctrl+O opens a file, Ctrl+Shift+S saves as; Space opens this menu."},
      {window.SaveButton, nullptr, "Saves the drawing to its file.",
       "Key: Ctrl+S, or Space once Tab has reached it."},
      {window.Objekt, "Apply for all objects",
       "Fill fills every polygon, not only the selected one.",
       "Key: Space, once Tab has reached it."},
      {window.Panel5, "Fill Color", "The fill colour: opens the colour dialog to choose another.",
       "Key: Space or Enter, once Tab has reached it."},
      {window.Panel3, "Messages",
       "What the last action refused or changed, and what the keys do; opens the last 100 "
       "messages.",
       "Key: Space or Enter, once Tab has reached it."},
      {window.Panel1, "Pointer x",
       "The column of the pointer, or of the keyboard's cursor, on the drawing area.", ""},
      {window.Panel2, "Pointer y",
       "The row of the pointer, or of the keyboard's cursor, on the drawing area.", ""},
  };
  for (const ControlWords &w : controls) {
    QWidget *widget = w.control->Handle();
    widget->setAccessibleName(w.name ? QString::fromUtf8(w.name)
                                     : QString::fromStdString(w.control->Caption()));
    widget->setAccessibleDescription(QString::fromUtf8(w.description));
    // The strip's tooltip holds its message and is the strip's own.
    if (w.control != window.Panel3) {
      w.control->Hint = ToolTip(w);
    }
  }
  for (TControl *c :
       {static_cast<TControl *>(window.Image1), static_cast<TControl *>(window.Panel5),
        static_cast<TControl *>(window.Panel3)}) {
    c->TabStop = true;
  }

  // Tab in reading order: by the top edge, then the left, as the controls stand in the window.
  std::vector<TControl *> chain;
  window.VisitControls([&chain](const char *, auto *control) {
    if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(control)>>) {
      if (control->TabStop) {
        chain.push_back(control);
      }
    }
  });
  QWidget *form = window.Handle();
  const auto place = [form](const TControl *c) {
    const QPoint at = c->Handle()->mapTo(form, QPoint(0, 0));
    return std::make_pair(at.y(), at.x());
  };
  std::stable_sort(chain.begin(), chain.end(),
                   [&place](const TControl *a, const TControl *b) { return place(a) < place(b); });
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->Handle(), chain[i]->Handle());
  }
  window.Button1->SetFocus();
}
