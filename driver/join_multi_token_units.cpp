#include "driver/join_multi_token_units.h"

#include "core/ustr.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "text/escape_marks.h"
#include "text/split_sentences.h"

namespace kelvor {

namespace {

constexpr const char* kProc = "JoinMultiTokenUnits";
constexpr std::u16string_view kQuote = u"\"";
// A typed "&" and the stand-in of a typed "*" ("#" and "@" there open a
// hashtag or a handle).
constexpr std::u16string_view kGluedSingleMarks = u"&\uE00F";
static_assert(kGluedSingleMarks.back() == kEscapedAsterisk);

void RefreshKey(State& s) { s.LookupKey = Lower(s.tokenRefRel(0)); }

// The current key goes to the next output slot, uncoded; the separator after
// it becomes the current token.
void CopyKey(State& s) {
  s.appendSlot(s.LookupKey);
  ++s.SourceIndex;
  RefreshKey(s);
}

// The current token as typed goes to the next output slot, uncoded.
void CopyToken(State& s) {
  s.appendSlot(s.token(0));
  ++s.SourceIndex;
  RefreshKey(s);
}

// The lower-cased word and its separator go to the output as one unit with
// code "09"; the next word becomes the current token.
void CopyWordAndSeparator(State& s) {
  s.appendSlot(s.LookupKey);
  s.appendSlot(s.token(1));
  s.SourceIndex += 2;
  RefreshKey(s);
  AppendCode(s, kCodeOther);
}

// A web or e-mail address goes to the output exactly as typed, with its
// separator and code "09"; it is neither looked up nor listed as unknown.
void CopyAddressAndSeparator(State& s) {
  s.appendSlot(s.token(0));
  s.appendSlot(s.token(1));
  s.SourceIndex += 2;
  RefreshKey(s);
  AppendCode(s, kCodeOther);
}

bool HoldsTypedMark(std::u16string_view separator) {
  return separator.find_first_not_of(u" \t") != std::u16string_view::npos;
}

void SwapTokens(State& s, int a, int b) {
  const std::u16string first = s.token(a);
  s.setToken(a, s.token(b));
  s.setToken(b, first);
}

bool IsBlank(std::u16string_view text) { return TrimView(text).empty(); }

// A letter or another single character (no digit, blank or punctuation)
// typed between two marks, glued to both: "a" of 'Type "a"', "B" of "(B)",
// or one that opens the sentence before a closing mark.
bool IsQuotedSingleCharacter(const State& s) {
  const std::u16string& t = s.tokenRefRel(0);
  // (not a typed ellipsis, nor a stand-in the splitter wrote)
  if (t.size() != 1 || IsDigit(t[0]) || IsBlankOrBreak(t[0]) || (!IsLetter(t[0]) && t[0] >= u'\u2000') ||
      s.PunctuationMarks.find(t[0]) != std::u16string::npos || IsQuoteOrBracket(t[0]) ||
      IsEmphasisMark(t[0])) {
    return false;
  }
  const auto mark = [](char16_t c) { return IsQuoteOrBracket(c) || IsEmphasisMark(c); };
  const auto opening = [](char16_t c) { return kWordOpeningMarks.find(c) != std::u16string_view::npos; };
  // The closing mark is gone from the separator where another quoted word
  // follows ('"a" "b"' leaves ' "').
  std::u16string_view after = s.tokenRefRel(1);
  while (!after.empty() && after.front() == u' ') after.remove_prefix(1);
  if (after.empty() || !mark(after.front())) return false;
  if (s.SourceIndex > 1) {
    const std::u16string& before = s.tokenRefRel(-1);
    return !before.empty() && opening(before.back());
  }
  // At the sentence's start the opening mark is off the tokens: the
  // sentence opens with it, the character and a mark; or the splitter took
  // it off the sentence as well, or none was typed (a list's "a)"), and the
  // sentence opens with the character and a mark.
  if (s.SentenceIndex < 0 ||
      static_cast<size_t>(s.SentenceIndex) >= s.SourceSentences.size()) {
    return false;
  }
  const std::u16string_view sentence = TrimView(s.SourceSentences[static_cast<size_t>(s.SentenceIndex)]);
  return (sentence.size() > 1 && sentence[0] == t[0] && mark(sentence[1])) ||
         (sentence.size() > 2 && opening(sentence[0]) && sentence[1] == t[0] && mark(sentence[2]));
}

bool StartsWithBackslashOnly(std::u16string_view token) {
  const std::u16string_view t = TrimView(token);
  return StartsWith(t, u"\\") && !StartsWith(t, u"\\'");
}

void QuotesAndMarks(State& s) {
  if (auto act1 = Rule(s, kProc, 1, [&] { return s.LookupKey == u"oy" && LowerIs(s.tokenRefRel(4), u"ab"); })) {
    s.setToken(4, s.token(0) + u" " + s.token(2) + u" " + s.token(4));
    s.SourceIndex += 4;
    RefreshKey(s);
  }
  if (auto act2 = Rule(s, kProc, 2, [&] {
        return StartsWith(s.LookupKey, kQuote) && s.SourceIndex + 2 < s.SourceTokenCount;
      })) {
    if (s.TargetIndex > 1) s.setSlot(-1, s.slot(-1) + u" \"");
    s.setToken(0, Mid(s.token(0), 2));
    RefreshKey(s);
  }
  if (auto act3 = Rule(s, kProc, 3, [&] { return EndsWith(s.LookupKey, kQuote); })) {
    s.setToken(1, std::u16string(kQuote) + s.token(1));
    s.setToken(0, Left(s.token(0), Len(s.token(0)) - 1));
    RefreshKey(s);
  }
  if (auto act4 = Rule(s, kProc, 4, [&] { return EndsWith(s.LookupKey, u"-") && Len(s.LookupKey) > 2; })) {
    s.setToken(1, u"-" + s.token(1));
    s.setToken(0, Left(s.token(0), Len(s.token(0)) - 1));
    RefreshKey(s);
  }
}

void Passthroughs(State& s) {
  if (auto act5 = Rule(s, kProc, 5,
           [&] { return Contains(s.LookupKey, u"\r") || StartsWith(s.LookupKey, u"\\"); })) {
    CopyKey(s);
  }
  if (auto act6 = Rule(s, kProc, 6, [&] { return IsBlank(s.LookupKey); })) CopyKey(s);
  if (auto act7 = Rule(s, kProc, 7, [&] { return Contains(s.LookupKey, u"http"); })) {
    CopyAddressAndSeparator(s);
  }
  while (auto act8 = Rule(s, kProc, 8, [&] { return StartsWith(s.LookupKey, u"["); })) {
    CopyWordAndSeparator(s);
    if (s.SourceIndex + 2 >= s.SourceTokenCount) break;
  }
  if (auto act9 = Rule(s, kProc, 9, [&] { return Contains(s.LookupKey, u"www"); })) CopyAddressAndSeparator(s);
  // A typed "@" reaches the joiner escaped (raw only in single-word mode,
  // which splits no sentences).
  if (auto act10 = Rule(s, kProc, 10, [&] {
        return Contains(s.LookupKey, u"@") ||
               s.LookupKey.find(kEscapedAt) != std::u16string::npos;
      })) {
    CopyAddressAndSeparator(s);
  }
  if (auto act11 = Rule(s, kProc, 11, [&] {
        return Len(s.LookupKey) > 2 && s.SourceIndex > 1 && StartsWith(s.LookupKey, u"'");
      })) {
    // The key keeps its apostrophe.
    s.setSlot(0, s.slot(0) + u"'");
    s.setToken(0, Mid(s.token(0), 2));
  }
  if (auto act12 = Rule(s, kProc, 12, [&] { return IsBlank(s.tokenRefRel(0)); })) CopyToken(s);
  if (auto act13 = Rule(s, kProc, 13, [&] { return StartsWithBackslashOnly(s.tokenRefRel(0)); })) CopyToken(s);
  if (auto act14 = Rule(s, kProc, 14, [&] { return IsBlank(s.tokenRefRel(0)); })) CopyToken(s);
  if (auto act15 = Rule(s, kProc, 15, [&] { return StartsWithBackslashOnly(s.tokenRefRel(0)); })) CopyToken(s);
  // The marks take an output slot of their own; the key is left as it was.
  // A run of them ("...and") goes whole, so that the word is looked up
  // without any.
  const auto marks_to_own_slot = [&](std::u16string_view marks) {
    const std::u16string t = s.token(0);
    long n = 1;
    while (n < Len(t) && Contains(marks, Mid(t, n + 1, 1))) ++n;
    s.appendSlot(Left(t, n));
    s.setToken(0, Mid(t, n + 1));
  };
  if (auto act16 = Rule(s, kProc, 16, [&] {
        const std::u16string& t = s.token(0);
        return !IsBlank(t) && s.PunctuationMarks.find(t[0]) != std::u16string::npos;
      })) {
    marks_to_own_slot(s.PunctuationMarks);
  }
  // Added: a typed "&" or "*" glued before a word the tokeniser left it on (the first of a sentence) takes a slot of its own as well ("&Tule. Koira haukkuu." gave "&tule.", the word unknown).
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        const std::u16string& t = s.token(0);
        return s.SourceIndex == 1 && t.size() > 1 && kGluedSingleMarks.find(t[0]) != std::u16string_view::npos;
      })) {
    marks_to_own_slot(kGluedSingleMarks);
  }
  if (auto act17 = Rule(s, kProc, 17, [&] { return IsBlank(s.tokenRefRel(0)); })) CopyToken(s);
  // Departs from 90003 for the English "A" opening a sentence between marks of emphasis before
  // a noun or its modifier: it is the article, emphasised, not a quoted
  // letter ("_A_ dog barks." gave "_A_ koira haukkuu."; now "_Koira_
  // haukkuu.").
  const RuleScope acts90005(s);
  const bool emphasised_article =
      s.EnglishSource() && s.SourceIndex == 1 && s.tokenRefRel(0) == u"A" && Rule(s, kProc, 90005, [&] {
        const std::u16string& after = s.tokenRefRel(1);
        if (!IsBlankAndEmphasis(after) || !IsEmphasisMark(after.front())) return false;
        const std::optional<int> next = OwnEntryClass(s, s.tokenRefRel(2));
        return next.has_value() && (IsNounClass(*next) || *next == kClassModifier);
      });
  // Added: a letter or a single character typed in marks, or before the closing mark that opens a sentence ("a)"), is that character, copied as typed with its separator, neither an article nor a word ('Type "a" and press enter.' gave 'Näppäile "" ja paina enterin.', now 'Näppäile "a" ja paina enterin.'; "a) The dog barks." gave ") koira haukkuu.", now "a) koira haukkuu.").
  while (auto act90003 = !emphasised_article ? Rule(s, kProc, 90003, [&] { return IsQuotedSingleCharacter(s); })
                                             : RuleNotTried()) {
    CopyAddressAndSeparator(s);
  }
}

