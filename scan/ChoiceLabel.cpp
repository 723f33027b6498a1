/*
 * Passes a mouse press on the words to the radio button as a click, while that is enabled.
 */
#include "scan/ChoiceLabel.h"

#include <QRadioButton>

ChoiceLabel::ChoiceLabel(const QString &text, QRadioButton *button, QWidget *parent)
    : QLabel(text, parent), button_(button) {
  setWordWrap(true);
  setTextFormat(Qt::RichText);
}

void ChoiceLabel::mousePressEvent(QMouseEvent *) {
  if (button_->isEnabled()) {
    button_->click();
  }
}
