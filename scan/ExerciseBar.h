// The scan view's row of exercise buttons: the Exercise toggle, Check, Next question and Copy
// results, with the score beside them.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QPushButton;
class ElidedLabel;
class ExercisePanel;

// Its buttons act on the session of `exercises`, but for the toggle, which the view turns on and
// off (OnToggle).
class ExerciseBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ExerciseBar)

public:
  ExerciseBar(ExercisePanel *exercises, QWidget *parent);

  std::function<void(bool on)> OnToggle;
  // Shows the session's state and score; `rows`: the polygon shown has a row to ask about.
  void Update(bool rows);
  // The buttons' captions in the language now chosen.
  void Retranslate();

private:
  ExercisePanel *exercises_;
  QPushButton *toggle_;
  QPushButton *check_;
  QPushButton *next_;
  QPushButton *copyResults_;
  ElidedLabel *score_;
};
