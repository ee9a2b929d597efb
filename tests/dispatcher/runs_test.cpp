// Tables of the dispatcher's runs: a scene as the driver leaves it before the
// word, and the word's outcome.
#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"
#include "tests/dispatcher/dispatcher_fixture.h"

namespace kelvor::testing {
namespace {

struct Case {
  const char* name;
  Scene scene;
  // The word's slot, or nullptr when the word must stay unfound (nothing
  // appended, FoundFlag 0).
  const char* slot;
  int word_class = -1;   // -1: not checked
  int source_after = 0;  // 0: SourceIndex unchanged
  const char* pending = "";
  int genitive = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RunTable : public DispatcherTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RunTable, WordComesOutAsExpected) {
  const Case& c = GetParam();
  Dispatch(c.scene);
  if (c.slot == nullptr) {
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, target_before_);
  } else {
    EXPECT_GT(s_.FoundFlag, 0);
    // Exactly one slot per word, right after the previous separator.
    EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
    EXPECT_EQ(ToUtf8(s_.slot(0)), c.slot);
    EXPECT_EQ(s_.genitive(0), c.genitive);
    EXPECT_EQ(ToUtf8(s_.PendingWord), c.pending);
  }
  if (c.word_class >= 0) {
    EXPECT_EQ(s_.CurrentClass, c.word_class);
  }
  EXPECT_EQ(s_.SourceIndex, c.source_after > 0 ? c.source_after : c.scene.index);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

const Case kOpening[] = {
    {"PartitiveAfterGenitiveNoun",
     {"SE", "talon| |leipää|. ", 3, "house| ", "01", "g1"},
     "bread",
     1},
    // A total object: the accusative.
    {"ObjectPronounEndingClause",
     {"ES", "I| |saw| |them|. ", 5, "minä| |nähdä| ", "2903"},
     "heidät",
     8},
    {"HerEndingClauseIsObject",
     {"ES", "I| |saw| |her|, ", 5, "minä| |nähdä| ", "2903"},
     "hänet",
     8},
    // After a negation, an ongoing action or a partitive verb: the partitive.
    {"ObjectPronounAfterNegation",
     {"ES", "I| |did| |not| |see| |them|. ", 9, "minä| |en| |nähdä| ", "290303"},
     "heitä",
     8},
    {"ObjectPronounOfOngoingAction",
     {"ES", "she| |is| |helping| |us|. ", 7, "hän| |auttaa| ", "2903"},
     "meitä",
     8},
    {"ObjectPronounOfPartitiveVerb",
     {"ES", "I| |love| |you|. ", 5, "minä| |rakastaa| ", "2903"},
     "sinua",
     8},
    {"ObjectPronounAfterPhrasalPreposition",
     {"ES", "look| |at| |it|. ", 5, "katsoa| ", "03"},
     "sitä",
     8},
    {"PronounBeforeBlankGoesOn", {"ES", "them| |now", 1, "", ""}, nullptr},
    {"PeruInGenitive", {"SE", "Perun| |pääkaupunki", 1, "", ""}, "Peru", 2, 0, "", 1},
    {"KeptPersonName", {"SE", "Tuuli| |tuli", 1, "", ""}, "Tuuli", 2},
    {"WordEndingInDigit", {"SE", "vuonna| |2024|. ", 3, "in year| ", "01"}, "2024", 5},
    {"ShouldAfterGenitiveNoun", {"SE", "sen| |kannattaa", 3, "its| ", "01", "", 1}, "should", 8},
    {"GpPractice", {"ES", "GP| |practice| |is", 1, "", ""}, "lääkäriasema", 1, 3},
    {"GpAlone", {"ES", "GP| |is", 1, "", ""}, "lääkäri", 1},
    {"PluralVerbAfterPluralNoun", {"SE", "koirat| |puhuvat|. ", 3, "dogs| ", "01"}, "speak", 3},
    {"PluralVerbWithParticle",
     {"SE", "koirat| |juoksevat| |ulos|. ", 3, "dogs| ", "01"},
     "run out",
     8,
     5},
    // After a singular noun the plural-verb step tries only the pair key; the
    // word analyser then finds the verb.
    {"PluralVerbAfterSingularNounTriesOnlyThePair",
     {"SE", "koira| |puhuvat|. ", 3, "dog| ", "01"},
     "speak",
     3},
    {"EuPolicy", {"SE", "EU:n| |linjaa| |on", 1, "", ""}, "EU policy", 1, 3},
    {"ClockUntil", {"SE", "kello| |9| |saakka|. ", 1, "", ""}, "until 09:00", 8, 5},
    {"ClockAfterWithGenitive",
     {"SE", "klo| |12:n| |jälkeen|. ", 1, "", ""},
     "after 12:00",
     8,
     5,
     "",
     1},
    // A genitive time is the complement of the postposition after it, which
    // gives the preposition: it stays bare.
    {"ClockGenitiveBeforePostpositionStaysBare",
     {"SE", "kello| |11:n| |ja| |13:n| |välillä|. ", 1, "", ""},
     "11:00",
     8,
     3,
     "",
     1},
    // A time with no postposition after it is a point in time and takes "at".
    {"ClockLongTimeUnchangedTakesAt", {"SE", "klo| |9.30|. ", 1, "", ""}, "at 9.30", 8, 3},
    {"ClockUntilWithAsti", {"SE", "kello| |16| |asti|. ", 1, "", ""}, "until 16:00", 8, 5},
    {"ClockNumberAfterKello",
     {"SE", "kello| |9:n| |jälkeen", 3, "clock| ", "01"},
     "at 09:00",
     8,
     0,
     "",
     1},
};
INSTANTIATE_TEST_SUITE_P(Opening, RunTable, ::testing::ValuesIn(kOpening), CaseName);

const Case kAbbreviationsAndShortForms[] = {
    {"SomeAfterVerb", {"SE", "tiesi| |osaa", 3, "knew| ", "03", "", 0, 3}, "some", 5},
    {"NightsFor", {"SE", "öiksi", 1, "", ""}, "night", 1, 0, "for"},
    {"ShortForeignSurname", {"SE", "Xi| |sanoi", 1, "", ""}, "Xi", 1},
    {"NameAlsoNoun", {"SE", "Armas| |tuli", 1, "", ""}, "Armas", 2},
    {"NameAlsoNounGenitive", {"SE", "Armaksen| |talo", 1, "", ""}, "Armas", 2, 0, "", 1},
    // In English text "Armas" is no word but the name, which the given-name
    // rule writes in small letters; the Finnish block's name is capitalised.
    {"EnglishSourceSkipsFinnishBlock", {"ES", "Armas| |came", 1, "", ""}, "armas", 2},
    {"MpoxCase", {"SE", "m-rokkotapausta", 1, "", ""}, "M-Pox case", 1},
};
INSTANTIATE_TEST_SUITE_P(AbbreviationsAndShortForms, RunTable,
                         ::testing::ValuesIn(kAbbreviationsAndShortForms), CaseName);

const Case kPhraseFixes[] = {
    {"StemAfterOlivatAndAuxiliary", {"SE", "olivat| |isot", 3, "were| ", "95"}, "big", 5},
    {"ColonIllative", {"SE", "EU:aan|. ", 1, "", ""}, "eu", 5, 0, "to"},
    {"SurnameGenitive", {"SE", "Virtasen| |talo", 1, "", ""}, "Virtanen", 2, 0, "", 1},
    {"NeOpensSentence", {"SE", "ne| |tulivat", 1, "", ""}, "they", 29},
    {"NeAfterVerb", {"SE", "näin| |ne|. ", 3, "saw| ", "03", "", 0, 3}, "them", 8},
    {"NeElsewhereBecomesHe", {"SE", "ja| |ne| |tulivat", 3, "and| ", "09", "", 0, 9}, "they", 9},
    {"ArticleSkipped", {"ES", "the| |cat|. ", 1, "", ""}, "kissa", 1, 3},
    {"OllaParticipleSkipped", {"SE", "olevaa| |talo|. ", 1, "", ""}, "house", 1, 3},
    // With no word after it, a skip would lose the sentence's closing mark;
    // the word is then read as a name by the analyser's last resort.
    {"OllaParticipleEndingSentenceStays",
     {"SE", "talo| |olevaa|. ", 3, "house| ", "01"},
     "olevaa",
     2},
    {"ArticleEndingSentenceStays", {"ES", "saw| |the|. ", 3, "nähdä| ", "03"}, nullptr},
    {"WithNo", {"ES", "with| |no| |doubt", 1, "", ""}, "ilma", 8, 3},
    {"FirmNameTokenGetsNameClassOnly", {"SE", "Nokia| |Oyj|. ", 3, "Nokia| ", "02"}, nullptr, 2},
    {"AcronymLookedUpLowerCase", {"ES", "NATO| |said", 1, "", ""}, "Nato", 2},
    {"EnglishNameAlsoFinnishForm", {"SE", "Anna| |tuli", 1, "", ""}, "Anna", 2},
    {"ProCompound", {"SE", "eu-myönteinen| |puolue", 1, "", ""}, "pro-eu", 2},
    {"TeeIsMake", {"SE", "tee| |se", 1, "", ""}, "make", 3},
    {"OnTheRoads", {"SE", "teillä| |nopeasti", 1, "", ""}, "on the roads", 9},
    // Before "olla" the word owns a possession and takes its dictionary
    // reading; at the sentence end there is no next word to test.
    {"OwnerBeforeOn", {"SE", "teillä| |on| |koti", 1, "", ""}, "you have", 9},
    {"OwnerBeforeOli", {"SE", "teillä| |oli| |koti", 1, "", ""}, "you have", 9},
    {"OwnerBeforeJoinedNegation", {"SE", "teillä| |ei ole| |koti", 1, "", ""}, "you have", 9},
    {"OnTheRoadsEndingSentence", {"SE", "teillä|. ", 1, "", ""}, "on the roads", 9},
    {"HeadOf", {"ES", "head| |of| |state", 1, "", ""}, "johtaja", 1},
    {"Officials", {"ES", "officials| |said", 1, "", ""}, "viranomainen", 1},
    {"StrikeOn", {"ES", "strike| |on| |Iran", 1, "", ""}, "isku", 1},
    {"StrikesGenitive", {"ES", "strike's| |aim", 1, "", ""}, "isku", 1, 0, "", 1},
    {"AppealingFor", {"ES", "appealing| |for| |help", 1, "", ""}, "anomassa", 2},
    {"IncludingThe", {"ES", "including| |the| |cat", 1, "", ""}, "mukaan lukien", 8, 3},
    {"Powers", {"ES", "powers| |grow", 1, "", ""}, "vaikutusvoima", 2},
    {"Labour", {"ES", "Labour| |won", 1, "", ""}, "Työväenpuolue", 2},
    {"LaboursGenitive", {"ES", "Labour's| |leader", 1, "", ""}, "Työväenpuolue", 2, 0, "", 1},
    {"KkvStays", {"SE", "KKV| |kertoi", 1, "", ""}, "KKV", 2},
    {"PuolaaIsPoland", {"SE", "Puolaa| |vastaan", 1, "", ""}, "Poland", 2},
    // The hyphenated-word handler copies the parts this dictionary lacks.
    {"TeMatters", {"SE", "TE-asioiden| |hoito", 1, "", ""}, "te asioiden", 2},
    {"TcapStays", {"ES", "TCAP| |said", 1, "", ""}, "TCAP", 2},
    {"PrimeMinister", {"ES", "PM| |said", 1, "", ""}, "Pääministeri", 1},
    {"PrimeMinistersGenitive", {"ES", "PM's| |wife", 1, "", ""}, "Pääministeri", 1, 0, "", 1},
    {"OutOf", {"ES", "out| |of| |here", 1, "", ""}, "pois", 8},
};
INSTANTIATE_TEST_SUITE_P(PhraseFixes, RunTable, ::testing::ValuesIn(kPhraseFixes), CaseName);

const Case kFunctionWords[] = {
    {"EnglishPreposition", {"ES", "with| |me", 1, "", ""}, "with", 90},
    {"FormOfBe", {"ES", "is| |good", 1, "", ""}, "is", 95},
    {"PossessiveDeterminer", {"ES", "my| |house", 1, "", ""}, "my", 29},
    // "her" after a verb: the owner before a noun, the object before a
    // preposition or an adverb.
    {"HerBeforeNounIsOwner",
     {"ES", "I| |read| |her| |book", 5, "minä| |lukea| ", "2903"},
     "her",
     29},
    {"HerBeforePrepositionIsObject",
     {"ES", "I| |saw| |her| |at| |home", 5, "minä| |nähdä| ", "2903"},
     "hänet",
     8},
    {"HerBeforeAdverbAfterNegation",
     {"ES", "I| |did| |not| |see| |her| |yesterday", 9, "minä| |en| |nähdä| ", "290303"},
     "häntä",
     8},
    {"OfTakesOneSlot", {"ES", "lot| |of| |cats", 3, "paljon| ", "05"}, "of", 91},
    {"Already", {"SE", "jo| |tuli", 1, "", ""}, "already", 8},
    // The word analyser finds the name's entry before the genitive is cut.
    {"CapitalisedGenitiveName",
     {"SE", "asun| |Bergenin| |talossa", 3, "live| ", "03"},
     "bergen",
     2,
     0,
     "",
     1},
    // Cutting the ending would leave a non-word: a long capitalised word
    // goes to the compound analysis, which keeps it as a name in the
    // genitive; a short one is read as a name in the genitive by the
    // analyser's last resort.
    {"GenitiveCutToANonWord",
     {"SE", "näin| |Jacobsenin| |eilen", 3, "saw| ", "03"},
     "Jacobsen",
     2,
     0,
     "",
     1},
    {"ShortGenitiveCutToANonWord",
     {"SE", "näin| |Xyzzin| |eilen", 3, "saw| ", "03"},
     "xyzz",
     2,
     0,
     "",
     1},
};
INSTANTIATE_TEST_SUITE_P(FunctionWords, RunTable, ::testing::ValuesIn(kFunctionWords), CaseName);

const Case kFinnishForms[] = {
    {"NameBeforeName",
     {"SE", "Asun| |Lontoossa| |Englannissa|. ", 3, "live| ", "03"},
     "Lontoo",
     2,
     0,
     "in"},
    {"NameBeforeNumberIsNotTaken",
     {"SE", "asun| |Kesäkuussa| |2024|. ", 3, "live| ", "03"},
     "Kesäkuu",
     2,
     0,
     "in"},
    {"Ei", {"SE", "ei| |tule", 1, "", ""}, "no", 78},
    {"EiOle", {"SE", "ei ole| |kotona", 1, "", ""}, "is not", 78},
    {"PastPluralVerb", {"SE", "talot| |olivat|. ", 3, "houses| ", "01", "", 0, 1, 1}, "be", 3},
};
INSTANTIATE_TEST_SUITE_P(FinnishForms, RunTable, ::testing::ValuesIn(kFinnishForms), CaseName);

const Case kOrdinaryLookups[] = {
    {"NegativeFirstPerson", {"SE", "en| |tule", 1, "", ""}, "i do not", 78},
    {"NegativeSecondPerson", {"SE", "et| |tule", 1, "", ""}, "you do not", 78},
    {"PlainWord", {"SE", "talo| |on", 1, "", ""}, "house", 1},
    {"EssiveOfAdjective", {"SE", "hyvänä| |päivänä", 1, "", ""}, "good", 5, 0, "as"},
    {"OnIsAuxiliary", {"SE", "talo| |on| |iso", 3, "house| ", "01"}, "is", 95},
    // "on"/"olisi" before a -ttava or -va participle is the auxiliary the
    // ordinary lookup gives ("is", "would be"); the obligation is read by the
    // rules after it.
    {"OnWithNecessiveParticiple",
     {"SE", "kirje| |on| |kirjoitettava| |nyt", 3, "letter| ", "01"},
     "is",
     95},
    {"OnWithModalParticiple", {"SE", "vero| |on| |kirjoittava|. ", 3, "tax| ", "01"}, "is", 95},
    {"OlisiWithModalParticiple",
     {"SE", "talo| |olisi| |ostettava| |nyt", 3, "house| ", "01"},
     "be",
     3,
     0,
     "would"},
    // "on" before a -vaksi form is taken before the plain lookup can read it
    // as "is".
    {"OnWithTranslativeParticiple",
     {"SE", "talo| |on| |tarkistavaksi|. ", 3, "house| ", "01"},
     "has to be checked",
     8,
     5},
    // "Kallen" is read as a name in the genitive by the analyser's last resort.
    // The capital of the sentence's first word says nothing of a name: the
    // word is read as a lower-case one ("Kallen": the name "Kalle" in the
    // genitive, not "Kall").
    {"CapitalisedGenitiveAtSentenceStart", {"SE", "Ruuskan| |auto", 1, "", ""}, "ruuska", 2, 0, "", 1},
    {"EnglishPlainWord", {"ES", "house| |is", 1, "", ""}, "talo", 1},
};
INSTANTIATE_TEST_SUITE_P(OrdinaryLookups, RunTable, ::testing::ValuesIn(kOrdinaryLookups),
                         CaseName);

const Case kPlainLookup[] = {
    {"VerbStemInPaa", {"SE", "koira| |lepää", 3, "dog| ", "01"}, "rest", 3},
    {"EnglishFirstName", {"ES", "john| |came", 1, "", ""}, "john", 2},
    {"SubjectPronoun", {"ES", "she| |came", 1, "", ""}, "she", 29},
    {"ColonGenitive", {"SE", "EU:n| |kanta", 1, "", ""}, "EU", 2, 0, "", 1},
    {"ColonGenitiveInsideSentence",
     {"SE", "tuki| |EU:n| |kannalle", 3, "support| ", "01"},
     "EU",
     2,
     0,
     "",
     1},
    // A long capitalised word goes to the compound analysis first: its case
    // ending gives the preposition; the stem left as a name keeps the
    // capital as typed.
    {"NameWithPluralStemCase",
     {"SE", "asun| |Bergenissä|. ", 3, "live| ", "03"},
     "bergen",
     2,
     0,
     "in"},
    {"PluralStemCaseCutToANonWord",
     {"SE", "asun| |Helsingissä|. ", 3, "live| ", "03"},
     "Helsing",
     2,
     0,
     "in"},
};
INSTANTIATE_TEST_SUITE_P(PlainLookup, RunTable, ::testing::ValuesIn(kPlainLookup), CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kLateFallbacks[] = {
    {"Caritive", {"SE", "syömättä| |jäi", 1, "", ""}, "uneaten", 5},
    // "x" is the Roman numeral ten to the proper-name handler.
    {"OneLetterWord", {"SE", "x| |on", 1, "", ""}, "x", 2},
    {"EarAfterGenitiveNoun", {"SE", "talon| |korvaa", 3, "house| ", "01", "g1"}, "korvaa", 2},
    {"ApostropheGenitive", {"SE", "iphone'n| |akku", 1, "", ""}, "iphone'n", 2},
    {"ParticipleAfterSomething",
     {"SE", "tarvitsen| |jotain| |ostava", 5, "i need| |something| ", "0309"},
     "buying",
     5},
};
INSTANTIATE_TEST_SUITE_P(LateFallbacks, RunTable, ::testing::ValuesIn(kLateFallbacks), CaseName);

// Short unknown Finnish words are now read as names by the analyser's last
// resort before the late handlers see them, longer ones by their case
// endings; the cases that reach no late handler show what the whole
// dispatcher gives.
const Case kFixedWords[] = {
    {"MoonInsideSentence", {"SE", "asui| |Kuussa", 3, "lived| ", "03"}, "kuussa", 2},
    {"MoonAtSentenceStartIsNotTaken", {"SE", "Kuussa| |asui", 1, "", ""}, "kuussa", 2},
    {"If", {"SE", "jos| |tulee", 1, "", ""}, "jos", 2},
    // Hyphenated words go to the hyphenated-word handler first; with parts
    // this dictionary lacks, its last attempts copy them.
    {"MetreCompound", {"SE", "100-metrinen| |aita", 1, "", ""}, "100 metrinen", 2},
    {"MetreCompoundInsideSentence",
     {"SE", "uusi| |100-metrinen| |aita", 3, "new| ", "05"},
     "100 metrinen",
     2},
    {"FighterPlane", {"SE", "F-16-hävittäjä| |lensi", 1, "", ""}, "f-16-hävittäjä", 1},
    {"SurnameAlsoNoun", {"SE", "Kivi| |kirjoitti", 1, "", ""}, "Kivi", 2},
};
INSTANTIATE_TEST_SUITE_P(FixedWords, RunTable, ::testing::ValuesIn(kFixedWords), CaseName);

}  // namespace
}  // namespace kelvor::testing
