// The scan view in German and Spanish, on the real main window: its captions, a row's words, an
// exercise's verdict and a differing row's words in the language chosen, every text set again
// when the language changes at run time with what the view shows kept, English given back
// exactly, and no caption cut short, floating or docked. The tests begin in English whatever the
// machine's locale.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <memory>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/ElidedLabel.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// The language shown: "en", or one whose words the program holds as :/i18n/lesson_LANG.qm.
// Qt tells every widget of the change once its events are done.
std::unique_ptr<QTranslator> Translator;

bool UseLanguage(const QString &language) {
  if (Translator) {
    QCoreApplication::removeTranslator(Translator.get());
    Translator.reset();
  }
  QLocale::setDefault(QLocale(language));
  if (language != "en") {
    Translator = std::make_unique<QTranslator>();
    if (!Translator->load(":/i18n/lesson_" + language + ".qm")) {
      return false;
    }
    QCoreApplication::installTranslator(Translator.get());
  }
  // The change reaches the windows, their texts change, and the layouts follow, each in turn.
  for (int turn = 0; turn < 3; ++turn) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
  return true;
}

// Every text the view and its parts show or tell, by where it is: captions, labels, list and
// table entries, headers, tab names, prefixes, placeholders, tooltips, accessible names and
// descriptions, and the view's title.
QMap<QString, QString> TextsOf(const ScanView *view) {
  QMap<QString, QString> texts;
  texts["title"] = view->windowTitle();
  int n = 0;
  for (const QWidget *w : view->findChildren<QWidget *>()) {
    // Qt's own parts (a tab bar's scroll buttons) speak Qt's own translations.
    if (w->objectName().startsWith("qt_") || w->objectName().startsWith("Scroll")) {
      continue;
    }
    const QString at =
        QString("%1 %2 #%3 ").arg(w->metaObject()->className(), w->objectName()).arg(n++);
    const auto add = [&texts, &at](const QString &what, const QString &text) {
      if (!text.isEmpty()) {
        texts[at + what] = text;
      }
    };
    add("tooltip", w->toolTip());
    add("name", w->accessibleName());
    add("description", w->accessibleDescription());
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
      const auto *elided = dynamic_cast<const ElidedLabel *>(w);
      add("text", elided ? elided->FullText() : label->text());
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
      add("text", button->text());
    } else if (const auto *box = qobject_cast<const QComboBox *>(w)) {
      for (int i = 0; i < box->count(); ++i) {
        add(QString("item %1").arg(i), box->itemText(i));
      }
    } else if (const auto *spin = qobject_cast<const QSpinBox *>(w)) {
      add("affixes", spin->prefix() + "|" + spin->suffix());
    } else if (const auto *line = qobject_cast<const QLineEdit *>(w)) {
      add("placeholder", line->placeholderText());
    } else if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
      for (int i = 0; i < tabs->count(); ++i) {
        add(QString("tab %1").arg(i), tabs->tabText(i));
      }
    } else if (const auto *table = qobject_cast<const QTableWidget *>(w)) {
      for (int c = 0; c < table->columnCount(); ++c) {
        add(QString("header %1").arg(c), table->horizontalHeaderItem(c)->text());
        for (int r = 0; r < table->rowCount(); ++r) {
          if (const QTableWidgetItem *cell = table->item(r, c)) {
            add(QString("cell %1,%2").arg(r).arg(c), cell->text());
          }
        }
      }
    } else if (const auto *list = qobject_cast<const QListWidget *>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        add(QString("item %1").arg(i), list->item(i)->text());
      }
    }
  }
  return texts;
}

