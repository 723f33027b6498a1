/*
 * Lets a vertex be typed instead of clicked. A digit key reaches KeyDown, which opens a small line
 * edit in the drawing area; Enter passes its text to Add, which checks it, closes the entry and
 * sends mouse clicks to the window, so a typed point takes the same path as a clicked one. While
 * entry_ is set the entry counts as open, and KeyDown leaves the keys to it.
 */
#include "main/PointEntry.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "canvas/DrawingArea.h"
#include "edit/DrawingEditor.h"
#include "edit/VertexTable.h"
#include "main/GridOverlay.h"
#include "main/StatusStrip.h"
#include "main/Unit1.h"
#include "platform/Texts.h"

const char *const PointEntry::NotAPoint =
    QT_TRANSLATE_NOOP("PointEntry", "Type a point as x, y: two whole numbers, such as 120, 45.");

namespace {

// Enter, Shift+Enter and Esc, for the entry's owner.
class PointLine : public QLineEdit {
public:
  PointLine(QWidget *parent, std::function<void(bool close)> enter, std::function<void()> escape)
      : QLineEdit(parent), enter_(std::move(enter)), escape_(std::move(escape)) {}

protected:
  void keyPressEvent(QKeyEvent *event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      const bool close = event->modifiers().testFlag(Qt::ShiftModifier);
      Application->Dispatch([this, close] { enter_(close); });
      return;
    }
    if (event->key() == Qt::Key_Escape) {
      Application->Dispatch(escape_);
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  // Losing the focus for any reason closes the entry, as Esc does.
  void focusOutEvent(QFocusEvent *event) override {
    QLineEdit::focusOutEvent(event);
    // Closing deletes the entry: later, outside its own handler.
    QMetaObject::invokeMethod(
        this, [this] { escape_(); }, Qt::QueuedConnection);
  }

private:
  std::function<void(bool)> enter_;
  std::function<void()> escape_;
};

} // namespace

PointEntry::PointEntry(TForm1 &window, GridOverlay &grid) : window_(window), grid_(grid) {}

// Deletes an entry still open, whose callbacks hold this object; after Close the pointer is null
// and delete does nothing.
PointEntry::~PointEntry() { delete entry_.data(); }

QLineEdit *PointEntry::Entry() const { return entry_.data(); }

bool PointEntry::KeyDown(int &Key, TShiftState Shift) {
  if (entry_) {
    return true;
  }
  if (SelectMode || Shift != 0 || Key < '0' || Key > '9' || window_.Dragging()) {
    return false;
  }
  // Digit codes are consecutive, so '7' less '0' gives 7.
  Open(Key - '0');
  Key = 0;
  return true;
}

void PointEntry::Open(int digit) {
  QWidget *area = window_.Image1->Handle();
  // At the pointer when it is over the area, else at the keyboard's cursor.
  QPoint at = area->mapFromGlobal(QCursor::pos());
  if (!QRect(0, 0, AreaWidth, AreaHeight).contains(at)) {
    at = QPoint(window_.Image1->KeyCursorX(), window_.Image1->KeyCursorY());
  }
  // Read before the new entry takes the focus, so that Close can give it back.
  areaHadFocus_ = window_.Image1->Focused();
  auto *entry = new PointLine(
      area, [this](bool close) { Add(entry_ ? entry_->text().toStdString() : "", close); },
      [this] { Close(); });
  entry_ = entry;
  entry->setObjectName(QStringLiteral("PointEntry"));
  entry->setPlaceholderText(QStringLiteral("x, y"));
  ShowText(entry, "tooltip",
           FILLORA_TEXT("PointEntry", "Enter adds the point, Shift+Enter adds it and closes the "
                                      "polygon, Esc closes this entry"),
           [entry](const QString &tip) { entry->setToolTip(tip); });
  entry->resize(entry->fontMetrics().horizontalAdvance(QStringLiteral("0000, 0000")) + 16,
                entry->sizeHint().height());
  // Placed 8 pixels right of and below the point, but held inside the far edges. For an entry 90
  // wide and a point 20 from the right edge, AreaWidth - 12 exceeds AreaWidth - 90, so the latter
  // is taken.
  const QPoint place(std::min(at.x() + 8, AreaWidth - entry->width()),
                     std::min(at.y() + 8, AreaHeight - entry->height()));
  entry->move(place);
  entry->setText(QString::number(digit));
  entry->show();
  entry->setFocus();
  // The cursor goes behind the digit with nothing selected, so the next keys extend it: 1, then
  // 20, 45 gives 120, 45.
  entry->deselect();
  entry->end(false);
  window_.strip_->Say(FILLORA_TEXT("PointEntry", "Typing a point: x, y and Enter adds it, "
                                                 "Shift+Enter adds it and closes the polygon."));
  window_.ShowStrip();
}

bool PointEntry::Add(const std::string &text, bool close) {
  // At most six digits a number, so toInt cannot overflow. A minus sign is accepted, so that -5,
  // 10 is refused as off the area and not as badly typed. A comma, semicolon or space must part
  // the numbers: 120 45 passes, 12045 does not.
  static const QRegularExpression point(
      QStringLiteral("^\\s*(-?\\d{1,6})\\s*[,; ]\\s*(-?\\d{1,6})\\s*$"));
  const QRegularExpressionMatch m = point.match(QString::fromStdString(text));
  StatusStrip &strip = *window_.strip_;
  if (!m.hasMatch()) {
    Beep();
    strip.Say(TText("PointEntry", NotAPoint));
    window_.ShowStrip();
    return false;
  }
  const int x = m.captured(1).toInt();
  const int y = m.captured(2).toInt();
  if (x < 0 || x >= AreaWidth || y < 0 || y >= AreaHeight) {
    Beep();
    strip.Say(OffTheArea(x, y));
    window_.ShowStrip();
    return false;
  }
  // Closed before the clicks, so the area has its focus back, if it had it, when they arrive.
  Close();
  const DrawingPoint p = grid_.Snap(x, y);
  TImage *area = window_.Image1;
  window_.Image1MouseDown(area, mbLeft, 0, p.x, p.y);
  window_.Image1MouseUp(area, mbLeft, 0, p.x, p.y);
  // The closing right click is sent only if the strip holds no notice after the left one.
  if (close && strip.Notice().empty()) {
    window_.Image1MouseDown(area, mbRight, 0, p.x, p.y);
    window_.Image1MouseUp(area, mbRight, 0, p.x, p.y);
  }
  return true;
}

void PointEntry::Close() {
  if (!entry_) {
    return;
  }
  QLineEdit *entry = entry_.data();
  // Cleared before hide: hiding takes the focus away and queues another Close, which then finds
  // nothing to do. Deletion is deferred because Close can run inside the entry's own key handler.
  entry_ = nullptr;
  entry->hide();
  entry->deleteLater();
  if (areaHadFocus_) {
    window_.Image1->SetFocus();
  }
}
