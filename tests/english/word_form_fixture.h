// The state every English word-form test starts from: the word lists as a
// translation run sets them (a few real irregular verbs included).
#pragma once

#include <gtest/gtest.h>

#include "core/ustr.h"
#include "state/codes.h"
#include "state/state.h"
#include "tests/support/sentence_builder.h"
#include "tests/support/text_case.h"
#include "wordforms/english/word_forms.h"

namespace kelvor::testing {

class WordFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.IrregularVerbList = u"*wet#wet,wet%*go#went,gone%*begin#began,begun%*eat#ate,eaten%";
    s.NumberWords = u" two three four five ten twenty hundred thousand million ";
  }
  State s;
};

}  // namespace kelvor::testing
