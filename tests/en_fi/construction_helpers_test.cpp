// The English-to-Finnish construction helpers on small sentence fixtures,
// with the shipped paradigm tables, so that the forms they build are real
// Finnish words: slot inflection and subject conjugation, possessive
// suffixes, have rewrites, passives and participles, questions and noun
// phrases.
#include "en_fi/helpers/construction_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/cascade/stage2_rules.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/codes.h"
#include "tests/support/finish_check.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

using testing::CodesOf;
using testing::LiveWords;
using testing::SentenceBuilder;

std::string Utf8(const std::u16string& text) { return ToUtf8(text); }

class Construction : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shared = NewStateWithShippedMorphology().release(); }
  static void TearDownTestSuite() {
    delete shared;
    shared = nullptr;
  }
  // A fresh sentence on the loaded tables.
  static State& Fresh() {
    State& s = *shared;
    s.DirectionCode = u"Kelvor_ES";
    s.PreviousPluralFlag = 0;
    s.PreviousHeadword.clear();
    s.AffixText.clear();
    s.MarkString = std::u16string(kMarkLength, u' ');
    return s;
  }
  static State* shared;
};
State* Construction::shared = nullptr;

// ----- Slot inflection, conjugation and joining ------------------------------

TEST_F(Construction, ConjugateForSubjectGivesPronounAndPersonEnding) {
  struct Case {
    const char* subject;
    const char* verb;
    int verb_form;
    const char* words;  // slots 1 and 3 afterwards
    int verb_form_after;
  };
  const Case cases[] = {
      {"I", "mennä", 0, "minä|menen", 0},
      {"you", "mennä", 0, "sinä|menet", 0},
      {"we", "juosta", 0, "me|juoksemme", 0},
      {"they", "mennä", 0, "he|menevät", 0},
      {"they", "juosta", 0, "he|juoksevat", 0},
      {"he", "mennä", 0, "hän|menee", 0},
      {"it", "juosta", 0, "se|juoksee", 0},
      {"se", "mennä", 0, "se|menee", 0},
      // The past: no third-person ending, a participle counts as the past.
      {"she", "mennä", 2, "hän|meni", 1},
      {"minä", "mennä", 1, "minä|menin", 1},
      {"he", "tehdä", 1, "hän|teki", 1},
      // A word outside the table keeps its text; the verb gets no ending.
      {"koira", "mennä", 0, "koira|mene", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subject) + " " + c.verb);
    State& s = Fresh();
    SentenceBuilder(s).Source({c.subject, "x"}).Target({c.subject, c.verb}).Codes("29").At(3);
    s.CurrentClass = kClassVerb;
    s.VerbForm = c.verb_form;
    ConjugateForSubject(s);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), "8803");
    EXPECT_EQ(s.VerbForm, c.verb_form_after);
  }
}

// The object after a verb in its case: the partitive after a partitive verb,
// for an ongoing action and for an amount without an article, the nominative
// after an opening imperative, the genitive for any other total object.
TEST_F(Construction, ObjectTakesTheCaseOfItsVerb) {
  struct Case {
    std::initializer_list<std::string_view> source;
    std::initializer_list<std::string_view> target;
    int source_at;
    const char* typed;
    const char* object;
  };
  const Case cases[] = {
      {{"she", "loves", "the", "city"}, {"hän rakastaa", "kaupunki"}, 7, "city", "kaupunkia"},
      {{"she", "is", "reading", "a", "book"}, {"hän lukee", "kirja"}, 9, "book", "kirjaa"},
      {{"he", "is", "noting", "the", "time"}, {"hän huomaa", "aika"}, 9, "time", "ajan"},
      {{"I", "drink", "coffee"}, {"juon", "kahvi"}, 5, "coffee", "kahvia"},
      {{"we", "met", "Pekka"}, {"tapasimme", "Pekka"}, 5, "Pekka", "Pekan"},
      {{"he", "got", "a", "green", "card"},
       {"hän sai", "oleskelulupa"},
       9,
       "card",
       "oleskeluluvan"},
      {{"I", "loved", "Amy"}, {"rakastin", "Amy"}, 5, "Amy", "Amyn"},
      {{"Open", "the", "door"}, {"avaa", "ovi"}, 5, "door", "ovi"},
      {{"I", "opened", "the", "door"}, {"avasin", "ovi"}, 7, "door", "oven"},
      // The one given to joined to the verb: the object's case as right
      // after the verb.
      {{"Send", "him", "an", "email"}, {"lähetä hänelle", "sähköposti"}, 7, "email", "sähköposti"},
      {{"I", "sent", "him", "an", "email"}, {"lähetin hänelle", "sähköposti"}, 9, "email", "sähköpostin"},
      // The preposition that Finnish leaves out.
      {{"we", "waited", "for", "the", "train"}, {"odotimme", "juna"}, 9, "train", "junaa"},
      {{"he", "asked", "for", "the", "bill"}, {"hän pyysi", "lasku"}, 9, "bill", "laskun"},
      {{"we", "asked", "for", "help"}, {"pyysimme", "apu"}, 7, "help", "apua"},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source(c.source).Target(c.target).Codes("03").At(3, c.source_at);
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 0;
    s.TypedWord = FromUtf8(c.typed);
    EXPECT_TRUE(enfi::FinishAsObject(s)) << c.object;
    EXPECT_EQ(Utf8(s.slotAt(3)), c.object);
  }
}

// The object of an infinitive after a negated modal is under the negation,
// also where the slot of an English "not" stands emptied between them.
TEST_F(Construction, ObjectUnderANegatedModal) {
  struct Case {
    std::initializer_list<std::string_view> target;
    bool negated;
  };
  const Case cases[] = {
      {{"en voi", "löytää", "hotelli"}, true},
      {{"emme voisi", "", "löytää", "hotelli"}, true},
      {{"minun ei pidä", "", "unohtaa", "lippu"}, true},
      {{"en", "löytänyt", "hotelli"}, true},
      {{"voin", "löytää", "hotelli"}, false},
      {{"ja voi", "löytää", "hotelli"}, false},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    const int at = static_cast<int>(c.target.size()) * 2 - 1;
    std::string codes;
    for (int k = 1; k < at; k += 2) codes += "03";
    SentenceBuilder(s).Source({"x", "y"}).Target(c.target).Codes(codes).At(at, 3);
    EXPECT_EQ(ObjectOfNegatedVerb(s), c.negated) << Utf8(s.slotAt(1));
  }
}

