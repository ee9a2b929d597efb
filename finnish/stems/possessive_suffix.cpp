// The possessive-suffix analysis: the entry guard, the helpers its phases
// share, and the phases in order.
#include "core/ustr.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/stems/possessive_suffix_phases.h"
#include "state/codes.h"
#include "state/rule.h"

namespace kelvor {

namespace possessive {

bool TryChain(State& s, Possessive& p, std::initializer_list<Candidate> chain,
              analyser::Guard check) {
  if (Found(s)) return false;
  p.before_hit.emplace(s);
  p.key_before_hit = s.LookupKey;
  if (!stems::TryFirst(s, chain)) {
    s.FoundFlag = 0;
    return false;
  }
  if (analyser::GuardPasses(s, check)) return true;
  UndoHit(s, p);
  return false;
}

void UndoHit(State& s, Possessive& p) {
  if (p.before_hit) {
    p.before_hit->Undo();
    s.LookupKey = p.key_before_hit;
  } else {
    s.FoundFlag = 0;
    s.TargetIndex = s.TargetIndex > 0 ? s.TargetIndex - 1 : 0;
  }
}

void UndoClass9(State& s, Possessive& p) {
  if (Found(s) && s.CurrentClass == kClassOther) UndoHit(s, p);
}

std::u16string KeyLetters(const State& s, long start, long length) {
  return Mid(s.LookupKey, start, length);
}

std::u16string PersonLetters(const Possessive& p) {
  const std::u16string last = Right(p.EntryKey, 2);
  if (last == u"ni" || last == u"si" || last == u"ne" || last == u"me") return last;
  return {};
}

std::u16string ByPerson(const Possessive& p, std::u16string_view third, std::u16string_view ni,
                        std::u16string_view si, std::u16string_view ne, std::u16string_view me) {
  const std::u16string person = PersonLetters(p);
  if (person == u"ni") return std::u16string(ni);
  if (person == u"si") return std::u16string(si);
  if (person == u"ne") return std::u16string(ne);
  if (person == u"me") return std::u16string(me);
  return std::u16string(third);
}

std::u16string PossessiveOfSuffix(const State& s, std::u16string_view otherwise) {
  const std::u16string& key = s.LookupKey;
  if (EndsWith(key, u"ni")) return u"my";
  if (EndsWith(key, u"si")) return u"your";
  if (EndsWith(key, u"mme")) return u"our";
  if (EndsWith(key, u"nsa") || EndsWith(key, u"nsä")) return s.TrackedPossessive;
  return std::u16string(otherwise);
}

}  // namespace possessive

void AnalysePossessiveSuffix(State& s) {
  using namespace possessive;
  s.FoundFlag = 0;
  // A capitalised word inside a sentence is a name: left to the caller.
  if (auto act101 = Rule(s, kProc, 101, [&] { return BeginsWithCapital(s.token(0)) && s.TargetIndex > 1; })) {
    return;
  }
  Possessive p(s);
  if (GenitivePluralAndInfinitiveRules(s, p) || FixedNounEndingRules(s, p) ||
      PersonAndStemRules(s, p) || BaseFormParticipleAndEssiveRules(s, p) ||
      StrippedKeyRules(s, p)) {
    if (!Found(s)) s.LookupKey = p.EntryKey;
    return;
  }
  ClosingRules(s, p);
}

}  // namespace kelvor
