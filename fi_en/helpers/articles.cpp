// English articles for an output slot and for a noun phrase, and the removal
// of a leading article from a slot.
#include "core/ustr.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/article_exceptions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"
#include "state/trial.h"
#include "wordforms/english/word_form_tables.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace fien;

namespace {

constexpr const char* kSlotProc = "ChooseArticleForSlot";
constexpr const char* kPhraseProc = "ChooseArticleForPhrase";

// Words that begin with a vowel letter but take "a" (the sound of "you").
constexpr std::u16string_view kAWords =
    u" ukraine use used universal university unicorn universe union unilateral un ";
// Words that begin with a silent "h" and take "an".
constexpr std::u16string_view kAnWords = u" honorary honest hour ";
// Finnish past-participle endings and abstract-noun endings.
constexpr std::u16string_view kParticipleEndings = u" ttu tty ltu lty ";
constexpr std::u16string_view kAbstractEndings = u" uus yys ";
constexpr std::u16string_view kConjunctions = u" ja tai ";
constexpr char16_t kDeterminers[] = u" this that these those about over some any ";

// "an" before a vowel sound (an apple, an hour), "a" before any other (a
// unit, a European).
std::u16string AOrAn(std::u16string_view t) {
  return IndefiniteArticleFor(t) == u"an" ? u"an" : u"a";
}
bool StartsWithVowel(std::u16string_view t) { return IndefiniteArticleFor(t) == u"an"; }

// Everything a look-ahead candidate may change, so that a candidate that is
// not taken leaves the word as it was.
class CandidateTrial {
 public:
  explicit CandidateTrial(State& s)
      : s_(s),
        trial_(s),
        found_flag_(s.FoundFlag),
        last_lookup_class_(s.LastLookupClass),
        lookup_key_(s.LookupKey),
        current_genitive_(s.genitiveAt(s.TargetIndex)),
        source_index_(s.SourceIndex) {}

  void Undo() {
    trial_.Undo();
    s_.FoundFlag = found_flag_;
    s_.LastLookupClass = last_lookup_class_;
    s_.LookupKey = lookup_key_;
    s_.setGenitiveAt(s_.TargetIndex, current_genitive_);
    s_.SourceIndex = source_index_;
  }

 private:
  State& s_;
  Trial trial_;
  int found_flag_;
  int last_lookup_class_;
  std::u16string lookup_key_;
  int current_genitive_;
  int source_index_;
};

// The coordination look-ahead: "X ja Y" / "X tai Y" with Y a singular noun
// that the dictionary has becomes one slot "X and Y" / "X or Y", and the
// conjunction and Y are consumed. Any other candidate leaves no trace.
void JoinCoordinatedNoun(State& s) {
  const std::u16string conjunction = s.token(2) == u"ja" ? u" and " : u" or ";
  const int current = s.TargetIndex;
  CandidateTrial trial(s);
  s.LookupKey = Lower(s.token(4));
  s.FoundFlag = 0;
  LookUpWord(s, 0, u"");
  const bool accepted = s.FoundFlag > 0 && s.TargetIndex == current + 1 &&
                        s.CurrentClass <= kClassName && s.PendingWord.empty() &&
                        s.PluralFlag == 0 &&
                        !(s.genitiveAt(s.TargetIndex) > 0 && s.genitiveAt(s.TargetIndex - 1) == 0);
  if (!accepted) {
    trial.Undo();
    return;
  }
  s.TargetIndex -= 1;
  s.setSlot(0, s.slot(0) + conjunction + s.slot(1));
  s.SourceIndex += 4;
}

}  // namespace

bool IsMassPartitive(const State& s, std::u16string_view english) {
  const std::u16string typed = Lower(s.TypedWord);
  const std::u16string headword = Lower(s.Headword);
  // The local cases and the essive end in "a" or "ä" too; they have a
  // preposition of their own.
  // The word-form rules may read a partitive ("leipää", "suklaata") as a
  // plural; an ending right after the headword is the singular's.
  bool singular = s.PluralFlag == 0;
  for (std::u16string_view ending : {u"a", u"\u00e4", u"ta", u"t\u00e4"}) {
    if (typed == headword + std::u16string(ending)) singular = true;
  }
  return IsNounClass(s.CurrentClass) && singular && s.PendingWord.empty() &&
         !headword.empty() && typed != headword &&
         (EndsWith(typed, u"a") || EndsWith(typed, u"\u00e4")) &&
         !EndingInList(u" ssa ss\u00e4 lla ll\u00e4 lta lt\u00e4 ", typed, 3) &&
         !EndingInList(u" na n\u00e4 ", typed, 2) && IsMassNoun(Lower(english));
}

