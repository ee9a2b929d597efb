// Fixed tokens, "yli" with an illative abbreviation, Finnish words before
// punctuation, English hyphenated words and possessives, the capital flags
// of the word, the auxiliary "will", "do not"/"does not" and case
// prepositions.
#include "driver/dispatcher/late_steps.h"
#include "english/lookup/hyphenated.h"
#include "english/lookup/lookup_helpers.h"
#include "finnish/analyser/analyse_word_form.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordPossessives";

// Names that are also common words, kept as written.
constexpr std::u16string_view kSurnameAlsoAdjective = u"Iloinen";  // also "cheerful"
constexpr std::u16string_view kNameAlsoNoun = u"Aalto";            // also "wave"
constexpr std::u16string_view kFourLetterGivenName = u"Usva";      // also "mist"

// A Finnish word followed by punctuation: looked up, else analysed; a verb
// found under another form is offered to the multi-word entries.
Finish WordBeforePunctuation(State& s) {
  Take(s, 0, u"");
  if (s.FoundFlag == 0) AnalyseWordForm(s);
  if (auto act1000703 = Rule(s, kProc, 1000703, [&] {
        return s.Headword != s.TypedWord && s.FoundFlag > 0 && s.CurrentClass == kClassVerb;
      })) {
    s.LookupKey = s.Headword;
    LookUpPhraseByFirstWord(s);
    return Finish::kLeave;
  }
  return s.FoundFlag > 0 ? Finish::kLeave : Finish::kGoOn;
}

// "will be" is "tule"; otherwise "will" after anything but a determiner is
// an auxiliary that the next word carries, and is skipped.
Finish AuxiliaryWill(Word& w) {
  State& s = w.s;
  if (auto act1001301 = Rule(s, kProc, 1001301, [&] { return NextWord(s) == u"be"; })) {
    return FinishWithNextWord(s, u"tule", kClassAuxiliary);
  }
  if (auto act1001302 = Rule(s, kProc, 1001302,
           [&] { return !InWordList(u" my your our their his her its a an the ", s.token(-2)); })) {
    DropWord(w);
  }
  return Finish::kGoOn;
}

}  // namespace

void NegatedDo(State& s, std::u16string_view translation) {
  ConsumeNextWord(s);
  s.LookupKey = u"do not";
  const int word_class = s.CurrentClass;
  Put(s, translation, word_class);
}

Finish FixedTokensAndPossessives(Word& w) {
  State& s = w.s;
  const std::u16string token = Token(s);
  if (auto act1 = Rule(s, kProc, 1, [&] { return token == u"F-16-hävittäjiä"; })) {
    Put(s, u"F16 fighter planes", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return token == u"is"; })) {
    Put(s, u"is", kClassAuxiliary);
    return Finish::kHandled;
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return token == kSurnameAlsoAdjective; })) {
    Put(s, token, kClassName);
    return Finish::kLeave;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return token == u"men"; })) {
    Put(s, u"mies", kClassNoun);
    s.PluralFlag = 1;
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return token == u"PS"; })) {
    Put(s, u"PS", kClassName);
    return Finish::kLeave;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return s.LookupKey == u"yli" && EndsWith(NextWord(s), u":een"); })) {
    s.LookupKey = NextWord(s);
    Put(s, u"over " + Left(s.LookupKey, Len(s.LookupKey) - 4), kClassName);
    s.PendingWord = u"to";
    ConsumeNextWord(s);
    return Finish::kLeave;
  }
  const bool blank_follows = BlankFollows(s);
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.FinnishSource() && !blank_follows; })) {
    if (WordBeforePunctuation(s) == Finish::kLeave) return Finish::kLeave;
  }
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.EnglishSource() && Contains(s.LookupKey, u"-"); })) {
    if (s.FoundFlag == 0) TranslateHyphenatedEnglish(s);
    if (s.FoundFlag > 0) return Finish::kLeave;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.EnglishSource() && EndsWith(s.LookupKey, u"'s"); })) {
    // An irregular plural before "'s" is read as its singular, plural
    // ("children's": "child", "women's": "woman").
    const PossessorStem stem = IrregularPluralPossessor(s.LookupKey);
    const bool irregular_plural = stem.cut > 0 && Take(s, stem.cut, stem.ending);
    if (irregular_plural) s.PluralFlag = 1;
    if (irregular_plural || Take(s, 2, u"")) {
      s.setGenitive(0, 1);
      SetMarkAt(s, s.TargetIndex, kMarkGenitive);
      return Finish::kLeave;
    }
  }
  if (auto act10 = Rule(s, kProc, 10, [&] { return s.EnglishSource() && EndsWith(s.LookupKey, u"'"); })) {
    if (Take(s, 1, u"")) {
      s.setGenitive(0, 1);
      return Finish::kLeave;
    }
  }
  s.LookupKey = w.SavedKey;
  s.CapitalisedWord = BeginsWithCapital(token) && s.TargetIndex > 1 ? 1 : 0;
  if (auto act13 = Rule(s, kProc, 13, [&] { return token == u"will" && s.SourceIndex > 3; })) {
    if (AuxiliaryWill(w) == Finish::kLeave) return Finish::kLeave;
  }
  // From here on the current token may be the word after a skipped "will".
  const std::u16string word = Token(s);
  s.LookupKey = Lower(word);
  w.SavedKey = s.LookupKey;
  s.ComparedToken = word;
  s.CapitalisedToken = BeginsWithCapital(word) ? 1 : 0;
  const std::u16string& key = s.LookupKey;
  if (auto act15 = Rule(s, kProc, 15, [&] { return word == kNameAlsoNoun; })) Put(s, word, kClassModifier);
  if (auto act16 = Rule(s, kProc, 16, [&] { return word == u"skies"; })) {
    Put(s, u"sky", kClassName);
    return Finish::kLeave;
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return word == u"and"; })) {
    Put(s, u"ja", kClassPhrase);
    return Finish::kLeave;
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return word == kFourLetterGivenName; })) Put(s, word, kClassName);
  if (auto act19 = Rule(s, kProc, 19, [&] { return word == u"drills" && Separator(s) == u"' "; })) {
    PutGenitive(s, u"harjoitus", kClassNoun);
    s.PluralFlag = 1;
    return Finish::kLeave;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return key == u"do" && NextWord(s) == u"not"; })) {
    NegatedDo(s, u"eivät");
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return key == u"does" && NextWord(s) == u"not"; })) {
    NegatedDo(s, u"ei");
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return key == u"with"; })) {
    Put(s, u"kanssa", kClassFinnishPostposition);
    return Finish::kHandled;
  }
  if (auto act23 = Rule(s, kProc, 23, [&] { return InWordList(s.CasePrepositions, key) && s.FoundFlag == 0; })) {
    Append(s, key, kClassPendingPreposition);
  }
  if (s.FoundFlag > 0) return Finish::kHandled;
  if (auto act25 = Rule(s, kProc, 25, [&] { return s.EnglishSource() && HasNoLowerCase(word); })) {
    Append(s, word, kClassName);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
