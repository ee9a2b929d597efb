// The affix analysis of an English word the dictionary lacks: English
// endings and prefixes are tried in a fixed order, the stem is looked up
// again, and what the affix meant is recorded in the word's flags or written
// into its Finnish slot. The first rule that finds the word ends the
// analysis; one that finds nothing puts back what the analysis rewrote.
#include <string_view>

#include "core/ustr.h"
#include "english/analyse_english_word_form.h"
#include "english/analysis/candidate_lookup.h"
#include "english/analysis/word_form_analysers.h"
#include "english/lookup/lookup_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "state/trial.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/harmonise_paradigm_endings.h"

namespace kelvor {

using english_analysis::LookUp;
using english_analysis::LookUpKeeping;
using english_analysis::LookUpRegularPastVerb;
using english_analysis::LookUpVerb;

namespace {

constexpr const char* kProc = "AnalyseEnglishWordForm";

// The Finnish adjective suffix of "-like" (childlike: lapsimainen).
constexpr std::u16string_view kLikeSuffix = u"mainen";
// The negation put in front of a "non-" word.
constexpr std::u16string_view kNonPrefix = u"ei ";
// The prefixes that "ei " stands for.
constexpr TextRow kNonPrefixes[] = {{22, u"non-"}, {23, u"non"}};

// The source token at i read without a rule being evaluated ("" out of range).
std::u16string RawToken(const State& s, int i) {
  if (i < 1 || i > s.SourceTokenCount || static_cast<size_t>(i) >= s.SourceTokens.size()) return {};
  return s.SourceTokens[static_cast<size_t>(i)];
}

// What the analysis may rewrite before it knows whether it finds the word:
// the slots and code that the number and "re-" rules add in front of it, the
// current source token and the separator after it, and the genitive flag of
// the slot after the previous word. Put back when the word is not found, so
// that an unknown word is copied and listed as the user typed it. The source
// token is kept only once it is rewritten: it may be a long hyphenated word
// analysed part by part.
class Rewrites {
 public:
  explicit Rewrites(State& s)
      : s_(s),
        target_index_(s.TargetIndex),
        codes_(s.CodeString),
        source_index_(s.SourceIndex),
        token_read_(HasRawToken(s, s.SourceIndex)),
        separator_(RawToken(s, s.SourceIndex + 1)),
        genitive_(RawGenitive(s, s.TargetIndex + 1)) {
    token_.index = source_index_;
    token_.outer = s.TokenKeepers;
    s.TokenKeepers = &token_;
  }
  ~Rewrites() { s_.TokenKeepers = token_.outer; }
  Rewrites(const Rewrites&) = delete;
  Rewrites& operator=(const Rewrites&) = delete;

  void PutBackGenitive() const { s_.setGenitiveAt(target_index_ + 1, genitive_); }
  void PutBackSeparator() const {
    if (source_index_ + 1 <= s_.SourceTokenCount) s_.setTokenAt(source_index_ + 1, separator_);
  }
  void PutBack() {
    s_.TargetIndex = target_index_;
    s_.CodeString = codes_;
    if (source_index_ <= s_.SourceTokenCount) {
      // A token out of range was read as empty; one in range that nothing
      // rewrote is as it was.
      if (!token_read_) {
        s_.setTokenAt(source_index_, u"");
      } else if (token_.kept) {
        s_.setTokenAt(source_index_, token_.text);
        token_.kept = false;
      }
    }
    PutBackSeparator();
    PutBackGenitive();
  }

 private:
  static bool HasRawToken(const State& s, int i) {
    return i >= 1 && i <= s.SourceTokenCount && static_cast<size_t>(i) < s.SourceTokens.size();
  }
  static int RawGenitive(const State& s, int i) {
    if (i < 1 || static_cast<size_t>(i) >= s.GenitiveFlags.size()) return 0;
    return s.GenitiveFlags[static_cast<size_t>(i)];
  }

