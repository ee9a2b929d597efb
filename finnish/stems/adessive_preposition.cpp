// The English preposition of an adessive that waits for the default "on":
// "in" for capitalised places, lakes, seas and some endings, "by" and
// "with" for others, and the preposition of an adessive just before it.
#include <cstddef>

#include "core/ustr.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kChoose = "ChooseAdessivePreposition";

// Whether the last letters of the word are an entry of the list (the
// length of the list's first entry; a shorter word whole).
bool EndsIn(const std::u16string& word, const analyser::EndingList& list) {
  return analyser::EndsIn(word, list);
}

// The last parts of the headwords of furniture one sits or lies on and of
// floors ("nojatuoli" ends in "tuoli", "kerrossänky" in "sänky").
constexpr const char16_t* kSurfaceHeads[] = {u"sohva",  u"tuoli", u"jakkara", u"sänky", u"vuode",
                                             u"patja",  u"penkki", u"lattia",  u"matto"};

// Whether the headword is one of the heads or a compound ending in one.
template <std::size_t N>
bool HeadwordEndsInOne(const std::u16string& headword, const char16_t* const (&heads)[N]) {
  for (const char16_t* head : heads) {
    if (EndsWith(headword, head)) return true;
  }
  return false;
}

}  // namespace

void ChooseAdessivePreposition(State& s) {
  const std::u16string token = s.token(0);
  auto set = [&](const char16_t* preposition) { s.PendingWord = preposition; };
  if (auto act1 = Rule(s, kChoose, 1, [&] { return s.token(2) == u"olevan"; })) return;
  // A capitalised place inside the sentence.
  if (auto act2 = Rule(s, kChoose, 2, [&] { return s.TargetIndex > 1 && BeginsWithCapital(token); })) {
    return set(u"in");
  }
  if (auto act3 = Rule(s, kChoose, 3, [&] { return s.PendingWord != u"on"; })) return;
  // Consecutive adessives share their preposition.
  if (auto act4 = Rule(s, kChoose, 4, [&] { return s.TargetIndex > 2 && StartsWith(s.slot(-2), u"by "); })) {
    return set(u"by");
  }
  if (auto act5 = Rule(s, kChoose, 5, [&] { return s.PreviousPendingWord == u"by"; })) return set(u"by");
  if (auto act6 = Rule(s, kChoose, 6, [&] { return s.PreviousPendingWord == u"with"; })) set(u"with");
  if (auto act7 = Rule(s, kChoose, 7, [&] { return s.PreviousPendingWord == u"on"; })) return set(u"on");
  if (auto act8 = Rule(s, kChoose, 8,
           [&] { return s.PreviousPendingWord == u"in" && EndsIn(s.token(-2), u" lla llä "); })) {
    return set(u"in");
  }
  // Departs from the ending lists below, which give "by the sofa" (-valla) and "with the chair" (-lilla): a piece of furniture one sits or lies on, or a floor, is what one is on ("sohvalla": "on the sofa", "tuolilla": "on the chair").
  if (auto act90001 = Rule(s, kChoose, 90001, [&] { return HeadwordEndsInOne(s.Headword, kSurfaceHeads); })) {
    return set(u"on");
  }
  // Lakes.
  if (auto act9 = Rule(s, kChoose, 9, [&] { return Contains(s.EntryRecord, u"järvi{"); })) set(u"in");
  if (auto act10 = Rule(s, kChoose, 10, [&] { return EndsIn(token, u" järvellä kaudella käydellä "); })) {
    return set(u"in");
  }
  if (auto act11 = Rule(s, kChoose, 11, [&] { return EndsIn(token, u" teillä "); })) return set(u"on");
  if (auto act12 = Rule(s, kChoose, 12, [&] { return EndsIn(token, u" vesillä "); })) return set(u"in");
  if (auto act13 = Rule(s, kChoose, 13, [&] {
        return EndsIn(token,
                      u" noilla ueilla opalla öpällä neillä neilla reilla reillä stöllä stolla "
                      u"köillä koilla ");
      })) {
    return set(u"in");
  }
  if (auto act14 = Rule(s, kChoose, 14,
           [&] { return EndsIn(token, u" dellä della mällä malla lällä lalla eella eellä "); })) {
    return set(u"in");
  }
  if (auto act15 = Rule(s, kChoose, 15, [&] { return EndsIn(token, u" vällä valla "); })) return set(u"by");
  // Seas.
  if (auto act16 = Rule(s, kChoose, 16, [&] { return Right(s.Headword, 4) == u"meri"; })) return set(u"in");
  if (auto act17 = Rule(s, kChoose, 17, [&] {
        return EndsIn(token, u" oilla öillä rellä rella lillä lilla millä milla eilla eillä ");
      })) {
    return set(u"with");
  }
  if (auto act18 = Rule(s, kChoose, 18, [&] { return EndsIn(token, u" köllä kolla "); })) set(u"by");
}

}  // namespace kelvor
