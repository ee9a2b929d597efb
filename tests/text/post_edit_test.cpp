// The English and Finnish post-editors: their frame steps, the phrase tables
// and the masks that keep a phrase away from the rows between.
#include "text/post_edit.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "state/rule_switches.h"
#include "text/phrase_table.h"

namespace kelvor {
namespace {

// The English post-editor on one sentence whose source ends in final_mark.
std::string EditEnglish(std::string_view sentence, std::u16string_view final_mark = u".") {
  State s;
  s.SourceTokens = {u"", u"x", std::u16string(final_mark)};
  s.SourceTokenCount = 2;
  s.OutputSentence = FromUtf8(sentence);
  PostEditEnglishOutput(s);
  return ToUtf8(s.OutputSentence);
}

// The English post-editor on one sentence translated from `source`.
std::string EditEnglishOf(std::u16string_view source, std::string_view sentence) {
  State s;
  s.SourceSentences = {std::u16string(source)};
  s.SentenceIndex = 0;
  s.SourceTokens = {u"", u"x", u"."};
  s.SourceTokenCount = 2;
  s.OutputSentence = FromUtf8(sentence);
  PostEditEnglishOutput(s);
  return ToUtf8(s.OutputSentence);
}

// The table's row takes away the "clock" of a time of day; where no "kello"
// of the source stands in one, "clock" is the noun and stays.
TEST(EnglishPostEdit, KeepsTheNounClockAndDropsTheClockOfATime) {
  struct Case {
    const char16_t* source;
    const char* before;
    const char* after;
  };
  for (const Case& c : {
           Case{u"Ostin kellon eilen.", "I bought the clock yesterday", "I bought the clock yesterday."},
           Case{u"Unohdin kelloni kotiin.", "I forgot my clock at home", "I forgot my clock at home."},
           Case{u"Kello oli kolme.", "It was clock three", "It was three."},
           Case{u"Tulemme kello 14.", "We come at clock 14", "We come at 14."},
           Case{u"Kello soi.", "At five o' clock the clock rang", "At five o' clock the clock rang."},
       }) {
    EXPECT_EQ(EditEnglishOf(c.source, c.before), c.after) << ToUtf8(c.source);
  }
}

std::string EditFinnish(std::string_view sentence) {
  State s;
  s.OutputSentence = FromUtf8(sentence);
  PostEditFinnishOutput(s);
  return ToUtf8(s.OutputSentence);
}

struct EditCase {
  const char* before;
  const char* after;
  const char16_t* final_mark = u".";  // the last token of the source sentence
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << '"' << c.before << '"'; }

class EnglishPostEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EnglishPostEditTest, GivesTheSentence) {
  EXPECT_EQ(EditEnglish(GetParam().before, GetParam().final_mark), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Frame, EnglishPostEditTest,
    ::testing::Values(EditCase{"  he came  ", "He came."}, EditCase{"He came,", "He came."},
                      EditCase{"He came   home.", "He came: home."},
                      EditCase{"He came  home.", "He came home."},
                      EditCase{"He sat and.", "He sat."}, EditCase{"He sat and", "He sat."},
                      EditCase{"He saw the", "He saw."}, EditCase{"He saw the.", "He saw."},
                      EditCase{".", "-", u"!"}, EditCase{".", "-."}, EditCase{"", "."},
                      EditCase{"He came", "He came:", u":"}, EditCase{"He came:", "He came:", u":"},
                      EditCase{"He said \" yes\"", "He said yes."},
                      EditCase{"He said \"yes\"", "He said \"yes\"."},
                      EditCase{"Pekka\"s car", "Pekka's car."}, EditCase{"He\r\n came", "He came."},
                      EditCase{"The plane hurt the airspace", "The plane infringed the airspace."},
                      EditCase{"The plane hurt him", "The plane hurt him."},
                      EditCase{"The doctor made cuts", "The doctor made operations."},
                      EditCase{"Mr Stone came", "Mr Kivi came."},
                      EditCase{"The Stone age and Stone came", "The Stone age and Stone came."},
                      // A capital "The" inside the sentence goes, but not
                      // before a name given with its article.
                      EditCase{"He lives in The United States", "He lives in the United States."},
                      EditCase{"He saw The house", "He saw house."}));

INSTANTIATE_TEST_SUITE_P(
    Tables, EnglishPostEditTest,
    ::testing::Values(
        EditCase{"The exhibition is on show now.", "The exhibition is on show now."},
        EditCase{"He said that he came.", "He said that he came."},
        EditCase{"He came if she came.", "He came if she came."},
        // A comma after "however" inside a sentence, none after "but",
        // "if" or "that" (and no comma before "but" either); "Who" is not
        // the organisation's "WHO".
        EditCase{"I am tired but happy.", "I am tired but happy."},
        EditCase{"However he came.", "However he came."},
        EditCase{"However, he came.", "However, he came."},
        EditCase{"He came, however he left.", "He came, however, he left."},
        EditCase{"Who are you?", "Who are you?", u"?"},
        EditCase{"He asked Who are you?", "He asked Who are you?", u"?"},
        EditCase{"The text turns into English.", "The text translates into English."},
        EditCase{"The text turned into English.", "The text translated into English."},
        EditCase{"It turns out.", "It turns out."},
        EditCase{"At five o' clock the clock stopped.", "At five o' clock the stopped."},
        EditCase{"A large part of the time.", "A large part of the time."},
        EditCase{"He is changing to be better and changing to Paris.",
                 "He is changing to be better and moving to Paris."},
        EditCase{"He has no information and no bread.", "He has no information and not bread."},
        EditCase{"There is no information.", "There is not information."},
        EditCase{"He is a finn and a mann here.", "He is a finn and a man here."},
        EditCase{"One of them is here.", "One of them is here."},
        EditCase{"He thxs in in in it.", "He this in it."},
        EditCase{"The boat collide to the pier.", "The boat collide with the pier."},
        EditCase{"Row 7\u00DB8 and 9\u00DB10.", "Row 7-8 and 9-10."},
        EditCase{"In 2000\u00FB2010.", "In 2000-2010."}));

// Rows whose replacement keeps the blank at the word edge that its key has, so
// that no two words run together; no Finnish word is written into English.
INSTANTIATE_TEST_SUITE_P(
    WordEdges, EnglishPostEditTest,
    ::testing::Values(EditCase{"Then my has gone.", "Then I have gone."},
                      EditCase{"So your has gone.", "So you have gone."},
                      EditCase{"He is working to the firm.", "He is working for the firm."},
                      EditCase{"He went to their on foot.", "He went to them on foot."},
                      EditCase{"Have it gone?", "Has it gone?", u"?"},
                      EditCase{"The soldier-men came.", "The military-men came."},
                      EditCase{"They do does it.", "They do it."},
                      EditCase{"He said \"were here\".", "He said \"were here\"."}));

class FinnishPostEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FinnishPostEditTest, GivesTheSentence) {
  EXPECT_EQ(EditFinnish(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, FinnishPostEditTest,
    ::testing::Values(EditCase{"  talo on iso  ", "Talo on iso"},
                      EditCase{"Talo on iso ja I on pieni.", "Talo on iso ja minä on pieni."},
                      // The person's past of "olla" is the rules' work: the table
                      // leaves a pronoun and "oli" as they stand.
                      EditCase{"Hän oli myöhässä.", "Hän oli myöhässä."},
                      // An emptied last slot leaves no blank before the mark.
                      EditCase{"Puhutko englantia ?", "Puhutko englantia?"},
                      EditCase{"Hän tuli kkk minä lähdin.", "Hän tuli kun minä lähdin."},
                      EditCase{"Hän tuli Kun minä lähdin.", "Hän tuli minä lähdin."},
                      EditCase{"kxn hän tuli, lähdin.", "Kun hän tuli, lähdin."},
                      EditCase{"Talo    on iso.", "Talo on iso."},
                      EditCase{"Talo     on iso.", "Talo on iso."},
                      EditCase{"Kirja of talo.", "Kirja talo."},
                      EditCase{"Their talo on iso.", "Heidän talo on iso."},
                      EditCase{"Hän asuu maidassa.", "Hän asuu maissa."},
                      EditCase{"Se maksoi 10\u00FB20 euroa.", "Se maksoi 10-20 euroa."},
                      EditCase{"Saaa xxon.", "Saa on."},
                      // A sentence that opens with "Olen" keeps it as it stands.
                      EditCase{"olen täällä.", "Olen täällä."},
                      EditCase{"Sanoin että Olen täällä.", "Sanoin että olen täällä."},
                      // "-jasta" of a noun of a person is its ablative; a name
                      // after the first word keeps its elative.
                      EditCase{"Sain kirjeen opettajasta.", "Sain kirjeen opettajalta."},
                      EditCase{"Hän tuli Norjasta.", "Hän tuli Norjasta."},
                      EditCase{"Hän tuli Norjasta ja myyjästä.", "Hän tuli Norjasta ja myyjältä."},
                      // A word with a consonant before "-ja" is no noun of a
                      // person: its elative stays, at any place in the sentence.
                      EditCase{"Kiitos lahjasta.", "Kiitos lahjasta."},
                      EditCase{"Kirjasta opin paljon ja lukijasta.", "Kirjasta opin paljon ja lukijalta."},
                      EditCase{"Hän puhui marjasta ja Venäjästä.", "Hän puhui marjasta ja Venäjästä."},
                      // "kuulle" is mended to "kuun" where the word ends there;
                      // inside a form of "kuulla" it stays.
                      EditCase{"Nähdään tälle kuulle.", "Nähdään tälle kuun."},
                      EditCase{"Emme ole kuulleet mitään kuulle.",
                               "Emme ole kuulleet mitään kuun."},
                      EditCase{"Kuullessaan sen hän kuulleen kuulleet.",
                               "Kuullessaan sen hän kuulleen kuulleet."}));

// A given name in "-ja" is a person, whose "from" is the ablative the rows
// give; another capitalised word keeps its elative.
TEST(PostEdit, GivesAGivenNameInJaItsAblative) {
  State s;
  s.FemaleFirstNames = WordList(u" tarja ");
  s.OutputSentence = u"Sain kirjeen Tarjasta ja Norjasta.";
  PostEditFinnishOutput(s);
  EXPECT_EQ(ToUtf8(s.OutputSentence), "Sain kirjeen Tarjalta ja Norjasta.");
}

// A common noun spelt like a given name ("lahja", a gift; Lahja, a name) is the
// name only with its capital: in small letters its elative stays.
TEST(PostEdit, KeepsTheElativeOfANounSpeltLikeAGivenName) {
  State s;
  s.FemaleFirstNames = WordList(u" lahja tarja ");
  s.OutputSentence = u"Kiitin Lahjasta ja Tarjasta lahjasta.";
  PostEditFinnishOutput(s);
  EXPECT_EQ(ToUtf8(s.OutputSentence), "Kiitin Lahjalta ja Tarjalta lahjasta.");
}

// The rows are written for the translation's own words: a word copied as the
// user typed it (an unknown word, also with an ending the rules gave it, a
// name, an address, a number) comes through them unchanged, while the same
// letters in a word of the translation are still tidied.
TEST(PostEdit, LeavesCopiedWordsAsTyped) {
  State s;
  s.SourceTokens = {u"",    u"aaaab", u" ",      u"saw", u" ",          u"aaaaaa", u" ",
                    u"and", u" ",     u"Saaara", u" ",   u"www.aaa.fi", u"."};
  s.SourceTokenCount = 12;
  s.ListedUnknownWords = u"*aaaab*aaaaaa*";
  s.OutputSentence = u"aaaab näki aaaaaan ja Saaara www.aaa.fi ja saaa.";
  PostEditFinnishOutput(s);
  EXPECT_EQ(ToUtf8(s.OutputSentence), "Aaaab näki aaaaaan ja Saaara www.aaa.fi ja saa.");

  s.SourceTokens = {u"", u"talo", u" ", u"on", u" ", u"Stonee", u" ", u"1990", u"."};
  s.SourceTokenCount = 8;
  s.ListedUnknownWords = u"*";
  s.OutputSentence = u"The house is Stonee 1990 and Stone came";
  PostEditEnglishOutput(s);
  EXPECT_EQ(ToUtf8(s.OutputSentence), "The house is Stonee 1990 and Kivi came.");
}

// Rows a reader should find where they stand, with their texts as written
// (every row's effect: phrase_table_rows_test.cpp).
TEST(PhraseTables, HoldTheirRowsInOrder) {
  const auto row = [](std::span<const Replacement> table, size_t number) {
    if (number > table.size()) return "no row " + std::to_string(number);
    const Replacement& r = table[number - 1];
    return ToUtf8(std::u16string(r.find)) + " => " + ToUtf8(std::u16string(r.replace));
  };
  const auto english = EnglishPhraseTable();
  EXPECT_EQ(row(english, 1), " large part of  =>  large part ff ");
  EXPECT_EQ(row(english, 9), "\u00DB => -");
  EXPECT_EQ(row(english, 14), " if  =>  if ");
  EXPECT_EQ(row(english, 502), " would not be could  =>  could not ");
  EXPECT_EQ(row(english, 503), " their would  =>  they could ");
  EXPECT_EQ(row(english, 590), " collide to   =>  collide with");
  EXPECT_EQ(row(english, 688), " ff  =>  of ");
  EXPECT_EQ(row(english, 993), " affected from  =>  seemed like ");
  EXPECT_EQ(row(english, 994), "Should do  => should ");
  EXPECT_EQ(row(english, 1377), "\u00FB => -");
  EXPECT_EQ(row(english, 1415), " participating to  =>  participating in ");
  EXPECT_EQ(row(english, 1416), "Does he has  => Does he have ");
  EXPECT_EQ(row(english, 1417), "no row 1417");

  const auto second = SecondEnglishPhraseTable();
  EXPECT_EQ(row(second, 1), " helsinki  =>  Helsinki ");
  EXPECT_EQ(row(second, 203), " Tyre  =>  ring ");

  const auto finnish = FinnishPhraseTable();
  EXPECT_EQ(row(finnish, 1), " I  =>  minä ");
  EXPECT_EQ(row(finnish, 261), " Oli  =>  oli ");
  EXPECT_EQ(row(finnish, 262), " ? => ?");
}

// Each mask written by one row must be undone by a later one.
TEST(PhraseTables, UndoEveryMaskTheyWrite) {
  const auto position = [](std::span<const Replacement> table, std::u16string_view find,
                           std::u16string_view replace) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].find == find && table[i].replace == replace) return static_cast<long>(i);
    }
    return -1L;
  };
  const auto english = EnglishPhraseTable();
  const auto second = SecondEnglishPhraseTable();
  EXPECT_LT(position(english, u" large part of ", u" large part ff "),
            position(english, u" ff ", u" of "));
  EXPECT_LT(position(english, u" changing to be ", u" changing tz be "),
            position(english, u" changing tz be ", u" changing to be "));
  EXPECT_LT(position(english, u" no information ", u" xx information "),
            position(english, u" xx ", u" no "));
  EXPECT_LT(position(english, u"finn ", u"finx "), position(english, u"finx ", u"finn "));
  for (const auto& [find, replace] : {std::pair{u" shxw ", u" show "},
                                      {u" nox ", u" no "},
                                      {u" nx ", u" no "},
                                      {u" o' slock ", u" o' clock "},
                                      {u" of themxis ", u" of them is "},
                                      {u" slock", u" clock"}}) {
    EXPECT_GE(position(second, find, replace), 0) << ToUtf8(find);
  }
}

