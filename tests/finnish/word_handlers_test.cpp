// The Finnish-source special-word handlers on a small dictionary: each table
// row is a sentence, the word handled, and what the handler leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ustr.h"
#include "driver/dispatcher/short_forms.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/codes.h"
#include "tests/support/lexicon_fixture.h"
#include "tests/support/sentence_builder.h"

namespace kelvor {
namespace {

class SpecialWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fx_ = new LexiconFixture;
    fx_->AddFinnish(u"raha", {{u"money", 1}});
    fx_->AddFinnish(u"pankki", {{u"bank", 1}});
    fx_->AddFinnish(u"talo", {{u"house", 1}});
    fx_->AddFinnish(u"kukka", {{u"flower", 1}});
    fx_->AddFinnish(u"rakennus", {{u"building", 1}});
    fx_->AddFinnish(u"presidentti", {{u"president", 1}});
    fx_->AddFinnish(u"tehdä", {{u"do", 3}});
    fx_->AddFinnish(u"sanoa", {{u"say", 3}});
    fx_->AddFinnish(u"hoitaa", {{u"look after", 3}});
    fx_->AddFinnish(u"hyvä", {{u"good", 5}});
    fx_->AddFinnish(u"tekevä", {{u"doing", 5}});
    fx_->AddFinnish(u"puhua", {{u"speak", 3}});
    fx_->Write();
  }
  static void TearDownTestSuite() {
    delete fx_;
    fx_ = nullptr;
  }

  // source: the sentence; source[word] is handled. target: the output words
  // before it, with their codes.
  void Sentence(std::vector<std::string_view> source, size_t word,
                std::vector<std::string_view> target = {}, std::string_view codes = "") {
    s_.DirectionCode = u"KELVOR_SE";
    fx_->Load(s_);
    fx_->StartRun(s_);
    testing::SentenceBuilder builder(s_);
    for (size_t i = 0; i < source.size(); ++i) {
      builder.SourceAt(static_cast<int>(2 * i + 1), source[i]);
      builder.SourceAt(static_cast<int>(2 * i + 2), i + 1 < source.size() ? " " : ". ");
    }
    s_.SourceTokenCount = static_cast<int>(2 * source.size());
    for (size_t i = 0; i < target.size(); ++i) {
      builder.TargetAt(static_cast<int>(2 * i + 1), target[i]);
      builder.TargetAt(static_cast<int>(2 * i + 2), " ");
    }
    builder.Codes(codes);
    s_.ResetWordStart();
    s_.SourceIndex = static_cast<int>(2 * word + 1);
    s_.TargetIndex = static_cast<int>(2 * target.size());
    s_.TypedWord = s_.token(0);
    s_.CurrentToken = s_.token(0);
    s_.LookupKey = Lower(s_.token(0));
    s_.FoundFlag = 0;
    before_ = s_.TargetIndex;
  }
  // The slot the handler appended, "" when it appended none.
  std::u16string NewSlot() const {
    return s_.TargetIndex == before_ + 1 ? s_.slot(0) : std::u16string();
  }

  static LexiconFixture* fx_;
  State s_;
  int before_ = 0;
};

LexiconFixture* SpecialWords::fx_ = nullptr;

struct Expected {
  const char* input;
  const char16_t* slot;  // "" when no slot is written
  int word_class;
  const char16_t* pending;
  int genitive;  // of the new slot
};