// A noun after its possessive determiner is a partial object after a
// partitive verb, a verb such as "wait for", an ongoing action or a negation.
TEST_F(Construction, PossessedNounAsAPartialObject) {
  struct Case {
    std::initializer_list<std::string_view> source;
    std::initializer_list<std::string_view> target;
    bool partial;
    std::string_view codes = "";
  };
  const Case cases[] = {
      {{"waited", "for", "my", "friend"}, {"odotin", "", "minun", "ystävä"}, true},
      {{"we", "love", "our", "city"}, {"me", "rakastamme", "meidän", "kaupunki"}, true},
      {{"she", "is", "reading", "her", "book"},
       {"hän", "", "lukee", "hänen", "kirja"},
       true,
       "29880398"},
      // An -ing form that is no progressive.
      {{"end", "up", "associating", "your", "face"},
       {"päätyä", "", "liittämässä", "sinun", "kasvot"},
       false,
       "03880398"},
      {{"not", "find", "my", "key"}, {"en", "löytää", "minun", "avain"}, true},
      {{"I", "found", "my", "key"}, {"minä", "löysin", "minun", "avain"}, false},
      {{"asked", "for", "my", "bill"}, {"pyysin", "", "minun", "lasku"}, false},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    const int at = static_cast<int>(c.source.size()) * 2 - 1;
    SentenceBuilder(s).Source(c.source).Target(c.target).Codes(c.codes).At(at);
    EXPECT_EQ(PossessedObjectIsPartial(s, -2), c.partial) << Utf8(s.token(0));
  }
}

// An English object pronoun: the partitive after a negation, an ongoing
// action, a partitive verb or a phrasal verb's preposition; otherwise the
// accusative. Read from the source words only, none before the sentence.
TEST_F(Construction, ObjectPronounCase) {
  struct Case {
    std::initializer_list<std::string_view> source;
    int at;
    bool partial;
  };
  const Case cases[] = {
      {{"I", "saw", "him"}, 5, false},
      {{"see", "him"}, 3, false},
      {{"I", "did", "not", "see", "him"}, 9, true},
      {{"we", "have", "never", "met", "her"}, 9, true},
      {{"I", "love", "her"}, 5, true},
      {{"she", "is", "helping", "us"}, 7, true},
      {{"bring", "it"}, 3, false},
      {{"look", "at", "it"}, 5, true},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source(c.source).At(c.at);
    EXPECT_EQ(PronounObjectIsPartial(s), c.partial) << Utf8(s.token(0)) << " at " << c.at;
  }
  // "it" and "you" are objects only before the clause's end or a word that
  // begins no noun phrase; before a verb they are the subject ("said it was").
  struct End {
    std::initializer_list<std::string_view> source;
    bool object;
  };
  const End ends[] = {
      {{"said", "it", "was"}, false},
      {{"saw", "it", "there"}, true},
      {{"think", "you", "are"}, false},
      {{"saw", "them", "are"}, true},
  };
  for (const auto& [source, object] : ends) {
    State& s = Fresh();
    SentenceBuilder(s).Source(source).At(3);
    EXPECT_EQ(PronounObjectAtClauseEnd(s), object) << Utf8(s.token(0)) << " " << Utf8(s.token(2));
  }
  EXPECT_EQ(std::u16string(AccusativePronoun(u"them")), u"heidät");
  EXPECT_EQ(std::u16string(AccusativePronoun(u"it")), u"sen");
  EXPECT_TRUE(AccusativePronoun(u"they").empty());
  EXPECT_EQ(std::u16string(AllativePronoun(u"her")), u"hänelle");
  EXPECT_EQ(std::u16string(AllativePronoun(u"us")), u"meille");
  EXPECT_TRUE(AllativePronoun(u"we").empty());
}

// The pronoun after "to" is the one given or told to, except after "listen"
// and in a phrase that "to" closes.
TEST_F(Construction, PronounAfterToIsTheRecipient) {
  struct Case {
    std::initializer_list<std::string_view> source;
    int at;
    bool recipient;
  };
  const Case cases[] = {
      {{"gave", "it", "to", "her"}, 7, true},
      {{"talked", "to", "them"}, 5, true},
      {{"listen", "to", "me"}, 5, false},
      {{"sat", "next", "to", "him"}, 7, false},
      {{"went", "to", "school"}, 5, false},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source(c.source).At(c.at);
    EXPECT_EQ(PronounOfRecipient(s), c.recipient) << Utf8(s.token(0));
  }
}

// An object pronoun or a given name between a verb of giving or telling
// and what is given is the one given to; not "it", nor before "to", nor
// "her" before its own noun; alone only after the verbs whose lone pronoun
// is the one told or given to.
TEST_F(Construction, PronounBetweenAVerbOfGivingAndItsObject) {
  struct Case {
    std::initializer_list<std::string_view> source;
    bool given_to;
    std::string_view after = " ";
  };
  const Case cases[] = {
      {{"send", "him", "an", "email"}, true},
      {{"bought", "us", "flowers"}, true},
      {{"gave", "her", "the", "keys"}, true},
      {{"bought", "her", "mother", "flowers"}, false},
      {{"give", "it", "a", "try"}, false},
      {{"give", "them", "to", "her"}, false},
      {{"saw", "him", "the", "day"}, false},
      {{"tell", "me"}, true, "!"},
      {{"bring", "him"}, false, "."},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source(c.source).SourceAt(4, c.after).At(3);
    EXPECT_EQ(PronounGivenTo(s), c.given_to) << Utf8(s.token(-2)) << " " << Utf8(s.token(0));
  }
}

// A noun after "the", a possessive determiner or an owner's "'s" between a
// verb of giving or telling and an article or determiner is the one given
// to; not after another verb, nor before a word that opens no object or
// a time.
TEST_F(Construction, NounBetweenAVerbOfGivingAndItsObject) {
  struct Case {
    std::initializer_list<std::string_view> source;
    bool given_to;
  };
  const Case cases[] = {
      {{"sent", "my", "sister", "a", "card"}, true},
      {{"showed", "the", "guests", "the", "garden"}, true},
      {{"gave", "Anna's", "brother", "the", "keys"}, true},
      {{"tell", "your", "friends", "the", "news"}, true},
      {{"saw", "the", "guests", "the", "day"}, false},
      {{"sent", "the", "letter", "yesterday"}, false},
      {{"bought", "a", "car", "the", "day"}, false},
      {{"told", "the", "story", "the", "next", "day"}, false},
      {{"bought", "the", "house", "this", "year"}, false},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source(c.source).SourceAt(6, " ").At(5);
    EXPECT_EQ(NounGivenTo(s), c.given_to) << Utf8(s.token(-2)) << " " << Utf8(s.token(0));
  }
}

TEST_F(Construction, ConjugatedVerbKeepsTheWordsAfterIt) {
  State& s = Fresh();
  SentenceBuilder(s).Source({"I", "go"}).Target({"I", "mennä pois"}).Codes("29").At(3);
  ConjugateForSubject(s);
  EXPECT_EQ(LiveWords(s), "minä|menen pois");
}

