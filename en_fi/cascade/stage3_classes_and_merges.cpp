// Last-stage rules for word classes, numbers, question and necessity forms;
// then genitive merges, pronoun forms and verb-form fixes.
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

// Adessive pronouns ("minulla" in "minulla on") as genitive determiners.
constexpr std::pair<std::u16string_view, std::u16string_view> kAdessiveToGenitive[] = {
    {u"minulla", u"minun"}, {u"sinulla", u"sinun"}, {u"meillä", u"meidän"},
    {u"heillä", u"heidän"}, {u"hänellä", u"hänen"}, {u"sillä", u"sen"},
};

// The verb after "täytyä", "on pakko" or "oli pakko" in the necessive form
// ("on mentävä").
void NecessiveForm(State& s) {
  std::u16string word = Cur(s);
  std::u16string rest;
  if (const long blank = Find(word, u" "); blank > 0) {
    rest = u" " + Mid(word, blank + 1);
    word = Left(word, blank - 1);
  }
  BuildFinnishParadigm(s, kParadigmVerb, word);
  const std::u16string_view suffix = EndsWith(s.ParadigmEndings[3], u"u") ? u"ava" : u"ävä";
  std::u16string participle = s.ParadigmEndings[3];
  if (!participle.empty()) participle.pop_back();
  SetCur(s, StemOf(s, word) + participle + std::u16string(suffix) + rest);
  s.setSlot(-2, StartsWith(s.slot(-2), u"oli ") ? u"oli" : u"on");
  s.CurrentClass = kClassPhrase;
}

// A genitive word before a noun ("the boy's dog"): the genitive and the noun
// in one slot.
void GenitiveMerge(State& s) {
  if (s.PluralFlag > 0) SetCur(s, NounForm(s, Cur(s), 3));
  std::u16string possessor = s.slot(-2);
  BuildFinnishParadigm(s, kParadigmNoun, possessor);
  const size_t k = EndsWith(possessor, u"s'") ? 2 : 1;
  if (s.ParadigmEndings[1] == s.ParadigmEndings[2] &&
      IsEntryOf(u" aan ään ", s.ParadigmEndings[2]) && k == 2)
    s.ParadigmEndings[2][1] = u'i';
  const std::u16string joined = StemOf(s, possessor) + s.ParadigmEndings[k] + u" " + Cur(s);
  MergeAndGoOn(s, joined);
  s.setGenitive(0, 0);
  SetMarkAt(s, s.TargetIndex, kNoMark);
  if (s.PluralFlag > 0) SetMarkAt(s, s.TargetIndex, kMarkPlural);
}

// The genitive merge after a preposition.
void GenitiveMergeAfterPreposition(State& s) {
  std::u16string possessor = s.slot(-2);
  BuildFinnishParadigm(s, kParadigmNoun, possessor);
  const size_t k = s.mark(-2) == kMarkGenitive ? 1 : 2;
  if (!EndsWith(s.slot(-2), u"n")) s.setSlot(-2, StemOf(s, possessor) + s.ParadigmEndings[k]);
  MergeWithBlank(s);
  SetMarkAt(s, s.TargetIndex, kNoMark);
  s.setGenitive(0, 0);
}

}  // namespace

