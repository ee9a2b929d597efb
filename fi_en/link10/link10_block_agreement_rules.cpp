// The fifth stretch of link 10's inner block: single-word senses and
// classes, negative and past perfects, earlier words re-coded as absorbed,
// phrases with a case preposition placed, merges after -aisen/-aista words
// and of a genitive with a past participle, and pronoun gender and number.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_block_rules.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10BlockProc;

// The lower-case surname of a man whose words take "his".
constexpr std::u16string_view kManSurnameList = u" virtanen ";

constexpr char16_t kPossessives[] = u" my your our their his her its ";

// Senses, classes, perfects; true when a rule left the block.
bool Link10BlockPerfectSenseRules(State& s) {
  if (auto act501 = Rule(s, kProc, 501, [&] { return Cur(s) == u"laiho" && Left(s.token(0), 1) == u"l"; })) {
    SetCur(s, u"thin");
    s.CurrentClass = kClassModifier;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] {
        return Cur(s) == u"affect" && s.CurrentClass == kClassVerb && s.token(1) == u" " &&
               s.VerbForm == 0 && s.PendingWord.empty() &&
               LastLettersIn(u" van vän ", s.token(2), 3);
      })) {
    s.CurrentClass = kClassPhrase;
    SetCur(s, u"seem");
  }
  if (auto act503 = Rule(s, kProc, 503, [&] {
        const std::u16string next = s.token(2);
        return Cur(s) == u"in the background" && s.token(1) == u" " && Len(next) >= 3 &&
               Mid(next, Len(next) - 2, 2) == u"ss";
      }))
    s.CurrentClass = kClassPhrase;
  if (auto act504 = Rule(s, kProc, 504, [&] {
        return IsEntryOf(u" my your our his her its ", Cur(s)) && s.PendingWord.empty() &&
               s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassPossessive;
  if (auto act505 = Rule(s, kProc, 505,
           [&] { return CodesEnd(s, u"78") && s.CurrentClass == kClassVerb && s.VerbForm == 2; })) {
    s.setSlot(-2, InRange([&] { return s.token(-2) == u"ei"; }) ? u"has not" : u"have not");
    SetCodeRel(s, -2, kCodeAbsorbed);
  }
  if (auto act506 = Rule(s, kProc, 506, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               ValueOf(Cur(s)) == 0 && !NotUpperStart(s.token(-2)) && s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return s.CurrentClass == kClassOther && s.PendingWord.empty() && HasBlank(Cur(s)) &&
               IsCasePreposition(s, FirstWord(Cur(s)));
      })) {
    // The placement may finish the word; the block then ends.
    if (RunTested(s, PlaceNounModifier) || WordFinished(s)) return true;
  }
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return LastLettersIn(u" ut yt ", s.token(0), 2) && s.TargetIndex > 2 &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2 && s.slot(-2) == u"was";
      }))
    s.setSlot(-2, u"had");
  return false;
}

