// Questions and modal verbs: an opening "Do"/"Does"/"Did"/"Will", an
// opening question word or modal, "would" as "olisi", "could"/"should",
// "was"/"were", the subject pronouns of a question and the possessive
// determiners (kept in English for the later stages); two abbreviations and
// "inflicted on"; then the key taken afresh from the source word.
#include "english/tagging/source_tagging2_rules.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/rule_rows.h"

namespace kelvor::entag {

namespace {

constexpr const char* kProc = kTag2Proc;

// The auxiliaries that open a question, as typed.
constexpr char16_t kQuestionAuxiliaries[] = u" Do Does Did Will ";
// The words that, opening a sentence, are looked up as they stand.
constexpr char16_t kQuestionWordsAndModals[] =
    u" what where when why how can could would should ";
constexpr char16_t kModals[] = u" could would should ";

// The class "would" takes as "olisi".
constexpr int kClassWould = 34;

// English pronouns of a question opened by an auxiliary, written as the
// Finnish subject pronoun.
struct QuestionPronoun {
  std::u16string_view english;
  std::u16string_view finnish;
};
constexpr QuestionPronoun kQuestionPronouns[] = {
    {u"i", u"minä"},
    {u"you", u"sinä"},
    {u"we", u"me"},
};

// English words kept as they stand for the later stages, with their class.
struct KeptWord {
  int rule;
  std::u16string_view words;
  bool question_only;
  int word_class;
  Finish answer;
};
constexpr KeptWord kKeptWords[] = {
    {552, u" was were ", false, kClassAuxiliary, Finish::kHandled},
    {553, u" i you we they he she it ", true, kClassSubjectPronoun, Finish::kHandled},
    {554, u" my your our their his her its ", false, kClassPossessive, Finish::kHandled},
};

}  // namespace

bool QuestionOpeningRules(Tagging& t) {
  State& s = t.s;
  if (auto act548 = Rule(s, kProc, 548, [&] {
        return s.SourceIndex == 1 && InWordList(kQuestionAuxiliaries, s.token(0)) && s.sentenceIsQuestion();
      })) {
    s.FoundFlag = 1;
    s.TargetIndex = 1;
    s.setSlot(0, s.token(0));
    s.CurrentClass = kClassPhrase;
    return t.End(Finish::kLeave);
  }
  if (auto act549 = Rule(s, kProc, 549, [&] {
        return s.SourceIndex == 1 && InWordList(kQuestionWordsAndModals, s.LookupKey);
      })) {
    if (LookUpPlain(s)) return t.End(Finish::kHandled);
  }
  return false;
}

bool ModalAndPronounRules(Tagging& t) {
  State& s = t.s;
  if (auto act550 = Rule(s, kProc, 550, [&] { return s.LookupKey == u"would"; })) {
    AppendWord(s, u"olisi", kClassWould);
    return t.End(Finish::kLeave);
  }
  if (auto act551 = Rule(s, kProc, 551, [&] { return InWordList(kModals, s.LookupKey); })) {
    if (LookUpPlain(s)) return t.End(Finish::kLeave);
  }
  if (RunRuleRows(
          s, kProc, kKeptWords,
          [&](const KeptWord& kept) {
            return InWordList(kept.words, s.LookupKey) && (!kept.question_only || s.sentenceIsQuestion());
          },
          [&](const KeptWord& kept) {
            AppendWord(s, s.LookupKey, kept.word_class);
            return t.End(kept.answer);
          }))
    return true;
  if (GetMarkAt(s, 1) == u"??") {
    for (const QuestionPronoun& pronoun : kQuestionPronouns) {
      if (auto act555 = Rule(s, kProc, 555, [&] { return s.LookupKey == pronoun.english; })) {
        AppendWord(s, pronoun.finnish, kClassPossessive);
        return t.End(Finish::kLeave);
      }
    }
  }
  if (auto act556 = Rule(s, kProc, 556, [&] { return s.token(0) == u"PM's"; }))
    s.setToken(0, u"Prime minister's");
  if (auto act557 = Rule(s, kProc, 557, [&] { return s.token(0) == u"MPs"; })) {
    AppendWord(s, u"kansanedustaja", kClassNoun);
    s.PluralFlag = 1;
    return t.End(Finish::kLeave);
  }
  if (auto act558 = Rule(s, kProc, 558, [&] { return s.token(0) == u"inflicted" && s.token(2) == u"on"; }))
    s.setToken(2, u"to");
  // From here on the rules read the word as typed, whatever the rules before
  // made of the key, and start with the answer cleared.
  if (auto act559 = Rule(s, kProc, 559, [] { return true; })) {
    s.LookupKey = Lower(s.token(0));
    t.SavedKey = s.LookupKey;
    t.answer = Finish::kGoOn;
  }
  // A plural possessive "boys' ": the coming slot is a genitive.
  if (auto act560 = Rule(s, kProc, 560, [&] { return s.token(1) == u"' "; })) {
    s.setGenitiveAt(s.TargetIndex + 1, 1);
    s.setSeparator(u" ");
  }
  return false;
}

}  // namespace kelvor::entag
