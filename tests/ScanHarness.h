// The scan view as the main window opens it with its button, for the widget tests of the view;
// its widgets found by their object names, as a user finds them by what they show.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "FormHarness.h"
#include "scan/MarkedSlider.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

namespace harness {

// Opens the scan view with its button and waits until it is shown.
inline ScanView *OpenView() {
  Press(Form1->ScanButton);
  ScanView *view = Form1->ScanWindow();
  if (view) {
    static_cast<void>(QTest::qWaitForWindowExposed(view));
  }
  return view;
}

// Fills `polygon` with the view open, and returns the view.
inline ScanView *ViewOf(const Points &polygon) {
  ScanView *view = OpenView();
  DrawPolygon(polygon);
  Press(Form1->Button1);
  return view;
}

// The widget of `view` named `name`. A view without it has lost a part the tests rely on: the
// run stops there, naming it.
template <class T> T *Named(const QWidget *view, const char *name) {
  T *widget = view->findChild<T *>(name);
  if (!widget) {
    qFatal("the scan view has no %s named \"%s\"", T::staticMetaObject.className(), name);
  }
  return widget;
}

inline QTableWidget *Table(const ScanView *v) { return Named<QTableWidget>(v, "edgeTable"); }
// The magnified picture and the row slider are widgets of the view's own kinds.
template <class T> T *NamedOwn(const QWidget *view, const char *name) {
  auto *widget = dynamic_cast<T *>(Named<QWidget>(view, name));
  if (!widget) {
    qFatal("the scan view's \"%s\" is not of the kind the tests know", name);
  }
  return widget;
}

inline ScanMagnifier *Picture(const ScanView *v) { return NamedOwn<ScanMagnifier>(v, "picture"); }
inline QSplitter *Splitter(const ScanView *v) { return Named<QSplitter>(v, "tableAndPicture"); }
inline QSlider *RowSlider(const ScanView *v) { return Named<QSlider>(v, "rowSlider"); }
// The rows marked on the slider: where the rule compared differs.
inline std::vector<int> SliderMarks(const ScanView *v) {
  return NamedOwn<MarkedSlider>(v, "rowSlider")->Marks();
}
inline QComboBox *PolygonBox(const ScanView *v) { return Named<QComboBox>(v, "polygon"); }
inline QSpinBox *ZoomBox(const ScanView *v) { return Named<QSpinBox>(v, "zoom"); }
inline QLabel *FoundLabel(const ScanView *v) { return Named<QLabel>(v, "crossingsFound"); }
inline QLabel *SortedLabel(const ScanView *v) { return Named<QLabel>(v, "crossingsSorted"); }
inline QLabel *RunsLabel(const ScanView *v) { return Named<QLabel>(v, "runsPainted"); }
inline QLabel *CompareLabel(const ScanView *v) { return Named<QLabel>(v, "ruleCompared"); }
inline QPushButton *PlayButton(const ScanView *v) { return Named<QPushButton>(v, "play"); }
// Clicks the view's button named `name`: "nextRow", "previousRow", "nextVertexRow",
// "previousVertexRow", "play" (Play, and Pause while playing)...
inline void ClickButton(const ScanView *v, const char *name) {
  QTest::mouseClick(Named<QPushButton>(v, name), Qt::LeftButton);
}
inline QPushButton *SavePictureButton(const ScanView *v) {
  return Named<QPushButton>(v, "savePicture");
}
inline QStatusBar *StatusBar(const ScanView *v) { return Named<QStatusBar>(v, "status"); }

inline QPushButton *ExerciseButton(const ScanView *v) { return Named<QPushButton>(v, "exercise"); }
inline QPushButton *CheckButton(const ScanView *v) { return Named<QPushButton>(v, "check"); }
inline QPushButton *NextQuestionButton(const ScanView *v) {
  return Named<QPushButton>(v, "nextQuestion");
}
inline QPushButton *CopyResultsButton(const ScanView *v) {
  return Named<QPushButton>(v, "copyResults");
}
inline QLabel *QuestionLabel(const ScanView *v) { return Named<QLabel>(v, "question"); }
inline QLabel *VerdictLabel(const ScanView *v) { return Named<QLabel>(v, "verdict"); }
inline QLabel *ScoreLabel(const ScanView *v) { return Named<QLabel>(v, "score"); }
// The radio buttons of the rule question's cases, by digit from 1.
inline std::vector<QRadioButton *> ChoiceButtons(const ScanView *v) {
  std::vector<QRadioButton *> buttons;
  while (auto *b = v->findChild<QRadioButton *>(QString("case%1").arg(buttons.size() + 1))) {
    buttons.push_back(b);
  }
  return buttons;
}

inline QComboBox *RuleBox(const ScanView *v) { return Named<QComboBox>(v, "rule"); }
inline QComboBox *RoundingBox(const ScanView *v) { return Named<QComboBox>(v, "rounding"); }
inline QPushButton *PaintButton(const ScanView *v) {
  return Named<QPushButton>(v, "paintWithRule");
}

} // namespace harness
