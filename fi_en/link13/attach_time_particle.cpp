// A Finnish time particle ("jo", "yhä", "myös", "taas", "nyt", "jälleen")
// after a verb: its English word joins the pending words that go with the
// verb's auxiliary, and the particle leaves the source so that it gets no
// output word of its own. A current "still" moves into the verb before it.
#include <string_view>

#include "core/ustr.h"
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "AttachTimeParticle";

constexpr char16_t kParticles[] = u" jo yhä myös taas nyt jälleen ";

struct ParticleRow {
  std::u16string_view particle;
  std::u16string_view english;
};
constexpr ParticleRow kParticleRows[] = {
    {u"jo", u" already"}, {u"nyt", u" now"},    {u"yhä", u" still"},
    {u"myös", u" also"},  {u"taas", u" again"}, {u"jälleen", u" again"},
};

// "still" put into the verb phrase of the slot at k: in front of a single
// word or an infinitive, after a leading form of "be". False when the slot
// opens with another word, and nothing changes.
bool PutStillInto(State& s, int k) {
  const std::u16string verb = s.slot(k);
  long blank = FirstBlank(verb);
  if (StartsWith(verb, u"to ")) blank = 0;
  if (blank == 0) {
    s.setSlot(k, u"still " + verb);
    return true;
  }
  const std::u16string auxiliary = Left(verb, blank);
  if (!InWordList(u" is am are was were ", FirstWord(verb))) return false;
  s.setSlot(k, ReplaceWholeWords(verb, auxiliary, auxiliary + u"still "));
  return true;
}

}  // namespace

Finish AttachTimeParticle(State& s) {
  using namespace fien;
  if (auto act1 = Rule(s, kProc, 1, [&] {
        return IsNounClass(s.PreviousClass) && s.PreviousPluralFlag > 0 && s.PendingWord == u"is";
      }))
    s.PendingWord = u"are";
  int distance = 0;
  for (int ahead : {2, 4}) {
    if (InRange([&] {
          return s.SourceIndex + ahead <= s.SourceTokenCount &&
                 InWordList(kParticles, s.token(ahead));
        }))
      distance = ahead;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return distance > 0; })) {
    const std::u16string particle = s.token(distance);
    for (const ParticleRow& row : kParticleRows)
      if (particle == row.particle) s.PendingWord += row.english;
    // The word between the verb and a farther particle takes its place.
    if (distance == 4) s.setToken(4, s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return CodesEnd(s, u"03") && Cur(s) == u"still"; })) {
    if (PutStillInto(s, -2)) {
      s.TargetIndex -= 2;
      return Finish::kHandled;
    }
    return Finish::kGoOn;
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return CodesEnd(s, u"0301") && Cur(s) == u"still"; })) {
    // The noun between the verb and "still" is the current slot again.
    if (PutStillInto(s, -4)) {
      s.TargetIndex -= 2;
      return Finish::kHandled;
    }
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
