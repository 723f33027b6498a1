/*
 * Passes the clicks on: Check, Next question and Copy results go straight to the exercise panel,
 * while the toggle is left to OnToggle. The bar does not follow the session by itself, so its
 * owner calls Update after a change.
 */
#include "scan/ExerciseBar.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "scan/ElidedLabel.h"
#include "scan/ExercisePanel.h"
#include "scan/ScanWidgets.h"

ExerciseBar::ExerciseBar(ExercisePanel *exercises, QWidget *parent)
    : QWidget(parent), exercises_(exercises) {
  auto *bar = new QHBoxLayout(this);
  bar->setContentsMargins(0, 0, 0, 0);
  toggle_ = ScanButton(tr("Exercise"), "exercise", this);
  toggle_->setCheckable(true);
  check_ = ScanButton(tr("Check"), "check", this);
  next_ = ScanButton(tr("Next question"), "nextQuestion", this);
  copyResults_ = ScanButton(tr("Copy results"), "copyResults", this);
  for (QPushButton *b : {toggle_, check_, next_, copyResults_}) {
    bar->addWidget(b);
  }
  score_ = new ElidedLabel(this);
  score_->setObjectName("score");
  bar->addWidget(score_, 1);

  connect(toggle_, &QPushButton::clicked, this, [this](bool on) {
    if (OnToggle) {
      OnToggle(on);
    }
  });
  connect(check_, &QPushButton::clicked, this, [this] { exercises_->Check(); });
  connect(next_, &QPushButton::clicked, this, [this] { exercises_->Next(); });
  connect(copyResults_, &QPushButton::clicked, this, [this] { exercises_->CopyResults(); });
}

void ExerciseBar::Retranslate() {
  toggle_->setText(tr("Exercise"));
  check_->setText(tr("Check"));
  next_->setText(tr("Next question"));
  copyResults_->setText(tr("Copy results"));
}

void ExerciseBar::Update(bool rows) {
  const bool on = exercises_->On();
  // While an exercise is on, the toggle stays enabled even with no rows, or it could not be turned
  // off.
  toggle_->setEnabled(on || rows);
  {
    // A click flips the button at once, whether or not the exercise then starts. This sets it back
    // to the session's real state, without signals.
    const QSignalBlocker block(toggle_);
    toggle_->setChecked(on);
  }
  check_->setEnabled(exercises_->Open());
  next_->setEnabled(on && rows);
  copyResults_->setEnabled(!exercises_->Session().Answers().empty());
  score_->SetFullText(exercises_->Score());
}
