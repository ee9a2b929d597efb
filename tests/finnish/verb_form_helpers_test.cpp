// The analyser's helpers for participles, temporal -essa forms and -ko/-kö
// questions, on a small dictionary of a few verbs and the nouns that lie in
// their way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/analyser/question_clitic.h"
#include "finnish/analyser/temporal_construction.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class VerbFormHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    fx_.AddFinnish(u"ostaa", {{u"buy", 3}});
    fx_.AddFinnish(u"tulla", {{u"come", 3}});
    fx_.AddFinnish(u"mennä", {{u"go", 3}});
    fx_.AddFinnish(u"lukea", {{u"read", 3}});
    fx_.AddFinnish(u"puhua", {{u"speak", 3}});
    fx_.AddFinnish(u"kysyä", {{u"ask", 3}});
    fx_.AddFinnish(u"sataa", {{u"rain", 3}});
    // A modal, and a stem whose reading is a third-person form.
    fx_.AddFinnish(u"voi", {{u"can", 3}});
    fx_.AddFinnish(u"osaa", {{u"knows how", 3}});
    // Nouns that a candidate meets before the verb, or instead of one.
    fx_.AddFinnish(u"sata", {{u"hundred", 1}});
    fx_.AddFinnish(u"tulta", {{u"fire", 1}});
    fx_.AddFinnish(u"panda", {{u"panda", 1}});
    fx_.AddFinnish(u"panta", {{u"collar", 1}});
    fx_.AddFinnish(u"kirja", {{u"book", 1}});
    fx_.Write();
    s_.DirectionCode = u"KELVOR_SE";
    fx_.Load(s_);
    fx_.StartRun(s_);
    for (auto& row : s_.VerbSuffixTables) row.clear();
    for (auto& row : s_.NounSuffixTables) row.clear();
    s_.VerbSuffixTables[2] = u"/ui#ua/ni#nnä/";
    s_.VerbSuffixTables[6] = u"/ttiin#ä/";
  }

  // source: the sentence; the analysed word is source[word]. target: the
  // output words before it. The key is the word lower-cased.
  void Sentence(std::initializer_list<std::string_view> source, size_t word,
                std::initializer_list<std::string_view> target = {}, std::string_view codes = "") {
    testing::SentenceBuilder builder(s_);
    builder.Source(source);
    if (target.size() > 0) builder.Target(target);
    builder.Codes(codes);
    s_.SourceIndex = static_cast<int>(2 * word + 1);
    s_.TargetIndex = static_cast<int>(2 * target.size());
    s_.LookupKey = Lower(U(source.begin()[word]));
    s_.FoundFlag = 0;
    s_.PendingWord.clear();
    s_.VerbForm = 0;
    s_.CurrentClass = 0;
    s_.PluralFlag = 0;
    // Whatever stands in the slot the word would take must survive a
    // failure.
    s_.setSlotAt(s_.TargetIndex + 1, u"untouched");
  }

  std::string Slot(int k = 0) const { return ToUtf8(s_.slot(k)); }

  LexiconFixture fx_;
  State s_;
};

// What a failed analysis must leave as it was.
struct Untouched {
  explicit Untouched(const State& s)
      : target_index(s.TargetIndex),
        source_index(s.SourceIndex),
        key(s.LookupKey),
        next_token(s.token(2)),
        current_class(s.CurrentClass),
        verb_form(s.VerbForm),
        affix(s.AffixText) {}
  void Check(const State& s) const {
    EXPECT_EQ(s.FoundFlag, 0);
    EXPECT_EQ(s.TargetIndex, target_index);
    EXPECT_EQ(s.SourceIndex, source_index);
    EXPECT_EQ(ToUtf8(s.LookupKey), ToUtf8(key));
    EXPECT_EQ(ToUtf8(s.slotAt(target_index + 1)), "untouched");
    EXPECT_EQ(ToUtf8(s.token(2)), ToUtf8(next_token));
    EXPECT_EQ(s.CurrentClass, current_class);
    EXPECT_EQ(s.VerbForm, verb_form);
    EXPECT_EQ(ToUtf8(s.AffixText), ToUtf8(affix));
    EXPECT_EQ(ToUtf8(s.HeldVerb), "");
    EXPECT_EQ(ToUtf8(s.HeldPhraseVerb), "");
  }
  int target_index;
  int source_index;
  std::u16string key;
  std::u16string next_token;
  int current_class;
  int verb_form;
  std::u16string affix;
};

