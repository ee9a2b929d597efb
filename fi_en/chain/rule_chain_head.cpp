// The head of the Finnish-to-English rule list: the per-word settings, then
// its rule groups in order. A rule that stops ends the list for the word; a
// word that no rule of the head finished goes on to the next link.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/relative_antecedent.h"
#include "fi_en/helpers/shared_helpers.h"

namespace kelvor {

namespace fien {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// A reading of one of the verbs whose partitive object English reads with a
// preposition ("wait for", "looking for", "listened to"): the preposition
// belongs to the object and goes where none follows.
bool CarriesObjectPreposition(std::u16string_view text) {
  const std::u16string lower = Lower(text);
  const long last = FindLast(lower, u" ");
  if (last == 0) return false;
  const std::u16string preposition = Mid(lower, last + 1);
  const std::u16string before = Left(lower, last - 1);
  const std::u16string verb = Mid(before, FindLast(before, u" ") + 1);
  for (std::u16string_view stem : {u"wait", u"look", u"listen"}) {
    if (!StartsWith(verb, stem)) continue;
    if (!IsEntryOf(u" s ed ing ", Mid(verb, Len(stem) + 1)) && Len(verb) != Len(stem)) return false;
    return preposition == (stem == u"listen" ? u"to" : u"for");
  }
  return false;
}

// The text without its last word.
std::u16string WithoutLastWord(std::u16string_view text) { return Left(text, FindLast(text, u" ") - 1); }

// The current word can be the previous verb's object: a noun, name,
// pronoun or determiner with no case preposition of its own (a pending
// possessive is no preposition: "avaimiani", "my keys"), or a partitive
// adjective before the noun ("uutta autoa").
bool ReadsAsObject(const State& s) {
  if (!s.PendingWord.empty() && !IsEntryOf(kOwners, s.PendingWord)) return false;
  // A place or state form the lookup read without its preposition ("kotona").
  if (EndingInList(u" na nä ", s.TypedWord, 2) || EndingInList(u" ssa ssä lla llä lta ltä ", s.TypedWord, 3))
    return false;
  switch (s.CurrentClass) {
    case kClassNoun:
    case kClassName:
    case kClassGenitiveEntry:
    case kClassFormReading6:
    case kClassFormReading7:
    case kClassOther:
      return true;
    case kClassModifier:
      return EndingInList(u" a ä ", s.TypedWord, 1);
    default:
      return false;
  }
}

// The current word is a case phrase or a number and the next word is a
// partitive, the object of the verbs that read with a preposition
// ("odottaa", "etsiä", "kuunnella"): "Odotin PSG:ltä voittoa", "Odotin
// kaksi tuntia". The partitive ends in -a or -ä in no essive and no local
// case but the elative, whose -sta is also the partitive of a noun in -s
// ("vastausta"); a conjunction or adverb in -a or -ä ("ja", "mutta",
// "vielä") is none.
bool PartitiveAfterCasePhrase(const State& s) {
  const bool case_phrase = !s.PendingWord.empty() ||
                           EndingInList(u" lta ltä lla llä lle ssa ssä sta stä ", Lower(s.TypedWord), 3);
  if (!case_phrase && NumericValue(s.token(0)) == 0 && !IsEntryOf(s.NumberWords, Lower(s.token(0))))
    return false;
  if (s.token(1) != u" " || s.SourceIndex + 2 > s.SourceTokenCount) return false;
  const std::u16string next = Lower(s.token(2));
  return Len(next) >= 3 && EndingInList(u" a ä ", next, 1) && !EndingInList(u" na nä ", next, 2) &&
         !EndingInList(u" ssa ssä lla llä lta ltä ", next, 3) &&
         !IsEntryOf(u" sekä mutta jotta koska kanssa vielä ehkä ", next);
}

// The next source word is a noun in its base form, so that the current
// noun is not the last of its subject ("Tosi-tv kaunotar": the beauty is
// the subject). The look-up leaves no trace.
bool NounInBaseFormFollows(State& s) {
  if (s.token(1) != u" ") return false;
  const WordAhead next = ReadWordAhead(s, 2);
  return next.found && next.word_class == kClassNoun && next.pending.empty() && !next.genitive &&
         LowerIs(next.headword, Lower(s.token(2)));
}

// The current word opens the sentence's subject with a thing: a common noun
// with no case preposition and no genitive, after nothing but modifiers,
// adverbs and genitives ("Keskuspankki", "Eilen suuri yhtiö", "Pekan yhtiö").
// A person ("laulaja", a given name the dictionary also has) is no thing,
// nor is a noun in its base form with a name after it in apposition, a
// title or a calling ("kaunotar Kim Kardashian", "tutkija Erkka Railo"): a
// listed first name, or a capitalised word in no local case ("junavuoro
// Kotkasta" is a thing) and not all in capitals, as the short name of an
// organisation is ("keskusjärjestö STTK").
bool OpensNounSubject(State& s) {
  if (s.CurrentClass != kClassNoun || !s.PendingWord.empty() || s.genitive(0) != 0) return false;
  const std::u16string typed = Lower(s.TypedWord);
  if (IsPersonNoun(LastWord(Lower(Trim(s.slot(0))))) || IsEntryOf(s.FemaleFirstNames, typed) ||
      IsEntryOf(s.MaleFirstNames, typed))
    return false;
  // The noun in apposition is in its base form, as the name after it is.
  const std::u16string next =
      s.token(1) == u" " && LowerIs(s.Headword, typed) ? s.token(2) : std::u16string();
  if (IsEntryOf(s.FemaleFirstNames, Lower(next)) || IsEntryOf(s.MaleFirstNames, Lower(next)) ||
      (!next.empty() && LowerChar(next[0]) != next[0] && Upper(next) != next &&
       !EndingInList(u" ssa ssä sta stä lla llä lta ltä lle ", Lower(next), 3)))
    return false;
  for (int k = 1; k <= s.TargetIndex - 2; k += 2) {
    const std::u16string code = GetCodeAt(s, k);
    if (code != u"05" && code != u"09" && s.genitiveAt(k) == 0) return false;
  }
  return true;
}

}  // namespace

void OpenChainHead(State& s) {
  s.setSlot(0, Trim(s.slot(0)));
  s.PumpEvents();
  s.PumpEvents();
  s.CapitalisedToken = 0;
  if (s.CurrentClass == kClassFormReading7) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
  }
  s.CompoundGuardPosition = 0;
  s.LastLookupClass = s.CurrentClass;
  // The previous word left no code: fill its place.
  if (Len(s.CodeString) == s.TargetIndex - 3) AppendCode(s, kCodeAbsorbed);
  // A word copied to the output unchanged (a name the dictionary lacks) is
  // no genitive; the typed word here is still the dispatcher's form.
  if (LowerIs(s.TypedWord, s.slot(0)) && IsNounClass(s.CurrentClass)) s.setGenitive(0, 0);
  const std::u16string t = s.slot(0);
  if (t == u"his") s.TrackedPossessive = u"his";
  if (t == u"their") s.TrackedPossessive = u"their";
  // Added: a noun subject that names a thing owns the third-person possessives of its sentence, and of that sentence only; the person an earlier sentence named does not ("Anna tuli. Keskuspankki leikkasi viitearvoaan.": "its reference value", where it gave "her"). Not a noun that means a person ("Matti tuli. Kapteeni johti joukkuettaan.": his team), nor the first of several nouns of the subject ("Tosi-tv kaunotar Kim Kardashian": her).
  if (auto act90045 = Rule(s, kHeadProc, 90045, [&] {
        return s.TrackedPossessive == s.PossessiveAtSentenceHead &&
               s.TrackedPossessive != (s.PluralFlag > 0 ? u"their" : u"its") && OpensNounSubject(s) &&
               !NamesPersonByMeaning(LastWord(Lower(Trim(s.slot(0)))), Lower(s.Headword)) && !NounInBaseFormFollows(s);
      }))
    s.HoldPossessiveForSentence(s.PluralFlag > 0 ? u"their" : u"its");
  if (StartsWith(t, u"his ") && s.TrackedPossessive == u"her")
    s.setSlot(0, ReplaceWholeWords(t, u"his ", u"her "));
  if (StartsWith(t, u"its ") && s.TrackedPossessive == u"his")
    s.setSlot(0, ReplaceWholeWords(t, u"its ", u"his "));
  s.setTypedWord(s.TypedWordBackup);
  SetMarkAt(s, s.TargetIndex, kNoMark);
  // A capitalised adessive is a place one is on ("Karjalla" -> "on Karja").
  if (s.PendingWord == u"in" && EndingInList(u" lla llä ", s.TypedWord, 3) &&
      BeginsWithCapital(s.TypedWord))
    s.PendingWord = u"on";
  if (EndsWith(s.slot(0), u"ly") && EndsWith(s.TypedWord, u"sen") &&
      s.CurrentClass == kClassGenitiveEntry) {
    s.CurrentClass = kClassModifier;
    s.setGenitive(0, 1);
  }
  // Added: a verb reading that carries its object's preposition ("wait for", "listen to") drops it when the verb ends its clause ("Odota!": "Wait!", where it gave "Wait for!").
  if (auto act90017 = Rule(s, kHeadProc, 90017, [&] {
        return s.CurrentClass == kClassVerb && CarriesObjectPreposition(s.slot(0)) && s.token(1) != u" " &&
               !s.token(1).empty();
      }))
    s.setSlot(0, WithoutLastWord(s.slot(0)));
  // Added: the previous verb's preposition goes when no object follows it in its clause ("odottaa kauan": "wait long", "Kuunteleminen on": "Listening is", where they gave "wait for long" and "Listening to is"); a partitive after a case phrase or number is its object ("Odotin PSG:ltä voittoa.": "waited for", where it gave "waited a victory").
  if (auto act90018 = Rule(s, kHeadProc, 90018, [&] {
        return s.TargetIndex > 2 && CarriesObjectPreposition(s.slot(-2)) && !ReadsAsObject(s) &&
               !PartitiveAfterCasePhrase(s);
      }))
    s.setSlot(-2, WithoutLastWord(s.slot(-2)));
}

}  // namespace fien

void RuleChainHead(State& s) {
  using namespace fien;
  OpenChainHead(s);
  SurnameAfterNameOrTitle(s);
  if (ConstructionSenseRules(s)) return;
  if (PlacePhraseRules(s)) return;
  if (MeansAndDurationRules(s)) return;
  if (WordClassRules(s)) return;
  if (NameAndGenitiveRules(s)) return;
  if (VerbalNounRules(s)) return;
  if (QuantityAndHeldVerbRules(s)) return;
  if (FixedWordRules(s)) return;
  if (ClassSettingRules(s)) return;
  if (PairAndAdverbRules(s)) return;
  if (NounPairRules(s)) return;
  if (DegreeAndPartitiveRules(s)) return;
  if (AgreementAndMergeRules(s)) return;
  if (RewriteAndComparativeRules(s)) return;
  if (ParticipleAndNegationRules(s)) return;
  if (CoordinationAndVerbalNounRules(s)) return;
  if (NegationSplitAndSenseRules(s)) return;
  if (ClauseOrderAndNameRules(s)) return;
  if (SenseAndPerfectRules(s)) return;
  if (ClosingRules(s)) return;
  RuleLink2(s);
}

}  // namespace kelvor
