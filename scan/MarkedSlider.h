// The scan view's row slider.
#pragma once

#include <QSlider>
#include <vector>

// A horizontal slider with the rows where the rule compared differs marked above and below its
// groove, where the handle does not hide them.
class MarkedSlider : public QSlider {
public:
  explicit MarkedSlider(QWidget *parent);

  void SetMarks(std::vector<int> marks);
  const std::vector<int> &Marks() const { return marks_; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  std::vector<int> marks_;
};