  State& s_;
  int target_index_;
  std::u16string codes_;
  int source_index_;
  bool token_read_;
  State::SourceTokenKeeper token_;
  std::u16string separator_;
  int genitive_;
};

// Appends the "-like" suffix, in the vowel harmony of the word, to the new
// slot; the word becomes a modifier.
void AppendLikeSuffix(State& s) {
  s.AffixText = kLikeSuffix;
  HarmoniseParadigmEndings(s, s.TargetIndex, s.AffixText, kParadigmNoun);
  s.setSlot(0, s.slot(0) + s.AffixText);
  s.AffixText.clear();
  s.CurrentClass = kClassModifier;
}

// The rule groups in their order; each returns true when a rule found the
// word, which ends the analysis.
bool InflectionRules(State& s);
bool AffixRules(State& s, const std::u16string& saved_key, Rewrites& rewrites);

}  // namespace

void AnalyseEnglishWordForm(State& s) {
  if (s.LookupKey.empty()) return;
  Rewrites rewrites(s);
  if (InflectionRules(s)) return;
  s.PumpEvents();
  const std::u16string saved_key = s.LookupKey;
  if (AffixRules(s, saved_key, rewrites)) return;
  s.LookupKey = saved_key;
  s.FoundFlag = 0;
  rewrites.PutBack();
}

namespace {

// Rules 1 to 5: prepositions, -ing, the -s of a verb after "this", -ves and the
// verb fallback for -ed.
bool InflectionRules(State& s) {
  const int t = s.TargetIndex;
  const std::u16string key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] { return InWordList(s.CasePrepositions, key); })) {
    s.FoundFlag = 1;
    s.CurrentClass = kClassPendingPreposition;
    s.TargetIndex = t + 1;
    s.setSlot(0, key);
    return true;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return EndsWith(key, u"ing"); })) {
    s.PossessiveBeforeFlag = 0;
    if (LookUpVerb(s, 3) || LookUpVerb(s, 3, u"e")) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  // "this method works": the verb's -s after "this" and a noun. "this" is a
  // modifier ("05") or, as the lexicon codes it, a function word ("09").
  if (auto act3 = Rule(s, kProc, 3, [&] {
        const std::u16string before(GetLastCodes(s, 2));
        return (before == u"0501" || before == u"0901") && Len(s.CodeString) >= 4 &&
               EndsWith(key, u"s") && LowerIs(s.slotAt(t - 3), u"t\u00e4m\u00e4");
      })) {
    if (LookUpVerb(s, 1)) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return EndsWith(key, u"ves"); })) {
    s.PossessiveBeforeFlag = 1;
    if (LookUp(s, 3, u"f")) {
      s.PluralFlag = 1;
      return true;
    }
    s.PossessiveBeforeFlag = 0;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return EndsWith(key, u"ed"); })) {
    s.PossessiveBeforeFlag = 0;
    s.VerbForm = 1;
    s.FoundFlag = 0;
    LookUpEnglishVerb(s);
    if (s.FoundFlag > 0) return true;
    // used: use; walked: walke, then walk.
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
    LookUpVerb(s, 0);
    s.PossessiveBeforeFlag = 0;
    s.VerbForm = 1;
    if (s.FoundFlag == 0) {
      s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 1);
      Trial trial(s);
      if (LookUp(s, 0) && s.CurrentClass != kClassVerb) {
        trial.Undo();
        s.VerbForm = 0;
        s.LookupKey = Lower(RawToken(s, s.SourceIndex));
      }
    }
    if (s.FoundFlag > 0) {
      s.VerbForm = 1;
      return true;
    }
    s.LookupKey = Lower(RawToken(s, s.SourceIndex));
  }
  return false;
}

