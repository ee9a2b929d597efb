// The first second-stage rules after the word-sense choices: "of"
// genitives, modifiers after numerals, plural nouns after an absorbed word,
// an auxiliary or an -ava adjective, "'s" genitives, verb forms (participles
// after prepositions, verbs after an absorbed word, irregular pasts) and
// nouns after a Finnish postposition.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

// A new "of" slot after the current word, which must already carry its code:
// a blank separator, "of" coded "91", and the source "of" consumed.
void InsertOf(State& s) {
  InsertAfter(s, u"of");
  AppendCode(s, u"91");
  s.SourceIndex += 2;
}

}  // namespace

bool LateGenitivePluralAndVerbRules(State& s, Stage2Call& /*call*/) {
  // A word left untranslated counts as singular.
  if (auto act1501 = Rule(s, kProc, 1501,
           [&] { return SameLower(Cur(s), s.TypedWord) && IsNounClass(s.CurrentClass); }))
    s.PluralFlag = 0;
  // After an absorbed word the sentence's first "of" is emptied and absorbed.
  const long first_of = FindCode(s, u"91");
  if (auto act1502 = Rule(s, kProc, 1502, [&] { return CodesEnd(s, u"88") && first_of > 0; })) {
    s.setSlotAt(static_cast<int>(first_of), u"");
    SetCodeAt(s, static_cast<int>(first_of), kCodeAbsorbed);
  }
  // The first word, before "of": a noun.
  if (auto act1503 = Rule(s, kProc, 1503, [&] { return s.token(2) == u"of" && s.TargetIndex == 1; })) {
    AppendCode(s, u"01");
    if (s.PluralFlag > 0) SetMarkAt(s, s.TargetIndex, kMarkPlural);
    return true;
  }
  // A modifier after a possessive determiner: a genitive-looking one is
  // finished, any other becomes a noun.
  if (auto act1504 = Rule(s, kProc, 1504,
           [&] { return CodesEnd(s, u"98") && s.CurrentClass == kClassModifier; })) {
    if (EndsWith(Cur(s), u"n") && !EndsWith(Cur(s), u"nen")) return Finish(s, u"05");
    s.CurrentClass = kClassNoun;
  }
  // A noun, "of", a noun, then this noun: the genitive joins the second
  // noun; before punctuation the phrase moves in front of the first noun.
  if (auto act1505 = Rule(s, kProc, 1505,
           [&] { return CodesEnd(s, u"019101") && IsNounClass(s.CurrentClass); })) {
    SetCur(s, NounForm(s, Cur(s), 1 + s.PluralFlag));
    FoldWithSeparator(s);
    if (s.token(1) == u" ") return true;
    s.setSlot(-4, Cur(s) + u" " + s.slot(-4));
    s.setSlot(-2, u"");
    SetCur(s, u"");
    SetCodeAt(s, s.TargetIndex - 4, u"888888");
    return true;
  }
  if (auto act1506 = Rule(s, kProc, 1506,
           [&] { return CodesEnd(s, u"019101") && s.CurrentClass > kClassName; })) {
    s.setSlot(-6, s.slot(-2) + u" " + s.slot(-6));
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeAt(s, s.TargetIndex - 6, u"888888");
  }
  // A modifier after a numeral joins the numeral's slot, a consonant-final
  // one in the partitive; a following "and" comes along as "ja".
  if (auto act1507 = Rule(s, kProc, 1507, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               (NumericValue(s.slot(-2)) > 0 || InWordList(s.NumberWords, LowerCased(s.token(-2))));
      })) {
    std::u16string word = Cur(s);
    if (EndsWith(word, u"i")) word = Left(word, Len(word) - 1);
    if (!word.empty() && !Contains(u"aeiouäö", LastChar(word))) word += u"t" + Harmony(word);
    SetCur(s, word);
    FoldWithBlank(s);
    if (s.token(2) == u"and") {
      SetCur(s, Cur(s) + s.slot(-1) + u"ja");
      s.SourceIndex += 2;
    }
    return true;
  }
  if (auto act1508 = Rule(s, kProc, 1508, [&] {
        return CodesEnd(s, u"88") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), 3));
    return FinishMarked(s, u"01", kMarkPlural);
  }
  // A participle after "of" or a case preposition: the past passive
  // participle.
  if (auto act1509 = Rule(s, kProc, 1509, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 1 &&
               (s.token(-2) == u"of" || InWordList(s.CasePrepositions, s.token(-2)));
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 3, u"");
    return FinishMarked(s, u"01", kMarkPastParticiple);
  }
  // A verb after an absorbed word: the present with its last letter doubled,
  // after "jotka" the plural ending.
  if (auto act1510 = Rule(s, kProc, 1510,
           [&] { return CodesEnd(s, u"88") && s.CurrentClass == kClassVerb; })) {
    ConjugateVerbSlot(s, s.TargetIndex, s.VerbForm + 1, u"");
    std::u16string suffix;
    if (s.VerbForm == 0) suffix = LastChar(Cur(s));
    if (s.slot(-2) == u"jotka") suffix = u"v" + LastChar(Cur(s)) + u"t";
    SetCur(s, Cur(s) + suffix);
    return FinishMarked(s, u"03", kMarkPastTense);
  }
  if (auto act1511 = Rule(s, kProc, 1511, [&] {
        return CodesEnd(s, u"95") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0;
      })) {
    SetCur(s, NounForm(s, Cur(s), 4));
    return FinishMarked(s, u"01", kMarkPlural);
  }
  // A noun and "of", then a noun before punctuation: the genitive before the
  // first noun, one slot; after a postposition the postposition follows.
  if (auto act1512 = Rule(s, kProc, 1512, [&] {
        return CodesEnd(s, u"0191") && s.token(1) != u" " && IsNounClass(s.CurrentClass);
      })) {
    s.setSlot(-4, NounForm(s, Cur(s), 1 + s.PluralFlag) + u" " + s.slot(-4));
    s.TargetIndex -= 4;
    s.CodeString = Left(s.CodeString, Len(s.CodeString) - 4);
    s.CurrentClass = kClassPhrase;
    if (s.token(2) == u"by") s.setToken(2, u"from");
    if (CodesEnd(s, u"61")) {
      s.setSlot(-2, Cur(s) + u" " + s.slot(-2));
      s.TargetIndex -= 2;
      SetCodeAt(s, s.TargetIndex, kCodeAbsorbed);
      return true;
    }
  }
  // A plural noun after an -ava or -ävä adjective: both in the partitive,
  // one slot.
  if (auto act1513 = Rule(s, kProc, 1513, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               IsEntryOf(u" ava ävä ", Right(s.slot(-2), 3));
      })) {
    const std::u16string adjective = s.slot(-2);
    s.setSlot(-2, Left(adjective, Len(adjective) - 1) + u"i" + LastChar(adjective));
    FoldIntoPrevious(s, s.slot(-2) + u" " + NounForm(s, Cur(s), 4));
    return true;
  }
  // A noun after a "'s" word: the possessor in the genitive, one slot.
  if (auto act1514 = Rule(s, kProc, 1514, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               HasPossessiveS(s.token(-2)) && s.mark(-2) != kMarkGenitive;
      }))
    MergeAndGoOn(s, NounForm(s, s.slot(-2), 1) + u" " + Cur(s));
  if (auto act1515 = Rule(s, kProc, 1515, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               HasPossessiveS(s.token(-2));
      })) {
    s.setSlot(-2, NounForm(s, s.slot(-2), 1));
    ConjugateVerbSlot(s, s.TargetIndex, 3, u"");
    FoldWithBlank(s);
    SetCodeAt(s, s.TargetIndex, u"05");
    return true;
  }
  // An irregular simple past: the past stem.
  if (auto act1516 = Rule(s, kProc, 1516, [&] {
        return !EndsWith(s.TypedWord, u"d") && s.CurrentClass == kClassVerb && s.VerbForm == 1;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 2, u"");
    return FinishMarked(s, u"03", kMarkPastTense);
  }
  if (auto act1517 = Rule(s, kProc, 1517, [&] {
        return CodesEnd(s, u"07") && s.CurrentClass == kClassVerb && s.VerbForm == 3;
      })) {
    ConjugateVerbSlot(s, s.TargetIndex, 4, u"");
    s.CurrentClass = kClassModifier;
    s.VerbForm = 0;
    s.PluralFlag = 0;
  }
  // A capitalised noun after a word left untranslated: one name.
  if (auto act1518 = Rule(s, kProc, 1518, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && Upper(s.slot(-2)) == Upper(s.token(-2));
      }))
    MergeWithBlank(s);
  if (auto act1519 = Rule(s, kProc, 1519, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) && s.slot(-2) == u"eri";
      }))
    MergeAndGoOn(s, u"eri " + Cur(s));
  // A postposition and a noun before "of": the genitive joins the noun and
  // "of" takes its place.
  if (auto act1520 = Rule(s, kProc, 1520, [&] {
        return CodesEnd(s, u"6101") && s.token(2) == u"of" && IsNounClass(s.CurrentClass);
      })) {
    s.setSlot(-2, s.slot(-2) + u" " + NounForm(s, Cur(s), 1 + s.PluralFlag));
    SetCur(s, u"of");
    s.SourceIndex += 2;
    return Finish(s, u"91");
  }
  if (auto act1521 = Rule(s, kProc, 1521, [&] {
        return CodesEnd(s, u"0161") && s.CurrentClass == kClassModifier &&
               s.slot(-2) == u"kanssa";
      })) {
    s.setSlot(-2, u"jolla on");
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  }
  // "määrä" ("amount") before "of": an "of" slot of its own.
  if (auto act1522 = Rule(s, kProc, 1522, [&] { return Cur(s) == u"määrä" && s.token(2) == u"of"; })) {
    InsertAfter(s, u"of");
    s.CurrentClass = kClassNoun;
    s.SourceIndex += 2;
    return FinishWith(s, u"0191");
  }
  if (auto act1523 = Rule(s, kProc, 1523, [&] {
        return s.Headword == u"report" && s.token(2) == u"on" && s.CurrentClass == kClassVerb;
      }))
    s.setToken(2, u"from");
  if (auto act1524 = Rule(s, kProc, 1524,
           [&] { return CodesEnd(s, u"6101") && IsEntryOf(u" ja tai vai ", Cur(s)); })) {
    FoldWithBlank(s);
    return true;
  }
  // A noun after a postposition: the possessive suffix; an "of" after it
  // gets a slot of its own.
  if (auto act1525 = Rule(s, kProc, 1525, [&] {
        return CodesEnd(s, u"61") || (CodesEnd(s, u"6101") && FindCode(s, u"610191") == 0);
      })) {
    const kelvor::Finish said = AttachPossessiveSuffix(s);
    if (s.token(2) == u"of") {
      // The word is coded before the "of" slot follows it.
      if (!WordFinished(s)) AppendCode(s, ClassCodeOf(s.CurrentClass));
      InsertOf(s);
      return true;
    }
    if (said != kelvor::Finish::kGoOn) return true;
  }
  return false;
}

}  // namespace kelvor::enfi
