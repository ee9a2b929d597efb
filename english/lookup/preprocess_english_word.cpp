// Fixed repairs of a source word and the phrase search that runs before the
// word's own lookup.

#include "core/ustr.h"
#include "english/lookup/lookup_helpers.h"
#include "english/lookup/lookup_support.h"
#include "lexicon/blocks.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/finish.h"
#include "state/rule.h"
#include "state/trial.h"
#include "text/escape_marks.h"

namespace kelvor {

namespace {

constexpr const char* kProcedure = "PreprocessEnglishWord";

// The longest phrase found so far and what its lookups set.
struct PhraseHit {
  int end = 0;  // source slot of the phrase's last word; 0 = none
  std::u16string translation;
  int found_flag = 0;
  int word_class = 0;
  std::u16string headword;
  std::u16string entry_record;
  int plural = 0;
  int genitive = 0;
};

// What one pass of the search learns about its key besides the lookup.
struct PassFlags {
  bool plural = false;    // " men" read as " man", or an English plural stem
  bool genitive = false;  // a possessive ending, or a genitive "-n"
};

void LookUpIf(State& s, bool condition, int cut, const char16_t* ending, bool& flag) {
  if (!condition || s.FoundFlag > 0) return;
  LookUpWord(s, cut, ending);
  if (s.FoundFlag > 0) flag = true;
}

// The lookups of one pass on LookupKey; FoundFlag tells whether one found
// the phrase.
void LookUpPhraseKey(State& s, const std::u16string& token, bool plural_possessive,
                     PassFlags& pass) {
  LookUpWord(s, 0, u"");
  if (s.FoundFlag > 0 && plural_possessive) pass.genitive = true;
  LookUpIf(s, EndsWith(s.LookupKey, u"n"), 1, u"", pass.genitive);
  if (s.FoundFlag == 0 && Contains(s.LookupKey, u" #")) {
    s.LookupKey = ReplaceAll(s.LookupKey, u" #", u"");
    LookUpWord(s, 0, u"");
  }
  if (s.EnglishSource()) {
    const bool plural_key = EndsWith(s.LookupKey, u"s") && Len(s.LookupKey) > 4 && Len(token) > 2;
    LookUpIf(s, plural_key, 1, u"", pass.plural);
    LookUpIf(s, plural_key, 2, u"", pass.plural);
    LookUpIf(s, plural_key, 3, u"y", pass.plural);
    LookUpIf(s, EndsWith(s.LookupKey, u"'s"), 2, u"", pass.genitive);
  }
  s.PumpEvents();
  if (s.EnglishSource()) LookUpIf(s, EndsWith(s.LookupKey, u"s"), 1, u"", pass.plural);
}

}  // namespace

Finish PreprocessEnglishWord(State& s) {
  s.FoundFlag = 0;
  int position = s.SourceIndex;
  const std::u16string typed = SourceWordAt(s, s.SourceIndex);
  AssignLower(s.LookupKey, typed);

  // The abbreviation of an electric car, typed in capitals.
  if (auto act2 = Rule(s, kProcedure, 2,
           [&] { return s.EnglishSource() && (typed == u"EV" || typed == u"EVs"); })) {
    s.FoundFlag = 1;
    s.appendSlot(u"sähköauto");
    s.CurrentClass = kClassNoun;
    if (EndsWith(s.LookupKey, u"s")) s.PluralFlag = 1;
    s.setTypedWord(s.LookupKey);
    return Finish::kGoOn;
  }

  // "do" at `at`, then "not" and a word that is no subject pronoun, in a
  // sentence that is no question.
  const auto do_not_without_subject = [&](int at) {
    return LowerIs(SourceWordAt(s, at), u"do") && SourceWordAt(s, at + 1) == u" " &&
           LowerIs(SourceWordAt(s, at + 2), u"not") && SourceWordAt(s, at + 3) == u" " &&
           HasSourceWord(s, at + 4) &&
           !InWordList(u" i you he she it we they ", Lower(SourceWordAt(s, at + 4))) &&
           !s.sentenceIsQuestion();
  };
  // The word is "älä"; the source words up to "not" go with it.
  const auto negative_imperative = [&](int words_taken) {
    s.FoundFlag = 1;
    s.appendSlot(u"älä");
    s.CurrentClass = kClassPhrase;
    s.setTypedWord(u"do");
    s.SourceIndex += words_taken;
    return Finish::kGoOn;
  };
  // Added: "Don't" or "Do not" opening a sentence that is no question, with
  // no subject after "not", is the negative imperative "älä" (the cleaning
  // has made "Don't" "Do not", which the opening rule for "älä" never saw:
  // "Tee ei avaa ikkunaa!"). "not" goes with it.
  if (auto act90001 = Rule(s, kProcedure, 90001, [&] {
        return s.EnglishSource() && s.TargetIndex == 0 && s.LookupKey == u"do" &&
               do_not_without_subject(s.SourceIndex);
      }))
    return negative_imperative(2);
  // Added beside the rule above: "Please don't" opening a sentence is the
  // negative imperative as well, and "please" goes with it ("Ole kiltti
  // eivät odota minua" for "Please don't wait for me").
  if (auto act90901 = Rule(s, kProcedure, 90901, [&] {
        return s.EnglishSource() && s.TargetIndex == 0 && s.LookupKey == u"please" &&
               SourceWordAt(s, s.SourceIndex + 1) == u" " &&
               do_not_without_subject(s.SourceIndex + 2);
      }))
    return negative_imperative(4);

  // An output word between an article and the noun after it is absorbed.
  if (auto act3 = Rule(s, kProcedure, 3, [&] {
        return CodesEnd(s, u"9001") && IsArticle(SourceWordAt(s, s.SourceIndex - 2));
      })) {
    SetCodeAt(s, s.TargetIndex - 3, u"88");
    s.setSlotAt(s.TargetIndex - 3, u"");
  }

  if (SourceWordAt(s, s.SourceIndex + 1) != u" ") return Finish::kGoOn;

  // "cost from" is read as "cost of".
  if (auto act5 = Rule(s, kProcedure, 5, [&] {
        return s.LookupKey == u"cost" && SourceWordAt(s, s.SourceIndex + 2) == u"from";
      })) {
    s.setTokenAt(s.SourceIndex + 2, u"of");
  }

  std::u16string phrase_key = s.LookupKey;
  std::u16string block_key =
      Len(phrase_key) == 1 ? phrase_key + u" " + SourceWordAt(s, s.SourceIndex + 2) : phrase_key;
  SelectDictionaryBlock(s, block_key);
  s.LookupKey = phrase_key;

  PhraseHit best;
  while (SourceWordAt(s, position + 1) == u" " && HasSourceWord(s, position + 2)) {
    s.PumpEvents();
    position += 2;
    std::u16string token = SourceWordAt(s, position);
    // Added: a lone Finnish "n" before a number is the short form of "noin" (about) and ends the phrase, where the genitive's "-n" cut below read it as the ending of the word before and took it into that word's phrase ("Hinta on n. 5 euroa." gave "The price is 5 euros.", now "The price is approx. 5 euros.").
    if (auto act90047 = Rule(s, kProcedure, 90047, [&] {
          const std::u16string number = SourceWordAt(s, position + 2);
          return s.FinnishSource() && token == u"n" && SourceWordAt(s, position + 1) == u" " && !number.empty() &&
                 IsDigit(number.front());
        })) {
      break;
    }
    // An apostrophe closing the word is no part of it. (A separator that is
    // punctuation stays in the sentence.)
    if (EndsWith(token, u"'")) {
      token.pop_back();
      s.setTokenAt(position, token);
    }
    // The key so far, a blank and the word lower-cased ("#" for an article).
    std::u16string next_key(TrimView(phrase_key));
    next_key += u' ';
    if (IsArticle(token)) {
      next_key += u'#';
    } else {
      AppendLower(next_key, token);
    }
    s.LookupKey = next_key;
    phrase_key = std::move(next_key);
    if (EndsWith(s.LookupKey, u"'")) {
      // A word that ended in two apostrophes ends the phrase: a comma
      // stands after it.
      s.LookupKey = ReplaceAll(s.LookupKey, u"'", u"");
      if (SourceWordAt(s, position + 1) == u" ") s.setTokenAt(position + 1, u", ");
    }
    if (EndsWith(s.LookupKey, u"'s")) s.LookupKey = ReplaceAll(s.LookupKey, u"'s", u"");
    // "xx" marks a word that ended in "s'".
    const bool plural_possessive = EndsWith(s.LookupKey, u"xx");
    if (plural_possessive) s.LookupKey = ReplaceAll(s.LookupKey, u"xx", u"s");
    // An article is read together with the word after it.
    if (EndsWith(s.LookupKey, u" #")) {
      if (SourceWordAt(s, position + 1) != u" " || !HasSourceWord(s, position + 2)) break;
      position += 2;
      token = SourceWordAt(s, position);
      s.LookupKey += u" " + Lower(token);
      phrase_key = s.LookupKey;
    }
    PassFlags pass;
    if (EndsWith(s.LookupKey, u" men")) {
      s.LookupKey = ReplaceAll(s.LookupKey, u" men", u" man");
      pass.plural = true;
    }

    Trial candidate(s);
    LookUpPhraseKey(s, token, plural_possessive, pass);
    // No longer entry can begin with this key.
    if (s.FoundFlag == 0 && !BufferHoldsBeforeBlank(s, s.LookupKey)) break;
    // A phrase found is kept and its slot given back at once; the phrase
    // kept last is written after the search.
    const bool found = s.FoundFlag > 0;
    PhraseHit hit;
    if (found) {
      hit = {position,
             TargetSlotAt(s, s.TargetIndex),
             s.FoundFlag,
             s.CurrentClass,
             s.Headword,
             s.EntryRecord,
             pass.plural ? 1 : s.PluralFlag,
             pass.genitive ? 1 : s.genitiveAt(s.TargetIndex)};
      candidate.Undo();
    }
    if (auto act17 = Rule(s, kProcedure, 17, [&] { return found; })) best = std::move(hit);
  }

  // A phrase that ran over an emptied word inside the sentence (the
  // tokeniser leaves one where it moved a word away: "Mitä| |on| || |tämä")
  // ends at the last word typed, so that the next pass skips the empty one
  // and no rule works on an empty typed word.
  while (best.end > s.SourceIndex && SourceWordAt(s, best.end).empty() &&
         SourceWordAt(s, best.end + 1) == u" ") {
    best.end -= 2;
  }
  // Departs from a phrase that runs over the word an ellipsis typed between blanks emptied: it ends at the last word typed too, and the blank before the ellipsis stays ("The dog ... sleeps." gave "Koira... nukkuu.", now "Koira ... nukkuu.").
  if (auto act90005 = (best.end > s.SourceIndex && SourceWordAt(s, best.end).empty())
                          ? Rule(s, kProcedure, 90005, [&] { return OnlyTypedEllipses(SourceWordAt(s, best.end + 1)); })
                          : RuleNotTried()) {
    best.end -= 2;
  }
  // The longest phrase kept replaces the word and the words it covers; the
  // act is told at the word the phrase begins with.
  if (auto act1001702 = Rule(s, kProcedure, 1001702, [&] { return best.end > 0; })) {
    s.FoundFlag = best.found_flag;
    s.appendSlot(best.translation);
    s.CurrentClass = best.word_class;
    s.Headword = best.headword;
    s.EntryRecord = best.entry_record;
    s.PluralFlag = best.plural;
    s.setGenitiveAt(s.TargetIndex, best.genitive);
    s.SourceIndex = best.end;
    return Finish::kLeave;
  }
  AssignLower(s.LookupKey, s.TypedWord);
  s.FoundFlag = 0;
  return Finish::kGoOn;
}

}  // namespace kelvor
