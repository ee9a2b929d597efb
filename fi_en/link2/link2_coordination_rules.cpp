// Rules of the second link for coordinations and numerals: "been" in a
// perfect, "your name" before a genitive, "were" after a plural word, nouns
// coordinated with "and"/"or", a genitive opening the sentence, numbers as
// modifiers and "almost" with a number, a perception verb before an ablative,
// a prepositional phrase moved after its modifier and noun, and eight Finnish
// adverbs and determiners that take the word after them into their slot.
#include "fi_en/chain/link_actions.h"
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link2/link2_closing_steps.h"
#include "state/rule.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink2Proc;

// The Finnish words whose translation takes the modifier after them into
// its slot ("koko" + "big": one slot), and those that take a genitive.
constexpr std::u16string_view kJoiningAdverbs = u" koko eri viime ensin jo yhä jälleen melkein ";
constexpr std::u16string_view kGenitiveJoiningAdverbs = u" koko eri viime ensin jo yhä melkein ";

bool IsAndOr(std::u16string_view word) { return IsEntryOf(u" and or ", word); }

// The last character of the slot is a digit from 1 to 9 ("2", "19"; not
// "20").
bool EndsInNonZeroDigit(std::u16string_view t) {
  return !t.empty() && t.back() >= u'1' && t.back() <= u'9';
}

// Two nouns joined by "and"/"or" in the three slots before the word, none of
// them marked.
bool UnmarkedCoordinationBefore(const State& s) {
  return CodesEnd(s, u"018801") && IsAndOr(s.slot(-4)) && s.mark(-6, 6) == Spaces(6);
}

// The current word joined with its separator onto the slot before, which
// still needs its code.
void JoinWithSeparator(State& s) { JoinKeepingGenitive(s, s.slot(-2) + s.slot(-1) + s.slot(0)); }

// Perfects, "your name", "were" and coordinations; true when a rule ended
// the word.
bool PerfectAndCoordinationRules(State& s) {
  if (auto act1301 = Rule(s, kProc, 1301, [&] {
        return s.PendingWord.empty() && StartsWith(Cur(s), u"be ") &&
               s.CurrentClass == kClassVerb && s.VerbForm == 2;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"be ", u"been "));
    return FinishAsPastParticiple(s);
  }
  if (auto act1302 = Rule(s, kProc, 1302,
           [&] { return s.TargetIndex > 2 && s.genitive(0) > 0 && s.slot(-2) == u"your name"; })) {
    s.setSlot(-2, u"named");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act1303 = Rule(s, kProc, 1303, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && NotUpperStart(s.slot(-2)) &&
               s.token(-2) == s.PreviousHeadword && s.mark(-2) == kNoMark;
      }))
    AbsorbPrevious(s);
  if (auto act1304 = Rule(s, kProc, 1304, [&] {
        return CodesEnd(s, u"01") && s.PreviousPluralFlag > 0 && StartsWith(Cur(s), u"was ");
      }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"was ", u"were "));
  if (auto act1305 = Rule(s, kProc, 1305, [&] {
        return IsNounClass(s.CurrentClass) && s.genitive(0) > 0 && UnmarkedCoordinationBefore(s);
      }))
    SetCodeRel(s, -6, u"888888");
  if (auto act1306 = Rule(s, kProc, 1306, [&] {
        return s.TargetIndex == 1 && IsNounClass(s.CurrentClass) && s.genitive(0) > 0;
      })) {
    return FinishAsOpeningGenitive(s);
  }
  if (auto act1307 = Rule(s, kProc, 1307,
           [&] { return s.CurrentClass > kClassName && UnmarkedCoordinationBefore(s); })) {
    // "dogs" "and" "cats" before a verb: one slot.
    s.setSlot(-6, s.slot(-6) + u" " + s.slot(-4) + u" " + s.slot(-2));
    s.setSlot(-4, u"");
    s.setSlot(-2, u"");
    SetCodeRel(s, -6, u"888888");
  }
  if (auto act1308 = Rule(s, kProc, 1308, [&] {
        const long n = Len(s.PendingWord);
        return CodesEnd(s, u"0188") && IsNounClass(s.CurrentClass) && n > 0 &&
               IsAndOr(s.slot(-2)) && s.mark(-4) == kMarkPreposition &&
               LowerIs(Left(s.slot(-4), n + 1), s.PendingWord + u" ");
      })) {
    // "in the house" "and" "garden" under a pending "in": one phrase.
    MatchCapitalisationAndPlural(s);
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(0));
    s.TargetIndex -= 4;
    DropLastCode(s);
    return true;
  }
  return false;
}

