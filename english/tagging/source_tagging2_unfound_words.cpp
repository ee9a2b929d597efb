// The words the plain lookup did not find, read by their neighbours: plural
// nouns and past forms after an article; -s verbs after a plural noun, "he",
// "she", "it", a singular noun, "anyone" or "everyone"; words after nouns,
// separators and commas; then nouns and verbs after modifiers, subjects,
// articles, "of", "to", possessives, "pakko" and auxiliaries; and last a
// plural noun that opens the sentence.
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// A plural noun or a past form after an article. The word itself is not in
// the dictionary (the plain lookup has just failed), so only the word
// without its "s" or "d" is tried.
bool AfterArticleRules(Tagging& t) {
  State& s = t.s;
  const auto after_article = [&] { return InWordList(kArticles, LowerCased(s.token(-2))); };
  if (auto act1210 = Rule(s, kProc, 1210, [&] { return after_article() && WordEnds(s, u"s"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1211 = Rule(s, kProc, 1211, [&] { return after_article() && WordEnds(s, u"d"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kAny, 1)) {
      s.VerbForm = 1;
      return t.End(Finish::kHandled);
    }
  }
  return false;
}

// An -s verb after its subject: the verb without the "s", kept only as a
// verb, is plural-marked (the Finnish third person).
struct SubjectVerbRule {
  int rule;
  bool (*when)(const State&);
};
constexpr SubjectVerbRule kSubjectRows[] = {
    {1301,
     [](const State& s) {
       return EndsWith(s.LookupKey, u"s") && s.PreviousClass < kClassVerb &&
              s.PreviousPluralFlag > 0;
     }},
    {1302,
     [](const State& s) {
       return CodesEnd(s, u"29") && EndsWith(s.LookupKey, u"s") &&
              InWordList(u" he she it ", s.token(-2));
     }},
    {1303,
     [](const State& s) {
       return CodesEnd(s, u"01") && EndsWith(s.LookupKey, u"s") && s.PreviousPluralFlag == 0;
     }},
};

bool VerbNumberRules(Tagging& t) {
  State& s = t.s;
  if (RunRuleRows(
          s, kProc, kSubjectRows, [&](const SubjectVerbRule& row) { return row.when(s); },
          [&](const SubjectVerbRule&) {
            s.PossessiveBeforeFlag = 0;
            if (LookUpPlain(s, Accept::kVerb, 1)) {
              s.PluralFlag = 1;
              return t.End(Finish::kHandled);
            }
            return false;
          }))
    return true;
  if (auto act1304 = Rule(s, kProc, 1304, [&] { return InWordList(u" anyone everyone ", s.token(-2)); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
    if (LookUpPlain(s, Accept::kVerb, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        return CodesEnd(s, u"01") &&
               ((EndsWith(s.token(-2), u"s") && Len(s.token(-2)) > 5) || s.PreviousPluralFlag > 0);
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  if (auto act1306 = Rule(s, kProc, 1306, [&] { return EndsWith(s.token(0), u"ing") && s.token(-1) != u" "; })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  if (auto act1307 = Rule(s, kProc, 1307, [&] { return InWordList(kArticles, LowerCased(s.token(-2))); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
    if (WordEnds(s, u"s") && LookUpPlain(s, Accept::kAny, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] { return s.token(-1) == u", " && WordEnds(s, u"ing"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) return t.End(Finish::kLeave);
  }
  return false;
}

// A noun or verb reading by the neighbours, each rule one plain lookup (or
// two) kept on the class the rule wants.
bool NeighbourReadingRules(Tagging& t) {
  State& s = t.s;
  if (auto act1401 = Rule(s, kProc, 1401, [&] { return CodesEnd(s, u"05"); })) {
    s.PossessiveBeforeFlag = 1;
    if (WordEnds(s, u"s") && LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
    if (LookUpPlain(s, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act1402 = Rule(s, kProc, 1402, [&] { return CodesEnd(s, u"2905"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb) || LookUpPlain(s, Accept::kVerb, 1))
      return t.End(Finish::kHandled);
  }
  if (auto act1403 = Rule(s, kProc, 1403, [&] {
        return CodesEnd(s, u"01") && WordEnds(s, u"s") && s.PreviousPluralFlag > 0;
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      s.VerbForm = 0;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act1404 = Rule(s, kProc, 1404, [&] {
        return s.SourceIndex > 2 && InWordList(u" a an the some any ", LowerCased(s.token(-2))) &&
               s.FoundFlag == 0;
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun)) return t.End(Finish::kHandled);
  }
  if (auto act1405 = Rule(s, kProc, 1405, [&] { return s.token(2) == u"of" && s.FoundFlag == 0; })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNotVerb)) return t.End(Finish::kHandled);
  }
  if (auto act1406 = Rule(s, kProc, 1406,
           [&] { return WordEnds(s, u"ing") && s.token(2) == u"to" && s.FoundFlag == 0; })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpIngVerb(s)) return t.End(Finish::kLeave);
  }
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return s.SourceIndex > 2 && IsPossessiveOwner(s.token(-2));
      })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        return s.TargetIndex > 1 && EndsWith(s.slot(-1), u"pakko") && s.FoundFlag == 0;
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  // An -ing verb after an auxiliary; after an English "is"/"are" or
  // "was"/"were" the verb takes that slot.
  if (auto act1409 = Rule(s, kProc, 1409,
           [&] { return CodesEnd(s, u"95") && WordEnds(s, u"ing") && s.FoundFlag == 0; })) {
    s.PossessiveBeforeFlag = 0;
    s.LookupKey = t.SavedKey;
    if (LookUpIngVerb(s)) {
      const std::u16string before = s.slot(-2);
      const bool past = InWordList(u" was were ", before);
      if (past || InWordList(u" am is are ", before)) VerbReplacesPrevious(s);
      if (past) s.VerbForm = 1;
      return t.End(Finish::kLeave);
    }
  }
  // A plural noun that opens the sentence, found without its "s".
  if (auto act1410 = Rule(s, kProc, 1410, [&] { return WordEnds(s, u"s") && s.SourceIndex == 1; })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  return true;
}

}  // namespace

bool LastReadingRules(Tagging& t) {
  State& s = t.s;
  // The first word of a sentence has no article and no subject before it.
  if (s.SourceIndex > 2 && (AfterArticleRules(t) || VerbNumberRules(t))) return true;
  return NeighbourReadingRules(t);
}

}  // namespace kelvor::entag
