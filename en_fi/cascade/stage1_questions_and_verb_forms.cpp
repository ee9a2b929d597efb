// First-stage rules on questions, auxiliaries and verb forms: postposition
// words, single-word mends, a verb after a postposition, an untranslated
// word after a preposition, plural nouns after a number, question words and
// the auxiliaries after them, the question forms of "be" and "have" and the
// perfect participle after them, verbs after function words.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "english/tagging/source_tagging.h"
#include "state/rule.h"
#include "state/rule_rows.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

constexpr const char* kProc = kStage1Proc;

// An auxiliary after a question word, in its Finnish form; the other words
// of the list keep their text.
constexpr WordPair kAuxiliariesAfterQuestionWord[] = {
    {u"is", u"on"},    {u"has", u"on"},   {u"have", u"on"},   {u"was", u"oli"},
    {u"were", u"oli"}, {u"are", u"ovat"}, {u"voisi", u"voi"},
};

// The forms of "be" that rule 211 writes after a question word.
constexpr char16_t kBeAfterQuestionWord[] = u" on ovat oli ";

// A form of "be" (or "have") after a question word before a plural subject:
// the third person plural ("oli" of "were" becomes "olivat", "on" of "have"
// "ovat").
void AgreeWithPluralSubject(State& s, int k) {
  if (s.slot(k) == u"oli") s.setSlot(k, u"olivat");
  if (s.slot(k) == u"on") s.setSlot(k, u"ovat");
}
// Whether the modifiers coded "05" right before the current word hold a
// number or a word of quantity that counts the noun ("kolme", "5", "monta",
// "muutama", "miljoona"), any other modifiers standing between them and the
// noun ("kolme iso", "5 uusi"). A plain adjective, or one after a word that
// is no modifier, counts nothing.
bool CountedByModifiers(const State& s) {
  for (int k = -2; s.TargetIndex + k >= 1 && GetCodeAt(s, s.TargetIndex + k) == u"05"; k -= 2) {
    const std::u16string_view text = s.slot(k);
    for (size_t start = 0; start <= text.size();) {
      size_t end = text.find(u' ', start);
      if (end == std::u16string_view::npos) end = text.size();
      const std::u16string_view word = text.substr(start, end - start);
      if (!word.empty() && (IsDigit(word.front()) || IsCardinalAboveOne(word) ||
                            IsEntryOf(u" monta muutama miljoona miljardi ", LowerCased(word))))
        return true;
      start = end + 1;
    }
  }
  return false;
}
// "What" asking for the subject after "be" is in the nominative of the
// subject's number ("Mikä on hinta?", "Mitkä olivat tulokset?").
// Only where the question ends with the subject: before a verb ("What is
// the man doing?") "what" is its object, "mitä".
void WhatAsSubject(State& s, int k) {
  if (s.token(1) == u" ") return;
  if (s.slot(k) == u"mitä" || s.slot(k) == u"mikä")
    s.setSlot(k, s.PluralFlag > 0 ? u"mitkä" : u"mikä");
}

// A subject pronoun as typed, its Finnish form and the present and past of
// "olla" in its person.
struct PronounWithBe {
  std::u16string_view typed;
  std::u16string_view finnish;
  std::u16string_view present;
  std::u16string_view past;
};
constexpr PronounWithBe kSubjectPronounsWithBe[] = {
    {u"i", u"minä", u"olen", u"olin"},    {u"you", u"sinä", u"olet", u"olit"},
    {u"he", u"hän", u"on", u"oli"},       {u"she", u"hän", u"on", u"oli"},
    {u"it", u"se", u"on", u"oli"},        {u"we", u"me", u"olemme", u"olimme"},
    {u"they", u"he", u"ovat", u"olivat"},
};
const PronounWithBe* SubjectPronounWithBe(std::u16string_view typed) {
  const LowerCased lower(typed);
  for (const PronounWithBe& row : kSubjectPronounsWithBe) {
    if (row.typed == lower.view()) return &row;
  }
  return nullptr;
}

