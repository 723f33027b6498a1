/*
 * Works out how the root's units map to pixels. RootViewport reads the optional viewBox and the
 * two optional sizes, derives a missing side from what is there, and has FitBox build the scaling
 * and alignment. Without a viewBox the matrix stays the identity.
 */
#include "svg/SvgViewBox.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>

#include "canvas/DrawingArea.h"
#include "svg/SvgNumbers.h"
#include "svg/SvgRefusal.h"

namespace svg {

namespace {

QRectF ParseViewBox(QStringView text, qint64 line) {
  NumberScan scan(text, line, "viewBox");
  double v[4];
  for (double &value : v) {
    scan.SkipSeparator();
    value = scan.Number();
  }
  if (!scan.AtEnd()) {
    if (scan.AtNumber()) {
      Refuse(line, FILLORA_TEXT("SvgReader", "viewBox: four numbers expected, not more"));
    }
    scan.BadHere();
  }
  // FitBox and RootViewport divide by these two, so zero must be stopped here.
  if (v[2] <= 0 || v[3] <= 0) {
    Refuse(line, FILLORA_TEXT("SvgReader", "viewBox: its width and height must be greater than 0"));
  }
  return QRectF(v[0], v[1], v[2], v[3]);
}

// The root's width or height in pixels, if given.
std::optional<double> RootSize(const Attributes &root, const char *name, qint64 line) {
  const QString text = root.Value(name).trimmed();
  if (text.isEmpty() || text.endsWith('%')) {
    return std::nullopt;
  }
  const double value = Length(text, 0, line, name);
  if (value < 0) {
    Refuse(line, FILLORA_TEXT("SvgReader", "%1: must not be negative").Arg(name));
  }
  return value;
}

// The box into w by h pixels, as preserveAspectRatio (`aspect`) says.
QTransform FitBox(const QRectF &box, double w, double h, const QString &aspect) {
  double sx = w / box.width();
  double sy = h / box.height();
  double ax = 0;
  double ay = 0;
  const QStringList words = aspect.simplified().split(' ', Qt::SkipEmptyParts);
  QString align = words.value(0, "xMidYMid");
  // A leading "defer" is skipped and the alignment is taken from the word after it.
  if (align == "defer") {
    align = words.value(1, "xMidYMid");
  }
  if (align != "none") {
    const bool slice = words.contains("slice");
    // The smaller scale keeps the whole box visible, the larger one covers the area. A 100 by 50
    // box in 200 by 200 has scales 2 and 4: by default 2, leaving 100 free pixels in height, and
    // with slice 4, where freeX is -200 and centring shifts the box by -100.
    sx = sy = slice ? std::max(sx, sy) : std::min(sx, sy);
    const double freeX = w - box.width() * sx;
    const double freeY = h - box.height() * sy;
    ax = align.startsWith("xMid") ? freeX / 2 : align.startsWith("xMax") ? freeX : 0;
    ay = align.endsWith("YMid") ? freeY / 2 : align.endsWith("YMax") ? freeY : 0;
  }
  // The order matters: the box's corner goes to the origin first, so scaling does not move it, and
  // the offsets are added last because they are already in pixels.
  return QTransform::fromTranslate(-box.x(), -box.y()) * QTransform::fromScale(sx, sy) *
         QTransform::fromTranslate(ax, ay);
}

} // namespace

Viewport RootViewport(const Attributes &root, qint64 line) {
  std::optional<QRectF> box;
  if (root.Has("viewBox")) {
    box = ParseViewBox(root.Value("viewBox"), line);
  }
  const std::optional<double> width = RootSize(root, "width", line);
  const std::optional<double> height = RootSize(root, "height", line);
  if (!box) {
    const QSizeF size(width.value_or(AreaWidth), height.value_or(AreaHeight));
    return {QTransform(), size, width || height, size};
  }
  // One given side sets the other in the box's proportions: for a 100 by 50 box, height 200 alone
  // gives width 400.
  const double w = width ? *width : height ? *height * box->width() / box->height() : box->width();
  const double h = height ? *height : width ? *width * box->height() / box->width() : box->height();
  return {FitBox(*box, w, h, root.Value("preserveAspectRatio")), box->size(), true, QSizeF(w, h)};
}

} // namespace svg
