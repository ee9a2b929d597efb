// The second stretch of link 10's inner block: "has"/"have" for perfects,
// an auxiliary put before a Finnish active past participle, "has not been"
// after a negation, progressive codes, "the" before a partitive's noun, a
// preposition phrase placed, quotes, titles, "for" before punctuation, a
// genitive name opening the sentence, possessive subjects before an -ing
// form, word senses and merges, "can" before a base-form verb.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/name_case.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_block_rules.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10BlockProc;

// Every whole-word occurrence of a word in slot k replaced, when the slot
// holds it.
void ReplaceWhenHeld(State& s, int k, std::u16string_view from, std::u16string_view to) {
  if (ContainsWholeWords(s.slot(k), from)) ReplaceInSlot(s, k, from, to);
}

// Perfect auxiliaries, progressive codes, articles, negated perfects,
// prepositions, quotes, titles; true when a rule left the block.
bool Link10BlockAuxiliaryRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    if (EndsWith(s.slot(-2), u" is")) ReplaceInSlot(s, -2, u" is", u" has");
    if (EndsWith(s.slot(-2), u" are")) ReplaceInSlot(s, -2, u" are", u" have");
    ReplaceWhenHeld(s, -2, u" is ", u" has ");
    ReplaceWhenHeld(s, -2, u" are ", u" have ");
  }
  if (auto act202 = Rule(s, kProc, 202,
           [&] { return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    ReplaceWhenHeld(s, -4, u" is ", u" has ");
    ReplaceWhenHeld(s, -4, u" are ", u" have ");
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return GetCodeAt(s, 1) == u"95" && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LowerIs(s.slotAt(1), u"is");
      }))
    s.setSlotAt(1, u"has");
  if (auto act204 = Rule(s, kProc, 204, [&] { return CodesEnd(s, u"88"); })) {
    for (const char16_t* be : {u"is ", u"are ", u"was ", u"were "})
      if (InRange([&] { return StartsWith(s.slot(-2), be) && EndsWith(s.slot(-2), u"ing"); }))
        SetCodeRel(s, -2, u"03");
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) &&
               LastLettersIn(u" tta ttä ", s.token(0), 3) && !Contains(s.slot(-2), u" ");
      }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"0305") && s.CurrentClass < kClassName &&
               LastLettersIn(u" ta tä ", s.token(0), 2) && !Contains(s.slot(-2), u" ");
      }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && FirstCodeSlot(s, u"95") == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && LastLettersIn(u" ut yt et ", s.token(0), 2);
      })) {
    // The auxiliary takes the verb's slot and the verb moves two on.
    const std::u16string verb = Cur(s);
    SetCur(s, s.PreviousPluralFlag == 0 ? u"has" : u"have");
    s.setSlot(1, u" ");
    s.setSlot(2, verb);
    s.TargetIndex += 2;
    AppendCode(s, u"95");
  }
  if (auto act208 = Rule(s, kProc, 208,
           [&] { return Cur(s) == u"been" && FirstCodeSlot(s, kCodeNegation) > 0; })) {
    const int p = FirstCodeSlot(s, kCodeNegation);
    SetCur(s, u"has not been");
    s.setSlotAt(p, u"");
    SetCodeAt(s, p, kCodeAbsorbed);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
               (IsCasePreposition(s, FirstWord(Cur(s))) || StartsWith(Cur(s), u"with "));
      })) {
    // The placement may finish the word; the block then ends.
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return s.PendingWord == u"from" && s.TargetIndex > 2 && !s.slot(-2).empty() &&
               Contains(
                   u" quarter half  first second third fourth fifth sixth seventh eighth "
                   u"ninth tenth ",
                   u" " + LowerKeepingNames(s, s.slot(-2)));
      }))
    s.PendingWord = u"of";
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return s.TargetIndex > 2 && s.PreviousPluralFlag > 0 && s.slot(-2) == u"increases" &&
               s.token(-2) == u"lisää";
      }))
    s.setSlot(-2, u"more");
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.token(-1) == u" -";
      }))
    MergeWithSeparator(s);
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return s.TargetIndex > 3 && CodesEnd(s, u"01") && s.CurrentClass == kClassAdposition &&
               TrimView(s.slot(-1)) == u"\"" && TrimView(s.slot(-3)) == u"\"";
      })) {
    s.setSlot(-2, u"\"" + s.slot(-2) + u"\"");
    s.setSlot(-1, u" ");
    s.setSlot(-3, u" ");
  }
  if (auto act214 = Rule(s, kProc, 214, [&] { return Cur(s) == u"intend" && s.token(0) == u"aio"; }))
    s.CurrentClass = kClassVerb;
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return EndsWith(s.token(0), u"ministeri") && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act216 = Rule(s, kProc, 216, [&] { return s.token(1) != u" " && EndsWith(Cur(s), u" for"); }))
    SetCur(s, Left(Cur(s), Len(Cur(s)) - 4));
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.TargetIndex == 1 && Cur(s) == s.token(0) && s.CurrentClass != kClassName;
      })) {
    if (EndsWith(Cur(s), u"in")) {
      SetCur(s, Left(Cur(s), Len(Cur(s)) - 2));
      s.setGenitive(0, 1);
      s.CurrentClass = kClassName;
    }
    if (EndsWith(Cur(s), u"n")) {
      SetCur(s, Left(Cur(s), Len(Cur(s)) - 1));
      s.setGenitive(0, 1);
      s.CurrentClass = kClassName;
    }
  }
  return false;
}

