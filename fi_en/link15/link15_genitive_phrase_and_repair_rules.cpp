// The second run of link 15: modifiers and nouns after a genitive, a
// genitive, an adjective and a noun made one phrase with "of the", "to"
// before infinitives, agreement repairs of the output already written
// ("are" to "have", "have" to "has", "is" to "are"), word-sense repairs,
// numbers, pending prepositions put in front of nouns and the possessive
// that first names call for.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link15/link15_rules.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink15Proc;

// The Finnish surname spelt like the verb the lexicon gives as "bite".
constexpr std::u16string_view kBiteSurname = u"Purra";

// Replacements of the current output word that need a context of their own.
enum class RepairContext { kKeskenAfterVerb, kAny, kEhtivat, kSeparatorNotBlank };
struct WordRepairRow {
  int rule;
  std::u16string_view word;
  RepairContext context;
  std::u16string_view becomes;
  int plural;      // -1 keeps PluralFlag
  int word_class;  // -1 keeps CurrentClass
  int verb_form;   // -1 keeps VerbForm
};
constexpr WordRepairRow kWordRepairs[] = {
    {221, u"between", RepairContext::kKeskenAfterVerb, u"in the middle of", -1, -1, -1},
    {222, u"deliberates", RepairContext::kAny, u"deliberate", 1, kClassVerb, -1},
    {223, u"managing", RepairContext::kEhtivat, u"manage", -1, kClassVerb, 1},
    {224, u"to it", RepairContext::kSeparatorNotBlank, u"to", -1, -1, -1},
};

bool RepairContextHolds(const State& s, RepairContext context) {
  switch (context) {
    case RepairContext::kKeskenAfterVerb:
      return s.TargetIndex > 2 && s.PreviousClass == kClassVerb && s.token(0) == u"kesken";
    case RepairContext::kAny:
      return true;
    case RepairContext::kEhtivat:
      return s.token(0) == u"ehtivät";
    case RepairContext::kSeparatorNotBlank:
      return s.token(1) != u" ";
  }
  return false;
}

// The next-to-last character of a text; reading it in a text of fewer than
// two characters is out of range.
std::u16string NextToLast(std::u16string_view t) {
  if (Len(t) < 2) NoteOutOfRange();
  return Len(t) < 2 ? std::u16string() : Mid(t, Len(t) - 1, 1);
}

}  // namespace

