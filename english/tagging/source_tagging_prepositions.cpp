// The last rules of the first analysis: "on", "between" and "following",
// fixed phrases and source rewrites, the plain lookup of function words,
// phrases and past forms, the word after a possessive determiner, and -ing
// forms after a merged subject and "be", a Finnish form of "be" or "menossa".
#include "english/tagging/source_tagging_rules.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTagProc;

// Fixed words and phrases; true when one finished the word.
bool FixedPhrases(Tagging& t) {
  State& s = t.s;
  if (auto act1803 = Rule(s, kProc, 1803, [&] { return s.LookupKey == u"back" && s.token(2) == u"to"; })) {
    AppendWord(s, u"takaisin", kClassPhrase);
    return t.End(Finish::kLeave);
  }
  if (auto act1804 = Rule(s, kProc, 1804, [&] { return s.LookupKey == u"serious" && s.token(2) == u"about"; }))
    s.setToken(2, u"from");
  if (auto act1805 = Rule(s, kProc, 1805, [&] { return s.LookupKey == u"between"; })) {
    AppendWord(s, u"kesken", kClassFinnishPostposition);
    return t.End(Finish::kLeave);
  }
  for (const auto& [rule, word, text] :
       {std::tuple{1806, u"share", u"jakaa"}, std::tuple{1807, u"copy", u"kopioida"}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, word = word] { return s.LookupKey == word && s.SourceIndex == 1; })) {
      AppendWord(s, text, kClassVerb);
      return t.End(Finish::kHandled);
    }
  }
  if (auto act1808 = Rule(s, kProc, 1808, [&] { return s.token(0) == u"cap" && s.token(2) == u"on"; })) {
    AppendWord(s, u"yläraja", kClassFinnishPostposition);
    s.SourceIndex += 2;
    return t.End(Finish::kLeave);
  }
  if (const RuleScope acts1809(s);
      acts1809.When(Rule(s, kProc, 1809,
                         [&] { return s.token(0) == u"around" && NumericValue(s.token(2)) > 0; }) ||
                    Rule(s, kProc, 1810, [&] {
                      return s.token(0) == u"around" && StartsWith(s.token(2), u"£");
                    }))) {
    s.setToken(0, u"about");
    s.LookupKey = u"about";
  }
  if (auto act1811 = Rule(s, kProc, 1811, [&] { return s.token(0) == u"participate" && s.token(2) == u"in"; }))
    s.setToken(2, u"to");
  if (auto act1812 = Rule(s, kProc, 1812, [&] { return s.token(0) == u"of" && s.token(2) == u"its"; })) {
    s.setToken(0, u"from");
    s.LookupKey = u"from";
  }
  if (auto act1813 = Rule(s, kProc, 1813, [&] { return s.token(0) == u"with"; })) {
    AppendWord(s, u"kanssa", kClassFinnishPostposition);
    return t.End(Finish::kLeave);
  }
  if (auto act1814 = Rule(s, kProc, 1814, [&] { return s.token(0) == u"UN"; })) {
    AppendWord(s, u"YK", kClassName);
    return t.End(Finish::kLeave);
  }
  return false;
}

// The -ing word after a Finnish form of "be": the verb is kept and the form
// of "be" leaves the previous slot.
bool IngAfterFinnishBe(Tagging& t) {
  State& s = t.s;
  if (LookUpPlain(s, Accept::kAboveSeven)) return true;
  int length = 0;
  if (EndsWith(s.slot(-1), u" on")) {
    length = 3;
  } else if (EndsWith(s.slot(-1), u" oli")) {
    length = 4;
  } else if (EndsWith(s.slot(-1), u" ovat")) {
    length = 5;
  }
  if (length == 0) return false;
  if (!LookUpAs(s, kAsVerb, Accept::kVerb, 4) && !LookUpAs(s, kAsVerb, Accept::kVerb, 3) &&
      !LookUpAs(s, kAsVerb, Accept::kVerb, 0, u"e"))
    return false;
  if (length == 4) {
    s.VerbForm = 1;
  } else {
    s.PluralFlag = 1;
  }
  s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - length));
  return t.End(Finish::kLeave);
}

}  // namespace

bool PrepositionAndPhraseRules(Tagging& t) {
  State& s = t.s;
  if (auto act1801 = Rule(s, kProc, 1801, [&] { return s.LookupKey == u"on"; })) {
    AppendWord(s, u"on", kClassPendingPreposition);
    return t.End(Finish::kLeave);
  }
  if (auto act1802 = Rule(s, kProc, 1802,
           [&] { return s.LookupKey == u"by" && InWordList(u" a an the ", s.token(2)); }))
    s.CurrentClass = kClassPendingPreposition;
  if (FixedPhrases(t)) return true;
  // The plain lookup keeps function words, phrases and past forms.
  if (auto act1815 = Rule(s, kProc, 1815, [&] { return true; })) {
    if (LookUpPlain(s, Accept::kSettled)) return t.End(Finish::kLeave);
  }
  if (auto act1816 = Rule(s, kProc, 1816, [&] { return s.LookupKey == u"following"; })) {
    AppendWord(s, u"jälkeen", kClassFinnishPostposition);
    return t.End(Finish::kLeave);
  }
  if (auto act1817 = Rule(s, kProc, 1817, [&] { return CodesEnd(s, u"98"); })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun))
      return true;
  }
  if (auto act1818 = Rule(s, kProc, 1818, [&] {
        return WordEnds(s, u"ing") && s.TargetIndex > 1 &&
               InStarList(u"*they are*they were*he is*he was*it is*it was*", s.PreviousHeadword);
      })) {
    if (LookUpAs(s, kAsModifier, Accept::kModifier)) {
      const std::u16string suffix = EndsWith(s.slot(0), u"a") ? u"nsa" : u"nsä";
      s.setSlot(0, s.slot(0) + suffix);
      s.setSlot(-2, u"");
      return true;
    }
  }
  if (auto act1819 = Rule(s, kProc, 1819, [&] { return WordEnds(s, u"ing") && s.TargetIndex > 1; })) {
    if (IngAfterFinnishBe(t)) return true;
  }
  if (auto act1820 = Rule(s, kProc, 1820, [&] {
        return CodesEnd(s, u"01") && s.token(1) == u" " &&
               InWordList(u" a an the ", s.token(2));
      })) {
    if (LookUpAs(s, kAsVerb, Accept::kVerb)) {
      s.VerbForm = 1;
      return t.End(Finish::kLeave);
    }
  }
  if (auto act1821 = Rule(s, kProc, 1821, [&] { return WordEnds(s, u"ing") && s.TargetIndex > 1; })) {
    const bool article = InWordList(u" a an the ", s.token(-2));
    if (!article && s.slot(-1) == u"menossa" && !s.TypedWord.empty() &&
        LowerChar(s.TypedWord[0]) == s.TypedWord[0]) {
      if (LookUpAs(s, kAsVerb, Accept::kVerb)) return t.End(Finish::kLeave);
    }
    if (article) {
      if (LookUpAs(s, kAsModifier, Accept::kModifier) || LookUpAs(s, kAsNoun, Accept::kNoun))
        return t.End(Finish::kLeave);
    }
  }
  return false;
}

}  // namespace kelvor::entag
