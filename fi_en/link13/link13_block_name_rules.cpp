// The second stretch of link 13's inner block: a noun after a prepositional
// phrase, two nouns under one preposition, "is" made "are", verbs after modal
// verbs, "resident" dropped, articles for a genitive before a phrase,
// participle clauses, fixed word senses, names completed with the
// capitalised words after them, first names joined with a surname, "people"
// after a number and the past of verbs whose headword ends in "da"/"dä".
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

// The words of a slot after its first blank; "" for a slot of one word.
std::u16string AfterFirstBlank(std::u16string_view t) {
  return HasBlank(t) ? CutFirstWord(t) : std::u16string();
}

// Noun merges, "are", modal verbs, articles and participle clauses.
bool PhraseAndModalRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && s.genitive(0) == 0 &&
               !s.PreviousPendingWord.empty() && s.token(-1) != u" ";
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act202 = Rule(s, kProc, 202, [&] {
        return CodesEnd(s, u"01") && s.PreviousClass == kClassVerb && s.PreviousVerbForm == 3;
      }))
    SetCodeRel(s, -2, u"05");
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               LowerIs(Left(s.slot(-4), Len(s.PendingWord) + 1), s.PendingWord + u" ") &&
               s.slot(-2) == u"and";
      })) {
    return FinishMatchedJoinedWithAndFourBack(s);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return StartsWith(Cur(s), u"is ") && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0;
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.Headword == s.token(0) &&
               IsEntryOf(u" can must could would should ", AfterFirstBlank(s.slot(-2)));
      })) {
    return FinishWith(s, u"03");
  }
  if (auto act206 = Rule(s, kProc, 206, [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass); })) {
    if (EndsWith(s.slot(-2), u" resident"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" resident", u""));
    if (InRange([&] {
          return Left(s.token(-2), 3) != u"asu" && EndsWith(s.slot(-2), u" residents");
        }))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" residents", u""));
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.VerbForm == 0 && s.slot(-1) != u" ";
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act208 = Rule(s, kProc, 208, [&] {
        return CapitalFirst(s.token(0)) && LowerIs(s.token(0), s.Headword) &&
               s.TrackedPossessive == u"its";
      }))
    s.TrackedPossessive = u"his";
  if (auto act209 = Rule(s, kProc, 209,
           [&] { return CodesEnd(s, u"0301") && s.CurrentClass == kClassPhrase; })) {
    const auto one_word = [&] {
      return !Contains(s.slot(-4), u" ") && !Contains(s.slot(-2), u" ");
    };
    if (InRange([&] { return one_word() && s.genitive(-2) > 0; }))
      s.setSlot(-2, u"the " + s.slot(-2));
    if (InRange([&] { return one_word() && s.genitive(-2) == 0 && s.PreviousPluralFlag == 0; })) {
      std::u16string article;
      ChooseArticleForSlot(s, s.TargetIndex - 2, article);
      s.setSlot(-2, article + u" " + s.slot(-2));
    }
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PluralFlag > 0 && s.PreviousPluralFlag == 0 &&
               !Contains(s.slot(-2), u" and ") && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"0301") && StartsWith(Cur(s), u"to be ") && s.genitive(-2) > 0;
      })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && MarksAre(s, -4, u"pr  ");
      })) {
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && LowerFirstChar(s.slot(-2)) &&
               CapitalFirst(s.token(0));
      }))
    AbsorbPrevious(s);
  return false;
}

// Fixed word senses and the first word of a question.
bool WordSenseRules(State& s) {
  if (auto act214 = Rule(s, kProc, 214, [&] { return s.CurrentToken == u"liity"; }))
    s.CurrentClass = kClassVerb;
  if (auto act215 = Rule(s, kProc, 215,
           [&] { return Cur(s) == u"persons" && s.CurrentToken == u"henkeä"; }))
    SetCur(s, u"spirit");
  if (auto act216 = Rule(s, kProc, 216, [&] { return Cur(s) == u"grow" && s.CurrentToken == u"kasvaa"; })) {
    s.CurrentClass = kClassVerb;
    s.PluralFlag = 1;
  }
  if (auto act217 = Rule(s, kProc, 217, [&] { return Cur(s) == u"belongs"; })) {
    return FinishAsVerb(s, u"belongs to");
  }
  if (auto act218 = Rule(s, kProc, 218, [&] { return Cur(s) == u"lives" && s.token(0) == u"asuu"; })) {
    ReadAsThirdPersonVerb(s, u"live");
  }
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return s.TargetIndex == 1 && s.CurrentClass == kClassNoun && s.PluralFlag > 0 &&
               s.genitive(0) == 0 && s.PendingWord.empty();
      })) {
    return FinishMatchedWith(s, u"01");
  }
  if (auto act220 = Rule(s, kProc, 220, [&] { return s.CurrentToken == u"Yhdysvaltain"; }))
    s.setGenitive(0, 1);
  if (auto act221 = Rule(s, kProc, 221,
           [&] { return s.CurrentClass == kClassPhrase && s.HeldVerb.empty(); })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  const long auxiliary = FindCode(s, u"95");
  if (auto act222 = Rule(s, kProc, 222, [&] { return auxiliary > 0 && s.token(1) != u" "; }))
    SetCodeAt(s, static_cast<int>(auxiliary), kCodeAbsorbed);
  if (auto act223 = Rule(s, kProc, 223, [&] { return EndsWith(s.token(0), u"potkut"); })) {
    s.PluralFlag = 1;
    s.CurrentClass = kClassNoun;
  }
  if (auto act224 = Rule(s, kProc, 224, [&] { return s.TargetIndex == 1 && s.token(0) == u"Pitääkö"; })) {
    SetCur(s, u"does");
    s.HeldVerb = u"keep";
    s.CodeString = u"88";
    return true;
  }
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.PendingWord == u"to" &&
               EndsWith(s.token(0), u"n") && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act226 = Rule(s, kProc, 226, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.slot(-2), u"is not");
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not", u"has not"));
  return false;
}

