// A Finnish -minen verbal noun, already an English -ing form in the current
// slot, joined with the noun phrase before it in English order: "for saving
// the world", "in the singing of the bird".
#include <string>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/link4/link4_rules.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateVerbalNoun";


// The joined phrase in the slot before, which becomes the current slot.
Finish Handled(State& s, std::u16string_view joined) {
  FoldIntoPrevious(s, joined);
  return Finish::kHandled;
}

}  // namespace

Finish TranslateVerbalNoun(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return s.PendingWord == u"for" && CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
               InWordList(u" misesta misestä ", Right(s.token(0), 7)) &&
               InWordList(u" nsa nsä ", Right(s.token(-2), 3));
      })) {
    // "lapsensa" + "kasvattamisesta": "for raising his child".
    return Handled(s, u"for " + Cur(s) + u" " + s.slot(-2));
  }
  for (const auto& [number, ending] : {std::pair{2, u"miseksi"}, std::pair{3, u"miselle"}}) {
    if (auto rule_act = Rule(s, kProc, number, [&, ending = ending] {
          return CodesEnd(s, u"01") && EndsWith(Cur(s), u"ing") &&
                 EndsWith(s.CurrentToken, std::u16string_view(ending)) && !s.PendingWord.empty() &&
                 s.CurrentClass < kClassVerb && s.genitive(-2) > 0;
        })) {
      const std::u16string joined = s.PendingWord + u" " + Cur(s) + u" the " + s.slot(-2);
      s.PendingWord.clear();
      Handled(s, joined);
      SetCodeRel(s, 0, kCodeAbsorbed);
      return Finish::kHandled;
    }
  }
  if (auto act4 = Rule(s, kProc, 4, [&] {
        return EndsWith(s.CurrentToken, u"miseen") && s.PendingWord == u"to" &&
               EndsWith(Cur(s), u"ing");
      })) {
    s.PendingWord = u"for";
    if (InRange([&] { return s.genitive(-2) > 0; })) {
      s.PendingWord.clear();
      Handled(s, u"for " + Cur(s) + u" " + s.slot(-2));
      SetCodeRel(s, 0, kCodeAbsorbed);
      return Finish::kHandled;
    }
  }
  if (auto act5 = Rule(s, kProc, 5, [&] {
        return s.PendingWord == u"from" &&
               InWordList(u" misesta misestä ", Right(s.CurrentToken, 7));
      }))
    s.PendingWord = u"for";
  if (auto act6 = Rule(s, kProc, 6, [&] {
        return CodesEnd(s, u"0301") && EndsWith(s.CurrentToken, u"misen") && !s.slot(-2).empty() &&
               NotUpperStart(s.slot(-2));
      })) {
    Handled(s, Cur(s) + u" " + s.slot(-2));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return Finish::kHandled;
  }
  if (auto act7 = Rule(s, kProc, 7, [&] { return s.mark(-2) == kMarkGenitive && !s.PendingWord.empty(); })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    const std::u16string owner = s.slot(-2);
    const std::u16string article = BeginsWithCapital(owner) ? u" " : u" the ";
    const bool first = s.TargetIndex == 3;
    // At the head of the sentence "in the singing of the bird", later on
    // "in singing the bird".
    const std::u16string joined = first ? s.PendingWord + article + Cur(s) + u" of the " + owner
                                        : s.PendingWord + u" " + Cur(s) + article + owner;
    Handled(s, joined);
    s.setGenitive(0, 0);
    SetCodeRel(s, 0, u"01");
    SetMarkRel(s, 0, first ? kMarkPreposition : kNoMark);
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
