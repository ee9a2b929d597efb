// The tokeniser: the token layout, the cleaning and each family of joins.
// Tokens are compared as one text with "|" between them; separators show
// as their blanks and marks.
#include "text/tokenise.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/encoding.h"
#include "text/replacements.h"
#include "text/tokeniser.h"
#include "text_test_support.h"

namespace kelvor {
namespace {

using testing::Joined;
using testing::kEnglishSource;
using testing::kFinnishSource;
using testing::Tokenise;

struct Case {
  const char* sentence;
  const char* tokens;
  const char16_t* direction = kFinnishSource;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.sentence; }

class TokeniseCase : public ::testing::TestWithParam<Case> {};

TEST_P(TokeniseCase, GivesTheTokens) {
  const Case& c = GetParam();
  EXPECT_EQ(ToUtf8(Joined(Tokenise(FromUtf8(c.sentence), c.direction))), c.tokens);
}

// Layout and cleaning.
INSTANTIATE_TEST_SUITE_P(
    Frame, TokeniseCase,
    ::testing::Values(
        Case{"Koira juoksi nopeasti.", "Koira| |juoksi| |nopeasti|."},
        Case{"Hän sanoi \"ei\"", "Hän| |sanoi| \"|ei|\"."}, Case{"Hyvä Matti,", "Hyvä| |Matti|,"},
        Case{"Hän sanoi \"ei \".", "Hän| |sanoi| \"|ei|\"."},
        Case{"Poliisi asettaa hänet syytteeseen.", "Poliisi| |asettaa| |syytteeseen| |hänet|."},
        Case{"I'm here", "i| |am| |here|.", kEnglishSource}, Case{") Tämä on", "Tämä| |on|."},
        Case{"(siirryt tänne", "| (|siirryt| |tänne|."},
        Case{"talo (kuva) on", "talo| (|kuva|) |on|."},
        Case{"talo ((kuva)) on", "talo| ((|kuva|)) |on|."},
        Case{"talo (((kuva))) on", "talo| (((|kuva|))) |on|."},
        Case{"(((talo)))", "(((talo|)))."},
        Case{"kello5 ja 2015", "kello| |5| |ja| |2015|."},
        Case{"mp3 ja 3 muuta", "mp| |3| |ja| |3| |muuta|."},
        Case{"can't go", "cannot| |go|.", kEnglishSource}, Case{".", ""},
        // A tab (or a run of them, with blanks beside) separates words and
        // is their separator; a mark after the word goes before it.
        Case{"Kissa\tistui\tmatolla.", "Kissa|\t|istui|\t|matolla|."},
        Case{"talo \t\t auto", "talo|\t\t|auto|."}, Case{"talo,\tauto", "talo|,\t|auto|."},
        Case{"Cat\tdog\thouse.", "Cat|\t|dog|\t|house|.", kEnglishSource},
        // A typed ellipsis stands for one mark, moved out of its word.
        Case{"Odota\uE006 ja katso", "Odota|\uE006 |ja| |katso|."}));

// Rules 1 to 67.
INSTANTIATE_TEST_SUITE_P(
    Negations, TokeniseCase,
    ::testing::Values(Case{"ei hän enää tule", "ei enää| |hän| |tule|."},
                      Case{"enää hän tule", "enää| |hän| |tule|."},
                      Case{"ei hän, enää tule", "ei| |hän|, |enää| |tule|."},
                      Case{"ettei hän ollut kotona", "että| || |hän| |ei ollut| |kotona|."},
                      Case{"Ettei hän enää tule", "että| |hän| |ei enää| |tule|."},
                      Case{"ottivat hänet kiinni nyt", "ottivat| | kiinni| |hänet| |nyt|."},
                      Case{"we have already been here", "we| |have| |been| |already| |here|.",
                           kEnglishSource},
                      // A negation stays before "been", where the negated perfect is built.
                      Case{"we have not been here", "we| |have| |not| |been| |here|.",
                           kEnglishSource},
                      Case{"we have never been here", "we| |have| |never| |been| |here|.",
                           kEnglishSource},
                      Case{"have not been here", "have| |not| |been| |here|.", kEnglishSource},
                      Case{"I'd go", "I| |would| |go|.", kEnglishSource},
                      Case{"You'd go", "You| |had| |go|.", kEnglishSource},
                      Case{"talk about it", "talk| |from| |it|.", kEnglishSource},
                      Case{"speaking about it", "speaking| |from| |it|.", kEnglishSource},
                      Case{"speaking for him", "speaking| |from| |him|.", kEnglishSource},
                      Case{"on kuitenkin hyvä", "kuitenkin| |on| |hyvä|."},
                      Case{"jättää hänet välistä nyt", "jättää välistä| |hänet| |nyt|."},
                      Case{"ei hän saa tulla", "ei saa| |hän| |tulla|."}));

// Rules 68 to 121.
INSTANTIATE_TEST_SUITE_P(
    NumbersQuotesPhrases, TokeniseCase,
    ::testing::Values(
        Case{"Hinta on 3.5 euroa.", "Hinta| |on| |3.5| |euroa|."},
        Case{"10 000 euroa", "10000| |euroa|."}, Case{"1 000 000 euroa", "1000000| |euroa|."},
        Case{"maksoi 10 000.", "maksoi| |10000|."}, Case{"5 10 000 euroa", "5| |10000| |euroa|."},
        Case{"vuosina 1990 2000 oli", "vuosina| |1990| |2000| |oli|."},
        Case{"sivut 5 100 ja", "sivut| |5100| |ja|."},
        Case{"luvut 5, 000 ja", "luvut| |5|, |000| |ja|."},
        Case{"I'll go", "I| |go|.", kEnglishSource},
        Case{"He's here", "He is| |here|.", kEnglishSource},
        Case{"WON'T go", "will not| |go|.", kEnglishSource},
        Case{"hän sanoi \"ei\" nyt", "hän| |sanoi| \"|ei|\" |nyt|."},
        Case{"\"Ei\" hän sanoi", "ei|\" |hän| |sanoi|."},
        Case{"\"Talo on iso,\" hän sanoi", "Talo| |on| |iso|,\" |hän| |sanoi|."},
        Case{"iso - koira", "iso|, |koira|."}, Case{"Mitä tämä on?", "Mitä| |on| || |tämä|?"},
        Case{"Kuka tämä on?", "Kuka| |tämä| |on|?"},
        Case{"olisi hän voinut päästä nyt", "olisi voinut päästä| |hän| |nyt|."},
        Case{"eikä hän ole nyt", "ja| |hän| |ei ole| |nyt|."},
        Case{"sanoi von der Leyen eilen", "sanoi| |Von der Leyen| |eilen|."},
        Case{"sanoi von der leyen eilen", "sanoi| |von| |der| |leyen| |eilen|."},
        Case{"kaataa vettä ja vettä taas", "kaataa vettä| |ja| |vettä| |taas|."}));

// Rules 122 to 245.
INSTANTIATE_TEST_SUITE_P(
    DistantParticles, TokeniseCase,
    ::testing::Values(
        Case{"3?5 euroa", "3,5| |euroa|."}, Case{"35? euroa", "35|? |euroa|."},
        Case{"kohta 1)2 on", "kohta| |1|) |2| |on|."},
        Case{"maksaa velan pois nyt", "maksaa pois| |velan| |nyt|."},
        Case{"ei, voi olla", "ei|, |voi| |olla|."},
        Case{"sekä kahvia että teetä", "molemmat| |kahvia| |ja| |teetä|."},
        Case{"Ei hän voi tulla", "| |hän| |ei voi| |tulla|."},
        Case{"Ei hän voi enää tulla", "| |hän| |ei voi enää| |tulla|."},
        Case{"ei ole nyt", "ei ole| |nyt|."}, Case{"ei hän ole nyt", "| |hän| |ei ole| |nyt|."},
        Case{"is it not here", "it| |is| |not| |here|.", kEnglishSource},
        Case{"is it really not here", "is| |it| |really| |not| |here|.", kEnglishSource},
        Case{"you're here", "you| |are| |here|.", kEnglishSource},
        Case{"It's here", "it| |is| |here|.", kEnglishSource},
        Case{"miksei hän", "miksi| |ei| |hän|."}, Case{"ei ehkä tule", "ehkä| |ei| |tule|."},
        Case{"aina kotiin asti.", "aina asti| |kotiin|."},
        Case{"ota se huomioon nyt", "ottaa huomioon| |se| |nyt|."},
        Case{"US on", "United States| |on|."}));

// A verb and its particle or object joined across the words between them;
// the trigger word's slot takes the joined text. The last word is never the
// particle, as the full stop still clings to it.
INSTANTIATE_TEST_SUITE_P(
    JoinsAcrossWords, TokeniseCase,
    ::testing::Values(
        Case{"hän nosti kanteen vastaan nyt", "hän| |nosti vastaan| |kanteen| |nyt|."},
        Case{"hän peri velan takaisin nyt", "hän| |peri takaisin| |velan| |nyt|."},
        Case{"laki astuu voimaan heti", "laki| |astuu voimaan| |heti|."},
        Case{"hän kaivoi aarteen ulos nyt", "hän| |kaivoi ulos| |aarteen| |nyt|."},
        Case{"hän pääse mukaan nyt", "hän| |päästä mukaan| |nyt|."},
        Case{"vetää hänet mukaan nyt", "vetää mukaan| |hänet| |nyt|."},
        Case{"pitää olla hyvä", "pitää olla| |hyvä|."},
        Case{"mitä sille käy nyt", "mitä käy| |sille| |nyt|."},
        Case{"he päässeet pakoon nyt", "he| |päässeet pakoon| |nyt|."},
        Case{"he tekee töitä nyt", "he| |tekee töitä| |nyt|."},
        Case{"he kävivät hänen kimppuun nyt", "he| |kävivät kimppuun| |hänen| |nyt|."},
        Case{"hän jättää asian välistä nyt", "hän| |jättää välistä| |asian| |nyt|."},
        Case{"jättää asian väliin", "jättää| |väliin| |asian|."},
        Case{"hän kirjata nimet ylös nyt", "hän| |kirjata ylös| |nimet| |nyt|."},
        Case{"pelastaa hänen hengen nyt", "pelastaa hengen| |hänen| |nyt|."},
        Case{"pyytämään häneltä anteeksi nyt", "pyytämään anteeksi| |häneltä| |nyt|."},
        Case{"päästä eroon siitä", "päästä eroon| |siitä|."},
        Case{"kutsu heidät kokoon nyt", "kutsu kokoon| |heidät| |nyt|."},
        Case{"kutsu heidät kylään nyt", "kutsu| |heidät| |vierailla| |nyt|."},
        Case{"hän pääsi suosioon nyt", "hän| |pääsi suosioon| |nyt|."},
        Case{"otti hänet mukaan nyt", "otti mukaan| |hänet| |nyt|."},
        Case{"ottaa hänet mukaan nyt", "ottaa mukaan| |hänet| |nyt|."},
        Case{"hän hyökkää hänen kimppuun nyt", "hän| |hyökkää| |hänen| |nyt|."},
        Case{"teki hyvän sopimuksen nyt", " | |hyvän| |teki sopimuksen| |nyt|."},
        Case{"lähellä asemaa sijaitsevan talon", " | |asemaa| |lähellä sijaitsevan| |talon|."},
        Case{"mihin tahansa mennään", "mihin tahansa| || |mennään|."},
        Case{"pitäisi hänen olla täällä", "pitäisi olla| |hänen| |täällä|."},
        Case{"aina kotiin asti", "aina asti| |kotiin|."},
        Case{"se näytti minusta hyvältä nyt", "se| |näytti| |hyvältä| |minusta| |nyt|."},
        Case{"pyytää häneltä selvityksen nyt", "pyytää| |selvityksen| |häneltä| |nyt|."},
        Case{"he ovat työt kesken nyt", "he| || |työt| |ovat kesken| |nyt|."},
        Case{"talo jolla on piha", "talo| |jolla on| |piha|."},
        Case{"indeksi S&P 500 nousi", "indeksi| |S&P 500| |nousi|."},
        Case{"hän on olleella tavalla", "hän| |on| |tavalla|."},
        Case{"olevissa oloissa", "| |oloissa|."},
        Case{"he sytyttäneet talon tuleen nyt", "he| |sytyttäneet| |talon| |nyt|."},
        Case{"hän kaivata aarteen ulos nyt", "hän| |kaivata ulos| |aarteen| |nyt|."},
        Case{"oli ottanut hänet kiinni nyt", "oli| |ottanut| | kiinni| |hänet| |nyt|."},
        Case{"hän piti puheen eilen", "hän| |piti puheen| |eilen|."},
        Case{"hän pitää puheen nyt", "hän| |pitää puheen| |nyt|."},
        Case{"jättää asian väliin nyt", "jättää väliin| |asian| |nyt|."},
        Case{"hyökätä kimppuun nyt", "hyökätä| |nyt|."},
        Case{"hyökänneen hänen kimppuun nyt", "hyökänneen| |hänen| |nyt|."},
        Case{"päästiin eteenpäin nyt", "päästiin eteenpäin| |nyt|."},
        Case{"nostaa hänelle syytteen nyt", "nostaa syytteen| |hänelle| |nyt|."},
        Case{"tehdä hyvän sopimuksen nyt", " | |hyvän| |tehdä sopimuksen| |nyt|."},
        Case{"veti takin päälle nyt", "veti päälle| |takin| |nyt|."},
        Case{"ja sekä nyt", "ja| |myös| |nyt|."},
        Case{"saada varas kiinni nyt", "saada kiinni| |varas| |nyt|."},
        Case{"on ikävää että", "on ikävää| |että|."},
        // A comma between "sekä" and "että" ends the pair.
        Case{"sekä äiti, että isä", "sekä| |äiti|, |että| |isä|."}));

// Negation and auxiliary joins: the negation word and its verb become one
// token, standing where the verb's meaning needs it.
INSTANTIATE_TEST_SUITE_P(
    NegationAndAuxiliaryJoins, TokeniseCase,
    ::testing::Values(
        Case{"hän ei ole ollut kotona", "hän| |ei ole ollut| |kotona|."},
        Case{"hän oli ollut kotona", "hän| |oli ollut| |kotona|."},
        Case{"hän on ollut täällä", "hän| |on ollut| |täällä|."},
        Case{"olen ollut täällä", "olen ollut| |täällä|."},
        Case{"ollut hän on täällä", "| |hän| |on ollut| |täällä|."},
        Case{"on oltava hyvä", "on oltava| |hyvä|."},
        Case{"minun on pakko lähteä", "minun| || |on pakko| |lähteä|."},
        Case{"Ettei hän ole kotona", "että| |hän| |ei ole| |kotona|."},
        Case{"ei hän nuku nyt", "| |hän| |ei nuku| |nyt|."},
        Case{"ei hän liity tähän", "ei liity| |hän| |tähän|."}, Case{"ei se ole", "se| |ei ole|."},
        Case{"hän ei ole enää täällä", "hän| |ei ole enää| |täällä|."},
        Case{"ei hän olisi tullut", "ei olisi| |hän| |tullut|."},
        Case{"ei sitä voida tehdä", "ei voida| |sitä| |tehdä|."},
        Case{"ei pitäisi tulla", "| |ei pitäisi| |tulla|."},
        Case{"eivät voi tulla", "| |ei voi| |tulla|."}, Case{"ei näe mitään", "ei näe| |mitään|."},
        Case{"ei kannata tulla nyt", "| |ei kannata| |tulla| |nyt|."},
        Case{"ei kannata sinun lähteä nyt", "| |ei kannata lähteä| |sinun| |nyt|."},
        Case{"hän edes ei tule", "hän| |ei edes| |tule|."},
        Case{"eikö hän ole täällä", "eikö ole| |hän| |täällä|."},
        Case{"eivät he ole täällä", "eivät ole| |he| |täällä|."},
        Case{"eikä enää tule", "ja| |ei enää| |tule|."},
        Case{"eikä ole hyvä", "ja| |ei ole| |hyvä|."},
        Case{"eikä lainkaan hyvä", "ja| |ei lainkaan| |hyvä|."},
        Case{"tuli ei sammunut", "tulipalo| |ei| |sammunut|."},
        Case{"Et sinä tule", "et| |sinä| |tule|."}, Case{"En minä tule", "en| |minä| |tule|."},
        Case{"Vuokraan YH keskustasta", "Vuokraan| |yksiö| |keskustasta|."},
        Case{"eKr oli", "BC| |oli|."}, Case{"heinä-sirkat hyppivät", "heinäsirkat| |hyppivät|."},
        Case{"heinä- ja elokuussa", "heinä|- |ja| |elokuussa|."},
        Case{"suomi- ja ruotsi", "suomi|- |ja| |ruotsi|."},
        Case{"hän on -hyvä", "hän| |on| -|hyvä|."},
        Case{"hän sanoi hyvä\"", "hän| |sanoi| |hyvä|\"."},
        Case{"hän tuli \u2014 nyt", "hän| |tuli| |-| |nyt|."},
        Case{"hinta 5)6 euroa", "hinta| |5|) |6| |euroa|."},
        Case{"ettei hän voisi tulla nyt", "että| || |hän| |ei voisi| |tulla| |nyt|."},
        Case{"ei hän ollut kotona", "ei ollut| |hän| |kotona|."},
        Case{"ei hän ole ollut nyt", "| |hän| |ei ole ollut| |nyt|."},
        Case{"On hän ollut täällä", "on ollut| |hän| |täällä|."},
        Case{"emme ollut kotona", "emme ollut| |kotona|."},
        Case{"eikä hän pysty tulemaan", "ja| |hän| |ei pysty| |tulemaan|."},
        Case{"eikä hän olisi tullut", "ja| |hän| |ei olisi| |tullut|."},
        Case{"eivät he joudu lähtemään", "| |he| |eivät joudu| |lähtemään|."},
        Case{"he eivät ole täällä", "he| |eivät ole| |täällä|."},
        Case{"ei esimerkiksi hän tule", "esimerkiksi| |ei| |hän| |tule|."},
        // "ellei" starts a clause of its own: its verb is not joined to the
        // earlier negation.
        Case{"ei hän tule ellei se ole nyt", "ei| |hän| |tule| |ellei| |se| |ole| |nyt|."},
        Case{"sitten on hänet nähty", "sitten| |hän| |on| |nähty|."},
        Case{"noin 2 500 henkeä", "noin| |2500| |henkeä|."},
        Case{"uus auto on", "uusi| |auto| |on|."},
        // Optional hyphens become hyphens.
        Case{"talo\u00ADkauppa on", "talo-kauppa| |on|."},
        Case{"a\u00ADb\u00ADc on", "a-b-c| |on|."},
        Case{"hän sanoi [hyvä] nyt", "hän| |sanoi| (|hyvä|) |nyt|."}));

// English words that the Finnish side reads differently: contractions and
// prepositions after a verb.
INSTANTIATE_TEST_SUITE_P(
    EnglishWords, TokeniseCase,
    ::testing::Values(
        Case{"if you'd go", "if| |you| |would| |go|.", kEnglishSource},
        Case{"if we'd go", "if| |we| |would| |go|.", kEnglishSource},
        Case{"if they'd go", "if| |they| |would| |go|.", kEnglishSource},
        Case{"if he'd go", "if| |he| |would| |go|.", kEnglishSource},
        Case{"if she'd go", "if| |she| |would| |go|.", kEnglishSource},
        Case{"he's here", "he is| |here|.", kEnglishSource},
        Case{"here's the car", "here| |is| |the| |car|.", kEnglishSource},
        Case{"there's a car", "there| |has| |a| |car|.", kEnglishSource},
        Case{"we won't go", "we| |will| |not| |go|.", kEnglishSource},
        Case{"you can do it", "you| || |can do| |it|.", kEnglishSource},
        Case{"we could also go", "we| |also| |could| |go|.", kEnglishSource},
        Case{"they will be here", "they| |will be| |here|.", kEnglishSource},
        Case{"they want to be here", "they| |want| |to be| |here|.", kEnglishSource},
        Case{"no longer here", "no longer| |here|.", kEnglishSource},
        Case{"I reckon so", "I| |believe| |so|.", kEnglishSource},
        Case{"if you concentrate on it", "if| |you| |concentrate| |to| |it|.", kEnglishSource},
        Case{"we focus on it", "we| |focus| |to| |it|.", kEnglishSource},
        Case{"an attack on Rome", "an| |attack| |to| |Rome|.", kEnglishSource},
        Case{"two attacks on Rome", "two| |attacks| |to| |Rome|.", kEnglishSource},
        Case{"we support for it", "we| |support| |to| |it|.", kEnglishSource},
        Case{"the discussion on it", "the| |discussion| |from| |it|.", kEnglishSource},
        Case{"they lied about it", "they| |lied| |from| |it|.", kEnglishSource},
        Case{"some of them", "some| |from| |them|.", kEnglishSource}));

// Rules T1 to T39.
INSTANTIATE_TEST_SUITE_P(
    Tail, TokeniseCase,
    ::testing::Values(
        Case{"Sotilas ampui koneen alas eilen.", "Sotilas| |ampui alas| |koneen| |eilen|."},
        Case{"Sotilas ampui koneen alas.", "Sotilas| |ampui| |alas| |koneen|."},
        Case{"Täällä on kylmä", "Täällä on| |kylmä|."},
        Case{"voimme mennä kotiin yhdessä nyt", "voimme| |mennä yhdessä| |kotiin| |nyt|."},
        Case{"Koira juoksi, karkuun nyt", "Koira| |juoksi|, |karkuun| |nyt|."},
        Case{"I've seen it", "I| |have| |seen| |it|.", kEnglishSource},
        Case{"John'd go", "John| |had| |go|.", kEnglishSource},
        Case{"en ole kotona", "en ole| |kotona|."},
        Case{"50% kasvu", "50| |per cent| |kasvu|.", kEnglishSource},
        Case{"50% kasvu", "50%| |kasvu|."}, Case{"ja/tai nyt", "ja|/|tai| |nyt|."},
        Case{"x/ ja /x", "x|/ |ja| /|x|."}, Case{"miun kirja", "minun| |kirja|."},
        Case{"Miun kirja", "minun| |kirja|."}, Case{"how's it", "how| |is| |it|.", kEnglishSource},
        Case{"I will not be there", "I| |not| |will| |be| |there|.", kEnglishSource}));

// Faults mended: punctuation survives a dropped word, words stay at odd slots.
INSTANTIATE_TEST_SUITE_P(
    KeptPunctuation, TokeniseCase,
    ::testing::Values(
        Case{"X, olevasta Y", "X|, |Y|."},
        Case{"maksaa velan, pois nyt", "maksaa pois| |velan|, |nyt|."},
        Case{"talo, (kuva) on", "talo|, (|kuva|) |on|."}, Case{"a \\b c d", "a| |\\b| |c| |d|."},
        Case{"voidaan ottaa hänet mukaan nyt", "voidaan ottaa| |hänet| |mukaan| |nyt|."},
        Case{"se on \"hyvä\", hän sanoi", "se| |on| \"|hyvä|\", |hän| |sanoi|."},
        // "siitä, että" becomes one "että": the comma goes with "siitä".
        Case{"Puhuin siitä, että hän tulee.", "Puhuin| |että| |hän| |tulee|."},
        // A closing parenthesis before the final mark, and a final colon, reach
        // the separator.
        Case{"se on (punainen auto).", "se| |on| (|punainen| |auto|)."},
        Case{"Tärkeä lista:", "Tärkeä| |lista|:"},
        // Web and e-mail addresses stay whole, slashes and dots included.
        Case{"katso http://kelvor.fi/ohje nyt", "katso| |http://kelvor.fi/ohje| |nyt|."},
        Case{"katso www.yle.fi.", "katso| |www.yle.fi|."}));

TEST(TokeniseSentence, FirstWordDroppedLeavesAnEmptySlot) {
  // A word in slot 1 has no earlier word to give way to: its slot is emptied
  // and the next word still stands at slot 3.
  EXPECT_EQ(ToUtf8(Joined(Tokenise(u"olevasta talosta"))), "| |talosta|.");
}

TEST(TokeniseSentence, FiredRulesAreTraced) {
  State s;
  std::vector<std::pair<std::string, int>> fired;
  s.RuleTrace = [&](const RuleFiring& f) { fired.emplace_back(f.procedure, f.rule); };
  Tokenise(s, FromUtf8("ei hän enää tule"));
  EXPECT_NE(
      std::find(fired.begin(), fired.end(), std::make_pair(std::string("TokeniseSentence"), 2)),
      fired.end());
  EXPECT_NE(std::find(fired.begin(), fired.end(),
                      std::make_pair(std::string("TokeniseSentenceTail"), 11)),
            fired.end());
}

TEST(TokeniseSentence, ParticleWithFullStopAtSentenceEndIsNotSaved) {
  State s;
  Tokenise(s, u"laittaa oven kiinni.");
  EXPECT_EQ(s.ParticlePosition, 0);
}

TEST(TokeniseSentence, DroppedWordKeepsItsComma) {
  State s;
  const auto tokens = Tokenise(s, FromUtf8("he sytyttivät talon tuleen, ja lähtivät"));
  EXPECT_EQ(ToUtf8(Joined(tokens)), "he| |sytyttivät| |talon|, |ja| |lähtivät|.");
}

TEST(TokeniseSentence, EmptySentenceResetsTheSentenceState) {
  State s;
  s.CodeString = u"0103";
  s.MarkString[0] = u'p';
  s.OutputSentence = u"old";
  s.SourceTokenCount = 7;
  EXPECT_TRUE(Tokenise(s, u"   ").empty());
  EXPECT_EQ(s.SourceTokenCount, 0);
  EXPECT_EQ(s.CodeString, u"");
  EXPECT_EQ(s.OutputSentence, u"");
  EXPECT_EQ(s.MarkString, std::u16string(kMarkLength, u' '));
}

TEST(TokeniseSentence, BackslashWordKeepsWordsAtOddSlots) {
  State s;
  const auto tokens = Tokenise(s, u"a \\b c d");
  ASSERT_EQ(tokens.size(), 8u);
  for (size_t i = 0; i < tokens.size(); i += 2) EXPECT_NE(tokens[i], u" ") << i;
  EXPECT_EQ(s.CutCount, 1);
}

TEST(TokeniseSentence, PossessiveFollowsThePronoun) {
  State s;
  Tokenise(s, FromUtf8("he lähtivät"));
  EXPECT_EQ(s.TrackedPossessive, u"their");
  Tokenise(s, u"se on");
  EXPECT_EQ(s.TrackedPossessive, u"its");
}

TEST(TokeniseSentence, TrailingMarksGoToTheFrontOfTheWorkingText) {
  State s;
  Tokenise(s, u"Koira, kissa.");
  EXPECT_TRUE(StartsWith(s.WorkingText, u".,")) << ToUtf8(s.WorkingText.Text());
}

TEST(TokeniseSentence, SlotsBeyondTheSentenceAreNotRead) {
  // A quote separator left by a longer earlier sentence must not survive.
  State s;
  Tokenise(s, FromUtf8("yksi kaksi \"kolme\" neljä viisi kuusi"));
  const auto tokens = Tokenise(s, u"yksi kaksi kolme");
  EXPECT_EQ(ToUtf8(Joined(tokens)), "yksi| |kaksi| |kolme|.");
}

TEST(TokeniseSentence, KiinniSavesTheParticlePosition) {
  State s;
  Tokenise(s, u"hän otti kiinni varkaan");
  EXPECT_EQ(s.ParticlePosition, 5);
}

class RecordingHost : public NullHost {
 public:
  void FocusPane(int pane, long start, long length) override {
    calls.push_back({pane, start, length});
  }
  struct Call {
    int pane;
    long start;
    long length;
  };
  std::vector<Call> calls;
};

TEST(TokeniseSentence, CaretOnlyMovesForward) {
  State s;
  RecordingHost host;
  s.host = &host;
  s.SourceBoxIndex = 1;
  s.WorkingText = u"Yksi.@@ Kaksi.@@";
  s.SourceSentences = {u"Yksi.", u" Kaksi.", u""};
  s.SentenceIndex = 1;
  TokeniseSentence(s);
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].pane, 1);
  EXPECT_EQ(host.calls[0].start, 9);
  EXPECT_EQ(s.SelectionMark, 9);
  s.SentenceIndex = 0;
  TokeniseSentence(s);
  EXPECT_EQ(host.calls.size(), 1u);
}

