/*
 * Decides which language to speak and holds it, with its loaded translators, in one static
 * Speaking. ChosenLanguage only reads the setting, environment and system, while UseLanguage
 * changes the state that TranslateText reads. The program calls UseLanguage once before the
 * application exists, when translators can be loaded but not installed, so TranslateText then asks
 * them itself. A call with the application running installs them, and Qt does the asking.
 */
#include "platform/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

#include "platform/Texts.h"

namespace {

// In the program's settings (QSettings).
const char *const LanguageKey = "Language";

struct Speaking {
  QString language = QStringLiteral("en");
  std::vector<std::unique_ptr<QTranslator>> translators;
  // True only after UseLanguage has installed the translators in an application; it tells
  // TranslateText whether to ask them itself.
  bool installed = false;
};

Speaking &Now() {
  static Speaking speaking;
  return speaking;
}

bool Spoken(const QString &language) { return SpokenLanguages().contains(language); }

} // namespace

QStringList SpokenLanguages() {
  return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")};
}

QString LanguageName(const QString &language) {
  if (language == QLatin1String("de")) {
    return QStringLiteral("Deutsch");
  }
  if (language == QLatin1String("es")) {
    return QStringLiteral("Espa\u00f1ol");
  }
  return QStringLiteral("English");
}

QString LanguageSetting() {
  const QString kept = QSettings().value(LanguageKey).toString();
  // A stored value that is not a spoken language reads as no choice, so callers need not check it
  // again.
  return Spoken(kept) ? kept : QString();
}

void SetLanguageSetting(const QString &language) {
  QSettings settings;
  if (Spoken(language)) {
    settings.setValue(LanguageKey, language);
  } else {
    // Empty or unknown removes the key, which leaves the choice to the environment and the system
    // again.
    settings.remove(LanguageKey);
  }
}

QString ChosenLanguage() {
  const QString kept = LanguageSetting();
  if (!kept.isEmpty()) {
    return kept;
  }
  const QString given = qEnvironmentVariable("FILLORA_LANGUAGE").toLower();
  if (Spoken(given)) {
    return given;
  }
  for (const QString &name : QLocale::system().uiLanguages()) {
    // Cuts off script and territory in either spelling: "de-AT" and "de_AT" both give "de".
    const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (Spoken(language.toLower())) {
      return language.toLower();
    }
  }
  return QStringLiteral("en");
}

void UseLanguage(const QString &language) {
  Speaking &now = Now();
  const bool running = QCoreApplication::instance() != nullptr;
  // The translators must leave the application before clear() deletes them.
  if (running && now.installed) {
    for (const auto &translator : now.translators) {
      QCoreApplication::removeTranslator(translator.get());
    }
  }
  now.translators.clear();
  now.installed = false;
  now.language = Spoken(language) ? language : QStringLiteral("en");
  if (now.language != QLatin1String("en")) {
    const QDir compiledIn(QStringLiteral(":/i18n"));
    // The order of loading counts, as the translator loaded last is asked first; sorting by name
    // keeps it the same from run to run. Qt's own file, added after these, is therefore asked
    // before them.
    for (const QString &file :
         compiledIn.entryList({QStringLiteral("*_") + now.language + QStringLiteral(".qm")},
                              QDir::Files, QDir::Name)) {
      auto translator = std::make_unique<QTranslator>();
      if (translator->load(compiledIn.filePath(file))) {
        now.translators.push_back(std::move(translator));
      }
    }
    // Qt's own words: the standard dialogs' buttons and labels.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + now.language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      now.translators.push_back(std::move(qt));
    }
  }
  if (running) {
    for (const auto &translator : now.translators) {
      QCoreApplication::installTranslator(translator.get());
    }
    now.installed = true;
  }
  QLocale::setDefault(QLocale(now.language));
  // Comes last, so that the texts are fetched with the new translators and locale in place.
  ShowTextsAgain();
}

QString CurrentLanguage() { return Now().language; }

QString TranslateText(const char *context, const char *source) {
  const Speaking &now = Now();
  // Before the application exists (or while one stands in for it, as the command line's help
  // has): the translators loaded, the last first, as Qt asks them.
  if (!now.installed) {
    for (auto t = now.translators.rbegin(); t != now.translators.rend(); ++t) {
      const QString text = (*t)->translate(context, source);
      // Null means that this translator lacks the text, and the next one is asked.
      if (!text.isNull()) {
        return text;
      }
    }
  }
  if (QCoreApplication::instance()) {
    return QCoreApplication::translate(context, source);
  }
  return QString::fromUtf8(source);
}