bool ClassAndNumberRules(State& s) {
  if (auto act1701 = Rule(s, kProc, 1701, [&] { return Cur(s) == u"ääressä" && s.token(0) == u"at"; })) {
    SetCur(s, u"at");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act1702 = Rule(s, kProc, 1702, [&] { return Cur(s) == u"ovat"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act1703 = Rule(s, kProc, 1703, [&] { return Cur(s) == u"kaikki"; })) s.CurrentClass = kClassModifier;
  if (auto act1704 = Rule(s, kProc, 1704, [&] { return NumericValue(Cur(s)) > 0 && HasPossessiveS(Cur(s)); })) {
    SetCur(s, ReplaceAll(Cur(s), u"'s", u""));
    s.setGenitive(0, 0);
  }
  if (auto act1705 = Rule(s, kProc, 1705, [&] { return InWordList(s.FinnishPostpositions, LowerCased(Cur(s))); }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act1706 = Rule(s, kProc, 1706, [&] { return EndsInDigit(Cur(s)); })) {
    s.CurrentClass = kClassModifier;
    SetMarkAt(s, s.TargetIndex, kMarkNumeral);
  }
  if (auto act1707 = Rule(s, kProc, 1707, [&] {
        return CodesEnd(s, u"05") && InWordList(s.NumberWords, s.TypedWord) &&
               s.mark(-2) == kMarkNumeral;
      }))
    MergeWithBlank(s);
  if (auto act1708 = Rule(s, kProc, 1708, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  if (auto act1709 = Rule(s, kProc, 1709, [&] {
        return CodesEnd(s, u"91") && Cur(s) != u"ihminen" && EndsWith(Cur(s), u"minen") &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    const std::u16string word = Cur(s);
    const std::u16string_view suffix =
        Mid(word, Len(word) - 5, 1) == u"a" ? u"misesta" : u"misestä";
    SetCur(s, ReplaceAll(word, u"minen", suffix));
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act1710 = Rule(s, kProc, 1710, [&] {
        return (CodesEnd(s, u"01") || CodesEnd(s, u"29")) && Cur(s) == u"is" &&
               (s.TypedWord == u"have" || s.TypedWord == u"had");
      })) {
    if (Cur(s) == u"is" && s.TypedWord == u"have") SetCur(s, u"have");
    if (Cur(s) == u"is" && s.TypedWord == u"had") SetCur(s, u"had");
  }
  if (auto act1711 = Rule(s, kProc, 1711, [&] {
        return s.TargetIndex > 4 && Cur(s) == u"kuin" && s.TypedWord == u"like" &&
               s.slot(-4) == u"olisi";
      })) {
    s.setSlot(-4, u"");
    SetCur(s, u"haluaisi");
  }
  if (auto act1712 = Rule(s, kProc, 1712, [&] {
        return IsEntryOf(u" when while ", s.Headword) || StartsWith(s.Headword, u"when ") ||
               StartsWith(s.Headword, u"while ") || StartsWith(s.Headword, u"as ");
      }))
    SetMarkAt(s, s.TargetIndex, u"ww");
  if (auto act1713 = Rule(s, kProc, 1713, [&] { return s.TargetIndex > 2 && s.slot(-1) == Cur(s); }))
    s.setSlot(-1, u" ");
  if (auto act1714 = Rule(s, kProc, 1714, [&] { return NumericValue(Cur(s)) > 0; }))
    s.CurrentClass = kClassModifier;
  if (auto act1715 = Rule(s, kProc, 1715,
           [&] { return IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord); }))
    CapitaliseCurrent(s);
  if (auto act1716 = Rule(s, kProc, 1716,
           [&] { return s.TargetIndex == 1 && IsEntryOf(u" Do Does Did Will ", Cur(s)); })) {
    SetMarkAt(s, 1, u"??");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1717 = Rule(s, kProc, 1717, [&] { return IsEntryOf(u" has have had ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act1718 = Rule(s, kProc, 1718, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"kilogramma" && s.mark(-2) == kMarkNumeral;
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" kilogrammaa");
    SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
    SetMarkAt(s, s.TargetIndex, kNoMark);
    return true;
  }
  if (auto act1719 = Rule(s, kProc, 1719, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      }))
    s.VerbForm = 2;
  if (auto act1720 = Rule(s, kProc, 1720, [&] {
        return IsEntryOf(u" yli ala melkein lähes ", Cur(s)) && EndsInDigit(s.token(2));
      })) {
    SetCur(s, Cur(s) + u" " + s.token(2));
    s.SourceIndex += 2;
    SetMarkAt(s, s.TargetIndex, kMarkNumeral);
  }
  if (auto act1721 = Rule(s, kProc, 1721, [&] { return Cur(s) == u"sille"; })) {
    AppendCode(s, u"90");
    SetCur(s, u"to");
    InsertAfter(s, u"its");
    s.CurrentClass = kClassPossessive;
  }
  if (auto act1722 = Rule(s, kProc, 1722, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"minen");
      })) {
    s.setSlot(-2, ReplaceAll(s.slot(-2), u"minen", u"misen"));
    SetCodeAt(s, s.TargetIndex - 2, u"61");
  }
  if (auto act1723 = Rule(s, kProc, 1723, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && !s.slot(-2).empty() &&
               Contains(u"*täytyä*on pakko*oli pakko*", u"*" + s.slot(-2) + u"*");
      }))
    NecessiveForm(s);
  return false;
}

bool GenitiveMergeRules(State& s) {
  if (auto act1801 = Rule(s, kProc, 1801, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               (s.mark(-2) == kMarkGenitive || s.mark(-2) == kMarkGenitivePlural);
      }))
    GenitiveMerge(s);
  if (auto act1802 = Rule(s, kProc, 1802, [&] {
        return CodesEnd(s, u"9001") &&
               (s.mark(-2) == kMarkGenitive || s.mark(-2) == kMarkGenitivePlural);
      }))
    GenitiveMergeAfterPreposition(s);
  if (auto act1803 = Rule(s, kProc, 1803, [&] {
        return s.SourceIndex > 4 && !s.sentenceIsQuestion() &&
               s.token(-4) == u"did" && s.CurrentClass == kClassVerb;
      }))
    s.VerbForm = 1;
  if (auto act1804 = Rule(s, kProc, 1804, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" a an the ", s.token(-2));
      })) {
    AppendCode(s, u"01");
    s.setSlot(-1, u", ");
    if (s.PluralFlag > 0) SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  if (auto act1805 = Rule(s, kProc, 1805, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               EndsWith(s.slot(-2), u"ei ole");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" ole", u""));
  if (auto act1806 = Rule(s, kProc, 1806, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               !s.sentenceIsQuestion() && s.slot(-2) == u"kuka";
      }))
    s.setSlot(-2, u"joka");
  if (auto act1807 = Rule(s, kProc, 1807,
           [&] { return NumericValue(s.token(2)) > 0 && s.Headword == u"around"; })) {
    SetCur(s, u"noin");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1808 = Rule(s, kProc, 1808, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"on oltava olla";
      })) {
    s.setSlot(-2, u"on pakko");
    s.VerbForm = 0;
  }
  if (auto act1809 = Rule(s, kProc, 1809, [&] {
        return CodesEnd(s, u"03") &&
               IsEntryOf(u" minulla sinulla meillä heillä hänellä sillä ", Cur(s));
      })) {
    for (const auto& [adessive, genitive] : kAdessiveToGenitive) {
      if (Cur(s) == adessive) {
        SetCur(s, genitive);
        s.CurrentClass = kClassPossessive;
      }
    }
  }
  if (auto act1810 = Rule(s, kProc, 1810, [&] {
        return s.TargetIndex == 3 && s.CurrentClass == kClassVerb && LowerIs(s.slotAt(1), u"että");
      }))
    s.setSlotAt(1, u"sitä");
  if (auto act1811 = Rule(s, kProc, 1811, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
    ReadAsGenitiveNoun(s);
  }
  if (auto act1812 = Rule(s, kProc, 1812, [&] { return Cur(s) == u"to have"; })) s.CurrentClass = kClassToHave;
  if (auto act1813 = Rule(s, kProc, 1813,
           [&] { return Cur(s) == u"juosta" && IsEntryOf(u" a an the ", s.token(2)); }))
    SetCur(s, u"hoitaa");
  if (auto act1814 = Rule(s, kProc, 1814, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.slot(-2) == u"on oltava";
      })) {
    s.setSlot(-2, u"is");
    SetCodeAt(s, s.TargetIndex - 2, u"37");
  }
  if (auto act1815 = Rule(s, kProc, 1815, [&] {
        return CodesEnd(s, u"95") && EndsWith(s.TypedWord, u"ing") &&
               EndsWith(Cur(s), u"minen");
      }))
    s.CurrentClass = kClassModifier;
  if (auto act1816 = Rule(s, kProc, 1816, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u"n");
      })) {
    s.setGenitive(0, 0);
    MergeWithBlank(s);
    ReadAsGenitiveNoun(s);
  }
  if (auto act1817 = Rule(s, kProc, 1817, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    SetCodeAt(s, s.TargetIndex - 2, u"01");
    SetMarkAt(s, s.TargetIndex - 2, kMarkGenitive);
  }
  if (auto act1818 = Rule(s, kProc, 1818,
           [&] { return CodesEnd(s, u"9505") && s.CurrentClass == kClassVerb; })) {
    const std::u16string modifier = s.slot(-2);
    s.setSlot(-2, s.slot(-4));
    s.setSlot(-4, modifier);
    SetCodeAt(s, s.TargetIndex - 4, u"0595");
  }
  if (auto act1819 = Rule(s, kProc, 1819, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"hyökätä";
      })) {
    const std::u16string word = Cur(s);
    InsertAfter(s, word);
    s.setSlot(-2, u"to");
    AppendCode(s, u"90");
  }
  if (auto act1820 = Rule(s, kProc, 1820, [&] {
        return s.CurrentClass == kClassModifier && s.token(2) == u"for" &&
               EndsWith(s.token(0), u"ble");
      })) {
    s.SourceIndex += 2;
    s.CurrentClass = kClassFinnishPostposition;
  }
  if (auto act1821 = Rule(s, kProc, 1821, [&] {
        const std::u16string before = s.slot(-2);
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               (StartsWith(before, u"ei ole") || EndsWith(before, u" on") ||
                EndsWith(before, u" oli"));
      }))
    s.VerbForm = 2;
  if (auto act1822 = Rule(s, kProc, 1822, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(u" ja tai ", s.slot(-2));
      })) {
    MergeWithBlank(s);
    s.CurrentClass = kClassNoun;
  }
  if (auto act1823 = Rule(s, kProc, 1823, [&] { return IsNounClass(s.CurrentClass) && s.PluralFlag > 0; }))
    SetMarkAt(s, s.TargetIndex, kMarkPlural);
  if (auto act1824 = Rule(s, kProc, 1824, [&] { return CodesEnd(s, u"02") && s.mark(-2) == kMarkNumeral; }))
    SetCodeAt(s, s.TargetIndex - 2, u"05");
  if (auto act1825 = Rule(s, kProc, 1825, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               IsEntryOf(u" va vä ", Right(Cur(s), 2)) && s.slot(-2) == u"olevan";
      }))
    s.setSlot(-2, u"");
  return false;
}

}  // namespace kelvor::enfi
