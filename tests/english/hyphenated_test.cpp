// The rules for hyphenated English words, number expressions and words read
// in context, called directly on a small dictionary.

#include "english/lookup/hyphenated.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "state/codes.h"
#include "state/state.h"
#include "tests/english/english_sentence.h"
#include "tests/support/lexicon_fixture.h"

namespace kelvor::testing {
namespace {

class HyphenatedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddEnglish(u"state", {{u"valtio", 1}});
    fx.AddEnglish(u"minister", {{u"ministeri", 1}});
    fx.AddEnglish(u"all", {{u"kaikki", 5}});
    fx.AddEnglish(u"modern", {{u"moderni", 5}});
    fx.AddEnglish(u"war", {{u"sota", 1}});
    fx.AddEnglish(u"web", {{u"verkko", 1}});
    fx.AddEnglish(u"author", {{u"kirjailija", 1}});
    fx.AddEnglish(u"open", {{u"avoin", 5}});
    fx.AddEnglish(u"child", {{u"lapsi", 1}});
    fx.AddEnglish(u"city", {{u"kaupunki", 1}});
    fx.AddEnglish(u"country", {{u"maa", 1}});
    fx.AddEnglish(u"reporter", {{u"toimittaja", 1}});
    fx.AddEnglish(u"star", {{u"tähti", 1}});
    fx.AddEnglish(u"ten", {{u"kymmenen", 2}});
    fx.AddEnglish(u"art", {{u"taide", 1}});
    fx.AddEnglish(u"of", {{u"jonkin", 9}});
    fx.AddEnglish(u"the", {{u"se", 9}});
    fx.AddEnglish(u"road", {{u"tie", 1}});
    fx.AddEnglish(u"side", {{u"puoli", 1}});
    fx.AddEnglish(u"top", {{u"huippu", 1}});
    fx.AddEnglish(u"ray", {{u"säde", 1}});
    fx.AddEnglish(u"e", {{u"ee", 1}});
    fx.AddEnglish(u"x-ray machine", {{u"röntgenlaite", 1}});
    fx.AddEnglish(u"high-tech firm", {{u"teknologiayritys", 1}});
    fx.AddEnglish(u"hot dog", {{u"nakkisämpylä", 1}});
    fx.AddEnglish(u"boy", {{u"poika", 1}});
    fx.AddEnglish(u"car", {{u"auto", 1}});
    fx.AddEnglish(u"swim", {{u"uida", 3}});
    fx.AddEnglish(u"bereave", {{u"riistää", 3}});
    fx.AddEnglish(u"fish", {{u"kala", 1}});
    fx.AddEnglish(u"walk", {{u"kävellä", 3}});
    fx.Write();
    s.DirectionCode = u"KELVOR_ES";
    fx.Load(s);
    fx.StartRun(s);
    s.IrregularVerbList = u"*abide#abode,abode%*bereave#bereft,bereft%*go#went,gone%";
  }

  void Sentence(const std::vector<std::u16string>& words, int current, int target_index = 0) {
    s.ResetSentenceHead();
    s.ResetWordStart();
    for (auto& t : s.TargetTokens) t.clear();
    for (auto& g : s.GenitiveFlags) g = 0;
    s.CodeString.clear();
    PutEnglishSentence(s, words, current);
    s.CurrentToken = words[static_cast<size_t>(current - 1)];
    for (int i = 1; i <= target_index; ++i) s.TargetTokens[static_cast<size_t>(i)] = u"edellinen";
    s.TargetIndex = target_index;
  }

  LexiconFixture fx;
  State s;
};

struct Case {
  std::vector<std::u16string> words;
  int current;
  int target_index;  // output words before the current one
  const char* slot;  // the slot at TargetIndex afterwards; "" when none
  int found;
  int word_class;  // 0: not checked
  Finish answer;
  int source_index;  // 0: the current word's
};

