// Reading a drawing's file from disk.
#pragma once

#include <QString>

#include "svg/SvgReading.h"

// Reads the file at `path` as ReadSvg (svg/SvgReader.h) reads its bytes: at most MaxSvgBytes,
// and only a regular file. A file that cannot be read is refused on no line.
SvgReading ReadSvgFile(const QString &path);