TEST(TokeniseSentence, OverlongSentenceKeepsItsTail) {
  std::u16string sentence;
  for (int i = 0; i < 1500; ++i) sentence += u"sana" + NumberText(i % 10) + u" ";
  sentence += u"loppu";
  State s;
  const auto tokens = Tokenise(s, sentence);
  EXPECT_TRUE(s.SentenceTooLong);
  EXPECT_LE(s.SourceTokenCount, kSlotCount);
  ASSERT_FALSE(tokens.empty());
  std::u16string all;
  for (const auto& t : tokens) all += t;
  EXPECT_TRUE(Contains(all, u"loppu"));
}

// Every sentence's tokens end in a mark; the tokeniser says when the user
// did not type one, so that the translation does not show it.
TEST(TokeniseSentence, NotesAFinalMarkTheUserDidNotType) {
  const struct {
    const char* sentence;
    bool supplied;
  } cases[] = {
      {"Hän on iso", true},      {"Hän on iso.", false},
      {"Onko se iso?", false},   {"Hän sanoi \"ei\"", true},
      {"talo (kuva)", true},     {"Hinta on 3.5", true},
      {"puolue kesk.", false},   {"Huomio!", false},
      {"Hän on iso .", false},   {"Hän sanoi \"talo on iso.\"", false},
      {"(Talo on iso?)", false},
      // Closing marks of every shape after the final mark.
      {"'Tule.'", false},        {"«Tule!»", false},
      {"„Tule.“", false},        {"[Tule?]", false},
      {"{Tule.}", false},        {"\"(Tule.)\"", false},
      {"Tule…", false},          {"(Tule…)", false},
      {"Hän sanoi 'kyllä'", true}, {"Hän sanoi «kyllä»", true},
  };
  for (const auto& c : cases) {
    State s;
    s.FinalMarkSupplied = !c.supplied;
    Tokenise(s, FromUtf8(c.sentence));
    EXPECT_EQ(s.FinalMarkSupplied, c.supplied) << c.sentence;
    EXPECT_FALSE(s.SentenceTooLong) << c.sentence;
  }
}

