// The third stretch of link 10's inner block: single-word senses in context,
// capitalised Finnish words kept as names, possessives and pronouns kept in
// line with the tracked possessive, the plural from numerals and quantity
// words, -tta/-ttä participles as modifiers, measures, years, "being"
// clauses and a capitalised genitive joined with its noun.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_block_rules.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10BlockProc;

// A Finnish surname translated "lark", kept as a name, and a man's surname
// whose words take "his".
constexpr std::u16string_view kLarkSurnameLower = u"kiuru";
constexpr std::u16string_view kManSurname = u"Virtanen";

// Word senses, names and tracked possessives; true when a rule left.
bool Link10BlockWordSenseRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] { return CodesEnd(s, u"95") && StartsWith(Cur(s), u"is "); }))
    ReplaceInSlot(s, 0, u"is ", u"");
  if (auto act302 = Rule(s, kProc, 302, [&] {
        return Cur(s) == u"drop" && s.CurrentClass == kClassVerb && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.token(1) == u", ";
      }))
    SetCur(s, u"calculate");
  // The company name.
  if (auto act303 = Rule(s, kProc, 303, [&] { return s.TargetIndex == 1 && Cur(s) == u"machine"; }))
    SetCur(s, u"kone");
  if (auto act304 = Rule(s, kProc, 304, [&] { return s.Headword == u"leviä" && Cur(s) == u"spreads"; })) {
    SetCur(s, u"spread");
    s.CurrentClass = kClassVerb;
  }
  if (auto act305 = Rule(s, kProc, 305, [&] { return Cur(s) == u"lark" && Left(s.CurrentToken, 1) == u"K"; }))
    SetCur(s, kLarkSurnameLower);
  if (auto act306 = Rule(s, kProc, 306, [&] { return Cur(s) == u"his" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"her");
  if (auto act307 = Rule(s, kProc, 307, [&] { return Cur(s) == u"to close"; })) {
    s.CurrentClass = kClassVerb;
    return FinishWith(s, u"03");
  }
  if (auto act308 = Rule(s, kProc, 308,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"her"; }))
    ReplaceInSlot(s, 0, u"he ", u"she ");
  if (auto act309 = Rule(s, kProc, 309,
           [&] { return StartsWith(Cur(s), u"he ") && s.TrackedPossessive == u"their"; }))
    ReplaceInSlot(s, 0, u"he ", u"they ");
  if (auto act310 = Rule(s, kProc, 310, [&] { return Left(s.token(0), 6) == u"Kallio"; })) SetCur(s, u"kallio");
  if (auto act311 = Rule(s, kProc, 311, [&] { return IsEntryOf(u" their his her its ", Cur(s)); }))
    s.TrackedPossessive = Cur(s);
  if (auto act312 = Rule(s, kProc, 312, [&] { return IsEntryOf(u" my your our their his her its ", Cur(s)); })) {
    return FinishWith(s, u"98");
  }
  if (auto act313 = Rule(s, kProc, 313, [&] { return Cur(s) == u"got"; })) {
    ReadAsPastVerb(s, u"get");
  }
  if (auto act314 = Rule(s, kProc, 314, [&] { return Cur(s) == kManSurname; })) s.TrackedPossessive = u"his";
  if (auto act315 = Rule(s, kProc, 315, [&] { return Cur(s) == u"bee" && Left(s.token(0), 1) == u"M"; }))
    SetCur(s, u"Mehiläinen");
  if (auto act316 = Rule(s, kProc, 316,
           [&] { return s.TrackedPossessive == u"her" && Contains(Cur(s), u" his "); }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               s.DashPosition == s.SourceIndex + 1;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  return false;
}

// Number and agreement after an earlier word; never leaves.
void Link10BlockNumberRules(State& s) {
  if (s.TargetIndex <= 2) return;
  if (auto act318 = Rule(s, kProc, 318, [&] {
        return MarkIs(s, -2, kMarkNumeral) && IsNounClass(s.PreviousClass) &&
               s.PreviousPluralFlag > 0;
      }))
    SetMarkRel(s, -2, kNoMark);
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.slot(-2) == u"still" && s.token(-2) == u"yhä" &&
               s.CurrentClass == kClassModifier && s.PendingWord.empty() && s.genitive(0) > 0;
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act320 = Rule(s, kProc, 320,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"their"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" their "));
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return Contains(s.slot(-2), u" and ") && s.PendingWord == u"was" &&
               s.CurrentClass == kClassVerb;
      })) {
    s.PendingWord = u"were";
    s.PreviousPluralFlag = 1;
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return IsEntryOf(u" many few several ", s.slot(-2)) && s.PendingWord.empty() &&
               s.LastLookupClass != kClassOther && IsNounClass(s.CurrentClass);
      }))
    s.PluralFlag = 1;
  if (auto act323 = Rule(s, kProc, 323, [&] { return ValueOf(s.slot(-2)) > 0 && IsNounClass(s.CurrentClass); }))
    s.PluralFlag = 1;
  // Two rules of one number: the headword with either vowel ending.
  for (const char16_t* ending : {u"a", u"ä"}) {
    if (auto act324 = Rule(s, kProc, 324,
             [&] { return LowerIs(s.token(-2), u"sataa") && s.token(0) == s.Headword + ending; })) {
      s.setSlot(-2, u"hundred");
      SetCodeRel(s, -2, u"05");
      SetMarkRel(s, -2, kMarkNumeral);
      s.PluralFlag = 1;
    }
  }
}

