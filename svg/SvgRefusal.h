// Why a file is refused. Every part of the reader refuses by throwing a Refusal with the line the
// start tag it was reading begins on; ReadSvg catches it and keeps nothing of the drawing.
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <string>

#include "canvas/Text.h"

namespace svg {

struct Refusal {
  int line; // 0: of no line
  std::string problem;
  TText problemText;
};

[[noreturn]] void Refuse(qint64 line, const std::string &problem);
// The same, with the problem as a text to translate.
[[noreturn]] void Refuse(qint64 line, const TText &problem);

// `text` in double quotes for a message, cut to 40 characters.
std::string Quoted(QStringView text);

} // namespace svg
