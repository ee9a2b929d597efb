// The last rules of a prepositional phrase: the case ending adjusted to the
// word's shape, the shapes finished on their own (-inen words, numbers after
// a noun, foreign names, a second noun, acronyms) and the ordinary finish,
// the stem with the case ending.
#include <string_view>

#include "en_fi/helpers/prepositional_phrase.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor::prepositional_phrase {

namespace {

// Finnish adverbs that keep their form after a preposition.
constexpr char16_t kUninflectedAdverbs[] = u" noin eri yli yll\u00e4 alla eri poikki ";

// A person's name: its first word is a listed given name ("Anna
// Virtanen", "Tarja").
bool IsPersonName(const State& s, std::u16string_view name) {
  const std::u16string first = Lower(SplitFirstWord(name).word);
  return InWordList(s.MaleFirstNames, first) || InWordList(s.FemaleFirstNames, first) ||
         InWordList(s.EnglishMaleFirstNames, first) || InWordList(s.EnglishFemaleFirstNames, first);
}

void ChangeFirstLetter(std::u16string& ending, std::u16string_view letter) {
  if (!ending.empty()) ending = std::u16string(letter) + Mid(ending, 2);
}

// The stem an illative ending was put on: "valintaan" and "maahan" give
// "valinta" and "maa", "huoneeseen" gives "huonee", "taloihin" and
// "kysymyksiin" give "taloi" and "kysymyksi". Empty when the text is no
// illative.
std::u16string StrongStemOfIllative(std::u16string_view illative, bool plural) {
  const auto IsVowel = [](char16_t c) {
    return std::u16string_view(u"aeiouy\u00e4\u00f6").find(c) != std::u16string_view::npos;
  };
  const size_t n = illative.size();
  if (n < 3 || illative[n - 1] != u'n' || !IsVowel(illative[n - 2])) return {};
  if (illative[n - 3] == u'h') return std::u16string(illative.substr(0, n - 3));
  if (!plural && n >= 5 && illative.substr(n - 4) == u"seen" && IsVowel(illative[n - 5]))
    return std::u16string(illative.substr(0, n - 4));
  if (illative[n - 3] != illative[n - 2]) return {};
  return std::u16string(illative.substr(0, n - 2));
}

void EndingAdjustments(State& s, Phrase& p) {
  const std::u16string word = s.slot(0);
  std::u16string& stem = s.ParadigmEndings[p.k];
  if (auto act301 = Rule(s, kProc, 301,
           [&] { return p.ending == u"sta" && GetMarkAt(s, p.preposition_slot) == u"lt"; }))
    p.ending = u"lta";
  if (auto act302 = Rule(s, kProc, 302, [&] { return p.ending == u"lle" && Contains(word, u"in "); })) {
    p.ending = u"in";
    s.CutCount = 0;
  }
  if (auto act303 = Rule(s, kProc, 303, [&] { return p.ending == u"lle" && EndsWith(word, u"va"); }))
    p.ending = u"an";
  if (auto act304 = Rule(s, kProc, 304, [&] { return p.ending == u"lle" && EndsWith(word, u"v\u00e4"); }))
    p.ending = u"\u00e4n";
  const RuleScope acts90604(s);
  // Unlike 305, a noun in -i that the place-noun table gives the outer
  // cases keeps its allative ("järvelle", "mökille"): doubling made
  // "järviin", into the lakes, and "mökkiin", into the cottage.
  const bool listed_allative = Rule(s, kProc, 90604, [&] { return p.listed_series; });
  // A word in -i takes its illative by doubling: Helsinki, Helsinkiin.
  if (auto act305 = !listed_allative ? Rule(s, kProc, 305, [&] {
        return p.previous_allative != u"lle" && p.ending == u"lle" && EndsWith(word, u"i") &&
               !EndsWith(word, u"mpi");
      }) : RuleNotTried()) {
    p.ending.clear();
    s.CutCount = 0;
    s.setSlot(0, word + u"in");
    stem.clear();
    p.illative_made = true;
  }
  if (auto act306 = Rule(s, kProc, 306, [&] {
        const std::u16string tail = Right(stem, 2);
        return p.ending == u"lle" && (tail.empty() || Contains(u"oi\u00f6i", tail));
      })) {
    p.ending = u"hin";
    s.CutCount = 0;
  }
  for (const auto& [rule, shape] : {std::pair{307, u"kse"}, std::pair{308, u"ksi"}}) {
    if (auto rule_act = Rule(s, kProc, rule,
             [&, shape = shape] { return p.ending == u"lle" && EndsWith(stem, shape); })) {
      stem += Right(stem, 1) + u"n";
      p.ending.clear();
    }
  }
  // A word ending in a front vowel: the a's of the stem ending become ä.
  if (auto act309 = Rule(s, kProc, 309, [&] {
        return s.slot(0).empty() || Contains(u"\u00e4\u00f6y", Right(s.slot(0), 1));
      }))
    stem = ReplaceAll(stem, u"a", u"\u00e4");
  // The case ending on the stem ending follows the word's harmony vowel,
  // which the rule above leaves alone after any other last letter
  // ("Helsingissa", "kysymyksessa"); the word's own letters are not touched.
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return !s.slot(0).empty() && !p.appended.empty() && EndsWith(stem, p.appended);
      }))
    stem = Left(stem, Len(stem) - Len(p.appended)) + Harmonised(s, p.appended);
  // The stem holds the case ending.
  std::u16string strong;
  // Added: the essive is built on the strong stem of the illative, not on the weak stem of the other local cases ("valintana", "reittinä", "valintoina"; it gave the non-words valinnana, reitinä).
  if (auto act90010 = Rule(s, kProc, 90010, [&] {
        strong = StrongStemOfIllative(s.ParadigmEndings[p.k == 6 ? 9 : 8], p.k == 6);
        return InWordList(u" na n\u00e4 ", p.ending) && !strong.empty() &&
               Len(stem) > Len(p.ending) && EndsWith(stem, p.ending);
      }))
    stem = strong + p.ending;
  // An elative before the noun: the phrase takes the elative as well.
  if (auto act310 = Rule(s, kProc, 310, [&] {
        return EndingInList(u" sta st\u00e4 ", s.slot(-2), 3) &&
               InWordList(u" lta lt\u00e4 ", p.ending);
      }))
    ChangeFirstLetter(p.ending, u"s");
  if (auto act311 = Rule(s, kProc, 311, [&] {
        return EndingInList(u" staan st\u00e4\u00e4n ", s.slot(-2), 5) &&
               InWordList(u" lta lt\u00e4 ", p.ending);
      }))
    ChangeFirstLetter(p.ending, u"s");
}

}  // namespace

