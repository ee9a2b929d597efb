// Chain-head rules for word senses from the Finnish source or the
// neighbours, past tenses and passives, given names, the classes and flags
// later links rely on; then the copula, obligation ("tulee" + infinitive
// as "must") and the perfect tenses built on the earliest auxiliary.
#include <optional>
#include <string>
#include <utility>

#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "lexicon/finnish_surnames.h"
#include "lexicon/given_names.h"
#include "lexicon/lookup.h"
#include "lexicon/name_readings.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"
#include "wordforms/finnish/place_names.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
// A Finnish given name that is also a word for summer.
constexpr std::u16string_view kSummerName = u"Suvi";

bool NoNegativeVerb(const State& s) { return FirstCodeSlot(s, kCodeNegation) == 0; }

// The first word of a slot, the whole slot when it has one word.
std::u16string SlotFirstWord(std::u16string_view t) {
  return HasBlank(t) ? FirstWord(t) : std::u16string(t);
}

// The perfect: the auxiliary's slot becomes `have` and is absorbed, the
// participle is made and ends the word.
bool FinishPerfect(State& s, int auxiliary, const std::u16string& have) {
  s.setSlotAt(auxiliary, have);
  ConjugateEnglishVerb(s);
  AbsorbSlot(s, auxiliary);
  AppendCode(s, u"03");
  SetMarkRel(s, -2, kMarkPastParticiple);
  return true;
}

