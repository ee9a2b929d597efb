// Negative questions from English: the subject before the negated auxiliary,
// and the clitic on the negation verb of a yes/no question.
#include "en_fi/helpers/negative_questions.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/en_fi_state.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "state/slot_words.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "NegativeQuestion";

// The subject pronouns that follow the auxiliary of a question.
constexpr char16_t kSubjectPronouns[] = u" i you he she it we they ";
// The auxiliaries and modals a "not" negates, as the negative statement's
// rules read them after their subject.
constexpr char16_t kNegatedAuxiliaries[] =
    u" do does did can could will would should am is are was were have has had ";
// The question words before the auxiliary of a question that asks why,
// what, where, when or how something is not.
constexpr char16_t kQuestionWords[] = u" why what where when how ";
// The adverbs that stand between a question's subject and its verb.
constexpr char16_t kAdverbsBeforeAVerb[] =
    u" often usually sometimes always rarely seldom already still just also really ever even "
    u"normally generally frequently occasionally ";
// The Finnish negation verb in each person.
constexpr char16_t kNegationVerbs[] = u" en et ei emme ette eivät ";
// The subject pronouns before it in a statement; the English "they" is the
// Finnish "he" a subject slot keeps until its verb reads it.
constexpr char16_t kFinnishSubjects[] = u" minä sinä hän se me te he ne they ";

// The auxiliary a typed capital leaves of "Can't" and "Won't" before its
// "not", which the cleaning turns into "cannot" and "will not" only in lower
// case.
constexpr std::pair<std::u16string_view, std::u16string_view> kCutAuxiliaries[] = {
    {u"ca", u"can"}, {u"wo", u"will"}};

// The auxiliary of the source token `k`, a cut one before "not" made whole.
std::u16string AuxiliaryAt(const State& s, int k) {
  const std::u16string word = Lower(s.tokenAt(k));
  if (LowerIs(s.tokenAt(k + 2), u"not"))
    for (const auto& [cut, whole] : kCutAuxiliaries)
      if (word == cut) return std::u16string(whole);
  return word;
}

bool IsSubjectPronoun(const State& s, int k) { return InWordList(kSubjectPronouns, Lower(s.tokenAt(k))); }

// The source tokens from `first` to `last` (word positions) are words with
// a single blank between each two.
bool BlanksBetween(const State& s, int first, int last) {
  for (int k = first + 1; k < last; k += 2)
    if (s.tokenAt(k) != u" ") return false;
  return true;
}

// The negated auxiliary phrase of a question: the auxiliary's token, the
// subject's and the last token of the phrase; none where the question has
// none there.
struct NegatedPhrase {
  int auxiliary = 0;
  int subject = 0;
  int last = 0;
};

// The auxiliary opens the question, or follows a question word; "not" comes
// before the subject ("didn't you", "did not you") or after it ("did you
// not"), and "cannot" is one word ("can't you").
NegatedPhrase FindNegatedPhrase(const State& s) {
  for (const int a : {1, 3}) {
    if (a == 3 && (!InWordList(kQuestionWords, Lower(s.tokenAt(1))) || s.tokenAt(2) != u" ")) continue;
    const std::u16string auxiliary = AuxiliaryAt(s, a);
    NegatedPhrase phrase{a, 0, 0};
    if (auxiliary == u"cannot" && IsSubjectPronoun(s, a + 2)) {
      phrase.subject = a + 2;
      phrase.last = a + 2;
    } else if (InWordList(kNegatedAuxiliaries, auxiliary)) {
      if (LowerIs(s.tokenAt(a + 2), u"not") && IsSubjectPronoun(s, a + 4)) phrase.subject = a + 4;
      if (IsSubjectPronoun(s, a + 2) && LowerIs(s.tokenAt(a + 4), u"not")) phrase.subject = a + 2;
      phrase.last = a + 4;
    }
    // Left to the question's rules: a form of "be" before an -ing verb and
    // an adverb before the verb, which the statement's rules do not build
    // after a negation ("We aren't going." gives "Menemässä.", "You didn't
    // really call me." "Sinä et todella puhelu minua.").
    const std::u16string next =
        phrase.last + 2 <= s.SourceTokenCount ? Lower(s.tokenAt(phrase.last + 2)) : u"";
    const bool progressive = InWordList(u" am is are was were ", auxiliary) && EndsWith(next, u"ing");
    const bool adverb = InWordList(kAdverbsBeforeAVerb, next) || EndsWith(next, u"ly");
    if (phrase.subject != 0 && !progressive && !adverb && BlanksBetween(s, a, phrase.last)) return phrase;
  }
  return {};
}

