// The closing rules of the third link: word classes of fixed phrases and
// pronouns, possession built from an adessive owner ("has", "does not
// have"), Finnish genitive names, "välinen", "about" with a number, "is it"
// in questions, "jottei", "is not worth", hyphenated coordination, genitives
// before -lainen nouns and "voita" as "win".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// A one-word slot t from the row's list takes the row's class.
constexpr TextNumberRow kPronounClassRows[] = {
    {1211, kSubjectPronouns, kClassSubjectPronoun},
    {1212, kPossessiveDeterminers, kClassPossessive},
    {1213, u" is are am was were ", kClassAuxiliary},
};

// Rules 1 to 18: true when one ended the word.
bool Link3ClassPossessionRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] { return Cur(s) == u"able"; })) s.CurrentClass = kClassVerb;
  if (auto act1202 = Rule(s, kProc, 1202, [&] { return Cur(s) == u"as compared to"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act1203 = Rule(s, kProc, 1203, [&] { return Cur(s) == u"with the help of"; }))
    s.CurrentClass = kClassAdposition;
  if (auto act1204 = Rule(s, kProc, 1204,
           [&] { return Cur(s) == u"very" && s.TypedWord == u"kovin" && s.token(1) != u" "; })) {
    SetCur(s, u"hardest");
    s.CurrentClass = kClassModifier;
  }
  if (auto act1205 = Rule(s, kProc, 1205, [&] {
        return s.TargetIndex > 2 && s.CurrentClass > kClassModifier &&
               s.CurrentClass != kClassAuxiliary;
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"'s", u""));
  if (auto act1206 = Rule(s, kProc, 1206,
           [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassAdposition; })) {
    s.CodeString = kCodeAbsorbed;
    return true;
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] {
        return s.PreviousPluralFlag > 0 && IsNounClass(s.PreviousClass) &&
               StartsWith(Cur(s), u"was ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  // The first blank of the slot as the lookup left it: the possession
  // builder may take the preposition out of the slot, and the next rule
  // still reads as many characters.
  const long b = FirstBlank(Cur(s));
  const std::u16string first_word = HasBlank(Cur(s)) ? FirstWord(Cur(s)) : std::u16string();
  if (auto act1208 = Rule(s, kProc, 1208, [&] {
        return !first_word.empty() && s.CurrentClass == kClassOther && IsAdessive(s.TypedWord) &&
               IsEntryOf(u" at on with ", first_word);
      })) {
    if (RunTested(s, BuildAdessivePossession) || WordFinished(s)) return true;
  }
  if (auto act1209 = Rule(s, kProc, 1209, [&] {
        return b > 1 && s.CurrentClass == kClassOther && CodesEnd(s, u"88") &&
               IsCasePreposition(s, Left(Cur(s), b - 1));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return IsNounClass(s.CurrentClass) && !s.PendingWord.empty() && IsAdessive(s.TypedWord) &&
               IsEntryOf(u" on at with ", s.PendingWord);
      })) {
    if (RunTested(s, BuildAdessivePossession) || WordFinished(s)) return true;
  }
  RunRuleRows(
      s, kProc, kPronounClassRows,
      [&](const TextNumberRow& row) { return IsEntryOf(row.looks_for, Cur(s)); },
      [&](const TextNumberRow& row) { s.CurrentClass = static_cast<int>(row.number); });
  if (auto act1214 = Rule(s, kProc, 1214,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  if (auto act1215 = Rule(s, kProc, 1215, [&] {
        return s.CurrentClass == kClassName && BeginsWithCapital(s.TypedWord) &&
               EndsWith(Cur(s), u"nin");
      })) {
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 2));
    s.setGenitive(0, 1);
  }
  if (auto act1216 = Rule(s, kProc, 1216, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act1217 = Rule(s, kProc, 1217, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act1218 = Rule(s, kProc, 1218, [&] { return Cur(s) == u"between" && s.TypedWord == u"välinen"; })) {
    s.TargetIndex -= 2;
    return true;
  }
  return false;
}

// Rules 19 to 34.
bool Link3CoordinationClosingRules(State& s) {
  if (auto act1219 = Rule(s, kProc, 1219,
           [&] { return !s.Headword.empty() && IsEntryOf(s.FinnishPostpositions, s.Headword); }))
    s.CurrentClass = kClassAdposition;
  if (auto act1220 = Rule(s, kProc, 1220, [&] { return s.CurrentClass == kClassModifier && Cur(s) == u"lost"; })) {
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act1221 = Rule(s, kProc, 1221, [&] {
        return CodesEnd(s, u"05") && IsEntryOf(s.NumberWords, Cur(s)) && s.genitive(0) == 0 &&
               s.slot(-2) == u"about";
      }))
    MergeWithBlank(s);
  if (auto act1222 = Rule(s, kProc, 1222, [&] { return Cur(s) == u"it is" && s.sentenceIsQuestion(); }))
    SetCur(s, u"is it");
  if (auto act1223 = Rule(s, kProc, 1223,
           [&] { return s.CurrentClass == kClassModifier && EndsWith(s.TypedWord, u"sti"); })) {
    return FinishWith(s, u"05");
  }
  if (auto act1224 = Rule(s, kProc, 1224, [&] { return Cur(s) == u"in any case"; })) s.setSeparator(u", ");
  if (auto act1225 = Rule(s, kProc, 1225, [&] { return Cur(s) == u"so that" && s.TypedWord == u"jottei"; })) {
    SplitOffNegation(s, u"so that", u"no");
    return true;
  }
  if (auto act1226 = Rule(s, kProc, 1226, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb; })) {
    if (s.slot(-2) == u"do not support" && !s.PreviousPendingWord.empty())
      s.setSlot(-2, u"are not worth");
    if (s.slot(-2) == u"does not support" && !s.PreviousPendingWord.empty())
      s.setSlot(-2, u"is not worth");
    if (s.slot(-2) == u"would support") s.setSlot(-2, u"would be worth");
  }
  if (auto act1227 = Rule(s, kProc, 1227, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"must not";
      }))
    s.setSlot(-2, u"do not get");
  if (auto act1228 = Rule(s, kProc, 1228, [&] {
        return s.TargetIndex > 2 && FirstCodeSlot(s, kCodeNegation) == 0 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 && s.PendingWord.empty() &&
               s.Headword == s.token(0) && s.slot(-1) == u", ";
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act1229 = Rule(s, kProc, 1229, [&] {
        return !CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(1) == u"- " &&
               s.token(2) == u"ja" && !CodesEnd(s, u"0103");
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  if (auto act1230 = Rule(s, kProc, 1230, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.token(1) == u"- " &&
               s.token(2) == u"ja" && s.PendingWord.empty() && !CodesEnd(s, u"0103");
      })) {
    MatchCapitalisationAndPlural(s);
    s.SourceIndex += 2;
    FoldIntoPrevious(s, s.slot(-2) + u" " + Cur(s) + u" and");
    SetCodeRel(s, 0, u"01");
    return true;
  }
  if (auto act1231 = Rule(s, kProc, 1231, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"as ") &&
               !s.PreviousPendingWord.empty() && s.PreviousPendingWord != u"as";
      })) {
    AppendCode(s, u"01");
    SetMarkRel(s, -2, kMarkPreposition);
    return true;
  }
  if (auto act1232 = Rule(s, kProc, 1232, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndingInList(u" lainen läinen ", s.Headword, 6) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  }
  if (auto act1233 = Rule(s, kProc, 1233, [&] {
        return CodesEnd(s, u"01") && s.TypedWord == u"voita" && Cur(s) == u"butter" &&
               s.mark(-2) == kNoMark;
      })) {
    SetCur(s, u"win");
    s.CurrentClass = kClassVerb;
  }
  if (auto act1234 = Rule(s, kProc, 1234, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  return false;
}

}  // namespace

bool Link3ClosingRules(State& s) {
  if (Link3ClassPossessionRules(s)) return true;
  return Link3CoordinationClosingRules(s);
}

}  // namespace kelvor::fien
