// The last attempts of the hyphenated-word handler: two parts with the
// typed capitals kept, endings of the whole key, the first part and the
// rest joined by blanks, fixed compounds and ranges, the compound-prefix
// table, and at last a translation part by part.
#include <tuple>

#include "core/ustr.h"
#include "finnish/word_handlers/hyphenated_word_steps.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_actions.h"

namespace kelvor::hyphenated {

namespace {

// Finnish first parts and their English texts, two rows laid out so that
// each Finnish entry's leading blank stands just before its English text.
constexpr std::u16string_view kPrefixFinnishRow =
    u" pohjois etelä länsi itä  tv koe  tammi   helmi    maalis huhti touko kesä heinä"
    u" elo    syys      loka    marras   joulu    ay          sm                   mm "
    u"                me           uv ex ";
constexpr std::u16string_view kPrefixEnglishRow =
    u" north*  south*west* east*TV*test*January*February*March* April*May*  June*July*"
    u" August*September*October*November*December*Trade Union*Finnish Championship*Wor"
    u"ld Championship*world record*uv*ex*";
static_assert(kPrefixFinnishRow.size() == 195 && kPrefixEnglishRow.size() == 195);

bool HasLowerLetter(std::u16string_view text) {
  for (char16_t c : text) {
    if (IsLowerLetter(c)) return true;
  }
  return false;
}

// Whether name ends in ending after a consonant, with at least three
// letters before it ("Assadin", not "Putin" read as "Put" + "in").
bool NameEndingAfterConsonant(std::u16string_view name, std::u16string_view ending) {
  if (Len(name) < Len(ending) + 4 || !EndsWith(name, ending)) return false;
  const char16_t before = name[name.size() - ending.size() - 1];
  return IsLowerLetter(before) && std::u16string_view(u"aeiouy\u00E4\u00F6").find(before) == std::u16string_view::npos;
}

// Drops one leading "the " (and, where asked, "a " and "an ") from text.
std::u16string DropLeadingArticles(std::u16string text, bool indefinite) {
  if (indefinite && StartsWith(text, u"a ")) text = Mid(text, 3);
  if (indefinite && StartsWith(text, u"an ")) text = Mid(text, 4);
  if (StartsWith(text, u"the ")) text = Mid(text, 5);
  return text;
}

// Two parts joined with a hyphen, capitals kept as typed; then the whole
// key by its ending.
bool TypedCapitalRules(State& s, const std::u16string& whole) {
  const long p = Find(whole, u"-");
  if (p > 0 && p < Len(whole)) {
    s.LookupKey = Left(whole, p - 1);
    LookUpElseAnalyse(s);
    const std::u16string held = Left(s.TypedWord, p - 1);
    if (auto act704 = Rule(s, kProc, 704,
             [&] { return !HasLowerLetter(Left(s.TypedWord, p)) && s.FoundFlag > 0; })) {
      s.setSlot(0, Upper(held));
    }
    if (s.FoundFlag == 0) {
      s.FoundFlag = 1;
      s.appendSlot(s.LookupKey);
    }
    s.LookupKey = Mid(whole, p + 1);
    s.FoundFlag = 0;
    LookUp(s);
    if (auto act707 = Rule(s, kProc, 707, [&] {
          return !IsLowerLetter(CharAt(s.TypedWord, p + 1).c_str()[0]) && s.FoundFlag == 0;
        })) {
      s.FoundFlag = 1;
      std::u16string name = Mid(s.TypedWord, p + 1);
      // A name ending in a consonant takes its genitive and partitive with
      // -i- ("al-Assadin", "al-Assadia"): the name is written without them.
      const bool genitive = NameEndingAfterConsonant(name, u"in");
      if (genitive || NameEndingAfterConsonant(name, u"ia")) name = Left(name, Len(name) - 2);
      s.appendSlot(name);
      if (genitive) s.setGenitive(0, 1);
    }
    if (s.FoundFlag == 0) Analyse(s);
    if (auto act709 = Rule(s, kProc, 709, [&] { return s.FoundFlag > 0; })) {
      // Linking a case preposition to the previous word is left to the rule
      // cascade, which reads the merged slot.
      JoinIntoSeparatorSlot(s, u"-");
      return true;
    }
    GiveSlotBack(s);
  }
  s.LookupKey = whole;
  s.FoundFlag = 0;
  if (auto act711 = Rule(s, kProc, 711,
           [&] { return InWordList(u" sta stä ", Right(whole, 3)) && LookUp(s, 3, u"nen"); })) {
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] { return Right(whole, 1) == u"n" && Analyse(s); })) return true;
  s.LookupKey = whole;
  if (auto act713 = Rule(s, kProc, 713, [&] { return InWordList(u" a ä ", Right(whole, 1)) && LookUp(s, 1); })) {
    return true;
  }
  s.LookupKey = whole;
  return false;
}