// Possessive subjects, word senses and merges; true when a rule left.
bool Link10BlockSubjectAndMergeRules(State& s) {
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               LastLettersIn(u" nsa nsä ", s.token(0), 3) && EndsWith(Cur(s), u"ing");
      })) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjects[] = {
        {u"their", u"they are"}, {u"his", u"he is"}, {u"her", u"she is"}, {u"its", u"it is"}};
    for (const auto& [possessive, subject] : kSubjects)
      if (s.TrackedPossessive == possessive) s.PendingWord = subject;
    SetCur(s, s.PendingWord + u" " + Cur(s));
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.slot(-2) == u"ends" &&
               s.token(-2) == u"loput";
      }))
    s.setSlot(-2, u"rest of the");
  if (const RuleScope acts220(s);
      acts220.When(Rule(s, kProc, 220,
                        [&] {
                          return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) &&
                                 s.slot(-2) == u"former";
                        }) ||
                   Rule(s, kProc, 221, [&] {
                     return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) &&
                            !s.PendingWord.empty() &&
                            LastLettersIn(u" ava ävä ", s.PreviousHeadword, 3);
                   })))
    MergeWithSeparator(s);
  if (auto act222 = Rule(s, kProc, 222,
           [&] { return CodesEnd(s, u"01") && s.token(0) == u"purkua" && s.genitive(-2) > 0; })) {
    SetCur(s, u"easing");
    s.CurrentClass = kClassName;
  }
  if (auto act223 = Rule(s, kProc, 223,
           [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    if (StartsWith(s.slot(-2), u"do ")) ReplaceInSlot(s, -2, u"do ", u"have ");
    if (StartsWith(s.slot(-2), u"does ")) ReplaceInSlot(s, -2, u"does ", u"has ");
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               s.HeldVerb.empty() && StartsWith(s.slot(-2), u"can ");
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act225 = Rule(s, kProc, 225, [&] { return EndsWith(Cur(s), u" for") && s.token(1) != u" "; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" for", u""));
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  return false;
}

}  // namespace

bool Link10BlockPerfectRules(State& s) {
  return Link10BlockAuxiliaryRules(s) || Link10BlockSubjectAndMergeRules(s);
}

}  // namespace kelvor::fien
