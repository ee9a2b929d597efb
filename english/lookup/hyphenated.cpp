// Hyphenated English words: the whole word, fixed prefixes and suffixes, the
// look-ahead phrase, the two-part joins and the numeric compounds. The rules
// for an English source that follow them are in hyphenated_fallbacks.cpp.

#include "english/lookup/hyphenated.h"

#include <iterator>

#include "english/analyse_english_word_form.h"
#include "english/lookup/hyphenated_work.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/slot_actions.h"
#include "state/trial.h"

namespace kelvor {

namespace hyphenated {

std::u16string TypedWord(const State& s) { return SourceWordAt(s, s.SourceIndex); }

bool Found(const State& s) { return s.FoundFlag > 0; }

void LookUpWithAnalyser(State& s) {
  LookUpWord(s, 0, u"");
  if (s.FoundFlag == 0) AnalyseEnglishWordForm(s);
}

void WriteSlot(State& s, std::u16string_view text, int word_class) {
  s.appendSlot(text);
  s.CurrentClass = word_class;
  s.FoundFlag = 1;
}

void JoinToPrevious(State& s, std::u16string_view glue) {
  s.setSlotAt(s.TargetIndex - 1,
              s.slotAt(s.TargetIndex - 1) + std::u16string(glue) + s.slotAt(s.TargetIndex));
  s.TargetIndex -= 1;
}

namespace {

// A rule that re-keys the lookup to one part of the word and dresses the
// part's translation with a fixed Finnish word.
enum class Test { kEndsWith, kBeginsWith, kFinnishPrefix };
enum class Part { kBefore, kAfter };
enum class PartDress { kAppend, kPrepend };
struct PartRule {
  int rule;
  Test test;
  const char16_t* english;
  Part part;
  bool analyser_fallback;
  PartDress dress;
  const char16_t* finnish;  // "" for the Finnish prefix chosen at entry
  int word_class;           // 0: as the lookup found it
};
constexpr PartRule kPartRules[] = {
    {3, Test::kEndsWith, u"-run", Part::kBefore, false, PartDress::kAppend, u" johtama", 5},
    {4, Test::kEndsWith, u"-led", Part::kBefore, false, PartDress::kAppend, u" johtama", 5},
    {5, Test::kBeginsWith, u"pro-", Part::kAfter, false, PartDress::kPrepend, u"kannattava ", 0},
    {6, Test::kBeginsWith, u"counter-", Part::kAfter, false, PartDress::kPrepend, u"vasta ", 0},
    {7, Test::kBeginsWith, u"re-", Part::kAfter, true, PartDress::kAppend, u" uudestaan", 0},
    {8, Test::kFinnishPrefix, u"", Part::kAfter, true, PartDress::kPrepend, u"", 0},
};

// English prefixes (with their hyphen) and the Finnish prefix each gives.
// "esi" is written together with its word, as Finnish writes it
// ("esikausi", not "esi-kausi").
struct PrefixText {
  const char16_t* english;
  const char16_t* finnish;
};
constexpr PrefixText kPrefixTexts[] = {
    {u"ex-", u"entinen-"},
    {u"pre-", u"esi"},
    {u"us-", u"us-"},
};

// Suffixes cut before the lookup and the Finnish ending the translation gets.
struct HyphenSuffixRow {
  int rule;
  const char16_t* english;
  const char16_t* finnish;
  int word_class;  // 0: as found
  Finish answer;   // kGoOn: none
};
constexpr HyphenSuffixRow kSuffixRules[] = {
    {10, u"-based", u"-pohjainen", 0, Finish::kGoOn},
    {11, u"-registered", u"-rekisteröity", 5, Finish::kGoOn},
    {12, u"-founded", u"-perustettu", 5, Finish::kLeave},
    {13, u"-backed", u"-tuettu", 5, Finish::kLeave},
};

// Numeric compounds written without a lookup: the ending and its Finnish word.
struct NumericEnding {
  const char16_t* english;
  const char16_t* finnish;
};
constexpr NumericEnding kNumericEndings[] = {
    {u"-a-year", u" vuosi"},
    {u"-year-old", u"-vuotias"},
    {u"-year-olds", u"-vuotiaita"},
    {u"-second", u" sekuntia"},
};

bool PartRuleTest(const HyphenWork& w, const PartRule& r) {
  const std::u16string& key = w.s.LookupKey;
  switch (r.test) {
    case Test::kEndsWith:
      return EndsWith(key, r.english);
    case Test::kBeginsWith:
      return StartsWith(key, r.english);
    case Test::kFinnishPrefix:
      return !w.finnish_prefix.empty();
  }
  return false;
}

// The whole word, the prefix rules and the two parts joined with a blank.
Finish WholeWordAndPrefixes(HyphenWork& w) {
  State& s = w.s;
  w.entry_key = s.LookupKey;
  LookUpWord(s, 0, u"");
  if (auto act1 = Rule(s, kProcedure, 1, [&] { return Found(s); })) {
    w.answer = Finish::kHandled;
    return Finish::kLeave;
  }
  // The dictionary splits "e-mail" into the letter "e" and "mail", so the
  // rewrite to "email" runs before any rule that joins the two parts.
  std::u16string joined_form;
  if (s.LookupKey == u"e-mail") joined_form = u"email";
  if (s.LookupKey == u"e-mailed") joined_form = u"emailed";
  if (auto act18 = Rule(s, kProcedure, 18, [&] { return !joined_form.empty(); })) {
    s.setToken(0, joined_form);
    s.LookupKey = Lower(joined_form);
    s.FoundFlag = 0;
    return Finish::kLeave;
  }

  w.hyphen = Find(s.LookupKey, u"-");
  w.finnish_prefix.clear();
  for (const PrefixText& p : kPrefixTexts) {
    if (auto act2 = Rule(s, kProcedure, 2, [&] { return Left(s.LookupKey, w.hyphen) == p.english; })) {
      w.finnish_prefix = p.finnish;
      break;
    }
  }

  if (const Finish said = RunRuleRows(
          s, kProcedure, kPartRules, [&](const PartRule& r) { return PartRuleTest(w, r); },
          [&](const PartRule& r) {
            s.LookupKey = r.part == Part::kBefore ? PartBefore(w.entry_key, w.hyphen)
                                                  : PartAfter(w.entry_key, w.hyphen);
            if (r.analyser_fallback) {
              LookUpWithAnalyser(s);
            } else {
              LookUpWord(s, 0, u"");
            }
            if (Found(s)) {
              const std::u16string finnish =
                  r.test == Test::kFinnishPrefix ? w.finnish_prefix : r.finnish;
              s.setSlot(0,
                        r.dress == PartDress::kAppend ? s.slot(0) + finnish : finnish + s.slot(0));
              if (r.word_class != 0) s.CurrentClass = r.word_class;
              return Finish::kLeave;
            }
            s.LookupKey = w.entry_key;
            return Finish::kGoOn;
          });
      said != Finish::kGoOn)
    return said;

  // Added: a preposition before the hyphen ("in-house", "in-goal") is no
  // word of its own in Finnish: the second part alone is the translation. "A
  // pass in his own in-goal" is "hänen omassa maalissaan", where the two-part
  // join left the "in" on the word before: "hänen omain maalissaan".
  if (auto act90002 = Rule(s, kProcedure, 90002,
           [&] { return InWordList(s.CasePrepositions, PartBefore(w.entry_key, w.hyphen)); })) {
    Trial second_only(s);
    s.LookupKey = PartAfter(w.entry_key, w.hyphen);
    s.FoundFlag = 0;
    LookUpWord(s, 0, u"");
    if (Found(s) && !TrimView(s.slot(0)).empty()) return Finish::kLeave;
    second_only.Undo();
    s.LookupKey = w.entry_key;
  }

  // Both parts, joined with a blank.
  s.LookupKey = PartBefore(w.entry_key, w.hyphen);
  s.FoundFlag = 0;
  Trial first_part(s);
  LookUpWord(s, 0, u"");
  if (!Found(s)) {
    s.LookupKey = w.entry_key;
    return Finish::kGoOn;
  }
  const int first_part_class = s.CurrentClass;
  s.LookupKey = PartAfter(w.entry_key, w.hyphen);
  s.PumpEvents();
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  // An entry whose translation is empty keeps the English part.
  if (Found(s) && TrimView(s.slot(0)).empty()) s.setSlot(0, s.LookupKey);
  if (!Found(s)) AnalyseEnglishWordForm(s);
  if (auto act9 = Rule(s, kProcedure, 9, [&] { return Found(s); })) {
    // Departs from the two-part join, which gives the word the class of its
    // last part: a joined word ending in a preposition or "of" is no
    // preposition waiting for its noun, and a later rule dropped it with its
    // typed words ("They are »known-to« polish it." gave "He ovat »« puolassa
    // sitä."); it takes the class of its first part.
    if (auto act90003 = Rule(s, kProcedure, 90003, [&] {
          return (s.CurrentClass == kClassPendingPreposition || s.CurrentClass == kClassOf) &&
                 first_part_class != kClassPendingPreposition && first_part_class != kClassOf;
        }))
      s.CurrentClass = first_part_class;
    // Departs from the two-part join, which writes both parts with a blank: a
    // single letter before the hyphen is an abbreviation the Finnish word keeps
    // as written ("E-cigarettes": "E-savukkeet", where the join wrote "Ee savukkeet").
    if (auto act90001 = Rule(s, kProcedure, 90001, [&] {
          return w.hyphen == 2 && IsLetter(w.entry_key[0]) && IsLetter(w.entry_key[2]);
        })) {
      s.setSlotAt(s.TargetIndex - 1, Left(w.entry_key, 2));
      JoinToPrevious(s, u"");
      // Departs from the two-part join, which writes both parts with a blank: a range of weekdays
      // or months, or of two names, keeps its hyphen ("The shop is open Monday-Friday." gave
      // "Kauppa on auki maanantai perjantai.", now "Kauppa on auki maanantai-perjantai."; "The
      // London-Paris train is fast." gave "Lontoo pariisi juna on nopea.", now "Lontoo-Pariisi").
    } else if (auto act90004 = Rule(s, kProcedure, 90004, [&] {
                 const std::u16string& first = s.slotAt(s.TargetIndex - 1);
                 const std::u16string& second = s.slot(0);
                 const bool months = IsFinnishMonthOrWeekday(first) && IsFinnishMonthOrWeekday(second);
                 const bool names = BeginsWithCapital(s.TypedWord) &&
                                    BeginsWithCapital(Mid(s.TypedWord, w.hyphen + 1)) &&
                                    !first.empty() && !second.empty() && IsLetter(first[0]) &&
                                    IsLetter(second[0]) && BeginsWithCapital(first) &&
                                    BeginsWithCapital(second);
                 return months || names;
               })) {
      JoinToPrevious(s, u"-");
    } else {
      JoinToPrevious(s, u" ");
    }
    w.answer = Finish::kHandled;
    return Finish::kLeave;
  }
  first_part.Undo();
  s.LookupKey = w.entry_key;
  return Finish::kGoOn;
}

// Rules that cut a fixed English affix and write a fixed Finnish one.
Finish FixedAffixes(HyphenWork& w) {
  State& s = w.s;
  s.LookupKey = w.entry_key;
  if (const Finish said = RunRuleRows(
          s, kProcedure, kSuffixRules,
          [&](const HyphenSuffixRow& r) { return EndsWith(s.LookupKey, r.english); },
          [&](const HyphenSuffixRow& r) {
            LookUpWord(s, Len(r.english), u"");
            if (Found(s)) {
              s.setSlot(0, s.slot(0) + r.finnish);
              if (r.word_class != 0) s.CurrentClass = r.word_class;
              if (r.answer != Finish::kGoOn) w.answer = r.answer;
              return Finish::kLeave;
            }
            return Finish::kGoOn;
          });
      said != Finish::kGoOn)
    return said;

  s.LookupKey = w.entry_key;
  if (s.TargetLetter() == u'S') {
    if (auto act14 = Rule(s, kProcedure, 14, [&] { return EndsWith(s.LookupKey, u"-related"); })) {
      s.LookupKey = WithoutLast(s.LookupKey, 8);
      LookUpWord(s, 0, u"");
      if (Found(s)) {
        s.setSlot(0, s.slot(0) + u"-liittyvä");
        s.CurrentClass = kClassModifier;
        return Finish::kLeave;
      }
    }
    // From here the key is the word as typed, lower-cased.
    s.LookupKey = Lower(TypedWord(s));
    if (auto act15 = Rule(s, kProcedure, 15, [&] { return StartsWith(s.LookupKey, u"co-"); })) {
      s.LookupKey = Mid(s.LookupKey, 4);
      LookUpWord(s, 0, u"");
      s.LookupKey = Lower(TypedWord(s));
      if (Found(s)) {
        s.setSlot(0, u"yhteis-" + s.slot(0));
        return Finish::kLeave;
      }
    }
  }

  if (auto act16 = Rule(s, kProcedure, 16, [&] { return StartsWith(s.LookupKey, u"ex-"); })) {
    s.LookupKey = Mid(s.LookupKey, 4);
    LookUpWord(s, 0, u"");
    if (Found(s)) {
      s.setSlot(0, u"ex-" + s.slot(0));
      return Finish::kLeave;
    }
    s.LookupKey = w.entry_key;
  }

  if (auto act17 = Rule(s, kProcedure, 17,
           [&] { return EndsWith(s.LookupKey, u"-in-one") && s.TargetLetter() == u'S'; })) {
    LookUpWord(s, 7, u"");
    if (Found(s)) {
      s.setSlot(0, s.slot(0) + u"-osainen");
      s.CurrentClass = kClassNoun;
      s.FoundFlag = 9;
      return Finish::kLeave;
    }
  }
  return Finish::kGoOn;
}

// The look-ahead phrase, the hyphen join, inflected and numeric compounds.
Finish PhrasesAndCompounds(HyphenWork& w) {
  State& s = w.s;
  w.whole_key = s.LookupKey;
  std::u16string next_word;
  if (auto act19 = Rule(s, kProcedure, 19, [&] {
        next_word = s.token(2);
        return true;
      })) {
    s.LookupKey = w.whole_key + u" " + Lower(next_word);
    LookUpWord(s, 0, u"");
    if (!Found(s) && EndsWith(s.LookupKey, u"s")) {
      LookUpWord(s, 1, u"");
      if (Found(s)) s.PluralFlag = 1;
    }
    // The phrase takes the next word with it.
    if (Found(s)) {
      s.SourceIndex += 2;
      return Finish::kLeave;
    }
    s.LookupKey = w.whole_key;
  }

  LookUpWord(s, 0, u"");
  if (auto act20 = Rule(s, kProcedure, 20, [&] { return Found(s); })) return Finish::kLeave;

  w.hyphen = Find(s.LookupKey, u"-");
  w.entry_key = s.LookupKey;
  if (auto act21 = Rule(s, kProcedure, 21, [&] { return w.hyphen > 0; })) {
    Trial first_part(s);
    s.LookupKey = PartBefore(w.entry_key, w.hyphen);
    LookUpWord(s, 0, u"");
    if (Found(s)) {
      s.LookupKey = PartAfter(w.entry_key, w.hyphen);
      LookUpWord(s, 0, u"");
      if (Found(s)) {
        JoinToPrevious(s, u"-");
        return Finish::kLeave;
      }
      first_part.Undo();
    }
    s.LookupKey = w.entry_key;
  }

  if (auto act22 = Rule(s, kProcedure, 22, [&] { return s.EnglishSource() && EndsWith(s.LookupKey, u"ed"); })) {
    LookUpWord(s, 2, u"");
    if (!Found(s)) LookUpWord(s, 1, u"");
    if (Found(s)) {
      s.VerbForm = 1;
      return Finish::kLeave;
    }
  }

  if (LeadsWithNumber(s.LookupKey) && s.TargetLetter() == u'S') {
    for (const NumericEnding& e : kNumericEndings) {
      const RuleAct act23 = Rule(s, kProcedure, 23, [&] { return EndsWith(s.LookupKey, e.english); });
      if (!act23) continue;
      WriteSlot(s, WithoutLast(s.LookupKey, Len(e.english)) + e.finnish, kClassNoun);
      return Finish::kLeave;
    }
  }

  if (auto act24 = Rule(s, kProcedure, 24, [&] { return s.EnglishSource() && EndsWith(s.LookupKey, u"s"); })) {
    LookUpWord(s, 1, u"");
    if (Found(s)) {
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }

  if (auto act25 = Rule(s, kProcedure, 25, [&] { return s.LookupKey == u"g-8"; })) {
    WriteSlot(s, u"G-8", kClassNoun);
    return Finish::kLeave;
  }

  if (auto act26 = Rule(s, kProcedure, 26, [&] { return s.FinnishSource(); })) return Finish::kLeave;
  return Finish::kGoOn;
}

}  // namespace

}  // namespace hyphenated

Finish TranslateHyphenatedEnglish(State& s) {
  using namespace hyphenated;
  HyphenWork w{s, {}, {}, {}, {}, 0};
  for (Finish (*rules)(HyphenWork&) :
       {WholeWordAndPrefixes, FixedAffixes, PhrasesAndCompounds, SecondPrefixPassAndSplit,
        ShortPrefixesAndTwoParts, NumbersAndPartByPart, LookAheadAndFallbacks}) {
    if (rules(w) == Finish::kLeave) return w.answer;
  }
  LastResort(w);
  return w.answer;
}

}  // namespace kelvor
