// Names, numbers and gender words in link 13: a capitalised word after a
// noun and a modifier is a name, capitalised genitive chains and "to have"
// phrases join the genitive after them, a number written with a thousands
// blank becomes one number, a few fixed Finnish constructions ("alkaen",
// "saakka", "touko", "tulla"), his and her from gender nouns, the simple
// past, and "to" before a verb after a partitive.
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link13/link13_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink13Proc;

// Nouns that make the antecedent feminine (compared lower-cased) and
// masculine (compared as they stand).
constexpr std::u16string_view kFemaleNouns =
    u" mummi sister duchess baroness woman girl princess queen daughter grandmother ";
constexpr std::u16string_view kMaleNouns = u" man male boy uncle grandfather granddad son husband ";

// A source word is the partitive of a headword: the headword and "ta"/"tä".
bool PartitiveOf(std::u16string_view word, const std::u16string& headword) {
  return word == headword + u"ta" || word == headword + u"tä";
}

}  // namespace

bool Link13NameAndNumberRules(State& s) {
  if (auto act1201 = Rule(s, kProc, 1201, [&] {
        return CodesEnd(s, u"0105") && BeginsWithCapital(s.token(0)) && s.PendingWord.empty() &&
               IsNounClass(s.CurrentClass) && s.genitive(0) == 0 && s.token(1) == u" " &&
               BeginsWithCapital(s.token(2));
      })) {
    return FinishWith(s, u"01");
  }
  if (auto act1202 = Rule(s, kProc, 1202, [&] {
        return CodesEnd(s, u"03") && s.token(0) == s.Headword && IsNounClass(s.CurrentClass) &&
               s.slot(-2) == u"come" && s.token(-2) == u"tulla";
      }))
    s.setSlot(-2, u"to become");
  if (auto act1203 = Rule(s, kProc, 1203, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.token(0)) && s.genitive(-2) > 0 && BeginsWithCapital(Cur(s));
      })) {
    return FinishMatchedFoldedWithSeparator(s);
  }
  if (auto act1204 = Rule(s, kProc, 1204, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               StartsWith(LowerCased(s.slot(-2)), u"to have ");
      })) {
    MatchCapitalisationAndPlural(s);
    FoldIntoPrevious(s, Mid(s.slot(-2), 9) + u" " + Cur(s));
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, kMarkGenitive);
    s.setGenitive(0, 1);
    return true;
  }
  if (auto act1205 = Rule(s, kProc, 1205, [&] {
        return BeginsWithPositiveNumber(Cur(s)) && EndsWith(s.token(2), u"00");
      })) {
    SetCur(s, Cur(s) + s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act1206 = Rule(s, kProc, 1206, [&] { return Cur(s) == u"that not" && s.token(4) == u"ole"; })) {
    SetCur(s, u"that");
    s.setToken(4, u"ei ole");
  }
  if (auto act1207 = Rule(s, kProc, 1207, [&] { return CodesEnd(s, u"02"); })) SetCodeRel(s, -2, u"01");
  if (auto act1208 = Rule(s, kProc, 1208, [&] { return IsEntryOf(kFemaleNouns, LowerCased(Cur(s))); }))
    s.TrackedPossessive = u"her";
  if (auto act1209 = Rule(s, kProc, 1209, [&] { return IsEntryOf(kMaleNouns, Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act1210 = Rule(s, kProc, 1210, [&] {
        return s.token(2) == u"saakka" && StartsWith(Cur(s), u"from the ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"from the ", u"up to the "));
  if (auto act1211 = Rule(s, kProc, 1211, [&] {
        return StartsWith(Cur(s), u"to have ") && s.token(1) == u" " &&
               IsEntryOf(s.FinnishPostpositions, s.token(2));
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"to have ", u""));
    ReadAsGenitiveNoun(s);
  }
  if (auto act1212 = Rule(s, kProc, 1212, [&] {
        return Cur(s) == u"from year" && BeginsWithPositiveNumber(s.token(2)) &&
               s.token(4) == u"alkaen";
      })) {
    ReadAsPhraseWithNumber(s, u"since the year ");
  }
  if (auto act1213 = Rule(s, kProc, 1213,
           [&] { return Cur(s) == u"may" && StartsWith(s.CurrentToken, u"touko"); }))
    SetCur(s, u"May");
  if (auto act1214 = Rule(s, kProc, 1214, [&] {
        return s.PendingWord.empty() && s.HeldVerb.empty() && s.CurrentClass == kClassVerb &&
               s.VerbForm == 1;
      })) {
    ConjugateEnglishVerb(s);
    return FinishWithMark(s, u"03", kMarkPastTense);
  }
  if (auto act1215 = Rule(s, kProc, 1215, [&] {
        return CodesEnd(s, u"03") && Cur(s) == u"however" && s.PreviousVerbForm == 2;
      })) {
    FoldIntoPrevious(s, u"however, " + s.slot(-2));
    return true;
  }
  // A partitive before a past participle: the word ends as it stands and
  // takes the absorbed code when the next word starts.
  if (auto act1216 = Rule(s, kProc, 1216, [&] {
        return s.TargetIndex > 4 && CodesEnd(s, u"0103") && s.mark(-4, 4) == u"  pp" &&
               PartitiveOf(s.token(0), s.Headword);
      }))
    return true;
  if (auto act1217 = Rule(s, kProc, 1217, [&] {
        return s.CurrentToken == s.Headword && s.CurrentClass == kClassVerb &&
               s.TargetIndex > 2 && s.HeldVerb.empty() && s.PendingWord.empty() &&
               s.VerbForm == 0 && s.PluralFlag == 0 && PartitiveOf(s.token(-2), s.PreviousHeadword);
      })) {
    return FinishAsToInfinitive(s);
  }
  if (auto act1218 = Rule(s, kProc, 1218, [&] {
        return CodesEnd(s, u"7801") && s.CurrentClass == kClassVerb && StartsWith(Cur(s), u"be ") &&
               s.VerbForm == 0 && s.IngFormFlag == 0 && s.PendingWord.empty();
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"is not "));
    s.setSlot(-4, u"");
    SetCodeRel(s, -4, kCodeAbsorbed);
    return FinishWith(s, u"03");
  }
  if (auto act1219 = Rule(s, kProc, 1219,
           [&] { return CodesEnd(s, u"98") && EndsWith(s.PendingWord, u" their"); }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" their", u"");
  if (auto act1220 = Rule(s, kProc, 1220, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.slot(-1) != u" " && s.genitive(-2) == 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  return false;
}

}  // namespace kelvor::fien
