// Link 10 rules for negated participles after an earlier negation word,
// perfects after "be" and "have", the word senses, genitive phrases joined
// into one slot, held verbs placed, possessive words, and the forms of "be"
// coded as auxiliaries.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10Proc;

// A participle negated by an earlier "ei" ("is not seen"), a verb after
// "not", the word senses, "be" or "have" perfects.
bool Link10NegatedParticipleRules(State& s, Link10Locals& v) {
  v.FoundPosition = FirstCodeSlot(s, kCodeNegation);
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return v.FoundPosition > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsEntryOf(u" is are ", s.PendingWord);
      })) {
    ConjugateEnglishVerb(s);
    SetCur(s, s.PendingWord + u" not " + Cur(s));
    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    s.setSlotAt(v.FoundPosition, u"");
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    return true;
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return v.FoundPosition > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               CodesEnd(s, u"01");
      })) {
    v.AuxiliaryText = s.PreviousPluralFlag == 0 ? u"is not " : u"are not ";
    if (StartsWith(Cur(s), u"be ")) v.AuxiliaryText = u"have not ";
    ConjugateEnglishVerb(s);
    SetCur(s, v.AuxiliaryText + Cur(s));
    AppendCode(s, u"03");
    SetCodeAt(s, v.FoundPosition, kCodeAbsorbed);
    s.setSlotAt(v.FoundPosition, u"");
    return true;
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
               s.VerbForm == 0 && EndsWith(s.slot(-2), u" not");
      })) {
    return FinishWith(s, u"03");
  }
  if (const RuleScope acts204(s);
      acts204.When(Rule(s, kProc, 204, [] { return true; }) && RunTested(s, ResolveAmbiguousWord)))
    return true;
  if (auto act205 = Rule(s, kProc, 205, [&] { return Cur(s) == u"indicate" && s.token(2) == u"mieltään"; })) {
    SetCur(s, u"demonstrate");
    s.setToken(2, u"");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return EndsWith(Cur(s), u" hasn't"); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"hasn't", u"does not have"));
  if (auto act207 = Rule(s, kProc, 207, [&] { return Cur(s) == u"take" && s.token(4) == u"kiinni"; })) {
    s.setToken(4, u"");
    SetCur(s, u"catch");
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() &&
               (EndsWith(s.slot(-2), u" be") || EndsWith(s.slot(-2), u" have"));
      })) {
    ConjugateAsPerfectParticiple(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               StartsWith(s.slot(-2), u"is ");
      })) {
    SetCodeRel(s, -2, kCodeAbsorbed);
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"05");
  }
  return false;
}

// Word fixes, "as" phrases after a possessive, held phrase verbs, genitives
// before a closing parenthesis or a dash, "has"/"have" before a participle.
bool Link10GenitivePhraseRules(State& s) {
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.PendingWord == u"from" &&
               s.slot(-2) == u"anything";
      })) {
    s.setSlot(-2, u"none");
    s.PendingWord = u"of";
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"different" && s.CurrentToken == u"eri";
      })) {
    return FinishWith(s, u"05");
  }
  if (auto act212 = Rule(s, kProc, 212, [&] { return Cur(s) == u"held" && s.CurrentToken == u"pidetyt"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"98") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"as ");
      })) {
    ReplaceInSlot(s, 0, u"as ", u"");
    ReplaceInSlot(s, 0, u"the ", u"");
    MatchCapitalisationAndPlural(s);
    s.setSlot(-2, u"as " + s.slot(-2));
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass > kClassModifier && !s.HeldPhraseVerb.empty();
      })) {
    PlaceHeldPhraseVerbInPrevious(s);
  }
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && MarkIs(s, -2, kMarkGenitive);
      })) {
    ConjugateEnglishVerb(s);
    return FinishAsPastParticiple(s);
  }
  if (auto act216 = Rule(s, kProc, 216,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && MarkIs(s, -2, kMarkGenitive) &&
               NotUpperStart(s.slot(-2));
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               SameLower(s.slot(-2), s.token(-2));
      }))
    SetMarkRel(s, -2, kMarkGenitive);
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && TrimView(s.token(1)) == u")" &&
               s.PendingWord.empty() && MarkIs(s, -2, kMarkGenitive);
      })) {
    FoldWithSeparator(s);
    return true;
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (EndsWith(s.slot(-2), u" has") || EndsWith(s.slot(-2), u" have"));
      }))
    SetCodeRel(s, -2, u"66");
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"threaten" && s.token(0) == u"uhkaa";
      })) {
    SetCur(s, u"threat");
    s.CurrentClass = kClassNoun;
  }
  if (auto act222 = Rule(s, kProc, 222,
           [&] { return s.CurrentClass == kClassOther && StartsWith(Cur(s), u"as "); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-1) == u" -";
      })) {
    return FinishMatchedFoldedWithBlankMarked(s, kMarkGenitive);
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return EndsWith(s.PendingWord, u" his"); }))
    s.PendingWord = ReplaceAll(s.PendingWord, u" his", u"");
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"98") && IsNounClass(s.CurrentClass) &&
               s.PendingWord == s.TrackedPossessive;
      })) {
    return FinishMatchedFoldedWithBlankAs(s, u"01");
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return CodesEnd(s, u"05") && Cur(s) == u"to times" && MarkIs(s, -2, kMarkNumeral);
      })) {
    FoldIntoPrevious(s, u"about " + s.slot(-2));
    return true;
  }
  return false;
}