void CodeFinishedPhrase(State& s, const Phrase& p) {
  if (CodesEnd(s, u"90") && InRange([&] { return s.token(1) != u" "; })) {
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    s.setSlotAt(p.preposition_slot, u"");
    AppendCode(s, kCodeAbsorbed);
  } else {
    AppendCode(s, u"01");
  }
}

bool WordShapeRules(State& s, Phrase& p) {
  EndingAdjustments(s, p);
  const int ps = p.preposition_slot;
  // nainen: naiselle, naisille.
  if (auto act312 = Rule(s, kProc, 312, [&] { return EndingInList(u" ainen \u00e4inen ", s.slot(0), 5); })) {
    p.ending = (s.PluralFlag == 0 ? u"se" : u"si") + p.ending;
    const std::u16string word = s.slot(0);
    s.setSlot(0, Left(word, Len(word) - 3) + p.ending);
    if (CodesEnd(s, u"90")) {
      AppendCode(s, u"01");
      SetMarkAt(s, s.TargetIndex, kMarkPreposition);
    } else {
      FoldWithBlank(s);
    }
    Leave(p, Finish::kLeave);
    return true;
  }
  // room 12b: "huone 12b:ssa".
  if (auto act313 = Rule(s, kProc, 313, [&] { return NumericValue(s.slot(0)) > 0 && CodesEnd(s, u"01"); })) {
    s.setSlot(0, Trim(s.slot(0)) + u":" + p.ending);
    FoldWithBlank(s);
    Leave(p, Finish::kHandled);
    return true;
  }
  // Departs from the rule below, which reads an emoji as a name in a
  // consonant ("😀istä talosta"): it is copied as typed, with no ending.
  if (auto act90011 = Rule(s, kProc, 90011, [&] {
        return s.CurrentClass < kClassVerb && CodesEnd(s, u"90") && IsTwoCharacterSymbol(s.slot(0)) &&
               !InWordList(u" to into ", s.slotAt(ps));
      })) {
    if (s.SourceIndex + 2 >= s.SourceTokenCount) s.setSlotAt(ps, u"");
    return FinishPhraseWith(s, p, u"01");
  }
  // Departs from the rule below, which gives an emoji after "to" or "into"
  // the illative of a name ("😀iin taloon"): it is copied as typed, with no ending.
  if (auto act90012 = Rule(s, kProc, 90012, [&] {
        return s.CurrentClass < kClassVerb && CodesEnd(s, u"90") && IsTwoCharacterSymbol(s.slot(0)) &&
               s.slotAt(ps) == u"to";
      })) {
    return FinishPhraseWith(s, p, u"01");
  }
  // A foreign name ending in a consonant: Boston, Bostonissa. Not for a word
  // that has just become its own illative.
  if (auto act314 = Rule(s, kProc, 314, [&] {
        return !p.illative_made && s.CurrentClass < kClassVerb && CodesEnd(s, u"90") &&
               !Contains(u"aeiouy\u00e4\u00f6", Right(s.slot(0), 1)) && !s.slot(0).empty() &&
               BeginsWithCapital(s.token(0));
      })) {
    // The ending follows the name's harmony vowel, where the harmony by the
    // last letter gave every name in a consonant a back ending
    // ("Brysselissa" for Brysselissä).
    if (auto act90801 = Rule(s, kProc, 90801, [&] { return !p.ending.empty(); }))
      p.ending = Harmonised(s, p.ending);
    // After "to" a place name takes its illative, not the allative of the
    // preposition's column ("Wienille", "Amsterdamille" for Wieniin,
    // Amsterdamiin); a person keeps the allative ("Anna Virtaselle").
    if (auto act90802 = Rule(s, kProc, 90802, [&] {
          return s.slotAt(ps) == u"to" && p.ending == u"lle" && !IsPersonName(s, s.slot(0));
        }))
      p.ending = u"in";
    if (s.SourceIndex + 2 >= s.SourceTokenCount) s.setSlotAt(ps, u"");
    s.setSlot(0, s.slot(0) + u"i" + p.ending);
    return FinishPhraseWith(s, p, u"01");
  }
  // A second noun after a preposition and a noun joins the first.
  if (auto act315 = Rule(s, kProc, 315,
           [&] { return s.CurrentClass < kClassVerb && CodesEnd(s, u"9001"); })) {
    s.setSlot(0, StemForm(s, p));
    if (InRange([&] { return s.token(2) == u"or"; })) {
      s.setSlot(0, s.slot(0) + u" tai");
      s.SourceIndex += 2;
    }
    if (InRange([&] { return s.token(2) == u"and"; })) {
      s.setSlot(0, s.slot(0) + u" ja");
      s.SourceIndex += 2;
    }
    if (s.SourceIndex + 2 >= s.SourceTokenCount) s.setSlotAt(ps, u"");
    FoldWithBlank(s);
    Leave(p, Finish::kHandled);
    return true;
  }
  // An acronym takes the bare ending: EUssa.
  if (auto act316 = Rule(s, kProc, 316, [&] { return HasNoLowerCase(s.TypedWord); })) {
    s.setSlot(0, s.slot(0) + p.ending);
    if (InRange([&] { return s.token(1) != u" "; })) {
      AppendCode(s, u"01");
      s.setSlotAt(ps, u"");
      return true;
    }
    if (CodesEnd(s, u"90")) {
      AppendCode(s, u"01");
      return true;
    }
    if (CodesEnd(s, u"9001")) {
      FoldWithBlank(s);
      return true;
    }
  }
  return false;
}

