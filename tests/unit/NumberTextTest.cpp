/*
 * Checks that two ways of turning numbers into text and back agree: the plain functions and their
 * C-prefixed twins. One test sends floats through both writers and reads each result back with
 * ParseFloat, so a mismatch in either writer shows up. The other feeds one table of texts to the
 * float and double parsers of both kinds and compares verdicts first, then values for the accepted
 * ones.
 */
#include "platform/device/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tps {
namespace {

// The C library's forms stand in for std::to_chars/from_chars in the web build: they must give the same
// answers the native build gets, or a scene or a script reads differently in the browser.

TEST(NumberTextTest, ShortestTextReadsBackAsTheSameFloatInBothForms) {
  const float values[] = {0.1f,          1.f / 3.f,       1e-5f,  -2.5f,       16777216.f,
                          3.4028235e38f, 1.17549435e-38f, 1e-45f, 123456.789f, -0.f};
  for (const float f : values) {
    for (const std::string& text : {ShortestFloatText(f), CShortestFloatText(f)}) {
      float back = 0;
      ASSERT_TRUE(ParseFloat(text, back)) << text;
      EXPECT_EQ(back, f) << text;
      // Needed for -0.f, because -0 == 0 holds and the comparison above would miss a lost sign.
      EXPECT_EQ(std::signbit(back), std::signbit(f)) << text;
    }
    // The longest shape is "-1.17549435e-38": sign, nine digits, point and a four-character
    // exponent make 15.
    EXPECT_LE(CShortestFloatText(f).size(), 15u) << CShortestFloatText(f);
  }
  EXPECT_EQ(CShortestFloatText(0.1f), "0.1");
}

TEST(NumberTextTest, BothFormsAcceptAndRefuseTheSameTexts) {
  struct Case {
    const char* text;
    bool accepted;
    double value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5}, {"-0.25", true, -0.25}, {"1e-5", true, 1e-5}, {".5", true, 0.5},
      {"7", true, 7},     {"", false, 0},         {"+1", false, 0},     {" 1", false, 0},
      {"1.5x", false, 0}, {"0x10", false, 0},     {"-0x1p3", false, 0}, {"1e999", false, 0},
      {"abc", false, 0},
  };
  for (const Case& c : cases) {
    float f = 42, cf = 42;
    double d = 42, cd = 42;
    EXPECT_EQ(ParseFloat(c.text, f), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(CParseFloat(c.text, cf), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(ParseDouble(c.text, d), c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(CParseDouble(c.text, cd), c.accepted) << '"' << c.text << '"';
    if (c.accepted) {
      EXPECT_EQ(cf, static_cast<float>(c.value)) << c.text;
      EXPECT_EQ(f, cf) << c.text;
      EXPECT_EQ(cd, c.value) << c.text;
      EXPECT_EQ(d, cd) << c.text;
    }
  }
}

}  // namespace
}  // namespace tps
