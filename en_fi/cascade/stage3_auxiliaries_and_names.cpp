// Last-stage rules for auxiliaries and prepositions (a "have" reading made
// the perfect auxiliary, an emphatic "do" dropped, a case preposition handed
// on to the case-ending rules, "noun of my noun" as a genitive with a
// possessive suffix), then capitalised names, verb moves, inserted "to"
// slots and verb-form fixes.
#include <string_view>
#include <utility>

#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage3Proc;

// "I have" and its kind as Finnish possession phrases, and the form of
// "olla" each stands for before a main verb.
constexpr std::pair<std::u16string_view, std::u16string_view> kPossessionToOlla[] = {
    {u"minulla on", u"olen"}, {u"sinulla on", u"olet"}, {u"meillä on", u"olemme"}};

bool IsPossessionPhrase(std::u16string_view text) {
  for (const auto& [phrase, olla] : kPossessionToOlla) {
    if (text == phrase) return true;
  }
  return false;
}

// The possessive suffix after each genitive pronoun; the third persons end
// in the harmony vowel of the word after them.
constexpr std::pair<std::u16string_view, std::u16string_view> kPossessiveSuffixes[] = {
    {u"minun", u"ni"},  {u"sinun", u"si"}, {u"meidän", u"mme"},
    {u"heidän", u"ns"}, {u"hänen", u"ns"}, {u"sen", u"ns"}};

// An English case preposition kept in its own slot, coded "90", with its
// dictionary translation moved on to the next slot.
void HandOnCasePreposition(State& s) {
  if (InRange([&] { return CodesEnd(s, u"6101"); })) {
    const std::u16string noun = s.slot(-2);
    s.setSlot(-2, s.slot(-4));
    s.setSlot(-4, noun);
    SetCodeAt(s, s.TargetIndex - 4, u"8888");
  }
  AppendCode(s, u"90");
  const std::u16string translation = Cur(s);
  SetCur(s, Lower(s.TypedWord));
  InsertAfter(s, translation);
  s.CurrentClass = kClassCasePreposition;
}

// Noun (T-8), "of" (T-6), possessive determiner (T-4), noun (T-2): the
// possessed noun in the genitive with the determiner's suffix, then the
// first noun in the genitive.
void OfPossessiveAsGenitive(State& s) {
  const int t = s.TargetIndex;
  if (GetMarkAt(s, t - 2) == kMarkPlural) s.PluralFlag = 1;
  std::u16string possessed = s.slotAt(t - 2);
  BuildFinnishParadigm(s, kParadigmNoun, possessed);
  const std::u16string_view vowel = BackOrFront(s.slotAt(t));
  std::u16string joined =
      StemOf(s, possessed) + s.ParadigmEndings[static_cast<size_t>(1 + s.PluralFlag)];
  joined = Left(joined, Len(joined) - 1);
  // A singular genitive with a suffix is the strong stem's ("äitinsä").
  if (s.PluralFlag == 0) joined = StemOf(s, possessed) + s.ParadigmEndings[kStrongSingularSlot];
  const std::u16string determiner = s.slotAt(t - 4);
  for (const auto& [pronoun, suffix] : kPossessiveSuffixes) {
    if (determiner != pronoun) continue;
    joined += suffix;
    if (suffix == u"ns") joined += vowel;
    break;
  }
  s.setSlotAt(t - 2, joined + u" " + NounForm(s, s.slotAt(t - 8), 1 + s.PluralFlag));
  s.setSlotAt(t - 8, u"");
  s.setSlotAt(t - 6, u"");
  SetCodeAt(s, t - 8, u"88888888");
}

// The copula moved from an absorbed slot (T-4) onto the noun after it.
void MoveCopulaOntoNoun(State& s) {
  for (const std::u16string_view copula : {u" on", u" ovat", u" oli"}) {
    if (EndsWith(s.slot(-4), copula)) {
      s.setSlot(-4, ReplaceWholeWords(s.slot(-4), copula, u""));
      s.setSlot(-2, s.slot(-2) + std::u16string(copula));
    }
  }
}

}  // namespace

