// Chain-head rules for held verbs placed after the word they wait for,
// quantity nouns that take the next noun with " of ", -va participles,
// the question forms "teekö"/"teikö" and coordinated genitives.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
constexpr char16_t kQuantityNouns[] =
    u" dozens series couple millions hundreds thousands amount rest bunch remainder part some"
    u" heap majority piece group handful cupful full ";

// Measures of a substance or of things, singular and plural: "kupin kahvia"
// is "a cup of coffee", "kaksi kiloa omenoita" "two kilos of apples".
constexpr char16_t kSingleMeasures[] =
    u" cup glass bottle kilo litre liter slice bag box packet package can tin plate bowl jar"
    u" mug pot spoonful teaspoon tablespoon pint loaf carton bucket portion kilogram gram"
    u" jug basket sack pair parcel ";
constexpr char16_t kPluralMeasures[] =
    u" cups glasses bottles kilos litres liters slices bags boxes packets packages cans tins"
    u" plates bowls jars mugs pots spoonfuls teaspoons tablespoons pints loaves cartons"
    u" buckets portions kilograms grams jugs baskets sacks pairs parcels pieces ";

// A count before a measure: digits or an English number word ("two", "10").
bool NumberWordOrDigits(const std::u16string& word) {
  return NumericValue(word) > 0 ||
         IsEntryOf(u" two three four five six seven eight nine ten eleven twelve twenty ",
                   LowerCased(word));
}

// The current word is a Finnish partitive (its typed form is not its
// dictionary form and ends in "a" or "ä"): the thing measured.
bool PartitiveNoun(const State& s) {
  const std::u16string typed = Lower(s.TypedWord);
  return IsNounClass(s.CurrentClass) && typed != Lower(s.Headword) &&
         (EndsWith(typed, u"a") || EndsWith(typed, u"ä"));
}

// A measure in the previous slot ("the cup" of "kupin", "glass" of "lasi")
// before a partitive: one slot, "a cup of coffee". True when the word was
// finished.
bool MeasureBeforeSubstance(State& s, const std::u16string& before, const std::u16string& measure) {
  const bool single = IsEntryOf(kSingleMeasures, LowerCased(measure));
  // A number and its measure ("two bottles" of "kaksi pulloa") count too.
  const long blank = Find(measure, u" ");
  const bool counted = blank > 0 && NumberWordOrDigits(Left(measure, blank - 1)) &&
                       IsEntryOf(kPluralMeasures, LowerCased(Mid(measure, blank + 1)));
  const RuleScope acts90071(s);
  // Unlike 504, whose list holds no measure of a substance: "kupin kahvia"
  // came out as an owner, "the cup's coffee", where it is "a cup of coffee".
  if (!Rule(s, kProc, 90071, [&] {
        return (single || counted || IsEntryOf(kPluralMeasures, LowerCased(measure))) &&
               PartitiveNoun(s);
      }))
    return false;
  std::u16string phrase = before;
  // One measure of it is "a" measure; the genitive's "the" or none is wrong.
  if (single && (StartsWith(Lower(before), u"the ") || before == measure))
    phrase = (BeginsWithCapital(before) ? u"A " : u"a ") + Lower(measure);
  if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
  FoldIntoPrevious(s, phrase + u" of " + Cur(s));
  AbsorbSlot(s, s.TargetIndex);
  SetMarkRel(s, 0, kNoMark);
  return true;
}

// A quantity noun before the current noun takes it with " of ": "dozens of
// people". True when the word was finished.
bool QuantityBeforeNoun(State& s) {
  if (!InRange([&] { return IsNounClass(s.CurrentClass) && s.TargetIndex > 2; })) return false;
  if (s.slot(-2) == u"dozen") s.setSlot(-2, u"dozens");
  if (!(s.PendingWord.empty() || StartsWith(s.PendingWord, u"from"))) return false;
  const std::u16string before = s.slot(-2);
  const std::u16string quantity = StartsWith(before, u"the ") ? Mid(before, 5) : before;
  const RuleScope acts504(s);
  if (!Rule(s, kProc, 504, [&] { return IsEntryOf(kQuantityNouns, LowerCased(quantity)); }))
    return MeasureBeforeSubstance(s, before, quantity);
  PluraliseEnglishNoun(s);
  FoldIntoPrevious(s, s.slot(-2) + u" of " + Cur(s));
  AbsorbSlot(s, s.TargetIndex);
  SetMarkRel(s, 0, kNoMark);
  return true;
}