// The first part (always a slot) and the rest joined with blanks.
bool FirstPartAndRestRules(State& s, const std::u16string& whole) {
  s.FoundFlag = 0;
  const long p = Find(whole, u"-");
  s.LookupKey = p > 0 ? Left(whole, p - 1) : whole;
  if (auto act802 = Rule(s, kProc, 802, [&] { return s.LookupKey == u"touko"; })) NewSlot(s, u"May", kClassNoun);
  if (s.FoundFlag == 0) LookUp(s);
  // The social insurance institution's name, also a common noun.
  if (auto act804 = Rule(s, kProc, 804, [&] { return s.FoundFlag > 0 && s.LookupKey == u"kela"; })) {
    s.setSlot(0, u"Kela");
  }
  if (s.FoundFlag == 0) Analyse(s);
  if (s.FoundFlag == 0) NewSlot(s, s.LookupKey, kClassName);
  const std::u16string second = Mid(whole, p + 1);
  const long inner = Find(second, u"-");

  if (inner > 0) {
    s.LookupKey = Lower(Left(second, inner - 1));
    const std::u16string third = Mid(second, inner + 1);
    if (auto act809 = Rule(s, kProc, 809, [&] {
          if (!LookUp(s)) return false;
          JoinIntoSeparatorSlot(s, u" ");
          s.LookupKey = third;
          if (LookUp(s)) return true;
          return false;
        })) {
      JoinIntoSeparatorSlot(s, u" ");
      return true;
    }
    GiveSlotBack(s);
    s.FoundFlag = 0;
    return false;
  }

  s.FoundFlag = 0;
  s.LookupKey = second;
  for (const auto& [number, key, preposition] :
       {std::tuple{812, u"tapahtumaan", u"to"}, std::tuple{81202, u"tapahtumassa", u"in"},
        std::tuple{81203, u"tapahtumaksi", u"for"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, key = key] { return s.LookupKey == key; })) {
      NewSlot(s, u"event", kClassNoun);
      s.PendingWord = preposition;
    }
  }
  if (s.FoundFlag == 0 && !LookUp(s)) Analyse(s);
  if (s.FoundFlag == 0) {
    GiveSlotBack(s);
    return false;
  }
  if (auto act815 = Rule(s, kProc, 815,
           [&] { return PassesPrepositionTest(s) && s.CurrentClass == kClassOther; })) {
    const std::u16string slot = s.slot(0);
    const long blank = Find(slot, u" ");
    s.PendingWord = Left(slot, blank - 1);
    s.setSlot(0, DropLeadingArticles(Mid(slot, blank + 1), true));
  }
  if (auto act816 = Rule(s, kProc, 816, [] { return true; })) {
    JoinIntoSeparatorSlot(s, u" ");
    s.setGenitive(0, s.genitiveAt(s.TargetIndex + 1));
    return true;
  }
  return false;
}

// The whole key again: analysis, fixed compounds, genitives, partitive ages,
// number ranges and the "ely-" prefix.
bool WholeKeyAgainRules(State& s, const std::u16string& whole) {
  s.LookupKey = whole;
  if (auto act901 = Rule(s, kProc, 901, [&] { return Analyse(s); })) return true;
  const std::u16string key = s.LookupKey;
  if (auto act902 = Rule(s, kProc, 902, [&] { return key == u"a-klinikkasäätiön"; })) {
    NewSlot(s, u"A-clinic foundation", kClassNoun);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act903 = Rule(s, kProc, 903, [&] { return key == u"lgn-lastia"; })) {
    NewSlot(s, u"LGN load", kClassNoun);
    return true;
  }
  if (auto act904 = Rule(s, kProc, 904, [&] { return Right(key, 2) == u"'n"; })) {
    s.LookupKey = Left(key, Len(key) - 2);
    NewSlot(s, s.LookupKey, kClassName);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act905 = Rule(s, kProc, 905, [&] { return Right(key, 1) == u"n" && LookUp(s, 1); })) {
    s.setGenitive(0, 1);
    return true;
  }
  s.LookupKey = key;
  if (auto act906 = Rule(s, kProc, 906, [&] { return Right(key, 10) == u"-vuotiasta"; })) {
    NewSlot(s, Left(key, Len(key) - 10) + u"-year-olds", kClassName);
    s.PendingWord.clear();
    s.PluralFlag = 0;
    return true;
  }
  const long p = Find(key, u"-");
  for (const auto& [number, text] : {std::pair{907, key}, std::pair{908, whole}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, text = text] {
          return p > 0 && NumericValue(Left(text, p - 1)) > 0 && EndsInDigit(text);
        })) {
      NewSlot(s, text, kClassNoun);
      return true;
    }
  }
  s.LookupKey = whole;
  if (auto act909 = Rule(s, kProc, 909, [&] {
        if (Left(whole, 4) != u"ely-") return false;
        s.LookupKey = Mid(whole, 5);
        return LookUpElseAnalyse(s);
      })) {
    s.setSlot(0, u"Economic Development, Transport and Environment " + s.slot(0));
    return true;
  }
  s.LookupKey = whole;
  return false;
}

}  // namespace

