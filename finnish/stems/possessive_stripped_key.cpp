// The possessive-suffix analysis on the key without its suffix: case endings
// before the suffix ("in my"), participles as "that"-clauses, "will be",
// "could" and "had" constructions, the hand-over to the noun-case analysis;
// then the last base-form tries, "we would", "i have", and the close that
// gives a hit its possessive.
#include "core/ustr.h"
#include "finnish/analyser/base_form_finders.h"
#include "finnish/stems/case_and_possessive_stems.h"
#include "finnish/stems/possessive_suffix_phases.h"
#include "state/codes.h"
#include "state/rule.h"
#include "state/trial.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::possessive {

namespace {

using G = analyser::Guard;

// The tracked possessive is "their", "his" or "its", which have a subject
// pronoun of their own.
bool HasSubjectForm(const State& s) {
  return stems::SubjectOfTracked(s.TrackedPossessive) != s.TrackedPossessive;
}

// The possessive determiner of the suffix's person, the tracked one for the
// third person.
std::u16string PossessiveOfPerson(const State& s, const Possessive& p) {
  return ByPerson(p, s.TrackedPossessive, u"my", u"your", u"your", u"our");
}

// The subject pronoun of the suffix's person.
std::u16string SubjectOfPerson(const State& s, const Possessive& p) {
  return ByPerson(p, stems::SubjectOfTracked(s.TrackedPossessive), u"i", u"you", u"you", u"we");
}

// "talossani": the case ending's preposition before the possessive.
bool CaseEndingBeforeSuffix(State& s, Possessive& p) {
  const std::u16string preposition = s.CaseTable().Lookup(Right(s.LookupKey, 3));
  const RuleScope acts601(s);
  if (!Rule(s, kProc, 601, [&] { return !preposition.empty(); }) ||
      !TryChain(s, p, {Cut(3, u""), Cut(5, u"ika")})) {
    return false;
  }
  s.PendingWord = preposition + u" " + p.PossessiveWord;
  return true;
}

// "tekevänsä": "that he does".
bool ParticipleClause(State& s, Possessive& p) {
  const RuleScope acts602(s);
  if (!Rule(s, kProc, 602, [&] { return KeyEndsIn(s, u" va vä ", 2) && !Found(s); }) ||
      !TryChain(s, p, {Cut(2, u"a"), Cut(2, u""), VerbTable(1, 2, u"")})) {
    return false;
  }
  s.PluralFlag = 1;
  p.PossessiveWord = stems::SubjectOfTracked(s.TrackedPossessive);
  if (!PersonLetters(p).empty()) {
    p.PossessiveWord = SubjectOfPerson(s, p);
    s.PluralFlag = 0;
  }
  if (s.PluralFlag == 1) PluraliseEnglishNoun(s);
  stems::Prefix(s, u"that " + p.PossessiveWord + u" ");
  s.CurrentClass = kClassOther;
  return true;
}

// Stems and participles that wait for a later rule to give the possessive.
bool StemsAndParticiples(State& s, Possessive& p) {
  const std::u16string& key = s.LookupKey;
  if (auto act603 = Rule(s, kProc, 603, [&] { return !Found(s); })) {
    TryChain(s, p, {Cut(3, u"toa"), Cut(1, u"s"), Cut(0, u"")}, G::kNot9);
    TryChain(s, p, {NounTable(5, 0, u""), NounTable(6, 0, u"")}, G::kNot9);
  }
  if (const RuleScope acts604(s); acts604.When(
          Rule(s, kProc, 604, [&] { return KeyEndsIn(s, u" ama ämä ", 3) && !Found(s); }) &&
          TryChain(s, p, {Cut(2, u"a"), Cut(2, u"")}, G::kVerb))) {
    stems::PutVerbInForm(s, 2);
    s.CurrentClass = kClassModifier;
  }
  if (const RuleScope acts605(s); acts605.When(Rule(s, kProc, 605, [&] { return !Found(s); }) &&
                                               TryChain(s, p, {NounTable(8, 0, u"n")}))) {
    s.PendingWord = u"to " + PossessiveOfPerson(s, p);
    return true;
  }
  if (const RuleScope acts606(s); acts606.When(
          Rule(s, kProc, 606, [&] { return KeyEndsIn(s, u" mii maa mää ", 3) && !Found(s); }) &&
          TryChain(s, p, {Cut(3, u"da"), Cut(3, u"a"), VerbTable(1, 3, u"")}))) {
    stems::PutVerbInForm(s, 2);
    s.CurrentClass = kClassModifier;
    s.PendingWord = u"to";
  }
  if (const RuleScope acts607(s);
      acts607.When(Rule(s, kProc, 607, [&] { return EndsWith(key, u"mii") && !Found(s); }) &&
                   TryChain(s, p, {VerbTable(6, 3, u"tiin")}))) {
    s.VerbForm = 3;
  }
  // A participle in -va read as a modifier: "he will be".
  if (auto act608 = Rule(s, kProc, 608, [&] {
        return InWordList(u" ova övä eva evä uva yvä ava ävä ", Right(s.Headword, 3)) &&
               s.CurrentClass == kClassModifier && Found(s) && s.PreviousClass != kClassVerb;
      })) {
    const std::u16string third =
        HasSubjectForm(s) ? stems::SubjectOfTracked(s.TrackedPossessive) : s.PendingWord;
    s.PendingWord = ByPerson(p, third, u"I", u"you", u"you", u"we") + u" will be";
    return true;
  }
  if (auto act609 = Rule(s, kProc, 609, [&] { return Found(s); })) {
    s.PendingWord = PossessiveOfPerson(s, p);
    if (s.PendingWord == u"our" && s.CurrentClass == kClassVerb) s.PendingWord = u"we";
    return true;
  }
  if (auto act610 = Rule(s, kProc, 610, [&] { return key == u"voiva" && !Found(s); })) {
    analyser::WriteSlot(s, u"could", kClassOther);
    p.PossessiveWord = SubjectOfPerson(s, p);
    stems::Prefix(s, u"that " + p.PossessiveWord + u" ");
    return true;
  }
  return false;
}

// The past participles in -mie, -mii, -nee: "my made", "he had made".
bool PastParticiples(State& s, Possessive& p) {
  const std::u16string& key = s.LookupKey;
  if (auto act611 = Rule(s, kProc, 611, [&] { return !Found(s); })) {
    TryChain(s, p, {Cut(2, u"teä"), Cut(0, u""), Cut(0, u"da")}, G::kNot9);
  }
  if (const RuleScope acts612(s);
      acts612.When(Rule(s, kProc, 612, [&] { return EndsWith(key, u"ti") && !Found(s); }) &&
                   TryChain(s, p, {Cut(1, u"taa")}))) {
    s.VerbForm = 1;
  }
  if (const RuleScope acts613(s);
      acts613.When(Rule(s, kProc, 613, [&] { return KeyEndsIn(s, u" ste ", 3) && !Found(s); }) &&
                   TryChain(s, p, {Cut(3, u"nen")}))) {
    s.PluralFlag = 1;
  }
  if (const RuleScope acts614(s);
      acts614.When(Rule(s, kProc, 614, [&] { return KeyEndsIn(s, u" mie ", 3) && !Found(s); }) &&
                   TryChain(s, p, {Cut(3, u"da"), Cut(3, u"a")}))) {
    stems::PutVerbInForm(s, 2);
    p.PossessiveWord = PossessiveOfPerson(s, p);
    stems::Prefix(s, p.PossessiveWord + u" ");
    s.CurrentClass = kClassName;
    s.setGenitive(0, 1);
    return true;
  }
  if (const RuleScope acts615(s); acts615.When(
          Rule(s, kProc, 615, [&] { return KeyEndsIn(s, u" mie mii nee ", 3) && !Found(s); }) &&
          TryChain(s, p, {Cut(3, u"da"), Cut(3, u"a")}))) {
    stems::PutVerbInForm(s, 2);
    const std::u16string third = HasSubjectForm(s)
                                     ? stems::SubjectOfTracked(s.TrackedPossessive) + u" had"
                                     : s.TrackedPossessive;
    p.PossessiveWord = ByPerson(p, third, u"i had", u"you had", u"you had", u"we had");
    stems::Prefix(s, p.PossessiveWord + u" ");
    s.CurrentClass = kClassOther;
    return true;
  }
  if (auto act616 = Rule(s, kProc, 616, [&] { return Found(s) && s.CurrentClass == kClassOther; })) {
    UndoHit(s, p);
  }
  if (const RuleScope acts617(s); acts617.When(
          Rule(s, kProc, 617, [&] { return KeyEndsIn(s, u" tui tyi ", 3) && !Found(s); }) &&
          TryChain(s, p, {Cut(1, u"a")}))) {
    s.VerbForm = 1;
  }
  if (auto act618 = Rule(s, kProc, 618, [&] { return KeyEndsIn(s, u" ni ne ", 2) && !Found(s); })) {
    TryChain(s, p, {Cut(1, u"")});
  }
  return false;
}

// A case ending under the suffix: the noun-case analysis reads it.
bool NounCaseUnderSuffix(State& s, Possessive& p) {
  const RuleScope acts619(s);
  if (!Rule(s, kProc, 619,
            [&] { return s.CaseTable().PositionOf(Right(s.LookupKey, 3)) > 0 && !Found(s); })) {
    return false;
  }
  p.before_hit.emplace(s);
  p.key_before_hit = s.LookupKey;
  AnalyseNounCase(s, 0, u"");
  if (auto act61902 = Rule(s, kProc, 61902,
           [&] { return !s.PendingWord.empty() && !p.PossessiveWord.empty() && Found(s); })) {
    stems::Prefix(s, p.PossessiveWord + u" ");
    return true;
  }
  s.LookupKey = p.EntryKey;
  return false;
}

// ----- Last tries and the close ---------------------------------------------

void LastBaseFormTries(State& s, Possessive& p) {
  // Added ahead of rule 701: a partitive in -ta/-tä after a long vowel under
  // the suffix ("päätä-ni") is read as a noun's partitive, and only a noun
  // reading is kept; rule 701's verb tables read its stem as a verb
  // ("Päätäni särkee." gave "My decide aches.", now "My head aches.").
  if (const RuleScope acts90101(s);
      acts90101.When(Rule(s, kProc, 90101,
                          [&] { return !Found(s) && KeyEndsIn(s, u" ta t\u00E4 ", 2); }) &&
                     [&] {
                       Trial probe(s);
                       if (FindWordOfInflectedForm(s) && s.CurrentClass == kClassNoun) return true;
                       probe.Undo();
                       return false;
                     }())) {
  }
  if (auto act701 = Rule(s, kProc, 701, [&] { return !Found(s); })) {
    TryChain(s, p, {VerbTable(1, 0, u""), VerbTable(2, 0, u"")});
  }
  if (auto act702 = Rule(s, kProc, 702, [&] { return !Found(s); })) {
    TryChain(s, p, {Cut(1, u"i"), Cut(1, u"taa"), Cut(0, u"a")}, G::kNot9);
  }
  // A verb with -ta or -ttaa added is kept only for a past tense in -si.
  if (const RuleScope acts703(s); acts703.When(Rule(s, kProc, 703, [&] { return !Found(s); }) &&
                                               TryChain(s, p, {Cut(0, u"ta"), Cut(0, u"ttaa")}) &&
                                               !EndsWith(p.EntryKey, u"si"))) {
    UndoHit(s, p);
  }
}

// "we would", "i have", the noun tables; false when the phase goes on.
bool VerbConstructions(State& s, Possessive& p) {
  const std::u16string& key = s.LookupKey;
  if (auto act704 = Rule(s, kProc, 704, [&] {
        return EndsWith(p.EntryKey, u"mme") && Found(s) && s.CurrentClass == kClassVerb;
      })) {
    s.PendingWord = u"we";
    return true;
  }
  if (const RuleScope acts705(s);
      acts705.When(Rule(s, kProc, 705, [&] { return EndsWith(key, u"isi") && !Found(s); }) &&
                   TryChain(s, p, {VerbTable(3, 0, u"")}))) {
    s.PendingWord = u"we would";
    return true;
  }
  UndoClass9(s, p);
  if (auto act706 = Rule(s, kProc, 706, [&] { return !Found(s); })) TryChain(s, p, {NounTable(7, 0, u"")});
  if (const RuleScope acts707(s);
      acts707.When(Rule(s, kProc, 707, [&] { return EndsWith(key, u"nee") && !Found(s); }) &&
                   TryChain(s, p, {VerbTable(5, 0, u"t")}))) {
    stems::PutVerbInForm(s, 2);
    const std::u16string& t = s.TrackedPossessive;
    const std::u16string third = t == u"their" ? u"they have"
                                 : t == u"his" ? u"he has"
                                 : t == u"its" ? u"it has"
                                               : t;
    const std::u16string clause =
        ByPerson(p, third, u"i have", u"you have", u"you have", u"we have");
    stems::Prefix(s, clause + u" ");
    s.CurrentClass = kClassOther;
    return true;
  }
  return false;
}

// The genitive with an "n" added, the noun and verb tables once more, and
// the stem repairs of participles and essives.
void LastStemRepairs(State& s, Possessive& p) {
  s.PendingWord.clear();
  if (auto act708 = Rule(s, kProc, 708, [&] { return !Found(s); })) {
    s.LookupKey += u"n";
    TryChain(s, p, {NounTable(8, 0, u"")});
    if (TryChain(s, p, {NounTable(2, 0, u"")}) || TryChain(s, p, {NounTable(9, 0, u"")})) {
      s.PluralFlag = 1;
    }
    if (Found(s)) {
      s.PendingWord = u"to";
    } else {
      s.LookupKey.pop_back();
    }
  }
  if (auto act709 = Rule(s, kProc, 709, [&] { return !Found(s); })) {
    if (TryChain(s, p, {NounTable(4, 0, u"")})) s.PluralFlag = 1;
    TryChain(s, p, {VerbTable(1, 0, u"")});
    TryChain(s, p, {NounTable(5, 0, u"")});
    if (TryChain(s, p, {VerbTable(2, 0, u"")})) s.VerbForm = 1;
    if (TryChain(s, p, {NounTable(6, 0, u"")})) s.PluralFlag = 1;
  }
  if (auto act710 = Rule(s, kProc, 710, [&] { return KeyEndsIn(s, u" ma mä ", 2) && !Found(s); })) {
    s.LookupKey += u"n";
  }
  UndoClass9(s, p);
  if (const RuleScope acts711(s);
      acts711.When(Rule(s, kProc, 711,
                        [&] {
                          return KeyEndsIn(s, u" ova övä eva evä uva yvä ava ävä ", 3) && !Found(s);
                        }) &&
                   TryChain(s, p, {Cut(2, u"a")}, G::kVerb))) {
    s.IngFormFlag = 1;
  }
  std::u16string& key = s.LookupKey;
  if (auto act712 = Rule(s, kProc, 712, [&] { return KeyEndsIn(s, u" maa mää ", 3) && !Found(s); })) {
    key = Left(key, Len(key) - 1) + u"n";
  }
  if (auto act713 = Rule(s, kProc, 713, [&] { return KeyEndsIn(s, u" mien ", 4) && !Found(s); })) {
    key = Left(key, Len(key) - 3) + u"an";
  }
  if (auto act714 = Rule(s, kProc, 714, [&] { return KeyEndsIn(s, u" man män ", 3) && !Found(s); })) {
    key = Left(key, Len(key) - 3);
    if (TryChain(s, p, {Cut(0, u"da"), VerbTable(1, 0, u"")})) {
      stems::PutVerbInForm(s, 2);
      s.CurrentClass = kClassModifier;
    }
  }
  if (const RuleScope acts715(s); acts715.When(
          Rule(s, kProc, 715, [&] { return KeyEndsIn(s, u" sena senä ", 4) && !Found(s); }) &&
          TryChain(s, p, {Cut(4, u"nen")}))) {
    s.PendingWord = u"as";
  }
  if (auto act716 = Rule(s, kProc, 716, [&] { return KeyEndsIn(s, u" na nä ", 2) && !Found(s); })) {
    if (!TryChain(s, p, {Cut(2, u"")})) {
      key = Left(key, Len(key) - 2);
      TryChain(s, p, {NounTable(5, 2, u"")});
    }
    if (Found(s)) s.PendingWord = u"as";
  }
}

// The subject of a participle in -va that closes with "will be", by the
// last two letters of the word as typed.
struct WillBeSubject {
  const char16_t* ending;
  const char16_t* subject;
};

constexpr WillBeSubject kWillBeSubjects[] = {
    {u"ni", u"i"}, {u"si", u"you"}, {u"me", u"we"}, {u"ne", u"you"}, {u"sa", u""}, {u"sä", u""},
};

}  // namespace