// Coordinations with "ja", genitives after an absorbed word, number words,
// the first word of a sentence, possessives by the source word.
bool Link10CoordinationRules(State& s) {
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !s.PreviousPendingWord.empty() && s.token(2) == u"ja";
      })) {
    return FinishMatchedTakingAnd(s, u"01");
  }
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-2) != u"and";
      })) {
    return FinishWithMark(s, u"01", kMarkGenitive);
  }
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               IsEntryOf(s.NumberWords, Cur(s)) && MarkIs(s, -2, kMarkNumeral) &&
               s.PendingWord.empty();
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NotUpperStart(s.token(2));
      })) {
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"01";
    return true;
  }
  if (auto act231 = Rule(s, kProc, 231, [&] {
        return CodesEnd(s, u"05") && s.PendingWord == u"with" && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-2), u"on ");
      }))
    ReplaceInSlot(s, -2, u"on ", u"with ");
  // Never fires: rule 23 of the opening rules has the same test and leaves
  // the word with a verb form or class that fails it.
  if (auto act232 = Rule(s, kProc, 232, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 3 &&
               EndingInList(u" neita neitä ", s.CurrentToken, 5);
      })) {
    ReadNeitaParticiple(s);
  }
  if (auto act233 = Rule(s, kProc, 233,
           [&] { return Contains(Cur(s), u" Its ") && EndsWith(s.CurrentToken, u"n"); }))
    SetCur(s, ReplaceAll(Cur(s), u" Its ", u" the "));
  if (auto act234 = Rule(s, kProc, 234,
           [&] { return Contains(Cur(s), u" His ") && EndsWith(s.CurrentToken, u"n"); }))
    SetCur(s, ReplaceAll(Cur(s), u" His ", u" the "));
  if (auto act235 = Rule(s, kProc, 235, [&] { return LowerIs(s.token(0), u"tapaako") && s.HeldVerb == u"kill"; }))
    s.HeldVerb = u"meet";
  if (auto act236 = Rule(s, kProc, 236, [&] { return !s.HeldVerb.empty() && CodesEnd(s, u"29"); })) {
    PlaceHeldVerbInPrevious(s);
  }
  for (const auto& [number, word, code] :
       {std::tuple{237, u"no", u"78"}, std::tuple{238, u"tella", u"03"},
        std::tuple{239, u"must not", u"88"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, word = word] { return Cur(s) == word; })) {
      AppendCode(s, code);
      return true;
    }
  }
  if (auto act240 = Rule(s, kProc, 240, [&] { return Cur(s) == u"got" && s.token(4) == u"surmansa"; })) {
    SetCur(s, u"were killed");
    s.setToken(4, u"");
  }
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return Cur(s) == u"next" && s.token(0) == u"seuraavan" && ValueOf(s.token(2)) > 0;
      })) {
    SetCur(s, u"next " + s.token(2));
    s.SourceIndex += 2;
    s.setGenitive(0, 1);
  }
  return false;
}

