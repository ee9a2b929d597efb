// Completion of the noun in the current slot: a following coordination with
// a capitalised word, a held verb, the capital of a name and a title joined
// with the name after it.
#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_words.h"
#include "state/trial.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "CompleteNounPhrase";

constexpr std::u16string_view kTitles =
    u"*lieutenant general*commander*politician*director*leader*professor*inspector*minister"
    u"*teacher*director*commodore*organisation*president*governor*judge*actor*";

// A Finnish common noun that is also a given name, with the English word the
// dictionary gives for it.
constexpr std::u16string_view kNameNoun = u"satu";
constexpr std::u16string_view kNameNounTranslation = u"story";

// The endings of the local cases (the illative's long vowel and -n
// included) and the translative, three letters each.
constexpr char16_t kCaseEndingsOfAName[] =
    u" lle lla llä lta ltä ssa ssä sta stä ksi aan ään een iin oon uun yyn öön ";

// The company forms that close a company's name and stay as written.
constexpr char16_t kCompanySuffixes[] = u" oy oyj ab ltd ";

// "X ja Y" or "X tai Y" with a capitalised Y: the conjunction (looked for)
// joins the slot as the English one (written) and Y is translated as the
// next word.
constexpr TextPairRow kConjunctionsBeforeCapital[] = {{4, u"ja", u" and"}, {5, u"tai", u" or"}};

// A capitalised word that may join the name before it: a blank before it,
// no number, no code's colon, no hyphen. A word beyond the sentence is
// none, and is not read.
bool JoinableCapitalised(const State& s, int k) {
  if (s.SourceIndex + k > s.SourceTokenCount) return false;
  const std::u16string word = s.token(k);
  return s.token(k - 1) == u" " && !NotUpperStart(word) && NumericValue(word) == 0 &&
         !Contains(word, u":") && !Contains(word, u"-");
}

// The source word k is in a local case, by its ending ("Helsingistä",
// "Oulussa", "Helsinkiin").
bool InLocalCase(const State& s, int k) {
  return LastLettersIn(kCaseEndingsOfAName, Lower(s.token(k)), 3);
}

// The source word k is in the genitive: the dictionary's genitive, an -n
// whose cut leaves a known word or name, or the -sen of a name in -nen
// ("Virtasen"); a name that ends in -n in its base form ("Kardashian") is
// none.
bool InGenitive(State& s, int k) {
  const std::u16string key = Lower(s.token(k));
  if (!EndsWith(key, u"n")) return false;
  if (EndsWith(key, u"sen") || KnownWordOrName(s, Left(key, Len(key) - 1)) ||
      (EndsWith(key, u"in") && KnownWordOrName(s, Left(key, Len(key) - 2))))
    return true;
  const WordAhead word = ReadWordAhead(s, k);
  return word.found && word.genitive;
}

// The next word may not join the name: it is in a local case, which goes to
// its own analysis for the base form and the case's preposition
// ("pääkaupunki Helsingistä": "capital from Helsinki"; the words before it
// stay joined, "Hideki Yasuda Reutersille"), or the capitalised words from
// it end in the genitive, which is the case of the whole name ("tutkija Kim
// Virtasen": "researcher Kim Virtanen's"), as a local case is after a listed
// first name ("laulaja Toni Wirtasta").
bool NextWordKeepsItsCase(State& s) {
  if (InLocalCase(s, 2)) return true;
  const std::u16string key = Lower(s.token(2));
  if ((InWordList(s.MaleFirstNames, key) || InWordList(s.FemaleFirstNames, key)) && JoinableCapitalised(s, 4) &&
      InLocalCase(s, 4))
    return true;
  int k = 2;
  while (JoinableCapitalised(s, k + 2) && !InLocalCase(s, k + 2)) k += 2;
  return InGenitive(s, k);
}

// Places a held verb after the noun; true when one was placed.
bool PlaceHeldVerb(State& s) {
  const std::u16string held = !s.HeldPhraseVerb.empty() ? s.HeldPhraseVerb : s.HeldVerb;
  const RuleAct act11 = Rule(s, kProc, 11, [&] { return !held.empty(); });
  if (!act11) return false;
  SetCur(s, Cur(s) + u" " + held);
  s.HeldPhraseVerb.clear();
  s.HeldVerb.clear();
  return true;
}