// The auxiliary before the word in a question, the Finnish question form
// and the code it takes: "48" for "be" and "has", "49" for "have".
constexpr WordTriple kQuestionForms[] = {
    {u"is", u"onko", u"48"},       {u"are", u"ovatko", u"48"}, {u"was", u"oliko", u"48"},
    {u"were", u"olivatko", u"48"}, {u"has", u"onko", u"48"},   {u"have", u"onko", u"49"},
};

// A form of "be" opening a question before a first or second person
// pronoun: the question form of that person ("Olitko sinä", "Olenko minä").
constexpr WordTriple kPersonQuestionForms[] = {
    {u"am minä", u"olenko", u"48"},    {u"are sinä", u"oletko", u"48"},
    {u"are me", u"olemmeko", u"48"},   {u"was minä", u"olinko", u"48"},
    {u"were sinä", u"olitko", u"48"},  {u"were me", u"olimmeko", u"48"},
};

const WordTriple* PersonQuestionFormOf(std::u16string_view auxiliary, std::u16string_view pronoun) {
  for (const WordTriple& form : kPersonQuestionForms) {
    if (form.first == std::u16string(auxiliary) + u" " + std::u16string(pronoun)) return &form;
  }
  return nullptr;
}

// "have", "has" or "had" opening a question before a subject pronoun: the
// question form of "olla" in that person and tense, with "48" where the
// participle after it is singular and "49" where it is plural ("Oletko
// nähnyt", "Ovatko he saapuneet", "Olitko kuullut"); "had" before a noun
// is "oliko".
constexpr WordTriple kPerfectQuestionForms[] = {
    {u"have minä", u"olenko", u"48"},  {u"have sinä", u"oletko", u"48"},
    {u"have me", u"olemmeko", u"49"},  {u"have he", u"ovatko", u"49"},
    {u"has hän", u"onko", u"48"},      {u"has se", u"onko", u"48"},
    {u"had minä", u"olinko", u"48"},   {u"had sinä", u"olitko", u"48"},
    {u"had hän", u"oliko", u"48"},     {u"had se", u"oliko", u"48"},
    {u"had me", u"olimmeko", u"49"},   {u"had he", u"olivatko", u"49"},
};

const WordTriple* PerfectQuestionFormOf(std::u16string_view auxiliary,
                                        std::u16string_view subject) {
  for (const WordTriple& form : kPerfectQuestionForms) {
    if (form.first == std::u16string(auxiliary) + u" " + std::u16string(subject)) return &form;
  }
  // Before a noun, "had" is the third person's.
  static constexpr WordTriple kHadBeforeNoun = {u"had", u"oliko", u"48"};
  return auxiliary == kHadBeforeNoun.first ? &kHadBeforeNoun : nullptr;
}

const WordTriple* QuestionFormOf(std::u16string_view auxiliary) {
  for (const WordTriple& form : kQuestionForms) {
    if (form.first == auxiliary) return &form;
  }
  return nullptr;
}

// After a question form of "be" or "has" ("48") or of "have" ("49")
// anywhere in the sentence, a verb with a past form becomes the perfect
// participle, with the verb form each question takes.
constexpr TextNumberRow kPerfectsAfterQuestion[] = {{214, u"48", 2}, {215, u"49", 3}};

// Two texts that are both numbers and differ. A word that is no number
// cannot be compared as one, and the test is false: a past form after a
// plural noun stays the past ("The children slept": "Lapset nukkuivat"),
// not a participle ("nukuttu").
bool DifferentNumbers(std::u16string_view a, std::u16string_view b) {
  return IsNumber(a) && IsNumber(b) && NumericValue(a) != NumericValue(b);
}

}  // namespace

