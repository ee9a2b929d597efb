// Chain-head rules for names with a pending preposition, nouns after a
// Finnish degree or time word ("viime", "koko" ...), partitive nouns and
// their article, comparisons with "than", a number after "year" and a noun
// after a title-and-name slot.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

constexpr const char* kProc = kHeadProc;
constexpr char16_t kDegreeWords[] =
    u" viime koko melkein lähes yli eri ensi jo yhä myös taas nyt jälleen ";
// The accusatives of a stretch of time that "koko" spans ("koko päivän": all day).
constexpr std::u16string_view kAccusativesOfTime =
    u" p\u00e4iv\u00e4n illan y\u00f6n aamun aamup\u00e4iv\u00e4n iltap\u00e4iv\u00e4n viikon viikonlopun kuukauden vuoden "
    u"kes\u00e4n talven kev\u00e4\u00e4n syksyn ";
// The mark of a slot in which a title was joined with the name after it.
constexpr std::u16string_view kMarkTitledName = u"zz";

// The degree words that are adverbs of the clause, not of the noun after
// them ("jo", "myös", "nyt" ...).
constexpr std::u16string_view kClauseAdverbs = u" jo yhä myös taas nyt jälleen ";

bool AfterDegreeWord(const State& s) {
  return IsEntryOf(kDegreeWords, LowerCased(s.PreviousHeadword));
}

// The pending preposition before the previous word and the noun, joined in
// one slot marked "pr".
void JoinUnderPreposition(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
  SetMarkRel(s, 0, kMarkPreposition);
}


// "joka" before a noun, with no comma before it, is the determiner "every"
// ("joka tiistai", "joka talossa"); after a comma it opens a relative clause.
bool JokaAsDeterminer(const State& s) {
  return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PluralFlag == 0 &&
         LowerIs(s.slot(-2), u"which") && LowerIs(s.token(-2), u"joka") &&
         (s.SourceIndex <= 3 || !Contains(s.token(-3), u","));
}

// The slot of "koko" before its noun: "all", or "all" with the article a
// lookup put before it or a word joined in front of it; or the noun "size",
// the lookup's reading of "koko" after a noun or an adverb coded as one.
bool KokoSlot(const State& s) {
  return LowerIs(s.token(-2), u"koko") &&
         (s.slot(-2) == u"all" || EndsWith(s.slot(-2), u" all") || s.slot(-2) == u"size");
}

// The slot of "koko" with its "all" made "the whole"; an article before it
// goes, a word joined in front stays ("beautiful all": beautiful the whole).
std::u16string WholeForAll(const std::u16string& slot) {
  if (slot == u"size") return u"the whole";
  const std::u16string before = Left(slot, Len(slot) - 3);
  if (IsEntryOf(u" a an the ", Trim(before)) || Trim(before).empty()) return u"the whole";
  return before + u"the whole";
}

