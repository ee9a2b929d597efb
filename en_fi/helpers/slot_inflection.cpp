// A word in an output slot put into one of its paradigm forms, a verb
// conjugated in its slot or for the subject pronoun before it, and the
// current word joined to the previous slot.
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/ustr.h"
#include "en_fi/cascade/stage3_rules.h"
#include "en_fi/en_fi_state.h"
#include "en_fi/helpers/construction_helpers.h"
#include "en_fi/helpers/slot_forms.h"
#include "english/dialogue_tags.h"
#include "english/lookup/lookup_helpers.h"
#include "english/tagging/source_tagging.h"
#include "state/codes.h"
#include "wordforms/finnish/build_finnish_paradigm.h"
#include "wordforms/finnish/place_names.h"

namespace kelvor {

using namespace enfi;

namespace {

// An English verb with the preposition that Finnish leaves out, the noun
// after it being the verb's object, in the partitive or in the object's
// usual case ("odotan bussia", "pyysi laskun").
struct PrepositionalVerb {
  std::u16string_view forms, preposition;
  bool partitive;
};

// The English verbs whose Finnish verb takes its object in the partitive
// (kPartitiveVerbForms), the -ing forms of verbs of a moment or of motion
// (kMomentaryIngVerbs) and the verbs with a preposition Finnish leaves out
// (kPrepositionalVerbs), the verbs of putting or leaving a thing somewhere
// (kPlacingVerbs, kLeavingVerbs) and the objects a verb of leaving puts
// nowhere (kUnplacedObjects), compiled in from data/object-case/.
#include "en_fi/object_case_lists.inc"

// The forms of "answer" and "reply", read as "vastata", and of "ask", read
// as "kysyä".
constexpr char16_t kAnswerVerbs[] =
    u" answer answers answered answering reply replies replied replying ";
constexpr char16_t kAskingVerbs[] = u" ask asks asked asking ";
// The forms of "call", "phone" and "ring", read as "soittaa".
constexpr char16_t kCallingVerbs[] =
    u" call calls called calling phone phones phoned phoning ring rings rang ";

// How a subject pronoun ends the verb after it.
enum class SubjectVerbPerson { kFixed, kThirdPlural, kThirdSingular };

struct SubjectEnding {
  std::u16string_view subject;  // slot T-2, lower-cased
  SubjectVerbPerson person;
  std::u16string_view ending;   // for kFixed
  std::u16string_view pronoun;  // written to slot T-2
};

// English and Finnish subject pronouns; a later row that matches replaces an
// earlier one.
constexpr SubjectEnding kSubjects[] = {
    {u"i", SubjectVerbPerson::kFixed, u"n", u"minä"},
    {u"you", SubjectVerbPerson::kFixed, u"t", u"sinä"},
    {u"we", SubjectVerbPerson::kFixed, u"mme", u"me"},
    {u"they", SubjectVerbPerson::kThirdPlural, u"", u"he"},
    {u"he", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"she", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"it", SubjectVerbPerson::kThirdSingular, u"", u"se"},
    {u"minä", SubjectVerbPerson::kFixed, u"n", u"minä"},
    {u"sinä", SubjectVerbPerson::kFixed, u"t", u"sinä"},
    {u"me", SubjectVerbPerson::kFixed, u"mme", u"me"},
    {u"hän", SubjectVerbPerson::kThirdSingular, u"", u"hän"},
    {u"se", SubjectVerbPerson::kThirdSingular, u"", u"se"},
};

// The genitive of each Finnish subject pronoun, for "täytyä".
constexpr std::pair<std::u16string_view, std::u16string_view> kGenitiveSubjects[] = {
    {u"minä", u"minun"}, {u"sinä", u"sinun"}, {u"me", u"meidän"},
    {u"he", u"heidän"},  {u"hän", u"hänen"},
};

// The Finnish pronoun, the person and the verb's ending for the subject in
// a slot; a word that is no subject pronoun keeps its text and takes no
// ending.
struct SubjectPerson {
  std::u16string pronoun;
  SubjectVerbPerson person = SubjectVerbPerson::kFixed;
  std::u16string ending;
};
SubjectPerson PersonOfSubject(const std::u16string& slot, std::u16string_view verb) {
  SubjectPerson found{slot, SubjectVerbPerson::kFixed, u""};
  const std::u16string subject = Lower(slot);
  for (const SubjectEnding& row : kSubjects) {
    if (subject != row.subject) continue;
    found.pronoun = std::u16string(row.pronoun);
    found.person = row.person;
    found.ending = row.person == SubjectVerbPerson::kThirdPlural ? Harmonised(u"vat", verb)
                                                                 : std::u16string(row.ending);
  }
  return found;
}

}  // namespace

bool ObjectTakesElative(const State& s) {
  int back = 2;
  if (IsEntryOf(u" a an the ", LowerCased(s.token(-2)))) back = 4;
  if (!IsEntryOf(u" like likes liked liking ", LowerCased(s.token(-back)))) return false;
  // "like" translated as "pitää" (not "näyttää" of "looks like").
  const std::u16string verb = Lower(s.slot(-2));
  return StartsWith(verb, u"pid") || StartsWith(verb, u"pit");
}

namespace {

// Given names that are also the names of well-known places.
constexpr char16_t kNamesOfPlaces[] =
    u" chelsea florence georgia jordan paris salla victoria virginia sydney ";

}  // namespace

namespace {
bool GivenNameWord(const State& s, const std::u16string& token);
}  // namespace

bool IsGivenName(const State& s) {
  const std::u16string& token = s.token(0);
  // A surname after the given name ("Anna Virtanen") ends the name there;
  // a name that ends the sentence has no word after it.
  const bool surname =
      s.SourceIndex + 2 <= s.SourceTokenCount && BeginsWithCapital(s.token(2));
  return !surname && Lower(s.slot(0)) == Lower(token) && GivenNameWord(s, token);
}

namespace {

// A capitalised word of the given-name lists that names no place.
bool GivenNameWord(const State& s, const std::u16string& token) {
  if (!BeginsWithCapital(token) || LookUpPlaceName(token) != nullptr) return false;
  const std::u16string name = Lower(token);
  if (IsEntryOf(kNamesOfPlaces, name)) return false;
  return IsEntryOf(s.MaleFirstNames, name) || IsEntryOf(s.FemaleFirstNames, name) ||
         IsEntryOf(s.EnglishMaleFirstNames, name) || IsEntryOf(s.EnglishFemaleFirstNames, name);
}

}  // namespace

namespace {

// The current word follows one of the English `verbs`, right after it or
// after one of the `determiners`, and the verb was translated by a Finnish
// verb that begins with `finnish`; in a question the verb ("soititko",
// "vastasiko hän") stands before the subject's slot.
bool ObjectOfVerbRead(const State& s, std::u16string_view determiners, std::u16string_view verbs,
                      std::u16string_view finnish) {
  const int back = IsEntryOf(determiners, LowerCased(s.token(-2))) ? 4 : 2;
  if (!IsEntryOf(verbs, LowerCased(s.token(-back)))) return false;
  return StartsWith(Lower(s.slot(-2)), finnish) || StartsWith(Lower(s.slot(-4)), finnish);
}

}  // namespace

bool ObjectTakesAllative(const State& s) {
  // "call" translated as "soittaa" (not "kutsua", to name or to invite).
  return ObjectOfVerbRead(s, u" a an the ", kCallingVerbs, u"soit");
}

namespace {

// The English nouns of the persons one visits at their place.
constexpr char16_t kVisitedPersons[] =
    u" friend friends mother father mum mom dad parents sister brother grandmother grandfather"
    u" grandma grandpa grandparents aunt uncle cousin cousins neighbour neighbours neighbor"
    u" neighbors doctor dentist family relatives colleague colleagues son daughter wife husband"
    u" girlfriend boyfriend children kids patient patients teacher ";

}  // namespace

bool ObjectOfVisit(const State& s) {
  // An adjective the noun took into its slot ("vanhan linna") stands
  // between the verb, or its article, and the noun.
  int back = Contains(s.slot(0), u" ") && s.mark(0) == kMarkGenitive ? 4 : 2;
  if (IsEntryOf(u" a an the ", LowerCased(s.token(-back)))) back += 2;
  if (!IsEntryOf(u" visit visits visited visiting ", LowerCased(s.token(-back)))) return false;
  // In a question the verb ("kävitkö") stands before the subject's slot.
  for (const int k : {-2, -4}) {
    const std::u16string verb = Lower(s.slot(k));
    if (StartsWith(verb, u"käy") || StartsWith(verb, u"käv") ||
        StartsWith(verb, u"vierail"))
      return true;
  }
  return false;
}

bool ObjectOfAnswer(const State& s) {
  // "answer" translated as "vastata".
  return ObjectOfVerbRead(s, u" a an the this that these those ", kAnswerVerbs, u"vast");
}

namespace {

// The possessive determiner `back` words and slots before the current word
// follows one of the English `verbs` translated by a Finnish verb that
// begins with `finnish` (in a question the verb stands before the subject).
bool PossessorAfterVerbRead(const State& s, int back, std::u16string_view verbs,
                            std::u16string_view finnish) {
  if (!StartsWith(Lower(s.slot(-back - 2)), finnish) &&
      !StartsWith(Lower(s.slot(-back - 4)), finnish))
    return false;
  return IsEntryOf(verbs, LowerCased(s.token(-back - 2)));
}

}  // namespace

bool PossessorAnswered(const State& s, int back) {
  return PossessorAfterVerbRead(s, back, kAnswerVerbs, u"vast");
}

bool AnsweredPerson(const State& s) { return IsEntryOf(kVisitedPersons, LowerCased(s.TypedWord)); }

bool ObjectOfAsking(const State& s) {
  // "ask" translated as "kysyä" (not "pyytää", to ask for).
  return ObjectOfVerbRead(s, u" a an the this that these those ", kAskingVerbs, u"kysy");
}

bool PossessorAsked(const State& s, int back) {
  return PossessorAfterVerbRead(s, back, kAskingVerbs, u"kysy");
}

void InflectAblativeObject(State& s) {
  const std::u16string word = s.slot(0);
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 6 : 5, u"lt" + HarmonyA(word));
}

