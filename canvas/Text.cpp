/*
 * Builds a text by appending values in call order, so the first one added answers %1. Reading it
 * in English turns each value into a string, nested texts by recursion, and a single substitution
 * pass puts them into the source.
 */
#include "canvas/Text.h"

#include <cstring>

TText &TText::Arg(const std::string &words) {
  Value v;
  v.English = words;
  Values.push_back(std::move(v));
  return *this;
}

TText &TText::Arg(long long integer) { return Arg(std::to_string(integer)); }

TText &TText::Quantity(const std::string &english, double number, int decimals) {
  Value v;
  v.What = Value::Quantity;
  v.English = english;
  v.Number = number;
  v.Decimals = decimals;
  Values.push_back(std::move(v));
  return *this;
}

TText &TText::Arg(const TText &text) {
  Value v;
  v.What = Value::Nested;
  v.Text.push_back(text);
  Values.push_back(std::move(v));
  return *this;
}

std::string TText::English() const {
  std::vector<std::string> values;
  values.reserve(Values.size());
  for (const Value &v : Values) {
    // front() relies on the one element that Arg(const TText &) stores in each Nested value.
    values.push_back(v.What == Value::Nested ? v.Text.front().English() : v.English);
  }
  return FillIn(Source, values);
}

bool TText::operator==(const TText &other) const {
  if (std::strcmp(Context, other.Context) != 0 || std::strcmp(Source, other.Source) != 0 ||
      Values.size() != other.Values.size()) {
    return false;
  }
  for (std::size_t i = 0; i < Values.size(); ++i) {
    const Value &a = Values[i];
    const Value &b = other.Values[i];
    // Comparing Text runs this operator again on the nested texts.
    if (a.What != b.What || a.English != b.English || a.Number != b.Number ||
        a.Decimals != b.Decimals || a.Text != b.Text) {
      return false;
    }
  }
  return true;
}

std::string FillIn(const std::string &pattern, const std::vector<std::string> &values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '0');
      std::size_t end = i + 2;
      // A second digit is taken however few values there are: with five values, "%12" gives n = 12
      // and stays as written, not value 1 followed by "2".
      if (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
        n = n * 10 + static_cast<std::size_t>(pattern[end] - '0');
        ++end;
      }
      if (n <= values.size()) {
        out += values[n - 1];
        // The loop's ++i then lands on end, so the inserted value is never scanned.
        i = end - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}
