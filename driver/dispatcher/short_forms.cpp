// Short forms and fixed tokens of either source language: millimetres,
// English short forms and plural possessives, Finnish third-person plural
// verbs after a noun, a table of fixed tokens and names, words in capitals,
// "kello" clock times and numbers with the illative ":een". The state rules
// normalise the token and let the later rules run; a translating rule writes
// the word's slot and ends the handler.
#include "driver/dispatcher/short_forms.h"
#include "driver/dispatcher/steps.h"
#include "en_fi/en_fi_state.h"
#include "english/lookup/lookup_helpers.h"
#include "finnish/word_handlers/answer.h"
#include "finnish/word_handlers/word_handlers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "TranslateShortForm";

// Whether the nearest single quote in the separators before the current
// word opens a quotation (it follows a blank or starts the sentence) that no
// later separator closed.
bool SingleQuoteOpenBefore(State& s) {
  constexpr std::u16string_view kSingleQuotes = u"'\u2018\u2019\u201A";
  for (int k = -1; s.SourceIndex + k >= 0; k -= 2) {
    const std::u16string separator = s.token(k);
    const size_t at = separator.find_last_of(kSingleQuotes);
    if (at == std::u16string::npos) continue;
    return at + 1 == separator.size() && (at == 0 || separator[at - 1] == u' ');
  }
  return false;
}

// Surnames and given names that are also common Finnish words, kept as names
// when typed with their capital.
constexpr std::u16string_view kName1 = u"Marin";
constexpr std::u16string_view kName2 = u"Rinne";
constexpr std::u16string_view kName3 = u"Stubb";
constexpr std::u16string_view kName4 = u"Orpo";  // genitive "Orpon"
constexpr std::u16string_view kName5 = u"Haavisto";
constexpr std::u16string_view kName6 = u"Purra";  // a verb at a sentence's start
constexpr std::u16string_view kName7 = u"Kaikkonen";

bool BeginsWithDigit(std::u16string_view text) { return !text.empty() && IsDigit(text[0]); }

bool EndsInVat(const State& s) { return EndingInList(u" vat vät ", s.LookupKey, 3); }

