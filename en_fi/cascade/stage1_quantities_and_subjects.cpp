// First-stage rules on quantities, time words, subject conjugation and
// do-questions: single Finnish words chosen by their neighbours, "of" after
// a verb or a preposition, finished phrases after a preposition, the verb
// form after a modal or "to be", the verb conjugated for a subject pronoun,
// questions opening with "did" or a verb, and verbs after "do"/"does", an
// auxiliary, "kanssa" or a preposition.
#include "en_fi/cascade/stage1_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/negative_questions.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor::enfi {

namespace {

// The question words that a "do", "does" or "did" and a noun subject
// follow.
constexpr char16_t kQuestionWordsBeforeDo[] = u" kuinka mitä missä milloin miksi paljonko ";

// The codes are the question word's, the absorbed auxiliary's and those of
// any absorbed words before the subject noun ("sinun veljesi"), and the
// noun's: "878801", "87888801". A demonstrative subject ("tämä", "tuo")
// keeps the code of a finished phrase: "878888".
bool QuestionWordThenSubject(const State& s) {
  const std::u16string& codes = s.CodeString;
  const bool demonstrative = CodesEnd(s, u"88") && IsEntryOf(u" tämä tuo ", Lower(s.slot(-2)));
  if (codes.size() < 6 || !StartsWith(codes, kCodeQuestion) ||
      !(CodesEnd(s, u"01") || demonstrative))
    return false;
  for (std::size_t i = 2; i + 2 < codes.size(); i += 2) {
    if (codes.compare(i, 2, kCodeAbsorbed) != 0) return false;
  }
  return true;
}

// The source word after the question word ("where", "how much", "how
// long") that opens the sentence: "do", "does" or "did" in a question that
// needs one.
std::u16string AuxiliaryAfterQuestionWord(const State& s) {
  const bool two_words = LowerIs(s.tokenAt(3), u"much") || IsQuestionPhrase(s.slotAt(1));
  return Lower(s.tokenAt(two_words ? 5 : 3));
}

// A question word, or a question phrase opened by one, in slot 1.
bool QuestionWordInFirstSlot(const State& s) {
  return IsEntryOf(kQuestionWordsBeforeDo, LowerCased(s.slotAt(1))) || IsQuestionPhrase(s.slotAt(1));
}

constexpr const char* kProc = kStage1Proc;

// The past forms of "tehdä" that a "did" leaves before a verb.
constexpr char16_t kPastOfTehda[] = u" tei teivät teki tekivät ";


// The subject pronouns a question verb takes its person from: Finnish, or
// the "they" a "They"-less subject slot keeps until the verb reads it.
constexpr char16_t kQuestionSubjectPronouns[] = u" minä sinä hän se me he they ";

// The words that may stand between a question's subject pronoun and its
// verb: an adverb, "ever" of a do-question, "all" or "both".
bool WordBetweenSubjectAndVerb(std::u16string_view slot) {
  const std::u16string word = Lower(slot);
  return IsEntryOf(kFinnishAdverbsBeforeAVerb, word) || IsEntryOf(u" ikinä kaikki molemmat ", word);
}

// The subject pronouns a modal's question reads in the genitive an earlier
// rule gave them after the modal ("Voitko sinä": "voi sinun").
constexpr char16_t kGenitiveSubjectPronouns[] = u" minun sinun meidän heidän hänen sen ";

// The current noun ends a question's subject that begins at slot
// `subject`, alone or after one adjective there ("the big shops", "the last
// train"): the adjective alone in its slot and a blank after it. A numeral
// counts its noun in the partitive ("kaksi lippua"), and the owner of a
// "have" is given the adessive by the possession question from the forms
// the object rules gave it ("Onko vanhalla opettajalla avain?"); neither is
// taken here.
bool NounEndsQuestionSubject(const State& s, int subject) {
  if (s.TargetIndex == subject) return true;
  const std::u16string adjective = s.slotAt(subject);
  return s.TargetIndex == subject + 2 && GetCodeAt(s, subject) == u"05" &&
         s.slotAt(subject + 1) == u" " && !adjective.empty() && !Contains(adjective, u" ") &&
         !Contains(Cur(s), u" ") && !IsCardinalAboveOne(adjective) &&
         NumericValue(adjective) == 0 && !IsEntryOf(kHaveForms, LowerCased(s.token(2)));
}

// The adjective and the current noun that make a question's subject,
// folded into the adjective's slot in the nominative of the noun's number
// (`plural`), or its genitive (`genitive`), coded as a noun and marked
// plural, or genitive, for the verb; an adjective an earlier rule put in the
// genitive as an object's takes back its nominative.
bool FoldQuestionSubjectPhrase(State& s, bool plural, bool genitive) {
  const int slot = s.TargetIndex - 2;
  std::u16string adjective = s.slotAt(slot);
  if (EnFi(s).ObjectModifierSlot == slot && !EnFi(s).ObjectModifierNominative.empty())
    adjective = EnFi(s).ObjectModifierNominative;
  EnFi(s).ObjectModifierSlot = 0;
  const std::u16string noun = Cur(s);
  const int form = genitive ? (plural ? 2 : 1) : 3;
  FoldIntoPrevious(s, plural || genitive
                          ? NounForm(s, adjective, form) + u" " + NounForm(s, noun, form)
                          : adjective + u" " + noun);
  SetCodeAt(s, s.TargetIndex, u"01");
  SetMarkAt(s, s.TargetIndex, genitive ? kMarkGenitive : plural ? kMarkPlural : kNoMark);
  return true;
}

// The number of words, none or one, between the subject in slot `subject`
// and the current word, each word after a blank separator; -1 when the
// words are not so.
int SlotsBetweenSubjectAndVerb(const State& s, int subject) {
  const int between = (s.TargetIndex - subject - 2) / 2;
  if (s.TargetIndex < subject + 2 || (s.TargetIndex - subject) % 2 != 0 || between > 1) return -1;
  for (int slot = subject + 1; slot < s.TargetIndex; slot += 2)
    if (s.slotAt(slot) != u" ") return -1;
  return between;
}

// The current verb follows the subject pronoun that stands after the "did"
// of a question opened by a question word: the question word, "did" (its
// slot absorbed, with the "not" of "didn't") and the pronoun in the first
// three slots, then at most one word that may stand before a verb ("never"
// included), and the verb's source words begin right after them ("What did
// you buy", "What did you really buy", "Why didn't you call"); a later
// clause's verb is not the question's ("What did you say he wants").
bool VerbAfterSubjectOfDid(const State& s) {
  constexpr int kSubjectSlot = 5;
  if (GetCodeAt(s, 3) != kCodeAbsorbed ||
      !IsEntryOf(kQuestionSubjectPronouns, Lower(s.slotAt(kSubjectSlot))))
    return false;
  const int between = SlotsBetweenSubjectAndVerb(s, kSubjectSlot);
  if (between < 0) return false;
  if (between == 1 && !WordBetweenSubjectAndVerb(s.slot(-2)) && !LowerIs(s.slot(-2), u"ei koskaan"))
    return false;
  // The subject's source word: after the question word (two words for "how
  // much" or a question phrase), "did" and the "not" of "didn't" or "did
  // not", which share the auxiliary's slot.
  int subject_word = LowerIs(s.tokenAt(3), u"did") ? 5 : 7;
  if (LowerIs(s.tokenAt(subject_word), u"not")) subject_word += 2;
  return VerbBeginsAtWord(s, subject_word + 2 + 2 * between);
}

// The current word stands right after the subject of a question opened by
// "do", "does" or "did": the subject (a pronoun, or a noun phrase the
// earlier rules gave one slot) in the slot after the opening word, and this
// verb after it, where the do-question builder takes the question's verb.
bool VerbAfterDoQuestionSubject(const State& s) {
  return OpensDoQuestion(s) && s.TargetIndex - 2 == QuestionSubjectSlot(s);
}

// The number of words between a question's subject pronoun and its verb,
// the current word; -1 when the words are not so. The subject is the word
// right after the question's opening word (the auxiliary or modal in slot
// 1), or the first word after a "will" that left no word of its own; then
// at most one word that may stand before a verb, each followed by a blank,
// and the verb's source words begin right after them (a phrase entry such as
// "go home" runs on past them). The subject is found by this span, and the
// verb as the first verb after it, not by the slot it usually fills.
// `genitive` also takes the subject in its genitive.
int WordsBetweenQuestionSubjectAndVerb(const State& s, bool genitive) {
  if (!s.sentenceIsQuestion() || s.CurrentClass != kClassVerb) return -1;
  const int first = QuestionSubjectSlot(s);
  if (first == 3 && s.slotAt(2) != u" ") return -1;
  const std::u16string subject = Lower(s.slotAt(first));
  if (!IsEntryOf(kQuestionSubjectPronouns, subject) &&
      !(genitive && IsEntryOf(kGenitiveSubjectPronouns, subject)))
    return -1;
  const int between = SlotsBetweenSubjectAndVerb(s, first);
  if (between < 0) return -1;
  if (between == 1 && !WordBetweenSubjectAndVerb(s.slot(-2))) return -1;
  return VerbBeginsAtWord(s, 5 + 2 * between) ? between : -1;
}

// A question whose verb follows its subject pronoun and an adverb (slots 3
// and 5, or 1 and 3 after a "will" that left no slot): the question verb is
// built as without the adverb, which then takes the subject's slot, after
// the subject when it stays, and the rest of a phrase verb follows it
// ("Tuleeko hän yleensä kotiin"), so that an object still finds the question
// verb two slots back; where the builder put the whole question in the first
// slot, the adverb follows its verb and a subject that stays there ("Tuletko
// vielä huomenna"). A builder that does not take the question leaves the
// slots as they were.
Finish BuildQuestionAroundAdverb(State& s, Finish (*build)(State&)) {
  const int f = s.TargetIndex - 4;
  const std::u16string adverb = s.slot(-2);
  const std::u16string subject = s.slotAt(f);
  const std::u16string separator = s.slotAt(f + 3);
  const std::u16string verb_slot = Cur(s);
  const std::u16string codes = s.CodeString;
  if (LowerIs(s.slotAt(f), u"they")) s.setSlotAt(f, u"he");
  // "all" or "both" after "you" asks more than one ("Could you both come":
  // "Voisitteko molemmat"), where the one "sinä" gave "Voisitko molemmat".
  if (IsEntryOf(u" kaikki molemmat ", Lower(adverb))) {
    if (LowerIs(s.slotAt(f), u"sinä")) s.setSlotAt(f, u"te");
    if (LowerIs(s.slotAt(f), u"sinun")) s.setSlotAt(f, u"teidän");
  }
  const std::u16string asked_subject = s.slotAt(f);
  s.setSlotAt(f + 2, Cur(s));
  s.setSlotAt(f + 3, u"");
  s.setSlotAt(f + 4, u"");
  s.TargetIndex = f + 2;
  s.CodeString.resize(static_cast<size_t>(f + 1));
  const Finish said = build(s);
  if (said == Finish::kGoOn) {
    s.setSlotAt(f, subject);
    s.setSlotAt(f + 2, adverb);
    s.setSlotAt(f + 3, separator);
    s.setSlotAt(f + 4, verb_slot);
    s.TargetIndex = f + 4;
    s.CodeString = codes;
    return said;
  }
  // The question opens the sentence (its opening word is what the span is
  // found from), so the builder writes the question verb in the sentence's
  // first slot; a builder that took the whole question leaves the index there.
  constexpr int kOpening = 1;
  const std::u16string verb = s.slotAt(kOpening);
  if (s.TargetIndex == kOpening) {
    // The verb, a subject that stays after it, the adverb, then the rest.
    size_t blank = verb.find(u' ');
    if (blank != std::u16string::npos && SplitFirstWord(verb.substr(blank + 1)).word == asked_subject)
      blank = verb.find(u' ', blank + 1);
    s.setSlotAt(kOpening, blank == std::u16string::npos
                              ? verb + u" " + adverb
                              : verb.substr(0, blank) + u" " + adverb + verb.substr(blank));
    return said;
  }
  const size_t blank = verb.find(u' ');
  const std::u16string rest = blank == std::u16string::npos ? u"" : verb.substr(blank);
  s.setSlotAt(kOpening, verb.substr(0, blank));
  const std::u16string after = s.slotAt(kOpening + 2);
  s.setSlotAt(kOpening + 2, (after.empty() ? u"" : after + u" ") + adverb + rest);
  return said;
}

// The adverb goes right after the current verb, before the rest of a
// phrase ("puhuvat myös ruotsia").
void PutAdverbAfterVerb(State& s, const std::u16string& adverb) {
  const std::u16string verb = Cur(s);
  const size_t blank = verb.find(u' ');
  SetCur(s, blank == std::u16string::npos
                ? verb + u" " + adverb
                : verb.substr(0, blank) + u" " + adverb + verb.substr(blank));
}

// The person forms of "voida" and its conditional, and the negative form
// each takes after the negation verb.
constexpr WordPair kNegatedVoida[] = {
    {u"voin", u"voi"},        {u"voit", u"voi"},         {u"voi", u"voi"},
    {u"voimme", u"voi"},      {u"voitte", u"voi"},       {u"voivat", u"voi"},
    {u"voisin", u"voisi"},    {u"voisit", u"voisi"},     {u"voisi", u"voisi"},
    {u"voisimme", u"voisi"},  {u"voisitte", u"voisi"},   {u"voisivat", u"voisi"},
};

// English nouns whose "that" clause says what they hold ("the news that he
// died"): the clause is no relative one, and "että" stays.
constexpr std::u16string_view kContentNouns =
    u" news fact idea hope feeling belief chance possibility sign rumour rumor thought fear claim "
    u"view evidence proof impression assumption ";

// The slot of the relative word of an object relative clause whose verb is
// the current word: a noun, "that", "which" or "whom" (read "että", "joka"
// or "kenet"), then the clause's subject (a pronoun, a noun, or a noun after a
// possessive) right before the verb; 0 when the words are not so. The
// clause is taken for one with its object left out when it ends at its verb:
// a mark, or a form of "be" or "have" or a modal, follows the verb or a time
// or place word after it ("the car that we bought.", "the key that I found
// is yours", "the man that I met yesterday was nice"). A modal is no such
// verb ("said that it may have"). The verb may stand past the words found
// with it as one phrase ("gave me"), which the clause then ends with. After
// "which" and "whom", which open no other clause, the clause may go on
// ("the car which he bought last year").
int ObjectRelativeSlot(const State& s) {
  if (s.CurrentClass != kClassVerb || s.TargetIndex <= 6) return 0;
  if (IsEntryOf(u" can could may might must will would should shall ", LowerCased(s.TypedWord))) return 0;
  int k = 0;
  if (CodesEnd(s, u"018829") || CodesEnd(s, u"018801")) k = -4;
  // An object noun after its verb may have been coded "88" ("lost the key
  // that you gave me"): its determiner shows it is one.
  if (CodesEnd(s, u"888829") &&
      IsEntryOf(u" the a an my your his her our their this these those ",
                Lower(s.token(-4 - VerbTokenBack(s) - 4))))
    k = -4;
  if (CodesEnd(s, u"01888801")) k = -6;
  const int back = VerbTokenBack(s);
  const std::u16string relative = k == 0 ? std::u16string() : Lower(s.token(k - back));
  if (k == 0 || !IsEntryOf(u" että joka kenet ", s.slot(k)) ||
      !IsEntryOf(u" that which whom ", relative) ||
      IsEntryOf(kContentNouns, LowerCased(s.token(k - back - 2))))
    return 0;
  if (relative != u"that") return k;
  constexpr std::u16string_view kAuxiliaries =
      u" is are was were am has have had will would can could must should ";
  const bool adverb_after = s.token(3) == u" " &&
                            IsEntryOf(u" yesterday today here there now then again too ", LowerCased(s.token(2)));
  const int next = adverb_after ? 4 : 2;
  const bool clause_ends = s.token(next - 1) != u" " || IsEntryOf(kAuxiliaries, LowerCased(s.token(next)));
  return clause_ends ? k : 0;
}

// A modal opening a question ("voi" for "can", "saata" for "may",
// "voisiko" for "could") and the owner phrase that "I have" or "we have"
// became after it: the form of "saada" that asks for something.
std::u16string_view RequestFormOf(std::u16string_view modal, std::u16string_view owner) {
  static constexpr WordTriple kRequests[] = {
      {u"voi", u"minulla on", u"saanko"},        {u"voi", u"meillä on", u"saammeko"},
      {u"saata", u"minulla on", u"saanko"},      {u"saata", u"meillä on", u"saammeko"},
      {u"voisiko", u"minulla on", u"saisinko"},  {u"voisiko", u"meillä on", u"saisimmeko"},
  };
  for (const WordTriple& row : kRequests) {
    if (row.first == modal && row.second == owner) return row.third;
  }
  return {};
}

// The owner phrase that "I have" or "we have" becomes: the Finnish subject
// pronoun's adessive and "on"; empty for another word.
std::u16string_view OwnerPhraseOf(std::u16string_view pronoun) {
  if (pronoun == u"minä") return u"minulla on";
  if (pronoun == u"me") return u"meillä on";
  return {};
}

// A source word of the sentence is "would".
bool SentenceHasWould(const State& s) {
  for (int k = 1; k <= s.SourceTokenCount; ++k) {
    if (LowerIs(s.tokenAt(k), u"would")) return true;
  }
  return false;
}

}  // namespace

