// Link-2 rules for a year with its postposition ("vuodesta 1990 alkaen"),
// fixed senses of single translations ("bonfire" for a surname, "fair"
// before a number), participles and perfects, "last N years" as a genitive,
// the -massa progressive, previous words absorbed into the phrase after
// them, nouns joined to the phrase before them, and a verb's third-person -s
// after a noun in its base form.
#include <tuple>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_middle_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// Year phrases and fixed senses; true when a rule ended the word.
bool YearAndSenseRules(State& s) {
  // "from year" + the year + a postposition: the year and the postposition
  // are consumed.
  for (const auto& [rule, postposition, phrase] :
       {std::tuple{1001, u"alkaen", u"starting from the year "},
        std::tuple{1002, u"saakka", u"starting from the year "},
        std::tuple{1003, u"lähtien", u"as from the year "}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, postposition = postposition] {
          return Cur(s) == u"from year" && s.token(4) == postposition;
        })) {
      SetCur(s, phrase + s.token(2));
      s.setToken(4, u"");
      s.SourceIndex += 4;
      s.CurrentClass = kClassPhrase;
    }
  }
  if (auto act1004 = Rule(s, kProc, 1004, [&] { return Cur(s) == u"bonfire" && s.token(0) == u"Kokko"; }))
    // Kokko is also a surname.
    SetCur(s, s.token(0));
  if (auto act1005 = Rule(s, kProc, 1005, [&] { return Cur(s) == u"broken"; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1006 = Rule(s, kProc, 1006,
           [&] { return Cur(s) == u"since" && s.TypedWord == u"siten" && s.token(1) != u" "; })) {
    // Dropped: the separator after it takes the place of the one before.
    SetCur(s, u"");
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act1007 = Rule(s, kProc, 1007, [&] { return Cur(s) == u"over a million"; })) {
    s.CurrentClass = kClassModifier;
    SetMarkRel(s, 0, kMarkNumeral);
  }
  if (auto act1008 = Rule(s, kProc, 1008, [&] { return NumericValue(s.token(2)) > 0 && Cur(s) == u"fair"; }))
    SetCur(s, u"over");
  if (auto act1009 = Rule(s, kProc, 1009, [&] { return Cur(s) == u"see"; })) s.CurrentClass = kClassVerb;
  if (auto act1010 = Rule(s, kProc, 1010, [&] {
        return EndingInList(u" tta ttä ", s.TypedWord, 3) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2;
      })) {
    // A passive participle used as a modifier.
    s.VerbForm = 3;
    ConjugateAsModifier(s);
  }
  if (auto act1011 = Rule(s, kProc, 1011, [&] {
        return NumericValue(s.token(2)) > 0 && Cur(s) == u"last" && s.token(4) == u"vuoden";
      })) {
    // "viimeisen 5 vuoden": the number and "vuoden" are consumed, and the
    // phrase is a genitive for the noun after it.
    SetCur(s, Cur(s) + u" " + s.token(2) + u" years");
    s.SourceIndex += 4;
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  return false;
}

// Absorbed previous words and verb forms; true when a rule ended the word.
bool AbsorbedWordAndVerbFormRules(State& s) {
  // Never fires unless a rule in between changed the word: the same test
  // earlier in the link absorbs the previous word, so the codes no longer
  // end in "01" here.
  if (auto act1012 = Rule(s, kProc, 1012, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkPreposition && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act1013 = Rule(s, kProc, 1013, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-2), u"to be ");
      }))
    AbsorbPrevious(s);
  if (auto act1014 = Rule(s, kProc, 1014, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"have been" && s.PreviousPluralFlag == 0;
      }))
    SetCur(s, u"has been");
  if (auto act1015 = Rule(s, kProc, 1015, [&] { return Cur(s) == u"is not" && s.PreviousPendingWord.empty(); })) {
    return FinishWith(s, kCodeNegation);
  }
  if (auto act1016 = Rule(s, kProc, 1016, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to have ") && s.mark(-2) == kMarkGenitive;
      })) {
    // A possessed noun.
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    ReadAsGenitiveNoun(s);
  }
  if (auto act1017 = Rule(s, kProc, 1017, [&] {
        return CodesEnd(s, u"01") && EndingInList(u" massa mässä ", s.TypedWord, 5) &&
               EndsWith(Cur(s), u"ing");
      })) {
    SetCur(s, (s.PreviousPluralFlag == 0 ? u"is " : u"are ") + Cur(s));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act1018 = Rule(s, kProc, 1018, [&] {
        return EndingInList(u" ut yt ", s.TypedWord, 2) && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    if (s.slot(-2) == u"has been") s.setSlot(-2, u"has");
    if (s.slot(-2) == u"have been") s.setSlot(-2, u"have");
  }
  if (auto act1019 = Rule(s, kProc, 1019, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.PendingWord != u"to" && StartsWith(s.slot(-2), u"to ") &&
               EndsWith(s.token(-2), u"n");
      }))
    AbsorbPrevious(s);
  if (auto act1020 = Rule(s, kProc, 1020, [&] {
        // The previous source word ends in "aa", "aä" or "ää".
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               Contains(u"aaää", Right(s.token(-2), 2));
      }))
    AbsorbPrevious(s);
  if (auto act1021 = Rule(s, kProc, 1021, [&] {
        return CodesEnd(s, u"0303") && BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(0) == kMarkGenitive;
      })) {
    return FinishMatchedWith(s, u"01");
  }
  return false;
}

