// The Finnish paradigm generator: the frame on small fixture tables, the
// whole generator on the shipped morphology tables.
#include "wordforms/finnish/build_finnish_paradigm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/encoding.h"
#include "core/ustr.h"
#include "lexicon/data_files.h"
#include "lexicon/files.h"
#include "state/codes.h"
#include "state/rule_switches.h"
#include "state/state.h"
#include "tests/support/shipped_morphology.h"
#include "tests/support/text_case.h"

namespace kelvor {
namespace {

// The form of slot k as a caller builds it: the word less its last CutCount
// letters, then the ending; "-" when the word is shorter than the cut.
std::u16string Form(const State& s, const std::u16string& word, int k) {
  if (Len(word) < s.CutCount) return u"-";
  return word.substr(0, word.size() - static_cast<size_t>(s.CutCount)) +
         s.ParadigmEndings[static_cast<size_t>(k)];
}

// The forms of slots 1 to `slots`, blank-separated.
std::string Forms(const State& s, const std::u16string& word, int slots) {
  std::u16string out;
  for (int k = 1; k <= slots; ++k) out += (k > 1 ? u" " : u"") + Form(s, word, k);
  return ToUtf8(out);
}

// Builds the paradigm of a word held in slot 2 while slot 1 is the current
// output slot (so the word is not the current slot).
void BuildInOtherSlot(State& s, int mode, const std::u16string& word,
                      const std::u16string& current = u"talo") {
  s.TargetIndex = 1;
  s.TargetTokens[1] = current;
  s.TargetTokens[2] = word;
  BuildFinnishParadigm(s, mode, s.TargetTokens[2]);
}

// ----- The frame on fixture tables ------------------------------------------

class ParadigmFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    s.DimensionTokenArrays();
    // Three keys of four letters and one of five; the fields the derived
    // slots replace hold "x".
    s.NounParadigmKeys = u"talo/kala/unta/";
    s.NounParadigmRows[1] = u"#talon#talojen#x#taloja#x#x#taloa#taloon#taloihin#";
    s.NounParadigmRows[2] = u"#kalan#kalojen#x#kaloja#x#x#kalaa#kalaan#kaloihin#";
    s.NounParadigmRows[3] = u"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#";
    s.NounParadigmLongKeys = u"kissa/";
    s.NounParadigmRows[1951] = u"#issan#issojen#x#issoja#x#x#issaa#issaan#issoihin#";
  }
  State s;
};

