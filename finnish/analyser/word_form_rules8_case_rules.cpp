// Last-batch rules for the compound heads -aismies and -aisnainen,
// capitalised words, the elative family, past passives, partitive plurals,
// illatives, superlatives and negated passives after a negation word.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/analyser/suffix_rules.h"
#include "finnish/analyser/word_form_rules8.h"
#include "finnish/compounds/analyse_unknown_word.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

constexpr SuffixRule kElativeRows[] = {
    {.rule = 104,
     .list = u" iasta iästä aista äistä ",
     .looks = {Look{3, u""}},
     .pending = u"from"},
    {.rule = 105,
     .list = u" iasta iästä aista äistä ",
     .looks = {Look{4, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 106,
     .list = u" iasta iästä aista äistä ",
     .looks = {Look{3, u"nen"}, Look{4, u"nen"}}},
};

constexpr SuffixRule kElativePlurals[] = {
    {.rule = 114,
     .list = u" hoista höistä ",
     .looks = {Look{5, u"a"}},
     .flags = kPlural,
     .pending = u"from"},
    {.rule = 115, .list = u" uista yistä ", .looks = {Look{3, u"nen"}}, .pending = u"from"},
    {.rule = 116,
     .list = u" eista eistä ",
     .looks = {Look{5, u"ti"}},
     .flags = kPlural,
     .pending = u"from"},
};

constexpr SuffixRule kPassivesAndPartitives[] = {
    {.rule = 119, .list = u" tiin ", .looks = {VerbBase(6, 0), VerbBase(6, 3, u"tiin")}},
};

constexpr SuffixRule kPartitivePlurals[] = {
    {.rule = 121,
     .list = u" eita eitä ",
     .looks = {Look{3, u""}, Look{3, u"a"}, Look{4, u"i"}},
     .flags = kPlural},
    {.rule = 122, .list = u" eita eitä ", .looks = {Look{6, u"aa"}}, .verb_form = 2},
    {.rule = 123, .list = u" eita eitä ", .looks = {VerbBase(5, 3, u"et")}},
    {.rule = 124, .list = u" eita eitä ", .looks = {Look{4, u"a"}}, .flags = kPlural},
    {.rule = 125,
     .list = u" een iin aan oon uun yyn ään öön ",
     .looks = {Look{2, u""}},
     .pending = u"to"},
};

constexpr SuffixRule kInfinitivePassives[] = {
    {.rule = 129,
     .list = u" taan tään dään daan laan lään ",
     .looks = {Look{0, u""}, Look{4, u"ras"}},
     .pending = u"to"},
};

bool IsElative(const std::u16string& key) { return EndsIn(key, u" sta stä "); }

// -aismies and -aisnainen: the people word of the stem + "man" or "woman".
bool CompoundHeadRule(State& s, LastBatch& b) {
  if (EndsWith(s.LookupKey, u"aismies")) {
    b.added = u"man";
    b.cut = 5;
  } else if (EndsWith(s.LookupKey, u"aisnainen")) {
    b.added = u"woman";
    b.cut = 7;
  }
  const RuleAct act101 = Rule(s, kProc8, 101, [&] { return b.cut > 0; });
  if (!act101) return false;
  if (!LookUpFirst(s, {Look{b.cut, u"nen"}, Look{b.cut - 1, u""}})) return false;
  s.setSlot(0, s.slot(0) + u" " + b.added);
  return true;
}

// The letter `from_end` places before the end of the key (1: the last).
char16_t LetterFromEnd(const std::u16string& key, long from_end) {
  const long n = Len(key);
  return from_end <= n ? key[static_cast<size_t>(n - from_end)] : u' ';
}

bool IsVowel(char16_t c) {
  return std::u16string_view(u"aeiouy\u00E4\u00F6").find(c) != std::u16string_view::npos;
}

// An illative in -seen after a long vowel (-ooseen, -aaseen, -ääseen ...).
bool LongVowelIllative(const std::u16string& key) {
  return Len(key) > 6 && EndsWith(key, u"seen") && IsVowel(LetterFromEnd(key, 5)) &&
         LetterFromEnd(key, 6) == LetterFromEnd(key, 5);
}

// A capitalised word: a long one goes to the compound splitter, a short one
// in -n is the genitive of a name.
bool CapitalisedWordRule(State& s, LastBatch& b) {
  const bool capitalised =
      !s.TypedWord.empty() && BeginsWithCapital(s.TypedWord) && !Contains(s.TypedWord, u"-");
  // Departs from 102, which reads every capitalised word as a name: an abbreviation with its case ending after a colon is left to the abbreviation handler, as the compound splitter leaves it ("Elokuva nousee Iron Sky 2:n ohi." gave "The film rises Iro's Sky 2: past.", now "The film rises Iro's Sky 2:n past.").
  if (auto act90001 = Rule(s, kProc8, 90001, [&] { return capitalised && Contains(s.LookupKey, u":"); }))
    return false;
  // Departs from 102, which reads every capitalised word as a name: the sentence's first word, whose capital is the sentence's, is read as a lower-case word ("Kerron sen." gave "Kerro it.", now "I tell it.").
  if (auto act90002 = Rule(s, kProc8, 90002, [&] { return capitalised && s.SourceIndex <= 1; })) return false;
  const RuleAct act102 = Rule(s, kProc8, 102, [&] { return capitalised; });
  if (!act102) return false;
  if (Len(s.LookupKey) > 7) {
    // Departs from 102, which gives every long capitalised word to the
    // compound splitter: a case form that the noun-case analysis reduces to
    // a name of the dictionary is that name ("Rovaniemelle": Rovaniemi,
    // "to"), where the splitter only cut the ending off ("Rovanieme").
    Trial trial(s);
    if (auto act90501 = Rule(s, kProc8, 90501, [&] { return CaseForm(s) && s.CurrentClass == kClassName; })) {
      return true;
    }
    trial.Undo();
    // Departs from 102 as 90501 does, for the illative of a name whose stem
    // ends in a long vowel ("Espooseen", "Lontooseen"): the name with "to",
    // where the splitter read the ending as the pronoun "se".
    if (const RuleScope acts90401(s);
        acts90401.When(Rule(s, kProc8, 90401, [&] { return LongVowelIllative(s.LookupKey); }) &&
                       LookUpFirst(s, {Look{4, u""}}) && s.CurrentClass == kClassName)) {
      s.PendingWord = u"to";
      return true;
    }
    trial.Undo();
    s.FoundFlag = 0;
    AnalyseUnknownWord(s);
    if (s.FoundFlag > 0) return true;
    s.FoundFlag = 0;
    s.LookupKey = b.key;
  }
  b.cut = 0;
  // Departs from 102, which cuts "-en" off every capitalised word in -n: a name in -nen is a nominative (its genitive ends in -sen), left to the later rules uncut ("Sen voitti Ahonen." gave "Its won Ahon.", now "Its won Ahonen.").
  if (auto act90003 = Rule(s, kProc8, 90003, [&] { return EndsWith(s.LookupKey, u"nen"); })) return false;
  // Departs from 102, which cuts "-en" off every genitive ("Salosen": Salos):
  // -sen after a vowel is the genitive of a name in -nen (Salonen).
  if (auto act90402 = Rule(s, kProc8, 90402, [&] {
        return Len(s.LookupKey) > 4 && EndsWith(s.LookupKey, u"sen") &&
               IsVowel(LetterFromEnd(s.LookupKey, 4));
      })) {
    WriteSlot(s, CutKey(s.LookupKey, 3) + u"nen", kClassName);
    s.setGenitive(0, 1);
    return true;
  }
  if (EndsWith(s.LookupKey, u"en") || EndsWith(s.LookupKey, u"in")) {
    b.cut = 2;
  } else if (EndsWith(s.LookupKey, u"n")) {
    b.cut = 1;
  }
  if (b.cut == 0) return false;
  // Departs from 102, which cuts the "n" alone: the apostrophe that parts the ending from a foreign name goes with it, so that the English genitive has one ("Luke Shaw’n auto on uusi." gave "Read Shaw''s car is new.", now "Read Shaw’s car is new.").
  if (auto act90403 = Rule(s, kProc8, 90403, [&] {
        const std::u16string stem = CutKey(s.LookupKey, b.cut);
        return b.cut == 1 && Len(stem) > 1 && EndsWith(stem, u"'") && IsLetter(stem[stem.size() - 2]);
      })) {
    b.cut = 2;
  }
  WriteSlot(s, CutKey(s.LookupKey, b.cut), kClassName);
  s.setGenitive(0, 1);
  return true;
}

// The elative block: every rule's reading ends the batch.
bool ElativeRules(State& s) {
  if (!IsElative(s.LookupKey)) return false;
  if (const RuleScope acts103(s); acts103.When(
          Rule(s, kProc8, 103,
               [&] { return CodesEnd(s, u"05") && s.TargetIndex > 1 && IsElative(s.token(-2)); }) &&
          LookUpFirst(s, {Look{2, u""}}))) {
    return true;
  }
  if (RunSuffixRules(s, kElativeRows, kProc8)) return true;
  if (const RuleScope acts107(s);
      acts107.When(Rule(s, kProc8, 107,
                        [&] {
                          return EndsIn(s.LookupKey, u" eesta eestä eista eistä ") &&
                                 !s.PreviousPendingWord.empty() && s.TargetIndex > 1;
                        }) &&
                   LookUpFirst(s, {VerbBase(5, 4, u"et")}))) {
    s.PendingWord = u"from";
    s.VerbForm = 3;
    return true;
  }
  if (const RuleScope acts108(s);
      acts108.When(Rule(s, kProc8, 108,
                        [&] {
                          return EndsIn(s.LookupKey, u" eista eistä ") && s.TargetIndex > 1 &&
                                 s.genitive(-1) > 0;
                        }) &&
                   LookUpFirst(s, {VerbBase(5, 4, u"et")}))) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    s.setSlot(0, u"from those which " + s.slot(0));
    s.CurrentClass = kClassAdposition;
    s.VerbForm = 0;
    return true;
  }
  if (const RuleScope acts109(s); acts109.When(
          Rule(s, kProc8, 109,
               [&] { return s.PreviousPendingWord == u"from" || s.PreviousClass > kClassName; }) &&
          LookUpFirst(s, {Look{3, u""}, NounBase(6, 3)}))) {
    s.PendingWord = u"from";
    return true;
  }
  if (const RuleScope acts110(s); acts110.When(
          Rule(s, kProc8, 110, [&] { return s.TargetIndex > 1 && IsElative(s.token(-2)); }) &&
          LookUpFirst(s, {NounBase(5, 3)}))) {
    s.PendingWord = u"from";
    return true;
  }
  // -uista: the elative of a past passive participle, "from" + the participle.
  if (auto act111 = Rule(s, kProc8, 111, [&] { return EndsIn(s.LookupKey, u" uista uistä "); })) {
    const std::u16string before = s.LookupKey;
    s.LookupKey = CutKey(s.LookupKey, 5) + u"tiin";
    if (LookUpFirst(s, {VerbBase(6, 0)})) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.CurrentClass = kClassModifier;
      s.PluralFlag = 1;
      s.PendingWord = u"from";
      return true;
    }
    s.LookupKey = before;
  }
  if (const RuleScope acts112(s);
      acts112.When(Rule(s, kProc8, 112, [&] { return EndsIn(s.LookupKey, u" eista eistä "); }) &&
                   LookUpFirst(s, {Look{5, u"i"}, NounBase(6, 3)}))) {
    s.PluralFlag = 1;
    s.PendingWord = u"from";
    return true;
  }
  if (auto act113 = Rule(s, kProc8, 113, [] { return true; })) {
    if (LookUpFirst(s, {Look{0, u"a"}})) return true;
    if (InRange([&] { return s.TargetIndex > 1 && s.genitive(-1) == 0; }) &&
        LookUpFirst(s, {NounBase(7, 0)})) {
      return true;
    }
  }
  if (RunSuffixRules(s, kElativePlurals, kProc8)) return true;
  if (const RuleScope acts117(s);
      acts117.When(Rule(s, kProc8, 117, [] { return true; }) && LookUpFirst(s, {NounBase(7, 0)})))
    return true;
  if (const RuleScope acts118(s);
      acts118.When(Rule(s, kProc8, 118, [] { return true; }) &&
                   LookUpFirst(s, {Look{3, u""}, NounBase(5, 3), NounBase(6, 3), NounCase(0)}))) {
    s.PendingWord = u"from";
    return true;
  }
  return false;
}

