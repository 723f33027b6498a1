// Drawings as files in the real main window: opening (by path, dialog, drop, the Open button's
// menu), saving (Save, Save as, failures), the title and its mark for unsaved changes, the
// question before unsaved changes are lost, refused files that change nothing, the round trip as
// a property, and the lessons.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "DiskLimit.h"
#include "FormHarness.h"
#include "ScanHarness.h"
#include "edit/DrawingReplay.h"
#include "main/DrawingKeeper.h"
#include "platform/FileNames.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

using namespace harness;

namespace {

// Handles the events waiting, then runs the event loop until it is about to wait for more: the
// window brings its title up to date then.
void Idle() {
  QCoreApplication::processEvents();
  QEventLoop loop;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &loop, &QEventLoop::quit);
  loop.exec();
}

// The title as the desktop shows it.
QString Title() {
  Idle();
  return Form1->Handle()->windowHandle()->title();
}

// A key press on the main window, as the user makes it: the window is active again once a
// dialog has closed.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Form1->Handle()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
  QTest::keyClick(Form1->Button1->Handle(), key, modifiers);
}

QByteArray Bytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The drawing area as the replay of `drawing` paints it on a canvas of its own.
std::vector<std::uint32_t> Replayed(const DrawingRecord &drawing) {
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  ReplayDrawing(drawing, store);
  const TBitmap &b = canvas.Bitmap();
  return std::vector<std::uint32_t>(b.Bits(), b.Bits() + b.Width() * b.Height());
}

// The editor state a file restores.
struct ShownState {
  TColor fillColor;
  bool applyToAll;
  bool checked;
  int selected;
  bool startNew;
  TColor swatch;
};

ShownState ShownNow() {
  return {FillColor, ApplyToAll,      Form1->Objekt->Checked,
          Selected,  StartNewPolygon, Form1->Panel5->Color};
}

QString EditorDifference(const ShownState &a, const ShownState &b) {
  if (a.fillColor != b.fillColor || a.swatch != b.swatch) {
    return QString("fill colour %1, expected %2").arg(b.fillColor, 0, 16).arg(a.fillColor, 0, 16);
  }
  if (a.applyToAll != b.applyToAll || a.checked != b.checked) {
    return "Apply for all differs";
  }
  if (a.selected != b.selected) {
    return QString("Selected %1, expected %2").arg(b.selected).arg(a.selected);
  }
  if (a.startNew != b.startNew) {
    return "StartNewPolygon differs";
  }
  return {};
}

#define EXPECT_NO_DIFFERENCE(difference)                                                           \
  do {                                                                                             \
    const QString d = (difference);                                                                \
    QVERIFY2(d.isEmpty(), qPrintable(d));                                                          \
  } while (false)

// Saves through the Save as dialog, choosing `path`.
void SaveAs(const QString &path) {
  WithModal<QFileDialog>([] { Form1->SaveDrawingAs(); },
                         [&](QFileDialog *dialog) {
                           dialog->selectFile(path);
                           QMetaObject::invokeMethod(dialog, "accept");
                         });
}

void Drop(const QStringList &paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString &path : paths) {
    urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
  }
  data.setUrls(urls);
  QWidget *window = Form1->Handle();
  const QPoint at(300, 250);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
}

// Closes the window as its close button does, without ending the test's application.
bool CloseWindow() {
  TForm *main = Application->MainForm;
  Application->MainForm = nullptr;
  const bool closed = Form1->Handle()->close();
  Application->MainForm = main;
  return closed;
}

QStringList MenuTexts(QMenu *menu) {
  QStringList texts;
  for (QAction *action : menu->actions()) {
    texts << (action->isSeparator() ? "-" : action->text());
  }
  return texts;
}

QAction *MenuItem(QMenu *menu, const QString &text) {
  for (QAction *action : menu->actions()) {
    if (action->text() == text || action->text().endsWith("  " + text)) {
      return action;
    }
  }
  return nullptr;
}

// Clicks the button of the next message box whose text, without its mnemonic, is `button`, after
// `act` opens it; returns the box's text, empty when none opened.
QString AnswerWith(const std::function<void()> &act, const QString &button) {
  return AnswerBox(act, [&button](QMessageBox *box) -> QAbstractButton * {
    for (QAbstractButton *b : box->buttons()) {
      if (b->text().remove('&') == button) {
        return b;
      }
    }
    return nullptr;
  });
}

// Runs `act`, answering each message box it opens: Yes where it asks (the file dialog's "replace
// it?"), else OK. Returns the text of the last that was not a question.
QString MessageDuring(const std::function<void()> &act) {
  QString shown;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
        yes->click();
      } else {
        shown = box->text();
        box->accept();
      }
    }
  });
  poll.start();
  act();
  return shown;
}

