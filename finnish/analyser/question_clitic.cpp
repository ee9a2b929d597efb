// The ending rules of the question-clitic analysis, in the order they are
// tried. Each tests the end of the word, looks its base form up and, when the
// find is of a class it takes, writes the English question front: the
// auxiliary in the slot with the verb held back for the rule chain, or the
// auxiliary and its subject before the verb.
#include "finnish/analyser/question_clitic.h"

#include <utility>

#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/question_clitic_blocks.h"
#include "finnish/analyser/suffix_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_form_text.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

using analyser::Ending;
using analyser::EndsIn;
using analyser::WriteSlot;
using question_clitic::kProc;

constexpr int kKeep = -1;
constexpr int kLookUp = 0;       // a plain lookup of the candidate
constexpr int kRejectNoun = -1;  // gives up a word found so far that is no verb

// One candidate: the key less cut letters, with ending appended, looked up
// plainly or through the verb table of a form type (1 present, 2 past,
// 3 conditional, 6 past passive).
struct QuestionVerbCandidate {
  int verb_type = kLookUp;
  int cut = 0;
  const char16_t* ending = nullptr;  // nullptr ends the list
  long longer_than = 0;              // tried only for a longer key
};

enum class AcceptedClass {
  kVerb,     // class 3 only
  kAny,      // whatever was found
  kNotNoun,  // class 3 or above
};

// Where the English verb goes.
enum class Front {
  kHeldVerb,        // into HeldVerb, the auxiliary into its slot
  kHeldPhraseVerb,  // into HeldPhraseVerb, the auxiliary into its slot
  kPrefix,          // stays, with the auxiliary and subject before it
};

struct QuestionRule {
  int rule = 0;
  analyser::EndingList list = u"";
  Ending ending = Ending::kIn;
  QuestionVerbCandidate candidates[4] = {};
  AcceptedClass accept = AcceptedClass::kVerb;
  Front front = Front::kHeldVerb;
  const char16_t* auxiliary = u"";
  int word_class = kKeep;
  int participle = 0;         // VerbForm that makes the verb a past participle first
  int verb_form = kKeep;      // VerbForm at the end
  bool drop_pending = false;  // PendingWord emptied at the end
};

bool Accepted(const State& s, AcceptedClass accept) {
  switch (accept) {
    case AcceptedClass::kVerb:
      return s.CurrentClass == kClassVerb;
    case AcceptedClass::kAny:
      return true;
    case AcceptedClass::kNotNoun:
      return !IsNounClass(s.CurrentClass);
  }
  return false;
}

// The auxiliary takes the verb's slot; the verb waits for the subject.
void HoldVerb(State& s, std::u16string& held, std::u16string_view auxiliary) {
  held = s.slot(0);
  s.setSlot(0, auxiliary);
}

void WriteFront(State& s, const QuestionRule& r) {
  if (r.participle > 0) {
    s.VerbForm = r.participle;
    ConjugateEnglishVerb(s);
  }
  switch (r.front) {
    case Front::kHeldVerb:
      HoldVerb(s, s.HeldVerb, r.auxiliary);
      break;
    case Front::kHeldPhraseVerb:
      HoldVerb(s, s.HeldPhraseVerb, r.auxiliary);
      break;
    case Front::kPrefix:
      s.setSlot(0, r.auxiliary + s.slot(0));
      break;
  }
  if (r.word_class != kKeep) s.CurrentClass = r.word_class;
  if (r.verb_form != kKeep) s.VerbForm = r.verb_form;
  if (r.drop_pending) s.PendingWord.clear();
}

// Tries the candidates of a rule whose ending test held; true when it
// finished the word. A find it does not take leaves no trace.
bool TryCandidates(State& s, const QuestionRule& r) {
  const std::u16string key = s.LookupKey;
  Trial trial(s);
  for (const QuestionVerbCandidate& c : r.candidates) {
    if (c.ending == nullptr) break;
    if (c.verb_type == kRejectNoun) {
      if (s.FoundFlag > 0 && s.CurrentClass != kClassVerb) trial.Undo();
      continue;
    }
    if (s.FoundFlag > 0) break;
    if (Len(key) <= c.longer_than) continue;
    if (c.verb_type == kLookUp) {
      LookUpWord(s, c.cut, c.ending);
    } else {
      FindVerbBaseForm(s, c.verb_type, c.cut, c.ending);
    }
  }
  if (s.FoundFlag > 0 && Accepted(s, r.accept)) {
    WriteFront(s, r);
    return true;
  }
  trial.Undo();
  return false;
}

