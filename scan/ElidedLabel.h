// One line of text, cut short with "…" where the window is too narrow for it.
#pragma once

#include <QLabel>

// The whole text is its tooltip.
class ElidedLabel : public QLabel {
public:
  explicit ElidedLabel(QWidget *parent);

  void SetFullText(const QString &text);
  QString FullText() const { return full_; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void Elide();

  QString full_;
};