// Each row replaces in what the rows before it left, one search per row: the
// plain reading that the table's fast path must agree with.
std::u16string ApplyRowByRow(std::u16string text, std::span<const Replacement> table) {
  for (const Replacement& r : table) text = ReplaceAll(text, r.find, r.replace);
  return text;
}

// Rows whose key only appears once an earlier row has written it (across the
// edge of a replacement, or as its whole output), keys of one character or
// none, characters beyond Latin-1 and a key that an earlier row removed.
TEST(PhraseTables, RowsSeeWhatEarlierRowsWrote) {
  constexpr Replacement kTable[] = {
      {u"ab", u"xy"},    {u"yc", u"Q"},    {u"\u201Cq", u"\u2019z"}, {u"\u2019z", u"w"},
      {u"", u"never"},   {u"x", u"X"},     {u" the the ", u" the "}, {u" the the ", u" a "},
      {u"Xyc", u"lost"}, {u"XQ", u"found"}};
  for (const char16_t* text :
       {u"abc", u"ab c", u"\u201Cq and \u201Cq", u"a b", u"", u" the the the the ", u"xabc abc"}) {
    std::u16string fast(text);
    PhraseTable(kTable).ApplyTo(fast);
    EXPECT_EQ(ToUtf8(fast), ToUtf8(ApplyRowByRow(text, kTable))) << ToUtf8(text);
  }
}

