// The main window as the timing programs drive it, and the wait for a quiet window.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>

#include "main/Unit1.h"
#include "platform/Languages.h"

namespace bench {

// A frame at 60 Hz, in milliseconds.
constexpr double Frame = 1000.0 / 60;

// Handles whatever is pending, repaints included, so that a sample starts from a quiet window.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// Starts the program with its main window shown, offscreen unless QT_QPA_PLATFORM names another
// platform, and returns the window.
inline QWidget *ShowMainWindow() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize();
  // The commands are found by their English names, whatever language the user chose.
  UseLanguage(QStringLiteral("en"));
  Application->CreateForm(&Form1);
  Form1->Show();
  return Form1->Handle();
}

} // namespace bench
