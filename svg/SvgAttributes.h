// The attributes of one element as the reader asks for them: SVG's stand in no namespace, the
// program's own in Fillora's (svg/SvgFormat.h).
#pragma once

#include <QLatin1String>
#include <QString>
#include <QXmlStreamAttributes>
#include <utility>
#include <vector>

#include "svg/SvgFormat.h"

namespace svg {

class Attributes {
public:
  Attributes() = default;
  explicit Attributes(QXmlStreamAttributes all) : all_(std::move(all)) {}

  bool Has(const char *name) const { return all_.hasAttribute(QString(), QLatin1String(name)); }
  // Empty when not given.
  QString Value(const char *name) const {
    return all_.value(QString(), QLatin1String(name)).toString();
  }
  bool HasOurs(const char *name) const {
    return all_.hasAttribute(FilloraNamespace, QLatin1String(name));
  }
  QString OurValue(const char *name) const {
    return all_.value(FilloraNamespace, QLatin1String(name)).toString();
  }

  // xml:lang, the language of the element's text; empty when not given.
  QString XmlLang() const {
    return all_.value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QLatin1String("lang"))
        .toString();
  }

  // The declarations of the document's style rules that match the element, each a property and
  // its value, from the weakest rule to the strongest (svg/SvgStyle.h).
  using Declarations = std::vector<std::pair<QString, QString>>;
  const Declarations &Rules() const { return rules_; }
  void SetRules(Declarations rules) { rules_ = std::move(rules); }

private:
  QXmlStreamAttributes all_;
  Declarations rules_;
};

} // namespace svg
