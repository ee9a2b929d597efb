// Last-stage rules for postposition phrases (the noun before a Finnish
// postposition in the genitive, "of" after it), time spans, names and
// perfect verb forms; participles as modifiers, copulas and prepositions
// left over; word senses, name phrases and -ing forms.
#include <string_view>
#include <utility>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// The verb as a progressive "-massa"/"-mässä" form on its present stem; the
// words after its first blank stay behind it.
void ProgressiveOfVerb(State& s) {
  std::u16string word = Cur(s);
  std::u16string rest;
  if (const long blank = Find(word, u" "); blank > 0) {
    rest = u" " + Mid(word, blank + 1);
    word = Left(word, blank - 1);
  }
  BuildFinnishParadigm(s, kParadigmVerb, word);
  const std::u16string_view ending =
      BackOrFront(s.ParadigmEndings[1]) == u"a" ? u"massa" : u"mässä";
  SetCur(s, StemOf(s, word) + PresentWithEnding(s, ending) + rest);
}

}  // namespace

bool PostpositionPhraseRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901,
           [&] { return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier; })) {
    const std::u16string word = Cur(s);
    const std::u16string genitive = NounForm(s, word, 1 + s.PluralFlag);
    if (!IsEntryOf(u" vain eri joskus seitsemän kahdeksan yhdeksän ", word)) {
      SetCur(s, genitive);
      s.CurrentClass = kClassNoun;
    }
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    if (s.token(1) == u" ") {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) &&
               s.SourceIndex + 1 >= s.SourceTokenCount;
      })) {
    MergeAndGoOn(s, NounForm(s, Cur(s), 1 + s.PluralFlag) + u" " + s.slot(-2));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass); })) {
    if (s.mark(0) != kMarkGenitive) SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"610191") && (EndsWith(Cur(s), u"nsa") || EndsWith(Cur(s), u"nsä"));
      })) {
    s.setSlot(-6, Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.CodeString = Left(s.CodeString, Len(s.CodeString) - 6) + u"88";
    s.TargetIndex -= 6;
    return true;
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"61") && IsNounClass(s.CurrentClass) && s.token(2) == u"of";
      })) {
    if (s.PluralFlag > 0) SetCur(s, NounForm(s, Cur(s), 4));
    AppendCode(s, u"0191");
    s.SourceIndex += 2;
    InsertAfter(s, u"of");
    return true;
  }
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"6101") && IsNounClass(s.CurrentClass) && s.slot(-1) != u" " &&
               s.slot(-1) != u", ";
      })) {
    s.setSlot(-4, s.slot(-2) + u" " + s.slot(-4));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  }
  if (auto act907 = Rule(s, kProc, 907, [&] { return InWordList(s.NumberWords, s.token(0)); }))
    RewriteTimeSpan(s);
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return s.CodeString == u"9005" && s.slot(-1) != u" " && s.mark(-2) == kMarkNumeral;
      })) {
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    s.setSlotAt(1, u"");
  }
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               EndsWith(s.slot(-2), u" on");
      }))
    s.VerbForm = 2;
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return BeginsWithCapital(s.TypedWord) && !s.token(2).empty() && BeginsWithCapital(s.token(2)) &&
               SameLower(s.TypedWord, Cur(s)) && IsNounClass(s.CurrentClass);
      })) {
    SetCur(s, s.TypedWord);
    s.PluralFlag = 0;
  }
  if (auto act911 = Rule(s, kProc, 911, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PreviousPluralFlag > 0 &&
               s.VerbForm == 1;
      }))
    s.VerbForm = 2;
  if (auto act912 = Rule(s, kProc, 912,
           [&] { return CodesEnd(s, u"9001") && s.CurrentClass > kClassName; })) {
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
    s.setSlot(-4, u"");
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
  }
  return false;
}

