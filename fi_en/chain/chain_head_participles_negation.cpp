// Chain-head rules for passive participles as modifiers, possessive
// determiners, verbs after a negated slot, numbers joined by "and",
// adverbs in "-ly", translative "to be" phrases; then the perfect passive
// after "is"/"was", the negation of an auxiliary or a past participle when
// the sentence holds a Finnish negative verb, titles before a name, and
// "to" before a verb after a possessive.
#include "fi_en/chain/chain_head_rules.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kHeadProc;
constexpr char16_t kDeterminers[] = u" my your our their his her its ";

// The last word of a slot (the whole slot when it has no blank).
std::u16string LastSlotWord(std::u16string_view t) {
  const size_t blank = t.rfind(u' ');
  return std::u16string(blank == std::u16string_view::npos ? t : t.substr(blank + 1));
}

// The form of "be" that a perfect turns into "have" in a slot that asks
// ("are you") or negates ("we are not"); empty for any other slot.
std::u16string PerfectableBe(std::u16string_view t) {
  constexpr char16_t kBe[] = u" am is are was were ";
  const long blank = FirstBlank(t);
  if (blank == 0) return {};
  const std::u16string first = Left(t, blank - 1);
  const std::u16string rest = Mid(t, blank + 1);
  if (IsEntryOf(kBe, first) && IsEntryOf(u" i you he she it we they ", rest)) return first;
  if (LastSlotWord(t) != u"not") return {};
  const std::u16string_view before = t.substr(0, t.size() - 4);
  const std::u16string be = LastSlotWord(before);
  return IsEntryOf(kBe, be) ? be : std::u16string();
}

// Whether a slot ends in the conditional of "want": "would want", or a
// question's "would you want".
bool IsConditionalWant(std::u16string_view t) {
  if (LastSlotWord(t) != u"want") return false;
  const std::u16string_view before = t.substr(0, t.size() - 4);
  const std::u16string word = LastSlotWord(TrimView(before));
  if (word == u"would") return true;
  const std::u16string_view rest = TrimView(before).substr(0, TrimView(before).size() - word.size());
  return IsEntryOf(u" i you he she it we they ", word) && LastSlotWord(TrimView(rest)) == u"would";
}

// The source token of the Finnish negative verb nearest before the current
// word ("en", "ei", "emme ole" ...), or "" when the sentence has none. Read
// from the source, not by the slot number: once earlier words have been
// joined ("Matti Virtanen") the two numberings part.
std::u16string NegationVerbToken(const State& s) {
  for (int k = s.SourceIndex - 1; k >= 1; --k) {
    const std::u16string token = Lower(s.tokenAt(k));
    if (InWordList(u" en et ei emme ette eivät ", SplitFirstWord(token).word)) return token;
  }
  return u"";
}

// The negated "be" that agrees with the person of the negative verb before
// the word, in the present ("en": "am not", "ei": "is not", the others "are
// not") or the past ("en", "ei": "was not", the others "were not"); "" when
// no negative verb stands before it.
std::u16string NegatedBeOfPerson(const State& s, bool past) {
  const std::u16string token = NegationVerbToken(s);
  if (token.empty()) return u"";
  const std::u16string negation = SplitFirstWord(token).word;
  if (negation == u"en") return past ? u"was not" : u"am not";
  if (negation == u"ei") return past ? u"was not" : u"is not";
  return past ? u"were not" : u"are not";
}

