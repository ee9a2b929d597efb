// The first rules of link 8: postposition classes, a subject the verb's
// translation already holds, verbs after Finnish object pronouns, possessive
// and modifier joins, coordinated numbers and nouns, negated perfects,
// participle clauses, approximate numbers and "since" dates.
#include <string>
#include <string_view>

#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link8/link8_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink8Proc;

// The current word merged into the slot two back, with the connecting text
// between them; the slot two back keeps its code for the joined words.
void Link8FoldWith(State& s, std::u16string_view between) {
  FoldIntoPrevious(s, s.slot(-2) + std::u16string(between) + s.slot(0));
}

// The English negated perfect for a Finnish negated participle: "have not"
// for a plural participle in -eet, "has not" otherwise.
std::u16string_view Link8NegatedPerfect(const State& s) {
  return EndsWith(s.CurrentToken, u"eet") ? u"have not" : u"has not";
}

// A noun whose genitive or preposition the slot before already carries:
// its capitals and plural, the noun code and the genitive mark.
void Link8CodeGenitiveNoun(State& s) {
  FinishGenitiveNoun(s);
}

// Classes, pronoun order, a repeated subject, postposition genitives,
// "been", "lisää", hyphenated coordination and a few word senses. Only
// rule 13 ends the word.
bool Link8ClassAndSenseRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return IsEntryOf(s.FinnishPostpositions, s.CurrentToken); }))
    s.CurrentClass = kClassAdposition;
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return FindCode(s, u"95") == 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               !EndsWith(s.token(0), u"u") && !EndsWith(s.token(0), u"y");
      })) {
    // A passive participle with no auxiliary before it describes a noun.
    ConjugateAsModifier(s);
  }
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsEntryOf(kFinnishObjectPronouns, LowerCased(s.token(-2)));
      }))
    ReorderObjectPronoun(s);
  if (auto act104 = Rule(s, kProc, 104, [&] {
        const long p = FirstBlank(Cur(s));
        return CodesEnd(s, u"29") && p > 0 && LowerIs(s.slot(-2), Left(Cur(s), p - 1));
      }))
    s.setSlot(-2, u"");
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"0188") && s.genitive(0) == 0 && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.mark(-4, 4) == u"pr  " && s.slot(-2) == u"been";
      })) {
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"add" && s.CurrentToken == u"lisää" &&
               s.token(1) == u" " && s.mark(-2) == kMarkPreposition;
      })) {
    SetCur(s, u"additional");
    s.CurrentClass = kClassModifier;
    s.PluralFlag = 0;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return CodesEnd(s, u"01") && s.SourceIndex > 3 && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && EndsWith(s.slot(-2), u" and") && s.token(-3) == u"- ";
      }))
    MergeWithBlank(s);
  if (auto act109 = Rule(s, kProc, 109,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"ice" && s.Headword == u"jää"; })) {
    SetCur(s, u"is leaving");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act110 = Rule(s, kProc, 110,
           [&] { return Cur(s) == u"ice" && s.token(0) == u"jää" && s.PreviousClass < kClassVerb; })) {
    ReadAsThirdPersonVerb(s, u"remain");
  }
  if (auto act111 = Rule(s, kProc, 111, [&] { return Cur(s) == u"finnish record" && s.token(0) == u"Se"; })) {
    SetCur(s, u"it");
    s.CurrentClass = kClassSubjectPronoun;
  }
  if (auto act112 = Rule(s, kProc, 112, [&] { return Cur(s) == u"for you" && s.token(0) == u"teille"; })) {
    SetCur(s, u"to the roads");
    s.CurrentClass = kClassOther;
  }
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") && EndsWith(s.token(0), u"misen") &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    // The verbal noun goes in front of its genitive object.
    FoldIntoPrevious(s, Cur(s) + u" the " + s.slot(-2));
    return true;
  }
  if (auto act114 = Rule(s, kProc, 114,
           [&] { return EndsWith(Cur(s), u"year-old") && EndsWith(s.token(0), u"vuotias"); }))
    s.CurrentClass = kClassModifier;
  if (auto act115 = Rule(s, kProc, 115,
           [&] { return CodesEnd(s, u"01") && s.CurrentClass > kClassName && !s.HeldVerb.empty(); })) {
    PlaceHeldVerbInPrevious(s);
  }
  return false;
}