// Chooses `path` in the next file dialog that `act` opens.
void ChooseFile(const std::function<void()> &act, const QString &path) {
  WithModal<QFileDialog>(act, [&](QFileDialog *dialog) {
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// The program's data folder, and the records of the drawings kept there.
QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QStringList KeptRecords() {
  return QDir(DataFolder() + "/kept").entryList({"*.drawing"}, QDir::Files, QDir::Name);
}

// Sets the time `path` was last written to `seconds` ago.
void Age(const QString &path, int seconds) {
  timespec times[2]{};
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A new window that keeps its drawing, as the program's own; `bringBack`: as at a start with no
// file named.
void StartAgain(bool bringBack) {
  DestroyMainWindow();
  CreateMainWindow();
  Form1->StartKeeping(bringBack);
}

// ---- random sessions ----

class Session {
public:
  explicit Session(unsigned seed) : random_(seed) {}

  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  void Point() { Click(Between(0, AreaWidth - 1), Between(0, AreaHeight - 1)); }

  // A polygon of a few vertices, closed by a right click.
  void Polygon() {
    for (int n = Between(1, 7); n > 0; --n) {
      Point();
    }
    RightClick();
  }

  void Colour() {
    FillColor = static_cast<TColor>(Between(0, 0xFFFFFF));
    Form1->Panel5->Color = FillColor;
    Form1->ColorDialog1->Color = FillColor;
  }

  // Fills one polygon or all, as the Fill command does after a selection; the selection is set
  // without a click, which would draw the outline red.
  void Fill() {
    if (Between(0, 2) == 0) {
      Press(Form1->Objekt);
    }
    if (Drawing->PolygonCount > 0 && Between(0, 1) == 0) {
      Selected = Between(0, Drawing->PolygonCount - 1);
    }
    Press(Form1->Button1);
  }

  // Anything a user does.
  void Anything() {
    switch (Between(0, 11)) {
    case 0:
    case 1:
    case 2:
      Point();
      break;
    case 3:
      RightClick();
      break;
    case 4:
      Polygon();
      break;
    case 5:
      Fill();
      break;
    case 6:
      Press(Form1->Button2); // Erase
      break;
    case 7:
      Press(Form1->Button3); // Select, a click, Polygon
      Point();
      Press(Form1->Button4);
      break;
    case 8:
      Press(Form1->Objekt);
      break;
    case 9:
      Colour();
      break;
    case 10:
      Key(Between(0, 1) ? Qt::Key_Backspace : Qt::Key_Escape);
      break;
    default:
      if (Between(0, 9) == 0) {
        Press(Form1->Button5); // New
      }
    }
  }

private:
  std::mt19937 random_;
};

} // namespace

class FileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> folder_;

  const QTemporaryDir &dir() const { return *folder_; }
  QString Path(const QString &name) const { return folder_->filePath(name); }

private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    UseTemporarySettings();
    QSettings().clear();
    for (const char *kept : {"/kept", "/old-copies"}) {
      QDir(DataFolder() + kept).removeRecursively();
    }
    CreateMainWindow();
    // Keys reach the window's shortcuts while it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
  }
  void cleanup() { DestroyMainWindow(); }

  // ---- opening ----

  void openingShowsTheDrawingAsItsReplay() {
    const QString path = Path("quad.svg");
    Write(path, Bytes(":/examples/01-quadrilateral.svg"));
    QVERIFY(Form1->OpenDrawing(path.toStdString()));
    const DrawingRecord drawing = ReadSvgFile(path).drawing;
    EXPECT_NO_DIFFERENCE(PictureDifference(Replayed(drawing), Snapshot()));
    // The quadrilateral was filled once and so starts at its lowest vertex.
    const int table[][3] = {{0, 0, 0}, {3, 120, 180}, {4, 30, 120}, {1, 50, 20}, {2, 150, 60}};
    QCOMPARE(Drawing->VertexCount, 5);
    for (int i = 0; i < 5; ++i) {
      QCOMPARE(Drawing->Vertices[i].tag, table[i][0]);
      QCOMPARE(Drawing->Vertices[i].x, table[i][1]);
      QCOMPARE(Drawing->Vertices[i].y, table[i][2]);
    }
    QCOMPARE(Pixel(80, 100), clGray);
    QCOMPARE(Title(), QString("quad.svg \u2014 Fillora"));
    QCOMPARE(Caption(Form1->Panel3), std::string("Row 120 meets the outline once at the vertex "
                                                 "(30, 120): open Scan and step to it"));
    QCOMPARE(DrawingDocument::RecentFiles(), QStringList{path});
  }

  void openingAFileOfAnotherProgramKeepsTheFillColourAndFillsItsShapes() {
    FillColor = 0x123456;
    const QString path = Path("other.svg");
    Write(path, "<svg xmlns='http://www.w3.org/2000/svg' width='610' height='500'>"
                "<rect x='10' y='10' width='50' height='40' fill='#ff0000'/>"
                "<polygon points='70,10 90,10 80,40' fill='none'/>"
                "<circle cx='5' cy='5' r='3' fill='none'/><text>hi</text></svg>");
    Press(Form1->Objekt);
    QVERIFY(Form1->OpenDrawing(path.toStdString()));
    QCOMPARE(FillColor, TColor(0x123456));
    QVERIFY(!ApplyToAll);
    QVERIFY(!Form1->Objekt->Checked);
    QCOMPARE(Pixel(30, 30), TColor(0x0000FF));
    QCOMPARE(Pixel(80, 30), ColorToRGB(clInfoBk)); // a shape with no fill stays unfilled
    QCOMPARE(Caption(Form1->Panel3),
             std::string("Opened other.svg: 1 curved shape drawn with straight edges, within "
                         "0.25 pixels; 1 element that is not a polygon skipped."));
    QCOMPARE(Title(), QString("other.svg \u2014 Fillora"));
    // Saving over it would lose the circle's curve and the text: Save asks for a name.
    bool asked = false;
    WithModal<QFileDialog>([] { Form1->SaveDrawing(); },
                           [&](QFileDialog *dialog) {
                             asked = true;
                             QCOMPARE(dialog->windowTitle(),
                                      QString("Save drawing \u2014 saving over other.svg would "
                                              "lose 1 element that is not a polygon, the curves "
                                              "of 1 shape"));
                             dialog->reject();
                           });
    QVERIFY(asked);
    QVERIFY(Bytes(path).contains("<circle"));
  }

  // A file of the program's own to which a vector editor added what the program does not keep:
  // Save asks for a name, and says what writing over it would lose.
  void savingOverAnOwnFileAnEditorChangedAsksForAName_data() {
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QString>("lost");
    QTest::newRow("hidden layer") << QByteArray("<g style='display:none'><polygon "
                                                "points='1,1 9,1 1,9'/></g>")
                                  << "1 hidden shape";
    QTest::newRow("text") << QByteArray("<text x='5' y='5'>note</text>")
                          << "1 element that is not a polygon";
    QTest::newRow("gradient in defs")
        << QByteArray("<defs><linearGradient id='g'><stop offset='0'/></linearGradient></defs>")
        << "its definitions";
    QTest::newRow("stroke width") << QByteArray("<polygon points='300,300 400,300 300,400' "
                                                "fill='none' stroke='#000000' stroke-width='3'/>")
                                  << "1 stroke's colour and width";
  }

  void savingOverAnOwnFileAnEditorChangedAsksForAName() {
    QFETCH(QByteArray, added);
    QFETCH(QString, lost);
    QByteArray bytes = Bytes(":/examples/01-quadrilateral.svg");
    bytes.replace("</svg>", added + "</svg>");
    const QString path = Path("edited.svg");
    Write(path, bytes);
    QVERIFY(Form1->OpenDrawing(path.toStdString()));
    QString title;
    WithModal<QFileDialog>([] { Form1->SaveDrawing(); },
                           [&](QFileDialog *dialog) {
                             title = dialog->windowTitle();
                             dialog->reject();
                           });
    QCOMPARE(title, "Save drawing \u2014 saving over edited.svg would lose " + lost);
    QCOMPARE(Bytes(path), bytes);
  }

  // A file that opens and draws nothing says so in the strip, and why.
  void aFileThatDrawsNothingSaysSo() {
    const QString path = Path("hidden.svg");
    Write(path, "<svg xmlns='http://www.w3.org/2000/svg'><g display='none'>"
                "<polygon points='70,10 90,10 80,40'/></g></svg>");
    QVERIFY(Form1->OpenDrawing(path.toStdString()));
    QCOMPARE(Caption(Form1->Panel3),
             std::string("Opened hidden.svg: nothing to draw: 1 shape is hidden (display: none)."));
  }

  void aRelativePathIsAFileOfTheWorkingFolderNeverAResource() {
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir().path());
    Write(dir().path() + "/:quad.svg", Bytes(":/examples/01-quadrilateral.svg"));
    const bool opened = Form1->OpenDrawing(":quad.svg");
    const bool resource = Form1->OpenDrawing(":/examples/02-pentagon.svg");
    QDir::setCurrent(cwd);
    QVERIFY(opened);
    QVERIFY(!resource);
    QCOMPARE(Form1->Document().Path(), dir().path() + "/:quad.svg");
  }

  void openingThroughTheDialog() {
    const QString path = Path("tri.svg");
    DrawPolygon(kSlantedTriangle);
    SaveAs(path);
    Press(Form1->Button5); // New: nothing asked, the drawing has been saved
    QCOMPARE(Drawing->VertexCount, 0);
    QCOMPARE(Title(), QString("Fillora"));
    QString startedIn;
    WithModal<QFileDialog>([] { Form1->OpenDrawingDialog(); },
                           [&](QFileDialog *dialog) {
                             startedIn = dialog->directory().absolutePath();
                             QCOMPARE(dialog->nameFilters(), QStringList{"SVG drawings (*.svg)"});
                             dialog->selectFile(path);
                             QMetaObject::invokeMethod(dialog, "accept");
                           });
    QCOMPARE(startedIn, dir().path()); // the folder of the file used last
    QCOMPARE(Drawing->VertexCount, 4);
    QCOMPARE(Title(), QString("tri.svg \u2014 Fillora"));
  }

  void keysOpenAndSaveThroughTheDialogs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier)
                            << int(QFileDialog::AcceptOpen);
    QTest::newRow("Ctrl+S without a file")
        << int(Qt::Key_S) << int(Qt::ControlModifier) << int(QFileDialog::AcceptSave);
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << int(QFileDialog::AcceptSave);
  }

  void keysOpenAndSaveThroughTheDialogs() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    int opened = -1;
    WithModal<QFileDialog>([&] { Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers)); },
                           [&](QFileDialog *dialog) {
                             opened = dialog->acceptMode();
                             dialog->reject();
                           });
    QCOMPARE(opened, mode);
  }

  void ctrlSSavesToTheFileWithoutAsking() {
    const QString path = Path("quad.svg");
    DrawPolygon(kQuadrilateral);
    SaveAs(path);
    Click(400, 400);
    QCOMPARE(Title(), QString("quad.svg* \u2014 Fillora"));
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Title(), QString("quad.svg \u2014 Fillora"));
    QVERIFY(Bytes(path).contains("<polyline points=\"400,400\""));
  }

  void dropOpensTheFirstFileOnThisMachine() {
    const QString first = Path("first.svg");
    const QString second = Path("second.svg");
    Write(first, Bytes(":/examples/03-flat-bottomed-triangle.svg"));
    Write(second, Bytes(":/examples/02-pentagon.svg"));
    Drop({first, second});
    QCOMPARE(Form1->Document().Path(), first);
    QCOMPARE(Drawing->VertexCount, 4);
    // Addresses that are not files here are not taken.
    QMimeData data;
    data.setUrls({QUrl("https://example.org/drawing.svg")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form1->Handle(), &enter);
    QVERIFY(!enter.isAccepted());
  }

  void openButtonListsRecentFilesAndTheLessons() {
    const QString a = Path("a.svg");
    const QString b = Path("b&c.svg");
    Write(a, Bytes(":/examples/02-pentagon.svg"));
    Write(b, Bytes(":/examples/03-flat-bottomed-triangle.svg"));
    QVERIFY(Form1->OpenDrawing(a.toStdString()));
    QVERIFY(Form1->OpenDrawing(b.toStdString()));
    Press(Form1->OpenButton);
    QMenu *menu = Form1->OpenMenu();
    QVERIFY(menu && menu->isVisible());
    const QStringList texts = MenuTexts(menu);
    QCOMPARE(texts.mid(0, 2), (QStringList{"&Open\u2026", "Save &as\u2026"}));
    const QString shownB = QString(b).replace("&", "&&");
    QCOMPARE(texts.mid(2, 4), (QStringList{"-", "&1  " + shownB, "&2  " + a, "-"}));
    QCOMPARE(texts.value(6), QString("&Lessons"));

    QMenu *lessons = menu->actions().at(6)->menu();
    QVERIFY(lessons);
    const QStringList files = QDir(":/examples").entryList({"*.svg"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 10);
    QCOMPARE(lessons->actions().size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
      QCOMPARE(lessons->actions()[i]->text(),
               QString::fromStdString(ReadSvgFile(":/examples/" + files[i]).drawing.title));
    }
    MenuItem(menu, a)->trigger();
    QCOMPARE(Form1->Document().Path(), a);
    menu->hide();

    Press(Form1->OpenButton);
    lessons = Form1->OpenMenu()->actions().at(6)->menu();
    lessons->actions()[3]->trigger();
    QCOMPARE(Form1->Document().Path(), ":/examples/" + files[3]);
    QCOMPARE(Title(), files[3] + " \u2014 Fillora");
    QVERIFY(!DrawingDocument::RecentFiles().contains(":/examples/" + files[3]));
  }

  void recentFilesKeepTheLatestEightThatStillExist() {
    for (int i = 0; i < 10; ++i) {
      Write(Path(QString("%1.svg").arg(i)), Bytes(":/examples/02-pentagon.svg"));
      QVERIFY(Form1->OpenDrawing(Path(QString("%1.svg").arg(i)).toStdString()));
    }
    QVERIFY(Form1->OpenDrawing(Path("3.svg").toStdString()));
    QFile::remove(Path("8.svg"));
    QCOMPARE(DrawingDocument::RecentFiles(),
             (QStringList{Path("3.svg"), Path("9.svg"), Path("7.svg"), Path("6.svg"), Path("5.svg"),
                          Path("4.svg"), Path("2.svg")}));
  }

  // ---- refused files ----

  void aRefusedFileChangesNothingButTheStrip_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    auto svg = [](const QByteArray &body) {
      return "<svg xmlns=\"http://www.w3.org/2000/svg\">\n" + body + "\n</svg>";
    };
    QTest::newRow("not well-formed") << svg("<g>")
                                     << "Not opened: bad.svg, line 3: not "
                                        "well-formed XML: Opening and ending tag "
                                        "mismatch.";
    QTest::newRow("not SVG") << QByteArray("<html/>")
                             << "Not opened: bad.svg, line 1: not an SVG drawing: the file is "
                                "\"html\", not svg.";
    QTest::newRow("not finite") << svg("<polygon points='1,1 1e400,2 3,3'/>")
                                << "Not opened: bad.svg, line 2: points: 1e400 is not a finite "
                                   "number.";
    QByteArray many;
    for (int i = 0; i < 51; ++i) {
      many += QByteArray::number(i) + ",1 ";
    }
    QTest::newRow("51 points") << svg("<polygon points='" + many + "'/>")
                               << "Not opened: bad.svg, line 2: a polygon of 51 points: a "
                                  "polygon has at most 50.";
    QTest::newRow("entity expansion")
        << QByteArray("<!DOCTYPE svg [<!ENTITY a '" + QByteArray(100, 'a') +
                      "'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"
                      "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>]>\n" +
                      svg("<title>&b;</title>"))
        << "Not opened: bad.svg, line 3: not well-formed XML: Entity expands to more characters "
           "than the entity expansion limit.";
    QTest::newRow("compressed")
        << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10)
        << "Not opened: bad.svg: it is a compressed SVG file (.svgz) that ends before its "
           "drawing does.";
    QTest::newRow("larger than 16 MiB")
        << QByteArray()
        << "Not opened: bad.svg: it is larger than 16 MiB, the most a drawing's "
           "file can be.";
    QTest::newRow("missing") << QByteArray()
                             << "Not opened: bad.svg: it cannot be read: No such file or "
                                "directory.";
  }

  void aRefusedFileChangesNothingButTheStrip() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString saved = Path("drawing.svg");
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    SaveAs(saved);
    Click(400, 400); // unsaved: the question would be asked if the file were opened
    const QString bad = Path("bad.svg");
    QFile::remove(bad);
    if (QTest::currentDataTag() == QString("larger than 16 MiB")) {
      QFile file(bad);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(MaxSvgBytes + 1));
    } else if (!content.isEmpty()) {
      Write(bad, content);
    }
    const TableSnapshot table = TableNow();
    const auto pixels = Snapshot();
    const ShownState editor = ShownNow();
    const QString title = Title();
    QString asked =
        Answer([&] { QVERIFY(!Form1->OpenDrawing(bad.toStdString())); }, QMessageBox::Cancel);
    QVERIFY2(asked.isEmpty(), "a refused file asks nothing");
    EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
    EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
    EXPECT_NO_DIFFERENCE(EditorDifference(editor, ShownNow()));
    QCOMPARE(Title(), title);
    QCOMPARE(Form1->Document().Path(), saved);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)), message);
  }

  // ---- saving ----

  void aFailedSaveSaysSoAndStaysUnsaved_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("folder not writable") << false;
  }

  void aFailedSaveSaysSoAndStaysUnsaved() {
    QFETCH(bool, diskFull);
    const QString folder = Path("drawings");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/saved.svg";
    DrawPolygon(kSlantedTriangle);
    SaveAs(path);
    const QByteArray before = Bytes(path);
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    QCOMPARE(Title(), QString("saved.svg* \u2014 Fillora"));
    bool saved = true;
    if (diskFull) {
      const DiskLimit full(before.size() + 10);
      saved = Form1->SaveDrawing();
    } else {
      QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
      QFile probe(folder + "/probe");
      if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not stop this user (root): the reader's tests cover a folder "
              "that cannot be written");
      }
      saved = Form1->SaveDrawing();
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!saved);
    QCOMPARE(Bytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"saved.svg"});
    const std::string strip = Caption(Form1->Panel3);
    QVERIFY2(strip.rfind("Not saved: saved.svg: ", 0) == 0, strip.c_str());
    QCOMPARE(Title(), QString("saved.svg* \u2014 Fillora"));
  }

  // The cause of a failure is the system's own, never "Unknown error".
  void aSaveOnAFullDiskNamesTheCause() {
    const QString path = Path("saved.svg");
    DrawPolygon(kSlantedTriangle);
    SaveAs(path);
    DrawPolygon(kQuadrilateral);
    bool saved = true;
    {
      const DiskLimit full(Bytes(path).size() + 10);
      saved = Form1->SaveDrawing();
    }
    QVERIFY(!saved);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             "Not saved: saved.svg: " + SystemError(EFBIG) + ".");
  }

  // Traces and pictures are saved as drawings are: over an old file on a full disk, the old file
  // stays whole and the message says why.
  void tracesAndPicturesOnAFullDiskLeaveTheOldFile_data() {
    QTest::addColumn<int>("what"); // 0 the trace, 1 the scan view's picture, 2 the main window's
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("Save trace") << 0 << "trace.csv"
                                << "The trace could not be saved to ";
    QTest::newRow("Save picture") << 1 << "picture.png"
                                  << "The picture could not be saved to ";
    QTest::newRow("Ctrl+Shift+E") << 2 << "picture.png"
                                  << "The picture could not be saved to ";
  }
  void tracesAndPicturesOnAFullDiskLeaveTheOldFile() {
    QFETCH(int, what);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Press(Form1->ScanButton);
    ScanView *view = Form1->ScanWindow();
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    const QString path = Path(name);
    const QByteArray old(100, 'o');
    Write(path, old);
    QString shown;
    {
      const DiskLimit full(old.size() + 10);
      shown = MessageDuring([&] {
        ChooseFile(
            [&] {
              if (what == 0) {
                view->SaveTrace();
              } else if (what == 1) {
                view->SavePicture();
              } else {
                Form1->Handle()->activateWindow();
                QTest::keyClick(Form1->Button1->Handle(), Qt::Key_E,
                                Qt::ControlModifier | Qt::ShiftModifier);
              }
            },
            path);
      });
    }
    QCOMPARE(shown, message + path + ": " + SystemError(EFBIG));
    QCOMPARE(Bytes(path), old);
    QCOMPARE(QDir(dir().path()).entryList(QDir::Files), QStringList{name});
  }

  // A folder that cannot take the temporary file, with a file that can be written: the file is
  // written in place, and the strip says why.
  void aReadOnlyFolderHasTheFileSavedInPlace() {
    const QString folder = Path("class");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/saved.svg";
    DrawPolygon(kSlantedTriangle);
    SaveAs(path);
    DrawPolygon(kQuadrilateral);
    const ReadOnlyFolder locked(folder);
    if (!locked.Made()) {
      QSKIP("no folder can be made read-only here");
    }
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Caption(Form1->Panel3), std::string("Saved saved.svg in place: its folder is "
                                                 "read-only."));
    QCOMPARE(Title(), QString("saved.svg \u2014 Fillora"));
    QCOMPARE(ReadSvgFile(path).drawing, Form1->CurrentDrawing());
    QCOMPARE(QDir(DataFolder() + "/old-copies").entryList(QDir::Files), QStringList());
  }

  // ---- a file that someone else wrote since ----

  // Two windows opened the same file; the other saved it first. Save asks before it writes over
  // what the other saved: Overwrite, Save as… or Cancel.
  void savingOverAFileChangedOnDiskAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("Overwrite") << "Overwrite";
    QTest::newRow("Save as") << "Save as\u2026";
    QTest::newRow("Cancel") << "Cancel";
  }
  void savingOverAFileChangedOnDiskAsksFirst() {
    QFETCH(QString, answer);
    const QString path = Path("shared.svg");
    const QString mine = Path("mine.svg");
    DrawPolygon(kQuadrilateral);
    SaveAs(path);
    // The other window adds a triangle and saves.
    DrawingRecord theirs = ReadSvgFile(path).drawing;
    theirs.polygons.push_back({{{300, 300}, {450, 320}, {350, 450}}, 0});
    Write(path, WriteSvg(theirs));
    const QByteArray saved = Bytes(path);
    DrawPolygon({{400, 50}, {500, 60}, {450, 150}});
    const DrawingRecord ours = Form1->CurrentDrawing();

    bool done = false;
    const QString asked = AnswerWith(
        [&] {
          if (answer == "Save as\u2026") {
            ChooseFile([&] { done = Form1->SaveDrawing(); }, mine);
          } else {
            done = Form1->SaveDrawing();
          }
        },
        answer);
    QCOMPARE(asked, QString("shared.svg has been changed on disk since it was opened or saved "
                            "here."));
    QCOMPARE(done, answer != "Cancel");
    if (answer == "Overwrite") {
      QCOMPARE(ReadSvgFile(path).drawing, ours);
      QCOMPARE(Title(), QString("shared.svg \u2014 Fillora"));
      // As written here now, the file is saved over again without a question.
      Click(200, 400);
      QVERIFY(Answer([] { QVERIFY(Form1->SaveDrawing()); }, QMessageBox::Cancel).isEmpty());
    } else {
      QCOMPARE(Bytes(path), saved);
      if (answer == "Cancel") {
        QCOMPARE(Title(), QString("shared.svg* \u2014 Fillora"));
      } else {
        QCOMPARE(ReadSvgFile(mine).drawing, ours);
        QCOMPARE(Title(), QString("mine.svg \u2014 Fillora"));
      }
    }
  }

  // What leaves the drawing in the file lost nothing: the same bytes written again, or the file
  // removed. Saving asks nothing.
  void aFileWrittenAgainAsItWasOrRemovedIsSavedUnasked_data() {
    QTest::addColumn<bool>("removed");
    QTest::newRow("the same bytes written again") << false;
    QTest::newRow("removed") << true;
  }
  void aFileWrittenAgainAsItWasOrRemovedIsSavedUnasked() {
    QFETCH(bool, removed);
    const QString path = Path("shared.svg");
    DrawPolygon(kQuadrilateral);
    SaveAs(path);
    if (removed) {
      QVERIFY(QFile::remove(path));
    } else {
      const QByteArray bytes = Bytes(path);
      QVERIFY(QFile::remove(path));
      Write(path, bytes);
    }
    Click(400, 400);
    QVERIFY(Answer([] { QVERIFY(Form1->SaveDrawing()); }, QMessageBox::Cancel).isEmpty());
    QCOMPARE(ReadSvgFile(path).drawing, Form1->CurrentDrawing());
  }

  // ---- names that are not UTF-8 ----

  // The system's name of the file, kept from the command line (or a drop) to the reader and the
  // writer; the title and the menu show what cannot be shown as U+FFFD.
  void aFileNamedInBytesThatAreNotUtf8OpensAndSaves() {
    const QByteArray raw = QFile::encodeName(dir().path()) + "/bad-\xff\xfe.svg";
    const QByteArray lesson = Bytes(":/examples/01-quadrilateral.svg");
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, lesson.constData(), lesson.size()), lesson.size());
    ::close(fd);
    auto contents = [&raw] {
      QFile file;
      return OpenForReading(file, NameFromSystem(raw)).isEmpty() ? file.readAll() : QByteArray();
    };

    QVERIFY(Form1->OpenDrawing(raw.toStdString()));
    QCOMPARE(Title(), QString("bad-\uFFFD\uFFFD.svg \u2014 Fillora"));
    Click(400, 400);
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Title(), QString("bad-\uFFFD\uFFFD.svg \u2014 Fillora"));
    QVERIFY(contents().contains("<polyline points=\"400,400\""));

    Press(Form1->Button5);
    Press(Form1->OpenButton);
    QAction *recent = Form1->OpenMenu()->actions().value(3);
    QVERIFY(recent);
    QCOMPARE(recent->text(), "&1  " + dir().path() + "/bad-\uFFFD\uFFFD.svg");
    recent->trigger();
    QCOMPARE(NameForSystem(Form1->Document().Path()), raw);
    Form1->OpenMenu()->hide();

    Press(Form1->Button5);
    Drop({QUrl::fromEncoded("file://" + raw.toPercentEncoding("/")).toString()});
    QCOMPARE(NameForSystem(Form1->Document().Path()), raw);
    QCOMPARE(Drawing->VertexCount, 7); // as saved, with the point
    ::unlink(raw.constData());         // Qt's temporary folder cannot remove it
  }

  // ---- the recent files ----

  // A setting written by hand or by another program: no more than eight are listed, and a long
  // path loses its middle in the menu, not its end; the whole path is the item's tooltip.
  void recentFilesListNoMoreThanEightAndShortenLongPaths() {
    QString deep = dir().path();
    while (deep.size() < 3847 - 260) {
      deep += '/' + QString(200, 'd');
    }
    QVERIFY(QDir().mkpath(deep));
    const QString longest = deep + '/' + QString(3847 - deep.size() - 5, 'n') + ".svg";
    QCOMPARE(longest.size(), 3847);
    Write(longest, Bytes(":/examples/02-pentagon.svg"));
    QStringList setting{longest};
    for (int i = 0; i < 20; ++i) {
      setting << Path(QString("%1.svg").arg(i));
      Write(setting.back(), Bytes(":/examples/02-pentagon.svg"));
    }
    while (setting.size() < 10000) {
      setting << Path(QString("gone-%1.svg").arg(setting.size()));
    }
    QSettings().setValue("Document/recentFiles", setting);

    QCOMPARE(DrawingDocument::RecentFiles(), setting.mid(0, 8));
    Press(Form1->OpenButton);
    QMenu *menu = Form1->OpenMenu();
    QStringList items;
    for (QAction *action : menu->actions()) {
      if (action->text().startsWith('&') && action->text().contains("  ")) {
        items << action->text();
      }
    }
    QCOMPARE(items.size(), 8);
    QAction *first = menu->actions().value(3);
    QVERIFY(first->text().size() < 100);
    QVERIFY2(first->text().contains(u'\u2026'), qPrintable(first->text()));
    QVERIFY(first->text().endsWith(".svg"));
    QCOMPARE(first->toolTip(), longest);
    QVERIFY(menu->toolTipsVisible());
    QVERIFY(menu->sizeHint().width() < Form1->Handle()->width());
    menu->hide();
  }

  // ---- keeping the drawing across a close and a crash ----

  // A drawing that never had a file: closed without a question, and back at the next start with
  // the strip saying so. Windows that tests build bring nothing back unless told.
  void aDrawingWithoutAFileComesBackAtTheNextStart() {
    Form1->StartKeeping(true);
    DrawPolygon(kSlantedTriangle);
    Press(Form1->Button1);
    Click(400, 400); // a polygon still being entered
    const TableSnapshot table = TableNow();
    const auto pixels = Snapshot();
    const ShownState editor = ShownNow();
    QVERIFY(Answer([] { QVERIFY(CloseWindow()); }, QMessageBox::Cancel).isEmpty());
    QCOMPARE(KeptRecords().size(), 1);

    DestroyMainWindow();
    CreateMainWindow();
    Idle();
    QCOMPARE(Drawing->VertexCount, 0);

    StartAgain(true);
    EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
    EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
    EXPECT_NO_DIFFERENCE(EditorDifference(editor, ShownNow()));
    QCOMPARE(Caption(Form1->Panel3), std::string("Brought back the drawing from the last session. "
                                                 "It is in no file yet: Ctrl+S saves it."));
    QCOMPARE(Title(), QString("Fillora"));
    // This window's now: no other start takes it while the window lives.
    DrawingKeeper other;
    QVERIFY(!other.TakeLatest([](const KeptDrawing &) { return true; }));
  }

  // Kept a little after each change, the drawing of a file comes back after a crash with its file
  // and its unsaved changes; Save then writes it to its file.
  void aChangedDrawingOfAFileComesBackAfterACrash() {
    Form1->StartKeeping(false);
    const QString path = Path("crash.svg");
    DrawPolygon(kQuadrilateral);
    SaveAs(path);
    const QByteArray saved = Bytes(path);
    QVERIFY(KeptRecords().isEmpty()); // what is in its file needs no record
    Click(300, 300);
    QVERIFY(KeptRecords().isEmpty()); // not at once
    QTRY_COMPARE_WITH_TIMEOUT(KeptRecords().size(), 1, 5000);
    const QString record = DataFolder() + "/kept/" + KeptRecords().front();
    const QByteArray first = Bytes(record);
    Click(400, 300);
    QTRY_VERIFY_WITH_TIMEOUT(Bytes(record) != first, 5000);
    const TableSnapshot table = TableNow();
    const auto pixels = Snapshot();

    // A crash leaves the record as the wait after the last change wrote it; its lock is stale.
    const QByteArray crashed = Bytes(record);
    DestroyMainWindow();
    Write(record, crashed);
    StartAgain(true);
    EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
    EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
    QCOMPARE(Title(), QString("crash.svg* \u2014 Fillora"));
    QCOMPARE(Caption(Form1->Panel3), std::string("Brought back the drawing from the last session, "
                                                 "with its changes to crash.svg not saved yet."));
    QCOMPARE(Bytes(path), saved);
    QVERIFY(Answer([] { QVERIFY(Form1->SaveDrawing()); }, QMessageBox::Cancel).isEmpty());
    QCOMPARE(Title(), QString("crash.svg \u2014 Fillora"));
    QCOMPARE(ReadSvgFile(path).drawing, Form1->CurrentDrawing());
    // Saved, it needs its record no more.
    QTRY_VERIFY_WITH_TIMEOUT(KeptRecords().isEmpty(), 5000);
  }

  // A close keeps only what would otherwise be lost.
  void aCloseKeepsNothingThatIsInAFile_data() {
    QTest::addColumn<int>(
        "state"); // 0 nothing drawn, 1 a file as saved, 2 changed: Discard, 3 Save
    QTest::newRow("nothing drawn") << 0;
    QTest::newRow("a file as saved") << 1;
    QTest::newRow("changes given up") << 2;
    QTest::newRow("changes saved") << 3;
  }
  void aCloseKeepsNothingThatIsInAFile() {
    QFETCH(int, state);
    Form1->StartKeeping(false);
    if (state > 0) {
      DrawPolygon(kSlantedTriangle);
      SaveAs(Path("closed.svg"));
      DrawPolygon(kQuadrilateral);
      if (state == 1) {
        QVERIFY(Form1->SaveDrawing());
      }
      Form1->KeepDrawing(); // as the wait after a change would
      QCOMPARE(KeptRecords().size(), state == 1 ? 0 : 1);
    }
    Answer([] { QVERIFY(CloseWindow()); }, state == 2 ? QMessageBox::Discard : QMessageBox::Save);
    QCOMPARE(KeptRecords(), QStringList());
    DestroyMainWindow();
    QCOMPARE(KeptRecords(), QStringList());
  }

  // Each window has its own record, locked while it lives: two never write over each other's,
  // and a start takes the latest that no running window holds.
  void windowsKeepTheirDrawingsApart() {
    const QString folder = Path("kept");
    auto keep = [&](const QByteArray &drawing) {
      auto keeper = std::make_unique<DrawingKeeper>(folder);
      KeptDrawing kept;
      kept.drawing = drawing;
      const QString error = keeper->Keep(kept);
      return error.isEmpty() ? std::move(keeper) : nullptr;
    };
    auto a = keep("A");
    auto b = keep("B");
    QVERIFY(a && b);
    QVERIFY(a->RecordPath() != b->RecordPath());
    Age(a->RecordPath(), 60); // B's is the latest
    QByteArray taken;
    auto take = [&](DrawingKeeper &keeper, bool accept = true) {
      taken.clear();
      return keeper.TakeLatest([&](const KeptDrawing &kept) {
        taken = kept.drawing;
        return accept;
      });
    };
    DrawingKeeper c(folder);
    QVERIFY(!take(c));        // both windows are running
    a.reset();                // A is closed
    b.reset();                // and B
    QVERIFY(!take(c, false)); // what cannot be brought back stays for another start
    QCOMPARE(taken, QByteArray("A"));
    QVERIFY(take(c));
    QCOMPARE(taken, QByteArray("B"));
    DrawingKeeper d(folder);
    QVERIFY(take(d));
    QCOMPARE(taken, QByteArray("A"));
    QVERIFY(!take(*std::make_unique<DrawingKeeper>(folder)));
  }

  void titleMarksUnsavedChangesOnlyOfADrawingWithAFile() {
    DrawPolygon(kSlantedTriangle);
    DrawPolygon(kQuadrilateral);
    QCOMPARE(Title(), QString("Fillora"));
    SaveAs(Path("t.svg"));
    QCOMPARE(Title(), QString("t.svg \u2014 Fillora"));
    Click(100, 100);
    QCOMPARE(Title(), QString("t.svg* \u2014 Fillora"));
    // Esc takes the point back: the drawing is as saved again.
    Key(Qt::Key_Escape);
    QCOMPARE(Title(), QString("t.svg \u2014 Fillora"));
    for (const auto &change : std::vector<std::function<void()>>{
             [] { Press(Form1->Button1); }, [] { Press(Form1->Objekt); },
             [] { ChooseColor(QColor(10, 20, 30), true); },
             [] {
               Press(Form1->Button3); // the quadrilateral is selected
               Click(90, 100);
               Press(Form1->Button4);
             }}) {
      change();
      QVERIFY(Title().startsWith("t.svg*"));
      QVERIFY(Form1->SaveDrawing());
      QCOMPARE(Title(), QString("t.svg \u2014 Fillora"));
    }
    Press(Form1->Button2); // Erase: the fills are gone
    QCOMPARE(Title(), QString("t.svg* \u2014 Fillora"));
    // A name with the mark's own placeholder in it is shown as it is.
    SaveAs(Path("a[*]b.svg"));
    QCOMPARE(Title(), QString("a[*]b.svg \u2014 Fillora"));
    Click(200, 200);
    QCOMPARE(Title(), QString("a[*]b.svg* \u2014 Fillora"));
  }

  // Opening a file is one step of the history: Undo brings back the drawing it was opened over,
  // with its file and its unsaved changes; Redo opens it again.
  void openingAFileIsOneStep() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    SaveAs(Path("a.svg"));
    Click(300, 300);
    Click(400, 300);
    QCOMPARE(Title(), QString("a.svg* — Fillora"));
    const TableSnapshot table = TableNow();
    const auto pixels = Snapshot();
    const DrawingRecord edited = Form1->CurrentDrawing();
    Write(Path("b.svg"), Bytes(":/examples/07-bow-tie.svg"));
    QVERIFY(!Answer([&] { QVERIFY(Form1->OpenDrawing(Path("b.svg").toStdString())); },
                    QMessageBox::Discard)
                 .isEmpty());
    QCOMPARE(Title(), QString("b.svg — Fillora"));
    const auto opened = Snapshot();

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Open b.svg"));
    QCOMPARE(Title(), QString("a.svg* — Fillora"));
    EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
    EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
    QVERIFY(Form1->CurrentDrawing() == edited);
    QVERIFY(!StartNewPolygon);
    // The unsaved changes are the drawing's again: undone, it is as saved.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Title(), QString("a.svg — Fillora"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Title(), QString("b.svg — Fillora"));
    EXPECT_NO_DIFFERENCE(PictureDifference(opened, Snapshot()));
    // Saved over, the first file is known as saved: a step back to it is unsaved only for what
    // differs from that.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Form1->SaveDrawing());
    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Title(), QString("a.svg — Fillora"));
  }

  // A drawing changed by an edit counts as unsaved, and is as saved again once the edits are
  // undone; a save between makes the steps before it the unsaved ones.
  void editsMarkTheDrawingUnsaved() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSlantedTriangle);
    Press(Form1->Button1);
    SaveAs(Path("e.svg"));
    Press(Form1->Button3);
    QCOMPARE(Title(), QString("e.svg — Fillora"));
    Drag({150, 60}, {{170, 80}});
    QCOMPARE(Title(), QString("e.svg* — Fillora"));
    Key(Qt::Key_Right);
    Key(Qt::Key_Delete);
    QCOMPARE(Title(), QString("e.svg* — Fillora"));
    QVERIFY(Form1->SaveDrawing());
    QCOMPARE(Title(), QString("e.svg — Fillora"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Title(), QString("e.svg* — Fillora"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Title(), QString("e.svg — Fillora"));
    // What was saved opens as it is shown, once the selection is marked there too.
    const auto pixels = Snapshot();
    DestroyMainWindow();
    CreateMainWindow();
    QVERIFY(Form1->OpenDrawing(Path("e.svg").toStdString()));
    Press(Form1->Button3);
    Click(400, 400);
    EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
  }

  // The title is brought up to date whenever the event loop waits; a title set again on every
  // wait would wake the loop again, and an idle window would keep the processor busy.
  void anIdleWindowLeavesItsTitleAlone() {
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    Click(400, 400);
    QCOMPARE(Title(), QString("01-quadrilateral.svg* \u2014 Fillora"));
    struct Counter : QObject {
      int changes = 0;
      bool eventFilter(QObject *, QEvent *event) override {
        changes +=
            event->type() == QEvent::ModifiedChange || event->type() == QEvent::WindowTitleChange;
        return false;
      }
    } counter;
    Form1->Handle()->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
      Idle();
    }
    Form1->Handle()->removeEventFilter(&counter);
    QCOMPARE(counter.changes, 0);
  }

  // ---- the question before changes are lost ----

  void unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<int>("action"); // 0 close, 1 open, 2 New
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    const char *actions[] = {"close", "open", "New"};
    for (int a = 0; a < 3; ++a) {
      QTest::addRow("%s, Save", actions[a]) << a << int(QMessageBox::Save) << true << true;
      QTest::addRow("%s, Discard", actions[a]) << a << int(QMessageBox::Discard) << true << false;
      QTest::addRow("%s, Cancel", actions[a]) << a << int(QMessageBox::Cancel) << false << false;
    }
  }

  void unsavedChangesAreAskedAbout() {
    QFETCH(int, action);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    const QString path = Path("asked.svg");
    const QString other = Path("other.svg");
    Write(other, Bytes(":/examples/02-pentagon.svg"));
    DrawPolygon(kSlantedTriangle);
    SaveAs(path);
    const QByteArray before = Bytes(path);
    Click(100, 100);
    const int vertices = Drawing->VertexCount;
    bool closed = false;
    const QString asked = Answer(
        [&] {
          if (action == 0) {
            closed = CloseWindow();
          } else if (action == 1) {
            Form1->OpenDrawing(other.toStdString());
          } else {
            Press(Form1->Button5);
          }
        },
        QMessageBox::StandardButton(answer));
    QCOMPARE(asked, QString("Save the changes to asked.svg?"));
    QCOMPARE(Bytes(path) != before, saved);
    if (action == 0) {
      QCOMPARE(closed, goesOn);
    } else if (goesOn) {
      QCOMPARE(Drawing->VertexCount, action == 1 ? 6 : 0);
    } else {
      QCOMPARE(Drawing->VertexCount, vertices);
      QCOMPARE(Title(), QString("asked.svg* \u2014 Fillora"));
    }
  }

  void aDrawingWithoutAFileIsNotAskedAbout() {
    DrawPolygon(kSlantedTriangle);
    const QString asked = Answer(
        [] {
          Press(Form1->Button5);
          DrawPolygon(kSlantedTriangle);
          QVERIFY(CloseWindow());
        },
        QMessageBox::Cancel);
    QVERIFY(asked.isEmpty());
  }

  // ---- the round trip ----

  // Polygons, then fills, then perhaps a polygon still being entered: the drawing area after
  // saving and opening is the one before, pixel for pixel.
  void roundTripOfDrawingsAndFillsGivesTheSamePixels() {
    for (unsigned seed = 1; seed <= 25; ++seed) {
      Session session(seed);
      Press(Form1->Button5);
      for (int n = session.Between(1, 8); n > 0; --n) {
        session.Polygon();
      }
      for (int n = session.Between(0, 5); n > 0; --n) {
        if (session.Between(0, 2) == 0) {
          session.Colour();
        }
        session.Fill();
      }
      if (session.Between(0, 2) == 0) {
        session.Point();
        session.Point();
      }
      const QString first = Path(QString("clean-%1.svg").arg(seed));
      SaveAs(first);
      const TableSnapshot table = TableNow();
      const auto pixels = Snapshot();
      const ShownState editor = ShownNow();
      DestroyMainWindow();
      CreateMainWindow();
      QVERIFY(Form1->OpenDrawing(first.toStdString()));
      EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
      EXPECT_NO_DIFFERENCE(PictureDifference(pixels, Snapshot()));
      EXPECT_NO_DIFFERENCE(EditorDifference(editor, ShownNow()));
      DestroyMainWindow();
      CreateMainWindow();
    }
  }

  // Any session: the table, the editor state and the replay's pixels come back, in a new window
  // and in the same one; saving again writes the same bytes.
  void roundTripOfAnySession() {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      Session session(1000 + seed);
      for (int n = session.Between(0, 60); n > 0; --n) {
        session.Anything();
      }
      const QString first = Path(QString("any-%1.svg").arg(seed));
      if (Form1->Document().HasFile()) {
        Form1->SaveDrawing();
      }
      SaveAs(first);
      const QByteArray bytes = Bytes(first);
      QVERIFY(!bytes.isEmpty());
      const TableSnapshot table = TableNow();
      const ShownState editor = ShownNow();
      const DrawingRecord drawing = Form1->CurrentDrawing();
      for (int window = 0; window < 2; ++window) {
        if (window == 0) {
          DestroyMainWindow();
          CreateMainWindow();
        } else {
          session.Polygon();
        }
        const QString asked =
            Answer([&] { QVERIFY(Form1->OpenDrawing(first.toStdString())); }, QMessageBox::Discard);
        QVERIFY(asked.isEmpty() == (window == 0));
        EXPECT_NO_DIFFERENCE(TableDifference(table, TableNow()));
        EXPECT_NO_DIFFERENCE(EditorDifference(editor, ShownNow()));
        EXPECT_NO_DIFFERENCE(PictureDifference(Replayed(drawing), Snapshot()));
        QCOMPARE(Title(), QString("any-%1.svg \u2014 Fillora").arg(seed));
        const QString again = Path(QString("again-%1-%2.svg").arg(seed).arg(window));
        SaveAs(again);
        QCOMPARE(Bytes(again), bytes);
      }
      DestroyMainWindow();
      CreateMainWindow();
    }
  }

  // The replay is the window's own handlers, step for step: drawing and filling in the window
  // and replaying what a file keeps of it paint the same pixels.
  void replayPaintsWhatTheWindowPaints() {
    for (unsigned seed = 1; seed <= 25; ++seed) {
      Session session(500 + seed);
      Press(Form1->Button5);
      for (int n = session.Between(1, 10); n > 0; --n) {
        session.Polygon();
      }
      for (int n = session.Between(1, 4); n > 0; --n) {
        session.Fill();
      }
      EXPECT_NO_DIFFERENCE(PictureDifference(Replayed(Form1->CurrentDrawing()), Snapshot()));
    }
  }

  // ---- the lessons ----

  void everyLessonOpensWithItsNoteAsSaved() {
    const QStringList files = QDir(":/examples").entryList({"*.svg"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 10);
    const QDir source(FILLORA_EXAMPLES);
    QCOMPARE(source.entryList({"*.svg"}, QDir::Files, QDir::Name), files);
    for (const QString &file : files) {
      const QString resource = ":/examples/" + file;
      QCOMPARE(Bytes(resource), Bytes(source.filePath(file)));
      QVERIFY(Form1->OpenLesson(resource));
      const SvgReading reading = ReadSvgFile(resource);
      QVERIFY(reading.Lossless());
      QVERIFY(!reading.drawing.note.empty());
      QCOMPARE(Caption(Form1->Panel3), reading.drawing.note);
      QCOMPARE(Title(), file + " \u2014 Fillora");
      QCOMPARE(WriteSvg(Form1->CurrentDrawing()), Bytes(resource));
      EXPECT_NO_DIFFERENCE(PictureDifference(Replayed(reading.drawing), Snapshot()));
    }
  }

  void aLessonIsSavedUnderANameOfItsOwn() {
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    Click(400, 400);
    QString suggested;
    WithModal<QFileDialog>([] { Form1->SaveDrawing(); },
                           [&](QFileDialog *dialog) {
                             suggested = dialog->selectedFiles().value(0);
                             dialog->reject();
                           });
    QCOMPARE(QFileInfo(suggested).fileName(), QString("01-quadrilateral.svg"));
    QVERIFY(!suggested.startsWith(":"));
    // Changed, it is asked about like any drawing with a file.
    QCOMPARE(Answer([] { Press(Form1->Button5); }, QMessageBox::Cancel),
             QString("Save the changes to 01-quadrilateral.svg?"));
  }

  // A lesson's questions come first in the exercises and its rule is chosen to compare with,
  // whether the scan view opens after the lesson, was opened and closed before it, or is open.
  void aLessonAsksItsQuestionsInTheScanView_data() {
    QTest::addColumn<int>("view"); // 0 opened afterwards, 1 opened and closed before, 2 open
    QTest::newRow("view opened afterwards") << 0;
    QTest::newRow("view opened and closed before") << 1;
    QTest::newRow("view open") << 2;
  }
  void aLessonAsksItsQuestionsInTheScanView() {
    QFETCH(int, view);
    if (view > 0) {
      Press(Form1->ScanButton);
      if (view == 1) {
        Form1->ScanWindow()->close();
      }
    }
    QVERIFY(Form1->OpenLesson(":/examples/03-flat-bottomed-triangle.svg"));
    if (view < 2) {
      Press(Form1->ScanButton);
    }
    ScanView *scan = Form1->ScanWindow();
    QVERIFY(scan && scan->isVisible());
    QCOMPARE(RuleBox(scan)->currentText(), QString("Previous vertex only"));
    QVERIFY(scan->Comparison());
    QCOMPARE(scan->Comparison()->CountText(),
             std::string("Previous vertex only: 99 of 99 rows differ"));
    QTest::mouseClick(ExerciseButton(scan), Qt::LeftButton);
    QVERIFY(scan->ExerciseOn());
    QCOMPARE(QuestionLabel(scan)->text(),
             QString("Where does row 100 meet the outline? Mark each crossing, then Check."));
    QCOMPARE(scan->Row(), 100);
    QTest::keyClick(scan, Qt::Key_N);
    QCOMPARE(QuestionLabel(scan)->text(),
             QString("Which case does the vertex rule give the edge leaving V1 (160, 150)?"));
  }

  // A lesson made with Apply for all shows every polygon of its last Fill; each polygon is asked
  // the lesson's questions that fit it.
  void aLessonOfTwoPolygonsAsksEachItsOwn() {
    Press(Form1->ScanButton);
    QVERIFY(Form1->OpenLesson(":/examples/04-rectangles.svg"));
    ScanView *scan = Form1->ScanWindow();
    QCOMPARE(PolygonBox(scan)->count(), 2);
    QCOMPARE(RuleBox(scan)->currentText(), QString("Previous vertex only"));
    QTest::mouseClick(ExerciseButton(scan), Qt::LeftButton);
    QCOMPARE(scan->Row(), 130);
    QTest::keyClick(scan, Qt::Key_N);
    QCOMPARE(QuestionLabel(scan)->text(),
             QString("Which case does the vertex rule give the edge leaving V0 (60, 200)?"));
    scan->ShowPolygon(1);
    QCOMPARE(QuestionLabel(scan)->text(),
             QString("Which case does the vertex rule give the edge leaving V1 (540, 200)?"));
  }

  // New, or opening a drawing without a lesson, leaves the scan view nothing of the last lesson:
  // the same triangle, drawn again or opened from a file of its own, is asked the row in view
  // and compared with nothing. A rule the user chose stays.
  void theNextDrawingTakesNothingOfTheLesson_data() {
    QTest::addColumn<int>("next");    // 0 New and the triangle drawn, 1 a file of the triangle
    QTest::addColumn<bool>("chosen"); // the user chose another rule after opening the lesson
    QTest::newRow("New") << 0 << false;
    QTest::newRow("a drawing without a lesson") << 1 << false;
    QTest::newRow("New, a rule chosen") << 0 << true;
    QTest::newRow("a drawing without a lesson, a rule chosen") << 1 << true;
  }
  void theNextDrawingTakesNothingOfTheLesson() {
    QFETCH(int, next);
    QFETCH(bool, chosen);
    const QString lesson = ":/examples/03-flat-bottomed-triangle.svg";
    DrawingRecord plain = ReadSvgFile(lesson).drawing;
    plain.note.clear();
    plain.questions.clear();
    plain.compare = {};
    const QString path = Path("triangle.svg");
    Write(path, WriteSvg(plain));

    Press(Form1->ScanButton);
    ScanView *scan = Form1->ScanWindow();
    QVERIFY(Form1->OpenLesson(lesson));
    if (chosen) {
      scan->SetChoice({Rule::NoShortening, CrossingRounding::TowardFirstPoint});
    }
    if (next == 0) {
      Press(Form1->Button5);
      DrawPolygon(kFlatBottomedTriangle);
      Press(Form1->Button1);
    } else {
      QVERIFY(Form1->OpenDrawing(path.toStdString()));
    }
    QCOMPARE(scan->Trace()->polygons.size(), std::size_t(1));
    QCOMPARE(RuleBox(scan)->currentText(), QString(chosen ? "No shortening" : "Fillora's rule"));
    scan->SetChoice({});
    scan->SetRow(60);
    QTest::mouseClick(ExerciseButton(scan), Qt::LeftButton);
    QCOMPARE(scan->Row(), 60);
    QCOMPARE(Form1->CurrentDrawing().questions.size(), std::size_t(0));
  }

  void scanViewShowsTheLastFillOfAnOpenedDrawing() {
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    Press(Form1->ScanButton);
    ScanView *view = Form1->ScanWindow();
    QVERIFY(view);
    QCOMPARE(view->Trace()->polygons.size(), std::size_t(1));
    const TracePolygon &p = view->Trace()->polygons[0];
    QCOMPARE(std::vector<int>(p.rows[120 - 21].found), (std::vector<int>{30, 135}));
  }
};

QTEST_MAIN(FileTest)
#include "file_test.moc"
