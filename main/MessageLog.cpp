/*
 * Keeps the latest messages with their times and shows them in a dialog made on the first Show.
 * Add writes to the kept lines and, once the dialog exists, to its text as well, even while it is
 * hidden. Closing only hides the dialog, so a later Show reuses it and fills it afresh from the
 * kept lines.
 */
#include "main/MessageLog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTime>
#include <QVBoxLayout>

#include "platform/Texts.h"

void MessageLog::Add(const QString &message) {
  lines_.push_back(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + "  " + message);
  if (lines_.size() > Kept) {
    lines_.pop_front();
  }
  if (view_) {
    view_->appendPlainText(lines_.back());
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  }
}

QPlainTextEdit *MessageLog::View() const { return view_; }

void MessageLog::Show(QWidget *parent) {
  // Null before the first call and after the parent has deleted the dialog; either way a new one
  // is built.
  if (!window_) {
    window_ = new QDialog(parent);
    QDialog *window = window_;
    ShowText(window, "title", FILLORA_TEXT("MessageLog", "Fillora messages"),
             [window](const QString &title) { window->setWindowTitle(title); });
    auto *layout = new QVBoxLayout(window_);
    view_ = new QPlainTextEdit(window_);
    // Read-only, and still selectable and copyable with the mouse and the keyboard.
    view_->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own, without keyboard
    // selection.
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The same limit as for the kept lines, so appending drops old text here too.
    view_->setMaximumBlockCount(static_cast<int>(Kept));
    layout->addWidget(view_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window_);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window_, &QDialog::close);
    layout->addWidget(buttons);
    window_->resize(640, 320);
  }
  view_->setPlainText(QStringList(lines_.begin(), lines_.end()).join('\n'));
  view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum());
  window_->show();
  window_->raise();
  window_->activateWindow();
}
