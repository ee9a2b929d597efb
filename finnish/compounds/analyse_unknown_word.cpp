#include "finnish/compounds/analyse_unknown_word.h"

#include <optional>
#include <string>
#include <vector>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/compounds/unknown_word_phases.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "text/unknown_words.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

namespace {

using unknown::kUnknownWordProc;

// A first name of the name lists in a case ("Annalle": Anna and "to",
// "Pekan": Pekka's), when the word is written as a name: the name's base
// form, the stem as it is or with its consonant in the strong grade, and the
// case's preposition or the genitive. Empty when there is none.
struct NameInCase {
  std::u16string name;
  std::u16string preposition;
  bool genitive = false;
};

std::optional<NameInCase> FirstNameInCase(const State& s) {
  const std::u16string& typed = unknown::Typed(s);
  const std::u16string key = Lower(typed);
  if (!BeginsWithCapital(typed) || Len(key) < 4 || Upper(typed) == typed) return std::nullopt;
  NameInCase found;
  long cut = 0;
  found.preposition = s.CaseTable().Lookup(Right(key, 3));
  if (!found.preposition.empty()) {
    cut = 3;
  } else if (EndsWith(key, u"n")) {
    cut = 1;
    found.genitive = true;
  } else {
    return std::nullopt;
  }
  const std::u16string stem = Left(key, Len(key) - cut);
  std::vector<std::u16string> candidates = {stem};
  // The weak grade of a single k, p or t between vowels ("Pekan", "Heikille").
  const long n = Len(stem);
  if (n >= 3 && Contains(u"kpt", Mid(stem, n - 1, 1)) && Contains(u"aeiouyäö", Right(stem, 1)) &&
      Contains(u"aeiouyäölnr", Mid(stem, n - 2, 1))) {
    candidates.push_back(Left(stem, n - 2) + Mid(stem, n - 1, 1) + Right(stem, 2));
  }
  for (const std::u16string& name : candidates) {
    if (InWordList(s.MaleFirstNames, name) || InWordList(s.FemaleFirstNames, name)) {
      found.name = Upper(Left(name, 1)) + Mid(name, 2);
      return found;
    }
  }
  return std::nullopt;
}

// Whether a word reads as a Finnish name in -nen: letters of Finnish words
// only, their consonants as Finnish words join them, and back vowels (a o u) or front vowels (ä ö y) but not both, as a
// Finnish word's vowels go ("Ahonen", "Hölttänen"; not "Paynen", a foreign
// name in -ne with its genitive n).
bool FinnishNenName(std::u16string_view key) {
  if (Len(key) < 5 || !EndsWith(key, u"nen")) return false;
  bool back = false;
  bool front = false;
  long consonants = 0;  // the consonants in a row so far
  bool doubled = false;  // whether that run holds a doubled letter ("rkk")
  for (size_t i = 0; i < key.size(); ++i) {
    const std::u16string c(1, key[i]);
    if (!Contains(u"aehijklmnoprstuvyäö", c)) return false;
    back = back || Contains(u"aou", c);
    front = front || Contains(u"äöy", c);
    if (Contains(u"aeiouyäö", c)) {
      consonants = 0;
      doubled = false;
      continue;
    }
    doubled = doubled || (consonants > 0 && key[i - 1] == key[i]);
    ++consonants;
    // No Finnish word opens with two consonants, runs three unlike ones or
    // puts an r or l after another consonant ("Sportage", "Enterprise",
    // "Sunrise").
    if ((consonants == 2 && i == 1) || (consonants >= 3 && !doubled)) return false;
    if (consonants >= 2 && key[i - 1] != key[i] && Contains(u"rl", c) && key[i - 1] != u'h') return false;
  }
  return !(back && front);
}

// A capitalised word inside the sentence that is a case of a Finnish name in
// -nen ("Väyrysen": Väyrynen's, "Väyryselle": to Väyrynen): the name, the
// case's preposition or the genitive. Not the partitive in -sta, -stä, which
// is also the elative of a word the dictionary lacks ("Apulannasta").
std::optional<NameInCase> NenNameInCase(const State& s) {
  const std::u16string& typed = unknown::Typed(s);
  const std::u16string key = Lower(typed);
  if (!BeginsWithCapital(typed) || Upper(typed) == typed || Len(key) < 6) return std::nullopt;
  // Not for a part of a word the splitter is taking apart.
  if (s.CompoundInProgress || s.SourceIndex == s.CompoundGuardPosition) return std::nullopt;
  bool inside = false;
  for (int i = 1; i < s.SourceIndex && !inside; ++i) {
    for (const char16_t c : s.tokenAt(i)) inside = inside || IsLetter(c) || IsDigit(c);
  }
  if (!inside) return std::nullopt;
  NameInCase found;
  std::u16string stem;  // the name without "nen"
  const long n = Len(key);
  if (EndsWith(key, u"nen")) {
    stem = Left(key, n - 3);
  } else if (EndsWith(key, u"sen")) {
    stem = Left(key, n - 3);
    found.genitive = true;
  } else if (EndsWith(key, u"seen")) {
    stem = Left(key, n - 4);
    found.preposition = u"to";
  } else if (EndsWith(key, u"sena") || EndsWith(key, u"senä")) {
    stem = Left(key, n - 4);
    found.preposition = u"as";
  } else if (Left(Right(key, 5), 2) == u"se" && !s.CaseTable().Lookup(Right(key, 3)).empty()) {
    stem = Left(key, n - 5);
    found.preposition = s.CaseTable().Lookup(Right(key, 3));
  } else if (EndsWith(key, u"seksi")) {
    stem = Left(key, n - 5);
    found.preposition = u"for";
  } else {
    return std::nullopt;
  }
  if (Len(stem) < 2 || !Contains(u"aeouyäö" u"i", Right(stem, 1))) return std::nullopt;
  // A long vowel before the ending is a place's illative ("Porvooseen").
  if (Mid(stem, Len(stem) - 1, 1) == Right(stem, 1)) return std::nullopt;
  // A word of a place's people ("Tamperelaisella") is read by its own family
  // of rules, which find the place.
  if (EndsWith(stem, u"lai") || EndsWith(stem, u"läi")) return std::nullopt;
  const std::u16string name = stem + u"nen";
  // The case ending keeps the name's vowels: "Vatasta", "Hölttästä".
  const bool front_name = Contains(name, u"ä") || Contains(name, u"ö") || Contains(name, u"y");
  const std::u16string ending = Mid(key, Len(stem) + 1);
  if (!FinnishNenName(name) || (front_name ? Contains(ending, u"a") : Contains(ending, u"ä"))) return std::nullopt;
  found.name = Upper(Left(name, 1)) + Mid(name, 2);
  return found;
}

// Whether the genitive of an -nen word stands inside the name of an
// institution, as its adjective: after a capitalised genitive and before a
// small-letter noun in the genitive ("Porin Evankelisen opiston": of Pori's
// Evangelical institute), where reading it as a surname would take the
// owner's genitive from the place before it. An adverb in -n after it
// ("eilen") is no such noun. `found` is the reading of the current word.
bool InsideInstitutionName(const State& s, const NameInCase& found) {
  // Read only where both neighbours exist: a read beyond the sentence would
  // keep the rule from firing.
  if (!found.genitive || s.SourceIndex < 3 || s.SourceIndex + 2 > s.SourceTokenCount) return false;
  if (s.token(-1) != u" " || s.token(1) != u" ") return false;
  const std::u16string& before = s.token(-2);
  const std::u16string& after = s.token(2);
  return Len(before) > 2 && BeginsWithCapital(before) && EndsWith(before, u"n") &&
         Len(after) > 2 && IsLetter(after[0]) && !BeginsWithCapital(after) && EndsWith(after, u"n") &&
         !IsFinnishAdverb(Lower(after));
}

// Whether the next word of the clause is a small-letter word with the
// ending of a partitive ("peliä", "autoa", "vettä", "pelejä"), not the long
// vowel of a verb's present ("pelaa", "tietää"): a noun that a genitive
// before it owns.
bool SmallPartitiveFollows(const State& s) {
  if (s.SourceIndex + 2 > s.SourceTokenCount || s.token(1) != u" ") return false;
  const std::u16string& next = s.token(2);
  if (Len(next) < 4 || !IsLetter(next[0]) || BeginsWithCapital(next)) return false;
  const std::u16string w = Lower(next);
  const long n = Len(w);
  const char16_t last = w[n - 1];
  if ((last != u'a' && last != u'\u00e4') || w[n - 2] == last) return false;
  return Contains(u"eiouy\u00f6t", Mid(w, n - 1, 1)) ||
         (w[n - 2] == u'j' && Contains(u"aeiouy\u00e4\u00f6", Mid(w, n - 2, 1)));
}

// The Finnish branch: guards, the plain lookup of the whole token, then the
// phases in order until one ends; a word none of them reads is given a case
// preposition or kept as a name.
void AnalyseFinnishUnknownWord(State& s) {
  s.PumpEvents();
  s.FoundFlag = 0;
  const std::optional<NameInCase> in_case = FirstNameInCase(s);
  // Gives a listed first name in a case its base form and the case's preposition ("Annalle": to Anna, "Heikille": to Heikki) before the word would be kept as typed or split into words.
  if (auto act90003 = Rule(s, kUnknownWordProc, 90003, [&] { return in_case.has_value(); })) {
    s.FoundFlag = 1;
    s.appendSlot(in_case->name);
    s.CurrentClass = kClassName;
    s.Headword = Lower(in_case->name);
    if (in_case->genitive) s.setGenitive(0, 1);
    if (!in_case->preposition.empty()) s.PendingWord = in_case->preposition;
    s.TrackedPossessive = InWordList(s.FemaleFirstNames, s.Headword) ? u"her" : u"his";
    return;
  }
  const std::optional<NameInCase> nen_name = in_case ? std::nullopt : NenNameInCase(s);
  // Reads a capitalised word inside the sentence that is a case of a Finnish -nen name as that name, where the short-word rules cut it to a non-name and the splitter kept it as typed ("Hän tapasi Väyrysen eilen." gave "He met Väyryse yesterday.", now "He met Väyrynen yesterday."); not for the adjective of an institution's name, after a capitalised genitive and before a small-letter noun in the genitive ("Porin Evankelisen opiston opettaja puhui." stays "Pori's Evankelisen institute's ...").
  if (auto act90006 = Rule(s, kUnknownWordProc, 90006, [&] {
        return nen_name.has_value() && !InsideInstitutionName(s, *nen_name);
      })) {
    s.FoundFlag = 1;
    s.appendSlot(nen_name->name);
    s.CurrentClass = kClassName;
    s.Headword = Lower(nen_name->name);
    if (nen_name->genitive) s.setGenitive(0, 1);
    if (!nen_name->preposition.empty()) s.PendingWord = nen_name->preposition;
    return;
  }
  // A short word is a name: a final "in" or "n" is its genitive.
  if (auto act101 = Rule(s, kUnknownWordProc, 101, [&] { return Len(s.LookupKey) < 8; })) {
    // Before a common word (lower case, or opening the sentence) is copied
    // into the English as a name, the word-form readers try it as a verb,
    // degree or case form of a dictionary word: a Finnish word left in the
    // output is no translation.
    const std::u16string& typed = unknown::Typed(s);
    const std::u16string key = s.LookupKey;
    const bool common = unknown::CommonWord(s) && StartsWith(Lower(typed), key);
    s.LookupKey = Lower(typed);
    const bool read = common && ReadFormOfUnknownWord(s);
    // Reads an unknown common word as a form of a known verb, adjective or noun before it would be copied as a name, which leaves Finnish in the English ("Ostin ohuen takin." gave "I bought the ohue coat.", now "I bought the thin coat.").
    if (auto act90001 = Rule(s, kUnknownWordProc, 90001, [&] { return read; })) return;
    s.LookupKey = key;
    s.FoundFlag = 1;
    s.appendSlot(s.LookupKey);
    s.CurrentClass = kClassName;
    const std::u16string name = s.slot(0);
    // Departs from 103, which cuts the "n" off every short name in -n: a Finnish name in -nen is a nominative, whose genitive ends in -sen, and stays whole ("Ahonen voitti." gave "Ahone won.", now "Ahonen won."); a foreign name in -ne keeps its genitive n ("Hän tapasi Paynen eilen." is "He met Payne yesterday."), and so does one before a small-letter noun in the partitive, which it owns ("Valmentaja kehui Lornen peliä." stays "Lorne's game").
    if (auto act90005 = Rule(s, kUnknownWordProc, 90005, [&] {
          return FinnishNenName(Lower(name)) && !SmallPartitiveFollows(s);
        }))
      return;
    if (auto act102 = Rule(s, kUnknownWordProc, 102, [&] { return EndsWith(name, u"in"); })) {
      s.setSlot(0, Left(name, Len(name) - 2));
      s.setGenitive(0, 1);
    } else if (auto act103 = Rule(s, kUnknownWordProc, 103, [&] { return EndsWith(name, u"n"); })) {
      long cut = 1;
      // Departs from 103, which cuts the "n" alone: the apostrophe that parts the ending from a foreign name goes with it, so that the English genitive has one ("Shaw’n vamma on vakava." gave "Shaws injury is serious.", now "Shaw’s injury is serious.").
      if (auto act90004 = Rule(s, kUnknownWordProc, 90004, [&] {
            const std::u16string stem = Left(name, Len(name) - 1);
            return Len(stem) > 1 && EndsWith(stem, u"'") && IsLetter(stem[stem.size() - 2]);
          }))
        cut = 2;
      s.setSlot(0, Left(name, Len(name) - cut));
      s.setGenitive(0, 1);
    }
    return;
  }
  if (auto act104 = Rule(s, kUnknownWordProc, 104, [&] { return Contains(s.LookupKey, u":"); })) return;
  // The same source word is already being taken apart (this procedure reached
  // again through the word-form analyser, or the hyphenated-word handler).
  if (auto act105 = Rule(s, kUnknownWordProc, 105, [&] { return s.SourceIndex == s.CompoundGuardPosition; }))
    return;
  s.CompoundGuardPosition = s.SourceIndex;

  unknown::UnknownWordWork w;
  s.LookupKey = Lower(unknown::Typed(s));
  w.saved_word = s.LookupKey;
  unknown::Look(s);
  if (auto act106 = Rule(s, kUnknownWordProc, 106, [&] { return unknown::Found(s); })) return;
  // Added: a lower-case comparative or superlative of a dictionary adjective is read as that degree before the compound splitter takes it apart ("nuorempi" split as nuor + empi gave "young hesitate").
  if (auto act90065 = Rule(s, kUnknownWordProc, 90065, [&] {
        if (!unknown::CommonWord(s) || EndsWith(w.saved_word, u"sti")) return false;
        s.LookupKey = w.saved_word;
        if (AnalyseDegreeForm(s)) return true;
        s.LookupKey = w.saved_word;
        return false;
      }))
    return;
  // Only a noun or an adjective ("kevyellä": on a light), and not a -va
  // participle's form ("puhkeavat", "yllättäviä", "kattaviin"): those are the
  // verb's business, which the analysis after this reaches.
  const std::u16string tail = Right(w.saved_word, 6);
  const bool participle =
      Contains(tail, u"va") || Contains(tail, u"v\u00E4") || Contains(tail, u"vi");
  const bool whole_form = unknown::CommonWord(s) && !participle && [&] {
    Trial probe(s);
    s.LookupKey = w.saved_word;
    if (FindWordOfInflectedForm(s) &&
        (s.CurrentClass == kClassNoun || s.CurrentClass == kClassModifier))
      return true;
    probe.Undo();
    return false;
  }();
  // Added: a common word that a dictionary noun's or adjective's own forms give whole is that word's form before the compound splitter takes it apart ("mansikoita": strawberries, split as "mansi" + "koita" gave "Mansi aurorae"; "kevyellä" gave "kevye").
  if (auto act90910 = Rule(s, kUnknownWordProc, 90910, [&] { return whole_form; })) return;
  s.LookupKey = w.saved_word;
  s.CompoundInProgress = true;
  if (auto act107 = Rule(s, kUnknownWordProc, 107, [&] { return s.LookupKey == u"degette"; })) return;

  using Phase = bool (*)(State&, unknown::UnknownWordWork&);
  for (Phase phase : {
           unknown::WholeWordRules,
           unknown::TwoPartLoop,
           unknown::ValeAndLainenFamily,
           unknown::NounPairLoop,
           unknown::TypedRestAndRekeying,
           unknown::PlaceNameEndings,
           unknown::DerivationalHeads,
           unknown::CapitalisedAndCaseEndings,
           unknown::SplitterSetUp,
           unknown::FirstPartLoop,
           unknown::PartLoop,
       }) {
    if (phase(s, w)) return;
  }
  unknown::ClosingRules(s);
}

}  // namespace

void AnalyseUnknownWord(State& s) {
  if (s.TargetLetter() == u'S') {
    // An English-source word always comes back: as typed, as a name, listed.
    s.FoundFlag = 1;
    s.appendSlot(s.TypedWord);
    s.CurrentClass = kClassName;
    ListUnknownWordInBox(s, s.tokenAt(s.SourceIndex));
    return;
  }
  AnalyseFinnishUnknownWord(s);
}

}  // namespace kelvor
