// The real main window in English, German and Spanish: every caption of its form resource is a
// text to translate; no caption is cut in any language at the window's own size; the Language
// menu changes every text the window shows at once, and English again gives exactly the English
// texts.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <map>

#include "FormHarness.h"
#include "main/FormCaptions.h"
#include "main/VertexTablePanel.h"
#include "main/ViewCommands.h"
#include "platform/Languages.h"
#include "platform/Texts.h"
#include "svg/SvgMessage.h"

using namespace harness;

namespace {

// The Language menu's entry named `name`, as a user picks it.
void Choose(const QString &name) {
  QMenu *languages = nullptr;
  for (QAction *action : Form1->View().Menu()->actions()) {
    if (action->menu() && action->menu()->actions().size() == 5) {
      languages = action->menu();
    }
  }
  QVERIFY(languages);
  emit languages->aboutToShow();
  for (QAction *action : languages->actions()) {
    if (action->text() == name) {
      action->trigger();
      return;
    }
  }
  QFAIL(qPrintable("no entry " + name));
}

// Every text the window shows or tells of, by where it is: the controls' captions, tooltips and
// accessible names, the menus' entries, the strip, the coordinates.
std::map<QString, QString> Texts() {
  std::map<QString, QString> texts;
  QWidget *window = Form1->Handle();
  Form1->VisitControls([&texts](const char *name, auto *field) {
    if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(field)>>) {
      const QString n = QString::fromLatin1(name);
      texts[n + " caption"] = QString::fromStdString(field->Caption());
      texts[n + " tooltip"] = field->Handle()->toolTip();
      texts[n + " accessible name"] = field->Handle()->accessibleName();
      texts[n + " accessible description"] = field->Handle()->accessibleDescription();
    }
  });
  int i = 0;
  for (QAction *action : window->findChildren<QAction *>()) {
    texts["action " + QString::number(i++)] = action->text();
  }
  for (QMenu *menu : window->findChildren<QMenu *>()) {
    texts["menu " + QString::number(i++)] = menu->title();
  }
  for (QLabel *label : window->findChildren<QLabel *>()) {
    if (label->isVisible()) {
      texts["label " + QString::number(i++)] = label->text();
    }
  }
  // The other windows' own: the vertex table's.
  for (QWidget *w : window->findChildren<QWidget *>()) {
    const QString n = QString::number(i++);
    if (w->isWindow() && w->isVisible()) {
      texts["title " + n] = w->windowTitle();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isVisible()) {
      texts["button " + n] = button->text();
      texts["button tooltip " + n] = button->toolTip();
    }
    if (auto *tree = qobject_cast<QTreeWidget *>(w); tree && tree->isVisible()) {
      texts["header " + n] = tree->headerItem()->text(0);
      for (QTreeWidgetItemIterator item(tree); *item; ++item) {
        texts["row " + QString::number(i++)] = (*item)->text((*item)->columnCount() - 1);
      }
    }
    if (auto *box = qobject_cast<QComboBox *>(w); box && box->isVisible()) {
      texts["choice " + n] = box->itemText(0);
    }
  }
  return texts;
}

// Texts every language writes alike: names, and words German and Spanish share with English.
bool Alike(const QString &text) {
  static const QRegularExpression alike(
      QStringLiteral("^(|Fillora|Panel1|Panel2|Objekt|Polygon|Scan|x= \\d+|y= \\d+|-?\\d+|"
                     "Deutsch|English|Espa\u00f1ol|Zoom \\d\u00d7|Polygon \\d+)$"));
  return alike.match(text).hasMatch();
}

} // namespace

class LanguageTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() {
    UseLanguage(QStringLiteral("en"));
    DestroyMainWindow();
  }

  void everyCaptionOfTheFormResourceIsATextToTranslate() {
    static const QRegularExpression caption(QStringLiteral("^\\s*Caption = '(.*)'\\s*$"),
                                            QRegularExpression::MultilineOption);
    int captions = 0;
    auto found = caption.globalMatch(QString::fromUtf8(Unit1Resource));
    while (found.hasNext()) {
      const std::string text = found.next().captured(1).toStdString();
      ++captions;
      QVERIFY2(text.empty() || FormName(text) || !FormCaption(text).Empty(), text.c_str());
    }
    QVERIFY(captions > 0);
    // A name shown as it stands is no text to translate.
    QVERIFY(FormCaption("Panel1").Empty());
  }

  void noCaptionIsCutInAnyLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
  }

  void noCaptionIsCutInAnyLanguage() {
    QFETCH(QString, language);
    UseLanguage(language);
    // The pointer at its widest coordinates, and the longest hint the strip shows by itself.
    Click(100, 100);
    // (QTest moves nowhere to where the pointer stood last: the run before ended there.)
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(300, 300));
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(609, 499));
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 609"));
    QCOMPARE(Form1->Width(), 750);
    QCOMPARE(Form1->Height(), 550);
    std::vector<TControl *> beside;
    Form1->VisitControls([&](const char *name, auto *field) {
      if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(field)>>) {
        // The check box's own caption never shows: its labels are its caption.
        if (static_cast<TControl *>(field) == Form1->Objekt) {
          return;
        }
        QVERIFY2(CaptionOverflow(field) <= 0,
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels too wide")
                                .arg(name, QString::fromStdString(field->Caption()))
                                .arg(CaptionOverflow(field))));
        beside.push_back(field);
      }
    });
    // The strip's own words while the drawing area has the keyboard: points to take back, and
    // in Select mode.
    for (TControl *mode :
         {static_cast<TControl *>(Form1->Button4), static_cast<TControl *>(Form1->Button3)}) {
      if (mode == Form1->Button3) {
        Press(mode);
      }
      Form1->Image1->SetFocus();
      QApplication::processEvents();
      QVERIFY2(CaptionOverflow(Form1->Panel3) <= 0,
               qPrintable(QStringLiteral("the strip: \"%1\" is %2 pixels too wide")
                              .arg(QString::fromStdString(Form1->Panel3->Caption()))
                              .arg(CaptionOverflow(Form1->Panel3))));
    }
    // A control grown to show its caption covers none of the others.
    for (TControl *a : beside) {
      for (TControl *b : beside) {
        const QRect ra = a->Handle()->geometry();
        const QRect rb = b->Handle()->geometry();
        if (a != b && a != Form1->Image1 && b != Form1->Image1 && ra.intersects(rb)) {
          QFAIL(qPrintable(QStringLiteral("\"%1\" overlaps \"%2\"")
                               .arg(QString::fromStdString(a->Caption()),
                                    QString::fromStdString(b->Caption()))));
        }
      }
    }
  }

  void theLanguageMenuChangesEveryTextAndEnglishGivesTheEnglishTextsBack_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fill");
    QTest::newRow("Deutsch") << "Deutsch"
                             << "F\u00fcllen";
    QTest::newRow("Espa\u00f1ol") << "Espa\u00f1ol"
                                  << "Rellenar";
  }

  void theLanguageMenuChangesEveryTextAndEnglishGivesTheEnglishTextsBack() {
    QFETCH(QString, entry);
    QFETCH(QString, fill);
    // A polygon in the vertex table, a notice in the strip, and a zoom shown beside it.
    DrawPolygon({{100, 80}, {300, 80}, {100, 280}});
    Form1->VertexTable().Open();
    Press(Form1->Button5);
    DrawPolygon({{100, 80}, {300, 80}});
    Press(Form1->Button1);
    Form1->View().SetZoom(2);
    const std::map<QString, QString> english = Texts();
    QCOMPARE(english.at("Panel3 caption"),
             QStringLiteral("Nothing to fill: this polygon has only 2 vertices; it takes 3 to "
                            "enclose an area."));

    Choose(entry);
    const std::map<QString, QString> other = Texts();
    QCOMPARE(other.at("Button1 caption"), fill);
    QCOMPARE(other.size(), english.size());
    for (const auto &[where, text] : english) {
      if (!Alike(text)) {
        QVERIFY2(other.at(where) != text, qPrintable(where + ": \"" + text + "\""));
      }
    }
    QCOMPARE(LanguageSetting(), entry == "Deutsch" ? QStringLiteral("de") : QStringLiteral("es"));

    Choose(QStringLiteral("English"));
    const std::map<QString, QString> back = Texts();
    for (const auto &[where, text] : english) {
      QCOMPARE(back.at(where), text);
    }
  }

  void systemLanguageFollowsTheSystemAgain() {
    Choose(QStringLiteral("Deutsch"));
    QCOMPARE(CurrentLanguage(), QStringLiteral("de"));
    // The tests' runs speak English whatever the machine: FILLORA_LANGUAGE.
    Choose(Translated(FILLORA_TEXT("ViewCommands", "&System language")));
    QCOMPARE(LanguageSetting(), QString());
    QCOMPARE(CurrentLanguage(), QStringLiteral("en"));
    QCOMPARE(Caption(Form1->Button1), std::string("Fill"));
  }

  void aNoticeInTheStripIsSaidAgainInTheLanguageChosen() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<path d=\"M 1 1 X\"/></svg>");
    file.close();
    Choose(QStringLiteral("Deutsch"));
    QVERIFY(!Form1->OpenDrawing(path.toStdString()));
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)),
             QStringLiteral("Nicht ge\u00f6ffnet: bad.svg, Zeile 2: Pfaddaten: X ist kein "
                            "Pfadbefehl."));
    Choose(QStringLiteral("English"));
    QCOMPARE(Caption(Form1->Panel3),
             std::string("Not opened: bad.svg, line 2: path data: X is not a path command."));
  }

  void numbersThatAreNoCoordinatesFollowTheLanguage() {
    const TText text = FILLORA_TEXT("T", "%1 at %2").Quantity("1,250.5", 1250.5, 1).Arg(1250);
    QCOMPARE(Translated(text), QStringLiteral("1,250.5 at 1250"));
    UseLanguage(QStringLiteral("de"));
    QCOMPARE(Translated(text), QStringLiteral("1.250,5 at 1250"));
    UseLanguage(QStringLiteral("es"));
    QCOMPARE(Translated(text), QStringLiteral("1250,5 at 1250"));

    // A distance and a scale in the message on an opened file, a count and a name beside them.
    SvgReading reading;
    reading.drawing.polygons.resize(1);
    reading.curvedShapes = 2;
    reading.tolerance = 0.25;
    reading.scaled = true;
    reading.scale = 12.5;
    const TText opened = SvgReadingText(reading, QStringLiteral("wave.svg"));
    UseLanguage(QStringLiteral("de"));
    QCOMPARE(Translated(opened),
             QStringLiteral("wave.svg ge\u00f6ffnet: 2 gekr\u00fcmmte Formen mit geraden Kanten "
                            "gezeichnet, auf 0,25 Pixel genau; mit 1.250 % ihrer Gr\u00f6\u00dfe "
                            "gezeigt und mittig in die Zeichenfl\u00e4che eingepasst."));
    UseLanguage(QStringLiteral("en"));
    QCOMPARE(Translated(opened),
             QStringLiteral("Opened wave.svg: 2 curved shapes drawn with straight edges, within "
                            "0.25 pixels; shown at 1,250 % of its size and centred to fit the "
                            "drawing area."));
  }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
