// Hyphenated words whose first part is a number or a single character: ages,
// decades, roads, page counts and number ranges; and the lookup steps that
// every rule of the hyphenated-word handler shares.
#include <tuple>

#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/hyphenated_word_steps.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"

namespace kelvor::hyphenated {

bool LookUp(State& s, int cut, std::u16string ending) {
  LookUpWord(s, cut, std::move(ending));
  return s.FoundFlag > 0;
}

bool Analyse(State& s) {
  s.FoundFlag = 0;
  // A part is analysed as the compound splitter analyses its parts: a part
  // the analyser cannot read is not handed on to the splitter, which would
  // make any short unknown part a name and leave the handler's own later
  // readings (the prefix table, parts copied from a capitalised word)
  // nothing to do.
  const bool in_compound = s.CompoundInProgress;
  s.CompoundInProgress = true;
  AnalyseWordForm(s);
  s.CompoundInProgress = in_compound;
  return s.FoundFlag > 0;
}

bool LookUpElseAnalyse(State& s) { return LookUp(s) || Analyse(s); }

void NewSlot(State& s, std::u16string_view text, int word_class) {
  s.FoundFlag = 1;
  s.appendSlot(text);
  s.CurrentClass = word_class;
}

bool SecondPartOrGiveBack(State& s, std::u16string key) {
  s.LookupKey = std::move(key);
  if (LookUpElseAnalyse(s)) return true;
  GiveSlotBack(s);
  s.FoundFlag = 0;
  return false;
}

void GiveSlotBack(State& s) {
  if (s.TargetIndex > 0) --s.TargetIndex;
}

void JoinIntoSeparatorSlot(State& s, std::u16string_view sep) {
  if (s.TargetIndex < 2) return;
  s.setSlot(-1, s.slotAt(s.TargetIndex - 1) + std::u16string(sep) + s.slot(0));
  --s.TargetIndex;
}

namespace {

// The slot's first word, or "" when the slot is a single word.
std::u16string FirstWordOfSlot(const State& s) {
  const std::u16string slot = s.slotAt(s.TargetIndex);
  const long blank = Find(slot, u" ");
  return blank > 0 ? Left(slot, blank - 1) : std::u16string();
}

}  // namespace

bool PassesPrepositionTest(const State& s) {
  return InWordList(s.CasePrepositions, FirstWordOfSlot(s));
}

namespace {

struct AgeEnding {
  const char16_t* ending;
  const char16_t* suffix;
  const char16_t* pending;  // nullptr: PendingWord left as the entry cleared it
  int word_class;
  bool genitive;
};

// Age and decade endings, tried in this order (a longer ending before the
// shorter one it ends with).
constexpr AgeEnding kAgeEndings[] = {
    {u"-vuotiaalle", u"-year-old", u"to", 2, false},
    {u"-vuotisessa", u"-year-old", u"in", 2, false},
    {u"-vuotiaalla", u"-year-old", u"with", 2, false},
    {u"-vuotiaat", u"-year-olds", nullptr, 2, false},
    {u"-vuotiailla", u"-year-olds", u"with", 2, false},
    {u"-vuotialla", u"-year-old", u"with", 2, false},
    {u"-luvulta", u"s", u"from", 2, false},
    {u"-luvulla", u"s", u"in", 2, false},
    {u"-luvun", u"s", nullptr, 2, true},
    {u"-luvuilta", u"s", u"from", 2, false},
    {u"-luvulle", u"s", u"to", 2, false},
    {u"-vuotiaiden", u"-year-old", nullptr, 2, true},
    {u"-kuukautinen", u"-month-old", nullptr, 2, false},
    {u"-vuotiana", u"-year-old", u"as", 2, false},
    {u"-vuotiaaksi", u"-year-old", u"to be", 2, false},
    {u"-vuotias", u"-year-old", nullptr, 2, false},
    {u"-vuotiaan", u"-year-old", nullptr, 5, true},
    {u"-vuotiaasta", u"-year-old", u"from", 2, false},
};
// The second pass knows one more row, tried between "-vuotias" and
// "-vuotiaan".
constexpr AgeEnding kPredicateAge = {u"-vuotiaana", u"-year-old", u"as", 2, false};

// The endings of an adjective in -inen made of a noun ("litrainen" of
// "litra"), in its cases, longest first where one ends another.
constexpr const char16_t* kInenEndings[] = {
    u"isessa", u"isessä", u"isella", u"isellä", u"iselle", u"isesta", u"isestä", u"iseksi",
    u"isilla", u"isillä", u"isille", u"isissa", u"isissä", u"iseen", u"isiin", u"isina",
    u"isinä", u"isena", u"isenä", u"inen", u"isen", u"ista", u"istä", u"iset", u"isten",
    u"isia", u"isiä",
};

// The noun an -inen adjective is made of, looked up and written in the
// slot; a word that is no such adjective, or whose stem is no noun, leaves
// no trace.
bool NounOfInenAdjective(State& s, const std::u16string& word) {
  for (const char16_t* ending : kInenEndings) {
    const std::u16string_view e(ending);
    if (!EndsWith(word, e) || Len(word) < Len(e) + 2) continue;
    Trial trial(s);
    s.LookupKey = Left(word, Len(word) - Len(e));
    s.FoundFlag = 0;
    if (LookUp(s) && s.CurrentClass == kClassNoun && !Contains(s.slot(0), u" ")) return true;
    trial.Undo();
    return false;
  }
  return false;
}

// Consumes the next source word: the driver goes on after it.
void ConsumeNextWord(State& s) { s.SourceIndex += 2; }

void WriteAgeEnding(State& s, const std::u16string& key, const AgeEnding& row) {
  NewSlot(s, Left(key, Len(key) - Len(row.ending)) + row.suffix, row.word_class);
  if (row.pending != nullptr) s.PendingWord = row.pending;
  if (row.genitive) s.setGenitive(0, 1);
}

// The steps after a decade in the ablative: "1990-luvulta lähtien".
// Numbered from `base` as places of the decade rule: the steps run in both
// passes of the number-prefix rules, each pass with its own block of numbers.
void SinceSteps(State& s, int base) {
  for (const auto& [number, word, word_class] :
       {std::tuple{base + 1, u"asti", 8}, std::tuple{base + 2, u"lähtien", 1},
        std::tuple{base + 3, u"saakka", 1}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, word = word] { return s.token(2) == word; })) {
      s.setSlot(0, u"since the " + s.slot(0));
      s.CurrentClass = word_class;
      ConsumeNextWord(s);
      s.PendingWord.clear();
    }
  }
}

