// First-stage rules for numbers and quantity words and the partitive plural
// after them, "isku" and "aika" by context, "of" and "noin" as the
// placeholder "from", untranslated words, "ennen", a conjunction before a
// quotation, nouns around "of", modifiers and nouns after a subject and
// "has", "have" or "had", a word ending in a digit, a noun after an English
// "'s", and the past active participle after "was" or "has".
#include <string>

#include "en_fi/cascade/stage1_late_support.h"
#include "en_fi/helpers/construction_helpers.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

bool NounOrModifier(int current_class) {
  return IsNounClass(current_class) || current_class == kClassModifier;
}

// The word was copied untranslated: its output equals the source word.
bool Untranslated(const State& s) { return SameLower(Cur(s), s.token(0)); }

// The genitive singular of the word in slot T-2, built with that slot as
// the generator's current slot.
std::u16string GenitiveOfPrevious(State& s) {
  s.TargetIndex -= 2;
  std::u16string genitive = NounForm(s, Cur(s), 1);
  s.TargetIndex += 2;
  return genitive;
}

}  // namespace

bool SenseQuantityAndHaveSubjectRules(State& s, Stage1Call&) {
  if (auto act2001 = Rule(s, kProc, 2001,
           [&] { return CodesEnd(s, u"05") && s.NumberWords.Has(Lower(s.token(-2))); }))
    MarkAtSlot(s, -2, kMarkNumeral);
  if (auto act2002 = Rule(s, kProc, 2002,
           [&] { return s.TargetIndex > 4 && Cur(s) == u"lakko" && CapitalOrSign(s.slot(-2)); }))
    SetCur(s, u"isku");
  if (auto act2003 = Rule(s, kProc, 2003, [&] { return CodesEnd(s, u"03") && Cur(s) == u"of"; })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act2004 = Rule(s, kProc, 2004, [&] { return CodesEnd(s, u"05") && Cur(s) == u"loitsu"; }))
    SetCur(s, u"aika");
  if (auto act2005 = Rule(s, kProc, 2005,
           [&] { return CodesEnd(s, u"03") && s.CurrentClass == kClassPendingPreposition; })) {
    s.setSlot(-1, u", ");
    CodeAtSlot(s, -2, kCodeAbsorbed);
  }
  if (auto act2006 = Rule(s, kProc, 2006, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"noin" &&
               IsEntryOf(u" concern worry happy sad anxious angry ", s.token(-2));
      })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
  if (auto act2007 = Rule(s, kProc, 2007,
           [&] { return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && Untranslated(s); })) {
    s.PluralFlag = 0;
    if (s.TargetIndex == 1) {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act2008 = Rule(s, kProc, 2008,
           [&] { return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && Untranslated(s); })) {
    s.CodeString = u"01";
    return true;
  }
  if (auto act2009 = Rule(s, kProc, 2009, [&] { return Cur(s) == u"ennen"; })) s.CurrentClass = kClassPhrase;
  if (auto act2010 = Rule(s, kProc, 2010, [&] {
        return s.TargetIndex > 4 && IsEntryOf(u" ja tai vai ", Cur(s)) && s.token(1) == u" \"";
      })) {
    FoldWithBlank(s);
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  // Unlike 2011, which leaves a noun before "of" in the nominative for the
  // "of" phrase to make it an owner: a measure ("a bottle of milk") is the
  // verb's object itself and takes its case ("tarvitsemme pullon maitoa").
  if (auto act90073 = Rule(s, kProc, 90073, [&] {
        return CodesEnd(s, u"03") && s.token(2) == u"of" && IsNounClass(s.CurrentClass) &&
               IsEnglishMeasure(LowerCased(s.token(0)));
      })) {
    InflectMeasureAsObject(s);
    return FinishWith(s, u"01");
  }
  if (auto act2011 = Rule(s, kProc, 2011, [&] {
        return CodesEnd(s, u"03") && s.token(2) == u"of" && IsNounClass(s.CurrentClass);
      })) {
    if (s.PluralFlag > 0) SetCur(s, NounForm(s, Cur(s), 4));
    return FinishWith(s, u"01");
  }
  if (auto act2012 = Rule(s, kProc, 2012, [&] {
        return s.TargetIndex > 2 && HoldsNumber(s.slot(-2)) && !Contains(s.slot(-2), u" ");
      }))
    MarkAtSlot(s, -2, kMarkNumeral);
  // A noun or modifier after a number: the partitive, in one slot with the
  // number; singular after a number above one ("kaksi isoa", "50 000
  // kausiluonteista"), plural otherwise.
  if (auto act2013 = Rule(s, kProc, 2013, [&] {
        return s.TargetIndex > 2 && NounOrModifier(s.CurrentClass) && s.mark(-2) == kMarkNumeral;
      })) {
    if (s.FunctionCodeSeen == 0)
      SetCur(s, NounForm(s, Cur(s), IsCardinalAboveOne(s.slot(-2)) ? 7 : 4));
    FoldWithBlank(s);
    CodeAtSlot(s, 0, u"01");
    s.PluralFlag = 1;
    MarkAtSlot(s, 0, kMarkPlural);
    return true;
  }
  // Unlike 2014, which makes the noun after "of" a genitive owner before its
  // thing ("kahvin kuppi maksaa", the coffee's cup): after a measure the
  // thing measured follows it in the partitive ("kuppi kahvia maksaa").
  if (auto act90042 = Rule(s, kProc, 90042, [&] {
        return CodesEnd(s, u"0191") && IsNounClass(s.CurrentClass) && s.token(1) == u" " &&
               IsEnglishMeasure(LowerCased(s.token(-4)));
      })) {
    FinishMeasuredThing(s);
    return true;
  }
  if (auto act2014 = Rule(s, kProc, 2014, [&] {
        return CodesEnd(s, u"0191") && NounOrModifier(s.CurrentClass) && s.token(1) == u" ";
      })) {
    SetCur(s, NounForm(s, Cur(s), s.PluralFlag + 1));
    return FinishWith(s, u"01");
  }
  if (auto act2015 = Rule(s, kProc, 2015, [&] {
        return CodesEnd(s, u"0195") && s.CurrentClass == kClassModifier &&
               IsEntryOf(u" has have had ", s.slot(-2));
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act2016 = Rule(s, kProc, 2016, [&] {
        return CodesEnd(s, u"019505") && s.CurrentClass == kClassModifier &&
               IsEntryOf(u" has have had ", s.slot(-4));
      })) {
    FoldWithBlank(s);
    return true;
  }
  // A noun after a subject and "has", "have" or "had", with or without a
  // modifier between.
  if (auto act2017 = Rule(s, kProc, 2017,
           [&] {
             return IsNounClass(s.CurrentClass) &&
                    ((CodesEnd(s, u"0195") && IsEntryOf(u" has have had ", s.slot(-2))) ||
                     (CodesEnd(s, u"019505") && IsEntryOf(u" has have had ", s.slot(-4))));
           })) {
    // The object is coded: the word is finished.
    RewriteHadHasSubject(s);
    return true;
  }
  if (auto act2018 = Rule(s, kProc, 2018, [&] { return CodesEnd(s, u"8891"); })) {
    CodeAtSlot(s, -2, u"90");
    s.setSlot(-2, u"from");
  }
  // A word ending in a digit (an empty word too) is a modifier.
  if (auto act2019 = Rule(s, kProc, 2019, [&] { return Cur(s).empty() || EndsInDigit(Cur(s)); })) {
    s.CurrentClass = kClassModifier;
    if (CodesEnd(s, u"91")) {
      AppendCode(s, u"05");
      MarkAtSlot(s, 0, kMarkNumeral);
      return true;
    }
  }
  // A noun after a source word with "'s": that word's genitive and the noun
  // in one slot, coded as the current word.
  if (auto act2020 = Rule(s, kProc, 2020, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) != kMarkGenitive && HasPossessiveS(s.token(-2));
      })) {
    s.setSlot(-2, GenitiveOfPrevious(s));
    MergeWithBlank(s);
    if (InRange([&] { return s.CasePrepositions.Has(s.token(2)); })) {
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  const RuleScope acts90018(s);
  // A past form after "was", or "has" and a word, that was absorbed: the
  // past active participle.
  // Added: an -ing verb right after "was" has taken the auxiliary's slot as
  // the past continuous in one past verb; it is no participle ("Minun
  // sisareni mennyt").
  const bool past_continuous = Rule(s, kProc, 90018, [&] {
    return s.CurrentClass == kClassVerb && s.VerbForm == 1 && EndsWith(s.TypedWord, u"ing") &&
           s.token(-2) == u"was";
  });
  if (auto act2021 = !past_continuous ? Rule(s, kProc, 2021, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (s.token(-2) == u"was" || (s.SourceIndex > 4 && s.token(-4) == u"has"));
      }) : RuleNotTried()) {
    SetCur(s, VerbFormOf(s, Cur(s), 4));
    AppendCode(s, u"03");
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