// Rules 6 to 17: derivational endings and the genitives.
bool EndingRules(State& s, Rewrites& rewrites) {
  const std::u16string key = s.LookupKey;
  // homeless: "ilman koti" in the stem's slot.
  if (auto act6 = Rule(s, kProc, 6, [&] { return EndsWith(key, u"less"); })) {
    if (LookUp(s, 4)) {
      s.LookupKey = u"without";
      if (LookUp(s, 0)) {
        s.setSlot(-1, s.slot(0) + u" " + s.slot(-1));
        s.TargetIndex -= 1;
      } else {
        // The stem's slot stays, marked; the word counts as found.
        s.setSlot(0, u"-" + s.slot(0));
        s.FoundFlag = 1;
      }
      return true;
    }
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return EndsWith(key, u"s"); })) {
    s.PluralFlag = 1;
    if (LookUp(s, 1)) return true;
    s.PluralFlag = 0;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return EndsWith(key, u"s'"); })) {
    s.PluralFlag = 1;
    if (!LookUp(s, 1) && !LookUp(s, 2)) AnalysePluralNoun(s);
    if (s.FoundFlag > 0) {
      // After an opening quote the apostrophe closes the quote.
      if (!InRange([&] { return s.TargetIndex > 3 && TrimView(s.slot(-3)) == u"'"; })) {
        s.setGenitive(0, 1);
        s.CurrentClass = kClassEnglishGenitive;
      }
      return true;
    }
  }
  const bool s_before_apostrophe =
      EndsWith(key, u"s") && InRange([&] { return s.token(1) == u"' "; });
  const bool apostrophe_s = !Contains(key, u" ") && EndsWith(key, u"'s");
  if (auto act9 = Rule(s, kProc, 9, [&] { return s_before_apostrophe || apostrophe_s; })) {
    if (s_before_apostrophe) {
      s.setGenitive(1, 1);
      s.setSeparator(u" ");
    }
    if (apostrophe_s) {
      s.setGenitive(1, 1);
      if (!LookUp(s, 2) && EndsWith(key, u"en's") && LookUp(s, 4, u"an")) s.PluralFlag = 1;
      if (s.FoundFlag > 0) return true;
    }
    // Not a genitive after all: nothing of it stays.
    rewrites.PutBackGenitive();
    rewrites.PutBackSeparator();
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return key == u"does" || key == u"found"; })) {
    if (key == u"does" && LookUp(s, 2)) return true;
    if (key == u"found" && LookUp(s, 4, u"ind")) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return StartsWith(key, u"over"); })) {
    s.LookupKey = Mid(key, 5);
    if (LookUp(s, 0)) {
      s.setSlot(0, u"yli-" + s.slot(0));
      return true;
    }
    s.LookupKey = key;
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return EndsWith(key, u"like"); })) {
    if (LookUp(s, 4)) {
      AppendLikeSuffix(s);
      return true;
    }
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return EndsWith(key, u"-like"); })) {
    if (LookUp(s, 5)) {
      AppendLikeSuffix(s);
      return true;
    }
  }
  if (auto act14 = Rule(s, kProc, 14, [&] { return EndsWith(key, u"'s"); })) {
    if (LookUp(s, 2)) {
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (auto act15 = Rule(s, kProc, 15, [&] { return EndsWith(key, u"ves"); })) {
    if (LookUp(s, 3, u"f")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act16 = Rule(s, kProc, 16, [&] { return EndsWith(key, u"eed"); })) {
    if (LookUp(s, 1)) {
      s.VerbForm = 1;
      return true;
    }
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return EndsWith(key, u"'"); })) {
    if (LookUp(s, 1)) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return true;
    }
  }
  return false;
}

