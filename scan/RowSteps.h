// The scan view's row slider and the buttons that step the rows: a row at a time, to the next or
// the previous row with a vertex, or played at a speed.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "fill/FillTrace.h"

class QKeyEvent;
class QPushButton;
class QSpinBox;
class QTimer;
class MarkedSlider;

// It knows the rows of the polygon shown and the row the view shows, and asks the view for the
// row to show next (OnRow); the view says which it shows (SetRow).
class RowSteps : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(RowSteps)

public:
  explicit RowSteps(QWidget *parent);
  // The buttons' captions in the language now chosen.
  void Retranslate();

  // The polygon whose rows are stepped (null: none): the slider runs over its scanned rows. Keeps
  // no reference to it.
  void Show(const TracePolygon *polygon);
  // The row shown, the slider's handle at it.
  void SetRow(int row);
  // Marks the slider at `rows`.
  void SetMarks(std::vector<int> rows);
  // Off, the slider and the buttons take no step and Play does not start: the row stays.
  void EnableSteps(bool on);

  // A row asked for: by the slider, a button, a key or playing.
  std::function<void(int row)> OnRow;

  void NextRow();
  void PreviousRow();
  void NextVertexRow();
  void PreviousVertexRow();
  // Plays the rows from the one shown, or from the first when it is the last; until Pause, or the
  // last row.
  void Play();
  void Pause();
  // The arrows step a row, the page keys ten, Home and End go to the first and the last row
  // scanned, Space plays and pauses. Returns whether `event` was one of them.
  bool Key(const QKeyEvent &event);

private:
  void Ask(int row);
  void Tick();

  int row_ = 0;
  bool on_ = true;
  bool rows_ = false; // the polygon has rows scanned
  int first_ = 0;     // its first and last
  int last_ = 0;
  std::vector<int> vertexRows_; // the rows of its vertices between the top and the bottom one

  MarkedSlider *slider_;
  QPushButton *play_;
  QSpinBox *speed_;
  QTimer *timer_;
  std::vector<QWidget *> steps_; // what EnableSteps turns on and off
};
