#include "scan/ScanWidgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

QLabel *WordsLabel(QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

namespace {

// A button that leaves the arrow keys to the view, which steps rows with them, where a button
// would move the focus to its neighbour.
class ViewButton : public QPushButton {
public:
  using QPushButton::QPushButton;

protected:
  void keyPressEvent(QKeyEvent *event) override {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      event->ignore();
      return;
    default:
      QPushButton::keyPressEvent(event);
    }
  }
};

} // namespace

QPushButton *ScanButton(const QString &text, const char *name, QWidget *parent) {
  auto *button = new ViewButton(text, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}
