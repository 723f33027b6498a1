// Keeps what a test run's windows remember (the program's settings, and those of Qt's own file
// dialog) in a directory of its own, removed when the run ends, never in the user's settings.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

inline void UseTemporarySettings() {
  static QTemporaryDir dir;
  static const bool done = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName("Fillora");
    QCoreApplication::setApplicationName("Fillora");
    return true;
  }();
  static_cast<void>(done);
}
