#pragma once
// The plain libraries' texts in the user's language, and texts kept in it as it changes.
#include "canvas/Text.h"

#include <QString>
#include <functional>

class QObject;

// `text` translated by the translators installed now (its English source where none knows it),
// its values put in: quantities written the default locale's way, nested texts translated too.
QString Translated(const TText &text);

// Shows `text`, translated, by `show` now, and again in the new language each time the language
// changes (UseLanguage, platform/Languages.h), for as long as `owner` lives. A later call for the
// same `owner` and `role` takes the place of this one.
void ShowText(QObject *owner, const char *role, const TText &text,
              std::function<void(const QString &)> show);
// Shows every text of ShowText again, in the language now spoken.
void ShowTextsAgain();