TEST_F(ParadigmFrame, TableRowsDerivedSlotsAndDefaults) {
  struct Case {
    std::u16string word;
    int cut;
    std::string forms;
  };
  const Case cases[] = {
      // Four-letter key; slots 3 and 5 from the genitive, 6 from the illative plural.
      {u"kivitalo", 4,
       "kivitalon kivitalojen kivitalot kivitaloja kivitalo kivitaloi kivitaloa "
       "kivitaloon kivitaloihin"},
      // "unta": the plural stem comes from "untiin", not from the row's "unni",
      // and takes the weak grade of the singular stem ("punni-ssa").
      {u"punta", 4, "punnan puntien punnat puntoja punna punni puntaa puntaan puntiin"},
      // A three-letter word: the first character of every field is dropped.
      {u"alo", 3, "alon alojen alot aloja alo aloi aloa aloon aloihin"},
      // A long key's row replaces four letters.
      {u"kotikissa", 4,
       "kotikissan kotikissojen kotikissat kotikissoja kotikissa kotikissoi "
       "kotikissaa kotikissaan kotikissoihin"},
      // No key: endings from the word's own last two letters.
      {u"auto", 2, "auton auton auto auto auto auto auto autoon autoon"},
      {u"golf", 2, "golfin golfin golf golf golfi golfi golf golfiin golfeihin"},
      // An override rule with no table key: all nine slots and the word marked handled.
      {u"rae", 3, "raen rakeiden raet rakeita rae rakei raetta rakeen rakeisiin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    BuildInOtherSlot(s, kParadigmNoun, c.word);
    EXPECT_EQ(s.CutCount, c.cut);
    EXPECT_EQ(Forms(s, s.TargetTokens[2], 9), c.forms);
  }
}

TEST_F(ParadigmFrame, WholeWordsEndTheCallWithTheirOwnForms) {
  struct Case {
    std::u16string word;
    int mode;
    int cut;
    std::string forms;  // slots 1, 2, 3 and 6
  };
  const Case cases[] = {
      // A name in "-ton" takes the name's endings on "-oni-" in every slot.
      {u"Washington", kParadigmNoun, 2, "Washingtonin Washingtonien Washingtonit Washingtoni"},
      {u"minä", kParadigmNoun, 3, "minun m m m"},
      {u"EU", kParadigmNoun, 2, "EU:n EU:ien EU EU:"},
      {u"yö", kParadigmNoun, 2, "yön öiden yöt öi"},
      {u"USA", kParadigmNoun, 3, "USA:n USA:ien USA USA:"},
      {u"12", kParadigmNoun, 2, "12:n 12:ien 12 12:"},
      {u"1995", kParadigmNoun, 3, "1995 1995 1995 1995"},
      {u"7", kParadigmNoun, 3, "- - - -"},
      {u"saksan", kParadigmVerb, 3, "saksan saksan saksan saksan"},
      {u"tupakoida", kParadigmVerb, 4, "tupakoi tupakoi tupakoitu tupakoitiin"},
      {u"syö", kParadigmVerb, 3, "syö syö syö syö"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    BuildInOtherSlot(s, c.mode, c.word);
    EXPECT_EQ(s.CutCount, c.cut);
    const std::u16string& w = s.TargetTokens[2];
    EXPECT_EQ(
        ToUtf8(Form(s, w, 1) + u" " + Form(s, w, 2) + u" " + Form(s, w, 3) + u" " + Form(s, w, 6)),
        c.forms);
  }
  // Without the name's own endings the listed rule leaves the other slots
  // the name itself.
  ASSERT_EQ(SwitchOffRules({"BuildFinnishParadigm#90020"}), "");
  BuildInOtherSlot(s, kParadigmNoun, u"Washington");
  const std::u16string& w = s.TargetTokens[2];
  EXPECT_EQ(ToUtf8(Form(s, w, 1) + u" " + Form(s, w, 2) + u" " + Form(s, w, 7)),
            "Washingtonin Washington Washington");
  ClearRuleSwitches();
}

TEST_F(ParadigmFrame, EarlyExitsTestTheWordPassed) {
  // "ja" as the current slot does not stop another slot's word.
  BuildInOtherSlot(s, kParadigmNoun, u"kivitalo", u"ja");
  EXPECT_EQ(Forms(s, s.TargetTokens[2], 1), "kivitalon");
  // The word passed is on the list of uninflected words.
  BuildInOtherSlot(s, kParadigmNoun, u"ja", u"kivitalo");
  EXPECT_EQ(s.CutCount, 0);
  EXPECT_EQ(s.ParadigmEndings[1], u"");

  // A singular adjective in "-n" keeps its form when it is the current word.
  s.CurrentClass = 5;
  s.PluralFlag = 0;
  s.TargetIndex = 1;
  s.TargetTokens[1] = u"oman";
  BuildFinnishParadigm(s, kParadigmNoun, s.TargetTokens[1]);
  EXPECT_EQ(s.CutCount, 0);
  EXPECT_EQ(s.ParadigmEndings[1], u"");
  // The current word's class says nothing about another slot's word.
  BuildInOtherSlot(s, kParadigmNoun, u"oman", u"talo");
  EXPECT_EQ(s.CutCount, 2);
  // "nainen" is inflected as the current word.
  s.TargetTokens[1] = u"nainen";
  BuildFinnishParadigm(s, kParadigmNoun, s.TargetTokens[1]);
  EXPECT_NE(s.ParadigmEndings[1], u"");
}

TEST_F(ParadigmFrame, EmptyWordIsNoNumberAndNoKey) {
  BuildInOtherSlot(s, kParadigmNoun, u"");
  EXPECT_EQ(s.CutCount, 2);  // default endings, and no form for a word this short
  EXPECT_EQ(Forms(s, s.TargetTokens[2], 1), "-");
}

// ----- The whole generator on the shipped tables -----------------------------

class ParadigmShipped : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { state = NewStateWithShippedMorphology().release(); }
  static void TearDownTestSuite() {
    delete state;
    state = nullptr;
  }
  static State* state;
};
State* ParadigmShipped::state = nullptr;

TEST_F(ParadigmShipped, WordsBuildTheirForms) {
  State& s = *state;
  struct Case {
    std::u16string word;
    int mode;
    int slot;
    std::u16string form;
  };
  const Case cases[] = {
      {u"talo", kParadigmNoun, 7, u"taloa"},
      {u"talo", kParadigmNoun, 2, u"talojen"},
      {u"mennä", kParadigmVerb, 1, u"mene"},
      {u"mennä", kParadigmVerb, 2, u"meni"},
      {u"mennä", kParadigmVerb, 3, u"menty"},
      {u"mennä", kParadigmVerb, 7, u"menisi"},
      // Override rules written for another cut than the table row's.
      {u"pukki", kParadigmNoun, 7, u"pukkia"},
      {u"pukki", kParadigmNoun, 4, u"pukkeja"},
      {u"taito", kParadigmNoun, 6, u"taidoi"},
      {u"puhelin", kParadigmNoun, 4, u"puhelimia"},
      {u"puhelin", kParadigmNoun, 7, u"puhelinta"},
      {u"koti", kParadigmNoun, 5, u"kodi"},
      {u"koti", kParadigmNoun, 1, u"kodin"},
      {u"huone", kParadigmNoun, 6, u"huonei"},
      {u"tapaus", kParadigmNoun, 7, u"tapausta"},
      {u"hotelli", kParadigmNoun, 4, u"hotelleja"},
      {u"kaupunki", kParadigmNoun, 7, u"kaupunkia"},
      {u"pari", kParadigmNoun, 1, u"parin"},
      {u"pari", kParadigmNoun, 4, u"pareja"},
      // Whole-word layer.
      {u"vanha", kParadigmNoun, 2, u"vanhojen"},
      {u"EU", kParadigmNoun, 1, u"EU:n"},
      {u"1995", kParadigmNoun, 1, u"1995"},
      {u"tupakoida", kParadigmVerb, 4, u"tupakoinut"},
      // "-ton" after a consonant takes a name's endings, typed small too
      // (a name that opens the sentence); after a vowel it is the "-ton"
      // adjective's row.
      {u"plankton", kParadigmNoun, 1, u"planktonin"},
      {u"clinton", kParadigmNoun, 1, u"clintonin"},
      {u"houston", kParadigmNoun, 6, u"houstoni"},
      {u"koditon", kParadigmNoun, 1, u"kodittoman"},
      {u"rahaton", kParadigmNoun, 7, u"rahatonta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word) + " slot " + std::to_string(c.slot));
    BuildInOtherSlot(s, c.mode, c.word);
    EXPECT_EQ(ToUtf8(Form(s, s.TargetTokens[2], c.slot)), ToUtf8(c.form));
  }
  // The shipped table's row for "talo" replaces three letters.
  BuildInOtherSlot(s, kParadigmNoun, u"talo");
  EXPECT_EQ(s.CutCount, 3);
  EXPECT_EQ(s.ParadigmEndings[7], u"aloa");
  BuildInOtherSlot(s, kParadigmVerb, u"mennä");
  EXPECT_EQ(s.ParadigmEndings[1], u"ene");
  EXPECT_EQ(s.ParadigmEndings[2], u"eni");
}

// A word that a rule hands over already in a case ("sellaisen", "tavoitteen",
// "erityisen") or the nominative plural ("useat") takes no second case: the
// table row keyed on its last letters wrote "sellaisenin", "erityisenessä".
TEST_F(ParadigmShipped, AFormAlreadyInflectedTakesNoSecondCase) {
  State& s = *state;
  const testing::TextCase genitives[] = {
      {"sellaisen", "sellaise"}, {"tavoitteen", "tavoittee"}, {"erityisen", "erityise"},
      {"todellisen", "todellise"}, {"oman", "oma"},
  };
  for (const auto& c : genitives) {
    SCOPED_TRACE(c.in);
    BuildInOtherSlot(s, kParadigmNoun, FromUtf8(c.in));
    EXPECT_EQ(ToUtf8(Form(s, s.TargetTokens[2], 1)), c.in);
    EXPECT_EQ(ToUtf8(Form(s, s.TargetTokens[2], 5)), c.out);
  }
}

// Beside a singular modifier, a copy of a slot's word in "-n" is inflected
// ("avain", "seitsemän") unless it is itself a form that takes no ending:
// an adverb, a clitic form, a superlative in "-isin", a genitive the rules
// built and marked ("jotkutin"). Those keep the exit of the "-n" adjectives
// ("hiljattaimesta", "kukimessa", "eteläisimen", "jotkuttimien" came out).
TEST_F(ParadigmShipped, AnUninflectedFormInNBesideAModifierKeepsItsForm) {
  State& s = *state;
  s.CurrentClass = 5;
  s.PluralFlag = 0;
  const auto build_copy = [&](const std::u16string& word) {
    s.TargetIndex = 1;
    s.TargetTokens[1] = word;
    std::u16string copy = word;
    BuildFinnishParadigm(s, kParadigmNoun, copy);
    return Form(s, copy, 1);
  };
  for (const char16_t* word : {u"hiljattain", u"osittain", u"kukin", u"joidenkin", u"erityisen",
                               u"etel\u00e4isin", u"kasvavassa m\u00e4\u00e4rin"}) {
    SCOPED_TRACE(ToUtf8(word));
    EXPECT_EQ(ToUtf8(build_copy(word)), ToUtf8(word));
    EXPECT_EQ(s.CutCount, 0);
  }
  EXPECT_EQ(ToUtf8(build_copy(u"avain")), "avaimen");
  build_copy(u"seitsem\u00e4n");
  EXPECT_NE(s.CutCount, 0);
  // A genitive a rule built and marked in its slot is left as it is.
  SetMarkAt(s, 1, kMarkGenitive);
  EXPECT_EQ(ToUtf8(build_copy(u"jotkutin")), "jotkutin");
  SetMarkAt(s, 1, kNoMark);
  EXPECT_NE(ToUtf8(build_copy(u"jotkutin")), "jotkutin");
  s.CurrentClass = 0;
}

TEST_F(ParadigmShipped, RewrittenCurrentSlotIsPutBackWithItsForms) {
  State& s = *state;
  struct Case {
    std::u16string word;
    std::string forms;  // slots 1, 2 and 7
  };
  const Case cases[] = {
      {u"vaatteet", "vaatteen vaatteiden vaatetta"},
      {u"NATO:", "NATO NATO NATO"},
      {u"talo\"", "talon talojen taloa"},
      {u"Joka", "jokaisen jokaisten jokaista"},
      {u"kerta\"", "kertaa kertaa kertaa"},
      {u"talo lisää", "talo lisän talo lisien talo lisää"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.word));
    s.TargetIndex = 1;
    s.TargetTokens[1] = c.word;
    BuildFinnishParadigm(s, kParadigmNoun, s.TargetTokens[1]);
    EXPECT_EQ(s.TargetTokens[1], c.word);
    const std::u16string& w = s.TargetTokens[1];
    EXPECT_EQ(ToUtf8(Form(s, w, 1) + u" " + Form(s, w, 2) + u" " + Form(s, w, 7)), c.forms);
  }
}

TEST_F(ParadigmShipped, AnotherSlotKeepsItsRewrittenWord) {
  State& s = *state;
  BuildInOtherSlot(s, kParadigmNoun, u"vaatteet");
  EXPECT_EQ(s.TargetTokens[2], u"vaate");
  EXPECT_EQ(s.TargetTokens[1], u"talo");
  EXPECT_EQ(Forms(s, s.TargetTokens[2], 1), "vaatteen");
}

// ----- Reuse within a run ----------------------------------------------------

// One call as a rule makes it: the word, where it stands and what the state
// says of the current word.
struct ReuseCall {
  std::u16string word;
  int mode;
  bool in_current_slot;
  int plural_flag;
  int current_class;
};

// Everything a call leaves that a caller can see: the endings, the cut, the
// word and the first three slots, and the rules the trace was given.
std::vector<std::string> RunCalls(State& s, const std::vector<ReuseCall>& calls) {
  std::vector<std::string> seen;
  std::string fired;
  s.RuleTrace = [&](const RuleFiring& f) {
    fired += std::string(f.procedure) + "#" + std::to_string(f.rule) + " ";
  };
  for (const ReuseCall& c : calls) {
    s.TargetIndex = 1;
    s.TargetTokens[1] = c.in_current_slot ? c.word : u"joka";
    s.TargetTokens[2] = c.word;
    s.TargetTokens[3] = u"joka";
    s.PluralFlag = c.plural_flag;
    s.CurrentClass = c.current_class;
    fired.clear();
    std::u16string& word = s.TargetTokens[c.in_current_slot ? 1 : 2];
    BuildFinnishParadigm(s, c.mode, word);
    std::u16string out = u"cut " + FromUtf8(std::to_string(s.CutCount)) + u":";
    for (int k = 1; k <= 10; ++k) out += u" " + s.ParadigmEndings[static_cast<size_t>(k)];
    for (int i = 1; i <= 3; ++i) out += u" |" + s.TargetTokens[static_cast<size_t>(i)];
    seen.push_back(ToUtf8(out) + " fired " + fired);
  }
  s.RuleTrace = nullptr;
  return seen;
}

TEST_F(ParadigmShipped, ReusedBuildsLeaveWhatAFreshBuildLeaves) {
  State& s = *state;
  const std::vector<ReuseCall> calls = {
      {u"talo", kParadigmNoun, false, 0, 1},
      {u"talo", kParadigmNoun, true, 0, 1},
      // A word the build rewrites: another slot keeps the rewritten word, the
      // current slot is put back with the forms moved onto it.
      {u"vaatteet", kParadigmNoun, false, 0, 1},
      {u"vaatteet", kParadigmNoun, true, 0, 1},
      {u"talo\"", kParadigmNoun, true, 0, 1},
      {u"talo\"", kParadigmNoun, false, 0, 1},
      // The class and number of the current word, for it alone.
      {u"oman", kParadigmNoun, true, 0, kClassModifier},
      {u"oman", kParadigmNoun, true, 1, kClassModifier},
      {u"oman", kParadigmNoun, false, 0, kClassModifier},
      {u"oman", kParadigmNoun, true, 0, 1},
      // A verb rule for a plural subject.
      {u"antaa", kParadigmVerb, false, 1, 1},
      {u"antaa", kParadigmVerb, false, 0, 1},
      {u"antaa", kParadigmNoun, false, 0, 1},
      // "joka" rewrites the earlier slots that hold it, every time.
      {u"joka\"", kParadigmNoun, false, 0, 1},
      {u"mennä", kParadigmVerb, true, 0, 1},
      {u"mennä", kParadigmVerb, false, 0, 1},
  };
  std::vector<ReuseCall> twice = calls;
  twice.insert(twice.end(), calls.rbegin(), calls.rend());
  twice.insert(twice.end(), calls.begin(), calls.end());

  const std::vector<std::string> fresh = RunCalls(s, twice);
  std::vector<std::string> reused;
  {
    const ParadigmReuse reuse(s);
    reused = RunCalls(s, twice);
  }
  ASSERT_EQ(reused.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i) + " " + ToUtf8(twice[i].word));
    EXPECT_EQ(reused[i], fresh[i]);
  }
  // The calls differ where they should: the plural verb rule, the kept "-n".
  EXPECT_NE(fresh[10], fresh[11]);
  EXPECT_NE(fresh[6], fresh[7]);
}

