#include "core/word_list.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "core/encoding.h"
#include "core/front_text.h"
#include "core/ustr.h"

namespace kelvor {
namespace {

// The set must answer exactly what a search of the text answers, for every
// kind of word a rule may ask about.
const char16_t* const kProbes[] = {
    u"",         u" ",      u"talo",     u"tal",    u"alo",          u"prime minister", u"prime",
    u"minister", u"in",     u"  ",       u"from",   u"to  for",      u"last",           u"first",
    u"x y",      u"sisään", u"rinnalle", u"takana", u"takanasisään",
};
// Phrases, whose first word is an entry or not, across a double blank.
const char16_t* const kPhraseProbes[] = {u"minister in",
                                         u"talo minister",
                                         u"in as",
                                         u"in  as",
                                         u"as from",
                                         u"prime  minister",
                                         u"y z",
                                         u"takana sisään",
                                         u"talo prime minister",
                                         u"prime minister in ",
                                         u"tal prime"};

void ExpectSameAsText(const WordList& list) {
  for (const auto& probes : {std::span<const char16_t* const>(kProbes),
                             std::span<const char16_t* const>(kPhraseProbes)}) {
    for (const char16_t* probe : probes) {
      EXPECT_EQ(InWordList(list, probe), InWordList(std::u16string_view(list.Text()), probe))
          << '"' << ToUtf8(list.Text()) << "\" with \"" << ToUtf8(probe) << '"';
    }
  }
}

TEST(WordList, MembershipIsWhatTheTextSearchGives) {
  const char16_t* const texts[] = {
      u" talo prime minister in ",
      u"first talo last",
      u" in  in  as from  to  for ",
      u"",
      u" ",
      u"  ",
      u" takana",
      u"takana ",
      u" x y z ",
  };
  for (const char16_t* text : texts) {
    WordList list;
    list = std::u16string(text);
    ExpectSameAsText(list);
  }
}

// A list written as a literal answers from the set kept for it what the
// search of its text answers; the second pass asks the kept set.
template <size_t N>
void ExpectLiteralSameAsText(const char16_t (&list)[N]) {
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& probes : {std::span<const char16_t* const>(kProbes),
                               std::span<const char16_t* const>(kPhraseProbes)}) {
      for (const char16_t* probe : probes) {
        EXPECT_EQ(InWordList(list, probe), InWordList(std::u16string_view(list), probe))
            << '"' << ToUtf8(list) << "\" with \"" << ToUtf8(probe) << '"';
        for (long n : {-1L, 0L, 2L, 3L, 40L}) {
          EXPECT_EQ(EndingInList(list, probe, n), EndingInList(std::u16string_view(list), probe, n))
              << '"' << ToUtf8(list) << "\" ending " << n << " of \"" << ToUtf8(probe) << '"';
        }
      }
    }
  }
}

TEST(WordList, LiteralListAnswersAsTheTextSearch) {
  ExpectLiteralSameAsText(u" talo prime minister in ");
  ExpectLiteralSameAsText(u"first talo last");
  ExpectLiteralSameAsText(u" in  in  as from  to  for ");
  ExpectLiteralSameAsText(u"");
  ExpectLiteralSameAsText(u" ");
  ExpectLiteralSameAsText(u"  ");
  ExpectLiteralSameAsText(u" takana");
  ExpectLiteralSameAsText(u"takana ");
  ExpectLiteralSameAsText(u" x y z ");
  ExpectLiteralSameAsText(u" lo alo talo sisään rinnalle ");
}

// Most words asked are answered before any hash by the lengths and first
// letters of the entries: a word that only shares its length, or a first
// letter equal in its low bits ("d" and "ä"), with an entry, words of 31
// characters and more (which share one length mark), and phrases whose
// length no entry has all answer as the search of the text.
constexpr char16_t kLongEntries[] =
    u" ab dalo "
    u"pitkäsanapitkäsanapitkäsanapitkäsanapitkäsanapitkäsanapitkäsanapitkä "
    u"xy ";
