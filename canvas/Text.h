#pragma once
// A text a user will read, made by the plain libraries, which hold nothing of Qt: its context and
// English source, as Qt's translation tools know them, and the values put into its %1, %2, ...
// The plain code reads its words in English (`English()`); the Qt side translates the source and
// puts the same values in (`Translated` in platform/Texts.h). lupdate finds the texts by
// FILLORA_TEXT, which it is told to read as QT_TRANSLATE_NOOP.
#include <string>
#include <vector>

struct TText {
  // One value put into the text.
  struct Value {
    enum Kind { Words, Quantity, Nested };
    Kind What = Words;
    // Words or an integer as they stand (coordinates are plain integers in every language), or a
    // quantity as written in English.
    std::string English;
    // A quantity, written the locale's way where the text is translated.
    double Number = 0;
    int Decimals = 0;
    // Another text, translated with this one (one element).
    std::vector<TText> Text;
  };

  const char *Context = "";
  const char *Source = "";
  std::vector<Value> Values;

  TText() = default;
  TText(const char *context, const char *source) : Context(context), Source(source) {}

  // The next %N: words as they stand.
  TText &Arg(const std::string &words);
  TText &Arg(const char *words) { return Arg(std::string(words)); }
  // The next %N: an integer, as a plain number (coordinates, counts).
  TText &Arg(long long integer);
  TText &Arg(int integer) { return Arg(static_cast<long long>(integer)); }
  // The next %N: a quantity that is no coordinate, `english` in English, `number` with
  // `decimals` decimals the locale's way in a translation.
  TText &Quantity(const std::string &english, double number, int decimals);
  // The next %N: another text, translated with this one.
  TText &Arg(const TText &text);

  // Words that are no text to translate (a file's own note, a name), shown as they stand.
  static TText Plain(const std::string &words) { return TText("", "%1").Arg(words); }

  bool Empty() const { return Source[0] == '\0'; }
  // The text in English: the source with its values.
  std::string English() const;

  // The same context, source and values (the sources compared as words, not as pointers).
  bool operator==(const TText &other) const;
  bool operator!=(const TText &other) const { return !(*this == other); }
};

#define FILLORA_TEXT(context, source) TText(context, source)

// `pattern` with each %1 ... %99 replaced by values[N - 1], in one pass (a value that itself holds
// "%2" is left as it is); a %N with no value, and a % before anything else, stay.
std::string FillIn(const std::string &pattern, const std::vector<std::string> &values);
