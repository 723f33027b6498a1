// The strip under the drawing area: the notice of the last action (what it refused or left
// undone) until the next action, else what the window has to say meanwhile; every notice is also
// kept in the log that clicking the strip opens.
#pragma once

#include <string>

#include "main/MessageLog.h"

class TPanel;
class QWidget;

class StatusStrip {
public:
  // Shows itself on `panel`, which must outlive it.
  explicit StatusStrip(TPanel *panel) : panel_(panel) {}

  const std::string &Notice() const { return notice_; }
  void Say(const std::string &notice) { notice_ = notice; }
  void Clear() { notice_.clear(); }
  // The name of the file a notice names, which the strip shortens first when the notice is too
  // long for it. It stays until another file is named.
  void NameFile(const std::string &file) { file_ = file; }

  // Shows the notice, or `otherwise` while there is none. A text too long for the strip shows its
  // beginning and its end; its tooltip and the log hold it whole. The log takes each notice once,
  // as it appears.
  void Show(const std::string &otherwise);

  const MessageLog &Messages() const { return messages_; }
  void ShowMessages(QWidget *parent) { messages_.Show(parent); }

private:
  TPanel *panel_;
  std::string notice_;
  std::string file_;
  std::string shown_;      // the notice shown last
  std::string hintedText_; // the text the tooltip was last made for
  bool hinted_ = false;
  MessageLog messages_;
};
