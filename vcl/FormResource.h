// The text form of a window's layout: a tree of objects, each with its properties, as in
//
//   object Form1: TForm1
//     Caption = 'Fillora'
//     ClientWidth = 742
//     object Button1: TButton
//       Left = 648
//       OnClick = Button1Click
//     end
//   end
//
// Values are integers, 'quoted text' (a doubled quote stands for one), identifiers or sets of
// identifiers, `Anchors = [akLeft, akTop]`. Plain C++:
// the reader that builds controls from the tree lives with the controls.
#pragma once

#include <string>
#include <vector>

struct TFormValue {
  enum Kind { Integer, Text, Identifier, Set };
  Kind kind = Integer;
  long long integer = 0;
  std::string text;               // the text, or the identifier's name
  std::vector<std::string> items; // a set's identifiers, in the order written
};

struct TFormProperty {
  std::string name; // dotted for nested properties: Font.Name
  TFormValue value;
  int line = 0;
};

struct TFormObject {
  std::string name;
  std::string className;
  std::vector<TFormProperty> properties;
  std::vector<TFormObject> children;
  int line = 0;
};

// Throws Exception naming the line of the first error.
TFormObject ParseFormResource(const std::string &text);
