// Second-stage rules on numerals before plural nouns, possessive suffixes,
// genitives after determiners and genitive nouns, noun compounds, and the
// Finnish passive or perfect after an auxiliary.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// The partitive a plural noun takes after a numeral, by the noun's ending:
// the ending added and the letters cut first. Nouns with other endings take
// the paradigm's own partitive.
struct NumeralPartitive {
  std::u16string_view ending;
  std::u16string_view partitive;
  int cut;
};
constexpr NumeralPartitive kNumeralPartitives[] = {
    {u"a", u"a", 0},   {u"ä", u"ä", 0},   {u"o", u"a", 0},     {u"ö", u"ä", 0},
    {u"uu", u"ta", 0}, {u"yy", u"tä", 0}, {u"uus", u"tta", 1}, {u"yys", u"ttä", 1},
};

// A Finnish subject form of "olla" before a passive participle, and the
// partitive object pronoun it becomes.
struct SubjectObject {
  std::u16string_view subject;
  std::u16string_view object;
};
constexpr SubjectObject kSubjectObjects[] = {
    {u"olen", u"minua"},    {u"olet", u"sinua"},   {u"olemme", u"meitä"},
    {u"he ovat", u"heitä"}, {u"hän on", u"häntä"}, {u"se on", u"sitä"},
};

constexpr char16_t kPerfectAuxiliaries[] =
    u"*olen*olet*olemme*he ovat*hän on*se on*has*have*had*";

}  // namespace

bool NumeralPossessiveAndPassiveRules(State& s, Stage2Call& /*call*/) {
  if (auto act1001 = Rule(s, kProc, 1001, [&] { return Cur(s) == u"of"; })) s.CurrentClass = kClassOf;
  if (auto act1002 = Rule(s, kProc, 1002, [&] { return Cur(s) == u"päästä" && s.token(2) == u"the"; }))
    s.setToken(2, u"to");
  // Where the last modifier stood, for the verb-phrase rules.
  if (auto act1003 = Rule(s, kProc, 1003, [&] { return s.CurrentClass == kClassModifier; }))
    EnFi(s).ModifierPosition = s.SourceIndex;
  // "like" after a plural noun is the comparison, not the verb.
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"pitää" && s.token(0) == u"like" &&
               s.mark(-2) == kMarkPlural;
      })) {
    SetCur(s, u"kuin");
    s.CurrentClass = kClassPhrase;
  }
  // A plural noun after a numeral takes the partitive.
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && s.PluralFlag > 0 &&
               s.mark(-2) == kMarkNumeral;
      })) {
    const std::u16string word = BuildParadigm(s, kParadigmNoun, Cur(s));
    for (const NumeralPartitive& row : kNumeralPartitives) {
      if (EndsWith(Cur(s), row.ending)) {
        s.ParadigmEndings[4] = std::u16string(row.partitive);
        s.CutCount = row.cut;
      }
    }
    SetCur(s, StemWith(s, word, s.ParadigmEndings[4]));
    return FinishMarked(s, u"01", kNoMark);
  }
  if (auto act1006 = Rule(s, kProc, 1006, [&] { return CodesEnd(s, u"619805"); })) {
    if (AttachPossessiveSuffix(s) != Finish::kGoOn) return true;
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] { return CodesEnd(s, u"619801"); })) {
    if (AttachPossessiveSuffix(s) != Finish::kGoOn) return true;
  }
  // A modifier after a possessive determiner takes the genitive.
  // Unlike 1008, which also takes a modifier after a preposition other than
  // "of" and the determiner: that one is left to the rules of the possessed
  // noun in the preposition's case, as the genitive made the noun after it lose the case
  // ("Hän asuu vanhan asuntonsa" for "She lives in her old flat").
  if (const RuleScope acts1008(s); acts1008.When(
          Rule(s, kProc, 1008, [&] { return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier; }) &&
          !Rule(s, kProc, 90096, [&] { return CodesEnd(s, u"9098") && !LowerIs(s.token(-4), u"of"); }))) {
    const std::u16string nominative = Cur(s);
    SetCur(s, NounForm(s, nominative, 1 + s.PluralFlag));
    RememberDeterminerModifier(s, Cur(s), nominative);
    // Marked, so that a later rule does not put a second genitive on it.
    return FinishMarked(s, u"01", kMarkGenitive);
  }
  // A noun after a genitive noun, one blank between: the two share a slot.
  if (auto act1009 = Rule(s, kProc, 1009, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.slot(-1) == u" " &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), 1 + s.PluralFlag));
    SetMarkAt(s, s.TargetIndex, kNoMark);
    return true;
  }
  // An object pronoun, "was" or "were" and a participle: the past passive.
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return CodesEnd(s, u"2995") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" was were oli olivat ", s.slot(-2));
      })) {
    BuildPastPassiveWithObject(s);
    if (WordFinished(s)) return true;
  }
  // Two nouns in a row, no function word so far: one compound slot, the
  // first noun in the genitive unless it is marked or already ends in "n".
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass);
      })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    // A numeral and its partitive ("95 prosenttia") take no genitive.
    if (s.mark(-2) == kNoMark && !EndsWith(s.slot(-2), u"n") &&
        !IsCardinalAboveOne(s.slot(-2).substr(0, s.slot(-2).find(u' '))))
      s.setSlot(-2, NounForm(s, s.slot(-2), 1));
    if (s.PluralFlag > 0) SetCur(s, NounForm(s, Cur(s), 4));
    FoldWithSeparator(s);
    return true;
  }
  // A singular noun after an article.
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) && s.SourceIndex > 2 &&
               s.PluralFlag == 0;
      })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    if (IsEntryOf(u" a an the ", LowerCased(s.token(-2)))) return Finish(s, u"01");
  }
  // An auxiliary before a participle is coded as one; "was" and "were" keep
  // the passive rule below from acting.
  bool past_auxiliary = false;
  if (auto act1013 = Rule(s, kProc, 1013,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0; })) {
    if (InStarList(kPerfectAuxiliaries, s.slot(-2))) SetCodeAt(s, s.TargetIndex - 2, u"95");
    if (IsEntryOf(u" was were ", s.slot(-2))) past_auxiliary = true;
  }
  // The passive or perfect after an auxiliary; a subject form of "olla"
  // becomes the object pronoun.
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"95") && !past_auxiliary && s.CurrentClass == kClassVerb &&
               s.VerbForm > 0;
      })) {
    for (const SubjectObject& row : kSubjectObjects) {
      if (s.slot(-2) == row.subject) {
        s.setSlot(-2, row.object);
        break;
      }
    }
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    const std::u16string built = BuildParadigm(s, kParadigmVerb, verb.word);
    s.ParadigmEndings[6] = PresentPassive(s);
    int form = 6;
    if (IsEntryOf(u" has had ", s.slot(-2))) {
      form = 4;
      s.setSlot(-2, u"on");
    } else if (s.slot(-2) == u"have") {
      form = 5;
      s.setSlot(-2, u"on");
    } else if (IsEntryOf(u" is are on ovat ", s.slot(-2))) {
      s.setSlot(-2, u"");
    }
    SetCur(s, StemWith(s, built, s.ParadigmEndings[static_cast<size_t>(form)]) + verb.rest);
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    return Finish(s, u"03");
  }
  return false;
}

}  // namespace kelvor::enfi
