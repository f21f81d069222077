// Markup documents: what is read, in which order, and what a broken text gives.
#include "engine/markup/markup.h"

#include <gtest/gtest.h>

namespace {

TEST(Markup, ReadsElementsAttributesAndChildrenInOrder) {
  const eng::MarkupRead r =
      eng::readMarkup("<a k='1' j=\"two\">text<b/><!-- note --><c x=''/><b z='3'/></a>");
  ASSERT_TRUE(r.root) << r.problem;
  EXPECT_EQ(r.root->name, "a");
  ASSERT_EQ(r.root->attributes.size(), 2u);
  EXPECT_EQ(r.root->attributes[0].first, "k");
  EXPECT_EQ(*r.root->attribute("j"), "two");
  EXPECT_EQ(r.root->attribute("missing"), nullptr);
  // Neither the text nor the note counts, which leaves b, c and b.
  ASSERT_EQ(r.root->children.size(), 3u);  // elements only
  EXPECT_EQ(r.root->children[1].name, "c");
  // An empty value is still a value: the pointer is set, unlike the null for a missing name.
  EXPECT_EQ(*r.root->children[1].attribute("x"), "");
  // Of the two b elements the first is found, and as the element itself, not a copy.
  EXPECT_EQ(r.root->child("b"), &r.root->children[0]);
}

TEST(Markup, ABrokenTextGivesNoDocumentAndSaysWhere) {
  // In order: nothing, no element, a wrong closing tag, an unquoted value, two roots, a missing
  // end.
  for (const char* text : {"", "just words", "<a><b></a>", "<a k=1/>", "<a/><b/>", "<a>"}) {
    const eng::MarkupRead r = eng::readMarkup(text);
    EXPECT_FALSE(r.root) << text;
    EXPECT_FALSE(r.problem.empty()) << text;
  }
}

}  // namespace
