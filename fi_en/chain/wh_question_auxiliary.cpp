// The word order of an English wh-question made from a Finnish one: the
// question word, the noun and the auxiliary come over in Finnish order.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_form_text.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = "FixWhQuestionAuxiliary";
constexpr char16_t kQuestionWords[] = u" what where when why how ";
// Tested as they stand: a capitalised "Is" opens no question here.
constexpr char16_t kAuxiliaries[] = u" can could would should must is are was were ";

// The form of "have" that stands for the auxiliary before a past participle;
// a modal stays.
std::u16string PerfectAuxiliary(std::u16string_view auxiliary) {
  if (auxiliary == u"is") return u"has";
  if (auxiliary == u"are") return u"have";
  if (auxiliary == u"was" || auxiliary == u"were") return u"had";
  return std::u16string(auxiliary);
}

// The subject of a negated question's front ("don't you", read from
// "etkö", "enkö", "emmekö", "ettekö", "eivätkö"); "" for any other text.
std::u16string NegatedQuestionSubject(std::u16string_view front) {
  const std::u16string lower = Lower(front);
  if (!StartsWith(lower, u"don't ")) return u"";
  const std::u16string subject = Mid(lower, 7);
  if (!IsEntryOf(u" i you we they ", subject)) return u"";
  return subject == u"i" ? u"I" : subject;
}

// The negated modal that opens a question in the place of "don't".
std::u16string NegatedModal(std::u16string_view modal) {
  if (modal == u"can") return u"can't";
  if (modal == u"will") return u"won't";
  if (modal == u"shall") return u"shan't";
  if (modal == u"may") return u"may not";
  return std::u16string(modal) + u"n't";
}

// The front of a negated question built on its verb: a modal takes the
// negation before the subject ("can't you"), another verb follows "don't"
// or "doesn't" and the subject in its base form ("don't you want"); a
// subject that is no pronoun is in the third person singular when `third`.
std::u16string NegatedQuestionFront(std::u16string_view verb_text, std::u16string_view subject,
                                    bool third = false) {
  const FirstWordSplit verb = SplitFirstWord(verb_text);
  if (wordforms::IsModalVerb(verb.word)) {
    return NegatedModal(verb.word) + u" " + std::u16string(subject) + verb.rest;
  }
  const std::u16string base = wordforms::HasThirdPersonEnding(verb.word)
                                  ? wordforms::ThirdPersonBase(verb.word)
                                  : verb.word;
  third = third || IsEntryOf(u" he she it ", Lower(subject));
  return (third ? u"doesn't " : u"don't ") + std::u16string(subject) + u" " + base + verb.rest;
}

// The form of "be" and the subject that a present form of "voida" gives
// when it asks after someone's health ("voit": "are", "you"); an empty
// form for any other word.
struct HealthQuestionPerson {
  std::u16string_view be;
  std::u16string_view subject;
};
HealthQuestionPerson HealthQuestionPersonOf(std::u16string_view word) {
  const std::u16string lower = Lower(word);
  if (lower == u"voin") return {u"am", u"I"};
  if (lower == u"voit") return {u"are", u"you"};
  if (lower == u"voi") return {u"is", u""};
  if (lower == u"voimme") return {u"are", u"we"};
  if (lower == u"voitte") return {u"are", u"you"};
  if (lower == u"voivat") return {u"are", u"they"};
  return {};
}

// The verb after "eikö" and its subject ends as the question's whole front
// ("Can't he", "Doesn't the dog eat"): "eikö", in slot `first`, and the
// subject after it give up their slots.
Finish PutFrontAfterEiko(State& s, const std::u16string& front, int first) {
  SetCur(s, BeginsWithCapital(s.slotAt(first)) ? UpperFirst(front) : front);
  for (int k = first; k <= s.TargetIndex - 2; k += 2) {
    s.setSlotAt(k, u"");
    SetCodeAt(s, k, kCodeAbsorbed);
  }
  AppendCode(s, u"03");
  return Finish::kHandled;
}

