// Present passives in -ttaan, -taan, -daan, -laan and their front-vowel
// forms: the verb's past participle with "is", "are" or "will be" waiting
// before it, "let's" or "we" at the start of a sentence, an object pronoun
// before it turned into the subject ("me" into "I am"). A word with these
// endings that is a noun gets the tracked possessive.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/stems/stem_candidates.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "AnalysePassiveVerb";

using stems::Cut;
using stems::Found;
using stems::NounTable;
using stems::TryFirst;
using stems::VerbTable;

// An object pronoun before the passive becomes its subject with the
// auxiliary: "me" + "tehdään" is "I am" + done.
struct SubjectWithAuxiliary {
  const char16_t* object;
  const char16_t* subject;
};

constexpr SubjectWithAuxiliary kSubjectsWithAuxiliary[] = {
    {u"me", u"I am"},   {u"us", u"we are"}, {u"them", u"they are"},
    {u"him", u"he is"}, {u"its", u"it is"},
};

std::u16string IsOrAre(int plural) { return plural == 0 ? u"is" : u"are"; }

// "-ttaan": a noun with a possessive suffix, else the passive of a verb.
bool PassiveInTtaan(State& s) {
  const RuleScope acts101(s);
  if (!Rule(s, kProc, 101,
            [&] { return KeyEndsIn(s, u" ttaan ttään ", 5) && s.TargetIndex > 1; })) {
    return false;
  }
  Trial trial(s);
  if (auto act10101 = Rule(s, kProc, 10101, [&] { return !CodesEnd(s, u"01"); })) {
    FindNounBaseForm(s, 7, 2, u"");
  }
  if (Found(s) && s.CurrentClass != kClassVerb) {
    s.PendingWord = s.TrackedPossessive;
    return true;
  }
  if (Found(s)) trial.Undo();
  if (!TryFirst(s, {VerbTable(6, 3, u"iin")})) return false;
  s.PendingWord = IsOrAre(s.PluralSubjectFlag);
  s.VerbForm = 2;
  return true;
}

// The auxiliary of a passive inside a sentence, and the words before it it
// rewrites.
void PassiveInSentence(State& s) {
  s.VerbForm = 2;
  bool negated = false;
  if (s.TargetIndex > 2) {
    for (const SubjectWithAuxiliary& p : kSubjectsWithAuxiliary) {
      if (auto act10303 = Rule(s, kProc, 10303, [&] { return s.slot(-2) == p.object; })) {
        s.setSlot(-2, p.subject);
        return;
      }
    }
    if (auto act10304 = Rule(s, kProc, 10304, [&] { return s.slot(-2) == u"their"; })) {
      s.setSlot(-2, u"they");
      s.PreviousPluralFlag = 1;
    } else if (auto act10305 = Rule(s, kProc, 10305, [&] { return s.slot(-2) == u"his"; })) {
      s.setSlot(-2, u"he");
    } else if (auto act10306 = Rule(s, kProc, 10306, [&] { return s.slot(-2) == u"no"; })) {
      // "ei tehdä": the negation moves into the auxiliary.
      s.setSlot(-2, u"");
      negated = true;
    }
  }
  std::u16string auxiliary = IsOrAre(s.PreviousPluralFlag > 0 ? 1 : 0);
  if (s.TargetIndex > 2) {
    if (auto act10307 = Rule(s, kProc, 10307, [&] { return InWordList(u" you we they ", s.slot(-2)); })) {
      auxiliary = u"are";
    }
    if (auto act10308 = Rule(s, kProc, 10308, [&] {
          return EndsWith(s.slot(-2), u" wasn't") || EndsWith(s.slot(-2), u" weren't");
        })) {
      auxiliary.clear();
    }
    if (auto act10309 = Rule(s, kProc, 10309,
             [&] { return EndsWith(s.token(-2), u"t") && s.PreviousPluralFlag > 0; })) {
      auxiliary = u"will be";
    }
    if (auto act10310 = Rule(s, kProc, 10310,
             [&] { return s.SourceIndex + 2 > s.SourceTokenCount && s.genitive(-2) == 0; })) {
      auxiliary = u"will be";
    }
  }
  if (negated) {
    if (auxiliary == u"will be") {
      auxiliary = u"will not be";
    } else if (!auxiliary.empty()) {
      auxiliary += u" not";
    }
  }
  if (s.TargetIndex > 4) {
    const std::u16string not_auxiliary = s.PreviousPluralFlag == 0 ? u" is not" : u" are not";
    if (auto act10311 = Rule(s, kProc, 10311, [&] { return s.slot(-4) == u"that not"; })) {
      s.setSlot(-4, u"that");
      s.setSlot(-2, s.slot(-2) + not_auxiliary);
    }
    if (auto act10312 = Rule(s, kProc, 10312, [&] { return LowerIs(s.slot(-4), u"and not"); })) {
      s.setSlot(-4, u"and");
      s.setSlot(-2, s.slot(-2) + not_auxiliary);
    }
  }
  s.PendingWord = auxiliary;
}

// The verb found: at the start of a sentence "let's" (or "we" for
// "tarvita") in front of it, elsewhere its auxiliary.
void HandlePassive(State& s) {
  s.PendingWord.clear();
  const bool sentence_start =
      s.TargetIndex == 1 ||
      (s.TargetIndex > 1 && InRange([&] { return TrimView(s.slot(-1)) == u"\""; }));
  if (auto act10301 = Rule(s, kProc, 10301, [&] { return sentence_start; })) {
    s.VerbForm = 0;
    if (auto act10302 = Rule(s, kProc, 10302, [&] { return s.SourceTokenCount > 2; })) {
      const bool need = s.Headword == u"tarvita";
      s.setSlot(0, (need ? u"we " : u"let's ") + s.slot(0));
      return;
    }
    s.PendingWord = IsOrAre(s.PreviousPluralFlag);
    s.VerbForm = 2;
    return;
  }
  PassiveInSentence(s);
}

// "-taan": the verb of the passive, or an illative noun.
bool PassiveInTaan(State& s) {
  const RuleScope acts10201(s);
  if (!Rule(s, kProc, 10201, [&] { return KeyEndsIn(s, u" taan tään dään daan laan lään ", 4); })) {
    return false;
  }
  if (auto act10202 = Rule(s, kProc, 10202, [&] { return s.LookupKey == u"alutaan"; })) {
    LookUpWord(s, 5, u"kaa");
  }
  TryFirst(s, {VerbTable(6, 3, u"tiin")});
  if (!Found(s)) {
    FindNounBaseForm(s, 8, 0, u"");
    if (Found(s)) return true;
  }
  TryFirst(s, {VerbTable(6, 3, u"ttiin"), VerbTable(6, 3, u"iin"), VerbTable(6, 3, u"tettiin")});
  if (!Found(s)) return false;
  if (s.CurrentClass == kClassVerb) HandlePassive(s);
  return true;
}

}  // namespace

void AnalysePassiveVerb(State& s) {
  s.FoundFlag = 0;
  if (PassiveInTtaan(s) || PassiveInTaan(s)) return;
  if (const RuleScope acts104(s);
      acts104.When(Rule(s, kProc, 104, [&] { return !Found(s); }) &&
                   TryFirst(s, {NounTable(6, 4, u""), NounTable(5, 4, u"")}))) {
    s.PendingWord = s.TrackedPossessive;
  }
}

}  // namespace kelvor