std::u16string AblativePossessiveSuffix(std::u16string_view suffix, std::u16string_view word) {
  const std::u16string a = HarmonyA(std::u16string(word));
  return u"lt" + a + (StartsWith(suffix, u"ns") ? a + u"n" : std::u16string(suffix));
}

namespace {

// Words that end the clause a verb of putting is looked for in.
constexpr char16_t kClauseBreaks[] =
    u" and but or when because if that who which while after before , . ";

// A verb of putting stands before the source word `at` words from the
// current one with at least one word (its object) between, in one clause.
// After an article or a determiner the word is a noun ("the sets"). A verb
// of leaving or setting puts its object somewhere only when that is a
// thing: the object, the word right before the preposition, is no place,
// gathering, post or mark ("left the party in a hurry").
bool PlacingVerbBefore(const State& s, int at) {
  for (int k = at - 4; k >= at - 12 && s.SourceIndex + k >= 1; k -= 2) {
    const std::u16string word = Lower(s.token(k));
    const bool leaving = InWordList(kLeavingVerbs, word);
    if (leaving && IsEntryOf(kUnplacedObjects, LowerCased(s.token(at - 2)))) return false;
    if (leaving || InWordList(kPlacingVerbs, word))
      return s.SourceIndex + k < 3 ||
             !IsEntryOf(u" the a an this that these those my your his her its our their ",
                        LowerCased(s.token(k - 2)));
    if (InWordList(kClauseBreaks, word) || s.token(k + 1) == u", ") return false;
  }
  return false;
}

}  // namespace