// Numbers, perception verbs, reordering and adverb joins; true when a rule
// ended the word.
bool NumeralAndJoinRules(State& s) {
  if (auto act1309 = Rule(s, kProc, 1309, [&] {
        return s.CurrentClass != kClassModifier && EndsInNonZeroDigit(Cur(s)) &&
               s.PendingWord.empty() && s.genitive(0) == 0;
      }))
    s.CurrentClass = kClassModifier;
  if (auto act1310 = Rule(s, kProc, 1310, [&] {
        return EndsInNonZeroDigit(Cur(s)) && CodesEnd(s, u"05") && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.slot(-2) == u"almost";
      })) {
    return FinishFoldedWithBlankMarked(s, kMarkNumeral);
  }
  if (auto act1311 = Rule(s, kProc, 1311, [&] {
        return CodesEnd(s, u"03") && s.CurrentClass == kClassModifier && s.PendingWord == u"from" &&
               EndingInList(u" lta ltä ", s.TypedWord, 3);
      }))
    FixPerceptionVerb(s);
  if (auto act1312 = Rule(s, kProc, 1312, [&] {
        return CodesEnd(s, u"0105") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-4, 4) == u"pr  ";
      })) {
    MatchCapitalisationAndPlural(s);
    MovePrepositionalPhraseLast(s);
    return true;
  }
  // Departs from 1313 and 1314, which take the source word two back for the word before the
  // current one: after a phrase read as one word ("koko ajan", "yhä enemmän") it is the
  // phrase's own first word, and the phrase was joined into the words before it ("Ja se on
  // yhä enemmän totta." gave "And the will be more and more true.", now "And it is more and
  // more true.").
  const auto joining_word_before = [&](std::u16string_view joining_words) {
    return IsEntryOf(joining_words, LowerCased(s.token(-2))) &&
           !Rule(s, kProc, 90070, [&] {
             return StartsWith(Lower(s.Headword), Lower(s.token(-2)) + u" ");
           });
  };
  if (auto act1313 = Rule(s, kProc, 1313, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.PendingWord.empty() &&
               joining_word_before(kJoiningAdverbs);
      }))
    JoinWithSeparator(s);
  if (auto act1314 = Rule(s, kProc, 1314, [&] {
        return s.TargetIndex > 2 && s.genitive(0) > 0 && FirstBlank(s.slot(-2)) == 0 &&
               joining_word_before(kGenitiveJoiningAdverbs);
      }))
    JoinWithSeparator(s);
  if (auto act1315 = Rule(s, kProc, 1315, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               s.mark(-2) == kMarkGenitive;
      }))
    s.setSlot(-2, u"the " + s.slot(-2));
  return false;
}

}  // namespace

void MovePrepositionalPhraseLast(State& s) {
  s.setSlot(-4, s.slot(-2) + u" " + s.slot(0) + u" " + s.slot(-4));
  s.TargetIndex -= 4;
  DropLastCode(s);
  DropLastCode(s);
  AppendCode(s, kCodeAbsorbed);
}

void JoinKeepingGenitive(State& s, std::u16string_view joined) {
  MergeAndGoOn(s, joined);
  s.setGenitive(0, s.genitive(2));
}

bool CoordinationAndNumeralRules(State& s) {
  return PerfectAndCoordinationRules(s) || NumeralAndJoinRules(s);
}

}  // namespace kelvor::fien
