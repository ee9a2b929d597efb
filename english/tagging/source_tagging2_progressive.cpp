// Progressives merged into one Finnish verb ("is walking", "olevan" + -ing),
// readings after "be", "to", articles, modifiers and "has", "part from", and
// the when-clause with a subject ("while the man was walking"): the subject
// in the genitive and the verb in its -essa/-essä form.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// The slot of the first "when"/"while"/"as" word whose next two words carry
// no mark, 0 when there is none.
int WhenWordSlot(const State& s) {
  for (long p = Find(s.MarkString, u"ww    "); p > 0; p = Find(s.MarkString, u"ww    ", p + 1)) {
    if (p % 2 == 1) return static_cast<int>(p);
  }
  return 0;
}

// The Finnish verb in the word's slot as its temporal form in -essa/-essä
// ("laulaa" -> "laulaessa"): a long final vowel is shortened and the ending
// follows the vowel the verb's past passive participle ends in.
void TemporalForm(State& s) {
  std::u16string verb = s.slot(0);
  std::u16string word = verb;
  BuildFinnishParadigm(s, kParadigmVerb, word);
  if (Len(verb) > 1 && Contains(u"aeiouyäö", Mid(verb, Len(verb) - 1, 1)))
    verb = Left(verb, Len(verb) - 1);
  const std::u16string& participle = s.ParadigmEndings[3];
  const bool front = !participle.empty() && !EndsWith(participle, u"u");
  s.setSlot(0, verb + (front ? u"essä" : u"essa"));
}

// The form of "be" (or "olevan") before the verb just found gives up its
// slot: emptied, coded as absorbed.
void AbsorbPrevious(State& s) {
  s.setSlot(-2, u"");
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
}

}  // namespace

bool ProgressiveAndWhenRules(Tagging& t) {
  State& s = t.s;
  if (auto act434 = Rule(s, kProc, 434, [&] {
        return CodesEnd(s, u"95") && WordEnds(s, u"ing") &&
               InWordList(u" am is are was were ", s.token(-2));
      })) {
    s.PossessiveBeforeFlag = 0;
    // The form of "be" gives the verb its number or its past tense; a word
    // not found as a verb goes on to the next rule in the past form.
    if (LookUpIngVerb(s)) {
      if (InWordList(u" am is are ", s.token(-2))) {
        s.PluralFlag = 1;
      } else {
        s.VerbForm = 1;
      }
      AbsorbPrevious(s);
      return t.End(Finish::kHandled);
    }
    s.VerbForm = 1;
  }
  if (auto act435 = Rule(s, kProc, 435, [&] { return CodesEnd(s, u"95"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kModifier)) return t.End(Finish::kLeave);
  }
  if (auto act436 = Rule(s, kProc, 436, [&] {
        return CodesEnd(s, u"90") && InWordList(kArticles, s.token(2)) && s.slot(-1) == u"to";
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (auto act437 = Rule(s, kProc, 437, [&] { return s.LookupKey == u"part" && s.token(2) == u"from"; })) {
    AppendWord(s, u"osa", kClassNoun);
    return t.End(Finish::kLeave);
  }
  if (auto act438 = Rule(s, kProc, 438,
           [&] { return s.SourceIndex > 2 && InWordList(kArticles, LowerCased(s.token(-2))); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNotVerb)) return t.End(Finish::kLeave);
  }
  if (auto act439 = Rule(s, kProc, 439, [&] { return s.token(2) == u"of"; })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act440 = Rule(s, kProc, 440,
           [&] { return s.TargetIndex > 1 && s.LastFinishedClass == kClassModifier; })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun)) return t.End(Finish::kLeave);
    // The analyser's past form after a modifier is a participle.
    if (LookUpByFormIf(s, [](const State& st) {
          return st.CurrentClass < kClassVerb ||
                 (st.CurrentClass == kClassVerb && st.VerbForm == 1);
        })) {
      if (s.CurrentClass < kClassVerb) return t.End(Finish::kLeave);
      s.VerbForm = 2;
      return true;
    }
  }
  if (auto act441 = Rule(s, kProc, 441, [&] {
        return s.TargetIndex > 1 && WordEnds(s, u"ing") &&
               InWordList(u" as when while ", s.token(-2));
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) {
      SetCodeAt(s, s.TargetIndex - 2, u"ww");
      return t.End(Finish::kLeave);
    }
  }
  if (auto act442 = Rule(s, kProc, 442,
           [&] { return s.SourceIndex > 2 && InWordList(kArticles, s.token(-2)); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNotVerb)) return true;
  }
  if (auto act443 = Rule(s, kProc, 443, [&] {
        return s.TargetIndex > 2 && WordEnds(s, u"ing") && InWordList(u" olevan ", s.slot(-1));
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) {
      AbsorbPrevious(s);
      s.PendingWord = u"van";
      return t.End(Finish::kHandled);
    }
  }
  if (auto act444 = Rule(s, kProc, 444, [&] { return CodesEnd(s, u"0195"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (auto act445 = Rule(s, kProc, 445, [&] { return CodesEnd(s, u"01") && s.mark(-1) == kMarkPlural; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  // The mark string is searched only for an -ing word.
  int when_slot = 0;
  if (auto act446 = Rule(s, kProc, 446, [&] {
        if (!WordEnds(s, u"ing")) return false;
        when_slot = WhenWordSlot(s);
        return when_slot > 0 &&
               GetCodeAt(s, when_slot + 2) + GetCodeAt(s, when_slot + 4) == u"0195";
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb, 3)) {
      TemporalForm(s);
      s.setSlotAt(when_slot, u"");
      s.setSlotAt(when_slot + 4, u"");
      SetMarkAt(s, when_slot + 2, kMarkGenitive);
      s.CurrentClass = kClassPhrase;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act447 = Rule(s, kProc, 447,
           [&] { return s.SourceIndex > 4 && InWordList(u" has have had ", s.token(-4)); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  return false;
}

}  // namespace kelvor::entag
