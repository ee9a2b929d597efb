#include "core/ustr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"

namespace kelvor {
namespace {

TEST(Substrings, OneBasedPositionsAndEdges) {
  const std::u16string s = u"koira";
  EXPECT_EQ(Mid(s, 1, 1), u"k");
  EXPECT_EQ(Mid(s, 2), u"oira");
  EXPECT_EQ(Mid(s, 5, 10), u"a");
  EXPECT_EQ(Mid(s, 6), u"");  // just past the end: empty, not an error
  EXPECT_EQ(Mid(s, 99, 2), u"");
  EXPECT_EQ(Left(s, 0), u"");
  EXPECT_EQ(Left(s, 99), u"koira");
  EXPECT_EQ(Right(s, 2), u"ra");
  EXPECT_EQ(Right(s, 99), u"koira");
  EXPECT_EQ(Mid(u"", 1), u"");
  EXPECT_EQ(Right(u"", 3), u"");
}

TEST(Substrings, ReadsBeforeTheStartAreReported) {
  struct Case {
    const char* name;
    std::u16string (*read)();
  };
  const Case cases[] = {
      {"Mid at 0", [] { return Mid(u"abc", 0); }},
      {"Mid negative length", [] { return Mid(u"abc", 1, -1); }},
      {"Left negative", [] { return Left(u"abc", -1); }},
      {"Right negative", [] { return Right(u"abc", -2); }},
      {"CharAt 0", [] { return CharAt(u"abc", 0); }},
      {"CharAt past end", [] { return CharAt(u"abc", 4); }},
  };
  for (const auto& c : cases) {
    const unsigned long before = OutOfRangeCount();
    EXPECT_EQ(c.read(), u"") << c.name;
    EXPECT_GT(OutOfRangeCount(), before) << c.name;
  }
  const unsigned long before = OutOfRangeCount();
  (void)Mid(u"abc", 4);  // one past the end is an empty read, not out of range
  EXPECT_EQ(OutOfRangeCount(), before);
}

TEST(Searching, FindIsOneBasedAndZeroWhenAbsent) {
  EXPECT_EQ(Find(u"talossa talossa", u"ssa"), 5);
  EXPECT_EQ(Find(u"talossa talossa", u"ssa", 6), 13);
  EXPECT_EQ(Find(u"talo", u"x"), 0);
  EXPECT_EQ(Find(u"talo", u""), 0);
  EXPECT_EQ(Find(u"", u"a"), 0);
  EXPECT_EQ(Find(u"talo", u"o", 5), 0);
  EXPECT_EQ(FindLast(u"a.b.c", u"."), 4);
  EXPECT_TRUE(EndsWith(u"talossa", u"ssa"));
  EXPECT_FALSE(EndsWith(u"sa", u"ssa"));
}

// A text compared with a literal stops at the first character that differs,
// and two texts compare their lengths first; the answer is the standard
// library's for every length relation, and for a text holding a null
// character.
TEST(Literals, ComparisonAgreesWithTheStandardOne) {
  const std::u16string with_null(u"ab\0c", 4);
  const std::vector<std::u16string> texts = {u"",    u"a",   u"ab",  u"abc",  u"abd",
                                             u"abcd", u"b",  u"ABC", with_null, std::u16string(1, 0)};
  const char16_t* literals[] = {u"", u"a", u"ab", u"abc", u"abcd", u"x"};
  for (const std::u16string& text : texts) {
    for (const char16_t* literal : literals) {
      const bool expected = text.compare(literal) == 0;
      EXPECT_EQ(text == literal, expected) << text.size() << " vs " << std::u16string(literal).size();
      EXPECT_EQ(std::u16string_view(text) == literal, expected);
      EXPECT_EQ(literal != text, !expected);
      const std::u16string other(literal);
      EXPECT_EQ(text == other, expected);
      EXPECT_EQ(std::u16string_view(text) == std::u16string_view(other), expected);
      EXPECT_EQ(text != std::u16string_view(other), !expected);
    }
  }
}

// A literal argument's length is its array's size less the null; an array
// padded with nulls, or a writable buffer, is read up to its first null.
TEST(Literals, ArgumentLengthFollowsTheText) {
  static constexpr char16_t kPadded[8] = u"ssa";
  char16_t buffer[8] = {u's', u'a', 0, u'x', u'x', u'x', u'x', 0};
  EXPECT_EQ(TextArg(u"talossa").view().size(), 7u);
  EXPECT_EQ(TextArg(u"").view().size(), 0u);
  EXPECT_EQ(TextArg(kPadded).view(), u"ssa");
  EXPECT_EQ(TextArg(buffer).view(), u"sa");
  EXPECT_TRUE(EndsWith(u"talossa", kPadded));
  EXPECT_TRUE(EndsWith(u"talossa", buffer));
  EXPECT_FALSE(StartsWith(u"talossa", buffer));
  EXPECT_EQ(Find(u"talossa", kPadded), 5);
  EXPECT_TRUE(Contains(u"talossa", std::u16string(u"los")));
  EXPECT_TRUE(LowerIs(u"TALO", u"talo"));
  EXPECT_FALSE(UpperIs(u"TALO", u"tal"));
}

// The searches read eight characters at a time where they can; every answer
// must still be the plain search's, wherever the match falls against those
// blocks (first and last place, either side of a block edge, overlaps).
TEST(Searching, BlockSearchGivesThePlainSearchAnswers) {
  struct Case {
    std::u16string_view text;
    std::u16string_view what;
  };
  const Case cases[] = {
      {u"abcdefghijklmnopqrstuvwxyz", u"a"},
      {u"abcdefghijklmnopqrstuvwxyz", u"z"},
      {u"abcdefghijklmnopqrstuvwxyz", u"hi"},
      {u"abcdefghijklmnopqrstuvwxyz", u"hij"},
      {u"abcdefghijklmnopqrstuvwxyz", u"opq"},
      {u"abcdefghijklmnopqrstuvwxyz", u"xyz"},
      {u"abcdefghijklmnopqrstuvwxyz", u"abcdefghijklmnopqrstuvwxyz"},
      {u"abcdefghijklmnopqrstuvwxyz", u"abcdefghijklmnopqrstuvwxyzz"},
      {u"aaaaaaaaaaaaaaaaaaab", u"aab"},
      {u"ab ab ab ab ab ab ab ab ab ab", u"b a"},
      {u"\u00e4\u00e4\u00f6 talossa \u00e4\u00e4", u"\u00e4\u00e4"},
      {u"", u"a"},
      {u"a", u""},
  };
  for (const Case& c : cases) {
    for (size_t from = 0; from <= c.text.size() + 1; ++from) {
      EXPECT_EQ(FindText(c.text, c.what, from), c.text.find(c.what, from))
          << ToUtf8(std::u16string(c.text)) << " / " << ToUtf8(std::u16string(c.what)) << " from "
          << from;
    }
  }
  // Every text of up to 20 characters over a small alphabet, against every
  // piece of it and a few that are absent.
  unsigned seed = 12345;
  const std::u16string_view alphabet = u"ab *";
  for (int round = 0; round < 400; ++round) {
    std::u16string text;
    seed = seed * 1103515245u + 12345u;
    const size_t length = (seed >> 16) % 21;
    for (size_t i = 0; i < length; ++i) {
      seed = seed * 1103515245u + 12345u;
      text += alphabet[(seed >> 16) % alphabet.size()];
    }
    std::vector<std::u16string> whats = {u"a", u"b", u" ", u"ab", u"a b", u"*a*", u"bbbb"};
    for (size_t at = 0; at < text.size(); ++at) {
      for (size_t n = 1; at + n <= text.size() && n <= 6; ++n) whats.push_back(text.substr(at, n));
    }
    for (const std::u16string& what : whats) {
      for (size_t from = 0; from <= text.size(); ++from) {
        ASSERT_EQ(FindText(text, what, from), std::u16string_view(text).find(what, from))
            << ToUtf8(text) << " / " << ToUtf8(what);
      }
      ASSERT_EQ(Contains(text, what), text.find(what) != std::u16string::npos);
      const bool padded = text.find(u" " + what + u" ") != std::u16string::npos;
      ASSERT_EQ(InWordList(text, what), padded && what.find_first_not_of(u' ') != std::u16string::npos)
          << ToUtf8(text) << " / " << ToUtf8(what);
      ASSERT_EQ(InStarList(text, what), text.find(u"*" + what + u"*") != std::u16string::npos)
          << ToUtf8(text) << " / " << ToUtf8(what);
    }
    ASSERT_EQ(InStarList(text, u""), text.find(u"**") != std::u16string::npos) << ToUtf8(text);
  }
}

TEST(Replacing, OnePassNeverRescansTheReplacement) {
  EXPECT_EQ(ReplaceAll(u"  a  b", u"  ", u" "), u" a b");
  EXPECT_EQ(ReplaceAll(u"aaa", u"a", u"aa"), u"aaaaaa");
  EXPECT_EQ(ReplaceAll(u"    ", u"  ", u" "), u"  ");  // one pass: four blanks become two
  EXPECT_EQ(ReplaceAll(u"abc", u"", u"x"), u"abc");
  EXPECT_EQ(ReplaceAll(u"", u"a", u"b"), u"");
}

// In place, a text ends as the copying pass leaves it: shorter, equal and
// longer replacements, matches that touch or overlap, at either end, none,
// and keys that are views into the text itself.
TEST(Replacing, InPlaceGivesWhatTheCopyGives) {
  struct Case {
    std::u16string text, from, to;
  };
  const Case cases[] = {
      {u"  a  b  ", u"  ", u" "},  {u"    ", u"  ", u" "},    {u"aaa", u"aa", u"b"},
      {u"aaa", u"a", u"aa"},       {u"a..b...", u"..", u"."}, {u"@@x@@", u"@@", u""},
      {u"abc", u"x", u""},         {u"abc", u"", u"x"},       {u"", u"a", u"b"},
      {u"abcabc", u"abc", u"xyz"}, {u"a.:b.:", u".:", u":"},  {u"\u00ffa\u00ff", u"\u00ff", u" "},
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    ReplaceAllIn(text, c.from, c.to);
    EXPECT_EQ(text, ReplaceAll(c.text, c.from, c.to)) << ToUtf8(c.text) << " / " << ToUtf8(c.from);
  }
  std::u16string text = u"xx ab xx ab";
  ReplaceAllIn(text, std::u16string_view(text).substr(0, 2),
               std::u16string_view(text).substr(3, 1));
  EXPECT_EQ(text, u"a ab a ab");
}

TEST(Replacing, WholeWordsOnly) {
  struct Case {
    std::u16string text, from, to, expected;
  };
  const Case cases[] = {
      {u"this is it", u"is ", u"are ", u"this are it"},
      {u"this", u"is", u"are", u"this"},
      {u"the theme of the day", u"the ", u"", u"theme of day"},
      {u"finally ally", u"ally", u"X", u"finally X"},
      {u"he said, he", u" he", u" she", u"he said, she"},
      {u"Ääni ääni", u"ääni", u"x", u"Ääni x"},
      {u"ääniä ääni", u"ääni", u"x", u"ääniä x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplaceWholeWords(c.text, c.from, c.to), c.expected) << ToUtf8(c.text);
  }
  EXPECT_TRUE(ContainsWholeWords(u"it is", u"is"));
  EXPECT_FALSE(ContainsWholeWords(u"this", u"is"));
}

TEST(Blanks, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim(u"  a b  "), u"a b");
  EXPECT_EQ(Trim(u"\r\na\t"), u"\r\na\t");
  EXPECT_EQ(Trim(u"   "), u"");
  EXPECT_EQ(TrimLeft(u"  a "), u"a ");
  EXPECT_EQ(TrimRight(u"  a "), u"  a");
}

TEST(Blanks, FirstAndLastWordOfAText) {
  EXPECT_EQ(SplitFirstWord(u"hän olisi").word, u"hän");
  EXPECT_EQ(SplitFirstWord(u"hän olisi").rest, u" olisi");
  EXPECT_EQ(SplitFirstWord(u"olisi").rest, u"");
  EXPECT_EQ(LastWord(u"hän olisi"), u"olisi");
  EXPECT_EQ(LastWord(u"olisi"), u"olisi");
  EXPECT_EQ(LastWord(u"night train "), u"");
  EXPECT_EQ(LastWord(u""), u"");
}

TEST(Case, CoversAllOfWindows1252) {
  EXPECT_EQ(Upper(u"äöå éü"), u"ÄÖÅ ÉÜ");
  EXPECT_EQ(Lower(u"ÄÖÅ ÉÜ"), u"äöå éü");
  EXPECT_EQ(Upper(u"šžœÿ"), u"ŠŽŒŸ");
  EXPECT_EQ(Lower(u"ŠŽŒŸ"), u"šžœÿ");
  EXPECT_EQ(Upper(u"ß×÷µ"), u"ß×÷µ");  // no upper-case partner in the page
  EXPECT_EQ(Lower(u"×"), u"×");
  // Every character of the page keeps its identity through a case round trip.
  for (int b = 0; b < 256; ++b) {
    const char16_t c = Cp1252ToChar(static_cast<unsigned char>(b));
    if (IsLetter(c) && UpperChar(c) != c) {
      EXPECT_EQ(LowerChar(UpperChar(c)), c) << b;
      EXPECT_GE(CharToCp1252(UpperChar(c)), 0) << b;
    }
  }
}

// A whole text changes case exactly as its characters do one by one, for
// every UTF-16 unit.
TEST(Case, TextsFollowTheirCharacters) {
  std::u16string all;
  for (char32_t c = 0; c <= 0xFFFF; ++c) all += static_cast<char16_t>(c);
  const std::u16string upper = Upper(all);
  const std::u16string lower = Lower(all);
  ASSERT_EQ(upper.size(), all.size());
  ASSERT_EQ(lower.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(upper[i], UpperChar(all[i])) << i;
    EXPECT_EQ(lower[i], LowerChar(all[i])) << i;
  }
}

TEST(Case, CapitalsAndLowerCase) {
  EXPECT_TRUE(BeginsWithCapital(u"Äiti"));
  EXPECT_FALSE(BeginsWithCapital(u"äiti"));
  EXPECT_TRUE(BeginsWithCapital(u"3d"));  // a digit counts as capitalised
  EXPECT_TRUE(BeginsWithCapital(u"\"Koira"));
  EXPECT_TRUE(BeginsWithCapital(u" talo"));  // so does a blank
  EXPECT_TRUE(BeginsWithCapital(u""));  // the empty text has no lower-case first letter
  EXPECT_TRUE(HasNoLowerCase(u"NATO"));
  EXPECT_TRUE(HasNoLowerCase(u"2024"));
  EXPECT_FALSE(HasNoLowerCase(u"NATOn"));
  EXPECT_FALSE(HasNoLowerCase(u"ÄÖå"));
}

TEST(Numbers, LeadingNumberValue) {
  struct Case {
    std::u16string text;
    double value;
  };
  const Case cases[] = {
      {u"3.5", 3.5}, {u"42abc", 42},   {u"  7", 7}, {u"abc", 0},  {u"", 0},
      {u"-2", -2},   {u"1995,", 1995}, {u"3.", 3},  {u".5", 0.5}, {u"1.2.2020", 1.2},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << ToUtf8(c.text);
  EXPECT_FALSE(IsNumber(u""));
  EXPECT_FALSE(IsNumber(u" "));
  EXPECT_TRUE(IsNumber(u"3.5"));
  EXPECT_FALSE(IsNumber(u"3a"));
  EXPECT_FALSE(EndsInDigit(u""));
  EXPECT_TRUE(EndsInDigit(u"EU2"));
  EXPECT_EQ(NumberText(-12), u"-12");
}

TEST(Lists, WordStarAndColumnMembership) {
  const std::u16string words = u" a an the ";
  EXPECT_TRUE(InWordList(words, u"an"));
  EXPECT_FALSE(InWordList(words, u"n"));
  EXPECT_TRUE(InStarList(u"*talo*koira*", u"koira"));
  EXPECT_FALSE(InStarList(u"*talo*koira*", u"oira"));
  EXPECT_TRUE(EndingInList(u" ssa ssä ", u"talossa", 3));
  EXPECT_FALSE(EndingInList(u" ssa ssä ", u"sa", 3));

  ColumnTable cases{u" ssa ssä na sta  stä ", u" in  in  as from from "};
  EXPECT_EQ(cases.Lookup(u"ssa"), u"in");
  EXPECT_EQ(cases.Lookup(u"ssä"), u"in");
  EXPECT_EQ(cases.Lookup(u"na"), u"as");
  EXPECT_EQ(cases.Lookup(u"stä"), u"from");
  EXPECT_EQ(cases.Lookup(u"lla"), u"");
}

TEST(Lists, AnEmptyWordIsInNoList) {
  // Padded lists hold double blanks, which an empty or blank word would match.
  const std::u16string padded = u" in  in  to  with ";
  for (std::u16string_view word : {u"", u" ", u"  "}) {
    EXPECT_FALSE(InWordList(padded, word)) << '"' << ToUtf8(std::u16string(word)) << '"';
    EXPECT_FALSE(EndingInList(padded, word, Len(word)));
  }
  ColumnTable cases{u" ssa  na ", u" in   as "};
  EXPECT_EQ(cases.PositionOf(u""), 0);
  EXPECT_EQ(cases.PositionOf(u" "), 0);
  EXPECT_EQ(cases.Lookup(u""), u"");
}

// The lower-casing forms that write no new text agree with Lower and Upper,
// letters of Windows-1252 beyond ASCII and texts longer than eight
// characters included.
TEST(Case, InPlaceFormsAgreeWithLowerAndUpper) {
  const std::u16string texts[] = {u"",          u"A",
                                  u"Äiti",      u"HELSINKI ON ISO KAUPUNKI",
                                  u"ŠŽŒŸ ÀÉÖ",  u"already lower",
                                  u"12:30 ÄÄ",  u"MiXeD cAsE ÅÖÄ WORDS here"};
  for (const std::u16string& text : texts) {
    const std::u16string lower = Lower(text);
    std::u16string in_place = text;
    LowerInPlace(in_place);
    EXPECT_EQ(in_place, lower) << ToUtf8(text);
    std::u16string assigned = u"left over from before";
    AssignLower(assigned, text);
    EXPECT_EQ(assigned, lower) << ToUtf8(text);
    std::u16string appended = u"Key ";
    AppendLower(appended, text);
    EXPECT_EQ(appended, u"Key " + lower) << ToUtf8(text);
    EXPECT_TRUE(LowerIs(text, lower)) << ToUtf8(text);
    EXPECT_TRUE(UpperIs(Upper(text), text)) << ToUtf8(text);
    EXPECT_FALSE(LowerIs(text, lower + u"x")) << ToUtf8(text);
  }
  EXPECT_FALSE(LowerIs(u"Talo", u"talot"));
  EXPECT_FALSE(LowerIs(u"Talo", u"Talo"));
  EXPECT_FALSE(UpperIs(u"Talo", u"talo"));
  EXPECT_TRUE(UpperIs(u"TALO", u"talo"));
}

// The copy-free comparisons and the lower-cased view give Lower's answers: on
// both sides of the length a view holds in itself (40 characters), on
// letters beyond ASCII and on texts that differ in their last letter only.
TEST(Case, CopyFreeFormsAgreeWithLower) {
  const std::u16string forty = u"ÄÄNESTYS ALKOI TÄNÄÄN KELLO KYMMENEN JA ";
  ASSERT_EQ(forty.size(), 40u);
  const std::u16string texts[] = {u"",    u"Ö",          u"Helsinki",      forty.substr(0, 39),
                                  forty,  forty + u"Ä",  forty + forty,    u"ŠŽŒŸ kieli",
                                  u"ö",   u"helsinkI",   u"HELSINKÄ",      u"Helsink"};
  for (const std::u16string& a : texts) {
    const LowerCased view(a);
    EXPECT_EQ(std::u16string(view.view()), Lower(a)) << ToUtf8(a);
    EXPECT_TRUE(InWordList(u" " + Lower(a) + u" ", LowerCased(a)) || a.empty()) << ToUtf8(a);
    for (const std::u16string& b : texts) {
      EXPECT_EQ(SameLower(a, b), Lower(a) == Lower(b)) << ToUtf8(a) << " / " << ToUtf8(b);
    }
  }
  // A view of a temporary text lasts to the end of the expression.
  EXPECT_TRUE(Contains(LowerCased(Upper(forty + u"LOPPU")), u"kymmenen ja loppu"));
  EXPECT_TRUE(InWordList(u" on oli ", LowerCased(u"OLI")));
  EXPECT_FALSE(InWordList(u" on oli ", LowerCased(u"OLIN")));
}

}  // namespace
}  // namespace kelvor

TEST(VowelHarmony, TheLastHarmonyVowelOfTheWordDecides) {
  const struct {
    std::u16string_view word;
    char16_t vowel;
  } cases[] = {
      {u"talo", u'a'},
      {u"järvi", u'\u00e4'},
      {u"kivi", u'\u00e4'},
      {u"tekeminen", u'\u00e4'},
      {u"Helsinki", u'\u00e4'},
      {u"syöminen", u'\u00e4'},
      {u"kirjapöytä", u'\u00e4'},
      {u"päiväkoti", u'a'},
      {u"kaupunkimäki", u'\u00e4'},
      {u"", u'\u00e4'},
      {u"OULU", u'a'},
      // a compound whose last part has only e and i takes front endings
      {u"pudotuspeli", u'\u00e4'},
      {u"ammattimies", u'\u00e4'},
      {u"ammattimiehi", u'\u00e4'},
      {u"kiitotie", u'\u00e4'},
      {u"painopiste", u'\u00e4'},
      {u"juomavesi", u'\u00e4'},
      {u"sukunimi", u'\u00e4'},
      {u"sanomalehti", u'\u00e4'},
      // simple words that end like one keep back endings
      {u"kaapeli", u'a'},
      {u"tomppeli", u'a'},
      {u"portieeri", u'a'},
      {u"anime", u'a'},
      {u"kolehti", u'a'},
      {u"paperi", u'a'},
      {u"todiste", u'a'},
      {u"kurki", u'a'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kelvor::HarmonyVowel(c.word), c.vowel) << kelvor::ToUtf8(c.word);
    EXPECT_EQ(kelvor::HasBackVowel(c.word), c.vowel == u'a') << kelvor::ToUtf8(c.word);
  }
}
