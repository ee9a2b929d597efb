// What the dispatcher relies on from the handlers of other subsystems when
// they do not recognise the word: nothing appended, and "not handled"
// reported. A handler that reports returns a Finish. Most answer on their
// own, whatever value the result flag holds; the rest still answer with the
// flag they leave (kGoOn for an unknown word once the flag is cleared), and
// of those some clear it themselves and the others answer from whatever
// value it had, which is why the dispatcher clears it before such a call.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/ustr.h"
#include "driver/dispatcher/short_forms.h"
#include "english/analyse_english_word_form.h"
#include "english/lookup/hyphenated.h"
#include "english/tagging/source_tagging.h"
#include "finnish/analyser/analyse_word_form.h"
#include "finnish/word_handlers/word_handlers.h"
#include "state/finish.h"
#include "tests/dispatcher/dispatcher_fixture.h"

namespace kelvor::testing {
namespace {

// Whether a handler clears the result flag on its own, leaves it alone (and
// answers from it), or neither reads nor writes it and answers on its own.
enum class Flag { kCleared, kUntouched, kNotUsed };

struct HandlerCase {
  const char* name;
  const char* direction;
  // The handler's answer; none for a handler that does not report.
  std::function<std::optional<Finish>(State&)> call;
  Flag flag;
  // The word-form analyser's last resort reads any unknown word as a name.
  bool takes_unknown = false;
};

void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }

class HandlerContract : public DispatcherTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerContract, UnknownWordIsNotHandled) {
  const HandlerCase& c = GetParam();
  Dispatch({c.direction, "talo| |zyxwv|, ", 3, "house| ", "01"});
  s_.LookupKey = u"zyxwv";
  s_.TypedWord = u"zyxwv";
  s_.FoundFlag = 0;
  s_.RuleFiredFlag = 7;
  const int target = s_.TargetIndex;
  const std::optional<Finish> answer = c.call(s_);
  if (c.takes_unknown) {
    // Handled: found, one slot appended.
    EXPECT_EQ(s_.FoundFlag, 1);
    EXPECT_EQ(s_.TargetIndex, target + 1);
  } else {
    EXPECT_EQ(s_.FoundFlag, 0);
    EXPECT_EQ(s_.TargetIndex, target);
  }
  EXPECT_EQ(s_.SourceIndex, 3);
  EXPECT_EQ(s_.RuleFiredFlag, c.flag == Flag::kCleared ? 0 : 7);
  if (answer && c.flag == Flag::kNotUsed) {
    EXPECT_EQ(*answer, Finish::kGoOn) << "a stale flag is not passed on as the answer";
  } else if (answer) {
    EXPECT_EQ(*answer, Reported(s_)) << "the answer is the flag it leaves";
  }
}

TEST_P(HandlerContract, UnknownWordAfterTheFlagIsClearedGoesOn) {
  const HandlerCase& c = GetParam();
  if (c.takes_unknown) GTEST_SKIP() << "reads any unknown word as a name";
  Dispatch({c.direction, "talo| |zyxwv|, ", 3, "house| ", "01"});
  s_.LookupKey = u"zyxwv";
  s_.TypedWord = u"zyxwv";
  s_.FoundFlag = 0;
  s_.RuleFiredFlag = 0;
  const std::optional<Finish> answer = c.call(s_);
  if (answer) {
    EXPECT_EQ(*answer, Finish::kGoOn);
  }
  EXPECT_EQ(s_.RuleFiredFlag, 0);
}

