// Writes a drawing as an SVG file (svg/SvgFormat.h) that a browser shows as the drawing area and
// from which the program restores it. The same drawing always gives the same bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include "edit/DrawingRecord.h"

QByteArray WriteSvg(const DrawingRecord &drawing);

// Writes `bytes` to `path` through the safe writer (platform/SafeWrite.h), so that a failed save leaves
// the old file as it was. Returns an empty string, or why it failed.
QString SaveSvgFile(const QString &path, const QByteArray &bytes);