// Every row of the shipped tables, in a sentence of its own and beside the
// keys of its neighbours, gives what applying the rows one by one gives.
TEST(PhraseTables, GiveWhatRowByRowGives) {
  for (const auto table :
       {EnglishPhraseTable(), SecondEnglishPhraseTable(), FinnishPhraseTable()}) {
    const PhraseTable automaton(table);
    for (size_t i = 0; i < table.size(); ++i) {
      std::u16string text = u"Se " + std::u16string(table[i].find) + u" talo";
      if (i + 1 < table.size()) text += std::u16string(table[i + 1].find) + u".";
      std::u16string fast = text;
      automaton.ApplyTo(fast);
      EXPECT_EQ(ToUtf8(fast), ToUtf8(ApplyRowByRow(text, table))) << "row " << i + 1;
    }
  }
}

// The rows of the phrase tables that depart from the listed rows at their
// place: each sentence comes out right with the row, and as the listed row
// makes it, plainly wrong, with the row's rule switched off.
TEST(PhraseTables, DepartedRowsMendWhatTheListedRowsGetWrong) {
  struct Case {
    const char* rule;
    const char* sentence;
    const char* with;
    const char* without;
  };
  const Case cases[] = {
      {"PostEditEnglishOutput#90007", "He came but she left.", "He came but she left.", "He came, but, she left."},
      {"PostEditEnglishOutput#90008", "He comes if she calls.", "He comes if she calls.", "He comes' if, she calls."},
      {"PostEditEnglishOutput#90009", "He said that it rains.", "He said that it rains.", "He said that, it rains."},
      {"PostEditEnglishOutput#90010", "He is working to the company.", "He is working for the company.", "He is working forthe company."},
      {"PostEditEnglishOutput#90011", "It was a soldier-police operation.", "It was a military-police operation.", "It was amilitary-police operation."},
      {"PostEditEnglishOutput#90012", "Have it rained?", "Has it rained?", "Has itrained?"},
      {"PostEditEnglishOutput#90013", "Now my has a dog.", "Now I have a dog.", "NowI have a dog."},
      {"PostEditEnglishOutput#90014", "Now your has a dog.", "Now you have a dog.", "Nowyou have a dog."},
      {"PostEditEnglishOutput#90015", "He gave it to their on Monday.", "He gave it to them on Monday.", "He gave it to them onMonday."},
      {"PostEditEnglishOutput#90016", "They do does not live here.", "They do not live here.", "Theydo not live here."},
      {"PostEditEnglishOutput#90020", "Who is he?", "Who is he?", "WHO is he?"},
      {"PostEditEnglishOutput#90021", "He asked, Who are you?", "He asked, Who are you?", "He asked, WHO are you?"},
      {"PostEditEnglishOutput#90022", "Does he has a dog?", "Does he have a dog?", "Does he has a dog?"},
      {"PostEditEnglishOutput2#90061", "More information on page 5.", "More information on page 5.", "More information page 5."},
      {"PostEditFinnishOutput#90004", "Olen opettaja.", "Olen opettaja.", " olen opettaja."},
      {"PostEditFinnishOutput#90005", "Hän tekee sen.", "Hän tekee sen.", "Hän teke sen."},
      {"PostEditFinnishOutput#90006", "Tuletko ?", "Tuletko?", "Tuletko ?"},
      {"PostEditFinnishOutput#90009", "Hän asuu maidassa.", "Hän asuu maissa.", "Hän asuumaissa."},
      {"PostEditFinnishOutput#90010", "Hän näki yys talon.", "Hän näki yytä talon.", "Hän näki yytätalon."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const bool finnish = std::string_view(c.rule).starts_with("PostEditFinnishOutput");
    const auto edit = [&] {
      if (!finnish) return EditEnglish(c.sentence, std::string_view(c.sentence).ends_with("?") ? u"?" : u".");
      State s;
      s.SourceTokens = {u"", u"x", u"."};
      s.SourceTokenCount = 2;
      s.OutputSentence = FromUtf8(c.sentence);
      PostEditFinnishOutput(s);
      return ToUtf8(s.OutputSentence);
    };
    EXPECT_EQ(edit(), c.with);
    ASSERT_EQ(SwitchOffRules({c.rule}), "");
    EXPECT_EQ(edit(), c.without);
    ClearRuleSwitches();
  }
}

}  // namespace
}  // namespace kelvor