TEST_F(ParadigmShipped, ReuseOfALongRunStaysRight) {
  State& s = *state;
  // More words than are kept at once, with common words among them, so that
  // the kept builds are thinned and emptied on the way.
  std::vector<ReuseCall> calls;
  const std::u16string common[] = {u"talo", u"vaatteet", u"mennä"};
  for (int i = 0; i < 5000; ++i) {
    std::u16string word = u"kat";
    for (int n = i; n > 0; n /= 20) word += static_cast<char16_t>(u'a' + n % 20);
    word += u"o";
    calls.push_back({word, i % 3 == 0 ? kParadigmVerb : kParadigmNoun, i % 2 == 0, 0, 1});
    if (i % 7 == 0) calls.push_back({common[i % 3], kParadigmNoun, i % 2 == 1, 0, 1});
  }
  const std::vector<std::string> fresh = RunCalls(s, calls);
  std::vector<std::string> reused;
  {
    const ParadigmReuse reuse(s);
    reused = RunCalls(s, calls);
  }
  ASSERT_EQ(reused.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    if (reused[i] == fresh[i]) continue;
    ADD_FAILURE() << "call " << i << " " << ToUtf8(calls[i].word) << ": " << reused[i]
                  << " against " << fresh[i];
    break;
  }
}

TEST_F(ParadigmShipped, ReuseStaysWithItsState) {
  State& s = *state;
  // Another state, without the shipped tables, builds other endings.
  State other;
  other.DimensionTokenArrays();
  BuildInOtherSlot(other, kParadigmNoun, u"talo");
  const std::u16string own_ending = other.ParadigmEndings[7];
  const int own_cut = other.CutCount;
  ASSERT_NE(own_ending, u"aloa");
  {
    const ParadigmReuse reuse(s);
    BuildInOtherSlot(s, kParadigmNoun, u"talo");
    EXPECT_EQ(s.ParadigmEndings[7], u"aloa");
    BuildInOtherSlot(other, kParadigmNoun, u"talo");
    EXPECT_EQ(other.ParadigmEndings[7], own_ending);
    EXPECT_EQ(other.CutCount, own_cut);
    {
      // A scope opened inside it on the other state keeps nothing of the first.
      const ParadigmReuse inner(other);
      BuildInOtherSlot(other, kParadigmNoun, u"talo");
      EXPECT_EQ(other.ParadigmEndings[7], own_ending);
    }
    BuildInOtherSlot(s, kParadigmNoun, u"talo");
    EXPECT_EQ(s.ParadigmEndings[7], u"aloa");
  }
}

}  // namespace
}  // namespace kelvor