// Genitive nouns, coordinated numbers, possessive determiners, "by"
// phrases and negated perfects; true when a rule ended the word.
bool Link8PossessiveAndPerfectRules(State& s) {
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      })) {
    Link8CodeGenitiveNoun(s);
    return true;
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return NumericValue(Cur(s)) > 0 && CodesEnd(s, u"0588") && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4) == kMarkNumeral &&
               IsEntryOf(u" and or ", s.slot(-2));
      })) {
    // "5 and 6": the joined numbers keep the code of the first.
    FoldTwoIntoSlotFourBack(s, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    return true;
  }
  if (auto act118 = Rule(s, kProc, 118, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have been ");
      })) {
    Link8CodeGenitiveNoun(s);
    return true;
  }
  if (auto act119 = Rule(s, kProc, 119, [&] {
        return CodesEnd(s, u"98") && s.PendingWord == s.TrackedPossessive &&
               IsNounClass(s.CurrentClass) && s.PreviousClass == kClassModifier;
      })) {
    // The possessive suffix repeats the determiner already written.
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, kCodeNegation) && s.genitive(0) == 0 && IsNounClass(s.CurrentClass) &&
               s.PendingWord.empty();
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"98") && s.genitive(0) > 0 && s.CurrentClass == kClassModifier;
      })) {
    // The determiner's code stays last, for the noun that follows.
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"98") && s.PendingWord.empty() && IsNounClass(s.CurrentClass);
      })) {
    return FinishMatchedFoldedWithBlankAsMarked(s, u"01", kMarkGenitive);
  }
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return s.PendingWord == u"also with" && s.TargetIndex > 2 &&
               StartsWith(s.slot(-2), u"with ");
      }))
    s.PendingWord = u"also";
  if (auto act124 = Rule(s, kProc, 124, [&] {
        return StartsWith(Cur(s), u"by ") && s.CurrentClass == kClassOther &&
               !EndsWith(Cur(s), u"ing");
      })) {
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
  }
  if (auto act125 = Rule(s, kProc, 125, [&] {
        return CodesEnd(s, kCodeNegation) && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !EndsWith(s.CurrentToken, u"iin");
      })) {
    // The negation word becomes the perfect auxiliary.
    if (IsEntryOf(u" not no ", s.slot(-2))) s.setSlot(-2, Link8NegatedPerfect(s));
    SetCodeRel(s, -2, u"95");
  }
  if (auto act126 = Rule(s, kProc, 126, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !EndsWith(s.CurrentToken, u"iin");
      })) {
    if (s.slot(-2) == u"not") s.setSlot(-2, Link8NegatedPerfect(s));
    if (EndsWith(s.slot(-2), u"do not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"do not", u"have not"));
    if (EndsWith(s.slot(-2), u"does not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"does not", u"has not"));
  }
  return false;
}

// Participle clauses, "to have", partitive objects, approximate numbers,
// "to be" pairs, "since" dates, coordination and infinitives; true when a
// rule ended the word.
bool Link8ClauseAndNumberRules(State& s) {
  if (auto act127 = Rule(s, kProc, 127, [&] {
        return CodesEnd(s, u"0103") && s.genitive(0) == 0 && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass);
      })) {
    if (InRange([&] { return s.mark(-4, 4) == u"prpp"; }) && RunTested(s, RewriteParticipleClause))
      return true;
    if (InRange([&] { return s.mark(-4) == kMarkGenitive && EndsWith(s.slot(-2), u" by"); }) &&
        RunTested(s, RewriteParticipleClause))
      return true;
  }
  if (auto act128 = Rule(s, kProc, 128, [&] {
        return CodesEnd(s, u"0388") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(s.slot(-2), u"to have ");
      })) {
    Link8CodeGenitiveNoun(s);
    return true;
  }
  if (auto act129 = Rule(s, kProc, 129, [&] {
        return CodesEnd(s, u"03") && s.genitive(0) == 0 && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
               (s.token(0) == s.Headword + u"a" || s.token(0) == s.Headword + u"ä");
      })) {
    return FinishPrefixedWith(s, u"the ", u"01");
  }
  if (auto act130 = Rule(s, kProc, 130, [&] {
        if (s.TargetIndex <= 2) return false;
        if (!IsEntryOf(s.NumberWords, Cur(s)) && !(NumericValue(Cur(s)) > 0)) return false;
        const std::u16string before = Lower(s.slot(-2));
        return IsEntryOf(u" under over about almost nearly ", before) ||
               InStarList(u"*more than*at least*", before);
      })) {
    const int genitive = s.genitive(0);
    if (IsEntryOf(u" under over about almost nearly ", LowerCased(s.slot(-2)))) {
      // "about 20": one number phrase, coded as a modifier.
      FoldWithBlank(s);
      SetCodeRel(s, 0, u"05");
      SetMarkRel(s, 0, kMarkNumeral);
      s.setGenitive(0, genitive);
      if (!s.PendingWord.empty()) SetCur(s, s.PendingWord + u" " + Cur(s));
      return true;
    }
    // "more than 20" goes on as the current word.
    MergeWithBlank(s);
    s.setGenitive(0, genitive);
  }
  if (auto act131 = Rule(s, kProc, 131, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishPlacedOrFoldedWithBlank(s);
  }
  if (auto act132 = Rule(s, kProc, 132, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && !s.PendingWord.empty();
      })) {
    // A number or fraction word before a modifier with a preposition is
    // taken into the phrase.
    const bool same_word = InRange([&] { return LowerIs(s.token(-2), s.PreviousHeadword); });
    if (same_word && IsEntryOf(s.NumberWords, LowerCased(s.slot(-2)))) AbsorbSlot(s, s.TargetIndex - 2);
    if (same_word && IsEntryOf(u" quarter half third ", LowerCased(s.slot(-2))))
      AbsorbSlot(s, s.TargetIndex - 2);
  }
  if (auto act133 = Rule(s, kProc, 133, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && s.token(4) == u"lähtien" &&
               NumericValue(s.token(2)) > 0;
      })) {
    // "tammikuusta 2010 lähtien": since january 2010.
    SetCur(s, u"since " + Cur(s) + u" " + s.token(2));
    s.SourceIndex += 4;
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act134 = Rule(s, kProc, 134, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && IsNounClass(s.CurrentClass) &&
               NotUpperStart(s.token(-2)) && BeginsWithCapital(s.token(0));
      })) {
    return FinishMatchedAfterPendingWord(s, u"01");
  }
  if (auto act135 = Rule(s, kProc, 135, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !EndsWith(s.slot(-2), u"ly") &&
               EndsWith(s.token(-2), u"lisen");
      })) {
    // "luonnollisen hyvä": naturally good.
    Link8FoldWith(s, u"ly ");
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
    return true;
  }
  return false;
}

