// "who" as "kuka"; nouns after a possessive "'s" or "'" (the slot marked
// genitive), after a noun before an article and after a possessive
// determiner; continuous forms ("is running") as one Finnish verb slot; and
// an -ing verb after "by" as the Finnish verbal noun in -minen.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// The found value of a continuous form merged into one slot.
constexpr int kFoundContinuous = 333;

// The mark of a merged continuous verb after "was"/"were".
constexpr std::u16string_view kMarkPastContinuous = u"p3";

// The noun after a possessive: the block of the word less the possessive's
// letters is searched; the slot is a genitive's head.
bool NounAfterPossessive(Tagging& t) {
  State& s = t.s;
  const RuleAct act1102 = Rule(s, kProc, 1102, [&] { return CodesEnd(s, u"01"); });
  if (!act1102) return false;
  for (const auto& [ending, cut] : {std::pair{u"'s", 2}, std::pair{u"'", 1}}) {
    if (!InRange([&, ending = ending] { return EndsWith(s.token(-2), ending); })) continue;
    const bool found = LookUpAs(s, kAsNoun, Accept::kAny, cut);
    s.LookupKey = t.SavedKey;
    if (found) {
      s.setGenitive(0, 1);
      return t.End(Finish::kHandled);
    }
  }
  return false;
}

// The Finnish verb in the word's slot as its verbal noun: the present stem
// in the strong grade and "minen" ("laulaa" -> "laulaminen", "päättää" ->
// "päättäminen").
void VerbalNoun(State& s) {
  const std::u16string verb = s.slot(0);
  std::u16string word = verb;
  BuildFinnishParadigm(s, kParadigmVerb, word);
  s.setSlot(0, Left(verb, Len(verb) - s.CutCount) + PresentWithEnding(s, u"minen"));
}

}  // namespace

bool WhoAndContinuousRules(Tagging& t) {
  State& s = t.s;
  if (auto act1101 = Rule(s, kProc, 1101, [&] { return s.TypedWord == u"who"; })) {
    AppendWord(s, u"kuka", kClassPhrase);
    return t.End(Finish::kHandled);
  }
  if (NounAfterPossessive(t)) return true;
  if (auto act1103 = Rule(s, kProc, 1103, [&] {
        return CodesEnd(s, u"01") && InWordList(kArticles, s.token(4)) && WordEnds(s, u"s");
      })) {
    if (LookUpAs(s, kAsNoun)) return t.End(Finish::kHandled);
  }
  if (auto act1104 = Rule(s, kProc, 1104, [&] { return CodesEnd(s, u"98"); })) {
    if (LookUpAs(s, kAsNoun)) return t.End(Finish::kHandled);
  }
  // "is" or "was" already in the output: the verb takes its slot.
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        return s.TargetIndex > 1 && InWordList(u" am is are ovat was were ", LowerCased(s.slot(-1))) &&
               WordEnds(s, u"ing");
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) {
      const bool present = InRange([&] { return InWordList(u" is am are ovat ", s.token(-2)); });
      // The verb takes the slot of "be", whose code goes: the verb is coded
      // as a verb when its word is finished.
      VerbReplacesPrevious(s);
      SetMarkAt(s, s.TargetIndex, present ? kMarkPlural : kMarkPastContinuous);
      t.answer = Finish::kLeave;
      s.FoundFlag = kFoundContinuous;
      return true;
    }
  }
  // The word is a form of "be" and an -ing word follows: the verb is looked
  // for ahead and the form of "be" gives no slot of its own.
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return InWordList(u" am is are was were ovat ", LowerCased(s.token(0))) &&
               EndsWith(s.token(2), u"ing");
      })) {
    s.PossessiveBeforeFlag = 0;
    s.LookupKey = Lower(s.token(2));
    if (LookUpIngVerb(s)) {
      if (InWordList(u" is am are ", s.token(0))) {
        s.PluralFlag = 1;
      } else {
        s.VerbForm = 1;
      }
      t.answer = Finish::kLeave;
      s.SourceIndex += 2;
      s.FoundFlag = kFoundContinuous;
      return true;
    }
    s.LookupKey = t.SavedKey;
  }
  if (auto act1107 = Rule(s, kProc, 1107,
           [&] { return CodesEnd(s, u"90") && WordEnds(s, u"ing") && s.slot(-1) == u"by"; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) {
      s.CurrentClass = kClassFinnishPostposition;
      VerbalNoun(s);
      return true;
    }
  }
  return false;
}

}  // namespace kelvor::entag
