/*
 * Turns the default locale into a lower-case language code, read afresh at each call.
 */
#include "platform/UserLanguage.h"

#include <QLocale>

QString UserLanguage() {
  const QLocale::Language language = QLocale().language();
  if (language == QLocale::C || language == QLocale::AnyLanguage) {
    return QStringLiteral("en");
  }
  return QLocale::languageToCode(language).toLower();
}