TEST_F(Construction, ConjugateVerbSlotForms) {
  struct Case {
    const char* before;
    const char* verb;
    int form;
    const char16_t* ending;
    const char* result;
  };
  const Case cases[] = {
      {"hän", "mennä", 4, u"", "mennyt"},
      // After "ovat" the participle is plural.
      {"ovat", "mennä", 4, u"", "menneet"},
      {"ovat", "mennä", 2, u"", "meni"},
      // An ending takes the verb's vowel harmony.
      {"x", "mennä", 1, u"na", "menenä"},
      {"x", "juosta", 1, u"na", "juoksena"},
      {"x", "mennä kotiin", 7, u"", "menisi kotiin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.before, c.verb}).Codes("01").At(3);
    ConjugateVerbSlot(s, 3, c.form, c.ending);
    EXPECT_EQ(Utf8(s.slotAt(3)), c.result);
  }
}

TEST_F(Construction, InflectWordSlotAndJoinWithPrevious) {
  State& s = Fresh();
  SentenceBuilder(s).Source({"old", "houses"}).Target({"talo", "koti"}).Codes("01").At(3);
  InflectWordSlot(s, 1, 1, 3);
  InflectWordSlot(s, 1, 3, 4);
  JoinWithPrevious(s);
  EXPECT_EQ(LiveWords(s), "talot koteja");
  EXPECT_EQ(CodesOf(s), "");
  EXPECT_EQ(s.TargetIndex, 1);
}

// ----- Possessive suffixes -------------------------------------------------------

TEST_F(Construction, AttachPossessiveSuffixRules) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> target;
    const char* codes;
    int at;
    int word_class;
    int plural;
    const char* next;  // the separator after the word
    const char* words;
    const char* codes_after;
    int flag;
  };
  const Case cases[] = {
      // Postposition, noun, noun before "the": "talon kissan kanssa".
      {"genitive before the article",
       {"kanssa", "talo", "kissa"},
       "6101",
       5,
       1,
       0,
       " ",
       "talo kissan kanssa",
       "88",
       1},
      // Determiner and noun after the postposition: "minun kissani kanssa".
      {"determiner after postposition",
       {"kanssa", "my", "kissa"},
       "6198",
       5,
       1,
       0,
       " ",
       "my kissani kanssa",
       "88",
       1},
      {"plural stem",
       {"kanssa", "my", "kissa"},
       "6198",
       5,
       1,
       1,
       " ",
       "my kissojeni kanssa",
       "88",
       1},
      // A front-vowel noun takes "nsä".
      {"third person", {"his", "kynä"}, "98", 3, 1, 0, " ", "his|kynänsä", "88", 1},
      {"no determiner", {"koira", "kynä"}, "98", 3, 1, 0, " ", "koira|kynä", "88", 1},
      {"postposition moves behind",
       {"kanssa", "our", "vanha", "talo"},
       "619805",
       7,
       1,
       0,
       " ",
       "|our|vanha|talomme kanssa",
       "888888",
       1},
      {"genitive before postposition, blank",
       {"kanssa", "talo"},
       "61",
       3,
       1,
       0,
       " ",
       "kanssa|talon",
       "6101",
       1},
      {"postposition after noun, mark",
       {"kanssa", "talo"},
       "61",
       3,
       1,
       0,
       ".",
       "talon|kanssa",
       "8888",
       1},
      {"noun after postposition and noun",
       {"kanssa", "talo", "kissa"},
       "6101",
       5,
       1,
       0,
       ".",
       "talo kissan|kanssa",
       "8888",
       2},
      {"modifier after genitive",
       {"kanssa", "talon", "vanha"},
       "6101",
       5,
       5,
       0,
       " ",
       "kanssa|talon vanhan",
       "6101",
       1},
      // Not a noun: the noun goes before the postposition, the flag stays 0.
      {"verb after",
       {"kanssa", "talo", "mennä"},
       "6101",
       5,
       3,
       0,
       " ",
       "talo|kanssa|mennä",
       "8888",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b", "c", "d"}).Target(c.target).Codes(c.codes).At(c.at);
    s.SourceTokens[static_cast<size_t>(c.at + 1)] = U(c.next);
    s.SourceTokens[static_cast<size_t>(c.at + 2)] = u"the";
    s.SourceTokenCount = c.at + 2;
    s.CurrentClass = c.word_class;
    s.PluralFlag = c.plural;
    s.TypedWord = u"word";
    if (std::string(c.name) == "modifier after genitive") SetMarkAt(s, 3, u"g1");
    if (std::string(c.name) != "genitive before the article")
      s.SourceTokens[static_cast<size_t>(c.at + 2)] = u"x";
    EXPECT_EQ(testing::AnswerNumber(AttachPossessiveSuffix(s)), c.flag);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes_after);
  }
}

TEST_F(Construction, PossessiveSuffixCapitalisesATypedCapital) {
  State& s = Fresh();
  SentenceBuilder(s).Source({"a", "Helsinki"}).Target({"x", "helsinki"}).Codes("09").At(3);
  EXPECT_EQ(AttachPossessiveSuffix(s), Finish::kGoOn);
  EXPECT_EQ(Utf8(s.slotAt(3)), "Helsinki");
}

TEST_F(Construction, PossessedNounInTheCaseOfThePreposition) {
  State& s = Fresh();
  SentenceBuilder(s).Source({"in", "my", "house"}).Target({"in", "my", "talo"}).Codes("9098").At(5);
  s.CurrentClass = kClassNoun;
  InflectPossessedNoun(s);
  // The case ending comes from the preposition lookup, which is not built
  // here; the genitive pronoun, the suffix and the slots are.
  EXPECT_EQ(LiveWords(s), "minun|taloni");
  EXPECT_EQ(CodesOf(s), "8888");
  EXPECT_EQ(s.TargetIndex, 3);
}

TEST_F(Construction, PossessedNounTypedWithApostrophe) {
  struct Case {
    const char* typed;
    const char* result;
  };
  for (const Case& c : {Case{"dog's", "koiran"}, Case{"dogs'", "koirien"}}) {
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({"x", "koira"}).Codes("01").At(3);
    s.CurrentClass = kClassNoun;
    s.TypedWord = U(c.typed);
    InflectPossessedNoun(s);
    EXPECT_EQ(Utf8(s.slotAt(3)), c.result);
    EXPECT_EQ(CodesOf(s), "0101");
    EXPECT_EQ(Utf8(GetMarkAt(s, 3)), "g1");
  }
}

