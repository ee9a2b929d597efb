// Fourth-link rules of the fourth group: a verb after a pronoun, " not",
// " able" or "is coming", plural and perfect passives, company names before
// "oy:n", English adpositions, "next" and "clock" before a number, fixed word
// senses, and merges of a noun with the word before it: "in" phrases,
// capitalised genitives, a genitive number, an adverb before "to be", an
// elative modifier, a name's "'s" and "around" a number.
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink4Proc;

// An object or possessive pronoun before a dictionary-form verb, and the
// subject with "be" it stands for.
struct PronounSubject {
  std::u16string_view pronoun;
  std::u16string_view subject;
};
constexpr PronounSubject kPronounSubjects[] = {
    {u"me", u"I am"},   {u"your", u"you are"}, {u"us", u"we are"}, {u"them", u"they are"},
    {u"his", u"he is"}, {u"her", u"she is"},   {u"its", u"it is"},
};

// English adpositions and the Finnish word they stand for ("" for any).
struct Adposition {
  std::u16string_view english;
  std::u16string_view finnish;
  bool adposition_class;
  std::u16string_view becomes;  // "" keeps the text
};
constexpr Adposition kAdpositions[] = {
    {u"at the edge", u"äärellä", true, u"at the edge of"},
    {u"through", u"läpi", true, u""},
    {u"from alongside", u"", true, u""},
    {u"from the front", u"", true, u"from the front of"},
    {u"in favour of", u"", true, u""},
    {u"in connection with", u"", true, u""},
    {u"by way of", u"", true, u""},
    {u"on behalf of", u"", true, u""},
    {u"with", u"kanssa", true, u""},
    {u"in addition", u"", false, u"in addition to"},
};

// A digit from 1 to 9 first.
bool BeginsWithNonZeroDigit(std::u16string_view t) {
  return !t.empty() && IsDigit(t.front()) && t.front() != u'0';
}

// The Finnish word of the slot before the current word: its source token, or,
// after the tokeniser joined the current word with the word before it ("ei
// pitäisi"), the token at the slot's own position; the one that is a genitive
// pronoun, "" when neither is.
std::u16string GenitivePronounBefore(const State& s) {
  if (!SubjectOfGenitivePronoun(s.token(-2)).empty()) return s.token(-2);
  if (s.TargetIndex > 2 && !SubjectOfGenitivePronoun(s.tokenAt(s.TargetIndex - 2)).empty())
    return s.tokenAt(s.TargetIndex - 2);
  return u"";
}

}  // namespace