TEST_F(SpecialWords, AbbreviationsWithAndWithoutCaseEndings) {
  const Expected cases[] = {
      {"EU:ssa", u"EU", 2, u"in", 0},
      {"YK:n", u"UN", 2, u"", 1},
      {"YK:hon", u"", 0, u"", 0},
      {"SDP:tä", u"Social Democrat Party", 2, u"", 0},
      {"ABC:ssa", u"ABC", 2, u"in", 0},
      {"ABC:n", u"ABC", 2, u"", 1},
      {"ABC:ta", u"ABC", 2, u"", 0},
      {"Abc:ta", u"", 0, u"", 0},
      {"EU:ssakin", u"", 0, u"", 0},
      {"F16:ssa", u"in F16", 9, u"in", 0},
      {"TYKSin", u"Turku University Hospital", 2, u"", 1},
      {"EVAn", u"Finnish Business and Policy Forum", 2, u"", 1},
      {"EVA:n", u"Finnish Business and Policy Forum", 2, u"", 1},
      {"ME", u"World record", 2, u"", 0},
      {"SE", u"Finnish record", 2, u"", 0},
      {"GPs", u"GPS", 1, u"", 0},
      {"NI", u"Northern Ireland", 2, u"", 0},
      {"NATO", u"", 0, u"", 0},
  };
  for (const Expected& c : cases) {
    Sentence({"Se", c.input, "on"}, 1, {"it"}, "29");
    ExpandAbbreviation(s_);
    EXPECT_EQ(NewSlot(), c.slot) << c.input;
    EXPECT_EQ(s_.FoundFlag, *c.slot ? 1 : 0) << c.input;
    if (!*c.slot) continue;
    EXPECT_EQ(s_.CurrentClass, c.word_class) << c.input;
    EXPECT_EQ(s_.PendingWord, c.pending) << c.input;
    EXPECT_EQ(s_.genitive(0), c.genitive) << c.input;
  }
}

TEST_F(SpecialWords, AbbreviationLosesItsEndingAndParenthesis) {
  Sentence({"Se", "EU:ssa", "on"}, 1, {"it"}, "29");
  ExpandAbbreviation(s_);
  EXPECT_EQ(s_.token(0), u"EU");
  Sentence({"Se", "EU)", "on"}, 1, {"it"}, "29");
  ExpandAbbreviation(s_);
  EXPECT_EQ(NewSlot(), u"EU");
  EXPECT_EQ(s_.token(1), u") ");
  Sentence({"Se", "GPs", "on"}, 1, {"it"}, "29");
  ExpandAbbreviation(s_);
  EXPECT_EQ(s_.PluralFlag, 1);
}

struct AnswerCase {
  std::vector<std::string_view> source;
  size_t word;
  const char16_t* slot;
  int word_class;
  Finish answer;
  int next_source;  // SourceIndex afterwards
};

TEST_F(SpecialWords, ShortFormsAndFixedTokens) {
  const AnswerCase cases[] = {
      {{"Se", "on", "5", "mm", "pitkä"}, 2, u"5 millimetres", 8, Finish::kHandled, 7},
      {{"Hän", "on", "Orpon", "ystävä"}, 2, u"Orpo", 2, Finish::kHandled, 5},
      {{"Purra", "tuli"}, 0, u"Purra", 2, Finish::kHandled, 1},
      {{"Se", "on", "5:een", "asti"}, 2, u"5", 5, Finish::kHandled, 5},
      {{"Se", "on", "0:een", "asti"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"Se", "alkaa", "kello", "5"}, 2, u"at 05:00", 8, Finish::kHandled, 7},
      {{"Se", "alkaa", "kello", "12"}, 2, u"at 12:00", 8, Finish::kHandled, 7},
      {{"Se", "alkaa", "kello", "1215"}, 2, u"at 1215", 8, Finish::kHandled, 7},
      {{"Se", "alkaa", "kello", "5:een"}, 2, u"to 05:00", 8, Finish::kHandled, 7},
      {{"Se", "alkaa", "kello", "soi"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"Hän", "on", "Talo"}, 2, u"", 0, Finish::kGoOn, 5},
  };
  for (const AnswerCase& c : cases) {
    Sentence(c.source, c.word, {"it", "is"}, "2903");
    const Finish said = TranslateShortForm(s_);
    const std::string word(c.source[c.word]);
    EXPECT_EQ(NewSlot(), c.slot) << word;
    EXPECT_EQ(said, c.answer) << word;
    EXPECT_EQ(s_.SourceIndex, c.next_source) << word;
    if (*c.slot) {
      EXPECT_EQ(s_.CurrentClass, c.word_class) << word;
    }
  }
}

