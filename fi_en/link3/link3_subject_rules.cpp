// Rules of the third link for "ry" after a name, genitive adjectives joined
// to their genitive noun, a sentence-initial noun with a case preposition,
// Finnish -isen adjectives as English adverbs, capitals, "has not" before a
// participle, verbs whose subject came with their ending, adpositions before
// an "of" phrase, "and"/"or" after a noun, "with" phrases, a word in
// brackets, sentence-initial passives read as "let's" and "in the middle of".
#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3Proc;

// Rules 1 to 13: true when one ended the word.
bool Link3GenitiveSubjectRules(State& s) {
  if (auto act1101 = Rule(s, kProc, 1101, [&] { return CodesEnd(s, u"01") && Cur(s) == u"ry"; })) {
    FoldIntoPrevious(s, s.slot(-2) + u" ry");
    return true;
  }
  if (auto act1102 = Rule(s, kProc, 1102, [&] {
        return CodesEnd(s, u"01") && !CodesEnd(s, u"0301") && s.CurrentClass == kClassModifier &&
               s.genitive(0) > 0 && s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, s.slot(-2) + (s.PreviousPluralFlag > 0 ? u"'" : u"'s"));
    MatchCapitalisationAndPlural(s);
    FoldWithBlank(s);
    SetCodeRel(s, 0, u"05");
    return true;
  }
  if (auto act1103 = Rule(s, kProc, 1103, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) &&
               IsCasePreposition(s, s.PendingWord);
      })) {
    // A name keeps its capital ("In Kokkola"; an abbreviation keeps its
    // article: "In the EU"); the capital of any other noun was only the
    // sentence's.
    const bool name = s.CurrentClass == kClassName;
    const bool article = !name || HasNoLowerCase(Cur(s));
    if (!name) SetCur(s, Lower(Cur(s)));
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetCur(s, s.PendingWord + (article ? u" the " : u" ") + Cur(s));
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1104 = Rule(s, kProc, 1104, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty() && !EndsWith(s.token(0), u"sti") &&
               EndsWith(s.token(-2), u"isen") && !EndsWith(s.slot(-2), u"y");
      })) {
    if (EndsWith(s.slot(-2), u"ic")) s.setSlot(-2, s.slot(-2) + u"al");
    s.setSlot(-2, s.slot(-2) + u"ly");
  }
  if (auto act1105 = Rule(s, kProc, 1105, [&] {
        const int p = FirstCodeSlot(s, kCodeAuxiliary);
        return p > 0 && s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.slotAt(p) == u"is not";
      })) {
    const int p = FirstCodeSlot(s, kCodeAuxiliary);
    s.setSlotAt(p, u"has not");
    SetCodeAt(s, p, kCodeAbsorbed);
  }
  const long b = FirstBlank(Cur(s));
  if (auto act1106 = Rule(s, kProc, 1106, [&] { return b == 0 && EndsInCapitalOrCaseless(s.TypedWord); }))
    SetCur(s, Upper(Cur(s)));
  if (auto act1107 = Rule(s, kProc, 1107, [&] {
        const std::u16string text = Cur(s);
        return b > 0 && s.TargetIndex == 1 && s.CurrentClass == kClassOther &&
               (IsCasePreposition(s, Left(text, b - 1)) || StartsWith(text, u"with "));
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1108 = Rule(s, kProc, 1108, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && !s.PendingWord.empty() &&
               LowerSlot(s, -2) == s.PendingWord;
      }))
    s.PendingWord.clear();
  if (auto act1109 = Rule(s, kProc, 1109, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.slot(-2) == u"older";
      }))
    s.setSlot(-2, u"parent");
  if (auto act1110 = Rule(s, kProc, 1110, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassAdposition &&
               Contains(s.slot(-2), u" of ");
      })) {
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    s.setSeparator(u", ");
    return true;
  }
  if (auto act1111 = Rule(s, kProc, 1111, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.PluralFlag == 0 &&
               s.VerbForm == 0 && s.PendingWord.empty() && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag == 0;
      }))
    SetCodeRel(s, -2, u"01");
  if (auto act1112 = Rule(s, kProc, 1112, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    return FinishWith(s, u"03");
  }
  if (auto act1113 = Rule(s, kProc, 1113, [&] {
        return s.CurrentClass == kClassVerb && IsEntryOf(kSubjectPronouns, s.PendingWord);
      })) {
    if (s.VerbForm > 0) ConjugateEnglishVerb(s);
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    SetCur(s, s.PendingWord + u" " + Lower(Cur(s)));
    return FinishWith(s, u"03");
  }
  // Gives "can" read as an auxiliary the subject its person ending carries ("Voin tulla": "I can come"), which the rule above, for verbs only, dropped.
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return s.CurrentClass == kClassAuxiliary && LowerIs(Cur(s), u"can") &&
               IsEntryOf(kSubjectPronouns, s.PendingWord);
      })) {
    SetCur(s, s.PendingWord + u" " + Lower(Cur(s)));
    s.PendingWord.clear();
  }
  return false;
}