// Rules 18 to 28: numbers, -ed, the prefixes re- and non-, further endings and
// the regular-ending analysers.
bool NumberAndPrefixRules(State& s, const std::u16string& saved_key) {
  const long dash = Find(s.LookupKey, u"-");
  // 10-year: the number, a blank, then the word.
  if (auto act18 = Rule(s, kProc, 18, [&] {
        return dash > 1 && dash < Len(s.LookupKey) && NumericValue(Left(s.LookupKey, dash - 1)) > 0;
      })) {
    s.appendSlot(Left(s.LookupKey, dash - 1));
    AppendCode(s, u"01");
    s.appendSlot(u" ");
    s.LookupKey = Mid(s.LookupKey, dash + 1);
    s.setToken(0, s.LookupKey);
    if (LookUp(s, 0)) return true;
  }
  // Added: a decade in digits ("1990s") is the noun of its decade
  // ("1990-luku"), which the case rules inflect as the dictionary's "1960s"
  // ("1990-luvun"); the number rule below copied it with its "s" ("We met in
  // the 1990s": "1990sissä", a non-word).
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        const std::u16string year = Left(s.LookupKey, 4);
        return Len(s.LookupKey) == 5 && EndsWith(s.LookupKey, u"0s") && NumericValue(year) >= 1000 &&
               NumberText(static_cast<long>(NumericValue(year))) == year;
      })) {
    s.appendSlot(Left(s.LookupKey, 4) + u"-luku");
    s.FoundFlag = 1;
    s.CurrentClass = kClassNoun;
    return true;
  }
  if (auto act19 = Rule(s, kProc, 19, [&] { return NumericValue(s.LookupKey) > 0; })) {
    // An ordinal in digits ("15th", "2nd") is written with a full stop in
    // Finnish ("15.").
    const std::u16string suffix = Right(s.LookupKey, 2);
    const bool ordinal = Len(s.LookupKey) > 2 && EndsInDigit(Left(s.LookupKey, Len(s.LookupKey) - 2)) &&
                         InWordList(u" st nd rd th ", LowerCased(suffix));
    s.appendSlot(ordinal ? Left(s.LookupKey, Len(s.LookupKey) - 2) + u"." : s.LookupKey);
    // by 1990: "ennen 1990".
    if (InRange([&] { return Len(s.slot(0)) == 4 && s.SourceIndex > 2 && s.token(-2) == u"by"; }))
      s.setSlot(0, u"ennen " + s.slot(0));
    s.FoundFlag = 9;
    s.CurrentClass = kClassName;
    return true;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return EndsWith(s.LookupKey, u"ed"); })) {
    if (LookUpRegularPastVerb(s)) return true;
  }
  if (!EndsWith(s.LookupKey, u"ed")) {
    // re-elect: "uudestaan", then the verb.
    if (auto act21 = Rule(s, kProc, 21, [&] { return StartsWith(s.LookupKey, u"re-"); })) {
      s.appendSlot(u"uudestaan");
      s.appendSlot(u" ");
      s.LookupKey = Mid(s.LookupKey, 4);
      s.setToken(0, s.LookupKey);
      AppendCode(s, kCodeLeaveAlone);
      s.FoundFlag = 0;
      if (LookUp(s, 0)) return true;
    }
    // non-aligned, nonsense: "ei " in front of the word.
    const auto prefixed = [&](const TextRow& row) {
      return LowerIs(Left(s.token(0), Len(row.looks_for)), row.looks_for);
    };
    const auto without_prefix = [&](const TextRow& row) {
      s.LookupKey = Mid(s.LookupKey, Len(row.looks_for) + 1);
      if (LookUp(s, 0)) {
        s.AffixText = kNonPrefix;
        s.setSlot(0, s.AffixText + s.slot(0));
        return true;
      }
      s.LookupKey = saved_key;
      return false;
    };
    if (RunRuleRows(s, kProc, kNonPrefixes, prefixed, without_prefix) != nullptr) return true;
  }
  const std::u16string key = s.LookupKey;
  if (auto act24 = Rule(s, kProc, 24, [&] { return EndsWith(key, u"cal"); })) {
    if (LookUp(s, 2)) return true;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return EndsWith(key, u"ly"); })) {
    if (LookUp(s, 2)) return true;
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return EndsWith(key, u"eth"); })) {
    if (LookUp(s, 2) || LookUp(s, 3)) return true;
  }
  if (auto act27 = Rule(s, kProc, 27, [&] { return !Contains(key, u" ") && EndsWith(key, u"s"); })) {
    s.PluralFlag = 1;
    if (LookUp(s, 1)) return true;
    s.PluralFlag = 0;
  }
  if (auto act28 = Rule(s, kProc, 28, [&] { return true; })) {
    s.PluralFlag = 1;
    AnalysePluralNoun(s);
    if (s.FoundFlag > 0) {
      s.PluralFlag = 1;
      return true;
    }
    s.PluralFlag = 0;
    AnalysePastForm(s);
    if (s.FoundFlag > 0) return true;
    AnalyseComparative(s);
    if (s.FoundFlag > 0) return true;
    AnalyseIngForm(s);
    if (s.FoundFlag > 0) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  return false;
}

