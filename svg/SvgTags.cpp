#include "svg/SvgTags.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "svg/SvgRefusal.h"

namespace svg {

QXmlStreamReader::TokenType Tags::Next() {
  for (;;) {
    // Inside the root element white space is a token of its own: a tag begins where the token
    // before it ended.
    const qint64 before = xml_.lineNumber();
    const QXmlStreamReader::TokenType token = xml_.readNext();
    if (xml_.hasError()) {
      XmlError();
    }
    if (token == QXmlStreamReader::StartElement) {
      tagLine_ = rootRead_ ? before : RootLine();
      rootRead_ = true;
    }
    if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement ||
        token == QXmlStreamReader::EndDocument) {
      return token;
    }
  }
}

void Tags::Skip() {
  xml_.skipCurrentElement();
  if (xml_.hasError()) {
    XmlError();
  }
}

QString Tags::Text() {
  const QString text = xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
  if (xml_.hasError()) {
    XmlError();
  }
  return text;
}

void Tags::ReadToEnd() {
  while (!xml_.atEnd()) {
    xml_.readNext();
    if (xml_.hasError()) {
      XmlError();
    }
  }
}

// The root's start tag may follow white space of the prolog, which is no token: it begins at the
// last '<' before its end, as none can stand inside a tag.
qint64 Tags::RootLine() const {
  const qint64 end = xml_.characterOffset();
  std::optional<QStringConverter::Encoding> encoding =
      QStringConverter::encodingForName(xml_.documentEncoding().toLatin1().constData());
  if (!encoding) {
    encoding = QStringConverter::encodingForData(bytes_, u'<');
  }
  QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
  // No character takes more than four bytes.
  const QString text = decoder(bytes_.left(4 * end + 4));
  const qsizetype start = text.lastIndexOf(u'<', std::min<qsizetype>(end, text.size()) - 1);
  if (start < 0) {
    return xml_.lineNumber();
  }
  qint64 line = 1;
  for (qsizetype i = 0; i < start; ++i) {
    // A line ends at a line feed, or at a carriage return not followed by one.
    line += text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == start || text[i + 1] != u'\n'));
  }
  return line;
}

void Tags::XmlError() const {
  const qint64 line = xml_.lineNumber();
  if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
    Refuse(line, FILLORA_TEXT("SvgReader",
                              "the file ends before the drawing does: it is not well-formed XML"));
  }
  // Qt's words end with a full stop, as the message does.
  QString error = xml_.errorString();
  while (error.endsWith(u'.')) {
    error.chop(1);
  }
  Refuse(line, FILLORA_TEXT("SvgReader", "not well-formed XML: %1").Arg(error.toStdString()));
}

} // namespace svg
