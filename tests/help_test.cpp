// Help at hand: F1 opens the user guide in the user's language, at the scan view's section from
// the scan view, in one help window; the guide's links and pictures resolve in every language;
// Shift+F1 asks What's This in both windows; every control has a tooltip and the main controls
// and the scan view's parts a What's This text; and a lesson's note is shown in the user's
// language, also after the language changes.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWhatsThis>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "main/VertexTablePanel.h"
#include "main/ViewCommands.h"
#include "scan/ScanHelp.h"
#include "vcl/HelpWindow.h"

using namespace harness;

namespace {

// The default locale, which is the user's language, set as the program's Language menu sets it,
// and every window told.
void ChangeLanguage(const QString &name) {
  QLocale::setDefault(QLocale(name));
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCoreApplication::processEvents(); // posted to each window
}

THelpWindow *Help() { return THelpWindow::Instance(); }

// Each anchor the document names, and each link and picture it holds.
struct GuideParts {
  QSet<QString> anchors;
  QStringList links;
  QStringList images;
};

GuideParts PartsOf(const QTextDocument &document) {
  GuideParts parts;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextCharFormat format = f.fragment().charFormat();
      for (const QString &name : format.anchorNames()) {
        parts.anchors.insert(name);
      }
      if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        parts.links << format.anchorHref();
      }
      if (format.isImageFormat()) {
        parts.images << format.toImageFormat().name();
      }
    }
  }
  // The cells of the tables of keys are blocks of frames the walk above does not reach; they
  // hold no links.
  return parts;
}

bool IsControl(const QWidget *w, const QWidget *root) {
  const QWidget *parent = w->parentWidget();
  if (w->window() != root->window() || !w->isVisibleTo(root) ||
      qobject_cast<const QScrollBar *>(w) || qobject_cast<const QHeaderView *>(w) ||
      qobject_cast<const QTabBar *>(w) || qobject_cast<const QTabBar *>(parent) ||
      qobject_cast<const QAbstractItemView *>(parent) ||
      qobject_cast<const QAbstractSpinBox *>(parent)) {
    return false;
  }
  return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w) ||
         qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
         qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QLineEdit *>(w) ||
         qobject_cast<const QTabWidget *>(w);
}

QList<const QWidget *> ControlsOf(const QWidget *window) {
  QList<const QWidget *> controls;
  for (const QWidget *w : window->findChildren<QWidget *>()) {
    if (IsControl(w, window)) {
      controls << w;
    }
  }
  return controls;
}

// The controls `window` shows that have no tooltip, by their object names.
QStringList WithoutToolTip(const QWidget *window) {
  QStringList missing;
  for (const QWidget *w : ControlsOf(window)) {
    if (w->toolTip().isEmpty()) {
      missing << (w->objectName().isEmpty() ? QString(w->metaObject()->className())
                                            : w->objectName());
    }
  }
  return missing;
}

} // namespace

class HelpTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { start_ = QLocale(); }
  void init() {
    UseTemporarySettings();
    QSettings().clear(); // the scan view opens in a window of its own
    CreateMainWindow();
  }
  void cleanup() {
    DestroyMainWindow();
    QLocale::setDefault(start_);
    QVERIFY2(!Help(), "the help window goes with the window it belongs to");
  }

  void f1OpensTheGuideInTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en_GB"
                             << "en"
                             << "Fillora help";
    QTest::newRow("German") << "de_DE"
                            << "de"
                            << "Fillora-Hilfe";
    QTest::newRow("German of another region") << "de_CH"
                                              << "de"
                                              << "Fillora-Hilfe";
    QTest::newRow("Spanish") << "es_MX"
                             << "es"
                             << "Ayuda de Fillora";
    QTest::newRow("a language without a guide: English") << "fr_FR"
                                                         << "en"
                                                         << "Fillora help";
    QTest::newRow("the C locale: English") << "C"
                                           << "en"
                                           << "Fillora help";
  }
  void f1OpensTheGuideInTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QLocale::setDefault(QLocale(locale));
    PressKey(Qt::Key_F1);
    QVERIFY(Help());
    QVERIFY(Help()->isVisible());
    QCOMPARE(Help()->Language(), language);
    QCOMPARE(Help()->Browser()->documentTitle(), title);
    QCOMPARE(Help()->Browser()->source().path(), "/help/" + language + "/guide.html");
    QCOMPARE(Help()->Section(), QString());
    QCOMPARE(Help()->Browser()->verticalScrollBar()->value(), 0);
    QVERIFY2(Help()->Browser()->toPlainText().size() > 5000, "the whole guide");

    // F1 again raises the same window.
    THelpWindow *first = Help();
    Form1->Handle()->activateWindow();
    PressKey(Qt::Key_F1);
    QCOMPARE(Help(), first);
    QCOMPARE(Form1->Handle()->findChildren<QWidget *>("helpWindow").size(), 1);
    QTest::keyClick(Help(), Qt::Key_Escape);
    QVERIFY(!Help()->isVisible());
  }

  void theGuideFollowsAChangeOfLanguage() {
    QLocale::setDefault(QLocale("en_GB"));
    ScanView *view = OpenView();
    QTest::keyClick(view, Qt::Key_F1);
    QVERIFY(Help());
    QCOMPARE(Help()->Section(), QString(ScanHelpSection));
    ChangeLanguage("es_ES");
    QCOMPARE(Help()->Language(), "es");
    QCOMPARE(Help()->Browser()->documentTitle(), "Ayuda de Fillora");
    QCOMPARE(Help()->Section(), QString(ScanHelpSection)); // at the section it showed
    ChangeLanguage("de_DE");
    QCOMPARE(Help()->Language(), "de");
  }

  // From the scan view, in its window or docked in the main window, F1 and its menu's Help open
  // the guide at the scan view's section; the strip's menu opens it at the beginning.
  void f1InTheScanViewOpensItsSection() {
    ScanView *view = ViewOf(kQuadrilateral);
    QVERIFY(view->isWindow());
    QTest::keyClick(view, Qt::Key_F1);
    QVERIFY(Help() && Help()->isVisible());
    QCOMPARE(Help()->Section(), QString(ScanHelpSection));
    QVERIFY2(Help()->Browser()->verticalScrollBar()->value() > 0, "scrolled to the section");
    Help()->close();

    // Docked, the main window's F1 is the view's while the view has the keys.
    view->OnPlace(alBottom);
    QVERIFY(!view->isWindow());
    QTRY_VERIFY(view->isVisible());
    Named<QWidget>(view, "picture")->setFocus();
    PressKey(Qt::Key_F1);
    QCOMPARE(Help()->Section(), QString(ScanHelpSection));
    Form1->Button1->SetFocus();
    PressKey(Qt::Key_F1);
    QCOMPARE(Help()->Section(), QString()); // the main window's own

    // The view's menu: Help opens the guide there, and leaves the view where it is.
    Help()->close();
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction *a : menu->actions()) {
        if (a->text() == "Help") {
          menu->setActiveAction(a);
          QTest::keyClick(menu, Qt::Key_Return);
          chosen = true;
        }
      }
      if (!chosen) {
        menu->close();
      }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                view->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(view, &menuEvent);
    QVERIFY(chosen);
    QVERIFY(Help()->isVisible());
    QCOMPARE(Help()->Section(), QString(ScanHelpSection));
    QCOMPARE(view->Place(), alBottom);

    Help()->Browser()->scrollToAnchor("keys");
    QAction *help = nullptr;
    for (QAction *a : Form1->View().Menu()->actions()) {
      help = a->shortcut() == QKeySequence(Qt::Key_F1) ? a : help;
    }
    QVERIFY(help);
    help->trigger();
    QCOMPARE(Help()->Section(), QString());
    QCOMPARE(Help()->Browser()->verticalScrollBar()->value(), 0); // at the beginning
  }

  void shiftF1AsksWhatsThisInBothWindows() {
    PressKey(Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
    ScanView *view = OpenView();
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    QTest::keyClick(view, Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
  }

  // Every anchor a link names and every picture resolves in each guide, and the guides hold the
  // same sections, those the program opens among them.
  void theGuidesLinksAndPicturesResolve_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
  }
  void theGuidesLinksAndPicturesResolve() {
    QFETCH(QString, language);
    const QString file = THelpWindow::GuideFile(language);
    QCOMPARE(file, ":/help/" + language + "/guide.html");
    QTextBrowser browser;
    const QUrl source("qrc" + file);
    browser.setSource(source);
    const GuideParts parts = PartsOf(*browser.document());
    QTextBrowser english;
    english.setSource(QUrl("qrc:/help/en/guide.html"));
    QCOMPARE(parts.anchors, PartsOf(*english.document()).anchors);
    for (const QString &section : {QString("top"), QString(ScanHelpSection)}) {
      QVERIFY2(parts.anchors.contains(section), qPrintable(section));
    }
    QVERIFY(parts.links.size() >= 10);
    for (const QString &link : parts.links) {
      QVERIFY2(link.startsWith('#') && parts.anchors.contains(link.mid(1)), qPrintable(link));
    }
    QCOMPARE(parts.images.size(), 6);
    for (const QString &image : parts.images) {
      const QUrl url = source.resolved(QUrl(image));
      QVERIFY2(QFile::exists(':' + url.path()), qPrintable(image));
      const QVariant loaded = browser.document()->resource(QTextDocument::ImageResource, url);
      QVERIFY2(!loaded.value<QImage>().isNull() || !loaded.value<QPixmap>().isNull(),
               qPrintable(image));
    }
  }

  // Every control of both windows has a tooltip; the main window's controls and the scan view's
  // parts a What's This text; each column of the scan view's tables a header tooltip.
  void everyControlHasATooltipAndWhatsThis() {
    ScanView *view = ViewOf(kQuadrilateral);
    QCOMPARE(WithoutToolTip(Form1->Handle()), QStringList());
    QCOMPARE(WithoutToolTip(view), QStringList());
    QVERIFY(ControlsOf(Form1->Handle()).size() >= 9);
    Form1->VertexTable().Open();
    QCOMPARE(WithoutToolTip(Form1->VertexTable().Widget()), QStringList());
    QVERIFY(ControlsOf(Form1->VertexTable().Widget()).size() >= 6);
    QVERIFY(ControlsOf(view).size() >= 20);
    // The textbook's tables and their questions, shown only at times.
    Named<QTabWidget>(view, "tableTabs")->setCurrentIndex(1);
    Named<QPushButton>(view, "aetQuestions")->click();
    QVERIFY(Named<QWidget>(view, "aetQuestion")->isVisible());
    QCOMPARE(WithoutToolTip(view), QStringList());
    Form1->VisitControls([](const char *name, auto *control) {
      using T = std::remove_pointer_t<decltype(control)>;
      if constexpr (std::is_base_of_v<TControl, T> && !std::is_same_v<T, TLabel>) {
        if (static_cast<TControl *>(control) != Form1->Panel4) { // the line beside the area
          QVERIFY2(!control->Handle()->toolTip().isEmpty(), name);
          QVERIFY2(!control->Handle()->whatsThis().isEmpty(), name);
        }
      }
    });
    for (const char *part :
         {"polygon", "tableTabs", "edgeTable", "edgeTables", "etTable", "aetTable", "picture",
          "texts", "rowSlider", "exercise", "score", "ruleChoice", "zoom", "paintWithRule",
          "copyTrace", "saveTrace", "savePicture", "lessonNote"}) {
      QVERIFY2(!Named<QWidget>(view, part)->whatsThis().isEmpty(), part);
    }
    QVERIFY2(!view->whatsThis().isEmpty(), "for what has no text of its own");
    for (const char *name : {"edgeTable", "etTable", "aetTable"}) {
      auto *table = Named<QTableWidget>(view, name);
      for (int c = 0; c < table->columnCount(); ++c) {
        QVERIFY2(!table->horizontalHeaderItem(c)->toolTip().isEmpty(),
                 qPrintable(QString("%1 column %2").arg(name).arg(c)));
      }
    }
    // The texts are given again in a new language, none lost.
    ChangeLanguage("de_DE");
    QVERIFY(!Form1->Button1->Handle()->whatsThis().isEmpty());
    QVERIFY(!Table(view)->horizontalHeaderItem(3)->toolTip().isEmpty());
  }

  // A lesson opened shows its note in the user's language, in the strip and in the scan view,
  // else the untagged one; a change of language shows it again in the new one.
  void aLessonsNoteIsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("note");
    const QString english = "Row 120 meets the outline once at the vertex (30, 120): open Scan "
                            "and step to it";
    const QString german = "Zeile 120 trifft den Umriss am Eckpunkt (30, 120) einmal: Öffnen Sie "
                           "Scan und gehen Sie zu ihr";
    QTest::newRow("German") << "de_DE" << german;
    QTest::newRow("German of Austria") << "de_AT" << german;
    QTest::newRow("Spanish") << "es_ES"
                             << "La fila 120 corta el contorno una vez en el vértice (30, 120): "
                                "abra Scan y vaya hasta ella";
    QTest::newRow("English") << "en_US" << english;
    QTest::newRow("a language the lesson lacks") << "fr_FR" << english;
  }
  void aLessonsNoteIsInTheUsersLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, note);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(Form1->OpenLesson(":/examples/01-quadrilateral.svg"));
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)), note);
    ScanView *view = OpenView();
    auto *shown = Named<QLabel>(view, "lessonNote");
    QVERIFY(shown->isVisible());
    QVERIFY2(shown->text().endsWith(note), qPrintable(shown->text()));

    // And at a change of language, the strip and the view in the other.
    const bool german = locale.startsWith("de");
    ChangeLanguage(german ? "es_ES" : "de_DE");
    const QString other = german ? "La fila 120" : "Zeile 120";
    QVERIFY2(QString::fromStdString(Caption(Form1->Panel3)).startsWith(other),
             Caption(Form1->Panel3).c_str());
    QVERIFY2(shown->text().contains(other), qPrintable(shown->text()));
    QVERIFY2(!Form1->Document().Modified(Form1->CurrentDrawing()),
             "the drawing keeps every note as opened");
  }

private:
  QLocale start_;
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