// Rules 29 to 38: prefixes that negate or repeat, -ful, -ization and street
// names.
bool PrefixRules(State& s, const std::u16string& saved_key) {
  if (auto act29 = Rule(s, kProc, 29, [&] { return StartsWith(s.LookupKey, u"un"); })) {
    s.LookupKey = Mid(s.LookupKey, 3);
    if (!LookUp(s, 0) && EndsWith(s.LookupKey, u"ed") && LookUp(s, 1)) s.VerbForm = 3;
    if (s.FoundFlag > 0) {
      s.setSlot(0, u"ei-" + s.slot(0));
      return true;
    }
    s.LookupKey = saved_key;
  }
  const std::u16string key = s.LookupKey;
  if (auto act30 = Rule(s, kProc, 30, [&] { return EndsWith(key, u"sation"); })) {
    if (LookUp(s, 6, u"zation")) return true;
  }
  if (auto act31 = Rule(s, kProc, 31, [&] { return EndsWith(key, u"zation"); })) {
    if (LookUp(s, 6, u"sation")) return true;
  }
  // handful: "käsi täynnä", a modifier; only a noun stem is kept.
  if (auto act32 = Rule(s, kProc, 32, [&] { return EndsWith(key, u"ful"); })) {
    if (LookUpKeeping(s, 3, u"", [&] { return IsNounClass(s.CurrentClass); })) {
      s.setSlot(0, s.slot(0) + u" t\u00e4ynn\u00e4");
      s.CurrentClass = kClassModifier;
      return true;
    }
  }
  if (auto act33 = Rule(s, kProc, 33, [&] { return EndsWith(key, u"sations"); })) {
    if (LookUp(s, 7, u"zation")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act34 = Rule(s, kProc, 34, [&] { return EndsWith(key, u"zations"); })) {
    if (LookUp(s, 7, u"sation")) {
      s.PluralFlag = 1;
      return true;
    }
  }
  if (auto act35 = Rule(s, kProc, 35, [&] { return InWordList(u" mis dis ", Left(key, 3)); })) {
    s.LookupKey = Mid(key, 4);
    if (LookUp(s, 0)) {
      s.setSlot(0, u"ep\u00e4" + s.slot(0));
      return true;
    }
  }
  s.LookupKey = saved_key;
  if (auto act36 = Rule(s, kProc, 36, [&] { return InWordList(u" im in un ir ", Left(saved_key, 2)); })) {
    s.LookupKey = Mid(saved_key, 3);
    if (LookUp(s, 0)) {
      s.setSlot(0, u"ep\u00e4" + s.slot(0));
      return true;
    }
  }
  s.LookupKey = saved_key;
  if (auto act37 = Rule(s, kProc, 37, [&] { return StartsWith(saved_key, u"re"); })) {
    s.LookupKey = Mid(saved_key, 3);
    if (LookUp(s, 0) || (EndsWith(s.LookupKey, u"d") && (LookUp(s, 1) || LookUp(s, 2)))) {
      s.setSlot(0, s.slot(0) + u" uudestaan");
      return true;
    }
  }
  // Abbey Road: "Abbey tie", the street word taken with it. The key becomes
  // the typed word only when it is found so: a word not found here gets its
  // key back from the caller.
  if (auto act38 = Rule(s, kProc, 38, [&] {
        return BeginsWithCapital(s.token(0)) && InWordList(u" road street ", s.token(2));
      })) {
    s.LookupKey = Lower(RawToken(s, s.SourceIndex));
    s.SourceIndex += 2;
    s.appendSlot(s.token(-2) + u" tie");
    s.CurrentClass = kClassName;
    s.FoundFlag = 1;
    return true;
  }
  return false;
}

bool AffixRules(State& s, const std::u16string& saved_key, Rewrites& rewrites) {
  return EndingRules(s, rewrites) || NumberAndPrefixRules(s, saved_key) ||
         PrefixRules(s, saved_key);
}

}  // namespace

}  // namespace kelvor
