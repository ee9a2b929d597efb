// Hyphenated English words, the rules for an English source once the fixed
// affixes and compounds have failed: a second prefix pass, the part-by-part
// split, short prefixes, number words, the two-part fallbacks and the last
// resort that writes every part, translated or as typed.

#include "english/analyse_english_word_form.h"
#include "english/lookup/hyphenated.h"
#include "english/lookup/hyphenated_work.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"

namespace kelvor::hyphenated {

namespace {

// English prefixes translated part by part, the second pass.
enum class PrefixDress { kAppend, kPrepend };
struct PrefixRule {
  int rule;
  const char16_t* english;
  bool whole_key_first;
  bool possessive_before;
  PrefixDress dress;
  const char16_t* finnish;
};
constexpr PrefixRule kPrefixRules[] = {
    {27, u"anti-", false, true, PrefixDress::kPrepend, u"anti-"},
    {28, u"ultra-", false, true, PrefixDress::kPrepend, u"huippu-"},
    {29, u"inter-", true, true, PrefixDress::kAppend, u" kesken"},
    {30, u"re-", true, false, PrefixDress::kAppend, u" uudestaan"},
};

// English suffixes cut before the lookup and what the Finnish word gets.
constexpr TextPairRow kSuffixRules[] = {
    {31, u"-minded", u"-mielinen"},
    {32, u"-like", u"mainen"},
};

// Short English prefixes and the Finnish prefix standing in the same column.
const ColumnTable kShortPrefixes{u" ex us pre pro pc eu uk yk ey ",
                                 u" ex US esi pro pc EU UK YK eu "};

// First parts written with a fixed Finnish word instead of a lookup.
struct FixedFirstPart {
  const char16_t* english;
  const char16_t* finnish;
};
constexpr FixedFirstPart kFixedFirstParts[] = {
    {u"post", u"jälki"},
    {u"counter", u"vasta"},
};

// The Finnish text of the first part of the split, in a new slot.
void WriteFirstPart(State& s, std::u16string_view first, long hyphen) {
  for (const FixedFirstPart& f : kFixedFirstParts) {
    if (first == f.english) {
      WriteSlot(s, f.finnish, s.CurrentClass);
      s.PossessiveBeforeFlag = 1;
      return;
    }
  }
  s.PossessiveBeforeFlag = 1;
  LookUpWord(s, 0, u"");
  if (!Found(s)) {
    s.appendSlot(Left(TypedWord(s), hyphen - 1));
    s.FoundFlag = 1;
  }
}

}  // namespace

Finish SecondPrefixPassAndSplit(HyphenWork& w) {
  State& s = w.s;
  if (s.TargetLetter() != u'S') return Finish::kGoOn;

  if (const Finish said = RunRuleRows(
          s, kProcedure, kPrefixRules,
          [&](const PrefixRule& r) { return StartsWith(s.LookupKey, r.english); },
          [&](const PrefixRule& r) {
            if (r.whole_key_first) {
              LookUpWord(s, 0, u"");
              if (Found(s)) return Finish::kLeave;
            }
            s.LookupKey = Mid(s.LookupKey, Len(r.english) + 1);
            if (r.possessive_before) s.PossessiveBeforeFlag = 1;
            LookUpWord(s, 0, u"");
            s.PossessiveBeforeFlag = 0;
            if (Found(s)) {
              s.setSlot(0, r.dress == PrefixDress::kAppend ? s.slot(0) + r.finnish
                                                           : r.finnish + s.slot(0));
              return Finish::kLeave;
            }
            s.LookupKey = Lower(TypedWord(s));
            return Finish::kGoOn;
          });
      said != Finish::kGoOn)
    return said;

  if (RunRuleRows(
          s, kProcedure, kSuffixRules,
          [&](const TextPairRow& r) { return EndsWith(s.LookupKey, r.looks_for); },
          [&](const TextPairRow& r) {
            LookUpWord(s, Len(r.looks_for), u"");
            if (!Found(s)) return false;
            s.setSlot(0, s.slot(0) + std::u16string(r.writes));
            s.CurrentClass = kClassModifier;
            return true;
          }))
    return Finish::kLeave;

  // Part by part, joined with a hyphen; the second part may be inflected.
  w.split_key = s.LookupKey;
  const long hyphen = Find(w.split_key, u"-");
  if (auto act33 = Rule(s, kProcedure, 33, [&] { return hyphen > 0; })) {
    const std::u16string second = PartAfter(w.split_key, hyphen);
    s.LookupKey = PartBefore(w.split_key, hyphen);
    Trial first_part(s);
    WriteFirstPart(s, s.LookupKey, hyphen);
    const std::u16string first_text = s.slot(0);
    first_part.Undo();
    s.LookupKey = second;
    std::u16string wanted = u":1";
    StripEnglishInflection(s, wanted, 0, u"");
    if (!Found(s)) AnalyseEnglishWordForm(s);
    s.PossessiveBeforeFlag = 0;
    if (Found(s)) {
      s.setSlot(0, first_text + u"-" + s.slot(0));
      if (s.VerbForm > 0) s.VerbForm = 3;
      return Finish::kLeave;
    }
    s.LookupKey = w.split_key;
  }
  return Finish::kGoOn;
}

Finish ShortPrefixesAndTwoParts(HyphenWork& w) {
  State& s = w.s;
  w.hyphen = Find(s.LookupKey, u"-");
  if (!(w.hyphen > 1 && w.hyphen < Len(s.LookupKey))) return Finish::kGoOn;
  const std::u16string key = s.LookupKey;
  const std::u16string before = PartBefore(key, w.hyphen);
  const std::u16string after = PartAfter(key, w.hyphen);
  const std::u16string typed = TypedWord(s);

  const std::u16string finnish_prefix = kShortPrefixes.Lookup(before);
  if (auto act34 = Rule(s, kProcedure, 34, [&] { return kShortPrefixes.PositionOf(before) > 0; })) {
    s.LookupKey = after;
    LookUpWithAnalyser(s);
    if (Found(s)) {
      s.setSlot(0, finnish_prefix + u"-" + s.slot(0));
      return Finish::kLeave;
    }
    s.LookupKey = w.split_key;
  }

  // An abbreviation or a letter before the hyphen goes with the word before.
  const std::u16string typed_first = Left(typed, w.hyphen - 1);
  if (auto act35 = Rule(s, kProcedure, 35, [&] {
        return !LeadsWithNumber(before) && s.TargetIndex > 1 && !typed_first.empty() &&
               HasNoLowerCase(typed_first);
      })) {
    s.setSlotAt(s.TargetIndex - 1, s.slotAt(s.TargetIndex - 1) + u" " + typed_first);
    s.LookupKey = Lower(after);
    s.setToken(0, s.LookupKey);
    LookUpWord(s, 0, u"");
    return Finish::kLeave;
  }

  Trial first_part(s);
  s.LookupKey = before;
  LookUpWord(s, 0, u"");
  if (!Found(s)) {
    s.LookupKey = Lower(typed);
    return Finish::kGoOn;
  }
  s.LookupKey = PartAfter(w.whole_key, w.hyphen);
  LookUpWithAnalyser(s);
  if (auto act36 = Rule(s, kProcedure, 36, [&] { return Found(s); })) {
    JoinToPrevious(s, u"-");
    return Finish::kLeave;
  }
  // Only the first part is known: the caller works on the second part alone.
  first_part.Undo();
  s.LookupKey = PartAfter(w.whole_key, w.hyphen);
  return Finish::kLeave;
}

Finish NumbersAndPartByPart(HyphenWork& w) {
  State& s = w.s;
  w.hyphen = Find(s.LookupKey, u"-");
  if (auto act37 = Rule(s, kProcedure, 37, [&] {
        return w.hyphen > 0 && LeadsWithNumber(PartBefore(s.LookupKey, w.hyphen)) &&
               LeadsWithNumber(PartAfter(s.LookupKey, w.hyphen));
      })) {
    WriteSlot(s, s.LookupKey, kClassNoun);
    return Finish::kLeave;
  }

  w.whole_key = s.LookupKey;
  if (auto act38 = Rule(s, kProcedure, 38, [&] {
        return EndsWith(s.LookupKey, u"-floor") && LeadsWithNumber(WithoutLast(s.LookupKey, 6));
      })) {
    std::u16string floor = WithoutLast(s.LookupKey, 6);
    if (EndsWith(floor, u"th")) floor = WithoutLast(floor, 2);
    WriteSlot(s, floor + u" kerros", kClassNoun);
    return Finish::kLeave;
  }

  // The dictionary entry with a blank for the first hyphen.
  w.hyphen = Find(s.LookupKey, u"-");
  LookUpWord(s, 0, u"");
  if (Found(s)) return Finish::kLeave;
  if (w.hyphen > 0) {
    s.LookupKey = PartBefore(s.LookupKey, w.hyphen) + u" " + PartAfter(s.LookupKey, w.hyphen);
    LookUpWord(s, 0, u"");
  }
  if (auto act39 = Rule(s, kProcedure, 39, [&] { return Found(s); })) return Finish::kLeave;

  // Every part known: the translations joined with hyphens.
  Trial parts(s);
  s.LookupKey = w.whole_key + u"-";
  std::u16string joined;
  bool all_found = false;
  for (;;) {
    all_found = false;
    w.hyphen = Find(s.LookupKey, u"-");
    if (w.hyphen > 0) {
      const std::u16string rest = PartAfter(s.LookupKey, w.hyphen);
      s.LookupKey = PartBefore(s.LookupKey, w.hyphen);
      if (s.LookupKey == u"us") {
        WriteSlot(s, u"US", kClassName);
      } else {
        LookUpWord(s, 0, u"");
      }
      if (!Found(s)) break;
      all_found = true;
      joined += s.slot(0) + u"-";
      s.TargetIndex -= 1;
      s.FoundFlag = 0;
      s.LookupKey = rest;
    }
    if (TrimView(s.LookupKey).empty() || w.hyphen == 0) break;
    s.PumpEvents();
  }
  if (auto act40 = Rule(s, kProcedure, 40, [&] { return all_found; })) {
    const int word_class = s.CurrentClass;
    s.appendSlot(WithoutLast(joined, 1));
    s.CurrentClass = word_class;
    s.FoundFlag = 1;
    return Finish::kLeave;
  }
  parts.Undo();
  s.LookupKey = w.whole_key;

  const long whole_hyphen = Find(w.whole_key, u"-");
  const std::u16string number = PartBefore(w.whole_key, whole_hyphen);
  const std::u16string rest = PartAfter(w.whole_key, whole_hyphen);
  if (auto act41 = Rule(s, kProcedure, 41, [&] { return LeadsWithNumber(number) && rest == u"bit"; })) {
    WriteSlot(s, s.LookupKey, kClassName);
    return Finish::kLeave;
  }

  if (auto act42 = Rule(s, kProcedure, 42, [&] { return LeadsWithNumber(number); })) {
    Trial number_slot(s);
    s.appendSlot(number);
    s.LookupKey = rest;
    s.setToken(0, s.LookupKey);
    LookUpWithAnalyser(s);
    if (Found(s)) {
      JoinToPrevious(s, u"-");
    } else {
      number_slot.Undo();
    }
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

Finish LookAheadAndFallbacks(HyphenWork& w) {
  State& s = w.s;
  std::u16string next_word;
  if (auto act43 = Rule(s, kProcedure, 43, [&] {
        next_word = s.token(2);
        return true;
      })) {
    s.LookupKey += u" " + Lower(next_word);
    LookUpWord(s, 0, u"");
    if (Found(s)) {
      s.SourceIndex += 2;
      return Finish::kLeave;
    }
    s.LookupKey = w.whole_key;
  }

  if (auto act44 = Rule(s, kProcedure, 44, [&] { return LeadsWithNumber(s.LookupKey); })) {
    TranslateNumberExpression(s);
    if (Found(s)) return Finish::kLeave;
  }

  if (auto act45 = Rule(s, kProcedure, 45, [&] {
        return !s.LookupKey.empty() && IsDigit(s.LookupKey.front()) && IsDigit(s.LookupKey.back());
      })) {
    WriteSlot(s, TypedWord(s), kClassModifier);
    return Finish::kLeave;
  }

  const std::u16string typed = TypedWord(s);
  w.hyphen = Find(s.LookupKey, u"-");
  if (auto act46 = Rule(s, kProcedure, 46, [&] { return w.hyphen > 0 && w.hyphen != Len(s.LookupKey); })) {
    const std::u16string key = s.LookupKey;
    LookUpWithAnalyser(s);
    if (Found(s)) return Finish::kLeave;
    const std::u16string second = PartAfter(key, w.hyphen);
    s.LookupKey = PartBefore(key, w.hyphen);
    Trial first_part(s);
    LookUpWord(s, 0, u"");
    if (Found(s)) {
      s.LookupKey = second;
      if (s.LookupKey == u"minute") {
        s.setSlot(0, s.slot(0) + u" minuutti");
        s.CurrentClass = kClassNoun;
        s.FoundFlag = 1;
        return Finish::kLeave;
      }
      LookUpWithAnalyser(s);
      if (Found(s)) {
        // A preposition that leads the second part's translation goes to the
        // word's pending text.
        const std::u16string text = s.slot(0);
        const long blank = Find(text, u" ");
        if (blank > 0 && InWordList(s.CasePrepositions, Left(text, blank - 1))) {
          s.PendingWord = Left(text, blank - 1);
          s.setSlot(0, Mid(text, blank + 1));
        }
        JoinToPrevious(s, u"-");
        s.setGenitiveAt(s.TargetIndex, s.genitiveAt(s.TargetIndex + 1));
        return Finish::kLeave;
      }
      s.setSlot(0, s.slot(0) + u"-" + PartAfter(typed, w.hyphen));
      s.CurrentClass = kClassNoun;
      s.FoundFlag = 1;
      return Finish::kLeave;
    }
    s.LookupKey = second;
    LookUpWithAnalyser(s);
    if (!Found(s) && LeadsWithNumber(second)) WriteSlot(s, second, kClassName);
    if (Found(s)) {
      s.setSlot(0, Left(typed, w.hyphen) + s.slot(0));
      return Finish::kLeave;
    }
  }

  // Both parts, joined with a blank.
  s.LookupKey = w.whole_key;
  w.hyphen = Find(s.LookupKey, u"-");
  s.LookupKey = PartBefore(w.whole_key, w.hyphen);
  Trial first_part(s);
  LookUpWord(s, 0, u"");
  if (Found(s)) {
    s.LookupKey = PartAfter(w.whole_key, w.hyphen);
    LookUpWord(s, 0, u"");
    if (auto act47 = Rule(s, kProcedure, 47, [&] { return Found(s); })) {
      JoinToPrevious(s, u" ");
      return Finish::kLeave;
    }
    first_part.Undo();
  }

  // The second part alone, after the first part as typed.
  s.LookupKey = w.whole_key;
  w.hyphen = Find(s.LookupKey, u"-");
  if (w.hyphen > 0) {
    s.LookupKey = PartAfter(w.whole_key, w.hyphen);
    LookUpWithAnalyser(s);
    if (auto act48 = Rule(s, kProcedure, 48, [&] { return Found(s); })) {
      s.setSlot(0, Left(typed, w.hyphen) + s.slot(0));
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

void LastResort(HyphenWork& w) {
  State& s = w.s;
  s.LookupKey = w.whole_key;
  if (auto act49 = Rule(s, kProcedure, 49, [&] { return !Contains(s.LookupKey, u"-"); })) return;
  const RuleAct act50 = Rule(s, kProcedure, 50, [] { return true; });
  if (!act50) return;

  // Every part translated or kept as typed, joined with hyphens. The work
  // string is a copy: the source word stays as typed.
  // The parts are read in place, from `from` on, so that a word of many
  // parts costs time in proportion to its length.
  const std::u16string work = TypedWord(s) + u"-";
  size_t from = 0;
  std::u16string joined;
  s.TargetIndex += 1;
  const int start = s.TargetIndex;
  int genitive = 0;
  for (;;) {
    s.FoundFlag = 0;
    const size_t hyphen = work.find(u'-', from);
    w.hyphen = hyphen == std::u16string::npos ? 0 : static_cast<long>(hyphen - from) + 1;
    const std::u16string_view part =
        std::u16string_view(work).substr(from, w.hyphen > 0 ? hyphen - from : 0);
    s.LookupKey = Lower(part);
    if (s.LookupKey == u"us") s.LookupKey = u"united states";
    LookUpWithAnalyser(s);
    if (Found(s) && s.CurrentClass == kClassVerb && s.VerbForm == 1) s.VerbForm = 3;
    genitive = s.genitiveAt(s.TargetIndex);
    if (!Found(s)) s.appendSlot(std::u16string(part));
    joined += u"-" + s.slot(0);
    s.setSlot(0, u"");
    from = w.hyphen > 0 ? hyphen + 1 : work.size();
    s.PumpEvents();
    if (work.size() - from < 2 || w.hyphen == 0) break;
  }
  s.setSlotAt(start, Mid(joined, 2));
  s.TargetIndex = start;
  s.setGenitiveAt(start, genitive);
  s.FoundFlag = 1;
}

}  // namespace kelvor::hyphenated
