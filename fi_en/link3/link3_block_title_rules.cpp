// Rules of the third link's inner block for a noun after a title, absorbed
// codes, "when" + participle, "something" before a noun, "add", the passive
// agent after a genitive, reported speech turned into "according to ...",
// numbers as modifiers, "can", "to" before a verb, a plural noun opening a
// sentence, "year-old", "to have ", "must not", two nouns joined over " -",
// an inverted opening, articles before objects, a title before a
// capitalised genitive, -miseksi forms, past-tense verbs and numbers after
// modifiers.
#include <optional>

#include "fi_en/chain/link_actions.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link3/link3_rules.h"
#include "fi_en/link3/link3_steps.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink3BlockProc;

// The speaker and its reporting verb, which closed the sentence after a
// comma, open it as "according to ...": the two last slots are taken into
// slot 1.
void OpenWithAccordingTo(State& s, std::u16string_view speaker) {
  s.setSlotAt(1, u"according to " + std::u16string(speaker) + u", " + s.slotAt(1));
  s.TargetIndex -= 4;
  DropLastCode(s);
}

// The slot (relative to the current word) that takes an article for an
// object noun: the noun after a verb or auxiliary, the modifier before it,
// the noun again after "be"/"been"; none otherwise.
std::optional<int> ArticleSlotForObject(const State& s) {
  std::optional<int> chosen;
  if (InRange([&] { return CodesEnd(s, u"03") || CodesEnd(s, u"95"); })) chosen = 0;
  if (InRange([&] { return CodesEnd(s, u"0305") || CodesEnd(s, u"9505"); })) chosen = -2;
  if (InRange([&] { return EndsWith(s.slot(-2), u" be") || EndsWith(s.slot(-2), u" been"); }))
    chosen = 0;
  return chosen;
}

// Rules 1 to 14.
Finish Link3BlockTitleSpeechRules(State& s) {
  if (auto act301 = Rule(s, kProc, 301, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) &&
               IsEntryOf(s.TitleWords, s.slot(-2));
      })) {
    MergeTakingGenitive(s);
    return Finish::kLeave;
  }
  if (auto act302 = Rule(s, kProc, 302, [&] { return CodesEnd(s, u"01") && s.CurrentClass == kClassModifier; }))
    AbsorbPrevious(s);
  if (auto act303 = Rule(s, kProc, 303, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               IsCasePreposition(s, s.PreviousPendingWord) && s.token(-1) != u" ";
      }))
    AbsorbPrevious(s);
  if (auto act304 = Rule(s, kProc, 304, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.PendingWord == u"when" && EndingInList(u" tua tyä ", s.token(0), 3);
      })) {
    ConjugateEnglishVerb(s);
    FoldIntoPrevious(s, u"when " + s.slot(-2) + u" " + Cur(s));
    SetCodeRel(s, 0, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  if (auto act305 = Rule(s, kProc, 305, [&] {
        return s.TargetIndex > 2 && s.token(1) == u" " && IsNounClass(s.CurrentClass);
      })) {
    const std::u16string previous = s.slot(-2);
    if (EndsWith(previous, u"thing") && Len(previous) > 6)
      s.setSlot(-2, ReplaceAll(previous, u"thing", u""));
    if (IsEntryOf(u" someone anyone everyone ", Right(s.slot(-2), 7)))
      s.setSlot(-2, Left(s.slot(-2), Len(s.slot(-2)) - 3));
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        return s.CurrentClass == kClassVerb && Cur(s) == u"increase" && s.token(1) != u" ";
      }))
    SetCur(s, u"add");
  if (auto act307 = Rule(s, kProc, 307, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && EndsWith(Cur(s), u" by") &&
               s.VerbForm > 0 && s.genitive(-2) > 0;
      })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u" by", u""));
    ConjugateAsModifier(s);
  }
  if (auto act308 = Rule(s, kProc, 308, [&] {
        return CodesEnd(s, u"0103") && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.token(-3) == u", " && s.token(1) != u" " &&
               IsEntryOf(u" tells says ", s.slot(-2));
      })) {
    MatchCapitalisationAndPlural(s);
    OpenWithAccordingTo(s, Cur(s));
    return EndBlockHandled(s);
  }
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return CodesEnd(s, u"01") && IsEntryOf(u" tells tell say ", Cur(s)) &&
               s.SourceIndex + 1 >= s.SourceTokenCount && s.CommaCount == 1 && s.slot(-3) == u", ";
      })) {
    const std::u16string article = NotUpperStart(s.slot(-2)) ? u"the " : u"";
    OpenWithAccordingTo(s, article + s.slot(-2));
    return EndBlockHandled(s);
  }
  if (auto act310 = Rule(s, kProc, 310, [&] { return NumericValue(Cur(s)) > 0 && s.CurrentClass == kClassName; }))
    s.CurrentClass = kClassModifier;
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm == 0 &&
               s.PendingWord.empty() && s.slot(-2) == u"could be";
      })) {
    s.setSlot(-2, u"can");
    return Finish::kLeave;
  }
  if (auto act312 = Rule(s, kProc, 312, [&] {
        return s.TargetIndex > 2 && Cur(s) == u"finnish" && s.token(0) == u"suomalaista" &&
               s.mark(-2) == kMarkNumeral;
      })) {
    ReadAsPluralNoun(s, u"finnish person");
  }
  // A verb kept as its own headword before a mark, after a word that is no
  // noun; a past form kept so is finite, not an infinitive.
  auto headword_verb_before_mark = [&] {
    return s.PreviousClass > kClassName && s.CurrentClass == kClassVerb && s.PendingWord.empty() &&
           s.Headword == s.token(0) && s.token(1) != u" " && s.VerbForm != 1;
  };
  // Departs from rule 313 below, which marks such a verb for a "to" infinitive: a reading that carries its subject ("olet": "you are") is finite ("Talo, jossa olet,": "where you are", where it gave "where to you are").
  if (auto act90301 = Rule(s, kProc, 90301,
           [&] { return headword_verb_before_mark() && ReadingWithSubject(Cur(s)); })) {
    AppendCode(s, u"03");
    return EndBlockHandled(s);
  }
  if (auto act313 = Rule(s, kProc, 313, headword_verb_before_mark))
    s.PendingWord = u"to";
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return s.CurrentClass == kClassNoun && s.PluralFlag > 0 && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.TargetIndex == 1;
      })) {
    MatchCapitalisationAndPlural(s);
    s.CodeString = u"01";
    return EndBlockHandled(s);
  }
  return Finish::kGoOn;
}