// Names with the capitalised words after them, verbs, "people", possessives.
bool NameAndNumberRules(State& s) {
  if (auto act227 = Rule(s, kProc, 227, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.CurrentToken, s.Headword) &&
               CapitalFirst(s.token(0)) && s.token(1) == u" " && CapitalFirst(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               LowerIs(s.CurrentToken, s.Headword) && CapitalFirst(s.token(0)) &&
               CapitalFirst(s.token(2));
      }))
    CompleteNounPhrase(s);
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.Headword == s.CurrentToken && Contains(Cur(s), u" ") &&
               s.PreviousPluralFlag == 0 && s.PreviousPendingWord.empty() && s.genitive(-2) == 0;
      })) {
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb &&
               s.Headword == s.CurrentToken && s.PreviousHeadword == s.token(-2);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act231 = Rule(s, kProc, 231, [&] {
        return IsNounClass(s.CurrentClass) && LowerIs(s.CurrentToken, s.Headword) &&
               CapitalFirst(s.CurrentToken);
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act232 = Rule(s, kProc, 232, [&] { return CodesEnd(s, u"01") && s.PreviousPendingWord == u"as"; }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               Len(s.slot(-2)) == Len(s.token(-2));
      }))
    s.PreviousPluralFlag = 0;
  if (auto act234 = Rule(s, kProc, 234, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.slot(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"people" && MarkIs(s, -2, kMarkNumeral);
      })) {
    SetMarkRel(s, -2, kNoMark);
    SetCodeRel(s, -2, u"01");
    FoldIntoPrevious(s, s.slot(-2) + u" people");
    return true;
  }
  if (auto act236 = Rule(s, kProc, 236, [&] { return EndsWith(Cur(s), u" man"); }))
    s.TrackedPossessive = u"his";
  if (auto act237 = Rule(s, kProc, 237, [&] { return EndsWith(Cur(s), u" woman"); }))
    s.TrackedPossessive = u"her";
  if (auto act238 = Rule(s, kProc, 238,
           [&] { return s.HeldVerb.empty() && !s.HeldPhraseVerb.empty(); })) {
    s.HeldVerb = s.HeldPhraseVerb;
    s.HeldPhraseVerb.clear();
  }
  if (auto act239 = Rule(s, kProc, 239, [&] {
        return s.CurrentClass == kClassVerb && s.CurrentToken + u"da" == s.Headword;
      }))
    s.VerbForm = 1;
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return s.CurrentClass == kClassVerb && s.CurrentToken + u"dä" == s.Headword;
      }))
    s.VerbForm = 1;
  return false;
}

// Plural senses, the tracked possessive, first names and untranslated names.
bool PluralSenseAndFirstNameRules(State& s) {
  if (auto act241 = Rule(s, kProc, 241, [&] { return Cur(s) == u"young" && s.token(0) == u"nuorten"; })) {
    s.CurrentClass = kClassModifier;
    s.PluralFlag = 1;
  }
  if (auto act242 = Rule(s, kProc, 242, [&] { return Cur(s) == u"local" && EndsWith(s.token(0), u"set"); }))
    s.PluralFlag = 1;
  if (auto act243 = Rule(s, kProc, 243, [&] { return Cur(s) == u"women"; })) {
    SetCur(s, u"woman");
    s.PluralFlag = 1;
  }
  if (auto act244 = Rule(s, kProc, 244, [&] { return Contains(Cur(s), u"people"); }))
    s.TrackedPossessive = u"their";
  if (auto act245 = Rule(s, kProc, 245, [&] { return Cur(s) == u"young women"; })) {
    ReadAsPluralNoun(s, u"young woman");
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && CapitalFirst(s.token(0)) && CapitalFirst(s.token(2));
      }))
    CompleteNounPhrase(s);
  FiEn(s).FirstNameFlag = 0;
  const std::u16string word = Lower(s.token(0));
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return IsEntryOf(s.FemaleFirstNames, word) || IsEntryOf(s.MaleFirstNames, word);
      })) {
    if (IsEntryOf(s.FemaleFirstNames, word)) s.TrackedPossessive = u"her";
    if (IsEntryOf(s.MaleFirstNames, word)) s.TrackedPossessive = u"his";
    FiEn(s).FirstNameFlag = 1;
    if (RunTested(s, JoinPersonName)) {
      AppendCode(s, u"01");
      return true;
    }
  }
  if (auto act248 = Rule(s, kProc, 248, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) &&
               SameLower(Cur(s), s.token(0)) && CapitalFirst(s.token(0)) &&
               s.token(1) == u" ";
      })) {
    SetCur(s, UpperFirst(Cur(s)));
    CompleteNounPhrase(s);
  }
  return false;
}

}  // namespace

bool Link13BlockNameRules(State& s, Link13BlockCall&) {
  return PhraseAndModalRules(s) || WordSenseRules(s) || NameAndNumberRules(s) ||
         PluralSenseAndFirstNameRules(s);
}

}  // namespace kelvor::fien
