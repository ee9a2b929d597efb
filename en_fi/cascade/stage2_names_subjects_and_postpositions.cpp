// The last second-stage rules before the word-sense choices: postposition
// phrases that end before punctuation, words after an absorbed slot, a
// pending preposition or a postposition, verbs after subject pronouns, and
// capitalised nouns in a row that form one name.
#include <string>
#include <string_view>

#include "en_fi/cascade/stage2_late_support.h"
#include "en_fi/cascade/stage2_rules.h"
#include "en_fi/helpers/construction_helpers.h"
#include "state/rule.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage2Proc;

}  // namespace

bool NameSubjectAndPostpositionRules(State& s, Stage2Call& /*call*/) {
  // A postposition, a pronoun and a noun before punctuation: the
  // postposition closes the phrase, all in one slot.
  if (auto act1401 = Rule(s, kProc, 1401, [&] {
        return CodesEnd(s, u"612901") && s.token(1) != u" " && IsNounClass(s.CurrentClass);
      })) {
    s.setSlot(-6, s.slot(-4) + u" " + s.slot(-2) + u" " + NounForm(s, Cur(s), 1 + s.PluralFlag) +
                      u" " + s.slot(-6));
    s.TargetIndex -= 6;
    s.CodeString = Left(s.CodeString, Len(s.CodeString) - 6);
    return Finish(s, kCodeAbsorbed);
  }
  if (auto act1402 = Rule(s, kProc, 1402, [&] {
        return CodesEnd(s, u"88") && IsNounClass(s.CurrentClass) && s.PluralFlag == 0;
      }))
    return Finish(s, u"01");
  // A modifier before "of": "of" is read as "from".
  if (auto act1403 = Rule(s, kProc, 1403,
           [&] { return s.token(2) == u"of" && s.CurrentClass == kClassModifier; })) {
    s.setToken(2, u"from");
    s.CurrentClass = kClassPhrase;
  }
  if (auto act1404 = Rule(s, kProc, 1404,
           [&] { return s.FunctionCodeSeen == 0 && s.CurrentClass == kClassSubjectPronoun; }))
    return Finish(s, u"29");
  // A verb after a subject pronoun takes its person.
  if (auto act1405 = Rule(s, kProc, 1405,
           [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb; })) {
    ConjugateForSubject(s);
    if (WordFinished(s)) return true;
  }
  if (auto act1406 = Rule(s, kProc, 1406,
           [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassModifier; }))
    return Finish(s, u"05");
  // An -maton or -mätön adjective after "is", "am" or "are": the partitive.
  if (auto act1407 = Rule(s, kProc, 1407, [&] {
        return CodesEnd(s, u"9505") && s.CurrentClass > kClassName &&
               IsEntryOf(u" is am are ", s.slot(-4));
      })) {
    if (EndsWith(s.slot(-2), u"maton")) s.setSlot(-2, s.slot(-2) + u"ta");
    if (EndsWith(s.slot(-2), u"mätön")) s.setSlot(-2, s.slot(-2) + u"tä");
  }
  // A capitalised noun after a preposition, before another capitalised word.
  if (auto act1408 = Rule(s, kProc, 1408, [&] {
        return CodesEnd(s, u"90") && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(2));
      }))
    return Finish(s, u"01");
  // Capitalised nouns in a row, no function word so far: one name.
  if (auto act1409 = Rule(s, kProc, 1409, [&] {
        return CodesEnd(s, u"01") && s.FunctionCodeSeen == 0 &&
               BeginsWithCapital(s.TypedWord) && IsNounClass(s.CurrentClass) &&
               BeginsWithCapital(s.slot(-2));
      })) {
    CapitaliseCurrent(s);
    FoldWithSeparator(s);
    return true;
  }
  // A noun after a postposition before punctuation: the possessive suffix.
  if (auto act1410 = Rule(s, kProc, 1410, [&] {
        return CodesEnd(s, u"61") && s.token(1) != u" " && IsNounClass(s.CurrentClass);
      })) {
    if (AttachPossessiveSuffix(s) != Finish::kGoOn) return true;
  }
  if (auto act1411 = Rule(s, kProc, 1411, [&] {
        return CodesEnd(s, u"61") && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && BeginsWithCapital(s.token(2));
      }))
    return Finish(s, u"01");
  // Capitalised nouns in a row: one name, joined with a blank.
  if (auto act1412 = Rule(s, kProc, 1412, [&] {
        return CodesEnd(s, u"01") && BeginsWithCapital(s.TypedWord) &&
               IsNounClass(s.CurrentClass) && BeginsWithCapital(s.slot(-2));
      })) {
    FoldWithBlank(s);
    return true;
  }
  return false;
}

}  // namespace kelvor::enfi
