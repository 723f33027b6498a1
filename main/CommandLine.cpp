#include "main/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <memory>

#include "platform/Languages.h"
#include "platform/Texts.h"

namespace {

// The options every Qt program takes for itself (QCoreApplication, QGuiApplication, its xcb
// platform, QApplication), which Qt removes from the arguments when the application starts.
// They are known here so that none is mistaken for a file or for a bundle of short options
// ("-reverse" is not -r -e -v ...), and so that a value of one is not taken for the file.
struct QtOption {
  const char *name;
  const char *value; // the value's name, or null for an option without one
  const char *description;
};

const QtOption QtOptions[] = {
    {"platform", "name[:options]",
     QT_TRANSLATE_NOOP("CommandLine",
                       "The window system plugin to use (xcb, wayland, offscreen...).")},
    {"platformpluginpath", "path",
     QT_TRANSLATE_NOOP("CommandLine", "Where to look for window system plugins.")},
    {"platformtheme", "theme", QT_TRANSLATE_NOOP("CommandLine", "The platform theme to use.")},
    {"plugin", "plugin", QT_TRANSLATE_NOOP("CommandLine", "An input or other plugin to load.")},
    {"qwindowgeometry", "geometry",
     QT_TRANSLATE_NOOP("CommandLine", "The main window's size and place, as 600x500+10+10.")},
    {"geometry", "geometry",
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowgeometry (X11).")},
    {"qwindowtitle", "title", QT_TRANSLATE_NOOP("CommandLine", "The main window's title.")},
    {"title", "title", QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowtitle (X11).")},
    {"qwindowicon", "icon", QT_TRANSLATE_NOOP("CommandLine", "The main window's icon.")},
    {"icon", "icon", QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowicon (X11).")},
    {"display", "display",
     QT_TRANSLATE_NOOP("CommandLine", "The X display to use, as :0 (instead of $DISPLAY).")},
    {"name", "name",
     QT_TRANSLATE_NOOP("CommandLine", "The application's name for the X window system.")},
    {"visual", "id", QT_TRANSLATE_NOOP("CommandLine", "The X visual to use.")},
    {"session", "session", QT_TRANSLATE_NOOP("CommandLine", "The session to restore.")},
    {"style", "style", QT_TRANSLATE_NOOP("CommandLine", "The widget style, as Fusion.")},
    {"stylesheet", "file",
     QT_TRANSLATE_NOOP("CommandLine", "A style sheet to apply to every window.")},
    {"qmljsdebugger", "arguments",
     QT_TRANSLATE_NOOP("CommandLine", "Settings of the QML debugger.")},
    {"fontengine", "engine", QT_TRANSLATE_NOOP("CommandLine", "The font engine to use (Windows).")},
    {"dialogs", "kind",
     QT_TRANSLATE_NOOP("CommandLine", "The kind of file dialogs to use (Windows).")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out from right to left.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Reports the widgets left undestroyed at the end.")},
    {"nograb", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Never grabs the mouse or the keyboard.")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Grabs the mouse and the keyboard even under a debugger.")},
    {"sync", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Talks to the X server synchronously, for debugging.")},
    {"testability", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Loads the testability plugin.")},
};

// Fillora's options and file; Qt's options listed in the help when `qtOptionsShown`.
void Describe(QCommandLineParser &parser, bool qtOptionsShown) {
  parser.setApplicationDescription(Translated(
      FILLORA_TEXT("CommandLine", "Draw polygons and fill them by the scan-line method.")));
  // Qt's options are words after one dash, as Qt reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  for (const QtOption &qt : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name),
                              TranslateText("CommandLine", qt.description));
    if (qt.value) {
      option.setValueName(QString::fromLatin1(qt.value));
    }
    if (!qtOptionsShown) {
      option.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    parser.addOption(option);
  }
  parser.addPositionalArgument(Translated(FILLORA_TEXT("CommandLine", "file")),
                               Translated(FILLORA_TEXT("CommandLine", "An SVG drawing to open.")),
                               Translated(FILLORA_TEXT("CommandLine", "[file]")));
}

// The help as QCommandLineParser writes it, whose first line names the program as the running
// application was started: an application object that needs no display stands in for it.
QString HelpText(const QStringList &arguments, bool qtOptionsShown) {
  std::unique_ptr<QCoreApplication> standIn;
  QByteArray name = arguments.value(0, QStringLiteral("fillora")).toLocal8Bit();
  int argc = 1;
  char *argv[] = {name.data(), nullptr};
  if (!QCoreApplication::instance()) {
    standIn = std::make_unique<QCoreApplication>(argc, argv);
    // Qt's own words of the help ("Usage:", its options) in the language spoken.
    UseLanguage(CurrentLanguage());
  }
  QCommandLineParser parser;
  Describe(parser, qtOptionsShown);
  return parser.helpText();
}

} // namespace

CommandLine ReadCommandLine(const QStringList &arguments) {
  CommandLine command;
  // The program's name alone, as it is usually started: nothing to read.
  if (arguments.size() == 1) {
    return command;
  }
  QCommandLineParser parser;
  Describe(parser, false);
  const QString program = QStringLiteral("fillora");
  if (!parser.parse(arguments)) {
    command.outcome = CommandLine::Refuse;
    command.text = program + ": " + parser.errorText() + '\n';
    for (const QString &name : parser.unknownOptionNames()) {
      if (name.contains('.') || name.contains('/')) {
        command.text += Translated(FILLORA_TEXT("CommandLine", "To open a file whose name begins "
                                                               "with -, write ./-%1 or put -- "
                                                               "before it.\n")
                                       .Arg(name.toStdString()));
        break;
      }
    }
    command.text += Translated(
        FILLORA_TEXT("CommandLine", "%1 --help lists the options.\n").Arg(program.toStdString()));
    return command;
  }
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    command.outcome = CommandLine::Answer;
    command.text = HelpText(arguments, parser.isSet(QStringLiteral("help-all")));
    return command;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    command.outcome = CommandLine::Answer;
    command.text =
        QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n';
    return command;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    command.outcome = CommandLine::Refuse;
    command.text = Translated(FILLORA_TEXT("CommandLine", "%1: one file at a time, not %2\n")
                                  .Arg(program.toStdString())
                                  .Arg(static_cast<long long>(files.size())));
    return command;
  }
  command.file = files.value(0);
  return command;
}