// ----- Temporal -essa forms --------------------------------------------------

TEST_F(VerbFormHelpers, TemporalFormAtTheSentenceHeadTakesWhenIntoItsSlot) {
  Sentence({"Ostaessani", "kirjan"}, 0);
  EXPECT_EQ(TranslateTemporalConstruction(s_), Finish::kHandled);
  EXPECT_GT(s_.FoundFlag, 0);
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(Slot(), "when buy");
  EXPECT_EQ(s_.CurrentClass, kClassPhrase);
  EXPECT_EQ(ToUtf8(s_.PendingWord), "");
  EXPECT_EQ(s_.VerbForm, 1);
  EXPECT_EQ(ToUtf8(s_.LookupKey), "ostaessa");  // the possessive ending cut
}

TEST_F(VerbFormHelpers, TemporalFormsFindTheirVerb) {
  struct Case {
    const char* word;
    const char* verb;
    const char* key;  // LookupKey afterwards
  };
  const Case cases[] = {
      {"ostaessaan", "buy", "ostaessa"},
      {"ostaessansa", "buy", "ostaessa"},
      // Every possessive ending, in both vowel groups.
      {"kysyessään", "ask", "kysyessä"},
      {"kysyessänsä", "ask", "kysyessä"},
      {"kysyessäni", "ask", "kysyessä"},
      {"ostaessasi", "buy", "ostaessa"},
      {"ostaessamme", "buy", "ostaessa"},
      {"ostettaessa", "buy", "ostettaessa"},  // the passive
      {"sataessa", "rain", "sataessa"},       // "sata" is a noun: given up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Sentence({"Hän", c.word}, 1, {"he"}, "29");
    EXPECT_EQ(TranslateTemporalConstruction(s_), Finish::kHandled);
    EXPECT_EQ(s_.TargetIndex, 3);
    EXPECT_EQ(Slot(), c.verb);
    EXPECT_EQ(s_.CurrentClass, kClassVerb);
    EXPECT_EQ(ToUtf8(s_.PendingWord), "when");
    EXPECT_EQ(s_.VerbForm, 1);
    EXPECT_EQ(ToUtf8(s_.LookupKey), c.key);
  }
}

TEST_F(VerbFormHelpers, TemporalFormOfAnUnknownVerbLeavesNothingBehind) {
  Sentence({"Hän", "kasvaessaan"}, 1, {"he"}, "29");
  s_.PendingWord = u"to";
  const Untouched before(s_);
  EXPECT_EQ(TranslateTemporalConstruction(s_), Finish::kGoOn);
  before.Check(s_);
  EXPECT_EQ(ToUtf8(s_.PendingWord), "");
}

// ----- Participles -----------------------------------------------------------

struct Participle {
  const char* word;
  int strip;
  const char* slot;  // the verb's slot
  int word_class;
  const char* auxiliary;  // the slot before the verb ("" none)
  int plural;
};

TEST_F(VerbFormHelpers, ParticipleAfterAFinnishAuxiliaryBecomesAPerfect) {
  const Participle cases[] = {
      // Found through the past-passive table; its "was" does not survive.
      // The English conjugation makes the perfect of a source word in -ty
      // itself, so the word stays a modifier.
      {"kysytty", 0, "asked", kClassModifier, "has been", 0},
      {"kysyttyin", 2, "asked", kClassOther, "has been", 0},
      {"kysytyt", 1, "asked", kClassOther, "has been", 1},
  };
  for (const Participle& c : cases) {
    SCOPED_TRACE(c.word);
    Sentence({"Se", "on", c.word}, 2, {"it", "is"}, "2995");
    FindVerbOfParticiple(s_, c.strip, u"");
    EXPECT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, 5);
    EXPECT_EQ(Slot(), c.slot);
    EXPECT_EQ(Slot(-2), c.auxiliary);
    EXPECT_EQ(s_.CurrentClass, c.word_class);
    EXPECT_EQ(s_.VerbForm, 3);
    EXPECT_EQ(s_.PluralFlag, c.plural);
    EXPECT_EQ(ToUtf8(s_.PendingWord), "");
    EXPECT_EQ(ToUtf8(s_.LookupKey), ToUtf8(Lower(U(c.word))));
  }

  Sentence({"Ne", "on", "kysytty"}, 2, {"they", "are"}, "2995");
  FindVerbOfParticiple(s_, 0, u"");
  EXPECT_EQ(Slot(-2), "have been");

  // "oli" two words back, a modifier between.
  Sentence({"Se", "oli", "hyvin", "kysytty"}, 3, {"it", "was", "well"}, "299505");
  FindVerbOfParticiple(s_, 0, u"");
  EXPECT_EQ(Slot(), "asked");
  EXPECT_EQ(Slot(-4), "had been");
  EXPECT_EQ(s_.CurrentClass, kClassOther);
}