bool IsSuperlativePhrase(std::u16string_view english, std::u16string_view finnish) {
  const bool more_words = HasBlank(english);
  const std::u16string first = Lower(more_words ? FirstWord(english) : std::u16string(english));
  const bool english_superlative =
      IsEntryOf(u" best worst ", first) ||
      (more_words && IsEntryOf(u" most least ", first)) ||
      (Len(first) > 5 && EndsWith(first, u"est"));
  if (!english_superlative) return false;
  // The Finnish superlative: "-in" in the nominative, "-imm-", "-imp-" or
  // "-int-" before a case ending, and the forms of "paras".
  const std::u16string word = Lower(finnish);
  return StartsWith(word, u"paras") || StartsWith(word, u"parha") || EndsWith(word, u"in") ||
         Contains(word, u"imm") || Contains(word, u"imp") || Contains(word, u"int");
}

void ChooseArticleForSlot(State& s, int slot, std::u16string& Article) {
  Article.clear();
  // A slot outside the arrays has no word to take an article.
  if (!InRange([&] { return !s.slotAt(slot).empty() || true; })) return;
  auto S = [&] { return s.slotAt(slot); };
  if (auto act2 = Rule(s, kSlotProc, 2, [&] { return S() == u"cash"; })) return;
  // Added beside "cash": the current word is the partitive of a mass noun, some of it, which takes no article; the rules below gave "a milk" and "the coffee".
  if (auto act90901 = Rule(s, kSlotProc, 90901, [&] { return slot == s.TargetIndex && IsMassPartitive(s, S()); })) return;
  if (auto act3 = Rule(s, kSlotProc, 3, [&] { return s.PluralFlag > 0; })) {
    Article = u"the";
    return;
  }
  if (auto act4 = Rule(s, kSlotProc, 4, [&] { return s.LastLookupClass == kClassName; })) {
    Article = u"the";
    return;
  }
  if (auto act5 = Rule(s, kSlotProc, 5, [&] { return CodesEnd(s, u"05"); })) return;
  if (auto act6 = Rule(s, kSlotProc, 6, [&] { return BeginsWithCapital(S()); })) return;
  if (auto act7 = Rule(s, kSlotProc, 7, [&] { return BeginsWithCapital(s.TypedWord); })) return;
  if (auto act8 = Rule(s, kSlotProc, 8, [&] { return CodesEnd(s, u"95"); })) FiEn(s).NameAfterBeFlag = 1;
  if (auto act9 = Rule(s, kSlotProc, 9, [&] { return FiEn(s).NameAfterBeFlag > 0; })) {
    const std::u16string lower = Lower(S());
    Article = IsEntryOf(kAWords, lower) ? u"a" : AOrAn(lower);
    return;
  }
  if (auto act10 = Rule(s, kSlotProc, 10, [&] { return s.TypedWord == s.Headword; })) {
    Article = u"the";
    return;
  }
  if (auto act11 = Rule(s, kSlotProc, 11,
           [&] { return s.PreviousClass == kClassName && s.TargetIndex == slot + 2; })) {
    return;
  }
  if (auto act12 = Rule(s, kSlotProc, 12, [&] { return s.PendingWord == u"as"; })) return;
  if (auto act13 = Rule(s, kSlotProc, 13,
           [&] { return CodesEnd(s, u"03") && Contains(s.slot(-2), u" "); })) {
    return;
  }
  if (auto act14 = Rule(s, kSlotProc, 14, [&] { return StartsWith(S(), u"the "); })) return;
  if (auto act15 = Rule(s, kSlotProc, 15, [&] { return StartsWith(S(), u"as "); })) return;
  if (auto act16 = Rule(s, kSlotProc, 16, [&] {
        return s.TargetIndex == slot &&
               (s.TypedWord == s.Headword + u"ta" || s.TypedWord == s.Headword + u"tä");
      })) {
    Article = u"the";
    return;
  }
  if (auto act17 = Rule(s, kSlotProc, 17, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm > 0 &&
               (StartsWith(s.slot(-2), u"was ") || StartsWith(s.slot(-2), u"were "));
      })) {
    return;
  }
  if (auto act18 = Rule(s, kSlotProc, 18, [&] {
        return CodesEnd(s, u"03") && s.PreviousVerbForm > 0 &&
               LastLettersIn(kParticipleEndings, s.token(-2), 3);
      })) {
    return;
  }
  if (auto act19 = Rule(s, kSlotProc, 19,
           [&] { return slot > 2 && LastLettersIn(kParticipleEndings, s.tokenAt(slot), 3); })) {
    return;
  }
  if (auto act20 = Rule(s, kSlotProc, 20, [&] {
        return IsEntryOf(kConjunctions, s.token(2)) && s.token(3) == u" " && !s.token(4).empty();
      })) {
    JoinCoordinatedNoun(s);
  }
  if (auto act21 = Rule(s, kSlotProc, 21, [&] { return IsEntryOf(s.NumberWords, S()); })) return;
  if (auto act22 = Rule(s, kSlotProc, 22, [&] { return LastLettersIn(kAbstractEndings, s.Headword, 3); })) {
    Article = u"the";
    return;
  }
  if (auto act23 = Rule(s, kSlotProc, 23, [&] { return Contains(s.slot(0), u" or "); })) {
    Article = u"the";
    return;
  }
  if (auto act24 = Rule(s, kSlotProc, 24, [&] { return Contains(s.slot(0), u" and "); })) {
    Article = u"the";
    return;
  }
  if (auto act25 = Rule(s, kSlotProc, 25, [&] { return StartsWith(S(), u"eu"); })) {
    Article = u"a";
    return;
  }
  if (auto act26 = Rule(s, kSlotProc, 26, [&] { return StartsWith(S(), u"uni"); })) {
    Article = u"a";
    return;
  }
  if (auto act27 = Rule(s, kSlotProc, 27, [&] { return slot == s.TargetIndex && BeginsWithCapital(s.token(0)); })) {
    return;
  }
  Article = AOrAn(S());
  if (auto act29 = Rule(s, kSlotProc, 29, [&] { return IsEntryOf(kAnWords, S()); })) Article = u"an";
  if (auto act30 = Rule(s, kSlotProc, 30, [&] { return StartsWith(S(), u"honour"); })) Article = u"an";
  if (auto act31 = Rule(s, kSlotProc, 31, [&] { return StartsWith(S(), u"euro"); })) Article = u"a";
  if (auto act32 = Rule(s, kSlotProc, 32, [&] { return IsEntryOf(kAWords, LowerCased(S())); })) Article = u"a";
}