TEST_F(Construction, GenitivePronounsAndDeterminers) {
  struct Case {
    const char* word;
    const char* pronoun;     // TurnPronounIntoGenitive
    const char* determiner;  // TranslatePossessiveDeterminer
  };
  const Case cases[] = {
      {"i", "minun", "i"},   {"we", "meidän", "we"},  {"it", "sen", "it"},
      {"my", "my", "minun"}, {"her", "her", "hänen"}, {"their", "their", "heidän"},
      {"I", "I", "I"},       {"him", "him", "him"},   {"My", "My", "My"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a"}).Target({c.word}).At(1);
    TurnPronounIntoGenitive(s, 1);
    EXPECT_EQ(Utf8(s.slotAt(1)), c.pronoun);
    s.setSlotAt(1, U(c.word));
    TranslatePossessiveDeterminer(s);
    EXPECT_EQ(Utf8(s.slotAt(1)), c.determiner);
  }
}

TEST_F(Construction, AttachPossessiveSuffixToNounAcrossThePhrase) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> target;
    const char* codes;
    int at;
    int word_class;
    const char* typed;
    const char* next;
    const char* words;
    const char* codes_after;
    int flag;
  };
  const Case cases[] = {
      {"noun waits", {"my", "talo"}, "98", 3, 1, "house", " ", "my|talo", "9801", 1},
      {"noun before punctuation", {"my", "talo"}, "98", 3, 1, "house", ".", "my|talo", "98", 0},
      // The noun keeps its code before its verb, which then agrees with it.
      {"verb ends the phrase",
       {"my", "talo", "olla"},
       "9801",
       5,
       3,
       "is",
       " ",
       "my|taloni|olla",
       "8801",
       0},
      {"front vowel",
       {"her", "kynä", "olla"},
       "9801",
       5,
       3,
       "is",
       " ",
       "her|kynänsä|olla",
       "8801",
       0},
      {"second noun, more to come",
       {"our", "talo", "ovi"},
       "9801",
       5,
       1,
       "door",
       " ",
       "our|talon ovi",
       "9801",
       1},
      {"second noun ends",
       {"your", "talo", "ovi"},
       "9801",
       5,
       1,
       "door",
       ".",
       "your|talon|ovesi",
       "980188",
       1},
      {"after a preposition", {"in", "my"}, "9098", 3, 1, "house", " ", "in|my", "9098", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b", "c"}).Target(c.target).Codes(c.codes).At(c.at);
    s.SourceTokens[static_cast<size_t>(c.at + 1)] = U(c.next);
    s.SourceTokenCount = c.at + 1;
    s.CurrentClass = c.word_class;
    s.TypedWord = U(c.typed);
    EXPECT_EQ(testing::AnswerNumber(AttachPossessiveSuffixToNoun(s)), c.flag);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes_after);
  }
}

// ----- Have rewrites ---------------------------------------------------------------

TEST_F(Construction, HavePossessionPerfect) {
  struct Case {
    const char* phrase;
    const char* words;
    int plural;
  };
  const Case cases[] = {
      {"Minulla on", "olen|mennyt", 0},
      {"meillä oli", "olimme|menneet", 1},
      {"heillä oli", "he olivat|menneet", 1},
      {"sillä on", "se on|mennyt", 0},
      // A noun owner stays, lower-cased.
      {"Koiralla on", "koiralla on|mennyt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.phrase, "mennä"}).Codes("95").At(3);
    EXPECT_EQ(RewriteHavePossession(s, 33), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), "8803");
    EXPECT_EQ(s.PluralFlag, c.plural);
  }
}

TEST_F(Construction, HavePossessionOwnerInTheAdessive) {
  struct Case {
    const char* owner;
    const char* verb;
    const char* mark;
    const char* words;
  };
  const Case cases[] = {
      {"talo", "has", "  ", "talolla|on|ovi"},
      {"kynä", "had", "  ", "kynällä|oli|ovi"},
      {"talo", "have", "pl", "taloilla|on|ovi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c"})
        .Target({c.owner, c.verb, "ovi"})
        .Codes("0195")
        .Mark(1, c.mark)
        .At(5);
    EXPECT_EQ(RewriteHavePossession(s, 44), Finish::kGoOn);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), "8888");
  }
}

TEST_F(Construction, HadHasSubject) {
  State& s = Fresh();
  SentenceBuilder(s)
      .Source({"the", "house", "had", "doors"})
      .Target({"", "talo", "had", "ovi"})
      .Codes("880195")
      .At(7);
  s.PluralFlag = 1;
  RewriteHadHasSubject(s);
  EXPECT_EQ(LiveWords(s), "|talolla|oli|ovia");
  EXPECT_EQ(CodesOf(s), "88018888");
}

TEST_F(Construction, PerfectProgressiveRewrites) {
  struct Case {
    const char* before;
    const char* typed;
    const char* after;
    int verb_form;
  };
  const Case cases[] = {
      {"olen ollut", "running", "olen", 2},
      {"niiden on ollut", "running", "he ovat", 2},
      {"minulla on", "running", "minulla on", 0},
      {"Minulla on", "run", "olen", 2},
      {"sillä ei ole", "run", "se ei ole", 2},
      {"heillä ei ole", "run", "he eivät ole", 2},
      // Only a possession in the present stands for "olla" before a verb.
      {"minulla oli", "run", "minulla oli", 0},
      {"heillä ei ollut", "run", "heillä ei ollut", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.before, "juosta"}).Codes("95").At(3);
    s.TypedWord = U(c.typed);
    RewritePerfectProgressive(s);
    EXPECT_EQ(Utf8(s.slotAt(1)), c.after);
    EXPECT_EQ(s.VerbForm, c.verb_form);
  }
}

TEST_F(Construction, HaveQuestionRewrites) {
  struct Case {
    const char* before;
    const char* word;
    int word_class;
    int verb_form;
    const char* words;
    const char* codes;
    int verb_form_after;
  };
  const Case cases[] = {
      {"mitä sillä on", "tehdä", 3, 1, "mitä se on|tehdä", "95", 2},
      {"minulla on", "tehdä", 3, 1, "minulla on|tehdä", "95", 2},
      {"Missä", "onko sinulla", 1, 0, "Missä|olet", "01", 0},
      {"hän on", "tehdä", 3, 0, "hän on|tehdä", "95", 2},
      {"on", "tehdä", 3, 0, "on|tehdä", "01", 0},
      {"Olen", "tehdä", 3, 0, "Olen|tehdä", "95", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.before, c.word}).Codes("01").At(3);
    s.CurrentClass = c.word_class;
    s.VerbForm = c.verb_form;
    RewriteHaveQuestion(s);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes);
    EXPECT_EQ(s.VerbForm, c.verb_form_after);
  }
}

// The modifiers before an owner in the adessive take it too: a genitive
// on its stem, in either vowel harmony, a demonstrative by its own form;
// a genitive pronoun, a name and a word with no genitive ending stay.
TEST(GenitiveModifiersInAdessive, EachGenitiveModifierTakesTheAdessive) {
  const std::pair<const char*, const char*> cases[] = {
      {"vanhan ", "vanhalla "},
      {"uuden ", "uudella "},
      {"pienen vihreän ", "pienellä vihreällä "},
      {"tämän vanhan ", "tällä vanhalla "},
      {"hänen vanhan ", "hänen vanhalla "},
      {"kahden ", "kahdella "},
      {"Aberdeen ", "Aberdeen "},
      {"Marian uuden ", "Marian uudella "},
      {"pikku ", "pikku "},
      {"", ""},
  };
  for (const auto& [head, adessive] : cases) {
    SCOPED_TRACE(head);
    EXPECT_EQ(Utf8(GenitiveModifiersInAdessive(FromUtf8(head))), adessive);
  }
}