// Rules 15 to 27.
Finish Link3BlockInversionArticleRules(State& s) {
  if (auto act315 = Rule(s, kProc, 315, [&] { return EndsWith(Cur(s), u"-year old"); }))
    SetCur(s, ReplaceAll(Cur(s), u"year old", u"year-old"));
  if (auto act316 = Rule(s, kProc, 316, [&] { return Contains(Cur(s), u"it has "); }))
    SetCur(s, ReplaceWholeWords(Cur(s), u"it has ", u"to have "));
  if (auto act317 = Rule(s, kProc, 317, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               s.slot(-2) == u"has been got";
      }))
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" got", u""));
  if (auto act318 = Rule(s, kProc, 318,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"mental" && s.token(0) == u"hengen"; })) {
    SetCur(s, u"person");
    s.CurrentClass = kClassNoun;
  }
  if (auto act319 = Rule(s, kProc, 319, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.slot(-2) == u"must not";
      })) {
    s.setSlot(-2, u"does not get");
    SetCodeRel(s, -2, u"03");
  }
  if (auto act320 = Rule(s, kProc, 320, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               EndsWith(s.slot(-2), u" and") && s.token(-3) != u"- ";
      }))
    s.setSlot(-2, s.slot(-2) + u",");
  if (auto act321 = Rule(s, kProc, 321, [&] {
        return CodesEnd(s, u"0301") && IsNounClass(s.CurrentClass) && s.token(-1) == u" -";
      })) {
    FoldWithBlank(s);
    SetMarkRel(s, 0, kMarkGenitive);
    SetCodeRel(s, -2, kCodeAbsorbed);
    return EndBlockHandled(s);
  }
  if (auto act322 = Rule(s, kProc, 322, [&] {
        return s.CodeString == u"010305" && IsNounClass(s.CurrentClass) && s.PendingWord.empty() &&
               s.genitive(0) == 0 && s.mark(-6, 4) == u"prpt" && !Contains(s.slot(-4), u" ");
      })) {
    if (s.PluralFlag > 0) PluraliseEnglishNoun(s);
    s.setSlot(-6, s.slot(-2) + u" " + Cur(s) + u" " + s.slot(-4) + u" " + s.slot(-6));
    s.TargetIndex -= 6;
    s.CodeString = kCodeAbsorbed;
    return EndBlockHandled(s);
  }
  if (auto act323 = Rule(s, kProc, 323, [&] {
        return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && s.genitive(0) == 0 &&
               s.PendingWord.empty() && NotUpperStart(s.token(0));
      })) {
    const std::optional<int> chosen = ArticleSlotForObject(s);
    if (chosen && s.CurrentClass == kClassNoun) {
      PrependArticleAt(s, *chosen);
      return Finish::kLeave;
    }
  }
  if (auto act324 = Rule(s, kProc, 324, [&] {
        return CodesEnd(s, u"01") && IsNounClass(s.CurrentClass) && s.genitive(0) > 0 &&
               BeginsWithCapital(s.TypedWord) && IsEntryOf(s.TitleWords, LowerToken(s, -2));
      })) {
    MergeWithBlank(s);
    s.setGenitive(0, 1);
  }
  if (auto act325 = Rule(s, kProc, 325, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassOther && StartsWith(Cur(s), u"for ") &&
               EndsWith(s.Headword, u"miseksi");
      })) {
    FinishInFrontOfPrevious(s, u" ");
    return EndBlockHandled(s);
  }
  if (auto act326 = Rule(s, kProc, 326, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty();
      })) {
    ConjugateEnglishVerb(s);
    FinishWithMark(s, u"03", kMarkPastTense);
    return EndBlockHandled(s);
  }
  if (auto act327 = Rule(s, kProc, 327, [&] { return NumericValue(Cur(s)) > 0 && CodesEnd(s, u"05"); })) {
    FinishFoldedWithBlankMarked(s, kMarkNumeral);
    return EndBlockHandled(s);
  }
  return Finish::kGoOn;
}

}  // namespace

Finish Link3BlockTitleRules(State& s) {
  return FirstEnding(s, {Link3BlockTitleSpeechRules, Link3BlockInversionArticleRules});
}

}  // namespace kelvor::fien
