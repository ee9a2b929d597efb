// The person of a possessive suffix and the rules on the word without it:
// the temporal -essa with a possessive, plural and participle stems,
// conditionals, the essive; then the base-form finders with the suffix,
// agent participles ("made by me", "she was reading"), the essive with a
// possessive ("as my") and words in -nsa and -mme.
#include "core/ustr.h"
#include "finnish/stems/possessive_suffix_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::possessive {

namespace {

using G = analyser::Guard;

// The suffixes and what they give; the tracked possessive stands for -nsa.
struct PossessiveSuffixRow {
  const char16_t* suffix;
  const char16_t* possessive;  // nullptr: the tracked possessive
  const char16_t* subject;
  int length;
};

constexpr PossessiveSuffixRow kPersons[] = {
    {u"ni", u"my", u"I", 2},      {u"si", u"your", u"you", 2},   {u"mme", u"our", u"we", 3},
    {u"nne", u"your", u"you", 3}, {u"nsa", nullptr, nullptr, 3}, {u"nsä", nullptr, nullptr, 3},
};

// PendingWord from the possessive: the subject pronoun of the same person;
// "his" also asks for the verb's third-person form.
void PendingPronoun(State& s, const Possessive& p) {
  const std::u16string& w = p.PossessiveWord;
  if (w == u"my") {
    s.PendingWord = u"I";
  } else if (w == u"your") {
    s.PendingWord = u"you";
  } else if (w == u"our") {
    s.PendingWord = u"we";
  } else if (w == u"their") {
    s.PendingWord = u"they";
  } else if (w == u"his") {
    s.PendingWord = u"he";
    s.PluralFlag = 1;
  } else if (w == u"its") {
    s.PendingWord = u"it";
  }
}

void ClassifyPerson(State& s, Possessive& p) {
  p.PossessiveWord.clear();
  p.SuffixLength = 0;
  for (const PossessiveSuffixRow& person : kPersons) {
    const RuleAct act401 = Rule(s, kProc, 401, [&] { return EndsWith(s.LookupKey, person.suffix); });
    if (!act401) continue;
    p.PossessiveWord = person.possessive != nullptr ? person.possessive : s.TrackedPossessive;
    p.SubjectWord = person.subject != nullptr ? person.subject : s.TrackedPossessive;
    p.SuffixLength = person.length;
    return;
  }
}

// The rules on the key with its suffix cut: "puhuessani" (when I have
// spoken), past tenses in -ti.
bool CutKeyRules(State& s, Possessive& p) {
  const RuleAct act402 = Rule(s, kProc, 402, [&] { return !p.PossessiveWord.empty(); });
  if (!act402) return false;
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - p.SuffixLength);
  if (const RuleScope acts40201(s); acts40201.When(
          Rule(
              s, kProc, 40201,
              [&] { return KeyEndsIn(s, u" aessa äessä uessa yessä ", 5) && s.TargetIndex > 1; }) &&
          TryChain(s, p, {Cut(4, u""), Cut(4, u"a"), Cut(6, u"da")}, G::kVerb))) {
    if (StartsWith(s.slot(0), u"be ")) {
      s.setSlot(0, Mid(s.slot(0), 4));
    } else {
      stems::PutVerbInForm(s, 2);
    }
    if (auto act40203 = Rule(s, kProc, 40203, [&] { return s.genitive(-2) > 0; })) {
      s.setSlot(-2, u"as " + p.PossessiveWord + u" " + s.slot(-2));
    }
    stems::Prefix(s, u"have ");
    return true;
  }
  if (const RuleScope acts40202(s);
      acts40202.When(Rule(s, kProc, 40202, [&] { return EndsWith(s.LookupKey, u"ti"); }) &&
                     TryChain(s, p, {Cut(1, u"taa")}))) {
    s.PendingWord = p.SubjectWord;
    s.VerbForm = 1;
    return true;
  }
  return false;
}

// `count` letters of the key that end `before` letters from its end (the
// letters before a suffix of that length).
std::u16string LettersBefore(const State& s, int before, int count) {
  return KeyLetters(s, Len(s.LookupKey) - before - count + 1, count);
}