// Past passives, conditionals, partitive plurals, illatives and superlatives.
bool PassiveAndPluralRules(State& s) {
  if (RunSuffixRules(s, kPassivesAndPartitives, kProc8)) return true;
  if (const RuleScope acts120(s); acts120.When(
          Rule(s, kProc8, 120,
               [&] { return EndsIn(s.LookupKey, u" si ") && !EndsWith(s.LookupKey, u"ksi"); }) &&
          LookUpFirst(s, {VerbBase(2, 0)}))) {
    return true;
  }
  if (RunSuffixRules(s, kPartitivePlurals, kProc8)) return true;
  if (const RuleScope acts126(s); acts126.When(
          Rule(s, kProc8, 126, [&] { return EndsIn(s.LookupKey, u" uimmista yimmistä "); }) &&
          LookUpFirst(s, {VerbBase(6, 8, u"iin"), VerbBase(6, 8, u"tiin")}))) {
    s.VerbForm = 2;
    ConjugateEnglishVerb(s);
    s.CurrentClass = kClassModifier;
    s.PluralFlag = 1;
    s.PendingWord = u"most";
    return true;
  }
  return false;
}

// The negation word before a passive in -ta/-tä: two, four or six source
// slots back (0 when there is none).
int NegationDistance(State& s) {
  int distance = 0;
  const std::u16string_view negations = u" ei en et emme eivät ettei ellei etteivät ";
  if (s.SourceIndex > 2 && (InWordList(negations, LowerCased(s.token(-2))) ||
                            InRange([&] { return LowerIs(s.slot(-1), u"no longer"); }))) {
    distance = 2;
  }
  const std::u16string_view with_nor = u" ei en et emme eivät eikä ettei ellei etteivät ";
  if (s.SourceIndex > 4 && InWordList(with_nor, LowerCased(s.token(-4)))) distance = 4;
  if (s.SourceIndex > 6 && InWordList(with_nor, LowerCased(s.token(-6)))) distance = 6;
  return distance;
}