// Participles, determiners and infinitives; true when a rule stopped.
bool ParticipleAndDeterminerRules(State& s) {
  // Added: "ollut"/"olleet" after a negative verb is the
  // negated past of "be", as the negation of an auxiliary below builds it
  // ("emme olleet": "we were not"), where the participle gave "we do not
  // been".
  if (auto act90005 = Rule(s, kProc, 90005, [&] {
        return FirstCodeSlot(s, kCodeNegation) > 0 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" ollut olleet ", Lower(s.TypedWord));
      })) {
    const int negation = FirstCodeSlot(s, kCodeNegation);
    SetCur(s, Lower(s.TypedWord) == u"olleet" ? u"were not" : u"was not");
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
    return FinishWith(s, u"95");
  }
  // Added: "ollut"/"olleet" after a form of "be" is the
  // perfect of "be" ("olin ollut": "I had been"), where the participle stood
  // after "be" ("I was to been").
  if (auto act90006 = Rule(s, kProc, 90006, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               FirstCodeSlot(s, kCodeNegation) == 0 &&
               IsEntryOf(u" ollut olleet ", Lower(s.TypedWord)) &&
               IsEntryOf(u" am is are was were ", LastSlotWord(s.slot(-2)));
      })) {
    const std::u16string be = LastSlotWord(s.slot(-2));
    const std::u16string have = be == u"is"                       ? u"has"
                                : (be == u"was" || be == u"were") ? u"had"
                                                                  : u"have";
    s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - Len(be)) + have);
    SetCur(s, u"been");
    return FinishAsPastParticiple(s);
  }
  // Added: a verb right after a conditional "want" takes "to", which the conditional left out after a third-person subject ("Hän haluaisi lähteä kotiin." gave "He would want leave home.", now "He would want to leave home.").
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return s.TargetIndex > 2 && IsConditionalWant(s.slot(-2)) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               !(HasBlank(Cur(s)) && IsEntryOf(u" to not ", FirstWord(Cur(s))));
      }))
    SetCur(s, u"to " + Cur(s));
  const bool been = IsEntryOf(u" ollut olleet ", Lower(s.TypedWord));
  // Added: a past participle after a conditional "be" with its subject or
  // negation ("i would not be", "would you be") is the conditional perfect,
  // as after a bare "would be" ("En olisi tullut": "I would not have come",
  // "Olisitko tullut?": "Would you have come?", where it gave "would not be
  // come"); "ollut" after any of them, a bare "would be" too, is "have been"
  // ("Olisin ollut iloinen": "I would have been happy", where "ollut" was
  // lost).
  if (auto act90012 = Rule(s, kProc, 90012, [&] {
        const std::u16string& t = s.slot(-2);
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               ((s.VerbForm > 1 && t != u"would be") || been) && LastSlotWord(t) == u"be" &&
               Contains(u" " + t + u" ", u" would ");
      })) {
    const std::u16string& t = s.slot(-2);
    s.setSlot(-2, Left(t, Len(t) - 2) + (s.VerbForm == 3 && !been ? u"have been" : u"have"));
    if (been) {
      SetCur(s, u"been");
      return FinishAsPastParticiple(s);
    }
  }
  std::u16string be;
  // Added: "ollut"/"olleet" after a negated or questioning form of "be" is
  // its perfect as well ("emme ole olleet": "we have not been", "oletko
  // ollut": "have you been"), where the rule above reads only a "be" that
  // ends its slot and the participle stood after it ("we are not been",
  // "are you to been").
  if (auto act90009 = Rule(s, kProc, 90009, [&] {
        if (s.TargetIndex <= 2 || s.CurrentClass != kClassVerb ||
            !IsEntryOf(u" ollut olleet ", Lower(s.TypedWord)))
          return false;
        be = PerfectableBe(s.slot(-2));
        return !be.empty();
      })) {
    const std::u16string& t = s.slot(-2);
    const std::u16string have = be == u"is"                       ? u"has"
                                : (be == u"was" || be == u"were") ? u"had"
                                                                  : u"have";
    s.setSlot(-2, ReplaceWholeWords(t, be, have));
    SetCur(s, u"been");
    return FinishAsPastParticiple(s);
  }
  if (auto act1501 = Rule(s, kProc, 1501,
           [&] { return s.genitive(0) > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3; })) {
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassModifier;
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (const RuleScope acts1502(s);
      acts1502.When(Rule(s, kProc, 1502,
                         [&] {
                           return s.CurrentClass == kClassOther && HasBlank(Cur(s)) &&
                                  IsEntryOf(kDeterminers, FirstWord(Cur(s)));
                         }) &&
                    RunTested(s, PlaceNounModifier)))
    return true;
  if (auto act1503 = Rule(s, kProc, 1503, [&] { return IsEntryOf(kDeterminers, Cur(s)); })) {
    AppendCode(s, u"98");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1504 = Rule(s, kProc, 1504, [&] { return CodesEnd(s, u"88"); })) SetMarkRel(s, -2, kNoMark);
  if (auto act1505 = Rule(s, kProc, 1505, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               s.slot(-2) == u"would be";
      }))
    s.setSlot(-2, u"would have been");
  // Departs from 1506 below, which keeps the verb plain after the negation's slot and leaves that slot waiting for a verb: the negation is this verb's and goes with it, where the verb after it took it ("En halua mennä": "I want do not go").
  if (auto act90026 = Rule(s, kProc, 90026, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 4 &&
               EndsWith(s.slot(-2), u" not") && GetCodeAt(s, s.TargetIndex - 2) == kCodeNegation;
      })) {
    SetCur(s, s.slot(-2) + u" " + Cur(s));
    // Added: a verb read "be ..." ("be able") takes no "do": the negation is the "be" of the negative verb's person ("En pysty tulemaan": "I am not able to come", where "do not be" became "are not" for every person).
    if (auto act90054 = Rule(s, kProc, 90054, [&] {
          return StartsWith(s.slot(-2), u"do") && StartsWith(s.slot(0), s.slot(-2) + u" be ") &&
                 !NegatedBeOfPerson(s, false).empty();
        }))
      SetCur(s, NegatedBeOfPerson(s, false) + Mid(Cur(s), Len(s.slot(-2)) + 4));
    s.setSlot(-2, u"");
    AbsorbPrevious(s);
    return FinishWith(s, u"03");
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return s.Headword == s.TypedWord && s.CurrentClass == kClassVerb && s.TargetIndex > 4 &&
               (EndsWith(s.slot(-2), u" not") || EndsWith(s.slot(-4), u" hasn't"));
      })) {
    // A verb after a negation keeps its plain form; after "hasn't" it takes
    // "to".
    if (!EndsWith(s.slot(-2), u" not")) SetCur(s, u"to " + Cur(s));
    return FinishWith(s, u"03");
  }
  if (auto act1507 = Rule(s, kProc, 1507,
           [&] { return StartsWith(Cur(s), u"be ") && EndsWith(s.TypedWord, u"iin"); }))
    s.PendingWord.clear();
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"0588") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s)) && s.mark(-4) == kMarkNumeral &&
               s.slot(-2) == u"and";
      })) {
    // "twenty and five" in the numeral's slot, which keeps its code.
    return FinishJoinedWithAndFourBack(s);
  }
  if (auto act1509 = Rule(s, kProc, 1509, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               EndsWith(s.token(-2), u"lisen") &&
               (EndsWith(s.slot(-2), u"l") || EndsWith(s.slot(-2), u"l's"));
      })) {
    // "social" before an adjective: "socially".
    if (EndsWith(s.slot(-2), u"l")) s.setSlot(-2, s.slot(-2) + u"ly");
    if (EndsWith(s.slot(-2), u"l's")) s.setSlot(-2, ReplaceAll(s.slot(-2), u"l's", u"lly"));
  }
  if (auto act1510 = Rule(s, kProc, 1510, [&] {
        return CodesEnd(s, u"03") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n");
      })) {
    ReadAsGenitiveModifierWithout(s, u"to be ");
  }
  if (auto act1511 = Rule(s, kProc, 1511, [&] {
        return s.PendingWord == u"for" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               StartsWith(s.slot(-2), u"to be ") && EndsWith(s.token(-2), u"ksi");
      }))
    s.PendingWord = u"to be";
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return s.PendingWord == u"to be" && IsNounClass(s.CurrentClass) && s.TargetIndex > 2 &&
               StartsWith(s.slot(-2), u"to be ");
      })) {
    return FinishMatchedFoldedWithBlank(s);
  }
  return false;
}