void AuxiliaryAndPrepositionRules(State& s) {
  if (auto act401 = Rule(s, kProc, 401, [&] { return CodesEnd(s, u"03") && s.TypedWord == u"lives"; })) {
    ReadAsPluralNoun(s, u"henki");
  }
  if (auto act402 = Rule(s, kProc, 402, [&] { return s.token(0) == u"pressure" && s.token(2) == u"on"; }))
    s.setToken(2, u"to");
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return Cur(s) != u"ihminen" && EndsWith(Cur(s), u"minen") &&
               InWordList(s.CasePrepositions, s.token(2));
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act404 = Rule(s, kProc, 404, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" have has has ", LowerCased(s.token(-2))) && s.slot(-2) == u"on";
      })) {
    SetCodeAt(s, s.TargetIndex - 2, u"95");
    s.VerbForm = 2;
  }
  if (auto act405 = Rule(s, kProc, 405, [&] { return Cur(s) == u"he" && s.token(0) == u"he"; }))
    SetCur(s, u"hän");
  if (auto act406 = Rule(s, kProc, 406, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsEntryOf(u" tehdä do does did ", LowerCased(s.slot(-2)));
      })) {
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    s.VerbForm = 0;
  }
  if (auto act407 = Rule(s, kProc, 407, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"on ollut" && s.mark(-2) == kMarkPlural;
      }))
    SetCur(s, u"ovat olleet");
  if (auto act408 = Rule(s, kProc, 408, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"lakko" && HasPossessiveS(s.token(-2));
      }))
    SetCur(s, u"isku");
  if (auto act409 = Rule(s, kProc, 409, [&] { return CodesEnd(s, u"05") && Cur(s) == u"lakko"; }))
    SetCur(s, u"isku");
  if (auto act410 = Rule(s, kProc, 410,
           [&] { return Cur(s) == u"by" && InWordList(s.MonthWords, LowerCased(s.token(2))); })) {
    SetCur(s, u"ennen");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return InWordList(s.CasePrepositions, LowerCased(s.TypedWord)) && s.CurrentClass == kClassOther;
      }))
    HandOnCasePreposition(s);
  if (auto act412 = Rule(s, kProc, 412,
           [&] { return CodesEnd(s, u"01919801") && s.CurrentClass > kClassName; }))
    OfPossessiveAsGenitive(s);
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               IsPossessionPhrase(Lower(s.slot(-2)));
      })) {
    for (const auto& [phrase, olla] : kPossessionToOlla) {
      if (LowerIs(s.slot(-2), phrase)) s.setSlot(-2, olla);
    }
  }
  if (auto act414 = Rule(s, kProc, 414, [&] {
        return s.TargetIndex > 4 && s.CurrentClass == kClassVerb &&
               IsPossessionPhrase(Lower(s.slot(-4)));
      })) {
    for (const auto& [phrase, olla] : kPossessionToOlla) {
      if (LowerIs(s.slot(-4), phrase)) s.setSlot(-4, olla);
    }
  }
}

