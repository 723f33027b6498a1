// The scan view's texts under the picture.
#pragma once

#include <QScrollArea>
#include <functional>

// The texts, scrolled where the window is too low for them all. It asks for the height its words
// take at its width, up to half the window, and while it holds a height, no more than that.
class InfoArea : public QScrollArea {
public:
  explicit InfoArea(QWidget *parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  void Hold(int height);
  void Release();
  // Brings the part of the texts that `where` gives, in the texts' own coordinates once their
  // layout has settled, into sight: scrolled to, and held taller where it does not fit, as far as
  // that needs.
  void Reveal(const std::function<QRect()> &where);

protected:
  bool viewportEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  // The texts' layout, this area's height and the window's layout, worked out now.
  void Settle();

  int held_ = 0;           // none
  bool revealing_ = false; // Reveal is at work
};