// Past tenses, "could", genitive coordinations, auxiliaries, participle
// clauses, kinship nouns and "after".
bool Link10AuxiliaryAndKinshipRules(State& s) {
  if (auto act242 = Rule(s, kProc, 242, [&] {
        return FirstCodeSlot(s, kCodeNegation) == 0 && s.CurrentClass == kClassVerb &&
               s.VerbForm == 1 && s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.token(-2) == u"saattaa";
      })) {
    s.setSlot(-2, u"could");
    return FinishWith(s, u"03");
  }
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && s.token(2) == u"ja";
      })) {
    MatchCapitalisationAndPlural(s);
    SetCur(s, Cur(s) + u" and");
    AppendCode(s, u"01");
    s.SourceIndex += 2;
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return s.SourceIndex > 3 && CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.genitive(0) > 0 && s.token(-2) == u"ja" && s.token(-3) == u"- ";
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + Cur(s));
    MatchCapitalisationAndPlural(s);
    s.TargetIndex -= 2;
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"away" && s.PendingWord.empty() &&
               s.PreviousPendingWord == u"from";
      })) {
    FoldIntoPrevious(s, u"away " + s.slot(-2));
    return true;
  }
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return CodesEnd(s, u"88") && s.PreviousClass == kClassVerb && s.PreviousVerbForm == 0 &&
               StartsWith(s.slot(-2), u"is ");
      }))
    SetCodeRel(s, -2, u"03");
  if (const RuleScope acts248(s); acts248.When(Rule(s, kProc, 248,
                                                    [&] {
                                                      return CodesEnd(s, u"010301") &&
                                                             s.PreviousPendingWord.empty() &&
                                                             MarkIs(s, -4, kMarkPastParticiple);
                                                    }) &&
                                               RunTested(s, RewriteParticipleClause)))
    return true;
  if (auto act249 = Rule(s, kProc, 249,
           [&] { return IsEntryOf(u" am is are was were ", Cur(s)) && s.PendingWord.empty(); })) {
    s.CurrentClass = kClassAuxiliary;
    return FinishWith(s, u"95");
  }
  if (auto act250 = Rule(s, kProc, 250, [&] { return CodesEnd(s, u"03") && StartsWith(Cur(s), u"his "); })) {
    ReplaceInSlot(s, 0, u"his ", u"the ");
    s.CurrentClass = kClassName;
  }
  if (auto act251 = Rule(s, kProc, 251, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               IsCasePreposition(s, s.PendingWord) && MarkIs(s, -2, kMarkGenitive);
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, s.PendingWord + u" the " + s.slot(-2) + u" " + Cur(s));
    SetMarkRel(s, 0, kMarkPreposition);
    s.CurrentClass = kClassNoun;
    s.VerbForm = 0;
    return true;
  }
  for (const auto& [number, english, finnish, kin] :
       {std::tuple{252, u"boy", u"poika", u"son"},
        std::tuple{253, u"girl", u"tyttö", u"daughter"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, english = english, finnish = finnish] {
          return CodesEnd(s, u"01") && Cur(s) == english && s.CurrentToken == finnish &&
                 MarkIs(s, -2, kMarkGenitive);
        }))
      SetCur(s, kin);
  }
  if (auto act254 = Rule(s, kProc, 254, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"accompanied";
      })) {
    return FinishAsPerfectWithPrevious(s, u"could have");
  }
  if (auto act255 = Rule(s, kProc, 255, [&] {
        return CodesEnd(s, u"01") && s.PreviousPendingWord.empty() && Cur(s) == u"action" &&
               s.CurrentToken == u"toimi" && s.genitive(-2) == 0;
      })) {
    SetCur(s, u"function");
    s.CurrentClass = kClassVerb;
    s.VerbForm = 1;
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act256 = Rule(s, kProc, 256, [&] { return CodesEnd(s, u"01") && s.PendingWord == u"after"; })) {
    if (s.CurrentClass == kClassVerb && s.VerbForm > 0) ConjugateEnglishVerb(s);
    if (InRange([&] { return MarkIs(s, -2, kMarkGenitive); })) {
      s.setSlot(-2, u"after the " + s.slot(-2));
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  return false;
}

}  // namespace

bool Link10NegationAndSenseRules(State& s, Link10Locals& v) {
  return Link10NegatedParticipleRules(s, v) || Link10GenitivePhraseRules(s) ||
         Link10CoordinationRules(s) || Link10AuxiliaryAndKinshipRules(s);
}

}  // namespace kelvor::fien
