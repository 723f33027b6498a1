#pragma once
// A command of the main window: an action with its keys, its text said in the language spoken,
// run through the application's dispatch like every other handler.
#include <QKeySequence>
#include <QList>
#include <functional>

#include "canvas/Text.h"

class QAction;
class QWidget;

QAction *AddWindowCommand(QWidget *window, const TText &text, const QList<QKeySequence> &keys,
                          std::function<void()> run);