std::u16string CompoundPrefixEnglish(std::u16string_view first_part) {
  const long column = Find(kPrefixFinnishRow, u" " + std::u16string(first_part) + u" ");
  if (column == 0) return {};
  const long star = Find(kPrefixEnglishRow, u"*", column + 1);
  return Trim(Mid(kPrefixEnglishRow, column + 1, star - column - 1));
}

namespace {

// A first part from the compound-prefix table and the second part looked up.
bool PrefixTableRules(State& s, const std::u16string& whole) {
  s.LookupKey = whole;
  const long p = Find(whole, u"-");
  if (p == 0 || p == Len(whole)) return false;
  if (auto act1003 = Rule(s, kProc, 1003, [&] { return LookUp(s); })) return true;
  if (auto act1004 = Rule(s, kProc, 1004, [&] { return InWordList(u" a ä ", Right(whole, 1)) && LookUp(s, 1); })) {
    return true;
  }
  const std::u16string english = CompoundPrefixEnglish(Left(whole, p - 1));
  if (english.empty()) return false;
  s.FoundFlag = 1;
  s.appendSlot(english);
  const std::u16string held = Mid(whole, p + 1);
  if (auto act1008 = Rule(s, kProc, 1008, [&] { return held == u"suomen"; })) {
    s.setSlot(0, s.slot(0) + u"-Finland");
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act1009 = Rule(s, kProc, 1009, [&] { return held == u"korea"; })) {
    s.setSlot(0, s.slot(0) + u"-Korea");
    s.CurrentClass = kClassName;
    return true;
  }
  s.LookupKey = held;
  s.FoundFlag = 0;
  const bool found = LookUpElseAnalyse(s);
  if (auto act1011 = Rule(s, kProc, 1011, [&] { return found && Contains(s.slot(0), u" "); })) {
    std::u16string slot = s.slot(0);
    if (PassesPrepositionTest(s)) {
      const long blank = Find(slot, u" ");
      s.PendingWord = Left(slot, blank - 1);
      slot = Mid(slot, blank + 1);
    }
    s.setSlot(0, DropLeadingArticles(slot, false));
  }
  GiveSlotBack(s);
  if (!found) return false;
  if (auto act1014 = Rule(s, kProc, 1014, [] { return true; })) {
    s.setSlot(0, s.slot(0) + u"-" + s.slotAt(s.TargetIndex + 1));
    return true;
  }
  return false;
}

// Every part in turn, the translations joined with blanks in one slot.
bool PartByPartRule(State& s) {
  constexpr std::u16string_view kMovedWords = u" in on at for to my your our their his her its ";
  s.LookupKey = s.LastHyphenWord;
  // The parts are read in place: the rest of the word is what follows
  // `from`, so that a word of many parts costs time in proportion to its
  // length.
  const std::u16string word = s.LastHyphenWord + u"-";
  size_t from = 0;
  const int next_slot = s.TargetIndex + 1;
  while (true) {
    // Added: an interrupt stops a word of many parts between two of them, which would otherwise go on for the whole word ("a-a-a-…" typed as one 1 MB line).
    if (auto act90003 = Rule(s, kProc, 90003, [&] { return s.StopRequested > 0; })) {
      s.WordCutByInterrupt = true;
      return true;
    }
    s.FoundFlag = 0;
    const size_t dash = word.find(u'-', from);
    const size_t length = dash == std::u16string::npos ? word.npos : dash - from;
    const std::u16string part = Lower(std::u16string_view(word).substr(from, length));
    from = dash == std::u16string::npos ? word.size() : dash + 1;
    const std::u16string_view remaining = std::u16string_view(word).substr(from);
    s.LookupKey = part;
    if (auto act1103 = Rule(s, kProc, 1103, [&] { return NumericValue(part) > 0; })) NewSlot(s, part, kClassName);
    if (s.FoundFlag == 0) LookUp(s);
    // Only a part just found: after a failed lookup the class and the slot
    // are the previous part's.
    if (s.FoundFlag > 0 && s.CurrentClass == kClassOther && PassesPrepositionTest(s)) {
      SplitLeadingPreposition(s);
    }
    // A genitive part at the start of the compound: "x-n" as "x'".
    if (auto act1106 = Rule(s, kProc, 1106, [&] {
          return Right(part, 1) == u"n" && s.FoundFlag == 0 && s.TargetIndex == next_slot - 1 &&
                 LookUp(s, 1);
        })) {
      s.setSlot(0, s.slot(0) + u"'");
    }
    if (auto act1107 = Rule(s, kProc, 1107,
             [&] { return s.FoundFlag > 0 && s.CurrentClass == kClassGenitiveEntry; })) {
      s.CurrentClass = kClassNoun;
      s.setGenitiveAt(next_slot, 1);
    }
    if (s.FoundFlag == 0) {
      s.LookupKey = part;
      Analyse(s);
      // The flag first: after a failed analysis the slot is the parts
      // joined so far, which grows with the word.
      if (s.FoundFlag == 1 && Contains(s.slot(0), u"-")) s.setSlot(0, part);
    }
    if (auto act1109 = Rule(s, kProc, 1109, [&] {
          return s.FoundFlag > 0 && s.CurrentClass == kClassOther && Contains(s.slot(0), u" ");
        })) {
      std::u16string slot = s.slot(0);
      const long blank = Find(slot, u" ");
      if (InWordList(kMovedWords, Left(slot, blank - 1))) {
        s.PendingWord = Left(slot, blank - 1);
        slot = Mid(slot, blank + 1);
      }
      s.setSlot(0, DropLeadingArticles(slot, false));
      s.CurrentClass = kClassName;
    }
    if (auto act1110 = Rule(s, kProc, 1110, [&] {
          return remaining.find(u'-') != std::u16string_view::npos && s.FoundFlag == 0;
        })) {
      NewSlot(s, s.LookupKey, kClassName);
    }
    if (auto act1111 = Rule(s, kProc, 1111, [&] {
          return !IsLowerLetter(CharAt(s.token(0), 1).c_str()[0]) && s.FoundFlag == 0;
        })) {
      NewSlot(s, s.LookupKey, kClassName);
    }
    if (!remaining.empty() && s.FoundFlag > 0 && s.genitive(0) > 0) s.setGenitive(0, 0);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassOther && Contains(s.slot(0), u" ") &&
        PassesPrepositionTest(s)) {
      SplitLeadingPreposition(s);
      if (!s.PendingWord.empty()) s.CurrentClass = kClassNoun;
    }
    if (auto act1113 = Rule(s, kProc, 1113, [&] {
          return s.FoundFlag > 0 && s.CurrentClass == kClassOther && StartsWith(s.slot(0), u"his ");
        })) {
      s.setSlot(0, ReplaceAll(s.slot(0), u"his ", u""));
      s.PendingWord = u"his";
      s.CurrentClass = kClassNoun;
      if (s.TargetIndex > next_slot) {
        s.setSlot(-1, u"his " + s.slot(-1));
        s.PendingWord.clear();
        s.setToken(0, Lower(s.token(0)));
      }
    }
    if (auto act1114 = Rule(s, kProc, 1114,
             [&] { return s.FoundFlag > 0 && s.CurrentClass == kClassGenitiveEntry; })) {
      ReadAsGenitiveNoun(s);
    }
    if (auto act1115 = Rule(s, kProc, 1115,
             [&] { return s.CurrentClass > kClassName && s.CurrentClass != kClassModifier; })) {
      s.FoundFlag = 0;
    }
    if (s.FoundFlag == 0) {
      s.setSlotAt(next_slot, u"");
      s.TargetIndex = next_slot - 1;
      s.PendingWord.clear();
      s.VerbForm = 0;
      s.PluralFlag = 0;
      return false;
    }
    if (s.TargetIndex > next_slot) {
      s.appendToSlotAt(next_slot, u" ");
      s.appendToSlotAt(next_slot, s.slot(0));
      --s.TargetIndex;
      s.setGenitive(0, s.genitiveAt(s.TargetIndex + 1));
    }
    if (remaining.empty()) break;
  }
  if (auto act1119 = Rule(s, kProc, 1119, [&] { return s.slot(0) != s.LookupKey; })) return true;
  s.FoundFlag = 0;
  GiveSlotBack(s);
  return false;
}

}  // namespace

bool FallbackRules(State& s, const std::u16string& whole_key) {
  return TypedCapitalRules(s, whole_key) || FirstPartAndRestRules(s, whole_key) ||
         WholeKeyAgainRules(s, whole_key) || PrefixTableRules(s, whole_key) || PartByPartRule(s);
}

}  // namespace kelvor::hyphenated
