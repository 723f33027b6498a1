// The program's command line: its own options and file, read in one pass before the window
// system starts, with the options Qt takes for itself known (and passed over), so that no
// display is needed to answer --help or to refuse a wrong command line.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
  enum Outcome {
    Start,  // start the window, opening `file` when there is one
    Answer, // print `text` (the help or the version) and exit with success
    Refuse, // print `text` (why, and what to try) on the error output and exit with failure
  };
  Outcome outcome = Start;
  QString file;
  QString text;
};

// Reads `arguments`, the program's name first. Needs no application object.
CommandLine ReadCommandLine(const QStringList &arguments);
