// Last-stage rules for the opening of a word: a subject-and-auxiliary
// headword split back into pronoun and auxiliary, verb merges, a noun after
// a numeral, a verb or a genitive; then word senses corrected in context,
// pronoun cases and the possessive "'s".
#include <string_view>
#include <utility>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// A subject pronoun and its auxiliary that the lookup found as one headword.
struct HeadwordSplit {
  std::u16string_view headword;
  std::u16string_view pronoun;
  std::u16string_view auxiliary;
};

constexpr HeadwordSplit kHeadwordSplits[] = {
    {u"i have", u"i", u"have"},       {u"you have", u"you", u"have"}, {u"we have", u"we", u"have"},
    {u"they have", u"they", u"have"}, {u"he has", u"he", u"has"},     {u"she has", u"she", u"has"},
    {u"it has", u"it", u"has"},       {u"i had", u"i", u"had"},       {u"you had", u"you", u"had"},
    {u"we had", u"we", u"had"},       {u"they had", u"they", u"had"}, {u"he had", u"he", u"had"},
    {u"she had", u"she", u"had"},     {u"it had", u"it", u"had"},
};

const HeadwordSplit* SplitOf(std::u16string_view headword) {
  for (const HeadwordSplit& split : kHeadwordSplits) {
    if (headword == split.headword) return &split;
  }
  return nullptr;
}

// A past verb right after a noun takes its past stem, and the noun is
// absorbed into the clause.
bool PastVerbAfterNoun(const State& s) {
  return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
         FindCode(s, u"95") == 0;
}
void PastStemAfterNoun(State& s) {
  ConjugateVerbSlot(s, s.TargetIndex, 2, u"");
  s.VerbForm = 0;
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
}

// The pronouns that take the genitive after a verb.
constexpr std::pair<std::u16string_view, std::u16string_view> kGenitivePronouns[] = {
    {u"minä", u"minun"}, {u"sinä", u"sinun"}, {u"me", u"meidän"},
    {u"he", u"heidän"},  {u"hän", u"hänen"},  {u"se", u"sen"},
};

}  // namespace

bool HeadwordAndMergeRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return Contains(s.PreviousHeadword, u" ") && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && SplitOf(s.PreviousHeadword) != nullptr;
      })) {
    if (const HeadwordSplit* split = SplitOf(s.PreviousHeadword)) {
      const std::u16string verb = Cur(s);
      s.setSlot(-2, split->pronoun);
      SetCur(s, split->auxiliary);
      SetCodeAt(s, s.TargetIndex - 2, u"29");
      InsertAfter(s, verb);
      AppendCode(s, u"95");
    }
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return PastVerbAfterNoun(s); })) PastStemAfterNoun(s);
  if (auto act203 = Rule(s, kProc, 203, [&] { return CodesEnd(s, u"0303") && IsNounClass(s.CurrentClass); }))
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  if (auto act204 = Rule(s, kProc, 204,
           [&] { return CodesEnd(s, u"0303") && s.CurrentClass == kClassModifier; }))
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"0390") && s.CurrentClass == kClassVerb && s.slot(-2) == u"to";
      }))
    MergeAndGoOn(s, Cur(s));
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkNumeral;
      })) {
    SetCur(s, NounForm(s, Cur(s), 7));
    MergeWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kNoMark);
    if (CodesEnd(s, u"03")) s.CodeString.back() = u'8';
  }
  if (auto act207 = Rule(s, kProc, 207, [&] { return PastVerbAfterNoun(s); })) PastStemAfterNoun(s);
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(2) == u"and" &&
               LowerIs(s.slot(-2), u"molempi");
      }))
    s.setSlot(-2, u"sekä");
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               s.SourceIndex + 1 >= s.SourceTokenCount;
      })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    return FinishWith(s, u"01");
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    const int plural = s.mark(-2) == kMarkPlural ? 1 : 0;
    MergeAndGoOn(s, NounForm(s, s.slot(-2), 1 + plural) + u" " + Cur(s));
    s.setGenitive(0, 1);
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-2) == kMarkGenitive;
      })) {
    std::u16string word = Cur(s);
    BuildFinnishParadigm(s, kParadigmNoun, word);
    if (s.PluralFlag == 0) {
      s.ParadigmEndings[4].clear();
      s.CutCount = 0;
    }
    MergeAndGoOn(s, s.slot(-2) + u" " + StemOf(s, word) + s.ParadigmEndings[4]);
    s.setGenitive(0, 0);
    SetMarkAt(s, s.TargetIndex, kNoMark);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return s.CodeString == u"0103" && GetMarkAt(s, 1) == kMarkPlural &&
               GetMarkAt(s, 3) == kMarkPastParticiple;
      })) {
    const int t = s.TargetIndex;
    s.setSlotAt(t - 4, NounForm(s, s.slotAt(t - 4), 3));
    const std::u16string verb = s.slotAt(t - 2);
    const std::u16string_view suffix = EndsWith(verb, u"a") ? u"vat" : u"vät";
    s.setSlotAt(t - 2, VerbFormOf(s, verb, 1) + std::u16string(suffix));
    SetCodeAt(s, 1, u"8888");
  }
  return false;
}

