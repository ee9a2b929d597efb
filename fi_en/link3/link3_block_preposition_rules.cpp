// Rules of the third link's inner block for an "-in " form standing for
// "in", codes after "does not have" and conjunctions, joins over "and" and
// genitives, a pending case preposition with "the" before a genitive, the
// end of the block for a noun with a pending word, do-support questions,
// "should", third-person verbs after "hän"/"se", the present continuous,
// "size", adessive possession, the passive agent, "when" and a noun joined
// to a possessive determiner.
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/genitive_subject.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3BlockProc;

// The pending case preposition and "the" put before the genitive noun two
// back, the current word after it.
void PlaceCasePrepositionBeforeGenitive(State& s) {
  FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
  SetMarkRel(s, 0, kMarkPreposition);
}

// Rules 1 to 11.
Finish Link3BlockJoinPrepositionRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return Contains(Cur(s), u"-in "); })) {
    SetCur(s, ReplaceAll(Cur(s), u"-in ", u" "));
    s.PendingWord = u"in";
    s.CurrentClass = kClassNoun;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"8801") && s.Headword == s.TypedWord && s.CurrentClass == kClassVerb &&
               (Contains(s.slot(-4), u"does not have") || Contains(s.slot(-4), u"do not have"));
      }))
    AbsorbPrevious(s);
  if (JoinGenitivesWithAnd(s, kProc, 203)) return EndBlockHandled(s);
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"950301") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    FinishMatchedFoldedWithBlank(s);
    return EndBlockHandled(s);
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && IsCasePreposition(s, s.PendingWord) &&
               s.PreviousPendingWord != s.PendingWord && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kMarkGenitive;
      })) {
    MatchCapitalisationAndPlural(s);
    PlaceCasePrepositionBeforeGenitive(s);
    return EndBlockHandled(s);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return s.CodeString == u"05" && IsCasePreposition(s, s.PendingWord) &&
               IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkGenitive;
      })) {
    PlaceCasePrepositionBeforeGenitive(s);
    return EndBlockHandled(s);
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && BeginsWithCapital(s.TypedWord) &&
               s.CurrentClass == kClassName && LowerSlot(s, -2) == LowerToken(s, -2);
      })) {
    MatchCapitalisationAndPlural(s);
    MergeWithBlank(s);
    return Finish::kLeave;
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CodesEnd(s, u"98") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               LowerSlot(s, -2) == s.PendingWord;
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  // Departs from the rule below, which gives the verb after "hän"/"se" its
  // third person and drops a question's verb held back for the subject
  // ("Osaako hän uida?": "Does he swim?"): the held verb goes after the
  // pronoun first ("does he know how").
  if (auto act90403 = Rule(s, kProc, 90403, [&] {
        return CodesEnd(s, u"29") && !s.HeldPhraseVerb.empty() && s.Headword == s.TypedWord &&
               s.CurrentClass == kClassVerb && IsEntryOf(u" hän se ", LowerToken(s, -2));
      })) {
    AgreeDoWithPronoun(s, -4, s.slot(-2));
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  // Added: the genitive pronoun after a question's "do" whose held verb is
  // "have to" ("Täytyykö hänen lähteä?") is the subject, and the held verb
  // follows it, where the possessive stayed ("Do his have to leave?").
  if (auto act90404 = Rule(s, kProc, 90404, [&] {
        return CodesEnd(s, u"98") && StartsWith(s.HeldPhraseVerb, u"have to") &&
               s.CurrentClass == kClassVerb && !SubjectOfGenitivePronoun(s.token(-2)).empty() &&
               s.TargetIndex > 4 && IsEntryOf(u" do does ", LowerSlot(s, -4));
      })) {
    MakeGenitiveSubject(s, -2, s.token(-2));
    AgreeDoWithPronoun(s, -4, s.slot(-2));
    s.setSlot(-2, s.slot(-2) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    AbsorbPrevious(s);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        // A past form kept as its own headword ("vei" took) already asks
        // for the simple past; the third-person -s is for present forms.
        return CodesEnd(s, u"29") && s.Headword == s.TypedWord && s.CurrentClass == kClassVerb &&
               s.VerbForm != 1 && IsEntryOf(u" hän se ", LowerToken(s, -2));
      })) {
    s.PluralFlag = 1;
    FinishPluralisedWith(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"01") && Contains(s.PendingWord, u" ") && IsNounClass(s.CurrentClass) &&
               s.mark(-2) == kNoMark;
      })) {
    FinishMatchedAfterPendingWord(s, u"01");
    return EndBlockHandled(s);
  }
  // A noun that still carries its pending word is left to the link's rules.
  if (auto act211 = Rule(s, kProc, 211, [&] { return !s.PendingWord.empty() && IsNounClass(s.CurrentClass); }))
    return Finish::kLeave;
  return Finish::kGoOn;
}