// The steps after a decade in the genitive: "1990-luvun alun".
// Numbered from `base`, as SinceSteps.
void BeginningSteps(State& s, int base) {
  if (auto rule_act = Rule(s, kProc, base + 4, [&] { return s.token(2) == u"alun"; })) {
    s.setSlot(0, u"the beginning of the " + s.slot(0));
    ConsumeNextWord(s);
  }
  if (auto rule_act = Rule(s, kProc, base + 5, [&] { return s.TargetIndex > 2 && s.slot(-2) == u"then"; })) {
    s.setSlot(-2, u"since the");
  }
}

}  // namespace

// Numbered from `base`: the same rules run in two passes (base 300, the
// rules themselves, and the second pass's places of its rule), each with its
// own block of numbers; `step_base` numbers the steps after a decade.
bool NumberPrefixRules(State& s, const std::u16string& whole_key, int base, int step_base) {
  const bool second_pass = base != 300;
  const std::u16string key = s.LookupKey;
  long hyphen = Find(key, u"-");
  const long second_hyphen = hyphen > 0 ? Find(key, u"-", hyphen + 1) : 0;
  const bool open =
      hyphen > 0 && hyphen < Len(key) && (NumericValue(Left(key, hyphen - 1)) > 0 || hyphen == 2);
  if (!open) {
    s.LookupKey = whole_key;
    return false;
  }
  // "10-12-vuotiaat", "f-16-koneet": the first part runs to the second hyphen.
  if (second_hyphen > 0 && (IsDigit(CharAt(key, hyphen + 1).c_str()[0]) ||
                            IsDigit(CharAt(key, second_hyphen + 1).c_str()[0]))) {
    hyphen = second_hyphen;
  }
  const std::u16string first = Left(key, hyphen - 1);
  const std::u16string tail = Mid(key, hyphen + 1);

  if (auto rule_act = Rule(s, kProc, base + 3, [&] { return !second_pass && EndsWith(key, u"-vuotiaita"); })) {
    NewSlot(s, ReplaceAll(key, u"-vuotiaita", u"-year-olds"), kClassPhrase);
    return true;
  }
  if (auto rule_act = Rule(s, kProc, base + 4, [&] { return tail == u"tien"; })) {
    NewSlot(s, u"highway " + first, kClassGenitiveEntry);
    return true;
  }
  if (auto rule_act = Rule(s, kProc, base + 5, [&] { return tail == u"sivuinen"; })) {
    NewSlot(s, first + u" page", kClassModifier);
    return true;
  }
  for (const auto& [number, next, lead] :
       {std::tuple{base + 6, u"alusta", u"from the beginning of the "},
        std::tuple{base + 7, u"lopulta", u"from the end of the "},
        std::tuple{base + 8, u"lopussa", u"at the end of the "}}) {
    if (auto rule_act = Rule(s, kProc, number,
             [&, next = next] { return tail == u"luvun" && s.token(2) == next; })) {
      NewSlot(s, lead + first + u"s", kClassPhrase);
      ConsumeNextWord(s);
      return true;
    }
  }
  if (auto rule_act = Rule(s, kProc, base + 9, [&] { return EndsInDigit(key); })) {
    NewSlot(s, key, kClassNoun);
    return true;
  }
  // The second pass tries "-vuotiaita" after the digit-final rule, as a plain
  // age of class 2.
  if (auto rule_act = second_pass ? Rule(s, kProc, 60119, [&] { return EndsWith(key, u"-vuotiaita"); })
                                   : RuleNotTried()) {
    NewSlot(s, Left(key, Len(key) - 10) + u"-year-olds", kClassName);
    return true;
  }
  for (const AgeEnding& row : kAgeEndings) {
    if (const RuleScope acts60120(s); acts60120.When(
            second_pass && std::u16string_view(row.ending) == u"-vuotiaan" &&
            Rule(s, kProc, 60120, [&] { return EndsWith(key, kPredicateAge.ending); }))) {
      WriteAgeEnding(s, key, kPredicateAge);
      return true;
    }
    if (auto rule_act = Rule(s, kProc, base + 10, [&] { return EndsWith(key, row.ending); })) {
      WriteAgeEnding(s, key, row);
      if (std::u16string_view(row.ending) == u"-luvulta") SinceSteps(s, step_base);
      if (std::u16string_view(row.ending) == u"-luvun") BeginningSteps(s, step_base);
      return true;
    }
  }
  if (auto rule_act = Rule(s, kProc, base + 11, [&] {
        s.LookupKey = second_hyphen > 0 ? Mid(key, second_hyphen + 1) : key;
        return LookUp(s);
      })) {
    s.setSlot(0, Left(s.token(0), second_hyphen) + s.slot(0));
    return true;
  }
  s.LookupKey = Lower(s.token(0));
  if (auto rule_act = Rule(s, kProc, base + 12, [&] {
        if (Right(s.LookupKey, 5) != u"seksi") return false;
        const std::u16string lowered = s.LookupKey;
        s.LookupKey = Mid(lowered, hyphen + 1);
        const bool found = LookUp(s, 5, u"nen");
        s.LookupKey = lowered;
        return found;
      })) {
    s.setSlot(0, u"to be " + Left(s.LookupKey, hyphen) + s.slot(0));
    s.CurrentClass = kClassOther;
    return true;
  }
  // Added: a number and an adjective in -inen made of a noun, in any case
  // ("1,7-litraisella", "150-hevosvoimaisen"), which the listed rules leave
  // to the part-by-part split: the English compound adjective, the noun in
  // the singular: "1,6-litrainen" gave "1,6 litrainen" without it. The
  // first pass has tried it on the same key, so the second does not.
  if (auto rule_act = !second_pass ? Rule(s, kProc, 90001, [&] {
        return NumericValue(first) > 0 && NounOfInenAdjective(s, tail);
      })
                                   : RuleNotTried()) {
    s.setSlot(0, ReplaceAll(first, u",", u".") + u"-" + s.slot(0));
    s.CurrentClass = kClassModifier;
    s.PendingWord.clear();
    s.PluralFlag = 0;
    s.setGenitive(0, 0);
    return true;
  }
  s.LookupKey = whole_key;
  return false;
}

}  // namespace kelvor::hyphenated