int WordsBeforeVerbAfter(const State& s, int from) {
  if (s.TargetIndex < from + 2 || (s.TargetIndex - from) % 2 != 0) return -1;
  int words = 0;
  for (int slot = from + 2; slot < s.TargetIndex; slot += 2) {
    if (s.slotAt(slot + 1) != u" " || !WordBetweenSubjectAndVerb(s.slotAt(slot))) return -1;
    ++words;
  }
  return words;
}

std::u16string WordSlotsJoined(const State& s, int from, int to) {
  std::u16string words;
  for (int slot = from; slot < to; slot += 2) {
    if (!words.empty()) words += u' ';
    words += s.slotAt(slot);
  }
  return words;
}

bool QuantityTimeAndSubjectRules(State& s, Stage1Call& /*call*/) {
  if (auto act501 = Rule(s, kProc, 501, [&] { return EndsWith(Cur(s), u"ihmisiä"); })) {
    SetCur(s, ReplaceWholeWords(Cur(s), u"ihmisiä", u"ihminen"));
    s.CurrentClass = kClassNoun;
    s.PluralFlag = 1;
  }
  if (auto act502 = Rule(s, kProc, 502, [&] { return CodesEnd(s, u"03") && Cur(s) == u"of"; })) {
    SetCur(s, u"from");
    s.CurrentClass = kClassPendingPreposition;
  }
  // An adjective right after a preposition is taken as a noun.
  if (auto act503 = Rule(s, kProc, 503, [&] {
        return CodesEnd(s, u"9005") && s.CurrentClass == kClassModifier && s.token(1) == u" ";
      })) {
    CodeAtSlot(s, -2, u"01");
    s.CurrentClass = kClassNoun;
  }
  if (auto act504 = Rule(s, kProc, 504, [&] { return CodesEnd(s, u"9001") && Cur(s) == u"of"; })) {
    CodeAtSlot(s, -4, kCodeAbsorbed);
    s.setSlot(-4, u"");
    return FinishWith(s, u"91");
  }
  if (auto act505 = Rule(s, kProc, 505, [&] { return Cur(s) == u"vähän" && HoldsNumber(s.token(2)); }))
    SetCur(s, u"noin");
  if (auto act506 = Rule(s, kProc, 506,
           [&] { return s.TargetIndex > 2 && IsNounClass(s.CurrentClass) && TypedCapitalised(s); }))
    CapitaliseCurrent(s);
  // Never fires for an English source, which sets no plural flag above 1.
  if (auto act507 = Rule(s, kProc, 507, [&] {
        return CodesEnd(s, u"05") && s.FunctionCodeSeen == 0 && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 1 && Cur(s) == u"vähän";
      }))
    SetCur(s, u"muutamia");
  // "last" before a month.
  if (auto act508 = Rule(s, kProc, 508, [&] {
        return Cur(s) == u"kestää" && InWordList(s.MonthWords, LowerCased(s.token(2)));
      })) {
    SetCur(s, u"viime");
    s.CurrentClass = kClassModifier;
  }
  if (auto act509 = Rule(s, kProc, 509, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier &&
               s.slot(-2) == u"meneisyydessä";
      }))
    RewriteLastTime(s);
  // A finished phrase after a preposition takes the preposition's slot.
  if (auto act510 = Rule(s, kProc, 510,
           [&] { return CodesEnd(s, u"90") && s.CurrentClass == kClassPhrase; })) {
    FoldIntoPrevious(s, Cur(s));
    CodeAtSlot(s, 0, kCodeAbsorbed);
    return true;
  }
  if (auto act511 = Rule(s, kProc, 511, [&] {
        return Cur(s) == u"selkä" && InWordList(s.CasePrepositions, s.token(2)) &&
               !CodesEnd(s, u"98");
      }))
    SetCur(s, u"takaisin");
  // The verb after a modal is its base form.
  if (auto act512 = Rule(s, kProc, 512, [&] {
        return s.SourceIndex > 4 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               !CodesEnd(s, u"95") &&
               IsEntryOf(u" can could would should must will ", s.token(-4));
      }))
    s.VerbForm = 0;
  if (auto act513 = Rule(s, kProc, 513, [&] {
        return s.SourceIndex > 2 && s.TargetIndex > 2 && s.CurrentClass == kClassVerb &&
               s.VerbForm > 0 && s.slot(-2) != u"olevan" && s.token(-2) == u"to be";
      }))
    s.VerbForm = 0;
  // "over" before an adjective is the preposition "from".
  if (auto act514 = Rule(s, kProc, 514, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.slot(-2) == u"yli" &&
               NumericValue(Cur(s)) == 0 && !InWordList(s.NumberWords, Cur(s));
      })) {
    s.setSlot(-2, u"from");
    CodeAtSlot(s, -2, u"90");
  }
  // Added: in a question opened by "do" or a modal, a subject of a
  // determiner and its noun ("Can your sister drive?", "Does your brother
  // like coffee?") takes one slot and the verb the next, as after a subject
  // pronoun, so that the question is built as for a pronoun, in the
  // subject's number; the verb took the modal's place with no person
  // ("Voi sinun sisaren ajosi?", "Puhuko englantia sinun lapsesi?").
  if (auto act100026 = Rule(s, kProc, 100026, [&] {
        return s.sentenceIsQuestion() && s.CurrentClass == kClassVerb &&
               LowerIn(u" do does did can could may might will would should must ", s.tokenAt(1)) &&
               OpensWithNounSubject(s);
      }))
    FoldQuestionSubject(s);
  // Before the two rules below, which would give the verb of "Can we sit
  // ...?" the subject's person ("voi me istumme"): a question opened by a
  // modal and its subject asks the modal, the verb in its infinitive.
  if (const RuleScope acts100053(s);
      acts100053.When(Rule(s, kProc, 100053,
                          [&] { return s.sentenceIsQuestion() && s.CurrentClass == kClassVerb; }) &&
                     WordEnded(s, BuildOpeningModalQuestion(s))))
    return true;
  // Added beside the rule above, which builds the question from the modal,
  // the subject and the verb as its first three words: an adverb, "all" or
  // "both" between the subject pronoun and the verb goes after the subject
  // and the question is built as without it ("Can we all sit here?":
  // "Voimmeko kaikki istua täällä?", where the verb took the subject's person
  // after the bare modal, "Voi me istumme kaikki täällä?"). The subject may
  // stand in the genitive an earlier rule gave it after the modal ("Can you
  // really drive?": "voi sinun todella", now "Voitko todella ajaa?").
  if (auto act100028 = Rule(s, kProc, 100028, [&] {
        return WordsBetweenQuestionSubjectAndVerb(s, true) == 1 && s.code(-2) == u"05";
      })) {
    if (WordEnded(s, BuildQuestionAroundAdverb(s, [](State& question) { return BuildOpeningModalQuestion(question, 1); }))) return true;
  }
  // Before the rule below, which gives "olisi" and "pitäisi" the subject's
  // person and the verb code ("minä olisin mennä", "sinä pitäisit"): the
  // verb after "olisin" takes the conditional in its place ("menisin"), and
  // "pitäisi" keeps its one form with the subject in the genitive ("sinun
  // pitäisi levätä").
  const bool modal_after_subject = CodesEnd(s, u"29") && s.CurrentClass == kClassVerb &&
                                   IsEntryOf(u" olisi pitäisi ", Cur(s)) && s.token(1) == u" ";
  // "would like" is the conditional of "haluta", with the subject's person
  // ("haluaisin", "he haluaisivat").
  if (auto act90022 = Rule(s, kProc, 90022, [&] {
        return modal_after_subject && Cur(s) == u"olisi" && LowerIs(s.token(2), u"like");
      })) {
    SetCur(s, u"haluta");
    ConjugateInConditional(s);
    s.SourceIndex += 2;
    return true;
  }
  // Departs from the subject conjugation below for "olisi" and "pitäisi" (see above).
  if (auto act100054 = Rule(s, kProc, 100054, [&] { return modal_after_subject; })) {
    if (Cur(s) == u"pitäisi") {
      // Coded as a verb, so that its verb keeps the infinitive.
      PutSubjectInGenitive(s);
      AppendCode(s, u"03");
    } else {
      // "olisin" keeps the person for a word that is no verb ("olisin
      // sitten"); coded as a Finnish modal, so that the next word is read
      // as its verb, which takes the conditional in its place.
      ConjugateForSubject(s);
      ReplaceLastCodes(s, 2, kCodeFinnishModal);
    }
    return true;
  }
  // Unlike the conjunction "että" that "that" after a noun is given (and the
  // subject "joka" of "which"), the relative word of an object relative
  // clause is "jonka", or "jotka" after a plural noun; a first or second
  // person subject goes into the verb's person ending ("kirja jonka luin"),
  // where "kirja että minä luin" read as a wrong clause.
  if (const int k = ObjectRelativeSlot(s); Rule(s, kProc, 100001, [&] { return k != 0; })) {
    s.setSlot(k, PluralAntecedent(s, k - 2) ? u"jotka" : u"jonka");
    PunctuateRelativeClause(s, k);
    if (k == -4 && CodesEnd(s, u"29")) {
      ConjugateForSubject(s);
      if (IsEntryOf(u" minä sinä me te ", s.slot(-2))) s.setSlot(-2, u"");
      return true;
    }
  }
  // Added ahead of the rule below: in a question opened by "do", "does" or
  // "did", an adverb between the subject pronoun and the verb ("Do you often
  // go ...?") is held while the question verb is built as without it, then
  // stands after the verb, or after a third person subject the verb keeps
  // ("Menetkö usein", "Tekeekö hän yleensä", "Kävitkö ikinä"); the verb was
  // left a statement after "tehdä" ("Tehdä sinä menet usein").
  if (auto act90057 = Rule(s, kProc, 90057, [&] {
        return OpensDoQuestion(s) && WordsBetweenQuestionSubjectAndVerb(s, false) == 1;
      })) {
    // The verb after "do" is its base form, whatever its past looks like
    // ("read"); "did" gives the question its past.
    s.VerbForm = 0;
    if (WordEnded(s, BuildQuestionAroundAdverb(s, BuildDoQuestion))) return true;
  }
  // Added ahead of rule 515: a question opened by "am", "is", "are", "was"
  // or "were" with a subject pronoun and an -ing verb asks with the verb
  // itself, in the auxiliary's tense and the subject's person, with the
  // question clitic ("Odotatko minua?", "Nukkuuko hän?"); rule 515 gave a
  // statement verb after the question form of "olla" ("Oletko sinä odotat").
  // An adverb between the subject pronoun and the verb goes after the verb as
  // in the rule above ("Are you still waiting": "Odotatko vielä").
  const int before_ing = WordsBetweenQuestionSubjectAndVerb(s, false);
  const bool adverb_before_ing = before_ing == 1;
  if (auto act90058 = Rule(s, kProc, 90058, [&] {
        return before_ing >= 0 && LowerIn(u" am is are was were ", s.tokenAt(1)) &&
               EndsWith(Lower(s.tokenAt(5 + 2 * before_ing)), u"ing");
      })) {
    s.VerbForm = LowerIn(u" was were ", s.tokenAt(1)) ? 1 : 0;
    if (WordEnded(s, adverb_before_ing ? BuildQuestionAroundAdverb(s, BuildDoQuestion) : BuildDoQuestion(s)))
      return true;
  }
  // The verb of a question opened by a question word and "did"; a negative
  // question is read in the statement's order before its words and built by
  // the statement's rules, but one with an adverb before its verb, which
  // those rules do not build, still comes here after "didn't", its negation
  // verb in the slot of "did".
  const bool verb_of_did_question = s.CurrentClass == kClassVerb && s.sentenceIsQuestion() &&
                                    AuxiliaryAfterQuestionWord(s) == u"did" &&
                                    QuestionWordInFirstSlot(s) && VerbAfterSubjectOfDid(s);
  const bool negated_did = verb_of_did_question && IsNegationVerb(s.slotAt(3));
  // Added ahead of rule 515: the verb after "did", which went from a question
  // opened by a question word ("What did you buy?"), is in the past, also
  // with an adverb between the subject and the verb ("What did you really
  // buy?" gave "Mitä sinä ostat todella?", now "Mitä sinä ostit todella?");
  // after "didn't" the rule below builds the question.
  if (auto act90051 = Rule(s, kProc, 90051, [&] { return verb_of_did_question && !negated_did; }))
    s.VerbForm = 1;
  // Departs from the question's order for "didn't", its subject and an adverb before the verb, which the statement's rules do not build: the negation verb in the subject's person goes after the subject with the adverb, the verb takes its past participle, as for a negative question without the adverb ("Why didn't you ever call me?" gave "Miksi ei sinä soitat ikinä minulle?", now "Miksi sinä et ikinä soittanut minulle?").
  if (auto act100046 = Rule(s, kProc, 100046, [&] {
        return negated_did && SlotsBetweenSubjectAndVerb(s, 5) == 1 &&
               !TableWord(kNegationForSubject, Lower(s.slotAt(5))).empty() &&
               !Contains(s.slot(-2), u" ");
      })) {
    const std::u16string_view negation = TableWord(kNegationForSubject, Lower(s.slotAt(5)));
    s.setSlotAt(3, u"");
    s.setSlot(-2, std::u16string(negation) + u" " + s.slot(-2));
    SetCodeAt(s, s.TargetIndex - 2, kCodeAbsorbed);
    ConjugateVerbSlot(s, s.TargetIndex, IsPluralNegationVerb(negation) ? 5 : 4, u"");
    AppendCode(s, u"03");
    return true;
  }
  // Added ahead of rule 515, which conjugates a verb right after its subject
  // pronoun: a subject pronoun and an adverb before the verb (rule 218 took
  // the pronoun's subject code). The verb takes the subject's person and the
  // adverb goes after it ("käyn usein", "hän syö aina"); "never" is the
  // negation verb in the subject's person with "koskaan", and the verb its
  // negative form ("emme koskaan syö", "hän ei koskaan soittanut"). The verb
  // was left in its base form ("minä usein käydä").
  if (auto act90054 = Rule(s, kProc, 90054, [&] {
        return CodesEnd(s, u"8805") && s.CurrentClass == kClassVerb && s.TargetIndex > 4 &&
               !TableWord(kNegationForSubject, Lower(s.slot(-4))).empty() &&
               !s.slot(-2).empty() &&
               (!Contains(s.slot(-2), u" ") || LowerIs(s.slot(-2), u"ei koskaan"));
      })) {
    const int t = s.TargetIndex;
    const std::u16string adverb = s.slot(-2);
    if (LowerIs(adverb, u"ei koskaan")) {
      const std::u16string_view negation = TableWord(kNegationForSubject, Lower(s.slot(-4)));
      s.setSlot(-2, std::u16string(negation) + u" koskaan");
      SetCodeAt(s, t - 2, kCodeAbsorbed);
      if (s.VerbForm > 0)
        ConjugateVerbSlot(s, t, IsPluralNegationVerb(negation) ? 5 : 4, u"");
      else
        ConjugateVerbSlot(s, t, 1, u"");
      AppendCode(s, u"03");
      return true;
    }
    s.setSlot(-2, s.slot(-4));
    s.setSlot(-4, u"");
    SetCodeAt(s, t - 2, u"29");
    ConjugateForSubject(s);
    PutAdverbAfterVerb(s, adverb);
    return true;
  }
  // Added beside the rule above: the same after a noun subject ("lapset
  // pelaavat usein", "isäni ei koskaan juo"), the verb in the third person
  // of the noun's number.
  if (auto act90056 = Rule(s, kProc, 90056, [&] {
        return (CodesEnd(s, u"0105") || (Len(s.CodeString) >= 6 && CodesEnd(s, u"888805"))) &&
               s.CurrentClass == kClassVerb && s.TargetIndex > 4 &&
               (IsEntryOf(kFinnishAdverbsBeforeAVerb, Lower(s.slot(-2))) ||
                LowerIs(s.slot(-2), u"ei koskaan")) &&
               !s.slot(-4).empty() && !Contains(s.slot(-4), u" ") &&
               !IsEntryOf(u" on ovat oli olivat ei eivät has have had ", Lower(s.slot(-4)));
      })) {
    const int t = s.TargetIndex;
    const bool plural = s.mark(-4) == kMarkPlural || EndsWith(s.slot(-4), u"t");
    const std::u16string adverb = s.slot(-2);
    if (LowerIs(adverb, u"ei koskaan")) {
      s.setSlot(-2, plural ? u"eivät koskaan" : u"ei koskaan");
      SetCodeAt(s, t - 2, kCodeAbsorbed);
      ConjugateVerbSlot(s, t, s.VerbForm > 0 ? (plural ? 5 : 4) : 1, u"");
      AppendCode(s, u"03");
      return true;
    }
    s.setSlot(-2, plural ? u"they" : u"se");
    ConjugateForSubject(s);
    s.setSlot(-2, u"");
    PutAdverbAfterVerb(s, adverb);
    return true;
  }
  // Added beside the rule above: "never" after "can" or "could" and its
  // subject pronoun negates the modal: the negation verb in the subject's
  // person before the modal's negative form, "koskaan" after it ("hän ei voi
  // koskaan muistaa"); it was left "hän voi ei koskaan muistaa".
  if (auto act90055 = Rule(s, kProc, 90055, [&] {
        return CodesEnd(s, u"880305") && s.CurrentClass == kClassVerb && s.TargetIndex > 6 &&
               LowerIs(s.slot(-2), u"ei koskaan") &&
               !TableWord(kNegationForSubject, Lower(s.slot(-6))).empty() &&
               !TableWord(kNegatedVoida, Lower(s.slot(-4))).empty();
      })) {
    s.setSlot(-4, std::u16string(TableWord(kNegationForSubject, Lower(s.slot(-6)))) + u" " +
                      std::u16string(TableWord(kNegatedVoida, Lower(s.slot(-4)))) + u" koskaan");
    s.setSlot(-2, u"");
  }
  // Added ahead of rule 515: the past tense of an "if" clause in a
  // sentence with "would" is the conditional, as the main clause is; rule
  // 515 gives it the past ("Tulisin jos sinä kysyit").
  if (auto act90096 = Rule(s, kProc, 90096, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && s.VerbForm == 1 &&
               s.TargetIndex > 4 && LowerIs(s.slot(-4), u"jos") && SentenceHasWould(s);
      })) {
    ConjugateInConditional(s);
    return true;
  }
  // Added beside the rule above: so is the "oli" of a possession phrase
  // before what is owned ("jos minulla olisi rahaa"; it gave "jos minulla
  // oli"). Before a participle the phrase is the pluperfect's, which the
  // perfect rules rebuild, and is left.
  if (auto act90097 = Rule(s, kProc, 90097, [&] {
        const std::u16string owner = s.slot(-2);
        return s.TargetIndex > 4 && s.CurrentClass != kClassVerb && LowerIs(s.slot(-4), u"jos") &&
               (EndsWith(owner, u"lla oli") || EndsWith(owner, u"llä oli")) &&
               SentenceHasWould(s);
      }))
    s.setSlot(-2, s.slot(-2) + u"si");
  // Added: a plural noun after a question word and "do" or "did" is the
  // question's subject, in the nominative plural and marked plural for its
  // verb ("Milloin kaupat avaavat?"); the plural-noun rules took it for an
  // object and gave the partitive ("Milloin kauppoja avaa?"). The subject
  // begins right after the absorbed auxiliary, and an adjective opening it
  // agrees ("Milloin isot kaupat avaavat?", not "Milloin iso kauppoja avaa?").
  const int asked_subject = 5;
  if (auto act90085 = Rule(s, kProc, 90085, [&] {
        return GetCodeAt(s, 3) == kCodeAbsorbed && IsNounClass(s.CurrentClass) &&
               s.PluralFlag > 0 && s.sentenceIsQuestion() && QuestionWordInFirstSlot(s) &&
               IsEntryOf(u" do did ", AuxiliaryAfterQuestionWord(s)) &&
               NounEndsQuestionSubject(s, asked_subject);
      })) {
    if (s.TargetIndex == asked_subject) {
      SetSlotForm(s, kParadigmNoun, s.TargetIndex, 3);
      AppendCode(s, u"01");
      SetMarkAt(s, s.TargetIndex, kMarkPlural);
      return true;
    }
    return FoldQuestionSubjectPhrase(s, true, false);
  }
  const bool modal_question =
      s.sentenceIsQuestion() &&
      IsEntryOf(u" can could may might would should must ", LowerCased(s.tokenAt(1)));
  // Added beside the rule above: in a question opened by "do", "does" or
  // "did", or by a modal, an adjective and its noun right after the opening
  // word are the question's subject, in the nominative of the noun's number
  // (the genitive after "should" and "must"), one slot after the opening
  // word as a noun subject alone is ("Did the small children sleep?":
  // "Nukkuivatko pienet lapset?", "Does the last train stop here?":
  // "Pysähtyykö viimeinen juna täällä?", "Can the small children swim?":
  // "Voivatko pienet lapset uida?"); rules 615 and 618, ahead of which it
  // acts, took them for the object of "tehdä" or of the modal ("Nukkuiko
  // pieni lapsia?", "Pysähtyykö viimeisen junan täällä?", "Voiko pieniä
  // lapsia uida?").
  if (auto act100041 = Rule(s, kProc, 100041, [&] {
        return (OpensDoQuestion(s) || modal_question) && IsNounClass(s.CurrentClass) &&
               s.TargetIndex > QuestionSubjectSlot(s) &&
               NounEndsQuestionSubject(s, QuestionSubjectSlot(s));
      }))
    return FoldQuestionSubjectPhrase(s, s.PluralFlag > 0,
                                     IsEntryOf(u" should must ", LowerCased(s.tokenAt(1))));
  // Added ahead of rule 90053: "take" in a question opened by "how long" is
  // how long something lasts, "kestää" ("Kuinka kauan matka kestää?");
  // "ottaa" said the trip was taken in hand.
  if (auto act100019 = Rule(s, kProc, 100019, [&] {
        return s.CurrentClass == kClassVerb && Cur(s) == u"ottaa" && s.sentenceIsQuestion() &&
               LowerIs(s.slotAt(1), u"kuinka kauan");
      }))
    SetCur(s, u"kest\u00e4\u00e4");
  // Added ahead of rule 515: after a question word and "do", "does" or
  // "did", the verb after a noun subject takes the third person of its
  // number, the past after "did" ("Mitä lääkäri sanoi?"), the present after
  // "do" or "does" also for a verb whose past looks like its base form
  // ("Paljonko lippu maksaa?"), also after a subject with its possessive
  // suffix ("Missä veljesi asuu?") and after a demonstrative ("Paljonko
  // tämä maksaa?"); it was left in its stem ("Mitä lääkäri sano?").
  if (auto act90053 = Rule(s, kProc, 90053, [&] {
        return QuestionWordThenSubject(s) && s.CurrentClass == kClassVerb && s.sentenceIsQuestion() &&
               QuestionWordInFirstSlot(s) &&
               IsEntryOf(u" do does did ", AuxiliaryAfterQuestionWord(s));
      })) {
    s.VerbForm = AuxiliaryAfterQuestionWord(s) == u"did" ? 1 : 0;
    const std::u16string subject = s.slot(-2);
    s.setSlot(-2, s.mark(-2) == kMarkPlural ? u"they" : u"se");
    ConjugateForSubject(s);
    s.setSlot(-2, subject);
    SetCodeAt(s, s.TargetIndex - 2, u"01");
    return true;
  }
  // Added ahead of rule 515: the verb after the "we" of "let's" is a
  // suggestion, the present passive in the subject's place ("Mennään
  // kotiin."); rule 515 gave it the first person plural of a statement
  // ("Me menemme kotiin.": we go home).
  if (auto act100013 = Rule(s, kProc, 100013, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb &&
               EnFi(s).SuggestionSubjectSlot == s.TargetIndex - 2 && LowerIs(s.slot(-2), u"me");
      })) {
    s.VerbForm = 0;
    BuildPresentPassive(s);
    return true;
  }
  // Added beside it: "let's not" is the negation "ei" before the passive
  // without its "-an" ("Ei unohdeta avaimia."); rule 515's "Me ei unohda"
  // said we do not forget.
  if (auto act100017 = Rule(s, kProc, 100017, [&] {
        return CodesEnd(s, u"2988") && s.CurrentClass == kClassVerb &&
               EnFi(s).SuggestionSubjectSlot == s.TargetIndex - 4 && LowerIs(s.slot(-4), u"me") &&
               s.slot(-2) == u"ei";
      })) {
    s.VerbForm = 0;
    BuildPresentPassiveWithObject(s);
    const std::u16string passive = s.slot(0);
    if (EndsWith(passive, u"an") || EndsWith(passive, u"än")) s.setSlot(0, Left(passive, Len(passive) - 2));
    s.setSlot(-4, u"");
    SetCodeAt(s, s.TargetIndex - 4, kCodeAbsorbed);
    return true;
  }
  // Departs from rule 515, which conjugates every verb after a subject
  // pronoun: the verb right after the subject of a question opened by "do",
  // "does" or "did" is left to the do-question builder, which gives it the
  // subject's person and the question clitic ("Do you speak English?" gave
  // "Tehdä sinä puhut englantia?", now "Puhutko englantia?").
  const bool do_question_verb = Rule(s, kProc, 100038, [&] {
    return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb && VerbAfterDoQuestionSubject(s);
  });
  if (auto act515 = !do_question_verb ? Rule(s, kProc, 515, [&] {
        return CodesEnd(s, u"29") && s.CurrentClass == kClassVerb;
      }) : RuleNotTried()) {
    ConjugateForSubject(s);
    return true;
  }
  if (auto act516 = Rule(s, kProc, 516, [&] { return CodesEnd(s, u"0161"); })) {
    CodeAtSlot(s, -4, kCodeAbsorbed);
    SetMarkAt(s, s.TargetIndex - 4, kNoMark);
  }
  // "Did" opening a question.
  if (auto act517 = Rule(s, kProc, 517,
           [&] { return s.TargetIndex == 1 && s.sentenceIsQuestion() && LowerIs(s.TypedWord, u"did"); })) {
    SetCur(s, u"tehdä");
    s.CodeString = kCodeQuestion;
    return true;
  }
  const int subject = QuestionSubjectSlot(s);
  const bool adverb_before_have = LowerIs(s.token(0), u"have") &&
                                  s.slotAt(subject + 1) == u" " &&
                                  WordsBeforeVerbAfter(s, subject) > 0;
  // The owner is lowered only where the rule below asks for it.
  const std::u16string owner =
      !((s.TargetIndex == subject || adverb_before_have) && s.sentenceIsQuestion())
          ? std::u16string()
      : adverb_before_have ? std::u16string(OwnerPhraseOf(Lower(s.slotAt(subject))))
                           : Lower(Cur(s));
  // Added ahead of rule 518: "Can I have", "May I have" or "Could we have"
  // opening a question asks for something: "saada" in the owner's person
  // and the modal's mood, with the question clitic ("Saanko laskun?"); rule
  // 518 read the owner phrase as the question's verb ("Onko minulla lasku?").
  // The owner phrase ("minulla on") is the question's subject slot; adverbs
  // between the subject and "have" keep the subject pronoun and the English
  // "have" apart, and follow the request ("Can I also have the bill?":
  // "Saanko myös laskun?", where it gave "Voi minä myös onko lasku?").
  if (auto act90090 = Rule(s, kProc, 90090, [&] {
        return (s.TargetIndex == subject || adverb_before_have) && s.sentenceIsQuestion() &&
               !RequestFormOf(Lower(s.slotAt(1)), owner).empty();
      })) {
    s.setSlotAt(1, RequestFormOf(Lower(s.slotAt(1)), owner));
    if (adverb_before_have) {
      // The adverbs take the subject's slot, after the request, and the
      // word ends there, as the request without them does.
      s.setSlotAt(subject, WordSlotsJoined(s, subject + 2, s.TargetIndex));
      for (int slot = subject + 1; slot <= s.TargetIndex; ++slot) {
        s.setSlotAt(slot, u"");
        SetMarkAt(s, slot, kNoMark);
      }
      s.TargetIndex = subject;
      s.CodeString.resize(static_cast<size_t>(subject - 1));
      return FinishWith(s, kCodeAbsorbed);
    }
    SetCur(s, u"");
    return FinishWith(s, kCodeAbsorbed);
  }
  // Added before the next rule: where the question's first word is already
  // a verb with the question clitic ("Haluaisitko"), a verb after "to" is
  // its infinitive, and the first word stays; the next rule puts the later
  // verb in its place ("Would you like to dance?" gave "Tanssiko?").
  if (auto act90093 = Rule(s, kProc, 90093, [&] {
        if (!StartsWith(s.CodeString, u"03") || !s.sentenceIsQuestion() || s.CurrentClass != kClassVerb ||
            !CodesEnd(s, u"90") || s.slot(-2) != u"to")
          return false;
        const std::u16string first = Lower(s.slotAt(1));
        return EndsWith(first, u"ko") || EndsWith(first, u"kö");
      })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  // Departs from rule 518, which builds the verb phrase of any verb in a
  // question whose first word is a verb: the verb right after the subject of
  // a question opened by "do", "does" or "did" is left to the do-question
  // builder, which gives it the subject's person; rule 518 left a bare stem
  // ("Does the train stop here?" gave "Pysähdykö juna täällä?", now
  // "Pysähtyykö juna täällä?").
  const bool do_question_verb_opening = Rule(s, kProc, 100039, [&] {
    return StartsWith(s.CodeString, u"03") && s.sentenceIsQuestion() && s.CurrentClass == kClassVerb &&
           VerbAfterDoQuestionSubject(s);
  });
  // A verb opening a question.
  if (auto act518 = !do_question_verb_opening ? Rule(s, kProc, 518, [&] {
        return StartsWith(s.CodeString, u"03") && s.sentenceIsQuestion() && s.CurrentClass == kClassVerb;
      }) : RuleNotTried()) {
    s.VerbForm = IsEntryOf(kPastOfTehda, s.slotAt(1)) ? 1 : 0;
    SetCodeAt(s, 1, kCodeQuestion);
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act519 = Rule(s, kProc, 519, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassModifier && s.token(-2) == u"pretty" &&
               s.slot(-2) == u"sievä";
      }))
    s.setSlot(-2, u"todellista");
  // A verb after a verb: the "did", "do" or "does" before it goes.
  if (auto act520 = Rule(s, kProc, 520, [&] { return CodesEnd(s, u"03") && s.CurrentClass == kClassVerb; })) {
    if (InRange([&] { return IsEntryOf(kPastOfTehda, s.slot(-2)); })) {
      s.setSlot(-2, u"");
      s.VerbForm = 1;
      if (VerbPhraseBuilt(s)) return true;
    }
    if (InRange([&] { return s.token(-2) == u"do" && StartsWith(s.slot(-2), u"t"); }))
      s.setSlot(-2, u"");
    if (InRange([&] { return s.token(-2) == u"does" && StartsWith(s.slot(-2), u"t"); })) {
      s.setSlot(-2, u"");
      s.PluralFlag = 1;
    }
  }
  // An -ing verb takes the auxiliary's slot.
  if (auto act521 = Rule(s, kProc, 521, [&] {
        return CodesEnd(s, u"95") && s.CurrentClass == kClassVerb &&
               EndsWith(s.TypedWord, u"ing");
      })) {
    if (InRange([&] { return IsEntryOf(u" was were ", s.slot(-2)); })) s.VerbForm = 1;
    MergeAndGoOn(s, Cur(s));
    if (VerbPhraseBuilt(s)) return true;
  }
  if (auto act522 = Rule(s, kProc, 522, [&] { return Cur(s) == u"tehdä" && s.Headword == u"commit"; }))
    SetCur(s, u"sitoutua");
  if (auto act523 = Rule(s, kProc, 523, [&] {
        return CodesEnd(s, u"9001") && s.CurrentClass > kClassName &&
               !IsEntryOf(u" ja tai ", Cur(s));
      })) {
    s.setSlot(-4, u"");
    CodeAtSlot(s, -4, u"8888");
  }
  if (auto act524 = Rule(s, kProc, 524, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.slot(-2) == u"Minulla on";
      }))
    s.setSlot(-2, u"minulla on");
  if (auto act525 = Rule(s, kProc, 525, [&] {
        return s.TargetIndex > 2 && s.CurrentClass == kClassVerb && s.VerbForm > 0 &&
               (s.slot(-2) == u"kanssa" || InWordList(s.CasePrepositions, s.token(-2)));
      })) {
    if (VerbPhraseBuilt(s)) return true;
  }
  return false;
}

}  // namespace kelvor::enfi
