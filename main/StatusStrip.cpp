#include "main/StatusStrip.h"

#include <QString>
#include <QWidget>

#include "platform/Texts.h"
#include "vcl/Controls.h"

std::string StatusStrip::Notice() const { return Translated(notice_).toStdString(); }

bool StatusStrip::HasNotice() const { return !notice_.Empty() && !notice_.English().empty(); }

void StatusStrip::Show(const TText &otherwise) {
  // The strip is shown after every click, mostly with the words it shows already.
  const TText &text = notice_.Empty() ? otherwise : notice_;
  if (!showingAny_ || text != showing_ || file_ != showingFile_) {
    panel_->ElidablePart = file_;
    ShowText(panel_->Handle(), "strip", text, [this](const QString &words) { ShowWords(words); });
    showing_ = text;
    showingFile_ = file_;
    showingAny_ = true;
  }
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
