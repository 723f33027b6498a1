#pragma once
// The languages Fillora speaks and the one it speaks now. A language's translations are every
// file :/i18n/*_LANG.qm compiled into the program, and Qt's own qtbase_LANG.qm where the system
// has it (the standard dialogs). English is the texts as the sources hold them.
#include <QString>
#include <QStringList>

// "en", "de", "es".
QStringList SpokenLanguages();
// The language's own name, as the Language menu lists it ("Deutsch").
QString LanguageName(const QString &language);

// The choice kept in the settings: a spoken language, or empty for the system's.
QString LanguageSetting();
void SetLanguageSetting(const QString &language);

// The language to speak: the setting's; else FILLORA_LANGUAGE's, where it names a spoken language;
// else the first of the system's languages (QLocale::system().uiLanguages()) that Fillora speaks;
// else English.
QString ChosenLanguage();

// Speaks `language` from now on: the translators of the language spoken before are removed and
// this one's installed, the default locale becomes the language's, and every text shown by
// ShowText (platform/Texts.h) is shown again. Before the application exists, the translators are
// loaded and serve Translated() alone; they are installed by the first call once it exists.
void UseLanguage(const QString &language);
// The language spoken now ("en" before any UseLanguage).
QString CurrentLanguage();

// `source` of `context` in the language spoken now, or `source` itself where it has no
// translation.
QString TranslateText(const char *context, const char *source);
