// The article put in front of one output slot by the rules that place a noun
// phrase into an earlier slot: "the" for a noun already given an article in
// this run, a plural or a Finnish partitive object, "a"/"an" by the first
// letter otherwise, nothing for a capitalised slot, an inflected noun or a
// noun after a number.
#include "fi_en/helpers/article_exceptions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/fi_en_state.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

using namespace fien;

namespace {

constexpr const char* kProc = kPrependArticleProc;

}  // namespace

void PrependArticleToSlot(State& s, std::u16string& slot) {
  std::u16string article;
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.Headword != s.TypedWord && IsNounClass(s.CurrentClass); }))
    return;
  if (auto act2 = Rule(s, kProc, 2, [&] { return CodesEnd(s, u"05") && s.mark(-2) == kMarkNumeral; })) return;
  const bool mentioned = IsEntryOf(FiEn(s).MentionedNouns, slot);
  if (auto act4 = Rule(s, kProc, 4, [&] { return !mentioned && !slot.empty(); }))
    FiEn(s).MentionedNouns += slot + u" ";
  if (auto act5 = Rule(s, kProc, 5, [&] { return IsNounClass(s.CurrentClass) && s.PluralFlag > 0; }))
    article = u"the";
  if (auto act6 = Rule(s, kProc, 6, [&] { return mentioned || s.PreviousPluralFlag > 0; })) article = u"the";
  if (auto act7 = Rule(s, kProc, 7, [&] { return BeginsWithCapital(slot); })) return;
  if (auto act8 = Rule(s, kProc, 8, [&] { return s.token(0) == s.Headword + u"tta"; })) article = u"the";
  if (auto act9 = Rule(s, kProc, 9, [&] { return s.token(0) == s.Headword + u"ttä"; })) article = u"the";
  if (auto act10 = Rule(s, kProc, 10, [&] { return article == u"the"; })) {
    slot = u"the " + slot;
    return;
  }
  // Departs from 11, which gives "a" or "an" by the first letter: a superlative takes "the" ("the best restaurant", not "a best restaurant").
  if (auto act90001 = Rule(s, kProc, 90001, [&] { return IsSuperlativePhrase(slot, s.token(-2)); })) {
    slot = u"the " + slot;
    return;
  }
  article = VowelArticle(slot);
  if (auto act12 = Rule(s, kProc, 12, [&] { return IsEntryOf(kArticleAnWords, slot); })) article = u"an";
  if (auto act13 = Rule(s, kProc, 13, [&] { return IsEntryOf(kArticleAWords, slot); })) article = u"a";
  if (auto act14 = Rule(s, kProc, 14, [&] { return StartsWith(slot, u"eu"); })) article = u"a";
  slot = article + u" " + slot;
}

namespace fien {

void PrependArticleAt(State& s, int k) {
  std::u16string text = s.slot(k);
  PrependArticleToSlot(s, text);
  s.setSlot(k, text);
}

}  // namespace fien

}  // namespace kelvor
