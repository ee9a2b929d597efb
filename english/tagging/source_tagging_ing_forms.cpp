// -ves and -ies plurals and -ing forms: an -ing verb at the start of a
// sentence or after a plural subject as the Finnish -massa form, after a
// preposition or a modifier as the -minen noun, after Finnish perfect and
// negative auxiliaries; then the readings chosen by the previous word.
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// The Finnish verb in the word's slot with `ending` on its present stem in
// the grade the ending takes ("tekemässä", "päättäminen"), or "" when the
// paradigm generator gives no stem.
std::u16string PresentForm(State& s, std::u16string_view ending) {
  std::u16string verb = s.slot(0);
  const std::u16string infinitive = verb;
  BuildFinnishParadigm(s, kParadigmVerb, verb);
  if (s.CutCount == 0 && s.ParadigmEndings[1].empty()) return u"";
  return Left(infinitive, Len(infinitive) - s.CutCount) + PresentWithEnding(s, ending);
}

// The verb in the word's slot as the -massa form ("tekemässä") or the
// -minen noun ("tekeminen"); a verb with no paradigm is taken back.
bool VerbAsForm(State& s, bool massa, int cls) {
  const std::u16string infinitive = s.slot(0);
  const std::u16string vowel = Right(infinitive, 1);
  if (vowel.empty()) return false;
  const std::u16string form = PresentForm(s, massa ? u"m" + vowel + u"ss" + vowel : u"minen");
  if (form.empty()) return false;
  s.setSlot(0, form);
  s.CurrentClass = cls;
  return true;
}

// Looks the word up as a verb and rewrites it as a -massa or -minen form;
// nothing stays when either step fails.
bool VerbForm(State& s, bool massa, int cls, int cut = 0) {
  const std::u16string key = s.LookupKey;
  const int target_index = s.TargetIndex;
  if (!LookUpAs(s, kAsVerb, Accept::kVerb, cut)) return false;
  if (VerbAsForm(s, massa, cls)) return true;
  s.FoundFlag = 0;
  s.TargetIndex = target_index;
  s.LookupKey = key;
  return false;
}

// The -ing rules that need two words before the word.
bool IngAfterTwoWords(Tagging& t) {
  State& s = t.s;
  if (auto act907 = Rule(s, kProc, 907, [&] { return CodesEnd(s, u"95"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return true;
  }
  if (const RuleScope acts908(s);
      acts908.When(Rule(s, kProc, 908, [&] { return CodesEnd(s, u"90"); }) ||
                   Rule(s, kProc, 909, [&] { return s.PreviousClass == kClassModifier; }))) {
    if (VerbForm(s, false, kClassNoun)) return true;
  }
  if (auto act910 = Rule(s, kProc, 910, [&] { return EndsWith(s.slot(-1), u"oli ollut"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      s.VerbForm = 1;
      s.setSlot(-2, ReplaceAll(s.slot(-2), u"oli ollut", u""));
      SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
      return true;
    }
  }
  if (auto act911 = Rule(s, kProc, 911, [&] { return EndsWith(s.slot(-1), u"eivät ole"); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      s.setSlot(-2, u"eivät");
      s.VerbForm = 2;
      SetCodeAt(s, s.TargetIndex - 2, u"95");
      return true;
    }
  }
  if (auto act912 = Rule(s, kProc, 912, [&] { return s.slot(-1) == u"se on"; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3)) {
      s.setSlot(-2, u"it");
      SetCodeAt(s, s.TargetIndex - 2, u"29");
      return true;
    }
  }
  if (auto act913 = Rule(s, kProc, 913,
           [&] { return InWordList(u" is are am was were be been ", s.token(-2)); })) {
    if (LookUpAs(s, kAsVerb, Accept::kAny, 3)) return true;
  }
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return InWordList(u" inen ", Right(s.slot(-1), 4)) && s.LastLookupClass == kClassModifier;
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 3) || LookUpAs(s, kAsVerb, Accept::kVerb, 3, u"e"))
      return true;
  }
  return false;
}

}  // namespace

bool IngFormRules(Tagging& t) {
  State& s = t.s;
  if (auto act901 = Rule(s, kProc, 901, [&] { return WordEnds(s, u"ing") && s.TargetIndex == 0; })) {
    if (VerbForm(s, true, kClassPhrase)) return true;
  }
  if (auto act902 = Rule(s, kProc, 902, [&] { return WordEnds(s, u"ves"); })) {
    if (LookUpAs(s, kAsModifier, Accept::kAny, 3, u"f") ||
        LookUpAs(s, kAsNoun, Accept::kAny, 3, u"fe"))
      return true;
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return WordEnds(s, u"ies"); })) {
    if (LookUpAs(s, kAsVerb) || LookUpAs(s, kAsNoun)) return true;
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"ing") && InWordList(u" a an the ", s.token(-2));
      })) {
    if (LookUpAs(s, kAsModifier) || LookUpAs(s, kAsNoun)) return true;
  }
  if (auto act905 = Rule(s, kProc, 905, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"ing"); })) {
    if (LookUpAs(s, kAsNoun)) return true;
  }
  if (auto act906 = Rule(s, kProc, 906, [&] { return s.PreviousPluralFlag > 0 && WordEnds(s, u"ing"); })) {
    if (VerbForm(s, true, kClassPhrase)) return true;
  }
  return s.TargetIndex > 2 && WordEnds(s, u"ing") && IngAfterTwoWords(t);
}

