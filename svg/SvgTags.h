// The tags of an SVG file in document order, over Qt's XML stream reader, each start tag with
// the line it begins on, which a refusal of what it holds names: a tag can run over many lines.
// An XML error refuses the file (svg/SvgRefusal.h) with Qt's words for it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include "svg/SvgAttributes.h"
#include "svg/SvgFormat.h"

namespace svg {

class Tags {
public:
  explicit Tags(const QByteArray &bytes) : bytes_(bytes), xml_(bytes) {}

  // Reads to the next start or end element, or the end of the document.
  QXmlStreamReader::TokenType Next();
  // Reads the element just started to its end, unread.
  void Skip();
  // The text of the element just started, on one line; reads it to its end.
  QString Text();
  // Reads what follows the root element, which must be well-formed too.
  void ReadToEnd();

  // The line the start tag last read begins on.
  qint64 Line() const { return tagLine_; }
  // The line the XML reader has come to.
  qint64 ReaderLine() const { return xml_.lineNumber(); }

  QStringView Name() const { return xml_.name(); }
  QStringView QualifiedName() const { return xml_.qualifiedName(); }
  QStringView NamespaceUri() const { return xml_.namespaceUri(); }
  bool IsOurs() const { return xml_.namespaceUri() == FilloraNamespace; }
  // The attributes of the start tag last read. They share Qt's list, which the reader fills
  // again for the next tag: let them go before reading on, or it must allocate a new one.
  svg::Attributes TagAttributes() const { return svg::Attributes(xml_.attributes()); }
  // xlink:href of the start tag last read, as older files name what a use draws.
  QString XlinkHref() const {
    return xml_.attributes()
        .value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"))
        .toString();
  }

private:
  qint64 RootLine() const;
  [[noreturn]] void XmlError() const;

  const QByteArray &bytes_;
  QXmlStreamReader xml_;
  qint64 tagLine_ = 1;
  bool rootRead_ = false;
};

} // namespace svg