TEST_F(SpecialWords, ShortFormStateRules) {
  Sentence({"Lets", "go"}, 0);
  TranslateShortForm(s_);
  EXPECT_EQ(s_.token(0), u"we");
  EXPECT_EQ(s_.LookupKey, u"we");
  Sentence({"kello", "kolmeltä", "alkaen"}, 0);
  TranslateShortForm(s_);
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.LookupKey, u"kolmeltä");
  Sentence({"Se", "H5N1-virus"}, 1, {"it"}, "29");
  TranslateShortForm(s_);
  EXPECT_EQ(s_.slotAt(3), u"H5N1");
  EXPECT_EQ(s_.TargetIndex, 4);
  EXPECT_EQ(s_.LookupKey, u"virus");
  Sentence({"kello", "9", "aikaan"}, 0);
  TranslateShortForm(s_);
  EXPECT_EQ(NewSlot(), u"at 09:00");
  EXPECT_EQ(s_.tokenAt(5), u"");
}

TEST_F(SpecialWords, SpecialFinnishWords) {
  const AnswerCase cases[] = {
      {{"Hän", "on", "VIII"}, 2, u"VIII", 2, Finish::kHandled, 5},
      {{"Hän", "on", "XV"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"se", "oli", "1990-luvun", "alussa"}, 2, u"1990's", 2, Finish::kHandled, 5},
      {{"Se", "tuli", "vuoden", "2010", "jälkeen", "tänne"}, 2, u"since the year 2010", 8, Finish::kHandled, 9},
      {{"Se", "oli", "vuoden", "alussa"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"Hän", "täyttää", "tänään", "50"}, 1, u"today becomes", 8, Finish::kHandled, 5},
      {{"Se", "nousi", "2010:aan"}, 2, u"2010", 1, Finish::kHandled, 5},
      {{"Se", "nousi", "ab:aan"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"He", "ovat", "SDP:laisten"}, 2, u"SDP people", 2, Finish::kHandled, 5},
      {{"He", "ovat", "Sdp:laisten"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"Hän", "on", "ex-presidentti"}, 2, u"former president", 1, Finish::kHandled, 5},
      {{"He", "olivat", "Kolarissa"}, 2, u"Kolari", 2, Finish::kHandled, 5},
      {{"Hän", "on", "B12"}, 2, u"b12", 5, Finish::kHandled, 5},
      // The Finnish words that once stood for these are no longer written.
      {{"Se", "on", "US"}, 2, u"", 0, Finish::kGoOn, 5},
      {{"Se", "on", "PM"}, 2, u"", 0, Finish::kGoOn, 5},
  };
  for (const AnswerCase& c : cases) {
    Sentence(c.source, c.word, {"it", "is"}, "2903");
    const Finish said = TranslateSpecialWord(s_);
    const std::string word(c.source[c.word]);
    EXPECT_EQ(NewSlot(), c.slot) << word;
    EXPECT_EQ(said, c.answer) << word;
    EXPECT_EQ(s_.SourceIndex, c.next_source) << word;
    if (*c.slot) {
      EXPECT_EQ(s_.CurrentClass, c.word_class) << word;
    }
  }
}

TEST_F(SpecialWords, AbessiveFindsTheNounWithWithout) {
  const Expected cases[] = {
      {"rahatta", u"money", 1, u"without", 0},          {"pankitta", u"bank", 1, u"without", 0},
      {"taloitta", u"house", 1, u"without", 0},         {"kukitta", u"flower", 1, u"without", 0},
      {"rakennuksetta", u"building", 1, u"without", 0},
  };
  for (const Expected& c : cases) {
    Sentence({"Hän", "lähti", c.input}, 2, {"he", "left"}, "2903");
    EXPECT_EQ(TranslateAbessive(s_), Finish::kHandled) << c.input;
    EXPECT_EQ(NewSlot(), c.slot) << c.input;
    EXPECT_EQ(s_.PendingWord, c.pending) << c.input;
  }
  Sentence({"Hän", "lähti", "taloitta"}, 2, {"he", "left"}, "2903");
  TranslateAbessive(s_);
  EXPECT_EQ(s_.PluralFlag, 1);
  // An -utta/-yttä word is no abessive: nothing is written and the
  // dispatcher goes on with it.
  Sentence({"Se", "tuli", "kautta"}, 2, {"it", "came"}, "2903");
  EXPECT_EQ(TranslateAbessive(s_), Finish::kGoOn);
  EXPECT_EQ(NewSlot(), u"");
  EXPECT_EQ(s_.LookupKey, u"kautta");
}

