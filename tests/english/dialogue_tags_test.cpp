#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "english/dialogue_tags.h"
#include "state/state.h"
#include "tests/english/english_sentence.h"

namespace kelvor {
namespace {

// Which separator closes the quotation a sentence opened with, whatever
// quotes the sentence opens and closes inside it, and whether the word after
// a separator follows that quotation. The sentence's own opening quote stands
// before its first word, in no separator.
TEST(DialogueTags, TheFirstQuoteNoInnerQuotationPairsWithClosesTheOpeningOne) {
  struct Case {
    const char* what;
    std::vector<std::u16string> words;
    std::vector<std::u16string> separators;
    int closer;  // token number of the closing separator, 0 for none
    bool tag;    // the word after it follows the quotation
  };
  const Case cases[] = {
      {"a second quotation closed with a comma",
       {u"Friends", u"a", u"show", u"about", u"Cheers", u"features", u"songs"},
       {u",\" ", u" ", u" ", u" \"", u",\" ", u" ", u"."},
       2, true},
      {"a quotation opened and closed inside the one that opened the sentence",
       {u"I", u"said", u"no", u"and", u"left", u"the", u"girl", u"said"},
       {u" ", u" '", u",' ", u" ", u",\" ", u" ", u" ", u"."},
       10, true},
      {"a plural owner's single quote",
       {u"My", u"friends", u"house", u"is", u"big", u"he", u"said"},
       {u" ", u"' ", u" ", u" ", u",' ", u" ", u"."},
       10, true},
      {"curly quotes", {u"We", u"went", u"home", u"she", u"said"},
       {u" ", u" ", u",\u201D ", u" ", u"."}, 6, true},
      {"a quotation inside a sentence that opened with none",
       {u"It", u"is", u"very", u"different", u"Smith", u"said"},
       {u" ", u" \"", u" ", u",\" ", u" ", u"."},
       0, false},
      {"a quotation after a comma inside the sentence",
       {u"He", u"said", u"yes", u"and", u"left"},
       {u" ", u", \"", u",\" ", u" ", u"."},
       0, false},
      {"quoted words one after another", {u"cat", u"dog", u"and", u"horse", u"are", u"animals"},
       {u"\", \"", u"\" ", u" \"", u"\" ", u" ", u"."}, 2, false},
  };
  for (const Case& c : cases) {
    State s;
    testing::PutEnglishSentence(s, c.words, 1, c.separators);
    EXPECT_EQ(OpeningQuotationCloser(s), c.closer) << c.what;
    // Only the word right after the closing separator follows the
    // quotation, and none where that separator opens another.
    for (int k = 2; k <= s.SourceTokenCount; k += 2) {
      EXPECT_EQ(ClosesOpeningQuotation(s, s.tokenAt(k), k + 1), c.tag && k == c.closer)
          << c.what << ", separator " << k;
    }
  }
}

// A word left out between the closing separator and the word (an article the
// output drops) keeps the word in the tag: the separators between hold no
// quote.
TEST(DialogueTags, AWordBetweenTheQuotationAndTheTagsWord) {
  State s;
  testing::PutEnglishSentence(s, {u"Yes", u"the", u"boy", u"said"}, 3, {u"\", ", u" ", u" ", u"."});
  EXPECT_TRUE(ClosesOpeningQuotation(s, u"\", ", 5));
  testing::PutEnglishSentence(s, {u"Yes", u"a", u"show", u"about", u"Dune", u"was"}, 6,
                              {u"\", ", u" ", u" ", u" \"", u"\", ", u"."});
  EXPECT_FALSE(ClosesOpeningQuotation(s, u"\", ", 11));
}

}  // namespace
}  // namespace kelvor
