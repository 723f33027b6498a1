// Compressed drawings (.svgz): gzip's stream expanded through zlib, to at most a drawing's
// largest size, so that a small file that expands without end is refused rather than read.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace svg {

// Whether `bytes` begin with gzip's mark.
bool IsGzip(const QByteArray &bytes);

// The bytes `compressed` expands to. Refuses (svg/SvgRefusal.h), on no line, what is no whole
// gzip stream or expands to more than `limit` bytes.
QByteArray Gunzip(const QByteArray &compressed, qint64 limit);

} // namespace svg
