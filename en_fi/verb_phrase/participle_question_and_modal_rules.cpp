// The first verb-phrase rules: a participle with no auxiliary, questions
// opened by an auxiliary, "to" and "must" before the verb, relative and
// question pronouns, past forms after nouns and pronouns, agent participles
// before "by", and possession phrases or forms of "olla" turned back into
// the subject.
#include <algorithm>
#include <string>
#include <string_view>

#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/negative_questions.h"
#include "en_fi/verb_phrase/verb_phrase_rules.h"
#include "state/rule.h"
#include "state/slot_words.h"

namespace kelvor::verbphrase {

namespace {

// A verb that means "must" and the letters it takes up at the end of its slot.
struct MustVerb {
  std::u16string_view verb;
  int cut;
};
constexpr MustVerb kMustVerbs[] = {
    {u"täytyä", 6},
    {u"täytyy", 6},
    {u"on pakko", 8},
};

// English verbs whose Finnish translation takes the first infinitive, in
// the forms they come in before "to".
constexpr char16_t kFirstInfinitiveVerbs[] =
    u" want wants wanted wanting try tries tried trying hope hopes hoped hoping decide decides"
    u" decided deciding plan plans planned planning need needs needed forget forgets forgot"
    u" like likes liked love loves loved prefer prefers preferred intend intends intended wish"
    u" wishes wished refuse refuses refused promise promises promised agree agrees agreed"
    u" dare dares dared start starts started starting begin begins began beginning ";

// Verbs of going somewhere, after which "where" asks where to ("minne").
constexpr char16_t kVerbsOfGoing[] =
    u" mennä lähteä tulla ajaa matkustaa muuttaa kävellä juosta lentää palata siirtyä viedä tuoda "
    u"laittaa panna ";

// Forms of "aikoa" that a "be going" phrase became before "to".
constexpr char16_t kAikoaForms[] =
    u" aion aiot aikoo aiomme aiotte aikovat aioin aioit aikoi aioimme aioitte aikoivat aikoa ";

// The English word before "to" (slot i-2), lower-cased. A verb found as a
// phrase ("go home") stands at the phrase's last source word, so the word
// before "to" is as many words further back as the phrase has.
std::u16string WordBeforeTo(const State& s) {
  int back = 4;
  if (s.CurrentClass == kClassVerb) {
    for (char16_t c : s.Headword) {
      if (c == u' ') back += 2;
    }
  }
  return Lower(s.token(-back));
}

// A possession phrase ("minulla oli") that stands for the subject pronoun.
struct PossessionSubject {
  std::u16string_view past;
  std::u16string_view present;
  std::u16string_view pronoun;
};
constexpr PossessionSubject kPossessionSubjects[] = {
    {u"minulla oli", u"minulla on", u"minä"}, {u"sinulla oli", u"sinulla on", u"sinä"},
    {u"meillä oli", u"meillä on", u"me"},     {u"heillä oli", u"heillä on", u"he"},
    {u"hänellä oli", u"hänellä on", u"hän"},  {u"sillä oli", u"sillä on", u"se"},
};

// A form of "olla" before an English -ing form, and the subject it stands for.
struct BeForm {
  std::u16string_view form;
  std::u16string_view subject;
};
constexpr BeForm kBeForms[] = {
    {u"olen", u"i"},    {u"olet", u"you"},     {u"olemme", u"we"},
    {u"hän on", u"he"}, {u"he ovat", u"they"}, {u"se on", u"it"},
};

// The must-verb slot i-2 is, or ends in after a blank; nullptr for none.
const MustVerb* MustVerbIn(std::u16string_view slot) {
  for (const MustVerb& m : kMustVerbs) {
    if (slot == m.verb || EndsWith(slot, std::u16string(u" ") + std::u16string(m.verb))) return &m;
  }
  return nullptr;
}

// The pronoun a possession phrase (compared lower-cased) stands for, "" for
// none.
std::u16string PossessionPronoun(std::u16string_view slot, bool past) {
  const std::u16string lowered = Lower(slot);
  for (const PossessionSubject& p : kPossessionSubjects) {
    if (lowered == (past ? p.past : p.present)) return std::u16string(p.pronoun);
  }
  return {};
}

}  // namespace

bool FirstRules(State& s, VerbCall& c) {
  if (auto act101 = Rule(s, kProc, 101, [&] { return c.auxiliary_position == 0 && s.VerbForm == 3; })) {
    BuildForm(s, c, 3);
    s.CurrentClass = kClassNoun;
    s.VerbForm = 0;
    return true;
  }
  if (auto act102 = Rule(s, kProc, 102, [&] { return s.SourceIndex > 1 && s.token(-1) != u" "; })) s.VerbForm = 1;
  // Added: "nobody", "no one" or "nothing" as the subject is "kukaan" or
  // "mikään" and the negation verb, the verb its negative form ("kukaan ei
  // soittanut", "mikään ei toimi"); the object reading "ei kukaan" left the
  // verb affirmative ("ei kukaan soitti"). The subject is the source word
  // right before the verb, or before the first word of a verb read as a
  // phrase entry ("called me"), wherever the clause begins ("Yesterday
  // nobody called.": "Eilen kukaan ei soittanut").
  const auto verb_words = std::count(s.Headword.begin(), s.Headword.end(), u' ') + 1;
  if (auto act90084 = Rule(s, kProc, 90084, [&] {
        return s.FunctionCodeSeen == 0 && s.VerbForm < 3 &&
               IsEntryOf(u" nobody nothing one ",
                         LowerCased(s.token(-2 * static_cast<int>(verb_words)))) &&
               (LowerIs(s.slot(-2), u"ei kukaan") || LowerIs(s.slot(-2), u"ei mitään"));
      })) {
    s.setSlot(-2, LowerIs(s.slot(-2), u"ei kukaan") ? u"kukaan ei" : u"mikään ei");
    if (s.VerbForm > 0)
      BuildForm(s, c, 4);
    else
      Conjugate(s, c, 1);
    return Finish(s, c);
  }
  const RuleScope acts90086(s);
  // Unlike the question word alone that rules 90002 and 104 test: a question
  // phrase opened by one ("kuinka kauan", "mihin aikaan") is a question word
  // too, so that its "do" goes and the verb takes no "-ko" ("Mihin aikaan
  // juna lähtee?"); rule 104 put the verb into its slot.
  const bool question_word_first =
      IsEntryOf(u" kuinka mitä missä milloin miksi paljonko ", LowerCased(s.slotAt(1))) ||
      Rule(s, kProc, 90086, [&] { return IsQuestionPhrase(s.slotAt(1)); });
  // Unlike rule 103, which gives "did" after a question word its own past
  // ("Mitä teki sinun ostaa?"): "did" there only carries the tense, so it
  // goes like "do" and "does" (rule 90002), and its verb takes the past.
  if (auto act90051 = Rule(s, kProc, 90051, [&] {
        return question_word_first && StartsWith(s.CodeString, kCodeQuestion) &&
               s.TargetIndex == 3 && LowerIs(s.token(0), u"did");
      })) {
    s.setSlot(0, u"");
    return Finish(s, c, kCodeAbsorbed);
  }
  // A bare past after a plural noun ("The dogs walked.", "Our dogs
  // walked.": the nominative plural, or the plural with its possessive
  // suffix) takes the third person plural ending that rule 125 gives a past
  // after a plural noun; rule 103, which comes first, left it off: "Koirat
  // käveli.", "Koiramme käveli.".
  if (auto act90080 = Rule(s, kProc, 90080, [&] {
        return s.FunctionCodeSeen == 0 && s.VerbForm == 1 && CodesEnd(s, u"01") &&
               (EndsWith(s.slot(-2), u"t") || EndsWithPossessiveSuffix(s.slot(-2))) &&
               s.mark(-2) == kMarkPlural;
      })) {
    c.ending = BackByParticiple(s) ? u"vat" : u"vät";
    BuildFormWithEnding(s, c, 2);
    AppendCode(s, u"03");
    SetMarkAt(s, s.TargetIndex, kMarkPastTense);
    return Claim(c);
  }
  if (auto act103 = Rule(s, kProc, 103, [&] { return s.FunctionCodeSeen == 0 && s.VerbForm == 1; })) {
    BuildForm(s, c, 2);
    AppendCode(s, u"03");
    SetMarkAt(s, s.TargetIndex, kMarkPastTense);
    return Claim(c);
  }
  // Added: a question word in slot 1 ("Missä") stays, the question needs no
  // "-ko", and the "do" or "does" after it goes: "Where do you live?" is
  // "Missä sinä asut?", where without it the verb came out "Missä tehdä sinun asua?".
  if (auto act90002 = Rule(s, kProc, 90002, [&] {
        return question_word_first && StartsWith(s.CodeString, kCodeQuestion) &&
               s.TargetIndex == 3 && IsEntryOf(u" do does ", LowerCased(s.token(0)));
      })) {
    s.setSlot(0, u"");
    return Finish(s, c, kCodeAbsorbed);
  }
  // Added: a possession phrase ("you have": "sinulla on") asks with "onko"
  // before the owner: "Do you have time?" is "Onko sinulla aikaa?", where
  // without it the question came out "Sinuleko on aika?".
  if (auto act90003 = Rule(s, kProc, 90003, [&] {
        return StartsWith(s.CodeString, kCodeQuestion) && !question_word_first &&
               c.remainder == u" on" && LastLettersIn(u" lla llä ", Cur(s), 3);
      })) {
    s.setSlotAt(1, u"onko " + Cur(s));
    s.TargetIndex -= 2;
    return Claim(c);
  }
  const RuleScope acts90082(s);
  // Unlike 104, which gives every verb of a question opened by an auxiliary
  // the "-ko" of slot 1: a verb after "to" behind a possession question
  // ("Onko sinulla aikaa puhua?") is the infinitive of what is owned; 104
  // made it the question's verb ("Puhuko aikaa?").
  const bool owned_infinitive = Rule(s, kProc, 90082, [&] {
    return CodesEnd(s, u"90") && s.slot(-2) == u"to" && StartsWith(Lower(s.slotAt(1)), u"onko ");
  });
  if (const RuleScope acts104(s); acts104.When(!owned_infinitive && Rule(s, kProc, 104, [&] {
        return StartsWith(s.CodeString, kCodeQuestion) && !question_word_first;
      }))) {
    c.ending = BackVerb(s) ? u"ko" : u"kö";
    s.setSlotAt(1, Stem(s) + TenseEnding(s) + c.ending + c.remainder);
    s.TargetIndex -= 2;
    return Claim(c);
  }
  if (auto act105 = Rule(s, kProc, 105, [&] {
        return Cur(s) == u"sanoa" && s.TargetIndex > 2 && s.VerbForm > 1 && s.token(-1) != u" ";
      }))
    s.VerbForm = 1;
  if (auto act106 = Rule(s, kProc, 106, [&] {
        return CodesEnd(s, u"90") && s.CurrentClass == kClassVerb && s.slot(-2) == u"to";
      })) {
    const RuleScope acts90081(s);
    // After a verb that takes the first infinitive ("want to help":
    // "haluan auttaa") or a form of "aikoa" ("aion auttaa") the verb keeps
    // its dictionary form; after the others
    // ("went to help": "meni auttamaan") it takes -maan/-mään.
    // Added: after "time" the verb is the first infinitive as well
    // ("minulla on aikaa lukea"); "aikaa lukemaan" is time to go reading.
    const bool after_time =
        Rule(s, kProc, 90081, [&] { return IsEntryOf(u" time ", WordBeforeTo(s)); });
    const RuleScope acts90083(s);
    // Unlike 106's -maan/-mään, a question word before "to" asks with the
    // first infinitive, the clause after a comma ("en tiedä, minne mennä",
    // "kerro, mitä tehdä"); "missä menemään" read as no clause at all.
    const bool after_question_word = !after_time && Rule(s, kProc, 90083, [&] {
      return IsEntryOf(u" what where how ", WordBeforeTo(s)) && s.TargetIndex > 6 &&
             IsEntryOf(u" mitä missä jossa kuinka miten ", Lower(s.slot(-4)));
    });
    if (after_question_word) {
      // The relative "jossa" that "where" became after a noun asks here too.
      if (s.slot(-4) == u"jossa") s.setSlot(-4, u"missä");
      if (s.slot(-4) == u"missä" && IsEntryOf(kVerbsOfGoing, SplitFirstWord(Cur(s)).word))
        s.setSlot(-4, u"minne");
      // The comma follows the last word that is written ("vaihtoehtoja,"
      // past an emptied "of").
      int separator = -5;
      while (s.TargetIndex + separator > 2 && s.slot(separator - 1).empty()) separator -= 2;
      if (s.slot(separator) == u" ") s.setSlot(separator, u", ");
    }
    if (after_time || after_question_word || IsEntryOf(kFirstInfinitiveVerbs, WordBeforeTo(s)) ||
        IsEntryOf(kAikoaForms, Lower(LastWord(s.slot(-4))))) {
      SetCur(s, Cur(s) + c.remainder);
    } else {
      c.ending = BackByParticiple(s) ? u"maan" : u"mään";
      BuildFormWithEnding(s, c, 1);
    }
    s.setSlot(-2, u"");
    Absorb(s, -2);
    return Finish(s, c);
  }
  if (auto act107 = Rule(s, kProc, 107, [&] {
        return CodesEnd(s, kCodeAbsorbed) && s.PreviousClass < kClassVerb &&
               s.PreviousPluralFlag == 0 && s.VerbForm > 0;
      })) {
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  if (auto act108 = Rule(s, kProc, 108, [&] { return CodesEnd(s, u"9505"); })) {
    c.ending = s.slot(-2);
    s.setSlot(-2, s.slot(-4));
    s.setSlot(-4, c.ending);
    SetCodeAt(s, s.TargetIndex - 4, u"0595");
  }
  if (auto act109 = Rule(s, kProc, 109, [&] {
        return CodesEnd(s, u"01") && s.VerbForm == 0 && s.PluralFlag == 0 &&
               s.PreviousPluralFlag == 0;
      }))
    s.PluralFlag = 1;
  if (auto act110 = Rule(s, kProc, 110,
           [&] { return CodesEnd(s, u"95") && IsEntryOf(u" is are am ", s.slot(-2)); })) {
    BuildPresentPassive(s);
    return Claim(c);
  }
  if (auto act111 = Rule(s, kProc, 111, [&] {
        return s.TargetIndex > 2 && s.VerbForm > 0 && EndsWith(s.PreviousHeadword, u" can");
      })) {
    SetCur(s, Cur(s) + c.remainder);
    return Finish(s, c);
  }
  if (auto act112 = Rule(s, kProc, 112, [&] {
        return s.PluralFlag == 0 && s.VerbForm > 1 && IsEntryOf(u" a an the ", s.token(2));
      }))
    s.VerbForm = 1;
  if (auto act113 = Rule(s, kProc, 113, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (CodesEnd(s, u"61") || InWordList(s.CasePrepositions, s.token(-2)));
      })) {
    BuildForm(s, c, 3);
    s.CurrentClass = kClassModifier;
    return true;
  }
  const MustVerb* must = nullptr;
  if (auto act114 = Rule(s, kProc, 114, [&] {
        if (s.TargetIndex <= 2) return false;
        must = MustVerbIn(s.slot(-2));
        return must != nullptr;
      })) {
    const std::u16string before = s.slot(-2);
    s.setSlot(-2, Left(before, Len(before) - must->cut) + u"on");
    c.ending = BackVerb(s) ? u"ava" : u"ävä";
    const std::u16string passive = Stem(s) + s.ParadigmEndings[6];
    SetCur(s, Left(passive, Len(passive) - 3) + c.ending + c.remainder);
    return Finish(s, c);
  }
  // Unlike 115, which keeps "kuka" or "että" after a noun and its verb in the
  // singular, and 124, which gives a past after "joka" its participle
  // ("kirje joka tullut"): the relative "joka"/"jotka", the verb in its
  // person and tense.
  if (auto act90001 = Rule(s, kProc, 90001, [&] {
        return CodesEnd(s, u"0188") && !s.sentenceIsQuestion() &&
               IsEntryOf(u" who that which ", LowerCased(s.token(-2))) &&
               (IsEntryOf(u" kuka että ", s.slot(-2)) || (s.slot(-2) == u"joka" && s.VerbForm == 2));
      })) {
    const bool plural = PluralAntecedent(s, -4);
    s.setSlot(-2, plural ? u"jotka" : u"joka");
    PunctuateRelativeClause(s, -2);
    c.ending = BackVerb(s) ? u"vat" : u"vät";
    if (s.VerbForm > 0) s.VerbForm = 1;
    if (plural)
      BuildFormWithEnding(s, c, s.VerbForm > 0 ? 2 : 1);
    else if (s.VerbForm > 0)
      BuildForm(s, c, 2);
    else
      SetCur(s, Stem(s) + PresentThirdSingular(s) + c.remainder);
    return Finish(s, c);
  }
  if (auto act115 = Rule(s, kProc, 115, [&] {
        return s.TargetIndex > 2 && IsEntryOf(u" kuka että mitä mikä ", LowerCased(s.slot(-2)));
      })) {
    if (s.VerbForm > 0) {
      s.VerbForm = 1;
      BuildForm(s, c, 2);
    } else {
      SetCur(s, Stem(s) + PresentThirdSingular(s) + c.remainder);
    }
    return Finish(s, c);
  }
  if (auto act116 = Rule(s, kProc, 116,
           [&] { return c.auxiliary_position > 0 && s.slotAt(c.auxiliary_position) == u"onko"; })) {
    BuildForm(s, c, 4);
    return Finish(s, c);
  }
  if (auto act117 = Rule(s, kProc, 117, [&] {
        return s.TargetIndex > 2 && LowerIs(s.slot(-2), u"sillä on") && s.VerbForm > 0;
      })) {
    s.setSlot(-2, u"se on");
    s.VerbForm = 2;
  }
  if (auto act118 = Rule(s, kProc, 118, [&] { return CodesEnd(s, u"01") && s.VerbForm == 2; }))
    s.VerbForm = 1;
  if (auto act119 = Rule(s, kProc, 119, [&] { return s.token(2) == u"by" && s.VerbForm > 0; })) {
    c.ending = BackByParticiple(s) ? u"man" : u"män";
    BuildFormWithEnding(s, c, 1);
    AppendCode(s, u"61");
    s.SourceIndex += 2;
    return Claim(c);
  }
  if (auto act120 = Rule(s, kProc, 120, [&] { return CodesEnd(s, u"05") && s.VerbForm == 3; })) {
    std::u16string& participle = s.ParadigmEndings[3];
    if (EndsWith(participle, u"ttu")) {
      participle = ReplaceAll(participle, u"tu", u"tuna");
    } else if (EndsWith(participle, u"tty")) {
      participle = ReplaceAll(participle, u"ty", u"tynä");
    }
    BuildForm(s, c, 3);
    return Finish(s, c);
  }
  if (auto act121 = Rule(s, kProc, 121, [&] { return CodesEnd(s, u"29") && s.VerbForm > 0; })) {
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  if (auto act122 = Rule(s, kProc, 122,
           [&] { return CodesEnd(s, u"01") && s.PreviousPluralFlag == 0 && s.VerbForm > 0; })) {
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  if (auto act123 = Rule(s, kProc, 123,
           [&] { return CodesEnd(s, u"0105") && s.VerbForm > 0 && s.mark(-4) == kNoMark; })) {
    BuildForm(s, c, 2);
    return Finish(s, c);
  }
  // The past active participle; plural after a plural negation verb
  // ("emme tulleet").
  if (auto act124 = Rule(s, kProc, 124, [&] { return s.FunctionCodeSeen == 0 && s.VerbForm == 2; })) {
    BuildForm(s, c, IsPluralNegationVerb(s.slot(-2)) ? 5 : 4);
    return Finish(s, c);
  }
  if (auto act125 = Rule(s, kProc, 125, [&] { return CodesEnd(s, u"01") && s.VerbForm == 1; })) {
    c.ending.clear();
    if (InRange([&] { return EndsWith(s.slot(-2), u"t") && s.mark(-2) == kMarkPlural; }))
      c.ending = BackByParticiple(s) ? u"vat" : u"vät";
    BuildFormWithEnding(s, c, 2);
    return Finish(s, c);
  }
  for (const bool past : {true, false}) {
    std::u16string pronoun;
    if (s.TargetIndex > 2) c.ending.clear();
    if (auto rule_act = Rule(s, kProc, past ? 126 : 127, [&] {
          if (s.TargetIndex <= 2) return false;
          pronoun = PossessionPronoun(s.slot(-2), past);
          return !pronoun.empty();
        })) {
      c.ending = pronoun;
      SetCodeAt(s, s.TargetIndex - 2, u"29");
      s.setSlot(-2, pronoun);
      s.VerbForm = past ? 1 : 0;
    }
  }
  const BeForm* be = nullptr;
  if (auto act128 = Rule(s, kProc, 128, [&] {
        if (!CodesEnd(s, u"95") || s.VerbForm != 0 || !EndsWith(s.TypedWord, u"ing"))
          return false;
        const std::u16string before = s.slot(-2);
        for (const BeForm& b : kBeForms) {
          if (before == b.form) be = &b;
          if (be != nullptr) break;
        }
        return be != nullptr;
      })) {
    s.setSlot(-2, be->subject);
    SetCodeAt(s, s.TargetIndex - 2, u"29");
  }
  return false;
}

}  // namespace kelvor::verbphrase
