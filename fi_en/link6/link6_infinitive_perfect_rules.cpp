// Link-6 rules for infinitives after verbs, perfects and passives after
// forms of "be", progressives of verbs in a long vowel, genitive names and
// nationality words, and fixed senses of single words.
#include <string>

#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link6/link6_actions.h"
#include "fi_en/link6/link6_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink6Proc;

// A Finnish verb form that ends in a long vowel ("tekee", "menee").
bool EndsInLongVowel(const State& s) {
  return LastLettersIn(u" aa ee ii oo uu ää öö yy ", s.TypedWord, 2);
}

// The current verb as a progressive after the auxiliary: "is making".
void Link6MakeProgressive(State& s, std::u16string_view auxiliary) {
  s.IngFormFlag = 1;
  MakeIngForm(s);
  AppendCode(s, u"03");
  SetCur(s, std::u16string(auxiliary) + Cur(s));
}

// "is"/"are" in a slot become the forms of "have" (with a tail such as
// " been").
void Link6BeToHave(State& s, int k, std::u16string_view tail) {
  if (s.slot(k) == u"is") s.setSlot(k, u"has" + std::u16string(tail));
  if (s.slot(k) == u"are") s.setSlot(k, u"have" + std::u16string(tail));
}

// Infinitives, genitive joins, perfects and nationality words; true when a
// rule ended the word.
bool Link6InfinitiveGenitiveRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword;
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act202 = Rule(s, kProc, 202,
           [&] { return CodesEnd(s, u"01") && s.genitive(0) > 0 && s.token(-1) == u" -"; }))
    MergeWithBlank(s);
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return s.CodeString == u"01" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.PluralFlag > 0 && s.PendingWord.empty() && s.genitiveAt(1) > 0 &&
               s.PreviousPluralFlag == 0;
      })) {
    // The joined first slot goes on as the current word.
    s.setSlotAt(1, s.slotAt(1) + u"'s " + Cur(s));
    s.TargetIndex = 1;
    s.CodeString.clear();
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"010301") && s.CurrentClass == kClassAdposition &&
               s.mark(-2) == kMarkGenitive;
      })) {
    // The postposition before its genitive noun; the phrase is no noun.
    return FinishInFrontOfPrevious(s, u" the ");
  }
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && !s.PendingWord.empty() &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.setSlot(-2, s.slot(-2) + u"'s");
    s.CurrentClass = kClassNoun;
  }
  if (auto act206 = Rule(s, kProc, 206,
           [&] { return CodesEnd(s, u"9588") && s.CurrentClass == kClassVerb && s.VerbForm == 2; }))
    Link6BeToHave(s, -4, u"");
  if (auto act207 = Rule(s, kProc, 207,
           [&] { return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 3; }))
    Link6BeToHave(s, -2, u" been");
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.token(0) == s.Headword &&
               s.slot(-2) == u"them";
      }))
    s.setSlot(-2, u"their");
  if (auto act209 = Rule(s, kProc, 209,
           [&] { return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"to be"; }))
    s.setSlot(-2, u"");
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"way" && s.token(0) == u"tapaa" &&
               s.slot(-1) != u" ";
      })) {
    ReadAsThirdPersonVerb(s, u"meet");
  }
  if (auto act211 = Rule(s, kProc, 211, [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); })) {
    // A person word stays after a form of "ihminen", "henkilö" or "asukas".
    const bool person = IsEntryOf(u" ihm hen asu ", Left(s.token(-2), 3));
    if (!person) {
      for (const std::u16string_view word : {u" resident", u" residents", u" people"})
        if (EndsWith(s.slot(-2), word)) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), word, u""));
    }
    if (EndsWith(s.token(-2), u"lainen")) SetCodeRel(s, -2, u"05");
  }
  if (auto act212 = Rule(s, kProc, 212, [&] { return Cur(s) == u"is expected"; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] { return Cur(s) == u"from year" && NumericValue(s.token(2)) > 0; })) {
    // The year is consumed.
    JoinNextSourceWord(s);
  }
  if (auto act214 = Rule(s, kProc, 214,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"he ", u"she "));
  if (auto act215 = Rule(s, kProc, 215, [&] { return s.genitive(0) > 0 && Cur(s) == u"hundreds of"; })) {
    ReadAsGenitiveModifier(s);
  }
  if (auto act216 = Rule(s, kProc, 216, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.genitive(0) > 0;
      })) {
    AppendCode(s, u"05");
    SetMarkRel(s, 0, kMarkGenitive);
    return true;
  }
  if (auto act217 = Rule(s, kProc, 217, [&] { return s.TargetIndex > 2 && s.genitive(0) > 0; })) {
    if (s.slot(-2) == u"almost") SetMarkRel(s, -2, kMarkGenitive);
    if (s.slot(-2) == u"way") s.setSlot(-2, u"meets");
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return IsNounClass(s.CurrentClass) && s.PendingWord.empty(); })) {
    if (s.TypedWord == s.Headword + u"n") s.setGenitive(0, 1);
    if (s.TypedWord == s.Headword + u"in") s.setGenitive(0, 1);
  }
  return false;
}