// A run of join rules is skipped for a word that none of its rules names:
// the gate learns the words from the rules' own tests (exact words in any
// case, lower-cased words, list entries, prefixes), a token with a blank
// opens a run with a list, and one rule not led by the word keeps its run
// always open.
TEST(JoinGate, OpensOnlyForTheWordsItsRulesName) {
  State s;
  s.SourceTokens.assign(8, u"");
  s.SourceTokenCount = 1;
  Tokeniser t(s);
  JoinGate gated;
  JoinGate open;
  struct {
    const char16_t* word;
    bool opens;
  } cases[] = {
      {u"on", true},        {u"On", true},           {u"kiinni", true}, {u"KIINNI", true},
      {u"olet", true},      {u"ei olet", true},      {u"kutsuttiin", true},
      {u"Kutsu", true},     {u"talo", false},        {u"", false},      {u"onni", false},
      {u"talo auto", true}, {u"olemme", false},
  };
  for (const auto& c : cases) {
    t.Set(1, c.word);
    int gated_runs = 0;
    int open_runs = 0;
    gated.Run(t, [&] {
      if (t.learning == nullptr) ++gated_runs;
      JoinOn(t, "Test", 1, u"on");
      JoinOnLower(t, "Test", 2, u"kiinni");
      JoinOnLowerListed(t, "Test", 3, u" olen olet ");
      JoinOnPrefix(t, "Test", 4, u"kutsu");
    });
    open.Run(t, [&] {
      if (t.learning == nullptr) ++open_runs;
      JoinOn(t, "Test", 1, u"on");
      JoinRule(t, "Test", 5, [] { return false; });
    });
    EXPECT_EQ(gated_runs, c.opens ? 1 : 0) << ToUtf8(c.word);
    EXPECT_EQ(open_runs, 1) << ToUtf8(c.word);
  }
}

