/*
 * Gives the window a QAction whose parent is the window itself, so the window deletes it and
 * callers only borrow the returned pointer.
 */
#include "main/WindowCommand.h"

#include <QAction>
#include <QWidget>

#include "platform/Texts.h"
#include "vcl/Forms.h"

QAction *AddWindowCommand(QWidget *window, const TText &text, const QList<QKeySequence> &keys,
                          std::function<void()> run) {
  auto *action = new QAction(window);
  ShowText(action, "text", text, [action](const QString &words) { action->setText(words); });
  action->setShortcuts(keys);
  QObject::connect(action, &QAction::triggered, window,
                   [run = std::move(run)] { Application->Dispatch(run); });
  // Qt listens for an action's shortcuts only once it is added to a widget.
  window->addAction(action);
  return action;
}