template <std::size_t N>
bool TryRules(State& s, const QuestionRule (&rules)[N]) {
  for (const QuestionRule& r : rules) {
    if (const RuleScope rule_acts(s); rule_acts.When(
            Rule(s, kProc, r.rule, [&] { return EndsIn(s.LookupKey, r.list, r.ending); }) &&
            TryCandidates(s, r))) {
      return true;
    }
  }
  return false;
}

using A = AcceptedClass;

constexpr QuestionRule kPresentAndPast[] = {
    {.rule = 3, .list = u" eeko eekö ", .candidates = {{0, 3, u"a"}}, .auxiliary = u"does"},
    {.rule = 4, .list = u" oiko öikö ", .candidates = {{0, 4, u"aa"}}, .auxiliary = u"did"},
};

constexpr QuestionRule kVerbTypes[] = {
    {.rule = 6,
     .list = u" neeko neekö ",
     .ending = Ending::kInsideList,
     .candidates = {{0, 4, u"taa"}},
     .auxiliary = u"do"},
    {.rule = 7,
     .list = u" vatko vätkö ",
     .ending = Ending::kInsideList,
     .candidates = {{0, 8, u"vita", 10}, {0, 5, u"da"}, {0, 5, u"a"}, {0, 5, u""}},
     .auxiliary = u"do"},
    {.rule = 8,
     .list = u" siko sikö ",
     .candidates = {{0, 4, u"ata"}, {0, 4, u"ta"}, {kRejectNoun, 0, u""}, {0, 3, u"ta"}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"did"},
    // The perfect: "have" with the past participle held.
    {.rule = 9,
     .list = u" eeko eekö ",
     .candidates = {{0, 4, u"ta"}, {0, 4, u"taa"}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"have",
     .word_class = kClassPhrase,
     .participle = 2,
     .verb_form = 2},
    {.rule = 10,
     .list = u" lko lkö ",
     .candidates = {{0, 2, u"la"}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
    {.rule = 11,
     .list = u" tteliko ttelikö ",
     .candidates = {{0, 6, u"ella"}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"did"},
    {.rule = 12,
     .list = u" sivatko sivätkö ",
     .candidates = {{0, 7, u"ata"}, {0, 7, u"ta"}, {0, 7, u"taa"}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"did"},
    {.rule = 13,
     .list = u" oiko öikö ",
     .candidates = {{0, 4, u"ata"}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
    {.rule = 14,
     .list = u" eeko eekö ",
     .candidates = {{0, 4, u"la"}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
};

constexpr QuestionRule kPersonAndPlural[] = {
    {.rule = 16,
     .list = u" kaako kääkö ",
     .candidates = {{0, 5, u"ata"}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
    {.rule = 17,
     .list = u" uuko yykö ",
     .candidates = {{0, 3, u"a"}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"do"},
    {.rule = 18,
     .list = u" itko itkö ",
     .candidates = {{0, 4, u"taa"}, {0, 4, u"kea"}, {0, 4, u"ata"}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"did you ",
     .word_class = kClassPhrase},
    {.rule = 19,
     .list = u" inko inkö ",
     .candidates = {{0, 4, u"taa"}, {0, 4, u"kea"}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"did i ",
     .word_class = kClassPhrase},
    {.rule = 20,
     .list = u" peneeko peneekö ",
     .candidates = {{0, 7, u"ventaa"}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does",
     .word_class = kClassPhrase},
    {.rule = 21,
     .list = u" immeko immekö ",
     .candidates = {{0, 6, u"taa"}, {0, 6, u"kea"}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"did we ",
     .word_class = kClassPhrase},
    {.rule = 22,
     .list = u"aako",
     .ending = Ending::kTail,
     .candidates = {{0, 3, u""}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
    {.rule = 23,
     .list = u" vatko vätkö ",
     .candidates = {{0, 5, u"a"}, {0, 5, u"ta"}},
     .accept = A::kNotNoun,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"does"},
    {.rule = 24,
     .list = u" ivatko ivätkö ",
     .candidates = {{0, 6, u"aa"}, {0, 6, u"ta"}},
     .accept = A::kNotNoun,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"did"},
};

constexpr QuestionRule kPassiveAndConditional[] = {
    // The past passive: "was" with the past participle held.
    {.rule = 27,
     .list = u" tiinko tiinkö ",
     .candidates = {{6, 2, u""}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"was",
     .word_class = kClassPhrase,
     .participle = 2,
     .verb_form = 0,
     .drop_pending = true},
    {.rule = 28,
     .list = u" taanko täänkö däänkö daanko laanko läänkö ",
     .candidates = {{6, 5, u"iin"}, {6, 5, u"tiin"}, {6, 5, u"tettiin"}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"do we ",
     .word_class = kClassPhrase,
     .drop_pending = true},
    {.rule = 29,
     .list = u" isitko isitkö ",
     .candidates = {{3, 3, u""}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"would you ",
     .word_class = kClassPhrase},
    {.rule = 30,
     .list = u" isinko isinkö ",
     .candidates = {{3, 3, u""}},
     .accept = A::kAny,
     .front = Front::kPrefix,
     .auxiliary = u"would I ",
     .word_class = kClassPhrase},
    {.rule = 31,
     .list = u" isiko isikö ",
     .candidates = {{3, 2, u""}},
     .accept = A::kAny,
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"would",
     .word_class = 16},
};

constexpr QuestionRule kConditionalPlurals[] = {
    {.rule = 33,
     .list = u" isivatko isivätkö ",
     .candidates = {{0, 8, u"ea"}, {1, 8, u""}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"would",
     .word_class = 62},
    {.rule = 34,
     .list = u" isiinko isiinkö ",
     .candidates = {{0, 7, u"ea"}, {1, 7, u""}},
     .front = Front::kHeldPhraseVerb,
     .auxiliary = u"would",
     .word_class = 62},
};

// A conditional whose person ending names the subject ("puhuisinko": "would
// i"): the verb stays in its slot and the phrase waits in PendingWord.
bool ConditionalWithSubject(State& s) {
  int cut = 0;
  const char16_t* phrase = u"";
  if (EndsIn(s.LookupKey, u" isinko isinkö ")) {
    cut = 6;
    phrase = u"would i";
  }
  if (EndsIn(s.LookupKey, u" isitko isitkö ")) {
    cut = 6;
    phrase = u"would you";
  }
  if (EndsIn(s.LookupKey, u" isimmeko isimmekö ")) {
    cut = 8;
    phrase = u"would we";
  }
  const RuleAct act15 = Rule(s, kProc, 15, [&] { return cut > 0; });
  if (!act15) return false;
  for (const QuestionVerbCandidate& c :
       {QuestionVerbCandidate{0, cut, u"a"}, QuestionVerbCandidate{0, cut, u"ea"},
        QuestionVerbCandidate{0, cut + 1, u"yöda"}, QuestionVerbCandidate{0, cut + 1, u"ta"}}) {
    LookUpWord(s, c.cut, c.ending);
    if (s.FoundFlag > 0) break;
  }
  if (s.FoundFlag == 0) return false;
  // The subject pronoun after the verb is in the phrase already.
  if (InRange([&] { return InWordList(u" sinä minä me ", s.token(2)); })) s.SourceIndex += 2;
  s.PendingWord = phrase;
  return true;
}

// "-aako"/"-ääkö" read as the verb itself: "do", or "does" before "se" or
// "hän". Not after a word coded "77".
bool PresentOfLongVowelVerb(State& s) {
  const RuleAct act32 = Rule(s, kProc, 32, [&] { return EndsIn(s.LookupKey, u" aako ääkö "); });
  if (!act32) return false;
  Trial trial(s);
  LookUpWord(s, 2, u"");
  if (s.FoundFlag == 0 || s.CurrentClass != kClassVerb || CodesEnd(s, u"77")) {
    trial.Undo();
    return false;
  }
  const bool third_person = InRange([&] { return InWordList(u" se hän ", s.token(2)); });
  const RuleScope acts90004(s);
  // Departs from the choice above, which gives "do" unless "se" or "hän" follows: the form is the third person singular, and a noun subject ("Osaako isäsi": does your father) takes "does" too, where "do father" broke the agreement.
  const bool noun_subject = !third_person && Rule(s, kProc, 90004, [&] {
    return s.token(1) == u" " && !s.token(2).empty() && IsLetter(s.token(2)[0]) &&
           !InWordList(u" minä sinä me te he ne mä sä ", Lower(s.token(2)));
  });
  HoldVerb(s, s.HeldPhraseVerb, third_person || noun_subject ? u"does" : u"do");
  s.CurrentClass = kClassVerb;
  return true;
}

// Departs from rule 17, which gives "-uuko"/"-yykö", a third person
// singular, the auxiliary "do" whatever follows: before "hän" or "se", or a
// first name, the subject right after the verb, it is "does", as rule 32
// gives it before "se" and "hän" ("Asuuko hän Helsingissä?" gave "Do he
// live in Helsinki?", now "Does he live in Helsinki?"). A noun there may
// be no subject ("Asuuko Helsingissä ...") and is not read.
void ThirdPersonSubjectTakesDoes(State& s, const std::u16string& key) {
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        if (s.slot(0) != u"do" || !EndsIn(key, u" uuko yykö ", Ending::kIn)) return false;
        const std::u16string subject = Lower(s.token(2));
        return s.token(1) == u" " &&
               (InWordList(u" se hän ", subject) || InWordList(s.MaleFirstNames, subject) ||
                InWordList(s.FemaleFirstNames, subject));
      }))
    s.setSlot(0, u"does");
}

// A third-person plural in -vatko/-vätkö: the infinitive first, then the
// present-tense table.
bool ThirdPersonPlural(State& s) {
  const RuleAct act35 = Rule(s, kProc, 35, [&] { return EndsIn(s.LookupKey, u" vatko vätkö "); });
  if (!act35) return false;
  {
    Trial trial(s);
    LookUpWord(s, 5, u"a");
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      HoldVerb(s, s.HeldVerb, u"do");
      s.CurrentClass = kClassPhrase;
      return true;
    }
    trial.Undo();
  }
  FindVerbBaseForm(s, 1, 5, u"");
  if (s.FoundFlag > 0) {
    HoldVerb(s, s.HeldPhraseVerb, u"do");
    s.CurrentClass = kClassDoQuestion;
    return true;
  }
  return false;
}

// The question-clitic rules in their order.
void AnalyseQuestionClitic(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] { return Contains(s.LookupKey, u" "); })) return;
  const std::u16string entry_key = s.LookupKey;
  s.FoundFlag = 0;
  if (auto act2 = Rule(s, kProc, 2, [&] { return s.LookupKey == u"tuliko"; })) {
    WriteSlot(s, u"did", kClassPhrase);
    s.HeldPhraseVerb = u"come";
    return;
  }
  if (TryRules(s, kPresentAndPast)) return;
  if (auto act5 = Rule(s, kProc, 5, [&] { return s.LookupKey == u"lämpeneekö"; })) {
    WriteSlot(s, u"get warm", kClassVerb);
    HoldVerb(s, s.HeldVerb, u"do");
    return;
  }
  if (TryRules(s, kVerbTypes)) return;
  if (ConditionalWithSubject(s)) return;
  const std::u16string clitic_key = s.LookupKey;
  if (TryRules(s, kPersonAndPlural)) {
    ThirdPersonSubjectTakesDoes(s, clitic_key);
    return;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return s.LookupKey == u"saako"; })) {
    WriteSlot(s, u"can", kClassVerb);
    return;
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return s.LookupKey == u"pitääkö"; })) {
    WriteSlot(s, u"should", kClassPhrase);
    return;
  }
  if (TryRules(s, kPassiveAndConditional)) return;
  if (PresentOfLongVowelVerb(s)) return;
  if (TryRules(s, kConditionalPlurals)) return;
  if (ThirdPersonPlural(s)) return;
  if (question_clitic::AskWithPersonPhrase(s, entry_key)) return;
  question_clitic::AskWithStem(s, entry_key);
}


// The question front as built: an auxiliary ("do", "does", "did", "would"),
// the subject when the front names it, and the English verb, held back or
// written after the subject.
struct QuestionFront {
  std::u16string auxiliary;
  std::u16string subject;  // "" when the verb is held
  std::u16string verb;     // the first word of the verb's translation
  std::u16string rest;     // the words after it, with their blank
  std::u16string* held = nullptr;
};

bool ReadQuestionFront(State& s, QuestionFront& f) {
  constexpr std::u16string_view kAuxiliaries = u" do does did would ";
  const std::u16string slot = s.slot(0);
  std::u16string* held = !s.HeldPhraseVerb.empty() ? &s.HeldPhraseVerb
                         : !s.HeldVerb.empty()     ? &s.HeldVerb
                                                   : nullptr;
  std::u16string verb;
  if (held != nullptr && InWordList(kAuxiliaries, slot)) {
    f.auxiliary = slot;
    f.held = held;
    verb = *held;
  } else {
    const long first = Find(slot, u" ");
    const long second = first > 0 ? Find(Mid(slot, first + 1), u" ") : 0;
    if (second <= 0) return false;
    f.auxiliary = Left(slot, first - 1);
    f.subject = Mid(slot, first + 1, second - 1);
    if (!InWordList(kAuxiliaries, Lower(f.auxiliary)) ||
        !InWordList(u" i you he she it we they ", Lower(f.subject))) {
      return false;
    }
    verb = Mid(slot, first + second + 1);
  }
  FirstWordSplit split = SplitFirstWord(verb);
  f.verb = std::move(split.word);
  f.rest = std::move(split.rest);
  return !f.verb.empty();
}

void WriteQuestionFront(State& s, const QuestionFront& f, std::u16string_view auxiliary,
                        std::u16string_view verb) {
  const std::u16string words = std::u16string(verb) + f.rest;
  if (f.held != nullptr) {
    s.setSlot(0, auxiliary);
    *f.held = words;
    return;
  }
  s.setSlot(0, std::u16string(auxiliary) + u" " + f.subject + (words.empty() ? u"" : u" " + words));
}

// The modal that stands in the auxiliary's place: "did" and "would" give
// "can" its past, "could".
std::u16string ModalInPlaceOf(std::u16string_view auxiliary, std::u16string_view modal) {
  const bool past = auxiliary == u"did" || auxiliary == u"would";
  if (past && modal == u"can") return u"could";
  if (past && modal == u"will") return u"would";
  if (past && modal == u"may") return u"might";
  return std::u16string(modal);
}

// An English modal takes no "do" and no "would" before it, and a verb after
// "do", "does" or "did" is in its base form; the readings of the found verb
// ("can", "knows how", "gets") would otherwise give "do I can", "would you
// could", "do you knows how".
void SettleQuestionFront(State& s) {
  QuestionFront f;
  if (!ReadQuestionFront(s, f)) return;
  const std::u16string auxiliary = Lower(f.auxiliary);
  // Departs from the question rules, which put "do"/"would" before a modal
  // reading ("do I can sit"): the modal moves into the auxiliary's place.
  if (auto act90001 = Rule(s, kProc, 90001, [&] { return wordforms::IsModalVerb(f.verb); })) {
    std::u16string modal = ModalInPlaceOf(auxiliary, f.verb);
    if (f.auxiliary != auxiliary) modal[0] = UpperChar(modal[0]);
    WriteQuestionFront(s, f, modal, u"");
    return;
  }
  // Departs from the question rules, which keep a third-person reading after
  // "do" ("do you knows how"): the verb takes its base form.
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return InWordList(u" do does did ", auxiliary) && wordforms::HasThirdPersonEnding(f.verb) &&
               f.verb != u"does";
      })) {
    WriteQuestionFront(s, f, f.auxiliary, wordforms::ThirdPersonBase(f.verb));
  }
}

}  // namespace

void TranslateQuestionClitic(State& s) {
  const bool several_words = Contains(s.LookupKey, u" ");
  AnalyseQuestionClitic(s);
  if (!several_words && s.FoundFlag > 0) SettleQuestionFront(s);
}

}  // namespace kelvor