// Names and degree words; true when a rule stopped.
bool DegreeWordRules(State& s) {
  // Added: "joka" before a singular noun that opens no clause is "every" ("Käyn salilla joka tiistai": every Tuesday), where the lookup's relative "which" stood before the noun.
  if (auto act90098 = Rule(s, kProc, 90098, [&] { return JokaAsDeterminer(s); })) {
    s.setSlot(-2, u"every");
    if (!s.PendingWord.empty()) {
      JoinUnderPreposition(s);
      return true;
    }
  }
  // Added: "koko" before a noun that is no stretch of time is "the whole" ("Luin koko kirjan": the whole book), where the lookup's "all" stood before a singular noun, or its noun "size" after a noun or an adverb ("ravintola koko kaupungissa": in size city).
  if (auto act90099 = Rule(s, kProc, 90099, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && KokoSlot(s) &&
               s.CurrentClass != kClassName && !BeginsWithCapital(s.TypedWord) &&
               !IsEntryOf(kSpansOfTime, LowerCased(Cur(s)));
      }))
    s.setSlot(-2, WholeForAll(s.slot(-2)));
  if (const RuleScope acts1101(s);
      acts1101.When(Rule(s, kProc, 1101,
                         [&] {
                           return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
                                  !s.PendingWord.empty() && BeginsWithCapital(s.TypedWord) &&
                                  LowerIs(s.token(-2), s.PreviousHeadword);
                         }) &&
                    // Unlike 1101, joins only when the word before is capitalised too: after a
                    // common noun the name is its own phrase ("talo Helsingissä": house in
                    // Helsinki, not "in house Helsinki").
                    !Rule(s, kProc, 90029, [&] { return !BeginsWithCapital(s.token(-2)); }))) {
    // Two capitalised words of one name under the preposition the second
    // calls for: "in Pekka Virtanen".
    JoinUnderPreposition(s);
    return true;
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !CodesEnd(s, u"88") && !CodesEnd(s, u"95") && s.PreviousClass != kClassVerb &&
               AfterDegreeWord(s);
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    SetCodeRel(s, -2, u"01");
    s.setGenitive(-2, 1);
  }
  // Added: a stretch of time in the accusative after "koko" ("koko viikon", "koko illan") makes it "all", where after a noun the lookup, or the second link, had made it the noun "size" ("kotona koko viikonlopun": "home size weekend").
  if (auto act90066 = Rule(s, kProc, 90066, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) == u"size" && LowerIs(s.token(-2), u"koko") &&
               IsEntryOf(kAccusativesOfTime, LowerCased(s.TypedWord));
      }))
    s.setSlot(-2, u"all");
  // Departs from the join below: an essive after "viime", "ensi", "tänä" or "samana" is a time ("viime kesänä": last summer), without the essive's "as" that the join put before the phrase ("as last summer"), as "viime talvena" reads.
  if (auto act90044 = Rule(s, kProc, 90044, [&] {
        return s.PendingWord == u"as" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               EndingInList(u" na n\u00e4 ", Lower(s.TypedWord), 2) &&
               IsEntryOf(u" viime ensi t\u00e4n\u00e4 samana ", LowerCased(s.token(-2)));
      }))
    s.PendingWord.clear();
  const RuleScope acts90003(s);
  // Departs from the join below: after a clause adverb the noun keeps its
  // own phrase, where the join put the preposition before the adverb and
  // the verb folded with it ("He in is now living Helsinki").
  const bool clause_adverb = Rule(s, kProc, 90003, [&] {
    return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
           IsEntryOf(kClauseAdverbs, LowerCased(s.PreviousHeadword));
  });
  if (auto act1103 = !clause_adverb ? Rule(s, kProc, 1103, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               AfterDegreeWord(s);
      }) : RuleNotTried()) {
    JoinUnderPreposition(s);
    return true;
  }
  const bool object_pronoun = s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
                              IsEntryOf(u" minua sinua meitä heitä häntä sitä ", s.token(-2));
  const RuleScope acts90090(s);
  // Departs from the merge below, which joins the pronoun to an infinitive in -maan after it, so that the infinitive's "to" went before both ("Autan sinua kantamaan": "I help to you carry"): the pronoun is the object of the verb before it and keeps its own slot ("I help you to carry").
  const bool object_before_infinitive = Rule(s, kProc, 90090, [&] {
    return object_pronoun && s.TargetIndex > 4 && s.PendingWord == u"to" &&
           EndingInList(u" maan mään ", Lower(s.TypedWord), 4);
  });
  if (auto act1104 = !object_before_infinitive ? Rule(s, kProc, 1104, [&] { return object_pronoun; }) : RuleNotTried())
    MergeWithBlank(s);
  return false;
}

// Partitive articles, comparisons, years and titles; true when a rule
// stopped.
bool PartitiveAndComparisonRules(State& s) {
  const bool partitive = IsNounClass(s.CurrentClass) &&
                         (s.TypedWord == s.Headword + u"a" || s.TypedWord == s.Headword + u"ä");
  if (auto act1106 = Rule(s, kProc, 1106, [&] {
        return !CodesEnd(s, u"05") && s.TargetIndex > 2 && s.LastLookupClass == kClassNoun &&
               partitive && s.mark(-2) != kMarkGenitive;
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    SetCur(s, article + u" " + Cur(s));
    if (s.PreviousPendingWord.empty()) {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               (s.TypedWord == s.Headword + u"ta" || s.TypedWord == s.Headword + u"tä");
      })) {
    // Departs from 1107 for the partitive of a mass noun, some of it, which takes no article ("I love chocolate", not "the chocolate").
    if (const RuleScope acts90089(s);
        acts90089.When(!Rule(s, kProc, 90089, [&] { return IsMassPartitive(s, Cur(s)); })))
      SetCur(s, u"the " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier &&
               StartsWith(s.PendingWord, u"to be") && EndsWith(s.Headword, u"mpi") &&
               EndingInList(u" ttua ttyä ", s.token(-2), 4);
      })) {
    // "to be better than expected": the participle's slot takes the
    // comparison and is absorbed; the slot keeps a code of its own.
    FoldIntoPrevious(s, s.PendingWord + u" " + Cur(s) + u" than " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act1109 = Rule(s, kProc, 1109, [&] {
        return !s.TypedWord.empty() && IsDigit(s.TypedWord.back()) && s.TargetIndex > 2 &&
               EndsWith(s.slot(-2), u" year");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               s.mark(-2) == kMarkTitledName;
      })) {
    const int genitive = s.genitive(0);
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    if (genitive > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  return false;
}

}  // namespace

bool DegreeAndPartitiveRules(State& s) {
  return DegreeWordRules(s) || PartitiveAndComparisonRules(s);
}

}  // namespace kelvor::fien
