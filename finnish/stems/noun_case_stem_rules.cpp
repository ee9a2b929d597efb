// The stem rules of AnalyseNounCase, run on the key less its case ending:
// consonant gradation and the plural "i" undone, the -kse- and -se- stems,
// participle, comparative and irregular stems, and the last-resort noun
// tables. Each rule runs only while nothing is found; a hit runs on to the
// end unless its row returns, and a filter row refuses a hit of a function
// word or phrase class, after which the rules go on looking.
#include <optional>

#include "core/ustr.h"
#include "finnish/stems/noun_case_rules.h"
#include "lexicon/adjective_reading.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::noun_case {

namespace {

using analyser::EndsIn;
using E = analyser::Ending;
using G = analyser::Guard;
using F = analyser::Finder;

// Runs the rows in order; true when a row that returns found its word.
template <std::size_t N>
bool RunStemRules(State& s, Call& c, const StemRule (&rows)[N]) {
  bool held = false;
  std::optional<RuleScope> acts;
  for (const StemRule& row : rows) {
    if ((row.flags & kFollowOn) == 0) {
      // The act of the row's rule is its stems and those of the follow-on
      // rows after it, up to the next rule's row (a scope only when the
      // trace listens).
      if (s.RuleScopeChange) [[unlikely]] {
        acts.reset();
        acts.emplace(s);
      }
      held = Rule(s, kNounCase, row.rule, [&] {
        return s.FoundFlag == 0 && EndsIn(s.LookupKey, row.list, row.ending, row.n) &&
               analyser::ContextHolds(s, row.context);
      });
    } else if (s.FoundFlag != 0) {
      held = false;
    }
    if (held && TryStemRule(s, c, row) && (row.flags & kReturn) != 0) return true;
  }
  return false;
}

// A hit of a class above 5 (a function word, a phrase) is refused.
// A helper, not rows: the same refusal stands at five places of the list,
// each under its own number.
void Filter(State& s, Call& c, int rule) {
  const RuleScope rule_acts(s);
  if (!Rule(s, kNounCase, rule,
            [&] { return s.FoundFlag > 0 && s.CurrentClass > kClassModifier; })) {
    return;
  }
  if (c.hit) {
    // The rows after the filter go on from the key the refused hit left.
    c.hit->UndoKeeping(&WordState::LookupKey);
    c.hit.reset();
  } else {
    s.FoundFlag = 0;
    s.TargetIndex -= 1;
  }
}

// The key's last letters in the list, while nothing is found.
bool Stem(const State& s, const analyser::EndingList& list, long n = 0) {
  return s.FoundFlag == 0 && EndsIn(s.LookupKey, list, E::kIn, n);
}

// Undoes the hit that stands now.
void Refuse(Call& c) {
  if (!c.hit) return;
  c.hit->Undo();
  c.hit.reset();
}

// ----- First block ------------------------------------------------------------

constexpr StemRule kFirstBlock[] = {
    {.rule = 401, .list = u" ksi ", .tries = {{3, u"s"}}},
    {.rule = 402, .list = u" ei ", .tries = {{2, u"i"}}, .flags = kPlural},
    {.rule = 403, .list = u" iaa iää ", .tries = {{1, u"s"}}},
    {.rule = 404, .list = u" lle ", .tries = {{3, u""}}, .flags = kReturn, .pending = u"to"},
    {.rule = 405, .list = u" ee ", .tries = {{2, u"a"}}, .guard = G::kVerb, .verb_form = 2},
    {.rule = 406, .list = u" pui ", .tries = {{2, u"pu"}}, .flags = kPlural},
    {.rule = 407, .list = u" kei ", .tries = {{3, u"e"}}, .flags = kPlural},
    {.rule = 408, .list = u" aa ää ", .tries = {{1, u"s"}}},
    {.rule = 409, .list = u" ji ", .tries = {{1, u"a"}}, .flags = kPlural},
    {.rule = 410, .list = u" da dä ", .tries = {{2, u"ta"}}},
    {.rule = 411, .list = u" aude äyde ", .tries = {{2, u"si"}}},
    {.rule = 412, .list = u" me ", .tries = {{0, u"n"}}},
    {.rule = 413, .list = u" ti ", .tries = {{1, u"ti"}}},
    {.rule = 414, .list = u" ki ", .tries = {{1, u"ki"}}},
    {.rule = 415, .list = u" de ", .tries = {{3, u"ksi"}, {2, u"si"}, {2, u"s"}}},
    {.rule = 416, .list = u" du ", .tries = {{2, u"tu"}}},
    {.rule = 417, .list = u" dei ", .tries = {{3, u"ti"}}, .flags = kPlural},
    // The stem itself.
    {.rule = 418, .list = u"", .ending = E::kTail, .tries = {{0, u""}}},
};

constexpr StemRule kFirstBlockAfterFilter[] = {
    {.rule = 421, .list = u" tee ", .tries = {{3, u"de"}}},
    // Rules 422 and 423 repeat 408 and 407: a candidate the filter refused
    // is found again here and then stands.
    {.rule = 422, .list = u" aa ää ", .tries = {{1, u"s"}}},
    {.rule = 423, .list = u" kei ", .tries = {{3, u"e"}}},
    {.rule = 424, .list = u" lloi llöi ", .tries = {{1, u""}}, .flags = kPlural},
    {.rule = 425, .list = u" tetui tetyi ", .tries = {{4, u"aa"}, {4, u"ua"}}, .verb_form = 3},
    {.rule = 426, .list = u" laise läise ", .tries = {{2, u"nen"}, {5, u""}}},
    {.rule = 427, .list = u" oji ", .tries = {{1, u"a"}}, .flags = kPlural},
    {.rule = 428, .list = u" ei ", .tries = {{1, u""}}, .flags = kPlural},
    {.rule = 429, .list = u" ee ", .tries = {{1, u""}}},
    {.rule = 430, .list = u" rki ", .tries = {{1, u"ki"}}},
    {.rule = 431, .list = u" tei ", .tries = {{2, u"i"}}, .flags = kPlural},
    {.rule = 432, .list = u" nei ", .tries = {{3, u"ta"}}, .flags = kPlural},
    {.rule = 433, .list = u" maisi mäisi laisi läisi ", .tries = {{2, u"nen"}}, .flags = kPlural},
    // "kankai-" of "kangas": the entries have four letters.
    {.rule = 434, .list = u" nkai nkäi ", .tries = {{3, u"gas"}}, .flags = kPlural},
    {.rule = 435, .list = u" nnei ", .tries = {{3, u"ti"}}, .flags = kPlural},
    {.rule = 436, .list = u" doi döi ", .tries = {{3, u"to"}}, .flags = kPlural},
};

constexpr StemRule kFirstBlockLast[] = {
    {.rule = 438, .list = u" uei ", .tries = {{1, u""}}, .flags = kPlural},
    // Added: the case stem of a numeral in -än or -an is the numeral less its "n" ("seitsemältä", "kahdeksalla", "yhdeksässä"), which no row read, so the stem was copied as a name.
    {.rule = 90102, .list = u" emä ksa ksä ", .tries = {{0, u"n"}}, .guard = G::kClass5},
};

// Consonant gradation anywhere in the stem: its first "d" read as "t".
void GradationDToT(State& s, Call& c) {
  const RuleScope acts420(s);
  if (!Rule(s, kNounCase, 420, [&] { return s.FoundFlag == 0 && Contains(s.LookupKey, u"d"); })) {
    return;
  }
  const std::u16string spare = s.LookupKey;
  const long d = Find(s.LookupKey, u"d");
  s.LookupKey = Left(spare, d - 1) + u"t" + Mid(spare, d + 1);
  TryStemRule(s, c, {.tries = {{0, u""}}});
  s.LookupKey = spare;
}

// -hko adjectives: "somewhat big", or "-ish" for an English adjective in -y.
void SomewhatAdjective(State& s, Call& c) {
  const RuleAct act437 = Rule(s, kNounCase, 437, [&] { return Stem(s, u" hko hkö "); });
  if (!act437) return;
  if (!TryStemRule(s, c, {.tries = {{3, u""}}, .guard = G::kClass5})) return;
  const std::u16string slot = s.slot(0);
  if (EndsWith(slot, u"y")) {
    s.setSlot(0, Left(slot, Len(slot) - 1) + u"ish");
  } else {
    s.setSlot(0, u"somewhat " + slot);
  }
}

// A -de- stem whose base form's entry gives a modifier first is read as
// that modifier: "kuude-" is the stem of kuusi, six, while the noun kuusi,
// spruce, inflects with "kuuse-".
void ModifierDeStem(State& s, Call& c) {
  // Added ahead of row 415, whose lookup takes the noun by the word's place:
  // a -de- stem of a word whose entry gives a modifier first is read as that
  // modifier ("kuudella" gave "On the spruce", now "On six").
  if (const RuleScope acts90101(s);
      acts90101.When(Rule(s, kNounCase, 90101, [&] { return Stem(s, u" de "); }) && [&] {
        const AdjectiveReadingScope modifier;
        return TryStemRule(s, c, {.tries = {{2, u"si"}}, .guard = G::kClass5});
      }())) {
  }
}

bool FirstBlock(State& s, Call& c) {
  ModifierDeStem(s, c);
  if (RunStemRules(s, c, kFirstBlock)) return true;
  Filter(s, c, 419);
  GradationDToT(s, c);
  if (RunStemRules(s, c, kFirstBlockAfterFilter)) return true;
  SomewhatAdjective(s, c);
  return RunStemRules(s, c, kFirstBlockLast);
}

// ----- Participle stems and the second block ----------------------------------

// A plural elative of a plural subject's noun; an adjective right after a
// noun is refused.
bool PluralSubjectElative(State& s, Call& c) {
  const RuleScope acts501(s);
  if (!Rule(s, kNounCase, 501,
            [&] { return Stem(s, u" eista eistä ") && s.PluralSubjectFlag > 0; })) {
    return false;
  }
  if (!TryStemRule(s, c, {.tries = {{3, u"", F::kNounBase, 6}}})) return false;
  if (s.CurrentClass == kClassModifier && CodesEnd(s, u"01")) {
    Refuse(c);
    return false;
  }
  s.PendingWord = u"from";
  s.PluralFlag = 1;
  return true;
}

// Past participles in their oblique stems (-nee-, -nei-): the preposition of
// the case the word entered with, "as" for an essive.
bool ObliqueParticiple(State& s, Call& c) {
  const RuleAct act502 = Rule(s, kNounCase, 502, [&] { return Stem(s, u" nee nei "); });
  if (!act502) return false;
  const StemRule row{
      .tries = {{2, u"a"}, {3, u"ut", F::kVerbBase, 4}, {3, u"yt", F::kVerbBase, 4}}};
  if (!TryStemRule(s, c, row)) return false;
  s.PendingWord = EntryCasePreposition(s, c);
  if (InRange([&] { return EndsIn(s.token(0), u" na nä ", E::kIn, 2); })) s.PendingWord = u"as";
  s.VerbForm = 2;
  return true;
}

bool StemInT(State& s, Call& c) {
  const RuleAct act503 = Rule(s, kNounCase, 503, [&] { return Stem(s, u" ee "); });
  if (!act503) return false;
  if (!TryStemRule(s, c, {.tries = {{0, u"t"}}})) return false;
  s.PendingWord = EntryCasePreposition(s, c);
  return true;
}

void LuksiStem(State& s, Call& c) {
  const RuleAct act504 = Rule(s, kNounCase, 504, [&] { return Stem(s, u" lukse luksi "); });
  if (!act504) return;
  if (TryStemRule(s, c, {.tries = {{3, u"s"}}}) && EndsWith(s.LookupKey, u"i")) s.PluralFlag = 1;
}

constexpr StemRule kSecondBlock[] = {
    {.rule = 505, .list = u" lloi llöi ", .tries = {{3, u"to"}}, .flags = kPlural},
    {.rule = 506, .list = u" aisi äisi ", .tries = {{2, u"nen"}}},
};

// Whether the word and the next one both end in one of the endings.
bool BothEndIn(const State& s, const analyser::EndingList& list, long n) {
  const bool m1 = InRange([&] { return EndsIn(s.token(0), list, E::kIn, n); });
  const bool m2 = InRange([&] { return EndsIn(s.token(2), list, E::kIn, n); });
  return m1 && m2;
}

// Participle stems in -ee-/-ei-: a verb agreeing in case with the next word
// after a noun that left a preposition stays a passive participle; any other
// verb becomes an English past participle.
bool ParticipleStem(State& s, Call& c) {
  const RuleAct act507 = Rule(s, kNounCase, 507, [&] { return Stem(s, u" ee ei "); });
  if (!act507) return false;
  const StemRule row{.tries = {{1, u""}, {2, u"ut", F::kVerbBase, 4}, {2, u"yt", F::kVerbBase, 4}}};
  if (!TryStemRule(s, c, row) || s.CurrentClass != kClassVerb) return false;
  s.VerbForm = 2;
  const bool agree =
      BothEndIn(s, u" sta stä ", 3) || BothEndIn(s, u" ssa ssä ", 3) || BothEndIn(s, u" lle ", 3);
  if (CodesEnd(s, u"01") && !s.PreviousPendingWord.empty() && agree) {
    s.PendingWord.clear();
    s.VerbForm = 3;
    return true;
  }
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassModifier;
  return false;
}

constexpr StemRule kSecondBlockEnd[] = {
    {.rule = 508, .list = u" mmi ", .tries = {{2, u"pi"}, {4, u"empi"}}, .flags = kPlural},
    // The bare stem, as a word of a content class.
    {.rule = 509, .list = u"", .ending = E::kTail, .tries = {{0, u""}}, .flags = kUpToAdjective},
    {.rule = 510, .list = u" rroi rröi ", .tries = {{3, u"ta"}}, .flags = kPlural},
};

bool SecondBlock(State& s, Call& c) {
  if (PluralSubjectElative(s, c)) return true;
  if (ObliqueParticiple(s, c)) return true;
  if (StemInT(s, c)) return true;
  LuksiStem(s, c);
  if (RunStemRules(s, c, kSecondBlock)) return true;
  if (ParticipleStem(s, c)) return true;
  if (RunStemRules(s, c, kSecondBlockEnd)) return true;
  // "by the metre".
  if (auto act511 = Rule(s, kNounCase, 511, [&] {
        return EndsIn(c.EntryKey, u" lla llä ") && s.FoundFlag > 0 &&
               Right(s.slot(0), 5) == u"metre";
      })) {
    s.PendingWord = u"by";
    return true;
  }
  return false;
}

// ----- Plural and irregular stems ---------------------------------------------

constexpr StemRule kPluralStems[] = {
    {.rule = 601, .list = u"sada", .ending = E::kWhole, .tries = {{2, u"ta"}}},
    {.rule = 602, .list = u"puvu", .ending = E::kWhole, .tries = {{2, u"ku"}}},
    {.rule = 603, .list = u" uvi ", .tries = {{2, u"pa"}}, .flags = kPlural},
    {.rule = 604, .list = u" rajoi ", .tries = {{2, u"a"}}, .flags = kPlural},
    {.rule = 605,
     .list = u"leivi",
     .ending = E::kWhole,
     .tries = {{2, u"pä"}},
     .flags = kPluralAlways},
    {.rule = 606, .list = u" ngi ", .tries = {{2, u"ki"}}},
    {.rule = 607, .list = u" doi döi ", .tries = {{3, u"ta"}}, .flags = kPlural | kTheirSubject},
    {.rule = 608, .list = u"orvoi", .ending = E::kWhole, .tries = {{3, u"po"}}, .flags = kPlural},
    {.rule = 609, .list = u" nnoi nnöi ", .tries = {{3, u"to"}}, .flags = kPlural},
    {.rule = 610, .list = u" koi köi ", .tries = {{2, u"ko"}, {2, u"ka"}}, .flags = kPlural},
    {.rule = 611, .list = u" ko kö ", .tries = {{1, u"ko"}, {1, u"ka"}}},
    {.rule = 612,
     .list = u"hampai",
     .ending = E::kWhole,
     .tries = {{3, u"mas"}},
     .flags = kPluralAlways},
    {.rule = 613, .list = u" tui ", .tries = {{2, u"tu"}}, .flags = kPluralAlways},
    {.rule = 614, .list = u" tei ", .tries = {{2, u"ie"}}, .flags = kPlural},
    {.rule = 615, .list = u" kse ", .tries = {{3, u"s"}}},
    {.rule = 616, .list = u" htei ", .tries = {{3, u"de"}}, .flags = kPlural},
    {.rule = 617, .list = u"hauda", .ending = E::kWhole, .tries = {{2, u"ta"}}},
    {.rule = 618, .list = u"rei", .ending = E::kWhole, .tries = {{2, u"i"}}, .flags = kPlural},
    {.rule = 619, .list = u"mati", .ending = E::kWhole, .tries = {{1, u"ti"}}},
    {.rule = 620,
     .list = u"haui",
     .ending = E::kWhole,
     .tries = {{2, u"ku"}},
     .flags = kPluralAlways},
    {.rule = 621,
     .list = u"isoi",
     .ending = E::kWhole,
     .tries = {{1, u""}},
     .flags = kPluralAlways},
    // -kohtainen: the -nen word, or the part before it "-orientated".
    {.rule = 622, .list = u" kohtaise ", .tries = {{2, u"nen"}}},
    {.rule = 622, .tries = {{8, u""}}, .flags = kFollowOn, .after = u"-orientated"},
    {.rule = 623, .list = u" gi ", .tries = {{2, u"kä"}}, .flags = kPlural},
    {.rule = 624, .list = u" poi ", .tries = {{2, u"po"}}, .flags = kPlural},
    {.rule = 625, .list = u" nnoi nnöi ", .tries = {{3, u"ta"}}, .flags = kPlural},
    {.rule = 626, .list = u"teoi", .ending = E::kWhole, .tries = {{2, u"ko"}}, .flags = kPlural},
    {.rule = 627, .list = u" nti ", .tries = {{1, u"ti"}}},
    {.rule = 628, .list = u" ntie ", .tries = {{4, u""}}, .after = u" road"},
    {.rule = 629,
     .list = u"kirjoi",
     .ending = E::kWhole,
     .flags = kPlural,
     .word_class = kClassNoun,
     .fixed = u"book"},
    {.rule = 630, .list = u" mma mmä ", .tries = {{2, u"pi"}}},
    // Inhabitants: the place name " resident".
    {.rule = 631,
     .list = u" laisi läisi ",
     .tries = {{5, u""}, {6, u"i"}},
     .flags = kPlural,
     .word_class = kClassNoun,
     .after = u" resident"},
    {.rule = 632, .list = u" veloi velöi ", .tries = {{2, u"ka"}}, .flags = kPlural},
    {.rule = 633, .list = u" noi nöi ", .tries = {{1, u""}}, .flags = kPlural},
    {.rule = 634, .list = u" ksi ", .tries = {{1, u"et"}}},
    {.rule = 635, .list = u" lloi llöi ", .tries = {{3, u"ta"}}, .flags = kPlural},
    {.rule = 636, .list = u" lui lyi ", .tries = {{2, u"ku"}, {2, u"ky"}}, .flags = kPlural},
    {.rule = 637, .list = u" mene ", .tries = {{0, u"n"}}},
    {.rule = 638, .list = u"joe", .ending = E::kWhole, .tries = {{1, u"ki"}}},
    {.rule = 639, .list = u"ove", .ending = E::kWhole, .tries = {{1, u"i"}}},
    {.rule = 640, .list = u" a ", .tries = {{1, u""}}},
    {.rule = 641, .list = u" tei ", .tries = {{2, u"ti"}}, .flags = kPlural},
    {.rule = 642, .list = u"koo", .ending = E::kWhole, .word_class = kClassNoun, .fixed = u"size"},
    {.rule = 643, .list = u" tei ", .tries = {{3, u"de"}}, .flags = kPlural},
    {.rule = 644,
     .list = u"vuode",
     .ending = E::kWhole,
     .word_class = kClassNoun,
     .fixed = u"year"},
    {.rule = 645, .list = u" e ", .tries = {{1, u""}}},
    {.rule = 646, .list = u" mai ", .tries = {{1, u"a"}}, .flags = kPlural},
};

constexpr StemRule kPluralStemsAfterHand[] = {
    {.rule = 648, .list = u" ui ", .tries = {{1, u""}}, .flags = kPlural},
    {.rule = 648, .tries = {{1, u"u"}}, .flags = kFollowOn},
    {.rule = 649, .list = u" vi ", .tries = {{1, u"a"}}, .flags = kPlural},
    {.rule = 650, .list = u" ai äi ", .tries = {{1, u"s"}}, .flags = kPlural},
    {.rule = 651, .list = u" joi jöi ", .tries = {{3, u"ika"}}, .flags = kPlural},
    {.rule = 652, .list = u" oi öi ", .tries = {{1, u""}, {2, u"to"}, {2, u"a"}}, .flags = kPlural},
    {.rule = 653, .list = u" poji pöji ", .tries = {{2, u"ika"}}, .flags = kPlural},
    {.rule = 654, .list = u" ii ", .tries = {{1, u"s"}}},
    {.rule = 655, .list = u" ise ", .tries = {{2, u"nen"}}},
    {.rule = 656, .list = u" isi ", .tries = {{2, u"nen"}}, .flags = kPlural},
    {.rule = 657,
     .list = u"kohda",
     .ending = E::kWhole,
     .word_class = kClassNoun,
     .fixed = u"position"},
    {.rule = 658, .list = u"yhde", .ending = E::kWhole, .word_class = kClassNoun, .fixed = u"one"},
    {.rule = 659,
     .list = u"malti",
     .ending = E::kWhole,
     .word_class = kClassNoun,
     .fixed = u"patience"},
    {.rule = 660,
     .list = u"poji",
     .ending = E::kWhole,
     .flags = kPlural,
     .word_class = kClassNoun,
     .fixed = u"boy"},
};

bool PluralStems(State& s, Call& c) {
  if (RunStemRules(s, c, kPluralStems)) return true;
  // The plural stem of "käsi", whatever was found before it.
  if (auto act647 = Rule(s, kNounCase, 647, [&] { return s.LookupKey == u"käsi"; })) s.PluralFlag = 1;
  return RunStemRules(s, c, kPluralStemsAfterHand);
}

// ----- Comparative, participle and last-resort stems --------------------------

constexpr StemRule kComparatives[] = {
    {.rule = 701, .list = u" ki ", .tries = {{1, u"ki"}, {1, u"kä"}}},
    {.rule = 702, .list = u" hoi höi ", .tries = {{2, u"a"}}, .flags = kPlural},
    {.rule = 703, .list = u" pi ", .tries = {{1, u"pi"}}},
    {.rule = 704, .list = u" tomi tömi ", .tries = {{4, u"on"}, {4, u"ön"}}},
    {.rule = 705, .list = u" e ", .tries = {{1, u"i"}}},
    {.rule = 706, .list = u" ei ", .tries = {{2, u"i"}, {1, u"et"}, {1, u""}}, .flags = kPlural},
    {.rule = 707, .list = u" nei ", .tries = {{1, u"et", F::kVerbBase, 5}}, .flags = kAdjectival},
    {.rule = 708,
     .list = u" vi ",
     .tries = {{3, u"iin", F::kVerbBase, 6}},
     .flags = kIngForm,
     .verb_form = 0,
     .word_class = kClassModifier},
    // The comparative itself ("isompi"), else "more " and the positive.
    {.rule = 709, .list = u" mpa mpä ", .tries = {{1, u"i"}}},
    {.rule = 709, .tries = {{3, u""}, {5, u"nen"}}, .flags = kFollowOn | kMoreForm},
    {.rule = 710, .list = u" mmi ", .tries = {{4, u"mpi"}}},
    {.rule = 711, .list = u" mmi ", .tries = {{4, u"a"}}},
    // A -va participle after a noun: the verb, with no preposition.
    {.rule = 712,
     .list = u" va vä ",
     .context = analyser::Context::kAfterNoun,
     .tries = {{3, u"iin", F::kVerbBase, 6}, {3, u"tiin", F::kVerbBase, 6}},
     .flags = kReturn,
     .pending = u""},
    {.rule = 713, .list = u"", .ending = E::kTail, .tries = {{0, u""}}},
};

constexpr StemRule kLastPlurals[] = {
    {.rule = 715, .list = u" oi ui yi ", .tries = {{1, u""}}, .flags = kPlural},
    {.rule = 716, .list = u" ni ", .tries = {{2, u"ti"}, {1, u""}}, .flags = kPlural},
};

constexpr StemRule kNaAndLi[] = {
    {.rule = 718, .list = u" na nä ", .tries = {{2, u"ta"}}},
    {.rule = 719, .list = u" li mi ", .tries = {{1, u"a"}}, .flags = kPlural},
    {.rule = 719, .tries = {{0, u"nen"}}, .flags = kFollowOn},
};

constexpr StemRule kLastResort[] = {
    {.rule = 721, .list = u" ai äi ", .tries = {{1, u"ä"}}, .flags = kPlural},
    {.rule = 721, .tries = {{0, u"nen"}}, .flags = kFollowOn},
    {.rule = 722, .list = u" simpi sempi empia empiä ", .tries = {{5, u"nen"}}, .flags = kMoreForm},
    {.rule = 723, .list = u"luvi", .ending = E::kWhole, .tries = {{2, u"pa"}}, .flags = kPlural},
    {.rule = 724, .list = u" vu vy ", .tries = {{2, u"pa"}, {2, u"pu"}, {2, u"ku"}, {2, u"ky"}}},
    {.rule = 725, .list = u" oi öi ", .tries = {{2, u"a"}}, .flags = kPlural},
    // The noun tables on the unchanged stem.
    {.rule = 726,
     .list = u"",
     .ending = E::kTail,
     .tries = {{0, u"", F::kNounBase, 6}, {0, u"", F::kNounBase, 5}}},
};

constexpr StemRule kPluralA[] = {
    {.rule = 728, .list = u" i ", .tries = {{1, u"a"}}, .flags = kPlural},
};

constexpr StemRule kParticiples[] = {
    {.rule = 730, .list = u" lu su ly sy du dy tu ty ", .tries = {{0, u"", F::kParticipleVerb}}},
    {.rule = 731, .list = u" dui dyi tui tyi lui lyi ", .tries = {{3, u"tu"}}, .flags = kPlural},
    {.rule = 731, .tries = {{1, u"", F::kParticipleVerb}}, .flags = kFollowOn},
    {.rule = 732, .list = u" mi ma mä ", .tries = {{2, u"a"}}, .flags = kAdjectival},
    {.rule = 733,
     .list = u" eimmi ",
     .tries = {{5, u"ut", F::kVerbBase, 4}, {5, u"yt", F::kVerbBase, 4}},
     .flags = kAdjectival},
    {.rule = 734,
     .list = u" ee ei ",
     .tries = {{2, u"ut", F::kVerbBase, 4}, {2, u"yt", F::kVerbBase, 4}},
     .verb_form = 3},
    {.rule = 735,
     .list = u" ava ävä avi ävi ",
     .tries = {{2, u"a"}},
     .flags = kIngForm,
     .word_class = kClassModifier},
    {.rule = 736, .list = u" ma mä ", .tries = {{2, u"", F::kVerbBase, 1}}, .verb_form = 3},
    // Verbal nouns in -minen: the verb as an -ing noun.
    {.rule = 737,
     .list = u" mise ",
     .tries = {{4, u"a"}, {4, u"", F::kVerbBase, 1}},
     .flags = kIngForm,
     .word_class = kClassNoun},
};

// The -nen form of the stem, kept only for an elative, which then ends the
// analysis.
bool NenElative(State& s, Call& c) {
  const RuleScope acts720(s);
  if (!Rule(s, kNounCase, 720,
            [&] { return s.FoundFlag == 0 && s.PreviousClass != kClassModifier; })) {
    return false;
  }
  if (!TryStemRule(s, c, {.tries = {{0, u"nen"}}})) return false;
  if (EndsIn(c.EntryKey, u" sta stä ")) return true;
  Refuse(c);
  return false;
}

bool LastBlock(State& s, Call& c) {
  if (RunStemRules(s, c, kComparatives)) return true;
  Filter(s, c, 714);
  RunStemRules(s, c, kLastPlurals);
  Filter(s, c, 717);
  RunStemRules(s, c, kNaAndLi);
  if (NenElative(s, c)) return true;
  RunStemRules(s, c, kLastResort);
  Filter(s, c, 727);
  RunStemRules(s, c, kPluralA);
  Filter(s, c, 729);
  return RunStemRules(s, c, kParticiples);
}

}  // namespace

bool StemRules(State& s, Call& c) {
  return FirstBlock(s, c) || SecondBlock(s, c) || PluralStems(s, c) || LastBlock(s, c);
}

}  // namespace kelvor::noun_case