void FinnishJoins(State& s) {
  if (auto act18 = Rule(s, kProc, 18, [&] {
        const std::u16string first = Left(s.token(2), 1);
        return s.tokenRefRel(0) == u"Terve" && s.SourceIndex < 2 && Upper(first) == first;
      })) {
    s.appendSlot(u"Dear");
    AppendCode(s, kCodeLeaveAlone);
    ++s.SourceIndex;
  }
  if (auto act19 = Rule(s, kProc, 19, [&] { return s.tokenRefRel(0) == u"oy"; })) {
    for (int k : {4, 6, 8}) {
      if (InRange([&] { return LowerIs(Left(s.tokenRefRel(k), 2), u"ab"); })) s.SourceIndex += 2;
    }
  }
  if (auto act20 = Rule(s, kProc, 20, [&] {
        return InWordList(u" minä sinä me te ", LowerCased(s.tokenRefRel(0))) &&
               InWordList(u" olen olin olet olit olemme olimme olette olitte ", LowerCased(s.token(2)));
      })) {
    // Departs from passing over the pronoun and its separator alike: a mark typed in the separator stays before the verb ("Se oli hyvä, kun minä (olin) täällä." gave "when I was) here.", now "when (I was) here."; at a sentence's start "Minä (olin) onnekas." gives "I (was) lucky.").
    if (auto act90001 = Rule(s, kProc, 90001, [&] { return HoldsTypedMark(s.token(1)); })) {
      if (s.TargetIndex > 0) {
        PassOverWordKeepingSeparator(s);
      } else {
        // No slot stands before the sentence's first word: the verb's slot
        // takes the separator where its translation leaves the pronoun.
        s.PassedOverSeparator = s.token(1);
        s.SourceIndex += 2;
      }
    } else {
      s.SourceIndex += 2;
    }
  }
  if (auto act21 = Rule(s, kProc, 21, [&] {
        return s.tokenRefRel(0) == u"siitä" && TrimView(s.tokenRefRel(1)) == u"," && s.tokenRefRel(2) == u"että";
      })) {
    s.SourceIndex += 2;
    s.setToken(0, u"siitä");
  }
  if (auto act22 = Rule(s, kProc, 22, [&] { return LowerIs(s.tokenRefRel(0), u"oy"); })) {
    if (InRange([&] { return LowerIs(s.tokenRefRel(4), u"ab"); }) ||
        InRange([&] { return LowerIs(s.tokenRefRel(6), u"ab"); })) {
      s.SourceIndex += 2;
    }
    if (InRange([&] { return s.SourceIndex > 2 && LowerIs(s.tokenRefRel(-2), s.tokenRefRel(-2)); })) {
      s.SourceIndex += 2;
    }
  }
  RefreshKey(s);  // rule 23
  if (auto act24 = Rule(s, kProc, 24, [&] { return s.tokenRefRel(0) == u"välisenä" && s.tokenRefRel(2) == u"aikana"; })) {
    // The key stays "välisenä" until the lookup set-up reads the token.
    s.SourceIndex += 2;
  }
  if (auto act25 = Rule(s, kProc, 25, [&] { return StartsWith(s.LookupKey, u"-") && Len(s.LookupKey) > 2; })) {
    if (s.TargetIndex > 0) s.setSlot(-1, s.slot(-1) + u"-");
    s.setToken(0, Mid(s.token(0), 2));
    RefreshKey(s);
  }
}

