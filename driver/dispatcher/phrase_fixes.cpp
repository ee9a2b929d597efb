// Fixed words, names and phrase fixes of both directions: colon endings, the
// pronoun "ne", "of" after quantity words, dropped articles and participles
// of "olla", English fixed phrases and firm names, acronyms and
// -myönteinen compounds. The Finnish words occur only with a Finnish source
// and the English ones only with an English source, so no rule tests the
// direction.
#include "driver/dispatcher/steps.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPhraseFixes";

// Finnish surnames in the genitive and their nominatives.
struct SurnameGenitive {
  std::u16string_view genitive, nominative;
};
constexpr SurnameGenitive kSurnameGenitives[] = {{u"Virtasen", u"Virtanen"},
                                                 {u"Korhosen", u"Korhonen"}};

std::u16string NominativeOfSurname(std::u16string_view typed) {
  for (const SurnameGenitive& g : kSurnameGenitives) {
    if (typed == g.genitive) return std::u16string(g.nominative);
  }
  return u"";
}

// A Finnish first name that is also a common word ("toivo", hope).
constexpr char16_t kFirstNames[] = u" Toivo ";
// An English first name that is also a Finnish word form ("anna", give).
constexpr char16_t kEnglishFirstNames[] = u" Anna ";
// Tokens of firm names: the word gets the name class and no translation.
constexpr char16_t kFirmNameTokens[] = u" & Oy Oyj Ab Ltd Inc Co ";
// Participles of "olla" that add nothing to the translation.
constexpr char16_t kOllaParticiples[] =
    u" oleviin olleita ollessa olevasta olevista olevassa olevista olevia olutta olessa oleista "
    u"olevaa ";

// A fixed word: its translation, class and form, and whether the next word
// must be a given one.
struct FixedWord {
  int rule;
  std::u16string_view key;   // compared with LookupKey
  std::u16string_view next;  // "" when any next word will do
  std::u16string_view text;
  int word_class;
  bool plural;
  bool genitive;
};

constexpr FixedWord kFixedKeys[] = {
    {14, u"teillä", u"", u"on the roads", kClassOther, false, false},
    {15, u"head", u"of", u"johtaja", kClassNoun, false, false},
    {16, u"officials", u"", u"viranomainen", kClassNoun, true, false},
    {17, u"strike", u"on", u"isku", kClassNoun, false, false},
    {18, u"strike's", u"", u"isku", kClassNoun, false, true},
};

constexpr FixedWord kFixedTokens[] = {
    {28, u"powers", u"", u"vaikutusvoima", kClassName, false, false},
    {29, u"Labour", u"", u"Työväenpuolue", kClassName, false, false},
    {30, u"KKV", u"", u"KKV", kClassName, false, false},
    {31, u"Labour's", u"", u"Työväenpuolue", kClassName, false, true},
};

constexpr FixedWord kLateFixedTokens[] = {
    {36, u"Puolaa", u"", u"Poland", kClassName, false, false},
    {40, u"TE-asioiden", u"", u"TE-matter", kClassNoun, true, true},
    {41, u"TCAP", u"", u"TCAP", kClassName, false, false},
    {42, u"PM", u"", u"Pääministeri", kClassNoun, false, false},
    {43, u"PM's", u"", u"Pääministeri", kClassNoun, false, true},
};

// "teillä" before a form of "olla" (or the joined "ei ole", "ei ollut") is
// the owner of a possession ("Teillä on koti.": you have a home), not the
// adessive of the roads; the dictionary reading gives it.
bool OwnerBeforeOlla(const State& s, std::u16string_view key) {
  // A "teillä" that ends the sentence has no next word to read.
  if (key != u"teillä" || s.SourceIndex + 2 > s.SourceTokenCount) return false;
  const std::u16string& next = NextWord(s);
  return InWordList(u" on oli ", next) || StartsWith(next, u"ei ");
}

void AppendFixed(State& s, const FixedWord& f) {
  Append(s, f.text, f.word_class);
  if (f.plural) s.PluralFlag = 1;
  if (f.genitive) s.setGenitive(0, 1);
}

// The first entry of table whose word (the key or the typed token) and next
// word match; appended. False when none does.
template <size_t N>
bool AppendFirstFixed(State& s, const FixedWord (&table)[N], const std::u16string& word) {
  return RunRuleRows(
             s, kProc, table,
             [&](const FixedWord& f) {
               return word == f.key && (f.next.empty() || NextWord(s) == f.next) &&
                      !OwnerBeforeOlla(s, f.key);
             },
             [&](const FixedWord& f) {
               AppendFixed(s, f);
               return true;
             }) != nullptr;
}

}  // namespace

