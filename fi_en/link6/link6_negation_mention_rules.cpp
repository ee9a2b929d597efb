// Link-6 rules for the Finnish negation verb before a passive, a perfect or
// another verb, the first mention of a noun and its article after an
// auxiliary, verb particles a few words ahead, coordination, fixed
// re-readings, infinitives after object pronouns and "would", and the
// English possessive built from a genitive before a noun.
#include <string>
#include <tuple>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::fien {

namespace {

// The next word of the clause continues an object's noun phrase after a
// modifier in -n: its noun, or another modifier in -n before it ("uuden
// punaisen auton"). An adverb in -n ("hyvin", "kauan") has none after it.
bool ObjectNounFollows(State& s) {
  if (IsFinnishAdverb(Lower(s.TypedWord)) || s.token(1) != u" " || s.SourceIndex + 2 > s.SourceTokenCount)
    return false;
  const WordAhead next = ReadWordAhead(s, 2);
  if (!next.found) return false;
  return IsNounClass(next.word_class) ||
         (next.word_class == kClassModifier && EndsWith(Lower(s.token(2)), u"n"));
}

constexpr const char* kProc = kLink6Proc;

// A Finnish passive in -ta/-tä ("tehdä" read as a past participle).
bool IsTaPassive(const State& s) { return LastLettersIn(u" ta tä ", s.TypedWord, 2); }

// Negated passives, first mentions, articles, classes and capitals; true
// when a rule ended the word.
bool Link6NegationArticleRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101,
           [&] { return CodesEnd(s, u"78") && s.VerbForm == 2 && IsTaPassive(s); })) {
    s.setSlot(-2, u"will not be");
    ConjugateEnglishVerb(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.TargetIndex > 2 && s.VerbForm == 2 && IsTaPassive(s) &&
               StartsWith(s.slot(-2), u"not ");
      })) {
    s.setSlot(-2, u"will not be");
    ConjugateEnglishVerb(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  FiEn(s).NameAfterBeFlag = 0;
  if (auto act103 = Rule(s, kProc, 103, [&] {
        const std::u16string word = Cur(s);
        const bool qualifies = (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier) &&
                               !EndsWith(s.TypedWord, u"sti") && !IsEntryOf(s.NumberWords, word) &&
                               !EndsWith(word, u"ly");
        return qualifies && !word.empty() && s.PluralFlag == 0 && NumericValue(word) == 0 &&
               !FiEn(s).RepeatedWords.Has(Lower(word));
      })) {
    // The first mention of the word in the text.
    FiEn(s).RepeatedWords += Lower(Cur(s)) + u"*";
    FiEn(s).NameAfterBeFlag = 1;
  }
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return FiEn(s).NameAfterBeFlag == 1 && CodesEnd(s, u"95") && s.genitive(0) == 0 &&
               IsNounClass(s.CurrentClass) && s.PluralFlag == 0 && s.PendingWord.empty() &&
               NotUpperStart(s.token(0));
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord.empty() && NotUpperStart(s.token(0));
      })) {
    SetCur(s, ReplaceAll(Cur(s), u" a ", u" the "));
    SetCur(s, ReplaceAll(Cur(s), u" an ", u" the "));
  }
  if (auto act106 = Rule(s, kProc, 106,
           [&] { return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"about"; })) {
    FoldWithSeparator(s);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassNoun && s.TypedWord == s.Headword &&
               s.PendingWord.empty() && s.genitive(0) == 0 &&
               IsEntryOf(u" which what where when why how that before after but also ",
                         LowerKeepingNames(s, s.slot(-2)));
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return Cur(s) == u"is" && s.TypedWord == u"päällä"; })) {
    SetCur(s, u"on");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act109 = Rule(s, kProc, 109, [&] { return Cur(s) == u"straw"; })) SetCur(s, u"july");
  if (auto act110 = Rule(s, kProc, 110, [&] { return IsEntryOf(u" is are am was were ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  if (auto act111 = Rule(s, kProc, 111, [&] { return s.TargetIndex > 2 && s.CapitalisedWord > 0; }))
    s.setToken(0, UpperFirst(s.token(0)));
  if (auto act112 = Rule(s, kProc, 112, [&] { return SameLower(Cur(s), s.token(0)); }))
    s.PendingWord.clear();
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               FiEn(s).FractionSlot == s.TargetIndex - 2;
      }))
    AbsorbPrevious(s);
  if (auto act114 = Rule(s, kProc, 114, [&] { return s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassNoun;
  if (auto act115 = Rule(s, kProc, 115, [&] { return s.CurrentClass == kClassNoun && s.TargetIndex == 1; }))
    SetCur(s, Lower(Cur(s)));
  if (auto act116 = Rule(s, kProc, 116, [&] { return s.CurrentClass == kClassVerb; })) SetCur(s, Lower(Cur(s)));
  if (auto act117 = Rule(s, kProc, 117,
           [&] { return Contains(Cur(s), u"supposed") && s.CurrentClass == kClassPhrase; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  return false;
}

// A verb particle a few words ahead: the particle token is emptied.
struct Link6Particle {
  int rule;
  bool ends_with;  // the slot ends with the word rather than equals it
  std::u16string_view word;
  int ahead;
  std::u16string_view particle;
};
constexpr Link6Particle kLink6Particles[] = {
    {11801, false, u"shoot", 4, u"alas"},
    {11802, false, u"shoot", 6, u"alas"},
    {11803, true, u"taken", 6, u"kiinni"},
};

// Particles, negation, coordination and fixed senses; true when a rule
// ended the word.
bool Link6ParticleNegationRules(State& s) {
  RunRuleRows(
      s, kProc, kLink6Particles,
      [&](const Link6Particle& p) {
        const bool word = p.ends_with ? EndsWith(Cur(s), p.word) : Cur(s) == p.word;
        return word && s.token(p.ahead) == p.particle;
      },
      [&](const Link6Particle& p) {
        SetCur(s, p.ends_with ? ReplaceAll(Cur(s), u"taken", u"detained") : u"shoot down");
        s.setToken(p.ahead, u"");
      });
  if (auto act119 = Rule(s, kProc, 119, [&] { return Cur(s) == u"no"; })) {
    return FinishWith(s, kCodeNegation);
  }
  int negation = NegationSlot(s);
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return negation > 0 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.VerbForm == 2;
      })) {
    s.setSlotAt(negation, s.PreviousPluralFlag > 0 ? u"have not " : u"has not ");
    ConjugateEnglishVerb(s);
    SetCodeAt(s, negation, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return negation > 0 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.VerbForm != 2;
      })) {
    SetCur(s, (s.PreviousPluralFlag > 0 ? u"do not " : u"does not ") + Cur(s));
    s.setSlotAt(negation, u"");
    SetCodeAt(s, negation, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.PreviousClass) && s.CurrentClass == kClassVerb &&
               s.TypedWord == s.Headword && Contains(s.slot(-2), u"'s ");
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               EndsWith(s.slot(-2), u" be");
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               EndsWith(s.slot(-4), u"accompanying");
      }))
    s.setSlot(-4, u"could");
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               BeginsWithCapital(s.token(2)) && NumericValue(s.token(0)) == 0;
      }))
    CompleteNounPhrase(s);
  if (auto act126 = Rule(s, kProc, 126, [&] { return IsEntryOf(s.MonthWords, Cur(s)); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (InRange([&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); })) {
    if (const RuleScope acts12701(s);
        acts12701.When(Rule(s, kProc, 12701, [&] { return EndsWith(s.slot(-2), u" or"); }) &&
                       RunTested(s, TranslateNounCoordination)))
      return true;
    if (const RuleScope acts12702(s);
        acts12702.When(Rule(s, kProc, 12702, [&] { return EndsWith(s.slot(-2), u" and"); }) &&
                       RunTested(s, TranslateNounCoordination)))
      return true;
  }
  if (const RuleScope acts12703(s);
      acts12703.When(Rule(s, kProc, 12703,
                          [&] { return CodesEnd(s, u"0188") && s.CurrentClass == kClassOther; }) &&
                     RunTested(s, TranslateNounCoordination)))
    return true;
  // Unlike 128, which codes a modifier after a finished phrase and writes no article: after a question verb in -ko/-kö a modifier in -n before its noun opens the verb's object, which takes its article as after any verb ("Ostitko uuden auton?": "Did you buy a new car?", where it gave "Did you buy new car?"); an adverb in -n opens none ("nukuitko hyvin?": "did you sleep well?").
  if (auto act90071 = Rule(s, kProc, 90071, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.sentenceIsQuestion() && EndsWith(Lower(s.TypedWord), u"n") &&
               IsEntryOf(u" ko kö ", LowerCased(Right(s.token(-2), 2))) &&
               Contains(s.slot(-2), u" ") && ObjectNounFollows(s);
      })) {
    return FinishWithChosenArticle(s);
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act129 = Rule(s, kProc, 129, [&] { return Cur(s) == u"that not"; })) {
    // "that" and "not" in two slots, each with its code.
    SplitIntoTwoSlots(s, u"that", u"not", u"8878");
    return true;
  }
  if (auto act130 = Rule(s, kProc, 130,
           [&] { return Cur(s) == u"is belonging" && NumericValue(s.token(2)) > 0; })) {
    SetCur(s, u"is including");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act131 = Rule(s, kProc, 131, [&] { return Cur(s) == u"this" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  return false;
}

// Fixed re-readings, phrases that are finished as they stand, infinitives
// and the possessive; true when a rule ended the word.
bool Link6FixedSenseGenitiveRules(State& s) {
  if (auto act13201 = Rule(s, kProc, 13201, [&] { return Cur(s) == u"se" && s.token(0) == u"se"; })) {
    SetCur(s, u"it");
    s.CurrentClass = kClassSubjectPronoun;
  }
  if (auto act13202 = Rule(s, kProc, 13202, [&] { return Cur(s) == u"me" && s.token(0) == u"me"; })) {
    SetCur(s, u"we");
    s.CurrentClass = kClassSubjectPronoun;
  }
  if (auto act13203 = Rule(s, kProc, 13203, [&] { return Cur(s) == u"gets" && s.token(0) == u"saa"; })) {
    s.CurrentClass = kClassVerb;
    SetCur(s, u"get");
  }
  if (auto act13204 = Rule(s, kProc, 13204, [&] { return Cur(s) == u"you" && s.token(0) == u"teillä"; })) {
    SetCur(s, u"on roads");
    s.CurrentClass = kClassOther;
  }
  if (auto act13205 = Rule(s, kProc, 13205, [&] { return Cur(s) == u"do" && s.PluralFlag == 0; }))
    SetCur(s, u"does");
  if (auto act13206 = Rule(s, kProc, 13206, [&] { return Cur(s) == u"came"; })) {
    ReadAsPastVerb(s, u"come");
  }
  if (auto act133 = Rule(s, kProc, 133, [&] { return Cur(s) == u"after which"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act134 = Rule(s, kProc, 134, [&] { return Cur(s) == u"outside" && s.token(1) == u"- "; }))
    SetCur(s, u"foreign");
  if (auto act135 = Rule(s, kProc, 135, [&] { return Cur(s) == u"over" && s.token(0) == u"yli"; })) {
    return FinishWith(s, u"05");
  }
  if (auto act136 = Rule(s, kProc, 136, [&] { return Cur(s) == u"have made"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return Cur(s) == u"from year" && NumericValue(s.token(2)) > 0 && s.token(4) == u"lähtien";
      })) {
    // The year and "lähtien" are consumed.
    ReadAsPhraseWithNumber(s, u"as from the year ");
  }
  if (auto act138 = Rule(s, kProc, 138, [&] { return Cur(s) == u"more" && s.token(1) != u" "; })) {
    return FinishWith(s, u"05");
  }
  if (auto act139 = Rule(s, kProc, 139, [&] { return Cur(s) == u"take" && s.token(4) == u"kunnian"; })) {
    SetCur(s, u"take the credit");
    s.setToken(4, u"");
  }
  if (auto act140 = Rule(s, kProc, 140, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && CodesEnd(s, u"88") &&
               s.TypedWord == s.Headword && IsEntryOf(u" ja tai ", s.token(-2));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord == u"to" &&
               !CodesEnd(s, u"0388") &&
               IsEntryOf(u" minua sinua meitä heitä häntä sitä ", LowerCased(s.token(-2)));
      })) {
    // The verb before its object pronoun: "to help him".
    FoldIntoPrevious(s, u"to " + Cur(s) + u" " + LowerKeepingNames(s, s.slot(-2)));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  const int negation = NegationSlot(s);
  if (auto act142 = Rule(s, kProc, 142, [&] { return negation == 0 && s.PendingWord == u"would"; })) {
    return FinishPrefixedWith(s, u"would ", u"03");
  }
  if (auto act143 = Rule(s, kProc, 143, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act144 = Rule(s, kProc, 144, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && NotUpperStart(s.token(0)) && s.genitive(-2) > 0 &&
               !Contains(s.slot(-2), u"'s") && BeginsWithCapital(s.slot(-2));
      }))
    MergeWithSeparator(s);
  if (auto act145 = Rule(s, kProc, 145, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               NotUpperStart(s.TypedWord) && s.PendingWord.empty() && s.Headword == s.TypedWord &&
               s.mark(-2) == kMarkGenitive;
      })) {
    const std::u16string joint = s.PreviousPluralFlag > 0 ? u"' " : u"'s ";
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, s.slot(-2) + joint + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  if (auto act146 = Rule(s, kProc, 146, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               NotUpperStart(s.TypedWord) && s.PendingWord.empty() && s.mark(-2) == kMarkGenitive &&
               !Contains(s.slot(-2), u"'s") && BeginsWithCapital(s.slot(-2));
      })) {
    return FinishMatchedFoldedAfterMarked(s, u"'s ", kNoMark);
  }
  return false;
}

}  // namespace

bool Link6NegationMentionRules(State& s) {
  return Link6NegationArticleRules(s) || Link6ParticleNegationRules(s) ||
         Link6FixedSenseGenitiveRules(s);
}

}  // namespace kelvor::fien
