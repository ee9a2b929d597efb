// Finnish noun phrases out of English ones: "A of B" as B in the genitive
// before A (with a postposition moved behind the phrase), nouns joined by
// "and" or "or", a noun's genitive or partitive plural, nationality
// compounds, "last time" phrases and verbal nouns after a preposition.
#include <string>
#include <string_view>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/degree_forms.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kCoordinatedProc = "InflectCoordinatedNouns";
constexpr const char* kNounListProc = "InflectNounList";
constexpr const char* kGenitiveProc = "InflectNounGenitive";
constexpr const char* kNumberProc = "InflectNounNumber";
constexpr const char* kJoinProc = "JoinNounNoun";
constexpr const char* kNationalityProc = "RepairNationalityWord";
constexpr const char* kGerundProc = "InflectGerundAfterPreposition";
constexpr const char* kEarlierGerundProc = "InflectGerundAfterEarlierPreposition";

// The genitive, singular or plural by PluralFlag, of the noun in a slot.
void Genitive(State& s, int slot) { SetSlotForm(s, kParadigmNoun, slot, s.PluralFlag + 1); }

// The possessive suffix a genitive personal pronoun gives its noun ("minun":
// "ni", "hänen": "nsa" or "nsä" by the noun's harmony); "" for another word.
std::u16string SuffixOfGenitivePronoun(std::u16string_view pronoun, std::u16string_view noun) {
  if (pronoun == u"minun") return u"ni";
  if (pronoun == u"sinun") return u"si";
  if (pronoun == u"meid\u00e4n") return u"mme";
  if (pronoun == u"teid\u00e4n") return u"nne";
  if (pronoun == u"h\u00e4nen" || pronoun == u"heid\u00e4n") return Harmonised(u"nsa", noun);
  return {};
}

// A nationality word with a case ending on the whole word ("englantilaisissa"
// read as "englantilainen" + "issa") and the stem it takes in a compound.
struct NationalityRow {
  std::u16string_view ending;
  std::u16string_view stem;
};
constexpr NationalityRow kNationalityEndings[] = {
    {u"laineniksi", u"lais"}, {u"läineniksi", u"läis"}, {u"lainenissa", u"lais"},
    {u"läinenissä", u"läis"}, {u"lainenista", u"lais"}, {u"läinenistä", u"läis"},
    {u"lainenille", u"lais"}, {u"läinenille", u"läis"},
};

// What a verbal noun in "-minen" becomes after a preposition; "a" stands
// for the vowel the word's harmony gives.
struct GerundRow {
  std::u16string_view preposition;
  std::u16string_view ending;
};
// The preposition two words back, compared exactly.
constexpr GerundRow kEarlierGerundEndings[] = {
    {u"at", u"misella"},   {u"to", u"miselle"}, {u"for", u"miseksi"}, {u"from", u"misesta"},
    {u"with", u"misella"}, {u"on", u"misella"}, {u"in", u"misessa"},
};
// The preposition just before; a later row that holds it wins.
constexpr GerundRow kGerundEndings[] = {
    {u" in on at ", u"misella"},
    {u" from ", u"misesta"},
    {u" to ", u"miselle"},
    {u" for ", u"miseksi"},
};

}  // namespace

void FinishMeasuredThing(State& s) {
  InflectPartitiveObject(s);
  CapitaliseLikeTyped(s);
  const int i = s.TargetIndex;
  s.setSlotAt(i - 2, u"");
  SetCodeAt(s, i - 2, kCodeAbsorbed);
  AppendCode(s, u"01");
}