// The negative verb stands alone ("en", "ei", not "ei ole"), and the
// current word is an active past participle, not a passive one in -tu/-ty
// or -teta/-tetä: together they are the past of the negation.
bool PastOfNegation(const State& s) {
  const std::u16string source = NegationVerbToken(s);
  return !source.empty() && !Contains(source, u"ole") &&
         !EndingInList(u" tu ty ", LowerCased(s.TypedWord), 2) &&
         !EndingInList(u" teta tetä ", s.TypedWord, 4);
}

// The negation verb of a person ("emme", "eivät") reads "do not", which the
// links split into "do" and "not": the "do" before the negation slot goes
// with it.
void EmptyDoBeforeNegation(State& s, int negation) {
  if (InRange([&] { return IsEntryOf(u" do does ", s.slotAt(negation - 2)); })) {
    s.setSlotAt(negation - 2, u"");
    AbsorbSlot(s, negation - 2);
  }
}

// The negation slot is taken into the participle, which ends as a verb.
void EndNegatedParticiple(State& s, int negation) {
  s.setSlotAt(negation, u"");
  AbsorbSlot(s, negation);
  AppendCode(s, u"03");
  SetMarkRel(s, 0, kMarkPastParticiple);
}

// Auxiliaries, negation and titles; true when a rule stopped.
bool AuxiliaryAndNegationRules(State& s) {
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               IsEntryOf(u" is was ", s.slot(-2));
      })) {
    // The perfect passive: "has been" / "had been" + the participle.
    ConjugateEnglishVerb(s);
    s.setSlot(-2, s.slot(-2) == u"is" ? u"has been" : u"had been");
    return FinishWith(s, u"03");
  }
  if (auto act1602 = Rule(s, kProc, 1602, [&] {
        return BeginsWithCapital(s.TypedWord) && s.TargetIndex > 2 &&
               LowerIs(s.slot(-2), u"president of the republic");
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  // The slot of a Finnish negative verb not yet attached to a verb.
  const int negation = FirstCodeSlot(s, kCodeNegation);
  if (auto act1603 = Rule(s, kProc, 1603, [&] {
        return IsEntryOf(u" could would should must will have has had is are am was were ",
                         Cur(s)) &&
               negation > 0;
      })) {
    SetCur(s, Cur(s) + u" not");
    s.setSlotAt(negation, u"");
    AbsorbSlot(s, negation);
    return FinishWith(s, u"95");
  }
  const auto negation_and_participle = [&] {
    return s.PendingWord.empty() && s.genitive(0) == 0 && negation > 0 &&
           s.CurrentClass == kClassVerb && s.VerbForm == 2;
  };
  // Added: "koskaan" between a negative verb and an
  // active past participle ("en koskaan käynyt"), or the phrase "ei koskaan"
  // read "never", makes the simple past with "never" ("I never went"),
  // where the rules gave "I ever did not go" and "He never gone".
  if (auto act90007 = Rule(s, kProc, 90007, [&] {
        if (!s.PendingWord.empty() || s.genitive(0) > 0 || s.CurrentClass != kClassVerb ||
            s.VerbForm != 2 || s.TargetIndex <= 2 || !PastOfNegation(s))
          return false;
        const bool after_negation = negation > 0 && negation < s.TargetIndex - 2 &&
                                    LowerIs(s.slot(-2), u"ever") &&
                                    LowerIs(s.token(-2), u"koskaan");
        return after_negation || (negation == 0 && LowerIs(s.slot(-2), u"never"));
      })) {
    s.VerbForm = 1;
    ConjugateEnglishVerb(s);
    s.setSlot(-2, u"never");
    if (negation > 0) {
      EmptyDoBeforeNegation(s, negation);
      s.setSlotAt(negation, u"");
      AbsorbSlot(s, negation);
    }
    return FinishWith(s, u"03");
  }
  // Added beside the rule above: the present after "ei koskaan" or "ei ikinä", read "never", takes the third person singular that "ei" gives ("Isäni ei koskaan juo kahvia": "My father never drinks coffee"), where it stayed in its base form ("never drink").
  if (auto act90094 = Rule(s, kProc, 90094, [&] {
        return s.PendingWord.empty() && (s.CurrentClass == kClassVerb || s.CurrentClass == kClassPhrase) &&
               s.VerbForm == 0 && s.TargetIndex > 2 && negation == 0 && LowerIs(s.slot(-2), u"never") &&
               (InRange([&] { return LowerIs(s.token(-2), u"ei"); }) ||
                (InRange([&] { return IsEntryOf(u" koskaan ikinä ", LowerCased(s.token(-2))); }) &&
                 InRange([&] { return LowerIs(s.token(-4), u"ei"); })));
      })) {
    const FirstWordSplit split = SplitFirstWord(Cur(s));
    const std::u16string rest = split.rest.empty() ? u"" : u" " + split.rest;
    if (split.word == u"be") {
      // "never" follows "is" ("He is never late").
      s.setSlot(-2, u"is");
      SetCur(s, u"never" + rest);
    } else {
      SetCur(s, EnglishThirdPerson(split.word) + rest);
    }
    return FinishWith(s, u"03");
  }
  // Departs from the perfect below: a negative verb alone before an active
  // past participle is the Finnish past of the negation ("en tullut", "he
  // eivät tulleet"), "did not" and the plain verb for every person, where
  // the perfect gave "I has not come".
  if (auto act90001 = Rule(s, kProc, 90001, [&] { return negation_and_participle() && PastOfNegation(s); })) {
    std::u16string yet;
    // Added: a "yet" between the negation and the participle follows the "not", where it stood before "did".
    if (auto act90015 = Rule(s, kProc, 90015, [&] { return YetBetweenNegationAndVerb(s, negation); })) yet = TakeYetBeforeVerb(s);
    // Added: "can" takes no "do": its negated past is "could not" ("En voinut nukkua": "I could not sleep", where it gave "I did not can sleep").
    if (auto act90019 = Rule(s, kProc, 90019, [&] { return Cur(s) == u"can"; })) {
      SetCur(s, yet.empty() ? u"could not" : u"could not yet");
      // Added: a verb read "be ..." ("be able") takes no "do" either: its negated past is "was not" or "were not" by the negation's person ("En pystynyt nukkumaan": "I was not able to sleep", where it gave "I did not be able").
    } else if (auto act90055 = Rule(s, kProc, 90055, [&] {
                 return StartsWith(Cur(s), u"be ") && !NegatedBeOfPerson(s, true).empty();
               })) {
      SetCur(s, NegatedBeOfPerson(s, true) + u" " + yet + Mid(Cur(s), 4));
    } else {
      SetCur(s, u"did not " + yet + Cur(s));
    }
    EmptyDoBeforeNegation(s, negation);
    EndNegatedParticiple(s, negation);
    return true;
  }
  if (auto act1604 = Rule(s, kProc, 1604, negation_and_participle)) {
    ConjugateEnglishVerb(s);
    std::u16string auxiliary = s.PreviousPluralFlag == 0 ? u"has not " : u"have not ";
    if (EndingInList(u" teta tetä ", s.TypedWord, 4)) auxiliary = u"is not ";
    SetCur(s, auxiliary + Cur(s));
    EndNegatedParticiple(s, negation);
    return true;
  }
  if (auto act1605 = Rule(s, kProc, 1605, [&] { return EndsWith(Cur(s), u" be opposing"); }))
    SetCur(s, u"to be anti-" + Left(Cur(s), Len(Cur(s)) - 11));
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
               IsEntryOf(s.TitleWords, s.slot(-2)) && s.genitive(0) > 0;
      })) {
    SetMarkRel(s, -2, kMarkGenitive);
    return FinishMatchedFoldedWithBlank(s);
  }
  const auto plain_verb = [&] {
    return FirstCodeSlot(s, kCodeNegation) == 0 && s.CurrentClass == kClassVerb &&
           s.Headword == s.TypedWord && s.genitive(0) == 0;
  };
  if (const RuleScope acts1607(s); acts1607.When(Rule(s, kProc, 1607,
                                                      [&] {
                                                        return plain_verb() && CodesEnd(s, u"01") &&
                                                               Contains(s.slot(-2), u"'s ");
                                                      }) ||
                                                 Rule(s, kProc, 1608, [&] {
                                                   return plain_verb() && s.TargetIndex > 2 &&
                                                          StartsWith(s.slot(-2), u"to be ") &&
                                                          EndsWith(s.slot(-2), u"ing");
                                                 }))) {
    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  return false;
}

}  // namespace

bool ParticipleAndNegationRules(State& s) {
  return ParticipleAndDeterminerRules(s) || AuxiliaryAndNegationRules(s);
}

}  // namespace kelvor::fien
