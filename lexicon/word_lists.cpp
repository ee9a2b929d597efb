#include "lexicon/word_lists.h"

#include "core/encoding.h"
#include "lexicon/data_files.h"

namespace kelvor {

namespace {

constexpr char16_t kSoftHyphen = u'\u00AD';

// Shared by both sources: the double quote and the Windows-1252 right double
// quotation mark (148), no-break space (160) and left double quotation mark
// (147).
std::u16string QuoteMarks() {
  std::u16string marks = u"\"";
  marks += Cp1252ToChar(148);
  marks += Cp1252ToChar(160);
  marks += Cp1252ToChar(147);
  return marks;
}

std::u16string TitleWordList() {
  std::u16string first =
      u" alilääkäri ylilääkäri terveydenhoitaja herttua duke herttuatar duchess keisari "
      u"miljonääri liittokansleri psykologi admiral senator doctor inventor solicitor lawyer "
      u"ambassador kaupunginjohtaja journalist herra rouva päävalmentaja poliisiylijohtaja "
      u"poliisipäällikkö varapresidentti johtaja leader professori professor sisäministeri "
      u"meteorologi dosentti ministeri sanomalehti kansanedustaja senaattori marsalkka "
      u"ylipormestari amiraali puoluesihteeri government-arbitrator pääministeri ministeri "
      u"palopäällikkö kuvernööri rehtori presidentti tiedottaja kauppaneuvos prinssi rouva "
      u"johtohahmo kansanedustaja rouva prinsessa johtaja liikemies chairlady ambassador "
      u"professor chief inspector chairman judge princess prince king queen governor president "
      u"minister prime minister managing director boss madam rahtilaiva freighter businessman "
      u"manager lady mister mr mrs kauppaneuvos president prime-minister spokesperson puhemies "
      u"philosopher filosofi edustaja representative kuningatar prinssi prinsessa chancellor ";
  std::u16string second =
      u"erikoistutkija superintendent oligarkki pormestari marsalkka prince princess prinssi "
      u"kansanedustaja majuri eversti";
  second += kSoftHyphen;
  second += u"luutnantti toimittaja valtakunnansyyttäjä admiraali kapiteeni president presidentti ";
  return first + second;
}

}  // namespace

void InitWordLists(State& s) {
  if (s.MorphologyLoaded == 0) LoadMorphologyData(s);

  s.ModifierWords =
      u" liian entistä ensi lähes pian vähän enemmän lisää alle varsin yleis jo väärin nyky "
      u"niin myös melkein koko joka yllä alla yli entinen noin aivan viime kovin hyvin oma eri "
      u"minun sinun meidän heidän hänen sen ";
  // One column table: an ending and its preposition start at the same column.
  // clang-format off
  s.CaseEndings =      u" ssa ssä na sta  stä  lla llä lle ksi lta  ltä  hin hön hun lla  lle  lla lla  lta lla  lla ";
  s.CasePrepositions = u" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
  // clang-format on
  s.TitleWords = TitleWordList();
  s.PunctuationMarks = u"?.!:;,/()]»«{}”'-<>" + QuoteMarks();

  if (s.SourceLetter() == u'E') InitEnglishSourceLists(s);
  if (s.SourceLetter() == u'S') InitFinnishSourceLists(s);
}

void InitEnglishSourceLists(State& s) {
  s.NumberWords = std::u16string(
                      u" two three four five six seven eight nine ten eleven twelve thirteen "
                      u"fourteen fifteen sixteen seventeen eighteen nineteen twenty ") +
                  u"thirty forty fifty sixty seventy eighty ninety " +
                  u"hundred thousand million billion third fourth fifth sixth seventh eighth ninth "
                  u"tenth half " +
                  u" yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen ";
  s.MonthWords =
      u" january february march april may june july august september october november december "
      u"monday tuesday wednesday thursday friday saturday sunday christmas easter ";
  s.LanguageNames =
      u" finnish swedish english german french russian spanish italian estonian norwegian "
      u"danish chinese japanese arabic portuguese dutch greek hungarian icelandic ";
}

void InitFinnishSourceLists(State& s) {
  s.NumberWords = std::u16string(
                      u" two three four five six seven eight nine ten eleven twelve thirteen "
                      u"fourteen fifteen sixteen seventeen eighteen nineteen twenty ") +
                  u"thirty forty fourty fifty sixty seventy eighty ninety " +
                  u"hundred thousand million billion hundreds thousands millions ";
  s.MonthWords =
      u" january february march april may june july august september october november december "
      u"monday tuesday wednesday thursday friday saturday sunday spring summer autumn winter ";
  // The English names of the languages that Finnish writes with a small
  // letter ("ruotsi": Swedish; the country is "Ruotsi").
  s.LanguageNames =
      u" finnish swedish english german french russian spanish italian estonian norwegian "
      u"danish chinese japanese arabic portuguese dutch greek hungarian icelandic karelian "
      u"latvian lithuanian ";
  // clang-format off
  s.CaseEndings =      u" sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          lla ";
  s.CasePrepositions = u" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";
  // clang-format on
  s.ModifierWords =
      u" extremely most next too even all under this these those quite so other almost whole "
      u"every all above below over almost previous former next about quite last very own over "
      u"above below under different my your our their his its ";
  s.PunctuationMarks = u"?.!:;,/()]»«{}”" + QuoteMarks();
}

void ExtendFinnishPostpositions(State& s) {
  if (s.FinnishPostpositionsExtended) return;
  s.FinnishPostpositions += u"sisään puolesta rinnalle ";
  s.FinnishPostpositionsExtended = true;
}

std::u16string BuiltInComplexPrepositions() {
  return std::u16string(
             u"*in the area between*alongside*as a result of*in a dispute between*despite*in the "
             u"region of*in accordance with*in the latter half of*until the end of*at the end "
             u"of*in "
             u"front of*to be contrary to*amongst*in the middle of*at the end of*by the end "
             u"of*since "
             u"the beginning of*in honour of*") +
         u"notwithstanding*in case of*through*depending on*on the basis of*according to*on the "
         u"basis of*as a result of*to the beginning of*in violation of*during*by the end of*in "
         u"connection with*between*in the grip of*from the vicinity of*on the border between*for "
         u"re-taking*in the war between*with regard to*until the end of*in memory of*from "
         u"within*because of*as a result of*on the brink of*after*by way of*amongst*opposing*from "
         u"under*behind*from the direction of*in fear of*";
}

std::u16string BuiltInComplexPrepositions2() {
  return std::u16string(
             u"*in favour of*alongside*towards*because of*in the opinion of*as a consequence "
             u"of*according to*by way of*referring*in honour of*as from the beginning of*with the "
             u"help of") +
         u"*to different parts of*in the middle of*at the end of*at the end of*in return for*with "
         u"the safety of*from under*in the care of*in memory of*by way of*with the help of*on the "
         u"brink of*in connection with*at the end of" +
         u"*under the leadership of*since the start of*to the middle of*from under*towards*with "
         u"the help of*from over*in the grip of*alongside*in honour of*to the middle of*in the "
         u"middle of*at the end of*in order to help*gap between*in connection with*cease-fire "
         u"between*in the ongoing" +
         u"*";
}

}  // namespace kelvor