Finish InflectCoordinatedNouns(State& s) {
  s.LastLookupClass = s.CurrentClass;
  const int i = s.TargetIndex;
  const bool noun = s.CurrentClass < kClassVerb;
  // "A of B" and a noun C after it, with "and" or "or" to come: B, C in the
  // genitive and A in one slot, and a postposition before the phrase behind it.
  const auto merge_of_phrase = [&] {
    Genitive(s, i);
    CapitaliseLikeTyped(s);
    s.setSlotAt(i - 6, s.slotAt(i - 2) + u" " + s.slotAt(i) + u" " + s.slotAt(i - 6));
    s.setSlotAt(i - 4, u"");
    s.TargetIndex = i - 6;
    ReplaceLastCodes(s, 6, kCodeAbsorbed);
    if (CodesEnd(s, u"6188") && ParadigmOfSlot(s, kParadigmNoun, i - 6)) {
      s.setSlotAt(i - 6,
                  SlotStem(s, i - 6) + EndingOf(s, s.PluralFlag + 1) + u" " + s.slotAt(i - 8));
      s.setSlotAt(i - 8, u"");
      SetCodeAt(s, i - 8, kCodeAbsorbed);
    }
  };
  if (auto act1 = Rule(s, kCoordinatedProc, 1, [&] {
        return CodesEnd(s, u"019101") && IsEntryOf(u" and or ", s.token(2)) && noun;
      })) {
    merge_of_phrase();
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kCoordinatedProc, 2,
           [&] { return CodesEnd(s, u"019198") && noun && s.genitive(0) == 0; })) {
    merge_of_phrase();
    return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kCoordinatedProc, 3,
           [&] { return CodesEnd(s, u"61019101") && s.token(1) != u" " && noun; })) {
    Genitive(s, i);
    CapitaliseLikeTyped(s);
    s.setSlotAt(i - 2, s.slotAt(i - 2) + u" " + s.slotAt(i));
    s.setSlotAt(i - 8, s.slotAt(i - 2) + u" " + s.slotAt(i - 6) + u" " + s.slotAt(i - 8));
    s.TargetIndex = i - 8;
    ReplaceLastCodes(s, 8, kCodeAbsorbed);
    return Finish::kHandled;
  }
  if (auto act4 = Rule(s, kCoordinatedProc, 4,
           [&] { return CodesEnd(s, u"61019101") && s.CurrentClass > kClassName; })) {
    // The phrase goes before the postposition; the word moves down and goes
    // on through the caller's rules.
    s.setSlotAt(i - 8, s.slotAt(i - 2) + u" " + s.slotAt(i - 6) + u" " + s.slotAt(i - 8));
    s.setSlotAt(i - 6, s.slotAt(i));
    s.TargetIndex = i - 6;
    ReplaceLastCodes(s, 8, kCodeAbsorbed);
    return Finish::kGoOn;
  }
  if (auto act5 = Rule(s, kCoordinatedProc, 5,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    // A conjunction stuck to B is taken back as the current word, and the
    // source steps back so that the verb comes again after it.
    bool conjunction_taken = false;
    for (const std::u16string_view conjunction : {u"ja", u"tai"}) {
      const std::u16string joined = u" " + std::u16string(conjunction);
      if (!EndsWith(s.slotAt(i - 2), joined)) continue;
      s.setSlotAt(i - 2, ReplaceWholeWords(s.slotAt(i - 2), joined, u""));
      s.SourceIndex -= 2;
      s.setSlotAt(i, conjunction);
      s.SourceIndex -= 2;
      conjunction_taken = true;
    }
    if (i == 7) s.setSlotAt(i - 6, Lower(s.slotAt(i - 6)));
    SwapSlots(s, i - 6, i - 2);
    s.setSlotAt(i - 4, u"");
    SetCodeAt(s, i - 6, u"888888");
    // The current slot now holds the conjunction, which is no verb.
    if (conjunction_taken) return Finish::kGoOn;
    if (auto act1000501 = Rule(s, kCoordinatedProc, 1000501, [&] {
          return s.mark(-6) == kMarkPlural && EndsWith(s.slotAt(i - 2), u"t") &&
                 s.CurrentClass == kClassVerb;
        })) {
      // A plural subject: the verb agrees.
      ParadigmOfSlot(s, kParadigmVerb, i);
      const std::u16string verb = SplitFirstWord(s.slotAt(i)).word;
      s.setSlotAt(i, SlotStem(s, i) + EndingOf(s, 2) + Harmonised(u"vat", verb));
      AppendCode(s, u"03");
      return Finish::kHandled;
    }
    if (s.CurrentClass == kClassVerb && s.VerbForm == 0) {
      AppendCode(s, u"03");
      return Finish::kHandled;
    }
    return Finish::kGoOn;
  }
  // Unlike 6, which makes "A of B" an owner and its thing ("maidon pullo"):
  // after a measure ("a bottle of milk", "two cups of tea") the thing measured
  // follows it in the partitive, "pullon maitoa", "kaksi kuppia teetä".
  if (auto act90701 = Rule(s, kCoordinatedProc, 90701, [&] {
        return CodesEnd(s, u"0191") && noun && IsEnglishMeasure(LowerCased(s.token(-4)));
      })) {
    FinishMeasuredThing(s);
    return Finish::kHandled;
  }
  if (auto act6 = Rule(s, kCoordinatedProc, 6, [&] { return CodesEnd(s, u"0191") && noun; })) {
    Genitive(s, i);
    CapitaliseLikeTyped(s);
    AppendCode(s, u"01");
    if (InRange([&] { return s.token(1) != u" "; })) {
      SwapSlots(s, i, i - 4);
      s.setSlotAt(i - 2, u"");
      SetCodeAt(s, i - 4, u"8888");
    }
    return Finish::kHandled;
  }
  // Unlike 7, which gives the noun after a genitive personal pronoun the
  // bare genitive ("paras päivä of minun elämä": "minun elämän paras päivä"):
  // the owner's possessive suffix goes on it, "minun elämäni paras päivä".
  const std::u16string suffix = SuffixOfGenitivePronoun(Lower(s.slotAt(i - 2)), s.slotAt(i));
  const RuleScope acts90801(s);
  const bool owned = Rule(s, kCoordinatedProc, 90801, [&] {
    return CodesEnd(s, u"019101") && noun && !suffix.empty() && !s.slotAt(i).empty() &&
           !Contains(s.slotAt(i), u" ");
  });
  if (owned && ParadigmOfSlot(s, kParadigmNoun, i)) {
    const std::u16string& plural_genitive = EndingOf(s, 2);
    const std::u16string stem = s.PluralFlag > 0
                                    ? Left(plural_genitive, Len(plural_genitive) - 1)
                                    : EndingOf(s, kStrongSingularSlot);
    s.setSlotAt(i, SlotStem(s, i) + stem + suffix);
    CapitaliseLikeTyped(s);
  }
  if (auto act7 = Rule(s, kCoordinatedProc, 7, [&] { return CodesEnd(s, u"019101") && noun; })) {
    if (!owned) Genitive(s, i);
    s.setSlotAt(i - 2, s.slotAt(i - 2) + u" " + s.slotAt(i));
    s.TargetIndex = i - 2;
    if (InRange([&] { return s.token(1) != u" "; })) {
      SwapSlots(s, i - 2, i - 6);
      s.setSlotAt(i - 4, u"");
      SetCodeAt(s, i - 6, u"8888");
    }
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

Finish InflectNounList(State& s) {
  const int i = s.TargetIndex;
  if (auto act1 = Rule(s, kNounListProc, 1, [&] {
        return CodesEnd(s, u"610191") && s.token(1) == u" " && s.CurrentClass < kClassVerb;
      })) {
    Genitive(s, i);
    AppendCode(s, u"01");
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kNounListProc, 2, [&] {
        return CodesEnd(s, u"610191") && s.token(1) != u" " && s.CurrentClass < kClassVerb;
      })) {
    // The phrase ends here: both nouns in the genitive before the postposition.
    Genitive(s, i);
    if (s.mark(-4) == kMarkPlural) s.PluralFlag = 1;
    Genitive(s, i - 4);
    s.setSlotAt(i - 6, s.slotAt(i) + u" " + s.slotAt(i - 4) + u" " + s.slotAt(i - 6) + u",");
    s.TargetIndex = i - 6;
    ReplaceLastCodes(s, 6, kCodeAbsorbed);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

void InflectCommaList(State& s) {
  const int k = s.TargetIndex - 6;
  if (GetMarkAt(s, k) == kMarkPlural) s.PluralFlag = 1;
  Genitive(s, k);
  s.setSlotAt(k - 2, s.slotAt(k) + u" " + s.slotAt(k + 4) + u" " + s.slotAt(k - 2) + u",");
  for (const int emptied : {k, k + 2, k + 4}) s.setSlotAt(emptied, u"");
  SetCodeAt(s, k, u"888888");
}

void InflectNounGenitive(State& s, int slot) {
  // An adverb in "-sti" is no noun, nor one in "-matta" ("epäilemättä").
  if (auto act1 = Rule(s, kGenitiveProc, 1, [&] {
        const std::u16string& word = s.slotAt(slot);
        return (EndsWith(word, u"sti") || EndingInList(u" matta m\u00e4tt\u00e4 ", word, 5)) &&
               s.CurrentClass == kClassModifier;
      }))
    return;
  // Added: a superlative object takes the stems of the "-in" superlatives
  // ("osti halvimman lipun"); the noun paradigm read "halvin" as a form
  // already inflected and left it in the nominative ("osti halvin lipun").
  if (auto act90801 = Rule(s, kGenitiveProc, 90801,
           [&] { return slot == s.TargetIndex && IsSuperlativeModifier(s); })) {
    if (ParadigmOfSlot(s, kParadigmNoun, slot) &&
        FinnishSuperlativeParadigm(s, s.slotAt(slot)))
      s.setSlotAt(slot, SlotStem(s, slot) + EndingOf(s, s.PluralFlag + 1));
  } else {
    Genitive(s, slot);
  }
  SetMarkAt(s, slot, s.PluralFlag > 0 ? kMarkPlural : kMarkGenitive);
}

bool IsCardinalAboveOne(std::u16string_view text) {
  // An amount in words counts as its number: "22 miljoonaa puntaa".
  const size_t first_blank = text.find(u' ');
  if (first_blank != std::u16string_view::npos && first_blank > 0 && IsDigit(text.front()) &&
      IsDigit(text[first_blank - 1])) {
    bool partitives = true;
    for (size_t start = first_blank + 1; start <= text.size();) {
      size_t end = text.find(u' ', start);
      if (end == std::u16string_view::npos) end = text.size();
      const std::u16string_view word = text.substr(start, end - start);
      partitives = partitives && EndingInList(u" a \u00e4 ", word, 1);
      start = end + 1;
    }
    if (partitives) return true;
  }
  // The last word counts: "noin 55,000", "yli kaksi".
  const size_t blank = text.rfind(u' ');
  const std::u16string_view word =
      blank == std::u16string_view::npos ? text : text.substr(blank + 1);
  // Digits, with the group and decimal marks between them ("55,000", "2.5").
  bool digits = !word.empty() && IsDigit(word.front()) && IsDigit(word.back());
  for (const char16_t ch : word) digits = digits && (IsDigit(ch) || ch == u',' || ch == u'.');
  if (digits) return word != u"1" && word != u"0";
  if (InWordList(
          u" kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen sata tuhat ",
          LowerCased(word)))
    return true;
  // A numeral written as one word of its parts ("yhdeksänkymmentä",
  // "kaksisataaviisi", "yksitoista"): every part a numeral word, and more
  // than one part.
  static constexpr std::u16string_view kParts[] = {
      u"kymmentä", u"kymmenen", u"seitsemän", u"kahdeksan", u"yhdeksän", u"tuhatta", u"toista",
      u"neljä",    u"viisi",    u"kuusi",     u"kolme",     u"kaksi",    u"sataa",   u"tuhat",
      u"sata",     u"yksi"};
  const std::u16string lowered = Lower(word);
  std::u16string_view rest = lowered;
  int parts = 0;
  while (!rest.empty()) {
    bool matched = false;
    for (const std::u16string_view part : kParts) {
      if (rest.substr(0, part.size()) == part) {
        rest.remove_prefix(part.size());
        ++parts;
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  return parts > 1;
}

Finish InflectNounNumber(State& s, int slot) {
  if (auto act1 = Rule(s, kNumberProc, 1, [&] { return s.genitiveAt(slot) > 0; })) {
    Genitive(s, slot);
    SetMarkAt(s, slot, kMarkGenitive);
    CapitaliseLikeTyped(s);
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kNumberProc, 2, [&] { return s.PluralFlag > 0; })) {
    SetSlotForm(s, kParadigmNoun, slot, 4);
    SetMarkAt(s, slot, kMarkPlural);
    return Finish::kHandled;
  }
  CapitaliseLikeTyped(s);
  return Finish::kGoOn;
}

void InflectNounPartitivePlural(State& s) {
  if (s.PluralFlag > 0) SetSlotForm(s, kParadigmNoun, s.TargetIndex, 4);
  CapitaliseLikeTyped(s);
}

void JoinNounNoun(State& s) {
  Genitive(s, s.TargetIndex);
  // The noun after a verbal noun in "-minen" ("ng") is its genitive
  // modifier's head.
  if (auto act2 = Rule(s, kJoinProc, 2,
           [&] { return CodesEnd(s, u"0101") && s.mark(-4) == kMarkIngNoun; })) {
    FoldWithBlank(s);
  } else if (auto act3 = Rule(s, kJoinProc, 3,
                  [&] { return CodesEnd(s, u"01") && s.mark(-2) == kMarkIngNoun; })) {
    AppendCode(s, u"01");
    SetMarkAt(s, s.TargetIndex, kMarkGenitive);
  }
}

void RepairNationalityWord(State& s) {
  const int t = s.TargetIndex;
  if (GetCodeAt(s, t - 2) == u"05") SetCodeAt(s, t - 2, u"01");
  const std::u16string before = s.slotAt(t - 2);
  for (const NationalityRow& row : kNationalityEndings) {
    const RuleAct act1 = Rule(s, kNationalityProc, 1, [&] { return Right(before, 10) == row.ending; });
    if (!act1) continue;
    // The compound stem and the noun as one word, still to be coded.
    MergeAndGoOn(s, ReplaceAll(before, row.ending, row.stem) + s.slotAt(t));
    return;
  }
}

void RewriteLastTime(State& s) {
  const int t = s.TargetIndex;
  s.setSlotAt(t - 2, u"in");
  SetCodeAt(s, t - 2, u"90");
  // "viime" before the word, which moves two slots on.
  const std::u16string word = s.slotAt(t);
  s.appendSlot(u" ");
  s.appendSlot(word);
  s.setSlotAt(t, u"viime");
  AppendCode(s, u"05");
  s.CurrentClass = kClassModifier;
}

void InflectGerundAfterPreposition(State& s) {
  const RuleScope acts1(s);
  if (!Rule(s, kGerundProc, 1,
            [&] { return CodesEnd(s, u"90") && EndsWith(s.slot(0), u"minen"); }))
    return;
  std::u16string vowel;
  ChooseHarmonyVowel(s, vowel);
  const std::u16string preposition = s.slot(-2);
  std::u16string ending;
  for (const GerundRow& row : kGerundEndings)
    if (IsEntryOf(row.preposition, preposition)) ending = ReplaceAll(row.ending, u"a", vowel);
  if (ending.empty()) return;
  s.setSlot(0, ReplaceAll(s.slot(0), u"minen", ending));
  s.CurrentClass = kClassFinnishPostposition;
  SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  s.setSlot(-2, u"");
}

void InflectGerundAfterEarlierPreposition(State& s) {
  const int t = s.TargetIndex;
  const std::u16string gerund = s.slotAt(t - 2);
  const std::u16string preposition = s.slotAt(t - 4);
  for (const GerundRow& row : kEarlierGerundEndings) {
    const RuleAct act1 = Rule(s, kEarlierGerundProc, 1, [&] { return preposition == row.preposition; });
    if (!act1) continue;
    s.setSlotAt(t - 2, ReplaceAll(gerund, u"minen", Harmonised(row.ending, gerund)));
    s.setSlotAt(t - 4, u"");
    SetCodeAt(s, t - 4, kCodeAbsorbed);
    return;
  }
}

}  // namespace kelvor
