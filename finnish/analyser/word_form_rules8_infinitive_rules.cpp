// Last-batch rules for the third infinitive (-massa, -masta, -malla, -malta:
// "by", "in", "from", an -ing form), local cases, essives with a possessive
// suffix ("as his", "during his"), possessive suffixes, superlatives and
// participles in -eet, -ut, -tu and -tuu.
#include "core/ustr.h"
#include "finnish/analyser/participle_verb.h"
#include "finnish/analyser/word_form_rules8.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

// The class of a verb that carries its agent: "... by".
constexpr int kClassWithAgent = 87;

constexpr SuffixRule kAblativeInfinitives[] = {
    {.rule = 152, .list = u" malta mältä ", .looks = {Look{5, u"pi"}}, .pending = u"from"},
    {.rule = 153,
     .list = u" malta mältä ",
     .looks = {VerbBase(1, 5)},
     .pending = u"from",
     .verb_form = 3},
};

constexpr SuffixRule kPartitivesAndPlurals[] = {
    {.rule = 157, .list = u" ta tä ", .looks = {Look{1, u"taa"}, Look{1, u"tää"}}},
    {.rule = 158, .list = u" anjoita änjöitä ", .looks = {Look{7, u"pan"}}, .flags = kPlural},
};

constexpr SuffixRule kPossessivesAndSuperlatives[] = {
    {.rule = 162,
     .list = u" nsa nsä  ",
     .looks = {Look{3, u""}, NounBase(5, 3), NounBase(6, 3)},
     .pending = kTracked},
    {.rule = 163,
     .list = u" nsa nsä  ",
     .looks = {NounBase(8, 2), NounBase(9, 2), VerbBase(4, 5, u"ut"), VerbBase(4, 5, u"yt")},
     .pending = u"to"},
    {.rule = 164, .list = u" i ", .looks = {Look{1, u"aa"}, VerbBase(2, 0)}, .verb_form = 1},
    {.rule = 165, .list = u" kain käin ", .looks = {Look{4, u"as"}}, .pending = u"most"},
};

constexpr SuffixRule kAbessiveSuperlatives[] = {
    {.rule = 167, .list = u" tomin tömin ", .looks = {Look{5, u"on"}}, .pending = u"most"},
    {.rule = 168, .list = u" tomaan tömään ", .looks = {Look{6, u"on"}}, .pending = u"to"},
};

constexpr SuffixRule kPluralAblatives[] = {
    {.rule = 169, .list = u" semmilta semmiltä ", .looks = {Look{8, u"nen"}}, .pending = u"from"},
};

constexpr SuffixRule kPastParticiples[] = {
    {.rule = 171,
     .list = u" tuu tyy ",
     .looks = {VerbBase(6, 2, u"iin"), VerbBase(6, 2, u"tiin"), VerbBase(6, 3, u"ettiin")},
     .pending = u"",
     .verb_form = 3},
    {.rule = 172,
     .list = u" tu ty ",
     .looks = {Look{1, u"a"}, VerbBase(6, 1, u"iin"), VerbBase(6, 1, u"tiin")},
     .pending = u"",
     .verb_form = 3},
};

// The letter of the key one before its last: "s" for -ssa, "t" for -sta/-lta,
// "l" for -lla.
std::u16string SecondToLast(const std::u16string& key) {
  return Len(key) > 1 ? Mid(key, Len(key) - 1, 1) : std::u16string();
}

// The preposition of a local case by the letter before its last vowel.
const char16_t* LocalPreposition(const std::u16string& letter) {
  if (letter == u"l") return u"on";
  if (letter == u"s") return u"in";
  if (letter == u"t") return u"from";
  return nullptr;
}

// Undoes a found reading that is not a verb; true when a verb was found.
bool KeepVerb(State& s, Trial& trial) {
  if (s.FoundFlag == 0) return false;
  if (s.CurrentClass == kClassVerb) return true;
  trial.Undo();
  return false;
}