// Rules 14 to 27.
bool Link3WithBracketRules(State& s) {
  if (auto act1114 = Rule(s, kProc, 1114, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"with ") &&
               StartsWith(s.slot(-2), u"with ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"with ", u""));
  if (auto act1115 = Rule(s, kProc, 1115,
           [&] { return CodesEnd(s, u"01") && IsEntryOf(kConjunctions, Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1116 = Rule(s, kProc, 1116, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"with ");
      })) {
    return FinishWithMark(s, u"01", kMarkPreposition);
  }
  if (auto act1117 = Rule(s, kProc, 1117, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.PluralFlag > 0 && s.mark(-2) == kMarkGenitive && s.PreviousPluralFlag == 0;
      }))
    AbsorbPrevious(s);
  if (auto act1118 = Rule(s, kProc, 1118, [&] {
        return !CodesEnd(s, u"05") && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act1119 = Rule(s, kProc, 1119, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"in the figures" && s.mark(-2) == kMarkPreposition;
      })) {
    SetCur(s, u"is promising");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1120 = Rule(s, kProc, 1120, [&] {
        return CodesEnd(s, u"01") && EndsWith(s.TypedWord, u"misen") &&
               EndsWith(s.token(2), u"seksi") && s.mark(-2) == kMarkGenitive;
      })) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1121 = Rule(s, kProc, 1121, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.mark(-2) == kMarkPreposition && StartsWith(s.slot(-2), u"as ");
      }))
    SetMarkRel(s, -2, kNoMark);
  // A word in parentheses after a noun: an abbreviation copied as typed is
  // written in capitals, a translation ("kesk": Centre) as it stands.
  if (auto act1122 = Rule(s, kProc, 1122, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && TrimView(s.token(-1)) == u"(" &&
               TrimView(s.token(1)) == u")";
      })) {
    const bool copied = SameLower(Cur(s), TrimView(s.token(0)));
    FoldIntoPrevious(s, s.slot(-2) + u" (" + (copied ? Upper(Cur(s)) : Cur(s)) + u")");
    s.setToken(1, u" ");
    return true;
  }
  if (auto act1123 = Rule(s, kProc, 1123, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"for ") &&
               EndsWith(s.TypedWord, u"miseksi");
      }))
    s.CurrentClass = kClassAdposition;
  if (auto act1124 = Rule(s, kProc, 1124, [&] {
        return s.TargetIndex == 1 && BeginsWithCapital(s.TypedWord) && s.PendingWord == u"is" &&
               s.CurrentClass == kClassVerb;
      })) {
    s.PendingWord = u"let's";
    s.VerbForm = 0;
  }
  if (auto act1125 = Rule(s, kProc, 1125, [&] {
        return s.TargetIndex == 1 && Cur(s) == u"lower" && s.TypedWord == u"Lasketaan";
      })) {
    SetCur(s, u"let's calculate");
    s.VerbForm = 0;
    s.CurrentClass = kClassPhrase;
    s.PendingWord.clear();
  }
  if (auto act1126 = Rule(s, kProc, 1126, [&] { return s.TypedWord == u"Kelan"; })) s.setGenitive(0, 1);
  if (auto act1127 = Rule(s, kProc, 1127, [&] { return CodesEnd(s, u"01") && Cur(s) == u"in the middle"; })) {
    return FinishWithWordsBeforePrevious(s, u"in the middle of the ");
  }
  return false;
}

}  // namespace

bool Link3SubjectRules(State& s) {
  if (Link3GenitiveSubjectRules(s)) return true;
  return Link3WithBracketRules(s);
}

}  // namespace kelvor::fien
