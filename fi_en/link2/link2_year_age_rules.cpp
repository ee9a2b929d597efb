// Second-link rules for year phrases ("as from the year 1995", "the year
// 1999", "in the 1990s"), an age ("becomes 50-years-old"), "since" and "up
// to" folded into the phrase before them, forms of "be" turned into "have"
// before a perfect participle, a modifier that opens the sentence, "to"
// before a base-form verb after a plural noun and "'s" across a modifier.
#include <array>
#include <utility>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_opening_rules.h"
#include "fi_en/link2/link2_rules.h"
#include "state/rule.h"
#include "wordforms/finnish/numeral_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The final auxiliary of a slot before a perfect participle, and its form of
// "have".
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> kPerfectAuxiliaries{{
    {u" is", u" has"},
    {u" am", u" have"},
    {u" are", u" have"},
    {u" was", u" had"},
    {u" were", u" had"},
}};

bool EndsInBeForm(std::u16string_view text) {
  for (const auto& [be, have] : kPerfectAuxiliaries)
    if (EndsWith(text, be)) return true;
  return false;
}

// The English of the cardinal numerals written as words.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 21> kNumeralEnglish{{
    {u"yksi", u"one"},           {u"kaksi", u"two"},
    {u"kolme", u"three"},        {u"neljä", u"four"},
    {u"viisi", u"five"},         {u"kuusi", u"six"},
    {u"seitsemän", u"seven"},    {u"kahdeksan", u"eight"},
    {u"yhdeksän", u"nine"},      {u"kymmenen", u"ten"},
    {u"yksitoista", u"eleven"},  {u"kaksitoista", u"twelve"},
    {u"kolmetoista", u"thirteen"}, {u"neljätoista", u"fourteen"},
    {u"viisitoista", u"fifteen"}, {u"kuusitoista", u"sixteen"},
    {u"seitsemäntoista", u"seventeen"}, {u"kahdeksantoista", u"eighteen"},
    {u"yhdeksäntoista", u"nineteen"}, {u"sata", u"a hundred"},
    {u"tuhat", u"a thousand"},
}};

// The English of a numeral's case form, or "" when the word is none.
std::u16string NumeralEnglish(std::u16string_view word, paradigm::NumeralCase which) {
  const std::u16string base = paradigm::NumeralOfCaseForm(Lower(word), which);
  for (const auto& [finnish, english] : kNumeralEnglish)
    if (!base.empty() && base == finnish) return std::u16string(english);
  return u"";
}

// A numeral's case form that ends or opens a span becomes the span's English
// phrase; the postposition after it, when there is one, is consumed.
void NumeralSpan(State& s, std::u16string_view english, int consumed) {
  SetCur(s, english);
  s.PendingWord.clear();
  s.PluralFlag = 0;
  s.CurrentClass = kClassPhrase;
  s.SourceIndex += consumed;
}

// Spans of numbers and hours written as words; fall through with the phrase.
void NumeralSpanRules(State& s) {
  // Added: a numeral in the illative before "asti" or "saakka" is the end of
  // the span ("viiteen asti": "until five"), where the analysis read the form
  // as another noun or gave it "to the" ("until the reference", "to the four
  // until").
  std::u16string english;
  if (auto act90066 = Rule(s, kProc, 90066, [&] {
        if (!InWordList(u" asti saakka ", s.token(2))) return false;
        english = NumeralEnglish(s.token(0), paradigm::NumeralCase::kIllative);
        return !english.empty();
      })) {
    // The phrase "yhdeksästä viiteen" ("nine to five") already holds it.
    const std::u16string to = u" to " + english;
    if (EndsWith(Cur(s), to) && Cur(s).size() > to.size()) {
      const std::u16string start = Left(Cur(s), Len(Cur(s)) - Len(to));
      return NumeralSpan(s, u"from " + start + u" until " + english, 2);
    }
    return NumeralSpan(s, u"until " + english, 2);
  }
  // Added: a numeral in the elative before "lähtien" or "alkaen" is the start
  // of the span ("kymmenestä lähtien": "since ten", "alkaen": "from ten
  // onwards").
  if (auto act90067 = Rule(s, kProc, 90067, [&] {
        if (!InWordList(u" lähtien alkaen ", s.token(2))) return false;
        english = NumeralEnglish(s.token(0), paradigm::NumeralCase::kElative);
        return !english.empty();
      })) {
    if (s.token(2) == u"lähtien") return NumeralSpan(s, u"since " + english, 2);
    return NumeralSpan(s, u"from " + english + u" onwards", 2);
  }
  // Added: a numeral in the elative before one in the illative opens the span
  // ("yhdeksästä viiteen": "from nine"), where it lost its "from".
  if (auto act90068 = Rule(s, kProc, 90068, [&] {
        if (!EndingInList(u" sta stä ", s.token(0), 3)) return false;
        english = NumeralEnglish(s.token(0), paradigm::NumeralCase::kElative);
        return !english.empty() &&
               !NumeralEnglish(s.token(2), paradigm::NumeralCase::kIllative).empty();
      })) {
    NumeralSpan(s, u"from " + english, 0);
  }
}