// Held verbs, quantities and word senses after a genitive; true when a rule
// stopped.
bool HeldVerbAndQuantityRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return CodesEnd(s, u"010301") && StartsWith(Cur(s), u"to be ") &&
               EndsWith(s.TypedWord, u"n") && s.mark(-2) == kMarkGenitive;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act502 = Rule(s, kProc, 502, [&] { return Cur(s) == u"indicate" && s.token(4) == u"mieltä"; })) {
    // "osoittaa ... mieltä": the verb alone carries the idiom.
    s.setToken(4, u"");
    SetCur(s, u"demonstrate");
  }
  if (auto act503 = Rule(s, kProc, 503, [&] { return CodesEnd(s, u"29") && !s.HeldVerb.empty(); })) {
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    AbsorbPrevious(s);
  }
  if (QuantityBeforeNoun(s)) return true;
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"hold" && s.CurrentClass == kClassVerb &&
               BeginsWithCapital(s.slot(-2));
      }))
    SetCur(s, u"consider");
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"outside of" && s.mark(-2) == kMarkGenitive;
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"separate" && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"resignation");
    s.CurrentClass = kClassNoun;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               s.mark(-2) == kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && !s.HeldPhraseVerb.empty() && s.CurrentClass > kClassName;
      })) {
    // The noun phrase the held verb waited for is complete.
    ReplaceCodes(s, kCodeQuestion, kCodeAbsorbed);
    if (s.HeldPhraseVerb == u"make") s.HeldPhraseVerb = u"do";
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  return false;
}

// -va participles, question forms and coordinated genitives; true when a
// rule stopped.
bool ParticipleAndCoordinationRules(State& s) {
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"9905") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-2) == kMarkVaParticiple;
      })) {
    // Pronoun, participle, noun: noun, participle, pronoun in one slot.
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    s.setSlot(-4, Cur(s) + u" " + s.slot(-2) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return Len(s.Headword) > 8 && s.CurrentClass == kClassModifier &&
               EndingInList(u" va vä ", s.token(0), 2);
      }))
    SetMarkRel(s, 0, kMarkVaParticiple);
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return Len(s.Headword) > 8 && s.CurrentClass == kClassModifier &&
               EndingInList(u" via viä vaa vää ", s.token(0), 3);
      }))
    SetMarkRel(s, 0, kMarkVaParticiple);
  if (auto act513 = Rule(s, kProc, 513, [&] { return CodesEnd(s, u"01") && s.mark(0) == kMarkVaParticiple; })) {
    return FinishWith(s, u"05");
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return !s.PendingWord.empty() && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      }))
    s.setGenitive(0, 0);
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"function" && s.CurrentClass == kClassVerb &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"action");
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    s.setSeparator(u", ");
  }
  for (const auto& [rule, form, auxiliary] :
       {std::tuple{516, u"teekö", u"do"}, std::tuple{517, u"teikö", u"did"}}) {
    if (auto rule_act = Rule(s, kProc, rule, [&, form = form] { return Cur(s) == form; })) {
      SetCur(s, auxiliary);
      s.HeldPhraseVerb = u"make";
      AppendCode(s, kCodeQuestion);
      return true;
    }
  }
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassGenitiveEntry &&
               EndsWith(s.slot(-2), u"- and") && s.mark(-2) != kMarkPreposition;
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return EndsWith(Cur(s), u" don't") && IsEntryOf(u" i you we they ", FirstWord(Cur(s)));
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act520 = Rule(s, kProc, 520, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               ((EndsWith(s.slot(-2), u"- and") && s.mark(-2) != kMarkPreposition) ||
                (EndsWith(s.slot(-2), u" and") && s.mark(-2) == kMarkGenitive));
      })) {
    // A genitive coordinated with the one before it: one slot.
    const bool dash = EndsWith(s.slot(-2), u"- and") && s.mark(-2) != kMarkPreposition;
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    if (dash) SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  return false;
}

}  // namespace

bool QuantityAndHeldVerbRules(State& s) {
  return HeldVerbAndQuantityRules(s) || ParticipleAndCoordinationRules(s);
}

}  // namespace kelvor::fien