void Check(const State& s, const Case& c, Finish answer) {
  EXPECT_EQ(s.FoundFlag, c.found);
  if (c.found > 0) {
    EXPECT_EQ(s.TargetIndex, c.target_index + 1);
    EXPECT_EQ(s.TargetTokens[static_cast<size_t>(s.TargetIndex)], U(c.slot));
    if (c.word_class != 0) {
      EXPECT_EQ(s.CurrentClass, c.word_class);
    }
  } else {
    EXPECT_EQ(s.TargetIndex, c.target_index);
  }
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(s.SourceIndex, c.source_index != 0 ? c.source_index : 2 * c.current - 1);
}

TEST_F(HyphenatedTest, HyphenatedWordsRuleByRule) {
  const Case cases[] = {
      // Fixed suffixes and prefixes on a known part.
      {{u"state-run"}, 1, 0, "valtio johtama", 1, 5, Finish::kGoOn, 0},
      {{u"state-led"}, 1, 0, "valtio johtama", 1, 5, Finish::kGoOn, 0},
      {{u"pro-state"}, 1, 0, "kannattava valtio", 1, 1, Finish::kGoOn, 0},
      {{u"ex-minister"}, 1, 0, "entinen-ministeri", 1, 1, Finish::kGoOn, 0},
      // Both parts known: one slot, joined with a blank.
      {{u"web-war"}, 1, 0, "verkko sota", 1, 1, Finish::kHandled, 0},
      // A one-letter first part is an abbreviation, kept as written.
      {{u"e-car"}, 1, 0, "e-auto", 1, 1, Finish::kHandled, 0},
      {{u"state-backed"}, 1, 0, "valtio-tuettu", 1, 5, Finish::kLeave, 0},
      {{u"state-founded"}, 1, 0, "valtio-perustettu", 1, 5, Finish::kLeave, 0},
      {{u"state-registered"}, 1, 0, "valtio-rekisteröity", 1, 5, Finish::kGoOn, 0},
      {{u"web-based"}, 1, 0, "verkko-pohjainen", 1, 1, Finish::kGoOn, 0},
      {{u"state-related"}, 1, 0, "valtio-liittyvä", 1, 5, Finish::kGoOn, 0},
      {{u"Co-author"}, 1, 0, "yhteis-kirjailija", 1, 1, Finish::kGoOn, 0},
      {{u"all-in-one"}, 1, 0, "kaikki-osainen", 9, 1, Finish::kGoOn, 0},
      // The word and the next word as one phrase: singular and whole.
      {{u"X-ray", u"machines"}, 1, 0, "röntgenlaite", 1, 1, Finish::kGoOn, 3},
      {{u"high-tech", u"firm"}, 1, 0, "teknologiayritys", 1, 1, Finish::kGoOn, 3},
      // Numeric compounds, written without a lookup.
      {{u"5-year-old"}, 1, 0, "5-vuotias", 1, 1, Finish::kGoOn, 0},
      {{u"5-year-olds"}, 1, 0, "5-vuotiaita", 1, 1, Finish::kGoOn, 0},
      {{u"30-second"}, 1, 0, "30 sekuntia", 1, 1, Finish::kGoOn, 0},
      {{u"g-8"}, 1, 0, "G-8", 1, 1, Finish::kGoOn, 0},
      // The second prefix pass and the suffixes of the second pass.
      {{u"anti-war"}, 1, 0, "anti-sota", 1, 1, Finish::kGoOn, 0},
      {{u"ultra-modern"}, 1, 0, "huippu-moderni", 1, 5, Finish::kGoOn, 0},
      {{u"inter-city"}, 1, 0, "kaupunki kesken", 1, 1, Finish::kGoOn, 0},
      {{u"open-minded"}, 1, 0, "avoin-mielinen", 1, 5, Finish::kGoOn, 0},
      {{u"child-like"}, 1, 0, "lapsimainen", 1, 5, Finish::kGoOn, 0},
      // Part by part: fixed first parts, and a first part kept as typed.
      {{u"post-war"}, 1, 0, "jälki-sota", 1, 1, Finish::kGoOn, 0},
      {{u"Zorg-war"}, 1, 0, "Zorg-sota", 1, 1, Finish::kGoOn, 0},
      // Number ranges, floors, word sizes and a number with a word.
      {{u"1990-1995"}, 1, 0, "1990-1995", 9, 2, Finish::kGoOn, 0},
      {{u"5th-floor"}, 1, 0, "5 kerros", 1, 1, Finish::kGoOn, 0},
      {{u"3rd-floor"}, 1, 0, "3rd kerros", 1, 1, Finish::kGoOn, 0},
      {{u"32-bit"}, 1, 0, "32-bit", 1, 2, Finish::kGoOn, 0},
      // The last resort: every part, unknown ones as typed.
      {{u"Zorg-Blix"}, 1, 0, "Zorg-Blix", 1, 0, Finish::kGoOn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.words[0]));
    Sentence(c.words, c.current, c.target_index);
    const Finish answer = TranslateHyphenatedEnglish(s);
    Check(s, c, answer);
  }
}