// Progressives, perfects and the "has no" of a "with" phrase; true when a
// rule ended the word.
bool Link6ProgressivePerfectRules(State& s) {
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return s.CurrentClass == kClassVerb && !Contains(Cur(s), u" ") && EndsInLongVowel(s);
      })) {
    Link6MakeProgressive(s, s.PreviousPluralFlag > 0 ? u"are " : u"is ");
    return true;
  }
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && !CodesEnd(s, u"88");
      })) {
    if (s.PreviousPendingWord == u"to") {
      SetCur(s, u"to " + Cur(s));
      AppendCode(s, u"03");
      return true;
    }
    std::u16string_view auxiliary =
        s.PreviousPluralFlag > 0 && s.slot(-1) == u" " ? u"are " : u"is ";
    // After a name the verb is singular.
    if (BeginsWithCapital(s.slot(-2)) && NumericValue(s.slot(-2)) == 0) auxiliary = u"is ";
    if (EndsInLongVowel(s)) {
      Link6MakeProgressive(s, auxiliary);
      return true;
    }
  }
  if (auto act221 = Rule(s, kProc, 221, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.TypedWord == s.Headword &&
               s.token(-1) != u" ";
      })) {
    Link6MakeProgressive(s, u"is ");
    return true;
  }
  if (auto act222 = Rule(s, kProc, 222, [&] {
        return s.TargetIndex > 2 && s.PreviousPendingWord == u"at" && s.PendingWord == u"in";
      }))
    AbsorbPrevious(s);
  if (auto act223 = Rule(s, kProc, 223, [&] {
        return s.CodeString == u"0195" && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    Link6BeToHave(s, -2, u"");
    ConjugateEnglishVerb(s);
    AppendCode(s, u"03");
    SetMarkRel(s, 0, kMarkPastParticiple);
    AbsorbPrevious(s);
    return true;
  }
  if (auto act224 = Rule(s, kProc, 224, [&] {
        return StartsWith(Cur(s), u"with ") && s.CurrentClass == kClassOther &&
               s.token(2) == u"ei" && s.token(4) != u"ole";
      })) {
    PlaceNounModifier(s);
    if (WordFinished(s)) return true;
    // "ei" is consumed: "the car has no ...".
    TakeNextSourceWordAs(s, u" has no");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               NotUpperStart(s.token(0)) && BeginsWithCapital(s.token(2)) && EndsWith(s.token(2), u"n");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    AbsorbSlot(s, s.TargetIndex);
    return true;
  }
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"n") &&
               StartsWith(s.slot(-2), u"to ");
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u""));
    return FinishWithMark(s, u"05", kMarkGenitive);
  }
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return CodesEnd(s, u"01") && StartsWith(Cur(s), u"to be ") && EndsWith(s.TypedWord, u"ksi");
      })) {
    // A translative after a genitive ends here, linked to it or coded;
    // after another word it goes on.
    if (s.mark(-2) == kMarkGenitive) {
      LinkToPreviousWord(s);
      if (WordFinished(s)) return true;
      s.setSlot(-2, u"to be " + s.slot(-2));
      AppendCode(s, kCodeAbsorbed);
      return true;
    }
  }
  return false;
}

// Fixed senses, capitals, "the" and plurals before numbers; true when a rule
// ended the word.
bool Link6SenseNumberRules(State& s) {
  if (auto act22801 = Rule(s, kProc, 22801,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"bit" && s.token(0) == u"palaa"; })) {
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
    SetCur(s, u"burn");
  }
  if (auto act22802 = Rule(s, kProc, 22802, [&] {
        return IsNounClass(s.PreviousClass) && Cur(s) == u"company" && s.token(0) == u"seuraa" &&
               s.PreviousPluralFlag == 0;
      })) {
    ReadAsThirdPersonVerb(s, u"follow");
  }
  if (auto act22803 = Rule(s, kProc, 22803, [&] { return Cur(s) == u"smash" && s.TypedWord == u"Hamas"; }))
    SetCur(s, u"Hamas");
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-4), u" is");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" is", u" has"));
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-2), u"to have ");
      })) {
    AbsorbPrevious(s);
    SetMarkRel(s, -2, kNoMark);
  }
  for (const auto& [rule, object] : {std::pair{23101, u"vastuun"}, std::pair{23102, u"kantaa"}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, object = object] { return Cur(s) == u"take" && s.token(4) == object; })) {
      SetCur(s, Cur(s) + u" responsibility");
      s.setToken(4, u"");
    }
  }
  if (auto act232 = Rule(s, kProc, 232, [&] { return s.TargetIndex == 1 && Cur(s) == u"sea"; }))
    SetCur(s, u"meri");
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord);
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act234 = Rule(s, kProc, 234, [&] { return Cur(s) == u"clock" && StartsWithDigit(s.token(2)); }))
    SetCur(s, u"at");
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               EndsWith(s.slot(-4), u" are");
      }))
    s.setSlot(-4, ReplaceWholeWords(s.slot(-4), u" are", u" have"));
  if (auto act236 = Rule(s, kProc, 236, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.PluralFlag == 0 && NotUpperStart(s.token(2)) &&
               NumericValue(s.token(2)) != 0 && !SameLower(Left(s.token(0), 1), Left(Cur(s), 1));
      }))
    SetCur(s, u"the " + Cur(s));
  for (const auto& [rule, ahead] : {std::pair{23701, 4}, std::pair{23702, 6}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, ahead = ahead] { return Cur(s) == u"has got" && s.token(ahead) == u"kiinni"; })) {
      SetCur(s, u"has caught");
      s.setToken(ahead, u"");
    }
  }
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return IsNounClass(s.CurrentClass) && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.genitive(0) == 0 && NumericValue(s.token(2)) > 0;
      })) {
    return FinishPluralisedWith(s, u"01");
  }
  return false;
}

}  // namespace

bool Link6InfinitivePerfectRules(State& s) {
  return Link6InfinitiveGenitiveRules(s) || Link6ProgressivePerfectRules(s) ||
         Link6SenseNumberRules(s);
}

}  // namespace kelvor::fien
