// Words in -s, -ren and -ed read by their neighbours: plural nouns at the
// start of a sentence, after articles, numbers, genitives and prepositions;
// verbs after "that"/"which", modals and "to"; passive participles after
// "by" and after articles.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// A plural after a genitive, a modifier or a number word: any of the three
// counts on its own.
bool AfterGenitiveModifierOrNumber(const State& s) {
  return InRange([&] { return s.mark(-1) == kMarkGenitive; }) ||
         s.LastLookupClass == kClassModifier ||
         InRange([&] { return InWordList(s.NumberWords, s.token(-2)); });
}

}  // namespace

bool WordEndingRules(Tagging& t) {
  State& s = t.s;
  if (auto act201 = Rule(s, kProc, 201, [&] { return s.SourceIndex == 1 && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier)) return t.End(Finish::kLeave);
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act202 = Rule(s, kProc, 202, [&] { return WordEnds(s, u"ren"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 3)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return NumericValue(s.token(2)) > 0 && CodesEnd(s, u"01") && WordEnds(s, u"s");
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return s.TargetIndex > 1 && WordEnds(s, u"s") && InWordList(u" että joka ", s.slot(-1));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 1)) {
      // "joka" before a plural verb becomes "jotka"; after "että" the verb
      // is plural.
      if (s.slot(-2) == u"joka") {
        s.setSlot(-2, u"jotka");
      } else {
        s.PluralFlag = 1;
      }
      return t.End(Finish::kLeave);
    }
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.SourceIndex > 4 && CodesEnd(s, u"01") && WordEnds(s, u"s") &&
               InWordList(kArticles, LowerCased(s.token(-4)));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0; })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return s.SourceIndex > 2 &&
               InWordList(u" to can will must could would should might ", s.token(-2));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (auto act208 = Rule(s, kProc, 208, [&] { return CodesEnd(s, u"90") && WordEnds(s, u"s"); })) {
    if (InRange([&] { return InWordList(kArticles, s.token(2)) && s.slot(-1) == u"to"; }) &&
        LookUpAs(s, kAsVerb, Accept::kVerb))
      return t.End(Finish::kLeave);
    // A noun reading ends the word as it stands; any other reading the noun
    // lookup gives, or a noun found without the "s", is taken as a plural.
    if (LookUpAs(s, kAsNoun)) {
      if (s.CurrentClass < kClassVerb) return t.End(Finish::kLeave);
      s.LookupKey = t.SavedKey;
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
    const bool found = LookUpAs(s, kAsNoun, Accept::kNoun, 1);
    s.LookupKey = t.SavedKey;
    if (found) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return CodesEnd(s, u"95") && s.token(2) == u"by"; })) {
    if (LookUpAs(s, kAsVerb, Accept::kNoun)) {
      s.VerbForm = 0;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act210 = Rule(s, kProc, 210, [&] { return WordEnds(s, u"ed"); })) {
    if (LookUpPlain(s, Accept::kVerb, 2)) {
      s.VerbForm = 3;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act211 = Rule(s, kProc, 211, [&] { return s.SourceIndex > 2 && BeginsWithCapital(s.TypedWord); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] { return CodesEnd(s, u"030190") && s.slot(-1) == u"to"; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] { return CodesEnd(s, u"0191"); })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier)) return t.End(Finish::kLeave);
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.SourceIndex > 2 &&
               (InWordList(u" one no ", s.token(-2)) || Right(s.token(-2), 3) == u" no");
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kLeave);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"s") && AfterGenitiveModifierOrNumber(s);
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 1)) {
      s.PluralFlag = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.SourceIndex > 2 && WordEnds(s, u"ed") &&
               InWordList(u" a an the some many much few ", s.token(-2));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb, 2) || LookUpAs(s, kAsVerb, Accept::kVerb, 1)) {
      s.VerbForm = 3;
      return t.End(Finish::kLeave);
    }
  }
  s.CurrentClass = 0;
  if (auto act217 = Rule(s, kProc, 217,
           [&] { return s.SourceIndex > 2 && InWordList(u" that a an the ", s.token(-2)); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUpPlain(s, Accept::kNoun) || LookUpByForm(s, Accept::kNoun))
      return t.End(Finish::kLeave);
  }
  return false;
}

}  // namespace kelvor::entag