bool StrippedKeyRules(State& s, Possessive& p) {
  int cut = 0;
  if (KeyEndsIn(s, u" nne mme nsa nsä ", 3)) {
    cut = 3;
  } else if (KeyEndsIn(s, u" ni si ", 2)) {
    cut = 2;
  }
  const RuleAct act600 = Rule(s, kProc, 600, [&] { return cut > 0; });
  if (!act600) return true;
  s.LookupKey = Left(s.LookupKey, Len(s.LookupKey) - cut);
  return CaseEndingBeforeSuffix(s, p) || ParticipleClause(s, p) || StemsAndParticiples(s, p) ||
         PastParticiples(s, p) || NounCaseUnderSuffix(s, p);
}

void ClosingRules(State& s, Possessive& p) {
  LastBaseFormTries(s, p);
  if (VerbConstructions(s, p)) return;
  LastStemRepairs(s, p);
  if (auto act717 = Rule(s, kProc, 717, [&] { return !Found(s); })) {
    s.LookupKey = p.EntryKey;
    return;
  }
  if (auto act71702 = Rule(s, kProc, 71702,
           [&] { return EndsWith(s.slot(0), u"ing") && KeyEndsIn(s, u" va vä ", 2); })) {
    std::u16string subject;
    const std::u16string typed = Right(s.token(0), 2);
    for (const WillBeSubject& w : kWillBeSubjects) {
      if (typed == w.ending) subject = w.subject;
    }
    if (subject.empty() && HasSubjectForm(s))
      subject = stems::SubjectOfTracked(s.TrackedPossessive);
    s.PendingWord = subject + u" will be";
    return;
  }
  p.PossessiveWord = s.TrackedPossessive;
  const std::u16string person = PersonLetters(p);
  if (person == u"ni") {
    p.PossessiveWord = u"my";
  } else if (person == u"si") {
    if (auto act71703 = Rule(s, kProc, 71703, [&] { return s.CurrentClass == kClassVerb; })) {
      s.VerbForm = 1;
      return;
    }
    p.PossessiveWord = u"your";
  } else if (person == u"ne") {
    p.PossessiveWord = u"your";
  } else if (person == u"me") {
    p.PossessiveWord = s.CurrentClass == kClassVerb ? u"we" : u"our";
  }
  s.PendingWord =
      s.PendingWord.empty() ? p.PossessiveWord : s.PendingWord + u" " + p.PossessiveWord;
}

}  // namespace kelvor::possessive
