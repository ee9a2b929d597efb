// Two short first-match lists of the dispatcher's late cases: fixed tokens
// the dictionary does not hold (a messaging-service phrase, capitalised
// abbreviations, "von", web addresses), and idioms and context readings
// (numbers, "valtaa" and "kartan" read as nouns, taking to the streets, a
// given name that is also a word element).
#include "finnish/word_handlers/answer.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kFixedTokenProc = "TranslateFixedToken";
constexpr const char* kIdiomProc = "TranslateIdiom";

// Tokens compared exactly as typed.
struct FixedToken {
  std::u16string_view token;
  std::u16string_view answer;
  int word_class;
};

constexpr FixedToken kFixedTokens[] = {
    {u"X-viestipalvelussa", u"in an X message", kClassPhrase},
    {u"PS", u"Finns Party", kClassName},
    {u"HS", u"Helsinki Sanomat", kClassName},
    {u"MM", u"World championship", kClassName},
    {u"SM", u"Finnish championship", kClassName},
    {u"ME", u"World record", kClassName},
    {u"SE", u"Finnish record", kClassName},
};

}  // namespace

void TranslateFixedToken(State& s) {
  auto is = [&](int row) { return s.token(0) == kFixedTokens[row].token; };
  auto answer = [&](int row) {
    AnswerWord(s, kFixedTokens[row].answer, kFixedTokens[row].word_class);
  };
  if (auto act1 = Rule(s, kFixedTokenProc, 1, [&] { return is(0); })) return answer(0);
  if (auto act2 = Rule(s, kFixedTokenProc, 2, [&] { return is(1); })) return answer(1);
  if (auto act3 = Rule(s, kFixedTokenProc, 3, [&] { return is(2); })) return answer(2);
  if (auto act4 = Rule(s, kFixedTokenProc, 4, [&] { return is(3); })) return answer(3);
  if (auto act5 = Rule(s, kFixedTokenProc, 5, [&] { return is(4); })) return answer(4);
  if (auto act6 = Rule(s, kFixedTokenProc, 6, [&] { return is(5); })) return answer(5);
  if (auto act7 = Rule(s, kFixedTokenProc, 7, [&] { return is(6); })) return answer(6);
  const std::u16string key = s.LookupKey;
  if (auto act8 = Rule(s, kFixedTokenProc, 8, [&] { return key == u"von"; }))
    return AnswerWord(s, u"Von", kClassNoun);
  if (auto act9 = Rule(s, kFixedTokenProc, 9, [&] { return EndsWith(key, u".fi"); })) {
    return AnswerWord(s, key, kClassPhrase);
  }
  if (auto act10 = Rule(s, kFixedTokenProc, 10, [&] { return EndsWith(key, u".com"); })) {
    return AnswerWord(s, key, kClassPhrase);
  }
}

Finish TranslateIdiom(State& s) {
  const std::u16string key = s.LookupKey;
  auto fire = [&](std::u16string_view text, int word_class) {
    return AnswerHandled(s, text, word_class);
  };
  if (auto act1 = Rule(s, kIdiomProc, 1, [&] { return s.FoundFlag > 0 && EndsInDigit(key); })) {
    return Finish::kGoOn;
  }
  if (auto act2 = Rule(s, kIdiomProc, 2, [&] { return EndsInDigit(key); })) return fire(key, kClassModifier);
  if (auto act3 = Rule(s, kIdiomProc, 3,
           [&] { return key == u"valtaa" && s.PreviousClass == kClassModifier; })) {
    return fire(u"power", kClassName);
  }
  if (auto act4 = Rule(s, kIdiomProc, 4, [&] { return key == u"kartan" && s.PreviousClass == kClassVerb; })) {
    fire(u"map", kClassNoun);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  // "lähteä X kaduille": the verb phrase, then X in the place of "kaduille".
  auto to_the_streets = [&](std::u16string_view text, int word_class) {
    fire(text, word_class);
    s.setToken(4, s.token(2));
    s.SourceIndex += 2;
    return Finish::kHandled;
  };
  if (auto act5 = Rule(s, kIdiomProc, 5, [&] { return key == u"lähteä" && s.token(4) == u"kaduille"; })) {
    return to_the_streets(u"take to the streets", kClassVerb);
  }
  if (auto act6 = Rule(s, kIdiomProc, 6, [&] { return key == u"lähtivät" && s.token(4) == u"kaduille"; })) {
    return to_the_streets(u"took to the streets", kClassPhrase);
  }
  if (auto act7 = Rule(s, kIdiomProc, 7, [&] { return InWordList(kThreeLetterNames, s.token(0)); })) {
    return fire(s.token(0), kClassName);
  }
  return Finish::kGoOn;
}

}  // namespace kelvor
