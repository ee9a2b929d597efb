// The last second-stage rules: nouns and adjectives that take another form
// from the words around them, "of" genitive phrases before a word that is no
// noun, emptied and exchanged slots, "who", "years", "to ever" and -ing
// verbs after "be", and the closing rule that gives a plain verb its present
// stem.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

}  // namespace

bool CaseWordOrderAndClosingVerbRules(State& s, Stage2Call& /*call*/) {
  // A noun after "kun " and a noun: "kun" goes, the noun takes the essive.
  if (auto act1701 = Rule(s, kProc, 1701, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass > kClassModifier &&
               StartsWith(s.slot(-2), u"kun ");
      })) {
    const std::u16string noun = ReplaceAll(s.slot(-2), u"kun ", u"");
    const std::u16string built = BuildParadigm(s, kParadigmNoun, noun);
    s.setSlot(-2, StemWith(s, built, s.ParadigmEndings[5]) + u"n" + Harmony(built));
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  // An -nen adjective and a singular noun: the adjective takes "st" and the
  // harmony vowel for "nen", the noun in -s after it the partitive.
  if (auto act1702 = Rule(s, kProc, 1702, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag == 0;
      })) {
    const std::u16string adjective = s.slot(-2);
    if (EndsWith(adjective, u"nen"))
      s.setSlot(-2, Left(adjective, Len(adjective) - 3) + u"st" + Harmony(adjective));
    if (EndsWith(s.slot(-2), u"sta") && EndsWith(Cur(s), u"s"))
      SetCur(s, Cur(s) + u"t" + Harmony(Cur(s)));
    if (s.token(1) == u" ") return Finish(s, u"01");
  }
  // A modifier after a genitive noun joins its slot.
  if (auto act1703 = Rule(s, kProc, 1703, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier &&
               s.mark(-2) == kMarkGenitive && s.genitive(0) == 0;
      })) {
    JoinWithPrevious(s);
    SetMarkAt(s, s.TargetIndex, kNoMark);
  }
  // A plural noun before a case preposition, no preposition so far: the
  // partitive plural.
  if (auto act1704 = Rule(s, kProc, 1704, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               InWordList(s.CasePrepositions, s.token(2)) && FindCode(s, u"90") == 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    if (s.token(1) == u" ") return Finish(s, u"01");
  }
  // A noun, "of" and a noun before a word that is no noun: the noun after
  // "of" in the genitive goes first, the current word takes the slot of "of".
  if (auto act1705 = Rule(s, kProc, 1705,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    s.setSlot(-2, NounForm(s, s.slot(-2), s.PluralFlag + 1));
    const std::u16string word = Cur(s);
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-6));
    s.TargetIndex -= 4;
    SetCur(s, word);
    s.CodeString = Left(s.CodeString, Len(s.CodeString) - 4);
    s.setSlot(-1, u", ");
    if (CodesEnd(s, u"6101")) {
      s.setSlot(-2, s.slot(-2) + u" " + s.slot(-4));
      s.setSlot(-4, u"");
      SetCodeAt(s, s.TargetIndex - 4, u"8888");
    }
  }
  // An adjective and a plural noun: both inflected, one slot.
  if (auto act1706 = Rule(s, kProc, 1706, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0;
      })) {
    const int offset = s.TargetIndex == 3 ? 0 : s.PluralFlag;
    InflectWordSlot(s, kParadigmNoun, s.TargetIndex - 2, 3 + offset);
    s.CurrentClass = kClassNoun;
    InflectWordSlot(s, kParadigmNoun, s.TargetIndex, 3 + offset);
    s.CurrentClass = kClassNoun;
    JoinWithPrevious(s);
    if (s.PluralFlag > 0) SetMarkAt(s, s.TargetIndex, kMarkPlural);
    if (s.token(1) == u" ") return Finish(s, u"01");
  }
  // A preposition and a noun before a word that is no noun: the preposition
  // goes.
  if (auto act1707 = Rule(s, kProc, 1707,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    s.setSlot(-4, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  }
  // An absorbed word moves in front of the subject pronoun or auxiliary.
  if (auto act1708 = Rule(s, kProc, 1708,
           [&] { return CodesEnd(s, u"2988") && s.CurrentClass == kClassVerb; })) {
    SwapSlotsRel(s, -4, -2);
    SetCodeAt(s, s.TargetIndex - 4, u"8829");
  }
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return CodesEnd(s, u"9588") && !CodesEnd(s, u"299588") &&
               s.CurrentClass == kClassVerb;
      })) {
    SwapSlotsRel(s, -4, -2);
    SetCodeAt(s, s.TargetIndex - 4, u"8829");
  }
  if (auto act1710 = Rule(s, kProc, 1710, [&] {
        return s.SourceIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               s.token(-2) == u"who";
      }))
    s.VerbForm = 1;
  // A number after a preposition, before "years": "vuosi" joins it.
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return NumericValue(s.token(0)) > 0 && CodesEnd(s, u"90") && s.token(2) == u"years";
      })) {
    SetCur(s, Cur(s) + u" vuosi");
    s.SourceIndex += 2;
    s.CurrentClass = kClassNoun;
  }
  // "to ever": "koskaan" in a slot of its own, then "to".
  if (auto act1712 = Rule(s, kProc, 1712, [&] { return Cur(s) == u"to" && s.token(2) == u"ever"; })) {
    SetCur(s, u"koskaan");
    AppendCode(s, kCodeAbsorbed);
    InsertAfter(s, u"to");
    s.SourceIndex += 2;
  }
  // An -ing verb after a subject pronoun and a form of "be": the verb takes
  // the auxiliary's slot, past or present.
  if (auto act1713 = Rule(s, kProc, 1713, [&] {
        return CodesEnd(s, u"2995") && EndsWith(s.token(0), u"ing") &&
               s.CurrentClass == kClassVerb;
      })) {
    if (IsEntryOf(u" was were oli olivat ", s.slot(-2))) {
      MergeAndGoOn(s, Cur(s));
      s.VerbForm = 1;
    }
    if (IsEntryOf(u" am is are ", s.slot(-2))) {
      MergeAndGoOn(s, Cur(s));
      s.VerbForm = 0;
    }
  }
  if (auto act1714 = Rule(s, kProc, 1714, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u" ja");
      }))
    MergeWithBlank(s);
  // The second word, no noun, after a plural noun not marked plural: the
  // noun in the nominative plural.
  if (auto act1715 = Rule(s, kProc, 1715, [&] {
        return s.TargetIndex == 3 && s.CurrentClass > kClassName && CodesEnd(s, u"01") &&
               s.PreviousPluralFlag > 0 && s.mark(-2) != kMarkPlural;
      }))
    s.setSlot(-2, NounForm(s, s.slot(-2), 3));
  // The closing rule: a plain verb, no function word so far, takes its
  // present stem (an -ing verb after "is", "are" or "am" in that word's
  // slot).
  if (auto act1716 = Rule(s, kProc, 1716, [&] {
        return s.FunctionCodeSeen == 0 && s.VerbForm == 0 && s.PluralFlag == 0 &&
               s.CurrentClass == kClassVerb;
      })) {
    if (InRange([&] {
          return EndsWith(s.TypedWord, u"ing") && s.TargetIndex > 2 &&
                 IsEntryOf(u" is are am ", s.slot(-2));
        }))
      MergeAndGoOn(s, Cur(s));
    const FirstWordSplit verb = SplitFirstWord(Cur(s));
    SetCur(s, VerbFormOf(s, verb.word, 1) + verb.rest);
    return Finish(s, u"03");
  }
  return false;
}

}  // namespace kelvor::enfi