TEST_F(VerbFormHelpers, ParticipleAtTheSentenceHeadIsAModifier) {
  Sentence({"Kysyttyin", "kirjoin"}, 0);
  FindVerbOfParticiple(s_, 2, u"");
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(Slot(), "asked");
  EXPECT_EQ(s_.CurrentClass, kClassModifier);
  EXPECT_EQ(s_.VerbForm, 3);

  // "tulta" (a noun) is met first and given up.
  Sentence({"Tultu", "on"}, 0);
  FindVerbOfParticiple(s_, 0, u"");
  EXPECT_EQ(s_.TargetIndex, 1);
  EXPECT_EQ(s_.CurrentClass, kClassModifier);
  EXPECT_NE(Slot(), "fire");
}

TEST_F(VerbFormHelpers, ParticipleLeftInItsBaseFormForALaterRule) {
  struct Case {
    const char* why;
    std::string_view codes;
    int genitive;
    const char* held;
    const char* previous_pending;
    const char* mark;
  };
  const Case cases[] = {
      {"after a genitive", "01", 1, "", "", "  "},
      {"while a question verb is held", "01", 0, "ask", "", "  "},
      {"after a noun with a case preposition", "01", 0, "", "from", "33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Sentence({"Talon", "kysytty"}, 1, {"house"}, c.codes);
    s_.setGenitiveAt(1, c.genitive);
    s_.HeldVerb = U(c.held);
    s_.PreviousPendingWord = U(c.previous_pending);
    FindVerbOfParticiple(s_, 0, u"");
    EXPECT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(Slot(), "ask");
    EXPECT_EQ(s_.CurrentClass, kClassVerb);
    EXPECT_EQ(s_.VerbForm, 3);
    EXPECT_EQ(GetMarkAt(s_, 3), U(c.mark));
  }
}

TEST_F(VerbFormHelpers, ParticipleOfNoKnownVerbLeavesNothingBehind) {
  // Every candidate is a noun ("panda", "panta") or unknown.
  Sentence({"Se", "on", "pantu"}, 2, {"it", "is"}, "2995");
  const Untouched before(s_);
  FindVerbOfParticiple(s_, 0, u"");
  before.Check(s_);
  EXPECT_EQ(Slot(-1), "is");
}

// ----- Questions -------------------------------------------------------------

struct Question {
  std::vector<std::string_view> source;  // the question word first
  const char* codes;                     // of a word before it ("" none)
  const char* slot;
  int word_class;
  const char* held;         // HeldVerb
  const char* held_phrase;  // HeldPhraseVerb
  const char* pending;
  int source_step;  // how far SourceIndex moved
  const char* next_token;
};

const Question kQuestions[] = {
    {{"Tuliko", "hän"}, "", "did", kClassPhrase, "", "come", "", 0, "hän"},
    {{"Lukeeko", "hän"}, "", "does", kClassVerb, "read", "", "", 0, "hän"},
    // "tulta" is found first and refused as a noun.
    {{"Tuleeko", "hän"}, "", "does", kClassVerb, "", "come", "", 0, "hän"},
    {{"Luitko", "sen"}, "", "did you read", kClassPhrase, "", "", "", 0, "sen"},
    {{"Saako", "hän"}, "", "can", kClassVerb, "", "", "", 0, "hän"},
    {{"Pitääkö", "hän"}, "", "should", kClassPhrase, "", "", "", 0, "hän"},
    // The past passive: "was" with the participle held.
    {{"Kysyttiinkö", "se"}, "", "was", kClassPhrase, "", "asked", "", 0, "se"},
    // A conditional with the subject in the ending: the phrase waits.
    {{"Puhuisinko", "minä"}, "", "speak", kClassVerb, "", "", "would i", 2, "minä"},
    {{"Ostaako", "hän"}, "", "does", kClassVerb, "", "buy", "", 0, "hän"},
    {{"Ostaako", "he"}, "", "do", kClassVerb, "", "buy", "", 0, "he"},
    // After a word coded "77" the verb is read by the fallback.
    {{"Ostaako", "hän"}, "77", "does", 89, "buy", "", "", 0, "hän"},
    // The person ending names the subject: the pronoun after it is taken up.
    {{"Puhutko", "sinä"}, "", "do you speak", kClassPhrase, "", "", "", 0, ""},
    {{"Puhuitko", "sinä"}, "", "did you speak", kClassPhrase, "", "", "", 0, ""},
    {{"Tulisimmeko", "ajoissa"}, "", "would we come", 6, "", "", "would", 0, "ajoissa"},
    {{"Puhuisiko", "hän"}, "", "would he speak", kClassPhrase, "", "", "would", 2, "hän"},
    {{"Puhuisiko", "se"}, "", "would it speak", kClassPhrase, "", "", "would", 2, "se"},
    {{"Menikö", "hän"}, "", "did", kClassVerb, "", "go", "", 0, "hän"},
    {{"Puuttuuko", "jotain"}, "", "does", 89, "lack", "", "", 0, "jotain"},
    // A modal stands in the place of "do"; a verb after "do" is in its base
    // form.
    {{"Voitko", "sinä"}, "", "can you", kClassPhrase, "", "", "", 0, ""},
    {{"Voiko", "hän"}, "", "can", 89, "", "", "", 0, "hän"},
    {{"Osaatko", "sinä"}, "", "do you know how", kClassPhrase, "", "", "", 0, ""},
};

TEST_F(VerbFormHelpers, QuestionWordsBuildTheFrontOfAnEnglishQuestion) {
  for (const Question& q : kQuestions) {
    SCOPED_TRACE(std::string(q.source[0]) + " " + std::string(q.source[1]) + " " + q.codes);
    const bool after_word = q.codes[0] != '\0';
    if (after_word) {
      Sentence({"Ja", q.source[0], q.source[1]}, 1, {"and"}, q.codes);
    } else {
      Sentence({q.source[0], q.source[1]}, 0);
    }
    const int source_index = s_.SourceIndex;
    const int target_index = s_.TargetIndex;
    TranslateQuestionClitic(s_);
    EXPECT_GT(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, target_index + 1);
    EXPECT_EQ(Slot(), q.slot);
    EXPECT_EQ(s_.CurrentClass, q.word_class);
    EXPECT_EQ(ToUtf8(s_.HeldVerb), q.held);
    EXPECT_EQ(ToUtf8(s_.HeldPhraseVerb), q.held_phrase);
    EXPECT_EQ(ToUtf8(s_.PendingWord), q.pending);
    EXPECT_EQ(s_.SourceIndex, source_index + q.source_step);
    EXPECT_EQ(ToUtf8(s_.tokenAt(source_index + 2)), q.next_token);
  }
}

TEST_F(VerbFormHelpers, QuestionAboutANounOnlyLeavesNothingBehind) {
  // The person ending matches and "kirja" is found, but as a noun: the
  // subject pronoun after it stays.
  Sentence({"Kirjatko", "sinä"}, 0);
  const Untouched before(s_);
  TranslateQuestionClitic(s_);
  before.Check(s_);
  EXPECT_EQ(ToUtf8(s_.PendingWord), "");
}

TEST_F(VerbFormHelpers, FailedConditionalQuestionWritesNothing) {
  // "menisi" is no verb the dictionary can give: no "would he" is written,
  // "hän" is not taken up and the key is the word again.
  Sentence({"Hän", "menisikö", "hän"}, 1, {"he"}, "29");
  const Untouched before(s_);
  TranslateQuestionClitic(s_);
  before.Check(s_);
  EXPECT_EQ(Slot(-1), "he");
}

TEST_F(VerbFormHelpers, QuestionKeyOfTwoWordsIsLeftAlone) {
  Sentence({"Tuliko"}, 0);
  s_.LookupKey = u"tuli ko";
  const Untouched before(s_);
  TranslateQuestionClitic(s_);
  before.Check(s_);
}

}  // namespace
}  // namespace kelvor