TEST_F(SpecialWords, FixedTokens) {
  const Expected cases[] = {
      {"PS", u"Finns Party", 2, u"", 0},
      {"ps", u"", 0, u"", 0},
      {"MM", u"World championship", 2, u"", 0},
      {"X-viestipalvelussa", u"in an X message", 8, u"", 0},
      {"VON", u"Von", 1, u"", 0},
      {"WWW.YLE.FI", u"www.yle.fi", 8, u"", 0},
      {"kelvor.com", u"kelvor.com", 8, u"", 0},
  };
  for (const Expected& c : cases) {
    Sentence({"Se", c.input, "on"}, 1, {"it"}, "29");
    TranslateFixedToken(s_);
    EXPECT_EQ(NewSlot(), c.slot) << c.input;
    if (*c.slot) {
      EXPECT_EQ(s_.CurrentClass, c.word_class) << c.input;
    }
  }
}

TEST_F(SpecialWords, IdiomsAndContextReadings) {
  struct Case {
    std::vector<std::string_view> source;
    size_t word;
    int previous_class;
    const char16_t* slot;
    int word_class;
    int next_source;
  };
  const Case cases[] = {
      {{"Se", "on", "2010"}, 2, 3, u"2010", 5, 5},
      {{"Se", "otti", "valtaa"}, 2, 5, u"power", 2, 5},
      {{"Se", "otti", "valtaa"}, 2, 3, u"", 0, 5},
      {{"Se", "näki", "kartan"}, 2, 3, u"map", 1, 5},
      {{"He", "lähtivät", "taas", "kaduille"}, 1, 9, u"took to the streets", 8, 5},
      {{"He", "lähtivät", "kaduille"}, 1, 9, u"", 0, 3},
      {{"Se", "oli", "Ilo"}, 2, 3, u"Ilo", 2, 5},
      {{"Se", "oli", "ilo"}, 2, 3, u"", 0, 5},
  };
  for (const Case& c : cases) {
    Sentence(c.source, c.word, {"it", "was"}, "2903");
    s_.PreviousClass = c.previous_class;
    const Finish said = TranslateIdiom(s_);
    const std::string word(c.source[c.word]);
    EXPECT_EQ(NewSlot(), c.slot) << word;
    EXPECT_EQ(said, *c.slot ? Finish::kHandled : Finish::kGoOn) << word;
    EXPECT_EQ(s_.SourceIndex, c.next_source) << word;
    if (*c.slot) {
      EXPECT_EQ(s_.CurrentClass, c.word_class) << word;
    }
  }
  // The word between the verb and "kaduille" is translated next.
  Sentence({"He", "lähtivät", "taas", "kaduille"}, 1);
  TranslateIdiom(s_);
  EXPECT_EQ(s_.tokenAt(7), u"taas");
  // A number an earlier step already translated is left to it.
  Sentence({"Se", "on", "2010"}, 2, {"it", "was"}, "2903");
  s_.FoundFlag = 1;
  EXPECT_EQ(TranslateIdiom(s_), Finish::kGoOn);
  EXPECT_EQ(NewSlot(), u"");
}

TEST_F(SpecialWords, LeadingPrepositionGoesToThePendingWord) {
  struct Case {
    const char16_t* slot;
    const char16_t* after;
    const char16_t* pending;
  };
  const Case cases[] = {
      {u"from the beginning", u"beginning", u"from"},
      {u"into a corner", u"corner", u"into"},
      {u"at once", u"once", u"at"},
      {u"corner", u"corner", u""},
      {u"very good", u"very good", u""},
      {u" beginning", u" beginning", u""},
  };
  for (const Case& c : cases) {
    Sentence({"Se"}, 0);
    s_.appendSlot(c.slot);
    s_.CurrentClass = 9;
    SplitLeadingPreposition(s_);
    EXPECT_EQ(s_.slot(0), c.after);
    EXPECT_EQ(s_.PendingWord, c.pending);
    EXPECT_EQ(s_.CurrentClass, *c.pending ? 1 : 9);
  }
}