// A negated modal that opens a question with its subject ("can't you",
// "couldn't we"), written by the negation's placement.
bool NegatedModalFront(std::u16string_view front) {
  const FirstWordSplit split = SplitFirstWord(front);
  return IsEntryOf(u" can't couldn't shouldn't mustn't won't wouldn't ", split.word) &&
         IsEntryOf(u" i you he she it we they ", Trim(split.rest));
}

// The same front with a noun subject, "the" and a noun phrase or a name
// ("can't the dog", "can't the big dog", "can't Pekka").
bool NegatedModalFrontOfNoun(std::u16string_view front) {
  const FirstWordSplit split = SplitFirstWord(front);
  const std::u16string subject = Trim(split.rest);
  const FirstWordSplit noun = SplitFirstWord(subject);
  return IsEntryOf(u" can't couldn't shouldn't mustn't won't wouldn't ", Lower(split.word)) &&
         !subject.empty() && !IsEntryOf(u" i you he she it we they ", Lower(subject)) &&
         ((noun.word == u"the" && !Trim(noun.rest).empty()) ||
          (!HasBlank(subject) && BeginsWithCapital(subject)));
}

// The question word of "saada" ("saanko", "saako", "saavatko" ...) stands
// before the infinitive, with or without a subject between them, or "saa"
// after a negated question word. `verb` is the source place of the
// infinitive relative to the current token: 0, or -2 for a phrase verb read
// up to its adverb ("tulla sisään").
bool AfterPermissionQuestionWord(const State& s, int verb = 0) {
  const auto asks = [](std::u16string_view token) {
    const std::u16string word = Lower(token);
    return (StartsWith(word, u"saa") || StartsWith(word, u"saisi")) && EndingInList(u" ko kö ", word, 2);
  };
  // "saa" after the negation's question word: "emmekö saa".
  const bool negated = LowerIs(s.token(verb - 2), u"saa") &&
                       IsEntryOf(u" enkö etkö eikö emmekö ettekö eivätkö ", LowerCased(s.token(verb - 4)));
  return s.sentenceIsQuestion() &&
         (asks(s.token(verb - 2)) || asks(s.token(verb - 4)) || negated);
}

// "saa" after a negated question word and the subject of one or two words
// between them ("eikö hän saa", "eikö iso koira saa"), the infinitive at
// `verb` as above.
bool NegatedPermissionPastSubject(const State& s, int verb) {
  const auto negated_question_word = [&](int k) {
    return IsEntryOf(u" enkö etkö eikö emmekö ettekö eivätkö ", LowerCased(s.token(k)));
  };
  return s.sentenceIsQuestion() && LowerIs(s.token(verb - 2), u"saa") &&
         !s.token(verb - 4).empty() && s.token(verb - 3) == u" " && s.token(verb - 5) == u" " &&
         (negated_question_word(verb - 6) ||
          (!s.token(verb - 6).empty() && s.token(verb - 7) == u" " && negated_question_word(verb - 8)));
}

