// The user's language: that of the program's default locale (QLocale()), which follows the
// system's and a language chosen in the program. The guide and a lesson's note are shown in it.
#pragma once

#include <QString>

// Its code, in lower case ("de", "es"); "en" for the C locale.
QString UserLanguage();
