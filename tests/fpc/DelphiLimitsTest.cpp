// Delphi 7's line and string-literal limits, on small Pascal texts just inside
// and just outside them.
#include "DelphiLimits.h"

#include <gtest/gtest.h>

#include <string>

namespace scribant::testing {
namespace {

// Adds only the outer quotes and doubles none inside, so a body containing a quote must already
// hold it as ''.
std::string Quoted(const std::string& body) { return "'" + body + "'"; }
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}
std::string TooMany(int elements) {
  return "Unit1.pas(1): String literals may have at most 255 elements: this one has " + std::to_string(elements) + "\n";
}

TEST(DelphiLimits, FindLiteralsAndLinesDelphi7Refuses) {
  const std::string a255(255, 'a'), a256(256, 'a');
  // Shows that bytes are counted, not characters: 127 of these and one "a" make 255 elements, 128
  // make 256.
  const std::string yuan = "\xD4\xB1";  // one GB18030 character, two bytes
  const struct {
    const char* name;
    std::string text;
    std::string faults;
  } cases[] = {
      {"255 characters", "S = " + Quoted(a255) + ";", ""},
      {"256 characters", "S = " + Quoted(a256) + ";", TooMany(256)},
      {"'' is one element", Quoted(Repeat("''", 255)), ""},
      {"'' over the limit", Quoted(Repeat("''", 256)), TooMany(256)},
      {"#nn codes are one element each", Repeat("#13", 100) + Repeat("#$0A", 155), ""},
      {"#nn codes over the limit", Repeat("#13", 100) + Repeat("#$0A", 156), TooMany(256)},
      {"pieces and codes form one literal", "'it''s'#13'" + std::string(250, 'x') + "'", ""},
      {"pieces and codes over the limit", "'it''s'#13'" + std::string(251, 'x') + "'", TooMany(256)},
      {"bytes of the code page count", Quoted(Repeat(yuan, 127) + "a"), ""},
      {"bytes of the code page over the limit", Quoted(Repeat(yuan, 128)), TooMany(256)},
      {"literals joined with + count apart", Quoted(a255) + " +\r\n  " + Quoted(a255) + "+" + Quoted(a255), ""},
      {"one of the joined literals too long", Quoted(a255) + " + " + Quoted(a256), TooMany(256)},
      {"quotes in a brace comment", "{ " + Quoted(a256) + " it's }", ""},
      {"quotes in a paren-star comment", "(* " + Quoted(a256) + " } *)", ""},
      {"quotes in a line comment", "// " + Quoted(a256), ""},
      {"comment running over lines", "{ it's\r\n" + Quoted(a256) + "\r\n}", ""},
      {"literal after a comment closes", "(* '' *) " + Quoted(a256), TooMany(256)},
      {"comment marks inside a literal", Quoted("{(*//" + std::string(252, 'a')), TooMany(257)},
      {"1023 characters", std::string(1023, ' ') + "\r\n", ""},
      {"1024 characters", "x\n" + std::string(1024, ' '), "Unit1.pas(2): Line too long: 1024 characters (at most 1023)\n"},
      {"faults on their own lines", "x\r\n\r\n" + Quoted(a256) + "\r\n" + Quoted(a256) + std::string(800, ' ') + "\n",
       "Unit1.pas(3): String literals may have at most 255 elements: this one has 256\n"
       "Unit1.pas(4): Line too long: 1058 characters (at most 1023)\n"
       "Unit1.pas(4): String literals may have at most 255 elements: this one has 256\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DelphiLimitFaults("Unit1.pas", c.text), c.faults);
  }
}

}  // namespace
}  // namespace scribant::testing