// A question typed "Is it not ...?", which the tokeniser has already put in
// the statement's order ("it is not").
bool TokenisedIsItNot(const State& s) {
  const auto i = static_cast<size_t>(s.SentenceIndex);
  if (s.SentenceIndex < 0 || i >= s.SourceSentences.size()) return false;
  return LowerIs(SplitFirstWord(TrimLeft(s.SourceSentences[i])).word, u"is") && IsSubjectPronoun(s, 1) &&
         LowerIs(s.tokenAt(3), u"is") && LowerIs(s.tokenAt(5), u"not") && BlanksBetween(s, 1, 5);
}

// The first output word slot after `from` that holds a word; 0 when none.
int NextWordSlot(const State& s, int from) {
  for (int k = from + 2; k <= s.TargetIndex; k += 2)
    if (!TrimView(s.slotAt(k)).empty()) return k;
  return 0;
}

// The question form of the negation verb that begins `slot`, the rest of
// the slot after it, the capital kept.
std::u16string AskedNegation(std::u16string_view slot, bool capital) {
  const FirstWordSplit negation = SplitFirstWord(slot);
  const std::u16string asked = Lower(negation.word) + u"kö";
  return (capital ? UpperFirst(asked) : asked) + negation.rest;
}

}  // namespace

bool IsNegationVerb(std::u16string_view word) { return InWordList(kNegationVerbs, Lower(word)); }

bool IsPluralNegationVerb(std::u16string_view word) {
  return InWordList(u" emme ette eiv\u00e4t ", Lower(word));
}

void PutSubjectBeforeNegatedAuxiliary(State& s) {
  // The words' rules rewrite the tokens they take together ("it is" is one
  // word), so what the question's tokens are is kept now.
  EnFi(s).NegationAsks = s.EnglishSource() && s.sentenceIsQuestion() && TokenisedIsItNot(s);
  NegatedPhrase phrase;
  // Added: the subject pronoun of a negative question stands before its
  // auxiliary, as in the statement, whose rules give the negation verb the
  // subject's person and the verb its negative form ("Why didn't you call
  // me?" gave "Miksi ei sinä soitit minulle?", now "Miksi sinä et soittanut
  // minulle?"); read in the question's order, the negation took the person
  // of the word before it and the verb after the subject its statement form.
  // The tokeniser turns "is it not" so ("it is not"), but no other
  // auxiliary, nor a "not" before the subject.
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        if (!s.EnglishSource() || !s.sentenceIsQuestion()) return false;
        phrase = FindNegatedPhrase(s);
        return phrase.subject != 0;
      })) {
    const int a = phrase.auxiliary;
    std::u16string subject = s.tokenAt(phrase.subject);
    std::u16string auxiliary = AuxiliaryAt(s, a);
    // The first word's capital goes to the subject that opens the question.
    if (a == 1 && BeginsWithCapital(s.tokenAt(a))) subject = UpperFirst(subject);
    s.setTokenAt(a, subject);
    s.setTokenAt(a + 2, auxiliary);
    if (phrase.last == a + 4) s.setTokenAt(a + 4, u"not");
    if (a == 1) EnFi(s).NegationAsks = true;
  }
}

void AskWithNegationVerb(State& s) {
  int first = 0;
  int negation = 0;
  std::u16string subject;
  // Added: a negative yes/no question, read in the statement's order by the
  // rule above (or by the tokeniser, "Is it not"), asks with the negation
  // verb, which takes the clitic "-kö" and stands first ("Didn't she see
  // him?" gave "Hän ei nähnyt häntä?", now "Eikö hän nähnyt häntä?"); the
  // subject pronoun a statement keeps follows it, in the negation's slot or
  // in its own.
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        if (!s.EnglishSource() || !EnFi(s).NegationAsks) return false;
        first = NextWordSlot(s, -1);
        if (first == 0) return false;
        const FirstWordSplit opening = SplitFirstWord(s.slotAt(first));
        negation = first;
        if (IsNegationVerb(opening.word)) return true;
        if (!InWordList(kFinnishSubjects, Lower(opening.word))) return false;
        subject = LowerIs(opening.word, u"they") ? u"he" : Lower(opening.word);
        if (!opening.rest.empty()) return IsNegationVerb(SplitFirstWord(TrimLeft(opening.rest)).word);
        negation = NextWordSlot(s, first);
        return negation != 0 && IsNegationVerb(SplitFirstWord(s.slotAt(negation)).word);
      })) {
    const bool capital = BeginsWithCapital(s.slotAt(first));
    if (subject.empty()) {
      s.setSlotAt(first, AskedNegation(s.slotAt(first), capital));
    } else if (negation == first) {
      const FirstWordSplit verb = SplitFirstWord(TrimLeft(SplitFirstWord(s.slotAt(first)).rest));
      s.setSlotAt(first, AskedNegation(verb.word, capital) + u" " + subject + verb.rest);
    } else {
      const FirstWordSplit verb = SplitFirstWord(s.slotAt(negation));
      s.setSlotAt(first, AskedNegation(verb.word, capital));
      s.setSlotAt(negation, subject + verb.rest);
    }
  }
}

}  // namespace kelvor
