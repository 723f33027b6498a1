#include <QCoreApplication>
#include <cstdio>

#include "main/CommandLine.h"
#include "main/Unit1.h"
#include "platform/FileNames.h"
#include "platform/Languages.h"

int main(int argc, char **argv) {
  // Where the program keeps what it remembers between starts (QSettings), and its --version.
  QCoreApplication::setOrganizationName("Fillora");
  QCoreApplication::setApplicationName("Fillora");
  QCoreApplication::setApplicationVersion(FILLORA_VERSION);

  // Read once, before the window system starts: --help, --version and a wrong command line are
  // answered without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  // The command line's help and refusals in the language the settings or the system choose.
  UseLanguage(ChosenLanguage());
  const CommandLine command = ReadCommandLine(arguments);
  if (command.outcome != CommandLine::Start) {
    std::fputs(command.text.toLocal8Bit().constData(),
               command.outcome == CommandLine::Answer ? stdout : stderr);
    return command.outcome == CommandLine::Answer ? 0 : 1;
  }

  try {
    Application->Initialize(argc, argv);
    Application->CreateForm(&Form1);
    if (!command.file.isEmpty()) {
      Form1->OpenDrawing(ArgumentAsGiven(command.file, argc, argv));
    }
    Application->Run();
  } catch (const std::exception &exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
