// The words of one case a rule question offers.
#pragma once

#include <QLabel>

class QRadioButton;

// A label that chooses its case when clicked, as its radio button does.
class ChoiceLabel : public QLabel {
public:
  ChoiceLabel(const QString &text, QRadioButton *button, QWidget *parent);

protected:
  void mousePressEvent(QMouseEvent *event) override;

private:
  QRadioButton *button_;
};