void FinnishWordOrders(State& s) {
  if (auto act26 = Rule(s, kProc, 26,
           [&] { return InWordList(u" syttyä syttyi ", s.tokenRefRel(0)) && s.tokenRefRel(4) == u"tuleen"; })) {
    SwapTokens(s, 0, 2);
  }
  if (auto act27 = Rule(s, kProc, 27,
           [&] { return InWordList(u" minulla sinulla meillä heillä hänellä ", s.tokenRefRel(0)); })) {
    const bool negated = InRange([&] { return InWordList(u" ei eivät ", s.tokenRefRel(2)); });
    if (!negated &&
        InRange([&] { return InWordList(u" on oli ", s.tokenRefRel(4)) && s.tokenRefRel(6) != u"se"; })) {
      SwapTokens(s, 2, 4);
    }
    if (!negated && InRange([&] {
          return InWordList(u" on oli ", s.tokenRefRel(6)) && s.tokenRefRel(8) != u"se" && s.tokenRefRel(2) != u"oli";
        })) {
      const std::u16string two = s.token(2), four = s.token(4), six = s.token(6);
      s.setToken(2, six);
      s.setToken(4, two);
      s.setToken(6, four);
    }
  }
  if (auto act28 = Rule(s, kProc, 28, [&] { return s.tokenRefRel(0) == u"ota" && s.tokenRefRel(4) == u"vastaan"; })) {
    s.setToken(4, s.token(2));
    s.setToken(2, u"vastaan");
  }
  if (auto act29 = Rule(s, kProc, 29, [&] { return Contains(s.tokenRefRel(0), u"\u00ff"); })) {
    std::u16string t = s.token(0);
    t[t.find(u'\u00ff')] = u'.';
    s.setToken(0, t);
  }
}

}  // namespace

void PassOverWordKeepingSeparator(State& s) {
  const std::u16string separator = s.token(1);
  s.SourceIndex += 2;
  if (TrimView(separator).empty()) return;
  if (s.TargetIndex > 0) {
    s.setSlot(0, TrimRight(s.slot(0)) + separator);
  } else {
    s.appendSlot(TrimLeft(separator));
    // Departs from the plain drop: the separator, now in the output, leaves
    // the source, or the copy into the empty slot before the next word wrote
    // it a second time ("The (dog)" gave "( (koira)").
    if (auto act90050 = Rule(s, "TranslateText", 90050, [] { return true; })) s.setToken(-1, u"");
  }
}

void JoinMultiTokenUnits(State& s) {
  QuotesAndMarks(s);
  Passthroughs(s);
  if (Mid(s.DirectionCode, 8, 2) != u"SE") return;
  FinnishJoins(s);
  FinnishWordOrders(s);
}

}  // namespace kelvor
