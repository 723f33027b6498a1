// Under the drawing area, in the real main window: the strip, whose messages show their beginning
// and end however long they are and stay whole in its tooltip and in the log it opens; and the two
// panels, which keep the pointer's last position whatever the commands do.
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "FormHarness.h"
#include "main/ViewCommands.h"

using namespace harness;

namespace {

std::string Strip() { return Caption(Form1->Panel3); }
std::string Shown() { return Form1->Panel3->ShownCaption(); }
QString Tooltip() {
  return QTextDocumentFragment::fromHtml(Form1->Panel3->Handle()->toolTip()).toPlainText();
}
std::string Position() { return Caption(Form1->Panel1) + " " + Caption(Form1->Panel2); }

bool StartsWith(const std::string &text, const std::string &start) {
  return text.compare(0, start.size(), start) == 0;
}
bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

class StatusTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  QString Path(const QString &name) const { return folder_.filePath(name); }

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  // ---- the strip ----

  void aLongMessageShowsItsBeginningAndItsEnd_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    // What the strip shows of it whole: its beginning, and its end.
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("ends");
    // The file's name gives way first: the cause is shown whole.
    QTest::newRow("a long file name")
        << QString(150, 'n') + ".svg"
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'>\n<polygon points='1,1 abc,2'/>"
                      "\n</svg>")
        << "Not opened: nnnnnnnnnn"
        << ", line 2: points: \"abc\" is not a number.";
    // A cause too long by itself loses its middle, never its ends.
    QTest::newRow("a long cause")
        << "bad.svg"
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' "
                      "xmlns:fillora='https://fillora.github.io/drawing'><fillora:drawing>"
                      "<fillora:compare rule='No shortening' rounding='towards the nearest whole "
                      "column'/></fillora:drawing></svg>")
        << "Not opened: bad.svg, line 1: compare rounding: "
        << "expected, not \"towards the nearest whole column\".";
  }

  void aLongMessageShowsItsBeginningAndItsEnd() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, begins);
    QFETCH(QString, ends);
    Write(Path(name), content);
    QVERIFY(!Form1->OpenDrawing(Path(name).toStdString()));
    const std::string message = Strip();
    QVERIFY2(StartsWith(message, "Not opened: " + name.left(20).toStdString()), message.c_str());
    const std::string shown = Shown();
    QVERIFY2(shown != message, "the message is too long for the strip");
    QVERIFY2(StartsWith(shown, begins.toStdString()), shown.c_str());
    QVERIFY2(EndsWith(shown, ends.toStdString()), shown.c_str());
    QVERIFY2(shown.find("\u2026") != std::string::npos, shown.c_str());
    // It fits the strip, within its frame.
    const QFontMetrics metrics(Form1->Panel3->Handle()->font());
    QVERIFY(metrics.horizontalAdvance(QString::fromStdString(shown)) <= 646 - 4);
    // Whole in the tooltip and in the log.
    QVERIFY2(Tooltip().contains(QString::fromStdString(message)), qPrintable(Tooltip()));
    QVERIFY(!Form1->Messages().Lines().empty());
    QVERIFY(Form1->Messages().Lines().back().endsWith(QString::fromStdString(message)));
  }

  void aMessageThatFitsIsShownAsItIs() {
    QVERIFY(!Form1->OpenDrawing(Path("missing.svg").toStdString()));
    QCOMPARE(Shown(), Strip());
    QCOMPARE(Strip(), std::string("Not opened: missing.svg: it cannot be read: No such file or "
                                  "directory."));
  }

  void theStripSaysAgainWhatWasReplaced() {
    // Clicks show the same hint after each other; a notice between them, and the same notice
    // once more after a hint, must each be shown.
    const std::string hint =
        "Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.";
    const std::string notice =
        "Not opened: missing.svg: it cannot be read: No such file or directory.";
    QWidget *area = Form1->Image1->Handle();
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(Strip(), hint);
    QVERIFY(!Form1->OpenDrawing(Path("missing.svg").toStdString()));
    QCOMPARE(Strip(), notice);
    QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(50, 70));
    QCOMPARE(Strip(), hint);
    QVERIFY(Tooltip().contains(QString::fromStdString(hint)));
    QVERIFY(!Form1->OpenDrawing(Path("missing.svg").toStdString()));
    QCOMPARE(Strip(), notice);
    QVERIFY(Tooltip().contains(QString::fromStdString(notice)));
  }

  void theZoomLabelAndAMessageDoNotOverlap_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullScreen"); // the strip's text larger
    QTest::newRow("zoom 3") << 3 << false;
    QTest::newRow("Fit in full screen") << int(TImage::ZoomFit) << true;
  }

  // The zoom shown at the strip's right end: a long message ends before it, shortened; a short
  // one stays where it is at 1x, centred. No pixel of a message lies where the label is.
  void theZoomLabelAndAMessageDoNotOverlap() {
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);
    // The zoom is kept for the next start: the next test starts at 1x again.
    struct Back {
      ~Back() { Form1->Image1->SetZoom(1); }
    } back;
    QWidget *strip = Form1->Panel3->Handle();
    const auto grab = [strip] {
      strip->repaint();
      return strip->grab().toImage();
    };
    QVERIFY(!Form1->OpenDrawing(Path("missing.svg").toStdString()));
    const QImage shortAt1x = grab();
    QVERIFY(!Form1->OpenDrawing(Path(QString(200, 'n') + ".svg").toStdString()));
    if (fullScreen) {
      Form1->View().SetFullScreen(true);
    }
    Form1->Image1->SetZoom(zoom);
    // The label is made at the first zoom other than 1x.
    auto *label = strip->findChild<QLabel *>("zoomLabel");
    QVERIFY(label);
    QTRY_VERIFY(label->isVisible() && !label->geometry().isEmpty());
    QApplication::processEvents();
    const QRect under = label->geometry();
    const auto clearUnder = [&](const QImage &image) {
      const QRgb background = ToQColor(Form1->Panel3->Color).rgb();
      for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left() - 2; x <= under.right(); ++x) {
          if (image.pixel(x, y) != background) {
            return QString("a message's pixel at %1,%2 where the label is").arg(x).arg(y);
          }
        }
      }
      return QString();
    };
    // What the message leaves where the label is, the label taken away for the look.
    label->hide();
    const QImage longMessage = grab();
    QString wrong = clearUnder(longMessage);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(Shown().find("\u2026") != std::string::npos);
    QVERIFY(!Form1->OpenDrawing(Path("missing.svg").toStdString()));
    const QImage shortMessage = grab();
    wrong = clearUnder(shortMessage);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (!fullScreen) {
      QCOMPARE(shortMessage, shortAt1x);
    } else {
      Form1->View().SetFullScreen(false);
    }
    label->show();
  }

  // The strip paints the caption it shows: whole where it fits, else shortened, however near the
  // caption comes to fitting; around that edge a pixel of width decides.
  void theStripPaintsWhatItShowsAtTheEdgeOfFitting() {
    TPanel *strip = Form1->Panel3;
    QWidget *widget = strip->Handle();
    const QString words = "Cursor at x= 321, y= 123: Space adds a point, Shift+Enter closes, "
                          "Backspace and Esc take points back. Fill, Erase, Select, Polygon. ";
    const QFontMetrics metrics = widget->fontMetrics();
    QString caption;
    while (metrics.horizontalAdvance(caption) <= widget->width()) {
      caption += words.at(caption.size() % words.size());
    }
    int whole = 0;
    int shortened = 0;
    for (int cut = 12; cut >= 0; --cut) {
      strip->Caption = caption.left(caption.size() - cut).toStdString();
      const std::string shown = strip->ShownCaption();
      (shown == Caption(strip) ? whole : shortened) += 1;
      const QImage painted = widget->grab().toImage();
      strip->Caption = shown;
      QCOMPARE(strip->ShownCaption(), shown);
      QVERIFY2(widget->grab().toImage() == painted, shown.c_str());
    }
    QVERIFY(whole > 0 && shortened > 0);
  }

  // Clicking the strip opens the log: the last 100 messages, each once as it appeared, read-only
  // but selectable and copyable, and still taking the messages that follow.
  void theStripOpensALogOfTheLast100Messages() {
    auto missing = [this](int i) { return Path(QString("missing-%1.svg").arg(i)).toStdString(); };
    auto message = [](int i) {
      return QString("Not opened: missing-%1.svg: it cannot be read: No such file or directory.")
          .arg(i);
    };
    for (int i = 0; i < 105; ++i) {
      Form1->OpenDrawing(missing(i));
      if (i == 50) {
        Form1->OpenDrawing(missing(i)); // the same message still in the strip
      }
    }
    const std::deque<QString> &lines = Form1->Messages().Lines();
    QCOMPARE(lines.size(), std::size_t(100));
    QVERIFY2(lines.front().endsWith("  " + message(5)), qPrintable(lines.front()));
    QVERIFY2(lines.back().endsWith("  " + message(104)), qPrintable(lines.back()));
    // The hint for entering a polygon is no message.
    Click(100, 100);
    QCOMPARE(lines.size(), std::size_t(100));
    QVERIFY(lines.back().endsWith(message(104)));

    QVERIFY(Tooltip().contains("Click for the last 100 messages"));
    Press(Form1->Panel3);
    QPlainTextEdit *view = Form1->Messages().View();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QVERIFY(view->isReadOnly());
    QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(view->blockCount(), 100);
    QVERIFY(view->toPlainText().endsWith(message(104)));
    view->selectAll();
    view->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), view->toPlainText());

    Form1->OpenDrawing(missing(105));
    QCOMPARE(view->blockCount(), 100);
    QVERIFY(view->toPlainText().endsWith(message(105)));
    QVERIFY(view->document()->firstBlock().text().endsWith(message(6)));
  }

  // ---- the position panels ----

  // They read "Panel1" and "Panel2" only until the pointer first moves over the drawing area;
  // from then on they keep its last position through every command.
  void thePanelsKeepTheLastPositionThroughEveryCommand() {
    QCOMPARE(Position(), std::string("Panel1 Panel2"));
    const QString drawing = Path("t.svg");
    Write(drawing, "<svg xmlns='http://www.w3.org/2000/svg'><polygon points='10,10 90,10 50,60' "
                   "fill='#ff0000'/></svg>");
    QVERIFY(Form1->OpenDrawing(drawing.toStdString()));
    Press(Form1->Button2);
    QCOMPARE(Position(), std::string("Panel1 Panel2"));
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(123, 45));
    QCOMPARE(Position(), std::string("x= 123 y= 45"));
    const std::function<void()> commands[] = {
        [] { Press(Form1->Button2); }, // Erase
        [] { Press(Form1->Button1); }, // Fill
        [&] {
          Answer([&] { QVERIFY(Form1->OpenDrawing(drawing.toStdString())); }, QMessageBox::Discard);
        },                                                                    // Open
        [] { PressKey(Qt::Key_Z, Qt::ControlModifier); },                     // Undo
        [] { PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, // Redo
        [] { Press(Form1->Button3); },                                        // Select
        [] { Press(Form1->Button4); },                                        // Polygon
        [] { Answer([] { Press(Form1->Button5); }, QMessageBox::Discard); },  // New
    };
    for (const auto &command : commands) {
      command();
      QCOMPARE(Position(), std::string("x= 123 y= 45"));
    }
    // The widest position fits the panels whole.
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(608, 498));
    QCOMPARE(Position(), std::string("x= 608 y= 498"));
    QCOMPARE(Form1->Panel1->ShownCaption(), Caption(Form1->Panel1));
    QCOMPARE(Form1->Panel2->ShownCaption(), Caption(Form1->Panel2));
  }
};

QTEST_MAIN(StatusTest)
#include "status_test.moc"