TEST(WordList, WordsNoEntryCanMatchAnswerAsTheTextSearch) {
  const std::u16string_view text(kLongEntries);
  const std::u16string long_entry(text.substr(9, 68));
  ASSERT_EQ(long_entry.size(), 68u);
  const std::u16string probes[] = {u"dalo",
                                   u"\u00e4alo",
                                   u"\u00e4lo",
                                   u"xalo",
                                   u"dal",
                                   u"ab dalo",
                                   u"dalo ab",
                                   u"ab xy",
                                   u"ab dalo " + long_entry,
                                   long_entry,
                                   long_entry.substr(0, 31),
                                   long_entry.substr(0, 32),
                                   long_entry.substr(0, 63),
                                   long_entry.substr(0, 64),
                                   long_entry + u"a",
                                   u"q" + long_entry.substr(1),
                                   u"xy",
                                   u"yx",
                                   u"Ab"};
  WordList list;
  list = std::u16string(text);
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::u16string& probe : probes) {
      const bool expected = InWordList(text, probe);
      EXPECT_EQ(InWordList(kLongEntries, probe), expected) << ToUtf8(probe);
      EXPECT_EQ(InWordList(list, probe), expected) << ToUtf8(probe);
    }
  }
  EXPECT_TRUE(InWordList(list, long_entry));
  EXPECT_FALSE(InWordList(list, long_entry.substr(0, 64)));
  EXPECT_TRUE(InWordList(kLongEntries, u"ab dalo"));
  EXPECT_FALSE(InWordList(kLongEntries, u"\u00e4alo"));
}

// The same for a star list written as a literal.
template <size_t N>
void ExpectLiteralStarsSameAsText(const char16_t (&list)[N]) {
  const char16_t* const probes[] = {u"",     u"*",     u"talo",  u"tal",      u"talous",
                                    u"loppuun mennessä", u"a*b", u"koira*kissa", u"kissa",
                                    u"in relation to", u"x",  u" "};
  for (int pass = 0; pass < 2; ++pass) {
    for (const char16_t* probe : probes) {
      EXPECT_EQ(InStarList(list, probe), InStarList(std::u16string_view(list), probe))
          << '"' << ToUtf8(list) << "\" with \"" << ToUtf8(probe) << '"';
    }
  }
}

TEST(StarList, LiteralListAnswersAsTheTextSearch) {
  ExpectLiteralStarsSameAsText(u"*talo*loppuun mennessä*koira*kissa*in relation to*");
  ExpectLiteralStarsSameAsText(u"talo*talous");
  ExpectLiteralStarsSameAsText(u"**x**");
  ExpectLiteralStarsSameAsText(u"");
  ExpectLiteralStarsSameAsText(u"*");
  ExpectLiteralStarsSameAsText(u"* *a*b*");
  // A text asked both as a word list and as a star list keeps two sets.
  ExpectLiteralStarsSameAsText(u" talo*talous* ");
  ExpectLiteralSameAsText(u" talo*talous* ");
}

TEST(WordList, ExtendedListAnswersForItsNewAndJoinedEntries) {
  WordList list;
  list = std::u16string(u" takana ");
  EXPECT_FALSE(InWordList(list, u"sisään"));
  // Appended without a leading blank: the blank that ended the list starts
  // the first new entry.
  list += u"sisään rinnalle ";
  EXPECT_TRUE(InWordList(list, u"sisään"));
  EXPECT_TRUE(InWordList(list, u"rinnalle"));
  EXPECT_TRUE(InWordList(list, u"takana"));
  ExpectSameAsText(list);
  // A list that ends inside a word is joined to what follows.
  WordList open;
  open = std::u16string(u" taka");
  open += u"na sisään ";
  EXPECT_TRUE(InWordList(open, u"takana"));
  EXPECT_FALSE(InWordList(open, u"taka"));
  ExpectSameAsText(open);
  list.clear();
  EXPECT_FALSE(InWordList(list, u"takana"));
  EXPECT_TRUE(EndingInList(open, u"yhteisisään", 6));
}

TEST(StarList, EntriesAndStartsAreWhatTheTextSearchGives) {
  StarList list;
  const char16_t* const added[] = {u"talo*", u"talous*", u"", u"*", u"koira*kissa*", u"x"};
  const char16_t* const probes[] = {u"",      u"talo", u"tal", u"talous", u"taloush", u"koira",
                                    u"kissa", u"x",    u"y",   u"*",      u"a*b",     u"koira*k"};
  for (const char16_t* more : added) {
    list += more;
    for (const char16_t* probe : probes) {
      const std::u16string& text = list.Text();
      EXPECT_EQ(InStarList(list, probe), InStarList(std::u16string_view(text), probe))
          << ToUtf8(text) << " / " << ToUtf8(probe);
      EXPECT_EQ(list.HasEntryStartingWith(probe), Contains(text, u"*" + std::u16string(probe)))
          << ToUtf8(text) << " / " << ToUtf8(probe);
    }
  }
  list = u"*";
  EXPECT_FALSE(InStarList(list, u"talo"));
  EXPECT_FALSE(list.HasEntryStartingWith(u"t"));
}