GoalCase GoalOfPreposition(const State& s) {
  int at = 0;
  for (int k = -2; k >= -6 && s.SourceIndex + k >= 1; k -= 2) {
    if (IsEntryOf(u" on in to for ", LowerCased(s.token(k)))) {
      at = k;
      break;
    }
  }
  if (at == 0) return GoalCase::kNone;
  const std::u16string preposition = Lower(s.token(at));
  const bool thing = !IsGivenName(s) && !AnsweredPerson(s) && !BeginsWithCapital(s.TypedWord);
  if (preposition == u"for")
    return LowerIs(s.token(at - 2), u"money") && thing ? GoalCase::kIllative : GoalCase::kNone;
  if (preposition == u"to") {
    const bool answered = IsEntryOf(kAnswerVerbs, LowerCased(s.token(at - 2)));
    return answered && thing ? GoalCase::kIllative : GoalCase::kNone;
  }
  // A time, a number or a name that is no listed place says when or how.
  const PlaceNounSeries series = LookUpPlaceNoun(Lower(LastWord(s.slot(0))));
  if (series == PlaceNounSeries::kTime || EndsInDigit(s.slot(0))) return GoalCase::kNone;
  if (BeginsWithCapital(s.TypedWord) && LookUpPlaceName(s.slot(0)) == nullptr)
    return GoalCase::kNone;
  if (!PlacingVerbBefore(s, at)) return GoalCase::kNone;
  // A vehicle is got into, an open place stood on.
  if (preposition == u"on")
    return series == PlaceNounSeries::kVehicle ? GoalCase::kIllative : GoalCase::kAllative;
  return series == PlaceNounSeries::kOpen ? GoalCase::kAllative : GoalCase::kIllative;
}

void InflectAnsweredObject(State& s) {
  if (IsGivenName(s) || AnsweredPerson(s)) {
    InflectAllativeObject(s);
    return;
  }
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 9 : 8);
}

bool PersonVisitedOwned(const State& s, int back) {
  // A phrase the lookup joined ("every sunday") ends past its last source
  // word: the verb is looked for up to two words further back.
  for (int k = back; k <= back + 4 && s.SourceIndex - k - 2 >= 1; k += 2) {
    if (IsEntryOf(u" visit visits visited visiting ", LowerCased(s.token(-k - 2))))
      return IsEntryOf(kVisitedPersons, LowerCased(s.token(-k + 2)));
  }
  return false;
}

std::u16string_view VisitedPronoun(std::u16string_view pronoun) {
  static constexpr std::u16string_view kRows[][2] = {
      {u"me", u"luonani"},        {u"you", u"luonasi"},        {u"us", u"luonamme"},
      {u"him", u"hänen luonaan"}, {u"her", u"hänen luonaan"}, {u"them", u"heidän luonaan"}};
  for (const auto& row : kRows)
    if (row[0] == pronoun) return row[1];
  return {};
}

void InflectVisitedObject(State& s) {
  if (IsEntryOf(kVisitedPersons, LowerCased(s.token(0))) || IsGivenName(s)) {
    SetCur(s, NounForm(s, Cur(s), 1 + (s.PluralFlag > 0 ? 1 : 0)) + u" luona");
    return;
  }
  // The adjective's genitive singular ("vanhan") is its stem of the local
  // cases with "n".
  std::u16string adjective;
  if (s.PluralFlag == 0 && s.mark(0) == kMarkGenitive && Contains(s.slot(0), u" ")) {
    const FirstWordSplit split = SplitFirstWord(s.slot(0));
    if (EndsWith(split.word, u"n")) {
      adjective = Left(split.word, Len(split.word) - 1);
      adjective += u"ss" + std::u16string(1, HarmonyVowel(adjective)) + u" ";
      SetCur(s, split.rest.substr(1));
    }
  }
  const std::u16string word = s.slot(0);
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 6 : 5, u"ss" + HarmonyA(word));
  if (!adjective.empty()) SetCur(s, adjective + Cur(s));
}

bool PossessorCalled(const State& s, int back) {
  // In a question the verb ("soitatko", "soittiko hän") stands before the
  // subject's slot.
  if (!StartsWith(Lower(s.slot(-back - 2)), u"soit") &&
      !(StartsWith(Lower(s.slot(-back - 4)), u"soit") &&
        IsEntryOf(u" ko k\u00f6 ", Right(s.slot(-back - 4), 2))))
    return false;
  // A phrase the lookup joined ("every sunday") ends past its last source
  // word: the determiner is looked for up to four words further back.
  const std::u16string determiner = Lower(s.slot(-back));
  for (int k = back; k <= back + 8 && s.SourceIndex - k - 2 >= 1; k += 2) {
    if (Lower(s.token(-k)) != determiner) continue;
    return IsEntryOf(kCallingVerbs, LowerCased(s.token(-k - 2)));
  }
  return false;
}

std::u16string AllativePossessiveSuffix(std::u16string_view suffix) {
  return u"lle" + (StartsWith(suffix, u"ns") ? std::u16string(u"en") : std::u16string(suffix));
}

void InflectAllativeObject(State& s) {
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 6 : 5, u"lle");
}

namespace {

// The forms a Finnish modal takes after a negation verb, before its
// infinitive.
bool IsModalAfterNegation(std::u16string_view word) {
  return IsEntryOf(u" voi voinut voineet voisi pysty pystynyt pystyneet halua halunnut"
                   u" halunneet haluaisi pidä pitäisi saa saanut saaneet saisi tarvitse ",
                   word);
}

}  // namespace