// Possessive phrases, earlier codes and merges; true when a rule left.
bool Link10BlockPossessiveMergeRules(State& s) {
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(kPossessives, s.PendingWord) &&
               IsNounClass(s.CurrentClass) && LastLettersIn(u" aisen äisen ", s.token(-2), 5);
      })) {
    MergeWithSeparator(s);
    s.setGenitive(0, 0);
  }
  if (auto act510 = Rule(s, kProc, 510, [&] {
        return CodesEnd(s, u"01") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && IsEntryOf(kPossessives, s.PreviousPendingWord);
      })) {
    SetMarkRel(s, -2, kNoMark);
    s.PreviousPendingWord.clear();
  }
  if (auto act511 = Rule(s, kProc, 511, [&] { return IsEntryOf(kManSurnameList, LowerCased(Cur(s))); }))
    s.TrackedPossessive = u"his";
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.token(0) == u"eli" && s.SourceIndex > 3 && BeginsWithCapital(s.token(-2));
      })) {
    ReadAsPastVerb(s, u"live");
  }
  if (auto act513 = Rule(s, kProc, 513,
           [&] { return Cur(s) == u"red-throated diver" && BeginsWithCapital(s.token(0)); }))
    SetCur(s, u"Kaakkuri");
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return CodesEnd(s, u"78") && s.token(1) != u" " && s.CurrentClass != kClassVerb;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act515 = Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.token(0)) && !s.PendingWord.empty() &&
               s.genitive(-2) > 0;
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act516 = Rule(s, kProc, 516, [&] {
        return CodesEnd(s, u"05") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               LastLettersIn(u" aista äistä ", s.token(-2), 5);
      })) {
    MergeWithSeparator(s);
    return true;
  }
  if (auto act517 = Rule(s, kProc, 517, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               MarksAre(s, -4, u"g1pp");
      })) {
    if (EndsWith(s.slot(-2), u" by")) s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" by", u""));
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
    s.setGenitive(0, 1);
    SetMarkRel(s, 0, u"    ");
    return true;
  }
  return false;
}

// Senses, classes and pronoun agreement; true when a rule left.
bool Link10BlockPronounAgreementRules(State& s) {
  if (auto act518 = Rule(s, kProc, 518, [&] { return s.CurrentClass == kClassOther && !s.PendingWord.empty(); }))
    s.CurrentClass = kClassNoun;
  if (auto act519 = Rule(s, kProc, 519, [&] { return LowerIs(Cur(s), u"too") && s.token(0) == u"liian"; }))
    s.CurrentClass = kClassModifier;
  if (auto act520 = Rule(s, kProc, 520, [&] { return LowerIs(Cur(s), u"get") && s.token(0) == u"hae"; })) {
    s.PluralFlag = 1;
    PluraliseEnglishNoun(s);
    s.CurrentClass = kClassPhrase;
  }
  if (auto act521 = Rule(s, kProc, 521, [&] { return Cur(s) == u"compete" && s.token(0) == u"Kilpailevat"; })) {
    SetCur(s, u"competing");
    s.CurrentClass = kClassModifier;
  }
  if (auto act522 = Rule(s, kProc, 522, [&] { return Cur(s) == u"right" && s.TargetIndex == 1; })) {
    SetCur(s, u"court");
    s.CurrentClass = kClassNoun;
  }
  if (auto act523 = Rule(s, kProc, 523, [&] { return Cur(s) == u"tell" && s.CurrentClass == kClassPhrase; }))
    s.CurrentClass = kClassVerb;
  if (auto act524 = Rule(s, kProc, 524, [&] { return Cur(s) == u"to all"; })) {
    s.CurrentClass = kClassModifier;
    return FinishWithMark(s, u"05", kMarkPreposition);
  }
  if (auto act525 = Rule(s, kProc, 525, [&] { return Cur(s) == u"child" && s.token(0) == u"lasta"; })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act526 = Rule(s, kProc, 526, [&] { return Cur(s) == u"he" && s.token(0) == u"he"; }))
    SetCur(s, u"they");
  if (auto act527 = Rule(s, kProc, 527, [&] { return Cur(s) == u"he" && s.TrackedPossessive == u"her"; }))
    SetCur(s, u"she");
  if (auto act528 = Rule(s, kProc, 528,
           [&] { return Contains(Cur(s), u" his ") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceAll(Cur(s), u" his ", u" her "));
  if (auto act529 = Rule(s, kProc, 529, [&] { return Cur(s) == u"she" && s.TrackedPossessive == u"his"; }))
    SetCur(s, u"he");
  return false;
}

}  // namespace

bool Link10BlockAgreementRules(State& s) {
  return Link10BlockPerfectSenseRules(s) || Link10BlockPossessiveMergeRules(s) ||
         Link10BlockPronounAgreementRules(s);
}

}  // namespace kelvor::fien