bool PreviousWordRules(Tagging& t) {
  State& s = t.s;
  if (auto act1001 = Rule(s, kProc, 1001, [&] { return s.TypedWord == u"Hull"; })) {
    AppendWord(s, u"Hull", kClassNoun);
    return true;
  }
  if (auto act1002 = Rule(s, kProc, 1002, [&] { return s.TargetIndex > 1 && EndsWith(s.slot(-1), u" on"); })) {
    if (LookUpAs(s, kAsNoun)) return true;
  }
  // As at the start of the tagging: "come" after "can" is the base form.
  if (!(s.IrregularVerbList.FindBaseForm(s.LookupKey) > 0 && AfterModal(s)))
    LemmatiseIrregularVerb(s, t.IrregularVerbForm);
  if (auto act1003 = Rule(s, kProc, 1003, [&] { return t.IrregularVerbForm > 0; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return true;
  }
  s.LookupKey = Lower(s.token(0));
  if ((TypedRow(
           t, 1004, [](const State& st) { return CodesEnd(st, u"01") && !WordEnds(st, u"s"); },
           kAsNoun, Finish::kGoOn, Accept::kNoun, 0) ||
       TypedRow(
           t, 1005, [](const State& st) { return CodesEnd(st, u"01") && WordEnds(st, u"ing"); },
           kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
       TypedRow(
           t, 1006, [](const State& st) { return CodesEnd(st, u"08") && WordEnds(st, u"ing"); },
           kAsVerb, Finish::kGoOn, Accept::kVerb, 0)))
    return true;
  const auto after_ly_adverb = [](const State& st) {
    return EndsWith(st.token(-2), u"ly") && EndsWith(st.slot(-1), u"sti");
  };
  if (auto act1007 = Rule(s, kProc, 1007,
           [&] { return CodesEnd(s, u"9101") && WordEnds(s, u"d") && after_ly_adverb(s); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
      s.VerbForm = 3;
      return true;
    }
  }
  return (TypedRow(
              t, 1008,
              [](const State& st) {
                return st.TargetIndex > 1 && EndsWith(st.token(-2), u"ly") &&
                       EndsWith(st.slot(-1), u"sti");
              },
              kAsModifier, Finish::kGoOn, Accept::kAny, 0) ||
          TypedRow(
              t, 1009,
              [](const State& st) { return st.TargetIndex > 1 && st.slot(-1) == u"vielä"; },
              kAsModifier, Finish::kGoOn, Accept::kModifier, 0) ||
          TypedRow(
              t, 1010,
              [](const State& st) { return CodesEnd(st, u"01") && st.token(-2) == u"will"; },
              kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
          TypedRow(
              t, 1011,
              [](const State& st) {
                return CodesEnd(st, u"0188") && InWordList(u" joka jotka ", st.slot(-1));
              },
              kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
          // Unlike 1011, also after "että" for a "that" right after a noun: the
          // relative's verb ("koira, joka haukkuu"), not a noun reading of it.
          TypedRow(
              t, 90002,
              [](const State& st) {
                return CodesEnd(st, u"0188") && st.slot(-1) == u"että" &&
                       LowerIs(st.token(-2), u"that");
              },
              kAsVerb, Finish::kGoOn, Accept::kVerb, 0) ||
          TypedRow(
              t, 1012,
              [](const State& st) {
                return CodesEnd(st, u"9001") && st.token(-1) == u" " && WordEnds(st, u"s");
              },
              kAsNoun, Finish::kGoOn, Accept::kAny, 1));
}

}  // namespace kelvor::entag
