// The state every test of the Finnish-to-English helpers starts from: the
// word lists of a Finnish-source translation run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/encoding.h"
#include "core/ustr.h"
#include "fi_en/helpers/shared_helpers.h"
#include "lexicon/lookup.h"
#include "state/codes.h"
#include "state/state.h"
#include "tests/support/sentence_builder.h"

namespace kelvor::testing {

inline void SetFinnishSourceLists(State& s) {
  s.DirectionCode = u"KELVOR_SE";
  s.IrregularVerbList = u"*go#went,gone%*have#had,had%";
  s.NumberWords =
      u" two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen"
      u" sixteen seventeen eighteen nineteen twenty thirty forty fourty fifty sixty seventy"
      u" eighty ninety hundred thousand million billion hundreds thousands millions ";
  s.MonthWords =
      u" january february march april may june july august september october november december"
      u" monday tuesday wednesday thursday friday saturday sunday spring summer autumn winter ";
  s.CasePrepositions =
      u" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with "
      u"by  ";
  s.CaseEndings =
      u" sta  stä  lla llä lle ksi lta  ltä  ssa ssä hin hön hun                     ssa          "
      u"lla ";
  s.TrackedPossessive = u"its";
}

class FiEnHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { SetFinnishSourceLists(s); }

  std::string Slot(int i) const { return ToUtf8(s.slotAt(i)); }

  State s;
};

}  // namespace kelvor::testing
