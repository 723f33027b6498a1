#include "main/StatusStrip.h"

#include <QString>
#include <QWidget>

#include "platform/Texts.h"
#include "vcl/Controls.h"

std::string StatusStrip::Notice() const { return Translated(notice_).toStdString(); }

void StatusStrip::Show(const TText &otherwise) {
  panel_->ElidablePart = file_;
  ShowText(panel_->Handle(), "strip", notice_.Empty() ? otherwise : notice_,
           [this](const QString &text) { ShowWords(text); });
  const std::string notice = notice_.English();
  if (!notice.empty() && notice != shown_) {
    messages_.Add(Translated(notice_));
  }
  shown_ = notice;
}

void StatusStrip::ShowWords(const QString &text) {
  panel_->Caption = text.toStdString();
  // The tooltip is made again only for another text: the strip is shown after every click.
  if (!hinted_ || text != hintedText_) {
    QString hint;
    if (!text.isEmpty()) {
      hint = "<p>" + text.toHtmlEscaped() + "</p>";
    }
    panel_->Hint = (hint + "<p><i>" +
                    Translated(FILLORA_TEXT("StatusStrip", "Click for the last 100 messages. Key: "
                                                           "Space or Enter, once Tab has reached "
                                                           "the strip.")) +
                    "</i></p>")
                       .toStdString();
    hintedText_ = text;
    hinted_ = true;
  }
}
