// The seventh stretch of link 13's inner block: a noun joined to a preceding
// genitive or possessive phrase with " of " or "'s ", "jo" folded into the
// verb as "already", "can" after a question word, an adposition after a
// quantity, a participle between two genitives, "has"/"has not"/"does not"
// before a participle or plain verb, "to" before an infinitive after a verb,
// "are" and the -ing form for "-vat" verbs, and a few senses and possessives.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_block_rules.h"
#include "fi_en/participles/participle_clause.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13BlockProc;

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// The merged slot two back is the current word again; its code, mark and
// genitive flag say it absorbed the noun.
void AbsorbedJoin(State& s, std::u16string_view joined, std::u16string_view mark) {
  FoldIntoPrevious(s, joined);
  SetCodeRel(s, 0, kCodeAbsorbed);
  SetMarkRel(s, 0, mark);
}

// Joins with a pending word, "already", "can", quantities, genitives.
bool GenitiveJoinRules(State& s) {
  if (auto act701 = Rule(s, kProc, 701, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && !s.PreviousPendingWord.empty() &&
               MarkIs(s, -2, kMarkPreposition) && !CodesEnd(s, u"0301");
      })) {
    const bool possessive = IsEntryOf(kPossessives, s.PreviousPendingWord);
    const std::u16string joiner = possessive ? u" of " : u" ";
    const std::u16string lead = possessive ? u"the " : u"";
    std::u16string article;
    if (!possessive && s.PluralFlag == 0 && !Contains(Cur(s), u" "))
      ChooseArticleForSlot(s, s.TargetIndex, article);
    MatchCapitalisationAndPlural(s);
    AbsorbedJoin(s, lead + article + u" " + Cur(s) + joiner + s.slot(-2), u"xx");
    return true;
  }
  if (auto act702 = Rule(s, kProc, 702, [&] {
        return CodesEnd(s, u"03") && s.token(0) == u"jo" && Cur(s) == u"already" &&
               s.PreviousVerbForm == 0;
      })) {
    if (StartsWith(s.slot(-2), u"is "))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is ", u"is already "));
    else
      s.setSlot(-2, u"already " + s.slot(-2));
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act703 = Rule(s, kProc, 703, [&] {
        return IsEntryOf(u" what where when why how ", Cur(s)) &&
               s.sentenceIsQuestion() && s.token(4) == u"voi";
      })) {
    SetCur(s, Cur(s) + u" can");
    s.setToken(4, u"");
  }
  // A code tail "88" written over itself would change nothing: no rule here.
  if (auto act705 = Rule(s, kProc, 705, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"being" && s.token(0) == u"olevia" &&
               !s.PreviousPendingWord.empty();
      })) {
    FoldIntoPrevious(s, u"those " + s.slot(-2));
    return true;
  }
  if (auto act706 = Rule(s, kProc, 706, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.CurrentToken == s.Headword && LastLettersIn(u" aa ää ", s.token(0), 2) &&
               s.slot(-1) != u" ";
      })) {
    s.PluralFlag = 1;
    return FinishPluralisedWith(s, u"03");
  }
  if (auto act707 = Rule(s, kProc, 707, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.PendingWord == s.PreviousPendingWord && FiEn(s).GenitiveSlot == s.TargetIndex - 2;
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  // The auxiliary two back, the verb form of the participle after it, and
  // the auxiliary of the perfect it becomes.
  static constexpr ReplacementRow kHas[] = {{708, u"is", 2, u"has"},
                                            {709, u"is not", 3, u"has not"}};
  RunRuleRows(
      s, kProc, kHas,
      [&](const ReplacementRow& row) {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == row.number &&
               s.slot(-2) == row.looks_for;
      },
      [&](const ReplacementRow& row) { s.setSlot(-2, row.writes); });
  if (auto act710 = Rule(s, kProc, 710, [&] {
        return CodesEnd(s, u"92") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act711 = Rule(s, kProc, 711, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassAdposition &&
               MarkIs(s, -2, kMarkNumeral);
      })) {
    AbsorbPrevious(s);
    FoldIntoPrevious(s, Cur(s) + u" " + s.slot(-2));
    return true;
  }
  if (auto act712 = Rule(s, kProc, 712, [&] {
        return s.CurrentClass == kClassOther && Contains(u" van vän ", Right(s.token(0), 3) + u" ") &&
               StartsWith(Cur(s), u"to be ");
      })) {
    return FinishWith(s, u"92");
  }
  if (auto act713 = Rule(s, kProc, 713, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.CurrentToken, 3);
      })) {
    s.IngFormFlag = 1;
    return FinishAsIngFormAfter(s, u"are ");
  }
  if (auto act714 = Rule(s, kProc, 714, [&] {
        return CodesEnd(s, u"018801") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarksAre(s, -6, u"g1ppg1");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldWithSeparator(s);
    SetCodeRel(s, -2, u"03");
    SetMarkRel(s, 0, kNoMark);
    DropLastCode(s);
    s.setGenitive(0, 0);
    if (RunTested(s, RewriteParticipleClause)) return true;
  }
  return false;
}

// Participles, infinitives, senses and possessives.
bool VerbFixRules(State& s) {
  if (auto act715 = Rule(s, kProc, 715, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 3 && s.genitive(0) > 0;
      })) {
    return FinishConjugatedAsGenitiveModifier(s);
  }
  if (auto act716 = Rule(s, kProc, 716,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u" he "); }))
    SetCur(s, ReplaceAll(Cur(s), u" he ", u" she "));
  if (auto act717 = Rule(s, kProc, 717, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.token(0) == s.Headword &&
               MarksAre(s, -4, u"prg1");
      })) {
    MergeAndGoOn(s, Cur(s) + u" of the " + s.slot(-2));
    s.setGenitive(0, 0);
    SetMarkRel(s, 0, kNoMark);
  }
  if (auto act718 = Rule(s, kProc, 718, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.token(0) == s.Headword &&
               MarkIs(s, -2, kMarkPreposition) && IsEntryOf(kPossessives, s.PreviousPendingWord);
      })) {
    SetMarkRel(s, -2, kNoMark);
    if (s.PreviousPluralFlag == 0) s.PluralFlag = 1;
  }
  if (auto act719 = Rule(s, kProc, 719, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && MarkIs(s, -2, kMarkGenitive);
      })) {
    MatchCapitalisationAndPlural(s);
    if (EndsWith(s.Headword, u"minen")) {
      AbsorbedJoin(s, Cur(s) + u" of " + s.slot(-2), kNoMark);
      s.setGenitive(0, 0);
    } else {
      SetMarkRel(s, -2, kNoMark);
      s.setGenitive(-2, 0);
      AbsorbedJoin(s, s.slot(-2) + u"'s " + Cur(s), kNoMark);
    }
    return true;
  }
  if (auto act720 = Rule(s, kProc, 720, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0;
      })) {
    if (EndsWith(s.slot(-2), u"is not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"is not", u"does not"));
    if (EndsWith(s.slot(-2), u"are not"))
      s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"are not", u"do not"));
  }
  if (auto act721 = Rule(s, kProc, 721,
           [&] { return Cur(s) == u"named by" && s.CurrentClass == kClassVerb; })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act722 = Rule(s, kProc, 722, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"being" && s.token(0) == u"olevien" &&
               !s.PreviousPendingWord.empty();
      })) {
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act723 = Rule(s, kProc, 723, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && CapitalFirst(s.token(0)) &&
               !s.PendingWord.empty() && LowerFirstChar(s.slot(-2)) && s.genitive(-2) > 0;
      }))
    AbsorbPrevious(s);
  if (auto act724 = Rule(s, kProc, 724, [&] {
        return s.TargetIndex > 2 && MarkIs(s, -2, kMarkPreposition) &&
               (StartsWith(s.slot(-2), u"also ") || StartsWith(s.slot(-2), u"as "));
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act725 = Rule(s, kProc, 725, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               LastLettersIn(u" nutta nyttä lutta lyttä sutta syttä ", s.CurrentToken, 5);
      })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    return FinishWith(s, u"05");
  }
  // A verb in its dictionary form, after a verb or after "like": "to" goes
  // in front.
  const auto plain_verb = [&] {
    return s.CurrentClass == kClassVerb && s.token(0) == s.Headword && s.VerbForm == 0 &&
           s.PendingWord.empty() && s.PluralFlag == 0;
  };
  if (const RuleScope acts726(s);
      acts726.When(Rule(s, kProc, 726, [&] { return CodesEnd(s, u"03") && plain_verb(); }) ||
                   Rule(s, kProc, 727, [&] {
                     return s.TargetIndex > 2 && EndsWith(s.slot(-2), u" like") && plain_verb();
                   }))) {
    SetCur(s, u"to " + Cur(s));
    AppendCode(s, u"03");
    return true;
  }
  if (auto act728 = Rule(s, kProc, 728, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               MarkIs(s, -2, kMarkPreposition);
      })) {
    FinishGenitiveNoun(s);
    return true;
  }
  if (auto act729 = Rule(s, kProc, 729, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && StartsWith(s.slot(-4), u"is ") &&
               EndsWith(s.slot(-4), u"ing") && MarkIs(s, -2, kNoMark);
      }))
    MergeAndGoOn(s, u"the " + s.slot(-2) + s.slot(-1) + Cur(s));
  if (auto act730 = Rule(s, kProc, 730, [&] {
        return IsEntryOf(u" second minute hour day week month year ", Cur(s)) &&
               s.token(2) == u"päästä";
      }))
    s.setToken(2, u"jälkeen");
  if (auto act731 = Rule(s, kProc, 731, [&] { return Cur(s) == u"biscuit" && s.token(1) != u" "; })) {
    SetCur(s, u"invented");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act732 = Rule(s, kProc, 732,
           [&] { return Cur(s) == u"does" && s.HeldPhraseVerb == u"is back"; }))
    s.HeldPhraseVerb = u"return";
  if (auto act733 = Rule(s, kProc, 733, [&] { return Cur(s) == u"belong" && s.token(0) == u"kuuluvat"; })) {
    s.CurrentClass = kClassVerb;
    s.TrackedPossessive = u"their";
  }
  if (auto act734 = Rule(s, kProc, 734, [&] { return Cur(s) == u"them"; })) s.TrackedPossessive = u"their";
  return false;
}

}  // namespace

bool Link13BlockGenitiveRules(State& s, Link13BlockCall&) {
  return GenitiveJoinRules(s) || VerbFixRules(s);
}

}  // namespace kelvor::fien
