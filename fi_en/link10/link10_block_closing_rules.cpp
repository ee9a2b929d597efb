// The last stretch of link 10's inner block: single-word senses, capitalised
// names turned back from their common-noun translation, the subject pronoun
// class and a held verb after it, the tracked possessive, particles near the
// sentence end taken into the current word, genitive flags, and a slot that
// opens with a possessive split into the pending word and the rest.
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

// A surname translated "lark", and surnames of men whose words take "his".
constexpr std::u16string_view kLarkSurname = u"Kiuru";
constexpr std::u16string_view kMenSurnames = u" virtanen korhonen nieminen ";

// The source token before the sentence's last source slot.
const std::u16string& TokenBeforeLast(const State& s) { return s.tokenAt(s.SourceTokenCount - 1); }

// Senses, names, pronouns and held verbs; never leaves.
void Link10BlockNameRules(State& s) {
  if (auto act601 = Rule(s, kProc, 601, [&] { return EndsWith(Cur(s), u" needle"); }))
    SetCur(s, ReplaceAll(Cur(s), u" needle", u" spike"));
  if (auto act602 = Rule(s, kProc, 602,
           [&] { return Cur(s) == u"drive" && s.token(0) == u"Aja" && s.TargetIndex > 2; })) {
    SetCur(s, u"Aja");
    s.CurrentClass = kClassName;
  }
  if (auto act603 = Rule(s, kProc, 603, [&] {
        return Cur(s) == u"concern" && s.token(0) == u"huolia" && s.PreviousClass == kClassModifier;
      })) {
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act604 = Rule(s, kProc, 604,
           [&] { return Cur(s) == u"in the traffic accident" && Left(s.token(0), 1) == u"K"; })) {
    SetCur(s, u"Kolari");
    s.PendingWord = u"in";
    s.CurrentClass = kClassName;
  }
  if (auto act605 = Rule(s, kProc, 605,
           [&] { return Cur(s) == u"Strike" && Left(s.token(0), 1) == u"I" && s.TargetIndex > 2; }))
    SetCur(s, u"Isku");
  if (auto act606 = Rule(s, kProc, 606, [&] { return Cur(s) == u"lark" && BeginsWithCapital(s.token(0)); }))
    SetCur(s, kLarkSurname);
  if (auto act607 = Rule(s, kProc, 607, [&] { return IsEntryOf(u" i you we they he she it ", Cur(s)); }))
    s.CurrentClass = kClassSubjectPronoun;
  if (auto act608 = Rule(s, kProc, 608, [&] { return Cur(s) == u"belongs"; })) {
    SetCur(s, u"involve");
    s.PluralFlag = 1;
    s.CurrentClass = kClassVerb;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] { return IsEntryOf(kMenSurnames, Cur(s)); }))
    s.TrackedPossessive = u"his";
  if (auto act610 = Rule(s, kProc, 610,
           [&] { return s.CurrentClass == kClassSubjectPronoun && !s.HeldVerb.empty(); })) {
    SetCur(s, Cur(s) + u" " + s.HeldVerb);
    s.HeldVerb.clear();
    s.HeldPhraseVerb.clear();
    s.CurrentClass = kClassPhrase;
  }
  if (auto act611 = Rule(s, kProc, 611, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(0)) &&
               s.token(-2) == u"Rauha";
      }))
    s.setSlot(-2, u"Rauha");
  if (auto act612 = Rule(s, kProc, 612, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               s.PendingWord.empty() && s.genitive(0) == 0 && EndsWith(s.slot(-2), u" residents");
      }))
    s.setSlot(-2, ReplaceAll(s.slot(-2), u" residents", u""));
  if (auto act613 = Rule(s, kProc, 613, [&] {
        return CodesEnd(s, u"01") && s.token(0) == u"sinkoa" && IsNounClass(s.PreviousClass) &&
               !s.PreviousPendingWord.empty();
      })) {
    SetCur(s, u"rocket propelled gun");
    s.CurrentClass = kClassNoun;
  }
  if (auto act614 = Rule(s, kProc, 614, [&] { return s.token(0) == u"jätti"; })) {
    ReadAsPastVerb(s, u"leave");
  }
  if (auto act615 = Rule(s, kProc, 615,
           [&] { return EndsWith(s.PendingWord, u" his") && s.TrackedPossessive == u"their"; }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u" his", u" their");
  if (auto act616 = Rule(s, kProc, 616, [&] { return StartsWith(Cur(s), u"were "); }))
    s.TrackedPossessive = u"their";
}

