// The reader of the text form of a window's layout.
#include <gtest/gtest.h>

#include <ostream>

#include "canvas/SysUtils.h"
#include "vcl/FormResource.h"

namespace {

// One nested object is enough to show that a child's properties stay with the child: Left belongs
// to Button1 and is not counted among the three of Form1.
TEST(FormResource, ReadsObjectsPropertiesAndValues) {
  const TFormObject root = ParseFormResource("object Form1: TForm1\n"
                                             "  Caption = 'It''s'\n"
                                             "  Font.Height = -11\n"
                                             "  Color = clBtnFace\n"
                                             "  object Button1: TButton\n"
                                             "    Left = 648\n"
                                             "  end\n"
                                             "end\n");
  EXPECT_EQ(root.name, "Form1");
  EXPECT_EQ(root.className, "TForm1");
  // ASSERT rather than EXPECT, since the lines below index the vector and a short one would be
  // read past its end.
  ASSERT_EQ(root.properties.size(), 3u);
  EXPECT_EQ(root.properties[0].value.kind, TFormValue::Text);
  // Inside quotes a doubled quote stands for one, so 'It''s' gives It's.
  EXPECT_EQ(root.properties[0].value.text, "It's");
  EXPECT_EQ(root.properties[1].name, "Font.Height");
  EXPECT_EQ(root.properties[1].value.integer, -11);
  EXPECT_EQ(root.properties[2].value.kind, TFormValue::Identifier);
  EXPECT_EQ(root.properties[2].value.text, "clBtnFace");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].name, "Button1");
  EXPECT_EQ(root.children[0].properties[0].line, 6);
  EXPECT_EQ(root.children[0].properties[0].value.integer, 648);
}

TEST(FormResource, ReadsSetsOfNamesEmptyOnesIncluded) {
  const TFormObject root = ParseFormResource("object A: TA\n"
                                             "  Anchors = [akLeft, akTop,akRight]\n"
                                             "  Empty = []\n"
                                             "  Left = 3\n"
                                             "end\n");
  ASSERT_EQ(root.properties.size(), 3u);
  EXPECT_EQ(root.properties[0].value.kind, TFormValue::Set);
  // The space after a comma is optional, and the names keep their written order.
  EXPECT_EQ(root.properties[0].value.items,
            (std::vector<std::string>{"akLeft", "akTop", "akRight"}));
  EXPECT_EQ(root.properties[1].value.kind, TFormValue::Set);
  EXPECT_TRUE(root.properties[1].value.items.empty());
  // The property after the empty set is still read, with its own line number.
  EXPECT_EQ(root.properties[2].line, 4);
  EXPECT_EQ(root.properties[2].value.integer, 3);
}

struct BadCase {
  const char *name;
  const char *text;
  const char *message; // part of the error
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the
// struct's bytes.
void PrintTo(const BadCase &c, std::ostream *out) { *out << c.name; }

class BadResource : public testing::TestWithParam<BadCase> {};

TEST_P(BadResource, IsRefusedWithItsLine) {
  try {
    ParseFormResource(GetParam().text);
    // FAIL returns from the test body and throws nothing, so the handler below can't swallow it.
    FAIL() << "accepted";
  } catch (const Exception &e) {
    EXPECT_NE(e.Message.find(GetParam().message), std::string::npos) << e.Message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FormResource, BadResource,
    testing::Values(
        BadCase{"no_end", "object A: TA\n  Left = 1\n", "line 3"},
        BadCase{"open_quote", "object A: TA\n  Caption = 'x\nend\n", "line 2"},
        BadCase{"no_value", "object A: TA\n  Left =\nend\n", "line 3"},
        BadCase{"no_colon", "object A TA\nend\n", "':' expected"},
        BadCase{"text_after_end", "object A: TA\nend\nend\n", "line 3"},
        BadCase{"set_without_comma", "object A: TA\n  S = [a b]\nend\n", "',' expected"},
        BadCase{"set_not_closed", "object A: TA\n  S = [a,\nend\n", "',' expected"},
        BadCase{"number_in_set", "object A: TA\n  S = [1]\nend\n", "a name in the set expected"}),
    [](const testing::TestParamInfo<BadCase> &row) { return std::string(row.param.name); });

} // namespace
