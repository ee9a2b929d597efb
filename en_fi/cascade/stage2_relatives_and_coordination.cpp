// Second-stage rules on relative pronouns before their verbs, titles before
// names, modifiers and the nouns after them merged into one slot, plural
// nouns after a number word, capitals of names, coordination with "ja" or
// "tai", postposition phrases and a few word choices ("with", "ohi").
#include <string>

#include "en_fi/cascade/stage2_early_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// Titles that join the name after them.
constexpr char16_t kTitles[] = u" Mr Mrs Lord herra Herra Rouva ";

}  // namespace

bool RelativeTitleAndCoordinationRules(State& s, Stage2Call&) {
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.slot(-2) == u"joka";
      })) {
    MergeAndGoOn(s, u"joka " + Cur(s));
    s.CurrentClass = kClassPhrase;
  }
  // A singular common noun after a modifier joins the modifier's slot.
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && s.CurrentClass == kClassNoun &&
               s.PluralFlag == 0;
      })) {
    FoldWithBlank(s);
    RecodeBack(s, 0, u"01");
    return true;
  }
  // Each choice tested in turn: a repeated word, a title and its name, "he",
  // "who" after "these" or "those", "voi" after "jotka".
  if (auto act603 = Rule(s, kProc, 603, [&] { return s.TargetIndex > 2; })) {
    if (InRange([&] { return Cur(s) == s.slot(-2); })) s.setSlot(-2, u"");
    if (InRange([&] { return IsEntryOf(kTitles, s.slot(-2)); })) {
      CapitaliseCurrent(s);
      MergeWithBlank(s);
      s.CurrentClass = kClassNoun;
      if (s.FunctionCodeSeen == 0) return FinishWith(s, u"01");
    }
    if (Cur(s) == u"he" && s.TypedWord == u"he") SetCur(s, u"hän");
    if (InRange([&] { return IsEntryOf(u" these those ", s.slot(-2)) && Cur(s) == u"kuka"; }))
      SetCur(s, u"jotka");
    if (InRange([&] { return s.slot(-2) == u"jotka" && Cur(s) == u"voi"; })) SetCur(s, u"voivat");
  }
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0; })) {
    if (s.slot(-2) == u"olevan") {
      s.setSlot(-2, u"is");
      RecodeBack(s, 2, u"95");
    }
    if (InRange([&] { return ArticleWord(Lower(s.token(-2))); })) s.VerbForm = 3;
  }
  if (auto act605 = Rule(s, kProc, 605, [&] { return CodesEnd(s, u"9005") && IsNounClass(s.CurrentClass); }))
    RecodeBack(s, 2, u"01");
  if (auto act606 = Rule(s, kProc, 606, [&] { return Cur(s) == u"with"; })) {
    SetCur(s, u"kanssa");
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] { return Cur(s) == u"veloittaa" && s.token(2) == u"with"; }))
    SetCur(s, u"syyttää");
  // A plural noun after a number word takes the partitive singular.
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return s.FunctionCodeSeen == 0 && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && InWordList(s.NumberWords, s.token(-2)) && Len(Cur(s)) >= 2 &&
               !Contains(u"aeiouäö", Mid(Cur(s), Len(Cur(s)) - 1, 1));
      })) {
    SetCur(s, NounForm(s, Cur(s), 7));
    return FinishWith(s, u"01");
  }
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass);
      })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    MergeWithBlank(s);
    if (s.PluralFlag == 0) s.CurrentClass = kClassModifier;
  }
  // A preposition, a noun and a modifier: the modifier joins the noun.
  if (auto act610 = Rule(s, kProc, 610, [&] { return CodesEnd(s, u"900105"); })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2));
    s.setSlot(-2, Cur(s));
    s.TargetIndex -= 2;
    DropLastCode(s);
  }
  if (auto act611 = Rule(s, kProc, 611, [&] { return BeginsWithCapital(s.token(0)) && s.TargetIndex > 1; }))
    CapitaliseCurrent(s);
  // Two nouns joined by "ja" or "tai" end in the first noun's slot.
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PluralFlag == 0 && IsEntryOf(u" ja tai ", s.slot(-2));
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  if (auto act613 = Rule(s, kProc, 613,
           [&] { return CodesEnd(s, u"6101") && IsEntryOf(u" ja tai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  // The noun moves before its postposition.
  if (auto act614 = Rule(s, kProc, 614, [&] {
        return CodesEnd(s, u"6101") && s.CurrentClass > kClassName &&
               s.CurrentClass != kClassOf;
      })) {
    const std::u16string kept = s.slot(-2);
    s.setSlot(-2, s.slot(-4));
    s.setSlot(-4, kept);
    RecodeBack(s, 4, u"8888");
  }
  if (auto act615 = Rule(s, kProc, 615, [&] { return Cur(s) == u"ohi" && s.token(1) != u" "; }))
    SetCur(s, u"menneisyys");
  if (auto act616 = Rule(s, kProc, 616, [&] { return CodesEnd(s, u"01") && Cur(s) == u"kärpänen"; })) {
    SetCur(s, u"lentää");
    s.CurrentClass = kClassVerb;
  }
  if (auto act617 = Rule(s, kProc, 617,
           [&] { return CodesEnd(s, u"0191") && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassNoun;
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass == kClassPendingPreposition;
      })) {
    RecodeBack(s, 4, u"8888");
    return FinishWith(s, u"90");
  }
  if (auto act619 = Rule(s, kProc, 619, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(2) == u"of" &&
               EndsWith(s.token(-2), u"'s");
      }))
    return FinishWith(s, u"01");
  if (auto act620 = Rule(s, kProc, 620, [&] { return CodesEnd(s, u"90") && s.genitive(0) > 0; })) {
    SetCur(s, NounForm(s, Cur(s), 1) + u" ");
    return FinishWith(s, u"01");
  }
  if (auto act621 = Rule(s, kProc, 621, [&] { return Cur(s) == u"ettei ole"; })) return FinishWith(s, u"88");
  return false;
}

}  // namespace kelvor::enfi
