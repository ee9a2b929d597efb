#include "driver/join_multi_token_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor {
namespace {

struct JoinCase {
  const char* name;
  const char* direction;  // "SE" Finnish source, "ES" English source
  std::vector<std::u16string> tokens;
  int source_index;
  std::vector<std::u16string> slots_before;  // output slots 1..n before the call
  // Expected afterwards:
  int source_index_after;
  std::u16string key_after;
  std::u16string tokens_after;  // SourceTokens(1..count) joined with "|"
  std::u16string slots_after;   // TargetTokens(1..TargetIndex) joined with "|"
  std::u16string codes_after;
};

std::u16string JoinedTokens(const State& s) {
  std::u16string out;
  for (int i = 1; i <= s.SourceTokenCount; ++i) out += (i > 1 ? u"|" : u"") + s.tokenAt(i);
  return out;
}

const std::u16string kPunctuation = U("?.!:;,/()]»«{}”") + u"\"\u201d\u00a0\u201c";

std::vector<JoinCase> Cases() {
  return {
      {"FirmNameOyAb",
       "ES",
       {u"Oy", u" ", u"Nokia", u" ", u"Ab", u" "},
       1,
       {},
       5,
       u"oy nokia ab",
       u"Oy| |Nokia| |Oy Nokia Ab| ",
       u"",
       u""},
      {"FirmNameFinnishSource",
       "SE",
       {u"OY", u" ", u"Kone", u" ", u"AB", u" "},
       1,
       {},
       5,
       u"oy kone ab",
       u"OY| |Kone| |OY Kone AB| ",
       u"",
       u""},
      {"WebAddressCopiedAsTyped",
       "SE",
       {u"http://Kelvor.fi", u", ", u"talo", u" "},
       1,
       {},
       3,
       u"talo",
       u"http://Kelvor.fi|, |talo| ",
       u"http://Kelvor.fi|, ",
       u"09"},
      {"WwwAddress",
       "ES",
       {u"WWW.Foo.com", u" ", u"is", u" "},
       1,
       {},
       3,
       u"is",
       u"WWW.Foo.com| |is| ",
       u"WWW.Foo.com| ",
       u"09"},
      {"EmailAddress",
       "SE",
       {u"Matti@Foo.fi", u" ", u"soitti", u" "},
       1,
       {},
       3,
       u"soitti",
       u"Matti@Foo.fi| |soitti| ",
       u"Matti@Foo.fi| ",
       u"09"},
      // What a run delivers: the typed "@" is escaped before the joiner.
      {"EmailAddressWithEscapedAt",
       "ES",
       {u"Liisa.Virtanen\uE000Kelvor.fi", u" ", u"tomorrow", u" "},
       1,
       {},
       3,
       u"tomorrow",
       u"Liisa.Virtanen\uE000Kelvor.fi| |tomorrow| ",
       u"Liisa.Virtanen\uE000Kelvor.fi| ",
       u"09"},
      {"BracketRunUntilPlainWord",
       "SE",
       {u"[1]", u" ", u"[2]", u" ", u"sana", u" ", u"ja", u" "},
       1,
       {},
       5,
       u"sana",
       u"[1]| |[2]| |sana| |ja| ",
       u"[1]| |[2]| ",
       u"0909"},
      {"BracketRunStopsNearSentenceEnd",
       "SE",
       {u"[1]", u" ", u"[2]", u" "},
       1,
       {},
       3,
       u"[2]",
       u"[1]| |[2]| ",
       u"[1]| ",
       u"09"},
      {"OpeningQuoteJoinsPreviousWord",
       "SE",
       {u"sanoi", u" ", u"\"tule", u" ", u"heti", u" ", u"nyt", u" "},
       3,
       {u"sanoi", u" "},
       3,
       u"tule",
       u"sanoi| |tule| |heti| |nyt| ",
       u"sanoi \"| ",
       u""},
      {"ClosingQuoteMovesToSeparator",
       "ES",
       {u"words\"", u" ", u"here", u" "},
       1,
       {},
       1,
       u"words",
       u"words|\" |here| ",
       u"",
       u""},
      {"TrailingHyphenMovesToSeparator",
       "SE",
       {u"alku-", u" ", u"ja", u" "},
       1,
       {},
       1,
       u"alku",
       u"alku|- |ja| ",
       u"",
       u""},
      {"BlankTokenAndSeparatorCopied",
       "SE",
       {u" ", u" ", u"sana", u" "},
       1,
       {},
       3,
       u"sana",
       u" | |sana| ",
       u" | ",
       u""},
      {"LeadingPunctuationTakesOwnSlot",
       "ES",
       {u"(word", u" ", u"x", u" "},
       1,
       {},
       1,
       u"(word",
       u"word| |x| ",
       u"(",
       u""},
      {"RunOfLeadingMarksTakesOneSlot",
       "ES",
       {u"...(and", u" ", u"x", u" "},
       1,
       {},
       1,
       u"...(and",
       u"and| |x| ",
       u"...(",
       u""},
      {"LeadingApostropheKeptInKey",
       "ES",
       {u"and", u" ", u"'tis", u" "},
       3,
       {u"and", u" "},
       3,
       u"'tis",
       u"and| |tis| ",
       u"and| '",
       u""},
      {"GreetingAtSentenceStart",
       "SE",
       {u"Terve", u" ", u"Matti", u"! "},
       1,
       {},
       2,
       u" ",
       u"Terve| |Matti|! ",
       u"Dear",
       u"99"},
      {"GreetingInsideSentenceLeftAlone",
       "SE",
       {u"no", u" ", u"Terve", u" ", u"Matti", u" "},
       3,
       {u"no", u" "},
       3,
       u"terve",
       u"no| |Terve| |Matti| ",
       u"no| ",
       u""},
      {"PronounBeforeOlla",
       "SE",
       {u"Minä", u" ", u"Olen", u" ", u"kotona", u" "},
       1,
       {},
       3,
       u"olen",
       u"Minä| |Olen| |kotona| ",
       u"",
       u""},
      {"SiitaEtta",
       "SE",
       {u"siitä", u", ", u"että", u" ", u"hän", u" "},
       1,
       {},
       3,
       u"siitä",
       u"siitä|, |siitä| |hän| ",
       u"",
       u""},
      {"ValisenaAikana",
       "SE",
       {u"välisenä", u" ", u"aikana", u" "},
       1,
       {},
       3,
       u"välisenä",
       u"välisenä| |aikana| ",
       u"",
       u""},
      {"SyttyiTuleen",
       "SE",
       {u"syttyi", u" ", u"talo", u" ", u"tuleen", u" "},
       1,
       {},
       1,
       u"syttyi",
       u"talo| |syttyi| |tuleen| ",
       u"",
       u""},
      {"MinullaOnMovesNextToPronoun",
       "SE",
       {u"minulla", u" ", u"auto", u" ", u"on", u" ", u"punainen", u" "},
       1,
       {},
       1,
       u"minulla",
       u"minulla| |on| |auto| |punainen| ",
       u"",
       u""},
      {"MinullaNegatedNotReordered",
       "SE",
       {u"minulla", u" ", u"ei", u" ", u"on", u" ", u"auto", u" "},
       1,
       {},
       1,
       u"minulla",
       u"minulla| |ei| |on| |auto| ",
       u"",
       u""},
      {"CapitalisedMinullaNotReordered",
       "SE",
       {u"Minulla", u" ", u"auto", u" ", u"on", u" ", u"punainen", u" "},
       1,
       {},
       1,
       u"minulla",
       u"Minulla| |auto| |on| |punainen| ",
       u"",
       u""},
      {"OtaVastaan",
       "SE",
       {u"ota", u" ", u"paketti", u" ", u"vastaan", u" "},
       1,
       {},
       1,
       u"ota",
       u"ota| |vastaan| |paketti| ",
       u"",
       u""},
      {"HeldFullStopFinnishSource",
       "SE",
       {u"3\u00ff5", u" "},
       1,
       {},
       1,
       u"3\u00ff5",
       u"3.5| ",
       u"",
       u""},
      {"HeldFullStopEnglishSourceUntouched",
       "ES",
       {u"3\u00ff5", u" "},
       1,
       {},
       1,
       u"3\u00ff5",
       u"3\u00ff5| ",
       u"",
       u""},
  };
}

class JoinMultiTokenUnitsTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinMultiTokenUnitsTest, JoinsReordersOrCopies) {
  const JoinCase& c = GetParam();
  State s;
  s.DirectionCode = u"KELVOR_" + U(c.direction);
  s.PunctuationMarks = kPunctuation;
  SetSourceTokens(s, c.tokens);
  for (const auto& slot : c.slots_before) s.appendSlot(slot);
  s.SourceIndex = c.source_index;
  s.LookupKey = Lower(s.token(0));