// Before a plural owner, a modifier the determiner put in the genitive
// takes the plural adessive of its own nominative, which the genitive
// alone cannot give ("uuden" is "uusi", "rikkaan" "rikas"); a genitive no
// modifier left (a pronoun, a name, a word whose genitive is the word
// itself) stays, and a capital stays on the first letter.
TEST_F(Construction, NotedModifiersTakeThePluralAdessive) {
  struct Case {
    const char* head;
    const char* adessive;
  };
  const Case cases[] = {
      {"vanhan ", "vanhoilla "},
      {"uuden ", "uusilla "},
      {"rikkaan ", "rikkailla "},
      {"nuoren ", "nuorilla "},
      {"Uuden ", "Uusilla "},
      {"hänen vanhan ", "hänen vanhoilla "},
      {"Marian uuden ", "Marian uusilla "},
      {"vähän ", "vähän "},
      {"pienen ", "pienen "},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    State& s = Fresh();
    for (const auto& [genitive, nominative] :
         {std::pair{u"vanhan", u"vanha"}, std::pair{u"uuden", u"uusi"},
          std::pair{u"rikkaan", u"rikas"}, std::pair{u"nuoren", u"nuori"},
          std::pair{u"vähän", u"vähän"}})
      RememberDeterminerModifier(s, genitive, nominative);
    EXPECT_EQ(Utf8(ModifiersInPluralAdessive(s, FromUtf8(c.head))), c.adessive);
  }
}

// An adjective and plural noun joined in a plural form become the plural
// adessive word by word, from the nominatives noted for them; a phrase with
// a word nothing noted (a genitive owner, a word joined otherwise) is left
// to the owner's own paradigm ("").
TEST_F(Construction, NotedPluralPhraseTakesThePluralAdessive) {
  struct Case {
    const char* phrase;
    const char* adessive;
  };
  const Case cases[] = {
      {"vanhat naapurit", "vanhoilla naapureilla"},
      {"Vanhat naapurit", "Vanhoilla naapureilla"},
      {"isoja yhtiöitä", "isoilla yhtiöillä"},
      {"talon naapurit", ""},
      {"vanhat", "vanhoilla"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    State& s = Fresh();
    for (const auto& [form, nominative] :
         {std::pair{u"vanhat", u"vanha"}, std::pair{u"naapurit", u"naapuri"},
          std::pair{u"isoja", u"iso"}, std::pair{u"yhtiöitä", u"yhtiö"}})
      NotePluralPhraseWord(s, form, nominative);
    EXPECT_EQ(Utf8(PluralPhraseInAdessive(s, FromUtf8(c.phrase))), c.adessive);
  }
}

// Before a singular owner, a modifier joined to it in the nominative takes
// the adessive singular on its own stem ("ystävällinen" on "ystävällise-");
// a word not noted as such a modifier (a genitive owner, a name) stays, and
// a head with none of them is left to the owner's rules ("").
TEST_F(Construction, JoinedModifiersTakeTheAdessive) {
  struct Case {
    const char* head;
    const char* adessive;
  };
  const Case cases[] = {
      {"vanha ", "vanhalla "},
      {"Uusi ", "Uudella "},
      {"ystävällinen ", "ystävällisellä "},
      {"talon vanha ", "talon vanhalla "},
      {"talon ", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    State& s = Fresh();
    for (const char16_t* modifier : {u"vanha", u"uusi", u"ystävällinen"}) NoteJoinedModifier(s, modifier);
    EXPECT_EQ(Utf8(JoinedModifiersInAdessive(s, FromUtf8(c.head))), c.adessive);
  }
}

TEST_F(Construction, SubjectPronounRestored) {
  struct Case {
    const char* before;
    int word_class;
    const char* after;
    const char* codes;
  };
  const Case cases[] = {
      {"Olen", 3, "I", "29"},    {"Hän on", 3, "he", "29"},     {"he ovat", 3, "they", "29"},
      {"se on", 3, "it", "29"},  {"Heillä", 3, "heillä", "95"}, {"Iso talo", 3, "iso talo", "95"},
      {"Olen", 1, "Olen", "95"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.before, "juosta"}).Codes("95").At(3);
    s.CurrentClass = c.word_class;
    RestoreSubjectPronoun(s);
    EXPECT_EQ(Utf8(s.slotAt(1)), c.after);
    EXPECT_EQ(CodesOf(s), c.codes);
  }
}

TEST_F(Construction, IAmPutsTheEnglishSubjectBack) {
  // After "i am" or "you are" the English subject goes back into the
  // auxiliary's slot and the verb-phrase rules build the verb for it.
  struct Case {
    const char* headword;
    const char* slot;
    const char* codes;
    int flag;
  };
  for (const Case& c : {Case{"i am", " juoksen", "03", 1}, Case{"you are", " juokset", "03", 1},
                        Case{"I am", "olen", "95", 0}}) {
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({"olen", "juosta"}).Codes("95").At(3);
    s.PreviousHeadword = U(c.headword);
    EXPECT_EQ(testing::AnswerNumber(RewriteIAm(s)), c.flag);
    EXPECT_EQ(Utf8(s.slotAt(1)), c.slot);
    EXPECT_EQ(CodesOf(s), c.codes);
  }
}

// ----- Passives, participles and the perfect ----------------------------------

TEST_F(Construction, PassivesWithAPronounObject) {
  struct Case {
    const char* subject;
    const char* words;
  };
  for (const Case& c : {Case{"I", "minua||nähtiin"}, Case{"me", "meitä||nähtiin"},
                        Case{"koira", "koira||nähtiin"}}) {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c"})
        .Target({c.subject, "was", "nähdä"})
        .Codes("2995")
        .At(5);
    BuildPastPassiveWithObject(s);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), "888803");
  }
  struct Present {
    const char* subject;
    const char* verb;
    const char* words;
  };
  // The present passive of a verb in "-da"/"-dä" is the infinitive and
  // "-an"/"-än" ("syödään"), not the past's consonant ("syötiin").
  for (const Present& c :
       {Present{"olen", "syödä", "minua|syödään"}, Present{"He ovat", "juoda", "heitä|juodaan"}}) {
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.subject, c.verb}).Codes("95").At(3);
    BuildPresentPassiveWithObject(s);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), "9503");
  }
}