// Time words, months, perfects and joins; true when a rule ended the word.
bool TimeWordAndJoinRules(State& s) {
  if (auto act1022 = Rule(s, kProc, 1022, [&] {
        return s.token(2) == u"päästä" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               IsEntryOf(u" minute hour day week month year ", Cur(s));
      })) {
    // "viikon päästä": in a week; "päästä" gets no output.
    s.PendingWord = u"in";
    s.setGenitive(0, 0);
    s.setToken(2, u"");
  }
  if (auto act1023 = Rule(s, kProc, 1023, [&] {
        return CodesEnd(s, u"0301") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive &&
               EndingInList(u" ssa ssä lla llä ksi lle lta ltä ", s.TypedWord, 3);
      }))
    AbsorbSlot(s, s.TargetIndex - 4);
  if (auto act1024 = Rule(s, kProc, 1024, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") &&
               s.PreviousPendingWord == u"to";
      }))
    AbsorbPrevious(s);
  if (auto act1025 = Rule(s, kProc, 1025, [&] {
        return IsEntryOf(s.MonthWords, Cur(s)) && s.TargetIndex > 2 && s.token(-2) == u"sitten";
      }))
    s.setSlot(-2, u"since");
  if (auto act1026 = Rule(s, kProc, 1026, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-2), u" be");
      }))
    // "will be" -> "will have".
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" be", u" have"));
  if (auto act1027 = Rule(s, kProc, 1027, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.token(-1) == u" -";
      })) {
    FoldWithPendingPhrase(s);
    return true;
  }
  if (auto act1028 = Rule(s, kProc, 1028, [&] {
        return s.PendingWord == u"in" && s.TargetIndex > 2 && IsNounClass(s.CurrentClass) &&
               (StartsWith(s.slot(-2), u"in his ") || StartsWith(s.slot(-2), u"in her "));
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    FoldWithBlank(s);
    return true;
  }
  if (auto act1029 = Rule(s, kProc, 1029, [&] {
        return Cur(s) == u"early" && s.TypedWord == u"aikaista" && s.TargetIndex > 2 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"time");
    s.PendingWord = u"from";
    s.CurrentClass = kClassNoun;
  }
  const bool held_get = EndsWith(s.slot(-2), u" get");
  // The question "saako" + its subject + a verb, the verb read alone or with
  // its adverb.
  const auto after_saako_subject = [&] {
    return s.CurrentClass == kClassVerb && s.sentenceIsQuestion() &&
           IsEntryOf(u" saako saavatko ", Lower(s.tokenAt(1))) &&
           IsEntryOf(u" does do ", Lower(s.slotAt(1))) && NounPhraseAfterOpeningWord(s) &&
           (held_get || !Contains(s.slot(-2), u" "));
  };
  // Departs from 1030 below, which gives a verb after a noun its third person: after "saako" and its noun subject the verb asks leave ("Saako koira tulla sisään?": can the dog come in; "Saako iso koira tulla sisään?"), where the held "get" and the third person gave "Does dog get come".
  // The same where no "get" was held after the subject: a subject of a
  // possessive and its noun ("Saako minun ystäväni jäädä?" gave "Does my
  // friend to stay?") or a plural one after "saavatko" ("Saavatko lapset
  // jäädä?" gave "Do children get stay?").
  if (const RuleScope acts90006(s); acts90006.When(
          Rule(s, kProc, 90006, [&] { return s.TypedWord == s.Headword && after_saako_subject(); }) ||
          // Departs from 1030 as 90006 does, for an infinitive read with its adverb as one phrase verb ("Saako hän mennä ulos?": can he go out), which 90006 does not take as typed alone: the held "get" and the third person gave "Does he get go out?".
          Rule(s, kProc, 90008, [&] { return PhraseVerbOfInfinitive(s) && after_saako_subject(); }))) {
    s.setSlotAt(1, BeginsWithCapital(s.slotAt(1)) ? u"Can" : u"can");
    if (held_get) s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 4));
    return FinishWith(s, u"03");
  }
  const auto dictionary_form_verb = [&] {
    return s.TypedWord == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb;
  };
  const auto after_base_form_noun = [&] {
    return s.token(-2) == s.PreviousHeadword && IsNounClass(s.PreviousClass);
  };
  // Departs from 1030 below, which gives a verb after a noun its third person: after the "know how" of "osata" held for its noun subject the verb is an infinitive with "to" ("Osaako koira uida?": does the dog know how to swim), where it gave "Does dog know how swim?".
  if (auto act90071 = Rule(s, kProc, 90071, [&] {
        return dictionary_form_verb() && after_base_form_noun() && EndsWith(s.slot(-2), u" know how");
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1030 = Rule(s, kProc, 1030, [&] {
        // A verb in its dictionary form after a comma, or after a noun in its
        // base form.
        return dictionary_form_verb() && (s.slot(-1) == u", " || after_base_form_noun());
      })) {
    if (s.slot(-1) != u", ") {
      s.PluralFlag = 1;
      PluraliseEnglishNoun(s);
    }
    return FinishWith(s, u"03");
  }
  return false;
}

}  // namespace

bool YearPhraseAndAgreementRules(State& s) {
  return YearAndSenseRules(s) || AbsorbedWordAndVerbFormRules(s) || TimeWordAndJoinRules(s);
}

}  // namespace kelvor::fien
