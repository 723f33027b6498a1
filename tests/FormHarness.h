// Drives the real main window on Qt's offscreen platform, as a user would: clicks on the drawing
// area and the buttons, answers to the colour dialog, and reads the drawing area's pixels.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "TemporarySettings.h"
#include "TestPolygons.h"
#include "main/DrawingDocument.h"
#include "main/EditHistory.h"
#include "main/MessageLog.h"
#include "main/Unit1.h"
#include "platform/QtColors.h"

namespace harness {

// A fresh main window, built the way the program builds it.
inline TForm1 *CreateMainWindow() {
  UseTemporarySettings();
  Application->Initialize();
  Application->CreateForm(&Form1);
  Form1->Show();
  return Form1;
}

inline void DestroyMainWindow() {
  if (Application->MainForm == Form1) {
    Application->MainForm = nullptr;
  }
  delete Form1;
  Form1 = nullptr;
}

inline Qt::MouseButton QtButton(TMouseButton button) {
  return button == mbLeft ? Qt::LeftButton : button == mbRight ? Qt::RightButton : Qt::MiddleButton;
}

inline void Click(int x, int y, TMouseButton button = mbLeft) {
  QTest::mouseClick(Form1->Image1->Handle(), QtButton(button), Qt::NoModifier, QPoint(x, y));
}

inline void RightClick() { Click(300, 490, mbRight); }

inline void Press(TControl *control) {
  QTest::mouseClick(control->Handle(), Qt::LeftButton, Qt::NoModifier,
                    control->Handle()->rect().center());
}

// Left clicks at each point, then a right click that closes the polygon.
inline void DrawPolygon(const Points &points) {
  for (const auto &[x, y] : points) {
    Click(x, y);
  }
  RightClick();
}

// Each polygon drawn so, in order.
inline void DrawPolygons(const std::vector<Points> &polygons) {
  for (const Points &polygon : polygons) {
    DrawPolygon(polygon);
  }
}

inline TColor Pixel(int x, int y) { return Form1->Image1->Canvas->Pixel(x, y); }

// Paints every bitmap pixel in a colour that names it, and shows the picture.
inline void NameEveryPixel() {
  TBitmap &bitmap = Form1->Image1->Canvas->Bitmap();
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.SetPixel(x, y, static_cast<TColor>(x | y << 12));
    }
  }
  Form1->Image1->Repaint();
}

// The bitmap pixel named by a colour of the picture shown.
inline QPoint NamedBy(QRgb shown) {
  const TColor c = FromQColor(QColor(shown));
  return {static_cast<int>(c & 0xFFF), static_cast<int>(c >> 12)};
}

inline std::vector<std::uint32_t> Snapshot() {
  const TBitmap &b = Form1->Image1->Canvas->Bitmap();
  return std::vector<std::uint32_t>(b.Bits(), b.Bits() + b.Width() * b.Height());
}

// The pixels that differ between two snapshots, as (x, y).
inline std::vector<std::pair<int, int>> Changed(const std::vector<std::uint32_t> &before,
                                                const std::vector<std::uint32_t> &after) {
  std::vector<std::pair<int, int>> changed;
  const int w = Form1->Image1->Canvas->Bitmap().Width();
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] != after[i]) {
      changed.push_back({static_cast<int>(i % w), static_cast<int>(i / w)});
    }
  }
  return changed;
}

// Empty when two pictures are alike, else how many pixels differ and the first.
inline QString PictureDifference(const std::vector<std::uint32_t> &expected,
                                 const std::vector<std::uint32_t> &actual) {
  const auto changed = Changed(expected, actual);
  if (changed.empty()) {
    return {};
  }
  return QString("%1 pixels differ, the first at %2,%3")
      .arg(changed.size())
      .arg(changed[0].first)
      .arg(changed[0].second);
}

// A mouse event straight to the drawing area at pixel (x, y), with the buttons `held` once it is
// handled. (QTest's own mouse functions take the point (0, 0) for the widget's centre.)
inline void AreaMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, int x,
                      int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *area = Form1->Image1->Handle();
  const QPointF at(x, y);
  QMouseEvent event(type, at, area->mapToGlobal(at), button, held, modifiers);
  QApplication::sendEvent(area, &event);
}

// The left button pressed at `from` on the drawing area, the pointer moved through `path` with
// it held, and released at the last point of the path (or at `from`).
inline void Drag(const QPoint &from, const std::vector<QPoint> &path) {
  AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from.x(), from.y());
  QPoint at = from;
  for (const QPoint &p : path) {
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, p.x(), p.y());
    at = p;
  }
  AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at.x(), at.y());
}