// Word senses, tenses and given names; true when a rule stopped.
bool SenseAndTenseRules(State& s) {
  if (auto act2101 = Rule(s, kProc, 2101, [&] { return NoNegativeVerb(s) && Cur(s) == u"got"; })) {
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act2102 = Rule(s, kProc, 2102,
           [&] { return StartsWith(Cur(s), u"its ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"its ", u"her "));
  if (auto act2103 = Rule(s, kProc, 2103, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && LowerIs(s.TypedWord, Cur(s));
      }))
    s.setGenitive(0, 0);
  if (auto act2104 = Rule(s, kProc, 2104, [&] {
        return Cur(s) == u"economy" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               (s.mark(-2) == kMarkNumeral || NumericValue(s.slot(-2)) > 0);
      })) {
    SetCur(s, u"households");
    s.CurrentClass = kClassName;
  }
  if (auto act2105 = Rule(s, kProc, 2105, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.slot(-2) == u"could not be";
      }))
    s.VerbForm = 2;
  if (auto act2106 = Rule(s, kProc, 2106, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               !EndsWith(s.TypedWord, u"iin") && IsEntryOf(u" was were ", s.slot(-2));
      })) {
    s.setSlot(-2, u"had");
    AbsorbPrevious(s);
  }
  if (auto act2107 = Rule(s, kProc, 2107, [&] { return Cur(s) == u"achieved"; })) {
    ReadAsPastVerb(s, u"achieve");
  }
  if (auto act2108 = Rule(s, kProc, 2108, [&] {
        return Cur(s) == u"summer" && s.TypedWord == kSummerName && BeginsWithCapital(s.token(2));
      }))
    SetCur(s, s.TypedWord);
  if (auto act2109 = Rule(s, kProc, 2109, [&] {
        return LowerIs(Left(s.TypedWord, 5), u"jätti") && StartsWith(Cur(s), u"left ") &&
               IsNounClass(s.CurrentClass);
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"left ", u"giant "));
  if (auto act2110 = Rule(s, kProc, 2110, [&] { return s.TypedWord == u"lähelle"; }))
    s.CurrentClass = kClassPhrase;
  if (auto act2111 = Rule(s, kProc, 2111, [&] {
        return !Contains(Cur(s), u" ") && s.TargetIndex == 1 && LowerIs(s.token(0), u"seuraa");
      })) {
    SetCur(s, u"follow");
    s.CurrentClass = kClassVerb;
  }
  if (auto act2112 = Rule(s, kProc, 2112, [&] {
        return s.CurrentClass == kClassVerb && s.TargetIndex > 2 && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"could have";
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishWith(s, u"03");
  }
  if (auto act2113 = Rule(s, kProc, 2113, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               !s.PendingWord.empty() && SameLower(s.token(-2), s.slot(-2)) &&
               BeginsWithCapital(s.token(-2));
      })) {
    // A name the lookup left untranslated and the capitalised word after
    // it, under the pending preposition. A lower-case word copied unchanged
    // (an unknown verb) is no part of the name.
    return FinishMatchedFoldedAfterPendingWord(s, u" ", u" ");
  }
  if (auto act2114 = Rule(s, kProc, 2114, [&] {
        return StartsWith(Cur(s), u"sunk ") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"sunk ", u"sink "));
  if (auto act2115 = Rule(s, kProc, 2115, [&] { return NoNegativeVerb(s) && Cur(s) == u"is made"; })) {
    return FinishAsPastParticiple(s);
  }
  return false;
}

// Classes, flags and the tracked possessive; never stops.
void ClassAndFlagSettings(State& s) {
  if (auto act2116 = Rule(s, kProc, 2116, [&] { return IsEntryOf(u" is are was were ", Cur(s)); }))
    s.CurrentClass = kClassAuxiliary;
  for (const auto& [rule, plural, singular] :
       {std::tuple{2117, u"men", u"man"}, std::tuple{2118, u"women", u"woman"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, plural = plural] { return Cur(s) == plural; })) {
      SetCur(s, singular);
      s.CurrentClass = kClassNoun;
      s.PluralFlag = 1;
    }
  }
  if (auto act2119 = Rule(s, kProc, 2119, [&] { return IsEntryOf(s.MaleFirstNames, Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act2120 = Rule(s, kProc, 2120, [&] { return IsEntryOf(s.FemaleFirstNames, Cur(s)); }))
    s.TrackedPossessive = u"her";
  for (const auto& [rule, word] : {std::pair{2121, u"other"}, std::pair{2122, u"located"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, word = word] {
          return Cur(s) == word && s.CurrentClass == kClassGenitiveEntry;
        })) {
      s.CurrentClass = kClassModifier;
      s.setGenitive(0, 1);
    }
  }
  if (auto act2123 = Rule(s, kProc, 2123, [&] { return s.token(0) == u"tilaa" && !EndsWith(s.token(2), u"n"); })) {
    SetCur(s, u"space");
    s.CurrentClass = kClassName;
    s.PluralFlag = 0;
  }
  if (auto act2124 = Rule(s, kProc, 2124,
           [&] { return Cur(s) == u"from the making" && IsNounClass(s.PreviousClass); })) {
    s.CurrentClass = kClassName;
    s.Headword = u"tekeminen";
    SetCur(s, u"carrying out");
  }
  if (auto act2125 = Rule(s, kProc, 2125, [&] { return s.token(0) == u"Tilaa"; })) {
    SetCur(s, u"order");
    s.CurrentClass = kClassVerb;
  }
  if (auto act2126 = Rule(s, kProc, 2126, [&] { return s.CurrentClass == kClassGenitiveEntry; })) {
    ReadAsGenitiveNoun(s);
  }
  if (auto act2127 = Rule(s, kProc, 2127, [&] { return s.PendingWord == u"from" && s.Headword == u"vuotiasta"; }))
    s.PendingWord.clear();
  if (auto act2128 = Rule(s, kProc, 2128,
           [&] { return BeginsWithCapital(s.TypedWord) && s.CurrentClass == kClassAdposition; }))
    s.CurrentClass = kClassName;
  if (auto act2129 = Rule(s, kProc, 2129, [&] { return s.TypedWord == u"mukana" && Cur(s) == u"presumably"; })) {
    SetCur(s, u"along with");
    s.CurrentClass = kClassAdposition;
  }
}

// The copula, obligation and perfect tenses; true when a rule stopped.
bool PerfectTenseRules(State& s) {
  if (auto act2201 = Rule(s, kProc, 2201, [&] { return Cur(s) == u"on" && LowerIs(s.token(0), u"on"); })) {
    SetCur(s, u"is");
    s.CurrentClass = kClassAuxiliary;
  }
  if (auto act2202 = Rule(s, kProc, 2202,
           [&] { return Cur(s) == u"does not consider" && LowerIs(s.token(4), u"pois"); })) {
    SetCur(s, u"does not stay away");
    s.setToken(4, u"");
    if (InRange([&] { return s.token(6) == u"mikään"; })) s.setToken(6, u"");
  }
  if (auto act2203 = Rule(s, kProc, 2203, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 2 &&
               s.slot(-2) == u"is coming" && s.token(-2) == u"tulee";
      })) {
    s.setSlot(-2, u"must");
    return FinishWith(s, u"03");
  }
  if (auto act2204 = Rule(s, kProc, 2204, [&] { return StartsWith(Cur(s), u"to have been "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act2205 = Rule(s, kProc, 2205, [&] {
        return s.PendingWord == u"to have" && s.CurrentClass == kClassVerb && s.VerbForm > 1;
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"to have " + Cur(s));
    s.CurrentClass = kClassPhrase;
  }
  // The slot of the earliest auxiliary of the sentence.
  const int auxiliary = FirstCodeSlot(s, u"95");
  // Added: a negated or past auxiliary before the participle keeps its
  // negation and its tense ("ette olleet kertoneet": "you had not told",
  // "olivat jo lähteneet": "had already left"), where the rule below made it
  // "have" and the sentence said the opposite ("You have told me") or lost
  // the pluperfect.
  if (auto act90013 = Rule(s, kProc, 90013, [&] {
        if (!(s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord.empty() &&
              s.genitive(0) == 0 && auxiliary > 0))
          return false;
        const std::u16string& t = s.slotAt(auxiliary);
        return IsEntryOf(u" was were ", SlotFirstWord(t)) ||
               IsEntryOf(u" is|not are|not am|not ", ReplaceAll(t, u" ", u"|"));
      })) {
    const std::u16string& t = s.slotAt(auxiliary);
    const std::u16string be = SlotFirstWord(t);
    const std::u16string have = be == u"is"                      ? u"has"
                                : be == u"was" || be == u"were" ? u"had"
                                                                : u"have";
    return FinishPerfect(s, auxiliary, have + Mid(t, Len(be) + 1));
  }
  if (auto act2206 = Rule(s, kProc, 2206, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.PendingWord.empty() &&
               s.genitive(0) == 0 && auxiliary > 0;
      })) {
    // The present perfect: "is" -> "has", any other auxiliary -> "have".
    return FinishPerfect(s, auxiliary, s.slotAt(auxiliary) == u"is" ? u"has" : u"have");
  }
  if (auto act2207 = Rule(s, kProc, 2207, [&] {
        return s.CurrentClass == kClassModifier && s.TargetIndex > 2 && s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"time") && LowerIs(s.token(-2), u"aika");
      })) {
    s.setSlot(-2, u"quite");
    SetCodeRel(s, -2, u"05");
  }
  const auto passive_participle = [&] {
    return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.PendingWord.empty() &&
           s.genitive(0) == 0;
  };
  if (auto act2208 = Rule(s, kProc, 2208, [&] {
        return passive_participle() && s.TargetIndex > 2 && !StartsWith(Cur(s), u"be ") &&
               s.slot(-2) == u"is not";
      })) {
    s.setSlot(-2, u"has not been");
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act2209 = Rule(s, kProc, 2209, [&] { return passive_participle() && auxiliary > 0; })) {
    const std::u16string perfect = StartsWith(Cur(s), u"be ") ? u"has" : u"has been";
    ConjugateEnglishVerb(s);
    AbsorbSlot(s, auxiliary);
    s.setSlotAt(auxiliary, perfect);
    AppendCode(s, u"03");
    SetMarkRel(s, -2, kMarkPastParticiple);
    return true;
  }
  if (auto act2210 = Rule(s, kProc, 2210, [&] {
        return StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") && auxiliary > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
  if (auto act2211 = Rule(s, kProc, 2211, [&] {
        return s.token(2) == u"myös" && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && NoNegativeVerb(s) && s.HeldVerb.empty();
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, u"also " + Cur(s));
    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastTense);
    s.SourceIndex += 2;
    return true;
  }
  return false;
}

// A foreign surname typed with a Finnish case ending: its stem, and the
// case's preposition (empty for the genitive). After a consonant Finnish
// writes -i- before the ending ("Lodille", "Abbottin"), after a vowel or a
// silent -e the ending alone ("Assangen", "Assangesta"). A word in the
// inessive is a place ("Sade Chicagossa"). A stem the surname lists lack
// is read only where the word is no likely base form of a name ("Padilla",
// "Jensen", "Darwin") nor a form of a Finnish name in -nen ("Tuukka
// Temosta", "Juha Niemistä"): the genitive's -n after a silent -e after
// "g" or "c", another ending after a silent -e, or "-i-" and the ending
// after a consonant no Finnish word ends in.
std::optional<std::pair<std::u16string, std::u16string>> ForeignSurnameInCase(const State& s,
                                                                                std::u16string_view typed) {
  const std::u16string key = Lower(typed);
  const auto vowel = [](char16_t c) {
    return std::u16string_view(u"aeiouy\u00e4\u00f6").find(c) != std::u16string_view::npos;
  };
  std::u16string preposition;
  long ending = 1;
  if (!EndsWith(key, u"n")) {
    const std::u16string case_ending = Right(key, 3);
    if (Len(key) <= 3 || InWordList(u" ssa ss\u00e4 ", case_ending) || s.CaseTable().PositionOf(case_ending) == 0) {
      return std::nullopt;
    }
    preposition = s.CaseTable().Lookup(case_ending);
    ending = 3;
  }
  std::u16string stem = Left(std::u16string(typed), Len(key) - ending);
  const long n = Len(stem);
  if (n < 4) return std::nullopt;
  const std::u16string lower_stem = Lower(stem);
  const bool after_consonant = lower_stem[n - 1] == u'i' && !vowel(lower_stem[n - 2]);
  if (after_consonant) stem = Left(stem, n - 1);
  if (IsListedEnglishSurname(Lower(stem))) return std::make_pair(stem, preposition);
  const bool written_so =
      ending == 1 ? !after_consonant && (EndsWith(lower_stem, u"ge") || EndsWith(lower_stem, u"ce")) &&
                        !vowel(lower_stem[n - 3])
                  : (after_consonant ? Contains(u"bcdfgkpqvwxz", std::u16string(1, lower_stem[n - 2]))
                                     : lower_stem[n - 1] == u'e') &&
                        !InWordList(u" lla ll\u00e4 ", Right(key, 3));
  if (!written_so) return std::nullopt;
  return std::make_pair(stem, preposition);
}

}  // namespace

// The capitalised word after a given name or a title, read as a surname.
void SurnameAfterNameOrTitle(State& s) {
  // A name rule may have joined the given name, and the words before it, to
  // the word's slot already ("yesterday Mauno Primorsk"): the slot up to the
  // given name and its blank.
  const auto after_given_name = [&] {
    const std::u16string given = s.token(-2) + u" ";
    const size_t at = Cur(s).rfind(given);
    if (at == std::u16string::npos || (at > 0 && Cur(s)[at - 1] != u' ')) return std::u16string();
    return Cur(s).substr(0, at + given.size());
  };
  // The typed word is the headword with a case ending ("Koiviston",
  // "Koivistolle"; not "Haaviston" of "haavi").
  const auto headword_in_a_case = [&] {
    const std::u16string typed = Lower(s.TypedWord);
    if (!StartsWith(typed, s.Headword)) return false;
    const std::u16string ending = Mid(typed, Len(s.Headword) + 1);
    return ending.empty() ||
           InWordList(u" n a ä ta tä lle lla llä lta ltä ssa ssä sta stä ksi na nä on ön an än en in un yn ",
                      ending);
  };
  // The surname's base form: a listed surname's, whatever its stem does in
  // the case ("Rannan": Ranta, "Kankaan": Kangas), else the headword the
  // lookup gives, where the typed word is it with a case ending.
  const auto surname_base = [&] {
    const std::u16string listed = FinnishSurnameBaseForm(s.TypedWord);
    if (!listed.empty()) return listed;
    if (s.Headword.empty() || Contains(s.Headword, u" ") || !headword_in_a_case()) return std::u16string();
    return Upper(Left(s.Headword, 1)) + Mid(s.Headword, 2);
  };
  // The word takes its surname reading after the word before it, when that
  // word holds (asked only where a surname can stand).
  const auto reads_as_surname_after = [&](const auto& before_holds) {
    return s.token(-1) == u" " && WrittenAsName(s.TypedWord) && IsNounClass(s.CurrentClass) && before_holds() &&
           (s.CurrentClass != kClassName || ReadsAsFinnishSurname(s, s.TypedWord)) && !surname_base().empty() &&
           Mid(Cur(s), Len(after_given_name()) + 1) != surname_base();
  };
  // Added: a capitalised word after a given name or a title that the lookup
  // gives a common word's reading, or that reads as a surname, is the
  // person's surname, written in its base form, its case read as the word's
  // ("Mauno Koivisto puhui." gave "Mauno Primorsk spoke."; now "Mauno
  // Koivisto spoke."); not where the lookup gave that base form already
  // ("Hän tapasi Juha Karjalaisen eilen." keeps "Juha Karjalainen"), nor for
  // a place in its case ("Professori Turussa tutki asiaa." keeps "in Turku").
  if (auto act100007 = Rule(s, kProc, 100007, [&] {
        return reads_as_surname_after([&] {
          return InWordList(s.TitleWords, Lower(s.token(-2))) ||
                 IsTypedGivenName(s, s.token(-2), ReadsAsSurname(s, s.TypedWord) && !IsCaseOfPlaceName(s.TypedWord));
        });
      })) {
    SetCur(s, after_given_name() + surname_base());
    s.CurrentClass = kClassName;
    return;
  }
  std::optional<std::pair<std::u16string, std::u16string>> foreign;
  bool read_case = false;  // the case is still to be read (no preposition waits for the word)
  // Added: a foreign surname the dictionary lacks, typed in a case after a
  // given name and copied as typed or cut before its ending, is written in
  // its base form, its case read as the word's ("Hän tapasi Julian
  // Assangen." gave "He met Julian Assangen."; now "He met Julian Assange.").
  if (auto act100039 = Rule(s, kProc, 100039, [&] {
        if (!(s.FinnishSource() && s.token(-1) == u" " && WrittenAsName(s.TypedWord) &&
              IsNounClass(s.CurrentClass) && s.genitive(0) == 0)) {
          return false;
        }
        // The given name stands as typed before the word, or is joined to it.
        const std::u16string before = after_given_name();
        if (before.empty() && !SameLower(s.slot(-2), s.token(-2))) return false;
        const std::u16string key = Lower(s.TypedWord);
        if (IsListedEnglishSurname(key) || ReadsAsFinnishSurname(s, s.TypedWord) ||
            IsCaseOfPlaceName(s.TypedWord) || !IsTypedGivenName(s, s.token(-2), true)) {
          return false;
        }
        foreign = ForeignSurnameInCase(s, s.TypedWord);
        if (!foreign || !ReadsAsSurname(s, foreign->first)) return false;
        // The word copied as typed, or cut before its ending with the
        // ending's preposition waiting ("Abbotti" with "to").
        const std::u16string written = Mid(Cur(s), Len(before) + 1);
        read_case = s.PendingWord.empty() && SameLower(written, s.TypedWord);
        return read_case || (!foreign->second.empty() && s.PendingWord == foreign->second &&
                             SameLower(written, Left(s.TypedWord, Len(s.TypedWord) - 3)) && written != foreign->first);
      })) {
    SetCur(s, after_given_name() + foreign->first);
    s.CurrentClass = kClassName;
    if (read_case && foreign->second.empty()) s.setGenitive(0, 1);
    if (read_case) s.PendingWord = foreign->second;
    return;
  }
  // Added: after an honorific the title list lacks ("neiti") the word is the
  // surname as well ("Neiti Kuusi tuli kotiin." gave "Miss Spruce came
  // home."; now "Miss Kuusi came home.").
  if (auto act100018 = Rule(s, kProc, 100018, [&] {
        return reads_as_surname_after([&] {
          const std::u16string before = Lower(s.token(-2));
          return IsHonorific(before) && !InWordList(s.TitleWords, before);
        });
      })) {
    SetCur(s, after_given_name() + surname_base());
    s.CurrentClass = kClassName;
  }
}

bool SenseAndPerfectRules(State& s) {
  if (SenseAndTenseRules(s)) return true;
  ClassAndFlagSettings(s);
  return PerfectTenseRules(s);
}

}  // namespace kelvor::fien