bool VerbSlotNegated(const State& s, int verb) {
  // "älä" of a negative imperative negates as "ei" does ("älä avaa ikkunaa").
  if (IsEntryOf(u" en et ei emme ette eivät älä ", LowerCased(s.slot(verb - 2)))) return true;
  // The negation heads the modal before the infinitive ("en voi löytää
  // hotellia", "eivät voineet avata ovea", "minun ei pidä unohtaa lippuja");
  // the slot of an English "not" the negation went into stands emptied
  // between them.
  const std::u16string modal = Lower(s.slot(verb - 2).empty() ? s.slot(verb - 4) : s.slot(verb - 2));
  const size_t blank = modal.rfind(u' ');
  if (blank != std::u16string::npos && IsModalAfterNegation(modal.substr(blank + 1)) &&
      IsEntryOf(u" en et ei emme ette eivät ", LastWord(modal.substr(0, blank))))
    return true;
  // A negated "olla" and an adverb before the participle: "he eivät olleet
  // koskaan nähneet lunta"; the negation verb with "koskaan" that "never"
  // gives, also before a modal: "hän ei koskaan juo kahvia", "emme voi
  // koskaan voittaa peliä".
  for (const int k : {verb - 2, verb - 4}) {
    const std::u16string words = u" " + Lower(s.slot(k)) + u" ";
    // Every negation below opens with " e".
    if (!Contains(words, u" e")) continue;
    for (std::u16string_view negation :
         {u" ei ole ", u" ei ollut ", u" en ole ", u" en ollut ", u" et ole ", u" et ollut ",
          u" emme ole ", u" emme olleet ", u" ette ole ", u" ette olleet ", u" eivät ole ",
          u" eivät olleet "})
      if (Contains(words, negation)) return true;
    const size_t first_end = words.find(u' ', 1);
    if (Contains(words, u" koskaan ") &&
        IsEntryOf(u" en et ei emme ette eivät ", words.substr(1, first_end - 1)))
      return true;
  }
  return false;
}

bool ObjectOfNegatedVerb(const State& s) { return VerbSlotNegated(s, -2); }

namespace {


// Words that stand before a noun where no verb does: articles, prepositions,
// conjunctions and the particles of phrasal verbs.
constexpr char16_t kNoVerbBefore[] =
    u" a an the of to for in on at with from by and or up off out away down over back ";
// The forms of "be" before the -ing verb of an ongoing action, contracted
// ones as the tokeniser leaves them.
constexpr char16_t kFormsOfBe[] = u" am is are was were be been 'm 're 's ";
constexpr char16_t kSubjectPronouns[] = u" i you he she it we they ";
// The auxiliaries and modals that stand as a clause's own finite verb.
constexpr char16_t kFiniteAuxiliaries[] =
    u" am is are was were has have had do does did will would can could shall should may"
    u" might must ";
// Words after an adverb that are no verb: the negation, words of place and
// time ("sometimes there", "often today").
constexpr char16_t kNoVerbAfterAdverb[] =
    u" not there here then now today yesterday tomorrow tonight last next this that these those"
    u" ago again too also very so ";
// Nouns that English uses without an article though they are no amount:
// "go home", "includes breakfast".
constexpr char16_t kBareCountNouns[] = u" home breakfast lunch dinner supper ";

// An -ing form of a verb: not a verb whose base ends in "ing" ("bring").
bool IsIngVerb(const std::u16string& word) {
  return EndsWith(word, u"ing") && Len(word) > 4 &&
         !VerbBaseEndsInIng(word);
}

// The -ing form of a verb of a moment, whose progressive still has a total
// object ("he is noting the time": "hän huomaa ajan"), or of a verb of motion,
// which has no object ("going home").
bool MomentaryIngVerb(const std::u16string& word) { return IsEntryOf(kMomentaryIngVerbs, word); }

// The units of a stretch of time, one and several.
constexpr std::u16string_view kTimeUnitOne =
    u" second minute hour day night week weekend month year decade moment while ";
constexpr std::u16string_view kTimeUnitSeveral =
    u" seconds minutes hours days nights weeks weekends months years decades ";
// The numbers in words that count such units.
constexpr std::u16string_view kCountWords =
    u" two three four five six seven eight nine ten eleven twelve fifteen twenty thirty forty "
    u"fifty sixty hundred ";

}  // namespace

bool LengthOfTimeAfter(const State& s, int back) {
  if (s.SourceIndex + back + 4 > s.SourceTokenCount) return false;
  const std::u16string count = Lower(s.token(back + 2));
  const std::u16string unit = Lower(s.token(back + 4));
  if (IsEntryOf(u" a an ", count)) return IsEntryOf(kTimeUnitOne, unit);
  const bool counted = IsEntryOf(kCountWords, count) || (EndsInDigit(count) && NumericValue(count) > 1);
  return counted && IsEntryOf(kTimeUnitSeveral, unit);
}

namespace {

const PrepositionalVerb* PrepositionalVerbAt(const State& s, int back) {
  if (s.SourceIndex + back - 2 < 1) return nullptr;
  // "waited for an hour" tells how long: the hour is no object.
  if (LengthOfTimeAfter(s, back)) return nullptr;
  const std::u16string preposition = Lower(s.token(back));
  const std::u16string verb = Lower(s.token(back - 2));
  for (const PrepositionalVerb& row : kPrepositionalVerbs)
    if (preposition == row.preposition && IsEntryOf(row.forms, verb)) return &row;
  return nullptr;
}

// The source offset of the verb whose object the current word is: one word
// back, or two past an article; past the one given to, which stands between
// the verb and its object ("gave him a book"), and past the preposition a
// verb such as "wait for" takes.
int ObjectVerbOffset(const State& s) {
  int offset = IsEntryOf(u" a an the ", LowerCased(s.token(-2))) ? -4 : -2;
  if (RecipientBeforeObject(s, offset) || PrepositionalVerbAt(s, offset) != nullptr) offset -= 2;
  else if (NounRecipientBeforeObject(s, offset)) offset -= 4;
  return offset;
}

}  // namespace

namespace {

// A verb slot that holds a finite verb: not empty, no participle clause
// ("joka muistuttaa"), and no third infinitive or verbal noun ("lukemassa",
// "lukemaan", "lukeminen").
bool IsFiniteVerbSlot(const std::u16string& slot) {
  const std::u16string word = LastWord(Lower(slot));
  if (word.empty() || StartsWith(Lower(slot), u"joka ")) return false;
  for (std::u16string_view ending : {u"massa", u"mässä", u"masta", u"mästä", u"malla", u"mällä",
                                     u"maan", u"mään", u"minen", u"misen"})
    if (EndsWith(word, ending)) return false;
  return true;
}

}  // namespace

