// The main window as it starts: every control of the layout, the start-up state, the placement,
// the drawing area's picture, and the exception box.
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "FormHarness.h"

using namespace harness;

namespace {

std::string ClassOf(TComponent *c) {
  if (dynamic_cast<TImage *>(c)) {
    return "TImage";
  }
  if (dynamic_cast<TButton *>(c)) {
    return "TButton";
  }
  if (dynamic_cast<TPanel *>(c)) {
    return "TPanel";
  }
  if (dynamic_cast<TLabel *>(c)) {
    return "TLabel";
  }
  if (dynamic_cast<TCheckBox *>(c)) {
    return "TCheckBox";
  }
  if (dynamic_cast<TColorDialog *>(c)) {
    return "TColorDialog";
  }
  return "?";
}

} // namespace

class WindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tabOrder");
    // The drawing area was 792 wide in the layout; the constructor makes it 610.
    QTest::newRow("Image1") << "Image1"
                            << "TImage" << QRect(0, 0, 610, 500) << "" << -1;
    QTest::newRow("Button5") << "Button5"
                             << "TButton" << QRect(648, 40, 65, 25) << "New" << 10;
    QTest::newRow("Button4") << "Button4"
                             << "TButton" << QRect(648, 80, 65, 25) << "Polygon" << 9;
    QTest::newRow("Button3") << "Button3"
                             << "TButton" << QRect(648, 120, 65, 25) << "Select" << 8;
    QTest::newRow("Button1") << "Button1"
                             << "TButton" << QRect(648, 160, 65, 25) << "Fill" << 0;
    QTest::newRow("Button2") << "Button2"
                             << "TButton" << QRect(648, 200, 65, 25) << "Erase" << 3;
    QTest::newRow("Button6") << "Button6"
                             << "TButton" << QRect(648, 240, 65, 25) << "Scan" << 11;
    QTest::newRow("Button7") << "Button7"
                             << "TButton" << QRect(648, 280, 65, 25) << "Open" << 12;
    QTest::newRow("Button8") << "Button8"
                             << "TButton" << QRect(648, 320, 65, 25) << "Save" << 13;
    QTest::newRow("Label2") << "Label2"
                            << "TLabel" << QRect(624, 360, 72, 16) << "Apply for all " << -1;
    QTest::newRow("Label3") << "Label3"
                            << "TLabel" << QRect(640, 376, 42, 16) << "objects" << -1;
    QTest::newRow("Objekt") << "Objekt"
                            << "TCheckBox" << QRect(704, 368, 17, 17) << "Objekt" << 7;
    QTest::newRow("Label1") << "Label1"
                            << "TLabel" << QRect(630, 430, 51, 16) << "Fill Color" << -1;
    QTest::newRow("Panel5") << "Panel5"
                            << "TPanel" << QRect(696, 424, 33, 33) << "" << 6;
    QTest::newRow("Panel4") << "Panel4"
                            << "TPanel" << QRect(611, 0, 3, 500) << "" << 5;
    QTest::newRow("Panel3") << "Panel3"
                            << "TPanel" << QRect(0, 501, 646, 23) << "" << 4;
    QTest::newRow("Panel1") << "Panel1"
                            << "TPanel" << QRect(648, 501, 47, 23) << "Panel1" << 1;
    QTest::newRow("Panel2") << "Panel2"
                            << "TPanel" << QRect(697, 501, 47, 23) << "Panel2" << 2;
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, tabOrder);
    TComponent *component = Form1->FindComponent(name.toStdString());
    QVERIFY(component);
    QCOMPARE(QString::fromStdString(ClassOf(component)), className);
    auto *control = dynamic_cast<TControl *>(component);
    QCOMPARE(QRect(control->Left, control->Top, control->Width, control->Height), geometry);
    QCOMPARE(control->Handle()->geometry(), geometry);
    QCOMPARE(control->Handle()->parentWidget(), Form1->Handle());
    QCOMPARE(QString::fromStdString(control->Caption), caption);
    QCOMPARE(control->GetTabOrder(), tabOrder);
  }

  void controlsAreDeclaredInOrder() {
    const TComponent *fields[] = {
        Form1->Image1,  Form1->Button1, Form1->Panel1,  Form1->Panel2,       Form1->Button2,
        Form1->Panel3,  Form1->Panel4,  Form1->Panel5,  Form1->ColorDialog1, Form1->Label1,
        Form1->Objekt,  Form1->Label2,  Form1->Label3,  Form1->Button3,      Form1->Button4,
        Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8};
    const char *names[] = {"Image1",  "Button1", "Panel1",  "Panel2",       "Button2",
                           "Panel3",  "Panel4",  "Panel5",  "ColorDialog1", "Label1",
                           "Objekt",  "Label2",  "Label3",  "Button3",      "Button4",
                           "Button5", "Button6", "Button7", "Button8"};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      QVERIFY2(fields[i], names[i]);
      QCOMPARE(QString::fromStdString(fields[i]->Name), QString(names[i]));
    }
  }

  void windowSizeAndCaption() {
    QCOMPARE(Form1->Handle()->windowTitle(), QString("Fillora"));
    QCOMPARE(int(Form1->Width), 750);
    QCOMPARE(int(Form1->Height), 550);
    QCOMPARE(int(Form1->ClientWidth), 742);
    QCOMPARE(int(Form1->ClientHeight), 523);
    QCOMPARE(Form1->Handle()->size(), QSize(742, 523));
    QCOMPARE(Form1->Handle()->minimumSize(), QSize(742, 523));
    QCOMPARE(Form1->Handle()->maximumSize(), QSize(742, 523));
    QCOMPARE(Form1->BorderStyle(), bsSingle);
    QCOMPARE(FromQColor(Form1->Handle()->palette().color(QPalette::Window)), ColorToRGB(clBtnFace));
  }

  // The layout names Windows families; each widget's font names the installed family that Qt's
  // own fallback search would have drawn it in, so that no search is made when it is drawn.
  void fonts() {
    QCOMPARE(QString::fromStdString(Form1->Font->Name), QString("MS Sans Serif"));
    auto check = [](TControl *c, const char *family, int pixels) {
      const QFont font = c->Handle()->font();
      QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
      QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(family)).family());
      QCOMPARE(font.pixelSize(), pixels);
    };
    for (TLabel *label : {Form1->Label1, Form1->Label2, Form1->Label3}) {
      QCOMPARE(QString::fromStdString(label->Font->Name), QString("Arial"));
      check(label, "Arial", 13);
      QCOMPARE(label->Font->Charset(), EASTEUROPE_CHARSET);
    }
    for (TControl *c : std::initializer_list<TControl *>{Form1->Button1, Form1->Button5,
                                                         Form1->Objekt, Form1->Panel1}) {
      check(c, "MS Sans Serif", 11);
    }
  }

  void panelsAndDialogSettings() {
    for (TPanel *p : {Form1->Panel1, Form1->Panel2, Form1->Panel3, Form1->Panel4, Form1->Panel5}) {
      QCOMPARE(p->BevelOuter(), bvLowered);
      QCOMPARE(p->BorderStyle(), bsSingle);
    }
    QCOMPARE(Form1->Panel4->BevelInner(), bvLowered);
    QCOMPARE(Form1->Panel3->BevelInner(), bvNone);
    QCOMPARE(Form1->ColorDialog1->Color, clGray);
    QVERIFY(Form1->ColorDialog1->Ctl3D);
  }

  void tabOrderRunsThroughTheFocusableControls() {
    const TControl *expected[] = {Form1->Button1, Form1->Button2, Form1->Objekt,
                                  Form1->Button3, Form1->Button4, Form1->Button5,
                                  Form1->Button6, Form1->Button7, Form1->Button8};
    QWidget *w = Form1->Button1->Handle();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
      do {
        w = w->nextInFocusChain();
      } while (w->focusPolicy() == Qt::NoFocus);
      QCOMPARE(w, expected[i]->Handle());
    }
  }

  void startUpState() {
    QVERIFY(!Form1->Objekt->Checked);
    QCOMPARE(Form1->Panel5->Color(), clGray);
    QCOMPARE(QString::fromStdString(Form1->Panel1->Caption), QString("Panel1"));
    QCOMPARE(QString::fromStdString(Form1->Panel2->Caption), QString("Panel2"));
    QCOMPARE(FillColor, clGray);
    QVERIFY(!ApplyToAll);
    QVERIFY(!SelectMode);
    QCOMPARE(Selected, 0);
    QVERIFY(StartNewPolygon);
    QVERIFY(Drawing);
    QCOMPARE(Drawing->VertexCount, 0);
    QCOMPARE(Drawing->PolygonCount, 0);
    const TBitmap &bitmap = Form1->Image1->Canvas->Bitmap();
    QCOMPARE(bitmap.Width(), 610);
    QCOMPARE(bitmap.Height(), 500);
    const TColor infoBk = ColorToRGB(clInfoBk);
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 610; ++x) {
        if (bitmap.Pixel(x, y) != infoBk) {
          QFAIL(qPrintable(QString("pixel %1,%2 is not the background").arg(x).arg(y)));
        }
      }
    }
  }

  void systemColoursComeFromThePalette() {
    const QPalette palette = QApplication::palette();
    QCOMPARE(ColorToRGB(clInfoBk), FromQColor(palette.color(QPalette::ToolTipBase)));
    QCOMPARE(ColorToRGB(clBtnFace), FromQColor(palette.color(QPalette::Button)));
  }

  // Pinned for the screens the tests run on (odd-screen.json, small-screen.json): odd sizes, where
  // the division truncates toward zero. On the small screen the window lies partly off it.
  void centredOnTheScreen() {
    struct Placement {
      int width, height, left, top;
    };
    const Placement placements[] = {{1023, 767, 136, 108}, {639, 479, -55, -35}};
    const Placement *placement = nullptr;
    for (const Placement &p : placements) {
      if (p.width == Screen->Width && p.height == Screen->Height) {
        placement = &p;
      }
    }
    if (!placement) {
      QFAIL(qPrintable(QString("no placement pinned for a %1 x %2 screen")
                           .arg(int(Screen->Width))
                           .arg(int(Screen->Height))));
    }
    QCOMPARE(int(Form1->Left), placement->left);
    QCOMPARE(int(Form1->Top), placement->top);
    QCOMPARE(Form1->Handle()->pos(), QPoint(placement->left, placement->top));
  }

  void drawingAreaShowsItsBitmapPixelForPixel() {
    Click(100, 100);
    Click(200, 150);
    RightClick();
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    QCOMPARE(shown.size(), QSize(610, 500));
    for (auto [x, y] :
         {std::pair{100, 100}, {150, 125}, {98, 100}, {300, 300}, {0, 0}, {609, 499}}) {
      QCOMPARE(FromQColor(shown.pixelColor(x, y)), Pixel(x, y));
    }
  }

  void exceptionInAHandlerIsShownAndTheProgramGoesOn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("Exception") << 0 << "Something went wrong";
    QTest::newRow("standard exception") << 1 << "vector::at";
    QTest::newRow("anything else") << 2 << "An unknown error stopped the last action.";
  }

  void exceptionInAHandlerIsShownAndTheProgramGoesOn() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    Form1->Button2->OnClick = [kind](TObject *) {
      if (kind == 0) {
        throw Exception("Something went wrong");
      }
      if (kind == 1) {
        throw std::out_of_range("vector::at");
      }
      throw 42;
    };
    QString shown;
    WithModal<QMessageBox>([] { Press(Form1->Button2); },
                           [&](QMessageBox *box) {
                             shown = box->text();
                             box->accept();
                           });
    QCOMPARE(shown, message);
    Click(10, 10);
    QCOMPARE(Drawing->VertexCount, 2);
  }

  void destroyingTheWindowFreesTheStore() {
    QVERIFY(Drawing);
    DestroyMainWindow();
    QVERIFY(!Drawing);
    CreateMainWindow();
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