// Coordination, "ala", infinitives after "pitää", passives and the future
// passive; true when a rule ended the word.
bool Link8CoordinationAndPassiveRules(State& s) {
  if (auto act136 = Rule(s, kProc, 136, [&] {
        if (!CodesEnd(s, u"0188") || !s.PendingWord.empty() || !IsNounClass(s.CurrentClass))
          return false;
        const bool agree = (s.mark(-4) == kMarkGenitive && s.genitive(0) > 0) ||
                           (s.mark(-4) == kNoMark && s.genitive(0) == 0);
        return agree && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    FoldTwoIntoSlotFourBack(s, s.slot(-4) + u" " + s.slot(-2) + u" " + Cur(s));
    DropLastCode(s);
    return true;
  }
  if (auto act137 = Rule(s, kProc, 137, [&] {
        return CodesEnd(s, u"0188") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.slot(-2) == u"and" && StartsWith(s.slot(-4), s.PendingWord + u" ");
      })) {
    // "in Turku and Tampere": the preposition is not repeated.
    MatchCapitalisationAndPlural(s);
    FoldTwoIntoSlotFourBack(s, s.slot(-4) + u" and " + Cur(s));
    DropLastCode(s);
    return true;
  }
  if (auto act138 = Rule(s, kProc, 138, [&] { return EndsWith(Cur(s), u" Alan"); }))
    SetCur(s, ReplaceAll(Cur(s), u" Alan", u" trade"));
  if (auto act139 = Rule(s, kProc, 139, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 &&
               ((!HasBlank(Cur(s)) && s.token(-2) == u"pitää") ||
                s.token(-2) == u"mahdollisuus");
      })) {
    if (!HasBlank(Cur(s)) && s.token(-2) == u"pitää")
      s.setSlot(-2, u"should");
    else
      SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  if (auto act140 = Rule(s, kProc, 140,
           [&] { return Cur(s) == u"is suspected" && FindCode(s, kCodeNegation) == 0; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act141 = Rule(s, kProc, 141, [&] {
        return s.PendingWord.empty() && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 3 && s.genitive(0) == 0;
      })) {
    if (s.slot(-2) == u"is not") s.setSlot(-2, u"has not been");
    if (s.slot(-2) == u"are not") s.setSlot(-2, u"have not been");
  }
  if (auto act142 = Rule(s, kProc, 142, [&] {
        return s.PendingWord == u"is" && EndsWith(s.token(2), u"sti") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    ConjugateEnglishVerb(s);
    return FinishPrefixedWith(s, u"will be ", u"03");
  }
  return false;
}

}  // namespace

bool Link8FirstRules(State& s) {
  if (Link8ClassAndSenseRules(s)) return true;
  if (Link8PossessiveAndPerfectRules(s)) return true;
  if (Link8ClauseAndNumberRules(s)) return true;
  return Link8CoordinationAndPassiveRules(s);
}

}  // namespace kelvor::fien