bool Link15GenitivePhraseRules(State& s) {
  if (auto act201 = Rule(s, kProc, 201, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-2) > 0;
      }))
    return FinishWith(s, u"05");
  if (auto act202 = Rule(s, kProc, 202, [&] { return EndsWith(Cur(s), u" by"); })) {
    return FinishAsPastParticiple(s);
  }
  if (auto act203 = Rule(s, kProc, 203, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"g1  ";
      })) {
    // A genitive noun, an adjective and a noun: "old roof of the house". The
    // phrase takes the genitive's slot and is the current word from here on.
    MatchCapitalisationAndPlural(s);
    s.PluralFlag = 0;
    s.setSlot(-4, s.slot(-2) + s.slot(-1) + Cur(s) + u" of the " + s.slot(-4));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    SetMarkRel(s, 0, kNoMark);
    s.setGenitive(0, 0);
  }
  if (auto act204 = Rule(s, kProc, 204, [&] {
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && s.mark(-4, 4) == u"g1pp";
      }))
    SetCodeRel(s, -2, u"03");
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               s.VerbForm == 0 && s.PluralFlag == 0 && s.PendingWord.empty() &&
               s.slot(-1) == u" ";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.slot(-1) != u" ";
      })) {
    PluraliseEnglishNoun(s);
    return FinishWith(s, u"03");
  }
  if (auto act207 = Rule(s, kProc, 207, [&] {
        return s.CodeString == u"05" && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.genitive(-2) == 0;
      })) {
    return FinishMatchedWithMark(s, u"01", kMarkGenitive);
  }
  // "olevaa" after a noun adds nothing to the English.
  if (auto act208 = Rule(s, kProc, 208,
           [&] { return IsNounClass(s.CurrentClass) && s.token(2) == u"olevaa"; }))
    s.SourceIndex += 2;
  if (auto act209 = Rule(s, kProc, 209, [&] {
        return s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) && s.TargetIndex > 2 &&
               s.VerbForm == 0 && s.token(-2) == u"mahdollisuus";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"yesterday";
      })) {
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"01");
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass) && SourceWordIsHeadword(s) &&
               s.genitive(0) == 0 && s.PendingWord.empty() && s.PreviousVerbForm < 2;
      })) {
    std::u16string article;
    ChooseArticleForSlot(s, s.TargetIndex, article);
    SetCur(s, article + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) > 0 &&
               s.genitive(-2) > 0;
      })) {
    SetMarkRel(s, 0, kMarkGenitive);
    return FinishWith(s, u"05");
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"98") && StartsWith(Cur(s), u"to have ") && s.slot(-2) == u"his";
      }))
    s.setSlot(-2, u"him");
  if (auto act214 = Rule(s, kProc, 214, [&] {
        return s.TargetIndex > 3 && Cur(s) == u"group" && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.PendingWord.empty() && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"troop");
  if (auto act215 = Rule(s, kProc, 215, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"space" && IsNounClass(s.CurrentClass) &&
               s.PendingWord == u"from" && BeginsWithCapital(s.token(-2));
      }))
    SetCur(s, u"condition");
  if (auto act216 = Rule(s, kProc, 216, [&] { return Cur(s) == u"bite" && s.token(0) == kBiteSurname; })) {
    SetCur(s, s.token(0));
    s.CurrentClass = kClassName;
  }
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               EndsWith(s.CurrentToken, u"eet") && s.slot(-2) == u"are";
      }))
    s.setSlot(-2, u"have");
  if (auto act218 = Rule(s, kProc, 218, [&] {
        return s.TargetIndex > 2 && s.PreviousClass < kClassNoun && s.PreviousPluralFlag == 0 &&
               StartsWith(Cur(s), u"have ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"have ", u"has "));
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"000" && NumericValue(s.token(-2)) > 0;
      })) {
    // "10" "000": one number.
    FoldIntoPrevious(s, s.slot(-2) + Cur(s));
    return true;
  }
  if (auto act220 = Rule(s, kProc, 220,
           [&] { return StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"is ", u"are "));
  RunRuleRows(
      s, kProc, kWordRepairs,
      [&](const WordRepairRow& row) {
        return Cur(s) == row.word && RepairContextHolds(s, row.context);
      },
      [&](const WordRepairRow& row) {
        SetCur(s, row.becomes);
        if (row.plural >= 0) s.PluralFlag = row.plural;
        if (row.word_class >= 0) s.CurrentClass = row.word_class;
        if (row.verb_form >= 0) s.VerbForm = row.verb_form;
      });
  if (auto act225 = Rule(s, kProc, 225, [&] {
        return FirstCodeSlot(s, u"95") > 0 && s.token(1) == u", ";
      }))
    AbsorbSlot(s, FirstCodeSlot(s, u"95"));
  return false;
}

bool Link15PrepositionAndNameRules(State& s) {
  if (auto act226 = Rule(s, kProc, 226,
           [&] { return s.CurrentClass == kClassPhrase && Contains(Cur(s), u" "); }))
    return FinishWith(s, kCodeAbsorbed);
  if (auto act227 = Rule(s, kProc, 227, [&] { return s.genitive(0) > 0; })) {
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
  }
  if (auto act228 = Rule(s, kProc, 228, [&] {
        return IsNounClass(s.CurrentClass) && s.TrackedPossessive == u"their" &&
               SourceWordIsHeadword(s);
      }))
    s.TrackedPossessive = u"his";
  if (auto act229 = Rule(s, kProc, 229, [&] {
        return IsNounClass(s.CurrentClass) && s.token(1) == u" " && BeginsWithCapital(s.token(0));
      })) {
    SetCur(s, UpperFirst(Cur(s)));
    if (InRange([&] { return BeginsWithCapital(s.token(2)); })) CompleteNounPhrase(s);
  }
  if (auto act230 = Rule(s, kProc, 230, [&] {
        return CodesEnd(s, u"010301") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      })) {
    AbsorbPrevious(s);
    s.setGenitive(-2, 0);
    SetMarkRel(s, -2, kNoMark);
  }
  if (auto act231 = Rule(s, kProc, 231, [&] { return IsEntryOf(s.MaleFirstNames, Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act232 = Rule(s, kProc, 232, [&] { return IsEntryOf(s.FemaleFirstNames, Cur(s)); }))
    s.TrackedPossessive = u"her";
  if (auto act233 = Rule(s, kProc, 233, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.PendingWord.empty();
      }))
    return FinishWith(s, u"05");
  if (auto act234 = Rule(s, kProc, 234, [&] {
        return CodesEnd(s, u"05") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.Headword == s.CurrentToken && s.slot(-1) == u" ";
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act235 = Rule(s, kProc, 235, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"very" &&
               s.token(-2) == u"kovin";
      }))
    s.setSlot(-2, u"hardest");
  if (auto act236 = Rule(s, kProc, 236, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.genitive(-2) > 0 && s.token(1) == u" " &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      }))
    AbsorbPrevious(s);
  if (auto act237 = Rule(s, kProc, 237, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"more" && StartsWith(s.slot(-2), u"other ");
      })) {
    FoldIntoPrevious(s, u"more than " + s.slot(-2));
    return true;
  }
  if (auto act238 = Rule(s, kProc, 238, [&] {
        return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.PendingWord == s.PreviousPendingWord &&
               NextToLast(s.token(-2)) != NextToLast(s.token(0));
      })) {
    return FinishMatchedAfterPendingWordAndThe(s, u"01");
  }
  if (auto act239 = Rule(s, kProc, 239, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PendingWord == u"as" &&
               EndsWith(s.token(0), u"päivänä");
      })) {
    // A numbered day: "on the fifth".
    s.PendingWord = u"on";
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u"as ", u"on "));
  }
  if (auto act240 = Rule(s, kProc, 240, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.PreviousClass) &&
               IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               !s.PreviousPendingWord.empty() && BeginsWithCapital(s.token(0)) &&
               NotUpperStart(s.token(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    SetMarkRel(s, 0, kMarkPreposition);
    SetCur(s, s.PendingWord + u" " + Cur(s));
    return FinishWith(s, u"01");
  }
  if (auto act241 = Rule(s, kProc, 241, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass < kClassName && s.genitive(0) == 0 &&
               s.PendingWord.empty() && LastLettersIn(u" nsa nsä ", s.slot(-2), 3);
      })) {
    MarkPreviousAsGenitive(s);
  }
  if (auto act242 = Rule(s, kProc, 242, [&] {
        return s.CurrentClass == kClassVerb && s.VerbForm == 1 && s.PendingWord.empty() &&
               s.HeldVerb.empty();
      })) {
    ConjugateEnglishVerb(s);
    SetMarkRel(s, 0, kMarkPastTense);
    return FinishWith(s, u"03");
  }
  if (auto act243 = Rule(s, kProc, 243, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb &&
               LowerIs(s.slot(-2), u"right");
      }))
    s.setSlot(-2, u"court");
  if (auto act244 = Rule(s, kProc, 244, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.slot(-1) == u", ";
      }))
    AbsorbPrevious(s);
  if (auto act245 = Rule(s, kProc, 245, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && SourceWordIsHeadword(s) &&
               s.VerbForm == 0 && IsEntryOf(u" is are am was were ", LowerCased(s.slot(-2)));
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act246 = Rule(s, kProc, 246, [&] {
        return s.CurrentClass == kClassVerb && LastLettersIn(u" vat vät ", s.token(0), 3) &&
               s.HeldVerb.empty();
      }))
    return FinishWith(s, u"03");
  if (auto act247 = Rule(s, kProc, 247, [&] {
        return IsNounClass(s.CurrentClass) && Contains(s.PendingWord, u" ") &&
               CodesEnd(s, u"98");
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" " + s.slot(-2), u"");
  if (auto act248 = Rule(s, kProc, 248, [&] { return s.token(0) == u"jättivät"; })) {
    s.TrackedPossessive = u"their";
    s.CurrentClass = kClassVerb;
  }
  if (auto act249 = Rule(s, kProc, 249, [&] {
        return s.TargetIndex > 2 && StartsWith(Cur(s), u"to be ") && s.slot(-2) == u"still";
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to be ", u"to be even more "));
    s.setSlot(-2, u"");
    SetCur(s, ReplaceWholeWords(Cur(s), u" more more ", u" more "));
  }
  if (auto act250 = Rule(s, kProc, 250, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"per cent" && s.token(2) == u"nousussa" &&
               !s.slot(-2).empty() && IsDigit(s.slot(-2).front());
      })) {
    // "5 per cent" with "nousussa": a rise.
    FoldIntoPrevious(s, u"up " + s.slot(-2) + u" percent");
    s.SourceIndex += 2;
    return true;
  }
  return false;
}

}  // namespace kelvor::fien