// Possessives, participles, measures, years, clause merges; true when a
// rule left.
bool Link10BlockClauseMergeRules(State& s) {
  if (auto act325 = Rule(s, kProc, 325,
           [&] { return s.TrackedPossessive == u"their" && StartsWith(Cur(s), u"his "); }))
    ReplaceInSlot(s, 0, u"his ", u"their ");
  if (auto act326 = Rule(s, kProc, 326,
           [&] { return s.TrackedPossessive == u"their" && StartsWith(Cur(s), u"her "); }))
    ReplaceInSlot(s, 0, u"her ", u"their ");
  if (auto act327 = Rule(s, kProc, 327, [&] {
        return FirstCodeSlot(s, kCodeNegation) > 0 && Cur(s) == u"work" && s.token(0) == u"toimi";
      }))
    s.VerbForm = 0;
  if (auto act328 = Rule(s, kProc, 328, [&] {
        return LastLettersIn(u" tta ttä ", s.token(0), 3) && s.CurrentClass == kClassVerb &&
               s.VerbForm == 2 && s.PendingWord.empty() && !Contains(Cur(s), u" ");
      })) {
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassModifier;
    return true;
  }
  if (auto act329 = Rule(s, kProc, 329,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"sq mts" && ValueOf(s.slot(-2)) > 0; })) {
    MergeAndGoOn(s, s.slot(-2) + u" sq mts");
    SetMarkRel(s, 0, kNoMark);
    s.CurrentClass = kClassName;
  }
  if (auto act330 = Rule(s, kProc, 330, [&] { return Cur(s) == u"in the year" && ValueOf(s.token(2)) > 0; })) {
    JoinNextSourceWord(s);
  }
  int NotBareNounFlag = 0;
  if (auto act331 = Rule(s, kProc, 331, [] { return true; }))
    NotBareNounFlag =
        s.CurrentClass > kClassName || !s.PendingWord.empty() || s.genitive(0) > 0 ? 1 : 0;
  if (auto act332 = Rule(s, kProc, 332, [&] {
        return NotBareNounFlag > 0 && CodesEnd(s, u"018801") && s.slot(-4) == u"being" &&
               s.mark(-6, 6) == u"pr    ";
      })) {
    s.setSlot(-6, s.slot(-2) + u" which is " + s.slot(-6));
    s.setSlot(-1, u", ");
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeRel(s, -6, u"888888");
  }
  if (auto act333 = Rule(s, kProc, 333,
           [&] { return EndsWith(Cur(s), u" company") && EndsWith(s.token(0), u"yritykset"); }))
    SetCur(s, ReplaceAll(Cur(s), u" company", u" attempt"));
  if (auto act334 = Rule(s, kProc, 334, [&] {
        return StartsWith(Cur(s), u"is ") && s.PreviousPluralFlag > 0 && !CodesEnd(s, u"03");
      }))
    ReplaceInSlot(s, 0, u"is ", u"are ");
  if (auto act335 = Rule(s, kProc, 335, [&] {
        return CodesEnd(s, u"01") && Cur(s) == u"appeal" && s.token(0) == u"kannella" &&
               s.genitive(-2) > 0;
      })) {
    s.CurrentClass = kClassNoun;
    s.PendingWord = u"on";
    SetCur(s, u"deck");
  }
  if (auto act336 = Rule(s, kProc, 336,
           [&] { return CodesEnd(s, u"01") && Cur(s) == u"make war on" && s.genitive(-2) > 0; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    SetCur(s, u"war");
  }
  if (auto act337 = Rule(s, kProc, 337, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               BeginsWithCapital(Cur(s)) && BeginsWithCapital(s.slot(-2)) && s.genitive(-2) > 0;
      })) {
    MergeWithSeparator(s);
    return true;
  }
  if (auto act338 = Rule(s, kProc, 338, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && LastLettersIn(u" tu ty ", s.token(-2), 2);
      })) {
    SetCodeRel(s, -2, u"05");
    return true;
  }
  if (auto act339 = Rule(s, kProc, 339, [&] {
        return CodesEnd(s, u"0305") && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && EndsWith(s.slot(-2), u"ly") && s.token(-4) == u"pitää";
      }))
    s.setSlot(-4, u"should");
  return false;
}

}  // namespace

bool Link10BlockPossessiveRules(State& s) {
  if (Link10BlockWordSenseRules(s)) return true;
  Link10BlockNumberRules(s);
  return Link10BlockClauseMergeRules(s);
}

}  // namespace kelvor::fien
