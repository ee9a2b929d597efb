#include "core/irregular_verb_table.h"

#include <gtest/gtest.h>

#include "core/encoding.h"
#include "core/ustr.h"

namespace kelvor {
namespace {

// The index answers exactly as a search of the text would, for every form
// of the list, for forms it lacks and for keys that hold a separator.
TEST(IrregularVerbTable, AnswersAsASearchOfTheText) {
  IrregularVerbTable table;
  table = u"*go#went,gone%*** end of verbs*abide#abode,abode%";
  // Extended once, as the loader does: the added records are indexed too, and
  // a form listed twice is found where it first stands.
  table += u"*be#was,been%*wend#went,went%*read#read,read%";
  const char16_t* keys[] = {
      u"go",   u"went", u"gone",      u"abide",  u"abode", u"been",  u"read", u"wend",
      u"walk", u"",     u"went,gone", u"gone%*", u"was",   u"abode", u"end",  u" end of verbs"};
  for (const char16_t* key : keys) {
    const std::u16string k = key;
    SCOPED_TRACE(ToUtf8(k));
    EXPECT_EQ(table.FindPastForm(k), Find(table.Text(), u"#" + k + u","));
    EXPECT_EQ(table.FindParticiple(k), Find(table.Text(), u"," + k + u"%"));
    EXPECT_EQ(table.FindBaseForm(k), Find(table.Text(), u"*" + k + u"#"));
  }
  EXPECT_GT(table.FindPastForm(u"went"), 0);
  EXPECT_LT(table.FindPastForm(u"went"), table.FindBaseForm(u"wend"));
  table.clear();
  EXPECT_EQ(table.FindPastForm(u"went"), 0);
}

}  // namespace
}  // namespace kelvor
