// The first stretch of link 10's inner block: a partitive pronoun before a
// passive verb ("minua" gives "i am"), verbs finished at once, an article
// before a genitive, the tracked possessive from names and gender words,
// number words, a capital for the first word, "would" for do-support, "osa"
// with a genitive, hyphenated coordinations, participle attributes as
// "which" clauses and modifier merges.
#include "fi_en/chain/rule_chain.h"
#include "fi_en/helpers/shared_helpers.h"
#include "fi_en/link10/link10_block_rules.h"
#include "fi_en/link10/link10_rules.h"
#include "state/rule.h"
#include "state/slot_actions.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::fien {

namespace {

constexpr const char* kProc = kLink10BlockProc;

// Partitive pronouns before a passive, finished verbs; true when a rule left.
bool Link10BlockPronounAndVerbRules(State& s) {
  if (auto act101 = Rule(s, kProc, 101, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               IsEntryOf(u" minua sinua meitä heitä häntä sitä ", LowerCased(s.token(-2)));
      })) {
    static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjects[] = {
        {u"minua", u"i am"},     {u"sinua", u"you are"}, {u"meitä", u"we are"},
        {u"heitä", u"they are"}, {u"häntä", u"he is"},   {u"sitä", u"it is"}};
    const std::u16string pronoun = Lower(s.token(-2));
    for (const auto& [partitive, subject] : kSubjects)
      if (pronoun == partitive) s.setSlot(-2, subject);
  }
  if (auto act102 = Rule(s, kProc, 102, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               StartsWith(s.PendingWord, u"is ") && s.token(-2) == u"nuoria";
      }))
    s.PendingWord = ReplaceWholeWords(s.PendingWord, u"is ", u"are ");
  if (auto act103 = Rule(s, kProc, 103, [&] {
        return CodesEnd(s, u"0301") && s.CurrentClass == kClassOther && !Contains(s.slot(-2), u" ");
      }))
    s.setSlot(-2, u"the " + s.slot(-2));
  if (auto act104 = Rule(s, kProc, 104, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && LowerIs(s.token(-2), s.PreviousHeadword);
      })) {
    ConjugateEnglishVerb(s);
    s.VerbForm = 0;
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return s.CodeString == u"01" && s.CurrentClass == kClassVerb &&
               LastLettersIn(u" vat vät ", s.token(0), 3);
      })) {
    if (s.VerbForm > 0) {
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
    }
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"0305") && IsNounClass(s.CurrentClass) &&
               EndsWith(s.slot(-2), u"ingly");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.PendingWord.empty() && MarkIs(s, -2, kMarkGenitive);
      })) {
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassPhrase;
    return true;
  }
  if (auto act108 = Rule(s, kProc, 108, [&] {
        return s.CodeString == u"018801" && IsNounClass(s.CurrentClass) && !s.PendingWord.empty() &&
               s.mark(-6, 6) == u"  ptg1";
      })) {
    std::u16string phrase = s.slot(-2);
    std::u16string article;
    ChooseArticleForPhrase(s, phrase, article);
    s.setSlot(-2, article + u" " + phrase);
    SetCodeRel(s, -2, kCodeAbsorbed);
    return true;
  }
  return false;
}