bool PossessedObjectIsPartial(const State& s, int back) {
  int verb = back - 2;
  if (const PrepositionalVerb* prepositional = PrepositionalVerbAt(s, verb)) {
    if (prepositional->partitive) return true;
    verb -= 2;
  }
  if (s.SourceIndex + verb < 1) return false;
  // A noun that opens a dialogue tag is no object of the quoted clause's
  // last word ('"I need help," my mother asked.' gave "minun äitiäni").
  if (DialogueTagBetween(s, s.SourceIndex + verb, s.SourceIndex + back)) return false;
  const std::u16string word = Lower(s.token(verb));
  if (IsEntryOf(kPartitiveVerbForms, word)) return true;
  // An ongoing action is an -ing verb coded as the finite verb ("is reading
  // his book": "lukee"); one that stands as a participle clause, the third
  // infinitive or a verbal noun is no progressive ("end up associating your
  // face": "liittämässä").
  if (IsIngVerb(word) && !MomentaryIngVerb(word) &&
      GetCodeAt(s, s.TargetIndex + back - 2) == u"03" && IsFiniteVerbSlot(s.slot(back - 2)))
    return true;
  return VerbSlotNegated(s, back - 2);
}

bool PrepositionOfObjectVerb(const State& s, int back) {
  return PrepositionalVerbAt(s, back) != nullptr;
}

bool ObjectOfPartitiveVerb(const State& s) {
  const int offset = ObjectVerbOffset(s);
  const PrepositionalVerb* prepositional = PrepositionalVerbAt(s, offset + 2);
  if (prepositional != nullptr) return prepositional->partitive;
  return IsEntryOf(kPartitiveVerbForms, LowerCased(s.token(offset)));
}

bool ObjectOfOngoingAction(const State& s) {
  // An -ing verb coded as the verb is the progressive when the source word
  // before it (or before its adverb: "was still reading") is a form of "be",
  // or the subject pronoun that the lookup read together with its "be" ("I
  // am", "they are": the pronoun's token stays, the "be" is gone). Without
  // either the -ing word opens a phrase of its own ("After reading the book").
  int offset = ObjectVerbOffset(s);
  if (!IsIngVerb(Lower(s.token(offset)))) {
    // The -ing verb stands before the phrase's words that the current slot
    // holds ("a long letter": "pitkän kirje"), and before their article.
    const auto words = std::count(s.slot(0).begin(), s.slot(0).end(), u' ') + 1;
    offset = -2 * static_cast<int>(words);
    if (s.SourceIndex + offset >= 1 && IsEntryOf(u" a an the ", LowerCased(s.token(offset))))
      offset -= 2;
  }
  if (s.SourceIndex + offset < 1) return false;
  const std::u16string verb = Lower(s.token(offset));
  if (!IsIngVerb(verb) || MomentaryIngVerb(verb) || !CodesEnd(s, u"03")) return false;
  for (const int back : {offset - 2, offset - 4}) {
    if (s.SourceIndex + back < 1) return false;
    const LowerCased word(s.token(back));
    if (IsEntryOf(kFormsOfBe, word) || IsEntryOf(kSubjectPronouns, word)) return true;
  }
  return false;
}

namespace {

// Words that modify the participle after them: "well paid", "thinly
// veiled", "very long awaited".
constexpr char16_t kParticipleModifiers[] = u" well very so too quite rather much hard long fast ";
// The words before a noun that make it a definite whole: articles,
// demonstratives and possessive determiners.
constexpr char16_t kDefiniteDeterminers[] =
    u" a an the this these those my your his her its our their ";

// A source word that may stand between a determiner and its noun with a
// slot of its own, even one coded as a verb: an adverb, a past participle or
// an -ing form ("a well paid job", "a thinly veiled reference", "the
// rapidly growing cities").
bool ModifierBeforeNoun(const State& s, const std::u16string& word) {
  return (Len(word) > 4 && EndsWith(word, u"ly")) || IsEntryOf(kParticipleModifiers, word) ||
         (Len(word) > 3 && EndsWith(word, u"ed")) || s.IrregularVerbList.FindParticiple(word) > 0 ||
         IsIngVerb(word);
}

}  // namespace

bool DeterminerBeforeModifierRun(const State& s) {
  // The run is read back from the word before the noun, across single
  // blanks only; a word that is no modifier ends it, a name too ("the Fed
  // cut rates"), and the run's first word may be the verb itself ("They
  // paid bills": no determiner).
  int k = 2;
  while (s.SourceIndex - k >= 1 && s.token(-k + 1) == u" " && !BeginsWithCapital(s.token(-k)) &&
         ModifierBeforeNoun(s, Lower(s.token(-k))))
    k += 2;
  return k > 2 && s.SourceIndex - k >= 1 && s.token(-k + 1) == u" " &&
         IsEntryOf(kDefiniteDeterminers, Lower(s.token(-k)));
}

bool VerbOfItsOwnFollows(const State& s) {
  // Adverbs may stand between the noun and its verb ("prices often rise",
  // "students probably were"); each after a single blank.
  int k = 2;
  bool after_adverb = false;
  const auto adverb = [&](const std::u16string& word) {
    return IsAdverbBeforeAVerb(word) || (Len(word) > 4 && EndsWith(word, u"ly"));
  };
  while (s.SourceIndex + k <= s.SourceTokenCount && s.token(k - 1) == u" " &&
         adverb(Lower(s.token(k)))) {
    after_adverb = true;
    k += 2;
  }
  if (s.SourceIndex + k > s.SourceTokenCount || s.token(k - 1) != u" ") return false;
  const std::u16string next = Lower(s.token(k));
  if (IsEntryOf(kFiniteAuxiliaries, next) || EndsWith(next, u"n't")) return true;
  if (Len(next) > 3 && (EndsWith(next, u"ed") || s.IrregularVerbList.FindPastForm(next) > 0))
    return true;
  // After a noun and such an adverb the next word is the noun's verb, in the
  // present too, as the source tagging reads it ("prices often rise"), unless
  // it is a word that opens no verb or says when.
  return after_adverb && !BeginsWithCapital(s.token(k)) && NumericValue(next) == 0 &&
         !IsEntryOf(kNoVerbBefore, next) && !IsEntryOf(kNoVerbAfterAdverb, next);
}

