/*
 * Throws the Refusal that ends a read, and quotes text from the file for its message.
 */
#include "svg/SvgRefusal.h"

#include <QString>

namespace svg {

void Refuse(qint64 line, const std::string &problem) {
  throw Refusal{static_cast<int>(line), problem, TText()};
}

void Refuse(qint64 line, const TText &problem) {
  throw Refusal{static_cast<int>(line), problem.English(), problem};
}

std::string Quoted(QStringView text) {
  // 41 characters become 37 and three dots; 40 stay whole.
  const QString shown = text.size() > 40 ? text.left(37).toString() + "..." : text.toString();
  return "\"" + shown.toStdString() + "\"";
}

} // namespace svg
