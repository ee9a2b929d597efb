// Names, number words and phrases, and the last general readings: a
// capitalised word inside the sentence is a name; "one of the boys" takes
// "from" (the Finnish elative); three-word dictionary phrases with "#" for
// an article in the middle; readings after "do", articles, verbs, genitives,
// "kuka", Finnish pronouns and forms of "olla"; "stop" after "and", "past"
// as "ohi"; and the first verb or noun reading as the last resort.
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging2_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// The class of an -ing noun after a preposition and a plural noun.
constexpr int kClassIngAfterPlural = 44;

// Finnish subject pronouns, negation verbs and forms of "olla" after which
// the English word is a verb.
constexpr char16_t kFinnishSubjectWords[] =
    u" minä sinä me he hän se en et ette emme olen olet olemme ";

// A past form found after a Finnish subject is read as the participle.
void PastAsParticiple(State& s) {
  if (s.VerbForm == 1) s.VerbForm = 2;
}

// The verb after a Finnish subject word: as it stands, or an irregular
// participle through its base form ("olen written" -> "write").
bool VerbAfterFinnishSubject(Tagging& t) {
  State& s = t.s;
  if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
    PastAsParticiple(s);
    return t.End(Finish::kHandled);
  }
  const int verb_form = s.VerbForm;
  const int kind = s.IrregularFormKind;
  LemmatiseIrregularVerb(s, t.IrregularVerbForm);
  if (t.IrregularVerbForm > 0 && LookUpAs(s, kAsVerb, Accept::kVerb))
    return t.End(Finish::kHandled);
  s.LookupKey = t.SavedKey;
  s.VerbForm = verb_form;
  s.IrregularFormKind = kind;
  return false;
}

// A number word before "of" and an article: "of" becomes "from".
bool NumberWordRules(Tagging& t) {
  State& s = t.s;
  const RuleScope acts1002(s);
  if (!Rule(s, kProc, 1002,
            [&] { return InWordList(s.NumberWords, s.LookupKey) || s.LookupKey == u"one"; }))
    return false;
  if (InRange([&] { return s.token(2) == u"of" && InWordList(kArticles, s.token(4)); }))
    s.setToken(2, u"from");
  return InRange([&] { return s.token(2) == u"from"; }) && LookUpPlain(s);
}

// The word and the next two as one dictionary phrase, an article in the
// middle written "#" ("take # bus").
bool ThreeWordPhrase(Tagging& t) {
  State& s = t.s;
  const RuleScope acts1003(s);
  if (!Rule(s, kProc, 1003, [&] { return s.token(3) == u" " && !s.token(4).empty(); }))
    return false;
  const std::u16string middle = InWordList(kArticles, s.token(2)) ? u"#" : s.token(2);
  s.LookupKey = t.SavedKey + u" " + middle + u" " + Lower(s.token(4));
  if (LookUpPlain(s)) {
    s.SourceIndex += 4;
    return t.End(Finish::kHandled);
  }
  s.LookupKey = t.SavedKey;
  return false;
}

// The readings that need a word before this one in the output.
bool AfterOutputWordRules(Tagging& t) {
  State& s = t.s;
  if (auto act1005 = Rule(s, kProc, 1005, [&] { return InWordList(kArticles, s.token(-2)); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun) || LookUpPlain(s, Accept::kModifier))
      return t.End(Finish::kHandled);
  }
  if (auto act100502 = Rule(s, kProc, 100502, [&] { return CodesEnd(s, u"03") && WordEnds(s, u"s"); })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun, 2)) {
      s.PluralFlag = 1;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act100503 = Rule(s, kProc, 100503, [&] { return s.LookupKey == u"stop" && s.token(-2) == u"and"; })) {
    AppendWord(s, u"pysähtyä", kClassVerb);
    return t.End(Finish::kHandled);
  }
  return false;
}

// Readings after a genitive, an article or "kuka"; the word counts as found
// without being marked handled.
bool LeaveAfterOutputWordRules(Tagging& t) {
  State& s = t.s;
  if (auto act1009 = Rule(s, kProc, 1009, [&] { return CodesEnd(s, u"01") && s.genitive(-1) > 0; })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return true;
  }
  if (auto act100902 = Rule(s, kProc, 100902, [&] { return InWordList(kArticles, s.token(-2)); })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun))
      return true;
  }
  if (auto act100903 = Rule(s, kProc, 100903, [&] { return LowerIs(s.slot(-1), u"kuka"); })) {
    if (LookUpAs(s, kAsVerb)) return true;
  }
  return false;
}

}  // namespace

