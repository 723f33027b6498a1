/*
 * Puts values into translated patterns and keeps one static list of the texts on show. ShowText
 * shows a text at once and records it with its owner, role and show function; ShowTextsAgain drops
 * the entries whose owner is gone and runs the others, translating each anew.
 */
#include "platform/Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Languages.h"

namespace {

struct Shown {
  QPointer<QObject> owner;
  // Kept as a bare pointer and compared by its characters, so the string must outlive the entry,
  // as a literal does.
  const char *role;
  TText text;
  std::function<void(const QString &)> show;
};

std::vector<Shown> &ShownTexts() {
  static std::vector<Shown> shown;
  return shown;
}

} // namespace

QString Translated(const TText &text) {
  std::vector<std::string> values;
  values.reserve(text.Values.size());
  const QLocale locale;
  for (const TText::Value &v : text.Values) {
    switch (v.What) {
    case TText::Value::Words:
      values.push_back(v.English);
      break;
    case TText::Value::Quantity:
      // With one decimal, 2.5 becomes "2,5" under a German locale; English and C take the value's
      // own wording.
      values.push_back(locale.language() == QLocale::English || locale.language() == QLocale::C
                           ? v.English
                           : locale.toString(v.Number, 'f', v.Decimals).toStdString());
      break;
    case TText::Value::Nested:
      values.push_back(Translated(v.Text.front()).toStdString());
      break;
    }
  }
  const QString pattern = TranslateText(text.Context, text.Source);
  return QString::fromStdString(FillIn(pattern.toStdString(), values));
}

void ShowText(QObject *owner, const char *role, const TText &text,
              std::function<void(const QString &)> show) {
  show(Translated(text));
  std::vector<Shown> &shown = ShownTexts();
  for (Shown &s : shown) {
    if (s.owner == owner && std::strcmp(s.role, role) == 0) {
      s.text = text;
      s.show = std::move(show);
      return;
    }
  }
  shown.push_back({owner, role, text, std::move(show)});
}

void ShowTextsAgain() {
  std::vector<Shown> &shown = ShownTexts();
  shown.erase(std::remove_if(shown.begin(), shown.end(), [](const Shown &s) { return !s.owner; }),
              shown.end());
  // A text shown may show others (a menu rebuilt): each runs from a copy.
  const std::vector<Shown> now = shown;
  for (const Shown &s : now) {
    // A show run earlier in this loop may have deleted this owner after the list was cleared.
    if (s.owner) {
      s.show(Translated(s.text));
    }
  }
}
