/*
 * Checks how JSON text becomes table values and how mistakes in it are reported. Read parses the
 * text and hands the root to a callback, while Int, Number, Text and Flag each take one field from
 * an object that is already parsed. Both ways add their messages to the error list given to the
 * reader when it is built, so the tests look at the returned bool and at that list together.
 */
#include "platform/data/JsonTableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tps {
namespace {

using Json = JsonTableReader::Json;

// Arrays inside arrays, properly closed, so the depth is the only thing that can be wrong with the
// text.
std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// Whatever goes wrong, the table gets one problem that names the file, and nothing escapes.
TEST(JsonTableReaderTest, EveryFailureIsOneProblemOfTheFile) {
  struct Case {
    const char* what;
    std::string text;
    // In the last two cases this throws, from a text read as an int and from a missing key. Read
    // has to catch both and turn them into false and one message.
    std::function<void(const Json&)> read;
    const char* expected;
  };
  const auto readNothing = [](const Json&) {};
  const Case cases[] = {
      {"syntax", "{\"a\": ", readNothing, "t.json: /: not valid JSON: "},
      {"too deep", Nested(JsonTableReader::kMaxDepth + 2), readNothing,
       "t.json: /: nested deeper than 32 levels"},
      {"deep and cut off", std::string(100000, '['), readNothing, "t.json: /: nested deeper than 32 levels"},
      {"a type the reading did not expect", "{\"a\": \"text\"}",
       [](const Json& root) { (void)root.at("a").get<int>(); }, "t.json: /: cannot be read: "},
      {"a key the reading did not expect", "{}", [](const Json& root) { (void)root.at("a"); },
       "t.json: /: cannot be read: "},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    JsonTableReader reader("t.json", errors, "docs/t.md");
    EXPECT_FALSE(reader.Read(c.text, c.read)) << c.what;
    ASSERT_EQ(errors.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << c.what << ": " << errors[0];
  }
}

TEST(JsonTableReaderTest, ATableAsDeepAsAllowedIsRead) {
  std::vector<std::string> errors;
  JsonTableReader reader("t.json", errors, "docs/t.md");
  bool read = false;
  // The limit itself is still allowed; only a deeper table is refused.
  EXPECT_TRUE(reader.Read(Nested(JsonTableReader::kMaxDepth), [&](const Json&) { read = true; }));
  EXPECT_TRUE(read);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(JsonTableReaderTest, ValuesAreCheckedAgainstTheirRange) {
  // The value of "big" is the largest unsigned 64-bit number: valid JSON, but far beyond an int,
  // and it must not wrap round to -1.
  const Json o = Json::parse(R"({"n": 5, "big": 18446744073709551615, "f": 0.5, "t": "", "b": 1})");
  std::vector<std::string> errors;
  JsonTableReader r("t.json", errors, "docs/t.md");
  int n = 0;
  float f = 0;
  std::string t;
  bool b = false;
  // Both ends of the range count as inside, so 5 passes with a maximum of 5.
  EXPECT_TRUE(r.Int(o, "", "n", n, 0, 5));
  EXPECT_FALSE(r.Int(o, "", "n", n, 6));
  EXPECT_FALSE(r.Int(o, "", "big", n, 0));
  // The last argument shuts out the minimum itself, so 0.5 is refused where only numbers above 0.5
  // will do.
  EXPECT_FALSE(r.Number(o, "", "f", f, 0.5f, JsonTableReader::kNoLimit, true));
  EXPECT_FALSE(r.Text(o, "", "t", t));
  EXPECT_FALSE(r.Flag(o, "", "b", b));
  // The final false makes the field optional: Int still returns false but reports nothing. That is
  // why six failed reads leave five messages.
  EXPECT_FALSE(r.Int(o, "", "missing", n, 0, 5, false));
  const std::vector<std::string> expected = {
      "t.json: /n: 5 is out of range (use a whole number of at least 6)",
      "t.json: /big: 18446744073709551615 is out of range (use a whole number of at least 0)",
      "t.json: /f: 0.5 is out of range (use a number above 0.5)",
      "t.json: /t: is empty (give it a value)",
      "t.json: /b: expected true or false, got 1",
  };
  EXPECT_EQ(errors, expected);
  // Neither the oversized nor the missing value has overwritten what the first read stored.
  EXPECT_EQ(n, 5);
}

}  // namespace
}  // namespace tps