TEST_F(HyphenatedTest, EmailIsRewrittenForTheCallersLookup) {
  for (const char16_t* typed : {u"e-mail", u"E-mail"}) {
    Sentence({typed}, 1);
    TranslateHyphenatedEnglish(s);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 0);
    EXPECT_EQ(s.LookupKey, u"email");
    EXPECT_EQ(s.SourceTokens[1], u"email");
  }
}

TEST_F(HyphenatedTest, AbbreviationBeforeTheHyphenJoinsThePreviousWord) {
  // The part-by-part split wants a noun and so passes over the verb "walk".
  // The output word before it stands in slot 1, its separator in slot 2.
  Sentence({u"the", u"BBC-walk"}, 2, 2);
  TranslateHyphenatedEnglish(s);
  EXPECT_EQ(s.TargetTokens[1], u"edellinen BBC");
  EXPECT_EQ(s.TargetTokens[3], u"kävellä");
  EXPECT_EQ(s.TargetIndex, 3);
  EXPECT_EQ(s.SourceTokens[3], u"walk");
}

TEST_F(HyphenatedTest, ShortPrefixTableAndNumberWithAWord) {
  // The part-by-part split wants a noun for the second part, so an adjective
  // after a short prefix or a number reaches these rules.
  const Case cases[] = {
      {{u"EU-modern"}, 1, 0, "EU-moderni", 1, 5, Finish::kGoOn, 0},
      {{u"ey-modern"}, 1, 0, "eu-moderni", 1, 5, Finish::kGoOn, 0},
      {{u"5-open"}, 1, 0, "5-avoin", 1, 5, Finish::kGoOn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.words[0]));
    Sentence(c.words, c.current, c.target_index);
    const Finish answer = TranslateHyphenatedEnglish(s);
    Check(s, c, answer);
  }
}

TEST_F(HyphenatedTest, AKnownFirstPartWithAnUnknownSecondLeavesNoSlot) {
  // The two-part rules give the first part's slot back; the strict join ends
  // the word with the second part left for the caller's own lookup.
  struct UndoCase {
    const char16_t* word;
    const char* key;
  } cases[] = {
      {u"state-qqq", "qqq"},
      {u"war-zzz-yyy", "zzz-yyy"},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    Sentence({c.word}, 1);
    TranslateHyphenatedEnglish(s);
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, 0);
    EXPECT_EQ(s.TargetTokens[1], u"");
    EXPECT_EQ(s.LookupKey, U(c.key));
  }
  // A hyphen at the end: the join with a blank gives "war" back and the last
  // resort writes it alone.
  Sentence({u"war-"}, 1);
  TranslateHyphenatedEnglish(s);
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.TargetTokens[1], u"sota");
  EXPECT_EQ(s.TargetTokens[2], u"");
}

