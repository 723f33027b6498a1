// The strip under the drawing area: the notice of the last action (what it refused or left
// undone) until the next action, else what the window has to say meanwhile; every notice is also
// kept in the log that clicking the strip opens.
#pragma once

#include <string>

#include "canvas/Text.h"
#include "main/MessageLog.h"

class TPanel;
class QWidget;

class StatusStrip {
public:
  // Shows itself on `panel`, which must outlive it.
  explicit StatusStrip(TPanel *panel) : panel_(panel) {}

  // The notice in the language spoken; empty when there is none.
  std::string Notice() const;
  // Whether there is a notice, without putting it into words.
  bool HasNotice() const;
  void Say(const TText &notice) { notice_ = notice; }
  void Clear() { notice_ = TText(); }
  // The name of the file a notice names, which the strip shortens first when the notice is too
  // long for it. It stays until another file is named.
  void NameFile(const std::string &file) { file_ = file; }

  // Shows the notice, or `otherwise` while there is none, in the language spoken, and again in each
  // language chosen while it shows. A text too long for the strip shows its beginning and its end;
  // its tooltip and the log hold it whole. The log takes each notice once, as it appears.
  void Show(const TText &otherwise);

  const MessageLog &Messages() const { return messages_; }
  void ShowMessages(QWidget *parent) { messages_.Show(parent); }

private:
  void ShowWords(const QString &text);

  TPanel *panel_;
  TText notice_;
  std::string file_;
  std::string shown_; // the notice shown last, in English
  // The text given to the panel last and the file named then: the same again is shown already,
  // and is said again by itself on a change of language.
  TText showing_;
  std::string showingFile_;
  bool showingAny_ = false;
  QString hintedText_; // the text the tooltip was last made for
  bool hinted_ = false;
  MessageLog messages_;
};
