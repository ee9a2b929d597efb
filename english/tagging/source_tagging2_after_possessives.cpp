// Readings by what stands before the word: a possessive "'s", an article or
// quantity word, a Finnish postposition, a form of "have" or "be", a
// modifier, a capitalised name, a preposition, a subject pronoun or modal,
// the Finnish "ollut". Also "children's", possessives read without their
// ending, and "will" dropped after a question word.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

constexpr char16_t kQuestionWords[] = u" what where when why how ";
// Subject pronouns and modal verbs before a verb.
constexpr char16_t kPronounsAndModals[] =
    u" I you we they he she it can could would should must cannot ";

// The past forms in -d after a code: the verb found without the "d" gets
// the verb form of its row.
constexpr TextNumberRow kPastAfterCode[] = {
    {325, u"91", 3},  // after "of": a passive participle
    {326, u"90", 3},  // after a preposition: a passive participle
    {327, u"01", 1},  // after a noun: the past tense
};

// The possessive forms: the word without its ending, as a noun.
bool PossessiveRules(Tagging& t) {
  State& s = t.s;
  // The plural possessive of "child" is "lasten", whichever side of the "s"
  // the apostrophe stands.
  if (auto act330 = Rule(s, kProc, 330, [&] {
        return (s.LookupKey == u"children's" || s.LookupKey == u"childrens'") && s.FoundFlag == 0;
      })) {
    AppendWord(s, u"lasten", kClassPhrase);
    return t.End(Finish::kLeave);
  }
  const RuleAct act33002 = Rule(s, kProc, 33002, [&] { return WordEnds(s, u"'s") || WordEnds(s, u"s'"); });
  if (!act33002) return false;
  s.PossessiveBeforeFlag = 1;
  if (LookUpPlain(s, Accept::kNoun, 2)) return t.End(Finish::kLeave);
  if (LookUpByForm(s, Accept::kNoun)) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2);
    return t.End(Finish::kLeave);
  }
  s.LookupKey = t.SavedKey;
  return false;
}

}  // namespace

bool AfterPossessiveRules(Tagging& t) {
  State& s = t.s;
  if (auto act318 = Rule(s, kProc, 318, [&] { return s.SourceIndex > 2 && EndsWith(s.token(-2), u"'s"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1) || LookUpByForm(s, Accept::kNoun))
      return t.End(Finish::kLeave);
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"s") &&
               InWordList(u" A An The a an the some many much ", s.token(-2));
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1) || LookUpByForm(s, Accept::kNoun)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act320 = Rule(s, kProc, 320, [&] { return CodesEnd(s, u"61"); })) {
    s.PossessiveBeforeFlag = 1;
    if (WordEnds(s, u"s") && LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
    if (LookUpPlain(s, Accept::kNoun)) return t.End(Finish::kLeave);
    if (LookUpByForm(s, Accept::kNoun)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"d") &&
               InWordList(u" has have had was were be been am are is ", s.token(-2));
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb, 1)) return t.End(Finish::kLeave);
  }
  if (auto act322 = Rule(s, kProc, 322, [&] { return CodesEnd(s, u"05"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun)) return true;
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"ing") && BeginsWithCapital(s.token(-2)) &&
               !s.TypedWord.empty() && LowerChar(s.TypedWord[0]) == s.TypedWord[0];
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb, 3)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act324 = Rule(s, kProc, 324,
           [&] { return s.SourceIndex > 6 && CodesEnd(s, u"01") && WordEnds(s, u"s"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (RunRuleRows(
          s, kProc, kPastAfterCode,
          [&](const TextNumberRow& row) {
            return CodesEnd(s, row.looks_for) && WordEnds(s, u"d");
          },
          [&](const TextNumberRow& row) {
            if (!LookUpAs(s, kAsVerb, Accept::kVerb, 1)) return false;
            s.VerbForm = static_cast<int>(row.number);
            return true;
          }))
    return t.End(Finish::kLeave);
  // "What will you do": "will" gives no output and the next word is taken.
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return s.LookupKey == u"will" && s.SourceIndex > 2 &&
               InWordList(kQuestionWords, LowerCased(s.token(-2))) && !s.token(2).empty();
      })) {
    s.SourceIndex += 2;
    s.LookupKey = Lower(s.token(0));
    t.SavedKey = s.LookupKey;
  }
  if (auto act329 = Rule(s, kProc, 329, [&] { return CodesEnd(s, kCodeAbsorbed); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (PossessiveRules(t)) return true;
  if (auto act331 = Rule(s, kProc, 331,
           [&] { return s.SourceIndex > 2 && InWordList(kPronounsAndModals, s.token(-2)); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"s") && Right(s.slot(-1), 5) == u"ollut";
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act333 = Rule(s, kProc, 333, [&] {
        return CodesEnd(s, u"05") && InWordList(kArticles, s.token(2)) &&
               EndsWith(s.token(-2), u"ly");
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  return false;
}

}  // namespace kelvor::entag
