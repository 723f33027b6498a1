// Faults found by the stress driver, the sanitizer build and the fuzzer, one test each.
#include <QTest>
#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Action.h"
#include "Session.h"
#include "main/Unit1.h"

class RegressionTest : public QObject {
  Q_OBJECT

private slots:
  // The window's OnDestroy handler ran from ~TForm, after the TForm1 part of the window was
  // already destroyed, and read the window's members (undefined behaviour, reported by the
  // sanitizer build).
  void destroyHandlerRunsOnTheWholeWindow() {
    Application->Initialize();
    Application->CreateForm(&Form1);
    bool whole = false;
    const TNotifyEvent destroy = Form1->OnDestroy;
    Form1->OnDestroy = [&](TObject *sender) {
      whole = dynamic_cast<TForm1 *>(sender) != nullptr;
      destroy(sender);
    };
    Application->MainForm = nullptr;
    delete Form1;
    Form1 = nullptr;
    QVERIFY(whole);
    QVERIFY(Drawing == nullptr);
  }

  // A press on a control that does not take it (a panel, a label) passes on to the window. Sent
  // straight to the control, as tests do, its position relative to the window is the control's
  // own: the window read it as a press on the drawing area and stored a vertex.
  void pressPassedOnByAControlIsNoPressOnTheArea() {
    Application->Initialize();
    Application->CreateForm(&Form1);
    Form1->Show();
    for (TControl *control : std::initializer_list<TControl *>{Form1->Label1, Form1->Panel3}) {
      QTest::mouseClick(control->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    }
    QCOMPARE(Drawing->VertexCount, 0);
    Application->MainForm = nullptr;
    delete Form1;
    Form1 = nullptr;
  }

  // The stress driver's model moved a dragged vertex but kept its polygon's records in the order
  // Fill had left them, while the window enters the polygon anew from its clicks, and the fill's
  // turn to the lowest vertex with them: a sound drag of a filled polygon was reported as a fault.
  void dragOfAFilledPolygonAgreesWithTheModel() {
    std::istringstream in("left 425 429\n"
                          "left 165 444\n"
                          "left 383 254\n"
                          "right 383 254\n"
                          "left 380 252\n"
                          "left 62 495\n"
                          "select\n"
                          "left 134 493\n"
                          "delete\n"
                          "fill\n"
                          "drag 164 444 198 389\n");
    std::vector<stress::Action> actions;
    std::string error;
    QVERIFY2(stress::Read(in, actions, error), error.c_str());
    stress::Session session(1);
    stress::Failure failure;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      QVERIFY2(session.Play(actions[i], i, failure),
               (failure.check + ": " + failure.message).c_str());
    }
    QVERIFY2(session.Finish(failure), (failure.check + ": " + failure.message).c_str());
    // (165, 444) dragged to (199, 389): the triangle's lowest vertex is now its first click.
    const int expected[][3] = {{0, 0, 0}, {1, 425, 429}, {2, 199, 389}, {3, 383, 254}};
    QCOMPARE(Drawing->VertexCount, 4);
    for (int i = 0; i < 4; ++i) {
      const Vertex &v = Drawing->Vertices[i];
      QCOMPARE((std::vector<int>{v.tag, v.x, v.y}),
               (std::vector<int>(std::begin(expected[i]), std::end(expected[i]))));
    }
  }

  // Every action the driver makes reads back from its text form as itself, so that a shortened
  // session can be replayed: a selection click aimed at the middle of points on the area's edge
  // fell one pixel off it ("left -1 1" in the session of seed 22, "left 610 90" in that of 44).
  void generatedActionsReadBackAsThemselves() {
    for (const std::uint64_t seed : {22, 44, 1}) {
      std::vector<stress::Action> actions;
      stress::Generator(seed).Append(actions, 40000);
      for (const stress::Action &action : actions) {
        const std::string text = stress::ToText(action);
        std::string why;
        const std::optional<stress::Action> read = stress::Parse(text, why);
        QVERIFY2(read && *read == action, ("seed " + std::to_string(seed) + ": " + text + ": " +
                                           (why.empty() ? "read back as another action" : why))
                                              .c_str());
      }
    }
  }
};

QTEST_MAIN(RegressionTest)
#include "regression_test.moc"