TEST_F(HyphenatedTest, ThePartByPartLastResortKeepsTheSourceWord) {
  Sentence({u"Zorg-top-Blix"}, 1);
  TranslateHyphenatedEnglish(s);
  EXPECT_EQ(s.FoundFlag, 1);
  EXPECT_EQ(s.TargetIndex, 1);
  EXPECT_EQ(s.TargetTokens[1], u"Zorg-huippu-Blix");
  EXPECT_EQ(s.SourceTokens[1], u"Zorg-top-Blix");
}

TEST_F(HyphenatedTest, TheLookAheadDoesNotReadBeyondTheSentence) {
  // "x-ray" is the last word: no phrase with a token left from before.
  Sentence({u"x-ray"}, 1);
  s.SourceTokens[3] = u"machine";
  TranslateHyphenatedEnglish(s);
  EXPECT_EQ(s.SourceIndex, 1);
  EXPECT_NE(s.TargetTokens[1], u"röntgenlaite");
}

TEST_F(HyphenatedTest, NumberExpressions) {
  struct NumberCase {
    std::vector<std::u16string> words;
    int target_index;
    std::vector<const char*> slots;  // from slot 1 on
    int found;
    int source_index;
    const char* key;
    const char* codes;
  } cases[] = {
      {{u"5"}, 0, {"5"}, 1, 1, "5", ""},
      // Read on the 24-hour clock where the time is one.
      {{u"12pm", u"today"}, 0, {"kello 12", " "}, 0, 3, "today", "01"},
      {{u"12am", u"today"}, 0, {"kello 0", " "}, 0, 3, "today", "01"},
      {{u"5pm", u"today"}, 0, {"kello 17", " "}, 0, 3, "today", "01"},
      {{u"5\uE01030pm", u"today"}, 0, {"kello 17\uE01030", " "}, 0, 3, "today", "01"},
      {{u"13pm", u"today"}, 0, {"kello 25", " "}, 0, 3, "today", "01"},
      {{u"-5pm", u"today"}, 0, {"kello 7", " "}, 0, 3, "today", "01"},
      {{u"at", u"-5", u"pm", u"today"}, 2, {"", " ", "kello 7", " "}, 0, 5, "today", "9901"},
      {{u"-5", u"PM"}, 0, {}, 0, 1, "-5", ""},
      // A number with "am" or "pm" after it is a time, not a plain number.
      {{u"10", u"am", u"today"}, 0, {"kello 10", " "}, 0, 5, "today", "01"},
      {{u"at", u"6", u"p.m.", u"today"}, 2, {"", " ", "kello 18", " "}, 0, 5, "today", "9901"},
      // An ordinal before a noun is written with a full stop, not as a day.
      {{u"15th", u"minute"}, 0, {"15."}, 1, 1, "15th", ""},
      {{u"15th", u"of", u"each"}, 0, {"15 päivä", " ", "of", " "}, 0, 5, "each", "0191"},
      {{u"-5th", u"of", u"each"}, 0, {"-5 päivä", " ", "of", " "}, 0, 5, "each", "0191"},
      // An ordinal with "of" and a month is a date in digits; "of" is handed
      // over with the day and the month comes next.
      {{u"15th", u"of", u"May"}, 0, {"15.", " "}, 0, 5, "may", "01"},
      {{u"1st", u"of", u"june"}, 0, {"1.", " "}, 0, 5, "june", "01"},
      {{u"5-year-olds"}, 0, {"5-vuotias"}, 1, 1, "5-year-olds", ""},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.words[0]));
    // An output word before the current one: "at" and its separator.
    const int current = c.target_index / 2 + 1;
    Sentence(c.words, current, c.target_index);
    if (c.target_index > 0) {
      s.TargetTokens[1] = u"at";
      s.TargetTokens[2] = u" ";
      s.CodeString = u"90";
    }
    s.FoundFlag = 0;
    TranslateNumberExpression(s);
    EXPECT_EQ(s.FoundFlag, c.found);
    EXPECT_EQ(s.SourceIndex, c.source_index + c.target_index);
    EXPECT_EQ(s.LookupKey, U(c.key));
    EXPECT_EQ(s.CodeString, U(c.codes));
    for (size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(s.TargetTokens[i + 1], U(c.slots[i])) << i;
    }
    if (!c.slots.empty()) {
      EXPECT_EQ(s.TargetIndex, static_cast<int>(c.slots.size()));
    }
  }
}