bool NameAndPhraseRules(Tagging& t) {
  State& s = t.s;
  // Added ahead of 1001: a capitalised name that no lookup holds, with an
  // owner's "'s", is written without it, also opening the sentence, so that
  // the rules give the owner's genitive ("It came from Cameron's office."
  // gave "Se tuli Cameron'sin toimistosta."; now "Se tuli Cameronin
  // toimistosta.").
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return EndsWith(s.token(0), u"'s") &&
               WrittenAsName(Left(s.token(0), Len(s.token(0)) - 2));
      })) {
    AppendWord(s, Left(s.token(0), Len(s.token(0)) - 2), kClassNoun);
    return true;
  }
  if (auto act1001 = Rule(s, kProc, 1001, [&] { return s.SourceIndex > 2 && BeginsWithCapital(s.token(0)); })) {
    AppendWord(s, s.token(0), kClassNoun);
    return true;
  }
  if (NumberWordRules(t)) return true;
  if (ThreeWordPhrase(t)) return true;
  if (auto act1004 = Rule(s, kProc, 1004,
           [&] { return s.SourceIndex > 4 && InWordList(u" do does ", s.token(-4)); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kHandled);
  }
  if (s.TargetIndex > 1 && AfterOutputWordRules(t)) return true;
  if (auto act1006 = Rule(s, kProc, 1006, [&] {
        return CodesEnd(s, u"9001") && WordEnds(s, u"ing") && s.mark(-1) == kMarkPlural;
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) {
      s.CurrentClass = kClassIngAfterPlural;
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] { return CodesEnd(s, u"01") && s.mark(-1) == kMarkPlural; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kHandled);
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
    s.LookupKey = t.SavedKey;
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] {
        return CodesEnd(s, u"90") && InWordList(kArticles, s.token(2)) && s.slot(-1) == u"to";
      })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpPlain(s, Accept::kVerb)) return t.End(Finish::kHandled);
    s.LookupKey = t.SavedKey;
  }
  if (s.TargetIndex > 1 && LeaveAfterOutputWordRules(t)) return true;
  // A last two letters that look like a Finnish partitive after a noun.
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return CodesEnd(s, u"01") && Len(s.LookupKey) > 1 &&
               Contains(u"aaää", Right(s.LookupKey, 2));
      })) {
    if (LookUpPlain(s, Accept::kAny, 1)) return true;
  }
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return s.TargetIndex > 1 && InWordList(kFinnishSubjectWords, LowerCased(s.slot(-1)));
      })) {
    if (VerbAfterFinnishSubject(t)) return true;
  }
  if (auto act101102 = Rule(s, kProc, 101102, [&] { return s.TargetIndex > 1 && s.slot(-1) == u"on oltava olla"; })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
      PastAsParticiple(s);
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1012 = Rule(s, kProc, 1012, [&] { return CodesEnd(s, u"03") && s.PreviousPluralFlag > 0; })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kHandled);
  }
  // Added ahead of the last resorts: the word right after the owner of a
  // possession question ("Do you have time to talk?": "onko sinulla") is
  // what is owned, its noun reading; the verb reading ("ajoittaa") made the
  // question the verb's ("Puhuko?").
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        const std::u16string owner = Lower(s.slot(-1));
        return StartsWith(owner, u"onko ") &&
               (EndsWith(owner, u"lla") || EndsWith(owner, u"ll\u00e4"));
      })) {
    if (LookUpAs(s, kAsNoun, Accept::kNoun)) return t.End(Finish::kHandled);
  }
  // The last resorts: the first verb reading while the sentence so far has
  // no postposition, preposition, "of" or auxiliary; then the first noun
  // reading.
  if (auto act1013 = Rule(s, kProc, 1013, [&] { return s.FunctionCodeSeen == 0; })) {
    if (LookUpAs(s, kAsVerb)) return t.End(Finish::kHandled);
  }
  if (auto act1014 = Rule(s, kProc, 1014, [] { return true; })) {
    if (LookUpAs(s, kAsNoun)) return t.End(Finish::kHandled);
  }
  if (auto act1015 = Rule(s, kProc, 1015,
           [&] { return s.token(1) == u" " && InWordList(kArticles, s.token(2)); })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) return true;
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return s.LookupKey == u"past" && s.TargetIndex > 1 && !InWordList(kArticles, s.token(-2)) &&
               s.PreviousClass != kClassPossessive;
      })) {
    AppendWord(s, u"ohi", kClassPhrase);
    return t.End(Finish::kHandled);
  }
  return false;
}

}  // namespace kelvor::entag