// Years, ages, "since" and "up to"; true when a rule ended the word.
bool YearPhraseRules(State& s) {
  NumeralSpanRules(s);
  if (auto act501 = Rule(s, kProc, 501, [&] {
        return Cur(s) == u"from year" && NumericValue(s.token(2)) > 0 && s.token(4) == u"alkaen";
      })) {
    // "vuodesta 1995 alkaen": the number and "alkaen" are taken here.
    SetCur(s, u"as from the year " + s.token(2));
    s.CurrentClass = kClassPhrase;
    s.SourceIndex += 4;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return Cur(s) == u"fill" && NumericValue(s.token(2)) > 0 && s.token(4) == u"vuotta";
      })) {
    // "täyttää 50 vuotta": an age, not a filling.
    SetCur(s, u"becomes " + s.token(2) + u"-years-old");
    s.CurrentClass = kClassPhrase;
    s.SourceIndex += 4;
  }
  if (auto act503 = Rule(s, kProc, 503, [&] { return s.TargetIndex > 2 && EndsWith(s.slot(-2), u" Fire"); }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"Fire", u"fire"));
  if (auto act504 = Rule(s, kProc, 504,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; }))
    ReplaceBeWithHaveInPhrase(s);
  if (auto act505 = Rule(s, kProc, 505,
           [&] { return s.CurrentClass == kClassPhrase && StartsWith(Cur(s), u"to be "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"since" && StartsWith(s.slot(-2), u"from ");
      })) {
    // "from the start" + "since": "since the start".
    FoldIntoPrevious(s, ReplaceWholeWords(s.slot(-2), u"from ", u"since "));
    return true;
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      })) {
    s.CodeString = u"05";
    return true;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return NumericValue(Cur(s)) > 0 && Contains(s.TypedWord, u"-") && !s.PendingWord.empty();
      })) {
    // "1990-luvulla": "in the 1990s".
    return FinishAfterPendingWordAndThe(s, u"05");
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return s.TargetIndex > 2 && NumericValue(Cur(s)) > 0 && s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u"year");
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"up to" && StartsWith(s.slot(-2), u"to ");
      })) {
    // "to 50 per cent" + "up to": "up to 50 per cent".
    FoldIntoPrevious(s, u"up to " + Mid(s.slot(-2), 4));
    return true;
  }
  return false;
}

// Classes, "to" + verb, "'s" and perfect auxiliaries; true when a rule ended
// the word.
bool CodeAndAuxiliaryRules(State& s) {
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && Cur(s) == u"support";
      }))
    s.CurrentClass = kClassName;
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.TypedWord) && s.mark(-2) == kNoMark &&
               s.token(-2) != s.PreviousHeadword;
      }))
    AbsorbPrevious(s);
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.PreviousPluralFlag > 0;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.TypedWord == s.Headword &&
               s.mark(-4, 4) == u"g1  ";
      })) {
    // "the company" + "new" + "director": "the company's new director".
    // Added: the singular noun after its genitive owner and a modifier clears the marker of a noun made plural, as link 3 does for a singular noun this rule keeps from reaching it, so the owned noun's number and not a plural owner's decides the verb ("Poikien iso koira haukkuu." gave "Boys' big dog are barking.", now "Boys' big dog is barking.").
    if (auto act90073 = Rule(s, kProc, 90073, [&] { return SingularNounAfterPluralOwner(s, -4); }))
      TakeOwnedNounsNumber(s, -4);
    s.setSlot(-4, s.slot(-4) + u"'s");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.TypedWord, u"t") && EndsInBeForm(s.slot(-2));
      })) {
    // Only the final word changes: "the island is" -> "the island has".
    for (const auto& [be, have] : kPerfectAuxiliaries) {
      const std::u16string before = s.slot(-2);
      if (EndsWith(before, be))
        s.setSlot(-2, Left(before, Len(before) - Len(be)) + std::u16string(have));
    }
  }
  return false;
}

}  // namespace

bool YearAndAgeRules(State& s) { return YearPhraseRules(s) || CodeAndAuxiliaryRules(s); }

}  // namespace kelvor::fien
