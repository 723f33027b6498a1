/*
 * Adds a guide command and a What's This command to the main window and its menu, and gives the
 * controls their What's This words. The constructor makes the two actions, hands the texts to
 * ShowText, and then starts watching the window for a change of language. A triggered action opens
 * the guide or enters What's This mode; a language event leads to LanguageChanged, which deals
 * with a lesson's note. The actions and the watcher are children of the window's widget, so that
 * widget must exist first.
 */
#include "main/HelpCommands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QWhatsThis>
#include <QWidget>
#include <functional>
#include <utility>

#include "main/DrawingDocument.h"
#include "main/StatusStrip.h"
#include "main/Unit1.h"
#include "main/ViewCommands.h"
#include "platform/Texts.h"
#include "scan/ScanHelp.h"
#include "scan/ScanView.h"
#include "vcl/HelpWindow.h"

namespace {

// Calls `changed` on each change of language of the widget it watches.
class LanguageWatch : public QObject {
public:
  // The watched widget is also the parent: it deletes the watcher with itself, and eventFilter
  // compares against parent() instead of keeping a second pointer.
  LanguageWatch(QWidget *watched, std::function<void()> changed)
      : QObject(watched), changed_(std::move(changed)) {
    watched->installEventFilter(this);
  }

protected:
  // Runs before the widget handles the event itself. The base class returns false, so the event
  // still goes on to the widget; returning true would swallow it.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == parent() && event->type() == QEvent::LanguageChange) {
      changed_();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> changed_;
};

} // namespace

HelpCommands::HelpCommands(TForm1 &window) : window_(window) {
  QWidget *handle = window.Handle();
  QMenu *menu = window.View().Menu();
  menu->addSeparator();
  help_ = new QAction(handle);
  help_->setShortcut(QKeySequence(Qt::Key_F1));
  QObject::connect(help_, &QAction::triggered, handle,
                   [this] { Application->Dispatch([this] { ShowHelp(); }); });
  whatsThis_ = new QAction(handle);
  whatsThis_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  QObject::connect(whatsThis_, &QAction::triggered, handle,
                   [] { QWhatsThis::enterWhatsThisMode(); });
  // Being actions of the window's widget too lets F1 and Shift+F1 work while the menu is closed.
  for (QAction *action : {help_, whatsThis_}) {
    handle->addAction(action);
    menu->addAction(action);
  }
  ApplyTexts();
  watch_ = new LanguageWatch(handle, [this] { LanguageChanged(); });
}

// The watcher calls back into this object, so it must not outlive it. If the window's widget went
// first, it has deleted the watcher, the QPointer reads null and delete does nothing.
HelpCommands::~HelpCommands() { delete watch_; }

void HelpCommands::ShowHelp() {
  const ScanView *scan = window_.ScanWindow();
  const QWidget *focus = window_.Handle()->focusWidget();
  // isAncestorOf is false for the widget itself, so the scan view holding the focus is tested
  // apart from one of its children holding it. With no scan view, or no focus widget, this is
  // false and Open gets an empty section.
  const bool inScan = scan && focus && (focus == scan || scan->isAncestorOf(focus));
  THelpWindow::Open(inScan ? QString::fromLatin1(ScanHelpSection) : QString(), window_.Handle());
}

void HelpCommands::ApplyTexts() {
  // Said again at once when the language changes, with every other text of the window.
  QAction *help = help_;
  QAction *whatsThis = whatsThis_;
  ShowText(help, "text", FILLORA_TEXT("HelpCommands", "&Help"),
           [help](const QString &words) { help->setText(words); });
  ShowText(whatsThis, "text", FILLORA_TEXT("HelpCommands", "&What's This?"),
           [whatsThis](const QString &words) { whatsThis->setText(words); });
  // A control with its untranslated words. The words are a string literal, which outlives the
  // table, so they can be translated again later.
  struct ControlWords {
    TControl *control;
    const char *whatsThis;
  };
  // QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged. Its
  // context must stay the one given to TText below, or the look-up finds no translation.
  const ControlWords controls[] = {
      {window_.Image1,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "The drawing area. In Polygon mode each left click adds a vertex and a "
                         "right click closes the polygon; in Select mode a click selects a "
                         "polygon, and a vertex can be dragged. The zoom and the grid change only "
                         "how it is shown.")},
      {window_.Button5,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "New clears the drawing: the polygons, their fills and the lesson. "
                         "Ctrl+Z brings them back.")},
      {window_.Button4,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Polygon mode: left clicks add vertices to the polygon being entered, "
                         "and a right click closes it.")},
      {window_.Button3,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Select mode: a click inside a polygon's bounding box selects it, "
                         "outlined in red. Drag a vertex to move it, nudge it with the arrow "
                         "keys; Delete removes the selected polygon.")},
      {window_.Button1,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Fill fills the selected polygon in the fill colour, row by row: the "
                         "edge list, the crossings of each row sorted, the runs between pairs of "
                         "crossings. With Apply for all objects it fills every polygon.")},
      {window_.Button2,
       QT_TRANSLATE_NOOP("HelpCommands", "Erase removes the fills and leaves the bare outlines.")},
      {window_.ScanButton,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Opens the scan view, which shows how the last Fill worked, row by row: "
                         "the edge list, each row's crossings and runs, exercises and the "
                         "comparison of rules.")},
      {window_.OpenButton,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "A menu: open a drawing (an SVG file), save it under another name, "
                         "open a drawing used lately, or one of the lessons.")},
      {window_.SaveButton,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Saves the drawing to its SVG file, or asks for a name when it has "
                         "none.")},
      {window_.Objekt,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "Apply for all objects: ticked, Fill fills every polygon, not only the "
                         "selected one.")},
      {window_.Panel5,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "The fill colour. Click it to choose another in the colour dialog.")},
      {window_.Panel3,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "The strip says what the last action refused or changed, and a lesson's "
                         "note. Click it for the last 100 messages; right-click it for the zoom, "
                         "full screen and help.")},
      {window_.Panel1,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "The column (x) of the pointer, or of the keyboard's cursor, on the "
                         "drawing area.")},
      {window_.Panel2,
       QT_TRANSLATE_NOOP("HelpCommands",
                         "The row (y) of the pointer, or of the keyboard's cursor, on the "
                         "drawing area.")},
  };
  for (const ControlWords &c : controls) {
    QWidget *widget = c.control->Handle();
    // Captures the widget and not c: the table is gone once ApplyTexts returns, while the function
    // is called again on a change of language.
    ShowText(widget, "whatsThis", TText("HelpCommands", c.whatsThis),
             [widget](const QString &words) { widget->setWhatsThis(words); });
  }
}

void HelpCommands::LanguageChanged() {
  // The entries' texts and What's This are said again by ShowText. The lesson's note as the strip
  // says it when the file opens, in the language it was opened in: the strip shows it again in
  // the new one.
  const DrawingDocument &document = window_.Document();
  // The strip may hold the note in its original words or in one of its translations, so the notice
  // is compared with each. The tests for empty keep an empty notice from matching a document
  // without a note, where both strings would be empty.
  bool note = !window_.strip_->Notice().empty() && window_.strip_->Notice() == document.Note();
  for (const NoteTranslation &n : document.Notes()) {
    note = note || (!n.text.empty() && window_.strip_->Notice() == n.text);
  }
  // Another notice, such as a refusal, equals none of those texts and is not cleared here.
  if (note) {
    window_.strip_->Clear();
  }
  window_.ShowStrip();
  if (ScanView *scan = window_.ScanWindow()) {
    scan->SetNote(document.NoteShown());
  }
}