const HandlerCase kHandlers[] = {
    {"ExpandAbbreviation", "SE", [](State& s) -> std::optional<Finish> {
       ExpandAbbreviation(s);
       return std::nullopt;
     }, Flag::kUntouched},
    {"TranslateHyphenatedFinnish", "SE", [](State& s) -> std::optional<Finish> {
       TranslateHyphenatedFinnish(s);
       return std::nullopt;
     },
     Flag::kUntouched},
    {"KeepPersonName", "SE", [](State& s) -> std::optional<Finish> {
       KeepPersonName(s);
       return std::nullopt;
     }, Flag::kUntouched},
    {"TranslateShortForm", "SE", [](State& s) -> std::optional<Finish> { return TranslateShortForm(s); },
     Flag::kNotUsed},
    {"TranslateSpecialWord", "SE", [](State& s) -> std::optional<Finish> { return TranslateSpecialWord(s); },
     Flag::kNotUsed},
    {"TranslateProperName", "SE", [](State& s) -> std::optional<Finish> {
       TranslateProperName(s);
       return std::nullopt;
     }, Flag::kUntouched},
    {"TranslateIdiom", "SE", [](State& s) -> std::optional<Finish> { return TranslateIdiom(s); },
     Flag::kNotUsed},
    {"TranslateFixedToken", "SE", [](State& s) -> std::optional<Finish> {
       TranslateFixedToken(s);
       return std::nullopt;
     }, Flag::kUntouched},
    {"TranslateClockTime", "SE", [](State& s) -> std::optional<Finish> {
       TranslateClockTime(s);
       return std::nullopt;
     }, Flag::kUntouched},
    {"RewriteParticipleAsHaveTo", "SE",
     [](State& s) -> std::optional<Finish> { return RewriteParticipleAsHaveTo(s); }, Flag::kNotUsed},
    {"RewriteParticipleAsMust", "SE", [](State& s) -> std::optional<Finish> { return RewriteParticipleAsMust(s); },
     Flag::kNotUsed},
    {"AnalyseWordForm", "SE", [](State& s) -> std::optional<Finish> {
       AnalyseWordForm(s);
       return std::nullopt;
     }, Flag::kUntouched, true},
    {"WordFormRules2", "SE", [](State& s) -> std::optional<Finish> {
       WordFormRules2(s);
       return std::nullopt;
     }, Flag::kUntouched, true},
    {"TagEnglishSourceWord", "ES", [](State& s) -> std::optional<Finish> { return TagEnglishSourceWord(s); },
     Flag::kNotUsed},
    {"TranslateHyphenatedEnglish", "ES",
     [](State& s) -> std::optional<Finish> { return TranslateHyphenatedEnglish(s); }, Flag::kNotUsed},
    {"TranslateEnglishPronoun", "ES", [](State& s) -> std::optional<Finish> { return TranslateEnglishPronoun(s); },
     Flag::kNotUsed},
    {"AnalyseEnglishWordForm", "ES", [](State& s) -> std::optional<Finish> {
       AnalyseEnglishWordForm(s);
       return std::nullopt;
     }, Flag::kUntouched},
};

INSTANTIATE_TEST_SUITE_P(Handlers, HandlerContract, ::testing::ValuesIn(kHandlers),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(DispatcherTest, AbessiveHandlerWhenItFindsNothing) {
  struct Case {
    const char* source;
    const char16_t* key;
    const char16_t* key_after;
  };
  const Case cases[] = {
      // Every attempt failed: the typed word is the key again.
      {"talo| |Zyxwttä", u"zyxw", u"zyxwttä"},
      // -utta/-yttä forms are not abessives: nothing changes.
      {"talo| |vapautta", u"vapautta", u"vapautta"},
  };
  for (const Case& c : cases) {
    Dispatch({"SE", c.source, 3, "house| ", "01"});
    s_.LookupKey = c.key;
    EXPECT_EQ(TranslateAbessive(s_), Finish::kGoOn) << c.source;
    EXPECT_EQ(s_.LookupKey, c.key_after) << c.source;
    // The whole dispatch has already given the word its slot, as a name.
    EXPECT_EQ(s_.TargetIndex, 3) << c.source;
  }
}

TEST_F(DispatcherTest, PluralPossessiveIsFinishedByTheShortFormHandler) {
  // "houses' ": the noun as a plural genitive. The handler finishes the word
  // itself (kLeave), so the dispatcher leaves without its closing part.
  Dispatch({"ES", "the| |houses|' |roof|. ", 3, "the| ", "09"});
  EXPECT_EQ(s_.slot(0), u"talo");
  s_.setTokenAt(4, u"' ");
  s_.TargetIndex = target_before_;
  s_.ResetWordStart();
  s_.LookupKey = u"houses";
  EXPECT_EQ(TranslateShortForm(s_), Finish::kLeave);
  EXPECT_EQ(s_.TargetIndex, target_before_ + 1);
  EXPECT_EQ(s_.slot(0), u"talo");
  EXPECT_EQ(s_.genitive(0), 1);
  EXPECT_EQ(s_.PluralFlag, 1);
  EXPECT_EQ(s_.token(1), u" ");
}

TEST_F(DispatcherTest, WordFormAnalyserTakesThePluralMarkerAndLowersTheKey) {
  Dispatch({"SE", "talo| |Zyxwv", 3, "house| ", "01"});
  s_.PluralNounMarker = 1;
  s_.PreviousPluralFlag = 0;
  s_.LookupKey = u"ZYXWV";
  AnalyseWordForm(s_);
  EXPECT_EQ(s_.PreviousPluralFlag, 1);
  EXPECT_EQ(s_.LookupKey, u"zyxwv");
}

}  // namespace
}  // namespace kelvor::testing