TEST_F(Construction, PerfectParticipleByVerbForm) {
  struct Case {
    const char* name;
    const char* codes;
    int word_class;
    int verb_form;
    const char* separator;
    const char* verb;
    const char* codes_after;
    int class_after;
    int flag;
  };
  const Case cases[] = {
      {"active participle", "01", 3, 2, " ", "mennyt", "01", 3, 0},
      {"plural participle", "4901", 3, 3, " ", "menneet", "4901", 3, 0},
      {"participle as adjective", "01", 3, 3, " ", "mennyt", "01", 5, 0},
      {"past tense after a mark", "01", 3, 1, ", ", "meni", "0103", 3, 1},
      {"past tense after absorbed", "88", 3, 1, " ", "meni", "8803", 3, 1},
      {"passive participle after preposition", "90", 3, 1, " ", "menty", "90", 5, 0},
      {"past tense", "01", 3, 1, " ", "meni", "0103", 3, 1},
      {"no form", "01", 3, 0, " ", "mennä", "01", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({"x", "mennä pois"}).Codes(c.codes).At(3);
    if (Len(s.CodeString) == 4) {
      SentenceBuilder(s)
          .Source({"a", "b", "c"})
          .Target({"x", "y", "mennä pois"})
          .Codes(c.codes)
          .At(5);
    }
    s.TargetTokens[static_cast<size_t>(s.TargetIndex - 1)] = U(c.separator);
    s.CurrentClass = c.word_class;
    s.VerbForm = c.verb_form;
    EXPECT_EQ(testing::AnswerNumber(BuildPerfectParticiple(s)), c.flag);
    const std::string expected = std::string(c.verb) + (c.verb_form == 0 ? "" : " pois");
    EXPECT_EQ(Utf8(s.slot(0)), expected);
    EXPECT_EQ(CodesOf(s), c.codes_after);
    EXPECT_EQ(s.CurrentClass, c.class_after);
  }
}

TEST_F(Construction, PassiveAndPerfectForms) {
  struct Case {
    const char* name;
    void (*build)(State&);
    const char* auxiliary;
    const char* verb;
    const char* words;
    const char* codes;
  };
  const Case cases[] = {
      // "ii" of the past passive turned into "aa"/"ää".
      {"present passive", BuildPresentPassive, "is", "juoda", "juodaan", "9503"},
      {"present passive, front vowel", BuildPresentPassive, "are", "syödä", "syödään", "9503"},
      {"past passive", BuildPastPassive, "was", "nähdä kaikki", "nähtiin kaikki", "9503"},
      {"passive participle", BuildPassiveParticiple, "olevan", "kutsua", "kutsuvan", "9588"},
      {"perfect after has", BuildPerfectTense, "has", "mennä", "on|mennyt", "958803"},
      {"perfect after had", BuildPerfectTense, "had", "mennä", "oli|mennyt", "958803"},
      {"perfect after have", BuildPerfectTense, "have", "mennä", "on|menneet", "958803"},
      {"third person", BuildThirdPersonPresent, "x", "mennä pois", "x|menee pois", "950103"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c"})
        .Target({"x", c.auxiliary, c.verb})
        .Codes("9501")
        .At(5);
    c.build(s);
    std::string words = LiveWords(s);
    words = words.substr(words.find('|') + 1);
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(CodesOf(s), c.codes);
  }
}

// The first word of a sentence has no auxiliary or previous slot to merge
// into: the index stays on it.
TEST_F(Construction, MergesAtTheSentenceHeadKeepTheIndex) {
  for (void (*build)(State&) :
       {BuildPresentPassive, BuildPastPassive, BuildPassiveParticiple, JoinWithPrevious}) {
    State& s = Fresh();
    SentenceBuilder(s).Source({"seen"}).Target({"nähdä"}).At(1);
    build(s);
    EXPECT_EQ(s.TargetIndex, 1);
    EXPECT_EQ(CodesOf(s), "");
  }
}

// ----- Questions ---------------------------------------------------------------------

TEST_F(Construction, DoQuestionVerbFirstWithClitic) {
  struct Case {
    const char* first;
    const char* subject;
    const char* subject_code;
    const char* verb;
    int verb_form;
    const char* words;  // slots 1 and 3
    const char* codes;
  };
  const Case cases[] = {
      {"Do", "sinä", "29", "mennä", 0, "menetkö|", "0388"},
      {"Did", "sinä", "29", "mennä", 0, "menitkö|", "0388"},
      // The past takes the grade of its person ending.
      {"Did", "sinä", "29", "nähdä", 0, "näitkö|", "0388"},
      {"Did", "me", "29", "kirjoittaa", 0, "kirjoitimmeko|", "0388"},
      // A third person pronoun stays after the verb: the plural's slot is
      // absorbed, so that an object after it is the verb's.
      {"Did", "he", "29", "kertoa", 0, "kertoivatko|he", "0388"},
      {"do", "he", "29", "juosta", 0, "juoksevatko|he", "0388"},
      {"do", "they", "29", "puhua suomea", 0, "puhuvatko|he suomea", "0388"},
      {"does", "hän", "29", "asua", 0, "asuuko|hän", "0329"},
      {"do", "me", "29", "mennä kotiin", 0, "menemmekö kotiin|", "0388"},
      // An English pronoun coded as a subject is taken too.
      {"do", "you", "29", "tietää", 0, "tiedätkö|", "0388"},
      // A noun subject with no plural mark stays, in the third person
      // singular; its slot is absorbed, so that an object after it is the
      // verb's.
      {"do", "koirat", "01", "juosta", 1, "juoksiko|koirat", "0388"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.subject) + " " + c.verb);
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({c.first, c.subject, "verb", "?"})
        .Target({c.first, c.subject, c.verb})
        .At(5);
    s.CodeString = u"95" + U(c.subject_code);
    s.CurrentClass = kClassVerb;
    s.VerbForm = c.verb_form;
    EXPECT_EQ(BuildDoQuestion(s), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes);
    EXPECT_EQ(s.TargetIndex, 3);
  }
  State& s = Fresh();
  SentenceBuilder(s)
      .Source({"Why", "do", "you", "go"})
      .Target({"miksi", "do", "sinä", "mennä"})
      .Codes("879529")
      .At(7);
  EXPECT_EQ(BuildDoQuestion(s), Finish::kGoOn);
  EXPECT_EQ(LiveWords(s), "miksi|do|sinä|mennä");
}

TEST_F(Construction, OpeningModalQuestionAtItsVerb) {
  struct Case {
    const char* modal;    // the English word opening the question
    const char* first;    // slot 1 as the earlier rules left it
    const char* subject;  // slot 3
    const char* verb;
    const char* typed;  // the verb as typed
    const char* words;  // the live slots afterwards
    const char* codes;
    int target;
  };
  const Case cases[] = {
      // The modal takes the person; a first or second person subject goes.
      {"Can", "voi", "me", "istua", "sit", "voimmeko||istua", "038803", 5},
      {"May", "saata", "minä", "kysyä", "ask", "saanko||kysyä", "038803", 5},
      {"Could", "voisiko", "sinun", "sulkea", "close", "voisitko||sulkea", "038803", 5},
      // A third person subject stays in the nominative.
      {"can", "voi", "he", "tulla", "come", "voivatko|he|tulla", "032903", 5},
      {"Can", "voi", "hänen", "ajaa", "drive", "voiko|hän|ajaa", "032903", 5},
      // "should" and "must" keep one form, the subject in the genitive.
      {"Should", "pitäisikö", "me", "odottaa", "wait", "pitäisikö|meidän|odottaa", "038803", 5},
      {"Must", "täytyy", "minä", "maksaa", "pay", "täytyykö|minun|maksaa", "038803", 5},
      // After "would" the verb itself is asked, in the conditional.
      {"Would", "olisiko", "sinun", "auttaa", "help", "auttaisitko|", "0388", 3},
      {"Would", "olisiko", "sinun", "pitää", "like", "haluaisitko|", "0388", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.modal) + " " + c.subject + " " + c.verb);
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({c.modal, c.subject, c.typed, "?"})
        .Target({c.first, c.subject, c.verb})
        .At(5)
        .Typed(c.typed);
    s.CodeString = u"0329";
    s.CurrentClass = kClassVerb;
    EXPECT_EQ(BuildOpeningModalQuestion(s), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes);
    EXPECT_EQ(s.TargetIndex, c.target);
  }
  // "Will" that left no word: the verb with the clitic, a third person
  // subject after it.
  State& s = Fresh();
  SentenceBuilder(s).Source({"Will", "she", "stay", "?"}).Target({"hän", "jäädä"}).At(3, 5);
  s.CodeString = u"29";
  s.CurrentClass = kClassVerb;
  EXPECT_EQ(BuildOpeningModalQuestion(s), Finish::kHandled);
  EXPECT_EQ(s.slotAt(1), u"jääkö hän");
  EXPECT_EQ(s.TargetIndex, 1);
  // A noun subject is the third person of its number and stays.
  struct NounCase {
    const char* modal;
    const char* first;
    const char* noun;
    bool plural;
    const char* words;
  };
  const NounCase nouns[] = {
      {"Can", "voi", "koirat", true, "voivatko|koirat|uida"},
      {"Can", "voi", "koira", false, "voiko|koira|uida"},
      {"Should", "pitäisi", "koira", false, "pitäisikö|koiran|uida"},
  };
  for (const NounCase& c : nouns) {
    SCOPED_TRACE(std::string(c.modal) + " " + c.noun);
    State& n = Fresh();
    SentenceBuilder(n).Source({c.modal, "dogs", "swim", "?"}).Target({c.first, c.noun, "uida"}).At(5);
    n.CodeString = u"0301";
    if (c.plural) SetMarkAt(n, 3, kMarkPlural);
    n.CurrentClass = kClassVerb;
    EXPECT_EQ(BuildOpeningModalQuestion(n), Finish::kHandled);
    EXPECT_EQ(LiveWords(n), c.words);
  }
}