void FinishRules(State& s, Phrase& p) {
  const int ps = p.preposition_slot;
  const size_t illative = p.k == 6 ? 9 : 8;
  // "to school in ...": the illative when a further preposition follows;
  // a word already made its own illative ("poliisiin") keeps it.
  if (auto act401 = Rule(s, kProc, 401, [&] {
        return s.slot(-2) == u"to" && s.token(1) == u" " && CodesEnd(s, u"90") &&
               InWordList(s.CasePrepositions, s.token(2));
      })) {
    // Unlike the illative of the rule around it, a noun the place-noun
    // table gives the outer cases keeps its allative before a further
    // preposition ("menimme järvelle heinäkuussa"), where the illative said
    // into the lake ("järveen").
    if (auto act90605 = Rule(s, kProc, 90605, [&] { return p.listed_series; })) {
      s.setSlot(0, StemForm(s, p));
    } else if (!p.illative_made) {
      if (s.CutCount == 0 && p.saved_cut > 0) s.CutCount = p.saved_cut;
      const std::u16string word = s.slot(0);
      s.setSlot(0, Left(word, Len(word) - s.CutCount) + s.ParadigmEndings[illative]);
    }
    SetCodeAt(s, ps, kCodeAbsorbed);
    s.setSlotAt(ps, u"");
    s.CurrentClass = kClassPhrase;
    s.PluralFlag = 0;
    SetMarkAt(s, s.TargetIndex - 2, kNoMark);
    return;
  }
  // An illative after an illative: "isoon taloon".
  if (auto act402 = Rule(s, kProc, 402, [&] {
        const std::u16string before = s.slot(-2);
        const long n = Len(before);
        return CodesEnd(s, u"9001") && s.slot(-4) == u"to" && n >= 3 &&
               Mid(before, n - 2, 1) == Mid(before, n - 1, 1) && EndsWith(before, u"n");
      })) {
    std::u16string& stem = s.ParadigmEndings[p.k];
    stem += Right(stem, 1) + u"n";
    s.CutCount = 0;
  }
  if (auto act403 = Rule(s, kProc, 403, [&] {
        return s.TargetIndex > 2 && EndingInList(u" lta lt\u00e4 ", s.slot(-2), 3) &&
               InWordList(u" sta st\u00e4 ", p.ending);
      }))
    ChangeFirstLetter(p.ending, u"l");

  if (auto act404 = Rule(s, kProc, 404, [&] {
        // A phrase opening the sentence too: one code alone is no "9001" tail.
        return (Len(s.CodeString) < 4 || !CodesEnd(s, u"9001")) &&
               !InWordList(kUninflectedAdverbs, s.slot(0)) &&
               NumericValue(s.slot(0)) == 0;
      })) {
    if (HasNoLowerCase(s.slot(0))) {
      s.setSlot(0, s.slot(0) + p.ending);
    } else {
      s.setSlot(0, StemForm(s, p));
      SetMarkAt(s, s.TargetIndex, kMarkPreposition);
    }
    CodeFinishedPhrase(s, p);
    Leave(p, Finish::kLeave);
    return;
  }

  if (auto act405 = Rule(s, kProc, 405, [&] { return CodesEnd(s, u"90") && BeginsWithCapital(s.TypedWord); }))
    CapitaliseCurrent(s);
  if (auto act406 = Rule(s, kProc, 406, [&] { return s.token(1) != u" "; })) s.setSlotAt(ps, u"");
  if (auto act407 = Rule(s, kProc, 407, [&] { return BeginsWithCapital(s.token(0)); })) CapitaliseCurrent(s);
  if (auto act408 = Rule(s, kProc, 408, [&] { return s.token(1) != u", " && s.token(1) != u" "; })) {
    s.setSlot(0, StemForm(s, p));
    SetCodeAt(s, ps, kCodeAbsorbed);
    s.PluralFlag = 0;
    return;
  }
  // Departs from 410, which leaves a number and its counted noun without the case when a word follows: "in 3 games last year" gave "3 peli viime vuonna"; the stem form, as 408 writes it before a mark, gives "3 pelissä viime vuonna".
  if (auto act90812 = Rule(s, kProc, 90812, [&] {
        const std::u16string number = FirstWord(s.slot(0));
        return CodesEnd(s, u"90") && Contains(s.slot(0), u" ") && EndsInDigit(number) &&
               NumericValue(number) > 0;
      })) {
    s.setSlot(0, StemForm(s, p));
    SetCodeAt(s, ps, kCodeAbsorbed);
    s.PluralFlag = 0;
    return;
  }
  // A modifier joined to the word before it, with the separator between.
  if (auto act409 = Rule(s, kProc, 409, [&] { return CodesEnd(s, u"01") || CodesEnd(s, u"05"); })) {
    if (PassesLowerCaseTest(s.TypedWord)) {
      const std::u16string word = s.slot(0);
      if (!word.empty()) s.setSlot(0, Lower(Left(word, 1)) + Mid(word, 2));
    }
    s.setSlot(0, StemForm(s, p));
    s.setSlot(-2, s.slot(-2) + s.slot(-1) + s.slot(0));
    s.TargetIndex -= 2;
    SetMarkAt(s, s.TargetIndex, kMarkPreposition);
    Leave(p, Finish::kHandled);
    return;
  }
  if (auto act410 = Rule(s, kProc, 410, [] { return true; })) {
    s.CurrentClass = kClassNoun;
    s.PumpEvents();
  }
  if (auto act411 = Rule(s, kProc, 411, [&] {
        return s.token(1) == u", " && BeginsWithCapital(s.token(2)) &&
               PassesLowerCaseTest(s.token(0));
      }))
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
  // "over ... of": the preposition becomes a postposition.
  if (auto act412 = Rule(s, kProc, 412, [&] { return s.token(2) == u"of"; })) {
    SetCodeAt(s, ps, u"61");
    s.CurrentClass = kClassFinnishPostposition;
    s.SourceIndex += 2;
  }
  if (auto act413 = Rule(s, kProc, 413, [&] { return NumericValue(s.token(2)) > 0; })) {
    s.setSlot(0, s.slot(0) + u" " + s.token(2));
    s.SourceIndex += 2;
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return CodesEnd(s, u"90"); }))
    SetMarkAt(s, s.TargetIndex, kMarkPreposition);
}

}  // namespace kelvor::prepositional_phrase