// "saada" before an infinitive in a question asks leave: the front made
// from its reading "get" ("do I get", "does" + "he get", "don't we get")
// becomes the modal ("may I", "can he", "can't we"). True when it was
// rewritten.
bool AskLeave(State& s) {
  const std::u16string front = LowerSlot(s, -2);
  // The conditional's front, "could I have" or "could you get", asks with
  // "could" alone before the infinitive ("Saisinko puhua": "Could I speak").
  for (std::u16string_view ending : {u" have", u" get"}) {
    if (StartsWith(front, u"could ") && EndsWith(front, ending)) {
      const std::u16string words = Left(front, Len(front) - Len(ending));
      s.setSlot(-2, BeginsWithCapital(s.slot(-2)) ? UpperFirst(words) : words);
      return true;
    }
  }
  if (!EndsWith(front, u" get")) return false;
  if (StartsWith(front, u"would ")) {
    // The conditional's front in one slot ("would you get"): "could you".
    const std::u16string subject = Trim(Mid(front, 7, Len(front) - 10));
    if (subject.empty() || Contains(subject, u" ")) return false;
    const std::u16string words = u"could " + (subject == u"i" ? u"I" : subject);
    s.setSlot(-2, BeginsWithCapital(s.slot(-2)) ? UpperFirst(words) : words);
    return true;
  }
  const std::u16string words = Left(front, Len(front) - 4);
  const FirstWordSplit split = SplitFirstWord(words);
  const auto write = [&](int k, std::u16string text) {
    s.setSlot(k, BeginsWithCapital(s.slot(k)) ? UpperFirst(text) : text);
  };
  if (IsEntryOf(u" do does don't doesn't ", split.word) && !split.rest.empty()) {
    // The whole front in one slot.
    const std::u16string subject = Trim(split.rest);
    const bool negated = EndsWith(split.word, u"n't");
    std::u16string modal = negated ? u"can't" : IsEntryOf(u" i we ", subject) ? u"may" : u"can";
    write(-2, modal + u" " + (subject == u"i" ? u"I" : subject));
    return true;
  }
  if (s.TargetIndex > 4 && IsEntryOf(u" do does ", LowerSlot(s, -4))) {
    // The auxiliary in its slot and the held "get" after the subject.
    write(-4, u"can");
    s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 4));
    return true;
  }
  return false;
}

