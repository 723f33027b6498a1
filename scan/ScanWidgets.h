// The controls the scan view's parts make alike.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

// A label for words: wrapped, and selectable with the mouse for copying.
QLabel *WordsLabel(QWidget *parent);
// A button named `name`; clicking it leaves the keys with the window, for stepping rows, and with
// the focus on it the arrow keys are the window's too.
QPushButton *ScanButton(const QString &text, const char *name, QWidget *parent);
