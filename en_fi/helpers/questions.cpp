// Yes/no questions: the verb first, with the clitic "-ko" or "-kö".
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "state/codes.h"
#include "state/rule.h"
#include "wordforms/finnish/build_finnish_paradigm.h"

namespace kelvor {

using namespace enfi;

namespace {

constexpr const char* kDoQuestionProc = "BuildDoQuestion";
constexpr const char* kModalQuestionProc = "BuildModalQuestion";

// The person ending a subject gives the question verb before its clitic.
enum class QuestionPerson { kNone, kFirst, kSecond, kFirstPlural, kSecondPlural, kThirdPlural };

struct QuestionSubject {
  std::u16string_view subject;
  QuestionPerson person;
  bool english;
};
constexpr QuestionSubject kQuestionSubjects[] = {
    {u"minä", QuestionPerson::kFirst, false},     {u"sinä", QuestionPerson::kSecond, false},
    {u"me", QuestionPerson::kFirstPlural, false}, {u"te", QuestionPerson::kSecondPlural, false},
    {u"he", QuestionPerson::kThirdPlural, false},
    {u"hän", QuestionPerson::kNone, false},       {u"se", QuestionPerson::kNone, false},
    {u"i", QuestionPerson::kFirst, true},         {u"you", QuestionPerson::kSecond, true},
    {u"we", QuestionPerson::kFirstPlural, true},  {u"they", QuestionPerson::kThirdPlural, true},
    {u"he", QuestionPerson::kNone, true},         {u"she", QuestionPerson::kNone, true},
    {u"it", QuestionPerson::kNone, true},
};

struct QuestionRewrite {
  std::u16string_view from;
  std::u16string_view to;
};
constexpr QuestionRewrite kModalQuestions[] = {
    {u"voi", u"voiko"},     {u"pitäisi", u"pitäisikö"}, {u"voisi", u"voisiko"},
    {u"olisi", u"olisiko"}, {u"täytyä", u"täytyykö"},
};

// A modal opening a question before its subject, by the English word: what
// the Finnish question asks and the stem the persons are built on.
enum class ModalAsks {
  kModal,           // the modal with the subject's person ("voinko", "saammeko")
  kGenitiveModal,   // one form, the subject in the genitive ("pitäisikö minun")
  kVerb,            // the verb itself in the present ("tuletko")
  kConditionalVerb  // the verb itself in the conditional ("auttaisitko")
};
struct OpeningModal {
  std::u16string_view english;
  ModalAsks asks;
  std::u16string_view stem;
};
constexpr OpeningModal kOpeningModals[] = {
    {u"can", ModalAsks::kModal, u"voi"},
    {u"could", ModalAsks::kModal, u"voisi"},
    {u"may", ModalAsks::kModal, u"saa"},
    {u"should", ModalAsks::kGenitiveModal, u"pitäisi"},
    {u"must", ModalAsks::kGenitiveModal, u"täytyy"},
    {u"will", ModalAsks::kVerb, u""},
    {u"would", ModalAsks::kConditionalVerb, u""},
};

// A subject pronoun as the question's earlier rules may have left it: in
// Finnish, in its genitive, or still in English.
struct SubjectForms {
  QuestionPerson person;
  std::u16string_view nominative;
  std::u16string_view genitive;
  std::u16string_view english;
  std::u16string_view english2;
};
constexpr SubjectForms kSubjectForms[] = {
    {QuestionPerson::kFirst, u"minä", u"minun", u"i", u""},
    {QuestionPerson::kSecond, u"sinä", u"sinun", u"you", u""},
    {QuestionPerson::kFirstPlural, u"me", u"meidän", u"we", u""},
    {QuestionPerson::kSecondPlural, u"te", u"teidän", u"", u""},
    {QuestionPerson::kThirdPlural, u"he", u"heidän", u"they", u""},
    {QuestionPerson::kNone, u"hän", u"hänen", u"he", u"she"},
    {QuestionPerson::kNone, u"se", u"sen", u"it", u""},
};

// The subject of a question as the modal question builds it: its person,
// and its text in the nominative and in the genitive.
struct AskedSubject {
  QuestionPerson person;
  std::u16string nominative;
  std::u16string genitive;
  bool noun = false;
};

// The genitive of a demonstrative before a noun subject ("tämä bussi").
constexpr std::pair<std::u16string_view, std::u16string_view> kDemonstrativeGenitives[] = {
    {u"tämä", u"tämän"}, {u"tuo", u"tuon"},     {u"se", u"sen"},
    {u"nämä", u"näiden"}, {u"nuo", u"noiden"}, {u"ne", u"niiden"},
};

// The genitive of a noun subject: a noun with a possessive suffix and the
// genitive pronoun before it are already the genitive ("sinun poikasi");
// otherwise the last noun, in its number, and a demonstrative before it
// ("tarjoilijan", "tämän bussin"); a subject an earlier rule put in the
// genitive keeps it ("lasten").
std::u16string NounSubjectGenitive(State& s, int slot, bool plural) {
  const std::u16string subject = s.slotAt(slot);
  if (GetMarkAt(s, slot) == kMarkGenitive) return subject;
  const size_t blank = subject.rfind(u' ');
  std::u16string head = blank == std::u16string::npos ? u"" : subject.substr(0, blank);
  std::u16string noun = subject.substr(head.empty() ? 0 : blank + 1);
  if (EndsWithPossessiveSuffix(noun)) return subject;
  for (const auto& [nominative, genitive] : kDemonstrativeGenitives)
    if (LowerIs(head, nominative)) head = std::u16string(genitive);
  std::u16string word = noun;
  BuildFinnishParadigm(s, kParadigmNoun, word);
  const std::u16string form =
      Left(word, std::max<long>(0, Len(word) - s.CutCount)) + EndingOf(s, plural ? 2 : 1);
  return head.empty() ? form : head + u" " + form;
}

std::optional<AskedSubject> SubjectInSlot(State& s, int slot) {
  const std::u16string word = Lower(s.slotAt(slot));
  const auto asked = [](const SubjectForms& row) {
    return AskedSubject{row.person, std::u16string(row.nominative), std::u16string(row.genitive)};
  };
  for (const SubjectForms& row : kSubjectForms)
    if (word == row.nominative || word == row.genitive) return asked(row);
  if (GetCodeAt(s, slot) == u"29") {
    for (const SubjectForms& row : kSubjectForms)
      if ((!row.english.empty() && word == row.english) || (!row.english2.empty() && word == row.english2))
        return asked(row);
  }
  // Added: a noun subject ("Can Maria ...?", "Could the waiter ...?", a
  // determiner and its noun folded into one slot) is the third person of
  // its number; no subject left the modal's verb to rules that put it in
  // the modal's place ("Tuoko tarjoilijan ruokalista?").
  if (auto act90002 = Rule(s, kModalQuestionProc, 90002, [&] {
        return GetCodeAt(s, slot) == u"01" && !word.empty() && !s.slotAt(slot).empty();
      })) {
    const bool plural = GetMarkAt(s, slot) == kMarkPlural;
    const std::u16string subject = s.slotAt(slot);
    return AskedSubject{plural ? QuestionPerson::kThirdPlural : QuestionPerson::kNone, subject,
                        NounSubjectGenitive(s, slot, plural), true};
  }
  return std::nullopt;
}

// The person ending after `stem`: "n", "t", "mme", "tte", "vat"/"vät", or
// none.
std::u16string PersonEnding(QuestionPerson person, std::u16string_view stem) {
  constexpr std::pair<QuestionPerson, std::u16string_view> kEndings[] = {
      {QuestionPerson::kFirst, u"n"},
      {QuestionPerson::kSecond, u"t"},
      {QuestionPerson::kFirstPlural, u"mme"},
      {QuestionPerson::kSecondPlural, u"tte"},
      {QuestionPerson::kThirdPlural, u"vat"}};
  for (const auto& [row_person, ending] : kEndings)
    if (row_person == person) return Harmonised(ending, stem);
  return u"";
}

// The determiners that open a noun subject of two words ("your sister").
constexpr char16_t kSubjectDeterminers[] =
    u" my your his her its our their the a an this that these those ";

// The source word that ends a question's subject after its opening word:
// 5 after a determiner ("Can your sister ...?"), else 3; 7 after an article,
// which gives no word, and an adjective the cascade joined to its noun in
// the subject's slot ("Can the small children ...?": "pienet lapset").
int SubjectEndsAt(const State& s) {
  const std::u16string first = Lower(s.tokenAt(3));
  const std::u16string subject = s.slotAt(QuestionSubjectSlot(s));
  if (QuestionSubjectSlot(s) == 3 && InWordList(u" the a an ", first) &&
      GetCodeAt(s, 3) == u"01" && std::count(subject.begin(), subject.end(), u' ') == 1)
    return 7;
  return InWordList(kSubjectDeterminers, first) ? 5 : 3;
}

// The two English words that open a question about a time, a length or how
// often, and the Finnish question phrase they make.
constexpr std::pair<std::u16string_view, std::u16string_view> kQuestionPhrases[] = {
    {u"how long", u"kuinka kauan"},
    {u"how often", u"kuinka usein"},
    {u"what time", u"mihin aikaan"},
};

}  // namespace

int QuestionSubjectSlot(const State& s) { return LowerIs(s.tokenAt(1), u"will") ? 1 : 3; }

bool VerbBeginsAtWord(const State& s, int first) {
  if (s.SourceIndex == first) return true;
  if (s.SourceIndex < first + 2 || (s.SourceIndex - first) % 2 != 0) return false;
  const auto words = std::count(s.Headword.begin(), s.Headword.end(), u' ') + 1;
  return words == 1 + (s.SourceIndex - first) / 2;
}

bool EndsWithPossessiveSuffix(std::u16string_view noun) {
  for (const std::u16string_view suffix : {u"ni", u"si", u"mme", u"nne", u"nsa", u"ns\u00E4"})
    if (EndsWith(noun, suffix)) return true;
  return false;
}

Finish BuildDoQuestion(State& s) {
  // "do", the subject and the verb: slots 1, 3 and 5.
  const RuleAct act1 = Rule(s, kDoQuestionProc, 1, [&] { return s.TargetIndex == 5; });
  if (!act1) return Finish::kGoOn;
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  const std::u16string clitic = Harmonised(u"ko", verb);
  if (s.VerbForm > 0 || LowerIs(s.tokenAt(1), u"did")) s.VerbForm = 1;
  const std::u16string stem = SlotStem(s, t);
  s.setSlotAt(t, stem + EndingOf(s, s.VerbForm + 1));
  // A Finnish subject pronoun, or an English one still coded as a subject
  // (the Finnish "he" is "they", so the Finnish rows come first).
  const std::u16string subject = s.slotAt(3);
  const QuestionSubject* found = nullptr;
  for (const QuestionSubject& row : kQuestionSubjects)
    if (!row.english && subject == row.subject) found = &row;
  if (found == nullptr && GetCodeAt(s, 3) == u"29") {
    for (const QuestionSubject& row : kQuestionSubjects)
      if (row.english && LowerIs(subject, row.subject)) found = &row;
  }
  // A third person singular subject ("Does he live here?") stays after the
  // verb, which takes its present form ("Asuuko hän täällä?").
  // Added: a noun subject the cascade left in the nominative (code "01")
  // takes the third person of its number, as "hän" and "he" do
  // ("Pysähtyykö juna", "Nukkuivatko lapset"); no person ending gave a bare
  // stem ("Pysähdykö").
  // The noun stays after the verb in either number; a noun subject of a
  // "did" question is coded as absorbed ("88") by then.
  bool noun_subject = false;
  if (auto act90201 = (found == nullptr) ? Rule(s, kDoQuestionProc, 90201, [&] {
        return (GetCodeAt(s, 3) == u"01" || GetCodeAt(s, 3) == kCodeAbsorbed) && !subject.empty();
      }) : RuleNotTried()) {
    const std::u16string_view pronoun = GetMarkAt(s, 3) == kMarkPlural ? u"he" : u"hän";
    for (const QuestionSubject& row : kQuestionSubjects)
      if (!row.english && row.subject == pronoun) found = &row;
    noun_subject = true;
  }
  const bool third_singular = found != nullptr && found->person == QuestionPerson::kNone;
  if (third_singular && s.VerbForm == 0) s.setSlotAt(t, stem + PresentThirdSingular(s));
  const RuleScope acts90203(s);
  // Departs from rule 1, which empties every subject pronoun: Finnish leaves
  // out only a first or second person's pronoun, which the verb's ending
  // gives; a third person one stays after the verb ("Asuuko hän täällä?",
  // "Puhuvatko he suomea?"), where emptied the question lost its subject
  // ("Asuuko täällä?" asks whether one lives here, "Puhuvatko suomea?").
  const bool third_person_kept = Rule(s, kDoQuestionProc, 90203, [&] {
    return found != nullptr && !noun_subject &&
           (third_singular || found->person == QuestionPerson::kThirdPlural);
  });
  if (third_person_kept && found->person == QuestionPerson::kThirdPlural) s.setSlotAt(3, u"he");
  const bool emptied = found != nullptr && !third_person_kept && !noun_subject;
  std::u16string person = found != nullptr ? PersonEnding(found->person, verb) : u"";
  // Unlike the bare past stem and the person ending ("näkitkö"), the past
  // takes the person's grade ("näitkö", "kirjoititko"), as in a statement.
  if (auto act90001 = Rule(s, kDoQuestionProc, 90001, [&] { return s.VerbForm == 1 && !person.empty(); })) {
    s.setSlotAt(t, stem + PastWithEnding(s, person));
    person.clear();
  }
  // Unlike the present stem and the person ending ("tiedävätkö"), the
  // present takes the grade of its person, strong before "vat"
  // ("tietävätkö", "pitävätkö"), as in a statement; the weak stem before
  // "vat" is no Finnish form.
  if (auto act90202 = Rule(s, kDoQuestionProc, 90202, [&] { return s.VerbForm == 0 && !person.empty(); })) {
    s.setSlotAt(t, stem + PresentWithEnding(s, person));
    person.clear();
  }
  if (emptied) s.setSlotAt(3, u"");
  // The verb takes the place of "do"; the word ends there, in slot 1, and a
  // subject that went into the verb's ending leaves its slot absorbed; so
  // does a noun subject, which keeps its text, so that the object after it
  // is read as the question verb's ("Söikö koirasi kakun?").
  // The rest of a verb phrase ("puhua suomea") follows a plural or noun
  // subject that stays after the verb ("Puhuvatko he suomea?", not
  // "Puhuvatko suomea he?"); after "hän" the adverb rules place it.
  const bool subject_stays = !third_singular && (third_person_kept || noun_subject) &&
                             !s.slotAt(3).empty();
  s.setSlotAt(1, s.slotAt(t) + person + clitic + (subject_stays ? u"" : rest));
  if (subject_stays) s.setSlotAt(3, s.slotAt(3) + rest);
  s.TargetIndex = 3;
  SetCodeAt(s, 1, u"03");
  if (emptied || noun_subject || subject_stays) SetCodeAt(s, 3, kCodeAbsorbed);
  return Finish::kHandled;
}

bool OpensWithNounSubject(const State& s) {
  const int first = QuestionSubjectSlot(s);
  return s.TargetIndex == first + 4 && SubjectEndsAt(s) == 5 && !s.slotAt(first + 2).empty() &&
         VerbBeginsAtWord(s, 7);
}

void FoldQuestionSubject(State& s) {
  const int first = QuestionSubjectSlot(s);
  const int noun_slot = first + 2;
  const int verb_slot = first + 4;
  const std::u16string determiner = s.slotAt(first);
  const std::u16string noun = s.slotAt(noun_slot);
  s.setSlotAt(first, determiner.empty() ? noun : determiner + u" " + noun);
  SetMarkAt(s, first, GetMarkAt(s, noun_slot));
  SetMarkAt(s, noun_slot, GetMarkAt(s, verb_slot));
  SetMarkAt(s, verb_slot, kNoMark);
  s.setSlotAt(noun_slot, s.slotAt(verb_slot));
  s.setSlotAt(noun_slot + 1, u"");
  s.setSlotAt(verb_slot, u"");
  s.TargetIndex = noun_slot;
  s.CodeString.resize(static_cast<size_t>(first + 1));
  SetCodeAt(s, first, u"01");
}

Finish BuildModalQuestion(State& s) {
  bool rewritten = false;
  for (const QuestionRewrite& row : kModalQuestions) {
    if (s.slot(0) == row.from) {
      s.setSlot(0, row.to);
      rewritten = true;
    }
  }
  if (auto act1 = Rule(s, kModalQuestionProc, 1, [&] { return rewritten; })) AppendCode(s, u"03");
  return rewritten ? Finish::kHandled : Finish::kGoOn;
}

Finish BuildOpeningModalQuestion(State& s, int words_before_verb) {
  const int t = s.TargetIndex;
  const OpeningModal* modal = nullptr;
  for (const OpeningModal& row : kOpeningModals)
    if (LowerIs(s.tokenAt(1), row.english)) modal = &row;
  const bool verb_asked = modal != nullptr && (modal->asks == ModalAsks::kVerb ||
                                               modal->asks == ModalAsks::kConditionalVerb);
  // The modal, its subject and the verb are the question's first three
  // words; a "will" that left no word of its own puts the subject first.
  const bool modal_slot = t == 5;
  const std::optional<AskedSubject> subject =
      modal != nullptr && (t == 5 || t == 3) ? SubjectInSlot(s, t - 2) : std::nullopt;
  const RuleScope acts90001(s);
  // Added: the modal question built at its verb, with the subject's person;
  // the verb may be a phrase entry that begins after its subject ("May I
  // come in?").
  if (!Rule(s, kModalQuestionProc, 90001, [&] {
        return modal != nullptr && subject.has_value() &&
               VerbBeginsAtWord(s, SubjectEndsAt(s) + 2 + 2 * words_before_verb) &&
               s.CurrentClass == kClassVerb &&
               (modal_slot || verb_asked);
      }))
    return Finish::kGoOn;
  const bool first_or_second =
      subject->person != QuestionPerson::kNone && subject->person != QuestionPerson::kThirdPlural;
  if (!verb_asked) {
    // The verb stays in its first infinitive, the form the lookup gave.
    const std::u16string stem(modal->stem);
    const bool genitive = modal->asks == ModalAsks::kGenitiveModal;
    const std::u16string person = genitive ? u"" : PersonEnding(subject->person, stem);
    s.setSlotAt(1, stem + person + Harmonised(u"ko", stem));
    SetCodeAt(s, 1, u"03");
    if (genitive) {
      s.setSlotAt(3, subject->genitive);
      SetCodeAt(s, 3, kCodeAbsorbed);
    } else if (first_or_second) {
      s.setSlotAt(3, u"");
      SetCodeAt(s, 3, kCodeAbsorbed);
    } else {
      s.setSlotAt(3, subject->nominative);
    }
    AppendCode(s, u"03");
    return Finish::kHandled;
  }
  // "Would you like ...?" asks what one wants.
  if (modal->asks == ModalAsks::kConditionalVerb && LowerIs(s.TypedWord, u"like"))
    s.setSlotAt(t, u"haluta");
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  std::u16string form;
  if (modal->asks == ModalAsks::kConditionalVerb) {
    const std::u16string conditional = SlotStem(s, t) + EndingOf(s, 7);
    form = conditional + PersonEnding(subject->person, verb);
  } else if (subject->person == QuestionPerson::kNone) {
    form = SlotStem(s, t) + PresentThirdSingular(s);
  } else {
    form = SlotStem(s, t) + PresentWithEnding(s, PersonEnding(subject->person, verb));
  }
  form += Harmonised(u"ko", verb);
  // A third person subject stays, after the verb and before the rest of a
  // phrase verb ("Jääkö hän ...?", "Tulevatko he kotiin?").
  const std::u16string after = first_or_second ? u"" : subject->nominative;
  if (modal_slot) {
    s.setSlotAt(1, after.empty() ? form + rest : form);
    SetCodeAt(s, 1, u"03");
    s.setSlotAt(3, after.empty() ? after : after + rest);
    // A noun subject keeps its text in an absorbed slot, so that an object
    // after it is the question verb's ("Soittaisiko hotelli taksin?").
    if (first_or_second || subject->noun) SetCodeAt(s, 3, kCodeAbsorbed);
    s.TargetIndex = 3;
  } else {
    s.setSlotAt(1, after.empty() ? form + rest : form + u" " + after + rest);
    SetCodeAt(s, 1, u"03");
    s.TargetIndex = 1;
  }
  return Finish::kHandled;
}

std::u16string_view QuestionPhraseFor(std::u16string_view first, std::u16string_view second) {
  const std::u16string words = Lower(first) + u" " + Lower(second);
  for (const auto& [english, finnish] : kQuestionPhrases)
    if (words == english) return finnish;
  return {};
}

bool IsQuestionPhrase(std::u16string_view slot) {
  const std::u16string lower = Lower(slot);
  return std::any_of(std::begin(kQuestionPhrases), std::end(kQuestionPhrases),
                     [&](const auto& phrase) { return lower == phrase.second; });
}

}  // namespace kelvor
