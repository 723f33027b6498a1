#include "scan/ScanWidgets.h"

#include <QLabel>
#include <QPushButton>

QLabel *WordsLabel(QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QPushButton *ScanButton(const QString &text, const char *name, QWidget *parent) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}
