#include "platform/Texts.h"

#include <QCoreApplication>
#include <QLocale>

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
      values.push_back(locale.language() == QLocale::English || locale.language() == QLocale::C
                           ? v.English
                           : locale.toString(v.Number, 'f', v.Decimals).toStdString());
      break;
    case TText::Value::Nested:
      values.push_back(Translated(v.Text.front()).toStdString());
      break;
    }
  }
  const QString pattern = QCoreApplication::translate(text.Context, text.Source);
  return QString::fromStdString(FillIn(pattern.toStdString(), values));
}
