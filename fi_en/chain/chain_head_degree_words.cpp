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

constexpr const char* kProc = kHeadProc;
constexpr char16_t kDegreeWords[] =
    u" viime koko melkein lähes yli eri ensi jo yhä myös taas nyt jälleen ";
// The mark of a slot in which a title was joined with the name after it.
constexpr std::u16string_view kMarkTitledName = u"zz";

// The degree words that are adverbs of the clause, not of the noun after
// them: a preposition goes after them ("also in the house"), not before.
constexpr std::u16string_view kClauseAdverbs = u" jo yhä myös taas nyt jälleen ";

// A Finnish word form that may be a partitive ("kirjoja", "rahaa", "lunta"),
// not a local case that ends in the same letters ("tässä", "talosta").
bool PartitiveForm(const std::u16string& word) {
  return EndingInList(u" ja jä ia iä aa ää ta tä ", word, 2) &&
         !EndingInList(u" ssa ssä sta stä lla llä lta ltä ", word, 3);
}

// The noun of a slot, without the article a form read as a nominative
// opening the sentence was given ("ihmisiä" is a headword of its own).
std::u16string Thing(const std::u16string& slot) {
  return StartsWith(slot, u"the ") ? Mid(slot, 5) : slot;
}

bool AfterDegreeWord(const State& s) { return IsEntryOf(kDegreeWords, LowerCased(s.PreviousHeadword)); }

// The pending preposition before the previous word and the noun, joined in
// one slot marked "pr".
void JoinUnderPreposition(State& s) {
  MatchCapitalisationAndPlural(s);
  FoldIntoPrevious(s, s.PendingWord + u" " + s.slot(-2) + u" " + Cur(s));
  SetMarkRel(s, 0, kMarkPreposition);
}

// Names and degree words; true when a rule stopped.
bool DegreeWordRules(State& s) {
  if (Rule(s, kProc, 1101, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               NotLowerStart(s.TypedWord) && LowerIs(s.token(-2), s.PreviousHeadword) &&
               NotLowerStart(s.token(-2));
      })) {
    // Two capitalised words of one name under the preposition the second
    // calls for: "in Pekka Virtanen".
    JoinUnderPreposition(s);
    return true;
  }
  if (Rule(s, kProc, 1102, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               !CodesEnd(s, u"88") && !CodesEnd(s, u"95") && s.PreviousClass != kClassVerb &&
               AfterDegreeWord(s);
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    SetCodeRel(s, -2, u"01");
    s.setGenitive(-2, 1);
  }
  if (Rule(s, kProc, 1103, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               AfterDegreeWord(s) && !IsEntryOf(kClauseAdverbs, LowerCased(s.PreviousHeadword));
      })) {
    JoinUnderPreposition(s);
    return true;
  }
  if (Rule(s, kProc, 1104, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               IsEntryOf(u" minua sinua meitä heitä häntä sitä ", s.token(-2));
      }))
    MergeWithBlank(s);
  return false;
}

// Partitive articles, comparisons, years and titles; true when a rule
// stopped.
bool PartitiveAndComparisonRules(State& s) {
  const bool partitive = IsNounClass(s.CurrentClass) &&
                         (s.TypedWord == s.Headword + u"a" || s.TypedWord == s.Headword + u"ä");
  // "Pojalla ei ole rahaa": an owner that "hasn't" something in the
  // partitive has none of it, "has no money", with no article. The "no" is
  // written "nox", as the phrase table writes the "no" of "there is no", so
  // that its row turning " no " into " not " passes it by; the closing table
  // writes it back.
  if (Rule(s, kProc, 1105, [&] {
        return s.TargetIndex > 2 && partitive && s.PendingWord.empty() && s.genitive(0) == 0 &&
               (EndsWith(s.slot(-2), u" hasn't") || EndsWith(s.slot(-2), u" haven't"));
      })) {
    const std::u16string owner = s.slot(-2);
    const long blank = FindLast(owner, u" ");
    s.setSlot(-2, Left(owner, blank) + (EndsWith(owner, u" hasn't") ? u" has nox" : u" have nox"));
    MatchCapitalisationAndPlural(s);
    AppendCode(s, u"01");
    return true;
  }
  if (Rule(s, kProc, 1106, [&] {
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
  if (Rule(s, kProc, 1107, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) &&
               (s.TypedWord == s.Headword + u"ta" || s.TypedWord == s.Headword + u"tä");
      })) {
    SetCur(s, u"the " + Cur(s));
    AppendCode(s, u"01");
    return true;
  }
  if (Rule(s, kProc, 1108, [&] {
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
  if (Rule(s, kProc, 1109, [&] {
        return !s.TypedWord.empty() && IsDigit(s.TypedWord.back()) && s.TargetIndex > 2 &&
               EndsWith(s.slot(-2), u" year");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (Rule(s, kProc, 1110, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && NotLowerStart(s.TypedWord) &&
               s.mark(-2) == kMarkTitledName;
      })) {
    const int genitive = s.genitive(0);
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    if (genitive > 0) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  // "Kirjoja on paljon": a partitive noun that opens the sentence, a verb of
  // being and "paljon" at its end tell that there are many of the thing,
  // "There are a lot of books". The three slots become one.
  if (Rule(s, kProc, 1111, [&] {
        return s.TargetIndex == 5 && LowerIs(s.TypedWord, u"paljon") &&
               !TrimView(s.token(1)).empty() && IsEntryOf(u" on oli ", LowerCased(s.token(-2))) &&
               IsEntryOf(u" is are was were ", s.slot(-2)) && !Thing(s.slot(-4)).empty() &&
               !Contains(Thing(s.slot(-4)), u" ") && PartitiveForm(Lower(s.token(-4)));
      })) {
    // A plural partitive ("kirjoja", "ihmisiä") counts things: "are".
    const bool many = EndingInList(u" ja jä ia iä ", LowerCased(s.token(-4)), 2);
    const bool past = LowerIs(s.token(-2), u"oli");
    std::u16string noun = Thing(s.slot(-4));
    noun[0] = LowerChar(noun[0]);
    const std::u16string_view verb = past ? (many ? u"were" : u"was") : (many ? u"are" : u"is");
    s.setSlot(-4, u"There " + std::u16string(verb) + u" a lot of " + noun);
    s.TargetIndex -= 4;
    s.CodeString.resize(s.CodeString.size() - 4);
    AppendCode(s, kCodeAbsorbed);
    return true;
  }
  return false;
}

}  // namespace

bool DegreeAndPartitiveRules(State& s) {
  return DegreeWordRules(s) || PartitiveAndComparisonRules(s);
}

}  // namespace kelvor::fien