// The texts that still hold an English word the translations have words for.
QStringList EnglishIn(const QMap<QString, QString> &texts) {
  static const QRegularExpression english(
      "\\b(the|row|rows|edge|edges|crossing|crossings|runs|pair|vertex|rule|case|from|next|"
      "previous|copy|save|paint|check|question|questions|step|play|table|tables|exercise|"
      "rounding|shortening|textbook|shown|press|drag|mark|marked|right|wrong|lesson)\\b",
      QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (auto t = texts.begin(); t != texts.end(); ++t) {
    if (english.match(t.value()).hasMatch()) {
      found << t.key() + ": " + t.value();
    }
  }
  return found;
}

// The captions and one-line texts of the view's controls in sight that are cut short, by where
// they are: a button, a list, a spin box or a tab narrower than its words, a label whose words
// run past its edge, an elided label, a header narrower than its title.
QMap<QString, QString> CutShort(const QWidget *view) {
  QMap<QString, QString> cut;
  int n = 0;
  for (const QWidget *w : view->findChildren<QWidget *>()) {
    const QString name =
        QString("%1 %2 #%3")
            .arg(dynamic_cast<const ElidedLabel *>(w) ? "ElidedLabel"
                                                      : w->metaObject()->className(),
                 w->objectName())
            .arg(n++);
    if (!w->isVisible() || w->visibleRegion().isEmpty()) {
      continue;
    }
    if (const auto *elided = dynamic_cast<const ElidedLabel *>(w)) {
      if (elided->text() != elided->FullText()) {
        cut[name] = elided->text();
      }
    } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
      if (!label->wordWrap() && !Qt::mightBeRichText(label->text()) &&
          label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()) {
        cut[name] = label->text();
      }
    } else if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
               qobject_cast<const QSpinBox *>(w)) {
      if (w->width() < w->sizeHint().width()) {
        cut[name] = QString("%1 wide for %2").arg(w->width()).arg(w->sizeHint().width());
      }
    } else if (const auto *bar = qobject_cast<const QTabBar *>(w)) {
      for (int i = 0; i < bar->count(); ++i) {
        const int words = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) +
                          bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        if (bar->tabRect(i).width() < words) {
          cut[name + QString(" tab %1").arg(i)] = bar->tabText(i);
        }
      }
    } else if (const auto *header = qobject_cast<const QHeaderView *>(w)) {
      for (int i = 0; i < header->count(); ++i) {
        const QString title = header->model()->headerData(i, header->orientation()).toString();
        if (header->orientation() == Qt::Horizontal && !header->isSectionHidden(i) &&
            header->sectionSize(i) < header->fontMetrics().horizontalAdvance(title)) {
          cut[name + QString(" section %1").arg(i)] = title;
        }
      }
    }
  }
  return cut;
}

// The quadrilateral filled and shown at row 30, where the rule that starts a shortened edge at a
// new point makes the pair start a fifth of a column off the edge.
ScanView *ComparedAtRow30() {
  ScanView *view = ViewOf(kQuadrilateral);
  view->SetChoice({Rule::ShortenedStartPoint, CrossingRounding::TowardFirstPoint});
  view->SetRow(30);
  return view;
}

const char *const EnglishCompared =
    "Shortened start as a new point: 45 of 159 rows differ. Row 30 under Shortened start as a new "
    "point: crossings 47, 75; runs 47..74. The pair starts at (30, 119), a fifth of a column left "
    "of the edge on that row, and its line from there to (50, 20) meets row 30 at 47.98, not at "
    "the edge's 48.";

} // namespace

class ScanLanguageTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(UseLanguage("en"));
    CreateMainWindow();
    QSettings().clear();
  }
  void cleanup() {
    DestroyMainWindow();
    UseLanguage("en");
  }

  void languages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("row");      // the row's words at row 30
    QTest::addColumn<QString>("compared"); // the differing row's words
    QTest::addColumn<QString>("header");   // the edge table's last column
    QTest::addColumn<QString>("verdict");  // row 120 checked with no marks
    QTest::newRow("German") << "de"
                            << "Scanlinie 30 (Scanlinien 21 bis 179)"
                            << "Verkürzter Anfang, neuer Punkt: 45 von 159 Scanlinien weichen ab. "
                               "Scanlinie 30 unter Verkürzter Anfang, neuer Punkt: "
                               "Kreuzungspunkte 47, 75; Spannen 47..74. Das Paar beginnt bei (30, "
                               "119), ein Fünftel einer Spalte links von der Kante auf jener "
                               "Scanlinie, und seine Gerade von dort bis (50, 20) trifft "
                               "Scanlinie 30 bei 47,98, nicht bei 48 wie die Kante."
                            << "Fall der Regel"
                            << "<b>Falsch: keine Markierungen, 2 Kreuzungspunkte übersehen.</b>";
    QTest::newRow("Spanish") << "es"
                             << "Línea de barrido 30 (líneas 21 a 179)"
                             << "Inicio acortado, punto nuevo: 45 de 159 líneas difieren. "
                                "Línea 30 con Inicio acortado, punto nuevo: puntos de cruce "
                                "47, 75; tramos 47..74. El par empieza en (30, 119), un quinto de "
                                "columna a la izquierda de la arista en esa línea, y su recta "
                                "desde allí hasta (50, 20) corta la línea 30 en 47,98, no en el "
                                "48 de la arista."
                             << "Caso de la regla"
                             << "<b>Incorrecto: ninguna marca; sin marcar: 2 puntos de cruce.</b>";
  }

  // The translations are compiled into the program, and each knows the view's words.
  void theTranslationsAreInTheProgram_data() { languages_data(); }
  void theTranslationsAreInTheProgram() {
    QFETCH(QString, language);
    QFETCH(QString, header);
    QTranslator translator;
    QVERIFY2(translator.load(":/i18n/lesson_" + language + ".qm"), "no translation compiled in");
    QCOMPARE(translator.translate("EdgeTable", "Rule case"), header);
  }

  // Switched while the view shows a rule compared at a row: its captions, the row's words, the
  // edge table and the comparison in the language, with no English word left, the row and the
  // rule kept; and back in English every text exactly as it was, the decimal point too.
  void switchingTheLanguageSetsEveryTextAgain_data() { languages_data(); }
  void switchingTheLanguageSetsEveryTextAgain() {
    QFETCH(QString, language);
    QFETCH(QString, row);
    QFETCH(QString, compared);
    QFETCH(QString, header);
    ScanView *view = ComparedAtRow30();
    QCOMPARE(CompareLabel(view)->text(), QString(EnglishCompared));
    const QMap<QString, QString> english = TextsOf(view);

    QVERIFY(UseLanguage(language));
    QCOMPARE(CompareLabel(view)->text(), compared);
    QCOMPARE(Table(view)->horizontalHeaderItem(3)->text(), header);
    bool rowShown = false;
    for (const QLabel *label : view->findChildren<QLabel *>()) {
      rowShown = rowShown || label->text() == row;
    }
    QVERIFY2(rowShown, qPrintable(row));
    const QMap<QString, QString> translated = TextsOf(view);
    QCOMPARE(translated.keys(), english.keys());
    const QStringList left = EnglishIn(translated);
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    QCOMPARE(view->Row(), 30);
    QVERIFY(view->Choice() ==
            FillChoice({Rule::ShortenedStartPoint, CrossingRounding::TowardFirstPoint}));

    QVERIFY(UseLanguage("en"));
    const QMap<QString, QString> again = TextsOf(view);
    for (auto t = english.begin(); t != english.end(); ++t) {
      QCOMPARE(again.value(t.key()), t.value());
    }
    QCOMPARE(again.size(), english.size());
  }

  // An exercise checked and then switched: the verdict in the language, the question, its row
  // and the score kept; back in English the verdict as it was.
  void anExerciseKeepsItsQuestionThroughTheSwitch_data() { languages_data(); }
  void anExerciseKeepsItsQuestionThroughTheSwitch() {
    QFETCH(QString, language);
    QFETCH(QString, verdict);
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(120);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(view->ExerciseOn());
    QTest::mouseClick(CheckButton(view), Qt::LeftButton);
    const QString english = VerdictLabel(view)->text();
    QVERIFY2(english.startsWith("<b>Wrong: no marks, 2 crossings missed.</b>"),
             qPrintable(english));
    const QString question = QuestionLabel(view)->text();

    QVERIFY(UseLanguage(language));
    QVERIFY2(VerdictLabel(view)->text().startsWith(verdict),
             qPrintable(VerdictLabel(view)->text()));
    QVERIFY(QuestionLabel(view)->text() != question);
    QVERIFY(view->ExerciseOn());
    QCOMPARE(view->Row(), 120);
    QVERIFY(view->Session().Checked());
    QCOMPARE(view->Session().CrossingsAsked(), 1);
    const QStringList left = EnglishIn(TextsOf(view));
    QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));

    QVERIFY(UseLanguage("en"));
    QCOMPARE(VerdictLabel(view)->text(), english);
    QCOMPARE(QuestionLabel(view)->text(), question);
  }

  void nothingIsCutShort_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("place");
    for (const char *language : {"de", "es"}) {
      for (const auto &[name, place] : {std::pair<const char *, TAlign>{"floating", alNone},
                                        {"docked below", alBottom},
                                        {"docked beside", alRight}}) {
        QTest::addRow("%s, %s", language, name) << language << static_cast<int>(place);
      }
    }
  }

  // Floating at its size and docked, with the edge list and with the textbook's tables, with
  // exercises off and on: every caption of the view whole in the language, as in English. The
  // lines that shorten themselves with "…" (the vertices, the active edge table's caption, the
  // score) may do so only where they do in English.
  void nothingIsCutShort() {
    QFETCH(QString, language);
    QFETCH(int, place);
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(60);
    if (place != alNone) {
      view->OnPlace(static_cast<TAlign>(place));
      QApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto *tabs = Named<QTabWidget>(view, "tableTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      for (bool exercise : {false, true}) {
        view->SetExercise(exercise);
        QApplication::processEvents();
        const QString where = QString("tab %1, exercise %2: ").arg(tab).arg(exercise);
        const QMap<QString, QString> english = CutShort(view);
        for (auto c = english.begin(); c != english.end(); ++c) {
          QVERIFY2(c.key().startsWith("ElidedLabel"),
                   qPrintable(where + "in English " + c.key() + ": " + c.value()));
        }
        QVERIFY(UseLanguage(language));
        const QMap<QString, QString> translated = CutShort(view);
        QVERIFY(UseLanguage("en"));
        for (auto c = translated.begin(); c != translated.end(); ++c) {
          QVERIFY2(english.contains(c.key()), qPrintable(where + c.key() + ": " + c.value()));
        }
      }
    }
  }
};

QTEST_MAIN(ScanLanguageTest)
#include "scan_language_test.moc"