void ChooseArticleForPhrase(State& s, const std::u16string& Phrase, std::u16string& Article) {
  Article.clear();
  // The phrase may be a slot of TargetTokens itself; it is read, never written.
  const std::u16string P = Phrase;
  if (auto act2 = Rule(s, kPhraseProc, 2, [&] { return s.PreviousPluralFlag > 0; })) {
    Article = u"the";
    return;
  }
  if (auto act3 = Rule(s, kPhraseProc, 3, [&] { return IsEntryOf(s.NumberWords, P); })) return;
  if (auto act4 = Rule(s, kPhraseProc, 4, [&] { return IsEntryOf(kDeterminers, P); })) return;
  if (auto act5 = Rule(s, kPhraseProc, 5, [&] { return P == u"one"; })) return;
  if (auto act6 = Rule(s, kPhraseProc, 6,
           [&] { return s.PreviousClass == kClassVerb && s.PreviousVerbForm == 3; })) {
    return;
  }
  if (auto act7 = Rule(s, kPhraseProc, 7, [&] { return BeginsWithCapital(s.token(0)); })) {
    Article = u" ";
    return;
  }
  if (auto act8 = Rule(s, kPhraseProc, 8, [&] { return BeginsWithCapital(P); })) {
    Article = u" ";
    return;
  }
  if (auto act9 = Rule(s, kPhraseProc, 9, [&] { return EndsWith(P, u"ly"); })) return;
  if (auto act10 = Rule(s, kPhraseProc, 10, [&] {
        for (std::u16string_view w :
             {u"a ", u"an ", u"the ", u"this ", u"that ", u"these ", u"those "}) {
          if (StartsWith(P, w)) return true;
        }
        return false;
      })) {
    return;
  }
  if (auto act11 = Rule(s, kPhraseProc, 11,
           [&] { return s.TargetIndex > 2 && IsEntryOf(u" but if ", s.slot(-2)); })) {
    s.Headword.clear();
  }
  if (auto act12 = Rule(s, kPhraseProc, 12, [&] { return CodesEnd(s, u"05") && StartsWithVowel(P); })) {
    Article = u"an";
    return;
  }
  if (auto act13 = Rule(s, kPhraseProc, 13, [&] {
        const std::u16string t = s.token(0);
        return !s.Headword.empty() &&
               (t == s.Headword || t == s.Headword + u"ta" || t == s.Headword + u"tä");
      })) {
    Article = u"the";
    return;
  }
  if (auto act14 = Rule(s, kPhraseProc, 14,
           [&] { return EndsWith(s.token(0), u"ta") || EndsWith(s.token(0), u"tä"); })) {
    Article = u"the";
    return;
  }
  if (auto act15 = Rule(s, kPhraseProc, 15, [&] { return Contains(P, u" and "); })) {
    Article = u"the";
    return;
  }
  if (auto act16 = Rule(s, kPhraseProc, 16, [&] {
        const std::u16string t = s.token(-2);
        return CodesEnd(s, u"0301") &&
               (t == s.PreviousHeadword + u"ta" || t == s.PreviousHeadword + u"tä");
      })) {
    Article = u"the";
    return;
  }
  if (auto act17 = Rule(s, kPhraseProc, 17, [&] {
        const std::u16string first = Lower(FirstWord(P));
        return HasBlank(P) &&
               (IsEntryOf(s.NumberWords, first) || IsEntryOf(s.CasePrepositions, first));
      })) {
    return;
  }
  if (auto act18 = Rule(s, kPhraseProc, 18, [&] {
        return InStarList(FiEn(s).IntroducedNouns, P) || s.PluralFlag > 0 ||
               s.LastLookupClass == kClassName;
      })) {
    return;
  }
  Article = AOrAn(P);
  if (auto act20 = Rule(s, kPhraseProc, 20, [&] { return IsEntryOf(kArticleAnWords, P); })) Article = u"an";
  if (auto act21 = Rule(s, kPhraseProc, 21, [&] { return IsEntryOf(kArticleAWords, P); })) Article = u"a";
  FiEn(s).IntroducedNouns += P + u"*";
}

