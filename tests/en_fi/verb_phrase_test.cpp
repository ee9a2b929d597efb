// The verb-phrase rules on small sentence fixtures, with the shipped
// paradigm tables: each case gives the English source words, the output
// slots before the call (the verb last, as the lookup left it), the codes
// of the finished words and the state the rules read, and what the
// sentence holds after the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "lexicon/data_files.h"
#include "state/codes.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/shipped_morphology.h"

namespace kelvor {
namespace {

using testing::LiveWords;
using testing::SentenceBuilder;

struct VerbCase {
  const char* name;
  std::string_view source;  // words separated by "|"
  std::string_view target;  // output slots 1, 3 ... separated by "|"
  std::string_view codes;
  std::function<void(State&)> setup;  // class, verb form and the like
  std::string_view words;             // LiveWords afterwards
  std::string_view codes_after;
  int fired;        // 1: the procedure answers that it handled the word
  int verb_at = 0;  // the verb's source slot, when it is not the last word
};

// A case for one rule group run alone, and the rule it must fire.
struct Firing {
  VerbCase c;
  int rule;
  bool left;  // the group left the procedure
  std::function<void(const State&)> check;
};

using VerbGroup = bool (*)(State&, verbphrase::VerbCall&);

class VerbPhraseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { state = NewStateWithShippedMorphology().release(); }
  static void TearDownTestSuite() {
    delete state;
    state = nullptr;
  }

  // Puts the "|"-separated words at the odd slots 1, 3 ...; the last one's slot.
  static int PlaceWords(std::string_view words,
                        const std::function<void(int, std::string_view)>& put) {
    int slot = 1;
    for (;; slot += 2) {
      const size_t bar = words.find('|');
      put(slot, words.substr(0, bar));
      if (bar == std::string_view::npos) return slot;
      words.remove_prefix(bar + 1);
    }
  }

  // The sentence of a case, the verb the current word.
  static void Build(State& s, const VerbCase& c) {
    SentenceBuilder builder(s);
    s.DirectionCode = u"Kelvor_ES";
    s.CasePrepositions =
        u" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with "
        u"by  ";
    const int slot = PlaceWords(
        c.source, [&](int k, std::string_view w) { builder.SourceAt(k, w).SourceAt(k + 1, " "); });
    s.SourceTokenCount = slot;
    const int target = PlaceWords(
        c.target, [&](int k, std::string_view w) { builder.TargetAt(k, w).TargetAt(k + 1, " "); });
    builder.Codes(c.codes).At(target, c.verb_at > 0 ? c.verb_at : slot).Class(kClassVerb);
    if (c.setup) c.setup(s);
  }

  static void Check(const VerbCase& c) {
    State& s = *state;
    Build(s, c);
    const Finish said = TranslateVerbPhrase(s);
    EXPECT_EQ(LiveWords(s), c.words) << c.name;
    EXPECT_EQ(ToUtf8(s.CodeString), c.codes_after) << c.name;
    EXPECT_EQ(said, c.fired == 1 ? Finish::kHandled : Finish::kGoOn) << c.name;
  }

  // One rule group run alone on the state the procedure's entry prepares
  // (codes noted, the slot cut to its first word with the rest kept, the
  // verb's paradigm built): the rule named must fire (a negative number:
  // must not), and the group leaves or lets the next group run.
  static void CheckGroupAlone(VerbGroup group, const Firing& f) {
    State& s = *state;
    Build(s, f.c);
    s.FunctionCodeSeen = FunctionCodePositions(s);
    verbphrase::VerbCall call;
    call.saved_word = s.slot(0);
    if (const long blank = Find(call.saved_word, u" "); blank > 0) {
      call.remainder = Mid(call.saved_word, blank);
      s.setSlot(0, Left(call.saved_word, blank - 1));
    }
    verbphrase::RebuildParadigm(s);
    std::vector<int> fired;
    s.RuleTrace = [&](const RuleFiring& r) { fired.push_back(r.rule); };
    const bool left = group(s, call);
    s.RuleTrace = nullptr;
    const int rule = f.rule > 0 ? f.rule : -f.rule;
    EXPECT_EQ(std::find(fired.begin(), fired.end(), rule) != fired.end(), f.rule > 0) << f.c.name;
    EXPECT_EQ(left, f.left) << f.c.name;
    EXPECT_EQ(LiveWords(s), f.c.words) << f.c.name;
    EXPECT_EQ(ToUtf8(s.CodeString), f.c.codes_after) << f.c.name;
    EXPECT_EQ(call.claimed, f.c.fired == 1) << f.c.name;
    if (f.check) f.check(s);
  }

