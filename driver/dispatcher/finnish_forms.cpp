// Finnish special forms before the ordinary lookup: a capitalised name before
// another capitalised word, "ei" and "ei ole", the bare tokens "sta"/"stä",
// -va/-vä participles after a form of "be", and -vat/-vät plural verbs.
#include "driver/dispatcher/steps.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordFinnishForms";

// The English preposition of a case ending of three letters, "" for none.
std::u16string CaseEndingPreposition(const State& s) {
  struct EndingPreposition {
    std::u16string_view list, preposition;
  };
  for (const EndingPreposition& e :
       {EndingPreposition{u" ssa ssä ", u"in"}, EndingPreposition{u" lla llä ", u"on"},
        EndingPreposition{u" lle ", u"to"}, EndingPreposition{u" sta stä ", u"from"},
        EndingPreposition{u" ksi ", u"for"}}) {
    if (EndingIn(s, e.list, 3)) return std::u16string(e.preposition);
  }
  return u"";
}

// A capitalised word before another capitalised word: a name whose case
// ending becomes the pending preposition.
Finish NameBeforeName(State& s) {
  s.FoundFlag = 0;
  AnalyseWordForm(s);
  if (s.FoundFlag > 0) return Finish::kLeave;
  if (Lookup(s, 0, u"")) return Finish::kLeave;
  const std::u16string preposition = CaseEndingPreposition(s);
  if (preposition.empty()) return Finish::kGoOn;
  s.PendingWord = preposition;
  Append(s, Left(s.TypedWord, Len(s.TypedWord) - 3), kClassName);
  return Finish::kLeave;
}

bool ParticipleRewritten(State& s) { return RewriteParticipleAsHaveTo(s) != Finish::kGoOn; }

// A -vat/-vät form after a plural subject: its verb through the stems.
Finish PluralVerb(State& s) {
  if (auto act1000731 = Rule(s, kProc, 1000731, [&] { return EndingIn(s, u" livat livät ", 5); })) {
    if (Lookup(s, 4, u"la")) {
      s.VerbForm = 1;
      return Finish::kLeave;
    }
  }
  if (auto act1000732 = Rule(s, kProc, 1000732, [&] { return EndingIn(s, u" levat levät ", 5); })) {
    if (Lookup(s, 4, u"la")) return Finish::kLeave;
  }
  // Departs from the cuts below, whose "taa" reads the past of an -ata verb as another verb
  // ("Pojat pelasivat": pelastaa, "Boys rescue"): a -sivat form goes on to the analyser, which reads it as that past.
  if (auto act90101 = Rule(s, kProc, 90101, [&] { return EndingIn(s, u" sivat sivät ", 5); })) return Finish::kGoOn;
  if (LookupFirstOf(s, {{3, u""}, {3, u"a"}, {4, u"ta"}, {4, u"taa"}, {4, u"la"}, {1, u""}})) {
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish FinnishSpecialForms(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return s.FinnishSource() && BeginsWithCapital(s.TypedWord) && s.FoundFlag == 0 &&
               s.TargetIndex > 1 && Separator(s) == u" " && BeginsWithCapital(NextWord(s)) &&
               NumericValue(NextWord(s)) == 0;
      })) {
    if (NameBeforeName(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return key == u"ei" && s.FoundFlag == 0; })) {
    Append(s, u"no", kClassNegation);
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return key == u"ei ole" && s.FoundFlag == 0; })) {
    Append(s, u"is not", kClassNegation);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return InWordList(u" sta stä ", key) && s.FoundFlag == 0; })) {
    if (Lookup(s, 0, u"a")) return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return s.FinnishSource() && CodesEnd(s, u"95") && EndingIn(s, u" va vä ", 2) &&
               s.FoundFlag == 0;
      })) {
    if (ParticipleRewritten(s)) return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return s.FinnishSource() && s.TargetIndex > 2 && EndingIn(s, u" va vä ", 2) &&
               s.FoundFlag == 0;
      })) {
    if (ParticipleRewritten(s)) return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7,
           [&] { return s.FinnishSource() && s.FoundFlag == 0 && s.TargetIndex > 1; })) {
    if (auto act1000701 = Rule(s, kProc, 1000701, [&] { return InWordList(u" jotka ne he ", s.token(-2)); })) {
      s.PreviousPluralFlag = 1;
    }
    const bool plural_verb_form =
        key != u"eivät" && EndingIn(s, u" vat vät ", 3) && s.SourceIndex > 2;
    if (auto act1000702 = Rule(s, kProc, 1000702, [&] { return plural_verb_form && s.PreviousPluralFlag == 0; })) {
      if (Lookup(s, 0, u"")) return Finish::kLeave;
    }
    if (auto act1000703 = Rule(s, kProc, 1000703, [&] {
          return plural_verb_form && s.PreviousPluralFlag > 0 && s.PreviousClass < kClassVerb;
        })) {
      if (PluralVerb(s) == Finish::kLeave) return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