bool Link4VerbFormRules(State& s) {
  // Departs from the rule below, which reads "sinun" + "should" as "you are"
  // with a participle ("you are should"): the genitive pronoun before a modal
  // or "have to" is its subject, "I should", "we had to".
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb &&
               !GenitivePronounBefore(s).empty() &&
               (IsObligationReading(Cur(s)) ||
                (s.token(0) == u"pitää" && Cur(s) == u"hold" &&
                 (EndsWith(s.token(2), u"a") || EndsWith(s.token(2), u"ä"))));
      })) {
    const RuleScope acts90007(s);
    // Departs from the modal rules, which read "pitää" before an infinitive "should": in the indicative it states a need, "have to" ("Meidän pitää lähteä": we have to leave), and "should" is the conditional "pitäisi", where "should" turned the need into advice.
    const bool need = Rule(s, kProc, 90007, [&] { return Cur(s) == u"hold"; });
    if (need) SetCur(s, u"have to");
    MakeGenitiveSubject(s, -2, GenitivePronounBefore(s));
    if (InWordList(u" he she it ", Lower(s.slot(-2))) && StartsWith(Cur(s), u"have to"))
      SetCur(s, u"has" + Mid(Cur(s), 5));
    // The present "have to" ("pitää", "pitää olla") is finished here: no
    // later rule reads it as a progressive or a third person.
    if (need || s.token(0) == u"pit\u00E4\u00E4 olla") return FinishWith(s, u"03");
  }
  // Not in the rules: in a question opened by a modal ("pitääkö minun
  // tulla") the genitive pronoun after it is the subject, "should I come",
  // where it stayed the possessive ("should my come"), also with an adverb
  // between them ("pitääkö nyt minun tulla").
  if (auto act90004 = Rule(s, kProc, 90004, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassVerb && s.TargetIndex >= 5 &&
               !SubjectOfGenitivePronoun(s.token(-2)).empty() && IsObligationReading(s.slotAt(1));
      })) {
    MakeGenitiveSubject(s, -2, s.token(-2));
    // The modal takes the bare infinitive.
    if (s.PendingWord == u"to") s.PendingWord.clear();
  }
  if (auto act801 = Rule(s, kProc, 801, [&] {
        if (!CodesEnd(s, u"98") || s.CurrentClass != kClassVerb || s.TypedWord != s.Headword)
          return false;
        const std::u16string before = Lower(s.slot(-2));
        for (const PronounSubject& p : kPronounSubjects)
          if (before == p.pronoun) return true;
        return false;
      })) {
    // "me" + "tired": "I am tired".
    const std::u16string before = Lower(s.slot(-2));
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    for (const PronounSubject& p : kPronounSubjects)
      if (before == p.pronoun) s.setSlot(-2, p.subject);
    return true;
  }
  if (auto act802 = Rule(s, kProc, 802,
           [&] { return StartsWith(Cur(s), u"oak ") && Contains(s.TypedWord, u"-"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"oak ", u"January "));
  if (auto act803 = Rule(s, kProc, 803,
           [&] { return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PluralFlag == 1; })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act804 = Rule(s, kProc, 804, [&] {
        if (s.CurrentClass != kClassVerb || s.TypedWord != s.Headword || s.TargetIndex <= 2)
          return false;
        const std::u16string before = s.slot(-2);
        return EndsWith(before, u" not") || EndsWith(before, u" able") || before == u"is coming" ||
               (CodesEnd(s, u"01") && s.mark(-2) == kMarkPreposition);
      })) {
    const std::u16string before = s.slot(-2);
    if (!EndsWith(before, u" not")) {
      if (EndsWith(before, u" able"))
        SetCur(s, u"to " + Cur(s));
      else if (before == u"is coming")
        s.setSlot(-2, u"must");
    }
    return FinishWith(s, u"03");
  }
  if (auto act805 = Rule(s, kProc, 805, [&] {
        return CodesEnd(s, u"0188") && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               IsCasePreposition(s, FirstWord(Cur(s)));
      }))
    SetCodeRel(s, -4, kCodeAbsorbed);
  const int auxiliary = Link4CodePosition(s, u"95");
  if (auto act806 = Rule(s, kProc, 806, [&] {
        return auxiliary > 0 && !HasBlank(Cur(s)) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 3 && s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    // "was" + "seen": "had been seen".
    const std::u16string aux = s.slotAt(auxiliary);
    if (aux == u"is") s.setSlotAt(auxiliary, u"has");
    if (aux == u"are") s.setSlotAt(auxiliary, u"have");
    if (aux == u"was" || aux == u"were") s.setSlotAt(auxiliary, u"had");
    ConjugateEnglishVerb(s);
    SetCur(s, u"been " + Cur(s));
    AppendCode(s, u"03");
    AbsorbSlot(s, auxiliary);
    return true;
  }
  if (auto act807 = Rule(s, kProc, 807, [&] { return auxiliary > 0 && s.VerbForm == 0 && s.token(1) != u" "; }))
    AbsorbSlot(s, auxiliary);
  if (auto act808 = Rule(s, kProc, 808, [&] { return s.token(2) == u"oy:n" && s.CurrentClass < kClassVerb; })) {
    // "Esimerkki oy:n": "Esimerkki Ltd", a genitive.
    SetCur(s, Cur(s) + u" Ltd");
    s.setGenitive(0, 1);
    s.SourceIndex += 2;
  }
  if (auto act809 = Rule(s, kProc, 809, [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassPhrase; })) {
    s.CodeString = u"88";
    return true;
  }
  if (auto act810 = Rule(s, kProc, 810,
           [&] { return s.TargetIndex == 1 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    ConjugateAsModifier(s);
  }
  if (auto act811 = Rule(s, kProc, 811,
           [&] { return Contains(Cur(s), u" person ") && s.CurrentClass < kClassVerb; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" person ", u" "));
  if (auto act812 = Rule(s, kProc, 812, [&] { return Cur(s) == u"on the left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act813 = Rule(s, kProc, 813, [&] { return Cur(s) == u"i lived" && s.token(1) == u"- "; })) {
    SetCur(s, u"residence");
    s.setGenitive(0, 1);
  }
  for (const Adposition& a : kAdpositions) {
    if (auto act814 = Rule(s, kProc, 814, [&] {
          return Cur(s) == a.english && (a.finnish.empty() || s.token(0) == a.finnish);
        })) {
      if (a.adposition_class) s.CurrentClass = kClassAdposition;
      if (!a.becomes.empty()) SetCur(s, a.becomes);
    }
  }
  if (auto act815 = Rule(s, kProc, 815, [&] { return EndsWith(s.PendingWord, u" its"); }))
    s.PendingWord = ReplaceAll(s.PendingWord, u" its", u"");
  if (auto act816 = Rule(s, kProc, 816, [&] {
        return Cur(s) == u"next" && s.genitive(0) > 0 && NumericValue(s.token(2)) > 0;
      })) {
    ReadAsModifierWithNumber(s, u"next ");
  }
  if (auto act817 = Rule(s, kProc, 817, [&] {
        return Cur(s) == u"clock" && NumericValue(s.token(2)) > 0 && s.token(4) == u"asti";
      })) {
    // "kello 5 asti": "until 5".
    ReadAsPhraseWithNumber(s, u"until ");
  }
  if (auto act818 = Rule(s, kProc, 818, [&] { return Cur(s) == u"countries" && s.token(0) == u"maata"; }))
    SetCur(s, u"country");
  if (auto act819 = Rule(s, kProc, 819, [&] { return Cur(s) == u"left" && s.token(4) == u"kaduille"; })) {
    SetCur(s, u"took to the streets");
    s.setToken(4, u"");
  }
  if (auto act820 = Rule(s, kProc, 820, [&] { return EndsWith(Cur(s), u" maine"); })) {
    SetCur(s, ReplaceAll(Cur(s), u" maine", u"-like"));
    s.CurrentClass = kClassModifier;
  }
  if (auto act821 = Rule(s, kProc, 821, [&] {
        return Cur(s) == u"more" && s.TypedWord == u"lisää" && s.PreviousClass < kClassVerb &&
               s.TargetIndex > 2;
      })) {
    ReadAsThirdPersonVerb(s, u"increase");
  }
  if (auto act822 = Rule(s, kProc, 822,
           [&] { return EndsWith(Cur(s), u" views") && EndsWith(s.TypedWord, u"kannat"); })) {
    SetCur(s, ReplaceAll(Cur(s), u" views", u" population"));
    s.CurrentClass = kClassName;
  }
  if (auto act823 = Rule(s, kProc, 823, [&] {
        return s.CurrentClass == kClassModifier && s.PendingWord == u"as" && s.token(1) != u" ";
      })) {
    return FinishPrefixedWith(s, u"as ", u"05");
  }
  if (auto act824 = Rule(s, kProc, 824, [&] {
        return Cur(s) == u"between" && s.TypedWord == u"kesken" && !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"in the middle of");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act825 = Rule(s, kProc, 825, [&] { return Cur(s) == u"believes"; })) {
    return FinishWith(s, u"03");
  }
  if (auto act826 = Rule(s, kProc, 826, [&] { return Cur(s) == u"companies"; })) {
    s.PluralFlag = 1;
    AppendCode(s, u"01");
    s.PluralNounMarker = s.TargetIndex;
    return true;
  }
  if (auto act827 = Rule(s, kProc, 827, [&] { return Cur(s) == u"threatens"; })) {
    s.PluralFlag = 1;
    return FinishWith(s, u"03");
  }
  if (auto act828 = Rule(s, kProc, 828, [&] { return Cur(s) == u"would be left"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

bool Link4NumberAndNounPhraseRules(State& s) {
  if (auto act901 = Rule(s, kProc, 901, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               EndsInDigit(s.slot(-2));
      }))
    SetMarkRel(s, -2, kMarkNumeral);
  if (auto act902 = Rule(s, kProc, 902, [&] {
        return s.TargetIndex > 2 && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               IsCasePreposition(s, s.PendingWord) && StartsWith(s.slot(-2), u"to be ") &&
               EndsWith(s.token(-2), u"n");
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    MatchCapitalisationAndPlural(s);
    const std::u16string joined = article.empty() ? s.PendingWord + u" " + Cur(s)
                                                  : s.PendingWord + u" " + article + u" " + Cur(s);
    SetCur(s, joined);
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassDoQuestion; })) {
    return FinishWith(s, kCodePhrase);
  }
  if (auto act904 = Rule(s, kProc, 904, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb &&
               StartsWith(s.PendingWord, u"in ") && StartsWith(s.slot(-2), u"in ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  if (auto act905 = Rule(s, kProc, 905, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.mark(-2) == kMarkGenitive && !s.slot(-2).empty() &&
               NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act906 = Rule(s, kProc, 906, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               BeginsWithCapital(s.token(0)) && s.PendingWord == s.PreviousPendingWord &&
               !s.slot(-2).empty() && NotUpperStart(s.slot(-2));
      }))
    AbsorbPrevious(s);
  if (auto act907 = Rule(s, kProc, 907, [&] {
        return CodesEnd(s, u"01") && s.TargetIndex > 3 && s.CurrentClass < kClassVerb &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive && !s.slot(-2).empty() &&
               BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  // Departs from the rule below, which writes "to" before the infinitive after
  // "piti" read "held" ("our held to wait"): "piti" is "had to", as the
  // third link reads it when no "to" is pending, with a genitive pronoun
  // before it as its subject.
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               Link4CodePosition(s, kCodeNegation) == 0 && s.HeldPhraseVerb.empty() &&
               s.HeldVerb.empty() && s.TargetIndex > 2 && s.slot(-2) == u"held" &&
               s.tokenAt(s.TargetIndex - 2) == u"piti";
      })) {
    s.setSlot(-2, u"had to");
    if (s.TargetIndex > 4 && s.code(-4) == u"98")
      MakeGenitiveSubject(s, -4, s.tokenAt(s.TargetIndex - 4));
    s.PendingWord.clear();
    return FinishWith(s, u"03");
  }
  if (auto act908 = Rule(s, kProc, 908, [&] {
        return s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               Link4CodePosition(s, kCodeNegation) == 0 && s.HeldPhraseVerb.empty() &&
               s.HeldVerb.empty();
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act909 = Rule(s, kProc, 909, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassVerb && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
               BeginsWithNonZeroDigit(s.slot(-2));
      })) {
    // "5" (genitive) + "kilometre": "5 kilometres".
    s.PluralFlag = 1;
    FoldWithBlank(s);
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act910 = Rule(s, kProc, 910, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassOther &&
               StartsWith(Cur(s), u"to be ") && EndsWith(s.slot(-2), u"ly");
      })) {
    const std::u16string rest = ReplaceAll(Cur(s), u"to be ", u"");
    FoldIntoPrevious(s, u"to be " + s.slot(-2) + u" " + rest);
    return true;
  }
  if (auto act911 = Rule(s, kProc, 911, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && Cur(s) == u"support";
      }))
    s.CurrentClass = kClassName;
  if (auto act912 = Rule(s, kProc, 912, [&] { return Cur(s) == u"then"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act913 = Rule(s, kProc, 913, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass < kClassVerb && !s.PendingWord.empty() &&
               InWordList(u" sta stä ", Right(s.token(-2), 3));
      })) {
    const std::u16string joiner = IsCasePreposition(s, s.PendingWord) ? u" the " : u" ";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.PendingWord + joiner + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act914 = Rule(s, kProc, 914, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass < kClassVerb && s.genitive(0) > 0 &&
               NotUpperStart(s.TypedWord) && s.mark(-2) == kMarkGenitive && !s.slot(-2).empty() &&
               BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedAfter(s, u"'s ");
  }
  if (auto act915 = Rule(s, kProc, 915, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"to times" && IsEntryOf(s.NumberWords, s.slot(-2));
      })) {
    return FinishWithWordsBeforePrevious(s, u"around ");
  }
  return false;
}

}  // namespace kelvor::fien
