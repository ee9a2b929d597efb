// Tables of the dispatcher's late runs: a scene as the driver leaves it
// before the word, and the word's outcome.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "driver/dispatcher/preprocess_word.h"
#include "state/codes.h"
#include "tests/dispatcher/late_runs_fixture.h"

namespace kelvor::testing {
namespace {


struct Outcome {
  // The word's one slot, or nullptr when the word stays unfound.
  const char* slot;
  int word_class = -1;   // -1: not checked
  int source_after = 0;  // 0: SourceIndex unchanged
  const char* pending = "";
  int genitive = 0;
};

struct Case {
  const char* name;
  Scene scene;
  Outcome outcome;
  LateRunsTest::Run run = nullptr;  // nullptr: the whole dispatcher
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

class LateRunTable : public LateRunsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LateRunTable, WordComesOutAsExpected) {
  const Case& c = GetParam();
  if (c.run == nullptr) {
    Dispatch(c.scene);
  } else {
    RunOnly(c.run, c.scene);
  }
  const Outcome& o = c.outcome;
  if (o.slot == nullptr) {
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, target_before_);
  } else {
    EXPECT_GT(s_.FoundFlag, 0);
    // Exactly one slot for the word, right after the previous separator.
    EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
    EXPECT_EQ(ToUtf8(s_.slot(0)), o.slot);
    EXPECT_EQ(s_.genitive(0), o.genitive);
    EXPECT_EQ(ToUtf8(s_.PendingWord), o.pending);
  }
  if (o.word_class >= 0) {
    EXPECT_EQ(s_.CurrentClass, o.word_class);
  }
  EXPECT_EQ(s_.SourceIndex, o.source_after > 0 ? o.source_after : c.scene.index);
}

const Case kPossessives[] = {
    // "yli" is read as a name by the analyser's last resort.
    {"OverIllativeAbbreviation", {"SE", "yli| |EU:een|. ", 1, "", ""}, {"yli", 2}},
    {"EnglishPossessive", {"ES", "company's| |car", 1, "", ""}, {"yhtiö", 1, 0, "", 1}},
    {"WillBe", {"ES", "it| |will| |be| |good", 3, "se| ", "29"}, {"tule", 95, 5}},
    {"WillSkippedForTheVerb",
     {"ES", "The| |man| |will| |go|. ", 5, "mies| ", "01"},
     {"mennä", 3, 7}},
    {"DoNotIsOneSlot", {"ES", "they| |do| |not| |go", 3, "he| ", "29"}, {"eivät", -1, 5}},
    {"UnknownAcronym", {"ES", "saw| |XQZ|. ", 3, "nähdä| ", "03"}, {"XQZ", 1}},
    {"FighterPlanes", {"SE", "F-16-hävittäjiä| |ostettiin", 1, "", ""}, {"f-16-hävittäjiä", 1}},
    {"MenIsPluralMies", {"ES", "the| |men| |came", 3, "", ""}, {"mies", 1}},
    {"PsStays", {"ES", "PS| |won", 1, "", ""}, {"PS", 2}},
    {"DrillsGenitive", {"ES", "drills|' |aim", 1, "", ""}, {"harjoitus", 1, 0, "", 1}},
    {"AndIsJa", {"ES", "cats| |and| |dogs", 3, "kissa| ", "01"}, {"ja", 8}},
    {"GivenNameThatIsAlsoMist", {"SE", "Usva| |tuli", 1, "", ""}, {"Usva", 2}},
};
INSTANTIATE_TEST_SUITE_P(Possessives, LateRunTable, ::testing::ValuesIn(kPossessives), CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kNames[] = {
    {"IllativeAbbreviation", {"SE", "SAK:hon| |kuuluu", 1, "", ""}, {"sak:ho", 2, 0, "", 1}},
    {"FixedAbbreviation", {"SE", "sttk:hon| |kuuluu", 1, "", ""}, {"STTK", 8}},
    // The special-word handler answers ":laisten" after an abbreviation in capitals.
    {"ColonLaisten", {"SE", "EU:laisten| |maiden", 1, "", ""}, {"EU people", 2, 0, "", 1}},
    {"QuoteCleaned", {"SE", "näin| |‘talo", 3, "so| ", "09"}, {"‘talo", 2}},
    {"GivenNameThatIsAlsoAWord",
     {"SE", "ja| |niin| |Ari| |tuli", 5, "and| |so| ", "0909"},
     {"ari", 2}},
    {"MessageService",
     {"SE", "x-viestipalvelussa| |kerrottiin", 1, "", ""},
     {"in the x message service", 9}},
    {"LiveAlone", {"ES", "live|. ", 1, "", ""}, {"suora", 8}},
    {"FirstNameWithSurname",
     {"ES", "John| |Smith| |came", 1, "", ""},
     {"John Smith", -1, 3},
     dispatch::NamesAndOneWordSentences},
    {"CookIsASurname", {"ES", "Cook| |said", 1, "", ""}, {"Cook"}},
    {"VesselAfterAName", {"SE", "Titanic| |alusta| |upposi", 3, "Titanic| ", "02"}, {"alusta", 2}},
};
INSTANTIATE_TEST_SUITE_P(Names, LateRunTable, ::testing::ValuesIn(kNames), CaseName);

const Case kEnglishContext[] = {
    {"LotsOf", {"ES", "saw| |lots| |of| |people", 3, "nähdä| ", "03"}, {"rutkasti", -1, 5}},
    {"PluralAfterNumber", {"ES", "has| |3| |books|. ", 5, "on| |3| ", "9505"}, {"kirja", 1}},
    {"UnknownCapitalisedPair", {"ES", "in| |Zork| |Yorb", 3, "in| ", "90"}, {"Zork", 1}},
};
INSTANTIATE_TEST_SUITE_P(EnglishContext, LateRunTable, ::testing::ValuesIn(kEnglishContext),
                         CaseName);

const Case kAnalyserRetry[] = {
    {"IDo", {"ES", "I| |do| |it", 1, "", ""}, {"teen", 8, 3}, dispatch::AnalyserRetryAndPronouns},
    {"ForHer",
     {"ES", "for| |her| |now", 1, "", ""},
     {"hänelle", 8, 3},
     dispatch::AnalyserRetryAndPronouns},
    {"OverItsKeepsIts",
     {"ES", "over| |its| |roof", 1, "", ""},
     {"from", 90},
     dispatch::AnalyserRetryAndPronouns},
    {"WillBeOpeningTheSentence", {"ES", "Will| |be| |good", 1, "", ""}, {"tule", 95, 3}},
};
INSTANTIATE_TEST_SUITE_P(AnalyserRetry, LateRunTable, ::testing::ValuesIn(kAnalyserRetry),
                         CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kNumbers[] = {
    {"NumberAndMm",
     {"SE", "5| |mm| |pitkä", 1, "", ""},
     {"5mm", 5, 3},
     dispatch::NumbersAndObligation},
    {"DigitGroups",
     {"SE", "1| |000| |kirjaa", 1, "", ""},
     {"1000", 5, 3},
     dispatch::NumbersAndObligation},
    {"NumberBeforePunctuation",
     {"SE", "12|, |kirjaa", 1, "", ""},
     {"12", 5},
     dispatch::NumbersAndObligation},
    // An unknown "tuo" is now read as a name by the analyser's last resort;
    // "mukaan" is left for its turn.
    {"TuoIsBring", {"SE", "tuo| |mukaan| |ruokaa", 1, "", ""}, {"tuo", 2}},
    {"AlGenitive", {"SE", "al-sisin| |puhe", 1, "", ""}, {"al-sis", 2, 0, "", 1}},
};
INSTANTIATE_TEST_SUITE_P(Numbers, LateRunTable, ::testing::ValuesIn(kNumbers), CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kModalParticiple[] = {
    // "olevia" is dropped; the plural partitive after it is analysed.
    {"OleviaDropped", {"SE", "olevia| |taloja", 1, "", ""}, {"house", 1, 3}},
    {"HaveToPay",
     {"SE", "vero| |on| |maksettava|. ", 3, "tax| ", "01"},
     {"have to pay", 8, 5},
     dispatch::NamesNumbersAndModalParticiple},
    {"WouldHaveToPay",
     {"SE", "vero| |olisi| |maksettava|. ", 3, "tax| ", "01"},
     {"would have to pay", 8, 5},
     dispatch::NamesNumbersAndModalParticiple},
    {"TvGenitive",
     {"SE", "tv2:n| |ohjelma", 1, "", ""},
     {"tv2", 4},
     dispatch::NamesNumbersAndModalParticiple},
    {"DigitGroupsBeforeIllative",
     {"SE", "2| |000:een| |asti", 1, "", ""},
     {nullptr, -1, 3},
     dispatch::NamesNumbersAndModalParticiple},
    {"NameThatIsAlsoAWord", {"SE", "Ilo| |tuli", 1, "", ""}, {"ilo", 2}},
    {"HadStaysAnAuxiliary", {"ES", "I| |had| |it", 3, "minä| ", "29"}, {"had", 95}},
    {"PartitiveAfterGenitiveNoun",
     {"SE", "talon| |leipää|. ", 3, "house| ", "01", "g1"},
     {"bread", 1}},
    {"PartitiveAfterModifier", {"SE", "iso| |leipää|. ", 3, "big| ", "05"}, {"bread", 1}},
    {"MeIsWe", {"SE", "me| |tulimme", 1, "", ""}, {"we", 29}},
    {"TurnsYearsOld", {"SE", "täyttää| |40| |vuotta", 1, "", ""}, {"täyttää", 2}},
    {"GivenName", {"SE", "Sanna| |tuli", 1, "", ""}, {"sanna", 2}},
    {"SeIsIt", {"SE", "se| |tuli", 1, "", ""}, {"it", 29}},
    {"EventAfterADash", {"SE", "ja| -|tapahtumaan| |asti", 3, "and| ", "09"}, {"tapahtumaan", 2}},
    {"RainAndSnow", {"SE", "sataa| |lunta|. ", 1, "", ""}, {"snow", -1, 3}},
    {"GuaranteeAfterANoun", {"SE", "yhtiö| |takaa| |sen", 3, "company| ", "01"}, {"takaa", 2}},
    {"HaveToBuy",
     {"SE", "talo| |on| |ostettava|. ", 3, "house| ", "01"},
     {"have to buy", 8, 5},
     dispatch::NamesNumbersAndModalParticiple},
};
INSTANTIATE_TEST_SUITE_P(ModalParticiple, LateRunTable, ::testing::ValuesIn(kModalParticiple),
                         CaseName);

// "ym" (etc.) after a noun goes into the noun's slot; the word itself is
// used up.
TEST_F(LateRunsTest, EtceteraJoinsThePreviousNoun) {
  RunOnly(dispatch::NamesNumbersAndModalParticiple,
          {"SE", "talot| |ym| |muut", 3, "houses| ", "01"});
  EXPECT_EQ(ToUtf8(s_.slotAt(1)), "houses etc");
  EXPECT_EQ(s_.TargetIndex, target_before_);
}

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kLateSpecialCases[] = {
    {"DuringTheYear", {"SE", "syntyi| |vuonna| |1995|. ", 3, "born| ", "03"}, {"vuonna", 2}},
    {"ComingNumber", {"SE", "tulevien| |5| |vuoden", 1, "", ""}, {"tulevien", 2}},
    // Missing from this dictionary, "olivat" is answered by the special-word
    // handler, in the plural.
    {"OlivatAsAuxiliary", {"SE", "talot| |olivat| |isoja", 3, "houses| ", "01"}, {"were", 95}},
    {"ContextLookupOnlyOnce",
     {"ES", "can| |go| |the| |house", 3, "voida| ", "0190"},
     {"mennä", 3},
     dispatch::LateSpecialCases},
    {"WordAfterNot",
     {"ES", "do| |not| |go| |home", 5, "ei| ", "78"},
     {"mennä", 3},
     dispatch::LateSpecialCases},
    // The hyphenated-word rules answer first in a whole dispatch, so the
    // late rule is run on its own.
    {"NumberLedCompoundInOneSlot",
     {"ES", "a| |5-year| |plan", 3, "", ""},
     {"5 vuosi", 1},
     dispatch::LateSpecialCases},
    {"NumberLedCompoundByHyphenRules", {"ES", "a| |5-year| |plan", 3, "", ""}, {"5-vuosi", 1}},
    {"PluralVerbTwoWordEntry",
     {"SE", "lapset| |pysyvät| |kotona|. ", 3, "children| ", "01"},
     {"stay at home", 8, 5}},
    {"CapitalisedPairAsOneName",
     {"SE", "asuu| |Uusi| |Kaupunki|. ", 3, "lives| ", "03"},
     {"new town", 2, 5}},
    {"GenitiveOfLainen", {"SE", "suomalaisen| |talo", 1, "", ""}, {"Finnish", 5, 0, "", 1}},
    // "olivien" is read as a name in the genitive before it can be dropped.
    {"OlivienDropped", {"SE", "olivien| |talojen", 1, "", ""}, {"olivie", 2, 0, "", 1}},
    {"OvatIsAre", {"SE", "talot| |ovat| |isoja", 3, "houses| ", "01"}, {"ovat", 2}},
    {"TueIsSupport", {"SE", "en| |tue| |sitä", 3, "not| ", "78"}, {"tue", 2}},
    {"IconVessel", {"SE", "icon-alusta| |on", 1, "", ""}, {"icon vessel", 1}},
    {"ItvStays", {"SE", "ITV| |kertoi", 1, "", ""}, {"itv", 2}},
    {"PersonsNameStays", {"SE", "Stubb| |sanoi", 1, "", ""}, {"Stubb", 2}},
    {"EtteivatIsThatDoNot", {"SE", "etteivät| |he| |tule", 1, "", ""}, {"etteivät", 2}},
    {"SeparationAfterGenitive", {"SE", "EU:n| |eroa|. ", 3, "EU| ", "02", "", 1}, {"eroa", 2}},
    // No entry in the fixture: the closing rules read the elative ending.
    {"PossibleAfterAVerb",
     {"SE", "on| |mahdollista|. ", 3, "is| ", "95", "", 0, 3},
     {"mahdoll", 2, 0, "from"}},
};
INSTANTIATE_TEST_SUITE_P(LateSpecialCases, LateRunTable, ::testing::ValuesIn(kLateSpecialCases),
                         CaseName);

// Long -vat/-vät words after a plural subject that are no entry as they
// stand nor through their -a/-ä infinitive: the -va form's entry, or the
// infinitive in -ta after "ihmiset".
const Case kPluralVerbs[] = {
    {"ParticipleNounBeforeAPluralWord",
     {"SE", "nämä| |matkustavat| |ihmiset", 3, "these| ", "05"},
     {"passenger", 1}},
    {"ModifierAfterANounBeforeAPluralWord",
     {"SE", "asiat| |huolestuttavat| |ihmiset", 3, "things| ", "01"},
     {"worrying", 5}},
    {"InfinitiveInTaAfterIhmiset",
     {"SE", "ihmiset| |haluavat| |sen", 3, "people| ", "01"},
     {"want", 3}},
};
INSTANTIATE_TEST_SUITE_P(PluralVerbs, LateRunTable, ::testing::ValuesIn(kPluralVerbs), CaseName);

const Case kPluralSubjects[] = {
    {"VerbAfterThey",
     {"SE", "he| |pysyvät| |huomenna", 3, "they| ", "29"},
     {"stay", 3},
     dispatch::PluralSubjectsAndQuestions},
    {"FirstWordIsNotTried",
     {"SE", "pysyvät| |huomenna", 1, "", ""},
     {nullptr},
     dispatch::PluralSubjectsAndQuestions},
    {"EivatIsNeverTried",
     {"SE", "he| |eivät| |huomenna", 3, "they| ", "29"},
     {nullptr},
     dispatch::PluralSubjectsAndQuestions},
};
INSTANTIATE_TEST_SUITE_P(PluralSubjects, LateRunTable, ::testing::ValuesIn(kPluralSubjects),
                         CaseName);

const Case kPostpositions[] = {
    // "5:s" is read as a name by the analyser's last resort.
    {"Ordinal", {"SE", "5:s|, |talo", 1, "", ""}, {"5:s", 2}},
    {"PostpositionAlone",
     {"SE", "hänen| |puolesta|. ", 3, "his| ", "29"},
     {"on behalf of", 81},
     dispatch::OrdinalsAndPostpositions},
    {"IllativeAbbreviationLowered",
     {"SE", "menee| |EU:aan|. ", 3, "goes| ", "03"},
     {"eu", 1, 0, "to"},
     dispatch::OrdinalsAndPostpositions},
};
INSTANTIATE_TEST_SUITE_P(Postpositions, LateRunTable, ::testing::ValuesIn(kPostpositions),
                         CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kLateFinnishWords[] = {
    {"ForInstance", {"SE", "mm|. |talo", 1, "", ""}, {"for instance", 8}},
    {"MillimetresAfterNumber", {"SE", "on| |5| |mm| |pitkä", 5, "is| |5| ", "9505"}, {"mm", 1}},
    {"Took", {"SE", "vei| |talon", 1, "", ""}, {"vei", 2}},
    {"NameFamilyFirst", {"SE", "mao| |Zedong| |sanoi", 1, "", ""}, {"mao", 2}},
    {"UpperAbbreviationGenitive", {"SE", "XYZ:n| |talo", 1, "", ""}, {"XYZ", 2, 0, "", 1}},
};
INSTANTIATE_TEST_SUITE_P(LateFinnishWords, LateRunTable, ::testing::ValuesIn(kLateFinnishWords),
                         CaseName);

const Case kClockTimes[] = {
    {"ClockHourAfterKl", {"SE", "kl| |9| |alkaa", 1, "", ""}, {"at 09:00", 8, 3}},
    {"TwoDigitHour", {"SE", "kl| |12| |alkaa", 1, "", ""}, {"at 12:00", 8, 3}},
    {"LongerHourAsTyped", {"SE", "kl| |1230| |alkaa", 1, "", ""}, {"at 1230", 8, 3}},
    {"NumberInTwoGroupsWithAdessive",
     {"SE", "1| |000:lla| |euroa", 1, "", ""},
     {"1000", 5, 3, "by"},
     dispatch::ClockTimesAndLastAnalysis},
    // "tämän" is read as a name in the genitive by the analyser's last resort.
    {"ThisGenitive", {"SE", "tämän| |talon", 1, "", ""}, {"tämä", 2, 0, "", 1}},
    {"ItAsPossessive", {"SE", "se| |talo", 1, "", ""}, {"it", -1}},
};
INSTANTIATE_TEST_SUITE_P(ClockTimes, LateRunTable, ::testing::ValuesIn(kClockTimes), CaseName);

}  // namespace
}  // namespace kelvor::testing