  JoinMultiTokenUnits(s);

  EXPECT_EQ(s.SourceIndex, c.source_index_after);
  EXPECT_EQ(ToUtf8(s.LookupKey), ToUtf8(c.key_after));
  EXPECT_EQ(ToUtf8(JoinedTokens(s)), ToUtf8(c.tokens_after));
  EXPECT_EQ(ToUtf8(JoinedSlots(s)), ToUtf8(c.slots_after));
  EXPECT_EQ(ToUtf8(s.CodeString), ToUtf8(c.codes_after));
}

INSTANTIATE_TEST_SUITE_P(Rules, JoinMultiTokenUnitsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// Tokens left in the array by a longer earlier sentence are never read: "Ab"
// beyond this sentence's end does not make a firm name.
TEST(JoinMultiTokenUnits, IgnoresTokensOfEarlierSentence) {
  State s;
  s.DirectionCode = u"KELVOR_SE";
  SetSourceTokens(s, {u"Oy", u" ", u"Nokia", u" ", u"Ab", u" "});
  s.SourceTokenCount = 4;
  s.SourceIndex = 1;
  s.LookupKey = u"oy";
  JoinMultiTokenUnits(s);
  EXPECT_EQ(s.tokenAt(5), u"");  // out of the sentence
  EXPECT_EQ(s.SourceTokens[5], u"Ab");
  EXPECT_NE(s.SourceIndex, 5);
}

}  // namespace
}  // namespace kelvor
