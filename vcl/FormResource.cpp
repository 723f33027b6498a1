/*
 * Parses the text of a form resource by recursive descent, looking one token ahead. Next reads a
 * token into token_; Word and Expect check that token and move on; Object builds the tree from
 * them and calls itself for nested objects. Each parsing step after the first Next finds its first
 * token already in token_ and leaves there the token after its last.
 */
#include "vcl/FormResource.h"

#include <cctype>

#include "canvas/SysUtils.h"

namespace {

class Parser {
public:
  explicit Parser(const std::string &text) : text_(text) {}

  TFormObject Document() {
    // Loads the token Object starts from. Empty text gives End, which Object refuses with
    // "'object' expected".
    Next();
    TFormObject root = Object();
    if (token_.kind != Token::End) {
      Fail("text after the last 'end'");
    }
    return root;
  }

private:
  struct Token {
    enum Kind { Word, Integer, Text, Symbol, End } kind = End;
    std::string text;
    long long integer = 0;
    int line = 1;
  };

  [[noreturn]] void Fail(const std::string &what) const {
    throw Exception("form resource, line " + IntToStr(token_.line) + ": " + what);
  }

  void Next() {
    // Skip blanks and line ends.
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
      if (text_[at_] == '\n') {
        ++line_;
      }
      ++at_;
    }
    token_ = Token{};
    // Set before the token is read, so that an error inside it names the line where it begins.
    token_.line = line_;
    if (at_ >= text_.size()) {
      token_.kind = Token::End;
      return;
    }
    const char c = text_[at_];
    // A dot may follow the first character, which makes Font.Name a single word.
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      const std::size_t from = at_;
      while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) ||
                                    text_[at_] == '_' || text_[at_] == '.')) {
        ++at_;
      }
      token_.kind = Token::Word;
      token_.text = text_.substr(from, at_ - from);
      return;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      const std::size_t from = at_++;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
        ++at_;
      }
      const std::string digits = text_.substr(from, at_ - from);
      if (digits == "-") {
        Fail("a number expected after '-'");
      }
      token_.kind = Token::Integer;
      token_.integer = std::stoll(digits);
      return;
    }
    if (c == '\'') {
      ++at_;
      std::string value;
      for (;;) {
        // Text may not run over a line end, so a missing quote is caught on its own line instead
        // of swallowing the next ones.
        if (at_ >= text_.size() || text_[at_] == '\n') {
          Fail("text not closed by a quote");
        }
        if (text_[at_] == '\'') {
          // Two quotes in a row give one and the text goes on: 'It''s' reads as It's. A single one
          // closes it, so '' is empty text.
          if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            value += '\'';
            at_ += 2;
            continue;
          }
          ++at_;
          break;
        }
        value += text_[at_++];
      }
      token_.kind = Token::Text;
      token_.text = value;
      return;
    }
    // Any other character becomes a symbol, and is refused later if the grammar has no place for
    // it.
    token_.kind = Token::Symbol;
    token_.text = std::string(1, c);
    ++at_;
  }

  std::string Word(const char *what) {
    if (token_.kind != Token::Word) {
      Fail(std::string(what) + " expected");
    }
    // Copied first, because Next overwrites token_.
    std::string word = token_.text;
    Next();
    return word;
  }

  void Expect(const char *symbol) {
    if (token_.kind != Token::Symbol || token_.text != symbol) {
      Fail(std::string("'") + symbol + "' expected");
    }
    Next();
  }

  // From '[' to ']': identifiers separated by commas, none at all for the empty set.
  std::vector<std::string> SetItems() {
    Expect("[");
    std::vector<std::string> items;
    if (token_.kind == Token::Symbol && token_.text == "]") {
      Next();
      return items;
    }
    for (;;) {
      items.push_back(Word("a name in the set"));
      if (token_.kind == Token::Symbol && token_.text == "]") {
        Next();
        return items;
      }
      // A comma must be followed by a name: [akLeft,] fails at the bracket.
      Expect(",");
    }
  }

  TFormObject Object() {
    TFormObject object;
    object.line = token_.line;
    if (Word("'object'") != "object") {
      Fail("'object' expected");
    }
    object.name = Word("an object name");
    Expect(":");
    object.className = Word("a class name");
    for (;;) {
      if (token_.kind == Token::Word && token_.text == "end") {
        Next();
        return object;
      }
      if (token_.kind == Token::Word && token_.text == "object") {
        // Children and properties go into separate lists, so their order relative to each other in
        // the text is not kept.
        object.children.push_back(Object());
        continue;
      }
      TFormProperty property;
      property.line = token_.line;
      property.name = Word("a property, 'object' or 'end'");
      Expect("=");
      switch (token_.kind) {
      case Token::Integer:
        property.value.kind = TFormValue::Integer;
        property.value.integer = token_.integer;
        break;
      case Token::Text:
        property.value.kind = TFormValue::Text;
        property.value.text = token_.text;
        break;
      case Token::Word:
        // Without this check, a property with no value would take the closing 'end' as its value,
        // and the object would read on into its parent's lines.
        if (token_.text == "end" || token_.text == "object") {
          Fail("a value expected for " + property.name);
        }
        property.value.kind = TFormValue::Identifier;
        property.value.text = token_.text;
        break;
      case Token::Symbol:
        if (token_.text == "[") {
          // The set reads up to and past its ']'.
          property.value.kind = TFormValue::Set;
          property.value.items = SetItems();
          object.properties.push_back(property);
          // Skips the Next after the switch, which would drop the first token of the following
          // property.
          continue;
        }
        Fail("a value expected for " + property.name);
      case Token::End:
        Fail("a value expected for " + property.name);
      }
      Next();
      object.properties.push_back(property);
    }
  }

  // A reference, not a copy: the text must outlive the parser, as it does in ParseFormResource,
  // where the parser is a temporary.
  const std::string &text_;
  std::size_t at_ = 0;
  int line_ = 1;
  Token token_;
};

} // namespace

TFormObject ParseFormResource(const std::string &text) { return Parser(text).Document(); }
