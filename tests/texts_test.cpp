// The plain libraries' texts in the user's language: the source translated by the installed
// translators, its values put in, quantities the locale's way, coordinates plain.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "platform/Texts.h"

namespace {

// Translates two sources of the context "T", as a loaded translation would.
class TwoWords : public QTranslator {
public:
  bool isEmpty() const override { return false; }
  QString translate(const char *context, const char *source, const char *, int) const override {
    if (QByteArray(context) != "T") {
      return {};
    }
    if (QByteArray(source) == "Row %1 is %2 wide") {
      return QStringLiteral("Zeile %1 ist %2 breit");
    }
    if (QByteArray(source) == "inner %1") {
      return QStringLiteral("innen %1");
    }
    return {};
  }
};

} // namespace

TEST(Texts, TranslatedFromTheInstalledTranslatorsWithTheirValues) {
  int argc = 1;
  char name[] = "texts_test";
  char *argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const TText wide = FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(1200).Quantity("2.50", 2.5, 2);
  const TText nested =
      FILLORA_TEXT("T", "%1 of %2").Arg(FILLORA_TEXT("T", "inner %1").Arg(7)).Arg("x");

  QLocale::setDefault(QLocale(QLocale::English));
  EXPECT_EQ(Translated(wide), QString::fromStdString(wide.English()));
  TwoWords german;
  QCoreApplication::installTranslator(&german);
  QLocale::setDefault(QLocale(QLocale::German));
  // The row is a coordinate: 1200, never "1.200"; the width is the locale's 2,50.
  EXPECT_EQ(Translated(wide), QStringLiteral("Zeile 1200 ist 2,50 breit"));
  // An untranslated text keeps its English source; its nested text is translated.
  EXPECT_EQ(Translated(nested), QStringLiteral("innen 7 of x"));
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(Translated(nested), QStringLiteral("inner 7 of x"));
  QLocale::setDefault(QLocale::c());
}
