/*
 * Shows the compiled-in guide in a single reusable window. Open creates the window if none exists,
 * shows it, and has Load turn the user's language and a section into a qrc URL for the browser.
 * The browser's source then serves as the record of the current section, which a language change
 * reads back to load the same anchor from another file.
 */
#include "vcl/HelpWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/UserLanguage.h"
#include "vcl/Forms.h"

namespace {

// The QPointer turns null when a parent deletes the window, so the next Open builds a new one.
QPointer<THelpWindow> &TheWindow() {
  static QPointer<THelpWindow> window;
  return window;
}

QString Title() { return QCoreApplication::translate("THelpWindow", "Fillora help"); }

} // namespace

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(Title());
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setOpenExternalLinks(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 600);
}

THelpWindow *THelpWindow::Open(const QString &section, QWidget *owner) {
  QPointer<THelpWindow> &window = TheWindow();
  if (!window) {
    // A window of the main window where there is one: it lives as long as the program's windows,
    // wherever the scan view that may have asked for it goes.
    QWidget *main =
        Application && Application->MainForm ? Application->MainForm->Handle() : nullptr;
    // The parent is chosen only at creation; a later call with another owner leaves it as it is.
    window = new THelpWindow(main ? main : owner ? owner->window() : nullptr);
  }
  // Shown first: the browser scrolls to the section in the width it is shown at.
  window->show();
  window->Load(section);
  window->raise();
  window->activateWindow();
  return window;
}

THelpWindow *THelpWindow::Instance() { return TheWindow(); }

QString THelpWindow::GuideFile(const QString &language) {
  const QString file = QStringLiteral(":/help/%1/guide.html").arg(language);
  return QFile::exists(file) ? file : QStringLiteral(":/help/en/guide.html");
}

QString THelpWindow::Section() const { return browser_->source().fragment(); }

void THelpWindow::Load(const QString &section) {
  const QString file = GuideFile(UserLanguage());
  // Taken from the path, so it names the guide found, not the one asked for:
  // ":/help/en/guide.html" splits at the slashes into ":", "help", "en", and part 2 is "en".
  language_ = file.section(QLatin1Char('/'), 2, 2);
  QUrl url(QStringLiteral("qrc") + file);
  if (!section.isEmpty()) {
    url.setFragment(section);
  }
  if (url.adjusted(QUrl::RemoveFragment) != browser_->source().adjusted(QUrl::RemoveFragment)) {
    browser_->clearHistory();
  }
  browser_->setSource(url);
  if (section.isEmpty()) {
    browser_->verticalScrollBar()->setValue(0);
  } else {
    browser_->scrollToAnchor(section);
  }
}

void THelpWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Closing only hides the window, as delete-on-close is not set, so Open can show it again.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void THelpWindow::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(Title());
    // Files are compared, not languages: moving between two languages without a guide gives the
    // English file both times, and the reader's place is kept.
    if (GuideFile(UserLanguage()) != GuideFile(language_)) {
      Load(Section());
    }
  }
  QWidget::changeEvent(event);
}