void ParticipleAndCopulaRules(State& s) {
  for (const auto& [rule, code] : {std::pair{1001, u"90"}, std::pair{1002, u"95"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, code = code] {
          return CodesEnd(s, code) && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
                 IsEntryOf(u" a an the ", s.token(-2)) && !Contains(Cur(s), u" ");
        })) {
      ConjugateVerbSlot(s, s.TargetIndex, 3, u"");
      s.CurrentClass = kClassModifier;
      s.VerbForm = 0;
    }
  }
  if (auto act1003 = Rule(s, kProc, 1003, [&] {
        return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral && s.slot(-1) != u" ";
      }))
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
  if (auto act1004 = Rule(s, kProc, 1004, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 4, u"");
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
  }
  if (auto act1005 = Rule(s, kProc, 1005, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.slot(-2), u"sti");
      }))
    MergeWithBlank(s);
  if (auto act1006 = Rule(s, kProc, 1006,
           [&] { return CodesEnd(s, u"8898") && InWordList(s.CasePrepositions, s.slot(-4)); }))
    SetCodeAt(s, s.TargetIndex - 4, u"90");
  if (auto act1007 = Rule(s, kProc, 1007, [&] {
        return IsEntryOf(u" is are was were oli ovat ", s.slot(-2)) ||
               (s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.slot(-2) == u"olio");
      })) {
    if (IsEntryOf(u" is are was were oli ovat ", s.slot(-2)))
      SetCodeAt(s, s.TargetIndex - 2, u"95");
    if (s.CurrentClass == kClassVerb && s.VerbForm > 0 && s.slot(-2) == u"olio") {
      s.setSlot(-2, u"is");
      SetCodeAt(s, s.TargetIndex - 2, u"95");
    }
  }
  const long first_preposition = FindCode(s, u"90");
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return first_preposition > 0 && s.CurrentClass > kClassName &&
               s.CurrentClass != kClassModifier && s.CurrentClass != kClassPossessive;
      })) {
    SetCodeAt(s, static_cast<int>(first_preposition), kCodeAbsorbed);
    s.setSlotAt(static_cast<int>(first_preposition), u"");
  }
  if (auto act1009 = Rule(s, kProc, 1009,
           [&] { return Cur(s) == u"sanantapa" && s.TargetIndex > 2 && s.slot(-1) != u" "; })) {
    SetCur(s, u"sanomassa");
    s.CurrentClass = kClassPhrase;
  }
}

void SenseNameAndIngRules(State& s) {
  if (auto act1101 = Rule(s, kProc, 1101, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      }))
    s.VerbForm = 1;
  if (auto act1102 = Rule(s, kProc, 1102, [&] { return Cur(s) == u"lakko" && s.token(2) == u"on"; }))
    SetCur(s, u"isku");
  if (auto act1103 = Rule(s, kProc, 1103, [&] { return Cur(s) == u"lakkoilla" && s.token(2) == u"in"; }))
    SetCur(s, u"iskeä");
  if (auto act1104 = Rule(s, kProc, 1104, [&] { return CodesEnd(s, u"02"); })) s.CodeString.back() = u'1';
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassName &&
               BeginsWithCapital(s.TypedWord);
      })) {
    CapitaliseCurrent(s);
    MergeWithBlank(s);
  }
  if (auto act1106 = Rule(s, kProc, 1106, [&] { return Cur(s) == u"lakko" && s.token(2) == u"in"; }))
    SetCur(s, u"isku");
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    ConjugateAsPassiveParticipleModifier(s);
  }
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return s.slotAt(1) == u"Sallia" && s.TargetIndex == 5 && s.CurrentClass == kClassVerb;
      })) {
    s.setSlotAt(1, s.slotAt(3));
    s.setSlotAt(3, u"is");
    SetCodeAt(s, 1, u"8895");
    s.VerbForm = 1;
  }
  if (auto act1109 = Rule(s, kProc, 1109, [&] { return EndsWith(Cur(s), u"teleminen") && s.token(2) == u"to"; })) {
    SetCur(s, ReplaceAll(Cur(s), u"minen", u"massa"));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 4, u"");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               EndsWith(s.TypedWord, u"ing") && s.slot(-1) == u", ";
      })) {
    ProgressiveOfVerb(s);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"minen") &&
               EndsWith(s.TypedWord, u"ing") && s.slot(-1) == u", ";
      })) {
    std::u16string word = Cur(s);
    BuildFinnishParadigm(s, kParadigmNoun, word);
    const std::u16string_view ending =
        BackOrFront(s.ParadigmEndings[4]) == u"a" ? u"massa" : u"mässä";
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 5) + std::u16string(ending));
    s.CurrentClass = kClassPhrase;
  }
}

}  // namespace kelvor::enfi