// The tracked possessive, numbers and word senses; never leaves.
void Link10BlockPossessiveAndSenseRules(State& s) {
  if (auto act109 = Rule(s, kProc, 109, [&] { return IsEntryOf(s.MaleFirstNames, LowerCased(Cur(s))); }))
    s.TrackedPossessive = u"his";
  if (auto act110 = Rule(s, kProc, 110, [&] { return IsEntryOf(s.FemaleFirstNames, LowerCased(Cur(s))); }))
    s.TrackedPossessive = u"her";
  if (auto act111 = Rule(s, kProc, 111,
           [&] { return IsEntryOf(s.NumberWords, LowerCased(Cur(s))) && s.PendingWord.empty(); }))
    s.CurrentClass = kClassModifier;
  if (auto act112 = Rule(s, kProc, 112, [&] { return Cur(s) == u"third" && s.genitive(0) > 0; })) {
    ReadAsGenitiveModifier(s);
  }
  const std::u16string t = Cur(s);
  const bool man = EndsWith(t, u" man") || t == u"man";
  const bool woman = EndsWith(t, u" woman") || t == u"women" || t == u"woman";
  if (auto act113 = Rule(s, kProc, 113, [&] { return man || woman; })) {
    // The last matching row of "man", "woman", "women" decides.
    s.TrackedPossessive = (t == u"man" || (!woman && man)) ? u"his" : u"her";
  }
  if (auto act114 = Rule(s, kProc, 114, [&] { return Cur(s) == u"parane"; })) {
    SetCur(s, u"improve");
    s.CurrentClass = kClassVerb;
  }
  if (auto act115 = Rule(s, kProc, 115, [&] { return EndsWith(Cur(s), u" i left"); }))
    SetCur(s, ReplaceAll(Cur(s), u" i left", u" giant"));
  if (auto act116 = Rule(s, kProc, 116, [&] {
        return s.TargetIndex == 1 && !Cur(s).empty() &&
               LowerIs(Left(s.token(0), 4), Left(Cur(s), 4));
      }))
    SetCur(s, UpperFirst(Cur(s)));
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               EndsWith(s.PendingWord, u"would");
      })) {
    if (StartsWith(s.slot(-2), u"do ")) {
      ReplaceInSlot(s, -2, u"do ", u"would ");
      s.PendingWord.clear();
    }
    if (StartsWith(s.slot(-2), u"does ")) {
      ReplaceInSlot(s, -2, u"does ", u"would ");
      s.PendingWord.clear();
    }
  }
}

// "osa" with a genitive, coordinations, participle clauses and merges;
// never leaves.
void Link10BlockPhraseMergeRules(State& s) {
  for (const int number : {118, 119}) {
    if (auto rule_act = Rule(s, kProc, number, [&] {
          const bool word_class =
              number == 118 ? IsNounClass(s.CurrentClass) : s.CurrentClass == kClassModifier;
          return CodesEnd(s, u"0101") && s.PendingWord.empty() && word_class &&
                 s.genitive(0) == 0 && s.token(-4) == u"osa" && s.genitive(-2) > 0;
        })) {
      s.setSlot(-4, s.slot(-4) + u" of");
      s.setSlot(-2, s.slot(-2) + u"'s");
    }
  }
  if (auto act120 = Rule(s, kProc, 120, [&] {
        return CodesEnd(s, u"0588") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.token(-3) == u"- " && IsEntryOf(u" and or ", s.slot(-2));
      })) {
    s.setSlot(-4, s.slot(-4) + u" " + s.slot(-2) + s.slot(-1) + Cur(s));
    s.TargetIndex -= 4;
    DropLastCode(s);
    DropLastCode(s);
  }
  if (auto act121 = Rule(s, kProc, 121, [&] {
        return CodesEnd(s, u"019503") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0;
      })) {
    MatchCapitalisationAndPlural(s);
    if (InRange([&] { return s.mark(-6, 6) == u"pr  pp"; })) {
      s.setSlot(-6, Cur(s) + u" which " + s.slot(-4) + u" " + s.slot(-2) + u" " + s.slot(-6));
      s.TargetIndex -= 6;
      DropLastCode(s);
      DropLastCode(s);
      DropLastCode(s);
      s.CurrentClass = kClassPhrase;
      s.setSeparator(u", ");
    }
  }
  if (auto act122 = Rule(s, kProc, 122, [&] {
        return CodesEnd(s, u"010505") && s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               s.genitive(0) == 0 && s.mark(-6, 6) == u"prva  ";
      }))
    MergeWithSeparator(s);
  if (auto act123 = Rule(s, kProc, 123, [&] {
        return CodesEnd(s, u"0301") && !s.PendingWord.empty() && IsNounClass(s.CurrentClass) &&
               StartsWith(s.slot(-4), u"to have ");
      }))
    SetCodeRel(s, -2, kCodeAbsorbed);
}

}  // namespace

bool Link10BlockOpeningRules(State& s) {
  if (Link10BlockPronounAndVerbRules(s)) return true;
  Link10BlockPossessiveAndSenseRules(s);
  Link10BlockPhraseMergeRules(s);
  return false;
}

}  // namespace kelvor::fien
