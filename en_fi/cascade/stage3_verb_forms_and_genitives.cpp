// Last-stage rules for verb forms after nouns and small words, -minen
// genitives, verbs after "kun", "olevan" and "tulla", genitive phrases built
// from the English "'s", perfect and going-to auxiliaries and "kanssa".
#include <string_view>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

}  // namespace

void VerbAfterNounRules(State& s) {
  const bool hyphenated = Contains(Cur(s), u"-");
  if (auto act601 = Rule(s, kProc, 601, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               !hyphenated;
      }))
    s.VerbForm = 1;
  if (auto act602 = Rule(s, kProc, 602, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               !hyphenated;
      }))
    s.VerbForm = 1;
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return BeginsWithCapital(s.TypedWord) && Contains(Cur(s), u"-") &&
               IsNounClass(s.CurrentClass);
      })) {
    std::u16string word = UpperFirst(Cur(s));
    const long dash = Find(word, u"-");
    word = Left(word, dash) + UpperFirst(Mid(word, dash + 1));
    SetCur(s, word);
  }
  if (auto act604 = Rule(s, kProc, 604, [&] { return Cur(s) == u"of"; })) s.CurrentClass = kClassOf;
  if (auto act605 = Rule(s, kProc, 605, [&] { return CodesEnd(s, u"0301") && Cur(s) == u"for"; }))
    SetCur(s, u"to");
  if (auto act606 = Rule(s, kProc, 606, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    if (s.token(-2) == u"he") s.setSlot(-2, u"hän");
    s.VerbForm = 1;
  }
  if (auto act607 = Rule(s, kProc, 607, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.token(-2) == u"may";
      })) {
    s.setSlot(-2, u"ehkä");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  if (auto act608 = Rule(s, kProc, 608,
           [&] { return CodesEnd(s, u"610191") && IsNounClass(s.CurrentClass); }))
    MergeAndGoOn(s, Cur(s));
  if (auto act609 = Rule(s, kProc, 609, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassPossessive &&
               s.slot(-2) == u"with";
      })) {
    SetCodeAt(s, s.TargetIndex - 2, u"61");
    s.setSlot(-2, u"kanssa");
  }
  if (auto act610 = Rule(s, kProc, 610, [&] {
        return CodesEnd(s, u"9801") && IsNounClass(s.CurrentClass) && s.slot(-1) == u" " &&
               EndsWith(s.slot(-2), u"minen");
      }))
    MergeAndGoOn(s, ReplaceAll(s.slot(-2), u"minen", u"misen") + u" " + Cur(s));
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) &&
               EndsWith(Cur(s), u"minen") && s.slot(-2) == u"ja";
      }))
    SetCodeAt(s, s.TargetIndex - 2, u"77");
  if (auto act612 = Rule(s, kProc, 612, [&] { return NumericValue(Cur(s)) > 0 && IsNounClass(s.CurrentClass); }))
    s.CurrentClass = kClassModifier;
}

bool KunAndGenitiveRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"kun";
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 1, u"na");
    s.setSlot(-2, u"");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"olevan";
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 1, u"van");
    s.setSlot(-2, u"");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && HasPossessiveS(s.token(-2));
      })) {
    // A possessor already put into the genitive keeps its form.
    if (s.mark(-2) != kMarkGenitive) s.setSlot(-2, NounForm(s, s.slot(-2), 1));
    MergeWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kNoMark);
  }
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return FindCode(s, u"95") == 0 && CodesEnd(s, u"03") &&
               s.CurrentClass == kClassModifier && s.mark(-2) == kMarkPastParticiple;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex - 2, 4, u"");
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
  }
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.slot(-2) == u"tulla";
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 1, u"");
    s.CurrentClass = kClassPhrase;
    MergeAndGoOn(s, Cur(s));
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"6101") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.PreviousHeadword, u"ing") &&
               (EndsWith(s.slot(-2), u"minen") || EndsWith(s.slot(-2), u"misen"));
      })) {
    const std::u16string verbal_noun = ReplaceAll(s.slot(-2), u"misen", u"minen");
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    MergeAndGoOn(s, Cur(s) + u" " + verbal_noun);
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"01") && HasPossessiveS(s.token(0)) &&
               BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               SameLower(s.token(-2), s.slot(-2));
      })) {
    CapitaliseCurrent(s);
    MergeWithBlank(s);
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
  }
  // Where the sentence's first preposition, "of", postposition and subject
  // pronoun codes stand, taken once for rules 8 and 12.
  const long preposition_at = FindCode(s, u"90");
  const long of_at = FindCode(s, u"91");
  const long postposition_at = FindCode(s, u"61");
  const long pronoun_at = FindCode(s, u"29");
  if (auto act708 = Rule(s, kProc, 708, [&] {
        return preposition_at + of_at + postposition_at + pronoun_at == 0 &&
               s.CurrentClass == kClassVerb && s.PluralFlag > 0;
      })) {
    TranslateVerbPhrase(s);
    // The verb-phrase rules may have coded the word already.
    if (!WordFinished(s)) AppendCode(s, u"03");
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  if (auto act709 = Rule(s, kProc, 709,
           [&] { return BeginsWithCapital(s.TypedWord) && s.CurrentClass == kClassName; }))
    CapitaliseCurrent(s);
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"019101") && IsNounClass(s.CurrentClass) && s.token(1) != u" ";
      })) {
    const int t = s.TargetIndex;
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    s.setSlotAt(t - 2, s.slotAt(t - 2) + u" " + Cur(s) + u" " + s.slotAt(t - 6));
    SetCodeAt(s, t - 6, u"888888");
    s.setSlotAt(t - 6, u"");
    s.setSlotAt(t - 4, u"");
    s.TargetIndex = t - 2;
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711,
           [&] { return CodesEnd(s, u"0305") && s.CurrentClass == kClassModifier; })) {
    s.setSlot(-2, NounForm(s, s.slot(-2), 2));
    MergeWithBlank(s);
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && preposition_at == 0 &&
               of_at == 0 && postposition_at == 0 && HasPossessiveS(s.TypedWord);
      })) {
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    if (s.slot(-1) != u" ") SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    // Coded here: the word is finished whatever follows it.
    return true;
  }
  return false;
}