// The noun subject between the opening "eikö" ("isn't") and the current
// verb, with "the" for a common noun: modifiers and the noun (often joined
// in its slot), none a genitive and none a determiner ("iso koira": the big
// dog), or a name of one word ("Pekka"); "" for any other words.
std::u16string NounSubjectAfterEiko(const State& s) {
  if (s.TargetIndex < 5 || !LowerIs(s.tokenAt(1), u"eik\u00f6") || !LowerIs(s.slotAt(1), u"isn't") ||
      s.slotAt(2) != u" " || GetCodeAt(s, s.TargetIndex - 2) != u"01")
    return u"";
  std::u16string words;
  for (int k = 3; k <= s.TargetIndex - 2; k += 2) {
    const std::u16string word = s.slotAt(k);
    if (word.empty() || s.genitiveAt(k) != 0 ||
        s.mark(k - s.TargetIndex) == kMarkGenitive || s.slotAt(k + 1) != u" " ||
        (k < s.TargetIndex - 2 && (GetCodeAt(s, k) != u"05" || BeginsWithCapital(word))))
      return u"";
    words += (words.empty() ? u"" : u" ") + word;
  }
  if (BeginsWithCapital(words)) return HasBlank(words) ? u"" : words;
  // A subject with its own determiner or owner takes no "the".
  if (IsEntryOf(u" the a an my your his her its our their this that these those some any all every each no ",
                Lower(FirstWord(words))))
    return u"";
  return u"the " + words;
}

}  // namespace