bool ParticipleStemRules(State& s, Possessive& p) {
  if (const RuleScope acts403(s); acts403.When(
          Rule(s, kProc, 403, [&] { return InWordList(u" mia miä ", LettersBefore(s, 3, 3)); }) &&
          TryChain(s, p, {VerbTable(1, 6, u"")}))) {
    s.VerbForm = 3;
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  if (auto act404 = Rule(s, kProc, 404, [&] { return InWordList(u" va vä ", LettersBefore(s, 6, 2)); })) {
    if (p.SuffixLength == 3) TryChain(s, p, {Cut(3, u"")});
    if (Found(s) || TryChain(s, p, {Cut(6, u"")})) {
      s.PendingWord = p.PossessiveWord;
      return true;
    }
  }
  return false;
}

// A stem rule that reads the stem under the suffix in place of the key; the
// key is put back when nothing is found.
bool StemRules(State& s, Possessive& p) {
  s.LookupKey = p.EntryKey;
  const std::u16string stem = Left(p.EntryKey, Len(p.EntryKey) - p.SuffixLength);
  if (auto act40501 = Rule(s, kProc, 40501, [&] { return EndsWith(stem, u"eise"); })) {
    s.LookupKey = stem;
    if (TryChain(s, p, {Cut(1, u"ia")})) {
      s.PendingWord = p.PossessiveWord;
      s.PluralFlag = 1;
      return true;
    }
    s.LookupKey = p.EntryKey;
  }
  if (auto act40502 = Rule(s, kProc, 40502, [&] { return EndsWith(stem, u"doi"); })) {
    s.LookupKey = stem;
    if (TryChain(s, p, {Cut(3, u"taa")})) {
      const std::u16string& w = p.PossessiveWord;
      s.PendingWord = w == u"my" ? u"i" : w == u"your" ? u"you" : w == u"our" ? u"we" : w;
      s.VerbForm = 1;
      return true;
    }
    s.LookupKey = p.EntryKey;
  }
  if (auto act40503 = Rule(s, kProc, 40503, [&] { return stem == u"vuote"; })) {
    analyser::WriteSlot(s, u"year", kClassNoun);
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  if (auto act40504 = Rule(s, kProc, 40504, [&] { return stem == u"toiste"; })) {
    analyser::WriteSlot(s, u"other", kClassModifier);
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  return false;
}

// Present participles after a verb ("sanoi tekevänsä"): the person as subject.
bool ParticipleAfterVerb(State& s, Possessive& p) {
  const int n = p.SuffixLength;
  const RuleScope acts406(s);
  if (!Rule(s, kProc, 406,
            [&] {
              return InWordList(u" va vä ", LettersBefore(s, n, 2)) &&
                     s.PreviousClass == kClassVerb;
            }) ||
      !TryChain(s, p, {Cut(n + 2, u"a"), Cut(n + 3, u"ta")})) {
    return false;
  }
  PendingPronoun(s, p);
  return true;
}

// Plain stems, plural and conditional stems under the suffix.
bool SuffixStemRules(State& s, Possessive& p) {
  const int n = p.SuffixLength;
  const std::u16string& key = s.LookupKey;
  const RuleAct act407 = Rule(s, kProc, 407, [&] { return n > 0; });
  if (!act407) return false;
  if (EndsWith(key, u"eeni")) TryChain(s, p, {Cut(3, u"")});
  if (EndsWith(key, u"eesi")) TryChain(s, p, {Cut(3, u"")});
  if (EndsWith(key, u"eemme")) TryChain(s, p, {Cut(4, u"")});
  TryChain(s, p, {Cut(n, u"")});
  UndoClass9(s, p);

  if (const RuleScope acts408(s); acts408.When(
          Rule(s, kProc, 408,
               [&] { return !Found(s) && InWordList(u" ama ämä ", LettersBefore(s, n, 3)); }) &&
          TryChain(s, p, {Cut(n + 2, u"a")}))) {
    stems::PutVerbInForm(s, 1);
    s.PendingWord = p.PossessiveWord;
    s.CurrentClass = kClassVerbWithPossessive;
    return true;
  }
  if (auto act409 = Rule(s, kProc, 409,
           [&] { return !Found(s) && InWordList(u" ia iä ", LettersBefore(s, n, 2)); })) {
    TryChain(s, p, {Cut(n + 1, u"")});
  }
  if (const RuleScope acts410(s); acts410.When(
          Rule(s, kProc, 410,
               [&] { return !Found(s) && InWordList(u" oi öi ", LettersBefore(s, n, 2)); }) &&
          TryChain(s, p, {Cut(n + 1, u"a")}, G::kVerb))) {
    s.VerbForm = 1;
    PendingPronoun(s, p);
    return true;
  }
  if (auto act411 = Rule(s, kProc, 411, [&] { return !Found(s); })) {
    if (n == 2) {
      TryChain(s, p, {NounTable(5, 2, u"")});
    } else {
      if (EndsWith(key, u"mme") && TryChain(s, p, {VerbTable(1, 3, u"")})) {
        p.PossessiveWord = u"we";
      }
      TryChain(s, p, {NounTable(5, 3, u"")});
    }
  }
  if (auto act412 = Rule(s, kProc, 412, [&] {
        return Found(s) && s.CurrentClass == kClassOther &&
               (EndsWith(p.EntryKey, u"si") || EndsWith(p.EntryKey, u"ni"));
      })) {
    UndoHit(s, p);
  }
  if (auto act413 = Rule(s, kProc, 413, [&] {
        return p.PossessiveWord == u"our" && Found(s) && s.CurrentClass == kClassVerb;
      })) {
    p.PossessiveWord = u"we";
  }
  if (auto act414 = Rule(s, kProc, 414, [&] { return Found(s); })) {
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  return false;
}

// The key with its suffix cut: purpose stems in -kse, plural stems in -oje
// and -je, participles, conditionals in -telisi, essives.
bool CutStemRules(State& s, Possessive& p) {
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - p.SuffixLength);
  const std::u16string& key = s.LookupKey;
  if (const RuleScope acts416(s);
      acts416.When(Rule(s, kProc, 416, [&] { return EndsWith(key, u"kse"); }) &&
                   TryChain(s, p, {Cut(3, u"")}))) {
    if (s.CurrentClass == kClassVerb) p.PossessiveWord = u"we";
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  if (const RuleScope acts417(s);
      acts417.When(Rule(s, kProc, 417, [&] { return EndsWith(key, u"oje"); }) &&
                   TryChain(s, p, {Cut(3, u"a")}))) {
    s.PluralFlag = 1;
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  if (const RuleScope acts418(s);
      acts418.When(Rule(s, kProc, 418, [&] { return EndsWith(key, u"je"); }) &&
                   TryChain(s, p, {Cut(2, u"")}))) {
    s.PendingWord = p.PossessiveWord;
    s.PluralFlag = 1;
    return true;
  }
  if (const RuleScope acts419(s);
      acts419.When(Rule(s, kProc, 419, [&] { return KeyEndsIn(s, u" mia miä mie ", 3); }) &&
                   TryChain(s, p, {VerbTable(1, 3, u"")}))) {
    s.VerbForm = 3;
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  if (const RuleScope acts420(s);
      acts420.When(Rule(s, kProc, 420, [&] { return KeyEndsIn(s, u" telisi ", 6); }) &&
                   TryChain(s, p, {Cut(6, u"ella")}))) {
    PendingPronoun(s, p);
    s.PendingWord += u" would";
    return true;
  }
  if (auto act421 = Rule(s, kProc, 421, [&] { return KeyEndsIn(s, u" tua tyä ", 3); })) {
    if (!TryChain(s, p, {Cut(3, u"la")})) {
      s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - 2) + u"iin";
      TryChain(s, p, {VerbTable(6, 0, u"")});
    }
    if (Found(s)) {
      s.VerbForm = 3;
      s.PendingWord = p.PossessiveWord;
      return true;
    }
  }
  if (const RuleScope acts422(s);
      acts422.When(Rule(s, kProc, 422, [&] { return KeyEndsIn(s, u" na nä ", 2); }) &&
                   TryChain(s, p, {NounTable(5, 2, u""), NounTable(6, 2, u"")}))) {
    s.PendingWord = u"as " + p.PossessiveWord;
    return true;
  }
  if (const RuleScope acts423(s);
      acts423.When(Rule(s, kProc, 423, [&] { return KeyEndsIn(s, u" kse ", 3); }) &&
                   TryChain(s, p, {NounTable(5, 3, u""), NounTable(6, 3, u"")}))) {
    s.PendingWord = p.PossessiveWord;
    return true;
  }
  return false;
}

// ----- Base-form finders, agent participles and the essive -------------------

// "that I had done": a past participle found with the suffix.
bool PastParticipleClause(State& s, Possessive& p) {
  const int n = p.SuffixLength;
  const RuleAct act502 = Rule(s, kProc, 502, [&] { return n > 0; });
  if (!act502) return false;
  TryChain(s, p, {VerbTable(5, n, u"t")});
  if (auto act50202 = Rule(s, kProc, 50202,
           [&] { return !Found(s) && InWordList(u" dui dyi ", LettersBefore(s, n, 3)); })) {
    TryChain(s, p, {Cut(n + 3, u"tua")});
  }
  if (!Found(s)) return false;
  std::u16string& w = p.PossessiveWord;
  if (w == u"my") {
    w = u"I";
  } else if (w == u"your") {
    w = u"you";
  } else if (w == u"our") {
    w = u"we";
  }
  if (w == s.TrackedPossessive) w = w == u"her" ? u"she" : stems::SubjectOfTracked(w);
  ConjugateEnglishVerb(s);
  s.VerbForm = 0;
  s.CurrentClass = kClassOther;
  stems::Prefix(s, u"that " + w + u" had ");
  return true;
}

// The length of the key's ending when it is one of the lists, 0 otherwise.
int EndingLength(const State& s, std::u16string_view first, int first_length,
                 std::u16string_view second, int second_length) {
  if (KeyEndsIn(s, first, first_length)) return first_length;
  if (KeyEndsIn(s, second, second_length)) return second_length;
  return 0;
}

// "tekemäni": made by me, "my made"; after a noun that waited for a word, the
// participle alone.
bool AgentParticipleLong(State& s, Possessive& p) {
  p.SuffixLength =
      EndingLength(s, u" maani maasi määni määsi ", 5, u" maamme maansa määmme määnsä ", 6);
  const int n = p.SuffixLength;
  const RuleScope acts504(s);
  if (!Rule(s, kProc, 504, [&] { return n > 0; }) ||
      !TryChain(s, p, {Cut(n, u""), Cut(n, u"a"), Cut(n, u"da")})) {
    return false;
  }
  if (auto act50404 = Rule(s, kProc, 50404,
           [&] { return CodesEnd(s, u"01") && !s.PreviousPendingWord.empty(); })) {
    s.VerbForm = 2;
    return true;
  }
  p.PossessiveWord = PossessiveOfSuffix(s, p.PossessiveWord);
  stems::PutVerbInForm(s, 2);
  s.CurrentClass = kClassOther;
  stems::Prefix(s, p.PossessiveWord + u" ");
  return true;
}

// After a possessive determiner, the agent participle merges into it: "her
// lukemansa" becomes "she was reading".
struct DeterminerClause {
  const char16_t* determiner;
  const char16_t* subject;
  const char16_t* verb;
};

constexpr DeterminerClause kDeterminerClauses[] = {
    {u"my", u"i", u"was"},        {u"your", u"you", u"were"}, {u"our", u"we", u"were"},
    {u"their", u"they", u"were"}, {u"his", u"he", u"was"},    {u"her", u"she", u"was"},
    {u"its", u"it", u"was"},
};

bool AgentParticipleShort(State& s, Possessive& p) {
  p.SuffixLength = EndingLength(s, u" mani masi mäni mäsi ", 4, u" mamme mansa mämme mänsä ", 5);
  const int n = p.SuffixLength;
  const RuleScope acts505(s);
  if (!Rule(s, kProc, 505, [&] { return n > 0; }) || !TryChain(s, p, {Cut(n, u""), Cut(n, u"a")})) {
    return false;
  }
  const DeterminerClause* clause = nullptr;
  if (s.TargetIndex > 2) {
    for (const DeterminerClause& c : kDeterminerClauses) {
      if (s.slot(-2) == c.determiner) clause = &c;
    }
  }
  if (auto act50503 = Rule(s, kProc, 50503, [&] { return clause != nullptr; })) {
    MakeIngForm(s);
    s.TargetIndex -= 2;
    s.setSlot(0, std::u16string(clause->subject) + u" " + clause->verb + u" " + s.slot(2));
    s.CurrentClass = kClassAdposition;
    DropLastCode(s);
    return true;
  }
  p.PossessiveWord = PossessiveOfSuffix(s, p.PossessiveWord);
  stems::PutVerbInForm(s, 2);
  s.CurrentClass = kClassOther;
  stems::Prefix(s, p.PossessiveWord + u" ");
  return true;
}

// "lapsenani": as my child. The "as" stays with the possessive for the later
// phases.
bool EssiveWithPossessive(State& s, Possessive& p) {
  p.SuffixLength = EndingLength(s, u" nani nasi näni näsi ", 4, u" namme nämme ", 5);
  const int n = p.SuffixLength;
  const RuleAct act506 = Rule(s, kProc, 506, [&] { return n > 0; });
  if (!act506) return false;
  if (EndsWith(s.LookupKey, u"ni")) p.PossessiveWord = u"as my";
  if (EndsWith(s.LookupKey, u"si")) p.PossessiveWord = u"as your";
  if (EndsWith(s.LookupKey, u"mme")) p.PossessiveWord = u"as our";
  if (!TryChain(s, p, {Cut(n, u""), Cut(n, u"a"), NounTable(5, n, u""), NounTable(6, n, u"")})) {
    return false;
  }
  stems::Prefix(s, p.PossessiveWord + u" ");
  return true;
}

// Words in -nsa that are not participles: the noun, its illative, its plural.
bool ThirdPersonNoun(State& s, Possessive& p) {
  const RuleScope acts508(s);
  if (!Rule(s, kProc, 508,
            [&] { return KeyEndsIn(s, u" nsa nsä ", 3) && !KeyEndsIn(s, u" vansa vänsä ", 5); })) {
    return false;
  }
  TryChain(s, p, {Cut(3, u"")}, G::kNoVerb);
  if (TryChain(s, p, {NounTable(1, 2, u"")})) {
    s.PendingWord = s.TrackedPossessive;
    return true;
  }
  if (TryChain(s, p, {NounTable(8, 2, u"")})) {
    s.PendingWord = u"to " + s.TrackedPossessive;
    return true;
  }
  TryChain(s, p, {NounTable(2, 2, u""), NounTable(5, 3, u""), NounTable(6, 3, u"")});
  if (!Found(s)) return false;
  s.PendingWord = s.TrackedPossessive;
  return true;
}

}  // namespace

bool PersonAndStemRules(State& s, Possessive& p) {
  ClassifyPerson(s, p);
  if (CutKeyRules(s, p) || ParticipleStemRules(s, p) || StemRules(s, p) ||
      ParticipleAfterVerb(s, p) || SuffixStemRules(s, p) ||
      (p.SuffixLength > 0 && CutStemRules(s, p))) {
    return true;
  }
  s.LookupKey = p.EntryKey;
  return false;
}

bool BaseFormParticipleAndEssiveRules(State& s, Possessive& p) {
  const int n = p.SuffixLength;
  if (const RuleScope acts501(s); acts501.When(Rule(s, kProc, 501, [&] { return n > 0; }) &&
                                               TryChain(s, p, {NounTable(6, n, u"")}, G::kNot9))) {
    stems::Prefix(s, p.PossessiveWord + u" ");
    return true;
  }
  if (PastParticipleClause(s, p)) return true;
  s.LookupKey = p.EntryKey;
  if (auto act503 = Rule(s, kProc, 503, [&] { return n > 0; })) {
    if (TryChain(s, p, {NounTable(2, n, u"n")})) {
      s.PluralFlag = 1;
    } else {
      TryChain(s, p, {NounTable(1, n, u"n")});
    }
    if (Found(s)) {
      s.setGenitive(0, 0);
      s.PendingWord = p.PossessiveWord;
      return true;
    }
  }
  if (AgentParticipleLong(s, p) || AgentParticipleShort(s, p) || EssiveWithPossessive(s, p)) {
    return true;
  }
  s.LookupKey = p.EntryKey;
  if (const RuleScope acts507(s);
      acts507.When(Rule(s, kProc, 507, [&] { return KeyEndsIn(s, u" kaamme käämme ", 6); }) &&
                   TryChain(s, p, {Cut(6, u""), Cut(6, u"a")}))) {
    s.PendingWord = u"we";
    return true;
  }
  if (ThirdPersonNoun(s, p)) return true;
  s.LookupKey = p.EntryKey;
  if (const RuleScope acts509(s);
      acts509.When(Rule(s, kProc, 509, [&] { return KeyEndsIn(s, u" mme ", 3); }) &&
                   TryChain(s, p, {VerbTable(1, 3, u""), VerbTable(2, 3, u"")}))) {
    s.PendingWord = s.CurrentClass == kClassVerb ? u"we" : u"our";
    return true;
  }
  return false;
}

}  // namespace kelvor::possessive
