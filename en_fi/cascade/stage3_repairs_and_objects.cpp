// Last-stage rules for verb-form repairs, names written as two words,
// -minen forms and compass names; then progressive, -van and -essa forms,
// the object after a verb and compound genitives.
#include <string_view>

#include "en_fi/cascade/slot_words.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// The previous slot holds the previous source word untranslated and the
// current word is capitalised: one name.
bool UntranslatedNameBefore(const State& s) {
  return IsNounClass(s.CurrentClass) && BeginsWithCapital(s.TypedWord) &&
         SameLower(s.slot(-2), s.token(-2));
}
void JoinName(State& s) {
  CapitaliseCurrent(s);
  const int genitive = s.genitive(0);
  MergeWithBlank(s);
  s.setGenitive(0, genitive);
}

// A verb (or a verbal noun) as its progressive "-massa"/"-mässä" form; the
// vowel follows the last letter of the paradigm ending given.
std::u16string_view ProgressiveEnding(std::u16string_view ending) {
  return BackOrFront(ending) == u"a" ? u"massa" : u"mässä";
}


}  // namespace

bool VerbRepairAndNameJoinRules(State& s) {
  if (auto act1501 = Rule(s, kProc, 1501, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"tulee olemaan";
      })) {
    s.setSlot(-2, u"is");
    SetCodeAt(s, s.TargetIndex - 2, u"95");
    s.VerbForm = 2;
  }
  if (auto act1502 = Rule(s, kProc, 1502, [&] {
        return (CodesEnd(s, u"90") || CodesEnd(s, u"91")) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 3;
      })) {
    ConjugateAsPassiveParticipleModifier(s);
  }
  if (auto act1503 = Rule(s, kProc, 1503, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier && s.genitive(0) == 0 &&
               s.mark(-2) == kMarkGenitive;
      })) {
    s.CurrentClass = kClassNoun;
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
  }
  if (auto act1504 = Rule(s, kProc, 1504, [&] { return Cur(s) == u"neuvottelu" && s.token(2) == u"on"; }))
    s.setToken(2, u"from");
  if (auto act1505 = Rule(s, kProc, 1505, [&] { return Cur(s) == u"viime" && s.TypedWord == u"last"; })) {
    SetCur(s, u"viimeinen");
    s.CurrentClass = kClassModifier;
  }
  if (auto act1506 = Rule(s, kProc, 1506, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               EndsWith(s.slot(-2), u"voinut");
      }))
    s.VerbForm = 0;
  if (auto act1507 = Rule(s, kProc, 1507, [&] { return Cur(s) == u"määrästä"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.PreviousPluralFlag == 0 &&
               s.VerbForm == 0 && s.Headword == s.TypedWord;
      }))
    s.PluralFlag = 1;
  if (auto act1509 = Rule(s, kProc, 1509,
           [&] { return (CodesEnd(s, u"01") || CodesEnd(s, u"02")) && UntranslatedNameBefore(s); }))
    JoinName(s);
  const RuleScope acts90051(s);
  // Unlike rule 1510, a form of "olla" after "kun" ("olet", "hän on"; not
  // the preposition "on" still to become a case) keeps its own slot and
  // code, as after "jos": folded into "kun" it left the word after it to be
  // read as a verb ("kun olet valmistanut" for "when you are ready").
  const bool be_after_kun = Rule(s, kProc, 90051, [&] {
    const std::u16string word = Lower(Cur(s));
    const std::size_t blank = word.rfind(u' ');
    return s.TargetIndex > 2 && LowerIs(s.slot(-2), u"kun") && !LowerIs(s.TypedWord, u"on") &&
           IsEntryOf(u" olen olet on olemme olette ovat olin olit oli olimme olitte olivat ",
                     blank == std::u16string::npos ? word : word.substr(blank + 1));
  });
  if (auto act1510 = !be_after_kun ? Rule(s, kProc, 1510, [&] {
        return s.TargetIndex > 2 && s.PluralFlag == 0 && s.slot(-1) == u" " &&
               IsEntryOf(u" kun kuin vielä yhä eri nämä näitä niitä noita ", LowerCased(s.slot(-2)));
      }) : RuleNotTried()) {
    FoldWithBlank(s);
    return true;
  }
  if (auto act1511 = Rule(s, kProc, 1511, [&] { return CodesEnd(s, u"02") && UntranslatedNameBefore(s); }))
    JoinName(s);
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"voi olla";
      })) {
    s.setSlot(-2, u"voidaan");
    s.VerbForm = 0;
  }
  if (auto act1513 = Rule(s, kProc, 1513, [&] { return s.Headword == u"many" && s.token(2) == u"of"; }))
    s.setToken(2, u"from");
  if (auto act1514 = Rule(s, kProc, 1514, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && EndsWith(Cur(s), u"minen") &&
               Cur(s) != u"ihminen";
      })) {
    std::u16string word = Cur(s);
    BuildFinnishParadigm(s, kParadigmNoun, word);
    SetCur(s,
           Left(Cur(s), Len(Cur(s)) - 5) + std::u16string(ProgressiveEnding(s.ParadigmEndings[4])));
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1515 = Rule(s, kProc, 1515, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.mark(-2) == kMarkNumeral;
      }))
    s.PluralFlag = 1;
  if (auto act1516 = Rule(s, kProc, 1516, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassModifier &&
               (s.slot(-2) == u"is" || s.slot(-2) == u"was") && s.token(-2) == u"a" &&
               EndsWith(Cur(s), u"nen");
      }))
    SetMarkAt(s, s.TargetIndex, u"aa");
  if (auto act1517 = Rule(s, kProc, 1517, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && NumericValue(Cur(s)) == 0 &&
               BeginsWithCapital(s.TypedWord) && !Contains(Cur(s), u"-") &&
               IsEntryOf(u" north east south west northern eastern southern western ", LowerCased(s.token(-2)));
      })) {
    CapitaliseCurrent(s);
    MergeAndGoOn(s, s.slot(-2) + u"-" + Cur(s));
    s.CurrentClass = kClassNoun;
  }
  if (auto act1518 = Rule(s, kProc, 1518, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               (EndsWith(s.slot(-2), u" voida") || s.slot(-2) == u"voida");
      })) {
    if (EndsWith(s.slot(-2), u" voida")) s.VerbForm = 0;
    if (s.slot(-2) == u"voida") s.VerbForm = 0;
  }
  if (auto act1519 = Rule(s, kProc, 1519, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.slot(-1) != u" ";
      }))
    s.VerbForm = 2;
  if (auto act1520 = Rule(s, kProc, 1520, [&] { return Cur(s) == u"tapahtumapaikalla"; }))
    s.CurrentClass = kClassFinnishPostposition;
  return false;
}