// A key pressed in the main window, through whatever control has the focus, as a user's are.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // A dialog closed since may have left no window active; the user's window is.
  if (!Form1->Handle()->isActiveWindow()) {
    Form1->Handle()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
  }
  QWidget *focus = Form1->Handle()->focusWidget();
  QTest::keyClick(focus ? focus : Form1->Handle(), key, modifiers);
}

// Runs `answer` on the next modal dialog as soon as it is open, then returns; `open` opens it.
template <class Dialog>
inline void WithModal(const std::function<void()> &open,
                      const std::function<void(Dialog *)> &answer) {
  bool answered = false;
  std::function<void()> poll;
  poll = [&] {
    if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
      answered = true;
      answer(dialog);
      return;
    }
    QTimer::singleShot(5, poll);
  };
  QTimer::singleShot(0, poll);
  open();
  QVERIFY2(answered, "the dialog did not open");
}

// Clicks the swatch and answers the colour dialog: picks `color` and confirms, or cancels.
// Returns the colour the dialog opened on.
inline QColor ChooseColor(const QColor &color, bool confirm) {
  QColor openedOn;
  WithModal<QColorDialog>([] { Press(Form1->Panel5); },
                          [&](QColorDialog *dialog) {
                            openedOn = dialog->currentColor();
                            dialog->setCurrentColor(color);
                            if (confirm) {
                              dialog->accept();
                            } else {
                              dialog->reject();
                            }
                          });
  return openedOn;
}

inline std::string Caption(TControl *control) { return control->Caption(); }

// The vertex table as it stands, to compare before and after.
struct TableSnapshot {
  int vertexCount;
  std::vector<Vertex> records;
};

inline TableSnapshot TableNow() {
  return {Drawing->VertexCount,
          std::vector<Vertex>(Drawing->Vertices, Drawing->Vertices + Fillora::MaxVertices)};
}

// Empty when the two are the same, else what differs first.
inline QString TableDifference(const TableSnapshot &expected, const TableSnapshot &actual) {
  if (expected.vertexCount != actual.vertexCount) {
    return QString("VertexCount %1, expected %2").arg(actual.vertexCount).arg(expected.vertexCount);
  }
  for (std::size_t i = 0; i < expected.records.size(); ++i) {
    const Vertex &a = expected.records[i];
    const Vertex &b = actual.records[i];
    if (a.tag != b.tag || a.x != b.x || a.y != b.y) {
      return QString("record %1 is {%2, %3, %4}, expected {%5, %6, %7}")
          .arg(i)
          .arg(b.tag)
          .arg(b.x)
          .arg(b.y)
          .arg(a.tag)
          .arg(a.x)
          .arg(a.y);
    }
  }
  return {};
}

// A mouse event as the window system hands it to the main window, at `at` in logical pixels of the
// window (fractions allowed, as on a scaled display): Qt then picks the widget that receives it,
// holding the mouse for the widget pressed first while any button is down.
inline void WindowMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                        const QPointF &at) {
  QWindow *window = Form1->Handle()->windowHandle();
  // Far enough apart that no two presses make a double click.
  QTest::lastMouseTimestamp += 1000;
  qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, button, type, Qt::NoModifier,
                      QTest::lastMouseTimestamp);
}

// Clicks the button that `pick` finds on the next message box, as soon as `act` has opened it;
// returns the box's text, empty when none opened. A box without that button fails the test and is
// closed.
inline QString AnswerBox(const std::function<void()> &act,
                         const std::function<QAbstractButton *(QMessageBox *)> &pick) {
  QString asked;
  QObject polling; // the polls end with it
  std::function<void()> poll;
  poll = [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      asked = box->text();
      if (QAbstractButton *button = pick(box)) {
        button->click();
      } else {
        QTest::qFail("the question has no such answer", __FILE__, __LINE__);
        box->reject();
      }
      return;
    }
    QTimer::singleShot(5, &polling, poll);
  };
  QTimer::singleShot(0, &polling, poll);
  act();
  return asked;
}

// Answers the question about unsaved changes with `button`, after `act` asks it; returns the
// question, empty when none was asked.
inline QString Answer(const std::function<void()> &act, QMessageBox::StandardButton button) {
  return AnswerBox(act, [button](QMessageBox *box) { return box->button(button); });
}

// Runs `act`; the text of an exception box it showed (which is closed at once), or empty.
inline QString ExceptionBoxDuring(const std::function<void()> &act) {
  QString shown;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->reject();
    }
  });
  poll.start();
  act();
  return shown;
}

} // namespace harness