// Capitalised source words that follow the noun belong to the same name:
// each is looked up and joins the slot with a capital, as its translation
// when the dictionary reads it as a name or gives it a capitalised one, as
// typed otherwise, and it is consumed. A first name sets the possessive that later
// words refer back with.
void JoinFollowingCapitalisedWords(State& s) {
  // Added: the capitalised words after a name join it (not after a word in capitals alone, whose
  // capitals would spread over them, nor a hyphenated compound, translated as a word of its own,
  // nor words whose last is in a local case or the genitive, "pääkaupunki Helsingistä": "capital
  // from Helsinki"): "arvioi Ace Researchin analyytikko Hideki Yasuda" without: "analyst to Ace
  // Researc Hideki Yasuda", with: "Analyst Hideki Yasuda to Ace Researc".
  while (auto act90001 = Rule(s, kProc, 90001, [&] {
           return JoinableCapitalised(s, 2) && !HasNoLowerCase(s.TypedWord) && !NextWordKeepsItsCase(s);
         })) {
    const std::u16string next = s.token(2);
    const std::u16string key = Lower(next);
    if (InWordList(s.MaleFirstNames, key)) s.TrackedPossessive = u"his";
    if (InWordList(s.FemaleFirstNames, key)) s.TrackedPossessive = u"her";
    const int current = s.TargetIndex;
    const std::u16string separator = s.slot(1);
    Trial trial(s, Trial::LookupsOnly{});
    s.LookupKey = key;
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
    std::u16string translation = next;
    if (s.FoundFlag > 0 && s.TargetIndex == current + 1) {
      // Added: a joined word that the dictionary reads as a common word (a name that is also a
      // word, a company form) stays as typed: "kaupunginjohtaja Kari Kivi" without: "mayor Rock
      // Stone", with: "mayor Kari Kivi".
      if (auto act90002 = Rule(s, kProc, 90002, [&] {
            return (s.CurrentClass != kClassName && !BeginsWithCapital(s.slot(0))) ||
                   InWordList(kCompanySuffixes, key);
          })) {
        trial.Undo();
      } else {
        translation = s.slot(0);
        s.setSlot(0, separator);
        s.TargetIndex = current;
      }
    }
    SetCur(s, Cur(s) + u" " + UpperFirst(translation));
    s.SourceIndex += 2;
  }
}

}  // namespace

void CompleteNounPhrase(State& s) {
  s.PumpEvents();
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.CurrentClass > kClassName; })) return;
  if (auto act2 = Rule(s, kProc, 2, [&] { return Cur(s) == u"destruction"; })) return;
  if (auto act3 = Rule(s, kProc, 3, [&] { return Contains(s.token(0), u"-"); })) return;
  bool conjunction_joined = false;
  RunRuleRows(
      s, kProc, kConjunctionsBeforeCapital,
      [&](const TextPairRow& row) {
        return s.token(2) == row.looks_for && s.token(3) == u" " && BeginsWithCapital(s.token(4));
      },
      [&](const TextPairRow& row) {
        SetCur(s, Cur(s) + std::u16string(row.writes));
        s.SourceIndex += 2;
        conjunction_joined = true;
      });
  if (auto act6 = Rule(s, kProc, 6, [&] { return s.token(1) != u" "; })) return;
  if (auto act7 = Rule(s, kProc, 7, [&] { return !s.PendingWord.empty(); })) return;
  if (auto act8 = Rule(s, kProc, 8, [&] { return SameLower(Cur(s), s.TypedWord); }))
    s.PluralFlag = 0;
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.PluralFlag > 0; })) return;
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.LastLookupClass == kClassOther; })) return;
  if (PlaceHeldVerb(s)) return;
  if (auto act13 = Rule(s, kProc, 13, [&] { return NotUpperStart(s.token(2)); })) return;
  if (auto act14 = Rule(s, kProc, 14,
                        [&] { return NotUpperStart(s.token(0)) && s.Headword != s.TypedWord; })) {
    return;
  }
  if (auto act15 = Rule(s, kProc, 15, [&] { return s.genitive(0) > 0; })) return;
  if (auto act16 = Rule(s, kProc, 16, [&] { return EndsWith(s.token(2), u":n"); })) return;
  if (auto act17 = Rule(s, kProc, 17, [&] { return BeginsWithCapital(s.token(0)); }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act18 = Rule(s, kProc, 18, [&] {
        return Cur(s) == kNameNounTranslation && s.token(0) == kNameNoun;
      })) {
    SetCur(s, UpperFirst(s.token(0)));
  }
  if (auto act19 = Rule(s, kProc, 19, [&] {
        if (s.TargetIndex <= 2) return false;
        const std::u16string previous = s.slot(-2);
        const std::u16string title = HasBlank(previous) ? CutFirstWord(previous) : previous;
        return InStarList(kTitles, LowerCased(title));
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    s.TargetIndex -= 2;
    DropLastCode(s);
  }
  // The word after a joined conjunction is the next conjunct, not more of
  // this name: it is translated as a word of its own.
  if (!conjunction_joined) JoinFollowingCapitalisedWords(s);
}

}  // namespace kelvor