bool ProgressiveAndObjectRules(State& s) {
  if (auto act1601 = Rule(s, kProc, 1601, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PluralFlag == 0 && EndsWith(s.TypedWord, u"ing") &&
               IsEntryOf(u" is are am ", s.token(-2));
      })) {
    FirstWordSplit verb = SplitFirstWord(Cur(s));
    BuildFinnishParadigm(s, kParadigmVerb, verb.word);
    SetCur(s, StemOf(s, verb.word) +
                  PresentWithEnding(s, ProgressiveEnding(s.ParadigmEndings[1])) + verb.rest);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1602 = Rule(s, kProc, 1602,
           [&] { return s.PendingWord == u"van" && s.CurrentClass == kClassVerb; })) {
    std::u16string word = Cur(s);
    BuildFinnishParadigm(s, kParadigmVerb, word);
    const std::u16string_view ending = BackOrFront(Cur(s)) == u"a" ? u"van" : u"vän";
    SetCur(s, StemOf(s, word) + PresentWithEnding(s, ending));
    s.CurrentClass = kClassPhrase;
    s.PendingWord.clear();
  }
  if (auto act1603 = Rule(s, kProc, 1603, [&] { return CodesEnd(s, u"ww03") && IsNounClass(s.CurrentClass); })) {
    std::u16string verb = s.slot(-2);
    BuildFinnishParadigm(s, kParadigmVerb, verb);
    const std::u16string_view ending =
        BackOrFront(s.ParadigmEndings[1]) == u"a" ? u"essa" : u"essä";
    s.setSlot(-2, StemOf(s, verb) + s.ParadigmEndings[1] + std::u16string(ending));
    SetCodeAt(s, s.TargetIndex - 4, u"8861");
    s.setSlot(-4, u"");
  }
  if (auto act1604 = Rule(s, kProc, 1604, [&] { return CodesEnd(s, u"03") && IsNounClass(s.CurrentClass); })) {
    std::u16string word = Cur(s);
    const std::u16string first = Left(word, 1);
    BuildFinnishParadigm(s, kParadigmNoun, word);
    if (!word.empty()) word = first + Mid(word, 2);
    SetCur(s, StemOf(s, word) + s.ParadigmEndings[static_cast<size_t>(1 + s.PluralFlag)]);
    return FinishWith(s, u"01");
  }
  if (auto act1605 = Rule(s, kProc, 1605, [&] {
        return CodesEnd(s, u"61") && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               EndsInDigit(s.token(2));
      })) {
    SetCur(s, NounForm(s, Cur(s), 1) + u" " + s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act1606 = Rule(s, kProc, 1606, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kNoMark;
      })) {
    s.setGenitive(-2, s.genitive(0));
    if (BeginsWithCapital(s.TypedWord)) CapitaliseCurrent(s);
    MergeAndGoOn(s, s.slot(-2) + Cur(s));
  }
  return false;
}

}  // namespace kelvor::enfi