// Sentence-end particles, senses, genitive flags; true when a rule left.
bool Link10BlockParticleRules(State& s) {
  if (auto act617 = Rule(s, kProc, 617, [&] { return Cur(s) == u"it" && TokenBeforeLast(s) == u"oli"; })) {
    SetCur(s, u"it was");
    s.CurrentClass = kClassPhrase;
    s.setTokenAt(s.SourceTokenCount - 1, u"");
  }
  if (auto act618 = Rule(s, kProc, 618, [&] {
        return Cur(s) == u"trade" && s.token(0) == u"Alan" && BeginsWithCapital(s.token(2));
      })) {
    SetCur(s, u"Alan");
    s.setGenitive(0, 0);
  }
  if (auto act619 = Rule(s, kProc, 619, [&] { return Cur(s) == u"person" && s.token(0) == u"hengen"; })) {
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
  }
  if (auto act620 = Rule(s, kProc, 620, [&] { return Cur(s) == u"plunged"; })) {
    ReadAsPastVerb(s, u"plunge");
  }
  if (auto act621 = Rule(s, kProc, 621, [&] { return Cur(s) == u"fires" && s.token(0) == u"palojen"; })) {
    SetCur(s, u"fire");
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
    s.setGenitive(0, 1);
  }
  if (auto act622 = Rule(s, kProc, 622, [&] { return Cur(s) == u"for long"; })) {
    ReadAsModifierAfter(s, u"long", u"for");
  }
  if (auto act623 = Rule(s, kProc, 623, [&] { return Cur(s) == u"take" && TokenBeforeLast(s) == u"vastaan"; })) {
    SetCur(s, u"accept");
    s.SourceTokenCount -= 2;
    if (TrimView(s.tokenAt(s.SourceTokenCount)).empty()) s.SourceTokenCount -= 1;
  }
  if (auto act624 = Rule(s, kProc, 624, [&] { return Cur(s) == u"park" && Left(s.token(0), 1) == u"P"; }))
    SetCur(s, u"Puisto");
  if (auto act625 = Rule(s, kProc, 625, [&] { return Cur(s) == u"valtaako"; })) {
    SetCur(s, u"does");
    s.HeldVerb = u"overpower";
    s.CurrentClass = kClassPhrase;
  }
  if (auto act626 = Rule(s, kProc, 626, [&] { return Cur(s) == u"person and van"; }))
    SetCur(s, u"private car and van");
  if (auto act627 = Rule(s, kProc, 627, [&] { return Cur(s) == u"take" && s.token(4) == u"huomioon"; })) {
    s.setToken(4, u"");
    SetCur(s, u"take notice of");
  }
  if (auto act628 = Rule(s, kProc, 628, [&] { return Cur(s) == u"take" && TokenBeforeLast(s) == u"huomioon"; })) {
    s.setTokenAt(s.SourceTokenCount - 1, u"");
    SetCur(s, u"take into account");
  }
  if (auto act629 = Rule(s, kProc, 629, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassPhrase && StartsWith(Cur(s), u"is ") &&
               s.PreviousPluralFlag > 0;
      }))
    ReplaceInSlot(s, 0, u"is ", u"are ");
  if (auto act630 = Rule(s, kProc, 630, [&] { return s.genitive(0) > 1; })) {
    s.setGenitive(0, 1);
    s.CurrentClass = kClassName;
  }
  if (auto act631 = Rule(s, kProc, 631,
           [&] { return EndsWith(s.token(0), u"koneen") && s.PendingWord == u"to"; })) {
    s.PendingWord.clear();
    s.setGenitive(0, 1);
  }
  if (auto act632 = Rule(s, kProc, 632, [&] {
        return Cur(s) == u"regret" && s.token(0) == u"katua" && s.PreviousClass == kClassVerb;
      })) {
    ReadAsPluralNoun(s, u"street");
  }
  if (auto act633 = Rule(s, kProc, 633, [&] {
        return Cur(s) == u"support" && s.token(0) == u"tukea" && s.PreviousClass == kClassModifier;
      }))
    s.CurrentClass = kClassName;
  if (auto act634 = Rule(s, kProc, 634,
           [&] { return Cur(s) == u"american" && LowerIs(s.CurrentToken, u"yhdysvaltain"); }))
    s.setGenitive(0, 1);
  if (auto act635 = Rule(s, kProc, 635,
           [&] { return Cur(s) == u"it" && s.token(0) == u"sitä" && s.token(2) == u"että"; })) {
    // The word leaves no output: its slot is given back.
    s.TargetIndex -= 2;
    return true;
  }
  if (auto act636 = Rule(s, kProc, 636, [&] { return Cur(s) == u"field" && s.CurrentToken == u"Vainio"; }))
    SetCur(s, u"Vainio");
  if (auto act637 = Rule(s, kProc, 637, [&] { return Cur(s) == u"pondweed" && s.CurrentToken == u"Vita"; }))
    SetCur(s, u"Vita");
  if (auto act638 = Rule(s, kProc, 638,
           [&] { return EndsWith(Cur(s), u" him") && s.TrackedPossessive == u"her"; }))
    SetCur(s, ReplaceWholeWords(Cur(s), u" him", u" her"));
  const long blank = FirstBlank(Cur(s));
  if (auto act639 = Rule(s, kProc, 639, [&] {
        return s.CurrentClass == kClassOther && blank > 0 &&
               IsEntryOf(u" my your our their his her its ", Left(Cur(s), blank - 1));
      })) {
    s.PendingWord = Left(Cur(s), blank - 1);
    SetCur(s, Mid(Cur(s), blank + 1));
    s.CurrentClass = kClassNoun;
  }
  return false;
}

}  // namespace

bool Link10BlockClosingRules(State& s) {
  Link10BlockNameRules(s);
  return Link10BlockParticleRules(s);
}

}  // namespace kelvor::fien