bool ObjectWithoutArticle(const State& s) {
  // A phrase the lookup joined ("a green card", "gave up", "cup of tea")
  // ends at its last source word: an article or a particle two words back
  // belongs to it.
  const auto back = [&](int k) {
    return s.SourceIndex - k >= 1 ? Lower(s.token(-k)) : std::u16string();
  };
  return !IsEntryOf(u" a an the ", back(4)) && !DeterminerBeforeModifierRun(s) &&
         (!IsEntryOf(kNoVerbBefore, back(2)) || PrepositionalVerbAt(s, -2) != nullptr) &&
         !BeginsWithCapital(s.TypedWord) && !Contains(s.slot(0), u" ") &&
         !IsEntryOf(kBareCountNouns, LowerCased(s.token(0)));
}

bool ObjectOfImperative(const State& s) {
  // The verb opens the sentence, or follows an opening "Please" ("ole
  // kiltti ja avaa ikkuna"), also after an adverb its slot took after it
  // ("ole kiltti ja sulje aina ovi"): each adverb there stood one source
  // word after the verb's place.
  const int verb = s.SourceIndex + ObjectVerbOffset(s);
  const int adverbs_in_verb_slot =
      static_cast<int>(std::count(s.slotAt(3).begin(), s.slotAt(3).end(), u' '));
  const bool opens = (s.CodeString == u"03" && verb == 1) ||
                     (s.CodeString == u"8803" &&
                      (verb == 3 || (adverbs_in_verb_slot > 0 && verb == 3 + 2 * adverbs_in_verb_slot)) &&
                      LowerIs(s.tokenAt(1), u"please"));
  return opens && !s.sentenceIsQuestion();
}

bool PronounObjectIsPartial(const State& s) {
  // A word before the sentence's first is read as no word, so that the rule
  // that asks is not stopped by a read out of range.
  const auto back = [&](int k) {
    return s.SourceIndex - k >= 1 ? Lower(s.token(-k)) : std::u16string();
  };
  const std::u16string verb = back(2);
  if (IsEntryOf(kPartitiveVerbForms, verb) || (IsIngVerb(verb) && !MomentaryIngVerb(verb)))
    return true;
  // After the preposition of a phrasal verb ("look at it") the verb's own
  // case stays.
  if (IsEntryOf(kNoVerbBefore, verb)) return true;
  return PronounObjectUnderNegation(s);
}

bool PronounObjectUnderNegation(const State& s) {
  const auto back = [&](int k) {
    return s.SourceIndex - k >= 1 ? Lower(s.token(-k)) : std::u16string();
  };
  // "did not see", "have never met", "cannot find": the negation before the
  // verb; "nobody saw", "no one has met": a negative subject, whose "ei"
  // negates the verb ("kukaan ei nähnyt meitä").
  constexpr std::u16string_view kNegativeSubjects = u" nobody nothing ";
  const auto negative_subject = [&](int k) {
    return IsEntryOf(kNegativeSubjects, back(k)) || (back(k) == u"one" && back(k + 2) == u"no");
  };
  return IsEntryOf(u" not never cannot ", back(4)) || IsEntryOf(u" not never ", back(6)) ||
         negative_subject(4) || negative_subject(6);
}

namespace {

// English measures, singular and plural, that take the thing measured with
// "of": "a cup of coffee", "two kilos of apples".
constexpr char16_t kMeasureNouns[] =
    u" cup cups glass glasses bottle bottles kilo kilos litre litres liter liters slice slices"
    u" bag bags box boxes packet packets can cans tin tins plate plates bowl bowls jar jars"
    u" mug mugs pot pots spoonful spoonfuls pint pints loaf loaves carton cartons piece pieces"
    u" kilogram kilograms gram grams pair pairs ";

}  // namespace

bool IsEnglishMeasure(std::u16string_view word) { return IsEntryOf(kMeasureNouns, word); }

void InflectMeasureAsObject(State& s) {
  if (ObjectOfNegatedVerb(s) || ObjectOfPartitiveVerb(s) || ObjectOfOngoingAction(s))
    InflectPartitiveObject(s);
  else if (s.PluralFlag > 0 || !ObjectOfImperative(s))
    SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 3 : 1);
}

namespace {

// Words that begin no noun phrase and follow an object pronoun: "saw her at
// the station", "met her yesterday", "picked her up".
constexpr char16_t kWordsAfterAnObject[] =
    u" at in on to from with for by about after before into yesterday today tomorrow tonight"
    u" again there here now then soon later too well and but or when because if up down out"
    u" off very much yet already outside inside ";

}  // namespace

bool FollowsAnObjectPronoun(std::u16string_view word) {
  return IsEntryOf(kWordsAfterAnObject, LowerCased(word));
}

bool PronounObjectAtClauseEnd(const State& s) {
  return !IsEntryOf(u" it you ", LowerCased(s.token(0))) || s.token(1) != u" " ||
         FollowsAnObjectPronoun(s.token(2));
}

bool PronounBeforeDirectObject(const State& s) {
  return IsEntryOf(u" a an the my your his her its our their this that these those some any ",
                   LowerCased(s.token(2)));
}

namespace {

// Those of them whose pronoun is the one given to with nothing after it
// ("Tell me!", "Show us."); a pronoun alone after "send" or "bring" is what
// is sent or brought ("Bring him.").
constexpr char16_t kGivingToAloneVerbForms[] =
    u" give gives gave given giving tell tells told telling show shows showed shown showing"
    u" lend lends lent lending offer offers offered offering ";

// The words before a noun that is the one given to ("showed the guests the
// garden", "sent my sister a card").
constexpr char16_t kRecipientDeterminers[] = u" the my your his her our their ";

// Nouns of time that a determiner opens after a verb's object ("this year",
// "the next day", "every morning").
constexpr char16_t kTimeNouns[] =
    u" day days week weeks month months year years morning mornings afternoon evening evenings"
    u" night nights weekend weekends time times summer winter spring autumn hour hours minute"
    u" minutes moment ";

// "the", a possessive determiner or an owner's "'s" ("gave Anna's brother
// the keys").
bool RecipientDeterminer(const std::u16string& word) {
  return IsEntryOf(kRecipientDeterminers, LowerCased(word)) || EndsWith(word, u"'s") ||
         EndsWith(word, u"s'");
}

bool RecipientPronoun(std::u16string_view english) {
  return english != u"it" && !AllativePronoun(english).empty();
}

}  // namespace

