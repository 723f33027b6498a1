// Help in the main window: F1 (and Help in the strip's menu) opens the user guide, at the scan
// view's section while the keys are the docked scan view's; Shift+F1 (and What's This? in the
// menu) asks what a control is, and the controls have What's This texts. A lesson's note is shown
// in the user's language: on a change of language the strip and the scan view show it again.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class TForm1;

class HelpCommands {
public:
  // The commands of `window`, whose controls and strip menu (main/ViewCommands.h) exist already.
  explicit HelpCommands(TForm1 &window);
  ~HelpCommands();
  HelpCommands(const HelpCommands &) = delete;
  HelpCommands &operator=(const HelpCommands &) = delete;

  // Opens the guide where the keys are: at the scan view's section when it has them.
  void ShowHelp();

private:
  void ApplyTexts();
  void LanguageChanged();

  TForm1 &window_;
  QAction *help_;
  QAction *whatsThis_;
  QPointer<QObject> watch_; // goes with the window, if first
};
