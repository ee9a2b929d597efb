// Numbers joined with a following digit group or "mm", English sentence
// openers before a preposition, late fixed words and names, and the Finnish
// obligation constructions with a participle.
#include "driver/dispatcher/late_steps.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::dispatch {

namespace {

constexpr const char* kProc = "PreprocessWordNumbers";

// The genitive of a foreign surname, and the surname.
constexpr std::u16string_view kSurnameGenitive = u"bidenin";
constexpr std::u16string_view kSurname = u"biden";
// Capitalised names that are also common words, kept as written.
constexpr std::u16string_view kFiveLetterGivenName = u"Taimi";  // also "seedling"
constexpr std::u16string_view kSixLetterGivenName = u"Tuisku";  // also "blizzard"
constexpr std::u16string_view kNameAlsoConjunction = u"Vaan";   // also "but"

constexpr char16_t kParticipleEndings[] =
    u" dettava dettävä tettava tettävä duttava dyttävä ";
constexpr char16_t kBeParticipleEndings[] = u" dettava dettävä tettava tettävä ";

// A number as typed, with a digit group after a blank and a following "mm"
// joined to it.
Finish Number(State& s) {
  Put(s, Token(s), kClassModifier);
  if (auto act11 = Rule(s, kProc, 11, [&] { return Separator(s) == u" " && EndsInDigit(NextWord(s)); })) {
    s.setSlot(0, s.slot(0) + NextWord(s));
    ConsumeNextWord(s);
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return NextWord(s) == u"mm"; })) {
    s.setSlot(0, s.slot(0) + u"mm");
    ConsumeNextWord(s);
  }
  return Finish::kLeave;
}

// An English word opening the sentence before a preposition is a noun.
Finish SentenceOpener(State& s) {
  if (auto act21 = Rule(s, kProc, 21, [&] { return InWordList(s.CasePrepositions, NextWord(s)); })) {
    if (TakeWithPreference(s, 1, 0, u"")) return Finish::kHandled;
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return NextWord(s) == u"of"; })) {
    if (TakeWithPreference(s, 1, 0, u"")) return Finish::kHandled;
  }
  return Finish::kGoOn;
}

// A -ttava/-ttävä participle after a form of "be": the auxiliary becomes
// "has to", "have to" or "had to", and the verb takes its own slot.
Finish ObligationAfterBe(State& s) {
  const long p = FindCode(s, u"95");
  const std::u16string be = s.slotAt(static_cast<int>(p));
  std::u16string auxiliary;
  if (be == u"is") auxiliary = u"has to";
  if (be == u"are") auxiliary = u"have to";
  if (InWordList(u" was were ", be)) auxiliary = u"had to";
  // The -taa infinitive is tried only when the -aa one is no entry at all;
  // an entry of another class ends the attempt.
  const auto infinitive = [&] {
    if (!Lookup(s, 6, u"aa")) Lookup(s, 6, u"taa");
  };
  if (Keep(s, infinitive, [&] { return s.CurrentClass == kClassVerb; })) {
    s.setSlotAt(static_cast<int>(p), auxiliary);
    SetCodeAt(s, static_cast<int>(p), kCodeAbsorbed);
    s.CurrentClass = kClassPhrase;
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

// Puts the fixed translation of the row whose key the word has.
Finish PutFixed(State& s, const TranslationRow& row, Finish exit) {
  Put(s, row.writes, row.word_class);
  return exit;
}

}  // namespace

bool ObligationWithOnTest(const State& s) {
  return s.LookupKey == u"on" && InWordList(u" vaksi väksi ", Right(NextWord(s), 5));
}

bool TranslateObligationWithOn(State& s) {
  s.LookupKey = NextWord(s);
  if (TakeVerb(s, 5, u"a")) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassPhrase;
    s.setSlot(0, u"has to be " + s.slot(0));
    ConsumeNextWord(s);
    return true;
  }
  s.LookupKey = u"on";
  return false;
}

