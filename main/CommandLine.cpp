#include "main/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <memory>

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
    {"platform", "name[:options]", "The window system plugin to use (xcb, wayland, offscreen...)."},
    {"platformpluginpath", "path", "Where to look for window system plugins."},
    {"platformtheme", "theme", "The platform theme to use."},
    {"plugin", "plugin", "An input or other plugin to load."},
    {"qwindowgeometry", "geometry", "The main window's size and place, as 600x500+10+10."},
    {"geometry", "geometry", "The same as -qwindowgeometry (X11)."},
    {"qwindowtitle", "title", "The main window's title."},
    {"title", "title", "The same as -qwindowtitle (X11)."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"icon", "icon", "The same as -qwindowicon (X11)."},
    {"display", "display", "The X display to use, as :0 (instead of $DISPLAY)."},
    {"name", "name", "The application's name for the X window system."},
    {"visual", "id", "The X visual to use."},
    {"session", "session", "The session to restore."},
    {"style", "style", "The widget style, as Fusion."},
    {"stylesheet", "file", "A style sheet to apply to every window."},
    {"qmljsdebugger", "arguments", "Settings of the QML debugger."},
    {"fontengine", "engine", "The font engine to use (Windows)."},
    {"dialogs", "kind", "The kind of file dialogs to use (Windows)."},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"widgetcount", nullptr, "Reports the widgets left undestroyed at the end."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard."},
    {"dograb", nullptr, "Grabs the mouse and the keyboard even under a debugger."},
    {"sync", nullptr, "Talks to the X server synchronously, for debugging."},
    {"testability", nullptr, "Loads the testability plugin."},
};

// Fillora's options and file; Qt's options listed in the help when `qtOptionsShown`.
void Describe(QCommandLineParser &parser, bool qtOptionsShown) {
  parser.setApplicationDescription(
      QStringLiteral("Draw polygons and fill them by the scan-line method."));
  // Qt's options are words after one dash, as Qt reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  for (const QtOption &qt : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromLatin1(qt.description));
    if (qt.value) {
      option.setValueName(QString::fromLatin1(qt.value));
    }
    if (!qtOptionsShown) {
      option.setFlags(QCommandLineOption::HiddenFromHelp);
    }
    parser.addOption(option);
  }
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("An SVG drawing to open."),
                               QStringLiteral("[file]"));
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
        command.text +=
            QStringLiteral("To open a file whose name begins with -, write ./-%1 or put -- "
                           "before it.\n")
                .arg(name);
        break;
      }
    }
    command.text += QStringLiteral("%1 --help lists the options.\n").arg(program);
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
    command.text =
        QStringLiteral("%1: one file at a time, not %2\n").arg(program).arg(files.size());
    return command;
  }
  command.file = files.value(0);
  return command;
}
