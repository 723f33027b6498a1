// The attributes of one element as the reader asks for them: SVG's stand in no namespace, the
// program's own in Fillora's (svg/SvgFormat.h).
#pragma once

#include <QLatin1String>
#include <QString>
#include <QXmlStreamAttributes>
#include <utility>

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

private:
  QXmlStreamAttributes all_;
};

} // namespace svg
