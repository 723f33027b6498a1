#pragma once
// The plain libraries' texts in the user's language.
#include "canvas/Text.h"

#include <QString>

// `text` translated by the translators installed now (its English source where none knows it),
// its values put in: quantities written the default locale's way, nested texts translated too.
QString Translated(const TText &text);