TEST_F(SpecialWords, ObligationParticiples) {
  // "must": the first "is" of the sentence is emptied.
  Sentence({"Työ", "on", "hoidettava"}, 2, {"work", "is"}, "0195");
  EXPECT_EQ(RewriteParticipleAsMust(s_), Finish::kHandled);
  EXPECT_EQ(NewSlot(), u"must look after");
  EXPECT_EQ(s_.slotAt(3), u"");
  EXPECT_EQ(GetCodeAt(s_, 3), u"88");
  // A genitive before the participle stops it.
  Sentence({"Työ", "on", "hoidettava"}, 2, {"work", "is"}, "0195");
  s_.setGenitiveAt(3, 1);
  EXPECT_EQ(RewriteParticipleAsMust(s_), Finish::kGoOn);
  EXPECT_EQ(s_.slotAt(3), u"is");
  EXPECT_EQ(NewSlot(), u"");

  struct Case {
    const char* participle;
    std::vector<std::string_view> target;
    const char* codes;
    const char16_t* verb_slot;
    const char16_t* auxiliary;
    Finish answer;
  };
  const Case cases[] = {
      {"tehtävä", {"it", "was"}, "2995", u"do", u"had to", Finish::kHandled},
      {"tehtävä", {"they", "are"}, "2995", u"do", u"have to", Finish::kHandled},
      {"sanottava", {"so", "I have"}, "0903", u"to say", u"I have", Finish::kHandled},
      {"sanottava", {"so", "have"}, "0903", u"", u"have", Finish::kGoOn},
      // Found as it stands, an adjective: no rewrite, and nothing is left.
      {"hyvä", {"so", "I have"}, "0903", u"", u"I have", Finish::kGoOn},
  };
  for (const Case& c : cases) {
    Sentence({"A", "b", c.participle}, 2, c.target, c.codes);
    const Finish said = RewriteParticipleAsHaveTo(s_);
    EXPECT_EQ(NewSlot(), c.verb_slot) << c.participle;
    EXPECT_EQ(s_.slotAt(3), c.auxiliary) << c.participle;
    EXPECT_EQ(said, c.answer) << c.participle;
  }
}

TEST_F(SpecialWords, ClockTimes) {
  struct Case {
    std::vector<std::string_view> source;
    const char16_t* slot;
    int word_class;
    int next_source;
  };
  const Case cases[] = {
      {{"kello", "00:15", "asemalta"}, u"at 00:15", 8, 3},
      {{"kello", "15"}, u"at 15", 8, 3},
      {{"klo", "9:30", "alkaen", "täällä"}, u"starting at 9:30", 8, 5},
      {{"kello", "16", "asti"}, u"up to 16", 8, 5},
      {{"kello", "930"}, u"930:00", 9, 3},
      {{"kello", "1230", "aikoihin"}, u"about 1230", 9, 5},
      {{"klo", "kolmelta"}, u"", 0, 1},
      {{"kello", "soi"}, u"", 0, 1},
  };
  for (const Case& c : cases) {
    Sentence(c.source, 0);
    TranslateClockTime(s_);
    const std::string time(c.source[1]);
    EXPECT_EQ(NewSlot(), c.slot) << time;
    EXPECT_EQ(s_.FoundFlag, *c.slot ? 1 : 0) << time;
    EXPECT_EQ(s_.SourceIndex, c.next_source) << time;
    if (*c.slot) {
      EXPECT_EQ(s_.CurrentClass, c.word_class) << time;
    }
  }
  // The time phrase in its sentence, the word after it handled next.
  Sentence({"Juna", "lähtee", "kello", "00:15", "asemalta"}, 2, {"train", "leaves"}, "0103");
  TranslateClockTime(s_);
  EXPECT_EQ(NewSlot(), u"at 00:15");
  EXPECT_EQ(s_.SourceIndex, 7);
}

}  // namespace
}  // namespace kelvor