bool PronounGivenTo(const State& s) {
  const std::u16string pronoun = Lower(s.token(0));
  const std::u16string verb = Lower(s.token(-2));
  if (!RecipientPronoun(pronoun) || !IsGivingVerbForm(verb)) return false;
  if (s.token(1) != u" ") return IsEntryOf(kGivingToAloneVerbForms, verb);
  // "her" before a noun of its own is that noun's determiner ("bought her
  // mother flowers"); before an article or another determiner the pronoun.
  if (pronoun == u"her") return PronounBeforeDirectObject(s);
  return !s.token(2).empty() && !FollowsAnObjectPronoun(s.token(2));
}

bool NameGivenTo(const State& s) {
  return IsGivingVerbForm(LowerCased(s.token(-2))) && IsGivenName(s) &&
         s.token(1) == u" " && PronounBeforeDirectObject(s);
}

bool NounGivenTo(const State& s) {
  if (s.SourceIndex - 4 < 1 || !RecipientDeterminer(s.token(-2)) ||
      !IsGivingVerbForm(LowerCased(s.token(-4))) || s.token(1) != u" " ||
      !PronounBeforeDirectObject(s))
    return false;
  // The determiner after the noun opens a time ("told the story the next
  // day", "bought the house this year"): the noun is what is given.
  const auto time_word = [&](int k) {
    return s.SourceIndex + k <= s.SourceTokenCount && IsEntryOf(kTimeNouns, LowerCased(s.token(k)));
  };
  return !time_word(4) && !time_word(6);
}

bool NounRecipientBeforeObject(const State& s, int back) {
  if (s.SourceIndex + back - 4 < 1) return false;
  return !RecipientPronoun(LowerCased(s.token(back))) && RecipientDeterminer(s.token(back - 2)) &&
         IsGivingVerbForm(LowerCased(s.token(back - 4)));
}

bool RecipientBeforeObject(const State& s, int back) {
  if (s.SourceIndex + back - 2 < 1) return false;
  const std::u16string& word = s.token(back);
  return (RecipientPronoun(LowerCased(word)) || GivenNameWord(s, word)) &&
         IsGivingVerbForm(LowerCased(s.token(back - 2)));
}

namespace {

// An English object pronoun's accusative, the case of a total object, its
// allative, the case of the one given or told to, and its ablative, the
// case of the one asked.
struct PronounCases {
  std::u16string_view english, accusative, allative, ablative;
};

constexpr PronounCases kPronounCases[] = {
    {u"me", u"minut", u"minulle", u"minulta"},
    {u"you", u"sinut", u"sinulle", u"sinulta"},
    {u"us", u"meid\u00e4t", u"meille", u"meilt\u00e4"},
    {u"them", u"heid\u00e4t", u"heille", u"heilt\u00e4"},
    {u"him", u"h\u00e4net", u"h\u00e4nelle", u"h\u00e4nelt\u00e4"},
    {u"her", u"h\u00e4net", u"h\u00e4nelle", u"h\u00e4nelt\u00e4"},
    {u"it", u"sen", u"sille", u"silt\u00e4"}};

const PronounCases* CasesOf(std::u16string_view english) {
  for (const PronounCases& row : kPronounCases)
    if (english == row.english) return &row;
  return nullptr;
}

}  // namespace

std::u16string_view AccusativePronoun(std::u16string_view english) {
  const PronounCases* row = CasesOf(english);
  return row ? row->accusative : std::u16string_view();
}

std::u16string_view AllativePronoun(std::u16string_view english) {
  const PronounCases* row = CasesOf(english);
  return row ? row->allative : std::u16string_view();
}

std::u16string_view AblativePronoun(std::u16string_view english) {
  const PronounCases* row = CasesOf(english);
  return row ? row->ablative : std::u16string_view();
}


namespace {

// Words before "to" after which the pronoun is no recipient: "listen to",
// and the phrases that "to" closes ("next to", "thanks to", "used to",
// "married to", "looking forward to").
constexpr char16_t kNoRecipientBeforeTo[] =
    u" listen listens listened listening next close closer thanks according used due prior"
    u" up forward married engaged similar compared opposite ";

}  // namespace

// "her" with a word after it that is no adverb, conjunction or preposition
// is the determiner of that word ("to her teacher"), not the pronoun ("to
// her yesterday", "to her and him").
bool HerBeforeItsNoun(const State& s) {
  return LowerIs(s.token(0), u"her") && s.token(1) == u" " &&
         !IsEntryOf(u" yesterday today tomorrow now then again soon later already also too and "
                    u"or but that about in on at for with from to by when because if after before "
                    u"so is was are were has had will would can could ",
                    LowerCased(s.token(2)));
}

bool PronounOfRecipient(const State& s) {
  return LowerIs(s.token(-2), u"to") && !AllativePronoun(LowerCased(s.token(0))).empty() &&
         !IsEntryOf(kNoRecipientBeforeTo, LowerCased(s.token(-4))) && !HerBeforeItsNoun(s);
}

std::u16string_view PronounOfAnswerOrAsking(const State& s) {
  if (s.SourceIndex < 3) return {};
  const std::u16string pronoun = Lower(s.token(0));
  if (pronoun == u"it" || (pronoun == u"her" && HerBeforeItsNoun(s))) return {};
  // In a question the verb ("kysyitkö") stands before the subject's slot.
  const auto verb_read = [&](std::u16string_view finnish) {
    return StartsWith(Lower(s.slot(-2)), finnish) || StartsWith(Lower(s.slot(-4)), finnish);
  };
  const std::u16string verb = Lower(s.token(-2));
  if ((IsEntryOf(kAnswerVerbs, verb) && verb_read(u"vast")) ||
      (IsEntryOf(kCallingVerbs, verb) && verb_read(u"soit")))
    return AllativePronoun(pronoun);
  if (IsEntryOf(kAskingVerbs, verb) && verb_read(u"kysy")) return AblativePronoun(pronoun);
  return {};
}

