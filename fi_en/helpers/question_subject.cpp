#include "fi_en/helpers/question_subject.h"

#include <string>

#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor::fien {

namespace {

// The word lists the sense rules choose by, kept in data/sense-lists/.
#include "fi_en/sense_lists.inc"

// Words that open a noun phrase with its own determiner or quantity, so that
// no article goes before it.
constexpr char16_t kQuantityWords[] = u" the all both some any every each no many much few several other another ";

}  // namespace

// The current noun is the subject of a yes/no question, right after the
// question word's slot: before it in the subject only modifiers (and words
// taken into them), none a name, a number or a determiner ("Saako iso
// koira", "Syökö koira", "Saavatko pienet lapset").
bool CommonNounSubjectOfQuestion(const State& s) {
  // The subject is in the nominative: its base form, a phrase read in its
  // base form ("vanha mies": old man), or a plural in -t (a partitive before
  // the infinitive is its object: "Saako vettä juoda?").
  const std::u16string typed = Lower(s.TypedWord);
  const bool nominative = LowerIs(s.Headword, typed) ||
                          LowerIs(s.Headword, typed + u" " + Lower(s.token(0))) ||
                          (s.PluralFlag > 0 && EndsWith(typed, u"t"));
  if (s.CurrentClass != kClassNoun || !nominative || s.genitive(0) != 0 || !s.PendingWord.empty() ||
      !s.sentenceIsQuestion() || !EndingInList(u" ko kö ", Lower(s.tokenAt(1)), 2) ||
      BeginsWithCapital(s.TypedWord) || s.slotAt(2) != u" ")
    return false;
  for (int k = 3; k <= s.TargetIndex - 2; k += 2) {
    if (!IsEntryOf(u" 05 88 ", GetCodeAt(s, k)) || s.slotAt(k).empty() ||
        BeginsWithCapital(s.slotAt(k)) || s.slotAt(k + 1) != u" ")
      return false;
  }
  const std::u16string first = Lower(FirstWord(s.slotAt(3)));
  return !IsEntryOf(kOwners, first) && !IsEntryOf(kDemonstratives, first) &&
         !IsEntryOf(kSubjectPronouns, first) && !IsEntryOf(kQuantityWords, first) &&
         !IsEntryOf(s.NumberWords, first) && NumericValue(first) == 0;
}

void GiveQuestionSubjectItsArticle(State& s, const char* procedure, int number) {
  if (auto rule_act = Rule(s, procedure, number, [&] {
        return (!s.HeldVerb.empty() || !s.HeldPhraseVerb.empty()) && CommonNounSubjectOfQuestion(s);
      })) {
    const std::u16string first = s.slotAt(3);
    const std::u16string word = Lower(FirstWord(first));
    if (word == u"a" || word == u"an") {
      s.setSlotAt(3, u"the" + Mid(first, Len(word) + 1));
    } else {
      s.setSlotAt(3, u"the " + first);
    }
  }
}

}  // namespace kelvor::fien