// The third infinitive in -massa after a word: after an auxiliary, before
// another inessive, after "in ..." and after "was"/"were".
bool InessiveInfinitiveAfterWord(State& s) {
  const RuleScope acts148(s);
  if (!Rule(s, kProc8, 148,
            [&] { return EndsIn(s.LookupKey, u" massa mässä ") && s.TargetIndex > 1; })) {
    return false;
  }
  if (CodesEnd(s, u"95")) {
    Trial trial(s);
    if (LookUpFirst(s, {Look{5, u"a"}}) && KeepVerb(s, trial)) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  if (InRange([&] { return EndsIn(s.token(2), u" ssa ssä "); })) {
    Trial trial(s);
    if (LookUpFirst(s, {Look{5, u"a"}}) && KeepVerb(s, trial)) {
      s.VerbForm = 2;
      s.setSlot(0, s.slot(0) + u" by");
      return true;
    }
  }
  if (StartsWith(s.slot(-1), u"in ") && LookUpFirst(s, {Look{3, u""}})) {
    s.PendingWord = u"in";
    return true;
  }
  if (InWordList(u" was were ", s.slot(-1)) && LookUpFirst(s, {Look{5, u"dä"}, VerbBase(1, 5)})) {
    s.IngFormFlag = 1;
    return true;
  }
  return false;
}

// The third infinitive in -massa and -masta; a comparative found in rule
// 150's last step is read again by rule 151 without a second lookup.
bool InessiveAndElativeInfinitives(State& s) {
  {
    Trial trial(s);
    if (const RuleScope acts149(s);
        acts149.When(Rule(s, kProc8, 149, [&] { return EndsIn(s.LookupKey, u" massa mässä "); }) &&
                     LookUpFirst(s, {Look{5, u"a"}, VerbBase(1, 5)}) && KeepVerb(s, trial))) {
      s.IngFormFlag = 1;
      return true;
    }
  }
  s.FoundFlag = 0;
  if (auto act150 = Rule(s, kProc8, 150, [&] { return EndsIn(s.LookupKey, u" masta mästä "); })) {
    if (InRange([&] { return s.TargetIndex > 1 && s.genitive(-1) > 0; })) {
      if (LookUpFirst(s, {Look{4, u"inen"}})) {
        s.PendingWord = u"from";
        return true;
      }
      if (LookUpFirst(s, {VerbBase(1, 5), Look{7, u"hdä"}})) {
        s.VerbForm = 2;
        ConjugateEnglishVerb(s);
        s.CurrentClass = kClassWithAgent;
        s.setSlot(0, s.slot(0) + u" by");
        return true;
      }
    }
    if ((InRange([&] { return EndsIn(s.token(2), u" sta stä "); }) || CodesEnd(s, u"03")) &&
        LookUpFirst(s, {Look{4, u"inen"}})) {
      s.PendingWord = u"from";
      return true;
    }
    LookUpFirst(s, {Look{3, u""}, Look{5, u"pi"}});
  }
  const RuleScope acts151(s);
  if (!Rule(s, kProc8, 151, [&] { return EndsIn(s.LookupKey, u" massa mässä masta mästä "); })) {
    return false;
  }
  if (s.FoundFlag == 0 &&
      !LookUpFirst(s, {Look{3, u""}, Look{5, u"pi"}, VerbBase(1, 5), Look{5, u"a"}})) {
    return false;
  }
  const std::u16string letter = SecondToLast(s.LookupKey);
  if (letter == u"s") s.PendingWord = u"in";
  if (letter == u"t") {
    s.PendingWord = u"from";
    if (s.CurrentClass == kClassVerb) {
      s.VerbForm = 2;
      ConjugateEnglishVerb(s);
      s.VerbForm = 0;
      s.CurrentClass = kClassWithAgent;
      s.setSlot(0, s.slot(0) + u" by");
    }
  }
  return true;
}

// The third infinitive and -ma nouns in the local cases.
bool LocalCaseInfinitive(State& s, LastBatch& b) {
  const RuleScope acts154(s);
  if (!Rule(s, kProc8, 154, [&] {
        return EndsIn(s.LookupKey, u" masta mästä malla mällä massa mässä malta mältä ");
      })) {
    return false;
  }
  auto case_preposition = [&] {
    if (const char16_t* p = LocalPreposition(SecondToLast(s.LookupKey))) s.PendingWord = p;
    return true;
  };
  if (LookUpFirst(s, {Look{3, u""}})) return case_preposition();
  if (InRange([&] {
        if (!(s.TargetIndex > 1 && s.SourceIndex + 2 < s.SourceTokenCount)) return false;
        b.added = Right(CutKey(s.LookupKey, 1), 2);
        return Right(CutKey(s.token(2), 1), 2) == b.added && s.genitive(-1) > 0;
      }) &&
      LookUpFirst(s, {Look{5, u"a"}})) {
    s.setSlot(0, s.slot(0) + u" by");
    s.VerbForm = 2;
    return true;
  }
  if (s.TargetIndex > 1 && s.PreviousClass == kClassVerb && LookUpFirst(s, {Look{5, u"pi"}})) {
    return case_preposition();
  }
  if (!LookUpFirst(s, {Look{5, u"a"}}) && CodesEnd(s, u"03") &&
      LookUpFirst(s, {Look{4, u"inen"}})) {
    const std::u16string letters = Right(CutKey(b.key, 1), 2);
    if (letters == u"st" || letters == u"lt") s.PendingWord = u"from";
    if (letters == u"ss") s.PendingWord = u"in";
    if (letters == u"ll") s.PendingWord = u"on";
    return true;
  }
  s.LookupKey = CutKey(s.LookupKey, 5);
  if (s.FoundFlag == 0 && EndsIn(s.LookupKey, u" matto mättö ")) {
    LookUpFirst(s, {Look{2, (Right(s.LookupKey, 1) + u"n").c_str()}});
  }
  if (s.FoundFlag == 0) {
    LookUpFirst(s, {Look{1, u"a"}, VerbBase(1, 0), Look{0, u"da"}, Look{0, u"ta"}, Look{1, u"ta"},
                    Look{1, u"ntaa"}, Look{0, u"ttaa"}, Look{1, u""}});
  }
  if (s.FoundFlag == 0 && EndsWith(s.LookupKey, u"kaise")) LookUpFirst(s, {Look{5, u"gaista"}});
  if (s.FoundFlag == 0) {
    s.LookupKey = b.key;
    return false;
  }
  const std::u16string letter = SecondToLast(b.key);
  b.added = letter == u"l" ? u"by" : letter == u"t" ? u"from" : u"";
  if (s.CurrentClass == kClassVerb) {
    s.IngFormFlag = 1;
    MakeIngForm(s);
    s.IngFormFlag = 0;
    s.CurrentClass = kClassAdposition;
    s.setSlot(0, Trim(b.added + u" " + s.slot(0)));
    return true;
  }
  s.PendingWord = b.added;
  return true;
}

// Case forms, with "also" when the clitic was cut.
bool CaseFormRules(State& s, LastBatch& b) {
  if (auto act155 = Rule(s, kProc8, 155, [&] { return EndsIn(s.LookupKey, u" kaan kään "); })) {
    s.LookupKey = CutKey(s.LookupKey, 4);
  }
  if (auto act156 = Rule(s, kProc8, 156, [&] {
        return EndsIn(s.LookupKey, u" na nä ") || InWordList(s.CaseEndings, Right(s.LookupKey, 3));
      })) {
    // The case ending's preposition waits only for a word that was found.
    if (CaseForm(s)) {
      if (!b.also.empty()) s.PendingWord = u"also " + s.PendingWord;
      return true;
    }
  }
  s.LookupKey = b.key;
  return RunSuffixRules(s, kPartitivesAndPlurals, kProc8);
}

// The essive with a possessive suffix ("as his", "during his"), the genitive
// plural of participles in -nein and essives.
bool EssiveRules(State& s, LastBatch& b) {
  if (auto act159 = Rule(s, kProc8, 159, [&] { return EndsIn(s.LookupKey, u" naan nään "); })) {
    bool found = LookUpFirst(s, {Look{4, u""}});
    if (!found && EndsIn(s.LookupKey, u" oinaan öinään ") && LookUpFirst(s, {Look{6, u"a"}})) {
      found = true;
      s.PluralFlag = 1;
    }
    if (found) {
      s.PendingWord = u"as " + s.TrackedPossessive;
      return true;
    }
    if (LookUpFirst(s, {NounCase(2)})) {
      s.PendingWord = u"during " + s.TrackedPossessive;
      return true;
    }
    s.LookupKey = b.key;
  }
  if (auto act160 = Rule(s, kProc8, 160, [&] { return EndsIn(s.LookupKey, u" nein "); })) {
    Trial trial(s);
    if (LookUpFirst(s, {Look{4, u"a"}}) && KeepVerb(s, trial)) {
      s.VerbForm = 3;
      s.setGenitive(0, 1);
      return true;
    }
    if (LookUpFirst(s, {Look{4, u"ti"}})) {
      s.setGenitive(0, 1);
      return true;
    }
  }
  if (auto act161 = Rule(s, kProc8, 161, [&] { return EndsIn(s.LookupKey, u" na nä "); })) {
    if (LookUpFirst(s, {NounCase(0)})) return true;
    s.LookupKey = b.key;
  }
  return false;
}

// Past participles in -eet: "had" for "were", "have not" for "are not".
bool PluralPastParticiple(State& s) {
  const RuleScope acts166(s);
  if (!Rule(s, kProc8, 166, [&] { return EndsIn(s.LookupKey, u" eet een "); }) ||
      !LookUpFirst(s, {VerbBase(4, 3, u"ut"), VerbBase(4, 3, u"yt")})) {
    return false;
  }
  if (s.TargetIndex > 2) {
    if (s.slot(-2) == u"were") s.setSlot(-2, u"had");
    if (LowerIs(s.slot(-2), u"are not")) s.setSlot(-2, u"have not");
  }
  return true;
}

}  // namespace

bool LastBatchInfinitiveAndParticipleRules(State& s, LastBatch& b) {
  if (InessiveInfinitiveAfterWord(s) || InessiveAndElativeInfinitives(s) ||
      RunSuffixRules(s, kAblativeInfinitives, kProc8) || LocalCaseInfinitive(s, b) ||
      CaseFormRules(s, b) || EssiveRules(s, b) ||
      RunSuffixRules(s, kPossessivesAndSuperlatives, kProc8) || PluralPastParticiple(s)) {
    return true;
  }
  if (RunSuffixRules(s, kAbessiveSuperlatives, kProc8)) return true;
  s.LookupKey = b.key;
  if (RunSuffixRules(s, kPluralAblatives, kProc8)) return true;
  if (auto act170 = Rule(s, kProc8, 170, [&] { return EndsIn(s.LookupKey, u" ut yt "); })) {
    s.FoundFlag = 0;
    FindVerbOfParticiple(s, 1, u"");
    if (s.FoundFlag > 0) return true;
  }
  return RunSuffixRules(s, kPastParticiples, kProc8);
}

}  // namespace kelvor::analyser