TEST_F(Construction, ModalQuestion) {
  struct Case {
    const char* word;
    const char* result;
    const char* codes;
    int flag;
  };
  const Case cases[] = {
      {"voi", "voiko", "0103", 1},
      {"pitäisi", "pitäisikö", "0103", 1},
      {"täytyä", "täytyykö", "0103", 1},
      {"voida", "voida", "01", 0},
  };
  for (const Case& c : cases) {
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({"x", c.word}).Codes("01").At(3);
    EXPECT_EQ(BuildModalQuestion(s), c.flag == 1 ? Finish::kHandled : Finish::kGoOn);
    EXPECT_EQ(Utf8(s.slot(0)), c.result);
    EXPECT_EQ(CodesOf(s), c.codes);
  }
}

// ----- Noun phrases --------------------------------------------------------------------

TEST_F(Construction, CoordinatedNounsOfPhrases) {
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> target;
    const char* codes;
    int at;
    int word_class;
    const char* next;   // separator after the word
    const char* after;  // the source word after it
    const char* words;
    const char* codes_after;
    int flag;
  };
  const Case cases[] = {
      // "the door of the house and ...": "talon ovi" ordered B, C, A.
      {"before and",
       {"ovi", "of", "talo", "kissa"},
       "019101",
       7,
       1,
       " ",
       "and",
       "talo kissan ovi",
       "88",
       1},
      {"postposition before",
       {"kanssa", "ovi", "of", "talo", "kissa"},
       "61019101",
       9,
       1,
       " ",
       "or",
       "|talo kissan oven kanssa",
       "8888",
       1},
      {"phrase ends at a mark",
       {"kanssa", "ovi", "of", "talo", "kissa"},
       "61019101",
       9,
       1,
       ",",
       "x",
       "talo kissan ovi kanssa",
       "88",
       1},
      {"verb after postposition phrase",
       {"kanssa", "ovi", "of", "talo", "mennä"},
       "61019101",
       9,
       3,
       " ",
       "x",
       "talo ovi kanssa|mennä",
       "88",
       0},
      {"noun of noun, mark",
       {"ovi", "of", "talo"},
       "0191",
       5,
       1,
       ".",
       "x",
       "talon||ovi",
       "888801",
       1},
      {"noun of noun, blank",
       {"ovi", "of", "talo"},
       "0191",
       5,
       1,
       " ",
       "x",
       "ovi|of|talon",
       "019101",
       1},
      {"third noun joins",
       {"ovi", "of", "talo", "kissa"},
       "019101",
       7,
       1,
       " ",
       "x",
       "ovi|of|talo kissan",
       "019101",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b", "c", "d", "e"}).Target(c.target).Codes(c.codes).At(c.at);
    s.SourceTokens[static_cast<size_t>(c.at + 1)] = U(c.next);
    s.SourceTokens[static_cast<size_t>(c.at + 2)] = U(c.after);
    s.SourceTokenCount = c.at + 2;
    s.CurrentClass = c.word_class;
    s.TypedWord = u"word";
    EXPECT_EQ(testing::AnswerNumber(InflectCoordinatedNouns(s)), c.flag);
    EXPECT_EQ(LiveWords(s), c.words);
    EXPECT_EQ(CodesOf(s), c.codes_after);
    EXPECT_EQ(s.LastLookupClass, c.word_class);
  }
}

TEST_F(Construction, CoordinatedNounsBeforeAVerb) {
  {
    // "the doors of the house run": the phrase in Finnish order, the verb
    // agrees with the plural subject.
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"doors", "of", "house", "run"})
        .Target({"Ovet", "of", "talo", "juosta"})
        .Codes("019101")
        .Mark(1, "pl")
        .At(7);
    s.CurrentClass = kClassVerb;
    EXPECT_EQ(InflectCoordinatedNouns(s), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), "talo||ovet|juoksivat");
    EXPECT_EQ(CodesOf(s), "88888803");
  }
  {
    // A "ja" stuck to the noun is taken back as the current word and the
    // source steps back to take the verb again; nothing is coded yet.
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"doors", "of", "house", "run"})
        .Target({"Ovet", "of", "talo ja", "juosta"})
        .Codes("019101")
        .Mark(1, "pl")
        .At(7);
    s.CurrentClass = kClassVerb;
    EXPECT_EQ(InflectCoordinatedNouns(s), Finish::kGoOn);
    EXPECT_EQ(LiveWords(s), "talo||ovet|ja");
    EXPECT_EQ(s.SourceIndex, 3);
    EXPECT_EQ(CodesOf(s), "888888");
  }
}

TEST_F(Construction, NounListAndCommaList) {
  {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c", "d"})
        .Target({"kanssa", "ovi", "of", "talo"})
        .Codes("610191")
        .SourceAt(8, " ")
        .At(7);
    s.CurrentClass = kClassNoun;
    EXPECT_EQ(InflectNounList(s), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), "kanssa|ovi|of|talon");
    EXPECT_EQ(CodesOf(s), "61019101");
  }
  {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c", "d"})
        .Target({"kanssa", "ovi", "of", "talo"})
        .Codes("610191")
        .Mark(3, "pl")
        .SourceAt(8, ".")
        .At(7);
    s.CurrentClass = kClassNoun;
    EXPECT_EQ(InflectNounList(s), Finish::kHandled);
    EXPECT_EQ(LiveWords(s), "talon ovien kanssa,");
    EXPECT_EQ(CodesOf(s), "88");
  }
  {
    // Neither case: the word goes on, untouched.
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({"x", "talo"}).Codes("01").At(3);
    EXPECT_EQ(InflectNounList(s), Finish::kGoOn);
    EXPECT_EQ(LiveWords(s), "x|talo");
    EXPECT_EQ(CodesOf(s), "01");
  }
  {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c", "d", "e"})
        .Target({"kanssa", "ovi", "of", "talo", "mennä"})
        .Codes("61019101")
        .At(9);
    InflectCommaList(s);
    EXPECT_EQ(LiveWords(s), "oven talo kanssa,||||mennä");
    EXPECT_EQ(CodesOf(s), "61888888");
  }
}

