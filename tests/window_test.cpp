// The main window as it starts: every control of the layout, the start-up state, the placement,
// the drawing area's picture, and the exception box.
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

#include "FormHarness.h"
#include "vcl/FormResource.h"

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

// The window's layout, as the program has it compiled in.
const TFormObject &Layout() {
  static const TFormObject layout = ParseFormResource(Unit1Resource);
  return layout;
}

const TFormValue *Property(const TFormObject &object, const std::string &name) {
  for (const TFormProperty &p : object.properties) {
    if (p.name == name) {
      return &p.value;
    }
  }
  return nullptr;
}

int Integer(const TFormObject &object, const std::string &name, int otherwise = 0) {
  const TFormValue *value = Property(object, name);
  return value ? static_cast<int>(value->integer) : otherwise;
}

std::string Text(const TFormObject &object, const std::string &name) {
  const TFormValue *value = Property(object, name);
  return value ? value->text : "";
}

} // namespace

class WindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  // Every object of the window's form resource, as the program has it compiled in, is a
  // component of the window of the class it names; a control stands where the resource puts it,
  // in the window itself, with its caption and its place in the tab order.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tabOrder");
    for (const TFormObject &object : Layout().children) {
      QRect geometry(Integer(object, "Left"), Integer(object, "Top"), Integer(object, "Width"),
                     Integer(object, "Height"));
      // The drawing area is 792 wide in the layout; the constructor makes it 610 x 500.
      if (object.name == "Image1") {
        geometry.setSize(QSize(610, 500));
      }
      QTest::newRow(object.name.c_str())
          << QString::fromStdString(object.name) << QString::fromStdString(object.className)
          << geometry << QString::fromStdString(Text(object, "Caption"))
          << Integer(object, "TabOrder", -1);
    }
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
    if (!control) {
      // Not a control: the colour dialog, which has no place in the window.
      QCOMPARE(geometry, QRect());
      return;
    }
    QCOMPARE(QRect(control->Left, control->Top, control->Width, control->Height), geometry);
    QCOMPARE(control->Handle()->geometry(), geometry);
    QCOMPARE(control->Handle()->parentWidget(), Form1->ClientHandle());
    QCOMPARE(QString::fromStdString(control->Caption), caption);
    QCOMPARE(control->GetTabOrder(), tabOrder);
  }

  // The window's fields hold the resource's objects, one each, by name, declared in the order of
  // the resource.
  void controlsAreDeclaredInOrder() {
    std::vector<std::string> names;
    std::vector<std::uintptr_t> places;
    Form1->VisitControls([&](const char *name, auto *&field) {
      names.push_back(name);
      places.push_back(reinterpret_cast<std::uintptr_t>(&field));
      QVERIFY2(field, name);
      QCOMPARE(QString::fromStdString(field->Name), QString(name));
    });
    std::vector<std::string> objects;
    for (const TFormObject &object : Layout().children) {
      objects.push_back(object.name);
    }
    QCOMPARE(names, objects);
    QVERIFY(std::is_sorted(places.begin(), places.end()) &&
            std::adjacent_find(places.begin(), places.end()) == places.end());
  }

  void windowSizeAndCaption() {
    QCOMPARE(Form1->Handle()->windowTitle(), QString("Fillora"));
    QCOMPARE(int(Form1->Width), 750);
    QCOMPARE(int(Form1->Height), 550);
    QCOMPARE(int(Form1->ClientWidth), 742);
    QCOMPARE(int(Form1->ClientHeight), 523);
    QCOMPARE(Form1->Handle()->size(), QSize(742, 523));
    // The window can be resized and maximised, down to a size that keeps the buttons whole.
    QCOMPARE(Form1->Handle()->minimumSize(), QSize(320, 400));
    QCOMPARE(Form1->Handle()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(Form1->BorderStyle(), bsSizeable);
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

  // Tab goes through the controls in reading order, top to bottom and left to right as they
  // stand, the drawing area, the swatch and the strip among them, and round again; the focus
  // starts on Fill, the first of the layout's own tab order.
  void tabOrderRunsThroughTheControlsInReadingOrder() {
    const TControl *expected[] = {
        Form1->Image1,  Form1->Button5,    Form1->Button4,    Form1->Button3,    Form1->Button1,
        Form1->Button2, Form1->ScanButton, Form1->OpenButton, Form1->SaveButton, Form1->Objekt,
        Form1->Panel5,  Form1->Panel3,     Form1->Image1};
    QWidget *w = expected[0]->Handle();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
      do {
        w = w->nextInFocusChain();
      } while (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus));
      QCOMPARE(w, expected[i]->Handle());
    }
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    QCOMPARE(QApplication::focusWidget(), Form1->Button1->Handle());
    // The real keys: Shift+Tab from Fill goes back up the column, Tab on down it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), Form1->Button3->Handle());
    for (int i = 0; i < 8; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Form1->Panel3->Handle());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form1->Image1->Handle());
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
  // the division truncates toward zero. The small screen cannot hold the window: it is made as
  // large as the screen, its frame and title bar on it, and the drawing area starts at Fit.
  void centredOnTheScreen() {
    struct Placement {
      int width, height, left, top, outerWidth, outerHeight;
    };
    const Placement placements[] = {{1023, 767, 136, 108, 750, 550}, {639, 479, 0, 0, 639, 479}};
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
    QCOMPARE(int(Form1->Width), placement->outerWidth);
    QCOMPARE(int(Form1->Height), placement->outerHeight);
    const bool shrunk = placement->outerWidth != 750;
    QCOMPARE(Form1->Image1->ZoomSetting(), shrunk ? int(TImage::ZoomFit) : 1);
    if (shrunk) {
      // The buttons keep their column at the window's right, the strip its place at the bottom.
      QCOMPARE(Form1->Button1->Left + 0, 648 - (750 - 639));
      // (It reaches a pixel below the client area, as in the layout.)
      QCOMPARE(Form1->Panel3->Top + Form1->Panel3->Height, Form1->ClientHeight + 1);
    }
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