// Negated passives ("ei puhuta": "is not" + the participle) and other words
// in -ta/-tä.
bool NegatedPassiveRule(State& s, LastBatch& b) {
  const RuleScope acts127(s);
  if (!Rule(s, kProc8, 127, [&] {
        return EndsIn(s.LookupKey, u" ta tä ") && !EndsIn(s.LookupKey, u" lta ltä ");
      })) {
    return false;
  }
  b.cut = NegationDistance(s);
  if (b.cut > 0) {
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
    Trial trial(s);
    s.FoundFlag = 0;
    AnalysePassiveVerb(s);
    if (s.FoundFlag > 0 && s.CurrentClass == kClassVerb) {
      s.PendingWord.clear();
      const std::u16string negation = s.slot(-b.cut);
      if ((negation != u"no" && negation != u"not") || s.TargetIndex <= b.cut) return true;
      s.setSlot(-b.cut, s.PluralSubjectFlag == 0 ? u"is not" : u"are not");
      s.VerbForm = 2;
      s.CurrentClass = kClassVerb;
      return true;
    }
    if (s.FoundFlag > 0) trial.Undo();
  }
  s.PendingWord.clear();
  if (LookUpFirst(s, {Look{1, u"taa"}, NounBase(4, 0)})) return true;
  s.LookupKey = b.key;
  if (b.cut == 0 && s.PreviousClass != kClassVerb) {
    if (LookUpFirst(s, {Look{2, u"i"}})) return true;
    if (IsElative(s.LookupKey) && LookUpFirst(s, {NounBase(7, 0)})) return true;
    if (LookUpFirst(s, {VerbBase(1, 0)})) return true;
  }
  if (!EndsIn(s.LookupKey, u" teta tetä ") && b.cut == 0 &&
      LookUpFirst(s, {NounBase(7, 0), NounBase(4, 0)})) {
    return true;
  }
  return false;
}