Finish FixedWordsAndPhraseFixes(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return CodesEnd(s, u"95") && EndsWith(s.TypedWord, u"t") && s.token(-2) == u"olivat";
      })) {
    if (Lookup(s, 1, u"")) return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return EndingIn(s, u" :aan :ään ", 4); })) {
    Append(s, Left(key, Len(key) - 4), kClassModifier);
    s.PendingWord = u"to";
    return Finish::kLeave;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return !NominativeOfSurname(s.TypedWord).empty(); })) {
    AppendGenitive(s, NominativeOfSurname(s.TypedWord), kClassName);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return s.TypedWord == u"tee"; })) {
    Append(s, u"make", kClassVerb);
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return InWordList(kFirstNames, s.TypedWord); })) {
    Append(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return key == u"ne" && s.TargetIndex == 0; })) {
    Append(s, u"they", kClassSubjectPronoun);
    return Finish::kLeave;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return key == u"ne" && s.PreviousClass == kClassVerb; })) {
    Append(s, u"them", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return Token(s) == u"ne"; })) {
    s.setToken(0, u"he");
    s.LookupKey = u"he";
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return key == u"one" && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from ");
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return InWordList(s.NumberWords, key) && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from ");
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        const std::u16string& t = Token(s);
        return LowerIs(t, u"a") || LowerIs(t, u"an") || LowerIs(t, u"the");
      })) {
    SkipCurrentWord(w);
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return InWordList(kOllaParticiples, LowerCased(Token(s))); })) {
    SkipCurrentWord(w);
  }
  if (auto act13 = Rule(s, kProc, 13, [&] { return key == u"as" && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from");
  }
  if (AppendFirstFixed(s, kFixedKeys, key)) return Finish::kLeave;
  if (auto act19 = Rule(s, kProc, 19, [&] { return CodesEnd(s, u"9001") && key == u"strike"; })) {
    Append(s, u"isku", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return key == u"appealing" && NextWord(s) == u"for"; })) {
    Append(s, u"anomassa", kClassName);
    return Finish::kLeave;
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return key == u"impact" && NextWord(s) == u"on"; })) {
    s.setToken(2, u"to");
    Append(s, u"vaikutus", kClassNoun);
    return Finish::kLeave;
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return key == u"costs" && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from");
  }
  if (auto act23 = Rule(s, kProc, 23,
           [&] { return BeginsWithCapital(s.TypedWord) && EndingIn(s, u" maan mään ", 4); })) {
    if (Lookup(s, 1, u"")) {
      s.setGenitive(0, 1);
      return Finish::kLeave;
    }
  }
  if (auto act24 = Rule(s, kProc, 24, [&] { return s.TypedWord == u"would" && NextWord(s) == u"also"; })) {
    s.setToken(0, u"also");
    s.setToken(2, u"would");
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return s.TypedWord == u"with" && NextWord(s) == u"no"; })) {
    Append(s, u"ilma", kClassPhrase);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return s.TypedWord == u"Act"; })) s.setToken(0, u"law");
  if (auto act27 = Rule(s, kProc, 27, [&] { return s.TypedWord == u"including" && NextWord(s) == u"the"; })) {
    Append(s, u"mukaan lukien", kClassPhrase);
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  if (AppendFirstFixed(s, kFixedTokens, s.TypedWord)) return Finish::kLeave;
  if (auto act32 = Rule(s, kProc, 32, [&] { return s.TypedWord == u"more" && NextWord(s) == u"about"; })) {
    s.setToken(2, u"from");
  }
  if (auto act33 = Rule(s, kProc, 33, [&] { return InWordList(kFirmNameTokens, s.TypedWord); })) {
    s.CurrentClass = kClassName;
    return Finish::kLeave;
  }
  // Departs from 34 for an abbreviation typed in capitals in brackets of its own, which is no common word: it stays as typed, or takes the dictionary's translation where that is an abbreviation in capitals too ("The World Health Organization (WHO) warned." gave "Maailma Terveys Järjestö (joka) varoitti.", now "... (WHO) varoitti.").
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return s.EnglishSource() && IsWordInCapitals(s.TypedWord) && s.wordInBracketsOfItsOwn();
      })) {
    if (TryCandidate(s, [&] { Lookup(s, 0, u""); }, [&] { return IsWordInCapitals(s.slot(0)); })) {
      return Finish::kLeave;
    }
    Append(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  }
  if (auto act34 = Rule(s, kProc, 34, [&] { return key != u"i" && BeginsWithCapital(Right(s.TypedWord, 1)); })) {
    if (Lookup(s, 0, u"")) return Finish::kLeave;
  }
  if (AppendFirstFixed(s, kLateFixedTokens, s.TypedWord)) return Finish::kLeave;
  if (auto act37 = Rule(s, kProc, 37, [&] { return InWordList(kEnglishFirstNames, s.TypedWord); })) {
    Append(s, s.TypedWord, kClassName);
    return Finish::kLeave;
  }
  if (auto act38 = Rule(s, kProc, 38, [&] { return s.TypedWord == u"into"; })) s.setToken(0, u"to");
  if (auto act39 = Rule(s, kProc, 39, [&] { return s.TypedWord == u"out" && NextWord(s) == u"of"; })) {
    s.setToken(2, u"from");
    Append(s, u"pois", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act44 = Rule(s, kProc, 44, [&] { return Len(key) >= 11 && Right(key, 11) == u"-myönteinen"; })) {
    Append(s, u"pro-" + Left(key, Len(key) - 11), kClassModifier);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