TEST(FrontText, EditsAtTheFrontKeepTheRest) {
  FrontText text(u"  Yksi.@@ Kaksi.@@  ");
  text.TrimBlanks();
  EXPECT_EQ(text.View(), u"Yksi.@@ Kaksi.@@");
  for (char16_t c : std::u16string_view(u",.\"")) text.PushFront(c);
  EXPECT_EQ(text.View(), u"\".,Yksi.@@ Kaksi.@@");
  text.EraseFront(1);
  EXPECT_EQ(Find(text, u"Kaksi", 1), 11);
  text.Append(u"\r");
  EXPECT_EQ(text.View(), u".,Yksi.@@ Kaksi.@@\r");
  // A stretch written over keeps the length: what would run past the end is
  // left out.
  text.Overwrite(10, u"KAKSI.@@\r!");
  EXPECT_EQ(text.View(), u".,Yksi.@@ KAKSI.@@\r");
  text.Overwrite(30, u"x");
  EXPECT_EQ(text.size(), 19u);
  // Many more additions than the room first kept.
  for (int i = 0; i < 100; ++i) text.PushFront(u'-');
  EXPECT_EQ(text.size(), 119u);
  EXPECT_TRUE(StartsWith(text, u"---"));
  text.EraseFront(1000);
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(text.IsBlank());
  text = u"   ";
  EXPECT_TRUE(text.IsBlank());
  text.TrimBlanks();
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace kelvor

namespace kelvor {
namespace {

// Every answer of the index equals the plain search it replaces, for keys
// that stand whole, as the end of a key, across keys, with a mark inside,
// and after the text has changed.
TEST(KeyText, AnswersAsThePlainSearch) {
  KeyText nouns(u"talo/kala/unta/uste/");
  KeyText verbs(u"/sanoa#n#i##/juosta#e#i#/lukea#e#i#/ab/cd#x#");
  const std::u16string_view keys[] = {u"talo", u"alo",   u"o",    u"kala",  u"ala/u", u"",
                                      u"unta", u"sanoa", u"anoa", u"lukea", u"cd",    u"ab/cd",
                                      u"n",    u"x",     u"ste",  u"none",  u"i#",    u"e"};
  for (int round = 0; round < 2; ++round) {
    for (std::u16string_view key : keys) {
      const std::u16string k(key);
      EXPECT_EQ(nouns.FindEndedBy(key, u'/'), Find(nouns.Text(), k + u"/")) << ToUtf8(key);
      EXPECT_EQ(verbs.FindFramed(key, u'/', u'#'), Find(verbs.Text(), u"/" + k + u"#"))
          << ToUtf8(key);
      EXPECT_EQ(verbs.FindEndedBy(key, u'#'), Find(verbs.Text(), k + u"#")) << ToUtf8(key);
    }
    // A changed text is indexed again.
    nouns += u"pöytä/";
    verbs = u"/ajaa#a#oi#/sanoa#o#";
  }
  EXPECT_EQ(nouns.FindEndedBy(u"pöytä", u'/'), 21);
  EXPECT_EQ(verbs.FindFramed(u"sanoa", u'/', u'#'), 12);
}

// The record walk reads each record's first fields as a scan from the front
// does, so "/ab/cd#x#" is one record whose first field is "ab/cd", and a record
// without enough "#" ends the table; a new text or count is walked again.
TEST(KeyText, LeadingFieldsFollowTheScan) {
  KeyText verbs(u"lead/sanoa#n#i##/juosta#e#i#/ab/cd#x#/tail#only");
  const auto read = [&](size_t count) {
    std::vector<std::vector<std::u16string>> got;
    for (const auto& record : verbs.LeadingFields(count)) {
      got.emplace_back();
      for (const auto& field : record) got.back().emplace_back(verbs.Piece(field));
    }
    return got;
  };
  using Records = std::vector<std::vector<std::u16string>>;
  EXPECT_EQ(read(2), (Records{{u"sanoa", u"n"}, {u"juosta", u"e"}, {u"ab/cd", u"x"}}));
  // A field runs to the next "#" even across a "/", as the scan reads it.
  EXPECT_EQ(read(3), (Records{{u"sanoa", u"n", u"i"}, {u"juosta", u"e", u"i"}, {u"ab/cd", u"x", u"/tail"}}));
  verbs = u"/olla#ole#";
  EXPECT_EQ(read(2), (Records{{u"olla", u"ole"}}));
}

}  // namespace
}  // namespace kelvor
