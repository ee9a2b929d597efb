// First-stage rules for "it" and "with", Finnish subject pronouns, a noun
// followed by "have", "has" or "had" (a perfect with a past form, or a
// possession that becomes the Finnish adessive with "on" or "oli"),
// multi-word entries that open with a case preposition, modifiers and
// plural objects after a verb, and a possessor after a preposition.
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/lookup/lookup_helpers.h"
#include "state/trial.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// The source word after "have" looked up as a verb: true when it is a past
// form (a perfect such as "the train has arrived"). The lookup is a trial:
// whatever it finds, the noun keeps its slot, class, headword and key.
bool PastFormFollows(State& s) {
  const std::u16string key = s.LookupKey;
  bool past = false;
  {
    Trial trial(s);
    s.FoundFlag = 0;
    s.LookupKey = s.token(4);
    std::u16string wanted = u":3";
    StripEnglishInflection(s, wanted, 0, u"");
    past = s.FoundFlag > 0 && !(s.CurrentClass == kClassVerb && s.VerbForm == 0);
    trial.Undo();
  }
  s.LookupKey = key;
  return past;
}

// The noun in the adessive followed by "on" or "oli" and a comma: the
// possessor slot the verb-phrase rules recognise by its last seven letters.
std::u16string AdessivePossessor(State& s, std::u16string_view verb) {
  const std::u16string stem = ParadigmStem(s, kParadigmNoun, Cur(s));
  const std::u16string adessive = EndsWith(EndingOf(s, 4), u"a") ? u"lla" : u"llä";
  return stem + EndingOf(s, s.PluralFlag == 1 ? 6 : 5) + adessive + std::u16string(verb) + u",";
}

// The first word of the headword when the entry has more than one.
std::u16string HeadwordFirstWord(const State& s) { return SplitFirstWord(s.Headword).word; }

// A preposition and its noun before a word that does not continue the
// phrase: the preposition's slot is emptied and both slots count as absorbed.
void DropPrepositionBeforeNoun(State& s) {
  CodeAtSlot(s, -4, u"8888");
  s.setSlot(-4, u"");
}

}  // namespace

