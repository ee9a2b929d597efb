// The last rules of the first batch: past tenses with person endings,
// participles, genitives, partitives tested in context, conditionals in
// -isi, -va forms, the whole words "a-talkissa" and "jääkö", and -ttava
// participles.
#include "core/ustr.h"
#include "finnish/analyser/analyse_word_form_rules.h"
#include "finnish/analyser/suffix_rules.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

using E = Ending;
using G = Guard;
using C = Context;

constexpr SuffixRule kPastTensesAndGenitives[] = {
    {.rule = 1602, .list = u" oi öi  ", .looks = {{1, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    // The past tense of an -ata verb with a person ending: "i", "you", "we".
    {.rule = 1603, .list = u" oin öin  ", .looks = {{3, u"ata"}}, .pending = u"i", .verb_form = 1},
    {.rule = 1604,
     .list = u" oit öit  ",
     .looks = {{3, u"ata"}},
     .pending = u"you",
     .verb_form = 1},
    {.rule = 1605,
     .list = u" oimme öimme  ",
     .looks = {{5, u"ata"}},
     .pending = u"we",
     .verb_form = 1},
    {.rule = 1606, .list = u" sivat sivät ", .looks = {{5, u"ta"}}, .verb_form = 1},
    {.rule = 1607, .list = u" lisi lisi ", .looks = {{1, u"ta"}}, .verb_form = 1},
    {.rule = 1608,
     .list = u" mista mistä milta miltä ",
     .ending = E::kInsideList,
     .context = C::kAfterNoun,
     .looks = {{5, u"a"}},
     .guard = G::kVerb,
     .pending = u"from",
     .verb_form = 3},
    {.rule = 1609, .list = u" oista öistä ", .looks = {{3, u"nen"}}},
    {.rule = 1610,
     .list = u" tita titä teta tetä deta detä neta netä ",
     .looks = {{3, u"taa"}, {3, u"a"}, {3, u"aa"}},
     .guard = G::kVerb,
     .pending = u"is",
     .verb_form = 2},
    {.rule = 1611,
     .list = u" en ",
     .looks = {{2, u""}, {1, u""}, {2, u"i"}},
     .guard = G::kNoVerb,
     .flags = kGenitive},
    {.rule = 1612, .list = u" tsi ", .looks = {{2, u"a"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 1613, .list = u" eidan eidän ", .looks = {{5, u"i"}}, .flags = kPlural | kGenitive},
    {.rule = 1614, .list = u" kon kön ", .looks = {{2, u"ko"}}, .flags = kGenitive},
    {.rule = 1615, .list = u" eja ejä ", .looks = {{3, u"i"}}, .flags = kPlural},
    {.rule = 1616, .list = u" ta tä ", .looks = {{2, u""}}},
    {.rule = 1617, .list = u" aa ää ", .looks = {{1, u""}}, .flags = kPlural},
    {.rule = 1618, .list = u" hty ", .looks = {{2, u"da"}}, .verb_form = 3},
    {.rule = 1619, .list = u" men ", .looks = {{2, u"i"}}, .flags = kGenitive},
    {.rule = 1620, .list = u" staan stään ", .looks = {{5, u"nen"}}, .pending = u"from"},
    {.rule = 1621, .list = u" tonta töntä ", .looks = {{2, u""}}},
    {.rule = 1622,
     .list = u" laisten läisten ",
     .looks = {{4, u"nen"}},
     .flags = kPlural | kGenitive},
};

constexpr SuffixRule kPluralParticiples[] = {
    {.rule = 1701, .list = u" ttuja ttyjä iduja idyjä ", .looks = {{2, u""}}, .flags = kPlural},
    {.rule = 1701,
     .looks = {{3, u"aa"}, {4, u"a"}, {6, u"taa"}},
     .guard = G::kVerb,
     .flags = kFollowOn | kPlural,
     .conjugate = 2,
     .word_class = kClassModifier},
    {.rule = 1702, .list = u" ju jy ", .looks = {{0, u"a"}}},
    {.rule = 1703, .list = u" tele ", .looks = {{4, u"della"}}},
    {.rule = 1704, .list = u" tit ", .looks = {{2, u"ti"}}, .flags = kPlural},
    {.rule = 1705, .list = u" si ", .looks = {{2, u"taa"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 1706, .list = u" aa ää ", .looks = {{1, u""}}, .guard = G::kBelow3Or5},
    {.rule = 1707, .list = u" nnut nnyt ", .looks = {{4, u"ta"}, {4, u"a"}}, .verb_form = 2},
    {.rule = 1708, .list = u" oita öitä ", .looks = {{1, u"taa"}}},
    {.rule = 1708, .looks = {{4, u"a"}}, .flags = kFollowOn | kPlural},
    {.rule = 1709, .list = u" ta tä ", .looks = {{1, u"taa"}}, .guard = G::kVerb},
    {.rule = 1710, .list = u" mmin ", .looks = {{3, u"pi"}}},
    {.rule = 1711, .list = u" neet ", .looks = {{4, u"a"}}, .verb_form = 2},
    {.rule = 1712, .list = u" sta stä ", .looks = {{2, u""}}},
    {.rule = 1713, .list = u" tomilla tömällä ", .looks = {{7, u"on"}}, .pending = u"with"},
    {.rule = 1714,
     .list = u" tuja tyjä ",
     .looks = {{4, u"a"}, {3, u"aa"}, {4, u"da"}},
     .flags = kPlural,
     .verb_form = 3},
    {.rule = 1714, .looks = {{2, u""}}, .flags = kFollowOn | kPlural},
    {.rule = 1715,
     .list = u" ojen öjen ",
     .ending = E::kBlankAfter,
     .looks = {{4, u"a"}},
     .flags = kPlural | kGenitive},
    {.rule = 1716,
     .list = u" aen äen len ",
     .looks = {{2, u"a"}, {2, u""}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassAdposition},
    {.rule = 1717,
     .list = u" kottu kötty ",
     .ending = E::kBlankAfter,
     .looks = {{3, u"a"}},
     .verb_form = 3},
    // A verbal noun in the illative: "to" + its -ing translation; another
    // word found is not taken.
    {.rule = 1718,
     .list = u" miseen misiin ",
     .ending = E::kBlankAfter,
     .looks = {{4, u"nen"}},
     .guard = G::kEndsInIng,
     .pending = u"to"},
    {.rule = 1719,
     .list = u" masta mästä ",
     .looks = {{4, u"inen"}},
     .word_class = kClassPhrase,
     .before = u"from "},
    {.rule = 1719,
     .looks = {{5, u"a"}},
     .flags = kFollowOn,
     .pending = u"from",
     .conjugate = 3,
     .word_class = kClassModifier},
    {.rule = 1720,
     .list = u" ilta iltä  ista istä",
     .ending = E::kInsideList,
     .context = C::kCapitalised,
     .looks = {{3, u""}, {4, u""}},
     .pending = u"from"},
    {.rule = 1721,
     .list = u" etkin ",
     .ending = E::kInsideList,
     .looks = {{5, u""}},
     .flags = kPlural,
     .pending = u"also"},
};

constexpr SuffixRule kVaForms[] = {
    {.rule = 1723,
     .list = u" van vän ",
     .looks = {{3, u"a"}},
     .flags = kIngForm,
     .word_class = kClassOther,
     .before = u"to be "},
};

constexpr SuffixRule kPersonEndingAlternatives[] = {
    {.rule = 1801, .looks = {{1, u""}}, .guard = G::kVerb, .pending = u"you"},
    {.rule = 1801, .looks = {{1, u""}}, .guard = G::kBelow3, .flags = kPlural},
};

constexpr SuffixRule kContextPartitives[] = {
    {.rule = 1802, .list = u" ta tä ", .looks = {{2, u"i"}}},
    {.rule = 1803,
     .list = u" ettu etty ",
     .looks = {{4, u"aa"}},
     .guard = G::kVerb,
     .verb_form = 3},
    {.rule = 1804, .list = u" si ", .looks = {{2, u"ta"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 1805, .list = u" misien ", .looks = {{4, u"nen"}}, .flags = kGenitive},
    {.rule = 1806, .list = u" ksen ", .looks = {{4, u"s"}}, .flags = kGenitive},
    {.rule = 1807, .list = u" jiin ", .looks = {{3, u"a"}}, .flags = kPlural, .pending = u"to"},
    {.rule = 1808, .list = u" teesta teestä ", .looks = {{6, u"e"}}, .pending = u"from"},
    {.rule = 1809, .list = u" aa ää ", .context = C::kAfterGenitive, .looks = {{1, u""}}},
    {.rule = 1810, .list = u" aa ää ", .context = C::kAfterModifier, .looks = {{1, u""}}},
    {.rule = 1811,
     .list = u" aa ää ",
     .context = C::kFirstSourceWord,
     .looks = {{1, u""}},
     .guard = G::kBelow3},
    {.rule = 1812, .list = u" kin ", .looks = {{2, u"ki"}}, .flags = kGenitive},
    {.rule = 1813, .list = u" lisen ", .looks = {{3, u"nen"}}, .flags = kGenitive},
    {.rule = 1814,
     .list = u" tuun tyyn ",
     .looks = {{4, u"da"}},
     .guard = G::kVerb,
     .pending = u"to",
     .verb_form = 3},
    {.rule = 1815, .list = u" sti ", .looks = {{1, u"aa"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 1815, .looks = {{3, u""}}, .guard = G::kClass5, .flags = kFollowOn},
    {.rule = 1816,
     .list = u" tettua tettyä ",
     .ending = E::kInsideList,
     .looks = {{5, u"aa"}, {5, u"taa"}},
     .verb_form = 2,
     .conjugate = 2,
     .before = u"be "},
    {.rule = 1817, .list = u" visi ", .looks = {{2, u"ta"}}, .guard = G::kVerb, .verb_form = 1},
    {.rule = 1818, .list = u" sta stä ", .context = C::kPreviousVerb, .looks = {{2, u""}}},
    {.rule = 1819, .list = u" mmilla mmillä ", .looks = {{5, u"pi"}}, .pending = u"with"},
    {.rule = 1820,
     .list = u" ksiaan ksiään ",
     .looks = {{6, u"s"}},
     .flags = kPlural,
     .pending = kTracked},
    {.rule = 1821, .list = u" aa ää ", .looks = {{1, u"ta"}}, .guard = G::kVerb, .flags = kPlural},
    {.rule = 1822, .list = u" llisen ", .looks = {{1, u"sti"}}, .flags = kGenitive},
    {.rule = 1823,
     .list = u" oista öistä ",
     .context = C::kAfterNoun,
     .looks = {{4, u""}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 1824, .list = u" televathan televäthän ", .looks = {{10, u"ella"}}},
};

constexpr SuffixRule kTtavaParticiples[] = {
    {.rule = 1902,
     .list = u" dettavaa dettävää tettevaa tettevää tettavaa tettävää duttavaa dyttävää ",
     .looks = {{7, u"taa"}},
     .guard = G::kVerb,
     .flags = kIngForm,
     .word_class = kClassModifier},
    {.rule = 1903,
     .list = u" dettava dettävä tettava tettävä duttava dyttävä ",
     .context = C::kAfterNounNoAuxiliary,
     .looks = {{6, u"taa"}, {6, u"aa"}},
     .guard = G::kVerb,
     .word_class = kClassPhrase,
     .before = u"must "},
    {.rule = 1904,
     .list = u" vat vät ",
     .context = C::kNextEndsInT,
     .looks = {{1, u""}},
     .guard = G::kClass5},
    {.rule = 1905,
     .list = u" vat vät ",
     .context = C::kAfterNounWithPending,
     .looks = {{1, u""}},
     .guard = G::kClass5},
};

constexpr SuffixRule kElativeAlternatives[] = {
    {.rule = 1908, .looks = {{3, u""}}, .pending = u"from"},
    {.rule = 1908, .looks = {{3, u"nen"}, {0, u"a"}}, .guard = G::kVerb, .flags = kEach},
};

constexpr SuffixRule kClosingSuffixes[] = {
    {.rule = 1909, .list = u" kselle ", .looks = {{6, u"s"}}, .pending = u"to"},
    {.rule = 1910,
     .list = u" kkaa kkää ",
     .looks = {{3, u"ata"}},
     .guard = G::kVerb,
     .flags = kPlural},
    {.rule = 1911,
     .list = u" kasivat käsivät ",
     .looks = {{7, u"ata"}},
     .guard = G::kVerb,
     .verb_form = 1},
    {.rule = 1912, .list = u" iita iitä ", .looks = {{3, u"s"}}, .flags = kPlural},
    {.rule = 1913, .list = u" paan pään ", .looks = {{3, u"i"}}, .pending = u"to"},
    {.rule = 1914,
     .list = u" joina jöinä ",
     .looks = {{4, u"a"}},
     .flags = kPlural,
     .pending = u"as"},
    {.rule = 1915, .list = u" jian jiän ", .looks = {{3, u"a"}}, .flags = kPlural | kGenitive},
    {.rule = 1916, .list = u" mia miä ", .looks = {{2, u"a"}}, .flags = kPlural},
    {.rule = 1916,
     .looks = {{3, u"a"}},
     .guard = G::kVerb,
     .flags = kFollowOn,
     .verb_form = 2,
     .after = u" by"},
};

// Conditional forms in -isi, also with -vatkin; the key is shortened only
// while the rule runs.
bool Conditionals(State& s, Batch& b) {
  const RuleScope acts1722(s);
  if (!Rule(s, kProc, 1722, [&] {
        return EndsIn(s.LookupKey, u" isi ", E::kInsideList, 3) ||
               EndsIn(s.LookupKey, u" isivatkin isivätkin ", E::kInsideList);
      })) {
    return false;
  }
  b.saved_word = s.LookupKey;
  if (EndsIn(s.LookupKey, u" isivatkin isivätkin ", E::kInsideList)) {
    s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 6);
  }
  if (EndsIn(s.LookupKey, u" isi ", E::kInsideList, 3)) {
    if (LookUpFirst(s, {{2, u"da"}, {2, u"ta"}})) {
      s.VerbForm = 1;
      return true;
    }
    if (LookUpFirst(s, {{3, u"a"}, {4, u"ta"}})) {
      s.PendingWord = u"would";
      return true;
    }
  }
  s.LookupKey = b.saved_word;
  if (EndsIn(s.LookupKey, u" isi ", E::kInsideList, 3)) {
    if (LookUpFirst(s, {{3, u"a"}})) {
      s.PendingWord = u"would";
      return true;
    }
    if (LookUpFirst(s, {{2, u"sta"}})) {
      s.VerbForm = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

bool PastTenseAndPartitiveRules(State& s, Batch&) {
  // A past participle in -nutta: the modifier "... -ed"; a form of "be"
  // earlier in the sentence is absorbed.
  if (auto act1601 = Rule(s, kProc, 1601, [&] { return EndsIn(s.LookupKey, u" nutta nyttä "); })) {
    const SuffixRule verb{.looks = {{5, u"da"}, {5, u"a"}}, .guard = G::kVerb};
    if (TryCandidates(s, verb)) {
      ReplaceCodes(s, u"95", u"88");
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.CurrentClass = kClassModifier;
      s.VerbForm = 0;
      return true;
    }
  }
  return RunSuffixRules(s, kPastTensesAndGenitives);
}

bool PluralParticipleAndConditionalRules(State& s, Batch& b) {
  if (RunSuffixRules(s, kPluralParticiples)) return true;
  if (Conditionals(s, b)) return true;
  return RunSuffixRules(s, kVaForms);
}

bool PersonEndingAndContextRules(State& s, Batch&) {
  // A past tense with a person ending: "-tin" is "i", "-tit" is "you"; the
  // form without its last letter may also be a plural noun.
  if (auto act1801 = Rule(s, kProc, 1801, [&] { return EndsIn(s.LookupKey, u" tin tit "); })) {
    if (TryAlternatives(s, kPersonEndingAlternatives)) return true;
    const SuffixRule verb{.looks = {{2, u"a"}, {2, u"taa"}}, .guard = G::kVerb, .verb_form = 1};
    if (TryCandidates(s, verb)) {
      s.PendingWord = EndsWith(s.token(0), u"n") ? u"i" : u"you";
      return true;
    }
  }
  return RunSuffixRules(s, kContextPartitives);
}

bool ClosingRules(State& s, Batch&) {
  if (auto act1901 = Rule(s, kProc, 1901, [&] { return s.LookupKey == u"a-talkissa"; })) {
    WriteSlot(s, u"in A-Talk", kClassPhrase);
    return true;
  }
  if (RunSuffixRules(s, kTtavaParticiples)) return true;
  if (auto act1906 = Rule(s, kProc, 1906, [&] { return s.LookupKey == u"jääkö"; })) {
    return FinishHoldingVerb(s, u"does", u"stay");
  }
  // A negated form after a negation word: the negation word's slot is
  // emptied and the verb takes "is not".
  if (auto act1907 = Rule(s, kProc, 1907,
           [&] { return EndsIn(s.LookupKey, u" eta etä ") && NegationSlot(s) > 0; })) {
    const SuffixRule verb{.looks = {{2, u"a"}}, .guard = G::kVerb};
    if (TryCandidates(s, verb)) {
      const int negation = static_cast<int>(NegationSlot(s));
      SetCodeAt(s, negation, u"08");
      s.setSlotAt(negation, u"");
      s.VerbForm = 2;
      s.PendingWord = u"is not";
      return true;
    }
  }
  if (auto act1908 = Rule(s, kProc, 1908, [&] { return EndsIn(s.LookupKey, u" sta stä "); })) {
    if (CodesEnd(s, u"05")) {
      const SuffixRule plain{.looks = {{2, u""}}};
      if (TryCandidates(s, plain)) return true;
    }
    if (TryAlternatives(s, kElativeAlternatives)) return true;
  }
  return RunSuffixRules(s, kClosingSuffixes);
}

}  // namespace kelvor::analyser