bool SenseAndPronounRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return Cur(s) == u"olla"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act302 = Rule(s, kProc, 302, [&] { return Cur(s) == u"yli"; })) s.CurrentClass = kClassPhrase;
  if (auto act303 = Rule(s, kProc, 303, [&] { return Cur(s) == u"sanoo"; })) {
    SetCur(s, u"sanoa");
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
  }
  if (auto act304 = Rule(s, kProc, 304, [&] { return Cur(s) == u"kerro"; })) {
    SetCur(s, u"kertoa");
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] { return Cur(s) == u"mennä" && LowerIs(s.TypedWord, u"went"); }))
    s.VerbForm = 1;
  if (auto act306 = Rule(s, kProc, 306,
           [&] { return Cur(s) == u"ihminen" && LowerIs(s.TypedWord, u"people"); })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act307 = Rule(s, kProc, 307, [&] { return Cur(s) == u"ihmisiä"; })) {
    ReadAsPluralNoun(s, u"ihminen");
  }
  if (auto act308 = Rule(s, kProc, 308, [&] { return Cur(s) == u"tapaus" && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  if (auto act309 = Rule(s, kProc, 309, [&] { return Cur(s) == u"elävä" && s.token(2) == u"of"; })) {
    SetCur(s, u"elämä");
    s.CurrentClass = kClassNoun;
  }
  if (auto act310 = Rule(s, kProc, 310,
           [&] { return Cur(s) == u"vihje" && s.token(2) == u"to" && s.token(4) == u"the"; }))
    s.setToken(2, u"from");
  if (auto act311 = Rule(s, kProc, 311, [&] { return Cur(s) == u"iltapäivällä" && s.token(0) == u"PM"; })) {
    SetCur(s, u"pääministeri");
    s.CurrentClass = kClassNoun;
  }
  if (auto act312 = Rule(s, kProc, 312,
           [&] { return Cur(s) == u"jotka ovat" && s.sentenceIsQuestion(); })) {
    SetCur(s, u"ketkä ovat");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act313 = Rule(s, kProc, 313, [&] { return Cur(s) == u"miehittää" && s.token(0) == u"men"; })) {
    ReadAsPluralNoun(s, u"mies");
  }
  if (auto act314 = Rule(s, kProc, 314, [&] { return Cur(s) == u"ehdottaa" && s.token(2) == u"for"; }))
    s.setToken(2, u"to");
  if (auto act315 = Rule(s, kProc, 315, [&] { return Cur(s) == u"kohdistaa" && s.token(2) == u"on"; }))
    s.setToken(2, u"to");
  if (auto act316 = Rule(s, kProc, 316,
           [&] { return IsEntryOf(u" vähän muutama pala ", Cur(s)) && s.token(2) == u"from"; }))
    s.CurrentClass = kClassPhrase;
  if (auto act317 = Rule(s, kProc, 317, [&] { return CodesEnd(s, u"61") && s.CurrentClass == kClassPhrase; }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  if (auto act318 = Rule(s, kProc, 318, [&] { return CodesEnd(s, u"9005") && Cur(s) == u"eri"; })) {
    FoldIntoPrevious(s, s.slot(-2) + u" eri");
    return true;
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.TargetIndex > 3 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" olin olit olimme ", LowerCased(s.slot(-2)));
      })) {
    for (const auto& [past, pronoun] : {std::pair{u"olin", u"minua"}, std::pair{u"olit", u"sinua"},
                                        std::pair{u"olimme", u"meitä"}}) {
      if (LowerIs(s.slot(-2), past)) {
        s.setSlot(-2, pronoun);
        s.VerbForm = 2;
      }
    }
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return s.TargetIndex > 2 && s.PreviousClass == kClassVerb &&
               IsEntryOf(u" minä sinä me he hän se ", Cur(s));
      })) {
    for (const auto& [pronoun, genitive] : kGenitivePronouns) {
      if (Cur(s) == pronoun) {
        SetCur(s, genitive);
        break;
      }
    }
  }
  if (auto act321 = Rule(s, kProc, 321,
           [&] { return CodesEnd(s, u"6101") && s.CurrentClass == kClassPossessive; })) {
    if (s.token(1) == u" ") {
      FoldWithBlank(s);
      return true;
    }
    s.CurrentClass = kClassNoun;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] { return HasPossessiveS(s.token(0)); })) {
    s.setGenitive(0, 1);
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    return true;
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               LowerIs(s.slot(-2), u"kaihdin");
      }))
    s.setSlot(-2, u"sokea");
  return false;
}

}  // namespace kelvor::enfi