// The ordered tables: each row sees the text as the rows before it left it,
// so a key that only an earlier row's replacement brings in is still found,
// and one that an earlier row took out is not.
TEST(ApplyAllTest, EachRowSeesWhatTheRowsBeforeItMade) {
  struct Row {
    const char* text;
    const char* want;
  };
  const Row rows[] = {
      // "*" becomes a blank, and the double blank it makes is closed.
      {"a* b", "a b"},
      // "[" becomes "(", then "( " loses its blank.
      {"[ x]", "(x)"},
      // "won't" is taken whole before "n't" is tried.
      {"I won't go", "I will not go"},
      {"I can't go", "I cannot go"},
      // No row applies: the text is left as it is.
      {"plain words", "plain words"},
      // A character above 63 whose low bits match a character of a key.
      {"\u0161\u0160", "s\u0160"},
  };
  for (const Row& row : rows) {
    std::u16string text = FromUtf8(row.text);
    ApplyAll(text, {{u"\u0161", u"s"},
                    {u"*", u" "},
                    {u"  ", u" "},
                    {u"[", u"("},
                    {u"]", u")"},
                    {u"( ", u"("},
                    {u"won't", u"will not"},
                    {u"can't", u"cannot"},
                    {u"n't", u" not"}});
    EXPECT_EQ(ToUtf8(text), std::string(row.want)) << row.text;
  }
}

}  // namespace
}  // namespace kelvor
