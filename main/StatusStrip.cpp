#include "main/StatusStrip.h"

#include <QString>

#include "vcl/Controls.h"

void StatusStrip::Show(const std::string &otherwise) {
  const std::string &text = notice_.empty() ? otherwise : notice_;
  panel_->ElidablePart = file_;
  panel_->Caption = text;
  // The tooltip is made again only for another text: the strip is shown after every click.
  if (!hinted_ || text != hintedText_) {
    QString hint;
    if (!text.empty()) {
      hint = "<p>" + QString::fromStdString(text).toHtmlEscaped() + "</p>";
    }
    panel_->Hint = (hint + "<p><i>Click for the last 100 messages. Key: Space or Enter, once Tab "
                           "has reached the strip.</i></p>")
                       .toStdString();
    hintedText_ = text;
    hinted_ = true;
  }
  if (!notice_.empty() && notice_ != shown_) {
    messages_.Add(QString::fromStdString(notice_));
  }
  shown_ = notice_;
}