TEST_F(HyphenatedTest, WordsInContext) {
  struct ContextCase {
    std::vector<std::u16string> words;
    int current;
    const char* codes;  // codes of the output words before the current one
    const char* slot;   // new slot; "" when none
    Finish answer;
    int plural;
  } cases[] = {
      {{u"my", u"car"}, 1, "", "minun", Finish::kHandled, 0},
      {{u"its", u"car"}, 1, "", "sen", Finish::kHandled, 0},
      {{u"fish", u"and", u"my", u"car"}, 2, "01", "minun", Finish::kHandled, 0},
      {{u"the", u"cars", u"are", u"fine"}, 2, "05", "auto", Finish::kLeave, 1},
      {{u"go", u"walking"}, 2, "03", "kävellä", Finish::kHandled, 1},
      {{u"the", u"big", u"Zorg", u"came"}, 3, "0905", "Zorg", Finish::kHandled, 0},
      {{u"to", u"war"}, 2, "90", "", Finish::kGoOn, 0},
  };
  for (const ContextCase& c : cases) {
    SCOPED_TRACE(ToUtf8(c.words[static_cast<size_t>(c.current - 1)]));
    const int before = static_cast<int>(Len(U(c.codes)) / 2);
    Sentence(c.words, c.current, before);
    s.CodeString = U(c.codes);
    EXPECT_EQ(TranslateEnglishPronoun(s), c.answer);
    EXPECT_EQ(s.PluralFlag, c.plural);
    if (*c.slot != '\0') {
      EXPECT_EQ(s.TargetIndex, before + 1);
      EXPECT_EQ(s.TargetTokens[static_cast<size_t>(s.TargetIndex)], U(c.slot));
    } else {
      EXPECT_EQ(s.TargetIndex, before);
      EXPECT_EQ(s.FoundFlag, 0);
    }
  }
}

TEST_F(HyphenatedTest, PluralPossessiveTypedOrMarked) {
  // A typed "s'" reaches the rule as "xx"; both forms give the stem's slot
  // alone, a plural genitive, with the word as typed for the later rules.
  for (const char16_t* typed : {u"boys'", u"boyxx"}) {
    SCOPED_TRACE(ToUtf8(typed));
    Sentence({u"the", typed, u"car"}, 2, 1);
    s.CodeString = u"09";
    const int before = s.TargetIndex;
    EXPECT_EQ(TranslateEnglishPronoun(s), Finish::kLeave);
    EXPECT_EQ(s.TargetIndex, before + 1);
    EXPECT_EQ(s.TargetTokens[2], u"poika");
    EXPECT_EQ(s.mark(0), kMarkGenitive);
    EXPECT_EQ(s.genitive(0), 1);
    EXPECT_EQ(s.PluralFlag, 1);
    EXPECT_EQ(s.TypedWord, u"boys'");
    EXPECT_EQ(s.token(0), u"boys'");
  }
}

TEST_F(HyphenatedTest, IrregularPastIsReadThroughItsBaseForm) {
  Sentence({u"they", u"bereft", u"us"}, 2, 1);
  s.CodeString = u"09";
  EXPECT_EQ(TranslateEnglishPronoun(s), Finish::kHandled);
  EXPECT_EQ(s.LookupKey, u"bereave");
  EXPECT_EQ(s.SourceTokens[3], u"bereave");
  EXPECT_EQ(s.VerbForm, 1);
  EXPECT_EQ(s.TargetTokens[2], u"riistää");
}

}  // namespace
}  // namespace kelvor::testing