bool QuestionAuxiliaryAndVerbFormRules(State& s, Stage1Call& /*call*/) {
  if (auto act201 = Rule(s, kProc, 201, [&] { return Cur(s) == u"johtaman"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act202 = Rule(s, kProc, 202, [&] { return s.Headword == u"in connection with"; }))
    s.CurrentClass = kClassFinnishPostposition;
  if (auto act203 = Rule(s, kProc, 203, [&] { return Cur(s) == u"meidät" && s.token(0) == u"US"; })) {
    SetCur(s, u"Yhdysvaltalle");
    s.CurrentClass = kClassPhrase;
  }
  // "olinko" for "was I in": "oli", and the next word step takes "in" again.
  if (auto act204 = Rule(s, kProc, 204, [&] { return Cur(s) == u"olinko" && s.token(0) == u"in"; })) {
    SetCur(s, u"oli");
    s.CurrentClass = kClassAuxiliary;
    s.SourceIndex -= 2;
  }
  // A verb after a postposition becomes its past passive participle.
  if (auto act205 = Rule(s, kProc, 205, [&] {
        return CodesEnd(s, u"61") && s.CurrentClass == kClassVerb && s.VerbForm > 0;
      })) {
    InflectAsPassiveParticipleModifier(s);
  }
  // A word left as typed after a preposition joins the word before it.
  if (auto act206 = Rule(s, kProc, 206, [&] {
        return CodesEnd(s, u"9001") && IsNounClass(s.CurrentClass) && s.mark(-2) == kNoMark &&
               s.token(-2) == s.slot(-2);
      })) {
    if (InRange([&] { return TypedCapitalised(s); })) CapitaliseCurrent(s);
    // Added: unlike the capital on the first letter alone, the word keeps
    // its letters as typed ("in the age of 24/7 TV" gave "24/7 Tvsta", now
    // "24/7 TVsta").
    if (auto act100055 = Rule(s, kProc, 100055, [&] {
          return Cur(s) != s.token(0) && LowerIs(Cur(s), Lower(s.token(0)));
        }))
      SetCur(s, s.token(0));
    MergeWithBlank(s);
  }
  if (auto act207 = Rule(s, kProc, 207,
           [&] { return CodesEnd(s, u"05") && Cur(s) == u"aika" && HoldsNumber(s.token(-2)); }))
    SetCur(s, u"kerta");
  // Added ahead of 208, which doubles the last vowel of a plural noun after
  // any modifier as after a number ("vanha valokuvaa"): the noun after the
  // adjective that rule 90025 left as a question's subject joins it, both in
  // the nominative of the noun's number ("Missä on vanha kirkko?", "Missä
  // olivat vanhat valokuvat?"); the postposition rules made both genitives.
  if (auto act90026 = Rule(s, kProc, 90026, [&] {
        return CodesEnd(s, u"876105") && IsEntryOf(kBeAfterQuestionWord, s.slot(-4)) &&
               IsNounClass(s.CurrentClass);
      })) {
    std::u16string adjective = s.slot(-2);
    if (s.PluralFlag > 0) {
      SetCur(s, NounForm(s, Cur(s), 3));
      adjective = NounForm(s, adjective, 3);
      AgreeWithPluralSubject(s, -4);
    }
    WhatAsSubject(s, -6);
    FoldIntoPrevious(s, adjective + u" " + Cur(s));
    CodeAtSlot(s, 0, u"01");
    return true;
  }
  const RuleScope acts100032(s);
  // Departs from 208, which takes a plural noun after any modifier as
  // counted: only a number or a word of quantity counts it. "Big dogs bark."
  // gave "Iso koiraa haukkua." for "Isot koirat haukkuvat."; the noun is left
  // to the plural rules.
  const bool uncounted = Rule(s, kProc, 100032, [&] {
    const std::u16string last = Right(Cur(s), 1);
    return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
           (last.empty() || last == u"a" || last == u"ä") && !CountedByModifiers(s);
  });
  // A plural noun in -a after a number: "kertaa", joined to the number.
  if (auto act208 = !uncounted ? Rule(s, kProc, 208, [&] {
        const std::u16string last = Right(Cur(s), 1);
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && s.PluralFlag > 0 &&
               (last.empty() || last == u"a" || last == u"ä");
      }) : RuleNotTried()) {
    SetCur(s, Cur(s) + Right(Cur(s), 1));
    FoldWithBlank(s);
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  // Added after 208: "people", read as "ihmiset", after a number or a word
  // of quantity is counted as any noun is, in the partitive singular ("Three
  // people came." gave "Kolme ihmiset tuli." for "Kolme ihmistä tuli."). A
  // possessor before "have" is left to the possession rules.
  if (auto act100033 = Rule(s, kProc, 100033, [&] {
        return CodesEnd(s, u"05") && IsNounClass(s.CurrentClass) && Cur(s) == u"ihmiset" &&
               (s.SourceIndex + 2 > s.SourceTokenCount ||
                !IsEntryOf(u" has have had ", LowerCased(s.token(2)))) &&
               CountedByModifiers(s);
      })) {
    FoldIntoPrevious(s, s.slot(-2) + u" ihmistä");
    CodeAtSlot(s, 0, u"01");
    s.PluralFlag = 0;
    return true;
  }
  if (auto act209 = Rule(s, kProc, 209, [&] { return CodesEnd(s, u"8701") && s.CurrentClass == kClassVerb; }))
    CodeAtSlot(s, -4, u"8888");
  if (auto act210 = Rule(s, kProc, 210, [&] {
        return s.sentenceIsQuestion() && IsEntryOf(u" kuinka mitä missä milloin miksi ", Cur(s));
      })) {
    s.CurrentClass = kClassQuestionWord;
    return FinishWith(s, kCodeQuestion);
  }
  // Added after rule 210: "how long", "how often" or "what time" opening a
  // question that "do", "does", "did" or "will" goes on is one question
  // word, so that the question rules see one ("Kuinka kauan matka kestää?");
  // word by word it gave "Mitä ajoittaa tehdä junan lähde?".
  const std::u16string_view question_phrase = QuestionPhraseFor(s.tokenAt(1), s.tokenAt(3));
  if (auto act100014 = Rule(s, kProc, 100014, [&] {
        return s.sentenceIsQuestion() && s.SourceIndex == 3 && !question_phrase.empty() &&
               LowerIn(u" do does did will ", s.tokenAt(5)) &&
               ((s.TargetIndex == 1 && s.CodeString.empty()) ||
                (s.TargetIndex == 3 && s.CodeString == kCodeQuestion));
      })) {
    s.CurrentClass = kClassQuestionWord;
    if (s.TargetIndex == 3) {
      FoldIntoPrevious(s, question_phrase);
      return true;
    }
    SetCur(s, question_phrase);
    return FinishWith(s, kCodeQuestion);
  }
  // Added: the "there" of a question opened by "is" or "was" ("Is there a
  // doctor here?") says that something is: it is no place, and gives no
  // word ("Onko täällä lääkäriä?"; it gave "Onko siellä lääkäri täällä?").
  if (auto act100016 = Rule(s, kProc, 100016, [&] {
        return s.sentenceIsQuestion() && s.SourceIndex == 3 && s.TargetIndex == 3 &&
               LowerIs(s.token(0), u"there") && s.token(1) == u" " &&
               LowerIn(u" is are was were ", s.tokenAt(1));
      })) {
    // The auxiliary takes its question form in the singular that Finnish
    // says it in ("Onko", "Oliko"), and keeps its code: no subject follows,
    // and the word after it keeps its modifier reading ("Are there free
    // tables": "vapaa", not the verb "vapauttaa").
    const bool past = LowerIn(u" was were ", s.tokenAt(1));
    const WordTriple* form = QuestionFormOf(past ? u"was" : u"is");
    FoldIntoPrevious(s, form->second);
    // Before an adverb it takes the code of its question form, as 213 gives
    // it where "there" stays, so that the adverb and the words after it are
    // coded as they are there: "any" keeps "yhtään" ("Are there still any
    // tickets?" gave "Onko vielä mikään lippuja?", now "Onko vielä yhtään
    // lippua?").
    const std::u16string next =
        s.SourceIndex + 2 <= s.SourceTokenCount ? Lower(s.token(2)) : std::u16string();
    if (IsAdverbBeforeAVerb(next) || IsEntryOf(u" yet ever ", next) ||
        (Len(next) > 4 && EndsWith(next, u"ly")))
      CodeAtSlot(s, 0, form->third);
    return true;
  }
  if (auto act211 = Rule(s, kProc, 211, [&] {
        return CodesEnd(s, kCodeQuestion) &&
               IsEntryOf(u" voi voisi pitäisi täytyä olisi is are has have was were ", Cur(s));
      })) {
    const std::u16string_view finnish = TableWord(kAuxiliariesAfterQuestionWord, Cur(s));
    if (!finnish.empty()) SetCur(s, finnish);
    s.CurrentClass = kClassFinnishPostposition;
    return FinishWith(s, u"61");
  }
  // A question word, a moved auxiliary and a noun: the noun goes before the
  // auxiliary. An auxiliary slot already emptied counts as one.
  if (auto act212 = Rule(s, kProc, 212, [&] {
        return CodesEnd(s, u"876101") && s.CurrentClass > kClassName &&
               (IsEntryOf(u" voi pitäisi täytyä olisi on ovat oli ", s.slot(-4)) ||
                s.slot(-4).empty());
      })) {
    SwapSlots(s, 4);
    s.VerbForm = 0;
    CodeAtSlot(s, -6, u"888888");
    if (IsEntryOf(u" on ovat oli ", s.slot(-2))) s.VerbForm = 2;
    if (s.CurrentClass == kClassVerb && s.VerbForm > 0) {
      ConjugateVerbSlot(s, s.TargetIndex, 4, u"");
      AppendCode(s, u"03");
      return true;
    }
  }
  // Unlike 212, which codes the "on" it moved behind the subject "88": rule
  // 303 reads an absorbed "on" as the English preposition and the case rules
  // then drop it ("Missä pankki nyt?"); coded as the verb it is, it stays
  // ("Missä pankki on nyt?").
  if (auto act90027 = Rule(s, kProc, 90027, [&] {
        return CodesEnd(s, u"888888") && s.slot(-2) == u"on" &&
               IsEntryOf(u" kuinka mitä mikä missä milloin miksi ", s.slot(-6)) &&
               s.sentenceIsQuestion();
      }))
    CodeAtSlot(s, -2, u"03");
  // Unlike the second stage's rules 521 and 523, which take the "on", "ovat"
  // or "oli" coded "61" by rule 211 for a postposition and give the noun after
  // it its genitive ("Missä aseman on?", "Missä avaimien ovat?"): after a form of
  // "be" the noun phrase is the question's subject, in the nominative of its
  // number, the verb agreeing ("Missä ovat avaimet?", "Missä olivat kuvat?"),
  // and "what" asks in the nominative ("Mikä oli ongelma?", "Mitkä olivat
  // tulokset?").
  if (auto act90025 = Rule(s, kProc, 90025, [&] {
        return CodesEnd(s, u"8761") && IsEntryOf(kBeAfterQuestionWord, s.slot(-2)) &&
               (IsNounClass(s.CurrentClass) || s.CurrentClass == kClassModifier);
      })) {
    if (s.PluralFlag > 0) {
      SetCur(s, NounForm(s, Cur(s), 3));
      AgreeWithPluralSubject(s, -2);
    }
    WhatAsSubject(s, -4);
    return FinishWith(s, s.CurrentClass == kClassModifier ? u"05" : u"01");
  }
  // Added beside 90025: a subject pronoun after the question word and "be"
  // takes the place of "be", which follows it in the pronoun's person and the
  // tense typed ("Missä he ovat?", "Missä sinä olit?"); the lookup gave the
  // object forms "sinua" and "sitä", "oli" for every person, rule 1212 left
  // "they" untranslated ("Missä ovat they?"), and "am", which rule 211 does
  // not list, became the question form ("Missä olenko minä?"). Before an
  // -ing verb the progressive rules take the pair as it is.
  if (auto act90028 = Rule(s, kProc, 90028, [&] {
        return ((CodesEnd(s, u"8761") && IsEntryOf(kBeAfterQuestionWord, s.slot(-2))) ||
                (CodesEnd(s, u"8795") && s.slot(-2) == u"am")) &&
               SubjectPronounWithBe(s.TypedWord) != nullptr &&
               (s.SourceIndex + 2 > s.SourceTokenCount ||
                !EndsWith(LowerCased(s.token(2)), u"ing"));
      })) {
    const PronounWithBe& row = *SubjectPronounWithBe(s.TypedWord);
    const std::u16string_view be = s.slot(-2) == u"oli" ? row.past : row.present;
    if (row.typed != u"they") WhatAsSubject(s, -4);
    FoldIntoPrevious(s, std::u16string(row.finnish) + u" " + std::u16string(be));
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  // The owner is the words from slot 3 up to the "have" before the current
  // word, found by that span: a noun or pronoun in one slot, or an owner with
  // a possessive suffix, in the adessive already, after the slots its
  // determiner left absorbed ("Onko sisarellasi puhelin?").
  const int owner = s.TargetIndex - 4;
  const auto suffixed_owner = [&] {
    if (owner < 5 || GetCodeAt(s, owner) != kCodeAbsorbed || !IsAdessiveWithSuffix(s.slotAt(owner)))
      return false;
    for (int slot = 3; slot < owner; slot += 2)
      if (GetCodeAt(s, slot) != kCodeAbsorbed) return false;
    return true;
  };
  // Added ahead of rule 213, which makes the "have" of "Does the teacher have
  // a key?" the question verb and leaves "tehdä" and the owner as they were
  // ("Tehdä opettaja onko avain?"): possession asks with "onko" ("oliko"
  // after "did") before the owner in the adessive ("Onko opettajalla avain?").
  if (auto act90083 = Rule(s, kProc, 90083, [&] {
        return s.sentenceIsQuestion() && s.CurrentClass != kClassVerb && !LowerIs(s.token(0), u"to") &&
               IsEntryOf(u" 03 87 ", GetCodeAt(s, 1)) && CodesEnd(s, u"95") &&
               ((owner == 3 && IsEntryOf(u" 01 29 ", GetCodeAt(s, 3))) || suffixed_owner()) &&
               IsEntryOf(u" do does did ", LowerCased(s.tokenAt(1))) &&
               IsEntryOf(kHaveForms, LowerCased(s.slot(-2)));
      }))
    RewritePossessionQuestion(s, LowerIs(s.tokenAt(1), u"did"), suffixed_owner());
  // Added: before "minä", "sinä" or "me" the question form takes the
  // person's ending; the table below gives the third person for every
  // subject ("Olivatko sinä", and "am" not at all).
  if (auto act90015 = Rule(s, kProc, 90015, [&] {
        return CodesEnd(s, u"95") && s.sentenceIsQuestion() &&
               PersonQuestionFormOf(Lower(s.slot(-2)), LowerCased(Cur(s))) != nullptr;
      })) {
    const WordTriple* form = PersonQuestionFormOf(Lower(s.slot(-2)), LowerCased(Cur(s)));
    s.setSlot(-2, form->second);
    CodeAtSlot(s, -2, form->third);
  }
  // Added beside the next rule: a perfect or pluperfect question opened by
  // its auxiliary takes the person and tense of its subject pronoun; the
  // next rule's table gives "onko" for every person of "have" and nothing
  // for "had" ("Onko sinä nähneet", "Oli sinä kuulit").
  if (auto act90091 = Rule(s, kProc, 90091, [&] {
        return s.TargetIndex == 3 && CodesEnd(s, u"95") && s.sentenceIsQuestion() &&
               PerfectQuestionFormOf(Lower(s.slot(-2)), LowerCased(Cur(s))) != nullptr;
      })) {
    const WordTriple* form = PerfectQuestionFormOf(Lower(s.slot(-2)), LowerCased(Cur(s)));
    s.setSlot(-2, form->second);
    CodeAtSlot(s, -2, form->third);
    // The person ending names a first or second person subject.
    if (IsEntryOf(u" minä sinä me ", LowerCased(Cur(s)))) SetCur(s, u"");
  }
  // Added before 213: "what time" and a form of "be" with "it" ask the
  // clock's time, "paljonko kello" and "olla" in the tense of "be", the "it"
  // giving no word; word by word "What time was it?" gave "Mitä aika oliko
  // sitä?", now "Paljonko kello oli?".
  if (auto act100036 = Rule(s, kProc, 100036, [&] {
        return CodesEnd(s, u"95") && s.sentenceIsQuestion() && LowerIs(s.token(0), u"it") &&
               s.SourceIndex >= 7 && LowerIs(s.token(-6), u"what") &&
               LowerIs(s.token(-4), u"time") && LowerIn(u" is was ", s.token(-2)) &&
               s.token(-5) == u" " && s.token(-3) == u" " && s.token(-1) == u" " &&
               (s.SourceIndex == 7 || s.token(-7) == u", ");
      })) {
    s.setSlot(-6, BeginsWithCapital(s.token(-6)) ? u"Paljonko" : u"paljonko");
    s.setSlot(-4, u"kello");
    s.setSlot(-2, LowerIs(s.token(-2), u"was") ? u"oli" : u"on");
    CodeAtSlot(s, -2, u"03");
    SetCur(s, u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  if (auto act213 = Rule(s, kProc, 213, [&] {
        return CodesEnd(s, u"95") && s.sentenceIsQuestion() &&
               QuestionFormOf(Lower(s.slot(-2))) != nullptr;
      })) {
    const WordTriple* form = QuestionFormOf(Lower(s.slot(-2)));
    s.setSlot(-2, form->second);
    CodeAtSlot(s, -2, form->third);
  }
  if (RunRuleRows(
          s, kProc, kPerfectsAfterQuestion,
          [&](const TextNumberRow& perfect) {
            return s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
                   FindCode(s, perfect.looks_for) > 0;
          },
          [&](const TextNumberRow& perfect) {
            s.VerbForm = static_cast<int>(perfect.number);
            BuildPerfectParticiple(s);
            AppendCode(s, u"03");
            return Finish::kHandled;
          }) != Finish::kGoOn)
    return true;
  // Added ahead of 216, which makes "että" before a verb the relative "joka":
  // a "that" right after "do", "does" or "did" in a question is the
  // question's subject, the demonstrative "tuo" ("Paljonko tuo maksaa?");
  // no noun stands before it for a relative clause to follow.
  if (auto act90059 = Rule(s, kProc, 90059, [&] {
        return s.TargetIndex > 2 && s.SourceIndex > 4 && s.CurrentClass == kClassVerb &&
               s.sentenceIsQuestion() && LowerIs(s.slot(-2), u"että") &&
               LowerIs(s.token(-2), u"that") && LowerIn(u" do does did ", s.token(-4));
      }))
    s.setSlot(-2, u"tuo");
  // A verb after a function word: "was going to", "toinen", "että", "menossa".
  if (auto act216 = Rule(s, kProc, 216, [&] { return s.TargetIndex > 2 && s.CurrentClass == kClassVerb; })) {
    if (s.PreviousHeadword == u"was going to") {
      s.setSlot(-2, u"");
      s.VerbForm = 0;
    }
    const std::u16string before = Lower(s.slot(-2));
    if (before == u"toinen" && s.VerbForm > 0) {
      s.VerbForm = 1;
      CodeAtSlot(s, -2, u"01");
    }
    if (before == u"että") s.setSlot(-2, u"joka");
    if (before == u"ovat menossa" || before == u"on menossa") s.setSlot(-2, u"aikoa");
  }
  // A preposition before a noun that already carries its case goes.
  if (auto act217 = Rule(s, kProc, 217, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass > kClassName &&
               !IsEntryOf(u" ja tai ", Cur(s)) && s.mark(-2) == kMarkPreposition;
      })) {
    s.setSlot(-4, u"");
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act218 = Rule(s, kProc, 218,
           [&] { return CodesEnd(s, u"29") && s.CurrentClass == kClassModifier; }))
    CodeAtSlot(s, -2, kCodeAbsorbed);
  // "ja" after a postposition and a noun moves to the postposition.
  if (auto act219 = Rule(s, kProc, 219, [&] {
        return CodesEnd(s, u"6101") && s.CurrentClass > kClassName &&
               EndsWith(s.slot(-2), u" ja");
      })) {
    s.setSlot(-4, s.slot(-4) + u" ja");
    s.setSlot(-2, ReplaceWholeWords(s.slot(-2), u" ja", u""));
  }
  // A past participle after a noun goes to the verb-phrase rules.
  if (auto act220 = Rule(s, kProc, 220, [&] {
        return CodesEnd(s, u"01") && s.CurrentClass == kClassVerb && s.VerbForm == 2 &&
               DifferentNumbers(Lower(s.token(0)), s.Headword);
      })) {
    s.VerbForm = 3;
    if (VerbPhraseBuilt(s)) return true;
  }
  return false;
}

}  // namespace kelvor::enfi