bool WithSubjectPronounAndObjectRules(State& s, Stage1Call& call) {
  if (auto act1301 = Rule(s, kProc, 1301, [&] { return CodesEnd(s, u"03") && Cur(s) == u"it"; }))
    SetCur(s, u"sen");
  if (auto act1302 = Rule(s, kProc, 1302, [&] { return Cur(s) == u"with"; })) {
    SetCur(s, u"kanssa");
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act1303 = Rule(s, kProc, 1303, [&] { return IsEntryOf(u" minä sinä me he hän se ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return Cur(s) == u"velvollisuus" && s.TargetIndex > 2 && HoldsNumber(s.slot(-2));
      }))
    SetCur(s, u"vero");
  // A form of "have" follows the noun (not "have to"; "has" only after a
  // singular), with nothing but a blank between them.
  call.HaveVerbFollows = 0;
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        const std::u16string have = s.token(2);
        return IsNounClass(s.CurrentClass) && s.token(4) != u"to" &&
               (have == u"have" || have == u"had" || (have == u"has" && s.PluralFlag == 0)) &&
               s.token(1) == u" ";
      }))
    call.HaveVerbFollows = 1;
  const bool past_form_follows = call.HaveVerbFollows == 1 &&
                                 InRange([&] { return EndsWith(s.token(4), u"d"); }) &&
                                 PastFormFollows(s);
  if (auto act1306 = Rule(s, kProc, 1306, [&] { return past_form_follows; })) {
    return FinishWith(s, u"01");
  }
  if (auto act1307 = Rule(s, kProc, 1307, [&] {
        const std::u16string next = s.token(4);
        return call.HaveVerbFollows == 1 && next != u"not" && next != u"been" &&
               !StartsWith(next, u"to ");
      })) {
    SetCur(s, AdessivePossessor(s, s.token(2) == u"had" ? u" oli" : u" on"));
    AppendCode(s, kCodeAbsorbed);
    s.SourceIndex += 2;
    return true;
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        return s.CurrentClass == kClassOther && Contains(s.Headword, u" ") &&
               s.CasePrepositions.Has(HeadwordFirstWord(s));
      })) {
    SplitOffPreposition(s, HeadwordFirstWord(s), Cur(s));
    return true;
  }
  if (auto act1309 = Rule(s, kProc, 1309,
           [&] { return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier; })) {
    const std::u16string negated = NegatedSubjectOlla(s.slot(-2));
    // Unlike 1309, which only codes the word: "never" ("ei koskaan") after a subject and "olla" puts the negation into the verb's slot ("he eivät olleet koskaan", not "he olivat ei koskaan").
    if (auto act90036 = Rule(s, kProc, 90036, [&] { return Cur(s) == u"ei koskaan" && !negated.empty(); })) {
      s.setSlot(-2, negated);
      SetCur(s, u"koskaan");
    }
    return FinishWith(s, u"05");
  }
  // A modifier opening the object: the genitive, kept for its noun to agree
  // with.
  const auto object_modifier = [&] {
    // Unlike 1310, which gives every modifier the genitive: a numeral above one stays nominative, its noun in the partitive ("ostin kaksi taloa", not "kahden taloa").
    if (const RuleScope acts90037(s);
        acts90037.When(!Rule(s, kProc, 90037, [&] { return IsCardinalAboveOne(Cur(s)); }))) {
      if (!Contains(Cur(s), u" ")) {
        EnFi(s).ObjectModifierNominative = Cur(s);
        EnFi(s).ObjectModifierSlot = s.TargetIndex;
      }
      InflectNounGenitive(s, s.TargetIndex);
    }
    AppendCode(s, u"05");
    return true;
  };
  if (auto act1310 = Rule(s, kProc, 1310,
           [&] { return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier; }))
    return object_modifier();
  // Unlike 1310, which reads only a modifier right after its verb: in a
  // question whose verb ("ostiko") stands before the subject's absorbed slot
  // the modifier opens the object as well ("Ostiko hän uuden auton?"); it
  // was left a nominative predicate ("uusi auto").
  if (auto act100021 = Rule(s, kProc, 100021, [&] {
        return CodesEnd(s, u"0388") && s.CurrentClass == kClassModifier &&
               s.sentenceIsQuestion() && s.token(1) == u" " &&
               InWordList(u" a an the ", LowerCased(s.token(-2))) &&
               IsEntryOf(u" ko kö ", Right(s.slot(-4), 2));
      }))
    return object_modifier();
  if (auto act1311 = Rule(s, kProc, 1311,
           [&] { return s.CurrentClass == kClassOther && !Contains(Cur(s), u" "); }))
    s.CurrentClass = kClassPhrase;
  if (auto act1312 = Rule(s, kProc, 1312, [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; }))
    DropPrepositionBeforeNoun(s);
  if (auto act1313 = Rule(s, kProc, 1313, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      }))
    DropPrepositionBeforeNoun(s);
  // A plural object of a verb takes the partitive plural, and loses the mark
  // the lookup gave it.
  if (auto act1314 = Rule(s, kProc, 1314, [&] {
        return CodesEnd(s, u"03") && s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0 &&
               IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.token(2) != u"of";
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    AppendCode(s, u"01");
    MarkAtSlot(s, 0, kNoMark);
    return true;
  }
  if (auto act1315 = Rule(s, kProc, 1315, [&] {
        return CodesEnd(s, u"03") && s.FunctionCodeSeen == 0 && call.AdpositionCodeSeen == 0 &&
               s.CurrentClass == kClassModifier;
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    AppendCode(s, u"01");
    MarkAtSlot(s, 0, kMarkPlural);
    return true;
  }
  // A preposition and two nouns: the current word takes the place of the
  // noun before it, so the rules after see a preposition and one noun.
  if (auto act1316 = Rule(s, kProc, 1316, [&] { return CodesEnd(s, u"900101"); })) {
    s.setSlot(-2, Cur(s));
    s.TargetIndex -= 2;
    DropLastCode(s);
  }
  if (auto act1317 = Rule(s, kProc, 1317, [&] {
        return CodesEnd(s, u"90") && HasPossessiveS(s.token(0)) && IsNounClass(s.CurrentClass);
      })) {
    if (CapitalOrSign(s.TypedWord)) CapitaliseCurrent(s);
    SetCur(s, NounForm(s, Cur(s), 1));
    AppendCode(s, u"01");
    MarkAtSlot(s, 0, kMarkGenitive);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