// The rules in order. `typed_possessive` gets the token as typed when the
// rule for a plural possessive rewrote it.
Finish ShortFormRules(State& s, std::u16string& typed_possessive) {
  const std::u16string& key = s.LookupKey;
  // The rules below read the token many times; nothing changes it between a
  // read and its use.
  auto token = [&]() -> const std::u16string& { return s.token(0); };

  if (auto act1 = Rule(s, kProc, 1, [&] { return EndsInDigit(token()) && s.token(2) == u"mm"; })) {
    AnswerHandled(s, token() + u" millimetres", kClassPhrase);
    s.SourceIndex += 2;
    return Finish::kHandled;
  }
  if (auto act2 = Rule(s, kProc, 2, [&] { return EndsWith(token(), u")"); })) {
    s.setToken(0, ReplaceAll(token(), u")", u""));
    s.prependToSeparator(u")");
  }
  const RuleScope acts90002(s);
  // Departs from 3: a "will" before "not" is the negation's, whose question
  // the negation verb asks, and leaves no verb to move into its slot ("Why
  // won't you help me?" gave "Miksi sinä autako et minua?", now "Miksi sinä
  // et auta minua?").
  const bool negated = s.EnglishSource() && Rule(s, kProc, 90002, [&] {
    return LowerIs(token(), u"will") && s.sentenceIsQuestion() && LowerIs(s.token(2), u"not");
  });
  if (auto act3 = Rule(s, kProc, 3,
           [&] { return LowerIs(token(), u"will") && s.sentenceIsQuestion() && !negated; })) {
    s.QuestionSlot = s.TargetIndex + 1;
  }
  if (auto act4 = Rule(s, kProc, 4,
           [&] { return token() == u"about" && InWordList(u" a an the ", s.token(2)); })) {
    s.setToken(0, u"from");
  }
  // Added before rule 5: "let us" before a verb is the suggestion "let's"
  // ("Let us go": "Mennään"); read word by word it gave the participle of
  // "antaa" and an object ("Antanut meidät käydä").
  if (auto act90802 = Rule(s, kProc, 90802, [&] {
        return s.EnglishSource() && LowerIs(token(), u"let") && s.token(1) == u" " &&
               LowerIs(s.token(2), u"us") && s.token(3) == u" " && !s.token(4).empty();
      })) {
    s.setToken(0, u"let's");
    s.setToken(2, u"");
  }
  if (auto act5 = Rule(s, kProc, 5, [&] { return LowerIs(token(), u"lets"); })) s.setToken(0, u"let's");
  // Added before rule 6: an English "let's" is a suggestion, not a statement
  // about "we"; the slot its "we" takes is kept, so that the verb after it
  // takes the passive ("Syödään nyt.", where "Me syömme nyt." said we eat).
  if (auto act90801 = Rule(s, kProc, 90801, [&] { return s.EnglishSource() && LowerIs(token(), u"let's"); }))
    EnFi(s).SuggestionSubjectSlot = s.TargetIndex + 1;
  if (auto act6 = Rule(s, kProc, 6, [&] { return LowerIs(token(), u"let's"); })) s.setToken(0, u"we");
  if (auto act7 = Rule(s, kProc, 7, [&] { return LowerIs(token(), u"alettu"); })) {
    s.setToken(0, u"alkaa");
    s.VerbForm = 2;
  }
  const std::u16string lower_token = Lower(token());
  if (auto act8 = Rule(s, kProc, 8, [&] { return InWordList(s.MaleFirstNames, lower_token); })) {
    s.TrackedPossessive = u"his";
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return InWordList(s.FemaleFirstNames, lower_token); })) {
    s.TrackedPossessive = u"her";
  }
  // The splitter writes the "s'" of a plural possessive as "xx".
  if (auto act10 = Rule(s, kProc, 10, [&] { return EndsWith(token(), u"xx"); })) {
    typed_possessive = token();
    s.setToken(0, ReplaceAll(token(), u"xx", u"'s"));
  }
  if (auto act11 = Rule(s, kProc, 11, [&] { return true; })) {
    s.LookupKey = typed_possessive.empty() ? lower_token : Lower(token());
    s.setTypedWord(token());
  }
  if (auto act12 = Rule(s, kProc, 12, [&] {
        return s.TargetLetter() == u'E' && CodesEnd(s, u"01") && EndsInVat(s) &&
               s.mark(-1) == kMarkGenitive;
      })) {
    s.LookupKey = Left(key, Len(key) - 1);
    LookUpWord(s, 0, u"");
    if (s.FoundFlag > 0) return Finish::kHandled;
    s.LookupKey = Lower(token());
  }
  if (auto act13 = Rule(s, kProc, 13, [&] {
        return s.TargetLetter() == u'E' && CodesEnd(s, u"01") && EndsInVat(s) &&
               (EndsWith(s.token(-2), u"t") || s.PreviousPluralFlag > 0);
      })) {
    LookUpWord(s, 3, u"a");
    if (s.FoundFlag == 0) LookUpWord(s, 3, u"da");
    if (s.FoundFlag > 0) return Finish::kHandled;
    s.LookupKey = Lower(token());
  }
  const RuleScope acts90001(s);
  // Departs from 14, which reads every quote after an "s" as the apostrophe
  // of a plural possessive: one that closes a single quote typed before the
  // word is a closing mark ("It ‘was’ good." gave "Se ‘oli hyvän.").
  const bool closes_quote = Rule(s, kProc, 90001, [&] {
    return EndsWith(token(), u"s") && s.token(1) == u"' " && SingleQuoteOpenBefore(s);
  });
  if (auto act14 = Rule(s, kProc, 14, [&] {
        return EndsWith(token(), u"s") && s.token(1) == u"' " && !closes_quote;
      })) {
    s.setToken(1, u" ");
    std::u16string wanted = u":1";
    StripEnglishInflection(s, wanted, 0, u"");
    if (s.FoundFlag > 0) {
      s.setGenitive(0, 1);
      s.PluralFlag = 1;
      return Finish::kLeave;
    }
  }
  // A word after an opening quote: the word before the quote is left alone.
  if (auto act15 = Rule(s, kProc, 15, [&] { return s.TargetIndex > 2 && s.token(-1) == u" \""; })) {
    SetCodeAt(s, s.TargetIndex - 1, kCodeAbsorbed);
  }
  if (auto act16 = Rule(s, kProc, 16, [&] { return StartsWith(token(), u"H5N1-"); })) {
    s.appendSlot(u"H5N1");
    AppendCode(s, u"01");
    s.appendSlot(u" ");
    s.LookupKey = Mid(key, 6);
    s.setToken(0, key);
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return key == u"t-paidassa"; })) {
    return AnswerHandledAfter(s, u"T-shirt", kClassNoun, u"in");
  }

  // Fixed tokens, compared as typed.
  if (auto act18 = Rule(s, kProc, 18, [&] { return token() == kName1; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act19 = Rule(s, kProc, 19, [&] { return token() == kName2; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act20 = Rule(s, kProc, 20, [&] { return token() == u"PM"; })) {
    return AnswerHandled(s, u"pääministeri", kClassName);
  }
  if (auto act21 = Rule(s, kProc, 21, [&] { return token() == u"HS"; })) {
    return AnswerHandled(s, u"Helsinki Sanomat", kClassName);
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return token() == kName3; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act23 = Rule(s, kProc, 23, [&] { return token() == kName4; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act24 = Rule(s, kProc, 24, [&] { return token() == u"patient's"; })) {
    AnswerHandled(s, u"potilas", kClassNoun);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] {
        const std::u16string& t = token();
        return t.size() == kName4.size() + 1 && StartsWith(t, kName4) && t.back() == u'n';
      })) {
    AnswerHandled(s, kName4, kClassName);
    s.setGenitive(0, 1);
    return Finish::kHandled;
  }
  if (auto act26 = Rule(s, kProc, 26, [&] { return token() == kName5; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act27 = Rule(s, kProc, 27, [&] { return token() == kName6 && s.TargetIndex > 1; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act28 = Rule(s, kProc, 28, [&] { return token() == kName7; })) {
    return AnswerHandled(s, token(), kClassName);
  }
  if (auto act29 = Rule(s, kProc, 29, [&] { return s.TypedWord == u"EV"; })) {
    return AnswerHandled(s, u"sähköauto", kClassNoun);
  }

  if (auto act30 = Rule(s, kProc, 30, [&] { return key != u"i" && UpperIs(token(), key); })) {
    return AnswerHandled(s, token(), kClassName);
  }
  // "is being" / "are being": "being" is dropped, the auxiliary takes its place.
  if (auto act31 = Rule(s, kProc, 31, [&] { return s.token(2) == u"being" && InWordList(u" is are ", key); })) {
    s.SourceIndex += 2;
    s.setToken(0, s.token(-2));
    s.LookupKey = Lower(token());
  }
  // "kello" before an hour word in the ablative: "kello" is dropped.
  if (auto act32 = Rule(s, kProc, 32, [&] { return key == u"kello" && EndsWith(s.token(2), u"ltä"); })) {
    s.SourceIndex += 2;
    s.LookupKey = Lower(token());
  }
  if (auto act33 = Rule(s, kProc, 33, [&] { return key == u"kello" && BeginsWithDigit(s.token(2)); })) {
    s.PendingWord = u"at";
    s.SourceIndex += 2;
    if (EndsWith(token(), u":n")) {
      s.setToken(0, Left(token(), Len(token()) - 2));
      s.PendingWord = u"at";
    } else if (EndsWith(token(), u":een")) {
      s.setToken(0, Left(token(), Len(token()) - 4));
      s.PendingWord = u"to";
    }
    s.LookupKey = Lower(token());
    if (Len(key) == 1)
      s.LookupKey = u"0" + key + u":00";
    else if (Len(key) == 2)
      s.LookupKey = key + u":00";
    if (InRange([&] { return s.token(2) == u"aikaan"; })) s.setToken(2, u"");
    // The time is written: the dispatcher is told so, and does not go on to
    // write the number again.
    AnswerHandled(s, s.PendingWord + u" " + key, kClassPhrase);
    return Finish::kHandled;
  }
  if (auto act34 = Rule(s, kProc, 34,
           [&] { return EndsWith(token(), u":een") && Contains(u"123456789", CharAt(key, 1)); })) {
    AnswerHandled(s, Left(key, Len(key) - 4), kClassModifier);
    s.PendingWord = u"to";
    return Finish::kHandled;
  }
  return Finish::kGoOn;
}

}  // namespace

Finish TranslateShortForm(State& s) {
  const int source_index = s.SourceIndex;
  std::u16string typed_possessive;
  const Finish said = ShortFormRules(s, typed_possessive);
  // A plural possessive no rule translated is put back as typed, so that an
  // unknown word is copied and listed as the user typed it.
  if (!typed_possessive.empty() && said == Finish::kGoOn && s.FoundFlag <= 0 &&
      s.SourceIndex == source_index) {
    s.setToken(0, typed_possessive);
    s.setTypedWord(typed_possessive);
    s.LookupKey = Lower(typed_possessive);
  }
  return said;
}

}  // namespace kelvor