void PerfectAndGoingToRules(State& s) {
  if (auto act801 = Rule(s, kProc, 801, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               (IsEntryOf(u" olen olet ", s.slot(-2)) || s.slot(-2) == u"meillä on");
      })) {
    if (s.slot(-2) == u"olen") s.VerbForm = 2;
    if (s.slot(-2) == u"olet") s.VerbForm = 2;
    if (s.slot(-2) == u"meillä on") {
      s.VerbForm = 2;
      s.setSlot(-2, u"olemme");
    }
  }
  if (auto act802 = Rule(s, kProc, 802, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.slot(-2) == u"menossa" &&
               (StartsWith(s.slot(-4), u"en ") || StartsWith(s.slot(-4), u"et ") ||
                StartsWith(s.slot(-4), u"emme "));
      })) {
    std::u16string_view negation;
    if (s.slot(-2) == u"menossa") {
      if (Left(s.slot(-4), 3) == u"en ") negation = u"en";
      if (Left(s.slot(-4), 3) == u"et ") negation = u"et";
      if (Left(s.slot(-4), 5) == u"emme ") negation = u"emme";
    }
    if (!negation.empty()) {
      s.setSlot(-4, negation);
      s.setSlot(-2, u"");
    }
  }
  if (auto act803 = Rule(s, kProc, 803, [&] { return CodesEnd(s, u"03") && Cur(s) == u"että"; }))
    SetCur(s, u"sitä");
  if (auto act804 = Rule(s, kProc, 804, [&] {
        return CodesEnd(s, u"0191") && s.CurrentClass == kClassVerb && s.IngFormFlag > 0 &&
               (EndsWith(Cur(s), u"ttaa") || EndsWith(Cur(s), u"ttää"));
      })) {
    const std::u16string word = Cur(s);
    SetCur(s, Left(word, Len(word) - 1) + u"misest" + Right(word, 1));
    s.CurrentClass = kClassFinnishPostposition;
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    s.setSlot(-2, u"");
  }
  if (auto act805 = Rule(s, kProc, 805, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"näkeminen"; })) {
    SetCur(s, u"katsomassa");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  if (auto act807 = Rule(s, kProc, 807, [&] {
        const bool possessive = InRange([&] { return HasPossessiveS(s.token(0)); });
        return possessive || s.CurrentClass == kClassName;
      }))
    s.PluralFlag = 0;
  if (auto act808 = Rule(s, kProc, 808, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(2) == u"of" &&
               HasPossessiveS(s.token(-2));
      }))
    s.setSlot(-1, u". ");
  if (auto act809 = Rule(s, kProc, 809, [&] {
        return CodesEnd(s, u"0190") && IsNounClass(s.CurrentClass) &&
               HasPossessiveS(s.TypedWord) && s.slot(-2) == u"in";
      })) {
    MergeAndGoOn(s, Cur(s));
    SetCodeAt(s, s.TargetIndex - 2, u"61");
    s.PluralFlag = 0;
  }
  if (auto act810 = Rule(s, kProc, 810, [&] {
        return CodesEnd(s, u"90") && BeginsWithCapital(s.TypedWord) && s.slot(-2) == u"with";
      }))
    SetCodeAt(s, s.TargetIndex - 2, u"61");
  if (auto act811 = Rule(s, kProc, 811, [&] { return CodesEnd(s, u"61") && s.slot(-2) == u"with"; }))
    s.setSlot(-2, u"kanssa");
}

}  // namespace kelvor::enfi