Finish FixWhQuestionAuxiliary(State& s) {
  // The verb ends the question, or a time word after it does.
  const HealthQuestionPerson person = HealthQuestionPersonOf(s.token(0));
  const bool ends_question = s.SourceIndex + 1 == s.SourceTokenCount ||
                             (s.SourceIndex + 3 == s.SourceTokenCount && s.token(1) == u" " &&
                              IsEntryOf(u" nyt tänään nykyään taas enää ", Lower(s.token(2))));
  // Added: "voida" that ends a question opened by "how" asks after someone's
  // health ("Miten voit?": "How are you?", "Miten äiti voi?": "How is
  // mother?"); only before an infinitive is it the modal "can", which the
  // word-by-word reading gave ("How you can?"). The subject is the noun
  // phrase between "how" and the verb ("Miten sinun äitisi voi?"). A time
  // word may end the question after the verb ("Miten äitisi voi nyt?":
  // "How is your mother now?"), where the question read "How your mother
  // now can?".
  if (auto act90301 = Rule(s, kProc, 90301, [&] {
        return !person.be.empty() && LowerIs(Cur(s), u"can") &&
               LowerIs(Trim(s.slotAt(1)), u"how") && ends_question &&
               ((s.TargetIndex == 3 && !person.subject.empty()) ||
                (GetCodeAt(s, 1) == kCodeAbsorbed && NounPhraseAfterOpeningWord(s)));
      })) {
    s.PendingWord.clear();
    if (s.TargetIndex >= 5) {
      s.setSlotAt(3, std::u16string(person.be) + u" " + s.slotAt(3));
      SetCur(s, u"");
      FoldIntoPrevious(s, s.slot(-2));
      return Finish::kHandled;
    }
    SetCur(s, std::u16string(person.be) + u" " + std::u16string(person.subject));
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  // Added: the verb of a negated question, whose front the negation's
  // placement made a statement ("Etkö voi tulla?": "Don't you can come?",
  // "Emmekö voisi": "Could not"): a modal takes the negation before the
  // subject ("Can't you"), another verb follows the front in its base form
  // ("Don't you want").
  const int negation = FirstCodeSlot(s, kCodeNegation);
  const std::u16string subject = negation > 0 ? NegatedQuestionSubject(s.slotAt(negation)) : u"";
  if (auto act90401 = Rule(s, kProc, 90401, [&] {
        return !subject.empty() && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && !Cur(s).empty();
      })) {
    const bool capital = BeginsWithCapital(s.slotAt(negation));
    std::u16string who = subject;
    // Added beside 90401: a plural noun typed between "eivätkö" and the verb is the subject in the front's place of "they", with "the" ("Eivätkö lapset voi leikkiä?": Can't the children play), where it stayed before the front ("Children can't they play?").
    if (auto act90404 = Rule(s, kProc, 90404, [&] {
          return subject == u"they" && s.TargetIndex - 2 == negation + 2 &&
                 IsEntryOf(u" 01 88 ", s.code(-2)) && s.PreviousClass == kClassNoun &&
                 s.genitive(-2) == 0 && s.mark(-2) != kMarkGenitive && !s.slot(-2).empty() &&
                 !HasBlank(s.slot(-2)) && !BeginsWithCapital(s.slot(-2));
        })) {
      who = u"the " + s.slot(-2);
      s.setSlot(-2, u"");
      SetCodeRel(s, -2, kCodeAbsorbed);
    }
    const std::u16string front = NegatedQuestionFront(Cur(s), who);
    SetCur(s, capital ? UpperFirst(front) : front);
    // The subject pronoun typed after the question word ("Eivätkö he voi")
    // is the front's own.
    if (s.TargetIndex - 2 > negation && SameLower(s.slot(-2), subject)) {
      s.setSlot(-2, u"");
      SetCodeRel(s, -2, kCodeAbsorbed);
    }
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  // Added: the verb after "eikö" and a subject pronoun ("Eikö hän voi
  // tulla?"), where "eikö" stayed "isn't" before it ("Isn't he can come?"):
  // a modal takes the negation ("Can't he"), another verb "doesn't"/"don't"
  // and its base form ("Doesn't he know how").
  if (auto act90402 = Rule(s, kProc, 90402, [&] {
        return CodesEnd(s, u"29") && s.TargetIndex > 4 && LowerIs(s.token(-4), u"eikö") &&
               LowerIs(s.slot(-4), u"isn't") && s.PendingWord.empty() &&
               s.CurrentClass == kClassVerb && s.VerbForm == 0 && !Cur(s).empty();
      })) {
    const std::u16string pronoun = Lower(s.slot(-2));
    const std::u16string front = NegatedQuestionFront(Cur(s), pronoun == u"i" ? u"I" : pronoun);
    return PutFrontAfterEiko(s, front, s.TargetIndex - 4);
  }
  // Added beside 90402: the same after "eikö" and a noun subject, its modifiers before it ("Eikö koira voi tulla?": Can't the dog come, "Eikö iso koira syö lihaa?": Doesn't the big dog eat meat), where "eikö" stayed "isn't" ("Isn't dog can come?"); a common noun takes "the", a name stays as it is.
  const std::u16string noun_subject = NounSubjectAfterEiko(s);
  if (auto act90403 = Rule(s, kProc, 90403, [&] {
        return !noun_subject.empty() && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && !Cur(s).empty() && FirstWord(Cur(s)) != u"be";
      })) {
    const std::u16string front = NegatedQuestionFront(Cur(s), noun_subject, true);
    return PutFrontAfterEiko(s, front, 1);
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return CodesEnd(s, u"8801") && s.sentenceIsQuestion() && IsEntryOf(kAuxiliaries, Cur(s)) &&
               IsEntryOf(kQuestionWords, LowerCased(s.slot(-4)));
      })) {
    AppendCode(s, u"95");
    return Finish::kHandled;
  }
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"880195") && s.sentenceIsQuestion() &&
               IsEntryOf(kQuestionWords, LowerCased(s.slot(-6))) &&
               IsEntryOf(kAuxiliaries, s.slot(-2));
      })) {
    if (s.CurrentClass == kClassVerb) {
      // The verb takes its past participle only after the form of "have"
      // that a "be" became; after a modal it keeps its base form ("what can
      // the boy eat", not "eaten").
      const std::u16string auxiliary = s.slot(-2);
      const std::u16string have = PerfectAuxiliary(auxiliary);
      if (have != auxiliary) s.VerbForm = 2;
      s.setSlot(-2, have);
    }
    s.setSlot(-6, s.slot(-6) + u" " + s.slot(-2) + u" the");
    s.setSlot(-2, u"");
    SetCodeRel(s, -2, u"03");
  }
  return Finish::kGoOn;
}

}  // namespace kelvor::fien