void InflectPartitiveObject(State& s) {
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 4 : 7);
}

void PartitiveObjectModifier(State& s) {
  const EnFiState& noted = EnFi(s);
  if (noted.ObjectModifierSlot != s.TargetIndex || noted.ObjectModifierNominative.empty()) return;
  const std::u16string phrase = s.slot(0);
  const size_t blank = phrase.find(u' ');
  if (blank == std::u16string::npos || phrase.substr(0, blank) == noted.ObjectModifierNominative)
    return;
  s.setSlot(0, NounForm(s, noted.ObjectModifierNominative, s.PluralFlag > 0 ? 4 : 7) +
                   phrase.substr(blank));
}

void InflectElativeObject(State& s) {
  const std::u16string word = s.slot(0);
  SetSlotForm(s, kParadigmNoun, s.TargetIndex, s.PluralFlag > 0 ? 6 : 5, u"st" + HarmonyA(word));
}

void InflectWordSlot(State& s, int mode, int slot, int form) { SetSlotForm(s, mode, slot, form); }

void ConjugateVerbSlot(State& s, int slot, int form, std::u16string_view ending) {
  // After "ovat" the participle is plural.
  if (form == 4 && s.TargetIndex > 2 && s.slotAt(s.TargetIndex - 2) == u"ovat") form = 5;
  const std::u16string rest = KeepFirstWord(s, slot);
  std::u16string tail(ending);
  if (!tail.empty()) tail = Harmonised(tail, s.slotAt(slot));
  SetSlotForm(s, kParadigmVerb, slot, form, tail + rest);
}

void ConjugateForSubject(State& s) {
  // A participle is conjugated as a past tense.
  if (s.VerbForm > 1) s.VerbForm = 1;
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  auto [pronoun, person, ending] = PersonOfSubject(s.slotAt(t - 2), verb);
  // Added: the "it" of a weather verb is no subject in Finnish: it gives the
  // verb its person and goes ("Sataa huomenna", "..., mutta satoi", where it
  // stood as "se": "Se sataa huomenna").
  const std::u16string subject = pronoun;  // a structured binding is not captured by every compiler
  if (auto act90601 = Rule(s, "ConjugateForSubject", 90601, [&] {
        return LowerIs(subject, u"se") &&
               (t == 3 ? LowerIs(s.token(1 - s.SourceIndex), u"it")
                       : LowerIs(s.token(-2), u"it") ||
                             (InWordList(u" is was ", LowerCased(s.token(-2))) &&
                              LowerIs(s.token(-4), u"it"))) &&
               IsEntryOf(kWeatherVerbs, LowerCased(s.TypedWord));
      }))
    pronoun.clear();
  // "täytyä" has only the third person singular; its subject is in the
  // genitive ("meidän täytyy", "heidän täytyi").
  if ((LowerIs(verb, u"täytyä") || LowerIs(verb, u"täytyy")) && pronoun != u"se") {
    for (const auto& [english, genitive] : kGenitiveSubjects) {
      if (LowerIs(pronoun, english)) pronoun = std::u16string(genitive);
    }
    person = SubjectVerbPerson::kThirdSingular;
    ending.clear();
  }
  // The present takes its stem in the grade the person calls for
  // ("käytän", "käyttää", "käyttävät"; "teen", "tekee", "tekevät"); the
  // past adds the ending to the past stem, in the weak grade for the first
  // and second persons ("kerroin", "teimme"; "kertoi", "kertoivat").
  std::u16string form;
  if (s.VerbForm == 1) {
    form = PastWithEnding(s, ending);
  } else if (s.VerbForm != 0) {
    form = EndingOf(s, s.VerbForm + 1) + ending;
  } else if (person == SubjectVerbPerson::kThirdSingular) {
    form = PresentThirdSingular(s);
  } else {
    form = PresentWithEnding(s, ending);
  }
  s.setSlotAt(t, SlotStem(s, t) + form + rest);
  s.setSlotAt(t - 2, pronoun);
  SetCodeAt(s, t - 2, kCodeAbsorbed);
  AppendCode(s, u"03");
}

void ConjugateInConditional(State& s) {
  const int t = s.TargetIndex;
  const std::u16string rest = KeepFirstWord(s, t);
  const std::u16string verb = s.slotAt(t);
  ParadigmOfSlot(s, kParadigmVerb, t);
  auto [pronoun, person, ending] = PersonOfSubject(s.slotAt(t - 2), verb);
  s.setSlotAt(t, SlotStem(s, t) + EndingOf(s, 7) + ending + rest);
  // The person ending stands for a first or second person subject.
  if (person == SubjectVerbPerson::kFixed) {
    s.setSlotAt(t - 2, u"");
    SetCodeAt(s, t - 2, kCodeAbsorbed);
  } else {
    s.setSlotAt(t - 2, pronoun);
  }
  AppendCode(s, u"03");
}

void PutSubjectInGenitive(State& s) {
  const int slot = s.TargetIndex - 2;
  const std::u16string subject = Lower(s.slotAt(slot));
  // The Finnish "he" is "they" here; an English subject is translated first.
  std::u16string pronoun = subject;
  if (subject != u"he") {
    for (const SubjectEnding& row : kSubjects)
      if (subject == row.subject) pronoun = std::u16string(row.pronoun);
  }
  for (const auto& [nominative, genitive] : kGenitiveSubjects) {
    if (pronoun != nominative) continue;
    s.setSlotAt(slot, std::u16string(genitive));
    SetCodeAt(s, slot, kCodeAbsorbed);
  }
}

void JoinWithPrevious(State& s) {
  // The first word of a sentence has nothing to join.
  if (s.TargetIndex > 2) MergeWithBlank(s);
}

}  // namespace kelvor