// Rules 12 to 25.
Finish Link3BlockAuxiliaryPossessionRules(State& s) {
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return !s.HeldPhraseVerb.empty() && s.TargetIndex > 2 &&
               s.CurrentClass == kClassSubjectPronoun &&
               IsEntryOf(u" do does ", LowerSlot(s, -2));
      })) {
    const std::u16string auxiliary = IsEntryOf(u" i you we they ", Cur(s)) ? u"do" : u"does";
    FoldIntoPrevious(s, auxiliary + u" " + Cur(s) + u" " + s.HeldPhraseVerb);
    s.HeldPhraseVerb.clear();
    s.HeldVerb.clear();
    return EndBlockHandled(s);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return s.token(0) == s.Headword && s.TargetIndex > 2 && s.CurrentClass == kClassVerb;
      })) {
    // Departs from the line below, which reads "pitää" before an infinitive "should": in the indicative it states a need, "have to" ("Lasten pitää odottaa": the children have to wait), where "should" turned the need into advice.
    if (auto act90406 = Rule(s, kProc, 90406, [&] {
          return s.token(-2) == u"pit\u00E4\u00E4" &&
                 (IsEntryOf(u" hold holds ", s.slot(-2)) || s.slot(-2) == u"to hold" ||
                  s.slot(-2) == u"is holding");
        }))
      s.setSlot(-2, HaveToFor(s.slot(-4)));
    if (IsEntryOf(u" consider hold holds ", s.slot(-2)) || s.slot(-2) == u"to hold" ||
        s.slot(-2) == u"is holding")
      s.setSlot(-2, u"should");
    if (IsEntryOf(u" could would should can must will cannot ", LowerSlot(s, -2))) {
      AppendCode(s, u"03");
      return EndBlockHandled(s);
    }
    // Departs from the modal list above, which lacks the negated modal of a
    // question ("Can't you come?" gave "Can't you to come?"): it is a modal.
    if (const RuleScope acts90401(s); acts90401.When(
            Rule(s, kProc, 90401, [&] { return NegatedModalFront(LowerSlot(s, -2)); }) ||
            // Departs from the modal list above as 90401 does, for the front of a noun subject ("Eikö koira voi tulla?": Can't the dog come), where it gave "Can't the dog to come?".
            Rule(s, kProc, 90005, [&] { return NegatedModalFrontOfNoun(s.slot(-2)); }))) {
      AppendCode(s, u"03");
      return EndBlockHandled(s);
    }
    // Departs from the modal list above, which reads only the slot just
    // before: the infinitive after the modal that opens a question and its
    // one-slot subject (a genitive pronoun is left to the subject rules)
    // stays bare too ("Voivatko pojat tulla?" gave "Can boys to come?"),
    // whatever words the subject phrase has ("Voivatko pienet pojat tulla?").
    if (auto act90405 = Rule(s, kProc, 90405, [&] {
          return !CodesEnd(s, u"98") && NounPhraseAfterOpeningWord(s) &&
                 s.sentenceIsQuestion() &&
                 IsEntryOf(u" could would should can must will ", Lower(s.slotAt(1)));
        })) {
      AppendCode(s, u"03");
      return EndBlockHandled(s);
    }
    // Added: "saada" before an infinitive in a question asks leave ("Saanko
    // kysyä?": "May I ask?", the conditional "Saisinko puhua?": "Could I
    // speak?"), where its reading "get" gave "Do I get to ask?".
    if (const RuleScope acts90402(s); acts90402.When(
            Rule(s, kProc, 90402, [&] { return AfterPermissionQuestionWord(s); }) && AskLeave(s))) {
      AppendCode(s, u"03");
      return EndBlockHandled(s);
    }
  }
  // Departs from 213 above, which takes only a verb typed as its headword: an infinitive read with its adverb as one phrase verb asks leave after "saada" as 90402 has it ("Saanko tulla sisään?": "May I come in?"), where the third person after the front gave "Do I get come in?".
  if (const RuleScope acts90003(s); acts90003.When(
          Rule(s, kProc, 90003, [&] {
            return s.TargetIndex > 2 && PhraseVerbOfInfinitive(s) &&
                   (AfterPermissionQuestionWord(s, -2) || NegatedPermissionPastSubject(s, -2));
          }) && AskLeave(s))) {
    AppendCode(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.CodeString == u"01" && s.PendingWord.empty() && s.CurrentClass == kClassVerb &&
               s.PluralFlag > 0 && s.mark(-2) == kNoMark;
      })) {
    const std::u16string auxiliary = s.PreviousPluralFlag > 0 ? u"are" : u"is";
    s.IngFormFlag = 1;
    MakeIngForm(s);
    SetCur(s, auxiliary + u" " + Cur(s));
    AppendCode(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"05") && BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkNumeral;
      }))
    AbsorbPrevious(s);
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"all" && s.TypedWord == u"koko" &&
               s.mark(-2) == kMarkGenitive;
      })) {
    SetCur(s, u"size");
    s.CurrentClass = kClassNoun;
  }
  // "talolla on": the owner with " has"; the word ends as the noun
  // modifier placement decides.
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.token(2) == u"on" && FirstBlank(Cur(s)) > 0 && s.CurrentClass == kClassOther &&
               IsAdessive(s.token(0));
      })) {
    const Finish placed = PlaceNounModifier(s);
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" has");
    s.SourceIndex += 2;
    s.CurrentClass = kClassPhrase;
    s.PendingWord.clear();
    return placed == Finish::kHandled ? placed : Finish::kLeave;
  }
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"0103") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"g1pp" && EndsWith(s.slot(-2), u" by");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldFourBack(s, Cur(s) + u" " + s.slot(-2) + u" the " + s.slot(-4));
    s.setSeparator(u", ");
    return EndBlockHandled(s);
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) && s.PendingWord.empty() &&
               s.TargetIndex > 3 && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.slot(-2)) &&
               s.mark(-2) == kNoMark;
      })) {
    MatchCapitalisationAndPlural(s);
    const int genitive = s.genitive(0);
    FoldWithBlank(s);
    s.setGenitive(0, genitive);
    return Finish::kLeave;
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"01") && s.PendingWord == u"when" && s.CurrentClass == kClassModifier;
      })) {
    PrependArticleAt(s, -2);
    s.setSlot(-2, u"when " + s.slot(-2));
    AppendCode(s, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(kConjunctions, Cur(s)) && s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"01") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) != kMarkPreposition;
      }))
    AbsorbPrevious(s);
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               EndsWith(s.slot(-2), u" and") && s.mark(-2) != kMarkGenitive;
      }))
    AbsorbPrevious(s);
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"9801") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    FoldWithBlank(s);
    return Finish::kLeave;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish Link3BlockPrepositionRules(State& s) {
  return FirstEnding(s, {Link3BlockJoinPrepositionRules, Link3BlockAuxiliaryPossessionRules});
}

}  // namespace kelvor::fien
