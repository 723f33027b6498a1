// The strip's messages kept to be read again: the last 100, each with the time it was shown, in
// a small window of selectable text that clicking the strip opens.
#pragma once

#include <QPointer>
#include <QString>
#include <deque>

class QDialog;
class QPlainTextEdit;
class QWidget;

class MessageLog {
public:
  static constexpr std::size_t Kept = 100;

  void Add(const QString &message);
  // The messages kept, the oldest first, each as the window shows it: the time, then the text.
  const std::deque<QString> &Lines() const { return lines_; }

  // Opens the window over `parent`, or brings it to the front; it shows each message added while
  // it is open, too.
  void Show(QWidget *parent);
  // The window's text, once it has been opened (null before, and once it is closed for good).
  QPlainTextEdit *View() const;

private:
  std::deque<QString> lines_;
  QPointer<QDialog> window_;
  QPointer<QPlainTextEdit> view_;
};
