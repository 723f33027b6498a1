// The user guide, compiled into the program (:/help/LANGUAGE/guide.html, its pictures in
// :/help/images), shown in a small window of its own: one for the program, raised when asked
// for again. It is in the user's language (platform/UserLanguage.h), English where the guide has
// none, and follows a change of language at once, at the section it showed.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class THelpWindow : public QWidget {
public:
  // The guide at `section`, one of its anchors (empty: its beginning), in the help window: made
  // the first time as a window of the main window (else of `owner`'s), and brought to the
  // front.
  static THelpWindow *Open(const QString &section, QWidget *owner);
  // The help window, while there is one.
  static THelpWindow *Instance();
  // The guide's file in `language` ("de"), the English one where there is none.
  static QString GuideFile(const QString &language);

  QTextBrowser *Browser() const { return browser_; }
  // The language of the guide shown, and the section last opened.
  QString Language() const { return language_; }
  QString Section() const;

protected:
  void changeEvent(QEvent *event) override;
  // Esc closes it.
  void keyPressEvent(QKeyEvent *event) override;

private:
  explicit THelpWindow(QWidget *parent);
  void Load(const QString &section);

  QTextBrowser *browser_;
  QString language_;
};