Finish NumbersAndObligation(Word& w) {
  State& s = w.s;
  const std::u16string& key = s.LookupKey;
  const std::u16string token = Token(s);
  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsInDigit(key); })) return Number(s);
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return s.EnglishSource() && Separator(s) == u" " && s.FoundFlag == 0 && s.TargetIndex == 0;
      })) {
    if (SentenceOpener(s) == Finish::kHandled) return Finish::kHandled;
  }
  if (s.EnglishSource() && s.FoundFlag > 0) return Finish::kHandled;
  if (auto act4 = Rule(s, kProc, 4, [&] { return StartsWith(key, u"al-") && EndsWith(key, u"in"); })) {
    PutGenitive(s, Left(key, Len(key) - 2), kClassName);
    return Finish::kLeave;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return StartsWith(key, u"al-") && EndsWith(key, u"n"); })) {
    PutGenitive(s, Left(key, Len(key) - 1), kClassName);
    return Finish::kLeave;
  }
  const auto has_key = [&](const TranslationRow& row) { return key == row.looks_for; };
  static constexpr TranslationRow kFixed[] = {
      {6, u"el", u"el", kClassName},
      {7, u"hoipu", u"teeter", kClassVerb},
      {8, u"y-tunnusta", u"business registration", kClassNoun},
      {9, u"ppp", u"PPP", kClassName},
  };
  if (const Finish said = RunRuleRows(
          s, kProc, kFixed, has_key,
          [&](const TranslationRow& row) { return PutFixed(s, row, Finish::kLeave); });
      said != Finish::kGoOn)
    return said;
  if (auto act10 = Rule(s, kProc, 10, [&] { return key == u"hirveä" && s.PreviousClass == kClassModifier; })) {
    Put(s, u"elk", kClassNoun);
    return Finish::kLeave;
  }
  // These leave the closing steps of the dispatcher to run.
  static constexpr TranslationRow kFixedThenClosing[] = {
      {1102, u"maksaa", u"pay", kClassVerb},
      {1202, u"vajaa", u"less than", kClassPhrase},
      {13, u"saavat", u"get", kClassVerb},
  };
  if (const Finish said = RunRuleRows(
          s, kProc, kFixedThenClosing, has_key,
          [&](const TranslationRow& row) { return PutFixed(s, row, Finish::kHandled); });
      said != Finish::kGoOn)
    return said;
  if (auto act14 = Rule(s, kProc, 14, [&] { return key == kSurnameGenitive; })) {
    PutGenitive(s, kSurname, kClassName);
    return Finish::kLeave;
  }
  if (auto act15 = Rule(s, kProc, 15, [&] { return key == u"tuo" && NextWord(s) == u"mukaan"; })) {
    return FinishWithNextWord(s, u"brings along", kClassPhrase);
  }
  if (auto act16 = Rule(s, kProc, 16,
           [&] { return token == kFiveLetterGivenName || token == kSixLetterGivenName; })) {
    Put(s, token, kClassName);
    return Finish::kLeave;
  }
  if (auto act18 = Rule(s, kProc, 18, [&] { return token == u"vaikuttavat"; })) {
    Put(s, u"affect", kClassVerb);
    return Finish::kLeave;
  }
  if (auto act19 = Rule(s, kProc, 19, [&] { return token == kNameAlsoConjunction; })) {
    Put(s, token, kClassName);
    return Finish::kLeave;
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return ObligationWithOnTest(s); })) {
    if (TranslateObligationWithOn(s)) return Finish::kLeave;
  }
  if (auto act2102 = Rule(s, kProc, 2102, [&] {
        return s.TargetIndex > 1 && EndsWith(s.slot(-1), u"must") &&
               EndingIn(s, kParticipleEndings, 7);
      })) {
    if (TakeFirstOf(s, {{6, u"aa"}, {6, u"taa"}, {7, u"tua"}})) return Finish::kLeave;
  }
  if (auto act2202 = Rule(s, kProc, 2202,
           [&] { return FindCode(s, u"95") > 0 && EndingIn(s, kBeParticipleEndings, 7); })) {
    if (ObligationAfterBe(s) == Finish::kLeave) return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::dispatch