  static State* state;
};
State* VerbPhraseTest::state = nullptr;

auto Past(int form) {
  return [form](State& s) { s.VerbForm = form; };
}

// A past participle after an absorbed word, the word before it a verb.
void AfterVerb(State& s) {
  s.VerbForm = 2;
  s.PreviousClass = kClassVerb;
}

// A past participle after "be" whose reading is a phrase, not a verb.
void PhraseAfterBe(State& s) {
  s.VerbForm = 2;
  s.CurrentClass = kClassPhrase;
}

TEST_F(VerbPhraseTest, FirstRules) {
  const VerbCase cases[] = {
      {"a participle with no auxiliary is a modifier, unclaimed", "built", "rakentaa", "", Past(3),
       "rakennettu", "", 0},
      {"a bare past with no function word", "the|dog|ran", "|koira|juosta", "8801", Past(1),
       "|koira|juoksi", "880103", 1},
      {"\"to\" before a verb: the third infinitive, \"to\" emptied", "went|to|buy",
       "mennä|to|ostaa", "0390", nullptr, "mennä||ostamaan", "038803", 1},
      {"\"must\": the passive participle in -va after \"on\"", "you|must|go", "sinä|täytyy|mennä",
       "2995", nullptr, "sinä|on|mentävä", "299503", 1},
      {"a relative \"kuka\": the third person singular", "who|sings", "kuka|laulaa", "29", nullptr,
       "kuka|laulaa", "2903", 1},
      {"\"sillä on\" before a past verb becomes \"se on\" and a participle", "it|has|eaten",
       "sillä on|syödä", "95", Past(1), "se on|syönyt", "9503", 1},
      {"a past participle before \"by\" is the agent participle; \"by\" is taken", "sung|by|her",
       "laulaa", "", Past(2), "laulaman", "61", 1, 1},
      {"a past after a singular noun", "the|man|sang", "|mies|laulaa", "8801",
       [](State& s) {
         s.VerbForm = 1;
         s.FunctionCodeSeen = 1;
         s.CodeString = u"9501";
       },
       "|mies|lauloi", "950103", 1},
      {"\"hän on\" before an -ing form is the subject again, merged with the verb", "he|is|singing",
       "hän on|laulaa", "95", [](State& s) { s.TypedWord = u"singing"; }, "hän laulaa", "03", 1},
      {"a question of possession asks with \"onko\" before the owner", "do|you|have|?",
       "tehdä|sinulla on", "87", nullptr, "onko sinulla", "87", 1, 5},
  };
  for (const VerbCase& c : cases) Check(c);
}

TEST_F(VerbPhraseTest, SubjectPronounRules) {
  const VerbCase cases[] = {
      {"\"we\" and a present verb merge into one slot", "we|see", "we|nähdä", "29", nullptr,
       " näemme", "03", 1},
      {"\"they\" and a present verb: \"he\" and -vat", "they|sing", "they|laulaa", "29", nullptr,
       "he laulavat", "03", 1},
      {"English \"he\" becomes \"hän\", the verb its third person singular", "he|sings",
       "he|laulaa", "29", nullptr, "hän laulaa", "03", 1},
      {"in a question the pronoun gives its own person ending, not -vat for every person", "do|you|see|?", "|you|nähdä",
       "8829", nullptr, "||näet", "882903", 1},
      {"pronoun, \"was\", participle: the past passive with the pronoun as object", "they|was|seen",
       "they|was|nähdä", "2995", Past(2), "heitä|nähtiin", "2903", 1},
      {"\"on\" + participle after English \"he\": the present passive with \"hänet\"",
       "he|is|washed", "he|on|pestä", "2995", Past(2), "||hänet  pestään", "8888", 1},
      {"an unknown subject leaves no stray letters (the doubled vowel) before the passive", "x|is|washed",
       "xx|on|pestä", "2995", Past(2), "|| pestään", "8888", 1},
      {"English \"he\" before a progressive keeps a subject: \"hän\" and the third person", "he|is|singing",
       "he|on|laulaa", "2995", [](State& s) { s.TypedWord = u"singing"; }, "||hän laulaa", "8888",
       1},
  };
  for (const VerbCase& c : cases) Check(c);
}

TEST_F(VerbPhraseTest, PluralAndPerfectRules) {
  const VerbCase cases[] = {
      {"a plural noun subject: -vat or -vät", "the|dogs|go", "|koira|mennä", "8801",
       [](State& s) { SetMarkAt(s, 3, u"pl"); }, "|koira|menevät", "880103", 1},
      {"a possession phrase two back is the perfect auxiliary", "I|have|x|eaten",
       "minulla on|x|syödä", "9088",
       [](State& s) {
         s.VerbForm = 1;
         s.PreviousClass = kClassVerb;
       },
       "olen|x|syönyt", "908803", 1},
      {"\"ei ole\" before a past verb: the singular participle", "they|have|not|gone",
       "he|ei ole|mennä", "9095", Past(1), "he|ei ole|mennyt", "909503", 1},
      {"\"has\" + participle: \"on\" and the participle, \"has\" absorbed", "it|has|gone",
       "it|has|mennä", "9095", Past(2), "it|on|mennyt", "908803", 1},
      {"the imperative at the sentence start", "go", "mennä", "", nullptr, "mene", "03", 1},
  };
  for (const VerbCase& c : cases) Check(c);
}

TEST_F(VerbPhraseTest, PassiveAndProgressiveRules) {
  const VerbCase cases[] = {
      {"\"is\" + participle: the present passive, \"is\" emptied", "car|is|washed", "auto|is|pestä",
       "9088", AfterVerb, "auto||pestään", "908803", 1},
      {"\"juoda\" takes -an in the present passive", "wine|is|drunk", "viini|is|juoda", "9088",
       AfterVerb, "viini||juodaan", "908803", 1},
      {"\"voisi\" before a verb becomes \"voi\"", "could|go", "voisi|mennä", "90", nullptr,
       "voi|mennä", "9003", 1},
      {"after \"jotka\" the third person plural", "who|go", "jotka|mennä", "90", nullptr,
       "jotka|menevät", "9003", 1},
      {"after \"was\" + participle the past passive merges into the auxiliary", "car|was|sold",
       "auto|was|myydä", "6195", Past(2), "auto|myytiin", "6103", 1},
      {"\"olisi\" before a past verb: the conditional passive", "x|would|begun", "x|olisi|alkaa",
       "9095", Past(1), "x||alkaisiin", "908803", 1},
      {"\"be\" before \"juosta\": \"juostaan\"", "to|be|run", "|x|juosta", "9095", PhraseAfterBe,
       "||juostaan", "908803", 1},
      {"\"be\" before \"nähdä\": \"nähdään\"", "to|be|seen", "|x|nähdä", "9095", PhraseAfterBe,
       "||nähdään", "908803", 1},
  };
  for (const VerbCase& c : cases) Check(c);
}

// A verb of several words: a form is built on its first word and the rest
// follows it; when no rule leaves, the slot holds all its words again.
TEST_F(VerbPhraseTest, WordsAfterTheFirstFollowTheForm) {
  const VerbCase cases[] = {
      {"a form built on the first word", "the|dogs|go|home", "|koira|mennä kotiin", "8801",
       [](State& s) { SetMarkAt(s, 3, u"pl"); }, "|koira|menevät kotiin", "880103", 1, 5},
      {"no rule leaves: the slot is given back whole", "x|y|care", "x|y|pitää huolta", "6195",
       [](State& s) { s.CurrentClass = kClassModifier; }, "x|y|pitää huolta", "6195", 0},
  };
  for (const VerbCase& c : cases) Check(c);
}

// Participles used as modifiers, plain "olla" in an auxiliary's slot, the
// passive participle after "ollut" or an article, "be" before an -ing form
// and the bare past after an absorbed word. Earlier rules of the procedure
// claim most of these sentences first, so the cases run this group alone,
// on the state the procedure's entry prepares, and name the rule that must
// fire.
TEST_F(VerbPhraseTest, ParticipleAndAuxiliaryRules) {
  const auto modifier = [](const State& s) { EXPECT_EQ(s.CurrentClass, kClassModifier); };
  const Firing cases[] = {
      {{"a participle after a verb and a noun is a genitive modifier, unclaimed", "saw|house|built",
        "nähdä|talo|rakentaa", "0301", Past(2), "nähdä|talo|rakennettu", "0301", 0},
       501,
       true,
       [&](const State& s) {
         modifier(s);
         EXPECT_EQ(s.genitive(0), 1);
       }},
      {{"a participle after an adverb in -sti: the active participle, claimed without a code",
        "quickly|built", "nopeasti|rakentaa", "05", Past(2), "nopeasti|rakentanut", "05", 1},
       502,
       true,
       nullptr},
      {{"a participle after a waiting preposition is a modifier, unclaimed", "in|built",
        "in|rakentaa", "90", Past(2), "in|rakennettu", "90", 0},
       503,
       true,
       modifier},
      {{"a reading of class 7 is a participle: after \"olen\" the perfect", "have|gone",
        "olen|mennä", "95", [](State& s) { s.CurrentClass = kClassFormReading7; }, "olen|mennyt",
        "8803", 1},
       504,
       true,
       [](const State& s) { EXPECT_EQ(s.VerbForm, 2); }},
      {{"a reading of class 6 is a past", "went", "mennä", "",
        [](State& s) { s.CurrentClass = kClassFormReading6; }, "mennä", "", 0},
       504,
       false,
       [](const State& s) { EXPECT_EQ(s.VerbForm, 1); }},
      {{"\"Hän on\" in the auxiliary's slot, any capitals: the singular participle", "he|has|gone",
        "Hän on|mennä", "95", Past(1), "Hän on|mennyt", "8803", 1},
       505,
       true,
       nullptr},
      {{"\"he ovat\" in the auxiliary's slot: the plural participle", "they|have|gone",
        "he ovat|mennä", "95", Past(1), "he ovat|menneet", "8803", 1},
       505,
       true,
       nullptr},
      {{"past an absorbed word, \"olemme\" two slots back: the plural participle", "we|have|x|gone",
        "olemme|x|mennä", "9588", Past(1), "olemme|x|menneet", "888803", 1},
       505,
       true,
       nullptr},
      {{"\"on\" alone in the auxiliary's slot is no subject and auxiliary", "has|gone", "on|mennä",
        "95", Past(1), "on|mennä", "95", 0},
       -505,
       false,
       nullptr},
      {{"a past participle after \"ollut\" is the passive participle", "has|been|built",
        "on ollut|rakentaa", "95", Past(2), "on ollut|rakennettu", "9503", 1},
       506,
       true,
       nullptr},
      {{"after an article a participle takes \"and\" and then \"or\" along",
        "the|painted|and|or|new", "|maalata", "88", Past(2), "|maalattu ja tai", "8803", 1, 3},
       506,
       true,
       [](const State& s) {
         EXPECT_EQ(s.SourceIndex, 7);
         EXPECT_EQ(s.VerbForm, 3);
       }},
      {{"\"is\" before an -ing form is emptied and absorbed; the verb keeps its form", "is|singing",
        "is|laulaa", "95", [](State& s) { s.TypedWord = u"singing"; }, "|laulaa", "8803", 1},
       507,
       true,
       nullptr},
      {{"a past after an absorbed single word: the past stem", "dog|then|ran",
        "koira|sitten|juosta", "0188", Past(1), "koira|sitten|juoksi", "018803", 1},
       508,
       true,
       nullptr},
      {{"a past after an absorbed word of several words is left alone", "dog|right now|ran",
        "koira|juuri nyt|juosta", "0188", Past(1), "koira|juuri nyt|juosta", "0188", 0},
       -508,
       false,
       nullptr},
  };
  for (const Firing& f : cases) CheckGroupAlone(verbphrase::ParticipleAndAuxiliaryRules, f);
}

// The participle chosen by the word before the verb, the progressive and
// the conditional passive, run alone.
TEST_F(VerbPhraseTest, ParticipleAndProgressiveRules) {
  const auto typed = [](const char16_t* word, int form) {
    return [word, form](State& s) {
      s.TypedWord = word;
      s.VerbForm = form;
    };
  };
  const Firing cases[] = {
      {{"\"has\" + past: \"on\" and the singular participle, \"has\" absorbed", "it|has|gone",
        "se|has|mennä", "2995", Past(2), "se|on|mennyt", "298803", 1},
       701,
       true,
       nullptr},
      {{"\"have\" + past: \"ovat\" and the plural participle", "they|have|gone", "he|have|mennä",
        "2995", Past(2), "he|ovat|menneet", "298803", 1},
       701,
       true,
       nullptr},
      {{"\"ovat\" written earlier takes the singular participle", "they|have|gone", "he|ovat|mennä",
        "2995", Past(2), "he|ovat|mennyt", "298803", 1},
       701,
       true,
       nullptr},
      {{"\"has\" before a verb with no past form stays", "it|has|go", "se|has|mennä", "2995",
        nullptr, "se|has|mennä", "2995", 0},
       -701,
       false,
       nullptr},
      {{"after an adverb in -sti the active participle", "quickly|built", "nopeasti|rakentaa", "05",
        Past(2), "nopeasti|rakentanut", "0503", 1},
       702,
       true,
       nullptr},
      {{"after a singular noun the past; the later words follow", "man|took care",
        "mies|pitää huolta", "01", Past(1), "mies|piti huolta", "0103", 1},
       703,
       true,
       nullptr},
      {{"after an absorbed word the passive participle, coded as a modifier", "the|built",
        "|rakentaa", "88", Past(2), "|rakennettu", "8805", 1},
       704,
       true,
       nullptr},
      {{"at the sentence start the passive participle", "built", "rakentaa", "", Past(2),
        "rakennettu", "05", 1},
       705,
       true,
       nullptr},
      {{"after \"ei ole\" the passive participle, the auxiliary absorbed", "is|not|built",
        "ei ole|rakentaa", "29", Past(2), "ei ole|rakennettu", "8803", 1},
       706,
       true,
       nullptr},
      {{"after a postposition the participle in the genitive", "after|built", "jälkeen|rakentaa",
        "61", Past(2), "jälkeen|rakennetun", "6105", 1},
       707,
       true,
       nullptr},
      {{"after \"of\" the participle is a modifier", "of|built", "of|rakentaa", "91", Past(2),
        "of|rakennettu", "91", 0},
       708,
       true,
       [](const State& s) {
         EXPECT_EQ(s.CurrentClass, kClassModifier);
         EXPECT_EQ(s.VerbForm, 0);
       }},
      {{"a passive participle after a verb is a modifier", "saw|built", "nähdä|rakentaa", "03",
        Past(3), "nähdä|rakennettu", "0305", 1},
       709,
       true,
       nullptr},
      {{"after \"not\" the present stem, \"iin\" taking the verb's last letter", "did|not|go",
        "x|ei|mennä", "0978", Past(1), "x|ei|mene", "097803", 1, 5},
       710,
       true,
       nullptr},
      {{"after \"olla\" the mark \"33\" for a coordinated participle two slots on", "be|built",
        "olla|rakentaa", "09", Past(2), "olla|rakentaa", "09", 0},
       711,
       false,
       [](const State& s) {
         EXPECT_EQ(s.VerbForm, 3);
         EXPECT_EQ(ToUtf8(GetMarkAt(s, 3)), "33");
       }},
      {{"a participle after \"and\" and a participle marked \"33\"", "be|built|and|painted",
        "olla|rakennettu|ja|maalata", "090977",
        [](State& s) {
          s.VerbForm = 2;
          SetMarkAt(s, 3, u"33");
        },
        "olla|rakennettu|ja|maalattu", "09097703", 1},
       712,
       true,
       nullptr},
      {{"\"pitäisi olla\" keeps \"pitäisi\"", "should|be|go", "pitäisi olla|mennä", "09", nullptr,
        "pitäisi|mennä", "09", 0},
       713,
       false,
       [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
      {{"an -ing form before a case preposition is progressive", "is|singing|in|x", "|laulaa", "88",
        typed(u"singing", 0), "|laulamassa", "8888", 1, 3},
       714,
       true,
       nullptr},
      {{"an -ing form after \"not\" is progressive", "not|living", "|elää", "88",
        typed(u"living", 0), "|elämässä", "8888", 1},
       715,
       true,
       nullptr},
      {{"after \"eivät\" the plural participle", "they|haven't|gone", "he|eivät|mennä", "2995",
        Past(1), "he|eivät|menneet", "299503", 1},
       717,
       true,
       nullptr},
      {{"\"olisi\" + past: the conditional passive, \"olisi\" emptied", "would|begun",
        "x|olisi|alkaa", "0995", Past(1), "x||alkaisiin", "098803", 1},
       718,
       true,
       nullptr},
      {{"\"olisi\" before a verb in -dä keeps its last letter", "would|done", "x|olisi|tehdä",
        "0995", Past(1), "x||tehdäisiin", "098803", 1},
       718,
       true,
       nullptr},
      {{"\"olisi ollut\" + past: \"ollut\" dropped, the passive participle, no code", "would|been",
        "hän olisi ollut|tehdä", "95", typed(u"done", 1), "hän olisi|tehty", "88", 1},
       719,
       true,
       [](const State& s) { EXPECT_EQ(s.VerbForm, 0); }},
  };
  for (const Firing& f : cases) CheckGroupAlone(verbphrase::ParticipleAndProgressiveRules, f);
}

}  // namespace
}  // namespace kelvor
