// Last-batch rules for the clitics -nkin, -tkin, -kin, -pa and -han, passives
// with "also", partitives, ablatives, the second person singular, the
// translative -vaksi, and the first and second person plural ("we", "you",
// "our", "would", "let's").
#include "core/ustr.h"
#include "finnish/analyser/word_form_rules8.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::analyser {

namespace {

constexpr SuffixRule kPartitivesAndAblatives[] = {
    {.rule = 137, .list = u" ia iä ", .looks = {Look{2, u""}, Look{1, u""}}},
    {.rule = 138, .list = u" lta ltä ", .looks = {Look{3, u""}}, .pending = u"from"},
    {.rule = 139, .list = u" ten ", .looks = {Look{2, u"a"}}, .flags = kIngFlag},
    {.rule = 140, .list = u" tit ", .looks = {Look{2, u"taa"}}, .pending = u"you", .verb_form = 1},
};

constexpr SuffixRule kPastSecondPerson[] = {
    {.rule = 145, .list = u" it ", .looks = {Look{2, u"taa"}}, .pending = u"you", .verb_form = 1},
};

// A person's verb in -nkin or -tkin ("I also", "you also"), the genitive of
// a noun in -nkin, and the clitics cut for the rules after them.
bool CliticRules(State& s, LastBatch& b) {
  s.PendingWord.clear();
  s.LookupKey = b.key;
  if (auto act131 = Rule(s, kProc8, 131, [&] { return EndsWith(s.LookupKey, u"nkin"); })) {
    s.LookupKey = CutKey(s.LookupKey, 3);
    if (LookUpFirst(s, {Look{1, u""}, NounBase(1, 0)})) {
      s.PendingWord = u"also";
      s.setGenitive(0, 1);
      return true;
    }
    if (LookUpFirst(s, {VerbBase(1, 1)})) {
      s.PendingWord = u"i also";
      return true;
    }
    if (LookUpFirst(s, {VerbBase(2, 1)})) {
      s.VerbForm = 1;
      s.PendingWord = u"i also";
      return true;
    }
    s.LookupKey = b.key;
  }
  if (auto act132 = Rule(s, kProc8, 132, [&] { return EndsWith(s.LookupKey, u"tkin"); })) {
    s.LookupKey = CutKey(s.LookupKey, 3);
    if (LookUpFirst(s, {VerbBase(1, 1)})) {
      s.PendingWord = u"you also";
      return true;
    }
    if (LookUpFirst(s, {VerbBase(2, 1)})) {
      s.VerbForm = 1;
      s.PendingWord = u"you also";
      return true;
    }
    s.LookupKey = b.key;
  }
  b.also.clear();
  if (auto act133 = Rule(s, kProc8, 133, [&] { return EndsWith(s.LookupKey, u"kin"); })) {
    b.also = u"also";
    s.LookupKey = CutKey(s.LookupKey, 3);
  }
  if (auto act134 = Rule(s, kProc8, 134, [&] {
        return EndsIn(s.LookupKey, u" teta tetä ") && s.SourceIndex > 2 &&
               EndsIn(s.token(-2), u" kaan kään ");
      })) {
    s.LookupKey += Right(s.LookupKey, 1) + u"n";
  }
  if (auto act135 = Rule(s, kProc8, 135, [&] { return EndsIn(s.LookupKey, u" pa pä "); })) {
    s.LookupKey = CutKey(s.LookupKey, 2);
  }
  if (auto act136 = Rule(s, kProc8, 136,
           [&] { return EndsIn(s.LookupKey, u" taan tään dään daan laan lään "); })) {
    s.FoundFlag = 0;
    AnalysePassiveVerb(s);
    if (s.FoundFlag > 0) {
      if (s.CurrentClass >= kClassVerb && !b.also.empty()) s.PendingWord = u"also " + s.PendingWord;
      return true;
    }
  }
  s.LookupKey = b.key;
  return false;
}

// Words in -a/-ä that are not elatives or essives.
bool PartitiveRules(State& s) {
  if (RunSuffixRules(s, kPartitivesAndAblatives, kProc8)) return true;
  const RuleScope acts141(s);
  return Rule(s, kProc8, 141,
              [&] {
                return EndsIn(s.LookupKey, u" a ä ") && !EndsIn(s.LookupKey, u" sta stä ") &&
                       !EndsIn(s.LookupKey, u" na nä ");
              }) &&
         LookUpFirst(s, {Look{1, u""}, NounBase(4, 0), NounBase(7, 0)});
}

// The translative in -vaksi: "for" a noun, "to be" + a participle.
bool TranslativeRule(State& s) {
  const RuleScope acts142(s);
  if (!Rule(s, kProc8, 142,
            [&] { return EndsIn(s.LookupKey, u" vaksi väksi viksi ") && Len(s.LookupKey) > 7; })) {
    return false;
  }
  if (s.SourceIndex + 2 < s.SourceTokenCount) {
    bool found = LookUpFirst(s, {Look{3, u""}, Look{5, u"a"}});
    if (!found) {
      found = LookUpFirst(s, {VerbBase(6, 6, u"iin")});
      s.PendingWord.clear();
    }
    if (found) {
      if (s.CurrentClass < kClassVerb) {
        s.PendingWord = u"for";
        return true;
      }
      s.PendingWord = u"to be";
      s.VerbForm = 2;
      if (InRange([&] { return s.TargetIndex > 2 && s.genitive(-2) > 0; })) {
        ConjugateEnglishVerb(s);
        s.VerbForm = 0;
        s.setSlot(0, u"to be " + s.slot(0));
        s.CurrentClass = kClassAdposition;
      }
      return true;
    }
  }
  if (LookUpFirst(s, {Look{3, u""}, Look{4, u"a"}})) {
    s.PendingWord = u"to be";
    return true;
  }
  s.FoundFlag = 0;
  AnalyseDerivedForm(s);
  return s.FoundFlag > 0;
}

// The second person singular ("you", "you would"), or a plural noun in -t.
bool SecondPersonRule(State& s, LastBatch& b) {
  b.added.clear();
  if (auto act143 = Rule(s, kProc8, 143, [&] { return EndsWith(s.LookupKey, u"kin"); })) {
    s.LookupKey = CutKey(s.LookupKey, 3);
    b.added = u"also";
  }
  const RuleAct act144 = Rule(s, kProc8, 144, [&] { return EndsIn(s.LookupKey, u" t "); });
  if (!act144) return false;
  if (EndsWith(s.LookupKey, u"oisit") && LookUpFirst(s, {Look{4, u"a"}})) {
    s.PendingWord = TrimRight(u"you would " + b.added);
    return true;
  }
  s.FoundFlag = 0;
  if (EndsWith(s.LookupKey, u"dat")) LookUpFirst(s, {Look{2, u"e"}});
  if (s.FoundFlag == 0 &&
      !LookUpFirst(s, {Look{1, u""}, Look{1, u"a"}, NounBase(3, 0), Look{3, u"ti"}, Look{1, u"s"},
                       VerbBase(1, 1), VerbBase(2, 1)})) {
    return false;
  }
  if (s.CurrentClass == kClassVerb) {
    s.PendingWord = u"you";
  } else {
    s.PluralFlag = 1;
  }
  return true;
}

// The subject ("we", "you") or possessive ("our") of a first or second
// person plural ending; the conditional gives "would", the imperative
// "let's".
bool PluralPersonRule(State& s, LastBatch& b) {
  if (auto act146 = Rule(s, kProc8, 146, [&] { return EndsIn(s.LookupKey, u" mmehan mmehän ttehan ttehän "); })) {
    s.LookupKey = CutKey(s.LookupKey, 3);
  }
  const RuleAct act147 = Rule(s, kProc8, 147, [&] { return EndsIn(s.LookupKey, u" mme tte "); });
  if (!act147) return false;
  std::u16string person = EndsWith(s.LookupKey, u"tte") ? u"you" : u"we";
  const long length = Len(s.LookupKey);
  // The letters that start n letters before the end of the key.
  auto letters_before_end = [&](long n, long count) {
    return length > n ? Mid(s.LookupKey, length - n, count) : std::u16string();
  };
  bool found = LookUpFirst(s, {Look{5, u"tea"}, Look{3, u""}});
  if (!found && letters_before_end(4, 2) == u"ti" && LookUpFirst(s, {Look{4, u"taa"}})) {
    found = true;
    s.VerbForm = 1;
  }
  if (!found && letters_before_end(5, 3) == u"miä" &&
      LookUpFirst(s, {Look{6, u"ä"}, VerbBase(1, 6)})) {
    found = true;
    s.VerbForm = 3;
  }
  if (!found && letters_before_end(5, 3) == u"mia" &&
      LookUpFirst(s, {Look{6, u"a"}, VerbBase(1, 6)})) {
    found = true;
    s.VerbForm = 3;
  }
  if (!found) found = LookUpFirst(s, {Look{3, u"a"}});
  if (found) {
    if (person == u"we" && s.CurrentClass != kClassVerb) person = u"our";
    if (s.VerbForm == 3) person = u"our";
    s.PendingWord = person;
    return true;
  }
  if (LookUpFirst(s, {VerbBase(1, 3)})) {
    s.PendingWord = person;
    return true;
  }
  if (LookUpFirst(s, {VerbBase(2, 3)})) {
    s.VerbForm = 1;
    s.PendingWord = person;
    return true;
  }
  if (LookUpFirst(s, {VerbBase(7, 3)})) {
    s.PendingWord = person + u" would";
    return true;
  }
  // The stem without the person ending.
  s.LookupKey = CutKey(s.LookupKey, 3);
  s.FoundFlag = 0;
  if (EndsWith(s.LookupKey, u"isi") && LookUpFirst(s, {Look{3, u"a"}})) {
    s.PendingWord = person + u" would";
    return true;
  }
  if (EndsWith(s.LookupKey, u"telisi")) LookUpFirst(s, {Look{6, u"ella"}});
  if (s.FoundFlag == 0 && EndsWith(s.LookupKey, u"di") && LookUpFirst(s, {Look{2, u"taa"}})) {
    s.VerbForm = 1;
  }
  if (s.FoundFlag == 0 && EndsIn(s.LookupKey, u" kaa kää ") &&
      LookUpFirst(s, {VerbBase(1, 3), Look{3, u"da"}})) {
    s.PendingWord = u"let's";
    return true;
  }
  if (s.FoundFlag == 0 && InWordList(s.CaseEndings, Right(s.LookupKey, 3)) &&
      LookUpFirst(s, {NounCase(0)})) {
    person = s.PendingWord + u" our";
  }
  if (s.FoundFlag == 0) LookUpFirst(s, {VerbBase(1, 6)});
  if (s.FoundFlag == 0 && EndsWith(s.LookupKey, u"kaise")) LookUpFirst(s, {Look{5, u"gaista"}});
  if (s.FoundFlag > 0) {
    s.PendingWord = person;
    return true;
  }
  s.LookupKey = b.key;
  return false;
}

}  // namespace

bool LastBatchCliticAndPersonRules(State& s, LastBatch& b) {
  if (CliticRules(s, b) || PartitiveRules(s) || TranslativeRule(s) || SecondPersonRule(s, b)) {
    return true;
  }
  s.LookupKey = b.key;
  return RunSuffixRules(s, kPastSecondPerson, kProc8) || PluralPersonRule(s, b);
}

}  // namespace kelvor::analyser