// The illative of a passive infinitive, and the participle in -lettua after
// a genitive ("as" + the participle).
bool InfinitiveAndParticipleRules(State& s) {
  if (RunSuffixRules(s, kInfinitivePassives, kProc8)) return true;
  if (const RuleScope acts130(s);
      acts130.When(Rule(s, kProc8, 130, [&] { return EndsIn(s.LookupKey, u" lettua lettyä "); }) &&
                   LookUpFirst(s, {Look{5, u"ata"}}))) {
    if (InRange([&] { return s.TargetIndex > 2 && s.genitive(-2) > 0; })) {
      s.PendingWord = u"as";
      s.VerbForm = 2;
    }
    return true;
  }
  return false;
}

}  // namespace

bool LastBatchCaseRules(State& s, LastBatch& b) {
  if (CompoundHeadRule(s, b) || CapitalisedWordRule(s, b) || ElativeRules(s) ||
      PassiveAndPluralRules(s) || NegatedPassiveRule(s, b)) {
    return true;
  }
  // Every word that reaches this point drops what the rules before left
  // waiting.
  if (auto act128 = Rule(s, kProc8, 128, [] { return true; })) s.PendingWord.clear();
  return InfinitiveAndParticipleRules(s);
}

}  // namespace kelvor::analyser
