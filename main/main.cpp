#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "main/FileNames.h"
#include "main/Unit1.h"

int main(int argc, char **argv) {
  // Where the program keeps what it remembers between starts (QSettings), and its --version.
  QCoreApplication::setOrganizationName("Fillora");
  QCoreApplication::setApplicationName("Fillora");
  QCoreApplication::setApplicationVersion(FILLORA_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription("Draw polygons and fill them by the scan-line method.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("file", "An SVG drawing to open.", "[file]");

  // --help and --version answer without a display: they are looked for before the window
  // system starts, which takes its own options out of the arguments.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  parser.parse(arguments);
  if (parser.isSet("help") || parser.isSet("help-all") || parser.isSet("version")) {
    QCoreApplication answer(argc, argv);
    if (parser.isSet("version")) {
      parser.showVersion();
    }
    parser.showHelp();
  }

  try {
    Application->Initialize(argc, argv);
    parser.process(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
      std::fprintf(stderr, "fillora: one file at a time, not %d\n", int(files.size()));
      return 1;
    }
    Application->CreateForm(&Form1);
    if (!files.isEmpty()) {
      Form1->OpenDrawing(ArgumentAsGiven(files.front(), argc, argv));
    }
    Application->Run();
  } catch (const std::exception &exception) {
    Application->ShowException(&exception);
  }
  return 0;
}