namespace {

// The English text could be an ordinary phrase: no digit, and no determiner
// for its first word.
bool IsPlainPhrase(std::u16string_view english) {
  if (english.empty()) return false;
  for (const char16_t c : english) {
    if (c >= u'0' && c <= u'9') return false;
  }
  const std::u16string lower = Lower(english);
  return !OpensWithoutArticle(HasBlank(lower) ? FirstWord(lower) : lower);
}

}  // namespace

bool IsOpeningCountNoun(const State& s, WordAfter after) {
  const std::u16string typed = Lower(s.TypedWord);
  const std::u16string english = Lower(Cur(s));
  return OpensWithDefiniteNoun(s, Cur(s), after) && s.PendingWord.empty() && s.genitive(0) == 0 &&
         s.PluralFlag == 0 && s.token(1) == u" " && NumericValue(s.token(2)) == 0 &&
         s.tokenAt(s.SourceTokenCount) != u":" && !IsEntryOf(s.MaleFirstNames, typed) &&
         !IsEntryOf(s.FemaleFirstNames, typed) && !IsEntryOf(s.MonthWords, english) &&
         IsPlainPhrase(Cur(s)) && !IsMassNoun(english);
}

bool IsPlainNounModifier(const State& s, std::u16string_view english,
                         std::u16string_view finnish) {
  const std::u16string lower = Lower(finnish);
  const std::u16string english_lower = Lower(english);
  const std::u16string first =
      HasBlank(english_lower) ? FirstWord(english_lower) : english_lower;
  return IsPlainPhrase(english) && Lower(english.substr(1)) == english.substr(1) &&
         !IsEntryOf(s.CasePrepositions, first) && !IsFinnishAdverb(lower) &&
         !EndsWith(lower, u"sti");
}

void StripLeadingArticle(State& s, int slot) {
  std::u16string text = s.slotAt(slot);
  if (!HasBlank(text) || !IsEntryOf(u" a an the A An The ", FirstWord(text))) return;
  for (std::u16string_view article : {u"a ", u"an ", u"the ", u"A ", u"An ", u"The "}) {
    if (StartsWith(text, article)) text = Mid(text, Len(article) + 1);
  }
  s.setSlotAt(slot, text);
}

}  // namespace kelvor