TEST_F(Construction, NounGenitiveNumberAndPartitive) {
  struct Case {
    const char* word;
    int word_class;
    int plural;
    int genitive;
    const char* typed;
    const char* genitive_form;  // InflectNounGenitive and its mark
    const char* number_form;    // InflectNounNumber, its mark and answer
  };
  const Case cases[] = {
      {"talo", 1, 0, 0, "house", "talon g1", "talo    0"},
      {"talo", 1, 1, 0, "houses", "talojen pl", "taloja pl 1"},
      {"talo", 1, 0, 1, "house", "talon g1", "talon g1 1"},
      {"helsinki", 2, 0, 0, "Helsinki", "helsingin g1", "Helsinki    0"},
      {"nopeasti", 5, 0, 0, "quickly", "nopeasti   ", "nopeasti    0"},
      // A digit shorter than the letters its endings replace keeps its text
      // (it was doubled: "2" + "2").
      {"2", 5, 0, 0, "2", "2 g1", "2    0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a"}).Target({c.word}).Genitive(1, c.genitive).At(1);
    s.CurrentClass = c.word_class;
    s.PluralFlag = c.plural;
    s.TypedWord = U(c.typed);
    InflectNounGenitive(s, 1);
    EXPECT_EQ(Utf8(s.slotAt(1) + u" " + GetMarkAt(s, 1)), c.genitive_form);
    s.setSlotAt(1, U(c.word));
    SetMarkAt(s, 1, u"  ");
    const Finish said = InflectNounNumber(s, 1);
    EXPECT_EQ(Utf8(s.slotAt(1) + u" " + GetMarkAt(s, 1) + u" ") +
                  std::to_string(testing::AnswerNumber(said)),
              c.number_form);
  }
  State& s = Fresh();
  SentenceBuilder(s).Source({"Dogs"}).Target({"koira"}).At(1);
  s.PluralFlag = 1;
  InflectNounPartitivePlural(s);
  EXPECT_EQ(Utf8(s.slotAt(1)), "Koiria");
}

TEST_F(Construction, NounAfterAVerbalNoun) {
  {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b"})
        .Target({"juokseminen", "talo"})
        .Codes("01")
        .Mark(1, "ng")
        .At(3);
    JoinNounNoun(s);
    EXPECT_EQ(LiveWords(s), "juokseminen|talon");
    EXPECT_EQ(CodesOf(s), "0101");
    EXPECT_EQ(Utf8(GetMarkAt(s, 3)), "g1");
  }
  {
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c"})
        .Target({"juokseminen", "koira", "talo"})
        .Codes("0101")
        .Mark(1, "ng")
        .At(5);
    JoinNounNoun(s);
    EXPECT_EQ(LiveWords(s), "juokseminen|koira talon");
    EXPECT_EQ(CodesOf(s), "0101");
  }
}

TEST_F(Construction, NationalityCompounds) {
  struct Case {
    const char* before;
    const char* code;
    const char* words;
    const char* codes;
  };
  const Case cases[] = {
      {"suomalainenissa", "05", "suomalaistalo", "90"},
      {"ruotsalaineniksi", "01", "ruotsalaistalo", "90"},
      {"englantilainenissa", "05", "englantilaistalo", "90"},
      {"vanha", "05", "vanha|talo", "9001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    State& s = Fresh();
    SentenceBuilder(s).Source({"in", "b", "c"}).Target({"in", c.before, "talo"}).At(5);
    s.CodeString = u"90" + U(c.code);
    RepairNationalityWord(s);
    std::string words = LiveWords(s);
    EXPECT_EQ(words.substr(words.find('|') + 1), c.words);
    EXPECT_EQ(CodesOf(s), c.codes);
  }
  State& s = Fresh();
  SentenceBuilder(s)
      .Source({"a", "b", "c"})
      .Target({"x", "kesäläinenissä", "talo"})
      .Codes("9005")
      .At(5);
  RepairNationalityWord(s);
  EXPECT_EQ(Utf8(s.slotAt(3)), "kesäläistalo");
}

TEST_F(Construction, LastTimeBecomesViime) {
  State& s = Fresh();
  SentenceBuilder(s).Source({"a", "b"}).Target({"menneisyydessä", "kerta"}).Codes("01").At(3);
  RewriteLastTime(s);
  EXPECT_EQ(LiveWords(s), "in|viime|kerta");
  EXPECT_EQ(Utf8(s.slotAt(4)), " ");
  EXPECT_EQ(CodesOf(s), "9005");
  EXPECT_EQ(s.TargetIndex, 5);
  EXPECT_EQ(s.CurrentClass, kClassModifier);
}

TEST_F(Construction, VerbalNounsAfterAPreposition) {
  struct Case {
    const char* preposition;
    const char* gerund;
    const char* result;
  };
  const Case cases[] = {
      {"in", "tekeminen", "tekemisessä"}, {"from", "juokseminen", "juoksemisesta"},
      {"to", "tekeminen", "tekemiselle"}, {"with", "syöminen", "syömisellä"},
      {"In", "tekeminen", "tekeminen"},   {"by", "tekeminen", "tekeminen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preposition) + " " + c.gerund);
    State& s = Fresh();
    SentenceBuilder(s)
        .Source({"a", "b", "c"})
        .Target({c.preposition, c.gerund, "x"})
        .Codes("9061")
        .At(5);
    InflectGerundAfterEarlierPreposition(s);
    EXPECT_EQ(Utf8(s.slotAt(3)), c.result);
    const bool changed = std::string(c.gerund) != c.result;
    EXPECT_EQ(CodesOf(s), changed ? "8861" : "9061");
    EXPECT_EQ(Utf8(s.slotAt(1)), changed ? "" : c.preposition);
  }
  const Case direct[] = {
      {"at", "juokseminen", "juoksemisella"},
      {"from", "juokseminen", "juoksemisesta"},
      {"for", "tekeminen", "tekemiseksi"},
      {"with", "tekeminen", "tekeminen"},
  };
  for (const Case& c : direct) {
    SCOPED_TRACE(std::string(c.preposition) + " " + c.gerund);
    State& s = Fresh();
    SentenceBuilder(s).Source({"a", "b"}).Target({c.preposition, c.gerund}).Codes("90").At(3);
    s.CurrentClass = kClassNoun;
    InflectGerundAfterPreposition(s);
    EXPECT_EQ(Utf8(s.slotAt(3)), c.result);
    const bool changed = std::string(c.gerund) != c.result;
    EXPECT_EQ(s.CurrentClass, changed ? kClassFinnishPostposition : kClassNoun);
    EXPECT_EQ(CodesOf(s), changed ? "88" : "90");
  }
}

}  // namespace
}  // namespace kelvor
