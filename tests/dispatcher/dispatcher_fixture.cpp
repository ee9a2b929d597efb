#include "tests/dispatcher/dispatcher_fixture.h"

#include <gtest/gtest.h>

#include "core/ustr.h"
#include "driver/dispatcher/preprocess_word.h"
#include "state/codes.h"
#include "tests/support/sentence_tokens.h"

namespace kelvor::testing {

LexiconFixture* DispatcherTest::lexicon_ = nullptr;

std::vector<std::u16string> Bars(std::string_view text) {
  std::vector<std::u16string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    parts.push_back(U(text.substr(start, bar == std::string_view::npos ? bar : bar - start)));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return parts;
}

void DispatcherTest::SetUpTestSuite() {
  lexicon_ = new LexiconFixture;
  LexiconFixture& fx = *lexicon_;
  fx.AddFinnish(u"talo", {{u"house", 1}});
  fx.AddFinnish(u"leipä", {{u"bread", 1}});
  fx.AddFinnish(u"he", {{u"they", 9}});
  fx.AddFinnish(u"on", {{u"is", 3}});
  fx.AddFinnish(u"olla", {{u"be", 3}});
  fx.AddFinnish(u"teillä", {{u"you have", 9}});
  fx.AddFinnish(u"puhua", {{u"speak", 3}});
  fx.AddFinnish(u"ostaa", {{u"buy", 3}});
  fx.AddFinnish(u"kirjoittaa", {{u"write", 3}});
  fx.AddFinnish(u"tarkistaa", {{u"check", 3}});
  fx.AddFinnish(u"hyvä", {{u"good", 5}});
  fx.AddFinnish(u"kalata", {{u"fishing", 1}});
  fx.AddFinnish(u"iso", {{u"big", 5}});
  fx.AddFinnish(u"levätä", {{u"rest", 3}});
  fx.AddFinnish(u"syömätön", {{u"uneaten", 5}});
  fx.AddFinnish(u"juoksevat ulos", {{u"run out", 8}});
  // A name the user added: a cut case ending that leaves it is kept.
  fx.AddUserEntry(Language::kFinnish, u"bergen", 2, u"Bergen");
  fx.AddEnglish(u"cat", {{u"kissa", 1}});
  fx.AddEnglish(u"house", {{u"talo", 1}});
  fx.AddEnglish(u"nato", {{u"Nato", 2}});
  fx.Write();
}

void DispatcherTest::TearDownTestSuite() {
  delete lexicon_;
  lexicon_ = nullptr;
}

void DispatcherTest::Start(const char* direction) {
  s_.host = &host_;
  s_.DirectionCode = u"KELVOR_" + U(direction);
  lexicon_->Load(s_);
  lexicon_->StartRun(s_);
}

void DispatcherTest::Dispatch(const Scene& scene) {
  Start(scene.direction);
  s_.ResetSentenceHead();
  SetSourceTokens(s_, Bars(scene.source));
  const std::vector<std::u16string> target = Bars(scene.target);
  for (size_t i = 0; i < target.size(); ++i) s_.setSlotAt(static_cast<int>(i) + 1, target[i]);
  s_.TargetIndex = static_cast<int>(target.size());
  s_.CodeString = U(scene.codes);
  if (*scene.previous_mark != '\0') SetMarkAt(s_, s_.TargetIndex - 1, U(scene.previous_mark));
  s_.setGenitiveAt(s_.TargetIndex - 1, scene.previous_genitive);
  s_.PreviousClass = scene.previous_class;
  s_.PreviousPluralFlag = scene.previous_plural;
  s_.SourceIndex = scene.index;
  s_.ResetWordStart();
  s_.CurrentToken = s_.tokenAt(s_.SourceIndex);
  s_.LookupKey = Lower(s_.CurrentToken);
  target_before_ = s_.TargetIndex;
  PreprocessWord(s_);
}

}  // namespace kelvor::testing