bool NameAndVerbMoveRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] {
        const std::u16string before = s.token(-2);
        return Cur(s) == u"puolue" && s.TargetIndex > 2 && !before.empty() &&
               LowerIs(Left(before, 1), Left(before, 1));
      }))
    SetCur(s, u"juhla");
  if (auto act502 = Rule(s, kProc, 502, [&] { return s.CodeString == u"61"; })) s.setSlot(-2, Lower(s.slot(-2)));
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return Cur(s) == u"milloin" && s.TargetIndex == 1 && !s.sentenceIsQuestion();
      })) {
    SetCur(s, u"kun");
    s.setSeparator(u", ");
  }
  // Only one kind of genitive code and mark from here on.
  if (auto act504 = Rule(s, kProc, 504, [&] { return true; })) {
    ReplaceCodes(s, u"02", u"01");
    ReplaceWordMarks(s, kMarkGenitivePlural, kMarkGenitive);
  }
  if (auto act505 = Rule(s, kProc, 505, [&] {
        return CodesEnd(s, u"8801") && s.CurrentClass > kClassName &&
               !s.sentenceIsQuestion();
      }))
    MoveCopulaOntoNoun(s);
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.token(-2) == u"further" && s.slot(-2) == u"edistää";
      })) {
    MergeAndGoOn(s, Cur(s) + u" edelleen");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"pitäisi";
      })) {
    s.setSlot(-2, u"jos");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return s.token(1) == u" " && BeginsWithCapital(s.TypedWord) &&
               BeginsWithCapital(s.token(2)) && s.SourceIndex > 2 && IsNounClass(s.CurrentClass);
      })) {
    if (SameLower(s.Headword, s.TypedWord)) SetCur(s, s.Headword);
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return Cur(s) == u"sanantapa" && s.SourceIndex > 2 &&
               !IsEntryOf(u" a an the ", LowerCased(s.token(-2)));
      })) {
    SetCur(s, u"sanoa");
    s.CurrentClass = kClassVerb;
    s.IngFormFlag = 1;
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"03") && EndsWith(s.PreviousHeadword, u" to") &&
               IsNounClass(s.CurrentClass);
      })) {
    AppendCode(s, u"90");
    const std::u16string word = Cur(s);
    InsertAfter(s, word);
    s.setSlot(-2, u"to");
  }
  if (auto act511 = Rule(s, kProc, 511, [&] { return Cur(s) == u"ja" && IsEntryOf(u" a an the ", s.token(2)); }))
    s.CurrentClass = kClassFormReading7;
  if (auto act512 = Rule(s, kProc, 512, [&] { return Cur(s) == u"lisää" && s.CurrentClass == kClassModifier; }))
    s.CurrentClass = kClassPhrase;
  if (auto act513 = Rule(s, kProc, 513, [&] { return Cur(s) == u"oli ollut"; })) s.CurrentClass = kClassAuxiliary;
  if (auto act514 = Rule(s, kProc, 514, [&] { return s.CurrentClass == kClassVerb; })) BuildConditional(s);
  // BuildConditional may code an auxiliary for the word itself.
  if (WordFinished(s)) return true;
  if (auto act515 = Rule(s, kProc, 515,
           [&] { return StartsWith(s.Headword, u"to be ") && s.token(1) == u" "; })) {
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return FindCode(s, u"95") > 0 && s.CurrentClass == kClassVerb && FindCode(s, u"03") == 0 &&
               s.VerbForm > 0 && !IsEntryOf(u" to will could would should must ", s.token(-2));
      }))
    s.VerbForm = 2;
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               (EndsWith(s.slot(-2), u" ollut") || s.slot(-2) == u"pitäisi olla");
      })) {
    if (EndsWith(s.slot(-2), u" ollut")) {
      s.VerbForm = 3;
      SetCodeAt(s, s.TargetIndex - 2, u"95");
    }
    if (s.slot(-2) == u"pitäisi olla" && s.VerbForm == 0) s.setSlot(-2, u"pitäisi");
  }
  if (auto act518 = Rule(s, kProc, 518, [&] {
        return s.token(1) != u" " && CodesEnd(s, u"05") && s.CurrentClass == kClassModifier &&
               IsEntryOf(u" maton mätön ", Right(Cur(s), 5));
      })) {
    const std::u16string_view suffix = Right(Cur(s), 5) == u"mätön" ? u"tä" : u"ta";
    MergeAndGoOn(s, s.slot(-2) + u" " + Cur(s) + std::u16string(suffix));
  }
  return false;
}

}  // namespace kelvor::enfi
