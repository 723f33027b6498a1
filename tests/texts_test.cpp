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

// Equal texts have the same context, source and values; the sources are compared as words.
TEST(Texts, EqualTextsHaveTheSameWordsAndValues) {
  const std::string context = "T";
  const std::string source = "Row %1 is %2 wide";
  const TText text = FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(3).Quantity("2.50", 2.5, 2);
  const TText nested = FILLORA_TEXT("T", "%1 of %2").Arg(FILLORA_TEXT("T", "inner %1").Arg(7));
  struct Case {
    const char *what;
    TText other;
    bool equal;
  };
  const Case cases[] = {
      {"the same words from other strings",
       TText(context.c_str(), source.c_str()).Arg(3).Quantity("2.50", 2.5, 2), true},
      {"another context", FILLORA_TEXT("U", "Row %1 is %2 wide").Arg(3).Quantity("2.50", 2.5, 2),
       false},
      {"another value", FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(4).Quantity("2.50", 2.5, 2),
       false},
      {"words, not a quantity", FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(3).Arg("2.50"), false},
      {"another number", FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(3).Quantity("2.50", 2.49, 2),
       false},
      {"a value fewer", FILLORA_TEXT("T", "Row %1 is %2 wide").Arg(3), false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(text == c.other, c.equal) << c.what;
    EXPECT_EQ(text != c.other, !c.equal) << c.what;
  }
  EXPECT_EQ(nested, FILLORA_TEXT("T", "%1 of %2").Arg(FILLORA_TEXT("T", "inner %1").Arg(7)));
  EXPECT_NE(nested, FILLORA_TEXT("T", "%1 of %2").Arg(FILLORA_TEXT("T", "inner %1").Arg(8)));
}
